#include "core/report/ScreenHeader.h"

#include "core/report/FontFitting.h"

#include <QLabel>

#include <algorithm>

namespace pinvale::report {

void fitLabelFontToWidth(QLabel& label, int minSize, int maxSize, int width)
{
    QFont font = label.font();
    const auto widthAt = [&](int size) {
        font.setPointSize(size);
        label.setFont(font);
        label.adjustSize();
        return double(label.width());
    };
    const int size = fitFontSizeToWidth(minSize, maxSize, width, widthAt);
    widthAt(size);
    label.resize(std::min(label.width(), width), label.height());
}

void SetScreenHeader(bool useSponsor, QLabel& first, QLabel& second, const HeaderLines& lines, int width)
{
    first.clear();
    second.clear();
    const QString line1 = useSponsor ? lines.sponsor1 : lines.club1;
    const QString line2 = useSponsor ? lines.sponsor2 : lines.club2;
    const auto fill = [width](QLabel& label, const QString& line) {
        if (line.isEmpty()) {
            label.hide();
            return;
        }
        label.setText(u' ' + line + u' ');
        fitLabelFontToWidth(label, 10, 46, width);
        label.show();
    };
    fill(first, line1);
    fill(second, line2);
    first.move(width / 2 - first.width() / 2, first.y());
    second.move(width / 2 - second.width() / 2, second.y());
}

} // namespace pinvale::report

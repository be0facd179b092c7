/*
 * Fills two header labels from the sponsor or club line pair, hides a label whose line is empty,
 * fits the font of each shown label to the width, and centres both.
 */
#include "core/report/ScreenHeader.h"

#include "core/util/ControlFontFitting.h"

#include <QLabel>

#include <algorithm>

namespace pinvale::report {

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
        FitControlFont(&label, 10, 46, width);
        label.show();
    };
    fill(first, line1);
    fill(second, line2);
    // Centring uses each label's width after its font was fitted.
    first.move(width / 2 - first.width() / 2, first.y());
    second.move(width / 2 - second.width() / 2, second.y());
}

} // namespace pinvale::report

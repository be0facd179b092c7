#include "core/util/FontFitting.h"

#include <QFont>
#include <QFontMetrics>
#include <QWidget>

#include <algorithm>

namespace pinvale {

FontFit FitFontSize(int minSize, int maxSize, int targetWidth, const std::function<int(int size)>& widthAt)
{
    int size = minSize;
    int width = widthAt(size);
    while (width < targetWidth && size < maxSize)
        width = widthAt(++size);
    if (width > targetWidth && size > minSize)
        width = widthAt(--size);
    return {size, std::min(width, targetWidth)};
}

FontFit FitFontToWidth(QFont& font, const QString& text, int minSize, int maxSize, int targetWidth)
{
    QFont trial = font;
    const FontFit fit = FitFontSize(minSize, maxSize, targetWidth, [&](int size) {
        trial.setPointSize(size);
        return QFontMetrics(trial).horizontalAdvance(text);
    });
    font.setPointSize(fit.size);
    return fit;
}

void FitControlFont(QWidget* control, int minSize, int maxSize, int targetWidth)
{
    QFont font = control->font();
    const auto setSize = [&](int size) {
        font.setPointSize(size);
        control->setFont(font);
        return control->sizeHint().width();
    };
    // The last size measured is the one chosen, so the control already has its font.
    const FontFit fit = FitFontSize(minSize, maxSize, targetWidth, setSize);
    control->resize(fit.width, control->sizeHint().height());
}

} // namespace pinvale

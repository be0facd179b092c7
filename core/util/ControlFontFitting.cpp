#include "core/util/ControlFontFitting.h"

#include "core/util/FontFitting.h"

#include <QWidget>

namespace pinvale {

void FitControlFont(QWidget* control, int minSize, int maxSize, int targetWidth)
{
    QFont font = control->font();
    const auto setSize = [&](int size) {
        font.setPointSize(size);
        control->setFont(font);
        return double(control->sizeHint().width());
    };
    // The last size measured is the one chosen, so the control already has its font.
    const FontFit fit = FitFontSize(minSize, maxSize, targetWidth, setSize);
    control->resize(int(fit.width), control->sizeHint().height());
}

} // namespace pinvale

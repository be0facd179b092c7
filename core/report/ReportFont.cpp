#include "core/report/ReportFont.h"

#include "core/util/DesignFonts.h"

namespace pinvale::report {

QFont ReportFont::toQFont() const
{
    const InstalledFont installed = installedFontFor(family);
    QFont font(installed.family);
    font.setPointSizeF(pointSize > 0 ? pointSize : 1);
    font.setBold(bold);
    font.setItalic(italic);
    font.setUnderline(underline);
    font.setStretch(installed.stretch);
    // Unhinted outlines scale linearly, so a text measured at layout time has the same width on every device.
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setKerning(true);
    return font;
}

} // namespace pinvale::report

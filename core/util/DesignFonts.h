#pragma once

#include <QFont>
#include <QString>

namespace pinvale {

// The one place where the font names of the report and screen designs (Windows fonts) become fonts installed here:
// Arial → Liberation Sans, Times New Roman → Liberation Serif, Courier New → Liberation Mono, MS Sans Serif and
// Tahoma → DejaVu Sans, Palatino Linotype → an installed serif. Names without a mapping pass through unchanged.
struct InstalledFont
{
    QString family;
    int stretch = QFont::Unstretched; // Arial Narrow without a narrow face: the sans face condensed
};

InstalledFont installedFontFor(const QString& designFamily);

// A screen font: the installed face of a design font at a size in pixels.
QFont designFont(const QString& designFamily, int pixels, bool bold = false, bool italic = false);

// The screens' usual design face, Arial.
QFont arial(int pixels, bool bold = false, bool italic = false);

} // namespace pinvale

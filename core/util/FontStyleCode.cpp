/*
 * Converts between the stored style code and a set of style flags, and reads or writes those flags
 * on a QFont; underline and strike-out have no code and are lost when a style set is stored as a
 * code.
 */
#include "core/util/FontStyleCode.h"

namespace pinvale {

FontStyles StyleCodeToFontStyles(int code)
{
    switch (code) {
    case 1:
        return FontStyle::Italic;
    case 2:
        return FontStyle::Bold;
    case 3:
        return FontStyle::Bold | FontStyle::Italic;
    default:
        return {};
    }
}

int FontStylesToStyleCode(FontStyles styles)
{
    // The comparisons are exact, so bold with underline maps to 0 rather than 2.
    if (styles == FontStyles(FontStyle::Bold))
        return 2;
    if (styles == FontStyles(FontStyle::Italic))
        return 1;
    if (styles == (FontStyle::Bold | FontStyle::Italic))
        return 3;
    return 0;
}

FontStyles FontStylesOf(const QFont& font)
{
    FontStyles styles;
    styles.setFlag(FontStyle::Bold, font.bold());
    styles.setFlag(FontStyle::Italic, font.italic());
    styles.setFlag(FontStyle::Underline, font.underline());
    styles.setFlag(FontStyle::StrikeOut, font.strikeOut());
    return styles;
}

// Every flag is written, so any style not in the set is turned off on the font.
void ApplyFontStyles(QFont& font, FontStyles styles)
{
    font.setBold(styles.testFlag(FontStyle::Bold));
    font.setItalic(styles.testFlag(FontStyle::Italic));
    font.setUnderline(styles.testFlag(FontStyle::Underline));
    font.setStrikeOut(styles.testFlag(FontStyle::StrikeOut));
}

} // namespace pinvale

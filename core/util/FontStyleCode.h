#pragma once

#include <QFlags>
#include <QFont>

// The settings row stores a font's style as one code: 0 plain, 1 italic, 2 bold, 3 bold italic.
namespace pinvale {

enum class FontStyle
{
    Bold = 0x1,
    Italic = 0x2,
    Underline = 0x4,
    StrikeOut = 0x8,
};
Q_DECLARE_FLAGS(FontStyles, FontStyle)
Q_DECLARE_OPERATORS_FOR_FLAGS(FontStyles)

// 1 italic, 2 bold, 3 bold and italic, any other code none.
FontStyles StyleCodeToFontStyles(int code);

// Exactly bold 2, exactly italic 1, exactly bold and italic 3; any other combination (underline included) 0.
int FontStylesToStyleCode(FontStyles styles);

FontStyles FontStylesOf(const QFont& font);
void ApplyFontStyles(QFont& font, FontStyles styles);

} // namespace pinvale

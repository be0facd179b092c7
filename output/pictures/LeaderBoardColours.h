#pragma once

#include <QColor>

// Colours of the large-type pages. The system colours of the design are fixed here so that pictures never depend
// on the desktop they are made on.
namespace pinvale::output::colours {

inline const QColor kButtonFace{0xF0, 0xF0, 0xF0};
inline const QColor kInfoTip{0xFF, 0xFF, 0xE1};
inline const QColor kGreyText{0x6D, 0x6D, 0x6D};
inline const QColor kSilver{0xC0, 0xC0, 0xC0};
inline const QColor kTitle{0x36, 0x36, 0x36};
inline const QColor kBlue{0x00, 0x00, 0xC8};
inline const QColor kDarkRed{0x73, 0x00, 0x00};
inline const QColor kMaroon{0x80, 0x00, 0x00};
inline const QColor kNavy{0x00, 0x00, 0x80};
inline const QColor kMoneyGreen{0x00, 0x57, 0x00};
inline const QColor kGreen{0x00, 0x80, 0x00};
inline const QColor kPaleGreen{0xF1, 0xF2, 0xE1};
inline const QColor kMintFooter{0xC0, 0xDC, 0xC0};
inline const QColor kCream{0xFF, 0xFB, 0xF0};
inline const QColor kStone{0xEE, 0xEA, 0xDF};
inline const QColor kSkyFooter{0xBF, 0xD2, 0xF4};

} // namespace pinvale::output::colours

/*
 * Moves the tee sheet's print and board settings between the raw settings fields and
 * TeeSheetPrintSettings. On load, each value is held to its control's range. On store, values are
 * written back largely as held. The file also supplies the fixed choice lists and captions the
 * print tabs show. The five numbered size, orientation and page-break fields are reached through
 * arrays of pointers, so one loop can handle them.
 */
#include "teesheet/print/PrintSettings.h"

#include "core/database/SettingsRow.h"

#include <algorithm>

namespace pinvale::teesheet {

namespace {

// Index k reaches the numbered field k+1, e.g. index 0 is bsize1. This lets load and store loop
// over all five.
std::array<int*, 5> sizesOf(SettingsFields& f)
{
    return {&f.bsize1, &f.bsize2, &f.bsize3, &f.bsize4, &f.bsize5};
}
std::array<int*, 5> orientsOf(SettingsFields& f)
{
    return {&f.borient1, &f.borient2, &f.borient3, &f.borient4, &f.borient5};
}
std::array<int*, 5> pagesOf(SettingsFields& f)
{
    return {&f.bpage1, &f.bpage2, &f.bpage3, &f.bpage4, &f.bpage5};
}

} // namespace

TeeSheetPrintSettings loadPrintSettings(const SettingsFields& fields)
{
    // A local copy is needed because the pointer helpers take a non-const reference.
    SettingsFields f = fields;
    TeeSheetPrintSettings s;
    s.leftMargin = std::clamp(f.lmargin, 10, 70);
    s.topMargin = std::clamp(f.tmargin, 30, 90);
    bool numeric = false;
    // Row height is stored as text. Anything not numeric, including an empty string, falls back to
    // 48. A number is held to 40–56, so 60 loads as 56.
    const int height = f.scored4.trimmed().toInt(&numeric);
    s.rowHeight = numeric ? std::clamp(height, 40, 56) : 48;
    s.customText1 = f.scored1.left(kCustomTextLength);
    s.customText2 = f.scored2.left(kCustomTextLength);
    s.backNineStars = f.scored3.trimmed() == QStringLiteral("1");
    s.cardType = std::max(0, f.cardtype);
    s.individualStrokes = f.dispblows;
    s.finishTime = f.dispfin;
    s.teamNumber = f.disptmno;
    s.teeColors = f.dispteecolor;
    s.board = {f.bfont, 72, f.bstyle, f.bcolor};
    s.banner = {f.bnfont, std::max(kMinimumBoardFont, f.bnsize), f.bnstyle, f.bncolor};
    // Zero counts as unset and becomes 2. Any other value is clamped, so 9 becomes 5.
    s.bannerHeight = f.bnheight == 0 ? 2 : std::clamp(f.bnheight, 2, 5);
    s.gridColour = f.bgcolor;
    s.secondColour = f.otcolor;
    s.gridWidth = std::clamp(f.sblabels, 1, 4);
    // Zero counts as unset and becomes 2 boxes. Here the limit is 12 whatever the paper.
    s.boxCount = f.boardlines == 0 ? 2 : std::clamp(f.boardlines, 1, 12);
    for (std::size_t k = 0; k < 5; ++k) {
        s.boardSizes[k] = std::max(kMinimumBoardFont, *sizesOf(f)[k]);
        s.paper[k] = std::clamp(*orientsOf(f)[k], 0, 5);
        s.pageBreaks[k] = std::clamp(*pagesOf(f)[k], 0, 10);
    }
    return s;
}

void storePrintSettings(const TeeSheetPrintSettings& s, SettingsFields& f, bool teeColorsWritable)
{
    f.lmargin = s.leftMargin;
    f.tmargin = s.topMargin;
    // Apart from cardType, store applies no clamping and writes each value as held.
    f.scored4 = QString::number(s.rowHeight);
    f.scored1 = s.customText1.left(kCustomTextLength);
    f.scored2 = s.customText2.left(kCustomTextLength);
    f.scored3 = s.backNineStars ? QStringLiteral("1") : QStringLiteral("0");
    f.cardtype = std::max(0, s.cardType);
    f.dispblows = s.individualStrokes;
    f.dispfin = s.finishTime;
    f.disptmno = s.teamNumber;
    // Without write access, the field keeps the value it already held.
    if (teeColorsWritable)
        f.dispteecolor = s.teeColors;
    f.bcolor = s.board.colour;
    f.bfont = s.board.name;
    f.bstyle = s.board.style;
    f.bncolor = s.banner.colour;
    f.bnfont = s.banner.name;
    f.bnsize = s.banner.size;
    f.bnstyle = s.banner.style;
    f.bnheight = s.bannerHeight;
    f.bgcolor = s.gridColour;
    f.otcolor = s.secondColour;
    f.sblabels = s.gridWidth;
    f.boardlines = s.boxCount;
    for (std::size_t k = 0; k < 5; ++k) {
        *sizesOf(f)[k] = s.boardSizes[k];
        *orientsOf(f)[k] = s.paper[k];
        *pagesOf(f)[k] = s.pageBreaks[k];
    }
}

QStringList paperChoices()
{
    return {QStringLiteral("8.5 X 11 Portrait"), QStringLiteral("8.5 X 11 Landscape"),
            QStringLiteral("8.5 X 14 Portrait"), QStringLiteral("8.5 X 14 Landscape"),
            QStringLiteral("11 X 17 Portrait"),  QStringLiteral("11 X 17 Landscape")};
}

QStringList letterChoices()
{
    return {QStringLiteral("As is"), QStringLiteral("Small "), QStringLiteral("First Initial"),
            QStringLiteral("Small/Initial")};
}

int boxCountMaximum(int paperChoice)
{
    // Even choices are the portrait sizes in paperChoices and odd ones are landscape. For example,
    // choice 3 (8.5 X 14 Landscape) allows 12 boxes.
    return paperChoice % 2 == 0 ? 6 : 12;
}

QString boxCountCaption(int paperChoice)
{
    return QStringLiteral("(1 - %1)").arg(boxCountMaximum(paperChoice));
}

int boardFontSize(int chosen)
{
    return std::max(kMinimumBoardFont, chosen);
}

QString fontLabel(bool banner, const BoardFont& font)
{
    return (banner ? QStringLiteral("Banner Font is ") : QStringLiteral("Board Font is ")) + font.name
           + QStringLiteral(", Size ") + QString::number(font.size);
}

QStringList titleFlightChoices(const QString& eventName, const std::array<QString, 16>& flightNames, int flights)
{
    QStringList choices{eventName};
    // With one flight or none, only the event name is offered. At most 16 flight names are added,
    // even when flights is larger.
    if (flights > 1)
        for (int k = 0; k < std::min(flights, 16); ++k)
            choices << flightNames[std::size_t(k)];
    return choices;
}

} // namespace pinvale::teesheet

#pragma once

#include <QString>
#include <QStringList>

#include <array>

namespace pinvale {
struct SettingsFields;
}

namespace pinvale::teesheet {

// A font of the scoreboard or the banner: name, point size, style code and Windows colour value.
struct BoardFont
{
    QString name = QStringLiteral("Arial");
    int size = 72;
    int style = 0;
    int colour = 0;
    bool operator==(const BoardFont&) const = default;
};

// The print and board settings the tee sheet takes from the settings fields when it is shown, clamped to its
// controls' ranges, and writes back at close.
struct TeeSheetPrintSettings
{
    int leftMargin = 25;  // "Left Margin(25) " 10-70
    int topMargin = 50;   // "Top Margin(50)" 30-90
    int rowHeight = 48;   // "Player Row height" 40-56
    QString customText1, customText2;
    bool backNineStars = false;
    int cardType = 1;
    bool individualStrokes = true, finishTime = true, teamNumber = true, teeColors = true;

    BoardFont board;                   // size: of the players per team shown
    BoardFont banner;
    int bannerHeight = 4;              // inches, 2-5
    int gridColour = 0;
    int secondColour = 0;
    int gridWidth = 2;                 // "Grid Width" 1-4
    int boxCount = 2;                  // "Box Count" 1-12
    std::array<int, 5> boardSizes{};   // per players per team 1-5
    std::array<int, 5> paper{};        // "Paper Size / Orientation" 0-5
    std::array<int, 5> pageBreaks{};   // 0-10, 0 automatic

    bool operator==(const TeeSheetPrintSettings&) const = default;
};

inline constexpr int kCustomTextLength = 88;
inline constexpr int kMinimumBoardFont = 16;

TeeSheetPrintSettings loadPrintSettings(const SettingsFields& fields);
// Writes the settings back; "Tee Box Colors" only while its box is shown and enabled.
void storePrintSettings(const TeeSheetPrintSettings& settings, SettingsFields& fields, bool teeColorsWritable);

QStringList paperChoices();
QStringList letterChoices();
// Portrait sizes allow 6 boxes, landscape sizes 12.
int boxCountMaximum(int paperChoice);
QString boxCountCaption(int paperChoice);
int boardFontSize(int chosen);
QString fontLabel(bool banner, const BoardFont& font);
// The title/flight choice: the tournament name, then the flight names when there are several flights.
QStringList titleFlightChoices(const QString& eventName, const std::array<QString, 16>& flightNames, int flights);

} // namespace pinvale::teesheet

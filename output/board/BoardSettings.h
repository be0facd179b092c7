#pragma once

#include <QString>

#include <optional>

namespace pinvale {
class TDM;
}

// The board's look and motion as the settings row keeps them (REGISTRY LB columns). Colours are Windows colour
// values; the speed column holds the speed, plus 10 while the board pages instead of scrolling.
namespace pinvale::board {

inline constexpr int kMinFontSize = 16;
inline constexpr int kMinPause = 3, kMaxPause = 15;
inline constexpr int kMinSpeed = 1, kMaxSpeed = 5;

struct BoardLook
{
    int panelColour = 15532030;    // LBP1COLOR
    int altPanelColour = 15793151; // LBP2COLOR
    int fontColour = 8388608;      // LBFONT1COLOR (navy)
    int altFontColour = 128;       // LBFONT2COLOR (maroon)
    QString fontName = QStringLiteral("Palatino Linotype");
    int fontSize = 26;
    int fontStyle = 2; // bold
    friend bool operator==(const BoardLook&, const BoardLook&) = default;
};

struct BoardSettings
{
    BoardLook look;
    int pause = 6; // "Page Pause", seconds
    int speed = 1; // "Scroll Speed "
    bool paging = false;
    friend bool operator==(const BoardSettings&, const BoardSettings&) = default;
};

// LBSSPEEDM as stored and back.
int speedCode(const BoardSettings& settings);
void applySpeedCode(BoardSettings& settings, int code);

// Values out of range brought back: pause 3-15, speed 1-5, font 16 up, an unknown style 0, a colour outside
// 0 .. 0xFFFFFF its default.
BoardSettings clamped(BoardSettings settings);

// The settings row's LB columns; an empty column (or a row without them) keeps its default. Empty on a read error.
std::optional<BoardSettings> readBoardSettings(TDM& dm, QString* error = nullptr);
// Writes the LB columns whose value in `settings` differs from `asRead` (the settings as read at opening, or as last
// written), and no other, so that a change another machine made meanwhile stays; commits with retaining and then
// takes `settings` as read. False with the reason.
bool writeBoardSettings(TDM& dm, const BoardSettings& settings, BoardSettings& asRead, QString* error = nullptr);

// The board window closes: the settings this machine changed are written while the database is open (a program
// ending on a lost connection has nowhere to write them). The message to tell when they could not be written, else
// empty.
QString writeBoardSettingsAtClose(TDM& dm, const BoardSettings& settings, BoardSettings& asRead);

} // namespace pinvale::board

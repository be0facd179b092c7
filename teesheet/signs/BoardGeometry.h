#pragma once

#include "core/report/PageSetup.h"

#include <array>

namespace pinvale::teesheet {

// The scoreboard's choices that decide its measures.
struct BoardInputs
{
    int paperChoice = 1;    // "Paper Size / Orientation" 0-5
    int fontSize = 72;      // the board font's points (16 at least)
    int playersPerTeam = 1; // 1 with "Captains Only"
    int boxes = 2;          // "Box Count"
    bool highBoxHeight = false;
    int letters = 0;        // "Letters": 0 "As is", 1 "Small ", 2 "First Initial", 3 "Small/Initial"
    bool showHandicaps = false;
};

// The board's measures in design pixels at 96 per inch.
struct BoardGeometry
{
    report::Paper paper = report::Paper::Letter;
    report::Orientation orientation = report::Orientation::Landscape;
    int fontSize = 72;
    int rowHeight = 0;        // oneplayerheight
    int usableWidth = 0;      // tot_wid
    int boxAreaEnd = 0;
    int letterAllowance = 0;
    int boxLeft = 0;          // where the boxes start
    int boxArea = 0;          // usable width less the boxes' left edge
    bool twoTiers = false;
    int boxesPerLine = 0;     // boxcount
    int boxWidth = 0;
    std::array<int, 6> lineX{};      // vertical box lines 0-5
    std::array<bool, 6> lineShown{};
    int tierLineEnd = 0;      // the horizontal tier line runs from boxLeft to here
    int tierLineY = 0;        // half the row height (teams of one, three, five) or the top (two, four)
    int boxLineHeight = 0;
    int handicapHeight = 0;   // the handicap label: half the font size, in pixels
    int handicapLeft = 0;
    int handicapTop = 0;
    int nameTop = 10;
    int nameWidth = 0;        // from the left edge up to 15 pixels before the handicap label or the boxes

    bool operator==(const BoardGeometry&) const = default;
};

inline constexpr int kBoardDpi = 96;

BoardGeometry boardGeometry(const BoardInputs& in);

// The tier line of entry n (from 1 over the whole board) for a team size, when two tiers are in use.
bool tierLineOn(int entry, int playersPerTeam);

} // namespace pinvale::teesheet

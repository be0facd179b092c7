#pragma once

#include "output/board/BoardPage.h"
#include "scoring/results/SkinsCalculator.h"

#include <QStringList>

// The board's skins pages laid out from the shared skins calculation: a heading row per round ("Rnd r ") with the
// kind or the game's name and its count, the course groups of a split round, one row per skin, and the members of
// a winning team over up to three lines.
namespace pinvale::board {

struct SkinsLayout
{
    bool team = false;
    QString gameName;        // team skins: the round heading
    bool withinFlights = false;
};

// GetTeamMembers: short names joined by ", ", members 1-2 on the first line, 3-4 on the second, from 5 on the third;
// a single member by full name.
QStringList teamMemberLines(const std::vector<QString>& names);

std::vector<BoardRow> skinsRows(const results::SkinsResult& result, const SkinsLayout& layout);

// The exact value of one skin of a pot (cents per skin), for junk paid at a skin's value.
Fraction skinPotValue(const results::SkinHeader& header);

} // namespace pinvale::board

#pragma once

#include "core/database/Domain.h"

#include <QString>
#include <QtGlobal>

#include <optional>
#include <vector>

// What the calcutta sheet hands to the calcutta report of the results printing dialog.
namespace pinvale::results {

// One entry of a game's calcutta: its team (the player's own number in single-player games), the captain's name,
// who bought it and for how much (whole currency units; empty when no price is entered).
struct CalcuttaLine
{
    int team = 0;
    QString name;
    QString owner;
    std::optional<int> price;

    friend bool operator==(const CalcuttaLine&, const CalcuttaLine&) = default;
};

struct CalcuttaReportHandOver
{
    TournamentKey key;
    QString title;      // the sheet's heading: "Calcutta sheet for "<game>""
    QString nameHeader; // " Player Name" or " Team Captain"
    std::vector<CalcuttaLine> rows; // sorted by name
    qint64 total = 0;   // whole currency units
};

} // namespace pinvale::results

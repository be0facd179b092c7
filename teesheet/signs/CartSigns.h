#pragma once

#include <QString>

#include <array>
#include <vector>

namespace pinvale::teesheet {

struct PrintSnapshot;

// One player line of a cart sign: the name and the course text at its right.
struct SignLine
{
    QString name;
    QString course;
    bool operator==(const SignLine&) const = default;
};

// One printed cart sign.
struct CartSign
{
    QString time;             // start time, short pattern
    QString tee;              // start label
    bool showTime = true;     // the "Time:" box
    bool showTee = false;     // the tee box: shotgun starts or a second start group
    std::array<SignLine, 5> lines{}; // 0 the top line (five-player teams' team node, course texts), 1-4 the players
    bool crossover = false;   // the top line's course text is a crossover start, printed on yellow
    QString scoringLink;      // the address the group's phones open, with "Scoring code"
    bool operator==(const CartSign&) const = default;
};

// The signs of the snapshot's node span in print order, copies included: one sign per cart, each repeated until
// the sign counter is a multiple of the copies wanted. Nothing when the span is empty.
std::vector<CartSign> composeCartSigns(const PrintSnapshot& snapshot);

} // namespace pinvale::teesheet

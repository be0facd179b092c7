#pragma once

#include "setup/tournament/FormatCodes.h"

#include <QString>

#include <array>
#include <optional>

// The formats of a Custom round, one per hole: which holes are played, how a stored code shows, how a choice is
// copied down the card and what a save stores.
namespace pinvale::formats {

inline constexpr int kHoles = 18;

// Which nines a round plays, and the round label that says so.
struct NinePlan
{
    bool front = true;
    bool back = true;
    QString label; // "18 Hole Round", "Front Nine Round", "Back Nine Round"

    bool plays(int hole) const { return hole <= 9 ? front : back; }
    bool nineHoleRound() const { return front != back; }
};
NinePlan ninePlan(bool nineHoleRound, bool backNine);

// A hole as its controls show it (the format and points lists' items, and what the points rule shows).
using HoleChoice = FormatRowState;
using HoleChoices = std::array<HoleChoice, kHoles>;

// A stored code shown for a team size, the points rule applied with its points option.
HoleChoice decodeHoleCode(std::optional<int> code, int playersPerTeam);

// A hole whose format is chosen anew: the points rule applied as a user's choice does it.
HoleChoice chooseHoleFormat(int playersPerTeam, int formatIndex);

// The code a hole stores (without quota).
int encodeHoleChoice(int playersPerTeam, const HoleChoice& hole);

// How many holes after `hole` the copy dialog's spin fills: spin - 1, at most to hole 18, or to hole 9 when the
// back nine is not played.
int copyCount(int hole, int spin, const NinePlan& plan);

// Every played hole has a format.
bool allPlayedHolesChosen(const HoleChoices& holes, const NinePlan& plan);

// The eighteen codes a save stores: each played hole's code, and in a nine-hole round the same nine codes on the
// other nine too. Nothing when a played hole has no format.
std::optional<std::array<int, kHoles>> codesToStore(const HoleChoices& holes, const NinePlan& plan,
                                                    int playersPerTeam);

// The screen's title: tournament + " : " + game + " : Round # " + the game's round number.
QString perHoleTitle(const QString& tournament, const QString& game, int round, int startRound);

} // namespace pinvale::formats

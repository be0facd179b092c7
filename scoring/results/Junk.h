#pragma once

#include "core/util/ExactMoney.h"

#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <optional>
#include <vector>

// Junk: side prizes of a round counted by hand. A round's junk is paid from its own purse divided over every junk
// of the round, or, while junk counts as skins, at one skin's value of that round (each junk then also joins the
// round's skins pot).
namespace pinvale::results {

// Where a kind of junk (individual or a game's team junk) is paid from: one model value behind its paired boxes.
enum class JunkPurse
{
    Own,        // its own purse per round
    GrossSkins, // "Use Gross Skin Purse" / "Include Junk in Grs Skin Purse" (team junk: "Use Skin Purse")
    NetSkins,   // "Use Net Skin Purse" / "Include Junk in Net Skin Purse"
};

inline constexpr int kIndividualJunkMax = 99;
inline constexpr int kJunkPurseMax = 9'000'000;

// Cents per junk of a round: a skin's value while junk counts as skins, else the round's purse over its count
// (0 when the purse is 0 or nobody won junk).
qint64 junkValue(JunkPurse purse, int roundPurse, int roundCount, qint64 grossSkinValue, qint64 netSkinValue,
                 CurrencyConversion conversion);

// What a row's junk earns: empty when the row has no junk entered or the round pays nothing.
std::optional<qint64> junkMoney(std::optional<int> junk, qint64 value);

// The junk of a round: every row's count, an empty count as 0.
int junkSum(const std::vector<std::optional<int>>& counts);

// "+" and "-": the new count, or empty when the step is refused (below 0, or above `max` when there is one).
std::optional<int> steppedJunk(std::optional<int> junk, int step, std::optional<int> max);

// A click on one of the boxes of a kind: ticking one clears the other, unticking leaves junk on its own purse.
JunkPurse junkPurseAfterClick(JunkPurse current, JunkPurse box, bool ticked);

// The purse panel shows while junk is paid from its own purse.
inline bool junkPursePanelShown(JunkPurse purse)
{
    return purse == JunkPurse::Own;
}

// The round choice of a game: "Round <r>" for its rounds from its first; a round's item is r - first.
QStringList junkRoundItems(int firstRound, int rounds);

// A typed purse: whole units 0 to 9,000,000, empty text as 0; empty when not such a number.
std::optional<int> purseFromText(const QString& text);

} // namespace pinvale::results

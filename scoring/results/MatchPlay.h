#pragma once

#include "core/database/MatchBets.h"

#include <QColor>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <optional>
#include <vector>

// Side bets between the entries of a game: who the sides are, the bet's text and count, all play all, the round
// choice and the hole grid's colours. Pure; the database call is MatchPlayRunner's.
namespace pinvale::results {

inline constexpr int kAllPlayAllLimit = 48;

// The bet kinds, as the radio groups number them (1..6).
enum class BetKind
{
    Nassau = 1,
    TwoDownAutoPress = 2,
    PressOn9And18 = 3,
    OneDownAutoPress = 4,
    ParInvestment = 5,
    BogeyInvestment = 6,
};

QStringList betKindCaptions();

// What MATCH is given for a kind: the holes down that start a press, and the investment (-1 none, 0 par, 1 bogey).
int pressAt(BetKind kind);
int investment(BetKind kind);
inline bool isInvestment(BetKind kind)
{
    return kind == BetKind::ParInvestment || kind == BetKind::BogeyInvestment;
}

// The side type MATCH compares, from the game code (its last two digits): 0..8 the team rows of that game, 11..28
// the players' gross rows, 31..48 their net rows (or the gross rows off the lower handicap), 51..68 the team rows
// of the game the code's hundreds name. Nothing for other codes.
std::optional<int> matchSideType(int code, bool offLowHandicap);
// The side type compares players (not team rows).
inline bool individualSides(int sideType)
{
    return sideType > 8;
}

struct BetResult
{
    int count = 0; // bets won by side one, net
    QString text;
};

BetResult betResult(BetKind kind, const MatchBets& bets);
// The same pair seen from side two.
BetResult mirrored(const BetResult& result);

// "J.S." from "Smith, John" or "John Smith"; "S." from a single word.
QString PlayerInitials(const QString& name);
// The first letter of the entry text and the letter after each "-".
QString TeamInitials(const QString& text);

// An entry as the list shows it: one-player entries the player line, teams the members' last names joined by "-".
QString matchEntryName(const std::vector<QString>& playerLines, int playersPerTeam);

// "Rnd n" for the rounds the game offers: from its start round, at most its number of rounds, none beyond the
// rounds scored.
QStringList roundItems(int startRound, int numberOfRounds, int scoredRounds);
inline QString allRoundsItem()
{
    return QStringLiteral("All Rnds");
}
// The rounds a run covers: every finished round for "All Rnds", else the chosen one.
std::vector<int> roundsToRun(const QString& chosenItem, int chosenIndex, int startRound, int finishedRounds);

// One entry of all play all.
struct AllPlayEntry
{
    QString text;   // the list item's text
    int number = 0; // team number or player id
};

struct AllPlayNode
{
    QString text;
    int totbets = 0;
    std::vector<std::pair<QString, QString>> children; // opponent line, bet text
};

// One pair's bets for a round (entry indexes in list order); empty stops the run.
using PairBetsFn = std::function<std::optional<BetResult>(int one, int two, int round)>;

// Every entry against every other; a one-round run computes each unordered pair once and mirrors it. `between`
// runs between entries (false stops). Top nodes by total, descending; equal totals keep list order. Empty when a
// pair failed.
std::optional<std::vector<AllPlayNode>> allPlayAll(const std::vector<AllPlayEntry>& entries,
                                                   const std::vector<int>& rounds, int currencyPerPoint,
                                                   const PairBetsFn& pairBets,
                                                   const std::function<void()>& between = {});

// The hole grid's cell colours (invalid: none) for both sides of each hole.
struct HoleColours
{
    std::array<QColor, 18> one, two;
};

inline QColor moneyGreen()
{
    return QColor(192, 220, 192);
}
inline QColor fellColour()
{
    return QColor(255, 213, 213);
}
inline QColor leaderAqua()
{
    return QColor(0, 255, 255);
}

using HoleScores = std::array<std::optional<int>, 18>;
HoleColours holeColours(BetKind kind, const MatchBets& bets, const HoleScores& one, const HoleScores& two);

} // namespace pinvale::results

#pragma once

#include "core/database/Domain.h"

#include <QList>
#include <QString>
#include <QVariant>
#include <QVariantList>

#include <optional>
#include <vector>

// Which rows of a round the score grid shows and in what order, as a select with bound values.
namespace pinvale::scoring {

enum class ScoreOrder
{
    Entry,
    Standing,
    TeeTime,
};

QString orderCaption(ScoreOrder order);

// The view code: 0 gross rows only, 1 with net rows, 2 with half-net rows, 3 with both.
constexpr int viewCode(bool netScores, bool halfNet)
{
    return (netScores ? 1 : 0) + (halfNet ? 2 : 0);
}

struct RoundSelection
{
    TournamentKey key;
    int round = 1;
    int view = 0;
    int game = kMainEvent; // outside 0..8 taken as the main event
    ScoreOrder order = ScoreOrder::Entry;
    int flight = 0; // 0 the whole field, 1..16 flights A..P
    std::vector<int> emptySlots{}; // a league night's team slots without players (T0_TM): no rows to score
};

struct BoundSql
{
    QString sql;
    QVariantList values;
};

// The round's rows of the game: the players' rows of the view's kinds and the teams' rows, never those of teams cut
// from the main event. Besides the stored columns it gives THENAME, CUMTOT (a team's cumulative in the game; a
// player's in the main event, the only one player rows carry) and the game's own columns under fixed names:
// GAME_TM, GAME_CP, RP_CUMTOT.
BoundSql roundRowsQuery(const RoundSelection& selection);

// The orders offered for a game (no tee times in a secondary game) and the one chosen after a switch from
// `previous`: "TeeTime" becomes "Entry" in a secondary game; "Entry" (or none) becomes "TeeTime" in the main event.
struct OrderChoices
{
    QList<ScoreOrder> items;
    ScoreOrder selected = ScoreOrder::Entry;
};
OrderChoices orderChoices(int game, std::optional<ScoreOrder> previous);

// True when the round's format scores one ball per team: every player's card is the captain's.
bool isOneBallFormat(int playersPerTeam, int formatCode);

// A score to par as the grid shows it: "+3", "-2", "E", "" when empty.
QString toParText(const QVariant& value);

} // namespace pinvale::scoring

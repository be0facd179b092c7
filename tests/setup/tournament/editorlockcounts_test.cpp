// What the editor's locking counts in SCORES: the main event's highest scored round, and per game its entered and
// scored rounds.
#include "setup/tournament/EditorLockCounts.h"

#include "core/database/ScoreTriggersOff.h"
#include "tests/support/SqlRows.h"
#include "tests/support/TestDatabase.h"

#include <gtest/gtest.h>

using namespace pinvale;
using namespace pinvale::test;

namespace {

// One tournament of the day, given by its date and the number 2 within it.
const TournamentKey kKey{QDate(2026, 6, 6), 2};

// One SCORES row. An empty total is stored as NULL and stands for an entered but unscored round.
// Each (game, team) pair fills that game's team column.
struct ScoreRow
{
    TournamentKey key;
    int player;
    int round;
    std::optional<int> total;
    std::vector<std::pair<int, int>> teams; // (game, team)
};

void store(TestDatabase& db, const std::vector<ScoreRow>& rows)
{
    // Rows are inserted while this guard lives, and the run stops if the guard reports failure.
    ScoreTriggersOff off(db.dm());
    ASSERT_TRUE(off.ok()) << off.error().toStdString();
    for (const ScoreRow& r : rows) {
        QStringList columns{"PLYFLD", "PLYFLDNO", "PLYERID", "RNDNO", "H_TOT"};
        QVariantList values{r.key.plyfld, r.key.plyfldno, r.player, r.round,
                            r.total ? QVariant(*r.total) : nullInt()};
        for (const auto& [game, team] : r.teams) {
            columns << teamColumn(game);
            values << team;
        }
        // One placeholder per column keeps the values bound in column order.
        ASSERT_TRUE(run(db, QStringLiteral("INSERT INTO SCORES (%1) VALUES (%2)")
                                .arg(columns.join(u','), QStringList(columns.size(), "?").join(u',')),
                        values));
    }
}

} // namespace

TEST(EditorLockCounts, CountsPerGameAndTheMainEventsScoredRound)
{
    TestDatabase db;
    store(db, {
                  {kKey, TEAM_PLYERID, 1, 72, {{0, 1}}},        // main event scored in round 1
                  {kKey, TEAM_PLYERID, 2, std::nullopt, {{0, 1}}}, // entered, not scored
                  {kKey, 101, 3, 80, {{0, 1}}},                 // a player's total is no team total
                  {kKey, 101, 2, std::nullopt, {{1, 4}}},       // game 1 entry
                  {kKey, TEAM_PLYERID, 3, 70, {{1, 4}}},        // game 1 scored in round 3, no main-event team
                  {{kKey.plyfld, 3}, TEAM_PLYERID, 5, 70, {{0, 1}, {1, 1}}}, // another tournament of the day
              });

    // Game 0 is the main event. Its highest scored round is 1, because the round-3 total belongs
    // to player 101 rather than the team row, and round 5 belongs to tournament 3. Its entries are
    // rounds 1, 2 and 3, but only round 1 is scored.
    const auto main = readEditorLockCounts(db.dm(), kKey, 0);
    ASSERT_TRUE(main);
    EXPECT_EQ(main->highestScoredRound, 1);
    EXPECT_EQ(main->entryRounds, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(main->scoredRounds, (std::vector<int>{1}));

    const auto game1 = readEditorLockCounts(db.dm(), kKey, 1);
    ASSERT_TRUE(game1);
    // Game 1's own team row scores round 3, yet the highest scored round stays 1, taken from game
    // 0's rows.
    EXPECT_EQ(game1->highestScoredRound, 1) << "always the main event's team rows";
    EXPECT_EQ(game1->entryRounds, (std::vector<int>{2, 3}));
    EXPECT_EQ(game1->scoredRounds, (std::vector<int>{3}));

    // A game with no team values has no entries and no scored rounds, and the read still succeeds.
    const auto game8 = readEditorLockCounts(db.dm(), kKey, 8);
    ASSERT_TRUE(game8);
    EXPECT_FALSE(game8->hasEntries());
    EXPECT_TRUE(game8->scoredRounds.empty());

    // A date with no rows reads as zero counts, not as a failure.
    const auto empty = readEditorLockCounts(db.dm(), {QDate(2026, 6, 7), 0}, 0);
    ASSERT_TRUE(empty);
    EXPECT_EQ(empty->highestScoredRound, 0);
    EXPECT_FALSE(empty->hasEntries());

    QString error;
    // Game 9 is refused: the result is empty and an error message is filled in.
    EXPECT_FALSE(readEditorLockCounts(db.dm(), kKey, 9, &error));
    EXPECT_FALSE(error.isEmpty());
}

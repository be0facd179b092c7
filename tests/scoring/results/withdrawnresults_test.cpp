// The results of a championship's second round once a player withdrew from it: she is listed without a total, as
// one who did not finish; players who missed the cut still read as cut.
#include "scoring/results/ScoreRowSource.h"
#include "setup/players/RoundWithdrawal.h"
#include "tests/setup/players/ChampionshipField.h"

#include <gtest/gtest.h>

#include <map>

namespace pinvale::results {
namespace {

using namespace pinvale::test;

TEST(WithdrawnResults, AWithdrawnPlayerHasNoTotalWhereACutOneMissedTheCut)
{
    TestDatabase db;
    ASSERT_TRUE(buildChampionship(db));
    const TournamentKey key{kPf, kPfn};
    QString error;
    ASSERT_TRUE(players::RoundWithdrawal(db.dm(), key, 2).withdraw(kWalker, kWalker, 2, &error)) << error.toStdString();
    // Round 1 totals are 72 + the member's number: members 7 and 8 miss a cut at 78.
    ASSERT_TRUE(run(db, QStringLiteral("EXECUTE PROCEDURE CUT(?, ?, 1, 78, 1)"), {kPf, kPfn}));
    ASSERT_TRUE(db.dm().commitRetaining());

    const struct
    {
        int code;
        const char* game;
        bool cutShown; // ranked by the standing, which carries the cut's mark
    } games[] = {{0, "main event", true},
                 {62, "main event through round 2", true},
                 {52, "main event round 2", false},
                 {912, "individual gross round 2", false},
                 {922, "individual gross through round 2", false}};
    for (const auto& game : games) {
        SCOPED_TRACE(game.game);
        const auto input = ScoreRowSource(db.dm()).read({.key = key, .code = game.code, .round = 2}, &error);
        ASSERT_TRUE(input) << error.toStdString();
        std::map<int, std::optional<int>> totals;
        for (const RankingRow& row : input->rows)
            totals[row.playerId] = row.total;
        ASSERT_EQ(totals.size(), std::size_t(kChampionshipPlayers)) << "every entry is listed";
        EXPECT_EQ(totals[kWalker], std::nullopt) << "withdrawn: no total";
        for (int cut : {7, 8})
            EXPECT_EQ(totals[cut], game.cutShown ? std::optional<int>(CUT_MARK) : std::nullopt)
                << "member " << cut << " missed the cut";
    }
}

} // namespace
} // namespace pinvale::results

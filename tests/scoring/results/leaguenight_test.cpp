// A league night on a fresh database copy: the pairing read from round 1, strokes through RETURNNET, and the
// round's points posted into the league's season rows.
#include "LeagueNightField.h"

#include "scoring/results/LeagueNight.h"
#include "scoring/results/LeagueRepository.h"

#include <gtest/gtest.h>

using namespace pinvale;
using namespace pinvale::results;
using namespace pinvale::test;

namespace {

class LeagueNightDb : public ::testing::Test
{
protected:
    // The test stops here if the league night cannot be built.
    void SetUp() override { ASSERT_TRUE(buildLeagueNight(db)); }

    // Returns an empty vector on failure, after an EXPECT that reports the error, because fatal
    // assertions need a void function.
    std::vector<LeagueNode> nodes(const LeagueOptions& options, bool showHandicaps = false)
    {
        QString error;
        auto built = buildLeagueNodes(db.dm(), key, options, showHandicaps, {}, &error);
        EXPECT_TRUE(built) << error.toStdString();
        return built.value_or(std::vector<LeagueNode>{});
    }

    // Strips each node down to the object that PostLeagueRound takes.
    static std::vector<TLeagObj> objects(const std::vector<LeagueNode>& nodes)
    {
        std::vector<TLeagObj> out;
        for (const LeagueNode& node : nodes)
            out.push_back(node.obj);
        return out;
    }

    // Reads one team's season-row column for a round; the column name comes from
    // leagueResultColumn.
    QVariant roundPoints(int team, int round = 2)
    {
        return db.scalar(QStringLiteral("SELECT %1 FROM LGSCORE WHERE LEAGUE = ? AND PLYERID = ? AND T0_TM = ?")
                             .arg(leagueResultColumn(round)),
                         {kLeagueId, TEAM_PLYERID, team});
    }

    // Each node as its pair of team codes (t0_tm, t2_tm).
    static std::vector<std::pair<int, int>> pairs(const std::vector<LeagueNode>& nodes)
    {
        std::vector<std::pair<int, int>> out;
        for (const LeagueNode& node : nodes)
            out.emplace_back(node.obj.t0_tm, node.obj.t2_tm);
        return out;
    }

    TestDatabase db;
    TournamentKey key{kPf, kPfn};
    // One team point per hole for two-player teams; every other option keeps its default.
    LeagueOptions teamPerHole = [] {
        LeagueOptions o;
        o.points = 1;
        o.playersPerTeam = 2;
        return o;
    }();
};

using Pairs = std::vector<std::pair<int, int>>;

TEST_F(LeagueNightDb, OddTeamHasNoNodeAndKeepsItsPostedValue)
{
    // Seeds team 5's round-2 column with 77 to show that posting leaves a team without a match
    // untouched.
    ASSERT_TRUE(run(db, QStringLiteral("UPDATE LGSCORE SET H_2 = 77 WHERE LEAGUE = ? AND T0_TM = 5 AND PLYERID = -99"),
                    {kLeagueId}));
    const auto built = nodes(teamPerHole);
    // Five teams make two pairs; team 5 is left over and gets no node.
    EXPECT_EQ(pairs(built), (Pairs{{1, 2}, {3, 4}}));
    // Stored in tenths: 18 holes won at 1.0 each give 180.
    EXPECT_EQ(built[0].obj.t0_score, 180) << "team 1's 4s win every hole against team 2's 5s";
    EXPECT_EQ(built[0].obj.t2_score, 0);

    const PostOutcome outcome = PostLeagueRound(db.dm(), kLeagueId, 2, objects(built), false);
    EXPECT_TRUE(outcome.stored) << outcome.error.toStdString();
    EXPECT_TRUE(outcome.missingTeams.isEmpty());
    EXPECT_EQ(roundPoints(1).toInt(), 180);
    EXPECT_EQ(roundPoints(2).toInt(), 0);
    // Team 3 played a match, so its column now holds a value, whatever that value is.
    EXPECT_FALSE(roundPoints(3).isNull());
    EXPECT_EQ(roundPoints(5).toInt(), 77);
}

TEST_F(LeagueNightDb, IncompleteTeamDoesNotShiftThePairing)
{
    // Removes one of team 2's player scores, so team 2 has a single player.
    ASSERT_TRUE(run(db, QStringLiteral("DELETE FROM SCORES WHERE PLYERID = ?"), {leaguePlayerId(2, 10)}));
    LeagueOptions options = teamPerHole;
    options.abcPoints = 1;
    const auto built = nodes(options);
    EXPECT_EQ(pairs(built), (Pairs{{1, 2}, {3, 4}}));
    // Team 2's header names only its remaining player.
    EXPECT_TRUE(built[0].text.contains(QStringLiteral(" vs Last2A(")));
    // Team 1's second player wins all 18 holes against the missing player: 180 tenths.
    EXPECT_EQ(built[0].obj.b0_score, 180) << "the absent player loses every hole of his match";
    EXPECT_TRUE(built[0].children.back().endsWith(QStringLiteral("  DNF")));

    // Without a captain the team still pairs by its lowest tee order.
    ASSERT_TRUE(run(db, QStringLiteral("DELETE FROM SCORES WHERE PLYERID = ?"), {leaguePlayerId(3, 1)}));
    // Removing team 3's first player keeps the pairing unchanged.
    EXPECT_EQ(pairs(nodes(options)), (Pairs{{1, 2}, {3, 4}}));
}

TEST_F(LeagueNightDb, EqualTeeOrdersPairByTeamCode)
{
    // Ties team 5 at tee order 1. The tie is broken by team code, so the order is 1, 5, 2, 3, 4
    // and team 4 is left over.
    ASSERT_TRUE(run(db, QStringLiteral("UPDATE SCORES SET TEEORDER = 1 WHERE T0_TM = 5")));
    EXPECT_EQ(pairs(nodes(teamPerHole)), (Pairs{{1, 5}, {2, 3}}));
}

TEST_F(LeagueNightDb, NetOffLowHandicapGivesTheDifferenceThroughReturnNet)
{
    LeagueOptions options;
    options.abcPoints = 1;
    options.abcNet = true;
    options.abcOffLow = true;
    options.playersPerTeam = 2;
    // Equal handicaps (10 each): plain gross lines.
    auto built = nodes(options);
    ASSERT_EQ(built.size(), 2u);
    ASSERT_EQ(built[0].children.size(), 8u);
    // Eighteen 5s total 90 on both lines, and every hole is halved, so neither player scores.
    EXPECT_EQ(built[0].children[3], QStringLiteral("  <:  5..5..5  5..5..5  5..5..5  5..5..5  5..5..5  5..5..5   90"));
    EXPECT_EQ(built[0].children[4], QStringLiteral("  >:  5..5..5  5..5..5  5..5..5  5..5..5  5..5..5  5..5..5   90"));
    EXPECT_EQ(built[0].obj.a0_score + built[0].obj.a2_score, 0);

    // 8 against 12: team 2's captain receives 4 strokes on the holes of stroke index 1 to 4 (1, 10, 2 and 11).
    ASSERT_TRUE(run(db, QStringLiteral("UPDATE SCORES SET HDCP = 8 WHERE PLYERID = ?"), {leaguePlayerId(1, 1)}));
    ASSERT_TRUE(run(db, QStringLiteral("UPDATE SCORES SET HDCP = 12 WHERE PLYERID = ?"), {leaguePlayerId(2, 1)}));
    built = nodes(options, true);
    EXPECT_EQ(built[0].children[2], QStringLiteral("Last1A.8(0.0) vs Last2A.12(4.0)"));
    // Off the low handicap, team 2's first player gets strokes on holes 1, 2, 10 and 11, shown as
    // 4s. The line totals 90 − 4 = 86.
    EXPECT_EQ(built[0].children[4], QStringLiteral(" 4>:  4..4..5  5..5..5  5..5..5  4..4..5  5..5..5  5..5..5   86"));
    // Four holes won by a stroke at 1.0 each give 40 tenths.
    EXPECT_EQ(built[0].obj.a2_score, 40);
}

TEST_F(LeagueNightDb, PostConfirmsOnlyWhatIsStored)
{
    const auto built = nodes(teamPerHole);
    // Reads the posted flag first, so the message can say "posted" rather than "re-posted".
    auto posted = LeagueRoundPosted(db.dm(), kLeagueId, 2);
    ASSERT_TRUE(posted);
    EXPECT_FALSE(*posted);
    PostOutcome outcome = PostLeagueRound(db.dm(), kLeagueId, 2, objects(built), true);
    EXPECT_EQ(postMessage(2, *posted, outcome),
              QStringLiteral("League match results for round 2 successfully posted!"));
    posted = LeagueRoundPosted(db.dm(), kLeagueId, 2);
    ASSERT_TRUE(posted);
    EXPECT_TRUE(*posted);
    outcome = PostLeagueRound(db.dm(), kLeagueId, 2, objects(built), true);
    EXPECT_EQ(postMessage(2, *posted, outcome),
              QStringLiteral("League match results for round 2 successfully re-posted!"));
    // Committed: a second connection would see it; here the column is read back after a rollback.
    ASSERT_TRUE(db.dm().rollbackRetaining());
    EXPECT_EQ(roundPoints(1).toInt(), 180);

    // A team the league has no season row for is named by its players, not reported as posted.
    ASSERT_TRUE(run(db, QStringLiteral("DELETE FROM LGSCORE WHERE LEAGUE = ? AND T0_TM = 3 AND PLYERID = -99"),
                    {kLeagueId}));
    outcome = PostLeagueRound(db.dm(), kLeagueId, 2, objects(built), true);
    // Team 3 no longer has a season row, so its code is reported as missing.
    EXPECT_EQ(outcome.missingTeams, QList<int>{3});
    // teamNames lets the message name the missing team by its players instead of its code.
    EXPECT_EQ(postMessage(2, true, outcome, teamNames(built)),
              QStringLiteral("League match results for round 2 were stored, but the league has no season row for the "
                             "team of Last3A/Last3B: its points were not posted."));

    // A failed write or commit is shown as such.
    outcome = PostLeagueRound(db.dm(), kLeagueId, 25, objects(built), true);
    EXPECT_FALSE(outcome.stored);
    EXPECT_TRUE(postMessage(25, false, outcome).contains(QStringLiteral("could not be stored")));
    // A hand-built outcome with only an error shows how the message quotes the database's text.
    PostOutcome refused;
    refused.error = QStringLiteral("lock conflict on no wait transaction");
    EXPECT_EQ(postMessage(2, true, refused),
              QStringLiteral("League match results for round 2 could not be stored: lock conflict on no wait "
                             "transaction"));
}

// Empty team slots (blank entries, no season row) keep their place in the tee order: two of them make no match, a
// team against one has a bye and posts what its match scores, and nothing is posted for a slot.
TEST_F(LeagueNightDb, EmptySlotsPostNothingAndTheirOpponentHasABye)
{
    // Adds three empty slots. Team 5 is drawn against slot 6, and slots 7 and 8 meet each other,
    // so they make no match.
    ASSERT_TRUE(addEmptySlot(db, 7, 0) && addEmptySlot(db, 8, 0) && addEmptySlot(db, 6, 6));
    LeagueOptions options = teamPerHole;
    options.abcPoints = 1;
    const auto built = nodes(options);
    ASSERT_EQ(pairs(built), (Pairs{{1, 2}, {3, 4}, {5, 6}}));
    EXPECT_TRUE(built[2].obj.bye);
    // 54.0 fits 18.0 for the team's line plus 18.0 for each of its two players, as children[1]
    // shows for Last5A.
    EXPECT_EQ(built[2].text, QStringLiteral("Last5A/Last5B(54.0) vs bye"));
    EXPECT_EQ(built[2].children.size(), 5u) << "the team's line, and each player's label and line";
    EXPECT_EQ(built[2].children[1], QStringLiteral("Last5A(18.0)"));
    const PostOutcome outcome = PostLeagueRound(db.dm(), kLeagueId, 2, objects(built), true);
    EXPECT_TRUE(outcome.stored) << outcome.error.toStdString();
    EXPECT_TRUE(outcome.missingTeams.isEmpty()) << outcome.missingTeams.size();
    EXPECT_EQ(postMessage(2, false, outcome, teamNames(built)),
              QStringLiteral("League match results for round 2 successfully posted!"));
    // The bye team's season column gets its match's 540 tenths.
    EXPECT_EQ(roundPoints(5).toInt(), 540);
}

TEST_F(LeagueNightDb, SeasonRowsListATeamLackingAPosition)
{
    // Gives team 4 4.0 in round 1 and 2.5 in round 2.
    ASSERT_TRUE(run(db, QStringLiteral("UPDATE LGSCORE SET H_1 = 40, H_2 = 25 WHERE PLYERID = -99 AND T0_TM = 4")));
    // Removes one of team 4's player rows, so its label names only Last4A.
    ASSERT_TRUE(run(db, QStringLiteral("DELETE FROM LGSCORE WHERE PLYERID = ?"), {leaguePlayerId(4, 10)}));
    QString error;
    const auto teams = readSeasonTeams(db.dm(), kLeagueId, &error);
    ASSERT_TRUE(teams) << error.toStdString();
    ASSERT_EQ(teams->size(), 5u);
    const auto standings = seasonStandings(*teams, 1, 2, 2);
    // 4.0 + 2.5 = 6.5 puts team 4 first.
    EXPECT_EQ(standings[0].text, QStringLiteral("Last4A ... (6.5)"));
    EXPECT_EQ(standings[0].child, QStringLiteral("4.0|2.5"));
    // Team 1 has empty round columns here, and they count as 0.
    EXPECT_EQ(standings[1].text, QStringLiteral("Last1A/Last1B ... (0.0)")) << "empty rounds count 0";
}

} // namespace

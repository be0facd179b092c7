/*
 * Checks that ticking the match box in a TeeSheetSession writes match order to SCORES, joins teams
 * into match nodes and changes xsome, cards-per and group counts. It also checks that unticking,
 * or saving after a move, brings back one node per team. The open helper writes the rows for each
 * team into a fresh test database, puts every course on 1 and opens round 1, and matchord reads
 * one row's MATCHORD back by team.
 */
#include "teesheet/TeeSheetSession.h"

#include "tests/teesheet/TeeSheetFixture.h"

#include <gtest/gtest.h>

namespace pinvale::teesheet {
namespace {

using test::addEntryRow;
using test::kKey;

struct MatchBox : testing::Test
{
    pinvale::test::TestDatabase db;

    TeeSheetSession open(int playersPerTeam, int teams)
    {
        // Player p of team t is named T{t}P{p+1}; only the first player of each team gets 1 in the
        // fourth argument.
        for (int t = 1; t <= teams; ++t)
            for (int p = 0; p < playersPerTeam; ++p)
                addEntryRow(db, 1, t, p == 0 ? 1 : 10 + p, QStringLiteral("T%1P%2").arg(t).arg(p + 1), t, t * 10 + p);
        TeeSheetShape shape;
        shape.key = kKey;
        shape.playersPerTeam = playersPerTeam;
        shape.courses.fill(1);
        TeeSheetSession session(db.dm(), shape);
        // EXPECT rather than ASSERT, since gtest's fatal assertions need a function that returns
        // void.
        EXPECT_TRUE(session.openRound(1));
        return session;
    }
    int matchord(int team)
    {
        return db.scalar("SELECT MATCHORD FROM SCORES WHERE T0_TM = ? AND T0_CP = 1", {team}).toInt();
    }
};

TEST_F(MatchBox, TickingSavesTheMatchesAndMixesThePositions)
{
    // Four two-player teams make two matches: the tree drops to two nodes, xsome goes to 4 and
    // cards-per to 2.
    TeeSheetSession session = open(2, 4);
    QString error;
    ASSERT_TRUE(session.setMatchBox(true, &error)) << error.toStdString();
    EXPECT_EQ(matchord(1), 1);
    EXPECT_EQ(matchord(2), 1);
    EXPECT_EQ(matchord(4), 3);
    EXPECT_EQ(session.setup().xsome, 4);
    EXPECT_EQ(session.cardsPer(), 2);
    ASSERT_EQ(session.tree().teamCount(), 2) << "a node per match";

    // With one a card, the four nodes pair players by position across a match: T1P1 with T2P1,
    // then T1P2, then T3P1.
    ASSERT_TRUE(session.setCardsPer(1));
    ASSERT_EQ(session.tree().teamCount(), 4);
    const PairingTeam& captains = session.tree().teams()[0];
    EXPECT_EQ(captains.record.name, "T1P1");
    ASSERT_EQ(captains.members.size(), 1u);
    EXPECT_EQ(captains.members[0].name, "T2P1") << "captain 1 with captain 2";
    EXPECT_EQ(session.tree().teams()[1].record.name, "T1P2");
    EXPECT_EQ(session.tree().teams()[2].record.name, "T3P1");

    // Unticking restores team nodes in team order and puts xsome back to 2.
    ASSERT_TRUE(session.setMatchBox(false));
    EXPECT_EQ(session.tree().teamCount(), 4);
    EXPECT_EQ(session.tree().teams()[1].record.name, "T2P1") << "teams again";
    EXPECT_EQ(session.setup().xsome, 2);
}

TEST_F(MatchBox, GroupCountsOfThreesomeTeamsBecomeFours)
{
    TeeSheetSession session = open(3, 8);
    // With three-player teams, group counts of 10 and 12 both become 12 when the box is ticked.
    session.changeSetup([](TeeTimeSetup& s) {
        s.groups[0].teams = 10;
        s.groups[1].teams = 12;
    });
    ASSERT_TRUE(session.setMatchBox(true));
    EXPECT_EQ(session.setup().groups[0].teams, 12);
    EXPECT_EQ(session.setup().groups[1].teams, 12);
}

TEST_F(MatchBox, SavingAChangedTreeUnticksTheBoxFirst)
{
    TeeSheetSession session = open(2, 4);
    // A move made while the box is ticked is saved after the box is unticked, so TEEORDER is
    // written per team and team 3 keeps 3.
    ASSERT_TRUE(session.setMatchBox(true));
    session.select(1);
    session.moveUp();
    QString error;
    ASSERT_TRUE(session.save(OrderSave::TeeOrder, &error)) << error.toStdString();
    EXPECT_FALSE(session.matchBox());
    EXPECT_EQ(session.tree().teamCount(), 4);
    EXPECT_EQ(db.scalar("SELECT TEEORDER FROM SCORES WHERE T0_TM = 3 AND T0_CP = 1").toInt(), 3)
        << "the match nodes were not written as teams";
}

} // namespace
} // namespace pinvale::teesheet

// Skins and match bets over rounds scored the way the program scores them: gross holes written with the
// recompute switch at 0, nets and half nets derived by the database.

#include "core/database/MatchBets.h"
#include "core/database/SkinProcedure.h"
#include "tests/core/database/ScoringFixture.h"

#include <gtest/gtest.h>

using namespace pinvale;
using namespace pinvale::test;

namespace {

class ScoredRoundTest : public ::testing::Test
{
protected:
    // Three non-members of handicaps 0, 2 and 20, each a one-player team, all scoring 4 on every hole of the
    // default course (hole 1 and hole 10 carry stroke indexes 1 and 2).
    void SetUp() override
    {
        ASSERT_TRUE(insertCourse(db));
        ASSERT_TRUE(insertEvent(db));
        const std::array<std::pair<int, int>, 3> players{{{90001, 0}, {90002, 2}, {90003, 20}}};
        for (const auto& [id, handicap] : players) {
            ScoreRowSpec s;
            s.plyerid = id;
            s.name = QStringLiteral("Player %1").arg(id);
            s.hdcp = handicap;
            s.team = id - 90000;
            ASSERT_TRUE(insertPerson(db, s));
        }
        std::array<int, 18> fours{};
        fours.fill(4);
        for (const auto& player : players)
            ASSERT_TRUE(setHoles(db, player.first, 1, fours, 0));
    }

    SkinHole skin(SkinFamily family, int netKind)
    {
        SkinProcedure procedure(db.dm(), family, 0);
        SkinField field;
        field.plyfld = kPf;
        field.plyfldno = kPfn;
        field.netKind = netKind;
        const auto result = procedure.hole(field, 1);
        EXPECT_TRUE(result) << qPrintable(procedure.errorText());
        return result.value_or(SkinHole{});
    }

    TestDatabase db;
};

TEST_F(ScoredRoundTest, GrossNetAndHalfNetSkinsReadTheDerivedRows)
{
    // Hole 1 gross: 4, 4, 4. Net: 4, 3, 2 (20 gives two strokes on stroke index 1). Half net (0, 1, 10): 4, 3, 3.
    const SkinHole gross = skin(SkinFamily::Gross, 0);
    EXPECT_FALSE(gross.won);
    EXPECT_EQ(gross.count, 3);

    const SkinHole net = skin(SkinFamily::Net, 1);
    EXPECT_TRUE(net.won);
    EXPECT_EQ(net.id, 90003);
    EXPECT_EQ(net.score, 2);

    const SkinHole halfNet = skin(SkinFamily::Net, 2);
    EXPECT_FALSE(halfNet.won);
    EXPECT_EQ(halfNet.score, 3);
    EXPECT_EQ(halfNet.count, 2);
}

TEST_F(ScoredRoundTest, NetOffTheLowHandicapAgreesWithTheNetRowsAgainstAScratchPlayer)
{
    MatchQuery query;
    query.plyfld = kPf;
    query.plyfldno = kPfn;
    query.one = 90001;
    query.two = 90003;
    query.sides = match_sides::kPlayersNet;
    QString error;
    const auto onNetRows = matchBets(db.dm(), query, &error);
    ASSERT_TRUE(onNetRows) << qPrintable(error);
    query.sides = match_sides::kPlayersNetOffLow;
    const auto offTheLow = matchBets(db.dm(), query, &error);
    ASSERT_TRUE(offTheLow) << qPrintable(error);

    EXPECT_EQ(onNetRows->front[0], -9);
    EXPECT_EQ(onNetRows->back[0], -9);
    EXPECT_EQ(offTheLow->front, onNetRows->front);
    EXPECT_EQ(offTheLow->back, onNetRows->back);
    EXPECT_EQ(offTheLow->press9, onNetRows->press9);
    EXPECT_EQ(offTheLow->press18, onNetRows->press18);
}

} // namespace

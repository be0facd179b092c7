// The Skins/Junk tab's logic over the scored field: junk grids and their money, junk counted as skins, posting.
#include "ResultsField.h"

#include "scoring/results/GameCode.h"
#include "scoring/results/ResultsSession.h"
#include "scoring/results/SkinsJunkSession.h"

#include <gtest/gtest.h>

using namespace pinvale;
using namespace pinvale::results;
using namespace pinvale::test;

namespace {

// The fixture scores the field so that player 2 wins hole 5 of round 1 alone. It also stores an
// individual skins row (-309) with gross skins, every round on and a round 1 gross purse of 120.
class SkinsJunkTab : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(buildResultsField(db));
        ASSERT_TRUE(db.exec(QStringLiteral("UPDATE SCORES SET SK_R1 = 1, SK_N1 = 1, DUMMY = 1")));
        // Player 2 alone makes a 2 on hole 5 of round 1: three gross skins there (holes 5, 17, 18).
        std::array<int, 18> holes;
        // Par 5 everywhere except hole 1 (4) and hole 5 (2); the array is indexed by hole minus
        // one.
        holes.fill(5);
        holes[0] = 4;
        holes[4] = 2;
        ASSERT_TRUE(setHoles(db, 90002, 1, holes));
        ASSERT_TRUE(updateCatalogue(db.dm(), resultsFieldTournament()).error.isEmpty());
        // Net skins are off and R1 to R6 are all on, so round 1's gross pot is 120.
        ASSERT_TRUE(db.exec(QStringLiteral("INSERT INTO RESULTS (PLYFLD, PLYFLDNO, TOURN_NO, GRSSKINS, NETSKINS, R1, R2, "
                                           "R3, R4, R5, R6, GPURSE_R1) VALUES (?, ?, -309, 1, 0, 1, 1, 1, 1, 1, 1, 120)"),
                            {kPf, kPfn}));
        ASSERT_TRUE(db.dm().commitRetaining());
    }

    SkinsJunkSetup setup()
    {
        SkinsJunkSetup s;
        s.key = key;
        s.rounds = 3;
        s.options.skins = true;
        s.options.junk = true;
        return s;
    }

    void junkOf(int pid, int round, int junk)
    {
        // Writes junk only on the player's row with NET = 2 for that round.
        ASSERT_TRUE(db.exec(QStringLiteral("UPDATE SCORES SET JUNK = ? WHERE PLYERID = ? AND RNDNO = ? AND NET = 2"),
                            {junk, pid, round}));
    }

    int storedCount(int round)
    {
        // Reads the junk count stored on the TOURN_NO 0 row for the given round.
        return db.scalar(QStringLiteral("SELECT J%1_COUNT FROM RESULTS WHERE TOURN_NO = 0").arg(round)).toInt();
    }

    TestDatabase db;
    TournamentKey key{kPf, kPfn};
};

TEST_F(SkinsJunkTab, JunkPaidFromItsOwnPurse)
{
    SkinsJunkSession session(db.dm(), setup());
    ASSERT_TRUE(session.load().isEmpty());
    session.junk().purses[1] = 50;
    junkOf(90001, 2, 1);
    junkOf(90002, 2, 1);
    junkOf(90003, 2, 2);
    junkOf(90004, 2, 0);

    QString error;
    const auto grid = session.playerJunk(2, false, true, &error);
    ASSERT_TRUE(grid) << error.toStdString();
    EXPECT_EQ(grid->count, 4);
    // Worked: 1 + 1 + 2 + 0 makes 4 junk, and a purse of 50 over 4 is 12.50 a junk, or 1250 cents.
    EXPECT_EQ(grid->value, 1250);
    std::vector<std::optional<qint64>> money;
    for (std::size_t i = 0; i < grid->lines.size(); ++i)
        money.push_back(grid->money(i));
    // Players 4 and 5 missed the cut after round 1: round 2's grid leaves them out.
    EXPECT_EQ(money, (std::vector<std::optional<qint64>>{1250, 1250, 2500}));
    EXPECT_EQ(storedCount(2), 4);

    // A round change before any skins calculation shows the junk without money.
    const auto plain = session.playerJunk(2, false, false, &error);
    ASSERT_TRUE(plain);
    EXPECT_EQ(plain->money(0), std::nullopt);
}

TEST_F(SkinsJunkTab, JunkCountedAsGrossSkinsJoinsTheRoundsPot)
{
    SkinsJunkSession session(db.dm(), setup());
    ASSERT_TRUE(session.load().isEmpty());
    session.junk().purse = JunkPurse::GrossSkins;
    junkOf(90004, 1, 1);

    QString error;
    const auto grid = session.playerJunk(1, false, true, &error);
    ASSERT_TRUE(grid) << error.toStdString();
    // Worked: three gross skins plus one junk make 4 shares of 120, which is $30.00 each, and the
    // junk is worth 3000 cents.
    EXPECT_EQ(session.individualResult().tree.at(0).text, "Round 1   (GROSS), 4 at $30.00/skin");
    EXPECT_EQ(grid->value, 3000);
    EXPECT_EQ(storedCount(1), 1);
}

TEST_F(SkinsJunkTab, PlusStopsAt99AndMinusAtNothing)
{
    SkinsJunkSession session(db.dm(), setup());
    ASSERT_TRUE(session.load().isEmpty());
    QString error;
    // Stepping below zero and stepping above 99 are both refused without an error message, while
    // one step up from zero succeeds.
    EXPECT_FALSE(session.stepPlayerJunk(1, 90001, -1, &error));
    EXPECT_TRUE(session.stepPlayerJunk(1, 90001, +1, &error));
    junkOf(90002, 1, 99);
    EXPECT_FALSE(session.stepPlayerJunk(1, 90002, +1, &error));
    EXPECT_TRUE(error.isEmpty());
    const auto grid = session.playerJunk(1, false, false, &error);
    ASSERT_TRUE(grid);
    EXPECT_EQ(grid->lines[0].junk, 1);
    EXPECT_EQ(grid->lines[1].junk, 99);
}

TEST_F(SkinsJunkTab, PostingWritesTheRowsAsTheyStand)
{
    SkinsJunkSession session(db.dm(), setup());
    ASSERT_TRUE(session.load().isEmpty());
    session.individual().netPurse[2] = 75;
    session.junk().purse = JunkPurse::NetSkins;
    QString error;
    // Posting writes round 3's net purse (index 2) into NPURSE_R3 of the -309 row. Junk paid as
    // net skins is stored as JNET_SKINS = 1 on the TOURN_NO 0 row.
    ASSERT_TRUE(session.post(&error)) << error.toStdString();
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT NPURSE_R3 FROM RESULTS WHERE TOURN_NO = -309")).toInt(), 75);
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT JNET_SKINS FROM RESULTS WHERE TOURN_NO = 0")).toInt(), 1);
}

TEST_F(SkinsJunkTab, AMissingSettingsRowIsNamed)
{
    ASSERT_TRUE(db.exec(QStringLiteral("DELETE FROM RESULTS WHERE TOURN_NO = -309")));
    SkinsJunkSession session(db.dm(), setup());
    EXPECT_EQ(session.load(),
              QStringList{"The individual skins settings row (-309) is missing: its page is disabled."});
    EXPECT_FALSE(session.individualReady());
    // Even with the individual page disabled, calculateIndividual(false) still returns a value.
    EXPECT_TRUE(session.calculateIndividual(false).has_value());
}

} // namespace

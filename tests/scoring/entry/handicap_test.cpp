// Calloway handicaps and handicap changes written on a fresh template copy.
#include "HandicapFixture.h"

#include "core/database/RowModel.h"

#include "scoring/entry/CallowayCommands.h"
#include "scoring/entry/HandicapChange.h"
#include "scoring/entry/HandicapWrites.h"

#include <gtest/gtest.h>

using namespace pinvale;
using namespace pinvale::scoring;
using namespace pinvale::test;

namespace {

// kCard on the par-72 course: G 76, worst hole 7: 7 - 2 = 5.
constexpr int kCallowayOfCard = 5;

// Each test gets its own database holding the handicap tournament.
class Handicaps : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(makeHandicapTournament(db)); }

    // A session on round `round` with `player`'s gross row current.
    ScoreEntrySession& openOn(int round, int player)
    {
        // Replaces any earlier session and opens the 0-based round index. As in the screen tests,
        // the last matching gross row becomes current.
        session = std::make_unique<ScoreEntrySession>(db.dm(), handicapFields());
        QString error;
        EXPECT_TRUE(session->open(round - 1, &error)) << error.toStdString();
        for (int r = 0; r < session->rows().rowCount(); ++r)
            if (session->value(r, "PLYERID").toInt() == player && session->value(r, "NET").toInt() == 0)
                session->setCurrentRow(r);
        return *session;
    }

    // The player's three rows of a round: HDCP of gross, net, half-net.
    std::array<int, 3> hdcps(int player, int round)
    {
        // The last argument picks the row: 0 gross, 1 net, 2 half-net.
        return {hdcpOf(db, player, round, 0), hdcpOf(db, player, round, 1), hdcpOf(db, player, round, 2)};
    }

    // The round's rows carry `h`, their nets the strokes of `h` and its half.
    void expectRoundAt(int player, int round, int h)
    {
        // For h = 9 this expects 9, 9 and 5, and net totals of kCardTotal - 9 and kCardTotal - 5.
        EXPECT_EQ(hdcps(player, round), (std::array<int, 3>{h, h, halfHandicap(h)})) << "round " << round;
        EXPECT_EQ(totalOf(db, player, round, 1), kCardTotal - h) << "net total of round " << round;
        EXPECT_EQ(totalOf(db, player, round, 2), kCardTotal - halfHandicap(h)) << "half-net total of round " << round;
    }

    TestDatabase db;
    std::unique_ptr<ScoreEntrySession> session;
};

TEST_F(Handicaps, UseWritesTheRoundShownOnly)
{
    ScoreEntrySession& s = openOn(2, kMember);
    const CallowayChoice choice = callowayChoice(s);
    ASSERT_EQ(choice.value, kCallowayOfCard);
    EXPECT_EQ(choice.useCaption, "Use handicap = 5  for  Adams, Al");
    EXPECT_EQ(choice.otherCaption, "Do not use");
    QString error;
    ASSERT_TRUE(useCalloway(s, choice, &error)) << error.toStdString();

    expectRoundAt(kMember, 2, kCallowayOfCard);
    // Using the Calloway value empties CAPDEX on the round it writes, while rounds 1 and 3 keep
    // theirs.
    EXPECT_TRUE(scoreRow(db, kMember, 2, 1).value("CAPDEX").isNull());
    for (int round : {1, 3}) {
        expectRoundAt(kMember, round, 9);
        EXPECT_FALSE(scoreRow(db, kMember, round, 1).value("CAPDEX").isNull()) << round;
    }
    // The session re-reads its rows, so the current row already shows the new value.
    EXPECT_EQ(s.value(s.currentRow(), "HDCP").toInt(), kCallowayOfCard) << "the grid is read again";
}

TEST_F(Handicaps, CallowayInRoundOneSpreadsAMembersHandicap)
{
    ScoreEntrySession& s = openOn(1, kMember);
    // In round 1 a member's value reaches rounds 2 and 3 as well.
    ASSERT_TRUE(useCalloway(s, callowayChoice(s), nullptr));
    for (int round = 1; round <= 3; ++round)
        expectRoundAt(kMember, round, kCallowayOfCard);
}

TEST_F(Handicaps, NoValueForAnIncompleteCardOrAMissingPar)
{
    // With hole 12 empty on the guest's round 2 gross card, that card is incomplete.
    ASSERT_TRUE(run(db, "UPDATE SCORES SET H_12 = NULL, DUMMY = 0 WHERE PLYERID = ? AND RNDNO = 2 AND NET = 0",
                    {kGuest}));
    ScoreEntrySession& s = openOn(2, kGuest);
    CallowayChoice choice = callowayChoice(s);
    EXPECT_EQ(choice.value, std::nullopt);
    EXPECT_EQ(choice.otherCaption, "Invalid score for Evans, Ed");

    // Moves to Adams's net row (NET 1), which has no Calloway value.
    for (int r = 0; r < s.rows().rowCount(); ++r)
        if (s.value(r, "PLYERID").toInt() == kMember && s.value(r, "NET").toInt() == 1)
            s.setCurrentRow(r);
    EXPECT_EQ(callowayChoice(s).value, std::nullopt) << "not a gross row";

    // A par of 0 on hole 7 blocks every card, and the message names the hole and the course.
    ASSERT_TRUE(run(db, "UPDATE COURSE SET PAR7 = 0 WHERE ID = 1"));
    ScoreEntrySession& again = openOn(2, kMember);
    choice = callowayChoice(again);
    EXPECT_EQ(choice.value, std::nullopt);
    EXPECT_EQ(choice.otherCaption, "No par for hole 7 of Test Links");
    QString error;
    EXPECT_FALSE(callowayForAll(again, &error));
    EXPECT_TRUE(error.startsWith("No par for hole 7 of Test Links")) << error.toStdString();
    // 9, 9, 5 are the stored values, 5 being half of 9.
    EXPECT_EQ(hdcps(kMember, 2), (std::array<int, 3>{9, 9, 5})) << "nothing written";
}

TEST_F(Handicaps, ForAllEmptiesTheHandicapOfAnIncompleteCard)
{
    ASSERT_TRUE(run(db, "UPDATE SCORES SET H_12 = NULL, DUMMY = 0 WHERE PLYERID = ? AND RNDNO = 2 AND NET = 0",
                    {kGuest}));
    ScoreEntrySession& s = openOn(2, kMember);
    QString error;
    ASSERT_TRUE(callowayForAll(s, &error)) << error.toStdString();
    expectRoundAt(kMember, 2, kCallowayOfCard);
    // For all, the guest's incomplete card gets -100 in all three rows, while the member still
    // gets 5.
    EXPECT_EQ(hdcps(kGuest, 2), (std::array<int, 3>{-100, -100, -100}));
    expectRoundAt(kGuest, 3, 10);
}

TEST_F(Handicaps, ChangeReachesTheRoundsTheDialogNames)
{
    QString error;
    // The arguments are the player, the first and last round to change, and the new handicap.
    ASSERT_TRUE(changeHandicap(db.dm(), {kPf, kPfn}, kMember, 2, 3, 11, &error)) << error.toStdString();
    expectRoundAt(kMember, 1, 9);
    expectRoundAt(kMember, 2, 11);
    expectRoundAt(kMember, 3, 11);
    // Half of 11 is 6.
    EXPECT_EQ(hdcpOf(db, kMember, 2, 2), 6);

    // A guest has no index for the database to spread from round 1: the writes reach every round themselves.
    ASSERT_TRUE(changeHandicap(db.dm(), {kPf, kPfn}, kGuest, 1, 3, 20, &error)) << error.toStdString();
    for (int round = 1; round <= 3; ++round)
        expectRoundAt(kGuest, round, 20);

    ASSERT_TRUE(changeHandicap(db.dm(), {kPf, kPfn}, kGuest, 3, 3, -3, &error)) << error.toStdString();
    // The half-net row of -3 gets -1.
    EXPECT_EQ(hdcps(kGuest, 3), (std::array<int, 3>{-3, -3, -1}));
}

TEST_F(Handicaps, AFailedChangeWritesNothing)
{
    // The trigger divides by zero only when round 3 is set to 13, so the round 3 write fails after
    // round 2's.
    ASSERT_TRUE(run(db, "CREATE TRIGGER REFUSE_13 FOR SCORES ACTIVE BEFORE UPDATE POSITION 0 AS "
                        "BEGIN IF (NEW.RNDNO = 3 AND NEW.HDCP = 13) THEN NEW.HDCP = NEW.HDCP / (NEW.HDCP - 13); END"));
    db.dm().commitRetaining();
    QString error;
    EXPECT_FALSE(changeHandicap(db.dm(), {kPf, kPfn}, kMember, 2, 3, 13, &error));
    EXPECT_FALSE(error.isEmpty());
    // Round 2 is back at 9 too, so the change is written entirely or not at all.
    expectRoundAt(kMember, 2, 9);
    expectRoundAt(kMember, 3, 9);
}

TEST(HandicapChangeView, TextAndSpinStart)
{
    struct Case
    {
        std::optional<int> stored;
        int round, rounds;
        const char* text;
        int start;
    };
    const std::vector<Case> cases{
        {9, 1, 1, "Change HDCP for ", 9},
        {9, 2, 3, "Change HDCP for  Round 2 thru Round 3", 9},
        {9, 3, 3, "Change HDCP for  Round 3", 9},
        {std::nullopt, 1, 1, "Change HDCP for  (now none)", 0},
        {52, 1, 1, "Change HDCP for  (now 52)", 45},
        {-12, 1, 2, "Change HDCP for  Round 1 thru Round 2 (now -12)", -9},
    };
    for (const Case& c : cases) {
        const HandicapChangeView view = handicapChangeView(c.stored, c.round, c.rounds);
        EXPECT_EQ(view.text, c.text);
        EXPECT_EQ(view.start, c.start) << c.text;
    }
}

} // namespace

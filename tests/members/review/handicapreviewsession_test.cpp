// The handicap review's decisions without its window: which member and list are shown, whether a post corrects
// the shown posting or adds one, and what a refused change says.
#include "members/review/HandicapReviewSession.h"
#include "tests/core/database/ScoringFixture.h"
#include "tests/members/review/HdcpRows.h"

#include <gtest/gtest.h>

namespace pinvale {
namespace {

using namespace test;

// The typed score for each post: adjusted 72 on rating 70.5 and slope 130. By manualDifferential's
// rule this is a differential of 1.3.
const ScoreTyping kFarHills{QStringLiteral("Far Hills"), QStringLiteral("70.5"), QStringLiteral("130"),
                            QStringLiteral("72")};

class HandicapReview : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(insertMember(db, kAnn, QStringLiteral("Member, Ann"), 14.2));
        ASSERT_TRUE(insertMember(db, kBob, QStringLiteral("Golfer, Bob"), 8.0));
        // Seniors has MFORMAT 0 and no LGSCORE rows, so its player list is empty.
        ASSERT_TRUE(run(db, QStringLiteral("INSERT INTO LEAGUE (ID, NAME, MFORMAT) VALUES (0, 'Seniors', 0)")));
        // One tournament posting of Ann on kDay, event 1 round 1, scored 90 gross and 88 adjusted.
        // Later manual postings on that day count it.
        ASSERT_TRUE(addHdcpRow(db, HdcpRowSpec{kAnn, kDay, 1, 1, -1, 4.0}));
        // Commits the setup rows before any session reads them.
        ASSERT_TRUE(db.dm().commitRetaining());
    }

    // Counts HDCP rows matching a WHERE fragment. "1 = 1" counts every row.
    int count(const QString& where, const QVariantList& values = {})
    {
        return db.dm().scalar(QStringLiteral("SELECT COUNT(*) FROM HDCP WHERE ") + where, values).toInt();
    }

    TestDatabase db;
};

TEST_F(HandicapReview, OpeningShowsTheMembersTournamentListAndAListWithoutRosterNobody)
{
    HandicapReviewSession session(db.dm());
    // An empty string means the member opened. The session starts on the Tournament list with that
    // member chosen.
    EXPECT_TRUE(session.open(kBob).isEmpty());
    EXPECT_EQ(session.league().name, QStringLiteral("Tournament"));
    EXPECT_EQ(session.plyerid(), kBob);
    ASSERT_TRUE(session.playerItem());
    // playerItem is the member's index in players.
    EXPECT_EQ(session.players().at(std::size_t(*session.playerItem())).pid, kBob);

    QStringList errors;
    EXPECT_TRUE(session.choosePlayer(1, &errors)); // the list is by name: Golfer, then Member
    EXPECT_EQ(session.plyerid(), kAnn);
    EXPECT_EQ(session.list().postings.size(), 1u);
    EXPECT_EQ(session.state().rowCount(), 1);

    EXPECT_TRUE(session.chooseLeague(0, &errors)); // Seniors: not open, nobody on its roster
    EXPECT_FALSE(session.hasPlayer());
    EXPECT_TRUE(session.list().postings.empty());
    // With no player shown, a post does nothing and reports Nothing.
    EXPECT_EQ(session.post(PostCommand::PostButton, kFarHills, std::nullopt, kDay).action,
              ReviewPostOutcome::Action::Nothing);
    EXPECT_FALSE(session.chooseLeague(5, &errors)) << "an item the list does not hold changes nothing";
    EXPECT_TRUE(errors.isEmpty());
}

TEST_F(HandicapReview, APostCorrectsTheShownPostingOnlyWhileItsDateIsKept)
{
    using Action = ReviewPostOutcome::Action;
    const HdcpKey shown{kAnn, kDay, 1, 1, -1};
    struct Case
    {
        const char* name;
        bool adding;      // "Add a Score" pressed first
        QDate dateBox;
        bool corrects;
    };
    // The shown posting is corrected only in the first case. A different date, or a score begun
    // with "Add a Score", adds a new row instead.
    const Case cases[] = {
        {"the shown posting, its date kept", false, kDay, true},
        {"the shown posting, another date typed", false, kDay.addDays(-3), false},
        {"a score being added on the shown posting's date", true, kDay, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HandicapReviewSession session(db.dm());
        ASSERT_TRUE(session.open(kAnn).isEmpty());
        session.state().showRow(shown);
        if (c.adding)
            session.state().beginScore(kDay, false);
        const int before = count(QStringLiteral("1 = 1"));
        const ReviewPostOutcome outcome = session.post(PostCommand::PostButton, kFarHills, shown, c.dateBox);
        ASSERT_EQ(outcome.action, Action::Posted) << outcome.message.toStdString();
        // A correction keeps the row count and an addition raises it by one. The returned key
        // equals the shown key only for a correction.
        EXPECT_EQ(count(QStringLiteral("1 = 1")), c.corrects ? before : before + 1);
        EXPECT_EQ(outcome.key == shown, c.corrects);
        // Exactly one row holds the posted score on the typed date, with its gross emptied.
        EXPECT_EQ(count(QStringLiteral("PLYFLD = ? AND ADJ_SCORE = 72 AND GRS_SCORE IS NULL"), {c.dateBox}), 1);
        EXPECT_FALSE(session.state().adding()) << "the post button ends adding";
        // Undoes the case: manual postings, numbered from 100 up, are deleted, and the setup row
        // gets back its 88 and 90. Each case then starts from the same table.
        ASSERT_TRUE(run(db, QStringLiteral("DELETE FROM HDCP WHERE PLYFLDNO >= 100")));
        ASSERT_TRUE(run(db, QStringLiteral("UPDATE HDCP SET ADJ_SCORE = 88, GRS_SCORE = 90")));
    }
}

TEST_F(HandicapReview, PostAddKeepsAddingUntilTheGridIsClicked)
{
    HandicapReviewSession session(db.dm());
    ASSERT_TRUE(session.open(kAnn).isEmpty());
    session.state().beginScore(kDay, false);
    const ReviewPostOutcome first = session.post(PostCommand::PostAdd, kFarHills, std::nullopt, kDay);
    ASSERT_EQ(first.action, ReviewPostOutcome::Action::Posted);
    // Ann's setup posting makes one row on kDay, so the number is 1 + 100 = 101.
    EXPECT_EQ(first.key->plyfldno, 101); // one posting on that day already
    EXPECT_TRUE(session.state().adding());
    EXPECT_FALSE(session.state().followRow()) << "a row moved under several scores keeps the typing";
    // gridClicked returns true when its click ends the adding of several scores.
    EXPECT_TRUE(session.state().gridClicked());
    EXPECT_FALSE(session.state().adding());
    EXPECT_FALSE(session.state().gridClicked()) << "only the adding of several scores ends on a click";
    EXPECT_TRUE(session.state().followRow());
}

TEST_F(HandicapReview, ARefusedChangeSaysWhatCouldNotBeDoneAndChangesNothing)
{
    // A trigger refusing inserts and deletes on HDCP makes both the post and the removal fail in
    // the database.
    ASSERT_TRUE(run(db, QStringLiteral("CREATE EXCEPTION TEST_REFUSED 'postings refused'")));
    ASSERT_TRUE(run(db, QStringLiteral("CREATE TRIGGER TEST_REFUSE FOR HDCP BEFORE INSERT OR DELETE AS "
                                       "BEGIN EXCEPTION TEST_REFUSED; END")));
    ASSERT_TRUE(db.dm().commitRetaining());
    HandicapReviewSession session(db.dm());
    ASSERT_TRUE(session.open(kAnn).isEmpty());
    session.state().beginScore(kDay, false);
    const ReviewPostOutcome outcome = session.post(PostCommand::PostButton, kFarHills, std::nullopt, kDay);
    EXPECT_EQ(outcome.action, ReviewPostOutcome::Action::Failed);
    EXPECT_TRUE(outcome.message.startsWith(QStringLiteral("The scores could not be posted: ")));
    EXPECT_TRUE(outcome.message.contains(QStringLiteral("postings refused")));
    EXPECT_EQ(session.state().plyfldno(), -1) << "nothing was posted to show";

    const QString removal = session.removeRound(HdcpKey{kAnn, kDay, 1, 1, -1});
    EXPECT_TRUE(removal.startsWith(QStringLiteral("The scores could not be removed: "))) << removal.toStdString();
    // The setup row survives the refused removal.
    EXPECT_EQ(count(QStringLiteral("1 = 1")), 1);
    // The question is built from the key alone, without the database. It shows the date as
    // month/day/year and the event number.
    EXPECT_EQ(HandicapReviewSession::removeEventQuestion(HdcpKey{kAnn, kDay, 2, 1, -1}),
              QStringLiteral("Delete all scores of all players for the event of 3/15/2025 #2?"));
}

} // namespace
} // namespace pinvale

// The membership screen's decisions without a window: closing over a member the screen will not save, the deletes
// and where the grid goes after them, a failed delete.
#include "members/membership/MembersRepository.h"
#include "members/membership/MembershipSession.h"
#include "tests/members/MemberRows.h"

#include <deque>

#include <gtest/gtest.h>

namespace pinvale {
namespace {

// Collects each Qt message text while keepSessionLog is installed, so a test can count and read
// the notes.
QStringList session_log;
void keepSessionLog(QtMsgType, const QMessageLogContext&, const QString& text)
{
    session_log << text;
}

// Three members are stored, and Young, Al (ID 1) is shown in the session's edit before each test.
class MembershipDecisions : public ::testing::Test
{
protected:
    void SetUp() override
    {
        test::addPlayer(db, 1, QStringLiteral("Young"), QStringLiteral("Al"), QStringLiteral("M"));
        test::addPlayer(db, 2, QStringLiteral("Zane"), QStringLiteral("Bo"), QStringLiteral("M"));
        test::addPlayer(db, 3, QStringLiteral("Abel"), QStringLiteral("Cy"), QStringLiteral("M"));
        const std::optional<Member> young = MembersRepository(db.dm()).read(1);
        ASSERT_TRUE(young);
        session.edit().show(*young);
    }
    int members() { return db.scalar(QStringLiteral("SELECT COUNT(*) FROM PLAYERS")).toInt(); }
    // Every later write to PLAYERS is refused by the server, as a write that cannot be stored.
    void refuseDeletes()
    {
        ASSERT_TRUE(db.dm().execText(QStringLiteral("CREATE EXCEPTION TEST_NO_DELETE 'deletes are refused'")));
        // A BEFORE DELETE trigger raising a named exception makes any delete fail with that text,
        // which the session's error must carry; it is committed before the session tries a delete.
        ASSERT_TRUE(db.dm().execText(QStringLiteral("CREATE TRIGGER TEST_NO_DELETE FOR PLAYERS BEFORE DELETE AS "
                                                    "BEGIN EXCEPTION TEST_NO_DELETE; END")));
        ASSERT_TRUE(db.dm().commitRetaining());
    }

    void allowDeletes()
    {
        // A new transaction: the old one still holds the trigger it ran.
        ASSERT_TRUE(db.dm().commitRenewing());
        ASSERT_TRUE(db.dm().execText(QStringLiteral("DROP TRIGGER TEST_NO_DELETE")));
        ASSERT_TRUE(db.dm().commitRenewing());
    }

    test::TestDatabase db;
    // Queued replies for the session's questions: each question takes the front one, nullopt is a
    // question left unanswered, and an empty queue answers no.
    std::deque<std::optional<bool>> answers;
    QStringList asked;
    // The session's only way to ask: each question is recorded in asked before it is answered.
    MembershipSession session{db.dm(), [this](const QString& question) {
                                  asked << question;
                                  if (answers.empty())
                                      return std::optional<bool>(false);
                                  const std::optional<bool> answer = answers.front();
                                  answers.pop_front();
                                  return answer;
                              }};
};

TEST_F(MembershipDecisions, ClosingOverARefusedEditAsksAndWithNoOneToAnswerDropsItWithOneNote)
{
    MemberEntry typed = session.edit().opened();
    typed.email = QStringLiteral("q");

    // The email q is refused, so closing asks; a no keeps the screen open with focus on the Email
    // box.
    answers = {false};
    const MembershipSession::CloseStep kept = session.closing(typed);
    EXPECT_FALSE(kept.close);
    EXPECT_EQ(kept.focus, MemberBox::Email);
    ASSERT_EQ(asked.size(), 1);
    EXPECT_TRUE(asked[0].endsWith(QStringLiteral("\n\nClose without saving this member?"))) << asked[0].toStdString();

    // An unanswered question closes the screen, drops the typing and writes exactly one log note
    // naming the member, the dropped value and the reason, while nothing is stored.
    answers = {std::nullopt};
    session_log.clear();
    const QtMessageHandler before = qInstallMessageHandler(keepSessionLog);
    const MembershipSession::CloseStep ended = session.closing(typed);
    qInstallMessageHandler(before);
    EXPECT_TRUE(ended.close);
    ASSERT_EQ(session_log.size(), 1) << session_log.join(u'\n').toStdString();
    EXPECT_EQ(session_log[0], QStringLiteral("Unanswered question as the program ends, the typing dropped: the member "
                                             "Young, Al keeps what is stored, without Email \"q\". The e-mail address "
                                             "\"q\" is not acceptable: correct it or empty the box."));
    EXPECT_TRUE(db.scalar(QStringLiteral("SELECT EMAIL FROM PLAYERS WHERE ID = 1")).toString().isEmpty());

    // A yes also closes without saving; afterwards a valid cell phone is saved on close without a
    // question, so the count of questions stays at three.
    answers = {true};
    EXPECT_TRUE(session.closing(typed).close);
    typed = session.edit().opened();
    typed.cellphone = QStringLiteral("555-0101");
    EXPECT_TRUE(session.closing(typed).close) << "a valid change is saved without a question";
    EXPECT_EQ(asked.size(), 3);
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT CELLPHONE FROM PLAYERS WHERE ID = 1")).toString(), "555-0101");
}

TEST_F(MembershipDecisions, DeleteAsksThenGoesToTheNextMemberAndAFailedDeleteStaysOnTheMember)
{
    const std::vector<int> grid = {3, 1, 2}; // in name order
    answers = {false};
    // A no keeps Young shown and stored.
    MembershipSession::ListStep step = session.deleteShown(grid, 1, QStringLiteral("Young, Al"), false);
    EXPECT_EQ(asked, QStringList{"Delete member Young, Al ?"});
    EXPECT_EQ(step.showId, 1);
    EXPECT_EQ(members(), 3);

    refuseDeletes();
    answers = {true};
    // With deletes refused, the list is reloaded and Young stays shown, and the error carries both
    // the session's prefix and the trigger's text.
    step = session.deleteShown(grid, 1, QStringLiteral("Young, Al"), false);
    EXPECT_TRUE(step.reload);
    EXPECT_EQ(step.showId, 1) << "the member is still there";
    EXPECT_TRUE(step.error.startsWith(QStringLiteral("The member could not be deleted: "))) << step.error.toStdString();
    EXPECT_TRUE(step.error.contains(QStringLiteral("deletes are refused"))) << step.error.toStdString();
    EXPECT_EQ(members(), 3);

    allowDeletes();
    answers = {true};
    step = session.deleteShown(grid, 1, QStringLiteral("Young, Al"), false);
    EXPECT_TRUE(step.error.isEmpty()) << step.error.toStdString();
    // In the grid 3, 1, 2, the member after Young is ID 2.
    EXPECT_EQ(step.showId, 2);
    EXPECT_EQ(members(), 2);

    // While adding, the new row is dropped without a question: nothing stored goes.
    session.edit().startNew(4, QStringLiteral("M"));
    asked.clear();
    // While adding, row 0 of 3, 2 is the unsaved new member; it goes without a question, and the
    // next row, ID 2, is shown.
    step = session.deleteShown({3, 2}, 0, QString(), true);
    EXPECT_TRUE(asked.isEmpty());
    EXPECT_EQ(step.showId, 2);
    EXPECT_EQ(members(), 2);
}

TEST_F(MembershipDecisions, DeleteAllNeedsBothYesesAndAFailureIsSaid)
{
    // A no to the first question, a no to the second, or no answer to the second each leave all
    // three members and no reload.
    for (const std::deque<std::optional<bool>>& declined :
         {std::deque<std::optional<bool>>{false}, {true, false}, {true, std::nullopt}}) {
        answers = declined;
        EXPECT_FALSE(session.deleteAll().reload);
        EXPECT_EQ(members(), 3);
    }
    refuseDeletes();
    answers = {true, true};
    MembershipSession::ListStep step = session.deleteAll();
    EXPECT_TRUE(step.error.startsWith(QStringLiteral("The members could not be deleted: "))) << step.error.toStdString();
    // A refused delete-all keeps the members and stays on the shown member, ID 1.
    EXPECT_EQ(step.showId, 1);
    EXPECT_EQ(members(), 3);

    allowDeletes();
    asked.clear();
    answers = {true, true};
    step = session.deleteAll();
    // Both questions are asked, in this order, before the table is emptied.
    EXPECT_EQ(asked, (QStringList{"Delete ALL members?", "Are you sure? Delete ALL members?"}));
    EXPECT_TRUE(step.error.isEmpty()) << step.error.toStdString();
    EXPECT_EQ(members(), 0);
}

} // namespace
} // namespace pinvale

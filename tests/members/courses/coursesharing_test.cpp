// The course editor on a database two machines share, against a Firebird server of the test's own: each save
// writes only the fields typed over, and a save meeting another machine's change of the same field is told.
#include "ServerTest.h"

#include "core/util/Prompt.h"
#include "members/courses/CourseEditSession.h"
#include "tests/members/courses/CourseFixture.h"

#include <gtest/gtest.h>

namespace pinvale {
namespace {

using test::TestDatabase;

using SharedCourse = test::ServerTest;

CourseEditSession opened(TDM& dm, int id)
{
    CourseEditSession session(dm, true, id);
    EXPECT_TRUE(session.open());
    return session;
}

bool save(CourseEditSession& session, const CourseRow& typed)
{
    return session.save(CourseEditSession::SaveCommand::SaveAndClose, typed, typed.teecolor.value_or(0));
}

TEST_F(SharedCourse, TwoMachinesKeepEachOthersFieldsAndAreToldWhenTheyMeetOnOne)
{
    const QString location = databaseOnServer(QStringLiteral("courses.gdb"));
    TestDatabase desk(location, server->admin());
    TestDatabase proShop(location, server->admin());
    test::storeCourse(desk, 4);
    const auto stored = [&desk] {
        EXPECT_TRUE(desk.dm().commitRetaining());
        return CourseRepository(desk.dm()).load(4).value_or(CourseRow{});
    };

    // Different fields: each save writes its own, the other's stays.
    CourseEditSession onDesk = opened(desk.dm(), 4);
    CourseEditSession inShop = opened(proShop.dm(), 4);
    CourseRow deskTyping = onDesk.row();
    deskTyping.slope = 131;
    deskTyping.par[2] = 4;
    CourseRow shopTyping = inShop.row();
    shopTyping.rating = 70.4;
    {
        PromptScript prompts;
        ASSERT_TRUE(save(onDesk, deskTyping)) << prompts.errors.join(u'\n').toStdString();
        ASSERT_TRUE(save(inShop, shopTyping)) << prompts.errors.join(u'\n').toStdString();
        EXPECT_TRUE(prompts.shown.isEmpty()) << prompts.shown.join(u'\n').toStdString();
    }
    EXPECT_EQ(stored().slope, 131);
    EXPECT_EQ(stored().par[2], 4);
    EXPECT_EQ(stored().rating, 70.4);

    // The same field: the later save is told and writes nothing; the answer decides what the editor shows.
    struct Answer
    {
        const char* name;
        bool loadStored;
        int shownSlope;   // the field both typed
        int shownPar;     // a field only the other machine changed
    };
    for (const Answer& answer : {Answer{"Yes shows the stored course", true, 133, 5},
                                 Answer{"No keeps the typing over it", false, 120, 5}}) {
        SCOPED_TRACE(answer.name);
        ASSERT_TRUE(desk.exec(QStringLiteral("UPDATE COURSE SET SLOPE = 128, PAR1 = 4 WHERE ID = 4")));
        ASSERT_TRUE(desk.dm().commitRetaining());
        CourseEditSession first = opened(desk.dm(), 4);
        CourseEditSession second = opened(proShop.dm(), 4);
        CourseRow firstTyping = first.row();
        firstTyping.slope = 133;
        firstTyping.par[0] = 5;
        CourseRow secondTyping = second.row();
        secondTyping.slope = 120;
        secondTyping.name = QStringLiteral("Pine Ridge - Gold");
        PromptScript prompts;
        prompts.answers = {answer.loadStored};
        ASSERT_TRUE(save(first, firstTyping));
        EXPECT_FALSE(save(second, secondTyping));
        ASSERT_EQ(prompts.questions.size(), 1);
        EXPECT_TRUE(prompts.questions.front().startsWith(QStringLiteral(
            "Another computer changed this course since you opened it: Par, Slope.\n\nShow the stored course?")))
            << prompts.questions.front().toStdString();
        EXPECT_EQ(stored().slope, 133);
        EXPECT_EQ(stored().name, QStringLiteral("Pine Ridge - Blue")) << "nothing of the refused save is written";
        EXPECT_TRUE(second.rowReplaced());
        EXPECT_EQ(second.row().slope, answer.shownSlope);
        EXPECT_EQ(second.row().par[0], answer.shownPar);

        // Saving what the editor then shows: the stored course again, or the typing over the other's change.
        ASSERT_TRUE(save(second, second.row()));
        EXPECT_EQ(stored().slope, answer.shownSlope);
        EXPECT_EQ(stored().par[0], 5) << "the other machine's change of a field not typed stays";
    }
}

// The program ending on a signal: the question comes when no one is there to answer it. The other machine's change
// stays, the editor shows the stored course (a save then writes nothing of the typing), and standard error says so.
QStringList course_log;
void keepCourseLog(QtMsgType, const QMessageLogContext&, const QString& text)
{
    course_log << text;
}

TEST_F(SharedCourse, AQuestionNoOneAnswersNeverWritesOverTheOtherMachinesChange)
{
    const QString location = databaseOnServer(QStringLiteral("courses-unanswered.gdb"));
    TestDatabase desk(location, server->admin());
    TestDatabase proShop(location, server->admin());
    test::storeCourse(desk, 4);
    ASSERT_TRUE(desk.dm().commitRetaining());
    CourseEditSession first = opened(desk.dm(), 4);
    CourseEditSession second = opened(proShop.dm(), 4);
    CourseRow firstTyping = first.row();
    firstTyping.slope = 133;
    ASSERT_TRUE(save(first, firstTyping));
    CourseRow secondTyping = second.row();
    secondTyping.slope = 120;

    course_log.clear();
    const QtMessageHandler before = qInstallMessageHandler(keepCourseLog);
    setPromptsUnattended(true);
    const bool saved = save(second, secondTyping);
    setPromptsUnattended(false);
    qInstallMessageHandler(before);

    EXPECT_FALSE(saved);
    EXPECT_EQ(second.row().slope, 133) << "the editor shows the stored course";
    ASSERT_TRUE(save(second, second.row()));
    ASSERT_TRUE(desk.dm().commitRetaining());
    EXPECT_EQ(CourseRepository(desk.dm()).load(4).value_or(CourseRow{}).slope, 133);
    const QString log = course_log.join(u'\n');
    EXPECT_TRUE(log.contains(QStringLiteral("course \"%1\"").arg(first.row().name.trimmed())) &&
                log.contains(QStringLiteral("Slope")))
        << log.toStdString();
}

} // namespace
} // namespace pinvale

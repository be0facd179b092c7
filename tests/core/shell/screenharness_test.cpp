/*
 * Exercises the screen harness: it opens a screen over a test context with run switches, a
 * database and a prompt recorder, answers the screen's questions from a queued list, and saves a
 * picture of its host.
 */
#include "core/shell/THELPFrm.h"
#include "core/shell/TMaintenFrm.h"
#include "tests/support/ScreenHarness.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QImage>
#include <QPlainTextEdit>

#include <gtest/gtest.h>

namespace pinvale {
namespace {

TEST(ScreenHarness, OpensAScreenOverTheContextAndAnswersItsQuestions)
{
    test::ScreenHarness harness;
    harness.switches.EnableCourseAndFormat = true;
    // A handicap row is put in first so that the count after the question can show that No leaves
    // the table untouched.
    ASSERT_TRUE(harness.database().exec(
        QStringLiteral("INSERT INTO HDCP (PLYERID, LEAGUE, GRS_SCORE) VALUES (7, -1, 80)")));

    TMaintenFrm& screen = harness.open<TMaintenFrm>();
    EXPECT_TRUE(harness.control<QCheckBox>(QStringLiteral("EnableCourseCB"))->isChecked())
        << "the screen reads the run switches of its context";

    // The single queued false answers the one confirmation ClearHdcpClick asks, as No, and the
    // asked text is recorded in questions.
    harness.prompts().answers = {false};
    screen.ClearHdcpClick();
    EXPECT_EQ(harness.prompts().questions,
              QStringList{QStringLiteral("DELETE all individual adjusted tournament scores?")});
    EXPECT_EQ(harness.database().scalar(QStringLiteral("SELECT COUNT(*) FROM HDCP")).toInt(), 1) << "No keeps the scores";

    harness.control<QCheckBox>(QStringLiteral("EnableCourseCB"))->setChecked(false);
    // Unchecking the box shows up in the harness's switches, so the check box is tied to the
    // context in both directions.
    EXPECT_FALSE(harness.switches.EnableCourseAndFormat) << "the screen writes the switch back through its context";
}

TEST(ScreenHarness, OpensARegisteredAreaAndSavesAPicture)
{
    test::ScreenHarness harness;
    EXPECT_EQ(harness.openArea(Area::Courses), nullptr) << "nothing is registered for the area yet";

    registerArea(Area::Courses, [](ScreenContext& context, QWidget* host) { return new THELPFrm(context, host); });
    QWidget* screen = harness.openArea(Area::Courses);
    // Clearing the factory right after opening leaves Courses unregistered, as it was when this
    // test began.
    registerArea(Area::Courses, {});
    ASSERT_NE(qobject_cast<THELPFrm*>(screen), nullptr);
    EXPECT_EQ(screen->size(), harness.host().size());
    EXPECT_FALSE(harness.control<QPlainTextEdit>(QStringLiteral("HelpText"))->toPlainText().isEmpty());

    // The screenshot folder is named through PINVALE_SCREENSHOTS, set only around this one save
    // and unset right after it.
    qputenv("PINVALE_SCREENSHOTS", QFile::encodeName(harness.database().home().path() + QStringLiteral("/shots")));
    const QString file = harness.savePng(QStringLiteral("help"));
    qunsetenv("PINVALE_SCREENSHOTS");
    ASSERT_FALSE(file.isEmpty());
    EXPECT_EQ(QImage(file).size(), harness.host().size());
}

} // namespace
} // namespace pinvale

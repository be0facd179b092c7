// What every close of the main window does with the database, without the window.
#include "core/shell/CloseTasks.h"

#include "core/database/SettingsRow.h"
#include "core/shell/ScreenContext.h"
#include "tests/support/TestDatabase.h"

#include <gtest/gtest.h>

using namespace pinvale;

namespace {

TEST(CloseTasks, WritesBackWhatThisMachineChangedAndCommitsEverything)
{
    test::TestDatabase db;
    SettingsFields settings;
    QString error;
    ASSERT_TRUE(loadSettings(db.dm(), settings, &error)) << error.toStdString();
    // asRead is the settings as loaded, which the close compares against; autodays is raised by 17
    // so there is a change to write.
    SettingsFields asRead = settings;
    settings.autodays = asRead.autodays + 17;
    // This insert is left uncommitted, so the checks below tell whether the close commits work
    // done since the last commit.
    ASSERT_TRUE(
        db.exec(QStringLiteral("INSERT INTO LEAGUE (ID, NAME, PPT, RNDS) VALUES (42, 'Wednesday Ladies', 3, 12)")));
    RunSwitches switches;

    const CloseOutcome outcome = runCloseTaskSequence(db.dm(), switches, settings, asRead);
    EXPECT_TRUE(outcome.messages.isEmpty()) << outcome.messages.join(u'\n').toStdString();
    EXPECT_TRUE(outcome.stored);
    EXPECT_TRUE(switches.closing);
    // A rollback after the close would drop anything still uncommitted, so the reads below see
    // only what the close committed.
    ASSERT_TRUE(db.dm().rollbackRetaining());
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT AUTODAYS FROM REGISTRY WHERE FACILID = 1")).toInt(), settings.autodays);
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT NAME FROM LEAGUE WHERE ID = 42")).toString().trimmed(),
              QStringLiteral("Wednesday Ladies"))
        << "the work since the last commit is committed";
    EXPECT_EQ(asRead.autodays, settings.autodays) << "what was written is what the next close compares with";
}

// With the database closed, nothing is written and no message comes. The close still reports
// stored and sets the closing switch.
TEST(CloseTasks, ADatabaseNotOpenIsNotWrittenToAndNothingIsTold)
{
    test::TestDatabase db;
    SettingsFields settings;
    SettingsFields asRead;
    settings.autodays = 99;
    db.dm().close();
    RunSwitches switches;
    const CloseOutcome outcome = runCloseTaskSequence(db.dm(), switches, settings, asRead);
    EXPECT_TRUE(outcome.messages.isEmpty());
    EXPECT_TRUE(outcome.stored);
    EXPECT_TRUE(switches.closing);
}

} // namespace

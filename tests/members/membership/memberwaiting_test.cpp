// The membership screen on a database two machines share, saving a member whose row the other machine holds: the
// screen shows that it waits, as every screen that writes does, then says why the save did not happen. Against a
// Firebird server of the test's own.
#include "SharedMemberScreen.h"

#include "core/database/SharedTransaction.h"
#include "core/util/Prompt.h"
#include "core/util/WaitingSign.h"
#include "core/util/WaitingSignLabel.h"
#include "tests/support/UserActions.h"

#include <QApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QLabel>
#include <QTimer>

#include <gtest/gtest.h>

namespace pinvale {
namespace {

using SharedMemberWaiting = test::SharedMemberScreen;

// What the screen showed while the save waited, seen each time the program let events run.
struct SeenDuringWait
{
    bool busyCursor = false;
    QString signText;
};

TEST_F(SharedMemberWaiting, ASaveHeldByAnotherMachinesChangeShowsThatItWaitsThenSaysWhy)
{
    installWaitingSign(&host);
    openProShop(QStringLiteral("members-waiting.gdb"));
    PromptScript script;

    // The desk is changing the member and has not committed: its row lock holds the pro shop's save.
    ASSERT_TRUE(desk->exec(QStringLiteral("UPDATE PLAYERS SET CELLPHONE = '555-0101' WHERE ID = 1")));

    SeenDuringWait seen;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        if (QGuiApplication::overrideCursor() && QGuiApplication::overrideCursor()->shape() == Qt::WaitCursor)
            seen.busyCursor = true;
        for (auto* label : host.findChildren<QLabel*>(QStringLiteral("WaitLabel")))
            if (label->isVisible())
                seen.signText = label->text().trimmed();
    });
    watch.start(0);
    ASSERT_TRUE(test::replaceText(cell, QStringLiteral("555-0202")));
    ASSERT_TRUE(test::clickOn(save));
    watch.stop();
    ASSERT_TRUE(desk->dm().rollbackRetaining());

    // The save waited for the desk's lock as long as the lock timeout (a no-wait transaction fails at once).
    EXPECT_EQ(proShop->scalar(QStringLiteral("SELECT RDB$GET_CONTEXT('SYSTEM', 'LOCK_TIMEOUT') FROM RDB$DATABASE"))
                  .toInt(),
              kLockTimeoutSeconds)
        << "the save waited for the desk's lock";
    EXPECT_TRUE(seen.busyCursor) << "the busy cursor during the wait";
    EXPECT_EQ(seen.signText, QString::fromUtf8(kWaitingText)) << "the waiting text during the wait";
    ASSERT_EQ(script.errors.size(), 1) << script.errors.join(u'\n').toStdString();
    EXPECT_TRUE(script.errors.front().contains(QStringLiteral("another computer is changing the member list; try again")))
        << script.errors.front().toStdString();
    EXPECT_FALSE(QGuiApplication::overrideCursor()) << "the cursor is given back";
    for (auto* label : host.findChildren<QLabel*>(QStringLiteral("WaitLabel")))
        EXPECT_FALSE(label->isVisible()) << "the sign is gone";
}

} // namespace
} // namespace pinvale

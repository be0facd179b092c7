// The membership screen on a database two machines share, ended by a termination signal while it asks whether
// to write over the other machine's change: against a Firebird server of the test's own, with a real signal.
#include "SharedMemberScreen.h"

#include "core/database/SettingsRow.h"
#include "core/shell/AreaScreen.h"
#include "core/shell/OrderlyEnd.h"
#include "core/shell/ScreenContext.h"
#include "core/util/Prompt.h"
#include "core/util/TerminationSignals.h"
#include "core/util/WidgetPrompts.h"
#include "members/membership/MemberEdit.h"
#include "members/membership/TPlayerRev.h"
#include "tests/members/MemberRows.h"

#include <QApplication>
#include <QCloseEvent>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScopeGuard>
#include <QTest>
#include <QTimer>

#include <csignal>
#include <unistd.h>

#include <gtest/gtest.h>

namespace pinvale {
namespace {

using SharedMemberEnding = test::SharedMemberScreen;

QStringList ending_log;
void keepEndingLog(QtMsgType, const QMessageLogContext&, const QString& text)
{
    ending_log << text;
}

TEST_F(SharedMemberEnding, ASignalWhileTheQuestionWaitsKeepsTheOtherMachinesChangeAndSaysSo)
{
    // The pro shop's membership screen shows the member, over a window that closes its screens as the main one.
    openProShop(QStringLiteral("members-ending.gdb"));
    test::TestDatabase& desk = *this->desk;

    // The desk saves a phone number for him.
    {
        MemberEdit onDesk(desk.dm());
        const std::optional<Member> read = MembersRepository(desk.dm()).read(1);
        ASSERT_TRUE(read);
        onDesk.show(*read);
        MemberEntry typed = onDesk.opened();
        typed.cellphone = QStringLiteral("555-0101");
        ASSERT_EQ(onDesk.save(typed).kind, MemberEdit::Outcome::Saved);
        ASSERT_TRUE(desk.dm().commitRetaining());
    }

    // The pro shop types another and saves: the question comes up as a message box, and the signal comes while
    // it waits.
    installWidgetPrompts();
    const auto noBoxesAfter = qScopeGuard([] { setPromptBackend(nullptr); }); // for the tests that follow
    TerminationSignals termination;
    ASSERT_TRUE(termination.isActive());
    OrderlyEnd ending(&host);
    ending.deadlineMs = 60000; // the test sees a close that does not come; the process is not to end
    ending.allowClose();
    QObject::connect(&termination, &TerminationSignals::received, &ending, &OrderlyEnd::request);
    QString asked;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()); box && asked.isEmpty()) {
            asked = box->text();
            ::kill(::getpid(), SIGTERM);
        }
    });
    watch.start(20);
    ending_log.clear();
    const QtMessageHandler before = qInstallMessageHandler(keepEndingLog);

    cell->setFocus();
    cell->selectAll();
    QTest::keyClicks(cell, QStringLiteral("555-0202"));
    QTest::mouseClick(save, Qt::LeftButton);
    QElapsedTimer waited;
    waited.start();
    while (host.isVisible() && waited.elapsed() < 10000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    watch.stop();
    qInstallMessageHandler(before);

    EXPECT_TRUE(asked.startsWith(QStringLiteral("Another computer changed this member since you opened it: Cell phone.")))
        << asked.toStdString();
    EXPECT_FALSE(host.isVisible()) << "the orderly end closed the window";
    ASSERT_TRUE(desk.dm().commitRetaining());
    EXPECT_EQ(desk.scalar(QStringLiteral("SELECT CELLPHONE FROM PLAYERS WHERE ID = 1")).toString(),
              QStringLiteral("555-0101"))
        << "the desk's number stays";
    const QString log = ending_log.join(u'\n');
    EXPECT_TRUE(log.contains(QStringLiteral("member \"Young, Al\"")) && log.contains(QStringLiteral("Cell phone")))
        << log.toStdString();
}

} // namespace
} // namespace pinvale

#include "core/database/TDM.h"
#include "core/shell/OrderlyEnd.h"
#include "core/shell/ProgramRun.h"
#include "core/shell/SingleInstance.h"
#include "core/util/AppPaths.h"
#include "core/util/IniSettings.h"
#include "tests/core/shell/PrivateFolder.h"
#include "tests/core/shell/ShellFixture.h"
#include "tests/support/TestDatabase.h"

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QElapsedTimer>
#include <QLocalSocket>
#include <QMessageBox>
#include <QProcess>
#include <QThread>
#include <QTimer>

#include <csignal>

#include <gtest/gtest.h>

using namespace pinvale;

namespace {

TEST(OrderlyEnd, TerminationSignalEndsTheRunningProgramAsExitDoes)
{
    test::TestHome home;
    ASSERT_TRUE(QDir().mkpath(paths::databaseFolder()));
    ASSERT_TRUE(QFile::copy(test::templateDatabase(), paths::databaseFile()));
    QFile::setPermissions(paths::databaseFile(), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    const QString copy = paths::backupFolder() + QStringLiteral("/AF%1VORL.gdb").arg(QDate::currentDate().day());
    {
        // A current sponsor that is gone: the start tasks clear it, and the close saves that.
        TDM before(QStringLiteral("before-start"));
        ASSERT_TRUE(before.open(paths::databaseFile(), QStringLiteral("SYSDBA"), QString()));
        ASSERT_TRUE(before.exec(QStringLiteral("UPDATE REGISTRY SET SPONSOR_IDX = 7")));
        ASSERT_TRUE(before.close());
    }

    // Its own runtime and temporary folders: the lock and the socket of this run are nobody else's.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), test::privateFolder(home.path() + QStringLiteral("/run")));
    const QString temporary = test::privateFolder(home.path() + QStringLiteral("/tmp"));
    environment.insert(QStringLiteral("TMPDIR"), temporary);
    environment.insert(QString::fromLatin1(ProgramRun::kAnnounceVariable), QStringLiteral("1"));
    QProcess vorl;
    vorl.setProcessEnvironment(environment);
    vorl.start(QStringLiteral(PINVALE_VORL), {});
    ASSERT_TRUE(vorl.waitForStarted()) << vorl.errorString().toStdString();

    // Up once its main window shows (the socket may answer earlier, while the start still runs).
    QByteArray told;
    for (int i = 0; i < 1200 && !told.contains("pinvale: main window shown") && vorl.state() == QProcess::Running; ++i) {
        vorl.waitForReadyRead(100);
        told += vorl.readAllStandardError();
    }
    ASSERT_TRUE(told.contains("pinvale: main window shown")) << "not up: " << told.toStdString();
    EXPECT_FALSE(QFileInfo::exists(copy));

    ASSERT_EQ(::kill(static_cast<pid_t>(vorl.processId()), SIGTERM), 0);
    // The watchdog ends it with exit code 1 by then at the latest; the margin is for a loaded machine.
    const int endWaitMs = static_cast<int>(ProgramRun::kWatchdog.count()) * 3 / 2;
    const bool ended = vorl.waitForFinished(endWaitMs);
    if (!ended) {
        vorl.kill();
        vorl.waitForFinished();
    }
    ASSERT_TRUE(ended) << "still running " << endWaitMs << " ms after SIGTERM";
    EXPECT_EQ(vorl.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(vorl.exitCode(), 0) << vorl.readAllStandardError().toStdString();

    // The day's copy holds the settings saved at close (the sponsor the start tasks cleared), so they were saved
    // and committed before the copy was taken; this machine's report folder went to its pinvale.ini.
    ASSERT_TRUE(QFileInfo::exists(copy));
    TDM dm(QStringLiteral("backup-copy"));
    QString error;
    ASSERT_TRUE(dm.open(copy, QStringLiteral("SYSDBA"), QString(), &error)) << error.toStdString();
    EXPECT_EQ(dm.scalar(QStringLiteral("SELECT SPONSOR_IDX FROM REGISTRY")).toInt(), 0);
    EXPECT_EQ(openIniSettings()->value(QStringLiteral("ThisMachine/REPORTDIR")).toString(), paths::reportFolder());
    dm.afterDisconnect = nullptr;
}

TEST(OrderlyEnd, RequestDismissesTheOpenQuestionThenClosesScreensAndSavesTheSettings)
{
    test::StartedMainForm main;
    ASSERT_TRUE(main.started);
    ASSERT_NE(main.showWithHelpPage(), nullptr);
    main->settings.eventidx = 7;

    OrderlyEnd ending(main.form.get());
    ending.allowClose();
    // The request comes while a question waits for an answer that no one will give.
    QTimer::singleShot(0, &ending, &OrderlyEnd::request);
    QMessageBox question(QMessageBox::Question, QStringLiteral("Pinvale"), QStringLiteral("Go on?"),
                         QMessageBox::Yes | QMessageBox::No, main.form.get());
    EXPECT_NE(question.exec(), QMessageBox::Yes);

    QElapsedTimer waited;
    waited.start();
    while (main->isVisible() && waited.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    EXPECT_FALSE(main->isVisible());
    EXPECT_TRUE(main->areaScreens().isEmpty());
    EXPECT_EQ(main.scalar(QStringLiteral("SELECT EVENTIDX FROM REGISTRY")).toInt(), 7);
    EXPECT_TRUE(main.messages.isEmpty()) << main.messages.join(u'\n').toStdString();
}

} // namespace

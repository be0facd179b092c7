#include "core/database/BackupCopies.h"
#include "core/shell/SplashForm.h"
#include "core/shell/TMainForm.h"
#include "core/util/AppPaths.h"
#include "core/util/Prompt.h"
#include "tests/core/database/ServerTest.h"
#include "tests/support/TestDatabase.h"

#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTcpServer>
#include <QTest>

#include <gtest/gtest.h>

#include <cstdlib>
#include <deque>

using namespace pinvale;

namespace {

// What the user saw of one opening of the "Database Login" dialog.
struct SeenDialog
{
    QString title;
    QString reason;
    QString database;
    bool asksForLogin = false; // user name and password fields shown
    QRect frame;
    int titleWidth = 0;
};

// Answers the login's dialogs as a user does: reads them, types into the fields and clicks a button.
class LoginUser
{
public:
    // `clicks`: the button to click at each opening ("Retry", "Quit", "OK", "Cancel"); `login`: what to type first.
    LoginUser(std::deque<QString> clicks, Credentials login = {}) : m_clicks(std::move(clicks)), m_login(login)
    {
        m_script.onModal = [this](QDialog& dialog) { answer(dialog); };
    }

    std::vector<SeenDialog> seen;

private:
    void answer(QDialog& dialog)
    {
        dialog.show();
        QApplication::processEvents();
        SeenDialog shown;
        shown.title = dialog.windowTitle();
        shown.frame = dialog.frameGeometry();
        shown.titleWidth = dialog.fontMetrics().horizontalAdvance(shown.title);
        if (auto* reason = dialog.findChild<QLabel*>(QStringLiteral("LoginReason")); reason && reason->isVisible())
            shown.reason = reason->text();
        if (auto* database = dialog.findChild<QLabel*>(QStringLiteral("DatabaseName")); database && database->isVisible())
            shown.database = database->text();
        auto* user = dialog.findChild<QLineEdit*>(QStringLiteral("UserName"));
        auto* password = dialog.findChild<QLineEdit*>(QStringLiteral("Password"));
        shown.asksForLogin = user && password && user->isVisible() && password->isVisible();
        seen.push_back(shown);
        if (shown.asksForLogin && !m_login.user.isEmpty()) {
            QTest::mouseClick(user, Qt::LeftButton);
            QTest::keyClicks(user, m_login.user);
            QTest::mouseClick(password, Qt::LeftButton);
            QTest::keyClicks(password, m_login.password);
        }
        ASSERT_FALSE(m_clicks.empty()) << "the dialog opened once more than expected";
        auto* button = dialog.findChild<QPushButton*>(m_clicks.front());
        m_clicks.pop_front();
        ASSERT_TRUE(button && button->isVisible() && button->isEnabled());
        QTest::mouseClick(button, Qt::LeftButton);
    }

    PromptScript m_script;
    std::deque<QString> m_clicks;
    Credentials m_login;
};

// The dialog opens centred over the status window and wide enough for its whole title.
void expectPlacedOverTheSplash(const SeenDialog& seen, const SplashForm& splash)
{
    EXPECT_EQ(seen.title, QStringLiteral("Database Login"));
    // Within a few pixels: the wrapped reason may settle its size by a line's rounding after the dialog shows.
    const QPoint offset = seen.frame.center() - splash.frameGeometry().center();
    EXPECT_TRUE(std::abs(offset.x()) <= 3 && std::abs(offset.y()) <= 3)
        << "off by " << offset.x() << "," << offset.y() << ": dialog " << seen.frame.x() << "," << seen.frame.y()
        << " " << seen.frame.width() << "x" << seen.frame.height();
    EXPECT_GE(seen.frame.width(), seen.titleWidth + 200) << "room for the title beside the frame's buttons";
}

struct StartOutcome
{
    bool started = false;
    QStringList messages;
};

StartOutcome start(SplashForm& splash, const LoginConfig& config)
{
    StartOutcome outcome;
    {
        TMainForm form(&splash);
        form.showMessage = [&](const QString& text) { outcome.messages << text; };
        outcome.started = form.runStartup(config);
        if (outcome.started)
            form.close();
    } // the day's backup copy is written as the window goes
    return outcome;
}

// A server out of reach and a file that is no database: no login mends them, so their reason comes at once with
// the choice to retry (the logins run again) or to quit (the start ends without a further message).
TEST(LoginDialog, AFailureNoLoginMendsGivesItsReasonAtOnceWithRetryOrQuit)
{
    QTcpServer probe;
    ASSERT_TRUE(probe.listen(QHostAddress::LocalHost));
    const QString unreachable = QStringLiteral("127.0.0.1/%1:/srv/VORL.gdb").arg(probe.serverPort());
    probe.close();
    const struct
    {
        const char* what;
        QString location; // empty: the local file, filled with what is no database
        const char* reason;
    } cases[] = {
        {"server down", unreachable, "Unable to complete network request to host"},
        {"not a database", QString(), "is not a valid database"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        test::TestHome home;
        LoginConfig config = test::embeddedLogin();
        if (!c.location.isEmpty()) {
            config.database = c.location;
        } else {
            ASSERT_TRUE(paths::ensureFolder(paths::databaseFolder()));
            QFile file(paths::databaseFile());
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(QByteArray(8192, 'x'));
        }
        SplashForm splash;
        splash.show();
        LoginUser user({QStringLiteral("Retry"), QStringLiteral("Quit")});
        const StartOutcome outcome = start(splash, config);
        EXPECT_FALSE(outcome.started);
        EXPECT_TRUE(outcome.messages.isEmpty()) << outcome.messages.join(u'\n').toStdString();
        ASSERT_EQ(user.seen.size(), 2u) << "asked again after Retry, and no more after Quit";
        for (const SeenDialog& seen : user.seen) {
            EXPECT_FALSE(seen.asksForLogin);
            EXPECT_TRUE(seen.reason.contains(QString::fromUtf8(c.reason))) << seen.reason.toStdString();
            EXPECT_EQ(seen.database, config.database);
            expectPlacedOverTheSplash(seen, splash);
        }
    }
}

class ServerLogin : public test::ServerTest
{
};

// A server file that is no database: the administrator's login meets it, the program's user is one the server does
// not know. The first login's reason is told at once with Retry or Quit, not the refusal of the second.
TEST_F(ServerLogin, AServerFileThatIsNoDatabaseGivesItsReasonAtOnceWithRetryOrQuit)
{
    const QString junk = server->dataFolder() + QStringLiteral("/junk.gdb");
    {
        QFile file(junk);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        QByteArray bytes(4096, Qt::Uninitialized);
        for (int i = 0; i < bytes.size(); ++i)
            bytes[i] = char((i * 7919 + 13) % 251);
        file.write(bytes);
    }
    LoginConfig config;
    config.database = server->location(junk);
    config.admin = server->admin();
    config.program = {QStringLiteral("vyx"), QStringLiteral("not-the-password")};
    SplashForm splash;
    splash.show();
    LoginUser user({QStringLiteral("Retry"), QStringLiteral("Quit")});
    const StartOutcome outcome = start(splash, config);
    EXPECT_FALSE(outcome.started);
    EXPECT_TRUE(outcome.messages.isEmpty()) << outcome.messages.join(u'\n').toStdString();
    ASSERT_EQ(user.seen.size(), 2u) << "asked again after Retry, and no more after Quit";
    for (const SeenDialog& seen : user.seen) {
        EXPECT_FALSE(seen.asksForLogin);
        EXPECT_TRUE(seen.reason.contains(QStringLiteral("is not a valid database"))) << seen.reason.toStdString();
        EXPECT_EQ(seen.database, config.database);
    }
}

// A login the server refuses brings the dialog with the server's reason and the location; the login typed there
// gets in, and the day's backup at close is made with it. A cancelled dialog ends the start with the reason.
TEST_F(ServerLogin, ARefusedLoginAsksForAnotherAndSaysWhy)
{
    LoginConfig config;
    config.database = databaseOnServer(QStringLiteral("login.gdb"));
    config.admin = {server->admin().user, QStringLiteral("not-the-password")};
    config.program = {QStringLiteral("vyx"), QStringLiteral("not-the-password")};
    SplashForm splash;
    splash.show();
    {
        LoginUser user({QStringLiteral("Cancel")});
        const StartOutcome outcome = start(splash, config);
        EXPECT_FALSE(outcome.started);
        ASSERT_EQ(user.seen.size(), 1u);
        ASSERT_EQ(outcome.messages.size(), 1);
        EXPECT_TRUE(outcome.messages[0].startsWith(kLoginFailedMessage)) << outcome.messages[0].toStdString();
    }
    LoginUser user({QStringLiteral("OK")}, server->admin());
    const StartOutcome outcome = start(splash, config);
    EXPECT_TRUE(outcome.started);
    EXPECT_TRUE(outcome.messages.isEmpty()) << outcome.messages.join(u'\n').toStdString();
    EXPECT_TRUE(QFile::exists(backupNames(paths::backupFolder(), QDate::currentDate().day()).afterfbk));
    ASSERT_EQ(user.seen.size(), 1u);
    const SeenDialog& seen = user.seen[0];
    EXPECT_TRUE(seen.asksForLogin);
    EXPECT_TRUE(seen.reason.contains(QStringLiteral("user name and password are not defined"))) << seen.reason.toStdString();
    EXPECT_EQ(seen.database, config.database);
    expectPlacedOverTheSplash(seen, splash);
}

} // namespace

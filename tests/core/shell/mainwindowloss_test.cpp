// The main window on a server database whose server goes away while a screen is open over it.
#include "core/shell/FacilityRows.h"
#include "core/shell/TMainForm.h"
#include "core/util/Prompt.h"
#include "tests/core/database/ServerTest.h"
#include "tests/support/UserActions.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPointer>
#include <QPushButton>

#include <gtest/gtest.h>

using namespace pinvale;

namespace {

class MainWindowLoss : public test::ServerTest
{
};

// Back on the main window after the loss, the club's name stays as it was shown, and the loss is told once.
TEST_F(MainWindowLoss, AFailedReadOfTheClubKeepsItsNameAndSaysTheConnectionIsLost)
{
    LoginConfig config;
    config.database = databaseOnServer(QStringLiteral("mainloss.gdb"));
    config.admin = server->admin();
    config.program = server->plainUser();
    // What the window and the screens over it tell the user, in one list.
    PromptScript script;
    QStringList& messages = script.shown;
    TMainForm form;
    form.showMessage = [&messages](const QString& text) { messages << text; };
    ASSERT_TRUE(form.runStartup(config));
    ASSERT_TRUE(saveClubNames(form.dm(), QStringLiteral("Lakeside Club"), QStringLiteral("Est. 1931")));
    form.refreshClub();
    form.show();
    test::settle();
    ASSERT_TRUE(test::clickOn(form.findChild<QPushButton*>(QStringLiteral("TopInformation"))));
    ASSERT_EQ(form.areaScreens().size(), 1);
    ASSERT_TRUE(messages.isEmpty()) << messages.join(u'\n').toStdString();

    server->stop();
    const QPointer<QWidget> screen = form.areaScreens().first();
    ASSERT_TRUE(test::clickOn(screen->findChild<QPushButton*>(QStringLiteral("BackBtn"))));
    // The closed screen goes at a later turn of the event loop; until it has, its own "ClubName1" is there too.
    for (int turn = 0; screen && turn < 100; ++turn) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        test::settle();
    }
    ASSERT_TRUE(screen.isNull()) << "the information screen was not deleted after Back";
    EXPECT_TRUE(form.areaScreens().isEmpty());
    EXPECT_EQ(form.findChild<QLabel*>(QStringLiteral("ClubName1"))->text(), QStringLiteral("Lakeside Club"));
    EXPECT_EQ(form.findChild<QLabel*>(QStringLiteral("ClubName2"))->text(), QStringLiteral("Est. 1931"));
    ASSERT_EQ(messages.size(), 1) << messages.join(u'\n').toStdString();
    EXPECT_TRUE(messages[0].contains(QStringLiteral("The connection to the database server was lost")))
        << messages[0].toStdString();

    // Told once: the next read that fails on the same loss says nothing more.
    form.context().clubChanged();
    EXPECT_EQ(messages.size(), 1) << messages.join(u'\n').toStdString();
    EXPECT_EQ(form.findChild<QLabel*>(QStringLiteral("ClubName1"))->text(), QStringLiteral("Lakeside Club"));

    form.close();
}

} // namespace

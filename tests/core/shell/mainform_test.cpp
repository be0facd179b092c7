#include "core/database/DatabaseStartup.h"
#include "core/database/SettingsRow.h"
#include "core/database/TDM.h"
#include "core/shell/SplashForm.h"
#include "core/shell/TMainForm.h"
#include "core/util/AppPaths.h"
#include "tests/support/TestDatabase.h"

#include <QFileInfo>
#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

using namespace pinvale;

namespace {

TEST(TMainForm, StartsOnANewDatabaseAndClosesWithTheDaysCopy)
{
    test::TestHome home;
    QStringList messages;
    {
        SplashForm splash;
        TMainForm form(&splash);
        form.showMessage = [&](const QString& text) { messages << text; };
        ASSERT_TRUE(form.runStartup(test::embeddedLogin()));
        EXPECT_TRUE(form.databaseIsGood);
        EXPECT_TRUE(form.settings.this_is_new_install);
        EXPECT_EQ(form.settings.d18, kStampCurrent);
        EXPECT_TRUE(form.switches.EmailBCCList);
        EXPECT_FALSE(form.switches.EnableCourseAndFormat);
        EXPECT_FALSE(splash.isVisible());
        EXPECT_EQ(form.findChild<QLabel*>(QStringLiteral("Label5"))->text(), QStringLiteral("Version ") + form.version);
        EXPECT_EQ(form.afterdb, paths::backupFolder() + QStringLiteral("/AF%1VORL.gdb").arg(QDate::currentDate().day()));
        form.settings.eventidx = 3;
        // A setting this machine did not change is not written back over what another machine stored meanwhile.
        ASSERT_TRUE(form.dm().exec(QStringLiteral("UPDATE REGISTRY SET DEMOCOUNT = 4")));
        form.close();
    }
    EXPECT_TRUE(messages.isEmpty()) << messages.join(u'\n').toStdString();
    EXPECT_TRUE(QFileInfo::exists(paths::backupFolder() + QStringLiteral("/AF%1VORL.gdb").arg(QDate::currentDate().day())));

    TMainForm again;
    again.showMessage = [&](const QString& text) { messages << text; };
    ASSERT_TRUE(again.runStartup(test::embeddedLogin()));
    EXPECT_EQ(again.settings.eventidx, 3) << "settings saved at close come back at the next start";
    EXPECT_EQ(again.settings.democount, 4);
    EXPECT_FALSE(again.settings.this_is_new_install);
}

TEST(TMainForm, AStartOnAnOlderDatabaseAnotherMachineUsesSaysSoAndGoesNoFurther)
{
    test::TestHome home;
    {
        TMainForm first;
        ASSERT_TRUE(first.runStartup(test::embeddedLogin()));
        first.close();
    }
    TDM other(QStringLiteral("other-machine"));
    ASSERT_TRUE(other.open(paths::databaseFile(), QStringLiteral("SYSDBA"), QString()));
    ASSERT_TRUE(other.exec(QStringLiteral("UPDATE REGISTRY SET D18 = 799")) && other.commitRetaining());

    QStringList messages;
    {
        TMainForm form;
        form.showMessage = [&](const QString& text) { messages << text; };
        EXPECT_FALSE(form.runStartup(test::embeddedLogin()));
        EXPECT_FALSE(form.databaseIsGood);
    }
    EXPECT_EQ(messages, QStringList{kUpgradeWaitsMessage});
    ASSERT_TRUE(other.commitRenewing());
    EXPECT_EQ(other.scalar(QStringLiteral("SELECT D18 FROM REGISTRY")).toInt(), 799);
}

TEST(TMainForm, UnreachableDatabaseEndsTheStartWithOneMessage)
{
    test::TestHome home;
    LoginConfig config = test::embeddedLogin();
    config.database = QStringLiteral("/proc/nowhere/VORL.gdb");
    TMainForm form;
    QStringList messages;
    form.showMessage = [&](const QString& text) { messages << text; };
    EXPECT_FALSE(form.runStartup(config));
    ASSERT_EQ(messages.size(), 1);
    EXPECT_FALSE(form.databaseIsGood);
}

// The texts a label showed, as each of its paints found them.
class PaintedTexts : public QObject
{
public:
    QStringList texts;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            if (const auto* label = qobject_cast<const QLabel*>(watched))
                texts << label->text();
        return false;
    }
};

// The start runs without the event loop, for as long as it takes (a creation, a wait for another machine's set-up):
// each status it sets is painted as it is set, not only once the main window's event loop runs.
TEST(TMainForm, EachStatusOfTheStartIsPaintedAsItIsSet)
{
    test::TestHome home;
    SplashForm splash;
    splash.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&splash));
    QLabel* status = nullptr;
    for (QLabel* label : splash.findChildren<QLabel*>())
        if (label->text() == splash.status())
            status = label;
    ASSERT_NE(status, nullptr);
    PaintedTexts painted;
    status->installEventFilter(&painted);

    TMainForm form(&splash);
    ASSERT_TRUE(form.runStartup(test::embeddedLogin()));
    EXPECT_TRUE(painted.texts.contains(kCreatingDatabaseStatus)) << painted.texts.join(u'|').toStdString();
    EXPECT_TRUE(painted.texts.contains(QStringLiteral("....... Loading ......."))) << painted.texts.join(u'|').toStdString();
    status->removeEventFilter(&painted);
    form.close();
}

// After a start the main window's corner shows no leftover text: the repair command's caption ("Repair missing team
// rows", which read as a status the start had left there) shows only while the pointer is over its spot.
TEST(TMainForm, TheRepairCommandsCaptionShowsOnlyUnderThePointer)
{
    test::TestHome home;
    TMainForm form;
    QStringList messages;
    form.showMessage = [&](const QString& text) { messages << text; };
    ASSERT_TRUE(form.runStartup(test::embeddedLogin()));
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    auto* repair = form.findChild<QLabel*>(QStringLiteral("Label4"));
    ASSERT_NE(repair, nullptr);
    QStringList shown;
    for (const QLabel* label : form.findChildren<QLabel*>())
        if (label->isVisible())
            shown << label->text();
    EXPECT_FALSE(shown.contains(QStringLiteral("Repair missing team rows"))) << shown.join(u'|').toStdString();
    // How long the pointer's crossing may take to reach the label on a loaded machine: far beyond what it takes.
    constexpr int kPointerCrossingMs = 5000;
    QTest::mouseMove(repair, repair->rect().center());
    // The checks below say what showed when the wait ran out.
    (void)QTest::qWaitFor([&] { return !repair->text().isEmpty(); }, kPointerCrossingMs);
    EXPECT_EQ(repair->text(), QStringLiteral("Repair missing team rows"));
    QTest::mouseMove(&form, QPoint(form.width() / 2, 10));
    (void)QTest::qWaitFor([&] { return repair->text().isEmpty(); }, kPointerCrossingMs);
    EXPECT_EQ(repair->text(), QString());
    EXPECT_TRUE(messages.isEmpty()) << messages.join(u'\n').toStdString();
    form.close();
}

} // namespace

// The desk as a second machine: the board's server (and the phones' saves) on one machine, score entry on another,
// both on one Firebird server. The desk opens the round to phones, sees each hole a phone saves through the other
// machine, marked and counted, locks a group's card for the other machine's phones, and its post over a card a phone
// changed since it was shown asks first naming the phone. A lock lasts through the round's close and its opening
// again; a second desk shows the round's phone state as stored, the phones' writes at any time and their holes
// marked until a desk types over them.
#include "core/util/WidgetPrompts.h"
#include "scoring/entry/EntryGrid.h"
#include "scoring/entry/TScorefrm.h"
#include "tests/core/database/ServerTest.h"
#include "tests/scoring/phones/DeskOnScreen.h"
#include "tests/scoring/phones/PhoneSaves.h"
#include "tests/support/ResultPrinters.h"
#include "tests/support/FakeCurrentTournament.h"
#include "tests/support/ScreenHarness.h"
#include "tests/support/UserActions.h"

#include "core/database/RowModel.h"

#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScopeGuard>
#include <QTableView>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

namespace pinvale::test {
namespace {

using namespace scoring;
using phone_field::kSeenTimeoutMs;
using phone_field::phoneSaves;
using phone_field::tournament;

// Score entry at one desk of the club, on the server's database.
struct Desk
{
    Desk(const QString& location, const Credentials& login, const QString& clubAddress, QPoint at)
        : harness(location, login), screen(phone_field::openScoreEntry(harness, current, clubAddress))
    {
        harness.host().move(at); // beside the other desk's window, as two machines' screens are
    }
    ScoreEntrySession& session() { return *screen->session(); }
    QTableView* grid() { return harness.control<QTableView>("ScoreGrid"); }
    template <class Control>
    Control* control(const char* name)
    {
        return harness.control<Control>(QString::fromLatin1(name));
    }
    QString note() { return control<QLabel>("PhonesNote")->text(); }
    int rowOf(int player) { return phone_field::rowOf(session(), player); }
    bool clickRow(int player) { return phone_field::clickRow(grid(), session(), player); }
    bool click(const char* name) { return clickOn(control<QWidget>(name)); }
    bool marked(int player, int hole) { return phone_field::markedAsPhones(grid(), session(), player, hole); }

    ScreenHarness harness;
    FakeCurrentTournament current;
    TScorefrm* screen = nullptr;
};

class DeskOnSecondMachine : public ServerTest
{
protected:
    void SetUp() override
    {
        ServerTest::SetUp();
        if (HasFatalFailure())
            return;
        const QString name = QString::fromUtf8(testing::UnitTest::GetInstance()->current_test_info()->name());
        location = databaseOnServer(name + QStringLiteral(".gdb"));
        boardMachine = std::make_unique<TestDatabase>(location, server->admin());
        QString error;
        ASSERT_TRUE(phone_field::buildTeamField(*boardMachine, &error)) << error.toStdString();
        deskA = std::make_unique<Desk>(location, server->admin(), QStringLiteral("http://10.0.0.5:8080/"), QPoint(0, 0));
        desk = &deskA->harness;
        screen = deskA->screen;
        ASSERT_NE(screen->session(), nullptr);
    }
    void TearDown() override
    {
        screen = nullptr;
        desk = nullptr;
        deskB.reset();
        deskA.reset();
        boardMachine.reset();
    }
    // Score entry on another data module of the server, beside desk A; it serves no board.
    std::unique_ptr<Desk> openDesk()
    {
        return std::make_unique<Desk>(location, server->admin(), QString(),
                                      QPoint(deskA->harness.host().frameGeometry().right() + 20, 0));
    }
    int rowOf(int player) { return deskA->rowOf(player); }
    bool clickRow(int player) { return deskA->clickRow(player); }
    QString note() { return deskA->note(); }
    // The group's key as stored now.
    QString keyOf(int group)
    {
        const auto groups = PhoneKeys(boardMachine->dm()).groups(tournament(), 1);
        if (groups)
            for (const PhoneGroup& g : *groups)
                if (g.group == group)
                    return g.key;
        return {};
    }

    QString location;
    std::unique_ptr<TestDatabase> boardMachine; // serves the board and takes the phones' saves
    std::unique_ptr<Desk> deskA, deskB;
    ScreenHarness* desk = nullptr; // desk A's
    TScorefrm* screen = nullptr;   // desk A's
};

TEST_F(DeskOnSecondMachine, ThePhonesSavesThroughTheOtherMachineReachTheDeskWhichLocksAndAsksOverThem)
{
    installWidgetPrompts();
    const auto noBoxesAfter = qScopeGuard([] { setPromptBackend(nullptr); });
    ASSERT_TRUE(clickOn(desk->control<QCheckBox>("PhonesBox")));
    const auto groups = PhoneKeys(boardMachine->dm()).groups(tournament(), 1);
    ASSERT_TRUE(groups && groups->size() == 4u) << "the other machine finds the keys the desk made";

    // The desk starts typing member 2's card; his group's phone saves hole 1 and member 5's group hole 2.
    ASSERT_TRUE(clickRow(2));
    auto* entry = desk->control<EntryGrid>("EntryGrid");
    entry->setFocus();
    ASSERT_TRUE(typeKeys(entry, QStringLiteral("4444")));
    QString error;
    ASSERT_TRUE(phoneSaves(boardMachine->dm(), 1, 2, 1, 6, QStringLiteral("10.1.1.7"), &error)) << error.toStdString();
    ASSERT_TRUE(phoneSaves(boardMachine->dm(), 2, 5, 2, 3, QStringLiteral("10.1.2.8"), &error)) << error.toStdString();
    ASSERT_TRUE(QTest::qWaitFor([&] { return note() == QStringLiteral("2 of 4 groups reporting"); }, kSeenTimeoutMs))
        << note().toStdString();
    EXPECT_EQ(screen->session()->value(rowOf(5), "H_2").toInt(), 3);
    EXPECT_EQ(screen->session()->card().card()[0], 4) << "the card typed stays";

    // The desk's post over the card the phone changed since it was shown asks first, naming the phone.
    const QString asked = answerQuestion([&] { ASSERT_TRUE(typeKeys(entry, QStringLiteral("44444"))); },
                                         QStringLiteral("Yes"));
    EXPECT_EQ(asked, QStringLiteral("The phone of group 1 (%1, 10.1.1.7) posted Member 2's card since you opened it: "
                                    "6. Post 36 over it?")
                         .arg(groups->front().start));
    EXPECT_EQ(readStoredCard(boardMachine->dm(), tournament(), 2, 1)->holes[0], 4);

    // Locked at the desk: the other machine's phones of that group can no longer save.
    ASSERT_TRUE(clickRow(6));
    ASSERT_TRUE(clickOn(desk->control<QPushButton>("PhoneLockBtn")));
    const HoleWriteResult refused =
        writeHoleFromPhone(boardMachine->dm(), (*groups)[1].key, {6, 1, 5, std::nullopt}, QStringLiteral("10.1.2.8"));
    EXPECT_EQ(refused.outcome, HoleWriteOutcome::Locked);
    EXPECT_FALSE(readStoredCard(boardMachine->dm(), tournament(), 6, 1)->holes[0]) << "nothing stored";
    EXPECT_TRUE(phoneSaves(boardMachine->dm(), 1, 3, 1, 5, QStringLiteral("10.1.1.7"))) << "another group saves on";
}

// The chair locks group 1's card (its signed card handed in); the round's last card typed at the desk closes the
// round; opened to phones again, the group's new key finds the card still locked, until the chair unlocks it.
TEST_F(DeskOnSecondMachine, ASignedCardStaysLockedThroughTheRoundsCloseAndItsOpeningAgain)
{
    ASSERT_TRUE(deskA->click("PhonesBox"));
    ASSERT_TRUE(clickRow(2));
    auto* lock = desk->control<QPushButton>("PhoneLockBtn");
    ASSERT_TRUE(deskA->click("PhoneLockBtn"));
    ASSERT_EQ(lock->text(), QStringLiteral("Unlock card"));

    // Every other card comes in from the other machine; the last one is typed at the desk.
    QString error;
    for (int id = 1; id <= 15; ++id)
        ASSERT_TRUE(posting_field::postPostingCard(boardMachine->dm(), id, 1, posting_field::postingCard(id, 1), &error))
            << error.toStdString();
    ASSERT_TRUE(clickRow(16));
    auto* entry = desk->control<EntryGrid>("EntryGrid");
    entry->setFocus();
    ASSERT_TRUE(typeKeys(entry, QStringLiteral("444444444444444444")));
    ASSERT_TRUE(desk->prompts().errors.isEmpty()) << desk->prompts().errors.join('\n').toStdString();
    ASSERT_EQ(PhoneKeys(boardMachine->dm()).isOpen(tournament(), 1), std::optional<bool>(false)) << "closed";

    // Opened again: the group's new key opens the card read-only.
    ASSERT_TRUE(deskA->click("PhonesBox"));
    ASSERT_TRUE(desk->control<QCheckBox>("PhonesBox")->isChecked());
    const QString key = keyOf(1);
    ASSERT_FALSE(key.isEmpty());
    const std::optional<int> seen = readStoredCard(boardMachine->dm(), tournament(), 2, 1)->holes[0];
    const HoleWriteResult refused =
        writeHoleFromPhone(boardMachine->dm(), key, {2, 1, 9, seen}, QStringLiteral("10.1.1.7"));
    EXPECT_EQ(refused.outcome, HoleWriteOutcome::Locked);
    EXPECT_EQ(readStoredCard(boardMachine->dm(), tournament(), 2, 1)->holes[0], seen) << "the signed card stays";
    ASSERT_TRUE(clickRow(3));
    EXPECT_EQ(lock->text(), QStringLiteral("Unlock card")) << "the desk shows the card locked";

    // The chair lifts the lock: the group's phones write again.
    ASSERT_TRUE(deskA->click("PhoneLockBtn"));
    EXPECT_EQ(lock->text(), QStringLiteral("Lock card"));
    EXPECT_TRUE(phoneSaves(boardMachine->dm(), 1, 2, 1, 9, QStringLiteral("10.1.1.7"), &error)) << error.toStdString();
}

// A second desk that serves no board follows what the first one and the phones did, at its next read: the round
// opened, a phone's hole counted, a card locked, the round closed and opened again. Its phones' writes are read at
// any time, with the players' names, also once the round is closed.
TEST_F(DeskOnSecondMachine, TheSecondDeskShowsTheRoundsPhoneStateAsStoredAndReadsTheWritesAtAnyTime)
{
    deskB = openDesk();
    auto* boxB = deskB->control<QCheckBox>("PhonesBox");
    auto* lockB = deskB->control<QPushButton>("PhoneLockBtn");
    ASSERT_FALSE(boxB->isEnabled());
    EXPECT_TRUE(deskB->note().contains(QStringLiteral("club network"))) << deskB->note().toStdString();

    ASSERT_TRUE(deskA->click("PhonesBox"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return boxB->isChecked() && boxB->isEnabled(); }, kSeenTimeoutMs));
    EXPECT_EQ(deskB->note(), QStringLiteral("0 of 4 groups reporting"));
    QString error;
    ASSERT_TRUE(phoneSaves(boardMachine->dm(), 1, 1, 1, 5, QStringLiteral("10.1.1.5"), &error)) << error.toStdString();
    ASSERT_TRUE(QTest::qWaitFor([&] { return deskB->note() == QStringLiteral("1 of 4 groups reporting"); },
                                kSeenTimeoutMs))
        << deskB->note().toStdString();

    // Desk A locks group 2's card: desk B shows it locked.
    ASSERT_TRUE(deskA->clickRow(6));
    ASSERT_TRUE(deskA->click("PhoneLockBtn"));
    ASSERT_TRUE(deskB->clickRow(7));
    ASSERT_TRUE(QTest::qWaitFor([&] { return lockB->text() == QStringLiteral("Unlock card"); }, kSeenTimeoutMs));

    // Desk A closes the round: desk B shows it closed, with nothing to lock, and not offered where no board runs.
    ASSERT_TRUE(deskA->click("PhonesBox"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !boxB->isChecked(); }, kSeenTimeoutMs));
    EXPECT_FALSE(boxB->isEnabled());
    EXPECT_FALSE(lockB->isEnabled());
    EXPECT_TRUE(deskB->note().contains(QStringLiteral("club network"))) << deskB->note().toStdString();

    // The writes are read there after the close, with the player's name.
    ASSERT_TRUE(deskB->click("PhoneWritesBtn"));
    const QPointer<QDialog> window = deskB->screen->window()->findChild<QDialog*>(QStringLiteral("PhoneWritesWindow"));
    ASSERT_NE(window, nullptr);
    auto* table = window->findChild<QTableWidget*>(QStringLiteral("PhoneWritesTable"));
    ASSERT_EQ(table->rowCount(), 1);
    EXPECT_EQ(table->item(0, 1)->text(), QStringLiteral("10.1.1.5"));
    EXPECT_EQ(table->item(0, 2)->text(), QStringLiteral("Member 1"));
    EXPECT_EQ(table->item(0, 4)->text(), QStringLiteral("– → 5"));
    ASSERT_TRUE(clickOn(window->findChild<QPushButton*>(QStringLiteral("PhoneWritesClose"))));

    // Opened again at desk A: desk B shows it open, the box to close it with, and the card still locked.
    ASSERT_TRUE(deskA->click("PhonesBox"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return boxB->isChecked(); }, kSeenTimeoutMs));
    EXPECT_TRUE(boxB->isEnabled());
    EXPECT_FALSE(deskB->note().contains(QStringLiteral("club network"))) << deskB->note().toStdString();
    EXPECT_EQ(lockB->text(), QStringLiteral("Unlock card"));
    EXPECT_TRUE(deskB->harness.prompts().errors.isEmpty()) << deskB->harness.prompts().errors.join('\n').toStdString();
}

// Two holes a phone saved before a desk first read the round, marked there and at the desk that opened it; they
// stay marked through the round's close, its opening again and a new start of the desk, until a desk types over one.
TEST_F(DeskOnSecondMachine, APhonesHoleStaysMarkedUntilADeskTypesOverIt)
{
    ASSERT_TRUE(deskA->click("PhonesBox"));
    QString error;
    ASSERT_TRUE(phoneSaves(boardMachine->dm(), 1, 1, 1, 5, QStringLiteral("10.1.1.5"), &error)) << error.toStdString();
    ASSERT_TRUE(phoneSaves(boardMachine->dm(), 1, 2, 2, 6, QStringLiteral("10.1.1.5"), &error)) << error.toStdString();
    deskB = openDesk();
    const auto bothMarked = [](Desk& d) { return d.marked(1, 1) && d.marked(2, 2); };
    EXPECT_TRUE(bothMarked(*deskB));
    EXPECT_FALSE(deskB->marked(1, 2));
    ASSERT_TRUE(QTest::qWaitFor([&] { return bothMarked(*deskA); }, kSeenTimeoutMs));

    auto* boxB = deskB->control<QCheckBox>("PhonesBox");
    for (const bool open : {false, true}) {
        SCOPED_TRACE(open ? "opened again" : "closed");
        ASSERT_TRUE(deskA->click("PhonesBox"));
        ASSERT_TRUE(QTest::qWaitFor([&] { return boxB->isChecked() == open; }, kSeenTimeoutMs));
        EXPECT_TRUE(bothMarked(*deskA));
        EXPECT_TRUE(bothMarked(*deskB));
    }
    deskB.reset();
    deskB = openDesk();
    EXPECT_TRUE(bothMarked(*deskB)) << "a new start of the desk";

    // Desk A types member 1's card over the phone's first hole: that hole is the desk's, at both desks.
    ASSERT_TRUE(clickRow(1));
    auto* entry = desk->control<EntryGrid>("EntryGrid");
    ASSERT_TRUE(clickOn(entry, QPoint(8, entry->height() * 3 / 4))); // the name: typing starts at hole 1
    ASSERT_TRUE(typeKeys(entry, QStringLiteral("744444444")));
    ASSERT_TRUE(desk->prompts().errors.isEmpty()) << desk->prompts().errors.join('\n').toStdString();
    EXPECT_EQ(readStoredCard(boardMachine->dm(), tournament(), 1, 1)->holes[0], 7);
    EXPECT_FALSE(deskA->marked(1, 1));
    EXPECT_TRUE(deskA->marked(2, 2));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !deskB->marked(1, 1); }, kSeenTimeoutMs));
    EXPECT_TRUE(deskB->marked(2, 2));
}

} // namespace
} // namespace pinvale::test

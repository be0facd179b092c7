// Score entry's "Scores from phones" by a user's hands: off by default and offered only with the board on the club
// network; ticked it opens the round to the groups' phones, the holes they save come into the grid marked as a
// phone's with the count of groups reporting, the chair locks a group's card, reads the phones' writes, and a post
// over a card a phone changed since it was shown asks first naming the phone; unticked it revokes every key.
#include "core/database/RowModel.h"
#include "scoring/entry/EntryGrid.h"
#include "scoring/entry/PhonePanel.h"
#include "core/util/WidgetPrompts.h"
#include "tests/core/database/PostingField.h"
#include "scoring/entry/TScorefrm.h"
#include "tests/scoring/phones/DeskOnScreen.h"
#include "tests/scoring/phones/PhoneSaves.h"
#include "tests/support/FakeCurrentTournament.h"
#include "tests/support/ScreenHarness.h"
#include "tests/support/UserActions.h"

#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QTableWidget>
#include <QScopeGuard>
#include <QTest>

#include <QPointer>

#include <gtest/gtest.h>

namespace pinvale::test {
namespace {

using namespace scoring;
using phone_field::kSeenTimeoutMs;
using phone_field::phoneSaves;
using phone_field::tournament;

class PhonesAtTheDesk : public testing::Test
{
protected:
    void open(bool onClubNetwork = true, int players = 16)
    {
        QString error;
        ASSERT_TRUE(phone_field::buildTeamField(harness.database(), &error, players)) << error.toStdString();
        screen = phone_field::openScoreEntry(harness, current,
                                             onClubNetwork ? QStringLiteral("http://10.0.0.5:8080/") : QString());
        ASSERT_NE(screen->session(), nullptr);
    }

    ScoreEntrySession& session() { return *screen->session(); }
    QTableView* grid() { return harness.control<QTableView>("ScoreGrid"); }
    QString note() { return harness.control<QLabel>("PhonesNote")->text(); }
    int rowOf(int player) { return phone_field::rowOf(session(), player); }
    bool clickRow(int player) { return phone_field::clickRow(grid(), session(), player); }
    bool markedAsPhones(int player, int hole) { return phone_field::markedAsPhones(grid(), session(), player, hole); }
    std::optional<KeyedGroup> groupOfKey(const QString& key)
    {
        const auto found = PhoneKeys(harness.dm()).find(key);
        return found ? *found : std::nullopt;
    }

    ScreenHarness harness;
    FakeCurrentTournament current;
    TScorefrm* screen = nullptr;
};

TEST_F(PhonesAtTheDesk, OffByDefaultAndNotOfferedWithoutTheClubNetwork)
{
    open(false);
    auto* box = harness.control<QCheckBox>("PhonesBox");
    EXPECT_FALSE(box->isChecked());
    EXPECT_FALSE(box->isEnabled());
    EXPECT_TRUE(note().contains(QStringLiteral("club network"))) << note().toStdString();
    EXPECT_FALSE(harness.control<QPushButton>("PhoneLockBtn")->isEnabled());
    EXPECT_TRUE(harness.control<QPushButton>("PhoneWritesBtn")->isEnabled()) << "the list is readable at any time";
    EXPECT_EQ(PhoneKeys(harness.dm()).isOpen(tournament(), 1), std::optional<bool>(false));
}

// The board started on the club network from another screen while score entry is open (as from Results): the box
// is offered at its next read, with no need to open score entry again; stopped, an open round can still be closed
// and then the box is no longer offered.
TEST_F(PhonesAtTheDesk, TheBoxFollowsTheBoardStartingAndStoppingWhileScoreEntryIsOpen)
{
    QString served;
    harness.context().clubAddress = [&served] { return served; };
    open(false);
    auto* box = harness.control<QCheckBox>("PhonesBox");
    ASSERT_FALSE(box->isEnabled());
    served = QStringLiteral("http://10.0.0.5:8080/");
    ASSERT_TRUE(QTest::qWaitFor([&] { return box->isEnabled(); }, kSeenTimeoutMs)) << note().toStdString();
    EXPECT_TRUE(note().isEmpty()) << note().toStdString();
    ASSERT_TRUE(clickOn(box));
    EXPECT_EQ(note(), QStringLiteral("0 of 4 groups reporting"));

    served.clear();
    QTest::qWait(1500); // three reads of the panel
    EXPECT_TRUE(box->isEnabled()) << "an open round can always be closed";
    ASSERT_TRUE(clickOn(box));
    EXPECT_FALSE(box->isChecked());
    EXPECT_FALSE(box->isEnabled());
    EXPECT_TRUE(note().contains(QStringLiteral("club network"))) << note().toStdString();
}

TEST_F(PhonesAtTheDesk, TheRoundOpenedToPhonesShowsTheirHolesTheCountTheLockAndTheirWrites)
{
    open();
    auto* box = harness.control<QCheckBox>("PhonesBox");
    EXPECT_FALSE(box->isChecked()) << "off by default";
    ASSERT_TRUE(clickOn(box));
    EXPECT_TRUE(box->isChecked());
    EXPECT_EQ(PhoneKeys(harness.dm()).isOpen(tournament(), 1), std::optional<bool>(true));
    EXPECT_EQ(note(), QStringLiteral("0 of 4 groups reporting"));
    const auto groups = PhoneKeys(harness.dm()).groups(tournament(), 1).value_or(std::vector<PhoneGroup>{});
    ASSERT_EQ(groups.size(), 4u);

    // Group 1's phone saves member 1's first hole: it comes into the grid, marked, and the group counts.
    ASSERT_TRUE(phoneSaves(harness.dm(), 1, 1, 1, 5, QStringLiteral("10.1.1.5")));
    ASSERT_TRUE(QTest::qWaitFor([&] { return note() == QStringLiteral("1 of 4 groups reporting"); }, kSeenTimeoutMs))
        << note().toStdString();
    EXPECT_EQ(session().value(rowOf(1), "H_1").toInt(), 5);
    EXPECT_TRUE(markedAsPhones(1, 1));
    EXPECT_FALSE(markedAsPhones(1, 2));
    EXPECT_FALSE(markedAsPhones(2, 1));
    harness.savePng(QStringLiteral("phones-marked"));

    // The chair locks group 2's card from one of its players' rows: its key turns read-only, and unlocks it again.
    ASSERT_TRUE(clickRow(6));
    auto* lock = harness.control<QPushButton>("PhoneLockBtn");
    EXPECT_EQ(lock->text(), QStringLiteral("Lock card"));
    ASSERT_TRUE(clickOn(lock));
    EXPECT_EQ(lock->text(), QStringLiteral("Unlock card"));
    EXPECT_TRUE(groupOfKey(groups[1].key)->group.locked);
    EXPECT_FALSE(groupOfKey(groups[0].key)->group.locked);
    harness.savePng(QStringLiteral("phones-locked"));
    ASSERT_TRUE(clickRow(2));
    EXPECT_EQ(lock->text(), QStringLiteral("Lock card")) << "group 1's card is not locked";
    ASSERT_TRUE(clickRow(5));
    ASSERT_TRUE(clickOn(lock));
    EXPECT_FALSE(groupOfKey(groups[1].key)->group.locked);

    // The phones' writes in their window.
    ASSERT_TRUE(clickOn(harness.control<QPushButton>("PhoneWritesBtn")));
    // Held weakly: closed, the window deletes itself.
    const QPointer<QDialog> window = screen->window()->findChild<QDialog*>(QStringLiteral("PhoneWritesWindow"));
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(window->isVisible());
    auto* table = window->findChild<QTableWidget*>(QStringLiteral("PhoneWritesTable"));
    ASSERT_EQ(table->rowCount(), 1);
    EXPECT_EQ(table->item(0, 1)->text(), QStringLiteral("10.1.1.5"));
    EXPECT_EQ(table->item(0, 2)->text(), QStringLiteral("Member 1"));
    EXPECT_EQ(table->item(0, 3)->text(), QStringLiteral("1"));
    EXPECT_EQ(table->item(0, 4)->text(), QStringLiteral("– → 5"));
    if (!qEnvironmentVariableIsEmpty("PINVALE_SCREENSHOTS"))
        window->grab().save(qEnvironmentVariable("PINVALE_SCREENSHOTS") + QStringLiteral("/phones-writes.png"));
    ASSERT_TRUE(clickOn(window->findChild<QPushButton*>(QStringLiteral("PhoneWritesClose"))));
    EXPECT_TRUE(!window || !window->isVisible());

    // Unticked: every key revoked; the phone's hole stays marked as the phone's.
    ASSERT_TRUE(clickOn(box));
    EXPECT_FALSE(box->isChecked());
    EXPECT_EQ(PhoneKeys(harness.dm()).isOpen(tournament(), 1), std::optional<bool>(false));
    EXPECT_FALSE(groupOfKey(groups[0].key)) << "the key opens nothing any more";
    EXPECT_TRUE(markedAsPhones(1, 1));
    EXPECT_TRUE(note().isEmpty()) << note().toStdString();
}

// The desk types member 2's card while his group's phone saves his first hole: the card typed stays in the entry
// row, and its post asks first, naming the phone; "No" keeps the phone's card, "Yes" posts the desk's over it.
TEST_F(PhonesAtTheDesk, APostOverACardAPhoneChangedSinceItWasShownAsksNamingThePhone)
{
    installWidgetPrompts();
    const auto noBoxesAfter = qScopeGuard([] { setPromptBackend(nullptr); });
    open();
    ASSERT_TRUE(clickOn(harness.control<QCheckBox>("PhonesBox")));
    const QString start = PhoneKeys(harness.dm()).groups(tournament(), 1)->front().start;
    auto* entry = harness.control<EntryGrid>("EntryGrid");
    for (const bool postOver : {false, true}) {
        SCOPED_TRACE(postOver ? "Yes" : "No");
        const int player = postOver ? 3 : 2;
        ASSERT_TRUE(clickRow(player));
        entry->setFocus();
        ASSERT_TRUE(typeKeys(entry, QStringLiteral("4444")));
        ASSERT_TRUE(phoneSaves(harness.dm(), 1, player, 1, 6, QStringLiteral("10.1.1.7")));
        // Seen: the grid shows the phone's hole while the entry row keeps the card typed.
        ASSERT_TRUE(QTest::qWaitFor([&] { return session().value(rowOf(player), "H_1").toInt() == 6; }, kSeenTimeoutMs));
        EXPECT_EQ(session().card().card()[0], 4) << "the card typed stays";
        const QString asked =
            answerQuestion([&] { ASSERT_TRUE(typeKeys(entry, QStringLiteral("44444"))); }, // hole 9 posts
                           postOver ? QStringLiteral("Yes") : QStringLiteral("No"));
        EXPECT_EQ(asked, QStringLiteral("The phone of group 1 (%1, 10.1.1.7) posted Member %2's card since you "
                                        "opened it: 6. Post 36 over it?")
                             .arg(start)
                             .arg(player));
        const auto stored = readStoredCard(harness.dm(), tournament(), player, 1);
        ASSERT_TRUE(stored);
        EXPECT_EQ(stored->holes[0], postOver ? 4 : 6);
        EXPECT_EQ(markedAsPhones(player, 1), !postOver) << "the desk's hole is no phone's";
    }
}

// The desk types the round's last card: every card is in, so the round closes to phones (their links revoked), the
// box is unticked and the desk is told.
TEST_F(PhonesAtTheDesk, TheDesksPostOfTheRoundsLastCardClosesTheRoundToPhones)
{
    open(true, 8);
    ASSERT_TRUE(clickOn(harness.control<QCheckBox>("PhonesBox")));
    QString error;
    for (int id = 1; id <= 7; ++id)
        ASSERT_TRUE(posting_field::postPostingCard(harness.dm(), id, 1, posting_field::postingCard(id, 1), &error))
            << error.toStdString();
    const QString key = PhoneKeys(harness.dm()).groups(tournament(), 1)->front().key;
    auto* entry = harness.control<EntryGrid>("EntryGrid");
    ASSERT_TRUE(clickRow(8));
    entry->setFocus();
    ASSERT_TRUE(typeKeys(entry, QStringLiteral("4444")));
    EXPECT_EQ(PhoneKeys(harness.dm()).isOpen(tournament(), 1), std::optional<bool>(true)) << "a card still out";
    ASSERT_TRUE(typeKeys(entry, QStringLiteral("44444444444444")));
    ASSERT_TRUE(harness.prompts().errors.isEmpty()) << harness.prompts().errors.join('\n').toStdString();
    EXPECT_EQ(PhoneKeys(harness.dm()).isOpen(tournament(), 1), std::optional<bool>(false));
    EXPECT_EQ(groupOfKey(key), std::nullopt) << "the group's link opens nothing";
    EXPECT_FALSE(harness.control<QCheckBox>("PhonesBox")->isChecked());
    EXPECT_TRUE(harness.prompts().shown.contains(
        QStringLiteral("Every card of round 1 is posted: the round is closed to phones, and their links no longer "
                       "open the cards.")))
        << harness.prompts().shown.join('\n').toStdString();
}

} // namespace
} // namespace pinvale::test

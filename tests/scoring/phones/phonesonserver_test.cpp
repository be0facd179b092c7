// The desk as a second machine: the board's server (and the phones' saves) on one machine, score entry on another,
// both on one Firebird server. The desk opens the round to phones, sees each hole a phone saves through the other
// machine, marked and counted, locks a group's card for the other machine's phones, and its post over a card a phone
// changed since it was shown asks first naming the phone.
#include "core/util/WidgetPrompts.h"
#include "scoring/entry/EntryGrid.h"
#include "scoring/entry/TScorefrm.h"
#include "tests/core/database/ServerTest.h"
#include "tests/scoring/phones/PhoneSaves.h"
#include "tests/support/FakeCurrentTournament.h"
#include "tests/support/ScreenHarness.h"
#include "tests/support/UserActions.h"

#include "core/database/RowModel.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>
#include <QTableView>
#include <QTest>

#include <gtest/gtest.h>

namespace pinvale::test {
namespace {

using namespace scoring;
using phone_field::kSeenTimeoutMs;
using phone_field::phoneSaves;
using phone_field::tournament;


class DeskOnSecondMachine : public ServerTest
{
protected:
    void SetUp() override
    {
        ServerTest::SetUp();
        if (HasFatalFailure())
            return;
        const QString name = QString::fromUtf8(testing::UnitTest::GetInstance()->current_test_info()->name());
        const QString location = databaseOnServer(name + QStringLiteral(".gdb"));
        boardMachine = std::make_unique<TestDatabase>(location, server->admin());
        QString error;
        ASSERT_TRUE(phone_field::buildTeamField(*boardMachine, &error)) << error.toStdString();
        desk = std::make_unique<ScreenHarness>(location, server->admin());
        current.state.plyfld = phone_field::kPf;
        current.state.plyfldno = phone_field::kPfn;
        current.state.LB_Event = QStringLiteral("Phones Open");
        desk->context().setCurrentTournament(&current);
        desk->context().clubAddress = [] { return QStringLiteral("http://10.0.0.5:8080/"); };
        desk->prompts().questionsOnScreen = true;
        screen = &desk->open<TScorefrm>(0);
        ASSERT_NE(screen->session(), nullptr);
    }
    void TearDown() override
    {
        screen = nullptr;
        desk.reset();
        boardMachine.reset();
    }
    int rowOf(int player)
    {
        ScoreEntrySession& s = *screen->session();
        for (int r = 0; r < s.rows().rowCount(); ++r)
            if (s.value(r, "PLYERID").toInt() == player && s.value(r, "NET").toInt() == 0)
                return r;
        return -1;
    }
    bool clickRow(int player)
    {
        auto* grid = desk->control<QTableView>("ScoreGrid");
        return clickOn(grid->viewport(), grid->visualRect(grid->model()->index(rowOf(player), 0)).center());
    }
    QString note() { return desk->control<QLabel>("PhonesNote")->text(); }

    std::unique_ptr<TestDatabase> boardMachine; // serves the board and takes the phones' saves
    std::unique_ptr<ScreenHarness> desk;
    FakeCurrentTournament current;
    TScorefrm* screen = nullptr;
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

} // namespace
} // namespace pinvale::test

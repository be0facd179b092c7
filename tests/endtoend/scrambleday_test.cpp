// A four-person scramble whose cards are all posted when a player's tee box changes: the chair sets Smith's course
// group from the middle tees (2) to the back tees (1) on Players, and score entry, the results and the leader
// board follow at once, with no re-post. The steps run in order on one shared walk over a prepared field (see
// ScrambleField.h): team 1 (Smith, Able, Baker, Cole) and team 2 tie at 57 net before the change.
#include "output/board/BoardGrid.h"
#include "output/board/TLBMFrm.h"
#include "scoring/entry/TScorefrm.h"
#include "setup/players/RosterPanel.h"
#include "setup/players/Tchoofrm.h"
#include "setup/tournament/TEventFrm.h"
#include "tests/core/database/ScrambleField.h"
#include "tests/endtoend/Walk.h"
#include "tests/endtoend/WalkSteps.h"
#include "tests/support/UserActions.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTableView>

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

namespace pinvale {
namespace {

void prepareScramble(test::TestDatabase& db)
{
    if (!test::scramble::buildScrambleField(db)
        || !db.exec(QStringLiteral("INSERT INTO FACILITY (FACILID, NAME1, NAME2) VALUES (1, 'Pinvale', 'Golf Club')"))
        || !db.dm().commitRetaining())
        throw std::runtime_error(("the scramble could not be built: " + db.lastError()).toStdString());
}

// Score entry's rows as "name=Hcp/Tot" (a team row has no name), before and after the change.
const QString kTeamRowsBefore =
    QStringLiteral("Smith, Sam=12/72|Able, Al=14/72|Baker, Bo=16/72|Cole, Cy=18/72|=15/57|"
                   "Dunn, Di=19/78|Evans, Ed=21/78|Ford, Fay=23/78|Gray, Gus=24/78|=21/57|");
const QString kTeamRowsAfter =
    QStringLiteral("Smith, Sam=16/72|Able, Al=14/72|Baker, Bo=16/72|Cole, Cy=18/72|=16/56|"
                   "Dunn, Di=19/78|Evans, Ed=21/78|Ford, Fay=23/78|Gray, Gus=24/78|=21/57|");
// The results' rows as "place or name/money".
const QStringList kResultsBefore = {"T1  (57)/50.00", "Smith, Sam/12.50", "Able, Al/12.50",  "Baker, Bo/12.50",
                                    "Cole, Cy/12.50",  "T1  (57)/50.00",   "Dunn, Di/12.50",  "Evans, Ed/12.50",
                                    "Ford, Fay/12.50", "Gray, Gus/12.50"};
const QStringList kResultsAfter = {"1st  (56)/70.00", "Smith, Sam/17.50", "Able, Al/17.50",  "Baker, Bo/17.50",
                                   "Cole, Cy/17.50",  "2nd  (57)/30.00",  "Dunn, Di/7.50",   "Evans, Ed/7.50",
                                   "Ford, Fay/7.50",  "Gray, Gus/7.50"};

class ScrambleDay : public test::WalkSteps
{
protected:
    static void SetUpTestSuite()
    {
        walk = new test::Walk(prepareScramble);
        failedBefore = false;
    }

    // The cells of a grid's column headed `heading`, by row, and the grid's players.
    static int columnOf(QAbstractItemModel* rows, const QString& heading)
    {
        for (int c = 0; c < rows->columnCount(); ++c)
            if (rows->headerData(c, Qt::Horizontal).toString() == heading)
                return c;
        return -1;
    }

    // Score entry of the main event from the editor: the team row of Smith's team as "Hcp/Tot", then Back.
    static QString teamRowInScoreEntry()
    {
        auto* editor = qobject_cast<TEventFrm*>(walk->openScreen());
        EXPECT_NE(editor, nullptr);
        if (!editor)
            return {};
        test::Walk::click(editor->ScrBut);
        auto* scores = qobject_cast<scoring::TScorefrm*>(walk->openScreen());
        EXPECT_NE(scores, nullptr) << "one round: score entry opens at once";
        if (!scores)
            return {};
        expectNoStrayWindow("Score");
        auto* grid = control<QTableView>(scores, QStringLiteral("ScoreGrid"));
        QAbstractItemModel* rows = grid->model();
        const int name = columnOf(rows, QStringLiteral("Player")), hcp = columnOf(rows, QStringLiteral("Hcp")),
                  total = columnOf(rows, QStringLiteral("Tot"));
        QString shown;
        for (int r = 0; r < rows->rowCount(); ++r)
            shown += rows->index(r, name).data().toString().trimmed() + u'=' + rows->index(r, hcp).data().toString()
                     + u'/' + rows->index(r, total).data().toString() + u'|';
        walk->picture(QStringLiteral("score-entry"));
        test::Walk::click(control<QPushButton>(scores, QStringLiteral("BackBtn")));
        expectNoStrayWindow("Back from Score");
        return shown;
    }

    // The results of the main event, as "place|name|money" cells of the left grid; then Back.
    static QStringList resultsShown(const std::function<void(QWidget*)>& before = {})
    {
        auto* editor = qobject_cast<TEventFrm*>(walk->openScreen());
        EXPECT_NE(editor, nullptr);
        if (!editor)
            return {};
        test::Walk::click(editor->ResBut);
        QWidget* results = walk->openScreen();
        EXPECT_TRUE(results && results->objectName() == QStringLiteral("ResultFrm"));
        if (!results)
            return {};
        expectNoStrayWindow("Results");
        if (before)
            before(results);
        auto* left = control<QTableView>(results, QStringLiteral("SG1"));
        QStringList cells;
        for (int r = 0; r < left->model()->rowCount(); ++r)
            cells << left->model()->index(r, 0).data().toString().trimmed() + u'/'
                         + left->model()->index(r, 1).data().toString().trimmed();
        walk->picture(QStringLiteral("results"));
        test::Walk::click(control<QPushButton>(results, QStringLiteral("Exit_but")));
        expectNoStrayWindow("Back from Results");
        return cells;
    }
};

// The tournament picked from the editor's list; Pay 2 and Purse 100 typed into the results' game list, the game
// ticked for the board: the two teams tie for first at 57 and pool first and second place.
TEST_F(ScrambleDay, Step01_TheTeamsTieBeforeTheChange)
{
    ASSERT_TRUE(walk->start()) << walk->messages.join(u'\n').toStdString();
    test::Walk::click(button(QStringLiteral("But1")));
    auto* editor = qobject_cast<TEventFrm*>(walk->openScreen());
    ASSERT_NE(editor, nullptr);
    QString title;
    for (int i = 0; i < editor->ED_event->count(); ++i)
        if (editor->ED_event->itemText(i).endsWith(QStringLiteral(" - Spring Scramble")))
            title = editor->ED_event->itemText(i);
    ASSERT_FALSE(title.isEmpty());
    pick(editor->ED_event, title);
    expectNoStrayWindow("the tournament picked");

    EXPECT_EQ(teamRowInScoreEntry(), kTeamRowsBefore);
    const QStringList results = resultsShown([](QWidget* results) {
        auto* list = control<QTableView>(results, QStringLiteral("GameList"));
        const auto typeCell = [&](int column, const QString& text) {
            const QModelIndex cell = list->model()->index(0, column);
            ASSERT_TRUE(test::clickOn(list->viewport(), list->visualRect(cell).center()));
            QLineEdit* box = nullptr;
            for (auto* editor : list->viewport()->findChildren<QLineEdit*>())
                if (editor->isVisible() && editor->geometry().intersects(list->visualRect(cell)))
                    box = editor;
            ASSERT_NE(box, nullptr) << "no editor for column " << column;
            ASSERT_TRUE(test::replaceText(box, text));
            ASSERT_TRUE(test::pressKey(box, Qt::Key_Return));
        };
        typeCell(1, QStringLiteral("2"));
        typeCell(2, QStringLiteral("100"));
        const QRect select = list->visualRect(list->model()->index(0, 3));
        ASSERT_TRUE(test::clickOn(list->viewport(), QPoint(select.left() + 10, select.center().y())));
        expectNoStrayWindow("Pay, Purse and Select");
    });
    EXPECT_EQ(results, kResultsBefore);
}

// On Players, Smith's row: his course group's list, "1" (the back tees). Leaving the box asks whether the players
// below change too: No. His handicap becomes 16 (12.4 x 134 / 113 + 0.8).
TEST_F(ScrambleDay, Step02_SmithMovesToTheBackTeesOnPlayers)
{
    auto* editor = qobject_cast<TEventFrm*>(walk->openScreen());
    ASSERT_NE(editor, nullptr);
    test::Walk::click(editor->PlayBut);
    auto* players = qobject_cast<players::Tchoofrm*>(walk->openScreen());
    ASSERT_NE(players, nullptr);
    expectNoStrayWindow("Players");
    players::RosterPanel* smith = nullptr;
    for (auto* panel : players->findChildren<players::RosterPanel*>())
        if (panel->isVisible() && panel->pnme->text().trimmed() == QStringLiteral("Smith, Sam"))
            smith = panel;
    ASSERT_NE(smith, nullptr);
    EXPECT_EQ(smith->Hdcp->text().trimmed(), QStringLiteral("12"));
    ASSERT_TRUE(smith->DBComboBox1->isVisible()) << "two tee groups: each row names its group";
    pick(smith->DBComboBox1, smith->DBComboBox1->itemText(0));
    expectNoStrayWindow("Smith's group list");
    walk->picture(QStringLiteral("players-smith-back-tees"));
    EXPECT_EQ(smith->Hdcp->text().trimmed(), QStringLiteral("16"));
    auto* back = control<QPushButton>(players, QStringLiteral("ExtBut"));
    const QString question = test::answerQuestion([&] { ASSERT_TRUE(test::Walk::click(back)); }, QStringLiteral("No"));
    EXPECT_EQ(question, QStringLiteral("Change course for all players below?"));
    if (walk->openScreen() == players)
        test::Walk::click(back);
    expectNoStrayWindow("Back from Players");
    ASSERT_EQ(walk->openScreen(), editor);
}

// Score entry's team row of Smith's team shows the new team handicap, (16 + 14 + 16 + 18) / 4 = 16, and net 56;
// the results rank his team first alone: 70.00 of the 100.00 purse by the default break of two places (17.50 a
// player), the other team 30.00.
TEST_F(ScrambleDay, Step03_ScoreEntryAndResultsFollowAtOnce)
{
    EXPECT_EQ(teamRowInScoreEntry(), kTeamRowsAfter);
    EXPECT_EQ(resultsShown(), kResultsAfter);
    EXPECT_TRUE(walk->prompts().questions.filter(QStringLiteral("Re-Post")).isEmpty());
}

// The leader board started from the main window shows the scramble's page: Smith's team first at 56 with its
// 70.00, the other team second at 57.
TEST_F(ScrambleDay, Step04_TheLeaderBoardFollows)
{
    auto* editor = qobject_cast<TEventFrm*>(walk->openScreen());
    ASSERT_NE(editor, nullptr);
    test::Walk::click(editor->BitBtn1); // Back
    ASSERT_EQ(walk->openScreen(), nullptr);
    test::Walk::click(button(QStringLiteral("Button8")));
    board::TLBMFrm* board = nullptr;
    for (QWidget* window : QApplication::topLevelWidgets())
        if (auto* found = qobject_cast<board::TLBMFrm*>(window); found && found->isVisible())
            board = found;
    ASSERT_NE(board, nullptr);
    expectNoStrayWindow("Leader Board", {board});
    test::Walk::click(control<QPushButton>(board, QStringLiteral("Button4"))); // Start
    ASSERT_TRUE(board->cycle().timerOn()) << walk->prompts().shown.join(u'|').toStdString();
    const board::BoardPage& page = board->grid().page();
    EXPECT_EQ(page.kind, board::PageKind::Game);
    QStringList entries;
    for (const board::BoardRow& row : page.rows)
        if (row.kind == board::RowKind::Entry)
            entries << row.texts[0].trimmed() + u'|' + row.texts[1].trimmed() + u'|' + row.texts[2].trimmed();
    EXPECT_EQ(entries, (QStringList{"1st (56)|Smith, Sam|70.00", "2nd (57)|Dunn, Di|30.00"}));
    walk->picture(QStringLiteral("board"), board);
    board->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    test::Walk::settle();
    expectNoStrayWindow("closing the board");
}

} // namespace
} // namespace pinvale

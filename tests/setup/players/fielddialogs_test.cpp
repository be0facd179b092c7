/*
 * Drives the players screen Tchoofrm through the test harness. Modal dialogs are answered by the
 * harness's onModal callback and yes/no questions from its queued answers, and each test then
 * reads the stored roster back as (plyerid, team, position). The fixture adds eight members before
 * each test. teamsOfTwo writes a ready-made field straight through FieldService, so the import and
 * secondary-event paths have a main field to read. The dialog pictures are saved into the same
 * folder as the screens' ones.
 */
#include "setup/players/FieldService.h"
#include "setup/players/TImportSecFrm.h"
#include "setup/players/Tchoofrm.h"
#include "setup/players/Tportfrm.h"
#include "members/import/TImportform.h"
#include "tests/setup/players/FieldFixture.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTemporaryDir>

using namespace pinvale;
using namespace pinvale::players;
using namespace pinvale::test;

namespace {

using Roster = std::vector<std::tuple<int, int, int>>;

// A dialog's picture beside the screens' ones.
void saveDialogPng(QDialog& dialog, const QString& name)
{
    // The folder comes from PINVALE_SCREENSHOTS and falls back to a folder under the system temp
    // directory; mkpath creates it if needed.
    QString folder = qEnvironmentVariable("PINVALE_SCREENSHOTS");
    if (folder.isEmpty())
        folder = QDir::temp().filePath("pinvale-screens");
    QDir().mkpath(folder);
    dialog.show();
    // Processing events after show() lets the dialog lay out before grab() paints it.
    QApplication::processEvents();
    dialog.grab().save(QDir(folder).filePath(name + ".png"), "PNG");
}

QAction* item(QMenu* menu, const QString& text)
{
    // Matches the exact caption and returns nullptr when no action has it, so callers that might
    // miss assert before triggering.
    for (QAction* a : menu->actions())
        if (a->text() == text)
            return a;
    return nullptr;
}

class FieldDialogsTest : public FieldFixture
{
protected:
    void SetUp() override
    {
        FieldFixture::SetUp();
        members(8);
    }

    void teamsOfTwo(const TournamentKey& at, int teams)
    {
        FieldService source(harness.dm(), at);
        const auto games = readGames(harness.dm(), at);
        ASSERT_TRUE(games);
        source.setGame(games->front(), 2);
        // Team t gets player 2t-1 at position 1 and player 2t at position 10, named with a
        // two-digit number, e.g. "Member03, Pat". The asserts expect add_plyr to return false on
        // each add.
        for (int t = 1; t <= teams; ++t) {
            ASSERT_FALSE(source.add_plyr(2 * t - 1, QString("Member%1, Pat").arg(2 * t - 1, 2, 10, QChar('0')), 0, 0.0,
                                         t, 1, false, true, "A", 9999, 9999, 0));
            ASSERT_FALSE(source.add_plyr(2 * t, QString("Member%1, Pat").arg(2 * t, 2, 10, QChar('0')), 0, 0.0, t, 10,
                                         false, true, "A", 9999, 9999, 0));
        }
    }
};

TEST_F(FieldDialogsTest, ImportPlayersListsTheEarlierTournamentsAndImportsTheChosenOne)
{
    // An earlier tournament, two weeks before the command day, holds three teams of two that the
    // import dialog should list.
    const TournamentKey earlier{kCommandDay.addDays(-14), 1};
    event(0, 2, 1, 1, 0, 1, earlier);
    teamsOfTwo(earlier, 3);
    event(0, 2);
    Tchoofrm& screen = harness.open<Tchoofrm>();
    ASSERT_TRUE(screen.shown());
    QMenu* imports = screen.importMenu();
    ASSERT_TRUE(imports->menuAction()->isEnabled());
    ASSERT_TRUE(item(imports, "From Existing Tournament"));
    EXPECT_TRUE(item(imports, "From Existing Tournament")->isEnabled());
    EXPECT_TRUE(item(imports, "From File")->isEnabled());

    int listed = 0;
    // The callback runs while the import dialog is modal. It checks the single listed row, saves a
    // picture, and imports row 0 with false as importRow's second argument.
    harness.prompts().onModal = [&](QDialog& dialog) {
        auto& import = dynamic_cast<Tportfrm&>(dialog);
        auto* grid = import.findChild<QTableWidget*>("TournGrid");
        listed = grid->rowCount();
        EXPECT_EQ(grid->item(0, 1)->text(), "Open");
        EXPECT_EQ(grid->item(0, 2)->text(), "2");
        EXPECT_EQ(import.importMenu()->actions().at(1)->text(), "Players and Scores");
        EXPECT_TRUE(import.importMenu()->actions().at(1)->isEnabled());
        saveDialogPng(dialog, "import_players");
        EXPECT_TRUE(import.importRow(0, false));
    };
    item(imports, "From Existing Tournament")->trigger();
    EXPECT_EQ(listed, 1);
    // The imported roster keeps the earlier teams and positions, and the import menu turns off
    // once entries exist.
    EXPECT_EQ(roster(), (Roster{{1, 1, 1}, {2, 1, 10}, {3, 2, 1}, {4, 2, 10}, {5, 3, 1}, {6, 3, 10}}));
    EXPECT_FALSE(imports->menuAction()->isEnabled()) << "the field has entries now";
    harness.savePng("players_after_import");
}

TEST_F(FieldDialogsTest, FromFileOpensTheImportScreenThatAddsThroughTheField)
{
    event(0, 2);
    Tchoofrm& screen = harness.open<Tchoofrm>();
    item(screen.importMenu(), "From File")->trigger();
    // The file import screen opens as a sibling child of the players screen's parent, not as a
    // modal dialog.
    auto* import = screen.parentWidget()->findChild<TImportform*>();
    ASSERT_TRUE(import);
    EXPECT_TRUE(import->session().options().tournament);
    EXPECT_EQ(import->session().options().gfilename, "score.txt");

    QTemporaryDir folder;
    QFile file(folder.filePath("field.csv"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // Three CRLF rows: two for team 1 and one for team 2. The imported non-members get 90001 to
    // 90003 in file order, with a team's first player at position 1 and its second at position 10.
    file.write("1,Ab,Al,10.2,\r\n1,Bc,Bo,,\r\n2,Cd,Cy,,\r\n");
    file.close();
    QString view, error;
    ASSERT_TRUE(import->session().choose(file.fileName(), &view, &error)) << error.toStdString();
    ASSERT_TRUE(import->session().runImport(&error)) << error.toStdString();
    import->close();
    EXPECT_EQ(roster(), (Roster{{90001, 1, 1}, {90002, 1, 10}, {90003, 2, 1}}));
    EXPECT_EQ(screen.session().roster().rowCount(), 3) << "the players screen shows them";
}

TEST_F(FieldDialogsTest, AnEmptySingleSecondaryEventOffersThePositionsOfTheMainEventsTeams)
{
    event(0, 2);
    teamsOfTwo(key, 2);
    // A single-player secondary event with no entries yet; loading it raises the positions dialog
    // built from the main event's teams of two.
    event(1, 1);
    Tchoofrm& screen = harness.open<Tchoofrm>();
    QStringList captions;
    harness.prompts().onModal = [&](QDialog& dialog) {
        for (QRadioButton* r : dialog.findChildren<QRadioButton*>())
            captions << r->text();
        EXPECT_TRUE(dialog.findChild<QRadioButton*>("Choice0")->isChecked()) << "\"Custom Add.\" first";
        saveDialogPng(dialog, "add_players_to_secondary_event");
        // Choice2 is the team "A" option, and it brings in the position-1 players 1 and 3, each as
        // a team of one.
        dialog.findChild<QRadioButton*>("Choice2")->setChecked(true);
        dialog.findChild<QPushButton*>("OKBtn")->click();
    };
    screen.session().loadGame(1);
    EXPECT_EQ(captions, (QStringList{"Custom Add.", "All players.", "Add team \"A\" players only.",
                                      "Add team \"B\" players only."}));
    EXPECT_EQ(roster(1), (Roster{{1, 1, 1}, {3, 2, 1}}));
}

TEST_F(FieldDialogsTest, ClosingThePositionsDialogImportsNobody)
{
    // Rejecting the dialog makes choose() return -1.
    harness.prompts().onModal = [](QDialog& shown) { shown.reject(); };
    EXPECT_EQ(TImportSecFrm::choose({"Custom Add.", "All players."}, nullptr), -1);
}

TEST_F(FieldDialogsTest, ChoosingAMensAllowanceOnTheScreenSetsTheWomensAndRecalculates)
{
    event(0, 2);
    teamsOfTwo(key, 1);
    // Gives player 1's net row an index of 20, and commitRetaining makes the change visible to the
    // screen's reads.
    run(db(), "UPDATE SCORES SET CAPDEX = 20.0, DUMMY = 0 WHERE PLYERID = 1 AND NET = 1 AND RNDNO = 1");
    harness.dm().commitRetaining();
    Tchoofrm& screen = harness.open<Tchoofrm>();
    auto* men = harness.control<QComboBox>("CapCombo");
    auto* women = harness.control<QComboBox>("CapWCombo");
    ASSERT_TRUE(men->isEnabled());
    harness.prompts().answers.push_back(true);
    men->setCurrentIndex(4);
    // setCurrentIndex does not emit activated, so the signal is sent by hand, as a user's choice
    // would send it.
    emit men->activated(4);
    EXPECT_EQ(women->currentIndex(), 4);
    EXPECT_EQ(harness.prompts().questions, QStringList{"Recalculate HDCP from INDEX for all players?"});
    // A queued yes answers the recalculate question, and the handicap is then worked out again
    // from the index.
    EXPECT_EQ(scalar("SELECT HDCP FROM SCORES WHERE PLYERID = 1 AND NET = 1").toInt(), 16);

    harness.prompts().answers.push_back(false);
    women->setCurrentIndex(0);
    emit women->activated(0);
    // The queued no refuses the change, so the women's box returns to its earlier choice.
    EXPECT_EQ(women->currentIndex(), 4) << "No puts the box back";
    EXPECT_EQ(screen.session().roster().rowCount(), 2);
    harness.savePng("players_recalculated");
}

} // namespace

// The results printing dialog's leader-board commands as the program wires them: each opener's dialog makes
// pictures with "Create LB", previews its large-type pages with "Preview LB" (whose Save makes pictures), and the
// mode 7 run walks the results form's checked games.
#include "CatalogueFake.h"
#include "PictureFolder.h"

#include "core/report/PreviewRunner.h"
#include "core/report/ReportExport.h"
#include "core/report/ReportPreview.h"
#include "core/shell/TournamentScreens.h"
#include "output/pictures/LeaderBoardCommands.h"
#include "output/printing/LeaderBoardPageHooks.h"
#include "output/printing/PrintingScreens.h"
#include "scoring/entry/ScoreEntryHandOvers.h"
#include "scoring/results/ResultsHooks.h"
#include "teesheet/print/PrintReports.h"
#include "tests/output/printing/PrintingFixtures.h"
#include "tests/support/FakeCurrentTournament.h"
#include "tests/support/ScreenHarness.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QPushButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace pinvale;
using namespace pinvale::output;
using namespace pinvale::test;

namespace {

// One player per entry; round values of 1 make the single round finished, and tourn_no 0 becomes
// the "000" game part of the expected picture name.
results::ReportHandOver gameHandOver(int whichone, int entries)
{
    results::ReportHandOver h;
    h.whichone = whichone;
    h.game_name = QStringLiteral("Gross");
    h.tourn_no = 0;
    h.rndsfin = h.st_rnd = h.num_rnds = 1;
    h.evidx = 0; // the game's code modulo 2
    h.emailShown = true;
    h.entries = rankedEntries(entries, 1);
    return h;
}

// mergedRows pairs a place-and-name cell with an amount in hundredths: 1250 is previewed as
// "12.50".
results::ReportHandOver moneyHandOver()
{
    results::ReportHandOver h;
    h.whichone = 8;
    h.game_name = QStringLiteral("Money Winners");
    h.emailShown = true;
    h.mergedRows = {{QStringLiteral(" 1.    Ann Able"), 2500}, {QStringLiteral(" 2.    Bob Baker"), 1250}};
    return h;
}

// Two players with the same tee time, handicap and index; only the names differ.
teesheet::JpgRosterHandOver rosterHandOver()
{
    teesheet::JpgRosterHandOver roster;
    roster.rndsfin = roster.st_rnd = 1;
    for (const QString& name : {QStringLiteral("Able, Ann"), QStringLiteral("Baker, Bob")}) {
        teesheet::TTObj line;
        line.name = name;
        line.time = QTime(8, 10);
        line.hdcp = 9;
        line.dexXten = 87;
        roster.pList.push_back(line);
    }
    return roster;
}

// The fixture wires the dialog to fakes: registered screens and commands, a fake current
// tournament, a recording printer and a preview runner that only captures pages.
class LeaderBoardDialog : public ::testing::Test
{
protected:
    void SetUp() override
    {
        registerPrintingScreens();
        registerLeaderBoardCommands();
        tournament.state.LB_Event = QStringLiteral("Spring Open");
        tournament.state.LB_Date = QStringLiteral("6/14/2026");
        harness.context().setCurrentTournament(&tournament);
        report::setCurrentPrinter(&printer);
        // The preview window is replaced by this lambda: it keeps the previewed pages for the
        // assertions and, when saveFromPreview is set, calls save() as the preview's Save would.
        report::reportDialogs().runPreview = [this](report::ReportPreview& preview) {
            previewed = preview.pages();
            if (!shots().isEmpty() && !previewed.isEmpty())
                report::renderPageImage(previewed.pages[0], 60).save(shot(QStringLiteral("preview")));
            if (saveFromPreview)
                preview.save();
        };
        harness.settings.pdf_verbose = false;
    }
    // The printer, the dialog hooks and the leader-board pages are process-wide, so they are reset
    // here so that later tests do not see this fixture's fakes.
    void TearDown() override
    {
        report::setCurrentPrinter(nullptr);
        report::resetReportDialogs();
        registerLeaderBoardPages({});
    }

    // Opens a dialog through `open`, clicks `button` in it, and returns whether the button was enabled.
    bool click(const std::function<void()>& open, const char* button)
    {
        bool enabled = false;
        // onModal stands in for the modal loop; an ASSERT failure here leaves only the lambda, so
        // click then returns false.
        harness.prompts().onModal = [&](QDialog& d) {
            auto* pressed = d.findChild<QPushButton*>(button);
            ASSERT_NE(pressed, nullptr);
            enabled = pressed->isEnabled();
            if (!shots().isEmpty()) {
                d.show();
                QApplication::processEvents();
                d.grab().save(shot(QStringLiteral("dialog")));
            }
            pressed->click();
        };
        // open() runs the dialog to its end, so the lambda above has already set enabled.
        open();
        return enabled;
    }
    std::function<void()> fromResults(const results::ReportHandOver& handOver)
    {
        // handOver is captured by value, so the returned function stays usable after the caller's
        // temporary is gone.
        return [this, handOver] { results::printingDialog()(harness.context(), handOver); };
    }
    std::function<void()> fromTeeSheet(const teesheet::JpgRosterHandOver& handOver)
    {
        return [this, handOver] { (*teesheet::jpgRosterOpener())(harness.context(), handOver); };
    }
    std::function<void()> fromScoreEntry(const scoring::HoleByHolePictures& handOver)
    {
        return [this, handOver] {
            handOverOpener<scoring::HoleByHolePictures>(TournamentScreen::ResultsPrinting)(harness.context(), handOver);
        };
    }

    // Pictures of the dialogs and previews, to be looked at, when $PINVALE_SCREENSHOTS names a folder.
    static QString shots() { return qEnvironmentVariable("PINVALE_SCREENSHOTS"); }
    // The running counter keeps several shots of one test from overwriting each other.
    QString shot(const QString& what)
    {
        return QDir(shots()).filePath(QStringLiteral("lb-%1-%2-%3.png")
                                          .arg(::testing::UnitTest::GetInstance()->current_test_info()->name(), what)
                                          .arg(++m_shots));
    }
    int m_shots = 0;

    ScreenHarness harness;
    FakeCurrentTournament tournament;
    fixture::RecordingPrinter printer;
    QTemporaryDir folder;
    report::PageModel previewed;
    bool saveFromPreview = false;
};

TEST_F(LeaderBoardDialog, CreateLbMakesThePicturesOfEachOpenersMode)
{
    struct Case
    {
        const char* what;
        std::function<void()> open;
        QString file;
    };
    const Case cases[] = {
        {"mode 6 keeps the handed game number", fromResults(gameHandOver(6, 3)), QStringLiteral("Game000001.jpg")},
        {"mode 8 numbers its game 1", fromResults(moneyHandOver()), QStringLiteral("Money001001.jpg")},
        {"mode 12 numbers its game 1", fromTeeSheet(rosterHandOver()), QStringLiteral("Roster001001.jpg")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The chosen path is the expected name cut at its first '0', e.g. "Game000001.jpg" gives
        // "Game"; the export appends a three-digit game and a three-digit page number, as the
        // expected names show.
        const QString chosen = folder.filePath(c.file.left(c.file.indexOf(u'0')));
        // The queued path is the answer to the dialog's save-file prompt.
        harness.prompts().files.push_back(chosen);
        // Cleared so that last() is this case's message and not the previous case's.
        harness.prompts().shown.clear();
        EXPECT_TRUE(click(c.open, "PrintBtn"));
        EXPECT_TRUE(jpegsIn(folder.path()).contains(c.file)) << jpegsIn(folder.path()).join(u' ').toStdString();
        ASSERT_FALSE(harness.prompts().shown.isEmpty());
        EXPECT_EQ(harness.prompts().shown.last(),
                  QStringLiteral("\nReport files successfully copied to ") + chosen + QStringLiteral("######.jpg"));
    }
    // Each save stores the chosen folder, as an absolute path, in the lboarddir setting.
    EXPECT_EQ(harness.context().settings().lboarddir, QFileInfo(folder.path()).absoluteFilePath());
    EXPECT_EQ(printer.jobs, 0) << "pictures are not printed";
}

TEST_F(LeaderBoardDialog, ModeSevenExportsTheCheckedGamesThatHaveAFinishedRound)
{
    // The walk passes through the message queue: the dialog takes no clicks meanwhile.
    struct Catalogue : CatalogueFake
    {
        // Set by onModal so that select can see whether the dialog was disabled while the walk
        // ran.
        QWidget* dialog = nullptr;
        std::vector<bool> dialogEnabled;
        SelectedGame select(int index) override
        {
            dialogEnabled.push_back(dialog && dialog->isEnabled());
            return CatalogueFake::select(index);
        }
    } catalogue;
    // With these rows only indexes 0 and 2 are expected to be selected; index 1 is the game
    // without a finished round.
    catalogue.rows = {{1, 1, 1, 0}, {0, 1, 2, 1}, {1, 1, 1, 2}};
    results::ReportHandOver h = gameHandOver(7, 2);
    h.catalogue = &catalogue;
    // Only one path is queued, which matches the single save request expected for the whole walk.
    harness.prompts().files.push_back(folder.filePath(QStringLiteral("L-Board")));
    bool enabledAfter = false;
    harness.prompts().onModal = [&](QDialog& d) {
        catalogue.dialog = &d;
        d.findChild<QPushButton*>("PrintBtn")->click();
        // Read right after click() returns, so it tells whether the dialog is enabled again once
        // the walk ends.
        enabledAfter = d.isEnabled();
    };
    results::printingDialog()(harness.context(), h);
    // Pictures are numbered by the order of export (001, 002), not by catalogue row index, and
    // each game gives one page.
    EXPECT_EQ(jpegsIn(folder.path()),
              QStringList({QStringLiteral("L-Board001001.jpg"), QStringLiteral("L-Board002001.jpg")}));
    EXPECT_EQ(catalogue.selected, (std::vector<int>{0, 2})) << "the game without a finished round is passed over";
    EXPECT_EQ(catalogue.dialogEnabled, (std::vector<bool>{false, false}));
    EXPECT_TRUE(enabledAfter);
    EXPECT_EQ(harness.prompts().saveRequests.size(), 1) << "the file is asked for once";
}

TEST_F(LeaderBoardDialog, PreviewLbShowsTheLargeTypePagesOfEachMode)
{
    scoring::HoleByHolePictures hbh;
    hbh.game_name = QStringLiteral("Gross Scores");
    // The expected line below groups these indexes by three with ".." between groups.
    hbh.strokeIndexes = {1, 3, 5, 7, 9, 11, 13, 15, 17, 2, 4, 6, 8, 10, 12, 14, 16, 18};
    const std::vector<scoring::JPGOBj> lines{{QStringLiteral("A. Able"), QStringLiteral("   4   5   3"),
                                              QStringLiteral("  72"), QStringLiteral("8")}};
    hbh.lines = lines;
    struct Case
    {
        const char* what;
        std::function<void()> open;
        QString text;
    };
    const Case cases[] = {
        {"mode 6: the ranked players", fromResults(gameHandOver(6, 3)), QStringLiteral("Entry 2 Player 1")},
        {"mode 8: the name cut from the money cell", fromResults(moneyHandOver()), QStringLiteral("Bob Baker")},
        {"mode 8: the amount", fromResults(moneyHandOver()), QStringLiteral("12.50")},
        {"mode 11: the course's stroke indexes", fromScoreEntry(hbh),
         QStringLiteral("   1   3   5  ..   7   9 11  .. 13  15 17  ..   2   4   6  ..   8 10 12  .. 14 16 18")},
        {"mode 12: the roster", fromTeeSheet(rosterHandOver()), QStringLiteral("Baker, Bob")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Reset so that a case that opens no preview fails the ASSERT below instead of reusing the
        // last case's pages.
        previewed = {};
        EXPECT_TRUE(click(c.open, "PreviewBtn"));
        ASSERT_FALSE(previewed.isEmpty());
        // Every mode's large-type page is expected in landscape.
        EXPECT_EQ(previewed.pages[0].orientation, report::Orientation::Landscape);
        EXPECT_TRUE(previewed.pages[0].findText(c.text)) << c.text.toStdString();
    }
    // saveFromPreview stays false in this test, so previewing alone writes no picture.
    EXPECT_TRUE(jpegsIn(folder.path()).isEmpty());
}

TEST_F(LeaderBoardDialog, ThePreviewsSaveMakesPicturesAndSendsNothing)
{
    // The preview lambda now calls save(), so the preview's Save is exercised.
    saveFromPreview = true;
    const QString chosen = folder.filePath(QStringLiteral("Board"));
    harness.prompts().files.push_back(chosen);
    harness.prompts().onModal = [&](QDialog& d) {
        // E-mail is checked before previewing, so the test shows that saving from the preview
        // ignores it.
        d.findChild<QCheckBox*>("EmailReport")->setChecked(true);
        d.findChild<QPushButton*>("PreviewBtn")->click();
    };
    (*teesheet::jpgRosterOpener())(harness.context(), rosterHandOver());
    // The dialog's game number as the tee sheet left it (only "Create LB" sets 1).
    EXPECT_EQ(jpegsIn(folder.path()), QStringList{QStringLiteral("Board000001.jpg")});
    // An attempted e-mail would report through the error prompts, so an empty list shows none was
    // sent.
    EXPECT_TRUE(harness.prompts().errors.isEmpty()) << "no e-mail is tried";
    ASSERT_FALSE(harness.prompts().shown.isEmpty());
    // Unlike the "Create LB" message, this one has no leading newline.
    EXPECT_EQ(harness.prompts().shown.last(),
              QStringLiteral("Report files successfully copied to ") + chosen + QStringLiteral("######.jpg"));
}

} // namespace

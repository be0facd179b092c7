/*
 * Drives the tee sheet window (TTTFrm) through its sign, roster, scoreboard, banner and card tabs
 * and checks each printout's preview. The SignTabs fixture fills the test database with eight
 * two-player teams over two rounds and points the fake current tournament at them. It also
 * replaces the preview dialog with runPreview, which records the first page's texts, saves a
 * screenshot and then hands the preview to onPreview, where a test can capture pages or save a
 * PDF. Tests set onPreview, the queued prompt answers and the file names before clicking a print
 * button, because the preview runs inside the click. Saved PDFs are read back with pdftotext, and
 * TearDown clears the registered reports and dialog hooks so they do not carry into later tests.
 */
#include "teesheet/TTTFrm.h"
#include "teesheet/cards/CardReports.h"
#include "teesheet/print/PrintReports.h"
#include "teesheet/signs/SignReports.h"

#include "core/report/PreviewRunner.h"
#include "core/report/ReportPreview.h"
#include "core/report/TextMeasure.h"
#include "tests/support/FakeCurrentTournament.h"
#include "tests/support/ScreenHarness.h"
#include "tests/support/UserActions.h"
#include "tests/teesheet/TeeSheetFixture.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QDir>
#include <QComboBox>
#include <QFile>
#include <QProcess>
#include <QTabWidget>
#include <QTemporaryDir>

#include <functional>

#include <gtest/gtest.h>

namespace pinvale {
namespace {

using teesheet::test::addEntryRow;
using teesheet::test::kKey;

// The tee sheet of eight two-player teams over two rounds with the real printouts; each preview is pictured.
struct SignTabs : testing::Test
{
    test::ScreenHarness harness;
    test::FakeCurrentTournament tournament;
    QStringList previewed; // the first texts of each preview's first page
    std::function<void(report::ReportPreview&)> onPreview;

    void SetUp() override
    {
        // For each of two rounds and eight teams, members 1 and 11 are added; the name's A or B
        // follows the member number, giving Player 1A through Player 8B.
        for (int r = 1; r <= 2; ++r)
            for (int t = 1; t <= 8; ++t)
                for (int p : {1, 11})
                    addEntryRow(harness.database(), r, t, p,
                                QStringLiteral("Player %1%2").arg(t).arg(p == 1 ? "A" : "B"), t, t * 100 + p);
        // The tournament takes the same key fields the rows were written with, so the window reads
        // exactly these entries.
        tournament.state.plyfld = kKey.plyfld;
        tournament.state.plyfldno = kKey.plyfldno;
        tournament.state.LB_Event = QStringLiteral("Spring Pairs");
        tournament.state.main_rnds = 2;
        tournament.state.playersPerTeam = 2;
        tournament.state.ttrndno = 2;
        harness.context().setCurrentTournament(&tournament);
        // The print buttons look up these registered reports; clearPrintReports in TearDown
        // removes them again.
        teesheet::registerSignReports();
        // The hook replaces the modal preview. Because previewed grows before the screenshot is
        // saved, its size numbers each picture from 1 and keeps the file names distinct.
        report::reportDialogs().runPreview = [this](report::ReportPreview& preview) {
            previewed << preview.pages().pages.front().texts().join(u'|');
            preview.resize(900, 700);
            preview.show();
            preview.grab().save(QDir(screens()).filePath(QStringLiteral("signs-preview-%1.png").arg(previewed.size())));
            if (onPreview)
                onPreview(preview);
        };
    }
    void TearDown() override
    {
        teesheet::clearPrintReports();
        report::resetReportDialogs();
    }

    // Pictures go to PINVALE_SCREENSHOTS when it is set, otherwise to a folder under the temp
    // directory. mkpath creates the folder when missing and succeeds when it already exists.
    static QString screens()
    {
        QString folder = qEnvironmentVariable("PINVALE_SCREENSHOTS");
        if (folder.isEmpty())
            folder = QDir::temp().filePath(QStringLiteral("pinvale-screens"));
        QDir().mkpath(folder);
        return folder;
    }
    QAbstractButton* button(const char* name) { return harness.control<QAbstractButton>(name); }
};

TEST_F(SignTabs, EachPrintoutPreviewsFromItsTab)
{
    harness.open<TTTFrm>();
    auto* pages = harness.control<QTabWidget>("PageControl1");
    // Tab indexes of PageControl1: 2 holds the cart signs, 3 the rosters and 5 the board and
    // banner. The second roster entry clicks a different range button and expects the "Time"
    // heading rather than the title.
    const struct
    {
        int page;
        const char* range;
        const char* print;
        const char* expected;
    } tabs[] = {
        {2, "SignRange0", "SignPrintBtn", "Player 1A"},
        {3, "RosterRange0", "RosterPrintBtn", "Tee Roster"},
        {3, "RosterRange5", "RosterPrintBtn", "Time"},
        {5, "BoardRange0", "BoardPrintBtn", "Player 1A"},
        {5, "BoardRange0", "BannerPrintBtn", "Spring Pairs"},
    };
    for (const auto& tab : tabs) {
        pages->setCurrentIndex(tab.page);
        // A range must be picked before the print button enables, so the range is clicked first in
        // every case.
        button(tab.range)->click();
        ASSERT_TRUE(button(tab.print)->isEnabled()) << tab.print;
        const qsizetype before = previewed.size();
        button(tab.print)->click();
        // Exactly one preview per click; comparing against the count before the click keeps
        // earlier previews out of the check.
        ASSERT_EQ(previewed.size(), before + 1) << tab.print;
        EXPECT_TRUE(previewed.back().contains(QString::fromLatin1(tab.expected))) << previewed.back().toStdString();
        harness.savePng(QStringLiteral("signs-tab-%1").arg(previewed.size()));
    }
}

// The scoreboard in the board font's smallest size with handicaps shown: a name longer than its box at that size
// ends in an ellipsis short of the handicap and the score boxes, never running over them; the names that fit print
// whole.
TEST_F(SignTabs, TheScoreboardKeepsEveryNameInsideItsBox)
{
    const QString longName = QStringLiteral("Vandenberghe-Ashworth, Maximilia"); // as long as a name is kept
    // Renames member 1 of team 3, in every round, to the long name.
    test::run(harness.database(), QStringLiteral("UPDATE SCORES SET ZNAME = ? WHERE T0_TM = 3 AND T0_CP = 1"),
              {longName});
    harness.settings.bsize2 = 16;
    harness.open<TTTFrm>();
    report::PageModel board;
    // Set before the print click because the preview is handed over during that click.
    onPreview = [&](report::ReportPreview& preview) { board = preview.pages(); };
    ASSERT_TRUE(test::openTab(harness.control<QTabWidget>("PageControl1"), QStringLiteral("Scoreboard")));
    auto* handicaps = harness.control<QCheckBox>("ShowHandicapsCB");
    // A click toggles the box, so it is clicked only when it is not already checked.
    if (!handicaps->isChecked())
        ASSERT_TRUE(test::clickOn(handicaps));
    ASSERT_TRUE(test::clickOn(button("BoardRange0")));
    ASSERT_TRUE(test::clickOn(button("BoardPrintBtn")));
    ASSERT_FALSE(board.pages.empty());

    const report::Page& page = board.pages.front();
    const auto names = page.itemsNamed("Name");
    const auto handicapLabels = page.itemsNamed("Handicap");
    // Sixteen names: eight teams of two for the round shown.
    ASSERT_EQ(names.size(), 16u);
    ASSERT_FALSE(handicapLabels.empty());
    const double handicapLeft = handicapLabels.front()->rect.left();
    QStringList printed;
    for (const report::PageItem* name : names) {
        ASSERT_EQ(name->lines.size(), 1u) << name->text.toStdString();
        const report::TextLine& line = name->lines.front();
        // The right edge is the line's origin plus its measured width at the page's design
        // resolution, because the item's rectangle can be wider than the text drawn in it.
        const double right = line.origin.x() + report::TextMeasure(name->font, page.designDpi).width(line.text);
        EXPECT_LT(right, handicapLeft) << line.text.toStdString() << " runs over the handicap";
        printed << line.text;
    }
    EXPECT_TRUE(printed.contains(QStringLiteral("Player 1A"))) << printed.join(u'|').toStdString();
    const QString cut = printed.filter(QStringLiteral("Vandenberghe")).value(0);
    // U+2026 is the ellipsis character. Dropping it must leave a prefix of the full name, so the
    // name is cut at its end, not elsewhere.
    EXPECT_TRUE(cut.endsWith(QChar(0x2026)) && longName.startsWith(cut.chopped(1))) << cut.toStdString();
}

// The text of a saved PDF as laid out on its pages.
QString printedText(const QString& file)
{
    // -layout keeps each printed line on one text line, so the line-wise checks below see a name
    // and its tee box together; "-" sends the text to standard output. The call waits up to 30
    // seconds, and if the tool cannot start, the text is empty and the later checks fail.
    QProcess process;
    process.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), file, QStringLiteral("-")});
    process.waitForFinished(30000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

// Round 2 on two tee boxes, each team's first player on Blue and its second on Red; a second player (Player 3B) and
// a first one (Player 6A) are withdrawn from the round. Their places print empty: no name, and no tee box beside
// it, on the cart signs as on the portrait cards, whose tee colour circles are drawn for the players alone.
TEST_F(SignTabs, AWithdrawnPlayersPlacePrintsEmptyOnTheSignsAndTheCards)
{
    auto& db = harness.database();
    for (const auto& [id, name, colour] : {std::tuple{1, "Pinvale Blue", 0x0000ff}, std::tuple{2, "Pinvale Red", 0xff0000}})
        test::run(db, QStringLiteral("INSERT INTO COURSE (ID, NAME, TEECOLOR) VALUES (?, ?, ?)"),
                  {id, QString::fromLatin1(name), colour});
    // The event names two courses for each round, which the sign and card forms print as a tee box
    // per player.
    test::run(db,
              QStringLiteral("INSERT INTO EVENT (PLYFLD, PLYFLDNO, TOURN_NO, EV_NAME, NO_ROUNDS, PLYERS_PER_TM, "
                             "MULT_COURSE, R1_COURSE, X1_COURSE, R2_COURSE, X2_COURSE) VALUES (?, ?, 0, 'Spring Pairs', "
                             "2, 2, 2, 1, 2, 1, 2)"),
              {kKey.plyfld, kKey.plyfldno});
    // COURSE_GRP is 1 for member 1 and 2 for everyone else, which puts first players on the first
    // course, Blue, and second players on Red.
    test::run(db, QStringLiteral("UPDATE SCORES SET COURSE_GRP = IIF(T0_CP = 1, 1, 2), DUMMY = 1"));
    const QStringList withdrawn{QStringLiteral("Player 3B"), QStringLiteral("Player 6A")};
    // Marks team 3's second member and team 6's first with CUT_MARK for round 2 only; round 1 is
    // left alone.
    test::run(db,
              QStringLiteral("UPDATE SCORES SET CX0 = ?, DUMMY = 1 WHERE RNDNO = 2 AND ((T0_TM = 3 AND T0_CP <> 1) OR "
                             "(T0_TM = 6 AND T0_CP = 1))"),
              {CUT_MARK});
    // Committed so that the window, opened next, reads the changed rows.
    ASSERT_TRUE(db.dm().commitRetaining());
    tournament.state.multipleCourses = true;
    teesheet::registerCardReports();
    harness.open<TTTFrm>();
    auto* pages = harness.control<QTabWidget>("PageControl1");
    QTemporaryDir folder;
    report::PageModel printed;
    // save() writes to the next file name queued in prompts().files, so each section queues its
    // own file before printing.
    onPreview = [&](report::ReportPreview& preview) {
        printed = preview.pages();
        preview.save();
    };

    // The cart signs: each tee box printed beside a player's name.
    const QString signs = folder.filePath(QStringLiteral("signs.pdf"));
    harness.prompts().files = {signs};
    ASSERT_TRUE(test::openTab(pages, QStringLiteral("Cart Signs")));
    ASSERT_TRUE(test::clickOn(button("SignRange0")));
    ASSERT_TRUE(test::clickOn(button("SignPrintBtn")));
    ASSERT_TRUE(QFile::exists(signs));
    QFile::copy(signs, QDir(screens()).filePath(QStringLiteral("withdrawn-place-signs.pdf"))); // to look at
    const QString signText = printedText(signs);
    int blue = 0;
    int red = 0;
    // No line may carry a withdrawn name, and any line naming a course must also name a player, so
    // a tee box never prints on an empty place.
    for (const QString& line : signText.split(u'\n')) {
        for (const QString& name : withdrawn)
            EXPECT_FALSE(line.contains(name)) << line.toStdString();
        blue += line.contains(QStringLiteral("Pinvale Blue"));
        red += line.contains(QStringLiteral("Pinvale Red"));
        if (line.contains(QStringLiteral("Pinvale")))
            EXPECT_TRUE(line.contains(QStringLiteral("Player"))) << "a tee box on a nameless line: "
                                                                 << line.toStdString();
    }
    // Eight teams less one withdrawn first player leaves 7 Blue boxes; eight less one second
    // player leaves 7 Red.
    EXPECT_EQ(blue, 7) << "the first players who play round 2\n" << signText.toStdString();
    EXPECT_EQ(red, 7) << "the second players who play round 2\n" << signText.toStdString();
    EXPECT_TRUE(signText.contains(QStringLiteral("Player 3A")) && signText.contains(QStringLiteral("Player 6B")))
        << "their partners' signs print";

    // The portrait cards with the tee box colours: a circle on each player's line, none on an empty place.
    const QString cards = folder.filePath(QStringLiteral("cards.pdf"));
    harness.prompts().files = {cards};
    ASSERT_TRUE(test::openTab(pages, QStringLiteral("Score Cards")));
    ASSERT_TRUE(test::choose(harness.control<QComboBox>("CardTypeBox"), QStringLiteral("2 per blank 8/11 portrait")));
    auto* colours = harness.control<QCheckBox>("CardOption7");
    if (!colours->isChecked())
        ASSERT_TRUE(test::clickOn(colours));
    ASSERT_TRUE(test::clickOn(button("CardRange0")));
    ASSERT_TRUE(test::clickOn(button("CardPrintBtn")));
    ASSERT_TRUE(QFile::exists(cards));
    QFile::copy(cards, QDir(screens()).filePath(QStringLiteral("withdrawn-place-cards.pdf")));
    const QString cardText = printedText(cards);
    for (const QString& name : withdrawn)
        EXPECT_FALSE(cardText.contains(name)) << cardText.toStdString();
    int circles = 0;
    int names = 0;
    // Counted in the captured page model, not the PDF text: items ending in FrontTee are the
    // colour circles, and items ending in First with a player's text are the names.
    for (const report::Page& page : printed.pages)
        for (const report::PageItem& item : page.items) {
            if (item.name.endsWith(QStringLiteral("FrontTee")))
                ++circles;
            if (item.name.endsWith(QStringLiteral("First")) && item.text.startsWith(QStringLiteral("Player")))
                ++names;
        }
    // Sixteen players less the two withdrawn gives 14.
    EXPECT_EQ(names, 14) << "the players of round 2";
    EXPECT_EQ(circles, names) << "a tee colour circle on each player's line and on no empty place";
    harness.savePng(QStringLiteral("withdrawn-place-cards-tab"));
}

TEST_F(SignTabs, TheSavedRosterIsEmailedAndAFailureLeavesThePdf)
{
    harness.open<TTTFrm>();
    // Tab 3 holds the rosters. With this range and the XsomeRowCB click, the preview shown is the
    // one carrying "Round 2".
    harness.control<QTabWidget>("PageControl1")->setCurrentIndex(3);
    button("RosterRange0")->click();
    button("XsomeRowCB")->click();
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("roster.pdf"));
    // The queued true answers yes to the question, asked after saving, whether to e-mail the
    // roster.
    harness.prompts().answers = {true}; // e-mail the roster when saved
    harness.prompts().files = {file};
    onPreview = [](report::ReportPreview& preview) { preview.save(); };
    button("RosterPrintBtn")->click();
    ASSERT_EQ(previewed.size(), 1);
    EXPECT_TRUE(previewed.front().contains("Round 2"));
    EXPECT_TRUE(QFile::exists(file)) << "the PDF stays";
    // The failure reaches the user through the prompts' error list, while the saved file is kept.
    ASSERT_FALSE(harness.prompts().errors.isEmpty()) << "no mail route is set up in a test";
    // No connection was tried: the network is not blamed.
    const QString told = harness.prompts().errors.back();
    EXPECT_TRUE(told.startsWith("E-mail is not set up") && told.endsWith(". Report not emailed.")) << told.toStdString();
    EXPECT_FALSE(told.contains("Likely not connected")) << told.toStdString();
}

} // namespace
} // namespace pinvale

// print-cards against the tee sheet itself: the Score Cards tab opened over a round as the tournament screen opens
// it, "ALL" previewed, its pages written to PDF, and the text of that PDF and of the tool's compared.
#include "core/report/ReportExport.h"
#include "core/report/ReportPreview.h"
#include "core/report/PreviewRunner.h"
#include "core/shell/TournamentScreens.h"
#include "setup/tournament/TournamentEditor.h"
#include "teesheet/TTTFrm.h"
#include "teesheet/cards/CardReports.h"
#include "teesheet/print/PrintReports.h"
#include "tests/support/ScreenHarness.h"
#include "tests/support/SqlRows.h"
#include "tests/teesheet/TeeSheetFixture.h"
#include "tests/tools/ToolRun.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace pinvale::test {

namespace {

using teesheet::test::addEntryRow;
using teesheet::test::kKey;

// Two rounds of two-player teams with handicaps (so that the cards mark strokes) on a course of stroke indexes
// 1-18. Round 2 is played in two flights, in flight order, whose names the cards' headers show.
void buildFlightedField(TestDatabase& db)
{
    const QStringList players{"Adams, Ann", "Baker, Bob", "Clark, Cy",   "Davis, Dee",
                              "Evans, Eve", "Fisher, Fay", "Green, Gus", "Hughes, Hal"};
    for (int round : {1, 2})
        for (int k = 0; k < players.size(); ++k) {
            const int team = k / 2 + 1;
            addEntryRow(db, round, team, k % 2 == 0 ? 1 : 11, players[k], team, 100 + k);
            run(db,
                "UPDATE SCORES SET HDCP = ?, THE_FLIGHT = ? WHERE PLYFLD = ? AND PLYFLDNO = 1 AND PLYERID = ? AND "
                "RNDNO = ?",
                {3 + k * 2, round == 2 ? QString(team <= 2 ? "A" : "B") : QString(), kKey.plyfld, 100 + k, round});
        }
    QStringList columns{"ID", "NAME"};
    QVariantList values{1, "Lakes"};
    for (int h = 1; h <= 18; ++h) {
        columns << QString("PAR%1").arg(h) << QString("CAP%1").arg(h) << QString("YDG%1").arg(h);
        values << 4 << (h % 2 == 1 ? (h + 1) / 2 : 9 + h / 2) << 300 + h;
    }
    run(db,
        QString("INSERT INTO COURSE (%1) VALUES (%2)")
            .arg(columns.join(','), QStringList(columns.size(), "?").join(',')),
        values);
    run(db,
        "INSERT INTO EVENT (PLYFLD, PLYFLDNO, TOURN_NO, EV_NAME, GM_NAME, NO_ROUNDS, PLYERS_PER_TM, FLIGHTS, "
        "R1_COURSE, R2_COURSE, R1_FORMAT, R2_FORMAT) VALUES (?, 1, 0, 'Spring Pairs', 'Low Net', 2, 2, 2, 1, 1, 2000, 2000)",
        {kKey.plyfld});
    for (const auto& [letter, name] : {std::pair{"A", "Championship Flight"}, std::pair{"B", "Senior Flight"}})
        run(db, "INSERT INTO FLIGHTS (PLYFLD, PLYFLDNO, FLIGHT, NAME) VALUES (?, 1, ?, ?)", {kKey.plyfld, letter, name});
    EXPECT_TRUE(db.dm().commitRetaining());
}

QString pdfLayoutText(const QString& file)
{
    QProcess pdftotext;
    pdftotext.start("pdftotext", {"-layout", file, "-"});
    pdftotext.waitForFinished(30000);
    return QString::fromUtf8(pdftotext.readAllStandardOutput());
}

struct Case
{
    int round;
    const char* type;        // the tool's CARDTYPE
    int typeChoice;          // the tab's "Score Card Type"
    bool duplex;
};

// The tool's PDF of the case, from a database of its own holding the field.
QString toolText(const Case& c, const QString& folder)
{
    TestDatabase db;
    buildFlightedField(db);
    const QString file = db.file();
    db.close();
    const QString pdf = QDir(folder).filePath(QString("tool-%1-%2.pdf").arg(c.round).arg(c.type));
    const ToolRun run = runTool(PINVALE_TOOL_print_cards,
                                {file, kKey.plyfld.toString(Qt::ISODate), "1", QString::number(c.round), c.type, pdf});
    EXPECT_EQ(run.exitCode, 0) << run.errors.toStdString();
    return pdfLayoutText(pdf);
}

// The tab's PDF of the case: the tournament screen opens the tee sheet on the round, the Score Cards tab previews
// "ALL" of the card type, and the preview's pages are written to PDF.
QString tabText(const Case& c, const QString& folder)
{
    ScreenHarness harness;
    buildFlightedField(harness.database());
    struct Registered
    {
        Registered() { registerTeeSheetScreens(); }
        ~Registered()
        {
            report::resetReportDialogs();
            teesheet::clearPrintReports();
            registerTournamentScreen(TournamentScreen::TeeSheet, nullptr);
        }
    } registered;
    harness.context().onHostScreen = [&harness](QWidget* screen) {
        screen->setParent(&harness.host());
        screen->show();
    };
    TournamentEditor editor(harness.context());
    editor.show();
    editor.chooseTournament(1);
    if (editor.teeMenuOpening()) // the menu of the rounds
        editor.teeSheetRound(c.round);
    EXPECT_TRUE(harness.prompts().errors.isEmpty()) << "the tournament screen saved and opened the tee sheet: "
                                                    << harness.prompts().errors.join('\n').toStdString();

    report::PageModel shown;
    report::reportDialogs().runPreview = [&](report::ReportPreview& preview) { shown = preview.pages(); };
    harness.control<QTabWidget>("PageControl1")->setCurrentIndex(1);
    auto* type = harness.control<QComboBox>("CardTypeBox");
    type->setCurrentIndex(c.typeChoice);
    emit type->activated(c.typeChoice);
    if (c.duplex)
        harness.control<QAbstractButton>("DuplexCB")->click();
    harness.control<QAbstractButton>("CardRange0")->click();
    harness.control<QPushButton>("CardPrintBtn")->click();
    harness.savePng(QString("print-cards-tab-round%1-%2").arg(c.round).arg(c.type));

    const QString pdf = QDir(folder).filePath(QString("tab-%1-%2.pdf").arg(c.round).arg(c.type));
    QString error;
    EXPECT_TRUE(report::exportPdf(shown, pdf, &error)) << error.toStdString();
    return pdfLayoutText(pdf);
}

} // namespace

// Each round and card type prints the same text both ways: the strokes marked against the handicaps, and in
// round 2 the flight's name in the headers.
TEST(PrintCardsTool, PrintsWhatTheScoreCardsTabPrints)
{
    QTemporaryDir out;
    const Case cases[] = {
        {1, "landscape", 1, false},
        {2, "landscape", 1, false},
        {2, "portrait-duplex", 2, true},
        {2, "pga", 3, false},
        {2, "custom", 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "round " << c.round << " " << c.type);
        const QString tool = toolText(c, out.path());
        const QString tab = tabText(c, out.path());
        ASSERT_FALSE(tab.trimmed().isEmpty());
        EXPECT_EQ(tool.toStdString(), tab.toStdString());
        EXPECT_TRUE(tab.contains(QString("Round %1").arg(c.round)));
        if (c.round == 2 && (c.typeChoice == 1 || c.typeChoice == 2)) { // the two-per-page cards name the flight
            EXPECT_TRUE(tab.contains("Senior Flight"));
        }
    }
}

} // namespace pinvale::test

// print-cards on a tee sheet of four two-player teams: each card type's pages and players, the PDF read back, and
// errors that name what is wrong and leave no PDF behind.
#include "tests/support/SqlRows.h"
#include "tests/teesheet/TeeSheetFixture.h"
#include "tests/tools/ToolRun.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <set>

namespace pinvale::test {

namespace {

using teesheet::test::addEntryRow;
using teesheet::test::kKey;

// Eight players in tee order; buildField pairs each two in turn, and the first test looks for each
// surname in every PDF.
const QStringList kPlayers{"Adams, Ann", "Baker, Bob",  "Clark, Cy",  "Davis, Dee",
                           "Evans, Eve", "Fisher, Fay", "Green, Gus", "Hughes, Hal"};

// Tournament 1: two rounds of two-player teams on one course, round 1 paired (teams 1-4 in tee order), round 2
// empty, with its own back for the portrait card. Tournament 2 on the same day plays threesomes and has no players.
QString buildField(TestDatabase& db)
{
    // Players k and k+1 share k / 2 + 1, so Adams and Baker get 1 and Green and Hughes get 4; the
    // fourth argument alternates 1 and 11, and the last runs 100 to 107.
    for (int k = 0; k < kPlayers.size(); ++k)
        addEntryRow(db, 1, k / 2 + 1, k % 2 == 0 ? 1 : 11, kPlayers[k], k / 2 + 1, 100 + k);
    QStringList columns{"ID", "NAME"};
    QVariantList values{1, "Lakes"};
    // Each hole adds three columns: hole 7 gives PAR7 = 4, CAP7 = 7 and YDG7 = 307, so the row has
    // 2 + 54 = 56 columns.
    for (int h = 1; h <= 18; ++h) {
        columns << QString("PAR%1").arg(h) << QString("CAP%1").arg(h) << QString("YDG%1").arg(h);
        values << 4 << h << 300 + h;
    }
    // One "?" per column keeps the 56 placeholders in step with the 56 bound values.
    run(db,
        QString("INSERT INTO COURSE (%1) VALUES (%2)")
            .arg(columns.join(','), QStringList(columns.size(), "?").join(',')),
        values);
    // Tournament 1 has NO_ROUNDS 2, so asking for round 3 must fail with "has 2 rounds, not 3".
    run(db,
        "INSERT INTO EVENT (PLYFLD, PLYFLDNO, TOURN_NO, EV_NAME, GM_NAME, NO_ROUNDS, PLYERS_PER_TM, R1_COURSE, "
        "R2_COURSE) VALUES (?, 1, 0, 'Spring Pairs', 'Low Net', 2, 2, 1, 1)",
        {kKey.plyfld});
    // Tournament 2 has three players per team, which the "pga" refusal in the last test depends
    // on.
    run(db,
        "INSERT INTO EVENT (PLYFLD, PLYFLDNO, TOURN_NO, EV_NAME, GM_NAME, NO_ROUNDS, PLYERS_PER_TM, R1_COURSE) "
        "VALUES (?, 2, 0, 'Threesomes', 'Low Net', 1, 3, 1)",
        {kKey.plyfld});
    // Only the portrait-duplex case expects this "Local rules" text in its PDF; every other card
    // type must leave it out.
    run(db,
        "INSERT INTO CARD (PLYFLD, PLYFLDNO, CARDTYPE, CARD) VALUES (?, 1, 2, 'Local rules: lift, clean and place')",
        {kKey.plyfld});
    // Commit before closing so the tool, opening the file on its own, sees every row.
    EXPECT_TRUE(db.dm().commitRetaining());
    const QString file = db.file();
    db.close(); // the tool opens the file itself
    return file;
}

QString pdfText(const QString& file)
{
    // Output "-" sends the text to standard output; if pdftotext cannot start, the result is empty
    // and every text check fails.
    QProcess pdftotext;
    pdftotext.start("pdftotext", {file, "-"});
    pdftotext.waitForFinished(30000);
    return QString::fromUtf8(pdftotext.readAllStandardOutput());
}

QStringList filesIn(const QString& folder)
{
    // Hidden files are counted too, so a leftover dot-file temporary also breaks the folder
    // checks.
    return QDir(folder).entryList(QDir::Files | QDir::Hidden);
}

} // namespace

TEST(PrintCardsTool, EachCardTypePrintsTheRoundsPlayers)
{
    TestDatabase db;
    const QString dbFile = buildField(db);
    const QString day = kKey.plyfld.toString(Qt::ISODate);
    QTemporaryDir out;

    struct Case
    {
        const char* type;
        QStringList pages;         // "players on the page" of each page, in order
        bool portraitBack = false; // the tournament's portrait back prints
    };
    // Names are joined with "; " because each name already holds a comma.
    const QString firstTwo = "Adams, Ann; Baker, Bob; Clark, Cy; Davis, Dee";
    const QString lastTwo = "Evans, Eve; Fisher, Fay; Green, Gus; Hughes, Hal";
    // Custom prints one team per page; the others print two teams per page, and the duplex types
    // follow each front with an empty back page.
    const Case cases[] = {
        {"custom",
         {"Adams, Ann; Baker, Bob", "Clark, Cy; Davis, Dee", "Evans, Eve; Fisher, Fay", "Green, Gus; Hughes, Hal"}},
        {"landscape", {firstTwo, lastTwo}},
        {"portrait", {firstTwo, lastTwo}},
        {"pga", {firstTwo, lastTwo}},
        {"portrait-duplex", {firstTwo, "", lastTwo, ""}, true},
        {"landscape-duplex", {firstTwo, "", lastTwo, ""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        const QString pdf = QDir(out.path()).filePath(QString("%1.pdf").arg(c.type));
        {
            QFile old(pdf); // an earlier print-out is replaced
            ASSERT_TRUE(old.open(QIODevice::WriteOnly));
            old.write("old");
        }
        // Arguments: database, date, tournament, round, card type, output PDF.
        const ToolRun run = runTool(PINVALE_TOOL_print_cards, {dbFile, day, "1", "1", c.type, pdf});
        ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
        // A header line, one line per page and a closing "pages" line: custom's four pages give
        // six lines.
        ASSERT_EQ(run.lines.size(), c.pages.size() + 2) << run.lines.join('\n').toStdString();
        EXPECT_EQ(run.lines.front(), "page,players,names");
        for (int p = 0; p < c.pages.size(); ++p) {
            // "Adams, Ann; Baker, Bob" has one ';', so two players; an empty back page counts 0.
            const int count = c.pages[p].isEmpty() ? 0 : int(c.pages[p].count(';')) + 1;
            EXPECT_EQ(run.lines[p + 1], QString("%1,%2,%3")
                                            .arg(p + 1)
                                            .arg(count)
                                            .arg(c.pages[p].isEmpty() ? QString() : '"' + c.pages[p] + '"'));
        }
        EXPECT_EQ(run.lines.back(), QString("pages,%1").arg(c.pages.size()));

        QFile written(pdf);
        ASSERT_TRUE(written.open(QIODevice::ReadOnly));
        // "%PDF" in place of the "old" bytes shows the earlier file was overwritten.
        EXPECT_TRUE(written.read(4) == "%PDF");
        EXPECT_TRUE(QFileInfo(pdf).permission(QFile::ReadOther)) << "a print-out others may read";
        const QString text = pdfText(pdf);
        for (const QString& player : kPlayers)
            EXPECT_TRUE(text.contains(player.section(',', 0, 0))) << player.toStdString();
        EXPECT_EQ(text.contains("Local rules"), c.portraitBack);
    }
    // Six cases write six differently named PDFs, so any extra file is a leftover.
    EXPECT_EQ(filesIn(out.path()).size(), qsizetype(std::size(cases))) << "no partial file is left beside the PDFs";
}

// The tournament's number is shown nowhere: the tool takes the title too, and a wrong number lists the date's
// tournaments, number and title.
TEST(PrintCardsTool, FindsTheTournamentByTitleAndListsTheDatesTournaments)
{
    TestDatabase db;
    const QString dbFile = buildField(db);
    const QString day = kKey.plyfld.toString(Qt::ISODate);
    QTemporaryDir out;
    const QString pdf = QDir(out.path()).filePath("cards.pdf");

    const ToolRun byNumber = runTool(PINVALE_TOOL_print_cards, {dbFile, day, "1", "1", "portrait", pdf});
    ASSERT_EQ(byNumber.exitCode, 0) << byNumber.errors.toStdString();
    // The lower-case "spring pairs" still finds 'Spring Pairs' and must print the same lines as
    // the number.
    const ToolRun byTitle = runTool(PINVALE_TOOL_print_cards, {dbFile, day, "spring pairs", "1", "portrait", pdf});
    ASSERT_EQ(byTitle.exitCode, 0) << byTitle.errors.toStdString();
    EXPECT_EQ(byTitle.lines, byNumber.lines);
    // Removing the PDF lets the failure loop below expect an empty folder.
    ASSERT_TRUE(QFile::remove(pdf));

    struct Case
    {
        QString tournament;
        QString date;
        QString says;
    };
    // Number 0 and an unknown title both list the day's two tournaments; a date with no events
    // says so instead.
    const Case cases[] = {
        {"0", day,
         "no tournament 0 on " + day + "; the tournaments of that date (number and title): 1 \"Spring Pairs\", "
                                       "2 \"Threesomes\""},
        {"Autumn Cup", day, "no tournament \"Autumn Cup\" on " + day + "; the tournaments of that date"},
        {"1", "2026-12-19", "no tournament 1 on 2026-12-19; that date has no tournaments"},
    };
    for (const Case& c : cases) {
        const ToolRun failed = runTool(PINVALE_TOOL_print_cards, {dbFile, c.date, c.tournament, "1", "portrait", pdf});
        EXPECT_EQ(failed.exitCode, 1) << failed.errors.toStdString();
        EXPECT_TRUE(failed.errors.contains(c.says)) << failed.errors.toStdString();
        EXPECT_TRUE(filesIn(out.path()).isEmpty()) << c.says.toStdString();
    }
}

TEST(PrintCardsTool, RefusesWhatItCannotPrintAndLeavesNoPdf)
{
    TestDatabase db;
    const QString dbFile = buildField(db);
    const QString day = kKey.plyfld.toString(Qt::ISODate);
    QTemporaryDir out;
    const QString pdf = QDir(out.path()).filePath("cards.pdf");

    struct Case
    {
        QStringList arguments;
        int exitCode;
        const char* says;
    };
    // Every failure exits 1 except an unopenable database, which exits 2; the first case leaves
    // out the output path.
    const Case cases[] = {
        {{dbFile, day, "1", "1", "portrait"}, 1, "CARDTYPE"},
        {{dbFile + ".missing", day, "1", "1", "portrait", pdf}, 2, ".missing"},
        {{dbFile, "13/06/2026", "1", "1", "portrait", pdf}, 1, "date \"13/06/2026\""},
        {{dbFile, day, "4", "1", "portrait", pdf}, 1, "no tournament 4"},
        {{dbFile, day, "1", "3", "portrait", pdf}, 1, "has 2 rounds, not 3"},
        {{dbFile, day, "1", "7", "portrait", pdf}, 1, "round \"7\""},
        {{dbFile, day, "1", "2", "portrait", pdf}, 1, "round 2 of tournament 1"},
        {{dbFile, day, "1", "1", "scorecard", pdf}, 1, "card type \"scorecard\""},
        {{dbFile, day, "2", "1", "pga", pdf}, 1, "not offered for 3 players per team"},
        {{dbFile, day, "1", "1", "portrait", QDir(out.path()).filePath("none/cards.pdf")}, 1, "does not exist"},
        {{dbFile, day, "1", "1", "portrait", "/proc/cards.pdf"}, 1, "cannot write in folder \"/proc\""},
    };
    for (const Case& c : cases) {
        const ToolRun failed = runTool(PINVALE_TOOL_print_cards, c.arguments);
        EXPECT_EQ(failed.exitCode, c.exitCode) << c.says << ": " << failed.errors.toStdString();
        EXPECT_TRUE(failed.errors.contains(c.says)) << c.says << ": " << failed.errors.toStdString();
        // A refusal prints no CSV lines at all, not even the header.
        EXPECT_TRUE(failed.lines.isEmpty()) << c.says;
        EXPECT_TRUE(filesIn(out.path()).isEmpty()) << c.says << ": no PDF and no partial file";
    }

    const ToolRun help = runTool(PINVALE_TOOL_print_cards, {"--help"});
    EXPECT_EQ(help.exitCode, 0);
    // Help must list pga-duplex as well, though no case above prints it.
    for (const char* type :
         {"custom", "landscape", "portrait", "pga", "landscape-duplex", "portrait-duplex", "pga-duplex"})
        EXPECT_TRUE(help.lines.join('\n').contains(type)) << type;
}

} // namespace pinvale::test

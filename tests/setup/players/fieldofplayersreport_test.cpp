/*
 * Builds Field of Players report data and prepares it with Tqrchoofrmprt into a page model. The
 * tests then read back named items and texts page by page: headers only on the first page, two
 * columns a page that break only between teams, the marks, the empty case, and a PDF export read
 * back through pdftotext.
 */
#include "core/report/ReportExport.h"
#include "setup/players/Tqrchoofrmprt.h"

#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <map>

using namespace pinvale;
using namespace pinvale::players;

namespace {

// n teams of `ppt` players, named "Tnn Pp", the captain flighted by `flight`.
FieldReportData field(int teams, int ppt, const QString& flight = {})
{
    // Each row holds the name, team number, an index text such as "3.0", the flight, and a
    // first-player flag for p == 1. The team game flag is set from two players up, and flights are
    // in play only when a flight is given.
    FieldReportData data;
    data.title = fieldTitle(false);
    data.game = QStringLiteral("Low Net");
    data.eventLine = fieldEventLine(QStringLiteral("Fall Cup"), QStringLiteral("9/12/2026"));
    data.teamSizeLine = fieldTeamSizeLine(ppt);
    data.indexHeading = fieldIndexHeading(1);
    data.playersPerTeam = ppt;
    data.teamGame = ppt >= 2;
    data.flightsInPlay = !flight.isEmpty();
    for (int t = 1; t <= teams; ++t)
        for (int p = 1; p <= ppt; ++p)
            data.rows.push_back({QStringLiteral("T%1 P%2").arg(t, 2, 10, QChar('0')).arg(p), QString::number(t),
                                 QStringLiteral("%1.0").arg(t), flight, p == 1});
    return data;
}

// (page, column) of every printed name, by name.
std::map<QString, std::pair<int, int>> placesOf(const report::PageModel& pages)
{
    std::map<QString, std::pair<int, int>> places;
    for (const report::Page& page : pages.pages) {
        for (const report::PageItem* name : page.itemsNamed(QStringLiteral("ZNAME")))
            places[name->text] = {page.number, name->rect.left() > page.size.width() / 2 ? 1 : 0};
    }
    return places;
}

TEST(FieldOfPlayersReport, HeadersOnTheFirstPageFooterOnTheLast)
{
    // Sixty teams of two make 120 rows, and the test expects them to fill exactly two pages.
    Tqrchoofrmprt report(field(60, 2));
    const report::PageModel pages = report.report().prepare();
    ASSERT_EQ(pages.pageCount(), 2);
    const report::Page& first = pages.pages[0];
    for (const char* text : {"Field of Players", "Low Net", "Fall Cup -- 9/12/2026", "2 players per team", "Player",
                             "Tourn Index", "Hdcp"})
        EXPECT_NE(first.findText(QString::fromLatin1(text)), nullptr) << text;
    // The first page has no page number item; later pages print "Page n" and leave out the event
    // line.
    EXPECT_EQ(first.findItem(QStringLiteral("PageNumber")), nullptr);
    EXPECT_EQ(pages.pages[1].findText(QStringLiteral("Fall Cup -- 9/12/2026")), nullptr);
    EXPECT_NE(pages.pages[1].findText(QStringLiteral("Page 2")), nullptr);
    // Both columns on a page carry their own handicap heading.
    EXPECT_EQ(pages.pages[1].itemsNamed(QStringLiteral("HdcpHeading")).size(), 2u) << "each column has its heading";
}

TEST(FieldOfPlayersReport, ColumnsBreakBetweenTeamsOnly)
{
    // Teams of one, four and five: 36, 36 and 35 rows a column before the break rule, never a team split.
    struct Case
    {
        int teams, ppt;
    };
    // Each case prints 80 rows, enough to need more than one column.
    for (const Case c : {Case{80, 1}, Case{20, 4}, Case{16, 5}}) {
        Tqrchoofrmprt report(field(c.teams, c.ppt));
        const auto places = placesOf(report.report().prepare());
        ASSERT_EQ(int(places.size()), c.teams * c.ppt);
        int columnRows = 0;
        std::pair<int, int> column{1, 0};
        for (int t = 1; t <= c.teams; ++t) {
            // Every player must share the captain's page and column.
            const auto captain = places.at(QStringLiteral("T%1 P1").arg(t, 2, 10, QChar('0')));
            for (int p = 2; p <= c.ppt; ++p)
                EXPECT_EQ(places.at(QStringLiteral("T%1 P%2").arg(t, 2, 10, QChar('0')).arg(p)), captain)
                    << "team " << t << " of " << c.ppt << " is split";
            // When the captain moves to a new column, the column just closed must have stayed
            // below its row limit.
            if (captain != column) {
                EXPECT_LT(columnRows, fieldRowsPerColumn(c.ppt)) << c.ppt;
                column = captain;
                columnRows = 0;
            }
            columnRows += c.ppt;
        }
        // At least one break must have happened, or the layout would not be tested.
        EXPECT_NE(column, (std::pair<int, int>{1, 0})) << c.ppt << " per team fills more than one column";
    }
}

TEST(FieldOfPlayersReport, MarksAndAnEmptyRoster)
{
    FieldReportData data = field(2, 2, QStringLiteral("X"));
    // The second team's captain is flighted "B", while the first keeps "X".
    data.rows[2].flight = QStringLiteral("B");
    Tqrchoofrmprt flighted(std::move(data));
    // The marks point into the prepared pages: those are kept for as long as the marks are read.
    const report::PageModel flightedPages = flighted.report().prepare();
    const auto marks = flightedPages.pages[0].itemsNamed(QStringLiteral("Mark"));
    ASSERT_EQ(marks.size(), 4u);
    // With teams and flights in play, the first captain (flight X) shows "*", a partner shows
    // nothing, and the second captain shows "B".
    EXPECT_EQ(marks[0]->text, "*");
    EXPECT_EQ(marks[1]->text, "");
    EXPECT_EQ(marks[2]->text, "B");

    Tqrchoofrmprt empty(field(0, 1));
    const report::PageModel pages = empty.report().prepare();
    // An empty roster still prints one page carrying the team-size line, but no names.
    ASSERT_EQ(pages.pageCount(), 1);
    EXPECT_NE(pages.pages[0].findText(QStringLiteral("Individual Event")), nullptr);
    EXPECT_TRUE(pages.pages[0].itemsNamed(QStringLiteral("ZNAME")).empty());
}

TEST(FieldOfPlayersReport, ItsPdfReadsBack)
{
    FieldReportData data = field(3, 1);
    data.title = fieldTitle(true);
    Tqrchoofrmprt report(std::move(data));
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("field.pdf"));
    QString error;
    ASSERT_TRUE(report::exportPdf(report.report().prepare(), file, &error)) << error.toStdString();
    QProcess text;
    // The PDF goes through pdftotext with layout to standard output. waitForFinished returns false
    // if the program cannot start or runs past 30 seconds.
    text.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), file, QStringLiteral("-")});
    ASSERT_TRUE(text.waitForFinished(30000));
    const QString read = QString::fromUtf8(text.readAllStandardOutput());
    for (const char* expected : {"Field of Players (before team draw)", "Individual Event", "T03 P1", "Tourn Index"})
        EXPECT_TRUE(read.contains(QString::fromLatin1(expected))) << expected << "\n" << read.toStdString();
}

} // namespace

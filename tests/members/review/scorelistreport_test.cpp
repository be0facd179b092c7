// The score list report: its page model and a rendered PDF read back.
#include "core/report/ReportExport.h"
#include "members/review/TQRListForm.h"

#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace pinvale {
namespace {

// Builds a list of `postings` postings dated one day apart from 3/1/2025. The first two differ
// from the rest in the third and fourth key members and have no gross score. Differentials climb
// by one from 1.3, so three postings give 1.3, 2.3 and 3.3.
ScoreListData sample(int postings)
{
    ScoreListData data;
    data.playerName = QStringLiteral("Member, Ann");
    data.storedIndex = 14.2;
    data.listName = QStringLiteral("Tuesday Men");
    // The list index -1.24 is printed to one place as -1.2 in the ListIndex line, and it is the
    // base of the course handicap checked below.
    data.list.index = -1.24;
    for (int i = 0; i < postings; ++i) {
        HdcpPosting p;
        p.key = {12, QDate(2025, 3, 1).addDays(i), i < 2 ? 100 + i : 1, i < 2 ? 0 : 1, 0};
        p.course = QStringLiteral("Course %1").arg(i + 1);
        // For three postings, i = 2 is the only one with a gross, 90 + 2 = 92, so the report
        // prints "", "" and "92".
        p.gross = i < 2 ? std::nullopt : std::optional<int>(90 + i);
        p.adjusted = 88 + i;
        p.rating = 70.5;
        p.slope = 130;
        p.differential = 1.3 + i;
        data.list.postings.push_back(p);
    }
    return data;
}

// Gathers the text of every item with the given name, page by page in order, so its size is how
// many times that field was laid out over the whole report.
QStringList textsNamed(const report::PageModel& model, const QString& name)
{
    QStringList texts;
    for (const report::Page& page : model.pages)
        for (const report::PageItem* item : page.itemsNamed(name))
            texts << item->text;
    return texts;
}

TEST(ScoreListReport, TitleHeadingsAndOneLinePerPostingInListOrder)
{
    TQRListForm form(sample(3));
    const report::PageModel model = form.prepare();
    // This is an ASSERT because pages.front() below needs at least one page.
    ASSERT_EQ(model.pageCount(), 1);
    const report::Page& page = model.pages.front();
    EXPECT_EQ(page.paper, report::Paper::Letter);
    EXPECT_EQ(page.orientation, report::Orientation::Portrait);
    EXPECT_EQ(textsNamed(model, QStringLiteral("PlayerName")), QStringList{QStringLiteral("Member, Ann")});
    EXPECT_EQ(textsNamed(model, QStringLiteral("StoredIndex")),
              QStringList{QStringLiteral("Current USGA HDCP Index....14.2")});
    EXPECT_EQ(textsNamed(model, QStringLiteral("ListIndex")),
              QStringList{QStringLiteral("Tuesday Men HDCP Index....-1.2")});
    EXPECT_EQ(textsNamed(model, QStringLiteral("Heading")),
              (QStringList{"Date", "Course Name", "Gross", "Adjusted", "Rating", "Slope", "Differential",
                           "Crs Hdcp"}));
    EXPECT_EQ(textsNamed(model, QStringLiteral("CRS_NAME")),
              (QStringList{"Course 1", "Course 2", "Course 3"}));
    // Dates print as month/day/year with no leading zeros.
    EXPECT_EQ(textsNamed(model, QStringLiteral("PLYFLD")).front(), QStringLiteral("3/1/2025"));
    EXPECT_EQ(textsNamed(model, QStringLiteral("GRS_SCORE")), (QStringList{"", "", "92"}));
    EXPECT_EQ(textsNamed(model, QStringLiteral("CRS_RATING")).front(), QStringLiteral("70.5"));
    EXPECT_EQ(textsNamed(model, QStringLiteral("DIFFERENTIAL")), (QStringList{"1.3", "2.3", "3.3"}));
    // -1.24 x 130 / 113 = -1.43: -1
    EXPECT_EQ(textsNamed(model, QStringLiteral("CRS_CAP")), (QStringList{"-1", "-1", "-1"}));
}

// Eighty postings are more than one Letter page holds, so rows must carry over without any being
// dropped or reordered.
TEST(ScoreListReport, LongListRunsOnToMorePagesKeepingEveryPosting)
{
    TQRListForm form(sample(80));
    const report::PageModel model = form.prepare();
    EXPECT_GT(model.pageCount(), 1);
    const QStringList courses = textsNamed(model, QStringLiteral("CRS_NAME"));
    // This is an ASSERT because last() on an empty list would be undefined.
    ASSERT_EQ(courses.size(), 80);
    EXPECT_EQ(courses.last(), QStringLiteral("Course 80"));
}

// Needs the pdftotext tool on the PATH, because the rendered file is read back through it.
TEST(ScoreListReport, RendersToAReadablePdf)
{
    // The temporary directory and the PDF inside it are removed when `dir` goes out of scope.
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("scores.pdf"));
    TQRListForm form(sample(3));
    QString error;
    ASSERT_TRUE(report::exportPdf(form.prepare(), file, &error)) << error.toStdString();
    QProcess pdftotext;
    // "-layout" keeps each row's columns on one line, and "-" sends the text to standard output,
    // which is read below.
    pdftotext.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), file, QStringLiteral("-")});
    // Waits at most 30 seconds for pdftotext to exit.
    ASSERT_TRUE(pdftotext.waitForFinished(30000));
    const QString text = QString::fromUtf8(pdftotext.readAllStandardOutput());
    // "3/3/2025" is the third posting's date: 3/1 plus two days.
    for (const char* expected : {"Member, Ann", "Current USGA HDCP Index....14.2", "Tuesday Men HDCP Index....-1.2",
                                 "Course Name", "Crs Hdcp", "Course 3", "3/3/2025"})
        EXPECT_TRUE(text.contains(QString::fromLatin1(expected))) << expected << "\n" << text.toStdString();
}

} // namespace
} // namespace pinvale

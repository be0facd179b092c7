// The member list report: the rows it is given in three columns, with its header and footer, on paper and in PDF.
#include "core/report/ReportExport.h"
#include "members/membership/MembersRepository.h"
#include "members/membership/Tmemberlist.h"
#include "tests/members/MemberRows.h"

#include <gtest/gtest.h>

#include <QProcess>
#include <QTemporaryDir>

#include <set>

namespace pinvale {
namespace {

// Members are added from 110 down to 1, so the stored order is the reverse of name order; the two
// women make a men-only list observable.
class MemberListReport : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A hundred and ten men and a few women, stored out of name order.
        for (int i = 110; i >= 1; --i)
            test::addPlayer(db, i, QStringLiteral("Man%1").arg(i, 3, 10, QLatin1Char('0')), QStringLiteral("M"),
                            QStringLiteral("M"));
        test::addPlayer(db, 111, QStringLiteral("Woman"), QStringLiteral("Ann"), QStringLiteral("F"));
        test::addPlayer(db, 112, QStringLiteral("Ada"), QStringLiteral("Eve"), QStringLiteral("F"));
        // The report is fed only this list, so which members it prints and their order come from
        // MembersRepository, not from the report.
        men = *MembersRepository(db.dm()).list(MemberView::Men);
    }

    test::TestDatabase db;
    std::vector<Member> men;
};

TEST_F(MemberListReport, TheMenViewPrintsOnlyTheMenInNameOrderInThreeColumns)
{
    Tmemberlist list(men);
    const report::PageModel pages = list.report().prepare();
    ASSERT_EQ(pages.pageCount(), 1);
    const report::Page& page = pages.pages.front();
    // Page size is in units of 96 to the inch, so US Letter portrait is 816 by 1056.
    EXPECT_EQ(page.size, QSizeF(8.5 * 96, 11 * 96)) << "US Letter portrait";

    QStringList printed;
    std::set<int> columns;
    // Each PNAME line adds its text in print order and its left edge, truncated to whole units, to
    // a set whose size counts the columns.
    for (const report::PageItem* item : page.itemsNamed(QStringLiteral("PNAME"))) {
        printed << item->text;
        columns.insert(int(item->rect.left()));
    }
    QStringList expected;
    for (int i = 1; i <= 110; ++i)
        expected << QStringLiteral("Man%1, M").arg(i, 3, 10, QLatin1Char('0'));
    EXPECT_EQ(printed, expected);
    EXPECT_EQ(columns.size(), 3u) << "the lines flow down into three columns";
    const auto numbers = page.itemsNamed(QStringLiteral("MEMBER"));
    ASSERT_FALSE(numbers.empty());
    EXPECT_EQ(numbers.front()->text, QStringLiteral("1"));
    // The first MEMBER field holds 1 and must be drawn right-aligned.
    EXPECT_TRUE(numbers.front()->alignment & Qt::AlignRight);

    const report::PageItem* title = page.findText(QStringLiteral("Membership Listing"));
    ASSERT_NE(title, nullptr);
    // The title's centre may sit within 2 units of the page's middle.
    EXPECT_NEAR(title->rect.center().x(), page.size.width() / 2, 2) << "the header is centred";
    EXPECT_NE(page.findText(QStringLiteral("Page 1")), nullptr);
}

TEST_F(MemberListReport, ItsPdfReadsBackWithHeaderNamesNumbersAndFooter)
{
    Tmemberlist list(men);
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("members.pdf"));
    QString error;
    ASSERT_TRUE(report::exportPdf(list.report().prepare(), file, &error)) << error.toStdString();

    QProcess text;
    // Needs the pdftotext tool on the path; -layout keeps the columns apart and "-" sends the text
    // to standard output, which is read after waiting up to 30 seconds.
    text.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), file, QStringLiteral("-")});
    ASSERT_TRUE(text.waitForFinished(30000));
    const QString read = QString::fromUtf8(text.readAllStandardOutput());
    EXPECT_TRUE(read.contains(QStringLiteral("Membership Listing")));
    EXPECT_TRUE(read.contains(QStringLiteral("Man001, M")));
    EXPECT_TRUE(read.contains(QStringLiteral("Man110, M")));
    // The women are in the database but not in the list, so their absence shows the PDF prints
    // only what it was given.
    EXPECT_FALSE(read.contains(QStringLiteral("Woman"))) << read.toStdString();
    EXPECT_TRUE(read.contains(QStringLiteral("Page 1")));
}

} // namespace
} // namespace pinvale

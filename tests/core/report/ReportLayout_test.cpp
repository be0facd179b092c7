// Layout of small reports into the page model: pages, breaks, bands on the right pages, groups, columns.
#include "core/report/Report.h"
#include "core/report/ReportRun.h"

#include <gtest/gtest.h>

#include <QStringList>

using namespace pinvale::report;

namespace {

// Letter portrait at 96 per inch without margins: the printable area is 816 x 1056 design pixels.
struct SmallReport
{
    Report report;
    QStringList names;
    int index = -1;

    // Data rows are "Row 1" to "Row n". A report built with zero records still has a detail band;
    // it just never prints.
    explicit SmallReport(int records, double detailHeight = 100)
    {
        report.page.margins = Margins::all(0);
        for (int i = 1; i <= records; ++i)
            names << QStringLiteral("Row %1").arg(i);
        // The index starts at -1, so the first call lands on record 0. The source keeps counting
        // across runs unless something resets it, as PreparingTwiceGivesTheSamePages does.
        report.setDataSource([this] { return ++index < names.size(); });
        Band& detail = report.detail();
        detail.height = detailHeight;
        // The text sits 10 pixels into its band, so a row's text top is always its band's top plus
        // 10.
        TextItem& text = detail.addText(QStringLiteral("name"), QRectF(10, 10, 300, 20), QString(),
                                        ReportFont::arial(10));
        detail.beforePrint = [this, &text](Band&) {
            text.text = names[index];
            return true;
        };
    }
};

// The page (from 1) holding a text, 0 when none does.
int pageOf(const PageModel& model, const QString& text)
{
    return model.pageOfText(text);
}

} // namespace

TEST(ReportLayout, DetailBandsFillPagesAndBreakWhenTheNextOneDoesNotFit)
{
    // Ten rows use 1000 of the 1056 pixels and an eleventh would need 1100, so 25 rows fill pages
    // of 10, 10 and 5.
    SmallReport r(25); // ten rows of 100 fit on a page of 1056
    const PageModel model = r.report.prepare();
    ASSERT_EQ(model.pageCount(), 3);
    EXPECT_EQ(pageOf(model, "Row 10"), 1);
    EXPECT_EQ(pageOf(model, "Row 11"), 2);
    EXPECT_EQ(pageOf(model, "Row 25"), 3);
    EXPECT_EQ(model.pages[2].bandCount("detail"), 5);
    // Second row of a page sits one band lower, measured from the printable top.
    const PageItem* row12 = model.pages[1].findText("Row 12");
    ASSERT_NE(row12, nullptr);
    // Row 12 is the second row on page 2: one band of 100 down, plus the item's own offset of 10.
    EXPECT_DOUBLE_EQ(row12->rect.top(), 100 + 10);
    EXPECT_EQ(row12->band, "detail");
}

TEST(ReportLayout, MarginsAndPaperGiveThePrintableAreaInDesignPixels)
{
    // Legal landscape is 14 x 8.5 inches at 120 per inch. A margin of 25.4 mm is one inch, so the
    // printable area starts at 120 and is 12 x 6.5 inches.
    PageSetup setup;
    setup.paper = Paper::Legal;
    setup.orientation = Orientation::Landscape;
    setup.designDpi = 120;
    setup.margins = Margins::all(25.4);
    EXPECT_DOUBLE_EQ(setup.pageSize().width(), 14 * 120);
    EXPECT_DOUBLE_EQ(setup.pageSize().height(), 8.5 * 120);
    EXPECT_DOUBLE_EQ(setup.printableRect().left(), 120);
    EXPECT_DOUBLE_EQ(setup.printableWidth(), 12 * 120);
    EXPECT_DOUBLE_EQ(setup.printableHeight(), 6.5 * 120);

    // Hundredths of an inch become millimetres: 25 is 0.25 inch, which is 6.35 mm, and 50 is 12.7
    // mm.
    const Margins stored = Margins::fromHundredthsOfInch(25, 50, 0, 0);
    EXPECT_DOUBLE_EQ(stored.left, 6.35);
    EXPECT_DOUBLE_EQ(stored.top, 12.7);

    setup.paper = Paper::A5;
    // The orientation is still landscape, so the A5 page width is the long side of 210 mm,
    // converted at 120 per inch.
    EXPECT_NEAR(setup.pageSize().width(), 210 / 25.4 * 120, 1e-9);
}

TEST(ReportLayout, EmptyDataGivesOnePageWithHeaderAndFooterOnly)
{
    // No records at all, yet one page must still be made to carry the header and the footer.
    SmallReport r(0);
    r.report.pageHeader().height = 40;
    r.report.pageFooter().height = 30;
    const PageModel model = r.report.prepare();
    ASSERT_EQ(model.pageCount(), 1);
    EXPECT_TRUE(model.pages[0].hasBand("pageHeader"));
    EXPECT_TRUE(model.pages[0].hasBand("pageFooter"));
    EXPECT_FALSE(model.pages[0].hasBand("detail"));
}

TEST(ReportLayout, PullDataEndsWhenTheReportSaysSo)
{
    Report report;
    int asked = 0;
    // The report decides per item: it stops at the first item it does not want, though more exist.
    const QList<int> amounts{5, 3, 0, 7};
    // The source returns false at the first zero amount. The calls see 5, 3 and then 0, so two
    // detail bands print, three amounts are read, and the 7 is never reached.
    report.setDataSource([&] { return asked < amounts.size() && amounts[asked++] > 0; });
    report.detail().height = 20;
    const PageModel model = report.prepare();
    EXPECT_EQ(model.pages[0].bandCount("detail"), 2);
    EXPECT_EQ(asked, 3);
}

TEST(ReportLayout, PageHeaderAndFooterFollowTheirPageRules)
{
    struct Case
    {
        const char* what;
        PageRule header;
        PageRule footer;
        QList<bool> headerOn;
        QList<bool> footerOn;
    };
    // Each case lists, per page, whether the header and the footer should print. The layout with
    // 25 rows always gives three pages.
    const Case cases[] = {
        {"every page", PageRule::EveryPage, PageRule::EveryPage, {true, true, true}, {true, true, true}},
        {"first-page header, last-page footer", PageRule::FirstOnly, PageRule::LastOnly, {true, false, false},
         {false, false, true}},
        {"header not on the first page, footer not on the last", PageRule::NotFirst, PageRule::NotLast,
         {false, true, true}, {true, true, false}},
        {"footer on the first page only, header everywhere", PageRule::EveryPage, PageRule::FirstOnly,
         {true, true, true}, {true, false, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SmallReport r(25);
        r.report.pageHeader().height = 20;
        r.report.pageHeader().pageRule = c.header;
        r.report.pageFooter().height = 20;
        r.report.pageFooter().pageRule = c.footer;
        const PageModel model = r.report.prepare();
        ASSERT_EQ(model.pageCount(), 3);
        for (int p = 0; p < 3; ++p) {
            EXPECT_EQ(model.pages[p].hasBand("pageHeader"), c.headerOn[p]) << "page " << p + 1;
            EXPECT_EQ(model.pages[p].hasBand("pageFooter"), c.footerOn[p]) << "page " << p + 1;
        }
    }
}

TEST(ReportLayout, PageFooterSitsAtTheFootAndKeepsItsRoomFree)
{
    SmallReport r(10);
    r.report.page.margins = Margins::all(25.4); // printable 96..960 high: 864
    Band& footer = r.report.pageFooter();
    footer.height = 80;
    footer.addPageNumber(QStringLiteral("pageNo"), QRectF(0, 0, 200, 20), QStringLiteral("Page {page} of {pages}"),
                         ReportFont::arial(9));
    const PageModel model = r.report.prepare();
    // 864 - 80 leaves room for seven rows of 100.
    ASSERT_EQ(model.pageCount(), 2);
    // 864 - 80 = 784 fits seven rows of 100 (700), and an eighth would need 800. That leaves three
    // rows for page 2.
    EXPECT_EQ(model.pages[0].bandCount("detail"), 7);
    const PageItem* number = model.pages[1].findItem("pageNo");
    ASSERT_NE(number, nullptr);
    EXPECT_EQ(number->text, "Page 2 of 2");
    // The footer's top is the bottom of the printable area minus the footer height: 960 - 80 =
    // 880. It does not follow right after the last row.
    EXPECT_DOUBLE_EQ(number->rect.top(), 960 - 80);
    // The first page already knows the total of two pages, so {pages} must be filled in after the
    // whole layout is done.
    EXPECT_EQ(model.pages[0].findItem("pageNo")->text, "Page 1 of 2");
}

TEST(ReportLayout, TitleBandPrintsOnTheFirstPageBelowThePageHeader)
{
    SmallReport r(15);
    r.report.pageHeader().height = 50;
    r.report.titleBand().height = 70;
    r.report.titleBand().addText(QStringLiteral("heading"), QRectF(0, 0, 400, 30), QStringLiteral("Tee Roster"),
                                 ReportFont::arial(14, true));
    const PageModel model = r.report.prepare();
    ASSERT_EQ(model.pageCount(), 2);
    EXPECT_EQ(model.pages[0].bandCount("title"), 1);
    EXPECT_EQ(model.pages[1].bandCount("title"), 0);
    // The title follows the 50-high page header directly, and the detail rows start below the
    // title.
    EXPECT_DOUBLE_EQ(model.pages[0].findText("Tee Roster")->rect.top(), 50);
    // 1056 - 50 - 70 leaves room for nine rows on the first page, ten on the second.
    EXPECT_EQ(model.pages[0].bandCount("detail"), 9);
}

TEST(ReportLayout, GroupHeadersPrintAtEveryGroupChangeAndFootersCloseEachGroup)
{
    SmallReport r(7);
    const QStringList teams{"A", "A", "B", "B", "B", "C", "C"};
    // The group key is read from the current record, so the group changes whenever the team at
    // r.index differs from the one before.
    Group& group = r.report.addGroup(QStringLiteral("team"), [&] { return QVariant(teams[r.index]); });
    Band& header = group.header();
    header.height = 30;
    TextItem& label = header.addText(QStringLiteral("teamLabel"), QRectF(0, 0, 200, 20), {}, ReportFont::arial(10));
    header.beforePrint = [&](Band&) {
        label.text = QStringLiteral("Team ") + teams[r.index];
        return true;
    };
    int footers = 0;
    group.addFooter(20).beforePrint = [&](Band&) {
        ++footers;
        return true;
    };
    r.report.detail().height = 50;
    const PageModel model = r.report.prepare();
    ASSERT_EQ(model.pageCount(), 1);
    const Page& page = model.pages[0];
    EXPECT_EQ(page.bandCount("team"), 3);
    EXPECT_EQ(page.bandCount("teamFooter"), 3);
    // The footer's handler runs once per closed group, including the last group, which is closed
    // when the data ends.
    EXPECT_EQ(footers, 3);
    // Bands in print order: header A, two rows, footer, header B...
    QStringList order;
    for (const PlacedBand& band : page.bands)
        order << band.name;
    // Three headers of 30, three footers of 20 and seven rows of 50 make 500 pixels, which fits on
    // one page.
    EXPECT_EQ(order.mid(0, 5), (QStringList{"team", "detail", "detail", "teamFooter", "team"}));
    EXPECT_LT(page.findText("Team B")->rect.top(), page.findText("Row 3")->rect.top());
    EXPECT_GT(page.findText("Team B")->rect.top(), page.findText("Row 2")->rect.top());
}

TEST(ReportLayout, NestedGroupsRestartInnerHeadersWhenAnOuterKeyChanges)
{
    SmallReport r(4);
    const QStringList flights{"A", "A", "B", "B"};
    const QStringList teams{"1", "2", "2", "2"}; // team 2 continues into flight B, yet its header prints again
    r.report.addGroup(QStringLiteral("flight"), [&] { return QVariant(flights[r.index]); }).header().height = 10;
    r.report.addGroup(QStringLiteral("team"), [&] { return QVariant(teams[r.index]); }).header().height = 10;
    const PageModel model = r.report.prepare();
    // The flight changes once (A to B), so its header prints twice. Team headers print for team 1,
    // for team 2, and again for team 2 when flight B starts: 3 in all.
    EXPECT_EQ(model.pages[0].bandCount("flight"), 2);
    EXPECT_EQ(model.pages[0].bandCount("team"), 3);
}

TEST(ReportLayout, ForcedBreaksStartNewPagesButABreakOnAnEmptyPageIsIgnored)
{
    SmallReport r(6);
    const QStringList teams{"A", "A", "B", "C", "C", "C"};
    Group& group = r.report.addGroup(QStringLiteral("team"), [&] { return QVariant(teams[r.index]); });
    group.header().height = 20;
    group.header().newPageBefore = true; // the first group starts on the empty first page: no blank page
    r.report.pageHeader().height = 40;    // a page header alone does not make a page used
    const PageModel model = r.report.prepare();
    // Rows 1 and 2 (team A) are on page 1, row 3 (team B) opens page 2, and rows 4 to 6 (team C)
    // open page 3.
    ASSERT_EQ(model.pageCount(), 3);
    EXPECT_EQ(pageOf(model, "Row 1"), 1);
    EXPECT_EQ(pageOf(model, "Row 3"), 2);
    EXPECT_EQ(pageOf(model, "Row 6"), 3);
}

TEST(ReportLayout, BreakAfterTheLastBandAddsNoEmptyPage)
{
    SmallReport r(3);
    // A break after every row asks for a new page three times, but the one after the last row must
    // not leave a blank fourth page.
    r.report.detail().newPageAfter = true;
    const PageModel model = r.report.prepare();
    ASSERT_EQ(model.pageCount(), 3);
    EXPECT_EQ(pageOf(model, "Row 3"), 3);
}

TEST(ReportLayout, HandlersRequestBreaksBeforeTheNextBand)
{
    SmallReport r(7);
    // Every third row starts a page, as a report that counts its own rows per page does.
    auto fill = r.report.detail().beforePrint;
    // The wrapper keeps the original handler and calls it after asking for a break. The break
    // happens before rows 4 and 7 (index 3 and 6), which gives pages of 3, 3 and 1 rows.
    r.report.detail().beforePrint = [&, fill](Band& band) {
        if (r.index > 0 && r.index % 3 == 0)
            r.report.run()->newPage();
        return fill(band);
    };
    const PageModel model = r.report.prepare();
    ASSERT_EQ(model.pageCount(), 3);
    EXPECT_EQ(pageOf(model, "Row 3"), 1);
    EXPECT_EQ(pageOf(model, "Row 4"), 2);
    EXPECT_EQ(pageOf(model, "Row 7"), 3);
    // run() gives the current run only while prepare() is working; once prepare() returns it is
    // null again.
    EXPECT_EQ(r.report.run(), nullptr);
}

TEST(ReportLayout, BandsLeftOutByTheirHandlersTakeNoRoom)
{
    SmallReport r(4);
    auto fill = r.report.detail().beforePrint;
    // Record index 1 (Row 2) is refused before fill runs. Its text is never set and its band takes
    // no height, so Row 3 lands at 100 + 10.
    r.report.detail().beforePrint = [&, fill](Band& band) { return r.index != 1 && fill(band); };
    const PageModel model = r.report.prepare();
    EXPECT_EQ(model.pages[0].bandCount("detail"), 3);
    EXPECT_EQ(pageOf(model, "Row 2"), 0);
    EXPECT_DOUBLE_EQ(model.pages[0].findText("Row 3")->rect.top(), 110);
}

TEST(ReportLayout, ChildBandsPrintOnlyWhileTheirConditionHolds)
{
    SmallReport r(5, 40);
    Band& spacer = r.report.detail().addChild(QStringLiteral("spacer"), 25);
    // (index + 1) even means after rows 2 and 4, so two spacers print out of five rows. Each
    // spacer comes straight after its detail band.
    spacer.condition = [&] { return (r.index + 1) % 2 == 0; }; // after every second row
    const PageModel model = r.report.prepare();
    const Page& page = model.pages[0];
    EXPECT_EQ(page.bandCount("spacer"), 2);
    ASSERT_GE(page.bands.size(), 4u);
    EXPECT_EQ(page.bands[1].name, "detail");
    EXPECT_EQ(page.bands[2].name, "spacer");
    // Row 3 sits below two rows of 40 and the spacer of 25 after row 2, plus its own offset of 10.
    EXPECT_DOUBLE_EQ(page.findText("Row 3")->rect.top(), 40 + 40 + 25 + 10);
}

TEST(ReportLayout, SummaryFollowsTheLastRowOrMovesToANewPage)
{
    {
        SmallReport r(3);
        r.report.summary().height = 60;
        const PageModel model = r.report.prepare();
        ASSERT_EQ(model.pageCount(), 1);
        // With three rows of 100 the summary starts right after them, at 300.
        EXPECT_DOUBLE_EQ(model.pages[0].bands.back().rect.top(), 300);
    }
    {
        // Ten rows use 1000 of 1056, and a 60-high summary would end at 1060, so it moves to a
        // second page.
        SmallReport r(10); // the page is full
        r.report.summary().height = 60;
        const PageModel model = r.report.prepare();
        ASSERT_EQ(model.pageCount(), 2);
        EXPECT_TRUE(model.pages[1].hasBand("summary"));
    }
}

TEST(ReportLayout, DetailFlowsDownAColumnThenAcrossThenToTheNextPage)
{
    SmallReport r(23);
    r.report.page.columns = 3;
    // The column pitch is 260 + 18 = 278, so each later column's texts move right by 278.
    r.report.page.columnSpacing = 18; // column width (816 - 36) / 3 = 260
    r.report.pageHeader().height = 56;
    r.report.columnHeader().height = 100;
    r.report.columnHeader().addText(QStringLiteral("heading"), QRectF(0, 0, 100, 20), QStringLiteral("Name"),
                                    ReportFont::arial(10));
    // Per column: 1056 - 56 - 100 = 900, nine rows.
    const PageModel model = r.report.prepare();
    ASSERT_EQ(model.pageCount(), 1);
    const Page& page = model.pages[0];
    // The column header prints once at the top of each of the three columns.
    EXPECT_EQ(page.bandCount("columnHeader"), 3);
    const PageItem* row1 = page.findText("Row 1");
    const PageItem* row9 = page.findText("Row 9");
    const PageItem* row10 = page.findText("Row 10");
    const PageItem* row19 = page.findText("Row 19");
    EXPECT_DOUBLE_EQ(row1->rect.left(), 10);
    EXPECT_DOUBLE_EQ(row9->rect.left(), 10);
    // Row 10 starts the second column at the same height as row 1: a column fills downward before
    // the next one starts.
    EXPECT_DOUBLE_EQ(row10->rect.left(), 10 + 278);
    EXPECT_DOUBLE_EQ(row10->rect.top(), row1->rect.top());
    EXPECT_DOUBLE_EQ(row19->rect.left(), 10 + 2 * 278);
    for (const PlacedBand& band : page.bands) {
        if (band.name == "detail") {
            EXPECT_DOUBLE_EQ(band.rect.width(), 260);
        }
    }

    // No column spacing is set here. With 1056 - 56 - 100 = 900 per column, nine rows fit per
    // column and 27 fill the page, so row 28 opens page 2 in its first column.
    SmallReport more(28);
    more.report.page.columns = 3;
    more.report.pageHeader().height = 56;
    more.report.columnHeader().height = 100;
    const PageModel two = more.report.prepare();
    ASSERT_EQ(two.pageCount(), 2);
    EXPECT_EQ(pageOf(two, "Row 27"), 1);
    EXPECT_EQ(pageOf(two, "Row 28"), 2);
    EXPECT_DOUBLE_EQ(two.pages[1].findText("Row 28")->rect.left(), 10);
}

TEST(ReportLayout, ARequestedColumnBreakMovesOnAndFromTheLastColumnStartsAPage)
{
    // Two columns with the default height of 100: column breaks are asked for before rows 3 and 5
    // (index 2 and 4), so rows 1-2 go in column one and rows 3-4 in column two. Asking from the
    // last column moves row 5 to a new page.
    SmallReport r(5);
    r.report.page.columns = 2;
    auto fill = r.report.detail().beforePrint;
    r.report.detail().beforePrint = [&, fill](Band& band) {
        if (r.index == 2 || r.index == 4)
            r.report.run()->newColumn();
        return fill(band);
    };
    const PageModel model = r.report.prepare();
    ASSERT_EQ(model.pageCount(), 2);
    EXPECT_EQ(model.pages[0].findText("Row 3")->rect.top(), model.pages[0].findText("Row 1")->rect.top());
    EXPECT_GT(model.pages[0].findText("Row 3")->rect.left(), model.pages[0].findText("Row 1")->rect.left());
    EXPECT_EQ(pageOf(model, "Row 5"), 2);
}

TEST(ReportLayout, StretchingBandsGrowWithTheirWrappedText)
{
    Report report;
    report.page.margins = Margins::all(0);
    // A fixed count of two records takes the place of a data source. The handler tells the records
    // apart by recordNumber(), which starts at 1.
    report.setRecordCount(2);
    Band& detail = report.detail();
    detail.height = 30;
    detail.stretch = true;
    TextItem& text = detail.addText(QStringLiteral("body"), QRectF(0, 5, 120, 20), {}, ReportFont::arial(10));
    text.wordWrap = true;
    detail.beforePrint = [&](Band&) {
        text.text = report.run()->recordNumber() == 1
                        ? QStringLiteral("short")
                        : QStringLiteral("a much longer text that cannot fit on one line of this narrow box, "
                                         "so it wraps over several lines and makes its band taller");
        return true;
    };
    const PageModel model = report.prepare();
    const Page& page = model.pages[0];
    ASSERT_EQ(page.bands.size(), 2u);
    EXPECT_DOUBLE_EQ(page.bands[0].rect.height(), 30);
    // The long text wraps over more than three lines in the 120-wide box, so the stretched band
    // must grow past twice its design height of 30.
    EXPECT_GT(page.bands[1].rect.height(), 60);
    // itemsNamed() returns the body items in print order; index 1 is the second record's.
    const PageItem* wrapped = page.itemsNamed("body")[1];
    EXPECT_GT(wrapped->lines.size(), 3u);
}

TEST(ReportLayout, BandFramesAndBackgroundsBecomePageItems)
{
    Report report;
    report.setRecordCount(1);
    report.detail().height = 50;
    // The test counts three rules from this frame and none for the bottom, and expects each rule
    // in the frame's colour.
    report.detail().frame = BandFrame{true, false, true, true, 2, Qt::blue};
    report.detail().background = QColor(0xF1, 0xF2, 0xE1);
    report.detail().addCircle(QStringLiteral("tee"), QRectF(5, 5, 10, 10), Qt::white);
    report.detail().addImage(QStringLiteral("logo"), QRectF(20, 5, 40, 40));
    const PageModel model = report.prepare();
    const Page& page = model.pages[0];
    int rules = 0, fills = 0;
    for (const PageItem& item : page.items) {
        if (item.kind == ReportItem::Kind::Line && item.band == "detail") {
            ++rules;
            EXPECT_EQ(item.penColor, QColor(Qt::blue));
        }
        // The background is laid out as a filled shape item, found here by its colour.
        if (item.kind == ReportItem::Kind::Shape && item.fill == QColor(0xF1, 0xF2, 0xE1))
            ++fills;
    }
    EXPECT_EQ(rules, 3); // no bottom rule
    EXPECT_EQ(fills, 1);
    ASSERT_NE(page.findItem("tee"), nullptr);
    EXPECT_EQ(page.findItem("tee")->shape, ShapeItem::Shape::Ellipse);
}

TEST(ReportLayout, HiddenItemsAndDisabledBandsPrintNothing)
{
    SmallReport r(2);
    r.report.pageHeader().height = 30;
    // A disabled header takes no room as well as printing nothing, so row 1 stays at 0 + 10.
    r.report.pageHeader().enabled = false;
    TextItem& extra = r.report.detail().addText(QStringLiteral("extra"), QRectF(0, 50, 50, 20),
                                                QStringLiteral("hidden"), ReportFont::arial(8));
    extra.visible = false;
    const PageModel model = r.report.prepare();
    EXPECT_FALSE(model.pages[0].hasBand("pageHeader"));
    EXPECT_EQ(model.pageOfText("hidden"), 0);
    EXPECT_DOUBLE_EQ(model.pages[0].findText("Row 1")->rect.top(), 10);
}

TEST(ReportLayout, PreparingTwiceGivesTheSamePages)
{
    SmallReport r(12);
    // The report's beforePrint runs at the start of each prepare(). Resetting the index there lets
    // the second run read all 12 records again instead of none.
    r.report.beforePrint = [&](ReportRun&) { r.index = -1; };
    const PageModel first = r.report.prepare();
    const PageModel second = r.report.prepare();
    ASSERT_EQ(first.pageCount(), second.pageCount());
    EXPECT_EQ(first.pages[1].texts(), second.pages[1].texts());
}

TEST(ReportLayout, ABreakAskedForByTheDataSourceIsTakenBeforeTheNextBandsHandlerRuns)
{
    Report report;
    report.page.columns = 2;
    int record = 0;
    QList<int> columnsSeen;
    // Asking for a new column while fetching record 3 must take effect before that record's band
    // handler runs. The handler therefore sees column 1 already for record 3, which gives 0, 0, 1,
    // 1.
    report.setDataSource([&] {
        ++record;
        if (record == 3)
            report.run()->newColumn(); // a column of two rows, as a report counting its rows does
        // Calls 1 to 4 return true and the fifth ends the data, so four records print.
        return record <= 4;
    });
    report.detail().height = 50;
    report.detail().beforePrint = [&](Band& band) {
        columnsSeen << report.run()->column();
        // Only the bands in the second column get a left rule, one each for records 3 and 4, which
        // is the 2 counted below.
        band.frame.left = report.run()->column() == 1; // a rule on the second column's left edge
        return true;
    };
    const PageModel model = report.prepare();
    EXPECT_EQ(columnsSeen, (QList<int>{0, 0, 1, 1}));
    int rules = 0;
    for (const PageItem& item : model.pages[0].items)
        rules += item.kind == ReportItem::Kind::Line ? 1 : 0;
    EXPECT_EQ(rules, 2);
}

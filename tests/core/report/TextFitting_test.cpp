// Font fitting, text measuring and text placement in the page model.
#include "core/report/Report.h"
#include "core/report/TextMeasure.h"

#include <gtest/gtest.h>

using namespace pinvale::report;

TEST(TextMeasure, WidthsScaleWithTheDesignResolutionAndTheFontSize)
{
    const QString text = QStringLiteral("Closest to the Pin");
    // Expected scaling: 120 dpi against 96 dpi gives widths 1.25 times as large, 20 points against
    // 10 gives 2.0, and bold is wider.
    const double at96 = TextMeasure(ReportFont::arial(10), 96).width(text);
    const double at120 = TextMeasure(ReportFont::arial(10), 120).width(text);
    const double double96 = TextMeasure(ReportFont::arial(20), 96).width(text);
    EXPECT_GT(at96, 50);
    EXPECT_NEAR(at120 / at96, 1.25, 0.01);
    EXPECT_NEAR(double96 / at96, 2.0, 0.02);
    EXPECT_GT(TextMeasure(ReportFont::arial(10, true), 96).width(text), at96);
}

TEST(TextMeasure, WrapsAtWordsAndKeepsExplicitLineBreaks)
{
    const TextMeasure measure(ReportFont::arial(10), 96);
    const QStringList lines =
        measure.wrap(QStringLiteral("one two three four five six seven eight nine ten\nlast"), 100);
    ASSERT_GE(lines.size(), 3);
    EXPECT_EQ(lines.last(), "last");
    for (const QString& line : lines)
        EXPECT_LE(measure.width(line), 100.5) << line.toStdString();
    EXPECT_EQ(lines.join(u' ').simplified(), "one two three four five six seven eight nine ten last");
}

namespace {

// One text item in a one-record report; returns the laid-out item.
PageItem layOut(const std::function<void(TextItem&)>& setUp, int dpi = 96)
{
    // Zero margins put the item's 10..50 high box at x 100..500 on the page, the figures the
    // alignment tests below compare against (300 is its centre).
    Report report;
    report.page.designDpi = dpi;
    report.page.margins = Margins::all(0);
    report.setRecordCount(1);
    report.detail().height = 100;
    TextItem& item = report.detail().addText(QStringLiteral("item"), QRectF(100, 10, 400, 40), QString(),
                                             ReportFont::arial(10));
    setUp(item);
    const PageModel model = report.prepare();
    // Returns a copy of the laid-out item found by its name "item".
    return *model.pages[0].findItem("item");
}

} // namespace

TEST(TextItemLayout, FittedFontsStayWithinTheirSizesAndWidth)
{
    const QString longName = QStringLiteral("Sponsored by Fairway Hardware and Garden Centre of Pinvale Valley");
    struct Case
    {
        const char* what;
        QString text;
        // Smallest and largest point size allowed and the width the text must fit.
        int min, max;
        double width;
    };
    const Case cases[] = {
        {"short text grows to the maximum", QStringLiteral("Club"), 10, 20, 300},
        {"long text stops where it fills the width", longName, 10, 26, 300},
        {"very long text keeps the minimum", longName + longName, 10, 20, 200},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const PageItem item = layOut([&](TextItem& t) {
            t.text = c.text;
            t.fitFont(c.min, c.max, c.width);
        });
        const int size = int(item.font.pointSize);
        EXPECT_GE(size, c.min);
        EXPECT_LE(size, c.max);
        const double width = TextMeasure(item.font, 96).width(c.text);
        // Only above the minimum must the text fit; at the minimum it may run wider than the
        // width, as the very long case does.
        if (size > c.min) {
            EXPECT_LE(width, c.width + 0.01);
        }
        // The size chosen is the largest that fits: one point more would be too wide, unless the
        // maximum is already reached.
        if (size < c.max && width <= c.width) {
            EXPECT_GT(TextMeasure(item.font.withSize(size + 1), 96).width(c.text), c.width);
        }
        // The item's box is kept within the width even when its text overflows.
        EXPECT_LE(item.rect.width(), c.width + 0.01);
    }
    // "Club" at 10 to 20 points within 300 reaches exactly the maximum, 20.
    EXPECT_EQ(layOut([&](TextItem& t) {
                  t.text = QStringLiteral("Club");
                  t.fitFont(10, 20, 300);
              }).font.pointSize,
              20);
}

TEST(TextItemLayout, AlignmentPlacesLinesInTheirBox)
{
    // A one-line text; left alignment starts at the box's left edge of 100, right alignment ends
    // its line at the right edge of 500, and horizontal centring puts its middle at 300.
    const QString text = QStringLiteral("Tm# 12");
    const double width = TextMeasure(ReportFont::arial(10), 96).width(text);
    const PageItem left = layOut([&](TextItem& t) { t.text = text; });
    const PageItem right = layOut([&](TextItem& t) {
        t.text = text;
        t.alignment = Qt::AlignRight | Qt::AlignTop;
    });
    const PageItem centre = layOut([&](TextItem& t) {
        t.text = text;
        t.alignment = Qt::AlignHCenter | Qt::AlignVCenter;
    });
    ASSERT_EQ(left.lines.size(), 1u);
    EXPECT_DOUBLE_EQ(left.lines[0].origin.x(), 100);
    EXPECT_NEAR(right.lines[0].origin.x() + width, 500, 0.01);
    EXPECT_NEAR(centre.lines[0].origin.x() + width / 2, 300, 0.01);
    // Vertical centring places the line lower than top alignment does.
    EXPECT_GT(centre.lines[0].origin.y(), left.lines[0].origin.y());
}

TEST(TextItemLayout, AutoSizedBoxesFollowTheirTextFromTheirAnchor)
{
    const QString text = QStringLiteral("Round 2");
    const double width = TextMeasure(ReportFont::arial(10), 96).width(text);
    // With autoSize the box shrinks to the text width; right alignment keeps the box's right edge
    // at 500, and the default alignment keeps its left edge at 100.
    const PageItem right = layOut([&](TextItem& t) {
        t.text = text;
        t.autoSize = true;
        t.alignment = Qt::AlignRight;
    });
    EXPECT_NEAR(right.rect.width(), width, 0.01);
    EXPECT_NEAR(right.rect.right(), 500, 0.01);
    const PageItem left = layOut([&](TextItem& t) {
        t.text = text;
        t.autoSize = true;
    });
    EXPECT_NEAR(left.rect.left(), 100, 0.01);
}

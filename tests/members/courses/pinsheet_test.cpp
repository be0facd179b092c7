// Pin positions as stored and shown, the centre offset, and the pin sheet's page model and PDF.
#include "core/report/ReportExport.h"
#include "members/courses/PinLayout.h"
#include "members/courses/TQRPinFrm.h"
#include "tests/members/courses/CourseFixture.h"

#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace pinvale {
namespace {

// One row of the parameterised table: the stored LR and FB columns, either of which may be empty,
// and the placement the editor should open with; the placement's first value is the front count,
// the second the side count, and the third whether that side count runs from the right.
struct StoredCase
{
    // Becomes the test's name through the naming lambda below, so each entry needs a distinct name
    // made of letters and digits only.
    const char* name;
    std::optional<int> lr, fb;
    PinPlacement shown;
};

class StoredPin : public ::testing::TestWithParam<StoredCase>
{
};

// pinFromStored takes the LR column first and the FB column second, while PinPlacement lists the
// front count first.
TEST_P(StoredPin, OpensAs)
{
    EXPECT_EQ(pinFromStored(GetParam().lr, GetParam().fb), GetParam().shown);
}

// An empty column reads as 10; an LR value over 100 means the right side, less 100, so 105 opens
// as right 5 and 101 as right 1, while 100 itself stays on the left as 0. An empty FB beside LR 7
// still gives front 10.
INSTANTIATE_TEST_SUITE_P(Cases, StoredPin,
                         ::testing::Values(StoredCase{"AllEmptyIsLeftTenAndFrontTen", {}, {}, {10, 10, false}},
                                           StoredCase{"LR105IsRightFive", 105, 12, {12, 5, true}},
                                           StoredCase{"LR101IsRightOne", 101, 12, {12, 1, true}},
                                           StoredCase{"LR100IsLeftZero", 100, 12, {12, 0, false}},
                                           StoredCase{"LR7IsLeftSeven", 7, {}, {10, 7, false}}),
                         [](const ::testing::TestParamInfo<StoredCase>& info) { return std::string(info.param.name); });

// storedLR is the inverse of the reading above: a right-side count gains 100, so {10, 5, true}
// stores 105 and right 99 stores 199. Each placement must read back unchanged through
// pinFromStored.
TEST(StoredPin, RightAddsAHundredAndReadsBack)
{
    for (const PinPlacement pin : {PinPlacement{14, 2, false}, PinPlacement{14, 99, true}, PinPlacement{3, 8, true}})
        EXPECT_EQ(pinFromStored(storedLR(pin), pin.front), pin);
    EXPECT_EQ(storedLR({10, 5, true}), 105);
}

// The offset is front minus depth / 2 in integer division: 18 - 15 = 3, and with depth 31 the
// middle is 15, so front 15 gives 0 and front 16 gives 1. Front 5 on depth 30 gives -10. A hole
// with no depth has no offset.
TEST(CentreOffset, IsFrontLessHalfTheDepthTruncated)
{
    EXPECT_EQ(centreOffset(18, 30), 3);
    EXPECT_EQ(centreOffset(15, 31), 0) << "depth 31: the middle is 15";
    EXPECT_EQ(centreOffset(16, 31), 1);
    EXPECT_EQ(centreOffset(5, 30), -10);
    EXPECT_FALSE(centreOffset(5, std::nullopt).has_value());

    // The text puts a plus only before a positive offset on hole 1. Zero is "0" even on hole 1, a
    // negative keeps its minus on any hole, and no offset is an empty string.
    EXPECT_EQ(centreOffsetText(3, 1), QStringLiteral("+3"));
    EXPECT_EQ(centreOffsetText(3, 2), QStringLiteral("3")) << "the plus on hole 1 only";
    EXPECT_EQ(centreOffsetText(3, 18), QStringLiteral("3"));
    EXPECT_EQ(centreOffsetText(-10, 1), QStringLiteral("-10"));
    EXPECT_EQ(centreOffsetText(-10, 7), QStringLiteral("-10"));
    EXPECT_EQ(centreOffsetText(0, 1), QStringLiteral("0"));
    EXPECT_EQ(centreOffsetText(std::nullopt, 1), QString());
}

// Both names are trimmed. The tournament is joined with " * " only when the flag is true, and is
// ignored otherwise.
TEST(PinSheetHeader, AddsTheTournamentAfterAStar)
{
    EXPECT_EQ(pinSheetHeader(QStringLiteral(" Pinvale Golf Club "), false, QStringLiteral("Spring Open")),
              QStringLiteral("Pinvale Golf Club"));
    EXPECT_EQ(pinSheetHeader(QStringLiteral("Pinvale Golf Club "), true, QStringLiteral(" Spring Open ")),
              QStringLiteral("Pinvale Golf Club * Spring Open"));
}

// A course with depth 30 and width 25 on every hole; pins 18 from the front, 6 from the left, hole 2 from the right.
PinSheetData sheet(DepthWidthDisplay display = DepthWidthDisplay::Graphical)
{
    // pins holds one placement per hole in hole order, so index 1 is hole 2.
    PinSheetData data;
    data.course = test::completeCourse();
    // With depth 30 on every hole and pins 18 from the front, each hole's offset is 18 - 15 = 3
    // unless a test changes it.
    test::addGreenSizes(data.course, 30, 25);
    data.pins.fill({18, 6, false});
    data.pins[1] = {18, 9, true};
    data.date = QDate(2024, 7, 13);
    data.header = QStringLiteral("Pinvale Golf Club * Club Championship");
    data.display = display;
    return data;
}

// Keeps the page's order of the items, which the list comparisons below rely on.
QStringList textsNamed(const report::Page& page, const QString& name)
{
    QStringList texts;
    for (const report::PageItem* item : page.itemsNamed(name))
        texts << item->text;
    return texts;
}

// Eighteen detail bands fill three columns of six, and everything fits on one Letter page in
// portrait.
TEST(PinSheet, EighteenHolesInThreeColumnsOnOnePage)
{
    TQRPinFrm form(sheet());
    const report::PageModel pages = form.prepare();
    ASSERT_EQ(pages.pageCount(), 1);
    const report::Page& page = pages.pages.front();
    EXPECT_EQ(page.paper, report::Paper::Letter);
    EXPECT_EQ(page.orientation, report::Orientation::Portrait);

    QStringList labels;
    // Labels run "#1" to "#18" in hole order, matching the order of the detail bands.
    for (int hole = 1; hole <= kHoleCount; ++hole)
        labels << QStringLiteral("#%1").arg(hole);
    EXPECT_EQ(textsNamed(page, QStringLiteral("HoleLabel")), labels);
    // Only detail bands count here; the header and date items are looked up by name instead.
    std::vector<int> columns;
    for (const report::PlacedBand& band : page.bands)
        if (band.kind == report::BandKind::Detail)
            columns.push_back(band.column);
    EXPECT_EQ(columns, (std::vector<int>{0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 2}));

    ASSERT_NE(page.findItem(QStringLiteral("Header")), nullptr);
    EXPECT_EQ(page.findItem(QStringLiteral("Header"))->text, QStringLiteral("Pinvale Golf Club * Club Championship"));
    EXPECT_EQ(page.findItem(QStringLiteral("Date"))->text,
              QLocale().toString(QDate(2024, 7, 13), QLocale::ShortFormat));
    // Every hole draws a green, and the first one found is drawn with a pen width of 2.
    EXPECT_EQ(page.itemsNamed(QStringLiteral("Green")).size(), 18u);
    EXPECT_EQ(page.findItem(QStringLiteral("Green"))->penWidth, 2);
}

// Hole 3 is given depth 31 and front 15, so its offset is 15 - 15 = 0. Hole 4 has front 5 on depth
// 30, giving -10. Hole 5 keeps the default of 3, and hole 1's 3 gains its plus.
TEST(PinSheet, HoleOnesPositiveOffsetHasItsPlusAndTheSideMarkerFollowsTheChoice)
{
    PinSheetData data = sheet();
    data.course.dp[2] = 31;
    data.pins[2] = {15, 6, false};
    data.pins[3] = {5, 6, false};
    TQRPinFrm form(data);
    const report::Page page = form.prepare().pages.front();

    const QStringList offsets = textsNamed(page, QStringLiteral("Offset"));
    ASSERT_EQ(offsets.size(), 18);
    EXPECT_EQ(offsets.mid(0, 5), (QStringList{QStringLiteral("+3"), QStringLiteral("3"), QStringLiteral("0"),
                                              QStringLiteral("-10"), QStringLiteral("3")}));
    // The front number shows the paces from the front, 18, rather than the offset.
    EXPECT_EQ(textsNamed(page, QStringLiteral("FrontNumber")).front(), QStringLiteral("18"));
    // Hole 2 counts from the right: 17 left markers with their paces, one right marker.
    EXPECT_EQ(page.itemsNamed(QStringLiteral("LeftMarker")).size(), 17u);
    // Only hole 2 is placed from the right, so exactly one right number, 9, appears.
    EXPECT_EQ(textsNamed(page, QStringLiteral("RightNumber")), QStringList{QStringLiteral("9")});
    EXPECT_EQ(textsNamed(page, QStringLiteral("LeftNumber")).front(), QStringLiteral("6"));
}

// The graphical choice draws width and depth bars with the width beside its bar. The textual
// choice writes a word and a number for each instead, and no bars.
TEST(PinSheet, DisplayChoicesAndMissingSizes)
{
    const report::Page graphical = TQRPinFrm(sheet()).prepare().pages.front();
    EXPECT_EQ(graphical.itemsNamed(QStringLiteral("WidthBar")).size(), 18u);
    EXPECT_EQ(graphical.itemsNamed(QStringLiteral("DepthBar")).size(), 18u);
    EXPECT_EQ(textsNamed(graphical, QStringLiteral("WidthBarNumber")).front(), QStringLiteral("25"));
    EXPECT_TRUE(graphical.itemsNamed(QStringLiteral("DepthWord")).empty());

    const report::Page textual = TQRPinFrm(sheet(DepthWidthDisplay::Textual)).prepare().pages.front();
    EXPECT_TRUE(textual.itemsNamed(QStringLiteral("WidthBar")).empty());
    EXPECT_TRUE(textual.itemsNamed(QStringLiteral("DepthBar")).empty());
    EXPECT_TRUE(textual.itemsNamed(QStringLiteral("WidthBarNumber")).empty());
    EXPECT_EQ(textual.itemsNamed(QStringLiteral("DepthWord")).size(), 18u);
    EXPECT_EQ(textsNamed(textual, QStringLiteral("WidthWordNumber")).front(), QStringLiteral("25"));
    EXPECT_EQ(textsNamed(textual, QStringLiteral("DepthNumber")).front(), QStringLiteral("30"));

    // Clearing every width removes all four width items. Clearing hole 6's depth removes its depth
    // number and its offset, because the offset is computed from the depth.
    PinSheetData noWidths = sheet(DepthWidthDisplay::Textual);
    noWidths.course.wd.fill(std::nullopt);
    noWidths.course.dp[5].reset();
    const report::Page depthsOnly = TQRPinFrm(noWidths).prepare().pages.front();
    for (const char* item : {"WidthBar", "WidthBarNumber", "WidthWord", "WidthWordNumber"})
        EXPECT_TRUE(depthsOnly.itemsNamed(QString::fromLatin1(item)).empty()) << item;
    EXPECT_EQ(depthsOnly.itemsNamed(QStringLiteral("DepthNumber")).size(), 17u) << "hole 6 has no depth";
    EXPECT_EQ(depthsOnly.itemsNamed(QStringLiteral("Offset")).size(), 17u) << "... and so no offset";
}

// Exports the prepared page to a PDF and reads it back as text through the external pdftotext
// tool, writing to standard output because of "-". The tool must be on the path: if it cannot
// start, waitForFinished returns false within the 30-second limit and the assertion fails.
TEST(PinSheet, RendersToAReadablePdf)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("pins.pdf"));
    QString error;
    ASSERT_TRUE(report::exportPdf(TQRPinFrm(sheet()).prepare(), file, &error)) << error.toStdString();
    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), file, QStringLiteral("-")});
    ASSERT_TRUE(pdftotext.waitForFinished(30000));
    const QString text = QString::fromUtf8(pdftotext.readAllStandardOutput());
    EXPECT_TRUE(text.contains(QStringLiteral("Pinvale Golf Club * Club Championship"))) << text.toStdString();
    for (const char* word : {"#1", "#7", "#13", "#18", "+3"})
        EXPECT_TRUE(text.contains(QString::fromLatin1(word))) << word;
}

} // namespace
} // namespace pinvale

// Rendering: PDF files read back with pdftotext and pdfinfo, page pictures, composite jobs of two resolutions.
#include "core/report/CompositeJob.h"
#include "core/report/Report.h"
#include "core/report/ReportExport.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

using namespace pinvale::report;

namespace {

// Runs a command-line tool and waits up to 30 seconds. On a timeout or a nonzero exit it returns a
// marker holding the tool's error output instead of its normal output. A missing or failing tool
// then makes the text checks fail with a readable message instead of hanging.
QString run(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return QStringLiteral("<%1 failed: %2>").arg(program, QString::fromLocal8Bit(process.readAllStandardError()));
    return QString::fromUtf8(process.readAllStandardOutput());
}

QString pdfPageText(const QString& file, int page)
{
    // The -f and -l options limit the output to one page, -layout keeps the text in its printed
    // order, and "-" sends the result to standard output.
    return run(QStringLiteral("pdftotext"),
               {QStringLiteral("-f"), QString::number(page), QStringLiteral("-l"), QString::number(page),
                QStringLiteral("-layout"), file, QStringLiteral("-")});
}

// "Page    2 size: 612 x 792 pts (letter)" for every page.
QStringList pdfPageSizes(const QString& file, int pages)
{
    const QString info = run(QStringLiteral("pdfinfo"),
                             {QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"),
                              QString::number(pages), file});
    QStringList sizes;
    // Captures the "W x H" part of each page's size line, in points, one match per page, in page
    // order.
    const QRegularExpression line(QStringLiteral("Page +\\d+ size: +([\\d.]+ x [\\d.]+) pts"));
    for (auto it = line.globalMatch(info); it.hasNext();)
        sizes << it.next().captured(1);
    return sizes;
}

// Top left corner in points of the first word on a page, from pdftotext's word boxes.
QPointF wordPosition(const QString& file, int page, const QString& word)
{
    // With -bbox the output is HTML in which each word carries its box in points, with the origin
    // at the top left of the page.
    const QString html = run(QStringLiteral("pdftotext"),
                             {QStringLiteral("-f"), QString::number(page), QStringLiteral("-l"),
                              QString::number(page), QStringLiteral("-bbox"), file, QStringLiteral("-")});
    // The word is escaped because it is placed inside a pattern, and only the first matching word
    // is used.
    const QRegularExpression box(QStringLiteral("<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\"[^>]*>%1</word>")
                                     .arg(QRegularExpression::escape(word)));
    const QRegularExpressionMatch match = box.match(html);
    if (!match.hasMatch())
        return {-1, -1};
    return {match.captured(1).toDouble(), match.captured(2).toDouble()};
}

// A report with one text per record at one inch from the left, one record per page.
struct OnePerPage
{
    Report report;
    QStringList texts;
    int index = -1;

    OnePerPage(int dpi, Paper paper, Orientation orientation, QStringList pageTexts, double topInches = 1)
        : texts(std::move(pageTexts))
    {
        report.page.designDpi = dpi;
        report.page.paper = paper;
        report.page.orientation = orientation;
        report.page.margins = Margins::all(0);
        report.title = QStringLiteral("Test report");
        // The index starts at -1, so the first call moves to record 0. Each later call moves on by
        // one and returns false once the texts run out.
        report.setDataSource([this] { return ++index < texts.size(); });
        Band& detail = report.detail();
        detail.height = 200;
        // Breaking after every record puts each text on its own page, which is what the
        // page-by-page PDF checks rely on.
        detail.newPageAfter = true;
        TextItem& text = detail.addText(QStringLiteral("text"), QRectF(0, 0, 5 * dpi, 30), {},
                                        ReportFont::arial(14, true));
        // Captures the text item by reference into the detail band. The handler writes the current
        // record's text into that item before each print.
        detail.beforePrint = [this, &text](Band&) {
            text.text = texts[index];
            return true;
        };
        Band& header = report.pageHeader();
        // The page header's height sets how far below the top the record's text starts, since the
        // detail follows the header and the margins are zero apart from the left one.
        header.height = topInches * dpi;
        // The page number sits six inches in, in every report's own design pixels.
        header.addPageNumber(QStringLiteral("page"), QRectF(dpi * 6, 10, dpi * 2, 20), QStringLiteral("Pg {page}"),
                             ReportFont::arial(9));
        // 25.4 mm is one inch. It is set after Margins::all(0), so only the left margin is
        // non-zero.
        report.page.margins.left = 25.4; // texts start one inch from the left edge
    }
};

} // namespace

TEST(ReportExport, PdfHoldsEachPageTextOnItsPageAndTheRightPaper)
{
    QTemporaryDir folder;
    // Letter at 96 per inch: the PDF pages must be 8.5 x 11 inches, which is 612 x 792 points at
    // 72 points per inch.
    OnePerPage r(96, Paper::Letter, Orientation::Portrait, {QStringLiteral("Fairway"), QStringLiteral("Greenside")});
    const PageModel model = r.report.prepare();
    ASSERT_EQ(model.pageCount(), 2);
    const QString file = folder.filePath(QStringLiteral("two pages.pdf"));
    QString error;
    ASSERT_TRUE(exportPdf(model, file, &error)) << error.toStdString();

    const QString first = pdfPageText(file, 1);
    const QString second = pdfPageText(file, 2);
    EXPECT_TRUE(first.contains("Fairway")) << first.toStdString();
    EXPECT_FALSE(first.contains("Greenside"));
    EXPECT_TRUE(first.contains("Pg 1"));
    EXPECT_TRUE(second.contains("Greenside")) << second.toStdString();
    EXPECT_TRUE(second.contains("Pg 2"));
    EXPECT_EQ(pdfPageSizes(file, 2), (QStringList{"612 x 792", "612 x 792"}));
    // The one-inch left margin puts the first word about 72 points from the left edge of the page.
    EXPECT_NEAR(wordPosition(file, 1, "Fairway").x(), 72, 2);
}

TEST(ReportExport, PaperSizesAndOrientationsReachThePdf)
{
    struct Case
    {
        Paper paper;
        Orientation orientation;
        const char* size;
    };
    // Legal landscape is 14 x 8.5 inches (1008 x 612 points). Tabloid portrait is 11 x 17 inches
    // (792 x 1224). A5 landscape is 210 x 148 mm, about 595.3 x 419.5 points.
    const Case cases[] = {
        {Paper::Legal, Orientation::Landscape, "1008 x 612"},
        {Paper::Tabloid, Orientation::Portrait, "792 x 1224"},
        {Paper::A5, Orientation::Landscape, "595.276 x 419.528"},
    };
    QTemporaryDir folder;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.size);
        OnePerPage r(120, c.paper, c.orientation, {QStringLiteral("Board")});
        // Every case writes the same file name, so each export must replace the file left by the
        // previous case.
        const QString file = folder.filePath(QStringLiteral("paper.pdf"));
        ASSERT_TRUE(exportPdf(r.report.prepare(), file));
        const QStringList sizes = pdfPageSizes(file, 1);
        ASSERT_EQ(sizes.size(), 1);
        // pdfinfo rounds differently across versions; compare the numbers.
        const QStringList got = sizes[0].split(QStringLiteral(" x "));
        const QStringList want = QString::fromLatin1(c.size).split(QStringLiteral(" x "));
        EXPECT_NEAR(got[0].toDouble(), want[0].toDouble(), 0.6);
        EXPECT_NEAR(got[1].toDouble(), want[1].toDouble(), 0.6);
    }
}

TEST(ReportExport, PdfExportReportsWhatIsWrongWithTheFile)
{
    OnePerPage r(96, Paper::Letter, Orientation::Portrait, {QStringLiteral("x")});
    const PageModel model = r.report.prepare();
    QString error;
    // Three failures are checked in turn: a folder that does not exist, an empty file name, and a
    // model with no pages. The first and last must also say why.
    EXPECT_FALSE(exportPdf(model, QStringLiteral("/nonexistent-folder/report.pdf"), &error));
    EXPECT_TRUE(error.contains("does not exist")) << error.toStdString();
    EXPECT_FALSE(exportPdf(model, QString(), &error));
    EXPECT_FALSE(exportPdf(PageModel(), QStringLiteral("/tmp/empty.pdf"), &error));
    EXPECT_TRUE(error.contains("no pages"));
}

// A disk that refuses the bytes (the system's full device stands for a full disk) is told with its reason, for the
// PDF and for the pictures alike; neither counts as written.
TEST(ReportExport, AFullDiskIsToldWithTheSystemsReason)
{
    const QString full = QStringLiteral("/dev/full");
    if (!QFileInfo(full).exists())
        GTEST_SKIP() << "this system has no full device";
    OnePerPage r(96, Paper::Letter, Orientation::Portrait, {QStringLiteral("x")});
    const PageModel model = r.report.prepare();
    QString error;
    EXPECT_FALSE(exportPdf(model, full, &error));
    // The message joins the file name and the system's text for the failed write.
    EXPECT_EQ(error, QStringLiteral("Cannot write /dev/full: No space left on device")) << error.toStdString();
    error.clear();
    // Empty options are used for the pictures here, the same as the defaults.
    EXPECT_FALSE(exportPageImages(model, {full}, {}, &error));
    EXPECT_EQ(error, QStringLiteral("Cannot write /dev/full: No space left on device")) << error.toStdString();
}

TEST(ReportExport, PagePicturesGetTheGivenNamesAndThePagePixelSize)
{
    QTemporaryDir folder;
    // Letter landscape at 96 per inch: each picture should be 11 x 96 = 1056 pixels wide and 8.5 x
    // 96 = 816 high.
    OnePerPage r(96, Paper::Letter, Orientation::Landscape,
                 {QStringLiteral("Leader"), QStringLiteral("Board"), QStringLiteral("Pages")});
    // A black box to find on the pictures: one inch square, two inches from the top left corner.
    r.report.pageHeader().addFilledRect(QStringLiteral("box"), QRectF(96, 96, 96, 96), Qt::black);
    const PageModel model = r.report.prepare();
    ASSERT_EQ(model.pageCount(), 3);
    // Each file name is used as given, one per page in order. The .jpg suffix is expected to
    // choose JPEG.
    const QStringList names{folder.filePath("L-Board001001.jpg"), folder.filePath("L-Board001002.jpg"),
                            folder.filePath("L-Board001003.jpg")};
    QString error;
    ASSERT_TRUE(exportPageImages(model, names, {}, &error)) << error.toStdString();
    for (const QString& name : names) {
        QImageReader reader(name);
        EXPECT_EQ(reader.format(), "jpeg");
        EXPECT_EQ(reader.size(), QSize(1056, 816)) << name.toStdString();
    }
    // Exactly three files: the export writes nothing beside the named pictures.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files).size(), 3);
    const QImage picture(names[0]);
    EXPECT_LT(qGray(picture.pixel(240, 144)), 60);  // inside the box: one inch in from the margin, one down
    // A point well away from the box, the header texts and the record text must stay close to
    // white.
    EXPECT_GT(qGray(picture.pixel(40, 700)), 200);        // plain paper

    // Pictures at another resolution, and as PNG.
    ImageExportOptions options;
    options.dpi = 48;
    const QString png = folder.filePath("half.png");
    // A model holding only the first page. At 48 per inch the picture is half of 1056 x 816, which
    // is 528 x 408, and the .png suffix gives PNG.
    ASSERT_TRUE(exportPageImages(PageModel{QString(), {model.pages[0]}}, {png}, options, &error));
    EXPECT_EQ(QImageReader(png).size(), QSize(528, 408));
    EXPECT_EQ(QImageReader(png).format(), "png");

    // Two names for three pages must be refused, with a message giving both counts.
    EXPECT_FALSE(exportPageImages(model, names.mid(0, 2), {}, &error));
    EXPECT_TRUE(error.contains("3 pages need 3 file names")) << error.toStdString();
}

TEST(ReportExport, CompositeJobInterleavesFrontsAndBacksAndKeepsEachPageScale)
{
    // Fronts designed at 96 per inch, backs at 120: each text sits one inch from the left, and the backs' two
    // inches from the top.
    OnePerPage fronts(96, Paper::Letter, Orientation::Portrait, {QStringLiteral("Front1"), QStringLiteral("Front2")});
    OnePerPage backs(120, Paper::Letter, Orientation::Landscape, {QStringLiteral("Back1"), QStringLiteral("Back2")},
                     2);
    CompositeJob job(QStringLiteral("Score cards"));
    // add() returns the job, so calls can be chained. Without a turn size, each report gives one
    // page per turn, which alternates fronts and backs.
    job.add(fronts.report.prepare()).add(backs.report.prepare());
    const PageModel pages = job.interleaved();
    ASSERT_EQ(pages.pageCount(), 4);
    QStringList order;
    for (const Page& page : pages.pages)
        order << page.texts().filter(QRegularExpression("^(Front|Back)")).join(u',');
    EXPECT_EQ(order, (QStringList{"Front1", "Back1", "Front2", "Back2"}));
    EXPECT_EQ(pages.pages[0].designDpi, 96);
    EXPECT_EQ(pages.pages[1].designDpi, 120);
    // The fourth page is Back2, the second page of the backs report, so it keeps its number 2
    // rather than taking its place in the job.
    EXPECT_EQ(pages.pages[3].number, 2); // each report keeps its own page numbers

    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("duplex.pdf"));
    ASSERT_TRUE(exportPdf(pages, file));
    // The fronts are portrait and the backs landscape, and each PDF page keeps the paper of the
    // report it came from.
    EXPECT_EQ(pdfPageSizes(file, 4), (QStringList{"612 x 792", "792 x 612", "612 x 792", "792 x 612"}));
    EXPECT_TRUE(pdfPageText(file, 2).contains("Back1"));
    EXPECT_TRUE(pdfPageText(file, 3).contains("Front2"));
    const QPointF front = wordPosition(file, 3, "Front2");
    const QPointF back = wordPosition(file, 4, "Back2");
    // Both reports have a one-inch left margin. Each page's design pixels are scaled with its own
    // resolution, so both texts land near 72 points.
    EXPECT_NEAR(front.x(), 72, 2);
    EXPECT_NEAR(back.x(), 72, 2);
    // The fronts' header is one inch high (72 points) and the backs' is two inches (144 points),
    // though the backs use 120 design pixels per inch.
    EXPECT_NEAR(front.y(), 72, 4);
    EXPECT_NEAR(back.y(), 144, 4);

    // Pictures of the composite keep every page's own size.
    const QStringList names{folder.filePath("p1.jpg"), folder.filePath("p2.jpg"), folder.filePath("p3.jpg"),
                            folder.filePath("p4.jpg")};
    ASSERT_TRUE(exportPageImages(pages, names));
    // A front at 96 per inch, portrait, is 816 x 1056 pixels. A back at 120 per inch, landscape,
    // is 11 x 120 = 1320 by 8.5 x 120 = 1020.
    EXPECT_EQ(QImageReader(names[0]).size(), QSize(816, 1056));
    EXPECT_EQ(QImageReader(names[1]).size(), QSize(1320, 1020));
}

TEST(CompositeJob, TurnsTakeSeveralPagesAndAShorterReportLeavesTheRestToTheOthers)
{
    // Builds a model of numbered pages that each hold one text item, so the page order can be read
    // from the texts alone.
    const auto model = [](const QString& prefix, int count) {
        PageModel m;
        for (int i = 1; i <= count; ++i) {
            Page page;
            page.number = i;
            PageItem item;
            item.text = prefix + QString::number(i);
            page.items.push_back(item);
            m.pages.push_back(page);
        }
        return m;
    };
    CompositeJob job;
    // The fronts give two pages per turn and the backs one. After B2 the backs are used up and F5
    // follows on its own, which gives F1 F2 B1 F3 F4 B2 F5.
    job.add(model("F", 5), 2).add(model("B", 2));
    QStringList order;
    for (const Page& page : job.interleaved().pages)
        order << page.items[0].text;
    EXPECT_EQ(order, (QStringList{"F1", "F2", "B1", "F3", "F4", "B2", "F5"}));
    // sequential() keeps every page of both models, 5 + 2 = 7, in add order.
    EXPECT_EQ(job.sequential().pageCount(), 7);
}

/*
 * A dialog that shows a prepared page model one page at a time, drawn by renderPageImage at the
 * screen's logical dpi times the zoom. Paging and zoom change m_current or m_zoom and then redraw,
 * and updateControls keeps the page label and buttons in step with m_current. Save and Print run a
 * handler set by the caller when there is one; otherwise Save runs the PDF save and Print prints
 * each copy on the current printer.
 */
#include "core/report/ReportPreview.h"

#include "core/report/PdfSaving.h"
#include "core/report/ReportDialogs.h"
#include "core/report/ReportExport.h"
#include "core/report/ReportPrinting.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include <algorithm>

namespace pinvale::report {

namespace {

// Zoom choices: a factor, or 0 for the whole page and -1 for the page's width.
struct ZoomChoice
{
    const char* text;
    double factor;
};

// Indexes 0 and 1 are fitted to the viewport when chosen; the others are fixed factors.
constexpr ZoomChoice kZoomChoices[] = {
    {"Whole page", 0}, {"Page width", -1}, {"50 %", 0.5},   {"75 %", 0.75},
    {"100 %", 1.0},    {"150 %", 1.5},     {"200 %", 2.0},
};
// Index 4 is 100 %, which matches m_zoom's starting value of 1.0.
constexpr int kDefaultZoomChoice = 4;

} // namespace

ReportPreview::ReportPreview(PageModel pages, QWidget* parent) : QDialog(parent), m_pages(std::move(pages))
{
    setWindowTitle(m_pages.title.isEmpty() ? QStringLiteral("Preview") : m_pages.title);
    buildWindow();
    // The page is drawn before the size is worked out, so that the page view's size hint is the
    // page at the starting zoom.
    renderCurrent();
    updateControls();
    // Opens wide enough for the whole page at the starting zoom (a landscape card at 100 %) when the screen allows.
    const QMargins margins = layout()->contentsMargins();
    // The chrome adds the layout margins, the scroll area's frame on both sides plus 4 pixels, the
    // layout spacing and the button bar's height.
    const int frame = 2 * m_scroll->frameWidth() + 4;
    const QSize chrome(margins.left() + margins.right() + frame,
                       margins.top() + margins.bottom() + layout()->spacing() + layout()->itemAt(0)->sizeHint().height()
                           + frame);
    // 40 pixels of the free area are held back for the title bar. With no screen, the minimum size
    // is assumed.
    const QSize titleBar(0, 40);
    const QSize available = screen() ? screen()->availableGeometry().size() - titleBar : QSize(900, 700);
    resize(previewOpeningSize(m_pageView->sizeHint(), chrome, available));
}

QSize previewOpeningSize(QSize page, QSize chrome, QSize available)
{
    // Never smaller than it always opened.
    return (page + chrome).boundedTo(available).expandedTo(QSize(900, 700));
}

ReportPreview::~ReportPreview() = default;

void ReportPreview::buildWindow()
{
    auto* layout = new QVBoxLayout(this);
    auto* bar = new QHBoxLayout;
    layout->addLayout(bar);

    const auto button = [this, bar](const QString& text, const char* name) {
        auto* b = new QPushButton(text, this);
        b->setObjectName(QString::fromLatin1(name));
        // No button is auto-default, so Enter in the dialog does not set off a paging or Print
        // button.
        b->setAutoDefault(false);
        bar->addWidget(b);
        return b;
    };
    m_first = button(QStringLiteral("|<"), "firstPageButton");
    m_previous = button(QStringLiteral("<"), "previousPageButton");
    m_next = button(QStringLiteral(">"), "nextPageButton");
    m_last = button(QStringLiteral(">|"), "lastPageButton");
    m_first->setToolTip(QStringLiteral("First page"));
    m_previous->setToolTip(QStringLiteral("Previous page"));
    m_next->setToolTip(QStringLiteral("Next page"));
    m_last->setToolTip(QStringLiteral("Last page"));

    m_pageLabel = new QLabel(this);
    m_pageLabel->setObjectName(QStringLiteral("pageLabel"));
    bar->addWidget(m_pageLabel);

    m_zoomBox = new QComboBox(this);
    m_zoomBox->setObjectName(QStringLiteral("zoomBox"));
    for (const ZoomChoice& choice : kZoomChoices)
        m_zoomBox->addItem(QString::fromLatin1(choice.text));
    m_zoomBox->setCurrentIndex(kDefaultZoomChoice);
    bar->addWidget(m_zoomBox);
    bar->addStretch();

    m_print = button(QStringLiteral("Print"), "printButton");
    m_save = button(QStringLiteral("Save"), "saveButton");
    m_save->setToolTip(QStringLiteral("Save the report as a PDF file"));
    QPushButton* close = button(QStringLiteral("Close"), "closeButton");

    m_scroll = new QScrollArea(this);
    m_scroll->setAlignment(Qt::AlignCenter);
    m_scroll->setBackgroundRole(QPalette::Dark);
    m_pageView = new QLabel;
    m_pageView->setObjectName(QStringLiteral("pageView"));
    m_scroll->setWidget(m_pageView);
    layout->addWidget(m_scroll, 1);

    connect(m_first, &QPushButton::clicked, this, &ReportPreview::firstPage);
    connect(m_previous, &QPushButton::clicked, this, &ReportPreview::previousPage);
    connect(m_next, &QPushButton::clicked, this, &ReportPreview::nextPage);
    connect(m_last, &QPushButton::clicked, this, &ReportPreview::lastPage);
    connect(m_save, &QPushButton::clicked, this, &ReportPreview::save);
    connect(m_print, &QPushButton::clicked, this, &ReportPreview::print);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    // The user's choice only; setting the box from code runs nothing.
    connect(m_zoomBox, &QComboBox::activated, this, &ReportPreview::applyZoomChoice);
}

double ReportPreview::screenDpi() const
{
    // At least 1, so that the zoom fit never divides by zero.
    return std::max(1, logicalDpiX());
}

void ReportPreview::applyZoomChoice(int index)
{
    if (index < 0 || index >= int(std::size(kZoomChoices)) || m_pages.isEmpty())
        return;
    const double factor = kZoomChoices[index].factor;
    if (factor > 0) {
        setZoom(factor);
        return;
    }
    const Page& page = m_pages.pages[std::size_t(m_current)];
    const QSizeF inches = page.sizeInches();
    // An 8 pixel margin is left. With 808 free pixels and a page 8.5 inches wide at 96 dpi, page
    // width gives 800 / 816, about 0.98.
    const QSize room = m_scroll->viewport()->size() - QSize(8, 8);
    const double byWidth = room.width() / (inches.width() * screenDpi());
    const double byHeight = room.height() / (inches.height() * screenDpi());
    // Page width uses the width alone; whole page takes the smaller factor so that both sides fit.
    setZoom(factor < 0 ? byWidth : std::min(byWidth, byHeight));
}

void ReportPreview::setZoom(double zoom)
{
    // Every zoom, chosen or fitted, is kept between 10 % and 800 %. The zoom box itself is not
    // changed here.
    m_zoom = std::clamp(zoom, 0.1, 8.0);
    renderCurrent();
}

void ReportPreview::showPage(int index)
{
    if (m_pages.isEmpty())
        return;
    // Indexes out of range go to the first or last page, so the paging slots need no checks of
    // their own. The same page is not redrawn.
    index = std::clamp(index, 0, pageCount() - 1);
    if (index == m_current)
        return;
    m_current = index;
    renderCurrent();
    updateControls();
}

void ReportPreview::renderCurrent()
{
    if (m_pages.isEmpty()) {
        m_pageView->setText(QStringLiteral("The report has no pages."));
        m_pageView->adjustSize();
        return;
    }
    const QImage image =
        renderPageImage(m_pages.pages[std::size_t(m_current)], screenDpi() * m_zoom, Qt::white);
    m_pageView->setPixmap(QPixmap::fromImage(image));
    m_pageView->adjustSize();
    // Each new rendering starts at the top of the page.
    m_scroll->verticalScrollBar()->setValue(0);
}

void ReportPreview::updateControls()
{
    const int count = pageCount();
    m_pageLabel->setText(count > 0 ? QStringLiteral("Page %1 of %2").arg(m_current + 1).arg(count)
                                   : QStringLiteral("No pages"));
    m_first->setEnabled(m_current > 0);
    m_previous->setEnabled(m_current > 0);
    m_next->setEnabled(m_current + 1 < count);
    m_last->setEnabled(m_current + 1 < count);
    // Save needs at least one page, while Print stays enabled.
    m_save->setEnabled(count > 0);
}

void ReportPreview::save()
{
    if (m_saveHandler) {
        m_saveHandler(*this);
        return;
    }
    const PdfSaveResult result = savePdfFromPreview(m_pages, m_reportFolder, this);
    // Only a completed save is remembered as the last saved file.
    if (result.saved)
        m_lastSaved = result.fileName;
}

void ReportPreview::print()
{
    if (m_printHandler) {
        m_printHandler(*this);
        return;
    }
    QString error;
    // Without a handler, every copy of the current printer's count prints, and a failure's message
    // is shown in an error box.
    if (!PrintCopies(m_pages, currentPrinter(), &error))
        showReportError(this, error);
}

} // namespace pinvale::report

#include "moc_ReportPreview.cpp"

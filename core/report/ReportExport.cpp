/*
 * Writes prepared report pages to files: all pages into one PDF, or each page into its own picture
 * file. Both paths check the target name first, open the file themselves and close it through
 * finishFile, so that open, write and close failures come back in the optional error text with the
 * system's reason. Each page is drawn by PageRenderer, either straight onto the PDF writer or onto
 * a picture made by renderPageImage.
 */
#include "core/report/ReportExport.h"

#include "core/report/PageRenderer.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageWriter>
#include <QPainter>
#include <QPdfWriter>

namespace pinvale::report {

namespace {

void setError(QString* error, const QString& text)
{
    if (error)
        *error = text;
}

// A file name the exports may write: not empty, in a folder that exists.
bool checkTarget(const QString& fileName, QString* error)
{
    // A name of only whitespace counts as empty. A name of an existing folder, or one whose parent
    // folder is missing, is refused before anything is opened.
    if (fileName.trimmed().isEmpty()) {
        setError(error, QStringLiteral("No file name was given."));
        return false;
    }
    const QFileInfo info(fileName);
    if (info.isDir()) {
        setError(error, QStringLiteral("%1 is a folder, not a file.").arg(QDir::toNativeSeparators(fileName)));
        return false;
    }
    if (!info.absoluteDir().exists()) {
        setError(error, QStringLiteral("The folder %1 does not exist.")
                            .arg(QDir::toNativeSeparators(info.absolutePath())));
        return false;
    }
    return true;
}

QString cannotWrite(const QString& fileName, const QString& why)
{
    return QStringLiteral("Cannot write %1: %2").arg(QDir::toNativeSeparators(fileName), why);
}

// Closes a written file; false with the system's reason when a write or the close failed (a full disk shows
// only here), or when the writer itself reported a failure.
bool finishFile(QFile& out, bool writerDone, QString* error)
{
    // The close comes first because buffered data is flushed here, and a refused flush sets the
    // file's error only then.
    out.close();
    if (out.error() != QFileDevice::NoError) {
        setError(error, cannotWrite(out.fileName(), out.errorString()));
        return false;
    }
    if (!writerDone) {
        setError(error, cannotWrite(out.fileName(), QStringLiteral("the file could not be finished")));
        return false;
    }
    return true;
}

} // namespace

bool exportPdf(const PageModel& model, const QString& fileName, QString* error)
{
    if (model.isEmpty()) {
        setError(error, QStringLiteral("The report has no pages."));
        return false;
    }
    if (!checkTarget(fileName, error))
        return false;
    // The writer works on a file of ours, so that a failed open or a write the disk refused (full, say) is told
    // with the system's reason instead of a bare failure, or none at all.
    QFile out(fileName);
    if (!out.open(QIODevice::WriteOnly)) {
        setError(error, cannotWrite(fileName, out.errorString()));
        return false;
    }
    QPdfWriter writer(&out);
    writer.setCreator(QStringLiteral("Pinvale"));
    writer.setTitle(model.title);
    // The painter's device coordinates on the PDF run at 1200 dots per inch.
    writer.setResolution(1200);
    const Page& first = model.pages.front();
    // The first page's paper is set before painting begins. Every later page sets its own layout
    // just before newPage(), so that the new page gets that paper.
    writer.setPageLayout(toQPageLayout(first.paper, first.orientation));
    QPainter painter;
    if (!painter.begin(&writer)) {
        setError(error, cannotWrite(fileName, out.errorString()));
        return false;
    }
    for (std::size_t i = 0; i < model.pages.size(); ++i) {
        const Page& page = model.pages[i];
        if (i > 0) {
            writer.setPageLayout(toQPageLayout(page.paper, page.orientation));
            writer.newPage();
        }
        PageRenderer::paint(painter, page);
    }
    // end() finishes the PDF. Its result is passed on so that finishFile can report an unfinished
    // file even when the disk took every byte.
    const bool ended = painter.end();
    return finishFile(out, ended, error);
}

QImage renderPageImage(const Page& page, double dpi, const QColor& background)
{
    // A dpi of 0 or below uses the page's design resolution. Letter paper, 8.5 x 11 inches, at 96
    // dpi gives 816 x 1056 pixels.
    const double resolution = dpi > 0 ? dpi : page.designDpi;
    const QSize pixels = (page.sizeInches() * resolution).toSize();
    QImage image(pixels, QImage::Format_RGB32);
    // Stored as dots per metre so that the picture file keeps the resolution: 96 / 0.0254 rounds
    // to 3780.
    const int dotsPerMeter = qRound(resolution / 0.0254);
    image.setDotsPerMeterX(dotsPerMeter);
    image.setDotsPerMeterY(dotsPerMeter);
    image.fill(background.isValid() ? background : QColor(Qt::white));
    QPainter painter(&image);
    PageRenderer::paint(painter, page, resolution, resolution);
    return image;
}

bool exportPageImages(const PageModel& model, const QStringList& fileNames, const ImageExportOptions& options,
                      QString* error)
{
    // More names than pages are allowed, and the extra ones go unused. The message uses %1 twice:
    // 3 pages and 2 names read "3 pages need 3 file names; 2 were given."
    if (fileNames.size() < model.pageCount()) {
        setError(error, QStringLiteral("%1 pages need %1 file names; %2 were given.")
                            .arg(model.pageCount())
                            .arg(fileNames.size()));
        return false;
    }
    for (int i = 0; i < model.pageCount(); ++i) {
        const QString& fileName = fileNames[i];
        if (!checkTarget(fileName, error))
            return false;
        const QString suffix = QFileInfo(fileName).suffix().toLower();
        // Any suffix other than png or bmp, including none, writes JPEG.
        QByteArray format = "JPEG";
        if (suffix == QLatin1String("png"))
            format = "PNG";
        else if (suffix == QLatin1String("bmp"))
            format = "BMP";
        const QImage image = renderPageImage(model.pages[std::size_t(i)], options.dpi, options.background);
        QFile out(fileName);
        if (!out.open(QIODevice::WriteOnly)) {
            setError(error, cannotWrite(fileName, out.errorString()));
            return false;
        }
        QImageWriter writer(&out, format);
        if (options.quality >= 0)
            writer.setQuality(options.quality);
        const bool written = writer.write(image);
        if (!finishFile(out, written, error)) {
            // With no file error, the failure was the writer's, so its own reason replaces the
            // general one.
            if (out.error() == QFileDevice::NoError)
                setError(error, cannotWrite(fileName, writer.errorString()));
            return false;
        }
    }
    return true;
}

} // namespace pinvale::report

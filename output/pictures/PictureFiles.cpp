/*
 * Names and writes the JPEG files of a picture run. Each page becomes base + three-digit game
 * number + three-digit page number + ".jpg" and is written on its own through exportPageImages.
 * Writing stops at the first failure and returns the names written so far, which callers add to
 * the run's file list.
 */
#include "output/pictures/PictureFiles.h"

#include "core/report/ReportExport.h"

#include <QDir>
#include <QFileInfo>

namespace pinvale::output {

namespace {

QString threeDigits(int number)
{
    return number >= 100 ? QString::number(number) : QStringLiteral("%1").arg(number, 3, 10, QLatin1Char('0'));
}

} // namespace

QString pictureBaseName(const QString& chosenFile)
{
    const qsizetype slash = std::max(chosenFile.lastIndexOf(u'/'), chosenFile.lastIndexOf(u'\\'));
    const qsizetype dot = chosenFile.lastIndexOf(u'.');
    // Covers a name with no dot (-1) and a dot that sits in a folder name; with neither a dot nor
    // a slash, both are -1 and the whole name is kept.
    if (dot <= slash)
        return chosenFile;
    return chosenFile.left(dot + 1);
}

QString pictureFileName(const QString& base, int evidx, int page)
{
    return base + threeDigits(evidx) + threeDigits(page) + QStringLiteral(".jpg");
}

PictureExport exportPictures(const report::PageModel& pages, const QString& base, int evidx)
{
    PictureExport result;
    for (int i = 0; i < pages.pageCount(); ++i) {
        const QString name = pictureFileName(base, evidx, i + 1);
        // Each page goes through a one-page model, so each page gets its own file name and a
        // failure points to a single file.
        report::PageModel one;
        one.title = pages.title;
        one.pages.push_back(pages.pages[std::size_t(i)]);
        QString error;
        if (!report::exportPageImages(one, {name}, {}, &error)) {
            result.error = QStringLiteral("The picture %1 could not be written. %2")
                               .arg(QDir::toNativeSeparators(name), error);
            return result;
        }
        result.written << name;
    }
    return result;
}

QString picturesEndMessage(const QString& chosenFile, bool sentToMembers)
{
    // The message shows the chosen name followed by "######.jpg" as a pattern, not the actual file
    // names.
    QString message = QStringLiteral("\nReport files successfully copied to ") + chosenFile + QStringLiteral("######.jpg");
    if (sentToMembers)
        message += QStringLiteral("\nand sent out to member participants with emails.\n");
    return message;
}

} // namespace pinvale::output

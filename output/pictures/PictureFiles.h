#pragma once

#include "core/report/PageModel.h"

#include <QString>
#include <QStringList>

// Large-type pages as JPEG pictures, one file per page: their names, their export and the message that ends a run.
namespace pinvale::output {

// The chosen file name cut after the last "." of its file part (the "." stays); a "." in a folder name does not
// count. "Week1.jpg" gives "Week1.", "/home/a.b/L-Board" stays as it is.
QString pictureBaseName(const QString& chosenFile);

// base + game number + page number (each in three digits, 100 and more as they are) + ".jpg".
QString pictureFileName(const QString& base, int evidx, int page);

struct PictureExport
{
    QStringList written; // in page order, also when the export stopped
    QString error;       // names the file that could not be written; empty when every page was written

    bool ok() const { return error.isEmpty(); }
};

// Draws every page of the model into a picture of the page's size and saves it as JPEG under its file name.
// Stops at the first picture that cannot be written; those written before stay.
PictureExport exportPictures(const report::PageModel& pages, const QString& base, int evidx);

// The message that ends a picture run of the printing dialog: the chosen name with "######.jpg", and the line on
// e-mail only after a send that succeeded.
QString picturesEndMessage(const QString& chosenFile, bool sentToMembers);

} // namespace pinvale::output

#pragma once

#include "core/report/PageModel.h"

#include <QColor>
#include <QImage>
#include <QString>
#include <QStringList>


namespace pinvale::report {

// Writes every page of the model into one PDF file, each page on its own paper size.
bool exportPdf(const PageModel& model, const QString& fileName, QString* error = nullptr);

struct ImageExportOptions
{
    double dpi = 0;                   // 0: each page's own design resolution
    QColor background = Qt::white;    // pictures have no transparency
    int quality = -1;                 // JPEG quality; -1 the writer's default
};

// A page drawn on a picture of the page's size at the given resolution (its design resolution when 0).
QImage renderPageImage(const Page& page, double dpi = 0, const QColor& background = Qt::white);

// Saves page i of the model as picture file fileNames[i]; the format follows each name's extension (.jpg,
// .jpeg, .png). There must be a name for every page.
bool exportPageImages(const PageModel& model, const QStringList& fileNames, const ImageExportOptions& options = {},
                      QString* error = nullptr);

} // namespace pinvale::report

#pragma once

#include "core/report/PageModel.h"

#include <QString>

class QWidget;

namespace pinvale::report {

// The question asked after a preview while "Ask for PDF report saves" is on.
QString pdfQuestion(const QString& reportWord);

struct PdfSaveResult
{
    bool saved = false;
    QString fileName; // the chosen file (empty when cancelled)
    QString error;    // why the export failed
};

// The offer after a preview: with `ask` set, asks the question; on Yes shows the PDF save dialog in `folder` and
// exports the pages to the chosen file. The remembered report folder is not changed here. A failed export is
// shown to the user.
PdfSaveResult CheckPDF(const PageModel& pages, bool ask, const QString& reportWord, const QString& folder,
                       QWidget* parent = nullptr);

// The preview's Save button: the PDF save dialog opens in `reportFolder`; the chosen file's folder becomes the
// remembered report folder and the pages are exported to that file. A failed export is shown to the user.
PdfSaveResult savePdfFromPreview(const PageModel& pages, QString& reportFolder, QWidget* parent = nullptr);

} // namespace pinvale::report

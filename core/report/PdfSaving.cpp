#include "core/report/PdfSaving.h"

#include "core/report/ReportDialogs.h"
#include "core/report/ReportExport.h"
#include "core/util/AppPaths.h"
#include "core/util/Prompt.h"

#include <QDir>
#include <QFileInfo>

namespace pinvale::report {

namespace {

// The folder the save dialog opens in: the one remembered while it is there, else the program's reports folder. A
// folder saved to on an earlier day may be gone (a stick taken out, a folder deleted), and the dialog would then open
// in the program's working folder.
QString startingFolder(const QString& folder)
{
    return !folder.isEmpty() && QFileInfo(folder).isDir() ? folder : paths::reportFolder();
}

PdfSaveResult chooseAndExport(const PageModel& pages, const QString& folder, QWidget* parent,
                              QString* rememberedFolder)
{
    PdfSaveResult result;
    const SaveDialogRequest request = pdfSaveRequest(startingFolder(folder));
    result.fileName = withDefaultSuffix(chooseSaveFile(parent, request), request.defaultSuffix);
    if (result.fileName.isEmpty())
        return result;
    if (rememberedFolder)
        *rememberedFolder = QDir::cleanPath(QFileInfo(result.fileName).absolutePath());
    result.saved = exportPdf(pages, result.fileName, &result.error);
    if (!result.saved)
        showReportError(parent, result.error);
    return result;
}

} // namespace

QString pdfQuestion(const QString& reportWord)
{
    return QStringLiteral("Would you like to save ") + reportWord +
           QStringLiteral(" as a PDF? \n\n"
                          "Clicking the save report icon on all report previews will also save to PDF. "
                          "If you don't want to be asked for PDF report saves, disable under Maintenance.");
}

PdfSaveResult CheckPDF(const PageModel& pages, bool ask, const QString& reportWord, const QString& folder,
                       QWidget* parent)
{
    if (!ask)
        return {};
    if (!askReportQuestion(parent, pdfQuestion(reportWord)))
        return {};
    return chooseAndExport(pages, folder, parent, nullptr);
}

PdfSaveResult savePdfFromPreview(const PageModel& pages, QString& reportFolder, QWidget* parent)
{
    return chooseAndExport(pages, reportFolder, parent, &reportFolder);
}

} // namespace pinvale::report

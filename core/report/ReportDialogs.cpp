#include "core/report/ReportDialogs.h"

#include "core/report/ReportPreview.h"

#include <QFileInfo>

namespace pinvale::report {

namespace {

ReportDialogs defaultDialogs()
{
    ReportDialogs dialogs;
    dialogs.runPreview = [](ReportPreview& preview) { preview.exec(); };
    return dialogs;
}

} // namespace

bool askReportQuestion(QWidget* parent, const QString& question)
{
    return askYesNo(parent, question, QStringLiteral("Confirm"), QuestionDefault::QtChoice);
}

void showReportError(QWidget* parent, const QString& message)
{
    showError(parent, message, QStringLiteral("Error"));
}

ReportDialogs& reportDialogs()
{
    static ReportDialogs dialogs = defaultDialogs();
    return dialogs;
}

void resetReportDialogs()
{
    reportDialogs() = defaultDialogs();
}

SaveDialogRequest pdfSaveRequest(const QString& folder)
{
    return {QStringLiteral("Save to PDF"), folder, QStringLiteral("VYXreport"), QStringLiteral("*.pdf"),
            QStringLiteral("pdf")};
}

QString withDefaultSuffix(const QString& fileName, const QString& suffix)
{
    if (fileName.isEmpty() || suffix.isEmpty() || !QFileInfo(fileName).suffix().isEmpty())
        return fileName;
    return fileName + u'.' + suffix;
}

} // namespace pinvale::report

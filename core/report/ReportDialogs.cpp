#include "core/report/ReportDialogs.h"

#include "core/report/ReportPreview.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>

namespace pinvale::report {

namespace {

ReportDialogs defaultDialogs()
{
    ReportDialogs dialogs;
    dialogs.chooseSaveFile = [](QWidget* parent, const SaveDialogRequest& request) {
        QFileDialog dialog(parent, request.title, request.folder, request.filter);
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
        dialog.setDefaultSuffix(request.defaultSuffix);
        if (!request.fileName.isEmpty())
            dialog.selectFile(request.fileName);
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return QString();
        return dialog.selectedFiles().constFirst();
    };
    dialogs.askYesNo = [](QWidget* parent, const QString& question) {
        return QMessageBox::question(parent, QStringLiteral("Confirm"), question,
                                     QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
    };
    dialogs.showError = [](QWidget* parent, const QString& message) {
        QMessageBox::critical(parent, QStringLiteral("Error"), message);
    };
    dialogs.runPreview = [](ReportPreview& preview) { preview.exec(); };
    return dialogs;
}

} // namespace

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

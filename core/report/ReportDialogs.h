#pragma once

#include <QString>

#include <functional>

class QWidget;

namespace pinvale::report {

class ReportPreview;

struct SaveDialogRequest
{
    QString title;
    QString folder;        // starting folder
    QString fileName;      // proposed name
    QString filter;
    QString defaultSuffix; // added when the chosen name has no suffix
};

// The dialogs the report services show. Each member may be replaced (tests answer them without a screen); the
// defaults are Qt's file dialog and message box, and a modal preview.
struct ReportDialogs
{
    // The chosen file, or an empty text when cancelled.
    std::function<QString(QWidget* parent, const SaveDialogRequest& request)> chooseSaveFile;
    // A question with Yes and No.
    std::function<bool(QWidget* parent, const QString& question)> askYesNo;
    std::function<void(QWidget* parent, const QString& message)> showError;
    // Shows the preview and returns when it is closed.
    std::function<void(ReportPreview& preview)> runPreview;
};

ReportDialogs& reportDialogs();
// Puts the default dialogs back.
void resetReportDialogs();

// The PDF save dialog: "Save to PDF", proposed name "VYXreport", filter "*.pdf", suffix "pdf".
SaveDialogRequest pdfSaveRequest(const QString& folder);
// Adds the request's default suffix to a chosen name that has none.
QString withDefaultSuffix(const QString& fileName, const QString& suffix);

} // namespace pinvale::report

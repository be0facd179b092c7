/*
 * Thin wrappers give the report services' prompts their titles and the PDF save dialog its fixed
 * texts, and add a default suffix to a chosen file name.
 */
#include "core/report/ReportDialogs.h"

#include <QFileInfo>

namespace pinvale::report {

bool askReportQuestion(QWidget* parent, const QString& question)
{
    return askYesNo(parent, question, QStringLiteral("Confirm"), QuestionDefault::QtChoice);
}

void showReportError(QWidget* parent, const QString& message)
{
    showError(parent, message, QStringLiteral("Error"));
}

SaveDialogRequest pdfSaveRequest(const QString& folder)
{
    return {QStringLiteral("Save to PDF"), folder, QStringLiteral("VYXreport"), QStringLiteral("*.pdf"),
            QStringLiteral("pdf")};
}

QString withDefaultSuffix(const QString& fileName, const QString& suffix)
{
    // An empty name stays empty and a name with any suffix is kept: "scores" with "pdf" gives
    // "scores.pdf", while "scores.txt" stays as it is.
    if (fileName.isEmpty() || suffix.isEmpty() || !QFileInfo(fileName).suffix().isEmpty())
        return fileName;
    return fileName + u'.' + suffix;
}

} // namespace pinvale::report

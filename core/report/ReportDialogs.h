#pragma once

#include "core/util/Prompt.h"

#include <QString>

class QWidget;

namespace pinvale::report {

// The report services' message boxes go through the prompt calls; their title bars name the kind of message.
// A question with Yes and No, titled "Confirm"; Enter presses the button Qt's message box picks.
bool askReportQuestion(QWidget* parent, const QString& question);
// An error message titled "Error".
void showReportError(QWidget* parent, const QString& message);

// The PDF save dialog: "Save to PDF", proposed name "VYXreport", filter "*.pdf", suffix "pdf".
SaveDialogRequest pdfSaveRequest(const QString& folder);
// Adds the request's default suffix to a chosen name that has none.
QString withDefaultSuffix(const QString& fileName, const QString& suffix);

} // namespace pinvale::report

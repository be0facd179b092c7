#pragma once

#include "core/util/Prompt.h"

#include <QMessageBox>

class QDialog;

namespace pinvale {

// The on-screen half of the prompt seam: message boxes and file dialogs.

// Makes the questions, messages and file choices of the whole program appear as message boxes and file dialogs
// (the program does this once at start; tests answer through a PromptScript instead).
void installWidgetPrompts();

// A message box run modally whose text shows as it stands: what a user typed or a name such as "<b>Al</b>" or
// "Tom &amp; Jerry" is never read as markup. Returns the button pressed. `preset`: the button Enter presses (none:
// the box's own choice).
QMessageBox::StandardButton showPlainBox(QMessageBox::Icon icon, QWidget* parent, const QString& title,
                                         const QString& text, QMessageBox::StandardButtons buttons = QMessageBox::Ok,
                                         QMessageBox::StandardButton preset = QMessageBox::NoButton);

// Runs a dialog modally and returns its result code; under a PromptScript the script's `onModal` answers it. Once
// the dialog is done, the window that was active when it opened is in front and active again.
int execModal(QDialog& dialog);

} // namespace pinvale

#pragma once

#include "core/util/Prompt.h"

class QDialog;

namespace pinvale {

// The on-screen half of the prompt seam: message boxes and file dialogs.

// Makes the questions, messages and file choices of the whole program appear as message boxes and file dialogs
// (the program does this once at start; tests answer through a PromptScript instead).
void installWidgetPrompts();

// Runs a dialog modally and returns its result code; under a PromptScript the script's `onModal` answers it.
int execModal(QDialog& dialog);

} // namespace pinvale

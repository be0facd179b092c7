#pragma once

#include <QString>

class QWidget;

namespace pinvale {

// The question after a save refused because another computer changed the row: "Yes" shows the stored <noun>, "No"
// keeps the typing for the next save.
QString loadStoredQuestion(const QString& message, const QString& noun);

// Asks that question over `parent`; true to show the stored <noun>. A question no one answered (the program ends on
// a termination signal, before the question or while it waited) never lets the typing overwrite the other
// computer's change: the answer is the stored row, and standard error tells that the typing of `rowName` (the
// member, course... as the user knows it) was dropped, with the fields the message names.
bool askShowStored(QWidget* parent, const QString& message, const QString& noun, const QString& rowName);

// Asks `question` ("... Post 72 over it?") over `parent` before writing over another computer's change; true only
// when answered Yes. No answer keeps what is stored, and standard error says so, as above.
bool askWriteOver(QWidget* parent, const QString& question, const QString& noun, const QString& rowName);

} // namespace pinvale

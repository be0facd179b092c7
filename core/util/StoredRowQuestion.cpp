/*
 * Asks, after a save refused over another computer's change, whether to show the stored row or
 * write over it, through askYesNoAnswered. An empty answer means no one answered. In that case
 * tellUnanswered logs the row and message to standard error, and each ask returns the choice that
 * keeps the stored row.
 */
#include "core/util/StoredRowQuestion.h"

#include "core/util/Prompt.h"

#include <QDebug>

namespace pinvale {

QString loadStoredQuestion(const QString& message, const QString& noun)
{
    return message + QStringLiteral("\n\nShow the stored %1? (No keeps what you typed; saving writes it over the "
                                    "other computer's change.)")
                         .arg(noun);
}

namespace {

void tellUnanswered(const QString& noun, const QString& rowName, const QString& message)
{
    qWarning().noquote() << QStringLiteral("Unanswered question about another computer's change, the typing dropped: "
                                           "%1 \"%2\" keeps what is stored. %3")
                                .arg(noun, rowName, message);
}

} // namespace

bool askShowStored(QWidget* parent, const QString& message, const QString& noun, const QString& rowName)
{
    if (const std::optional<bool> answer = askYesNoAnswered(parent, loadStoredQuestion(message, noun)))
        return *answer;
    tellUnanswered(noun, rowName, message);
    // True shows the stored row, so the dropped typing is never saved over it.
    return true;
}

bool askWriteOver(QWidget* parent, const QString& question, const QString& noun, const QString& rowName)
{
    if (const std::optional<bool> answer = askYesNoAnswered(parent, question))
        return *answer;
    tellUnanswered(noun, rowName, question);
    // False: nothing is written over the stored row.
    return false;
}

} // namespace pinvale

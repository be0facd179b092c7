/*
 * Supplies fixed answers for a new tournament and asks for a new event's name in a plain input
 * dialog.
 */
#include "setup/tournament/StandInDialogs.h"

#include "core/util/WidgetPrompts.h"

#include <QDate>
#include <QInputDialog>
#include <QLineEdit>

namespace pinvale {

std::optional<NewTournamentAnswers> standInNewTournament(QWidget*)
{
    NewTournamentAnswers answers;
    answers.date = QDate::currentDate();
    answers.title = QStringLiteral("New Tournament");
    return answers;
}

std::optional<QString> standInNewGameName(QWidget* parent)
{
    QInputDialog dialog(parent);
    dialog.setObjectName(QStringLiteral("NewGameFRM"));
    dialog.setWindowTitle(QStringLiteral("New Game"));
    dialog.setLabelText(QStringLiteral("Event Name:"));
    dialog.setTextEchoMode(QLineEdit::Normal);
    if (execModal(dialog) != QDialog::Accepted)
        return std::nullopt;
    // The name is cut to 40 characters before the blank check; a name of only spaces gives no
    // value.
    const QString name = dialog.textValue().left(40);
    if (name.trimmed().isEmpty())
        return std::nullopt;
    return name;
}

} // namespace pinvale

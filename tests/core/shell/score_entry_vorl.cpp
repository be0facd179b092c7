// The program as it runs, taken by the user's hands to score entry once its window is up: "Tournaments", the
// tournament named on the command line picked from the editor's list, then "Score" (round 1 when it asks). Started
// by the shell tests to send it a termination signal there; "pinvale: score entry shown" goes to standard error
// once score entry is up, "pinvale: score entry not reached: " and the step that failed otherwise.
#include "core/shell/TMainForm.h"
#include "scoring/entry/TScorefrm.h"
#include "setup/tournament/EditorWidgets.h"
#include "setup/tournament/TEventFrm.h"
#include "tests/core/shell/DriverSteps.h"
#include "tests/support/UserActions.h"

#include <QMenu>
#include <QPushButton>

using namespace pinvale;

using test::openScreen;
using test::tell;

namespace {

// The user's steps; the first that cannot be taken is named.
QString goToScoreEntry(QWidget* mainWindow, const QString& tournament)
{
    TEventFrm* editor = nullptr;
    if (const QString failed = test::openTournament(mainWindow, tournament, editor); !failed.isEmpty())
        return failed;
    if (!test::clickOn(editor->ScrBut))
        return QStringLiteral("\"Score\"");
    if (editor->Scrpop->isVisible() && !test::chooseFromMenu(editor->Scrpop, QStringLiteral("1"), true))
        return QStringLiteral("round 1");
    if (!openScreen<scoring::TScorefrm>(mainWindow))
        return QStringLiteral("the score entry screen");
    return {};
}

} // namespace

int main(int argc, char** argv)
{
    return test::runDriver(argc, argv,
                           {.done = QStringLiteral("score entry shown"),
                            .notReached = QStringLiteral("score entry not reached"),
                            .steps = goToScoreEntry});
}

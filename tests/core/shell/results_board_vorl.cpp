// The program as it runs, taken by the user's hands once its window is up: "Tournaments", the tournament named on
// the command line picked from the editor's list, "Results", its "Leader Board" menu's "Scrolling Leader Board",
// then Back on Results and on the tournament screen, and "Exit" on the main window. Started by the shell tests to
// see the program end by Exit with a board window that Results opened. "pinvale: exit clicked" goes to standard
// error once Exit is clicked, "pinvale: exit not reached: " and the step that failed otherwise.
#include "core/shell/TMainForm.h"
#include "output/board/TLBMFrm.h"
#include "scoring/results/TResultFrm.h"
#include "setup/tournament/EditorWidgets.h"
#include "setup/tournament/TEventFrm.h"
#include "tests/core/shell/DriverSteps.h"
#include "tests/support/UserActions.h"

#include <QApplication>
#include <QMenu>
#include <QPointer>
#include <QPushButton>

using namespace pinvale;

using test::openScreen;
using test::tell;

namespace {

QWidget* boardWindow()
{
    for (int look = 0; look < 100; ++look) {
        for (QWidget* window : QApplication::topLevelWidgets())
            if (qobject_cast<board::TLBMFrm*>(window) && window->isVisible())
                return window;
        test::settle();
    }
    return nullptr;
}

// Clicks Back on `screen` and waits until it is gone.
bool backFrom(QWidget* screen, const char* backButton)
{
    const QPointer<QWidget> shown = screen;
    if (!test::clickOn(screen->findChild<QPushButton*>(QString::fromLatin1(backButton))))
        return false;
    for (int look = 0; look < 100 && shown && shown->isVisible(); ++look)
        test::settle();
    return !shown || !shown->isVisible();
}

// The user's steps; the first that cannot be taken is named.
QString goToExit(QWidget* mainWindow, const QString& tournament)
{
    TEventFrm* editor = nullptr;
    if (const QString failed = test::openTournament(mainWindow, tournament, editor); !failed.isEmpty())
        return failed;
    if (!test::clickOn(editor->ResBut))
        return QStringLiteral("\"Results\"");
    auto* results = openScreen<results::TResultFrm>(mainWindow);
    if (!results)
        return QStringLiteral("the results screen");
    if (!test::clickOn(results->findChild<QPushButton*>(QStringLiteral("LBBut"))) ||
        !test::chooseFromMenu(results->findChild<QMenu*>(QStringLiteral("LeaderBoardMenu")),
                              QStringLiteral("Scrolling Leader Board")))
        return QStringLiteral("\"Scrolling Leader Board\"");
    QWidget* board = boardWindow();
    if (!board)
        return QStringLiteral("the board window");
    // The user drags the board to the clubhouse's second screen and comes back to the main window.
    board->move(board->x() + board->frameGeometry().width() + mainWindow->frameGeometry().width(), board->y());
    mainWindow->raise();
    mainWindow->activateWindow();
    test::settle();
    if (!backFrom(results, "Exit_but"))
        return QStringLiteral("Back on Results");
    if (!backFrom(editor, "BitBtn1"))
        return QStringLiteral("Back on the tournament screen");
    if (!test::clickOn(mainWindow->findChild<QPushButton*>(QStringLiteral("ExitBtn"))))
        return QStringLiteral("\"Exit\"");
    return {};
}

} // namespace

int main(int argc, char** argv)
{
    return test::runDriver(argc, argv,
                           {.done = QStringLiteral("exit clicked"),
                            .notReached = QStringLiteral("exit not reached"),
                            .steps = goToExit,
                            .tellBoxes = true});
}

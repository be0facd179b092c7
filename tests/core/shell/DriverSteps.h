#pragma once

// What the programs the shell tests start and take through the screens by the user's hands share: the start, the
// line they tell on standard error, and the wait for a screen the last click opened.

#include "app/ProgramScreens.h"
#include "core/shell/ProgramRun.h"
#include "core/shell/TMainForm.h"
#include "setup/tournament/EditorWidgets.h"
#include "setup/tournament/TEventFrm.h"
#include "tests/support/UserActions.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QString>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <functional>

namespace pinvale::test {

// "pinvale: <line>" on standard error, at once.
inline void tell(const QString& line)
{
    std::fprintf(stderr, "pinvale: %s\n", line.toLocal8Bit().constData());
    std::fflush(stderr);
}

// The visible screen of that class over the main window, once it is up; null when none came.
template <class Screen>
Screen* openScreen(QWidget* mainWindow)
{
    for (int look = 0; look < 100; ++look) {
        for (Screen* screen : mainWindow->findChildren<Screen*>())
            if (screen->isVisible())
                return screen;
        settle();
    }
    return nullptr;
}

// "Tournaments" on the main window, then the tournament picked from the editor's list (a later run's editor opens on
// the tournament the last one left). The step that could not be taken, or nothing with `editor` set.
inline QString openTournament(QWidget* mainWindow, const QString& tournament, TEventFrm*& editor)
{
    if (!clickOn(mainWindow->findChild<QPushButton*>(QStringLiteral("But1"))))
        return QStringLiteral("\"Tournaments\"");
    editor = openScreen<TEventFrm>(mainWindow);
    if (!editor)
        return QStringLiteral("the tournament editor");
    if (!editor->ED_event->currentText().contains(tournament) && !choose(editor->ED_event, tournament, true))
        return QStringLiteral("the tournament ") + tournament;
    settle();
    return {};
}

// The program as the user starts it; once its window is up, `steps` are taken with the first command-line argument
// (`argumentDefault` when none is given). They return the step that could not be taken, or nothing. The line told
// is `done` when every step was taken, "<notReached>: <step>" otherwise. With `tellBoxes`, a message
// box no step expects is told as "box: <text>", so that the test names what holds the walk up.
struct DriverRun
{
    QString done;
    QString notReached;
    std::function<QString(QWidget* mainWindow, const QString& argument)> steps;
    QString argumentDefault;
    bool tellBoxes = false;
};

inline int runDriver(int argc, char** argv, const DriverRun& driver)
{
    const QString argument = argc > 1 ? QString::fromLocal8Bit(argv[1]) : driver.argumentDefault;
    ProgramRun run(argc, argv);
    registerProgramScreens();
    if (const std::optional<int> ended = run.start())
        return *ended;
    const ProgramForms forms(run.mainWindow());
    QTimer boxes;
    QPointer<QMessageBox> told;
    QObject::connect(&boxes, &QTimer::timeout, [&told] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box && box != told) {
            told = box;
            tell(QStringLiteral("box: ") + box->text());
        }
    });
    if (driver.tellBoxes)
        boxes.start(1000);
    QTimer::singleShot(300, run.mainWindow(), [&run, &driver, argument] {
        const QString failed = driver.steps(run.mainWindow(), argument);
        tell(failed.isEmpty() ? driver.done : driver.notReached + QStringLiteral(": ") + failed);
    });
    return run.exec();
}

} // namespace pinvale::test

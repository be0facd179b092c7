#include "core/shell/ProgramRun.h"

#include "core/database/DatabaseStartup.h"
#include "core/database/TemplateDatabase.h"
#include "core/shell/SplashForm.h"
#include "core/shell/TMainForm.h"
#include "core/util/AppPaths.h"
#include "core/util/Prompt.h"
#include "core/util/RunStep.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QThread>
#include <QWindow>
#include <QTimer>

#include <cstdio>
#include <cstdlib>

namespace pinvale {

namespace {

void printLine(const QString& text)
{
    std::fprintf(stderr, "%s\n", text.toLocal8Bit().constData());
    std::fflush(stderr);
}

// How long the start waits at most for the window system to show the splash.
constexpr int kSplashWaitMs = 500;

bool announcing()
{
    return std::getenv(ProgramRun::kAnnounceVariable) != nullptr;
}

} // namespace

ProgramRun::EarlySignals::EarlySignals()
{
    TerminationSignals::installEarly();
    TerminationSignals::startWatchdog(kWatchdog);
    if (announcing())
        printLine(QStringLiteral("pinvale: signals taken"));
}

ProgramRun::ProgramRun(int& argc, char** argv) : m_app(argc, argv)
{
    QObject::connect(&m_termination, &TerminationSignals::received, &m_ending, &OrderlyEnd::request);
}

ProgramRun::~ProgramRun()
{
    // The main window goes first: its data module's disconnection writes the day's backup copy. What is left after
    // it stores nothing, so a watchdog running out from here on ends the process with the run's own exit code.
    m_mainForm.reset();
    m_splash.reset();
    if (m_exitCode)
        TerminationSignals::settleExitCode(*m_exitCode);
}

int ProgramRun::settled(int code)
{
    m_exitCode = code;
    return code;
}

int ProgramRun::tellSecondStart()
{
    const SingleInstance::Answer answer = m_instance.notifyRunning(QCoreApplication::applicationFilePath());
    const QString text = SingleInstance::secondStartText(answer);
    printLine(text);
    if (answer.answered)
        return 0;
    showError(nullptr, text);
    return 1;
}

std::optional<int> ProgramRun::start()
{
    const std::optional<int> ended = startRun();
    if (ended)
        settled(*ended);
    return ended;
}

std::optional<int> ProgramRun::startRun()
{
    const auto stopRequested = [] { return TerminationSignals::pending() != 0; };
    if (stopRequested())
        return 0;
    if (!m_instance.claim())
        return tellSecondStart();

    // Read before anything is made from it: a club machine must not go on with a database it did not mean.
    runstep::set("start: reading pinvale.ini");
    if (const QString problem = iniFileProblem(paths::iniFile()); !problem.isEmpty()) {
        const QString text = problem + QStringLiteral("\nPinvale did not start; nothing was changed.");
        printLine(text);
        showError(nullptr, text);
        return 1;
    }
    if (stopRequested())
        return 0;

    const LoginConfig config = loginConfigFromIni();
    const QString local = localDatabaseFile(config);
    runstep::set("start: showing the splash");
    m_splash = std::make_unique<SplashForm>();
    if (!local.isEmpty() && !QFileInfo::exists(local))
        m_splash->setStatus(kCreatingDatabaseStatus);
    // Shown for real before the long work: the window system maps it and asks for its paint in a round trip the
    // event loop must serve (the start runs without it until the main window shows).
    m_splash->show();
    QElapsedTimer waited;
    waited.start();
    while (!(m_splash->windowHandle() && m_splash->windowHandle()->isExposed()) && waited.elapsed() < kSplashWaitMs) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(5);
    }
    m_splash->repaint();
    QCoreApplication::processEvents();

    runstep::set("start: making the main window");
    m_mainForm = std::make_unique<TMainForm>(m_splash.get());
    m_ending.setWindow(m_mainForm.get());
    m_ending.writeWhatItCan = [form = m_mainForm.get()] { form->writeWhatItCan(); };
    m_mainForm->stopRequested = stopRequested;
    const QString programFile = QCoreApplication::applicationFilePath();
    const QString made = templateBesideProgram(programFile);
    if (templateIsUsable(made, programFile))
        m_mainForm->templateDatabase = made;
    QObject::connect(&m_instance, &SingleInstance::raiseRequested, m_mainForm.get(), &TMainForm::User);
    if (announcing()) {
        m_mainForm->showMessage = [show = m_mainForm->showMessage](const QString& text) {
            printLine(QStringLiteral("pinvale: message: ") + text);
            // With no one to answer a box (the end after a signal) the message would go to standard error again.
            if (!promptsUnattended())
                show(text);
        };
        m_mainForm->loginDialog = [ask = m_mainForm->loginDialog](const LoginPrompt& prompt) {
            printLine(QStringLiteral("pinvale: login dialog shown"));
            return ask(prompt);
        };
        m_mainForm->retryLogin = [ask = m_mainForm->retryLogin](const LoginPrompt& prompt) {
            printLine(QStringLiteral("pinvale: login dialog shown"));
            return ask(prompt);
        };
    }
    // A start that did not happen ends with a failure, unless it was asked to stop.
    if (!m_mainForm->runStartup(config))
        return m_mainForm->startStoppedOnRequest() ? 0 : 1;
    return std::nullopt;
}

int ProgramRun::exec()
{
    // A signal that came while the start ran without the event loop.
    if (TerminationSignals::pending())
        m_ending.request();
    if (!m_ending.requested()) {
        m_mainForm->show();
        if (announcing())
            QTimer::singleShot(0, m_mainForm.get(), [] { printLine(QStringLiteral("pinvale: main window shown")); });
    }
    m_ending.allowClose();
    runstep::set("running");
    const int code = m_app.exec();
    runstep::set("end: the main window has closed");
    // The data module closes before the exit code is settled: a run whose backup copy could not be written ends
    // with a failure, as one that could not close in time does.
    const bool backedUp = m_mainForm->closeDataModule();
    return settled(code == 0 && !backedUp ? 1 : code);
}

QWidget* ProgramRun::mainWindow() const
{
    return m_mainForm.get();
}

ScreenContext& ProgramRun::context()
{
    return m_mainForm->context();
}

} // namespace pinvale

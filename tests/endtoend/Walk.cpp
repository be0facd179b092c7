/*
 * Drives the program as a user would for end-to-end tests: the constructor registers the screens,
 * lets `prepare` fill the database, closes it and sets up prompt handling; start builds and shows
 * the main window with its warning and flights forms; exit closes it and clears the WarnFrm and
 * FlgtFrm pointers. The destructor exits if still running, unsets the prompt backend and copies
 * the folder. StepClock prints how long its scope lasted.
 */
#include "tests/endtoend/Walk.h"

#include "app/ProgramScreens.h"
#include "core/report/ReportPreview.h"
#include "core/shell/TWarnFrm.h"
#include "core/util/WidgetPrompts.h"
#include "setup/flights/TFlgtFrm.h"
#include "tests/support/UserActions.h"

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QTest>

#include <cstdio>

#include <gtest/gtest.h>

namespace pinvale::test {

Walk::Walk(const std::function<void(TestDatabase&)>& prepare)
{
    registerProgramScreens();
    if (prepare)
        prepare(m_db);
    m_db.close();
    installWidgetPrompts();
    m_prompts.questionsOnScreen = true;
    m_prompts.messagesOnScreen = true;
    m_prompts.dialogsOnScreen = true;
    // A dialog that is a ReportPreview goes to onPreview only when one is set; any other dialog,
    // or a preview with no onPreview, goes to the prompt script's onModal, and with neither set
    // nothing handles it here.
    m_boxes.onDialog = [this](QDialog& dialog) {
        if (auto* preview = qobject_cast<report::ReportPreview*>(&dialog); preview && onPreview)
            onPreview(*preview);
        else if (m_prompts.onModal)
            m_prompts.onModal(dialog);
    };
}

Walk::~Walk()
{
    if (m_main)
        exit();
    setPromptBackend(nullptr);
    keepFolder();
}

void Walk::endStep()
{
    for (const QString& unmet : m_boxes.takeUnmet())
        ADD_FAILURE() << "the step expected the message " << unmet.toStdString() << ", which never showed";
    // Unexpected boxes are taken and dropped, so they do not carry over into the next step.
    m_boxes.takeUnexpected();
}

// With $PINVALE_KEEP_WALK set, the walk's base folder (database, reports, settings) is copied there when the walk
// ends, so that the program can be started on what the walk left: PINVALE_HOME=<that folder> vorl.
void Walk::keepFolder()
{
    const QString target = qEnvironmentVariable("PINVALE_KEEP_WALK");
    if (target.isEmpty())
        return;
    // Whatever the target held before is removed, so the copy holds only this walk's files.
    QDir(target).removeRecursively();
    const QDir source(m_db.home().path());
    QDirIterator it(source.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = it.next();
        const QString copy = QDir(target).filePath(source.relativeFilePath(file));
        QDir().mkpath(QFileInfo(copy).path());
        QFile::copy(file, copy);
    }
}

bool Walk::start()
{
    m_main = std::make_unique<TMainForm>();
    // Kept for the failure of a start, and shown as the program shows them.
    m_main->showMessage = [this, shown = m_main->showMessage](const QString& text) {
        messages << text;
        shown(text);
    };
    // On a failed start m_main stays set, so the destructor still runs exit on it.
    if (!m_main->runStartup(embeddedLogin()))
        return false;
    // The forms are parented to the main window, so Qt deletes them with it when m_main is reset
    // in exit.
    auto* warn = new TWarnFrm(m_main.get());
    WarnFrm = warn;
    auto* flights = new TFlgtFrm(m_main.get());
    FlgtFrm = flights;
    m_main->resize(1600, 1000);
    m_main->show();
    settle();
    // A window the window manager did not make active takes the user's click.
    return bringToFront(m_main.get());
}

void Walk::exit()
{
    if (!m_main)
        return;
    // Exit when it shows; under an open area screen the user closes the window instead.
    auto* exitButton = m_main->findChild<QPushButton*>(QStringLiteral("ExitBtn"));
    // The button counts as clickable only when visible and not wholly covered; visibleRegion is
    // empty when other widgets lie over all of it.
    if (exitButton && exitButton->isVisible() && !exitButton->visibleRegion().isEmpty())
        click(exitButton);
    else
        m_main->close();
    WarnFrm = nullptr;
    FlgtFrm = nullptr;
    m_main.reset();
    settle();
}

QWidget* Walk::openScreen() const
{
    const QList<QWidget*> screens = m_main->areaScreens();
    for (auto it = screens.rbegin(); it != screens.rend(); ++it)
        if ((*it)->isVisible())
            return *it;
    return nullptr;
}

bool Walk::click(QWidget* control, const SourceLocation& at)
{
    return clickOn(control, {}, at);
}

bool Walk::typeText(QWidget* widget, const QString& text, const SourceLocation& at)
{
    return typeKeys(widget, text, at);
}

void Walk::settle()
{
    test::settle();
}

QStringList Walk::strayWindows(const std::vector<const QWidget*>& allowed) const
{
    QStringList stray;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (!window->isVisible() || window == m_main.get())
            continue;
        if (std::find(allowed.begin(), allowed.end(), window) != allowed.end())
            continue;
        const QRect g = window->frameGeometry();
        // Example: a QDialog titled Print, 400 by 300 at 10,20, gives QDialog "Print"
        // 400x300+10+20.
        stray << QStringLiteral("%1 \"%2\" %3x%4+%5+%6")
                     .arg(QString::fromLatin1(window->metaObject()->className()), window->windowTitle())
                     .arg(g.width())
                     .arg(g.height())
                     .arg(g.x())
                     .arg(g.y());
    }
    return stray;
}

void Walk::closeStrayWindows(const std::vector<const QWidget*>& allowed)
{
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->isVisible() && window != m_main.get()
            && std::find(allowed.begin(), allowed.end(), window) == allowed.end())
            window->hide();
    settle();
}

void Walk::picture(const QString& name, QWidget* window)
{
    const QString folder = qEnvironmentVariable("PINVALE_SCREENSHOTS");
    if (folder.isEmpty())
        return;
    QDir().mkpath(folder);
    QWidget* shown = window ? window : m_main.get();
    if (!shown)
        return;
    // With m_pictures at 2, a picture named start is saved as endtoend-03-start.png; the counter
    // rises only when a picture is taken.
    shown->grab().save(QDir(folder).filePath(QStringLiteral("endtoend-%1-%2.png").arg(++m_pictures, 2, 10, QLatin1Char('0')).arg(name)));
}

StepClock::StepClock(QString step) : m_step(std::move(step))
{
    m_timer.start();
}

StepClock::~StepClock()
{
    // The duration is printed when the clock goes out of scope, the step name padded to a 40-wide
    // column so the times line up.
    std::printf("[ step     ] %-40s %6lld ms\n", qPrintable(m_step), static_cast<long long>(m_timer.elapsed()));
    std::fflush(stdout);
}

} // namespace pinvale::test

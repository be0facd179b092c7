#pragma once

#include "core/shell/TMainForm.h"
#include "core/util/Prompt.h"
#include "tests/support/BoxWatch.h"
#include "tests/support/SourceLocation.h"
#include "tests/support/TestDatabase.h"

#include <QElapsedTimer>
#include <QPointer>
#include <QTimer>
#include <QPushButton>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

namespace pinvale::report {
class ReportPreview;
}

namespace pinvale::test {

// The program as a user meets it: every screen registered, the main window started on a fresh database in its
// own base folder, and every question, message and modal dialog shown on the screen as the program shows it (the
// dialogs run modally by the program's own call, blocking the windows behind them). Each is an event the step must
// expect: a message by its text (expectMessage, before the action), a question through answerQuestion, a dialog
// through the prompt script's `onModal`, which is handed each dialog as it shows and must fill it in and close it.
// Anything else fails the step at once, naming it (BoxWatch.h). File choices are answered through the prompt
// script. The window can be closed with Exit and started again on the same folder.
class Walk
{
public:
    // `prepare` writes rows into the fresh database before the program first starts on it (a benchmark's field).
    explicit Walk(const std::function<void(TestDatabase&)>& prepare = {});
    ~Walk();

    TMainForm& main() { return *m_main; }
    TDM& dm() { return m_main->dm(); }
    PromptScript& prompts() { return m_prompts; }
    // A report preview the program runs is handed here as it shows (the prompt script's `onModal` gets the other
    // dialogs); it must be closed. Forgotten at the end of each step.
    std::function<void(report::ReportPreview& preview)> onPreview;
    // The next message box whose text holds `text` is one the step meets: answered by a click on `button`.
    void expectMessage(const QString& text, const QString& button = QStringLiteral("OK"))
    {
        m_boxes.expectMessage(text, button);
    }
    // The end of a step: a message it expected that never showed fails it, naming the text.
    void endStep();
    QVariant scalar(const QString& sql, const QVariantList& values = {}) { return dm().scalar(sql, values); }

    // Starts the main window (again) and shows it; false when the start-up failed.
    bool start();
    // Exit as the user clicks it (the window's close box while an area screen covers it): the window closes and is
    // gone.
    void exit();

    // The area screen open over the main window (the last one opened); null when none is.
    QWidget* openScreen() const;
    // Clicks the control as a user does (the mouse over its middle) and lets the events run; a missing, hidden or
    // disabled control fails the test instead.
    static bool click(QWidget* control, const SourceLocation& at = SourceLocation::current());
    static void settle();
    // Types the text into the widget key by key as a keyboard does (letters outside ASCII too).
    static bool typeText(QWidget* widget, const QString& text,
                         const SourceLocation& at = SourceLocation::current());

    // The visible top-level windows that are not the main window nor one of `allowed`, described as xwininfo
    // would ("Class \"title\" WxH+X+Y").
    QStringList strayWindows(const std::vector<const QWidget*>& allowed = {}) const;
    void closeStrayWindows(const std::vector<const QWidget*>& allowed = {});
    // A picture of the main window (or of `window`) into $PINVALE_SCREENSHOTS, numbered in order; nothing when
    // the variable is not set.
    void picture(const QString& name, QWidget* window = nullptr);

    QStringList messages; // the main window's messages

private:
    void keepFolder();

    TestDatabase m_db;
    PromptScript m_prompts;
    BoxWatch m_boxes;
    std::unique_ptr<TMainForm> m_main;
    std::unique_ptr<QWidget> m_warn, m_flights;
    int m_pictures = 0;
};

// Times the steps of a walk and prints each one's duration, so that slow first openings show in the test log.
class StepClock
{
public:
    explicit StepClock(QString step);
    ~StepClock();

private:
    QString m_step;
    QElapsedTimer m_timer;
};

} // namespace pinvale::test

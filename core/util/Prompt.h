#pragma once

#include <QList>
#include <QStringList>

#include <deque>
#include <functional>
#include <optional>

class QDialog;
class QWidget;

namespace pinvale {

// Every question, message and modal dialog of the program goes through these calls, so that a test can answer them
// without a window waiting for a click.

// The button a question's box presses on Enter: No, or the one Qt's message box picks when none is named.
enum class QuestionDefault { No, QtChoice };

// What a save dialog shows.
struct SaveDialogRequest
{
    QString title;
    QString folder;        // starting folder
    QString fileName;      // proposed name
    QString filter;
    QString defaultSuffix; // added when the chosen name has no suffix
};

// A question with Yes and No; true for Yes. An empty title means "Pinvale".
bool askYesNo(QWidget* parent, const QString& text, const QString& title = QString(),
              QuestionDefault defaultButton = QuestionDefault::No);
// The same question, telling an answer from none: nullopt when no one answered it (asked while no one is there,
// or dismissed by the orderly end while it waited). Nothing is logged; the caller says what it did instead.
std::optional<bool> askYesNoAnswered(QWidget* parent, const QString& text, const QString& title = QString());
// An information message with OK.
void inform(QWidget* parent, const QString& text);
// An error message with OK. An empty title means "Pinvale".
void showError(QWidget* parent, const QString& text, const QString& title = QString());
// Asks for a file to open, starting in `folder` (the current folder when empty); empty when cancelled.
QString chooseOpenFile(QWidget* parent, const QString& caption, const QString& filter,
                       const QString& folder = QString());
// Asks for a file to save to; empty when cancelled.
QString chooseSaveFile(QWidget* parent, const SaveDialogRequest& request);

// What shows the questions and file choices on the screen. The program installs the message boxes and file
// dialogs of the widgets library at start; without one (and without a script) a question is answered No, a file
// choice gives none and a message is only logged, so that code without a screen never waits for a click.
class PromptBackend
{
public:
    virtual ~PromptBackend() = default;
    virtual bool askYesNo(QWidget* parent, const QString& text, const QString& title,
                          QuestionDefault defaultButton) = 0;
    virtual void inform(QWidget* parent, const QString& text) = 0;
    virtual void showError(QWidget* parent, const QString& text, const QString& title) = 0;
    virtual QString chooseOpenFile(QWidget* parent, const QString& caption, const QString& filter,
                                   const QString& folder) = 0;
    virtual QString chooseSaveFile(QWidget* parent, const SaveDialogRequest& request) = 0;
};

// Installs the backend (nullptr removes it); the caller keeps it alive while it is installed.
void setPromptBackend(PromptBackend* backend);

// While on, no one is there to answer (the program ends on a termination signal): a question takes the button its
// box presses on Enter (No, or Yes where Qt's choice is asked for), messages go to standard error instead of a
// window, file choices give none and modal dialogs are not shown (rejected). A script still answers first.
void setPromptsUnattended(bool on);
bool promptsUnattended();

// While a script lives, the calls above show nothing: questions take the next queued answer (No when the queue is
// empty), file choices the next queued file name (none when the queue is empty), every text asked or shown is
// recorded in `shown` (questions and errors also in their own lists), every save dialog's request is recorded, and
// a modal dialog is handed to `onModal`, which may fill it in and accept or reject it (a dialog it leaves open
// counts as rejected). The switches below put each kind on the screen instead, for a test that acts on the boxes
// as a user does.
class PromptScript
{
public:
    // The script in effect, if any.
    static PromptScript* active();

    PromptScript();
    ~PromptScript();
    PromptScript(const PromptScript&) = delete;
    PromptScript& operator=(const PromptScript&) = delete;

    std::deque<bool> answers;
    bool noOneAnswers = false; // questions are asked of no one, as while the program ends on a signal
    // Questions are shown in their real box by the installed backend and answered there (a test clicks it), still
    // recorded in `shown` and `questions`; `answers` is not used for them.
    bool questionsOnScreen = false;
    // Information and error messages are shown in their real box as well (a test clicks it), still recorded in
    // `shown` and `errors`.
    bool messagesOnScreen = false;
    // Modal dialogs run modally as the program runs them without a script (their own event loop, the windows
    // behind them blocked), counted in `modalCount`; `onModal` is not called: a test answers them where they show.
    bool dialogsOnScreen = false;
    std::deque<QString> files;
    QStringList shown;
    QStringList questions;
    QStringList errors;
    QList<SaveDialogRequest> saveRequests;
    QStringList openFolders; // the starting folder of every open dialog asked for
    std::function<void(QDialog&)> onModal;
    // Runs as each message or question is recorded, where its box would be open: a test may put up a box of its
    // own there to see which keys reach it.
    std::function<void(const QString& text)> onShown;
    int modalCount = 0;

private:
    PromptScript* m_previous = nullptr;
};

} // namespace pinvale

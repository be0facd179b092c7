/*
 * Sends each question, message and file choice to one of three places: the innermost live
 * PromptScript, the installed PromptBackend, or the log. A live script comes first. It records
 * every text and answers from its own queues, unless one of its switches sends that kind of prompt
 * to the backend. Without a script, the unattended flag hides the backend, so no call waits for a
 * click. In that case askYesNo falls back to the Enter button's answer and logs it. Scripts nest
 * as a stack through m_previous, so they must be destroyed in the reverse order of their
 * construction.
 */
#include "core/util/Prompt.h"

#include <QDebug>

namespace pinvale {
namespace {

// The innermost live script. Each constructor pushes onto this stack and each destructor pops it.
PromptScript* activeScript = nullptr;
PromptBackend* backend = nullptr;
bool unattended = false;

// The backend that shows prompts now: none while no one is there to answer.
PromptBackend* shownBy()
{
    // The script branches call this too. So a script's on-screen switches show nothing while
    // unattended, and its queues answer instead.
    return unattended ? nullptr : backend;
}

QString nextScriptedFile()
{
    // Callers check activeScript first. An empty queue gives an empty string, which is the same
    // result as a cancelled dialog.
    if (activeScript->files.empty())
        return {};
    const QString file = activeScript->files.front();
    activeScript->files.pop_front();
    return file;
}

// The answer to a question; nullopt when no one was there to give one.
std::optional<bool> answered(QWidget* parent, const QString& text, const QString& title, QuestionDefault defaultButton)
{
    if (activeScript) {
        activeScript->shown << text;
        activeScript->questions << text;
        if (activeScript->onShown)
            activeScript->onShown(text);
        // This is checked only after recording, so a question nobody answers still appears in
        // shown and questions.
        if (activeScript->noOneAnswers)
            return std::nullopt;
        if (PromptBackend* screen = shownBy(); screen && activeScript->questionsOnScreen)
            return screen->askYesNo(parent, text, title, defaultButton);
        // An empty queue counts as a real No, not as no answer. So askYesNoAnswered returns false
        // here rather than nullopt.
        if (activeScript->answers.empty())
            return false;
        const bool answer = activeScript->answers.front();
        activeScript->answers.pop_front();
        return answer;
    }
    if (unattended || !backend)
        return std::nullopt;
    const bool answer = backend->askYesNo(parent, text, title, defaultButton);
    // The orderly end dismisses a box that waits when it starts: that was no one's answer.
    if (unattended)
        return std::nullopt;
    return answer;
}

} // namespace

PromptScript* PromptScript::active()
{
    return activeScript;
}

void setPromptBackend(PromptBackend* installed)
{
    backend = installed;
}

void setPromptsUnattended(bool on)
{
    unattended = on;
}

bool promptsUnattended()
{
    return unattended;
}

// Remembers the enclosing script so the destructor can restore it.
PromptScript::PromptScript() : m_previous(activeScript)
{
    activeScript = this;
}

PromptScript::~PromptScript()
{
    activeScript = m_previous;
}

bool askYesNo(QWidget* parent, const QString& text, const QString& title, QuestionDefault defaultButton)
{
    // This goes through answered() only when something can reply. Example: with no script,
    // attended, and no backend, it skips straight to the logged No at the end.
    if (activeScript || (!unattended && backend)) {
        const std::optional<bool> answer = answered(parent, text, title, defaultButton);
        if (answer)
            return *answer;
        // With a script whose noOneAnswers is set, the nullopt falls through to the default-button
        // case below.
        if (!activeScript) {
            // Dismissed by the orderly end while it waited: as its Escape, No.
            qWarning().noquote() << "Unanswered question, taken as No:" << text;
            return false;
        }
    }
    // Example: with defaultButton QtChoice the answer is Yes; with No it is No.
    if (unattended || activeScript) {
        // The button Enter would press: Qt's message box picks Yes when no default is named.
        const bool answer = defaultButton == QuestionDefault::QtChoice;
        qWarning().noquote() << (answer ? "Unanswered question, taken as Yes:" : "Unanswered question, taken as No:")
                             << text;
        return answer;
    }
    qWarning().noquote() << "Unanswered question, taken as No:" << text;
    return false;
}

std::optional<bool> askYesNoAnswered(QWidget* parent, const QString& text, const QString& title)
{
    // The default is always No, but it never matters here: nothing falls back to a button, and the
    // caller handles nullopt itself.
    return answered(parent, text, title, QuestionDefault::No);
}

void inform(QWidget* parent, const QString& text)
{
    if (activeScript) {
        activeScript->shown << text;
        if (activeScript->onShown)
            activeScript->onShown(text);
        if (PromptBackend* screen = shownBy(); screen && activeScript->messagesOnScreen)
            screen->inform(parent, text);
        return;
    }
    if (PromptBackend* shown = shownBy())
        shown->inform(parent, text);
    else if (unattended)
        qWarning().noquote() << text;
    else
        qInfo().noquote() << text;
}

void showError(QWidget* parent, const QString& text, const QString& title)
{
    if (activeScript) {
        activeScript->shown << text;
        activeScript->errors << text;
        if (activeScript->onShown)
            activeScript->onShown(text);
        if (PromptBackend* screen = shownBy(); screen && activeScript->messagesOnScreen)
            screen->showError(parent, text, title);
        return;
    }
    if (PromptBackend* shown = shownBy())
        shown->showError(parent, text, title);
    else
        qWarning().noquote() << text;
}

QString chooseOpenFile(QWidget* parent, const QString& caption, const QString& filter, const QString& folder)
{
    if (activeScript) {
        // The folder is recorded even when empty, so a test can see which open dialogs named none.
        activeScript->openFolders << folder;
        return nextScriptedFile();
    }
    PromptBackend* shown = shownBy();
    return shown ? shown->chooseOpenFile(parent, caption, filter, folder) : QString();
}

QString chooseSaveFile(QWidget* parent, const SaveDialogRequest& request)
{
    if (activeScript) {
        activeScript->saveRequests << request;
        return nextScriptedFile();
    }
    PromptBackend* shown = shownBy();
    return shown ? shown->chooseSaveFile(parent, request) : QString();
}

} // namespace pinvale

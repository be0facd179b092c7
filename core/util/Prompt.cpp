#include "core/util/Prompt.h"

#include <QDebug>

namespace pinvale {
namespace {

PromptScript* activeScript = nullptr;
PromptBackend* backend = nullptr;

QString nextScriptedFile()
{
    if (activeScript->files.empty())
        return {};
    const QString file = activeScript->files.front();
    activeScript->files.pop_front();
    return file;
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
    if (activeScript) {
        activeScript->shown << text;
        activeScript->questions << text;
        if (activeScript->answers.empty())
            return false;
        const bool answer = activeScript->answers.front();
        activeScript->answers.pop_front();
        return answer;
    }
    if (!backend) {
        qWarning().noquote() << "Unanswered question, taken as No:" << text;
        return false;
    }
    return backend->askYesNo(parent, text, title, defaultButton);
}

void inform(QWidget* parent, const QString& text)
{
    if (activeScript) {
        activeScript->shown << text;
        return;
    }
    if (backend)
        backend->inform(parent, text);
    else
        qInfo().noquote() << text;
}

void showError(QWidget* parent, const QString& text, const QString& title)
{
    if (activeScript) {
        activeScript->shown << text;
        activeScript->errors << text;
        return;
    }
    if (backend)
        backend->showError(parent, text, title);
    else
        qWarning().noquote() << text;
}

QString chooseOpenFile(QWidget* parent, const QString& caption, const QString& filter, const QString& folder)
{
    if (activeScript) {
        activeScript->openFolders << folder;
        return nextScriptedFile();
    }
    return backend ? backend->chooseOpenFile(parent, caption, filter, folder) : QString();
}

QString chooseSaveFile(QWidget* parent, const SaveDialogRequest& request)
{
    if (activeScript) {
        activeScript->saveRequests << request;
        return nextScriptedFile();
    }
    return backend ? backend->chooseSaveFile(parent, request) : QString();
}

} // namespace pinvale

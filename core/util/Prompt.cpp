#include "core/util/Prompt.h"

#include <QDialog>
#include <QFileDialog>
#include <QMessageBox>

namespace pinvale {
namespace {

PromptScript* activeScript = nullptr;

QString boxTitle(const QString& title)
{
    return title.isEmpty() ? QStringLiteral("Pinvale") : title;
}

QString nextScriptedFile()
{
    if (activeScript->files.empty())
        return {};
    const QString file = activeScript->files.front();
    activeScript->files.pop_front();
    return file;
}

} // namespace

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
    const QMessageBox::StandardButton preset =
        defaultButton == QuestionDefault::No ? QMessageBox::No : QMessageBox::NoButton;
    return QMessageBox::question(parent, boxTitle(title), text, QMessageBox::Yes | QMessageBox::No, preset)
        == QMessageBox::Yes;
}

void inform(QWidget* parent, const QString& text)
{
    if (activeScript) {
        activeScript->shown << text;
        return;
    }
    QMessageBox::information(parent, boxTitle(QString()), text);
}

void showError(QWidget* parent, const QString& text, const QString& title)
{
    if (activeScript) {
        activeScript->shown << text;
        activeScript->errors << text;
        return;
    }
    QMessageBox::critical(parent, boxTitle(title), text);
}

int execModal(QDialog& dialog)
{
    if (activeScript) {
        ++activeScript->modalCount;
        dialog.setResult(QDialog::Rejected);
        if (activeScript->onModal)
            activeScript->onModal(dialog);
        const int result = dialog.result();
        dialog.hide();
        return result;
    }
    return dialog.exec();
}

QString chooseOpenFile(QWidget* parent, const QString& caption, const QString& filter)
{
    if (activeScript)
        return nextScriptedFile();
    return QFileDialog::getOpenFileName(parent, caption, QString(), filter);
}

QString chooseSaveFile(QWidget* parent, const SaveDialogRequest& request)
{
    if (activeScript) {
        activeScript->saveRequests << request;
        return nextScriptedFile();
    }
    QFileDialog dialog(parent, request.title, request.folder, request.filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix(request.defaultSuffix);
    if (!request.fileName.isEmpty())
        dialog.selectFile(request.fileName);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    return dialog.selectedFiles().constFirst();
}

} // namespace pinvale

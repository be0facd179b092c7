#include "core/util/Prompt.h"

#include <QDialog>
#include <QFileDialog>
#include <QMessageBox>

namespace pinvale {
namespace {

PromptScript* activeScript = nullptr;

const QString& title()
{
    static const QString text = QStringLiteral("Pinvale");
    return text;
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

bool askYesNo(QWidget* parent, const QString& text)
{
    if (activeScript) {
        activeScript->shown << text;
        if (activeScript->answers.empty())
            return false;
        const bool answer = activeScript->answers.front();
        activeScript->answers.pop_front();
        return answer;
    }
    return QMessageBox::question(parent, title(), text, QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
        == QMessageBox::Yes;
}

void inform(QWidget* parent, const QString& text)
{
    if (activeScript) {
        activeScript->shown << text;
        return;
    }
    QMessageBox::information(parent, title(), text);
}

void showError(QWidget* parent, const QString& text)
{
    if (activeScript) {
        activeScript->shown << text;
        return;
    }
    QMessageBox::critical(parent, title(), text);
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
    if (activeScript) {
        if (activeScript->files.empty())
            return {};
        const QString file = activeScript->files.front();
        activeScript->files.pop_front();
        return file;
    }
    return QFileDialog::getOpenFileName(parent, caption, QString(), filter);
}

} // namespace pinvale

#include "core/util/WidgetPrompts.h"

#include <QDialog>
#include <QFileDialog>
#include <QMessageBox>

namespace pinvale {
namespace {

QString boxTitle(const QString& title)
{
    return title.isEmpty() ? QStringLiteral("Pinvale") : title;
}

class WidgetPrompts final : public PromptBackend
{
public:
    bool askYesNo(QWidget* parent, const QString& text, const QString& title, QuestionDefault defaultButton) override
    {
        const QMessageBox::StandardButton preset =
            defaultButton == QuestionDefault::No ? QMessageBox::No : QMessageBox::NoButton;
        return QMessageBox::question(parent, boxTitle(title), text, QMessageBox::Yes | QMessageBox::No, preset)
            == QMessageBox::Yes;
    }

    void inform(QWidget* parent, const QString& text) override
    {
        QMessageBox::information(parent, boxTitle(QString()), text);
    }

    void showError(QWidget* parent, const QString& text, const QString& title) override
    {
        QMessageBox::critical(parent, boxTitle(title), text);
    }

    QString chooseOpenFile(QWidget* parent, const QString& caption, const QString& filter,
                           const QString& folder) override
    {
        return QFileDialog::getOpenFileName(parent, caption, folder, filter);
    }

    QString chooseSaveFile(QWidget* parent, const SaveDialogRequest& request) override
    {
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
};

} // namespace

void installWidgetPrompts()
{
    static WidgetPrompts prompts;
    setPromptBackend(&prompts);
}

int execModal(QDialog& dialog)
{
    if (PromptScript* script = PromptScript::active()) {
        ++script->modalCount;
        if (script->dialogsOnScreen && !promptsUnattended())
            return dialog.exec();
        dialog.setResult(QDialog::Rejected);
        if (script->onModal)
            script->onModal(dialog);
        const int result = dialog.result();
        dialog.hide();
        return result;
    }
    if (promptsUnattended()) {
        dialog.setResult(QDialog::Rejected);
        return QDialog::Rejected;
    }
    return dialog.exec();
}

} // namespace pinvale

#include "core/util/WidgetPrompts.h"

#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QMessageBox>
#include <QPointer>

namespace pinvale {
namespace {

QString boxTitle(const QString& title)
{
    return title.isEmpty() ? QStringLiteral("Pinvale") : title;
}

// The window the user works in as a box or dialog comes up: once it is answered, that window comes back to the front
// and takes the keys again. A window manager gives the keys back to no window of the program when the window that
// was active closes (a dialog the answer ends), and a box owned by the main window brings the main window up over
// the window that asked.
class WindowThatAsked
{
public:
    WindowThatAsked()
    {
        QWidget* active = QApplication::activeWindow();
        if (active && active->windowType() != Qt::Popup)
            m_window = active;
    }
    ~WindowThatAsked()
    {
        if (m_window && m_window->isVisible()) {
            m_window->raise();
            m_window->activateWindow();
        }
    }
    WindowThatAsked(const WindowThatAsked&) = delete;
    WindowThatAsked& operator=(const WindowThatAsked&) = delete;

    // Null when the user was in none of the program's windows (asked, say, from a timer).
    QWidget* window() const { return m_window; }

private:
    QPointer<QWidget> m_window; // a window the answer closes is not brought back
};

// The window a box belongs to: the one the user works in when it asks (a settings window of its own, a dialog),
// else the caller's. Screens ask over the main window, whatever window they show in.
class BoxOwner
{
public:
    explicit BoxOwner(QWidget* parent) : m_parent(parent) {}

    QWidget* window() const { return m_asked.window() ? m_asked.window() : m_parent.data(); }

private:
    WindowThatAsked m_asked;
    QPointer<QWidget> m_parent;
};

class WidgetPrompts final : public PromptBackend
{
public:
    bool askYesNo(QWidget* parent, const QString& text, const QString& title, QuestionDefault defaultButton) override
    {
        const BoxOwner owner(parent);
        const QMessageBox::StandardButton preset =
            defaultButton == QuestionDefault::No ? QMessageBox::No : QMessageBox::NoButton;
        return showPlainBox(QMessageBox::Question, owner.window(), boxTitle(title), text,
                            QMessageBox::Yes | QMessageBox::No, preset)
            == QMessageBox::Yes;
    }

    void inform(QWidget* parent, const QString& text) override
    {
        const BoxOwner owner(parent);
        showPlainBox(QMessageBox::Information, owner.window(), boxTitle(QString()), text);
    }

    void showError(QWidget* parent, const QString& text, const QString& title) override
    {
        const BoxOwner owner(parent);
        showPlainBox(QMessageBox::Critical, owner.window(), boxTitle(title), text);
    }

    QString chooseOpenFile(QWidget* parent, const QString& caption, const QString& filter,
                           const QString& folder) override
    {
        const BoxOwner owner(parent);
        return QFileDialog::getOpenFileName(owner.window(), caption, folder, filter);
    }

    QString chooseSaveFile(QWidget* parent, const SaveDialogRequest& request) override
    {
        const BoxOwner owner(parent);
        QFileDialog dialog(owner.window(), request.title, request.folder, request.filter);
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

QMessageBox::StandardButton showPlainBox(QMessageBox::Icon icon, QWidget* parent, const QString& title,
                                         const QString& text, QMessageBox::StandardButtons buttons,
                                         QMessageBox::StandardButton preset)
{
    QMessageBox box(icon, title, text, buttons, parent);
    box.setTextFormat(Qt::PlainText);
    if (preset != QMessageBox::NoButton)
        box.setDefaultButton(preset);
    return static_cast<QMessageBox::StandardButton>(box.exec());
}

void installWidgetPrompts()
{
    static WidgetPrompts prompts;
    setPromptBackend(&prompts);
}

int execModal(QDialog& dialog)
{
    if (PromptScript* script = PromptScript::active()) {
        ++script->modalCount;
        if (script->dialogsOnScreen && !promptsUnattended()) {
            const WindowThatAsked asked;
            return dialog.exec();
        }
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
    const WindowThatAsked asked;
    return dialog.exec();
}

} // namespace pinvale

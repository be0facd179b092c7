#include "core/shell/LoginDialog.h"

#include "core/util/Prompt.h"
#include "core/util/WidgetPrompts.h"

#include <QApplication>
#include <QDebug>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include <algorithm>

namespace pinvale {

namespace {

// Room the window frame takes beside the title: the title bar's buttons and margins of common window managers.
constexpr int kTitleBarRoom = 200;
constexpr int kLeastWidth = 420;

QPushButton* addLoginButton(QDialogButtonBox* box, const QString& name, const QString& text,
                       QDialogButtonBox::ButtonRole role)
{
    QPushButton* button = box->addButton(text, role);
    button->setObjectName(name);
    return button;
}

} // namespace

LoginDialog::LoginDialog(const LoginPrompt& prompt, Choice choice, QWidget* over) : QDialog(over), m_over(over)
{
    setObjectName(QStringLiteral("LoginDialog"));
    setWindowTitle(QStringLiteral("Database Login"));
    auto* layout = new QVBoxLayout(this);

    auto* reason = new QLabel(prompt.reason, this);
    reason->setObjectName(QStringLiteral("LoginReason"));
    reason->setTextFormat(Qt::PlainText);
    reason->setWordWrap(true);
    reason->setTextInteractionFlags(Qt::TextSelectableByMouse);
    QPalette warning = reason->palette();
    warning.setColor(QPalette::WindowText, QColor(128, 0, 0));
    reason->setPalette(warning);
    reason->setVisible(!prompt.reason.isEmpty());
    layout->addWidget(reason);

    auto* form = new QFormLayout;
    auto* database = new QLabel(prompt.database, this);
    database->setObjectName(QStringLiteral("DatabaseName"));
    database->setTextFormat(Qt::PlainText);
    database->setTextInteractionFlags(Qt::TextSelectableByMouse);
    form->addRow(QStringLiteral("Database:"), database);
    auto* buttons = new QDialogButtonBox(this);
    if (choice == Choice::Credentials) {
        m_user = new QLineEdit(this);
        m_user->setObjectName(QStringLiteral("UserName"));
        m_password = new QLineEdit(this);
        m_password->setObjectName(QStringLiteral("Password"));
        m_password->setEchoMode(QLineEdit::Password);
        form->addRow(QStringLiteral("User Name"), m_user);
        form->addRow(QStringLiteral("Password"), m_password);
        addLoginButton(buttons, QStringLiteral("OK"), QStringLiteral("OK"), QDialogButtonBox::AcceptRole)
            ->setDefault(true);
        addLoginButton(buttons, QStringLiteral("Cancel"), QStringLiteral("Cancel"), QDialogButtonBox::RejectRole);
    } else {
        addLoginButton(buttons, QStringLiteral("Retry"), QStringLiteral("Retry"), QDialogButtonBox::AcceptRole)
            ->setDefault(true);
        addLoginButton(buttons, QStringLiteral("Quit"), QStringLiteral("Quit"), QDialogButtonBox::RejectRole);
    }
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addLayout(form);
    layout->addWidget(buttons);

    // Wide enough for the whole title (the frame's font is the larger of the two) and the location.
    const int titleWidth = QFontMetrics(QApplication::font("QMdiSubWindowTitleBar")).horizontalAdvance(windowTitle());
    const int least = std::max({kLeastWidth, titleWidth * 3 / 2 + kTitleBarRoom, sizeHint().width()});
    setMinimumWidth(least);
    adjustSize();
    placeOver();
    if (m_user)
        m_user->setFocus();
}

void LoginDialog::showEvent(QShowEvent* event)
{
    // A wrapped reason settles its height only now: centre the final size.
    layout()->activate();
    adjustSize();
    placeOver();
    QDialog::showEvent(event);
}

void LoginDialog::placeOver()
{
    // The windows it opens over (the status window at start, the main window later) are centred on their screen,
    // so the screen's middle is theirs. Their own idea of their place is no better: a frameless window's stays
    // the corner of the screen until the window manager reports where it framed it, which may come after this.
    const QScreen* screen = m_over ? m_over->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    move(screen->availableGeometry().center() - QPoint(width() / 2, height() / 2));
}

Credentials LoginDialog::credentials() const
{
    if (!m_user)
        return {};
    return {m_user->text(), m_password->text()};
}

std::optional<Credentials> LoginDialog::ask(const LoginPrompt& prompt, QWidget* over)
{
    LoginDialog dialog(prompt, Choice::Credentials, over);
    if (execModal(dialog) != QDialog::Accepted)
        return std::nullopt;
    return dialog.credentials();
}

bool LoginDialog::askRetry(const LoginPrompt& prompt, QWidget* over)
{
    LoginDialog dialog(prompt, Choice::RetryOrQuit, over);
    if (execModal(dialog) == QDialog::Accepted)
        return true;
    // Dismissed by the orderly end, not by a user who read it: the reason goes where the end is seen.
    if (promptsUnattended())
        qWarning().noquote() << kLoginFailedMessage << prompt.reason;
    return false;
}

} // namespace pinvale

#include "moc_LoginDialog.cpp"

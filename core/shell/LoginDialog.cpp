#include "core/shell/LoginDialog.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>

namespace pinvale {

LoginDialog::LoginDialog(const QString& serverName, QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Database Login"));
    auto* form = new QFormLayout(this);
    form->addRow(QStringLiteral("Database:"), new QLabel(serverName, this));
    m_user = new QLineEdit(this);
    m_user->setObjectName(QStringLiteral("UserName"));
    m_password = new QLineEdit(this);
    m_password->setObjectName(QStringLiteral("Password"));
    m_password->setEchoMode(QLineEdit::Password);
    form->addRow(QStringLiteral("User Name"), m_user);
    form->addRow(QStringLiteral("Password"), m_password);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    form->addRow(buttons);
    m_user->setFocus();
}

Credentials LoginDialog::credentials() const
{
    return {m_user->text(), m_password->text()};
}

std::optional<Credentials> LoginDialog::ask(QWidget* parent)
{
    // The server name parameter is never set for this connection, so the line stays empty.
    LoginDialog dialog(QString(), parent);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.credentials();
}

} // namespace pinvale

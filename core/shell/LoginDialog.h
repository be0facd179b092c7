#pragma once

#include "core/database/DatabaseLogin.h"

#include <QDialog>

#include <optional>

class QLineEdit;

namespace pinvale {

// The "Database Login" dialog of the third login attempt.
class LoginDialog : public QDialog
{
    Q_OBJECT
public:
    explicit LoginDialog(const QString& serverName, QWidget* parent = nullptr);

    Credentials credentials() const;

    // Shows the dialog modally: the entered user and password, or nothing when cancelled.
    static std::optional<Credentials> ask(QWidget* parent = nullptr);

private:
    QLineEdit* m_user = nullptr;
    QLineEdit* m_password = nullptr;
};

} // namespace pinvale

#pragma once

#include "core/database/DatabaseLogin.h"

#include <QDialog>
#include <QPointer>

#include <optional>

class QLineEdit;

namespace pinvale {

// The "Database Login" dialog. It names the database location in use and, above the fields, why the last attempt
// failed. After a refused login it asks for a user name and password (OK / Cancel); after a failure no login can
// mend it asks only whether to try again ("Retry") or to quit ("Quit"). It opens centred over the window it is
// asked over (the status window at start, which is centred on its screen), wide enough for its whole title.
class LoginDialog : public QDialog
{
    Q_OBJECT
public:
    enum class Choice
    {
        Credentials,
        RetryOrQuit
    };
    LoginDialog(const LoginPrompt& prompt, Choice choice, QWidget* over = nullptr);

    Credentials credentials() const;

    // The entered user and password, or nothing when cancelled.
    static std::optional<Credentials> ask(const LoginPrompt& prompt, QWidget* over = nullptr);
    // True for "Retry", false for "Quit".
    static bool askRetry(const LoginPrompt& prompt, QWidget* over = nullptr);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void placeOver();

    QPointer<QWidget> m_over;
    QLineEdit* m_user = nullptr;
    QLineEdit* m_password = nullptr;
};

} // namespace pinvale

#pragma once

#include <QString>

#include <functional>
#include <optional>

namespace pinvale {

struct Credentials
{
    QString user;
    QString password;
};

// Where the database is and how to log in: read from pinvale.ini, nothing built in. The embedded default needs
// no password.
struct LoginConfig
{
    QString database;  // file path, or host:/path for a server
    Credentials admin; // first attempt (user SYSDBA unless configured)
    Credentials program; // second attempt (user vyx unless configured)
};

LoginConfig loginConfigFromIni();

// What in pinvale.ini stops the start, naming the file and the line: a file that cannot be read or is not text, a
// line that is not key=value in a section, a database location of no known form. Empty when the file is usable or
// missing (the defaults hold). Reads only; nothing is created.
QString iniFileProblem(const QString& path);

struct AttemptResult
{
    bool connected = false;
    bool databaseError = true; // false for failures outside the database (no driver)
    QString text;
    bool loginRefused = false; // the server refused the user and password; another login may get in
};

// Whether a failed connection's text is the server refusing the login (rather than a server that cannot be
// reached, a file that is no database, a folder that cannot be written, ...).
bool isRefusedLogin(const QString& errorText);

// What the login's dialogs show: the location in use and why the last attempt failed.
struct LoginPrompt
{
    QString database;
    QString reason;
};

using LoginAttemptFn = std::function<AttemptResult(const Credentials&)>;
// The "Database Login" dialog: the entered user and password, or nothing when cancelled.
using LoginDialogFn = std::function<std::optional<Credentials>(const LoginPrompt&)>;
// A failure no login can mend: true to try the logins again, false to quit.
using RetryLoginFn = std::function<bool(const LoginPrompt&)>;

struct LoginOutcome
{
    bool connected = false;
    int attempts = 0;
    QString message; // shown before the program closes when not connected; empty when the user chose to quit
    Credentials login; // the login that got in
};

inline const QString kLoginFailedMessage = QStringLiteral("Cannot login to database. Application will close!");

// The three logins in their order: the administrator, the program's own user, then the login dialog, which comes
// only when the server refused the second login. A failure no login mends (a server out of reach, a file that is
// no database) is put to `retry` at once instead: the logins run again from the first while it says so.
LoginOutcome runLoginSequence(const LoginConfig& config, const LoginAttemptFn& attempt, const LoginDialogFn& dialog,
                              const RetryLoginFn& retry = {});

} // namespace pinvale

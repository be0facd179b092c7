#include "core/database/DatabaseLogin.h"

#include "core/database/DatabaseLocation.h"
#include "core/util/AppPaths.h"
#include "core/util/IniSettings.h"

namespace pinvale {

LoginConfig loginConfigFromIni()
{
    const auto ini = openIniSettings();
    LoginConfig config;
    config.database =
        resolvedDatabaseLocation(ini->value(QStringLiteral("database/location"), paths::databaseFile()).toString());
    config.admin.user = ini->value(QStringLiteral("database/admin_user"), QStringLiteral("SYSDBA")).toString();
    config.admin.password = ini->value(QStringLiteral("database/admin_password")).toString();
    config.program.user = ini->value(QStringLiteral("database/program_user"), QStringLiteral("vyx")).toString();
    config.program.password = ini->value(QStringLiteral("database/program_password")).toString();
    return config;
}

QString iniFileProblem(const QString& path)
{
    const IniFileCheck check = checkIniFile(path);
    if (!check.problem.isEmpty())
        return check.problem;
    const QString locationKey = QStringLiteral("database/location");
    if (!check.lines.contains(locationKey))
        return {};
    const QSettings ini(path, QSettings::IniFormat);
    const QString location = ini.value(locationKey).toString();
    if (isKnownDatabaseLocation(location))
        return {};
    return iniLineProblem(path, check.lines.value(locationKey),
                          QStringLiteral("the database location \"%1\" is of no known form (a file such as "
                                         "/home/club/VORL.gdb, or a path in the base folder such as db/VORL.gdb, "
                                         "or host:/path, or host/port:/path on a server).")
                              .arg(location));
}

bool isRefusedLogin(const QString& errorText)
{
    // The server's own words: its messages are not translated.
    return errorText.contains(QStringLiteral("user name and password are not defined"), Qt::CaseInsensitive) ||
           errorText.contains(QStringLiteral("Error occurred during login"), Qt::CaseInsensitive);
}

LoginOutcome runLoginSequence(const LoginConfig& config, const LoginAttemptFn& attempt, const LoginDialogFn& dialog,
                              const RetryLoginFn& retry)
{
    LoginOutcome outcome;
    const auto failWith = [&outcome](const QString& text) {
        outcome.message = kLoginFailedMessage + u' ' + text;
        return outcome;
    };
    const auto tryLogin = [&](const Credentials& who) {
        ++outcome.attempts;
        const AttemptResult result = attempt(who);
        outcome.connected = result.connected;
        if (result.connected)
            outcome.login = who;
        return result;
    };

    AttemptResult failure;
    for (;;) {
        const AttemptResult first = tryLogin(config.admin);
        if (first.connected)
            return outcome;
        if (!first.databaseError) {
            outcome.message = kLoginFailedMessage;
            return outcome;
        }
        const AttemptResult second = tryLogin(config.program);
        if (second.connected)
            return outcome;
        if (!second.databaseError)
            return failWith(second.text);
        // The first login's failure decides unless it was a refused login: a server checks the login before it
        // opens the file, so a program user it does not know hides the file that is no database behind a refusal.
        failure = first.loginRefused ? second : first;
        if (failure.loginRefused || !retry)
            break;
        if (!retry({config.database, failure.text}))
            return outcome; // the user quit, having read the reason with the choice
    }

    // Another user and password can mend only a refused login; any other failure ends the start with its reason.
    if (!failure.loginRefused)
        return failWith(failure.text);
    const std::optional<Credentials> entered = dialog ? dialog({config.database, failure.text}) : std::nullopt;
    if (!entered)
        return failWith(failure.text);
    const AttemptResult third = tryLogin(*entered);
    if (third.connected)
        return outcome;
    return failWith(third.text);
}

} // namespace pinvale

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

LoginOutcome runLoginSequence(const LoginConfig& config, const LoginAttemptFn& attempt, const LoginDialogFn& dialog)
{
    LoginOutcome outcome;
    const auto failWith = [&outcome](const QString& text) {
        outcome.message = kLoginFailedMessage + u' ' + text;
        return outcome;
    };

    ++outcome.attempts;
    const AttemptResult first = attempt(config.admin);
    if (first.connected) {
        outcome.connected = true;
        return outcome;
    }
    if (!first.databaseError) {
        outcome.message = kLoginFailedMessage;
        return outcome;
    }

    ++outcome.attempts;
    const AttemptResult second = attempt(config.program);
    if (second.connected) {
        outcome.connected = true;
        return outcome;
    }
    if (!second.databaseError)
        return failWith(second.text);

    const std::optional<Credentials> entered = dialog ? dialog() : std::nullopt;
    if (!entered)
        return failWith(second.text);
    ++outcome.attempts;
    const AttemptResult third = attempt(*entered);
    if (third.connected) {
        outcome.connected = true;
        return outcome;
    }
    return failWith(third.text);
}

} // namespace pinvale

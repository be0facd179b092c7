#include "core/util/MailSettings.h"

#include "core/util/IniSettings.h"

namespace pinvale {

bool MailSettings::isSetUp() const
{
    // The account is optional: a club's own server may take mail from the clubhouse without a login.
    return !server.isEmpty() && !sender.isEmpty() && port > 0 && port <= 65535;
}

MailSettings LoadMailSettings()
{
    const auto ini = openIniSettings();
    MailSettings settings;
    settings.server = ini->value(QStringLiteral("mail/server")).toString().trimmed();
    settings.port = ini->value(QStringLiteral("mail/port"), 587).toInt();
    settings.user = ini->value(QStringLiteral("mail/user")).toString().trimmed();
    settings.password = ini->value(QStringLiteral("mail/password")).toString();
    settings.sender = ini->value(QStringLiteral("mail/sender")).toString().trimmed();
    settings.recipient = ini->value(QStringLiteral("mail/recipient")).toString().trimmed();
    // Files written before the key had its name keep working.
    settings.caFile = ini->value(QStringLiteral("mail/ca_file"), ini->value(QStringLiteral("mail/test_extra_ca_file")))
                          .toString()
                          .trimmed();
    return settings;
}

} // namespace pinvale

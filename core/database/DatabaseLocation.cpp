#include "core/database/DatabaseLocation.h"

#include <QRegularExpression>

namespace pinvale {

QString DatabaseLocation::serviceManager() const
{
    return onServer() ? server + QStringLiteral(":service_mgr") : QString();
}

DatabaseLocation parseDatabaseLocation(const QString& location)
{
    // A host name of at least two characters, an optional port, then the colon; a plain path is a local file.
    static const QRegularExpression serverForm(QStringLiteral(R"(^([^/:]{2,}(?:/\d+)?):(.*)$)"));
    const QRegularExpressionMatch match = serverForm.match(location);
    if (!match.hasMatch())
        return {QString(), location};
    return {match.captured(1), match.captured(2)};
}

bool isKnownDatabaseLocation(const QString& location)
{
    for (const QChar c : location)
        if (c.category() == QChar::Other_Control)
            return false;
    const DatabaseLocation parsed = parseDatabaseLocation(location);
    if (!parsed.onServer())
        return parsed.path.startsWith(u'/');
    static const QRegularExpression host(QStringLiteral(R"(^[A-Za-z0-9._-]+(/\d+)?$)"));
    const QString path = parsed.path.trimmed();
    return host.match(parsed.server).hasMatch() && !path.isEmpty() && !path.startsWith(QStringLiteral("//"));
}

} // namespace pinvale

#include "core/database/DatabaseLocation.h"

#include "core/util/AppPaths.h"

#include <QDir>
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

QString resolvedDatabaseLocation(const QString& location)
{
    const DatabaseLocation parsed = parseDatabaseLocation(location);
    if (parsed.onServer() || QDir::isAbsolutePath(parsed.path))
        return location;
    return QDir::cleanPath(QDir(paths::baseFolder()).filePath(parsed.path));
}

bool isKnownDatabaseLocation(const QString& location)
{
    for (const QChar c : location)
        if (c.category() == QChar::Other_Control)
            return false;
    const DatabaseLocation parsed = parseDatabaseLocation(location);
    if (!parsed.onServer()) {
        if (parsed.path.startsWith(u'/'))
            return true;
        // A relative path lies in the base folder. A Windows drive, a backslash or "~" would name a file elsewhere,
        // and a colon a server location that is not of a known form.
        static const QRegularExpression foreign(QStringLiteral(R"(^~|[:\\])"));
        return !parsed.path.trimmed().isEmpty() && !foreign.match(parsed.path).hasMatch();
    }
    static const QRegularExpression host(QStringLiteral(R"(^[A-Za-z0-9._-]+(/\d+)?$)"));
    const QString path = parsed.path.trimmed();
    return host.match(parsed.server).hasMatch() && !path.isEmpty() && !path.startsWith(QStringLiteral("//"));
}

} // namespace pinvale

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

} // namespace pinvale

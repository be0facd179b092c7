#pragma once

#include <QString>
#include <QStringList>

namespace pinvale {

// Text of an SQL source carried as a resource (path relative to core/database, e.g. "procedures/CUT.sql").
// Throws std::runtime_error when the resource is missing: that is a build fault, not a user error.
QString readSqlResource(const QString& relativePath);

// Lines of a list resource, without blank lines and "#" comments.
QStringList readResourceList(const QString& resourcePath);

} // namespace pinvale

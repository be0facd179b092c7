/*
 * Reads text resources built into the program, throwing std::runtime_error when one cannot be
 * opened. SQL sources are read whole from under ":/sql/", and lists are split into trimmed lines.
 */
#include "core/database/SqlResource.h"

#include <QFile>

#include <stdexcept>

namespace pinvale {

static QString readResource(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        throw std::runtime_error("missing SQL resource " + path.toStdString());
    return QString::fromUtf8(file.readAll());
}

QString readSqlResource(const QString& relativePath)
{
    return readResource(QStringLiteral(":/sql/") + relativePath);
}

QStringList readResourceList(const QString& resourcePath)
{
    QStringList lines;
    for (const QString& raw : readResource(resourcePath).split(u'\n')) {
        const QString line = raw.trimmed();
        // A "#" marks a comment only at the start of the trimmed line, so text that merely
        // contains one is kept.
        if (!line.isEmpty() && !line.startsWith(u'#'))
            lines << line;
    }
    return lines;
}

} // namespace pinvale

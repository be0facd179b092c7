#pragma once

#include <QDir>
#include <QString>
#include <QStringList>

namespace pinvale::test {

// The picture files written into `folder`, by name.
inline QStringList jpegsIn(const QString& folder)
{
    return QDir(folder).entryList({QStringLiteral("*.jpg")}, QDir::Files, QDir::Name);
}

} // namespace pinvale::test

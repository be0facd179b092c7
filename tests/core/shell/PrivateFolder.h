#pragma once

#include <QDir>
#include <QFile>
#include <QString>

namespace pinvale::test {

// Makes `path` (when missing) a folder only its owner may enter, as the program wants its runtime and temporary
// folders; returns the path.
inline QString privateFolder(const QString& path)
{
    QDir().mkpath(path);
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    return path;
}

} // namespace pinvale::test

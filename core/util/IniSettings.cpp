#include "core/util/IniSettings.h"

#include "core/util/AppPaths.h"

#include <QFile>

namespace pinvale {

std::unique_ptr<QSettings> openIniSettings()
{
    paths::ensureFolder(paths::baseFolder());
    // The file may come to hold passwords: create it readable by its owner only.
    QFile file(paths::iniFile());
    if (!file.exists() && file.open(QIODevice::WriteOnly))
        file.close();
    protectIniFile();
    auto settings = std::make_unique<QSettings>(paths::iniFile(), QSettings::IniFormat);
    return settings;
}

void protectIniFile()
{
    QFile::setPermissions(paths::iniFile(), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

} // namespace pinvale

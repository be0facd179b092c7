#pragma once

#include <QSettings>
#include <memory>

namespace pinvale {

// pinvale.ini in the base folder: what must not be built into the program (database location and logins, mail
// server and account). The file is kept readable by its owner only.
std::unique_ptr<QSettings> openIniSettings();

// Restricts pinvale.ini to its owner; call after writing to it.
void protectIniFile();

} // namespace pinvale

#pragma once

#include "core/database/DatabaseLogin.h"

#include <QString>

namespace pinvale {

// Backs up a server database through the server's backup service (its services manager, logged in as `login`)
// into `target` on this machine. The server streams the backup here, so the file the server holds open is never
// copied. The backup is written beside `target` and renamed over it only when complete (the service ended its
// output, the file closed without error and holds every byte the service sent), so a failure, a full disk
// included, removes the partial file and keeps the previous backup. False with the reason on failure.
bool backupServerDatabase(const QString& location, const Credentials& login, const QString& target,
                          QString* error = nullptr);

} // namespace pinvale

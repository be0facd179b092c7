#include "core/database/StorageFailure.h"

#include <QSqlError>

namespace pinvale {

bool isStorageFailure(const QString& errorText)
{
    // The engine's status texts of a file it could not extend, write or read (Firebird 3), and the system's word for
    // a full disk beneath them.
    static const char* const kStorage[] = {"I/O error during", "Error while trying to write", "No space left on device"};
    for (const char* storage : kStorage)
        if (errorText.contains(QLatin1String(storage), Qt::CaseInsensitive))
            return true;
    return false;
}

bool isStorageFailure(const QSqlError& error)
{
    return isStorageFailure(error.databaseText() + u' ' + error.driverText());
}

} // namespace pinvale

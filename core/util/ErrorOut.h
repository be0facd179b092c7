#pragma once

#include <QString>

namespace pinvale {

// For functions that report a failure through an optional error text: sets it when asked for and returns false.
inline bool fail(QString* error, const QString& text)
{
    if (error)
        *error = text;
    return false;
}

} // namespace pinvale

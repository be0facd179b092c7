#pragma once

#include <QString>

namespace pinvale {

// Where the database lives: a file on this machine, or "host:/path" / "host/port:/path" on a Firebird server.
struct DatabaseLocation
{
    QString server; // "host" or "host/port"; empty for a file on this machine
    QString path;   // the file, on the server's own disk for a server location

    bool onServer() const { return !server.isEmpty(); }
    // The server's services manager ("host/port:service_mgr"); empty for a local file.
    QString serviceManager() const;
};

DatabaseLocation parseDatabaseLocation(const QString& location);

// Whether `location` is of a form the program can open: a file path on this machine (a relative one lies in the
// base folder), or a server location with a non-empty path (a server alias counts). A drive letter of Windows, a
// "~" path, a URL form and an empty value do not.
bool isKnownDatabaseLocation(const QString& location);

// The location with a relative file path made the base folder's; absolute paths and server locations as given.
QString resolvedDatabaseLocation(const QString& location);

} // namespace pinvale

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

// Whether `location` is of a form the program can open: an absolute file path on this machine, or a server
// location with a non-empty path (a server alias counts). A relative path, a drive letter of Windows, a URL form
// and an empty value do not.
bool isKnownDatabaseLocation(const QString& location);

} // namespace pinvale

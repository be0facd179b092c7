#pragma once

#include "core/database/DatabaseLogin.h"

#include <QProcess>
#include <QString>
#include <QTemporaryDir>

namespace pinvale::test {

// A Firebird server of the test's own: the server binary started as a child process, listening on 127.0.0.1 on a
// free port, with its own configuration, lock, scratch and security folders under a temporary folder, so nothing
// of the system's server set-up is read or changed. Stopped by its process id when the object goes.
//
// The security database holds SYSDBA, with the password from PINVALE_TEST_SYSDBA_PASSWORD (a default otherwise),
// and a plain user who may log in but not create databases.
class FirebirdServer
{
public:
    FirebirdServer(); // throws std::runtime_error naming what failed
    ~FirebirdServer();
    FirebirdServer(const FirebirdServer&) = delete;
    FirebirdServer& operator=(const FirebirdServer&) = delete;

    int port() const { return m_port; }
    // The server location of a file: "127.0.0.1/<port>:<path>".
    QString location(const QString& path) const;
    // A folder for the databases the test puts on the server.
    QString dataFolder() const;

    // Stops the server process (its clients' connections die with it), and starts it again on the same port.
    void stop();
    void start(); // throws std::runtime_error when it does not come back
    // Holds the server process still (SIGSTOP), as a server that hangs: its clients' calls wait for an answer that
    // does not come, their connections staying up. thaw() lets it go on; the object's end does too.
    void freeze();
    void thaw();

    Credentials admin() const;
    Credentials plainUser() const;

private:
    void writeConfiguration() const;
    void createSecurityDatabase() const;
    bool startOnFreePort();
    QProcessEnvironment serverEnvironment() const;

    QTemporaryDir m_dir;
    QProcess m_server;
    int m_port = 0;
};

} // namespace pinvale::test

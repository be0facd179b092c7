#include "tests/core/database/FirebirdServer.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QThread>

#include <unistd.h>

#include <csignal>
#include <stdexcept>

namespace pinvale::test {

namespace {

QString setting(const char* variable, const QString& fallback)
{
    const QString value = qEnvironmentVariable(variable);
    return value.isEmpty() ? fallback : value;
}

// The installed engine's own folder: messages, plugins and character sets, shared read-only with the server.
QString engineFolder()
{
    const QString configured = qEnvironmentVariable("PINVALE_FIREBIRD_ROOT");
    if (!configured.isEmpty())
        return configured;
    for (const QString& lib : QDir(QStringLiteral("/usr/lib")).entryList({QStringLiteral("*-linux-gnu")}, QDir::Dirs)) {
        const QString folder = QStringLiteral("/usr/lib/%1/firebird/3.0").arg(lib);
        if (QFileInfo::exists(folder + QStringLiteral("/firebird.msg")))
            return folder;
    }
    throw std::runtime_error("the Firebird 3 engine folder is not installed (set PINVALE_FIREBIRD_ROOT)");
}

QString quoted(QString text)
{
    return u'\'' + text.replace(u'\'', QStringLiteral("''")) + u'\'';
}

int freePort()
{
    QTcpServer probe;
    if (!probe.listen(QHostAddress::LocalHost, 0))
        throw std::runtime_error("no free port on 127.0.0.1");
    return probe.serverPort();
}

bool listening(int port)
{
    QTcpSocket socket;
    socket.connectToHost(QHostAddress::LocalHost, quint16(port));
    return socket.waitForConnected(200);
}

// Whether the socket listening on 127.0.0.1:port is the process's own. A port freePort gave may be given to another
// test process's server at the same moment (the kernel hands out a port closed a moment ago again); the server that
// came second cannot bind it, and its tests would otherwise go on against the first one's server, which stops with
// the first one's test. Where the kernel's tables cannot be read, the answer on the port is taken as the server's.
bool listenedOnBy(qint64 pid, int port)
{
    QFile table(QStringLiteral("/proc/net/tcp"));
    if (!table.open(QIODevice::ReadOnly))
        return true;
    // "sl local_address rem_address st ... inode": 127.0.0.1 in the kernel's byte order, the port in hex, 0A listening.
    const QString local = QStringLiteral("0100007F:%1").arg(port, 4, 16, QLatin1Char('0')).toUpper();
    QSet<QString> sockets;
    for (const QByteArray& line : table.readAll().split('\n')) {
        const QStringList fields = QString::fromLatin1(line).simplified().split(u' ');
        if (fields.size() > 9 && fields[1] == local && fields[3] == u"0A")
            sockets << QStringLiteral("socket:[%1]").arg(fields[9]);
    }
    const QString fdFolder = QStringLiteral("/proc/%1/fd").arg(pid);
    for (const QString& fd : QDir(fdFolder).entryList(QDir::System | QDir::NoDotAndDotDot)) {
        char target[64] = {};
        const QByteArray link = (fdFolder + u'/' + fd).toLocal8Bit();
        const ssize_t length = ::readlink(link.constData(), target, sizeof target - 1);
        if (length > 0 && sockets.contains(QString::fromLatin1(target, int(length))))
            return true;
    }
    return false;
}

} // namespace

FirebirdServer::FirebirdServer()
{
    if (!m_dir.isValid())
        throw std::runtime_error("cannot make the server's folder");
    const QString root = engineFolder();
    for (const char* folder : {"lock", "tmp", "data"})
        QDir(m_dir.path()).mkpath(QString::fromLatin1(folder));
    for (const char* shared : {"firebird.msg", "plugins", "intl", "UDF", "lib"})
        QFile::link(root + u'/' + QLatin1String(shared), m_dir.filePath(QLatin1String(shared)));
    QFile::copy(root + QStringLiteral("/plugins.conf"), m_dir.filePath(QStringLiteral("plugins.conf")));
    QFile(m_dir.filePath(QStringLiteral("databases.conf"))).open(QIODevice::WriteOnly);

    m_port = freePort();
    writeConfiguration();
    createSecurityDatabase();
    for (int attempt = 0; attempt < 3; ++attempt) {
        if (startOnFreePort())
            return;
        m_port = freePort();
        writeConfiguration();
    }
    throw std::runtime_error(("the Firebird server did not start: " + m_server.readAll()).toStdString());
}

FirebirdServer::~FirebirdServer()
{
    stop();
}

void FirebirdServer::stop()
{
    if (m_server.state() == QProcess::NotRunning)
        return;
    thaw(); // a frozen server would only take the signal once let go
    m_server.terminate(); // SIGTERM to the server's own process id
    if (!m_server.waitForFinished(10000)) {
        m_server.kill();
        m_server.waitForFinished(5000);
    }
}

void FirebirdServer::freeze()
{
    if (m_server.state() != QProcess::NotRunning)
        ::kill(static_cast<pid_t>(m_server.processId()), SIGSTOP);
}

void FirebirdServer::thaw()
{
    if (m_server.state() != QProcess::NotRunning)
        ::kill(static_cast<pid_t>(m_server.processId()), SIGCONT);
}

void FirebirdServer::start()
{
    // The port may still be held for a moment by the connections the stop ended.
    for (int attempt = 0; attempt < 20; ++attempt) {
        if (startOnFreePort())
            return;
        QThread::msleep(250);
    }
    throw std::runtime_error(("the Firebird server did not start again: " + m_server.readAll()).toStdString());
}

QString FirebirdServer::location(const QString& path) const
{
    return QStringLiteral("127.0.0.1/%1:%2").arg(m_port).arg(path);
}

QString FirebirdServer::dataFolder() const
{
    return m_dir.filePath(QStringLiteral("data"));
}

Credentials FirebirdServer::admin() const
{
    return {QStringLiteral("SYSDBA"), setting("PINVALE_TEST_SYSDBA_PASSWORD", QStringLiteral("pinvale-test-admin"))};
}

Credentials FirebirdServer::plainUser() const
{
    return {QStringLiteral("PLAYER"), setting("PINVALE_TEST_PLAYER_PASSWORD", QStringLiteral("pinvale-test-player"))};
}

void FirebirdServer::writeConfiguration() const
{
    QFile conf(m_dir.filePath(QStringLiteral("firebird.conf")));
    if (!conf.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw std::runtime_error("cannot write the server's firebird.conf");
    conf.write(QStringLiteral("RemoteServicePort = %1\n"
                              "RemoteBindAddress = 127.0.0.1\n"
                              "SecurityDatabase = %2\n")
                   .arg(m_port)
                   .arg(m_dir.filePath(QStringLiteral("security3.fdb")))
                   .toUtf8());
}

QProcessEnvironment FirebirdServer::serverEnvironment() const
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("FIREBIRD"), m_dir.path());
    environment.insert(QStringLiteral("FIREBIRD_LOCK"), m_dir.filePath(QStringLiteral("lock")));
    environment.insert(QStringLiteral("FIREBIRD_TMP"), m_dir.filePath(QStringLiteral("tmp")));
    return environment;
}

void FirebirdServer::createSecurityDatabase() const
{
    // Every server of a test process has the same users, so the first server's file serves the others as a copy:
    // isql and the engine's set-up of a new database took a second or two per server.
    static QTemporaryDir made;
    const QString kept = made.filePath(QStringLiteral("security3.fdb"));
    const QString file = m_dir.filePath(QStringLiteral("security3.fdb"));
    if (QFileInfo::exists(kept)) {
        if (!QFile::copy(kept, file))
            throw std::runtime_error("cannot copy the security database");
        QFile::setPermissions(file, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        return;
    }

    // Made by isql on the server's own configuration, embedded: the new file is its own security database.
    const QString isql = QStandardPaths::findExecutable(QStringLiteral("isql-fb"));
    if (isql.isEmpty())
        throw std::runtime_error("isql-fb is not installed");
    const QString script = m_dir.filePath(QStringLiteral("security.sql"));
    QFile scriptFile(script);
    if (!scriptFile.open(QIODevice::WriteOnly))
        throw std::runtime_error("cannot write the security script");
    scriptFile.write(QStringLiteral("CREATE DATABASE %1 USER 'SYSDBA';\n"
                                    "CREATE USER SYSDBA PASSWORD %2;\n"
                                    "CREATE USER %3 PASSWORD %4;\n"
                                    "COMMIT;\n")
                         .arg(quoted(file), quoted(admin().password), plainUser().user, quoted(plainUser().password))
                         .toUtf8());
    scriptFile.close();
    QProcess process;
    process.setProcessEnvironment(serverEnvironment());
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(isql, {QStringLiteral("-q"), QStringLiteral("-b"), QStringLiteral("-i"), script});
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        throw std::runtime_error(("cannot make the security database: " + process.readAll()).toStdString());
    QFile::remove(script);
    if (made.isValid())
        QFile::copy(file, kept);
}

bool FirebirdServer::startOnFreePort()
{
    const QString binary = setting("PINVALE_FIREBIRD_SERVER", QStringLiteral("/usr/sbin/firebird"));
    if (!QFileInfo(binary).isExecutable())
        throw std::runtime_error(("the Firebird server " + binary + " is not installed").toStdString());
    m_server.setProcessEnvironment(serverEnvironment());
    m_server.setProcessChannelMode(QProcess::MergedChannels);
    m_server.start(binary, {});
    if (!m_server.waitForStarted(10000))
        return false;
    for (int wait = 0; wait < 100; ++wait) {
        // The port answers from this server's own socket, not from another one's that holds the port.
        if (listening(m_port)) {
            if (listenedOnBy(m_server.processId(), m_port))
                return true;
            break;
        }
        if (m_server.waitForFinished(100))
            return false;
    }
    m_server.kill();
    m_server.waitForFinished(5000);
    return false;
}

} // namespace pinvale::test

#include "core/shell/SingleInstance.h"

#include <QCoreApplication>
#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QFile>

#include <unistd.h>

namespace pinvale {

SingleInstance::SingleInstance(QString key, QObject* parent) : QObject(parent), m_key(std::move(key)) {}

SingleInstance::~SingleInstance() = default;

QString SingleInstance::defaultKey()
{
    return QStringLiteral("Pinvale-%1").arg(::getuid());
}

static QString lockPath(const QString& key)
{
    // The user's runtime folder; without one, a folder of the user's own under the temporary folder.
    QString folder = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (folder.isEmpty()) {
        folder = QDir::tempPath() + QStringLiteral("/pinvale-%1").arg(::getuid());
        QDir().mkpath(folder);
        QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }
    return folder + u'/' + key + QStringLiteral(".lock");
}

bool SingleInstance::claim()
{
    m_lock = std::make_unique<QLockFile>(lockPath(m_key));
    // A copy that was killed leaves its lock behind; QLockFile sees that its process is gone and takes it over.
    m_lock->setStaleLockTime(0);
    if (!m_lock->tryLock(0))
        return false;
    m_server = new QLocalServer(this);
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    QLocalServer::removeServer(m_key);
    m_server->listen(m_key);
    connect(m_server, &QLocalServer::newConnection, this, &SingleInstance::readRequest);
    return true;
}

void SingleInstance::readRequest()
{
    while (QLocalSocket* socket = m_server->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
            if (!socket->canReadLine())
                return;
            const QString path = QString::fromUtf8(socket->readLine()).trimmed();
            if (path == QCoreApplication::applicationFilePath())
                emit raiseRequested();
            socket->disconnectFromServer();
        });
    }
}

void SingleInstance::notifyRunning(const QString& programPath, int timeoutMs)
{
    QLocalSocket socket;
    socket.connectToServer(m_key);
    if (!socket.waitForConnected(timeoutMs))
        return; // the first copy is still starting, or is gone: end silently
    socket.write(programPath.toUtf8() + '\n');
    socket.waitForBytesWritten(timeoutMs);
    socket.waitForDisconnected(timeoutMs);
}

} // namespace pinvale

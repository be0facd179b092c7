/*
 * Keeps one running copy per user. claim takes a lock file without waiting and, when it gets it,
 * opens a local socket server under the same key. A later start calls notifyRunning, which writes
 * its program path as one line and reads back "raised" or "elsewhere" followed by the process
 * number. readRequest produces that reply and emits raiseRequested when the path matches this
 * program. When no reply comes in time, the process number is read from the lock file instead, and
 * secondStartText turns the answer into the text shown to the user.
 */
#include "core/shell/SingleInstance.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QLocalServer>
#include <QLocalSocket>
#include <QFile>

#include <unistd.h>

namespace pinvale {

SingleInstance::SingleInstance(QString key, QObject* parent) : QObject(parent), m_key(std::move(key)) {}

SingleInstance::~SingleInstance() = default;

QString SingleInstance::defaultKey()
{
    // The user id makes the key differ per user, so copies run by different users do not block
    // each other.
    return QStringLiteral("Pinvale-%1").arg(::getuid());
}

static QString lockPath(const QString& key)
{
    // The user's runtime folder; without one, a folder of the user's own under the temporary folder.
    QString folder = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (folder.isEmpty()) {
        folder = QDir::tempPath() + QStringLiteral("/pinvale-%1").arg(::getuid());
        QDir().mkpath(folder);
        // The fallback folder is made readable, writable and searchable by its owner only.
        QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }
    return folder + u'/' + key + QStringLiteral(".lock");
}

bool SingleInstance::claim()
{
    m_lock = std::make_unique<QLockFile>(lockPath(m_key));
    // A copy that was killed leaves its lock behind; QLockFile sees that its process is gone and takes it over.
    m_lock->setStaleLockTime(0);
    // A wait of 0 gives up at once, so a second start never waits for the first to exit.
    if (!m_lock->tryLock(0))
        return false;
    m_server = new QLocalServer(this);
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    // Clears a socket name that a killed copy may have left behind; without this, listen could
    // fail on the leftover name.
    QLocalServer::removeServer(m_key);
    m_server->listen(m_key);
    connect(m_server, &QLocalServer::newConnection, this, &SingleInstance::readRequest);
    return true;
}

void SingleInstance::readRequest()
{
    // Each pending connection is taken in this loop, and each socket is deleted once the other
    // side disconnects.
    while (QLocalSocket* socket = m_server->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
            // The request is a single line; until its newline arrives the handler returns and
            // waits for the next readyRead.
            if (!socket->canReadLine())
                return;
            const QString path = QString::fromUtf8(socket->readLine()).trimmed();
            const bool same = path == QCoreApplication::applicationFilePath();
            if (same)
                emit raiseRequested();
            // The reply, such as "raised 1234" and a newline, is the two-word line that
            // notifyRunning splits.
            socket->write(QStringLiteral("%1 %2\n")
                              .arg(same ? QStringLiteral("raised") : QStringLiteral("elsewhere"))
                              .arg(QCoreApplication::applicationPid())
                              .toUtf8());
            socket->flush();
            socket->disconnectFromServer();
        });
    }
}

qint64 SingleInstance::lockHolder() const
{
    qint64 pid = 0;
    QString host, application;
    QLockFile lock(lockPath(m_key));
    return lock.getLockInfo(&pid, &host, &application) ? pid : 0;
}

SingleInstance::Answer SingleInstance::notifyRunning(const QString& programPath, int timeoutMs)
{
    Answer answer;
    QElapsedTimer waited;
    waited.start();
    // One budget covers connecting, writing and reading. For example, 2000 ms with 300 spent
    // connecting leaves 1700 for the rest, and it never goes below 0.
    const auto left = [&waited, timeoutMs] { return std::max<qint64>(0, timeoutMs - waited.elapsed()); };
    QLocalSocket socket;
    socket.connectToServer(m_key);
    if (socket.waitForConnected(int(left()))) {
        socket.write(programPath.toUtf8() + '\n');
        socket.waitForBytesWritten(int(left()));
        // Data may arrive as a partial line, so this loops until the line is whole, the other side
        // closes, or the budget is used up.
        while (!socket.canReadLine() && socket.state() == QLocalSocket::ConnectedState && left() > 0)
            socket.waitForReadyRead(int(left()));
        if (socket.canReadLine()) {
            const QStringList words = QString::fromUtf8(socket.readLine()).simplified().split(u' ');
            // Any reply that is not exactly two words counts as no answer.
            if (words.size() == 2) {
                answer.answered = true;
                answer.raised = words[0] == u"raised";
                answer.process = words[1].toLongLong();
            }
        }
    }
    if (!answer.answered)
        answer.process = lockHolder();
    return answer;
}

QString SingleInstance::secondStartText(const Answer& answer)
{
    // A process number of 0 or less is shown as "process unknown".
    const QString process = answer.process > 0 ? QStringLiteral("process %1").arg(answer.process)
                                               : QStringLiteral("process unknown");
    if (!answer.answered)
        return QStringLiteral("Pinvale is already running (%1) but does not answer: it may still be starting, or it "
                              "is stuck. Wait for its window, or end that process, then start Pinvale again.")
            .arg(process);
    if (answer.raised)
        return QStringLiteral("Pinvale is already running (%1); its window was brought to the front.").arg(process);
    return QStringLiteral("Pinvale is already running (%1) from another program file.").arg(process);
}

} // namespace pinvale

#include "moc_SingleInstance.cpp"

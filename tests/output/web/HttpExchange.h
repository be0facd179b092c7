#pragma once

// A client's side of one HTTP exchange with the board's server, blocking (the server answers from its own thread).
#include "core/util/BuildSlowdown.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QHostAddress>
#include <QTcpSocket>

#include <memory>

namespace pinvale::test {

struct HttpAnswer
{
    int status = 0; // 0: no answer
    QByteArray head;
    QByteArray body;
    bool closed = false; // the server closed the connection after it
    QByteArray header(const QByteArray& name) const
    {
        for (const QByteArray& line : head.split('\n')) {
            const qsizetype colon = line.indexOf(':');
            if (colon > 0 && line.left(colon).trimmed().toLower() == name.toLower())
                return line.mid(colon + 1).trimmed();
        }
        return {};
    }
};

// A connection to the server on this machine; `from` an address of the loopback (all of 127/8 is this machine) to
// stand for another phone, as the server holds only so many connections from one address.
inline std::unique_ptr<QTcpSocket> connectTo(quint16 port, const QHostAddress& from = {})
{
    auto socket = std::make_unique<QTcpSocket>();
    if (!from.isNull() && !socket->bind(from, 0))
        return nullptr;
    socket->connectToHost(QHostAddress::LocalHost, port);
    if (!socket->waitForConnected(5000))
        return nullptr;
    return socket;
}

// The longest a test waits for an answer it expects: far beyond what the server takes, in the sanitizer build too,
// whose server is slower by its slowdown (a crowd's 60th phone went unanswered for 5 s there, on two busy processors).
inline constexpr int kAnswerWaitMs = 5000 * kBuildSlowdown;

// Reads one answer off `socket`; `bodyless` for the answer to HEAD, which gives the length of a body it leaves out.
inline HttpAnswer readAnswer(QTcpSocket& socket, bool bodyless = false, int timeoutMs = kAnswerWaitMs)
{
    HttpAnswer answer;
    QByteArray data;
    QElapsedTimer clock;
    clock.start();
    qsizetype headEnd = -1;
    qint64 length = -1;
    while (clock.elapsed() < timeoutMs) {
        if (headEnd < 0 && (headEnd = data.indexOf("\r\n\r\n")) >= 0) {
            answer.head = data.left(headEnd);
            answer.status = answer.head.mid(9, 3).toInt();
            length = bodyless ? 0 : answer.header("Content-Length").toLongLong();
        }
        if (headEnd >= 0 && data.size() >= headEnd + 4 + length)
            break;
        if (socket.state() != QAbstractSocket::ConnectedState && socket.bytesAvailable() == 0)
            break;
        if (socket.bytesAvailable() > 0 || socket.waitForReadyRead(100))
            data += socket.readAll();
    }
    if (headEnd >= 0)
        answer.body = data.mid(headEnd + 4, length);
    if (answer.header("Connection").toLower() == "close")
        answer.closed = socket.state() == QAbstractSocket::UnconnectedState || socket.waitForDisconnected(2000);
    return answer;
}

inline HttpAnswer exchange(quint16 port, const QByteArray& request)
{
    const auto socket = connectTo(port);
    if (!socket)
        return {};
    socket->write(request);
    socket->waitForBytesWritten(5000);
    return readAnswer(*socket);
}

inline HttpAnswer get(quint16 port, const QByteArray& path, const QByteArray& extra = {})
{
    return exchange(port, "GET " + path + " HTTP/1.1\r\nHost: board\r\n" + extra + "Connection: close\r\n\r\n");
}

} // namespace pinvale::test

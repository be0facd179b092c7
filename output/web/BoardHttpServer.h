#pragma once

#include "output/web/BoardSnapshot.h"

#include <QElapsedTimer>
#include <QHash>
#include <QHostAddress>
#include <QObject>
#include <QString>
#include <QThread>
#include <QTimer>

#include <memory>

class QTcpServer;
class QTcpSocket;

// The board's web server: a small HTTP/1.1 server of its own on a QTcpServer in a thread of its own. It answers GET
// of four fixed resources (the page, its script, its style and the board as JSON) from memory and nothing else: no
// path of a request reaches a file, nothing it receives is stored, and a request head over 8 KB, a client that
// does not finish its request within a few seconds or one too many connections is dropped.
namespace pinvale::web {

// The page, its script and its style, as the program carries them.
struct WebAssets
{
    QByteArray page, script, style;
    static WebAssets embedded();
};

// A client has this long to send a whole request head, and an open connection waits this long for the next.
inline constexpr int kRequestDeadlineMs = 5000;
// Connections held at once; one more is closed at once.
inline constexpr int kMaxConnections = 1000;

// Lives in the server's thread; BoardWebServer makes, starts and ends it.
class BoardHttpWorker : public QObject
{
    Q_OBJECT
public:
    BoardHttpWorker(std::shared_ptr<const BoardSnapshotStore> store, WebAssets assets);
    ~BoardHttpWorker() override;

    bool listen(const QHostAddress& address, quint16 port, QString* error);
    quint16 port() const;
    void close();

private:
    struct Connection
    {
        QByteArray buffer;
        QElapsedTimer since; // the request under way, or the wait for the next
    };
    void accept();
    void readFrom(QTcpSocket* socket);
    void answer(QTcpSocket* socket, const QByteArray& method, const QByteArray& path, const QByteArray& ifNoneMatch,
                bool keepAlive);
    void dropSlowClients();
    void forget(QTcpSocket* socket);
    void closeAfterWriting(QTcpSocket* socket);

    std::shared_ptr<const BoardSnapshotStore> m_store;
    WebAssets m_assets;
    QTcpServer* m_server = nullptr;
    QTimer m_sweep;
    QHash<QTcpSocket*, Connection> m_connections;
    QHash<QTcpSocket*, QElapsedTimer> m_closing; // answered for the last time, writing out
};

// The server as the screen's thread holds it: start, publish, stop.
class BoardWebServer
{
public:
    BoardWebServer();
    ~BoardWebServer();
    BoardWebServer(const BoardWebServer&) = delete;
    BoardWebServer& operator=(const BoardWebServer&) = delete;

    // Listens on `address`:`port` (0: a free port). False with the reason (a port in use, an address not of
    // this machine).
    bool start(const QHostAddress& address, quint16 port, QString* error = nullptr);
    void stop();
    bool running() const { return m_worker != nullptr; }
    quint16 port() const { return m_port; }

    void publish(std::shared_ptr<const BoardSnapshot> snapshot) { m_store->publish(std::move(snapshot)); }
    std::shared_ptr<const BoardSnapshot> latest() const { return m_store->latest(); }

private:
    std::shared_ptr<BoardSnapshotStore> m_store;
    QThread m_thread;
    BoardHttpWorker* m_worker = nullptr;
    quint16 m_port = 0;
};

} // namespace pinvale::web

#include "output/web/BoardHttpServer.h"

#include "output/web/HttpRequestHead.h"

#include <QFile>
#include <QTcpServer>
#include <QTcpSocket>

namespace pinvale::web {

namespace {

QByteArray embeddedFile(const QString& name)
{
    QFile file(QStringLiteral(":/web/") + name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QByteArray statusText(int status)
{
    switch (status) {
    case 200: return "OK";
    case 304: return "Not Modified";
    case 400: return "Bad Request";
    case 404: return "Not Found";
    case 405: return "Method Not Allowed";
    case 431: return "Request Header Fields Too Large";
    case 503: return "Service Unavailable";
    default: return "Error";
    }
}

// One answer, whole. The board sets no cookie and keeps nothing of the client; the page may load only its own
// script and style and is framed by nobody.
QByteArray response(int status, const QByteArray& type, const QByteArray& body, bool keepAlive,
                    const QByteArray& extra = {})
{
    QByteArray out = "HTTP/1.1 " + QByteArray::number(status) + ' ' + statusText(status) + "\r\n";
    if (!type.isEmpty())
        out += "Content-Type: " + type + "\r\n";
    out += "Content-Length: " + QByteArray::number(status == 304 ? 0 : body.size()) + "\r\n";
    out += "Cache-Control: no-cache\r\n"
           "X-Content-Type-Options: nosniff\r\n"
           "X-Frame-Options: DENY\r\n"
           "Referrer-Policy: no-referrer\r\n"
           "Content-Security-Policy: default-src 'self'; img-src 'self' data:; frame-ancestors 'none'\r\n";
    out += extra;
    out += keepAlive ? "Connection: keep-alive\r\n\r\n" : "Connection: close\r\n\r\n";
    if (status != 304)
        out += body;
    return out;
}

} // namespace

WebAssets WebAssets::embedded()
{
    return {embeddedFile(QStringLiteral("index.html")), embeddedFile(QStringLiteral("board.js")),
            embeddedFile(QStringLiteral("board.css"))};
}

BoardHttpWorker::BoardHttpWorker(std::shared_ptr<const BoardSnapshotStore> store, WebAssets assets)
    : m_store(std::move(store)), m_assets(std::move(assets))
{
    m_sweep.setParent(this); // moves to the server's thread with it
    m_sweep.setInterval(250);
    connect(&m_sweep, &QTimer::timeout, this, &BoardHttpWorker::dropSlowClients);
}

BoardHttpWorker::~BoardHttpWorker()
{
    close();
}

bool BoardHttpWorker::listen(const QHostAddress& address, quint16 port, QString* error)
{
    m_server = new QTcpServer(this);
    m_server->setMaxPendingConnections(128);
    if (!m_server->listen(address, port)) {
        if (error)
            *error = m_server->errorString();
        delete m_server;
        m_server = nullptr;
        return false;
    }
    connect(m_server, &QTcpServer::newConnection, this, &BoardHttpWorker::accept);
    m_sweep.start();
    return true;
}

quint16 BoardHttpWorker::port() const
{
    return m_server ? m_server->serverPort() : 0;
}

void BoardHttpWorker::close()
{
    m_sweep.stop();
    auto sockets = m_connections.keys();
    sockets += m_closing.keys();
    m_connections.clear();
    m_closing.clear();
    for (QTcpSocket* socket : sockets) {
        socket->disconnect(this);
        socket->abort();
        delete socket;
    }
    delete m_server;
    m_server = nullptr;
}

void BoardHttpWorker::accept()
{
    while (QTcpSocket* socket = m_server->nextPendingConnection()) {
        if (m_connections.size() >= kMaxConnections) {
            socket->abort();
            socket->deleteLater();
            continue;
        }
        Connection& connection = m_connections[socket];
        connection.since.start();
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { readFrom(socket); });
        connect(socket, &QTcpSocket::disconnected, this, [this, socket] { forget(socket); });
    }
}

void BoardHttpWorker::forget(QTcpSocket* socket)
{
    if (m_connections.remove(socket))
        socket->deleteLater();
}

void BoardHttpWorker::dropSlowClients()
{
    std::vector<QTcpSocket*> late;
    for (auto it = m_connections.cbegin(); it != m_connections.cend(); ++it)
        if (it.value().since.hasExpired(kRequestDeadlineMs))
            late.push_back(it.key());
    for (QTcpSocket* socket : late) {
        m_connections.remove(socket);
        socket->disconnect(this);
        socket->abort();
        socket->deleteLater();
    }
    std::vector<QTcpSocket*> stuck;
    for (auto it = m_closing.cbegin(); it != m_closing.cend(); ++it)
        if (it.value().hasExpired(kRequestDeadlineMs))
            stuck.push_back(it.key());
    for (QTcpSocket* socket : stuck) {
        m_closing.remove(socket);
        socket->abort(); // emits disconnected: deleted later
    }
}

void BoardHttpWorker::readFrom(QTcpSocket* socket)
{
    for (;;) {
        const auto it = m_connections.find(socket);
        if (it == m_connections.end())
            return;
        // Never more than one head past the limit is held; what a client pipelines stays in the socket meanwhile.
        it->buffer += socket->read(kMaxRequestBytes + 1 - it->buffer.size());
        const HttpRequestHead head = parseRequestHead(it->buffer);
        if (head.state == HttpRequestHead::State::Incomplete)
            return;
        if (head.state == HttpRequestHead::State::Malformed) {
            const bool tooLong = it->buffer.size() >= kMaxRequestBytes;
            m_connections.erase(it);
            socket->disconnect(this);
            socket->write(response(tooLong ? 431 : 400, "text/plain; charset=utf-8",
                                   tooLong ? "Request too large\n" : "Bad request\n", false));
            closeAfterWriting(socket);
            return;
        }
        // A request with a body is never read on: its connection ends with the answer.
        const bool keepAlive = head.keepAlive && !head.hasBody;
        it->buffer.remove(0, head.length);
        it->since.start();
        answer(socket, head.method, head.path, head.ifNoneMatch, keepAlive);
        if (!keepAlive) {
            m_connections.erase(it);
            socket->disconnect(this);
            closeAfterWriting(socket);
            return;
        }
        if (it->buffer.isEmpty() && socket->bytesAvailable() == 0)
            return;
    }
}

void BoardHttpWorker::closeAfterWriting(QTcpSocket* socket)
{
    connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    socket->disconnectFromHost();
    // Owned by the server until it is gone: a client that never reads is cut off with the slow ones.
    m_closing.insert(socket, QElapsedTimer());
    m_closing[socket].start();
    connect(socket, &QObject::destroyed, this, [this, socket] { m_closing.remove(socket); });
}

void BoardHttpWorker::answer(QTcpSocket* socket, const QByteArray& method, const QByteArray& path,
                             const QByteArray& ifNoneMatch, bool keepAlive)
{
    if (method != "GET") {
        socket->write(response(405, "text/plain; charset=utf-8", "Only GET\n", keepAlive, "Allow: GET\r\n"));
        return;
    }
    if (path == "/" || path == "/index.html") {
        socket->write(response(200, "text/html; charset=utf-8", m_assets.page, keepAlive));
    } else if (path == "/board.js") {
        socket->write(response(200, "text/javascript; charset=utf-8", m_assets.script, keepAlive));
    } else if (path == "/board.css") {
        socket->write(response(200, "text/css; charset=utf-8", m_assets.style, keepAlive));
    } else if (path == "/board.json") {
        const std::shared_ptr<const BoardSnapshot> board = m_store->latest();
        if (!board) {
            socket->write(response(503, "text/plain; charset=utf-8", "The board is not ready\n", keepAlive));
            return;
        }
        const QByteArray etag = board->etag();
        const QByteArray tag = "ETag: " + etag + "\r\n";
        socket->write(ifNoneMatch == etag ? response(304, {}, {}, keepAlive, tag)
                                          : response(200, "application/json; charset=utf-8", board->json,
                                                     keepAlive, tag));
    } else {
        socket->write(response(404, "text/plain; charset=utf-8", "Not found\n", keepAlive));
    }
}

BoardWebServer::BoardWebServer() : m_store(std::make_shared<BoardSnapshotStore>())
{
    m_thread.setObjectName(QStringLiteral("board web server"));
}

BoardWebServer::~BoardWebServer()
{
    stop();
}

bool BoardWebServer::start(const QHostAddress& address, quint16 port, QString* error)
{
    stop();
    auto* worker = new BoardHttpWorker(m_store, WebAssets::embedded());
    worker->moveToThread(&m_thread);
    m_thread.start();
    bool listening = false;
    QString why;
    QMetaObject::invokeMethod(
        worker, [&] { listening = worker->listen(address, port, &why); }, Qt::BlockingQueuedConnection);
    if (!listening) {
        m_thread.quit();
        m_thread.wait();
        delete worker;
        if (error)
            *error = why;
        return false;
    }
    QMetaObject::invokeMethod(
        worker, [&] { m_port = worker->port(); }, Qt::BlockingQueuedConnection);
    m_worker = worker;
    return true;
}

void BoardWebServer::stop()
{
    if (!m_worker)
        return;
    QMetaObject::invokeMethod(m_worker, [worker = m_worker] { worker->close(); }, Qt::BlockingQueuedConnection);
    m_thread.quit();
    m_thread.wait();
    // The thread has ended: its objects are deleted here, as nothing runs them any more.
    delete m_worker;
    m_worker = nullptr;
    m_port = 0;
}

} // namespace pinvale::web

#include "moc_BoardHttpServer.cpp"

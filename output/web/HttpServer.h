#pragma once

#include "output/web/HttpRoutes.h"

#include <QHostAddress>
#include <QString>

#include <memory>

struct MHD_Daemon;

// The program's web server: GNU libmicrohttpd in threads of its own, answering from a table of routes. The library
// reads and checks the wire (request lines, fields, bodies, keep-alive, HEAD); the server bounds every connection
// and hands each request, read whole, to its route. Nothing here touches a file or the database.
namespace pinvale::web {

struct HttpLimits
{
    // Connections held at once: room for every phone of a big field with the browsers' six each, and for a
    // thousand that never finish a request without shutting out the next phone.
    unsigned connections = 2000;
    // Connections from one address: a browser opens six; one guest cannot take the server's room.
    unsigned perAddress = 32;
    // The memory one connection may use, its request head and the answer's head included; a longer head is
    // refused (414 or 431).
    std::size_t memoryPerConnection = 16 * 1024;
    // A connection that sends or takes nothing for this long is closed: half a request, a client that never
    // reads its answers, an idle keep-alive.
    unsigned idleSeconds = 5;
    // Threads answering; each waits on its connections with epoll, so thousands cost no thread each.
    unsigned threads = 4;
};

class HttpServer
{
public:
    explicit HttpServer(HttpLimits limits = {});
    ~HttpServer();
    HttpServer(const HttpServer&) = delete;
    HttpServer& operator=(const HttpServer&) = delete;

    // Listens on `address`:`port` (0: a free port). False with the reason (a port in use, an address not of this
    // machine). The routes may be added before or while it runs.
    bool start(const QHostAddress& address, quint16 port, QString* error = nullptr);
    // Waits for the answers under way, then closes every connection.
    void stop();
    bool running() const { return m_daemon != nullptr; }
    quint16 port() const { return m_port; }
    HttpRoutes& routes() { return *m_routes; }
    const HttpLimits& limits() const { return m_limits; }

private:
    HttpLimits m_limits;
    std::shared_ptr<HttpRoutes> m_routes;
    MHD_Daemon* m_daemon = nullptr;
    quint16 m_port = 0;
};

} // namespace pinvale::web

#pragma once

#include "output/web/HttpRoutes.h"

#include <QHostAddress>
#include <QString>

#include <memory>
#include <thread>
#include <vector>

struct MHD_Daemon;

namespace pinvale::web {
class RequestGate;
}

// The program's web server: GNU libmicrohttpd in threads of its own, answering from a table of routes. A door of
// the server's own takes the connections and reads every request first, so that what is malformed or too long is
// refused with the fields every answer carries (the library's own refusals lack them); the library reads what
// passed (request lines, fields, bodies, keep-alive, HEAD), the server bounds every connection and hands each
// request, read whole, to its route. Nothing here touches a file or the database.
namespace pinvale::web {

struct HttpLimits
{
    // Connections held at once: room for every phone of a big field with the browsers' six each, and for a
    // thousand that never finish a request without shutting out the next phone.
    unsigned connections = 2000;
    // Connections from one address (an IPv6 client by its /64, the network one machine is given): a browser opens
    // six; one guest cannot take the server's room.
    unsigned perAddress = 32;
    // The connections kept for clients whose request has come whole: past the rest, each new connection drops the
    // one that has waited longest for its request, so that guests sending slowly never shut out the next phone.
    unsigned roomForWhole = 250;
    // A request must come whole within this from the connection's start or the end of its last answer, however
    // busily it trickles in (a byte every few seconds is never idle).
    unsigned requestSeconds = 10;
    // The longest request head taken, its request line and fields together: a longer one is refused, 414 while
    // its request line is not whole, 431 after.
    std::size_t headBytes = 8 * 1024;
    // The memory the library may use for one connection, the request head, its fields' index and the answer's head
    // included: room for every head the door lets through.
    std::size_t memoryPerConnection = 32 * 1024;
    // A connection that sends or takes nothing for this long is closed: half a request, a client that never
    // reads its answers, an idle keep-alive.
    unsigned idleSeconds = 5;
    // Threads answering, each with its share of the connections, which it waits on with epoll, so thousands cost no
    // thread each; and one more that takes the connections and reads their requests first.
    unsigned threads = 4;
};

// The part of a client's address its connections are counted by: an IPv4 address whole, an IPv6 address by its
// first 64 bits (an IPv4 client on a socket of both kinds as its IPv4 address).
QByteArray addressShare(const QHostAddress& address);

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
    // Takes no further request that waits for its answer (each is answered 503 at once), gives those still waiting
    // a moment to be answered, answers the rest 503, then closes every connection.
    void stop();
    bool running() const { return m_gate != nullptr; }
    quint16 port() const { return m_port; }
    HttpRoutes& routes() { return *m_routes; }
    const HttpLimits& limits() const { return m_limits; }

    // The longest stop() gives the requests still waiting for their answers.
    static constexpr int kStopGraceMs = 2000;

    // What the library's calls share while the server runs: the routes, the requests waiting for their answers.
    struct State;

private:
    HttpLimits m_limits;
    std::shared_ptr<HttpRoutes> m_routes;
    std::shared_ptr<State> m_state;
    std::thread m_deadlines; // drops the requests past their time
    std::vector<MHD_Daemon*> m_daemons;
    std::unique_ptr<RequestGate> m_gate;
    quint16 m_port = 0;
};

} // namespace pinvale::web

#pragma once

#include "output/web/BoardSnapshot.h"
#include "output/web/HttpServer.h"

#include <QHostAddress>
#include <QString>

#include <memory>

// The board's routes on the program's web server: GET (and HEAD) of four fixed resources — the page, its script,
// its style and the board as JSON — answered from memory. No path of a request reaches a file and nothing a
// client sends is stored; other routes (such as the phones' score entry) are added to the same server.
namespace pinvale::web {

// The page, its script and its style, as the program carries them.
struct WebAssets
{
    QByteArray page, script, style;
    static WebAssets embedded();
};

// The server as the screen's thread holds it: start, publish, stop.
class BoardWebServer
{
public:
    explicit BoardWebServer(HttpLimits limits = {});
    BoardWebServer(const BoardWebServer&) = delete;
    BoardWebServer& operator=(const BoardWebServer&) = delete;

    // Listens on `address`:`port` (0: a free port). False with the reason (a port in use, an address not of
    // this machine).
    bool start(const QHostAddress& address, quint16 port, QString* error = nullptr);
    void stop() { m_http.stop(); }
    bool running() const { return m_http.running(); }
    quint16 port() const { return m_http.port(); }
    // The server's table, for the routes other than the board's.
    HttpRoutes& routes() { return m_http.routes(); }
    const HttpLimits& limits() const { return m_http.limits(); }

    void publish(std::shared_ptr<const BoardSnapshot> snapshot) { m_store->publish(std::move(snapshot)); }
    std::shared_ptr<const BoardSnapshot> latest() const { return m_store->latest(); }

private:
    std::shared_ptr<BoardSnapshotStore> m_store;
    HttpServer m_http;
};

} // namespace pinvale::web

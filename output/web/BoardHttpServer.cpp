/*
 * Sets up the board's HTTP routes. At construction the page, script and style are read once from
 * the program's Qt resources and served as fixed 200 answers. Each request for /board.json reads
 * the shared snapshot store and answers with the latest board's JSON and its ETag. The store is
 * held by a shared pointer, so the route's lambda keeps it alive for as long as the server's table
 * holds the route.
 */
#include "output/web/BoardHttpServer.h"

#include <QFile>

namespace pinvale::web {

namespace {

QByteArray embeddedFile(const QString& name)
{
    QFile file(QStringLiteral(":/web/") + name);
    // A resource that cannot be opened gives an empty body, and its route still answers 200 with
    // that body.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

HttpHandler fixed(QByteArray type, QByteArray body)
{
    return [type = std::move(type), body = std::move(body)](const HttpRequest&) {
        return HttpResponse{200, type, body, {}};
    };
}

// The latest board, or 304 when the client holds it already.
HttpResponse boardAnswer(const BoardSnapshotStore& store, const HttpRequest& request)
{
    const std::shared_ptr<const BoardSnapshot> board = store.latest();
    if (!board)
        return HttpResponse::text(503, "The board is not ready");
    const QByteArray etag = board->etag();
    // The tag, quotes included, is compared byte for byte with the header, so a list of tags or a
    // weak tag never matches and the client gets the whole board again.
    if (request.header("if-none-match") == etag)
        return {304, {}, {}, {{"ETag", etag}}};
    return {200, "application/json; charset=utf-8", board->json, {{"ETag", etag}}};
}

} // namespace

WebAssets WebAssets::embedded()
{
    return {embeddedFile(QStringLiteral("index.html")), embeddedFile(QStringLiteral("board.js")),
            embeddedFile(QStringLiteral("board.css"))};
}

BoardWebServer::BoardWebServer(HttpLimits limits)
    : m_store(std::make_shared<BoardSnapshotStore>()), m_http(limits)
{
    const WebAssets assets = WebAssets::embedded();
    HttpRoutes& routes = m_http.routes();
    routes.get("/", fixed("text/html; charset=utf-8", assets.page));
    routes.get("/index.html", fixed("text/html; charset=utf-8", assets.page));
    routes.get("/board.js", fixed("text/javascript; charset=utf-8", assets.script));
    routes.get("/board.css", fixed("text/css; charset=utf-8", assets.style));
    routes.get("/board.json", [store = m_store](const HttpRequest& request) { return boardAnswer(*store, request); });
}

bool BoardWebServer::start(const QHostAddress& address, quint16 port, QString* error)
{
    return m_http.start(address, port, error);
}

} // namespace pinvale::web

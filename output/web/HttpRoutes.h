#pragma once

#include <QByteArray>
#include <QHostAddress>
#include <QList>
#include <QMutex>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

// What the program's web server hands to the program and takes back: one request, read whole and bounded by the
// server, and the answer a route gives it. The server owns the wire (HTTP/1.1, its limits and timeouts); a route
// sees only its request.
namespace pinvale::web {

using HttpFields = QList<std::pair<QByteArray, QByteArray>>;

struct HttpRequest
{
    QByteArray method; // "GET", "POST", ...; a HEAD request reaches the GET route
    QByteArray path;   // the target without its query, as sent (nothing is decoded)
    HttpFields headers; // names in small letters, in the order sent
    QByteArray body;    // at most the route's bound
    QHostAddress peer;  // the client's address

    // The first field of that name (any case); empty when there is none.
    QByteArray header(const QByteArray& name) const;
    // How many fields of that name came.
    int headerCount(const QByteArray& name) const;
};

struct HttpResponse
{
    int status = 200;
    QByteArray type; // Content-Type; none for an answer without a body
    QByteArray body;
    HttpFields headers; // beyond those every answer carries

    static HttpResponse text(int status, const QByteArray& message);
};

// The fields every answer carries, whoever gives it: no cookie, nothing cached without asking, no sniffing, no
// framing, the page loading only its own.
const HttpFields& commonAnswerFields();

// Called in one of the server's threads, possibly several at once: a handler reads only what is safe to read from
// any thread (such as a published snapshot) and returns promptly.
using HttpHandler = std::function<HttpResponse(const HttpRequest&)>;

// Gives the answer to a request that waits for it, from any thread, once; the connection meanwhile holds no thread
// of the server. An answer after the server stopped goes nowhere.
using HttpReply = std::function<void(HttpResponse)>;
// A route whose answer waits for work elsewhere (the database): it hands the request on and returns at once; the
// work calls the reply when done.
using HttpDeferredHandler = std::function<void(const HttpRequest&, HttpReply)>;

struct HttpRoute
{
    QByteArray method;
    QByteArray path; // the whole path, or with `prefix` its start ("/s/" takes "/s/<anything>")
    bool prefix = false;
    qsizetype maxBody = 0; // a request with a longer body is refused (413) before its handler runs
    HttpHandler handler;
    HttpDeferredHandler deferred = {}; // instead of `handler`: answered later, from another thread
};

// The routes a server answers. Routes may be added while the server runs; a request sees the table as it stood
// when it came.
class HttpRoutes
{
public:
    void add(HttpRoute route);
    void get(const QByteArray& path, HttpHandler handler);

    struct Match
    {
        std::shared_ptr<const HttpRoute> route; // null: no route of that method
        bool pathKnown = false;                 // some route takes the path (405 rather than 404)
        QByteArray allowed;                     // the methods that path takes, for Allow
    };
    // An exact path before a prefix, the longest prefix first.
    Match find(const QByteArray& method, const QByteArray& path) const;

private:
    mutable QMutex m_mutex;
    std::vector<std::shared_ptr<const HttpRoute>> m_routes;
};

} // namespace pinvale::web

/*
 * Looks up request headers, supplies the fields every answer carries, and keeps the route table
 * that the server's threads search. A mutex guards the table, and routes are held by shared
 * pointer, so a match stays valid after later adds.
 */
#include "output/web/HttpRoutes.h"

#include <QMutexLocker>

namespace pinvale::web {

QByteArray HttpRequest::header(const QByteArray& name) const
{
    // Stored names are small letters, so only the asked name is lowered before an exact compare.
    const QByteArray lower = name.toLower();
    for (const auto& [field, value] : headers)
        if (field == lower)
            return value;
    return {};
}

int HttpRequest::headerCount(const QByteArray& name) const
{
    const QByteArray lower = name.toLower();
    int count = 0;
    for (const auto& field : headers)
        count += field.first == lower ? 1 : 0;
    return count;
}

const HttpFields& commonAnswerFields()
{
    static const HttpFields fields{
        {"Cache-Control", "no-cache"},
        {"X-Content-Type-Options", "nosniff"},
        {"X-Frame-Options", "DENY"},
        {"Referrer-Policy", "no-referrer"},
        {"Content-Security-Policy", "default-src 'self'; img-src 'self' data:; frame-ancestors 'none'"},
    };
    return fields;
}

HttpResponse HttpResponse::text(int status, const QByteArray& message)
{
    return {status, "text/plain; charset=utf-8", message + '\n', {}};
}

void HttpRoutes::add(HttpRoute route)
{
    const QMutexLocker lock(&m_mutex);
    m_routes.push_back(std::make_shared<const HttpRoute>(std::move(route)));
}

void HttpRoutes::get(const QByteArray& path, HttpHandler handler)
{
    add({"GET", path, false, 0, std::move(handler)});
}

HttpRoutes::Match HttpRoutes::find(const QByteArray& method, const QByteArray& path) const
{
    // HEAD is looked up as GET.
    const QByteArray wanted = method == "HEAD" ? QByteArray("GET") : method;
    const QMutexLocker lock(&m_mutex);
    Match match;
    qsizetype best = -1; // the length of the path matched; an exact path beats any prefix
    QList<QByteArray> allowed;
    for (const auto& route : m_routes) {
        const bool exact = !route->prefix && route->path == path;
        // A prefix route needs at least one byte after its prefix, so "/s/" itself is not taken by
        // "/s/".
        const bool under = route->prefix && path.startsWith(route->path) && path.size() > route->path.size();
        if (!exact && !under)
            continue;
        // Any route on the path makes it known, even one of another method, so the answer can be
        // 405 with Allow.
        match.pathKnown = true;
        if (!allowed.contains(route->method))
            allowed << route->method;
        // An exact match scores the path length plus one, beating every prefix. For "/s/ab", the
        // exact route scores 6 and the "/s/" prefix scores 3.
        const qsizetype length = exact ? path.size() + 1 : route->path.size();
        if (route->method == wanted && length > best) {
            best = length;
            match.route = route;
        }
    }
    // HEAD is allowed wherever GET is.
    if (allowed.contains("GET"))
        allowed << "HEAD";
    match.allowed = allowed.join(", ");
    return match;
}

} // namespace pinvale::web

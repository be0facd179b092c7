#include "output/web/HttpServer.h"

#include <microhttpd.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace pinvale::web {

namespace {

// What the server keeps of one request between the library's calls.
struct Pending
{
    HttpRequest request;
    std::shared_ptr<const HttpRoute> route;
};

// Every answer: no cookie, nothing cached without asking, no sniffing, no framing, the page loading only its own.
const HttpFields& commonFields()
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

bool hasField(const HttpFields& fields, const QByteArray& name)
{
    return std::any_of(fields.begin(), fields.end(),
                       [&](const auto& field) { return field.first.compare(name, Qt::CaseInsensitive) == 0; });
}

// `closeAfter`: the request's body was not read, so nothing after it on the connection can be trusted.
MHD_Result send(MHD_Connection* connection, const HttpResponse& answer, bool closeAfter)
{
    MHD_Response* response = MHD_create_response_from_buffer(static_cast<size_t>(answer.body.size()),
                                                             const_cast<char*>(answer.body.constData()),
                                                             MHD_RESPMEM_MUST_COPY);
    if (!response)
        return MHD_NO;
    if (!answer.type.isEmpty())
        MHD_add_response_header(response, MHD_HTTP_HEADER_CONTENT_TYPE, answer.type.constData());
    for (const auto& [name, value] : answer.headers)
        MHD_add_response_header(response, name.constData(), value.constData());
    for (const auto& [name, value] : commonFields())
        if (!hasField(answer.headers, name))
            MHD_add_response_header(response, name.constData(), value.constData());
    if (closeAfter)
        MHD_add_response_header(response, MHD_HTTP_HEADER_CONNECTION, "close");
    const MHD_Result queued = MHD_queue_response(connection, static_cast<unsigned>(answer.status), response);
    MHD_destroy_response(response);
    return queued;
}

MHD_Result collectField(void* into, MHD_ValueKind, const char* name, const char* value)
{
    static_cast<HttpFields*>(into)->append({QByteArray(name).toLower(), QByteArray(value ? value : "")});
    return MHD_YES;
}

QHostAddress peerOf(MHD_Connection* connection)
{
    const MHD_ConnectionInfo* info = MHD_get_connection_info(connection, MHD_CONNECTION_INFO_CLIENT_ADDRESS);
    return info && info->client_addr ? QHostAddress(info->client_addr) : QHostAddress();
}

// A request the server refuses before any route sees it: a body announced twice or two ways (the way requests
// are smuggled past a proxy), or a body longer than its route takes. Nothing when it may go on.
std::optional<HttpResponse> refusal(const HttpRequest& request, const HttpRoutes::Match& match)
{
    const int lengths = request.headerCount("content-length");
    const bool chunked = request.headerCount("transfer-encoding") > 0;
    if (lengths > 1 || (lengths == 1 && chunked))
        return HttpResponse::text(400, "Bad request");
    if (!match.pathKnown)
        return HttpResponse::text(404, "Not found");
    if (!match.route) {
        HttpResponse answer = HttpResponse::text(405, "Method not allowed");
        answer.headers.append({"Allow", match.allowed});
        return answer;
    }
    bool numeric = true;
    const qlonglong length = lengths ? request.header("content-length").toLongLong(&numeric) : 0;
    if (!numeric || length < 0)
        return HttpResponse::text(400, "Bad request");
    if (length > match.route->maxBody || (chunked && match.route->maxBody == 0))
        return HttpResponse::text(413, "Request too large");
    return std::nullopt;
}

MHD_Result onRequest(void* routesPointer, MHD_Connection* connection, const char* url, const char* method,
                     const char*, const char* upload, size_t* uploadSize, void** state)
{
    auto* pending = static_cast<Pending*>(*state);
    if (!pending) {
        // The head has come: refused here, or the body is read before the route runs.
        const auto& routes = *static_cast<const HttpRoutes*>(routesPointer);
        auto made = std::make_unique<Pending>();
        HttpRequest& request = made->request;
        request.method = method;
        request.path = url;
        request.peer = peerOf(connection);
        MHD_get_connection_values(connection, MHD_HEADER_KIND, collectField, &request.headers);
        const HttpRoutes::Match match = routes.find(request.method, request.path);
        if (const auto refused = refusal(request, match)) {
            const bool bodyUnread = request.headerCount("content-length") > 0
                                    || request.headerCount("transfer-encoding") > 0;
            return send(connection, *refused, bodyUnread);
        }
        made->route = match.route;
        *state = made.release();
        return MHD_YES;
    }
    if (*uploadSize > 0) {
        // A chunked body past its bound: the connection ends, nothing more of it is read.
        if (pending->request.body.size() + static_cast<qsizetype>(*uploadSize) > pending->route->maxBody)
            return MHD_NO;
        pending->request.body.append(upload, static_cast<qsizetype>(*uploadSize));
        *uploadSize = 0;
        return MHD_YES;
    }
    return send(connection, pending->route->handler(pending->request), false);
}

void onCompleted(void*, MHD_Connection*, void** state, MHD_RequestTerminationCode)
{
    delete static_cast<Pending*>(*state);
    *state = nullptr;
}

// The path as the client sent it: a route compares bytes, and nothing is decoded into a path that could mean
// another.
size_t keepAsSent(void*, MHD_Connection*, char* text)
{
    return std::strlen(text);
}

// Room for the connections the server holds, as far as the system allows; the connections are cut to fit what
// it does not.
unsigned fitOpenFiles(unsigned connections)
{
    constexpr rlim_t kOthers = 256; // the program's own files, the database's and the threads'
    rlimit files{};
    if (getrlimit(RLIMIT_NOFILE, &files) != 0)
        return connections;
    const rlim_t wanted = connections + kOthers;
    if (files.rlim_cur < wanted) {
        files.rlim_cur = std::min<rlim_t>(wanted, files.rlim_max);
        setrlimit(RLIMIT_NOFILE, &files);
        getrlimit(RLIMIT_NOFILE, &files);
    }
    return files.rlim_cur > wanted ? connections
                                   : static_cast<unsigned>(std::max<rlim_t>(files.rlim_cur, 2 * kOthers) - kOthers);
}

// The listening socket, made here so that a port in use or a foreign address is told by its reason.
int listenOn(const QHostAddress& address, quint16 port, bool* ipv6, QString* error)
{
    sockaddr_storage storage{};
    socklen_t length = 0;
    const bool any = address == QHostAddress(QHostAddress::Any) || address.isNull();
    *ipv6 = any || address.protocol() == QAbstractSocket::IPv6Protocol;
    if (*ipv6) {
        auto* in6 = reinterpret_cast<sockaddr_in6*>(&storage);
        in6->sin6_family = AF_INET6;
        in6->sin6_port = htons(port);
        const Q_IPV6ADDR bytes = any ? Q_IPV6ADDR{} : address.toIPv6Address();
        std::memcpy(&in6->sin6_addr, &bytes, sizeof bytes);
        in6->sin6_scope_id = any ? 0 : address.scopeId().toUInt();
        length = sizeof(sockaddr_in6);
    } else {
        auto* in4 = reinterpret_cast<sockaddr_in*>(&storage);
        in4->sin_family = AF_INET;
        in4->sin_port = htons(port);
        in4->sin_addr.s_addr = htonl(address.toIPv4Address());
        length = sizeof(sockaddr_in);
    }
    int fd = socket(storage.ss_family, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0 && any) { // a machine without IPv6: every IPv4 address
        *ipv6 = false;
        return listenOn(QHostAddress(QHostAddress::AnyIPv4), port, ipv6, error);
    }
    const int on = 1, off = 0;
    if (fd >= 0) {
        setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on); // a restart meets no lingering old connection
        if (any)
            setsockopt(fd, IPPROTO_IPV6, IPV6_V6ONLY, &off, sizeof off);
    }
    if (fd < 0 || bind(fd, reinterpret_cast<sockaddr*>(&storage), length) != 0 || listen(fd, 256) != 0) {
        if (error)
            *error = QString::fromLocal8Bit(std::strerror(errno));
        if (fd >= 0)
            close(fd);
        return -1;
    }
    return fd;
}

quint16 boundPort(int fd)
{
    sockaddr_storage storage{};
    socklen_t length = sizeof storage;
    if (getsockname(fd, reinterpret_cast<sockaddr*>(&storage), &length) != 0)
        return 0;
    return ntohs(storage.ss_family == AF_INET6 ? reinterpret_cast<sockaddr_in6*>(&storage)->sin6_port
                                               : reinterpret_cast<sockaddr_in*>(&storage)->sin_port);
}

} // namespace

HttpServer::HttpServer(HttpLimits limits) : m_limits(limits), m_routes(std::make_shared<HttpRoutes>()) {}

HttpServer::~HttpServer()
{
    stop();
}

bool HttpServer::start(const QHostAddress& address, quint16 port, QString* error)
{
    stop();
    bool ipv6 = false;
    const int fd = listenOn(address, port, &ipv6, error);
    if (fd < 0)
        return false;
    m_limits.connections = fitOpenFiles(m_limits.connections);
    unsigned flags = MHD_USE_AUTO_INTERNAL_THREAD;
    if (ipv6)
        flags |= MHD_USE_IPv6;
    m_daemon = MHD_start_daemon(
        flags, 0, nullptr, nullptr, &onRequest, m_routes.get(),                                  //
        MHD_OPTION_LISTEN_SOCKET, static_cast<MHD_socket>(fd),                                   //
        MHD_OPTION_CONNECTION_LIMIT, m_limits.connections,                                       //
        MHD_OPTION_PER_IP_CONNECTION_LIMIT, m_limits.perAddress,                                 //
        MHD_OPTION_CONNECTION_MEMORY_LIMIT, m_limits.memoryPerConnection,                        //
        MHD_OPTION_CONNECTION_TIMEOUT, m_limits.idleSeconds,                                     //
        MHD_OPTION_THREAD_POOL_SIZE, m_limits.threads,                                           //
        MHD_OPTION_NOTIFY_COMPLETED, &onCompleted, nullptr,                                      //
        MHD_OPTION_UNESCAPE_CALLBACK, &keepAsSent, nullptr,                                      //
        MHD_OPTION_END);
    if (!m_daemon) {
        close(fd);
        if (error)
            *error = QStringLiteral("the web server could not start");
        return false;
    }
    m_port = boundPort(fd);
    return true;
}

void HttpServer::stop()
{
    if (!m_daemon)
        return;
    MHD_stop_daemon(m_daemon);
    m_daemon = nullptr;
    m_port = 0;
}

} // namespace pinvale::web

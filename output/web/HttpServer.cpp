#include "output/web/HttpServer.h"

#include "output/web/RequestGate.h"

#include <microhttpd.h>

#include <QHash>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <mutex>
#include <set>
#include <unordered_map>

namespace pinvale::web {

namespace {

// A request whose answer comes from elsewhere, its connection suspended until then.
struct Deferred
{
    MHD_Connection* connection = nullptr;
    std::optional<HttpResponse> answer;
    bool resumed = false; // the connection was given back to the library (with its answer, or at the stop)
};

// What the server keeps of one request between the library's calls.
struct Pending
{
    HttpRequest request;
    std::shared_ptr<const HttpRoute> route;
    std::shared_ptr<Deferred> deferred;
};

} // namespace

struct HttpServer::State
{
    using Clock = std::chrono::steady_clock;

    // A connection held, and how long it has waited for its request.
    struct Held
    {
        int fd = -1;
        QByteArray share;
        Clock::time_point since;
        bool whole = false;   // its request has come whole: it is answered or waits for its answer
        bool dropped = false; // shut: the library closes it at its next turn
        std::shared_ptr<GateLink> link; // what the door knows of the connection's answers
    };

    HttpLimits limits;
    std::mutex heldMutex;
    std::condition_variable heldWake;
    bool heldStopping = false;
    std::unordered_map<MHD_Connection*, Held> held;
    QHash<QByteArray, unsigned> perShare;
    // Handed to the library by the door, by the library's socket, until the library starts the connection.
    std::unordered_map<int, std::shared_ptr<GateLink>> arriving;

    std::shared_ptr<GateLink> linkOf(MHD_Connection* connection)
    {
        const std::lock_guard lock(heldMutex);
        const auto found = held.find(connection);
        return found == held.end() ? nullptr : found->second.link;
    }

    // Waiting for its request: none came whole, and none the door handed on is still to be answered (the library
    // reads a request some time after the door has handed it on, in a crowd long enough for hundreds more to come).
    static bool waitingForRequest(const Held& connection)
    {
        if (connection.whole)
            return false;
        return !connection.link || !connection.link->answering();
    }

    static void drop(Held& connection)
    {
        if (connection.dropped)
            return;
        connection.dropped = true;
        // Both ways: the library sees the end at once and closes the connection as its own.
        shutdown(connection.fd, SHUT_RDWR);
    }

    // The request of `connection` came whole (true), or its answer went and the next is awaited (false).
    void requestWhole(MHD_Connection* connection, bool whole)
    {
        const std::lock_guard lock(heldMutex);
        const auto found = held.find(connection);
        if (found == held.end())
            return;
        found->second.whole = whole;
        found->second.since = Clock::now();
    }

    void dropOverdue()
    {
        const Clock::time_point now = Clock::now();
        const auto deadline = std::chrono::seconds(limits.requestSeconds);
        const std::lock_guard lock(heldMutex);
        for (auto& [connection, each] : held)
            if (now - each.since > deadline && waitingForRequest(each))
                drop(each);
    }

    std::shared_ptr<HttpRoutes> routes;
    std::weak_ptr<State> self; // for the replies, which may come after the server is gone
    std::mutex mutex;
    std::condition_variable settled;
    bool stopping = false;
    // Handed to a route and not yet sent: the stop waits a moment for them.
    std::set<std::shared_ptr<Deferred>> deferred;

    void settle(const std::shared_ptr<Deferred>& request)
    {
        const std::lock_guard lock(mutex);
        if (deferred.erase(request) > 0)
            settled.notify_all();
    }
};

namespace {

using State = HttpServer::State;

bool hasField(const HttpFields& fields, const QByteArray& name)
{
    return std::any_of(fields.begin(), fields.end(),
                       [&](const auto& field) { return field.first.compare(name, Qt::CaseInsensitive) == 0; });
}

// `closeAfter`: the request's body was not read, so nothing after it on the connection can be trusted.
MHD_Result send(State& server, MHD_Connection* connection, const HttpResponse& answer, bool closeAfter)
{
    // The door tells which answers went before the one it gives itself: none is given after it.
    if (const std::shared_ptr<GateLink> link = server.linkOf(connection)) {
        const std::lock_guard lock(link->mutex);
        if (link->refused)
            return MHD_NO;
        ++link->queued;
        link->closing = link->closing || closeAfter;
    }
    MHD_Response* response = MHD_create_response_from_buffer(static_cast<size_t>(answer.body.size()),
                                                             const_cast<char*>(answer.body.constData()),
                                                             MHD_RESPMEM_MUST_COPY);
    if (!response)
        return MHD_NO;
    if (!answer.type.isEmpty())
        MHD_add_response_header(response, MHD_HTTP_HEADER_CONTENT_TYPE, answer.type.constData());
    for (const auto& [name, value] : answer.headers)
        MHD_add_response_header(response, name.constData(), value.constData());
    for (const auto& [name, value] : commonAnswerFields())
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
// are smuggled past a proxy), a host missing or malformed, or a body longer than its route takes. Nothing when it
// may go on.
std::optional<HttpResponse> refusal(const HttpRequest& request, const QByteArray& version,
                                    const HttpRoutes::Match& match)
{
    const int lengths = request.headerCount("content-length");
    const bool chunked = request.headerCount("transfer-encoding") > 0;
    if (lengths > 1 || (lengths == 1 && chunked))
        return HttpResponse::text(400, "Bad request");
    // A field name with white space in it ("Host : x") is malformed, and HTTP/1.1 names its host once.
    const bool spaced = std::any_of(request.headers.begin(), request.headers.end(), [](const auto& field) {
        return field.first.contains(' ') || field.first.contains('\t');
    });
    const int hosts = request.headerCount("host");
    if (spaced || hosts > 1 || (version == MHD_HTTP_VERSION_1_1 && hosts == 0))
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

HttpResponse closing()
{
    return HttpResponse::text(503, "The program is closing");
}

// Hands the request read whole to a route that answers later: the connection waits suspended, holding no thread,
// until the route's reply gives it back with its answer.
MHD_Result defer(State& server, MHD_Connection* connection, Pending& pending)
{
    auto deferred = std::make_shared<Deferred>();
    deferred->connection = connection;
    {
        const std::lock_guard lock(server.mutex);
        if (server.stopping)
            return send(server, connection, closing(), false);
        server.deferred.insert(deferred);
    }
    pending.deferred = deferred;
    MHD_suspend_connection(connection);
    pending.route->deferred(pending.request, [weak = server.self, deferred](HttpResponse answer) {
        const std::shared_ptr<State> state = weak.lock();
        if (!state)
            return;
        const std::lock_guard lock(state->mutex);
        if (deferred->resumed)
            return;
        deferred->answer = std::move(answer);
        deferred->resumed = true;
        MHD_resume_connection(deferred->connection);
    });
    return MHD_YES;
}

MHD_Result onRequest(void* statePointer, MHD_Connection* connection, const char* url, const char* method,
                     const char* version, const char* upload, size_t* uploadSize, void** state)
{
    auto& server = *static_cast<State*>(statePointer);
    auto* pending = static_cast<Pending*>(*state);
    if (pending && pending->deferred) {
        // Given back with its answer (or at the stop, without one).
        std::optional<HttpResponse> answer;
        {
            const std::lock_guard lock(server.mutex);
            answer = std::move(pending->deferred->answer);
        }
        const MHD_Result sent = send(server, connection, answer ? *answer : closing(), !answer);
        server.settle(pending->deferred);
        return sent;
    }
    if (!pending) {
        // The head has come: refused here, or the body is read before the route runs.
        const auto& routes = *server.routes;
        auto made = std::make_unique<Pending>();
        HttpRequest& request = made->request;
        request.method = method;
        request.path = url;
        request.peer = peerOf(connection);
        MHD_get_connection_values(connection, MHD_HEADER_KIND, collectField, &request.headers);
        const HttpRoutes::Match match = routes.find(request.method, request.path);
        if (const auto refused = refusal(request, QByteArray(version), match)) {
            server.requestWhole(connection, true);
            // After a malformed request, or a body not read, nothing further on the connection can be trusted.
            const bool closeAfter = refused->status == 400 || request.headerCount("content-length") > 0
                                    || request.headerCount("transfer-encoding") > 0;
            return send(server, connection, *refused, closeAfter);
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
    server.requestWhole(connection, true);
    if (pending->route->deferred)
        return defer(server, connection, *pending);
    return send(server, connection, pending->route->handler(pending->request), false);
}

void onCompleted(void* statePointer, MHD_Connection* connection, void** state, MHD_RequestTerminationCode)
{
    static_cast<State*>(statePointer)->requestWhole(connection, false);
    if (const std::shared_ptr<GateLink> link = static_cast<State*>(statePointer)->linkOf(connection))
        link->finished();
    auto* pending = static_cast<Pending*>(*state);
    if (pending && pending->deferred)
        static_cast<State*>(statePointer)->settle(pending->deferred);
    delete pending;
    *state = nullptr;
}

// A new connection is taken while its address holds fewer than its share.
MHD_Result onAccept(void* statePointer, const sockaddr* address, socklen_t)
{
    auto& server = *static_cast<State*>(statePointer);
    const QByteArray share = addressShare(QHostAddress(address));
    const std::lock_guard lock(server.heldMutex);
    return server.perShare.value(share) < server.limits.perAddress ? MHD_YES : MHD_NO;
}

void onConnection(void* statePointer, MHD_Connection* connection, void**, MHD_ConnectionNotificationCode code)
{
    auto& server = *static_cast<State*>(statePointer);
    if (code == MHD_CONNECTION_NOTIFY_CLOSED) {
        const std::lock_guard lock(server.heldMutex);
        const auto found = server.held.find(connection);
        if (found == server.held.end())
            return;
        if (--server.perShare[found->second.share] == 0)
            server.perShare.remove(found->second.share);
        server.held.erase(found);
        return;
    }
    const MHD_ConnectionInfo* fd = MHD_get_connection_info(connection, MHD_CONNECTION_INFO_CONNECTION_FD);
    State::Held each;
    each.fd = fd ? fd->connect_fd : -1;
    each.share = addressShare(peerOf(connection));
    each.since = State::Clock::now();
    const std::lock_guard lock(server.heldMutex);
    if (const auto arrived = server.arriving.find(each.fd); arrived != server.arriving.end()) {
        each.link = std::move(arrived->second);
        server.arriving.erase(arrived);
    }
    const auto [added, fresh] = server.held.emplace(connection, each);
    if (!fresh)
        return;
    // Past its address's share (connections taken at once by the server's threads may all have passed the accept's
    // look): this one goes.
    if (++server.perShare[each.share] > server.limits.perAddress) {
        State::drop(added->second);
        return;
    }
    // Past the room kept for whole requests: the connection that has waited longest for its request goes.
    if (server.held.size() + server.limits.roomForWhole <= server.limits.connections)
        return;
    State::Held* oldest = nullptr;
    for (auto& [other, held] : server.held)
        if (other != connection && !held.dropped && (!oldest || held.since < oldest->since)
            && State::waitingForRequest(held))
            oldest = &held;
    if (oldest)
        State::drop(*oldest);
}

// The path as the client sent it: a route compares bytes, and nothing is decoded into a path that could mean
// another.
size_t keepAsSent(void*, MHD_Connection*, char* text)
{
    return std::strlen(text);
}

// Room for the connections the server holds, as far as the system allows; the connections are cut to fit what
// it does not. Each takes three files, the client's socket and the pair that hands it to the library, and holds
// one more while its client's socket closes after it.
unsigned fitOpenFiles(unsigned connections)
{
    constexpr rlim_t kOthers = 256; // the program's own files, the database's and the threads'
    constexpr rlim_t kPerConnection = 4;
    rlimit files{};
    if (getrlimit(RLIMIT_NOFILE, &files) != 0)
        return connections;
    const rlim_t wanted = kPerConnection * connections + kOthers;
    if (files.rlim_cur < wanted) {
        files.rlim_cur = std::min<rlim_t>(wanted, files.rlim_max);
        setrlimit(RLIMIT_NOFILE, &files);
        getrlimit(RLIMIT_NOFILE, &files);
    }
    return files.rlim_cur > wanted
               ? connections
               : static_cast<unsigned>((std::max<rlim_t>(files.rlim_cur, 2 * kOthers) - kOthers) / kPerConnection);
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

QByteArray addressShare(const QHostAddress& address)
{
    bool isIPv4 = false;
    const quint32 ipv4 = address.toIPv4Address(&isIPv4);
    if (isIPv4)
        return QByteArray::number(ipv4);
    const Q_IPV6ADDR ipv6 = address.toIPv6Address();
    return QByteArray(reinterpret_cast<const char*>(&ipv6), 8).toHex();
}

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
    m_state = std::make_shared<State>();
    m_state->routes = m_routes;
    m_state->self = m_state;
    m_state->limits = m_limits;
    // Each thread of the library is a daemon of its own, taking only the connections the door hands it (the
    // library's pool of threads listens itself).
    const unsigned flags =
        MHD_USE_AUTO_INTERNAL_THREAD | MHD_USE_NO_LISTEN_SOCKET | MHD_USE_ITC | MHD_ALLOW_SUSPEND_RESUME;
    for (unsigned i = 0; i < std::max(1u, m_limits.threads); ++i) {
        MHD_Daemon* daemon = MHD_start_daemon(
            flags, 0, &onAccept, m_state.get(), &onRequest, m_state.get(),  //
            MHD_OPTION_CONNECTION_LIMIT, m_limits.connections,              //
            MHD_OPTION_NOTIFY_CONNECTION, &onConnection, m_state.get(),     //
            MHD_OPTION_CONNECTION_MEMORY_LIMIT, m_limits.memoryPerConnection, //
            MHD_OPTION_CONNECTION_TIMEOUT, m_limits.idleSeconds,            //
            MHD_OPTION_NOTIFY_COMPLETED, &onCompleted, m_state.get(),       //
            MHD_OPTION_UNESCAPE_CALLBACK, &keepAsSent, nullptr,             //
            MHD_OPTION_END);
        if (!daemon) {
            for (MHD_Daemon* started : m_daemons)
                MHD_stop_daemon(started);
            m_daemons.clear();
            m_state.reset();
            close(fd);
            if (error)
                *error = QStringLiteral("the web server could not start");
            return false;
        }
        m_daemons.push_back(daemon);
    }
    m_port = boundPort(fd);
    // The door hands the connections to the daemons in turn; the library counts each by the client's address.
    m_gate = std::make_unique<RequestGate>(
        fd, m_limits.connections, m_limits.headBytes,
        [state = m_state.get(), daemons = m_daemons, next = 0u](int socket, const sockaddr* address,
                                                                socklen_t length,
                                                                std::shared_ptr<GateLink> link) mutable {
            {
                const std::lock_guard lock(state->heldMutex);
                state->arriving[socket] = std::move(link);
            }
            if (MHD_add_connection(daemons[next++ % daemons.size()], socket, address, length) == MHD_YES)
                return true;
            const std::lock_guard lock(state->heldMutex);
            state->arriving.erase(socket);
            return false;
        });
    m_deadlines = std::thread([state = m_state] {
        std::unique_lock lock(state->heldMutex);
        while (!state->heldStopping) {
            state->heldWake.wait_for(lock, std::chrono::milliseconds(250));
            lock.unlock();
            state->dropOverdue();
            lock.lock();
        }
    });
    return true;
}

void HttpServer::stop()
{
    if (!m_gate)
        return;
    {
        std::unique_lock lock(m_state->mutex);
        m_state->stopping = true;
        m_state->settled.wait_for(lock, std::chrono::milliseconds(kStopGraceMs),
                                  [this] { return m_state->deferred.empty(); });
        // The library closes no suspended connection: each is given back, to be closed with the rest.
        for (const std::shared_ptr<Deferred>& request : m_state->deferred)
            if (!request->resumed) {
                request->resumed = true;
                MHD_resume_connection(request->connection);
            }
    }
    {
        // Before the library closes the connections, whose numbers may then name other files.
        const std::lock_guard lock(m_state->heldMutex);
        m_state->heldStopping = true;
    }
    m_state->heldWake.notify_all();
    m_deadlines.join();
    m_gate->stopHandingOff();
    for (MHD_Daemon* daemon : m_daemons)
        MHD_stop_daemon(daemon);
    m_daemons.clear();
    m_gate.reset();
    m_state.reset();
    m_port = 0;
}

} // namespace pinvale::web

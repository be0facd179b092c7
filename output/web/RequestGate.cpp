#include "output/web/RequestGate.h"

#include "output/web/HttpRoutes.h"
#include "output/web/RequestReader.h"

#include <sys/epoll.h>
#include <sys/eventfd.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <deque>
#include <unordered_map>
#include <vector>
#include <unordered_set>

namespace pinvale::web {

void GateLink::finished()
{
    {
        const std::lock_guard lock(mutex);
        ++completed;
    }
    const std::uint64_t one = 1;
    if (wake >= 0)
        [[maybe_unused]] const auto written = ::write(wake, &one, sizeof one);
}

bool GateLink::answering()
{
    const std::lock_guard lock(mutex);
    return handedOn > completed;
}

namespace {

using Clock = std::chrono::steady_clock;

// What is read from either side at once, and the most held for a client that does not take its answers.
constexpr std::size_t kChunk = 16 * 1024;
// Connections taken in one turn, before the requests of those already taken are read.
constexpr int kAcceptedAtOnce = 64;

QByteArray reasonOf(int status)
{
    switch (status) {
    case 414:
        return "URI Too Long";
    case 431:
        return "Request Header Fields Too Large";
    case 501:
        return "Not Implemented";
    case 505:
        return "HTTP Version Not Supported";
    default:
        return "Bad Request";
    }
}

// The door's own answer to a refused request: plain text and the fields every answer carries, and the end.
QByteArray refusalAnswer(int status)
{
    const HttpResponse answer = HttpResponse::text(status, status == 414   ? "Address too long"
                                                           : status == 431 ? "Request head too large"
                                                           : status == 501 ? "Transfer coding not supported"
                                                           : status == 505 ? "HTTP version not supported"
                                                                           : "Bad request");
    QByteArray wire = "HTTP/1.1 " + QByteArray::number(status) + ' ' + reasonOf(status) + "\r\n";
    wire += "Content-Type: " + answer.type + "\r\n";
    wire += "Content-Length: " + QByteArray::number(answer.body.size()) + "\r\n";
    wire += "Connection: close\r\n";
    for (const auto& [name, value] : commonAnswerFields())
        wire += name + ": " + value + "\r\n";
    return wire + "\r\n" + answer.body;
}

void closeQuietly(int& fd)
{
    if (fd >= 0)
        ::close(fd);
    fd = -1;
}

} // namespace

struct RequestGate::Connection
{
    enum class Phase { Relaying, Refusing, Closing };

    std::uint64_t serial = 0;
    int client = -1;
    int pair = -1; // the door's end; -1 once the library's side has ended
    std::shared_ptr<GateLink> link;
    RequestReader reader;
    QByteArray toLibrary;
    QByteArray toClient;
    bool clientEnded = false;  // the client sent its end
    bool pairShut = false;     // the library was told the client's end
    bool clientShut = false;   // the client was told the connection's end
    bool pairHungUp = false;   // the library closed its end: what it wrote is read whatever is held
    Phase phase = Phase::Relaying;
    RequestReader::Refusal refusal;
    bool frozen = false;       // a refusal within a body: the answers the library gave are counted
    unsigned answersGiven = 0; // then
    Clock::time_point closeBy; // Closing: the end, put off while the client takes its answer
    Clock::time_point since;   // taken, or last given a part of an answer: how long it has waited for one
    uint32_t clientEvents = 0, pairEvents = 0;

    explicit Connection(std::size_t headBytes) : reader(headBytes) {}
};

RequestGate::RequestGate(int listening, unsigned connections, std::size_t headBytes, Handoff handoff)
    : m_listening(listening), m_connections(connections), m_headBytes(headBytes), m_handoff(std::move(handoff))
{
    m_epoll = epoll_create1(EPOLL_CLOEXEC);
    m_wake = eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
    epoll_event listeningEvent{EPOLLIN, {.fd = m_listening}};
    epoll_ctl(m_epoll, EPOLL_CTL_ADD, m_listening, &listeningEvent);
    epoll_event wakeEvent{EPOLLIN, {.fd = m_wake}};
    epoll_ctl(m_epoll, EPOLL_CTL_ADD, m_wake, &wakeEvent);
    m_thread = std::thread([this] { run(); });
}

RequestGate::~RequestGate()
{
    stopHandingOff();
    m_stopping = true;
    const std::uint64_t one = 1;
    [[maybe_unused]] const auto written = ::write(m_wake, &one, sizeof one);
    m_thread.join();
    closeQuietly(m_listening);
    closeQuietly(m_wake);
    closeQuietly(m_epoll);
}

void RequestGate::stopHandingOff()
{
    const std::lock_guard lock(m_handoffMutex);
    m_handingOff = false;
}

void RequestGate::run()
{
    std::unordered_map<int, std::unique_ptr<Connection>> connections; // by the client's socket
    std::unordered_map<int, Connection*> bySocket;                     // both sockets of each
    std::unordered_set<Connection*> refusing;
    // Those closing, in the order of their ends as first set: the client's socket, its serial, that end.
    struct Closing
    {
        int client;
        std::uint64_t serial;
        Clock::time_point by;
    };
    std::deque<Closing> closing;
    std::size_t closingCount = 0;
    std::uint64_t serials = 0;
    const auto closeAfter = std::chrono::milliseconds(kClosingMs);

    const auto watch = [this](int fd, uint32_t& current, uint32_t wanted) {
        if (fd >= 0 && wanted != current) {
            epoll_event event{wanted, {.fd = fd}};
            epoll_ctl(m_epoll, EPOLL_CTL_MOD, fd, &event);
            current = wanted;
        }
    };
    const auto endPair = [&](Connection& c) {
        if (c.pair < 0)
            return;
        bySocket.erase(c.pair);
        // Both ways: whatever the library still has of the connection goes nowhere.
        shutdown(c.pair, SHUT_RDWR);
        closeQuietly(c.pair);
    };
    const auto forget = [&](Connection* c) {
        endPair(*c);
        bySocket.erase(c->client);
        refusing.erase(c);
        if (c->phase == Connection::Phase::Closing)
            --closingCount;
        const int client = c->client;
        ::close(client);
        connections.erase(client);
    };
    const auto startClosing = [&](Connection& c) {
        endPair(c);
        refusing.erase(&c);
        c.phase = Connection::Phase::Closing;
        c.closeBy = Clock::now() + closeAfter;
        closing.push_back({c.client, c.serial, c.closeBy});
        ++closingCount;
    };

    // Moves everything that can move without waiting; false when the connection has ended.
    std::function<bool(Connection&)> pump;
    pump = [&](Connection& c) -> bool {
        char buffer[kChunk];
        for (int round = 0;; ++round) {
            bool moved = false;
            if (c.phase == Connection::Phase::Relaying && c.toLibrary.isEmpty() && !c.clientEnded && c.pair >= 0) {
                const ssize_t n = ::recv(c.client, buffer, sizeof buffer, MSG_DONTWAIT);
                if (n > 0) {
                    moved = true;
                    const unsigned readBefore = c.reader.requestsRead();
                    if (const auto refused = c.reader.read(buffer, static_cast<std::size_t>(n), c.toLibrary)) {
                        c.phase = Connection::Phase::Refusing;
                        c.refusal = *refused;
                        refusing.insert(&c);
                    }
                    if (c.reader.requestsRead() != readBefore) {
                        // The library may not have read it yet: it must not take the connection for one still
                        // waiting for its request.
                        const std::lock_guard lock(c.link->mutex);
                        c.link->handedOn = c.reader.requestsRead();
                    }
                } else if (n == 0) {
                    c.clientEnded = true;
                    moved = true;
                } else if (errno != EAGAIN && errno != EWOULDBLOCK) {
                    return false;
                }
            }
            if (c.pair >= 0 && !c.toLibrary.isEmpty()) {
                const ssize_t n = ::send(c.pair, c.toLibrary.constData(), static_cast<size_t>(c.toLibrary.size()),
                                       MSG_DONTWAIT | MSG_NOSIGNAL);
                if (n > 0) {
                    c.toLibrary.remove(0, n);
                    moved = true;
                } else if (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK) {
                    c.toLibrary.clear(); // the library closed the connection: it reads no more
                }
            }
            if (c.pair >= 0 && c.clientEnded && c.toLibrary.isEmpty() && !c.pairShut) {
                shutdown(c.pair, SHUT_WR); // the library sees the client's end after all it sent
                c.pairShut = true;
            }
            if (c.pair >= 0 && (c.pairHungUp || static_cast<std::size_t>(c.toClient.size()) < kChunk)) {
                const ssize_t n = ::recv(c.pair, buffer, sizeof buffer, MSG_DONTWAIT);
                if (n > 0) {
                    c.toClient.append(buffer, n);
                    moved = true;
                } else if (n == 0 || (errno != EAGAIN && errno != EWOULDBLOCK)) {
                    // The library ended the connection: what it said goes on, then the end.
                    startClosing(c);
                    moved = true;
                }
            }
            if (!c.toClient.isEmpty()) {
                const ssize_t n = ::send(c.client, c.toClient.constData(), static_cast<size_t>(c.toClient.size()),
                                       MSG_DONTWAIT | MSG_NOSIGNAL);
                if (n > 0) {
                    c.toClient.remove(0, n);
                    moved = true;
                    c.since = Clock::now();
                    if (c.phase == Connection::Phase::Closing)
                        c.closeBy = Clock::now() + closeAfter;
                } else if (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK) {
                    return false; // the client is gone
                }
            }
            if (c.phase == Connection::Phase::Closing) {
                // The end is told once the answer has gone; what the client still sends is read and dropped, so
                // that closing does not destroy the answer on its way.
                if (c.toClient.isEmpty() && !c.clientShut) {
                    shutdown(c.client, SHUT_WR);
                    c.clientShut = true;
                }
                if (!c.clientEnded && round < 4) {
                    const ssize_t n = ::recv(c.client, buffer, sizeof buffer, MSG_DONTWAIT);
                    if (n > 0)
                        moved = true;
                    else if (n == 0)
                        c.clientEnded = true;
                    else if (errno != EAGAIN && errno != EWOULDBLOCK)
                        return false;
                }
                if (c.clientEnded && c.toClient.isEmpty())
                    return false;
            }
            if (!moved)
                break;
        }
        if (c.phase == Connection::Phase::Refusing && c.toClient.isEmpty() && c.toLibrary.isEmpty()) {
            // The refused request is answered once the library has finished those before it; the library gives
            // no further answer on this connection.
            enum { Wait, Answer, End } next = Wait;
            {
                GateLink& link = *c.link;
                const std::lock_guard lock(link.mutex);
                if (c.refusal.inBody && !c.frozen) {
                    // The library has the head and gives no answer to it from now on.
                    c.frozen = true;
                    c.answersGiven = link.queued;
                    link.refused = true;
                }
                if (c.refusal.inBody && c.answersGiven >= c.reader.headsHandedOn()) {
                    // Answered before its body had come: that answer ends the connection.
                    next = link.closing && link.completed >= c.answersGiven ? End : Wait;
                } else if (link.completed >= (c.refusal.inBody ? c.answersGiven : c.reader.headsHandedOn())) {
                    link.refused = true;
                    next = link.closing ? End : Answer;
                }
            }
            if (next != Wait) {
                startClosing(c);
                if (next == Answer)
                    c.toClient = refusalAnswer(c.refusal.status);
                return pump(c);
            }
        }
        const bool reading = (c.phase == Connection::Phase::Relaying && c.toLibrary.isEmpty())
                             || c.phase == Connection::Phase::Closing;
        watch(c.client, c.clientEvents,
              (reading && !c.clientEnded ? EPOLLIN : 0u) | (c.toClient.isEmpty() ? 0u : EPOLLOUT));
        watch(c.pair, c.pairEvents,
              (static_cast<std::size_t>(c.toClient.size()) < kChunk ? EPOLLIN : 0u)
                  | (c.toLibrary.isEmpty() ? 0u : EPOLLOUT));
        return true;
    };

    // The connection that has waited longest without a request of its own come whole: no request of it waits for
    // its answer and no part of an answer is on its way. None when every one is being answered.
    //
    // A request the library has finished may still have its answer in the socket pair, not yet taken by this
    // thread: that connection is being answered, and the next longest waiting goes instead. (Taking none at such a
    // moment shut the door on whoever came next, a phone as likely as a guest of a crowd.)
    const auto longestWaiting = [&]() -> Connection* {
        constexpr int kAnswersLookedPast = 16;
        std::vector<const Connection*> beingAnswered;
        for (int looked = 0; looked <= kAnswersLookedPast; ++looked) {
            Connection* oldest = nullptr;
            for (const auto& [client, c] : connections) {
                if (c->phase != Connection::Phase::Relaying || !c->toClient.isEmpty()
                    || (oldest && c->since >= oldest->since)
                    || std::ranges::find(beingAnswered, c.get()) != beingAnswered.end())
                    continue;
                if (!c->link->answering())
                    oldest = c.get();
            }
            int unread = 0;
            if (!oldest || (ioctl(oldest->pair, FIONREAD, &unread) == 0 && unread == 0))
                return oldest;
            beingAnswered.push_back(oldest);
        }
        return nullptr;
    };

    const auto accept = [&] {
        // A few at a time: the requests of those taken are read before more come in, so that a crowd arriving
        // cannot push a new client out before its request has been read.
        for (int taken = 0; taken < kAcceptedAtOnce; ++taken) {
            sockaddr_storage address{};
            socklen_t length = sizeof address;
            const int client =
                accept4(m_listening, reinterpret_cast<sockaddr*>(&address), &length, SOCK_NONBLOCK | SOCK_CLOEXEC);
            if (client < 0)
                return;
            // Those closing hold a socket each, no more of them than of the others.
            while (closingCount > m_connections && !closing.empty()) {
                const Closing oldest = closing.front();
                closing.pop_front();
                const auto found = connections.find(oldest.client);
                if (found != connections.end() && found->second->serial == oldest.serial)
                    forget(found->second.get());
            }
            // Full: the connection that has waited longest for its request makes room, so that guests who send
            // slowly, however many and however often they come back, never shut out the next client.
            if (connections.size() - closingCount >= m_connections) {
                Connection* waiting = longestWaiting();
                if (!waiting) {
                    ::close(client);
                    continue;
                }
                forget(waiting);
            }
            int pair[2];
            if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0, pair) != 0) {
                ::close(client);
                continue;
            }
            auto link = std::make_shared<GateLink>();
            link->wake = m_wake;
            {
                const std::lock_guard lock(m_handoffMutex);
                const bool handed = m_handingOff && m_handoff(pair[1], reinterpret_cast<sockaddr*>(&address), length, link);
                if (!handed) {
                    if (!m_handingOff)
                        ::close(pair[1]);
                    ::close(pair[0]);
                    ::close(client);
                    continue;
                }
            }
            auto made = std::make_unique<Connection>(m_headBytes);
            made->serial = ++serials;
            made->client = client;
            made->pair = pair[0];
            made->link = std::move(link);
            made->since = Clock::now();
            made->clientEvents = EPOLLIN;
            made->pairEvents = EPOLLIN;
            epoll_event clientEvent{EPOLLIN, {.fd = client}};
            epoll_ctl(m_epoll, EPOLL_CTL_ADD, client, &clientEvent);
            epoll_event pairEvent{EPOLLIN, {.fd = pair[0]}};
            epoll_ctl(m_epoll, EPOLL_CTL_ADD, pair[0], &pairEvent);
            bySocket[client] = made.get();
            bySocket[pair[0]] = made.get();
            connections.emplace(client, std::move(made));
        }
    };

    epoll_event events[256];
    while (!m_stopping) {
        const int ready = epoll_wait(m_epoll, events, 256, refusing.empty() && closing.empty() ? 1000 : 100);
        bool woken = false;
        bool newcomers = false; // taken after the events, whose sockets' numbers they may take again
        for (int i = 0; i < ready; ++i) {
            const int fd = events[i].data.fd;
            if (fd == m_listening) {
                newcomers = true;
                continue;
            }
            if (fd == m_wake) {
                std::uint64_t count;
                [[maybe_unused]] const auto read = ::read(m_wake, &count, sizeof count);
                woken = true;
                continue;
            }
            const auto found = bySocket.find(fd);
            if (found == bySocket.end())
                continue;
            Connection* c = found->second;
            const bool hungUp = events[i].events & (EPOLLHUP | EPOLLERR);
            if (fd == c->pair && hungUp)
                c->pairHungUp = true;
            // A client gone both ways can take nothing more.
            if ((fd == c->client && hungUp) || !pump(*c))
                forget(c);
        }
        if (newcomers)
            accept();
        // A refused request whose turn may have come.
        if (woken || ready == 0)
            for (Connection* c : std::vector<Connection*>(refusing.begin(), refusing.end()))
                if (!pump(*c))
                    forget(c);
        // Those whose end has come.
        const Clock::time_point now = Clock::now();
        while (!closing.empty() && closing.front().by <= now) {
            const Closing first = closing.front();
            closing.pop_front();
            const auto found = connections.find(first.client);
            if (found == connections.end() || found->second->serial != first.serial)
                continue;
            if (found->second->closeBy > now) // put off while the client takes its answer
                closing.push_back({first.client, first.serial, found->second->closeBy});
            else
                forget(found->second.get());
        }
    }
    for (auto& [client, c] : connections) {
        closeQuietly(c->pair);
        ::close(client);
    }
}

} // namespace pinvale::web

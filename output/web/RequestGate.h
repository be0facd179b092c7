#pragma once

#include <sys/socket.h>

#include <atomic>
#include <cstddef>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

// The web server's door: takes the clients' connections, reads each request with a RequestReader and hands the
// HTTP library, through a local socket pair, only what is sound; the library's answers go back to the client as
// they come. A request the reader refuses is answered here, with the fields every answer carries, once the library
// has answered those before it on the connection, so that the library never answers a client by itself.
namespace pinvale::web {

// What the library's side tells the door of one connection. Shared by both sides, under its mutex.
struct GateLink
{
    std::mutex mutex;
    unsigned queued = 0;    // answers the library was given
    unsigned completed = 0; // requests the library finished (answered whole, or given up)
    unsigned handedOn = 0;  // requests the door read whole and handed on: while above `completed`, one is answered
    bool closing = false;   // an answer given closes the connection after it
    bool refused = false;   // the door answers this connection now: the library gives no further answer
    int wake = -1;          // the door's wake-up (an eventfd), told when `completed` rises
    void finished();        // counts a finished request and wakes the door
    bool answering();       // a request handed on is not finished yet: the connection is not waiting for one
};

class RequestGate
{
public:
    // Hands the library's end of a new connection's socket pair to the library, with the client's address and its
    // link; false when the library did not take it (it closed the socket).
    using Handoff = std::function<bool(int socket, const sockaddr* address, socklen_t length,
                                       std::shared_ptr<GateLink> link)>;

    // Takes the connections of `listening` (which it owns from now), at most `connections` at once, each head at
    // most `headBytes` long.
    RequestGate(int listening, unsigned connections, std::size_t headBytes, Handoff handoff);
    ~RequestGate(); // closes every connection and the listening socket
    RequestGate(const RequestGate&) = delete;
    RequestGate& operator=(const RequestGate&) = delete;

    // After it returns, nothing more is handed to the library (which may then be stopped).
    void stopHandingOff();

    // How long a connection whose end has been decided waits for the client to take the rest of its answer (from
    // the last part taken) and reads what the client still sends, so that closing it destroys no answer on its way.
    static constexpr int kClosingMs = 5000;

private:
    struct Connection;
    void run();

    int m_listening;
    int m_epoll = -1;
    int m_wake = -1;
    unsigned m_connections;
    std::size_t m_headBytes;
    Handoff m_handoff;
    std::mutex m_handoffMutex;
    bool m_handingOff = true;
    std::atomic<bool> m_stopping{false};
    std::thread m_thread;
};

} // namespace pinvale::web

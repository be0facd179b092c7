#pragma once

#include "tests/core/database/FirebirdServer.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace pinvale::test {

// The test's server held still (FirebirdServer::freeze) from now until release() or the object's end, and never
// longer than `atMost` whatever happens: a program that waits on the server then shows as answers that came too late,
// not as a test that never ends.
class HeldServer
{
public:
    HeldServer(FirebirdServer& server, std::chrono::milliseconds atMost) : m_server(server)
    {
        m_server.freeze();
        m_watch = std::thread([this, atMost] {
            std::unique_lock lock(m_mutex);
            m_wake.wait_for(lock, atMost, [this] { return m_released; });
            m_held = false;
            m_server.thaw();
        });
    }
    ~HeldServer() { release(); }
    HeldServer(const HeldServer&) = delete;
    HeldServer& operator=(const HeldServer&) = delete;

    // Lets the server go on and returns once it does.
    void release()
    {
        {
            const std::lock_guard lock(m_mutex);
            m_released = true;
        }
        m_wake.notify_all();
        if (m_watch.joinable())
            m_watch.join();
    }
    // The server is still held: `atMost` has not run out, nor was it released.
    bool held() const { return m_held; }

private:
    FirebirdServer& m_server;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_released = false;
    std::atomic<bool> m_held{true};
    std::thread m_watch;
};

} // namespace pinvale::test

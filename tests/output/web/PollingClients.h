#pragma once

// The phones of a benchmark: clients asking the board's server for the board as the page does, from threads of
// their own.
#include "tests/output/web/HttpExchange.h"

#include <QElapsedTimer>
#include <QThread>

#include <algorithm>
#include <atomic>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace pinvale::test {

inline constexpr int kClients = 200;
inline constexpr int kClientThreads = 4;

// 200 clients, each asking for the board every `pollMs` on a connection of its own, with the tag of the board it
// holds, in a few threads; the time of each answer is kept.
class PollingClients
{
public:
    PollingClients(quint16 port, int pollMs) : m_port(port), m_pollMs(pollMs)
    {
        for (int t = 0; t < kClientThreads; ++t)
            m_threads.emplace_back([this, t] { run(t); });
    }
    ~PollingClients()
    {
        m_stop = true;
        for (std::thread& thread : m_threads)
            thread.join();
    }
    void setPolling(bool on) { m_polling = on; }
    std::vector<double> answers() const
    {
        const std::lock_guard lock(m_mutex);
        return m_answers;
    }
    int failures() const { return m_failures; }

private:
    struct Client
    {
        std::unique_ptr<QTcpSocket> socket;
        QByteArray etag;
        qint64 due = 0;
        QHostAddress from; // a phone of its own, as the server sees it
    };

    void run(int thread)
    {
        std::vector<Client> clients(kClients / kClientThreads);
        QElapsedTimer clock;
        clock.start();
        for (std::size_t i = 0; i < clients.size(); ++i) { // spread over the poll interval
            const qint64 number = static_cast<qint64>(i) * kClientThreads + thread;
            clients[i].due = number * m_pollMs / kClients;
            clients[i].from = QHostAddress(QStringLiteral("127.0.5.%1").arg(1 + number));
        }
        std::vector<double> mine;
        while (!m_stop) {
            auto next = std::min_element(clients.begin(), clients.end(),
                                         [](const Client& a, const Client& b) { return a.due < b.due; });
            const qint64 wait = next->due - clock.elapsed();
            if (wait > 0) {
                QThread::msleep(static_cast<unsigned long>(std::min<qint64>(wait, 20)));
                continue;
            }
            next->due += m_pollMs;
            if (!m_polling)
                continue;
            QElapsedTimer answer;
            answer.start();
            QByteArray request = "GET /board.json HTTP/1.1\r\nHost: board\r\n";
            if (!next->etag.isEmpty())
                request += "If-None-Match: " + next->etag + "\r\n";
            request += "\r\n";
            // A connection the server closed while the client was idle is opened again, as a browser does.
            HttpAnswer got;
            for (int attempt = 0; attempt < 2 && got.status == 0; ++attempt) {
                if (attempt > 0 || !next->socket || next->socket->state() != QAbstractSocket::ConnectedState)
                    next->socket = connectTo(m_port, next->from);
                if (!next->socket)
                    break;
                next->socket->write(request);
                next->socket->waitForBytesWritten(5000);
                got = readAnswer(*next->socket);
            }
            if (got.status != 200 && got.status != 304) {
                ++m_failures;
                next->socket.reset();
                continue;
            }
            if (got.status == 200)
                next->etag = got.header("ETag");
            mine.push_back(answer.nsecsElapsed() / 1e6);
            if (mine.size() >= 64) {
                const std::lock_guard lock(m_mutex);
                m_answers.insert(m_answers.end(), mine.begin(), mine.end());
                mine.clear();
            }
        }
        const std::lock_guard lock(m_mutex);
        m_answers.insert(m_answers.end(), mine.begin(), mine.end());
    }

    quint16 m_port;
    int m_pollMs;
    std::atomic<bool> m_stop{false};
    std::atomic<bool> m_polling{false};
    std::atomic<int> m_failures{0};
    mutable std::mutex m_mutex;
    std::vector<double> m_answers;
    std::vector<std::thread> m_threads;
};

} // namespace pinvale::test

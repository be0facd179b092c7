#pragma once

#include "core/database/TDM.h"
#include "output/web/HttpRoutes.h"
#include "output/web/PhoneGuard.h"

#include <QByteArray>

#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

// The phones' score entry on the board's web server: `GET /s/<key>` the group's page, `GET /s/<key>/card` its card
// as stored (tagged, so that an unchanged card costs a 304), `POST /s/<key>/hole` a hole saved. The server's
// threads hand every database step to one thread of this service, which holds a connection of its own to the
// program's database (never the screen's), and wait for it a bounded time. Every request is checked here: the key
// (unknown keys counted per address and shutting it out), the body (JSON only, at most 1 KB: a form posted from
// another site is refused, and no cookie or CORS header is ever given), and the writes a second per key and
// address.
namespace pinvale::web {

// The longest a request waits for its turn at the database before it is answered 503.
inline constexpr int kPhoneWaitMs = 10000;
// The body a phone's save may have.
inline constexpr qsizetype kPhoneBodyLimit = 1024;

// One thread with its own connection to the database, running steps in turn.
class PhoneDatabaseThread
{
public:
    explicit PhoneDatabaseThread(TDM::Login login);
    ~PhoneDatabaseThread();
    PhoneDatabaseThread(const PhoneDatabaseThread&) = delete;
    PhoneDatabaseThread& operator=(const PhoneDatabaseThread&) = delete;

    // Runs `step` on the thread's connection and waits for it at most `waitMs`. False when it did not run in time
    // (the queue full, the thread stopped, the wait over: a step still queued then never runs) or the connection
    // could not be opened (`error` set).
    bool run(const std::function<void(TDM&)>& step, QString* error = nullptr, int waitMs = kPhoneWaitMs);

private:
    struct Job;
    void loop();

    TDM::Login m_login;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::deque<std::shared_ptr<Job>> m_queue;
    bool m_stopping = false;
    std::thread m_thread;
};

class PhoneScoring
{
public:
    explicit PhoneScoring(PhoneGuardLimits limits = {});
    PhoneScoring(const PhoneScoring&) = delete;
    PhoneScoring& operator=(const PhoneScoring&) = delete;

    // Adds the phones' routes to the server's table.
    void addRoutes(HttpRoutes& routes);
    // The database the phones write to, through a connection of this service's own; none: every request 503.
    void useDatabase(const TDM::Login& login);
    void stopDatabase();

    HttpResponse page(const HttpRequest& request);
    HttpResponse save(const HttpRequest& request);

private:
    // The key of "/s/<key>" and "/s/<key>/<rest>", and the rest; the key as sent, checked by the caller.
    struct Target
    {
        QString key;
        QByteArray rest;
    };
    static std::optional<Target> targetOf(const QByteArray& path);
    HttpResponse unknownKey(const HttpRequest& request);
    HttpResponse card(const HttpRequest& request, const QString& key);

    PhoneGuard m_guard;
    std::mutex m_databaseMutex;
    std::shared_ptr<PhoneDatabaseThread> m_database;
    QByteArray m_page, m_script, m_style;
};

} // namespace pinvale::web

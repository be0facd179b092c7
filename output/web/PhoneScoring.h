#pragma once

#include "core/database/TDM.h"
#include "output/web/HttpRoutes.h"
#include "output/web/PhoneGuard.h"
#include "scoring/phones/PhoneWrite.h"

#include <QByteArray>

#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <set>
#include <thread>
#include <vector>

// The phones' score entry on the board's web server: `GET /s/<key>` the group's page, `GET /s/<key>/card` its card
// as stored (tagged, so that an unchanged card costs a 304), `POST /s/<key>/hole` a hole saved. Every database step
// goes to the threads of this service, each holding a connection of its own to the program's database (never the
// screen's), the steps of one key in turn; the request waits for it without holding a thread of the server, and is
// answered once the step is done with what it did (a save that was stored is never told otherwise). Every request is
// checked here: the key (keys the program never gave out counted per address and shutting it out; a revoked key
// answered 410 with its card as stored, the round closed; from an address shut out, only a key the program gave out
// reaches the database), the body (JSON only, at most 1 KB: a form posted from another site is refused, and no cookie
// or CORS header is ever given), and the writes a second per key and address.
namespace pinvale::web {

// The longest a request waits for its turn at the database: one not begun by then is answered 503 and never runs.
inline constexpr int kPhoneWaitMs = 10000;
// The body a phone's save may have.
inline constexpr qsizetype kPhoneBodyLimit = 1024;

// The connections the phones' steps share: a save of one group never waits behind another group's, and the board's
// and the desk's connections keep the rest of the machine.
inline constexpr int kPhoneConnections = 3;

// A few threads, each with its own connection to the database, running the steps handed to them: steps of one lane
// (a scoring key: one group's card) one at a time in the order given, those of different lanes side by side.
class PhoneDatabaseThreads
{
public:
    // `warm` runs on each connection as it opens (again after a lost one is opened anew), before any step on it.
    explicit PhoneDatabaseThreads(TDM::Login login, int threads = kPhoneConnections,
                                  std::function<void(TDM&)> warm = {});
    ~PhoneDatabaseThreads();
    PhoneDatabaseThreads(const PhoneDatabaseThreads&) = delete;
    PhoneDatabaseThreads& operator=(const PhoneDatabaseThreads&) = delete;

    // Queues `step` in `lane` and returns at once. `finished(true)` follows once the step ran, `finished(false)`
    // when it never will: the queue, or the lane's share of it, full or the threads stopped (on the caller's
    // thread), its turn not come within `waitMs`, the connection not to be opened (on a thread of these).
    void post(const QString& lane, std::function<void(TDM&)> step, std::function<void(bool ran)> finished,
              int waitMs = kPhoneWaitMs);
    // Runs no further step: those queued are refused, those running end first.
    void stop();

private:
    struct Job;
    void loop();
    // The first queued job whose lane no thread is running, taken from the queue; none when every one waits.
    std::shared_ptr<Job> takeRunnable();

    TDM::Login m_login;
    std::function<void(TDM&)> m_warm;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::deque<std::shared_ptr<Job>> m_queue;
    std::set<QString> m_running; // the lanes a thread is running a step of
    bool m_stopping = false;
    std::vector<std::thread> m_threads;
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
    // Takes no further request; what is queued is answered 503 without running, the step running ends (and is
    // answered) before this returns, so nothing a phone sends is written after it.
    void stopDatabase();

    void page(const HttpRequest& request, const HttpReply& reply);
    void save(const HttpRequest& request, const HttpReply& reply);

private:
    // The key of "/s/<key>" and "/s/<key>/<rest>", and the rest; the key as sent, checked by the caller.
    struct Target
    {
        QString key;
        QByteArray rest;
    };
    static std::optional<Target> targetOf(const QByteArray& path);
    // A key the program never gave out (a revoked one is known: its round is closed): counted against the address,
    // which a run of them shuts out; an address shut out is answered 429.
    HttpResponse unknownKey(const HttpRequest& request);
    static HttpResponse shutOut();
    // `go` at once, unless the address is shut out for guessing: then only for a key the program gave out (checked
    // in memory; the keys read again at most once each PhoneGuardLimits::issuedReadMs), else 429 without the
    // database.
    void unlessShutOut(const HttpRequest& request, const QString& key, const HttpReply& reply,
                       std::function<void()> go);
    // The page or the card of a well-formed key.
    void lookUp(const HttpRequest& request, const QString& key, const HttpReply& reply);
    void card(const HttpRequest& request, const QString& key, const HttpReply& reply);
    // A save of a well-formed key.
    void saveChecked(const HttpRequest& request, const QString& key, const HttpReply& reply);
    HttpResponse saveAnswer(const HttpRequest& request, const scoring::HoleWriteResult& result,
                            const std::optional<QByteArray>& card);
    // Runs `step` in the key's lane; `answer`, made there once it ran, is the reply (503 when it did not).
    void answerAfter(const HttpReply& reply, const QString& key, std::function<void(TDM&)> step,
                     std::function<HttpResponse()> answer);

    PhoneGuard m_guard;
    std::mutex m_databaseMutex;
    std::shared_ptr<PhoneDatabaseThreads> m_database;
    QByteArray m_page, m_script, m_style;
};

} // namespace pinvale::web

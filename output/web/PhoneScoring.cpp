#include "output/web/PhoneScoring.h"

#include "output/web/PhoneJson.h"
#include "scoring/phones/PhoneKeys.h"
#include "scoring/phones/PhoneWrite.h"

#include <QCryptographicHash>
#include <QFile>
#include <QScopeGuard>
#include <QtDebug>

#include <algorithm>
#include <atomic>
#include <chrono>

namespace pinvale::web {

namespace {

// Requests waiting for the database at once; past it the server is overrun and says so (503) at once.
constexpr std::size_t kMostQueued = 256;
// Requests of one lane (one key) waiting at once: a group's phones polling and saving need a few; past it that
// key's requests are answered 503 at once, so that one key asked for without end (a guest holding a group's key, or
// a revoked one) never takes the room the other groups' saves need.
constexpr std::size_t kMostQueuedPerLane = 16;

const QByteArray kJson = "application/json; charset=utf-8";

QByteArray embeddedFile(const QString& name)
{
    QFile file(QStringLiteral(":/web/") + name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QByteArray cardTag(const QByteArray& json)
{
    return '"' + QCryptographicHash::hash(json, QCryptographicHash::Sha256).toHex().left(32) + '"';
}

HttpResponse busy()
{
    return HttpResponse::text(503, "The program is busy; try again");
}

// The media type without its parameters, in small letters.
QByteArray mediaType(const QByteArray& contentType)
{
    const qsizetype semicolon = contentType.indexOf(';');
    return (semicolon < 0 ? contentType : contentType.left(semicolon)).trimmed().toLower();
}

// A save's and a card's statements run once on a connection as it opens, nothing kept, so that the first phone
// served on it does not wait for the engine to compile them.
void warmPhoneSteps(TDM& dm)
{
    scoring::warmHoleWrites(dm);
    scoring::KeyedGroup none;
    none.tournament = TournamentKey{QDate(1900, 1, 1), -1};
    none.round = 1;
    groupCardJson(dm, none);
    scoring::PhoneKeys(dm).findIssued(QString(32, u'0'));
}

} // namespace

struct PhoneDatabaseThreads::Job
{
    QString lane;
    std::function<void(TDM&)> step;
    std::function<void(bool)> finished;
    std::chrono::steady_clock::time_point latestStart;
};

PhoneDatabaseThreads::PhoneDatabaseThreads(TDM::Login login, int threads, std::function<void(TDM&)> warm)
    : m_login(std::move(login)), m_warm(std::move(warm))
{
    for (int t = 0; t < std::max(1, threads); ++t)
        m_threads.emplace_back([this] { loop(); });
}

PhoneDatabaseThreads::~PhoneDatabaseThreads()
{
    stop();
}

void PhoneDatabaseThreads::post(const QString& lane, std::function<void(TDM&)> step,
                                std::function<void(bool)> finished, int waitMs)
{
    auto job = std::make_shared<Job>();
    job->lane = lane;
    job->step = std::move(step);
    job->finished = std::move(finished);
    job->latestStart = std::chrono::steady_clock::now() + std::chrono::milliseconds(waitMs);
    {
        const std::lock_guard lock(m_mutex);
        const auto ofLane = std::count_if(m_queue.begin(), m_queue.end(),
                                          [&lane](const std::shared_ptr<Job>& queued) { return queued->lane == lane; });
        if (!m_stopping && m_queue.size() < kMostQueued && static_cast<std::size_t>(ofLane) < kMostQueuedPerLane) {
            m_queue.push_back(std::move(job));
            m_wake.notify_all();
            return;
        }
    }
    job->finished(false);
}

void PhoneDatabaseThreads::stop()
{
    std::deque<std::shared_ptr<Job>> refused;
    {
        const std::lock_guard lock(m_mutex);
        m_stopping = true;
        refused.swap(m_queue);
    }
    m_wake.notify_all();
    for (const std::shared_ptr<Job>& job : refused)
        job->finished(false);
    for (std::thread& thread : m_threads)
        if (thread.joinable())
            thread.join();
}

std::shared_ptr<PhoneDatabaseThreads::Job> PhoneDatabaseThreads::takeRunnable()
{
    for (auto it = m_queue.begin(); it != m_queue.end(); ++it) {
        if (m_running.contains((*it)->lane))
            continue;
        std::shared_ptr<Job> job = *it;
        m_queue.erase(it);
        return job;
    }
    return nullptr;
}

void PhoneDatabaseThreads::loop()
{
    static std::atomic<int> count{0};
    // The connection belongs to this thread: made, used and closed here.
    TDM dm(QStringLiteral("pinvale-phones-%1").arg(++count));
    const auto connected = [&](QString* error) {
        if (dm.isOpen() && !dm.connectionLost())
            return true;
        dm.close();
        if (dm.open(m_login.path, m_login.user, m_login.password, error)) {
            if (m_warm)
                m_warm(dm);
            return true;
        }
        qWarning().noquote() << QStringLiteral("Scores from phones: the phones' connection to the database could not "
                                               "be opened: ")
                                    + *error;
        return false;
    };
    // Opened before the first phone asks, so that no save waits for it; one that cannot be opened now is tried
    // again at each step.
    {
        QString error;
        connected(&error);
    }
    for (;;) {
        // Waiting for the next phone, the connection holds no snapshot: one held from the last step to the next
        // would keep every row version the desk replaces meanwhile, all day while the board is served, and each
        // later change of the desk would read through more of them.
        if (QString error; dm.isOpen() && !dm.connectionLost() && !dm.commitIdle(&error))
            qWarning().noquote() << QStringLiteral("Scores from phones: the phones' connection to the database could "
                                                   "not end its work: ")
                                        + error;
        std::shared_ptr<Job> job;
        {
            std::unique_lock lock(m_mutex);
            m_wake.wait(lock, [&] { return m_stopping || (job = takeRunnable()) != nullptr; });
            if (m_stopping)
                break;
            m_running.insert(job->lane);
        }
        // The lane is free again once the step is answered, whatever it did.
        const auto laneFreed = qScopeGuard([&] {
            {
                const std::lock_guard lock(m_mutex);
                m_running.erase(job->lane);
            }
            m_wake.notify_all();
        });
        // A request that waited past its time is answered as not run: the phone has tried again by then.
        if (std::chrono::steady_clock::now() > job->latestStart) {
            job->finished(false);
            continue;
        }
        QString error;
        // Each step in a transaction of its own: it sees what the desk and the other machines committed up to
        // now, and its writes meet no snapshot older than theirs.
        if (connected(&error) && !dm.commitRenewing(&error))
            qWarning().noquote() << QStringLiteral("Scores from phones: the phones' connection to the database could "
                                                   "not start its work: ")
                                        + error;
        if (error.isEmpty())
            job->step(dm);
        job->finished(error.isEmpty());
    }
    dm.close();
}

PhoneScoring::PhoneScoring(PhoneGuardLimits limits)
    : m_guard(limits), m_page(embeddedFile(QStringLiteral("phone.html"))),
      m_script(embeddedFile(QStringLiteral("phone.js"))), m_style(embeddedFile(QStringLiteral("phone.css")))
{
}

void PhoneScoring::addRoutes(HttpRoutes& routes)
{
    routes.get("/s/phone.js", [script = m_script](const HttpRequest&) {
        return HttpResponse{200, "text/javascript; charset=utf-8", script, {}};
    });
    routes.get("/s/phone.css", [style = m_style](const HttpRequest&) {
        return HttpResponse{200, "text/css; charset=utf-8", style, {}};
    });
    routes.add({"GET", "/s/", true, 0, {},
                [this](const HttpRequest& request, const HttpReply& reply) { page(request, reply); }});
    routes.add({"POST", "/s/", true, kPhoneBodyLimit, {},
                [this](const HttpRequest& request, const HttpReply& reply) { save(request, reply); }});
}

void PhoneScoring::useDatabase(const TDM::Login& login)
{
    auto thread = std::make_shared<PhoneDatabaseThreads>(login, kPhoneConnections, warmPhoneSteps);
    const std::lock_guard lock(m_databaseMutex);
    m_database = std::move(thread);
}

void PhoneScoring::stopDatabase()
{
    std::shared_ptr<PhoneDatabaseThreads> stopping;
    {
        const std::lock_guard lock(m_databaseMutex);
        stopping = std::move(m_database);
    }
    if (stopping)
        stopping->stop();
}

void PhoneScoring::answerAfter(const HttpReply& reply, const QString& key, std::function<void(TDM&)> step,
                               std::function<HttpResponse()> answer)
{
    std::shared_ptr<PhoneDatabaseThreads> database;
    {
        const std::lock_guard lock(m_databaseMutex);
        database = m_database;
    }
    if (!database)
        return reply(busy());
    database->post(key, std::move(step), [reply, answer = std::move(answer)](bool ran) { reply(ran ? answer() : busy()); });
}

std::optional<PhoneScoring::Target> PhoneScoring::targetOf(const QByteArray& path)
{
    if (!path.startsWith("/s/"))
        return std::nullopt;
    const QByteArray after = path.mid(3);
    const qsizetype slash = after.indexOf('/');
    Target target;
    target.key = QString::fromLatin1(slash < 0 ? after : after.left(slash));
    target.rest = slash < 0 ? QByteArray() : after.mid(slash);
    return target;
}

HttpResponse PhoneScoring::shutOut()
{
    return HttpResponse::text(429, "Too many unknown scoring links from this address; try again later");
}

HttpResponse PhoneScoring::unknownKey(const HttpRequest& request)
{
    // An address shut out is told so, and what it sends then counts no further.
    if (m_guard.blocked(request.peer))
        return shutOut();
    if (m_guard.unknownKey(request.peer))
        qWarning().noquote() << QStringLiteral("Scores from phones: %1 is shut out for 5 minutes after trying scoring "
                                               "keys the program never gave out")
                                    .arg(request.peer.toString());
    return HttpResponse::text(404, "No such scoring link: ask the desk for your group's code");
}

void PhoneScoring::unlessShutOut(const HttpRequest& request, const QString& key, const HttpReply& reply,
                                 std::function<void()> go)
{
    // An address shut out for guessing goes on only with a key the program gave out (a phone behind it: a
    // clubhouse's network is one address), checked in memory; the keys are read again at most once a second
    // whatever comes in, and anything else is answered without the database.
    if (!m_guard.blocked(request.peer))
        return go();
    switch (m_guard.shutOutKey(key)) {
    case ShutOutKey::Issued:
        return go();
    case ShutOutKey::Refused:
        return reply(shutOut());
    case ShutOutKey::ReadKeys:
        break;
    }
    std::shared_ptr<PhoneDatabaseThreads> database;
    {
        const std::lock_guard lock(m_databaseMutex);
        database = m_database;
    }
    if (!database) {
        m_guard.keysRead(std::nullopt, key);
        return reply(busy());
    }
    auto keys = std::make_shared<std::optional<QSet<QString>>>();
    // A lane of its own (no scoring key is written so), never two reads at once.
    database->post(QStringLiteral("issued keys"), [keys](TDM& dm) { *keys = scoring::PhoneKeys(dm).issuedKeys(); },
                   [this, keys, key, reply, go = std::move(go)](bool ran) {
                       if (m_guard.keysRead(ran ? *keys : std::nullopt, key))
                           return go();
                       reply(shutOut());
                   });
}

void PhoneScoring::page(const HttpRequest& request, const HttpReply& reply)
{
    const std::optional<Target> target = targetOf(request.path);
    if (!target || !scoring::isScoringKeyText(target->key) || (!target->rest.isEmpty() && target->rest != "/card"))
        return reply(unknownKey(request));
    unlessShutOut(request, target->key, reply, [this, request, reply, key = target->key] { lookUp(request, key, reply); });
}

void PhoneScoring::lookUp(const HttpRequest& request, const QString& key, const HttpReply& reply)
{
    if (request.path.endsWith("/card"))
        return card(request, key, reply);

    auto known = std::make_shared<std::optional<bool>>();
    answerAfter(
        reply, key,
        [known, key](TDM& dm) {
            // A revoked key opens the page too: it tells the round is closed and shows the card as stored.
            const auto found = scoring::PhoneKeys(dm).findIssued(key);
            if (found)
                *known = found->has_value();
        },
        [this, known, request]() -> HttpResponse {
            if (!known->has_value())
                return busy();
            if (!**known)
                return unknownKey(request);
            // The page carries no key and no data: its script reads the key from the address and the card from
            // /card.
            return {200, "text/html; charset=utf-8", m_page, {}};
        });
}

void PhoneScoring::card(const HttpRequest& request, const QString& key, const HttpReply& reply)
{
    struct Read
    {
        bool known = false;
        bool closed = false;
        std::optional<QByteArray> json;
    };
    auto read = std::make_shared<Read>();
    answerAfter(
        reply, key,
        [read, key](TDM& dm) {
            const auto found = scoring::PhoneKeys(dm).findIssued(key);
            if (!found)
                return;
            read->known = found->has_value();
            if (read->known) {
                read->closed = (*found)->group.revoked;
                read->json = groupCardJson(dm, **found);
            } else {
                read->json = QByteArray();
            }
        },
        [this, read, request]() -> HttpResponse {
            if (!read->json)
                return busy();
            if (!read->known)
                return unknownKey(request);
            // A key revoked since: the round is closed to phones (410, once: the page stops asking), its card as
            // stored.
            if (read->closed)
                return {410, kJson, *read->json, {}};
            const QByteArray tag = cardTag(*read->json);
            if (request.header("if-none-match") == tag)
                return {304, {}, {}, {{"ETag", tag}}};
            return {200, kJson, *read->json, {{"ETag", tag}}};
        });
}

void PhoneScoring::save(const HttpRequest& request, const HttpReply& reply)
{
    const std::optional<Target> target = targetOf(request.path);
    if (!target || !scoring::isScoringKeyText(target->key) || target->rest != "/hole")
        return reply(unknownKey(request));
    unlessShutOut(request, target->key, reply,
                  [this, request, reply, key = target->key] { saveChecked(request, key, reply); });
}

void PhoneScoring::saveChecked(const HttpRequest& request, const QString& key, const HttpReply& reply)
{
    // JSON only: a form another site posts from a guest's browser arrives as a form or as text, never as JSON
    // (which a browser sends across sites only after asking, and this server never says yes).
    if (mediaType(request.header("content-type")) != "application/json")
        return reply(HttpResponse::text(415, "A save is sent as application/json"));
    QString why;
    const std::optional<scoring::HoleWrite> write = parseHoleWrite(request.body, &why);
    if (!write)
        return reply(HttpResponse::text(400, why.toUtf8()));
    if (!m_guard.allowWrite(request.peer, key))
        return reply({429, "text/plain; charset=utf-8", "Too many saves at once; try again", {{"Retry-After", "1"}}});

    struct Saved
    {
        scoring::HoleWriteResult result;
        std::optional<QByteArray> card;
    };
    auto saved = std::make_shared<Saved>();
    answerAfter(
        reply, key,
        [saved, key, write = *write, address = request.peer.toString()](TDM& dm) {
            saved->result = scoring::writeHoleFromPhone(dm, key, write, address);
            if (saved->result.group) {
                // The card as stored after the write, with the group's lock (or the round's close) as it stands now.
                const auto found = scoring::PhoneKeys(dm).findIssued(key);
                if (found && found->has_value())
                    saved->card = groupCardJson(dm, **found);
            }
        },
        [this, saved, request]() { return saveAnswer(request, saved->result, saved->card); });
}

HttpResponse PhoneScoring::saveAnswer(const HttpRequest& request, const scoring::HoleWriteResult& result,
                                      const std::optional<QByteArray>& card)
{
    using scoring::HoleWriteOutcome;
    switch (result.outcome) {
    case HoleWriteOutcome::UnknownKey:
        return unknownKey(request);
    case HoleWriteOutcome::NotOfTheGroup:
        return HttpResponse::text(400, "That player is not of this group");
    case HoleWriteOutcome::OutOfRange:
        return HttpResponse::text(400, "A hole is 1 to 18, strokes 1 to 20 or none");
    case HoleWriteOutcome::Failed:
        qWarning().noquote() << QStringLiteral("Scores from phones: a save was not stored: ") + result.error;
        return HttpResponse::text(500, "The score was not stored; try again");
    default:
        break;
    }
    const bool stored = result.outcome == HoleWriteOutcome::Written || result.outcome == HoleWriteOutcome::Unchanged;
    if (!card) {
        // The card could not be read after the write: a stored score is still told as stored, with the value the
        // hole holds (the phone takes the whole card at its next poll).
        if (stored)
            return {200, kJson, storedWithoutCardJson(result.stored), {}};
        return busy();
    }
    if (result.outcome == HoleWriteOutcome::Closed)
        return {410, kJson, *card, {}};
    if (result.outcome == HoleWriteOutcome::Locked)
        return {403, kJson, *card, {}};
    if (result.outcome == HoleWriteOutcome::ChangedMeanwhile) {
        // Who changed it: a phone of the group whose write stands, or the desk.
        const QByteArray storedValue = result.stored ? QByteArray::number(*result.stored) : QByteArray("null");
        const QByteArray by = result.storedByPhone ? "phone" : "desk";
        return {409, kJson, "{\"stored\":" + storedValue + ",\"by\":\"" + by + "\",\"card\":" + *card + '}', {}};
    }
    return {200, kJson, *card, {{"ETag", cardTag(*card)}}};
}

} // namespace pinvale::web

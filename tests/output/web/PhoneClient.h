#pragma once

// A phone's side of the scoring routes: the round opened to phones on the board's test field, and saves sent as a
// phone's page sends them.
#include "scoring/phones/PhoneKeys.h"
#include "tests/output/web/HttpExchange.h"
#include "tests/output/web/WebBoardField.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QThread>

#include <functional>
#include <memory>
#include <optional>

namespace pinvale::test {

// A save waits this long at most: the program posts the card and runs the scoring cascade meanwhile.
inline constexpr int kSaveWaitMs = 30000;

// The request as a phone's page (or a hostile client) sends it, from `from` (a loopback address, or 127.0.0.1).
inline HttpAnswer phoneRequest(quint16 port, const QByteArray& request, const QHostAddress& from = {})
{
    const auto socket = connectTo(port, from);
    if (!socket)
        return {};
    socket->write(request);
    socket->waitForBytesWritten(5000);
    return readAnswer(*socket, false, kSaveWaitMs);
}

inline QByteArray postRequest(const QByteArray& path, const QByteArray& body,
                              const QByteArray& type = "application/json")
{
    QByteArray request = "POST " + path + " HTTP/1.1\r\nHost: board\r\nConnection: close\r\n";
    if (!type.isEmpty())
        request += "Content-Type: " + type + "\r\n";
    return request + "Content-Length: " + QByteArray::number(body.size()) + "\r\n\r\n" + body;
}

inline QByteArray holeBody(int player, int hole, std::optional<int> strokes, std::optional<int> seen)
{
    const auto value = [](std::optional<int> v) { return v ? QByteArray::number(*v) : QByteArray("null"); };
    return "{\"player\":" + QByteArray::number(player) + ",\"hole\":" + QByteArray::number(hole) + ",\"strokes\":"
           + value(strokes) + ",\"seen\":" + value(seen) + "}";
}

// A hole saved as the page saves it; a refusal for too many saves at once is waited out and sent again.
inline HttpAnswer saveHole(quint16 port, const QString& path, int player, int hole, std::optional<int> strokes,
                           std::optional<int> seen)
{
    HttpAnswer answer;
    for (int attempt = 0; attempt < 50; ++attempt) {
        answer = phoneRequest(port, postRequest(path.toLatin1() + "/hole", holeBody(player, hole, strokes, seen)));
        if (answer.status != 429)
            break;
        QThread::msleep(200);
    }
    return answer;
}

// The stored strokes of a card's hole from an answer's card JSON; nothing for an empty hole or another player.
inline std::optional<int> cardHole(const QByteArray& json, int player, int hole)
{
    const QJsonObject card = QJsonDocument::fromJson(json).object();
    for (const QJsonValue p : card.value(QStringLiteral("players")).toArray()) {
        const QJsonObject entry = p.toObject();
        if (entry.value(QStringLiteral("id")).toInt() != player)
            continue;
        const QJsonValue v = entry.value(QStringLiteral("strokes")).toArray().at(hole - 1);
        return v.isNull() ? std::nullopt : std::optional<int>(v.toInt());
    }
    return std::nullopt;
}

// The round's groups once opened to phones; empty on failure.
inline std::vector<scoring::PhoneGroup> openToPhones(TDM& dm, int round = 1)
{
    scoring::PhoneKeys keys(dm);
    QString error;
    const TournamentKey tournament{posting_field::kPf, posting_field::kPfn};
    if (!keys.open(tournament, round, &error))
        return {};
    return keys.groups(tournament, round, &error).value_or(std::vector<scoring::PhoneGroup>{});
}

// The board's test field (16 members in teams of four, two rounds) served on this machine by `db`'s data module,
// with round 1 opened to phones. `prepare` changes the field first, as the desk does before it opens the round
// (names typed, a shotgun set).
struct PhoneRound
{
    explicit PhoneRound(std::unique_ptr<TestDatabase> database = std::make_unique<TestDatabase>(), int players = 16)
        : db(std::move(database)), m_players(players)
    {
    }

    // False with the reason.
    bool open(QString* error, const std::function<bool(TestDatabase&, QString*)>& prepare = {})
    {
        if (!buildWebBoardField(*db, error, m_players, 2) || (prepare && !prepare(*db, error)))
            return false;
        served.emplace(db->dm());
        if (!served->start(error))
            return false;
        groups = openToPhones(db->dm());
        if (groups.empty())
            *error = QStringLiteral("round 1 opened no group to phones");
        return !groups.empty();
    }
    quint16 port() const { return served->service.port(); }
    // The address a browser on this machine opens: "http://127.0.0.1:<port><path>".
    QString address(const QString& path = {}) const
    {
        return QStringLiteral("http://127.0.0.1:%1%2").arg(port()).arg(path);
    }

    std::unique_ptr<TestDatabase> db;
    std::optional<ServedBoard> served;
    std::vector<scoring::PhoneGroup> groups;

private:
    int m_players;
};

} // namespace pinvale::test

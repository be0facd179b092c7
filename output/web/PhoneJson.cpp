/*
 * Reads a phone's save body into a `HoleWrite`, rejecting any other shape, and builds a group's
 * card as compact JSON. The card is built from the gross (NET 0) and net (NET 1) rows of SCORES
 * for the group's players and the pars of the round's courses. Gross values of 0 or less become
 * null. A net value shows only where its gross hole holds a score. The round's first and last
 * holes bound both the holes shown and the start hole reported.
 */
#include "output/web/PhoneJson.h"

#include "core/database/TDM.h"
#include "scoring/entry/RoundData.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>
#include <QSqlRecord>

#include <cmath>
#include <map>

namespace pinvale::web {

namespace {

// A whole number small enough for an int; nothing for anything else (text, a fraction, 1e300).
std::optional<int> wholeNumber(const QJsonValue& value)
{
    // Every JSON number arrives here as a double.
    if (!value.isDouble())
        return std::nullopt;
    const double number = value.toDouble();
    // The 1e6 bound keeps the cast within an int. The floor test rejects fractions: 3.0 gives 3,
    // while 2.5 gives nothing.
    if (!std::isfinite(number) || std::floor(number) != number || std::fabs(number) > 1e6)
        return std::nullopt;
    return static_cast<int>(number);
}

// A gross hole: 0 counts as no score, as everywhere the program reads gross holes.
QJsonValue grossJson(const QVariant& value)
{
    if (value.isNull() || value.toInt() <= 0)
        return QJsonValue::Null;
    return value.toInt();
}

// A net hole: 0 and less are scores (a 2 with three strokes received is a net −1); it counts only where the gross
// hole holds a score.
QJsonValue netJson(const QVariant& value, const QJsonValue& gross)
{
    // The gross is already converted, so a stored net under a gross of 0 or null gives null. For
    // example, gross 0 with net −1 gives null.
    if (value.isNull() || !gross.isDouble())
        return QJsonValue::Null;
    return value.toInt();
}

} // namespace

std::optional<scoring::HoleWrite> parseHoleWrite(const QByteArray& body, QString* why)
{
    // Returns `std::nullopt`, which each `return refuse(...)` turns into an empty `HoleWrite`
    // optional.
    const auto refuse = [why](const char* text) {
        if (why)
            *why = QString::fromLatin1(text);
        return std::nullopt;
    };
    QJsonParseError parsed{};
    const QJsonDocument document = QJsonDocument::fromJson(body, &parsed);
    if (parsed.error != QJsonParseError::NoError || !document.isObject())
        return refuse("The body is no JSON object.");
    const QJsonObject object = document.object();
    static const QSet<QString> members{QStringLiteral("player"), QStringLiteral("hole"), QStringLiteral("strokes"),
                                       QStringLiteral("seen")};
    // The size check together with the name check requires exactly these four members.
    if (object.size() != members.size())
        return refuse("The body must hold player, hole, strokes and seen, and nothing else.");
    for (auto it = object.begin(); it != object.end(); ++it)
        if (!members.contains(it.key()))
            return refuse("The body must hold player, hole, strokes and seen, and nothing else.");
    scoring::HoleWrite write;
    const std::optional<int> player = wholeNumber(object.value(QStringLiteral("player")));
    const std::optional<int> hole = wholeNumber(object.value(QStringLiteral("hole")));
    // A missing or null player or hole is not a double, so it is refused here.
    if (!player || !hole)
        return refuse("player and hole must be whole numbers.");
    write.player = *player;
    write.hole = *hole;
    for (const auto& [name, target] : {std::pair{QStringLiteral("strokes"), &write.strokes},
                                       std::pair{QStringLiteral("seen"), &write.seen}}) {
        const QJsonValue value = object.value(name);
        // Null leaves the `HoleWrite`'s own default for that field.
        if (value.isNull())
            continue;
        const std::optional<int> number = wholeNumber(value);
        if (!number)
            return refuse("strokes and seen must be whole numbers or null.");
        *target = *number;
    }
    return write;
}

std::optional<QByteArray> groupCardJson(TDM& dm, const scoring::KeyedGroup& group, QString* error)
{
    const std::vector<scoring::GameInfo> games = scoring::readGames(dm, group.tournament, error);
    const std::optional<scoring::RoundCourses> courses =
        scoring::readRoundCourses(dm, group.tournament, group.round, error);
    if (!courses)
        return std::nullopt;
    // The holes the round plays: a nine-hole round its front or back nine.
    int first = 1, last = kHoleCount;
    // An empty game list, or `niner` other than 1, plays all 18 holes. For example, round 2 with
    // `frontOrBack[1]` equal to 1 plays holes 10 to 18, and any other value plays 1 to 9.
    if (!games.empty() && games.front().niner == 1) {
        const bool back = isRound(group.round) && games.front().frontOrBack[std::size_t(group.round - 1)] == 1;
        first = back ? 10 : 1;
        last = back ? 18 : 9;
    }

    struct Rows
    {
        QJsonArray strokes;
        QVariantList net; // as stored: the gross row may come after it
        int courseGroup = 1;
    };
    std::map<int, Rows> rows;
    const std::vector<scoring::GroupPlayer>& players = group.group.players;
    // With no players, no query runs, and the card lists no players.
    if (!players.empty()) {
        QStringList holes;
        for (int h = 1; h <= kHoleCount; ++h)
            holes << holeColumn(h);
        // The bind order follows the placeholders: the three fixed values, then one id for each
        // `?` in the IN list.
        QVariantList values{group.tournament.plyfld, group.tournament.plyfldno, group.round};
        for (const scoring::GroupPlayer& player : players)
            values << player.id;
        const bool read = dm.forEachRow(
            QStringLiteral("SELECT PLYERID, NET, COURSE_GRP, %1 FROM SCORES WHERE PLYFLD = ? AND PLYFLDNO = ? "
                           "AND RNDNO = ? AND NET IN (0, 1) AND PLYERID IN (%2)")
                .arg(holes.join(u','), QStringList(qsizetype(players.size()), QStringLiteral("?")).join(u',')),
            values,
            [&rows](const QSqlRecord& r) {
                Rows& row = rows[r.value(0).toInt()];
                if (r.value(1).toInt() == 0) {
                    for (int h = 0; h < kHoleCount; ++h)
                        row.strokes.append(grossJson(r.value(3 + h)));
                    // Without a gross row, the course group stays 1.
                    row.courseGroup = r.value(2).toInt();
                } else {
                    for (int h = 0; h < kHoleCount; ++h)
                        row.net.append(r.value(3 + h));
                }
                return true;
            },
            error);
        if (!read)
            return std::nullopt;
    }

    QJsonArray playersJson;
    for (const scoring::GroupPlayer& player : players) {
        // A player without stored rows gets empty strokes, an empty net and the pars of course
        // group 1.
        const Rows& row = rows[player.id];
        QJsonArray par;
        if (const auto& course = courses->courseOf(row.courseGroup))
            for (const int p : course->par)
                par.append(p);
        QJsonObject entry;
        entry.insert(QStringLiteral("id"), player.id);
        entry.insert(QStringLiteral("name"), player.name);
        entry.insert(QStringLiteral("par"), par);
        QJsonArray net;
        // If there is a net row but no gross row, `at(h)` on the empty strokes array gives an
        // undefined value, which is not a double, so each net hole becomes null.
        if (!row.net.isEmpty())
            for (int h = 0; h < kHoleCount; ++h)
                net.append(netJson(row.net.value(h), row.strokes.at(h)));
        entry.insert(QStringLiteral("strokes"), row.strokes);
        entry.insert(QStringLiteral("net"), net);
        playersJson.append(entry);
    }
    QJsonObject card;
    card.insert(QStringLiteral("round"), group.round);
    card.insert(QStringLiteral("start"), group.group.start);
    card.insert(QStringLiteral("locked"), group.group.locked);
    card.insert(QStringLiteral("closed"), group.group.revoked);
    // A start hole outside the round's holes is replaced by the first hole. For example, on a
    // back-nine round a start hole of 1 becomes 10.
    card.insert(QStringLiteral("startHole"), first <= group.group.startHole && group.group.startHole <= last
                                                 ? group.group.startHole
                                                 : first);
    card.insert(QStringLiteral("firstHole"), first);
    card.insert(QStringLiteral("lastHole"), last);
    card.insert(QStringLiteral("players"), playersJson);
    return QJsonDocument(card).toJson(QJsonDocument::Compact);
}

QByteArray storedWithoutCardJson(std::optional<int> stored)
{
    // For example, 4 gives {"stored":4}, and nothing gives {"stored":null}.
    return "{\"stored\":" + (stored ? QByteArray::number(*stored) : QByteArray("null")) + '}';
}

} // namespace pinvale::web

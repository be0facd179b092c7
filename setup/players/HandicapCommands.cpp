#include "setup/players/HandicapCommands.h"

#include "core/database/CardRescore.h"
#include "core/database/TDM.h"
#include "core/database/WriteUnit.h"
#include "core/util/ProgressLine.h"

#include <QSqlQuery>
#include <QSqlRecord>

#include <algorithm>
#include <map>
#include <set>
#include <utility>

namespace pinvale::players {

namespace {

const QString kIndexProbe = QStringLiteral("INDEX_PROBE");
// DUMMY of an index written only to be written back: the handicap spreads without recomputing the scores.
constexpr int kIndexProbeWrite = 2;

// What RECALCHDCP did with an entry.
enum class OnePassOutcome { Unchanged = 0, Written = 1, LeftToIndexWrite = 2 };

std::optional<std::vector<IndexedEntry>> indexesOf(TDM& dm, const QString& sql, const QVariantList& values,
                                                   QString* error)
{
    const auto found = dm.rows(sql, values, error);
    if (!found)
        return std::nullopt;
    std::vector<IndexedEntry> out;
    for (const QSqlRecord& r : *found)
        out.push_back({r.value(0).toInt(), r.value(1).toDouble()});
    return out;
}

bool writeIndex(TDM& dm, const TournamentKey& key, int round, int plyerid, const QVariant& index, int dummy,
                QString* error)
{
    return dm.exec(QStringLiteral("UPDATE SCORES SET CAPDEX = ?, DUMMY = ? WHERE PLYFLD = ? AND PLYFLDNO = ? "
                                  "AND PLYERID = ? AND RNDNO = ? AND NET = 1"),
                   QVariantList{index, dummy} + key.bindValues() + QVariantList{plyerid, round}, error);
}

// An entry the one pass leaves alone: its index written as a probe and back, both as bookkeeping, so that the
// triggers settle every round's handicap, course group and sex as an index write does; then each gross row of
// those rounds worked out once, in round order, with the net rows already holding their final handicaps (so that
// its teams are scored with them).
bool settledByIndexWrites(TDM& dm, const TournamentKey& key, int round, const IndexedEntry& e, QString* why)
{
    if (!writeIndex(dm, key, round, e.plyerid, e.index + 1.0, kIndexProbeWrite, why)
        || !writeIndex(dm, key, round, e.plyerid, e.index, kIndexProbeWrite, why))
        return false;
    for (int r = round == 1 ? 1 : round; r <= (round == 1 ? kRoundCount : round); ++r)
        if (!dm.exec(QStringLiteral("UPDATE SCORES SET DUMMY = 0 WHERE PLYFLD = ? AND PLYFLDNO = ? AND PLYERID = ? "
                                    "AND RNDNO = ? AND NET = 0"),
                     key.bindValues() + QVariantList{e.plyerid, r}, why))
            return false;
    return true;
}

// A flag of the transaction that a batch sets while the triggers leave part of its work to it: PINVALE_TEAMS_LATER
// while it re-scores the cards of many entries (AFTER1 leaves their teams alone), PINVALE_ROUNDS_LATER until its
// rounds are ended (AFTER2 leaves the carries into the next round, AFTER3 the standings of the teams). The batch does
// each once, round by round, at its end. The flag lives as long as the transaction, so it is taken down on every way
// out: a savepoint rolled back would keep it.
class BatchFlag
{
public:
    BatchFlag(TDM& dm, const char* name) : m_dm(dm), m_name(QString::fromLatin1(name)) {}
    BatchFlag(const BatchFlag&) = delete;
    BatchFlag& operator=(const BatchFlag&) = delete;
    ~BatchFlag()
    {
        if (m_on)
            set(QVariant(QMetaType(QMetaType::Int)), nullptr);
    }

    bool begin(QString* why)
    {
        m_on = true;
        return set(1, why);
    }
    bool end(QString* why)
    {
        m_on = false;
        return set(QVariant(QMetaType(QMetaType::Int)), why);
    }

private:
    bool set(const QVariant& value, QString* why)
    {
        QString failed;
        m_dm.scalar(QStringLiteral("SELECT RDB$SET_CONTEXT('USER_TRANSACTION', ?, ?) FROM RDB$DATABASE"),
                    {m_name, value}, &failed);
        if (!failed.isEmpty() && why)
            *why = failed;
        return failed.isEmpty();
    }

    TDM& m_dm;
    const QString m_name;
    bool m_on = false;
};

// The rounds (from 1) whose cards were scored again, per round the entries.
using RescoredCards = std::map<int, std::set<int>>;

// The games whose format of `round` counts gross balls only, without points: a team's value in them does not follow
// its players' handicaps (Custom, team-score, net, points and quota formats all may, and are not among them).
std::optional<std::set<int>> grossOnlyGames(TDM& dm, const TournamentKey& key, int round, QString* why)
{
    const auto found = dm.rows(QStringLiteral("SELECT TOURN_NO FROM EVENT WHERE PLYFLD = ? AND PLYFLDNO = ? "
                                              "AND TOURN_NO BETWEEN 0 AND %2 AND MOD(%1, 1000) < 100 "
                                              "AND MOD(FORMAT_BALLS(%1), 10) = 0")
                                   .arg(roundFormatColumn(round))
                                   .arg(kGameCount - 1),
                               key.bindValues(), why);
    if (!found)
        return std::nullopt;
    std::set<int> games;
    for (const QSqlRecord& r : *found)
        games.insert(r.value(0).toInt());
    return games;
}

// Each team of the rescored cards of `round` scored once, as AFTER1 would have scored it after the last of its
// players' cards: by PROC1 with the player's course group, the entries taken from the highest id down so that a team
// gets the course group of the last of its players to post, as score entry's posting in id order leaves it. A team
// whose card of the round was posted as totals only is not scored from its players' empty holes, which would lose its
// totals: its totals are posted again, after the round's other teams.
// The one pass changes handicaps only, so a team of a game scored on gross balls alone would be scored to the values
// it holds: it is left as it is, unless one of its players was settled by index writes (`settled`), which may have
// moved his course group and so the team's par. Its cumulative totals follow the round before all the same, carried
// with the round's other rows (BATCHROUND).
bool scoreTeamsOnce(TDM& dm, QSqlQuery& proc1, const TournamentKey& key, int round, const std::set<int>& players,
                    const std::set<int>& settled, const std::vector<TotalsOnlyTeam>& totalsOnly, QString* why,
                    ProgressScope* progress)
{
    const QVariant none{QMetaType(QMetaType::Int)};
    const auto found = dm.rows(QStringLiteral("SELECT PLYERID, COURSE_GRP, %1 FROM SCORES WHERE PLYFLD = ? "
                                              "AND PLYFLDNO = ? AND RNDNO = ? AND NET = 0 AND PLYERID <> -99 "
                                              "ORDER BY PLYERID DESC")
                                   .arg(teamColumnList()),
                               key.bindValues() << round, why);
    const auto grossOnly = grossOnlyGames(dm, key, round, why);
    if (!found || !grossOnly)
        return false;
    std::set<std::pair<int, int>> mustScore; // (game, team) of a gross-only game with a settled player
    for (const QSqlRecord& r : *found)
        if (settled.contains(r.value(0).toInt()))
            for (const int game : *grossOnly)
                if (const QVariant team = r.value(2 + game); !team.isNull())
                    mustScore.emplace(game, team.toInt());
    std::set<std::pair<int, int>> scored; // (game, team)
    for (const TotalsOnlyTeam& t : totalsOnly)
        if (t.round == round)
            scored.emplace(t.game, t.team);
    for (const QSqlRecord& r : *found) {
        if (!players.contains(r.value(0).toInt()))
            continue;
        QVariantList values = key.bindValues() << round << r.value(1);
        bool any = false;
        for (int game = 0; game < kGameCount; ++game) {
            const QVariant team = r.value(2 + game);
            const bool left = !team.isNull() && grossOnly->contains(game) && !mustScore.contains({game, team.toInt()});
            const bool first = !team.isNull() && !left && scored.emplace(game, team.toInt()).second;
            values << (first ? team : none);
            any = any || first;
        }
        if (!any)
            continue;
        for (int i = 0; i < values.size(); ++i)
            proc1.bindValue(i, values[i]);
        if (!dm.execPrepared(proc1, why))
            return false;
        if (progress)
            progress->keepPainted();
    }
    for (const TotalsOnlyTeam& t : totalsOnly)
        if (t.round == round && !repostTeamTotals(dm, key, t.round, t.game, t.team, t.totals, why))
            return false;
    return true;
}

// The batch's rounds ended in round order (a round's cumulative totals build on the round before): each round's
// teams of the rescored cards scored once, then the carries into the round from the round before (BATCHROUND), and
// only then the round before's standings onto its players (BATCHSTANDINGS), which the batch held back: a write of a
// standing leaves the cumulative totals as they are, and written before the carry it would be carried for nothing.
// The last round's standings at the end. A round past the last that holds rows has nothing to carry into and no
// rows to copy onto: its steps are left out, where each read the whole round before it to find nothing to do. The
// progress line counts the rounds whose teams are scored, the windows painted meanwhile.
bool endRounds(TDM& dm, const TournamentKey& key, const RescoredCards& cards, const std::set<int>& settled,
               QString* why, ProgressScope* progress)
{
    // The rounds of the tournament (an entry settled by index writes has every round from its own in `cards`, those
    // past the tournament's too): the line counts those whose teams are scored.
    QString failed;
    const int rounds = dm.scalar(QStringLiteral("SELECT MAX(RNDNO) FROM SCORES WHERE PLYFLD = ? AND PLYFLDNO = ?"),
                                 key.bindValues(), &failed)
                           .toInt();
    if (!failed.isEmpty()) {
        if (why)
            *why = failed;
        return false;
    }
    const auto counted = [&](int round) { return progress && cards.contains(round) && round <= rounds; };
    // Without cards scored again the line keeps the entries' count.
    if (const auto scored = std::ranges::count_if(cards, [&](const auto& c) { return counted(c.first); }); scored > 0)
        progress->nextStage(QStringLiteral("Scoring teams"), int(scored));
    const auto painted = [progress] {
        if (progress)
            progress->keepPainted();
        return true;
    };
    std::vector<int> everyone;
    for (const auto& [round, players] : cards)
        everyone.insert(everyone.end(), players.begin(), players.end());
    const auto totalsOnly = totalsOnlyTeams(dm, key, everyone, cards.empty() ? 1 : cards.begin()->first, why);
    if (!totalsOnly)
        return false;
    // One statement serves every team of the batch: prepared for each, it would be compiled as often.
    QSqlQuery proc1(dm.db());
    if (!dm.prepare(proc1, QStringLiteral("EXECUTE PROCEDURE PROC1(?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"), why))
        return false;
    const auto standings = [&](int round) {
        return round > rounds
               || dm.exec(QStringLiteral("EXECUTE PROCEDURE BATCHSTANDINGS(?, ?, ?)"), key.bindValues() << round, why);
    };
    for (int round = 1; round <= kRoundCount; ++round) {
        const auto rescored = cards.find(round);
        if (rescored != cards.end()
            && !scoreTeamsOnce(dm, proc1, key, round, rescored->second, settled, *totalsOnly, why, progress))
            return false;
        if (round <= rounds
            && (!dm.exec(QStringLiteral("EXECUTE PROCEDURE BATCHROUND(?, ?, ?)"), key.bindValues() << round, why)
                || !painted()))
            return false;
        if (round > 1 && (!standings(round - 1) || !painted()))
            return false;
        if (counted(round))
            progress->step();
    }
    return standings(kRoundCount);
}

} // namespace

bool flightField(TDM& dm, const TournamentKey& key, int capornme, int round, int flights, QString* error)
{
    int success = 0;
    const bool ok = runWriteUnit(
        dm,
        [&](QString* why) {
            if (!dm.exec(QStringLiteral("EXECUTE PROCEDURE PLYORD(?, ?, ?, ?)"),
                         key.bindValues() << capornme << round, why))
                return false;
            QString failed;
            const QVariant result = dm.scalar(QStringLiteral("EXECUTE PROCEDURE FLIGHT(?, ?, ?)"),
                                              key.bindValues() << flights, &failed);
            if (!failed.isEmpty()) {
                if (why)
                    *why = failed;
                return false;
            }
            success = result.toInt();
            return true;
        },
        error);
    if (ok && success == 0 && error)
        error->clear();
    return ok && success != 0;
}

std::optional<std::vector<IndexedEntry>> indexedEntries(TDM& dm, const TournamentKey& key, int round, QString* error)
{
    return indexesOf(dm,
                     QStringLiteral("SELECT PLYERID, CAPDEX FROM SCORES WHERE PLYFLD = ? AND PLYFLDNO = ? AND RNDNO = ? "
                                    "AND NET = 1 AND PLYERID <> -99 AND T0_TM IS NOT NULL AND CAPDEX IS NOT NULL "
                                    "ORDER BY PLYERID"),
                     key.bindValues() << round, error);
}

std::optional<int> recalculateFromIndex(TDM& dm, const TournamentKey& key, int round,
                                        const std::vector<IndexedEntry>& entries, QString* error,
                                        ProgressScope* progress)
{
    std::vector<int> changed;
    const bool ok = runWriteUnit(
        dm,
        [&](QString* why) {
            // Each changed card is scored again once, by the write of its handicap; its teams, carries and standings
            // once at the end.
            BatchFlag teamsLater(dm, "PINVALE_TEAMS_LATER");
            BatchFlag roundsLater(dm, "PINVALE_ROUNDS_LATER");
            if (!teamsLater.begin(why) || !roundsLater.begin(why))
                return false;
            QSqlQuery onePass(dm.db());
            if (!dm.prepare(onePass, QStringLiteral("EXECUTE PROCEDURE RECALCHDCP(?, ?, ?, ?)"), why))
                return false;
            RescoredCards rescored;
            std::vector<int> leftToIndexWrites;
            for (const IndexedEntry& e : entries) {
                const QVariantList values = key.bindValues() + QVariantList{e.plyerid, round};
                for (int i = 0; i < values.size(); ++i)
                    onePass.bindValue(i, values[i]);
                if (!dm.execPrepared(onePass, why) || !onePass.next())
                    return false;
                const auto outcome = OnePassOutcome(onePass.value(0).toInt());
                const int written = onePass.value(1).toInt();
                onePass.finish();
                if (outcome == OnePassOutcome::LeftToIndexWrite) {
                    if (!settledByIndexWrites(dm, key, round, e, why))
                        return false;
                    leftToIndexWrites.push_back(e.plyerid);
                    for (int r = round; r <= kRoundCount; ++r)
                        rescored[r].insert(e.plyerid);
                } else if (outcome == OnePassOutcome::Written) {
                    for (int r = 1; r <= kRoundCount; ++r)
                        if (written & (1 << (r - 1)))
                            rescored[r].insert(e.plyerid);
                }
                if (outcome != OnePassOutcome::Unchanged)
                    changed.push_back(e.plyerid);
                if (progress)
                    progress->step();
            }
            // An entry the index writes settled has its posted cards scored again once the whole batch is written,
            // with the other entries' final handicaps.
            // The teams are scored with AFTER1 back (a team posted as totals only is scored again by the clear of
            // its players' rows when its totals are posted again).
            return rescorePostedCards(dm, key, leftToIndexWrites, round, why) && teamsLater.end(why)
                   && endRounds(dm, key, rescored, {leftToIndexWrites.begin(), leftToIndexWrites.end()}, why,
                                progress)
                   && roundsLater.end(why);
        },
        error);
    return ok ? std::optional<int>(int(changed.size())) : std::nullopt;
}

QString refreshQuestion(IndexSource source)
{
    switch (source) {
    case IndexSource::Tournament:
        return QStringLiteral("Recalculate Tournament INDEX for all member players?");
    case IndexSource::League:
        return QStringLiteral("Recalculate League INDEX for all member players?");
    case IndexSource::Member:
        break;
    }
    return QStringLiteral("Refresh current INDEX for all member players?");
}

int refreshList(IndexSource source, int league)
{
    switch (source) {
    case IndexSource::Tournament:
        return NO_LEAGUE;
    case IndexSource::League:
        return league;
    case IndexSource::Member:
        break;
    }
    return -2;
}

std::optional<int> refreshIndexes(TDM& dm, const TournamentKey& key, int game, int round, IndexSource source,
                                  int league, QString* error, ProgressScope* progress)
{
    int refreshed = 0;
    const bool ok = runWriteUnit(
        dm,
        [&](QString* why) {
            const auto found = dm.rows(QStringLiteral("SELECT PLYERID FROM SCORES WHERE PLYFLD = ? AND PLYFLDNO = ? "
                                                      "AND RNDNO = ? AND NET = 1 AND PLYERID > 0 AND PLYERID <= ? "
                                                      "AND %1 IS NOT NULL ORDER BY PLYERID")
                                           .arg(teamColumn(game)),
                                       key.bindValues() << round << LAST_MEMBER_ID + 1, why);
            if (!found)
                return false;
            if (progress)
                progress->setTotal(int(found->size()));
            const bool setAside = source != IndexSource::Member;
            // The tournament's own postings leave the history only while the indexes are worked out.
            if (setAside
                && (!dm.exec(QStringLiteral("SAVEPOINT ") + kIndexProbe, {}, why)
                    || !dm.exec(QStringLiteral("DELETE FROM HDCP WHERE PLYFLD = ? AND PLYFLDNO = ?"), key.bindValues(),
                                why)))
                return false;
            std::vector<std::pair<int, QVariant>> indexes;
            for (const QSqlRecord& r : *found) {
                const int plyerid = r.value(0).toInt();
                QString failed;
                const QVariant dex = dm.scalar(QStringLiteral("EXECUTE PROCEDURE INSPROC(?, ?, 999)"),
                                               {plyerid, refreshList(source, league)}, &failed);
                if (!failed.isEmpty()) {
                    if (why)
                        *why = failed;
                    return false;
                }
                indexes.emplace_back(plyerid, dex);
            }
            if (setAside
                && (!dm.exec(QStringLiteral("ROLLBACK TO SAVEPOINT ") + kIndexProbe, {}, why)
                    || !dm.exec(QStringLiteral("RELEASE SAVEPOINT ") + kIndexProbe, {}, why)))
                return false;
            for (const auto& [plyerid, dex] : indexes) {
                if (!writeIndex(dm, key, round, plyerid, dex, 0, why))
                    return false;
                ++refreshed;
                if (progress)
                    progress->step();
            }
            std::vector<int> players;
            for (const auto& entry : indexes)
                players.push_back(entry.first);
            return rescorePostedCards(dm, key, players, round, why).has_value();
        },
        error);
    return ok ? std::optional<int>(refreshed) : std::nullopt;
}

std::optional<std::vector<IndexedEntry>> memberIndexes(TDM& dm, const TournamentKey& key, int game, int round,
                                                       QString* error)
{
    return indexesOf(dm,
                     QStringLiteral("SELECT PLYERID, CAPDEX FROM SCORES WHERE PLYFLD = ? AND PLYFLDNO = ? AND RNDNO = ? "
                                    "AND NET = 0 AND PLYERID > 0 AND PLYERID <= ? AND %1 IS NOT NULL "
                                    "AND CAPDEX IS NOT NULL ORDER BY PLYERID")
                         .arg(teamColumn(game)),
                     key.bindValues() << round << LAST_MEMBER_ID + 1, error);
}

bool updateMemberIndexes(TDM& dm, const std::vector<IndexedEntry>& indexes, QString* error)
{
    return runWriteUnit(
        dm,
        [&](QString* why) {
            for (const IndexedEntry& e : indexes)
                if (!dm.exec(QStringLiteral("UPDATE PLAYERS SET HDCP = ? WHERE ID = ?"), {e.index, e.plyerid}, why))
                    return false;
            return true;
        },
        error);
}

} // namespace pinvale::players

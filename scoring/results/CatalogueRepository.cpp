/*
 * Reads a tournament's EVENT and SCORES data into a CatalogueSource, applies a CataloguePlan to
 * its RESULTS rows, and builds the queries and readers used for RESULTS rows. readSource reads
 * games 0–8, takes the main event's settings from the kMainEvent row, then counts the scored
 * rounds. apply runs applyInside inside a savepoint, so a failure part way undoes every delete,
 * update and insert it made. applyInside loads the stored rows into a map keyed by code, deletes
 * first, then rewrites only rows whose columns differ and inserts missing ones with their starting
 * values.
 */
#include "scoring/results/CatalogueRepository.h"

#include "core/database/TDM.h"
#include "scoring/results/GameCode.h"
#include "scoring/results/Payout.h"
#include "scoring/results/ResultsRowRead.h"

#include <QByteArray>
#include <QSqlRecord>
#include <QStringList>

#include <algorithm>
#include <map>
#include <utility>

namespace pinvale::results {
namespace {

const QString kCatalogueSavepoint = QStringLiteral("RESULTS_CATALOGUE");

int number(const QSqlRecord& r, const char* field)
{
    return r.value(QLatin1String(field)).toInt(); // empty reads as 0
}

// The stored columns a show compares with its plan.
struct StoredRow
{
    QString name;
    QVariant stRnd, noOfRnds, thernd, rndsFin, ppt;

    // A NULL stored column never matches, so such a row is rewritten with the planned values.
    bool matches(const CatalogueRow& row) const
    {
        const auto same = [](const QVariant& stored, int planned) {
            return !stored.isNull() && stored.toInt() == planned;
        };
        return name == row.name && same(stRnd, row.stRnd) && same(noOfRnds, row.noOfRnds)
               && same(thernd, row.thernd) && same(rndsFin, row.rndsFin) && same(ppt, row.ppt);
    }
};

} // namespace

GameListQuery gameListQuery(const TournamentKey& key, const GameListFilter& filter)
{
    GameListQuery query;
    query.sql = QStringLiteral("SELECT TOURN_NO, NAME, PLACES, PURSE, CUSTOMPAY, BASEPAY, ST_RND, NO_OF_RNDS, "
                               "THERND, RNDS_FIN, PPT FROM RESULTS WHERE PLYFLD = ? AND PLYFLDNO = ? "
                               "AND TOURN_NO >= 0");
    // The key's bind values come first, matching the two placeholders in the WHERE clause. Any
    // merged-round value is appended after them in clause order.
    query.values = key.bindValues();
    if (!filter.includeFrontBack)
        query.sql += QStringLiteral(" AND COALESCE(COUNTIT, 0) = 0");
    if (filter.mergedRound) {
        // This keeps rows whose last round is the merged round. For example, start 2 with 2 rounds
        // gives 4 = 3 + 1, so the row matches merged round 3.
        query.sql += QStringLiteral(" AND ST_RND + NO_OF_RNDS = ?");
        query.values << *filter.mergedRound + 1;
    } else if (filter.mergedThroughRound) {
        query.sql += QStringLiteral(" AND ST_RND + NO_OF_RNDS <= ?");
        query.values << *filter.mergedThroughRound + 1;
    }
    // The skins-and-junk filter takes precedence: onlyChecked is ignored while it is set.
    if (filter.mergedSkinsJunkOnly)
        query.sql += QStringLiteral(" AND PURSE < 0 AND PURSE IS NOT NULL");
    else if (filter.onlyChecked)
        query.sql += QStringLiteral(" AND CUSTOMPAY = 1");
    query.sql += QStringLiteral(" ORDER BY TOURN_NO");
    return query;
}

std::optional<CatalogueSource> CatalogueRepository::readSource(QString* error) const
{
    CatalogueSource source;
    const bool ok = m_dm.forEachRow(
        QStringLiteral("SELECT TOURN_NO, GM_NAME, START_ROUND, NO_ROUNDS, PLYERS_PER_TM, FLIGHTS, TM_SKINS, TM_JUNK, "
                       "NINER, FBNINES, RP_RESULTS, TRUNKDOLL, ROUNDDOLL, SKINS, NETSKINS, IND_GRS, IND_NET, "
                       "F_OR_B1, F_OR_B2, F_OR_B3, F_OR_B4, F_OR_B5, F_OR_B6, LEAGUE "
                       "FROM EVENT WHERE PLYFLD = ? AND PLYFLDNO = ? AND TOURN_NO BETWEEN 0 AND 8 "
                       "ORDER BY TOURN_NO"),
        m_key.bindValues(),
        [&](const QSqlRecord& r) {
            CatalogueGame game;
            game.number = number(r, "TOURN_NO");
            game.name = r.value(QStringLiteral("GM_NAME")).toString();
            // Values below 1, including empty or NULL ones read as 0, become 1 for start round,
            // rounds and players per team. Flights keep the raw value.
            game.startRound = std::max(number(r, "START_ROUND"), 1);
            game.rounds = std::max(number(r, "NO_ROUNDS"), 1);
            game.playersPerTeam = std::max(number(r, "PLYERS_PER_TM"), 1);
            game.flights = number(r, "FLIGHTS");
            game.teamSkins = number(r, "TM_SKINS") == 1;
            game.teamJunk = number(r, "TM_JUNK") == 1;
            // Main-event settings come only from the kMainEvent row. Without that row, source.main
            // keeps its defaults.
            if (game.number == kMainEvent) {
                MainEventSettings& main = source.main;
                main.rounds = game.rounds;
                main.flights = game.flights;
                main.nineHole = number(r, "NINER") == 1;
                main.includeFrontBack = number(r, "FBNINES") == 1;
                main.parRelative = number(r, "RP_RESULTS") == 1;
                main.truncateCurrency = number(r, "TRUNKDOLL");
                main.roundCurrency = number(r, "ROUNDDOLL");
                main.skins = number(r, "SKINS") == 1;
                main.netSkins = number(r, "NETSKINS");
                main.teamSkins = game.teamSkins;
                main.individualGross = number(r, "IND_GRS") == 1;
                main.individualNet = number(r, "IND_NET") == 1;
                for (int k = 1; k <= kRoundCount; ++k)
                    main.backNine[static_cast<std::size_t>(k - 1)] = r.value(roundNineColumn(k)).toInt() == 1;
                const QVariant league = r.value(QStringLiteral("LEAGUE"));
                // LEAGUE marks a league night only when it is non-NULL and within 0..kLeagueCount
                // − 1.
                main.leagueNight = !league.isNull() && league.toInt() >= 0 && league.toInt() < kLeagueCount;
            }
            source.games.push_back(game);
            return true;
        },
        error);
    if (!ok)
        return std::nullopt;
    // A failed score count makes the whole read fail, even though the EVENT rows were read.
    const auto scored = countScoredRounds(error);
    if (!scored)
        return std::nullopt;
    source.roundsScored = *scored;
    return source;
}

std::optional<std::array<int, 9>> CatalogueRepository::countScoredRounds(QString* error) const
{
    QStringList counts;
    for (int g = 0; g < kGameCount; ++g)
        counts << QStringLiteral("COUNT(DISTINCT CASE WHEN %1 IS NOT NULL THEN RNDNO END)").arg(cumulativeColumn(g));
    const auto rows = m_dm.rows(QStringLiteral("SELECT %1 FROM SCORES WHERE PLYFLD = ? AND PLYFLDNO = ? "
                                               "AND PLYERID = %2")
                                    .arg(counts.join(QStringLiteral(", ")))
                                    .arg(TEAM_PLYERID),
                                m_key.bindValues(), error);
    if (!rows)
        return std::nullopt;
    std::array<int, 9> scored{};
    // With no result row, every game's count stays 0.
    if (!rows->isEmpty())
        for (int g = 0; g < kGameCount; ++g)
            scored[static_cast<std::size_t>(g)] = rows->front().value(g).toInt();
    return scored;
}

bool CatalogueRepository::apply(const CataloguePlan& plan, CatalogueWrites* writes, QString* error) const
{
    if (!m_dm.exec(QStringLiteral("SAVEPOINT ") + kCatalogueSavepoint, {}, error))
        return false;
    CatalogueWrites counted;
    QString why;
    if (!applyInside(plan, counted, &why)) {
        // The results of the rollback and release are not checked. The reported error is the one
        // applyInside gave.
        m_dm.exec(QStringLiteral("ROLLBACK TO SAVEPOINT ") + kCatalogueSavepoint);
        m_dm.exec(QStringLiteral("RELEASE SAVEPOINT ") + kCatalogueSavepoint);
        if (error)
            *error = why;
        return false;
    }
    if (!m_dm.exec(QStringLiteral("RELEASE SAVEPOINT ") + kCatalogueSavepoint, {}, error))
        return false;
    // Counts are handed out only once the release succeeded.
    if (writes)
        *writes = counted;
    return true;
}

bool CatalogueRepository::applyInside(const CataloguePlan& plan, CatalogueWrites& writes, QString* error) const
{
    std::map<int, StoredRow> stored;
    if (!m_dm.forEachRow(QStringLiteral("SELECT TOURN_NO, NAME, ST_RND, NO_OF_RNDS, THERND, RNDS_FIN, PPT "
                                        "FROM RESULTS WHERE PLYFLD = ? AND PLYFLDNO = ? AND TOURN_NO IS NOT NULL"),
                         m_key.bindValues(),
                         [&](const QSqlRecord& r) {
                             stored[r.value(0).toInt()] = {r.value(1).toString(), r.value(2), r.value(3),
                                                           r.value(4), r.value(5), r.value(6)};
                             return true;
                         },
                         error))
        return false;

    // Each delete also erases the code from the map, so later lookups and the update pass no
    // longer see it.
    const auto remove = [&](int code) {
        QVariantList values = m_key.bindValues();
        values << code;
        const auto n = m_dm.execCounted(
            QStringLiteral("DELETE FROM RESULTS WHERE PLYFLD = ? AND PLYFLDNO = ? AND TOURN_NO = ?"), values, error);
        if (!n)
            return false;
        writes.deleted += *n;
        stored.erase(code);
        return true;
    };

    // Flights no longer played, then the codes that went, each with its flight rows.
    std::vector<int> doomed;
    for (const auto& [code, row] : stored)
        if (code >= plan.deleteFromCode)
            doomed.push_back(code);
    // A non-negative base also takes its flight rows: base 3 matches 3, 3 + kFlightStep, 3 +
    // 2·kFlightStep, and so on. A negative base matches only itself.
    for (int base : plan.deleteCodes)
        for (const auto& [code, row] : stored)
            if (base >= 0 ? (code >= 0 && code % kFlightStep == base) : code == base)
                doomed.push_back(code);
    // A code can be doomed twice. The contains check skips codes already removed, so nothing is
    // deleted twice.
    for (int code : doomed)
        if (stored.contains(code) && !remove(code))
            return false;

    for (const CatalogueRow& row : plan.rows) {
        // The first six values plus the key and code follow the UPDATE's placeholder order. The
        // INSERT uses the same nine first, then the three starting flags.
        QVariantList values{row.name, row.rndsFin, row.noOfRnds, row.ppt, row.stRnd, row.thernd};
        values << m_key.bindValues() << row.code;
        const auto found = stored.find(row.code);
        if (found != stored.end()) {
            if (found->second.matches(row))
                continue;
            if (!m_dm.exec(QStringLiteral("UPDATE RESULTS SET NAME = ?, RNDS_FIN = ?, NO_OF_RNDS = ?, PPT = ?, "
                                          "ST_RND = ?, THERND = ? WHERE PLYFLD = ? AND PLYFLDNO = ? AND TOURN_NO = ?"),
                           values, error))
                return false;
            ++writes.updated;
            continue;
        }
        values << (row.netSkins ? 1 : 0) << (row.grossSkins ? 1 : 0) << (row.countIt ? 1 : 0);
        if (!m_dm.exec(QStringLiteral("INSERT INTO RESULTS (NAME, RNDS_FIN, NO_OF_RNDS, PPT, ST_RND, THERND, PLYFLD, "
                                      "PLYFLDNO, TOURN_NO, NETSKINS, GRSSKINS, COUNTIT, PURSE, PLACES, "
                                      "FLIGHTED_SKINS, LEADER_B, JUNK_SKINS, JNET_SKINS, R1, R2, R3, R4, R5, R6, "
                                      "C1, C2, C3, C4, CUSTOMPAY, BASEPAY) "
                                      "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, "
                                      "1, 0, 0, 0, 0, 0, 0)"),
                       values, error))
            return false;
        ++writes.inserted;
        // The new row is recorded, so a repeated code later in plan.rows is compared against it
        // instead of being inserted a second time.
        stored[row.code] = {row.name, row.stRnd, row.noOfRnds, row.thernd, row.rndsFin, row.ppt};
    }
    return true;
}

const char* percentColumn(int place)
{
    // Built once, on first use, as "P1" through "P" followed by kPayPlaceCount.
    static const std::array<QByteArray, kPayPlaceCount> kColumns = [] {
        std::array<QByteArray, kPayPlaceCount> names;
        for (std::size_t k = 0; k < names.size(); ++k)
            names[k] = "P" + QByteArray::number(qulonglong(k + 1));
        return names;
    }();
    // A place outside 1..kPayPlaceCount gives an empty string instead of a column name.
    return place >= 1 && place <= kPayPlaceCount ? kColumns[static_cast<std::size_t>(place - 1)].constData() : "";
}

// Keeps GameRow's percent array the same length as the pay-place column list.
static_assert(std::tuple_size_v<decltype(GameRow::percent)> == kPayPlaceCount);

QString gameRowColumns()
{
    QStringList columns{QStringLiteral("TOURN_NO"), QStringLiteral("NAME"),       QStringLiteral("PURSE"),
                        QStringLiteral("PLACES"),   QStringLiteral("BASEPAY"),    QStringLiteral("CUSTOMPAY"),
                        QStringLiteral("ST_RND"),   QStringLiteral("NO_OF_RNDS"), QStringLiteral("THERND"),
                        QStringLiteral("RNDS_FIN"), QStringLiteral("PPT")};
    for (int k = 1; k <= kPayPlaceCount; ++k)
        columns << QString::fromLatin1(percentColumn(k));
    return columns.join(QStringLiteral(", "));
}

GameRow gameRowFrom(const QSqlRecord& r)
{
    GameRow row;
    row.code = number(r, "TOURN_NO");
    // The name is trimmed, and PPT is read as at least 1. Empty numeric columns read as 0.
    row.name = r.value(QStringLiteral("NAME")).toString().trimmed();
    row.purse = number(r, "PURSE");
    row.places = number(r, "PLACES");
    row.basePay = number(r, "BASEPAY");
    row.select = number(r, "CUSTOMPAY") == 1;
    row.stRnd = number(r, "ST_RND");
    row.noOfRnds = number(r, "NO_OF_RNDS");
    row.thernd = number(r, "THERND");
    row.rndsFin = number(r, "RNDS_FIN");
    row.ppt = std::max(number(r, "PPT"), 1);
    for (int k = 1; k <= kPayPlaceCount; ++k)
        row.percent[static_cast<std::size_t>(k - 1)] = r.value(QString::fromLatin1(percentColumn(k))).toDouble();
    return row;
}

ListedGame listedGameFrom(const QSqlRecord& record)
{
    return {.code = number(record, "TOURN_NO"),
            .places = number(record, "PLACES"),
            .purse = number(record, "PURSE"),
            .stRnd = number(record, "ST_RND"),
            .noOfRnds = number(record, "NO_OF_RNDS"),
            .rndsFin = number(record, "RNDS_FIN")};
}

std::optional<GameRow> CatalogueRepository::gameRow(int code, QString* error) const
{
    // An existing error is overwritten only when readResultsRow reported one.
    RowRead<GameRow> read = readResultsRow<GameRow>(m_dm, m_key, code, gameRowColumns(), gameRowFrom);
    if (error && !read.error.isEmpty())
        *error = read.error;
    return read.value;
}

} // namespace pinvale::results

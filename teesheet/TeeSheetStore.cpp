/*
 * Reads and writes one tournament's tee-sheet data, keyed by the store's key: the TEETIME set-up
 * row of a round, tee orders and team handicaps through stored procedures, and team lists, counts
 * and games read from SCORES and EVENT. A TEETIME row goes out through a fixed column list that
 * toValues matches value for value, and comes back by column name through fromRecord. Every keyed
 * query binds the key's values ahead of the round. switchRounds swaps two rounds' score rows
 * inside a savepoint, and commit hands over to the data manager's commitRetaining.
 */
#include "teesheet/TeeSheetStore.h"

#include "core/database/TDM.h"
#include "core/util/ProgressLine.h"

#include <QDateTime>
#include <QSqlRecord>

namespace pinvale::teesheet {
namespace {

// The TEETIME columns written by a save, in the order of toValues.
const QStringList& teeTimeColumns()
{
    // Built once on the first call: 23 fixed columns, then HOLE1 to HOLE18, then PPCART and
    // PPTEAM, 43 in all.
    static const QStringList columns = [] {
        QStringList c = {"XSOME",      "COURSE",     "STARTTIME",  "STARTTIME2", "STARTTIME3", "STARTTIME4",
                         "GAPMINUTES", "GAP2",       "GAP3",       "GAP4",       "STARTHOLE",  "STARTHOLE2",
                         "STARTHOLE3", "STARTHOLE4", "STARTGROUP", "DIRECTION",  "ONECOUNT",   "TWOCOUNT",
                         "THREECNT",   "TWOTIMES",   "THREETIMES", "FOURTIMES",  "SHOTGUN"};
        // The hole columns follow SHOTGUN because toValues appends row.holes right after
        // row.shotgun.
        for (int h = 1; h <= 18; ++h)
            c << QStringLiteral("HOLE%1").arg(h);
        c << "PPCART" << "PPTEAM";
        return c;
    }();
    return columns;
}

// Stored times carry a date the program never reads.
QVariant timeValue(const std::optional<QTime>& time)
{
    // A missing or invalid time is bound as a typed null, so the column stores NULL and fromRecord
    // leaves that start time unset.
    if (!time || !time->isValid())
        return QVariant(QMetaType::fromType<QDateTime>());
    // Every valid time gets the same fixed date; only the time part is read back.
    return QDateTime(QDate(1899, 12, 30), *time);
}

QVariantList toValues(const TeeTimeRow& row)
{
    // The order here must match teeTimeColumns exactly: four start times, four gaps, four start
    // holes, three counts and three more-groups values, then 18 hole codes. Any size mismatch
    // shifts every later value into the wrong column.
    QVariantList v = {row.xsome, row.course};
    for (const auto& time : row.startTimes)
        v << timeValue(time);
    for (int gap : row.gaps)
        v << gap;
    for (int hole : row.startHoles)
        v << hole;
    v << row.startGroup << row.direction;
    for (int count : row.counts)
        v << count;
    for (int more : row.moreGroups)
        v << more;
    v << row.shotgun;
    for (int code : row.holes)
        v << code;
    v << row.ppcart << row.ppteam;
    return v;
}

TeeTimeRow fromRecord(const QSqlRecord& r)
{
    // A column that is missing or NULL reads as 0.
    auto number = [&r](const QString& column) { return r.value(column).toInt(); };
    TeeTimeRow row;
    row.xsome = number("XSOME");
    row.course = number("COURSE");
    const QStringList times = {"STARTTIME", "STARTTIME2", "STARTTIME3", "STARTTIME4"};
    const QStringList gaps = {"GAPMINUTES", "GAP2", "GAP3", "GAP4"};
    const QStringList holes = {"STARTHOLE", "STARTHOLE2", "STARTHOLE3", "STARTHOLE4"};
    // kStartGroups indexes the four-name lists above, so it must not exceed four.
    for (int g = 0; g < kStartGroups; ++g) {
        const QVariant time = r.value(times[g]);
        // A NULL time keeps the row's default start time.
        if (!time.isNull())
            row.startTimes[std::size_t(g)] = time.toDateTime().time();
        row.gaps[std::size_t(g)] = number(gaps[g]);
        row.startHoles[std::size_t(g)] = number(holes[g]);
    }
    row.startGroup = number("STARTGROUP");
    row.direction = number("DIRECTION");
    row.counts = {number("ONECOUNT"), number("TWOCOUNT"), number("THREECNT")};
    row.moreGroups = {number("TWOTIMES"), number("THREETIMES"), number("FOURTIMES")};
    row.shotgun = number("SHOTGUN");
    for (int h = 0; h < 18; ++h)
        row.holes[std::size_t(h)] = number(QStringLiteral("HOLE%1").arg(h + 1));
    row.ppcart = number("PPCART");
    row.ppteam = number("PPTEAM");
    return row;
}

// The key's bind values fill the first two placeholders and the round fills the third.
const QString kKeyCondition = QStringLiteral("PLYFLD = ? AND PLYFLDNO = ? AND RNDNO = ?");

} // namespace

std::optional<TeeTimeRow> TeeSheetStore::loadTeeTime(int round, QString* error) const
{
    const auto found = m_dm.rows(QStringLiteral("SELECT * FROM TEETIME WHERE ") + kKeyCondition,
                                 m_key.bindValues() << round, error);
    // A failed read and a round with no row both give nullopt; only what rows wrote into error
    // tells them apart.
    if (!found || found->isEmpty())
        return std::nullopt;
    return fromRecord(found->front());
}

bool TeeSheetStore::saveTeeTime(int round, const TeeTimeRow& row, QString* error)
{
    const QStringList& columns = teeTimeColumns();
    QStringList assignments;
    for (const QString& column : columns)
        assignments << column + QStringLiteral(" = ?");
    const QVariantList values = toValues(row);
    // Values are bound first for the SET list, then the key and the round for the WHERE clause.
    const std::optional<int> changed =
        m_dm.execCounted(QStringLiteral("UPDATE TEETIME SET ") + assignments.join(QStringLiteral(", "))
                             + QStringLiteral(" WHERE ") + kKeyCondition,
                         QVariantList(values) << m_key.bindValues() << round, error);
    if (!changed)
        return false;
    // Zero rows updated means the round has no row yet, so one is inserted.
    if (*changed > 0)
        return true;
    QStringList marks;
    // Three extra marks are for PLYFLD, PLYFLDNO and RNDNO, which lead the column list, so the key
    // and round are bound before the values.
    for (int k = 0; k < columns.size() + 3; ++k)
        marks << QStringLiteral("?");
    return m_dm.exec(QStringLiteral("INSERT INTO TEETIME (PLYFLD, PLYFLDNO, RNDNO, ") + columns.join(QStringLiteral(", "))
                         + QStringLiteral(") VALUES (") + marks.join(QStringLiteral(", ")) + QStringLiteral(")"),
                     m_key.bindValues() << round << values, error);
}

bool TeeSheetStore::saveOrder(int round, int team, int order, OrderSave how, QString* error)
{
    // The key's two values, the round, the team, the order and the save kind as its integer value.
    return m_dm.exec(QStringLiteral("EXECUTE PROCEDURE SPTTUP(?, ?, ?, ?, ?, ?)"),
                     m_key.bindValues() << round << team << order << int(how), error);
}

bool TeeSheetStore::saveOrders(int round, const std::vector<int>& teamsInOrder, OrderSave how, QString* error)
{
    // Tee orders count from 1: the first team gets 1, the second 2. It stops at the first failure,
    // and orders already written stay written.
    for (std::size_t k = 0; k < teamsInOrder.size(); ++k)
        if (!saveOrder(round, teamsInOrder[k], int(k) + 1, how, error))
            return false;
    return true;
}

bool TeeSheetStore::resetToOriginalOrders(QString* error)
{
    // A reset passes round 1, team 0 and order 0; the procedure is left to decide how far the
    // reset reaches.
    return saveOrder(1, 0, 0, OrderSave::ResetToOriginal, error);
}

bool TeeSheetStore::saveLeagueOrder(int league, int round, int team, int order, QString* error)
{
    // League orders are bound by league, round, team and order, not by the tournament key.
    return m_dm.exec(QStringLiteral("EXECUTE PROCEDURE SPLGUP(?, ?, ?, ?)"), {league, round, team, order}, error);
}

bool TeeSheetStore::writeTeamHandicaps(int round, QString* error)
{
    return m_dm.exec(QStringLiteral("EXECUTE PROCEDURE SPTT(?, ?, ?)"), m_key.bindValues() << round, error);
}

std::optional<std::vector<int>> TeeSheetStore::roundOneTeams(QString* error) const
{
    // Ordered by each team's first row in tee order.
    std::vector<int> teams;
    // ORDER BY 2, 1 sorts by each team's smallest tee order, with ties going by team number. For
    // example, team 7 at order 1 and team 3 at order 5 give [7, 3]. Rows without a team are
    // skipped.
    const bool ok = m_dm.forEachRow(
        QStringLiteral("SELECT T0_TM, MIN(TEEORDER) FROM SCORES WHERE PLYFLD = ? AND PLYFLDNO = ? AND RNDNO = 1 "
                       "AND T0_TM IS NOT NULL GROUP BY T0_TM ORDER BY 2, 1"),
        m_key.bindValues(),
        [&teams](const QSqlRecord& r) {
            teams.push_back(r.value(0).toInt());
            return true;
        },
        error);
    if (!ok)
        return std::nullopt;
    return teams;
}

bool TeeSheetStore::hasTeeOrders() const
{
    // Counts score rows of every round whose tee order is set; COUNT skips NULL tee orders as well
    // as ORDER_UNSET ones.
    return m_dm
               .scalar(QStringLiteral("SELECT COUNT(TEEORDER) FROM SCORES WHERE PLYFLD = ? AND PLYFLDNO = ? "
                                      "AND TEEORDER <> ?"),
                       m_key.bindValues() << ORDER_UNSET)
               .toInt()
           > 0;
}

std::vector<std::pair<int, QString>> TeeSheetStore::secondaryGames(int round, bool beforeRound) const
{
    std::vector<std::pair<int, QString>> games;
    // beforeRound picks games started in earlier rounds; otherwise it picks games starting in this
    // round.
    const QString condition = beforeRound ? QStringLiteral("START_ROUND < ?") : QStringLiteral("START_ROUND = ?");
    // No error pointer is passed, so a failed read returns whatever games were gathered before it.
    m_dm.forEachRow(QStringLiteral("SELECT GM_NAME, TOURN_NO FROM EVENT WHERE PLYFLD = ? AND PLYFLDNO = ? AND "
                                   "TOURN_NO > 0 AND ")
                        + condition + QStringLiteral(" ORDER BY TOURN_NO"),
                    m_key.bindValues() << round, [&games](const QSqlRecord& r) {
                        const int game = r.value(1).toInt();
                        // Only game numbers 1 to 8 are kept, with their names trimmed.
                        if (game >= 1 && game <= 8)
                            games.emplace_back(game, r.value(0).toString().trimmed());
                        return true;
                    });
    return games;
}

bool TeeSheetStore::switchRounds(int x, int y, QString* error, ProgressScope* progress)
{
    const QVariantList key = m_key.bindValues();
    const int parked = m_dm.scalar(QStringLiteral("SELECT COUNT(*) FROM SCORES WHERE PLYFLD = ? AND PLYFLDNO = ? AND "
                                                  "RNDNO = ?"),
                                   QVariantList(key) << kParkingRound)
                           .toInt();
    // Rows already in the parking round would be swept into round y by the third move, so the
    // switch is refused.
    if (parked > 0) {
        if (error)
            *error = QStringLiteral("The tournament has %1 score rows in round %2; the rounds cannot be switched "
                                    "while they are there.")
                         .arg(parked)
                         .arg(kParkingRound);
        return false;
    }
    static const QString kSavepoint = QStringLiteral("TEESHEET_SWITCH");
    // The savepoint lets a failed step undo the moves made before it.
    if (!m_dm.exec(QStringLiteral("SAVEPOINT ") + kSavepoint, {}, error))
        return false;
    // Every moved row also gets DUMMY set to 1.
    const QString move = QStringLiteral("UPDATE SCORES SET DUMMY = 1, RNDNO = ? WHERE PLYFLD = ? AND PLYFLDNO = ? "
                                        "AND RNDNO = ?");
    // x to the parking round, y to x, the parked rows to y.
    bool done = true;
    // For example, with x = 2 and y = 3, round 2 goes to the parking round, round 3 becomes round
    // 2, and the parked rows become round 3. Progress steps once per successful move.
    for (const auto& [to, from] : {std::pair{kParkingRound, x}, std::pair{x, y}, std::pair{y, kParkingRound}}) {
        done = m_dm.exec(move, QVariantList{to} << key << from, error);
        if (!done)
            break;
        if (progress)
            progress->step();
    }
    if (!done) {
        // Errors from the rollback and the release are not reported; error keeps the failed move's
        // message.
        m_dm.exec(QStringLiteral("ROLLBACK TO SAVEPOINT ") + kSavepoint);
        m_dm.exec(QStringLiteral("RELEASE SAVEPOINT ") + kSavepoint);
        return false;
    }
    return m_dm.exec(QStringLiteral("RELEASE SAVEPOINT ") + kSavepoint, {}, error);
}

bool TeeSheetStore::commit(QString* error)
{
    return m_dm.commitRetaining(error);
}

} // namespace pinvale::teesheet

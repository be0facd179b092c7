/*
 * Reads and writes the EVENT rows of tournaments and the data around them through TDM. It loads,
 * inserts and updates one game's row, lists tournaments and their games, picks a free tournament
 * number for a date, renames and deletes a tournament across its tables, and reads flight names,
 * entry and score counts and the course list. Column lists come from eventColumns, so the SQL
 * text, the bound values and the record fields stay in the same order. The template tournament key
 * is hidden from the list, refused for deletion, reserved when numbering and used as the source of
 * template flight names.
 */
#include "setup/tournament/EventRepository.h"
#include "core/util/OptionalValues.h"

#include "core/database/TDM.h"
#include "core/database/WriteUnit.h"
#include "setup/tournament/EditorNavigation.h"

#include <QSqlRecord>

#include <algorithm>

namespace pinvale {

namespace {

// The tables that hold rows of a tournament and go with it when it is deleted (in this order). HDCP is no part:
// the postings are the members' handicap history.
const QStringList& tournamentTables()
{
    // deleteTournament clears these tables in this order, and nextNumber checks them, plus HDCP,
    // for numbers already used on a date.
    static const QStringList tables{
        QStringLiteral("EVENT"),   QStringLiteral("SCORES"),  QStringLiteral("RESULTS"), QStringLiteral("REMOVED"),
        QStringLiteral("TEETIME"), QStringLiteral("FORMAT"),  QStringLiteral("FLIGHTS"), QStringLiteral("CARD"),
    };
    return tables;
}

// The same comma-joined list names the columns of load's SELECT and of insert's INSERT.
QString columnList()
{
    return eventColumns().join(QStringLiteral(", "));
}

// Values come in the order of columns, so they line up with the placeholders of the statement they
// are bound to.
QVariantList valuesOf(const EventRecord& row, const QStringList& columns)
{
    QVariantList values;
    values.reserve(columns.size());
    for (const QString& column : columns)
        values << row.value(column);
    return values;
}

// FLIGHTS rows of one tournament in flight order.
std::vector<FlightNameRow> flightRows(TDM& dm, const TournamentKey& key)
{
    std::vector<FlightNameRow> rows;
    dm.forEachRow(QStringLiteral("SELECT FLIGHT, NAME FROM FLIGHTS WHERE PLYFLD = ? AND PLYFLDNO = ? ORDER BY FLIGHT"),
                  key.bindValues(), [&rows](const QSqlRecord& row) {
                      // FLIGHT is trimmed so that the exact "A" comparison in flightNames also
                      // matches padded values.
                      rows.push_back({row.value(0).toString().trimmed(), row.value(1).toString()});
                      return true;
                  });
    return rows;
}

// The editor's name of what a column holds.
QString eventFieldCaption(const QString& column)
{
    // Several columns share one caption; every handicap column, for example, reads "Handicaps".
    static const std::pair<const char*, const char*> captions[] = {
        {"EV_NAME", "Tournament name"},   {"GM_NAME", "Event name"},          {"NO_ROUNDS", "Rounds"},
        {"START_ROUND", "Start round"},   {"PLYERS_PER_TM", "Players per team"}, {"FLIGHTS", "Flights"},
        {"NINER", "Nine hole rounds"},    {"MULT_COURSE", "Courses"},         {"HDCP_TYP", "Handicaps"},
        {"HDCP_PCT", "Handicaps"},        {"HDCP_PCT_W", "Handicaps"},        {"TMCAP_PCENT", "Handicaps"},
        {"AVG_HDCP", "Handicaps"},        {"RAT_ADJ", "Handicaps"},           {"CAPOFFLOW", "Handicaps"},
        {"QUOTABASE", "Quota base"},      {"SKINS", "Skins"},                 {"NETSKINS", "Skins"},
        {"TM_SKINS", "Skins"},            {"SKIN_SPAN_TEE", "Skins"},         {"SKINVALIDATE", "Skins"},
        {"JUNK", "Junk"},                 {"TM_JUNK", "Junk"},                {"IND_GRS", "Individual results"},
        {"IND_NET", "Individual results"}, {"PARBETTER", "Par or better"},    {"TRUNKDOLL", "Results options"},
        {"ROUNDDOLL", "Results options"}, {"RP_RESULTS", "Results options"},  {"FBNINES", "Results options"},
        {"BLIND", "Blind draw"},          {"NOTE_WALKERS", "Walkers"},        {"RND_ROBIN", "Round robin"},
        {"TR_OR_RND", "Round robin"},     {"POST_SCORES", "Post scores"},     {"FLVSFLONLY", "Flight vs flight"},
        {"SPONSOR", "Sponsor"},           {"LEAGUE", "League round"},         {"LEAGRND", "League round"},
        {"LEAGTEEBOX", "League round"}};
    for (const auto& [name, caption] : captions)
        if (column == QLatin1String(name))
            return QString::fromLatin1(caption);
    // Columns missing from the table fall back by the shape of their name, and anything else,
    // unknown names included, reads "Courses".
    if (column.startsWith(QLatin1String("F_OR_B")))
        return QStringLiteral("Nine hole rounds");
    if (column.endsWith(QLatin1String("_FORMAT")))
        return QStringLiteral("Formats");
    return QStringLiteral("Courses"); // R1_COURSE .. Z6_COURSE
}

} // namespace

RowValues eventValues(const EventRecord& row)
{
    RowValues values;
    // mid(3) skips PLYFLD, PLYFLDNO and TOURN_NO, so only the two names and the integer columns
    // are compared and written.
    for (const QString& column : eventColumns().mid(3))
        values.append({column, row.value(column)});
    return values;
}

TournamentKey templateTournament()
{
    // A fixed key that is kept out of the tournament list, refused by deleteTournament, reserved
    // by nextNumber and read for template flight names.
    return {QDate(1955, 6, 16), 0};
}

std::optional<EventRecord> EventRepository::load(const TournamentKey& key, int tournNo, QString* error) const
{
    // A failed query and a missing row both return nullopt; error is cleared first, so any text
    // left in it afterwards comes from the query.
    if (error)
        error->clear();
    const auto rows = m_dm.rows(QStringLiteral("SELECT %1 FROM EVENT WHERE PLYFLD = ? AND PLYFLDNO = ? AND TOURN_NO = ?")
                                    .arg(columnList()),
                                {key.plyfld, key.plyfldno, tournNo}, error);
    if (!rows || rows->isEmpty())
        return std::nullopt;
    EventRecord record;
    const QSqlRecord& row = rows->front();
    // Columns are read by name in eventColumns order and stored through setValue, which keeps NULL
    // columns as nullopt.
    for (const QString& column : eventColumns())
        record.setValue(column, row.value(column));
    return record;
}

bool EventRepository::insert(const EventRecord& row, QString* error)
{
    const QStringList& columns = eventColumns();
    // There is one placeholder per column, so with n columns the list reads "?, ?, ..." n times,
    // bound to valuesOf in the same order.
    const QString marks = QStringList(columns.size(), QStringLiteral("?")).join(QStringLiteral(", "));
    return m_dm.exec(QStringLiteral("INSERT INTO EVENT (%1) VALUES (%2)").arg(columnList(), marks),
                     valuesOf(row, columns), error);
}

bool EventRepository::update(const EventRecord& read, const EventRecord& typed, const EventRecord& now,
                             std::optional<EventRecord>* storedMeanwhile, QString* error)
{
    // read is the row as loaded and typed is the editor's version, whose key and TOURN_NO select
    // the row; the values of now are handed to changedColumnWrites as the stored ones.
    const RowValues before = eventValues(read);
    const RowValues stored = eventValues(now);
    const ChangedColumnsSave save{
        .table = QStringLiteral("EVENT"),
        .keyCondition = QStringLiteral("PLYFLD = ? AND PLYFLDNO = ? AND TOURN_NO = ?"),
        .keyValues = {typed.key.plyfld, typed.key.plyfldno, typed.tournNo},
        .columns = changedColumnWrites(before, eventValues(typed), &stored),
        .goneMessage = QStringLiteral("The event is no longer stored."),
        .reloadOnConflict = [&](QString* why) -> std::optional<QString> {
            // On a conflict the row is loaded again, and a failed or missing reload gives nullopt.
            // Otherwise the reloaded row goes to storedMeanwhile when one is given, and the
            // message compares what was read with what is stored now, naming each area by
            // eventFieldCaption.
            const std::optional<EventRecord> meanwhile = load(typed.key, typed.tournNo, why);
            if (!meanwhile)
                return std::nullopt;
            if (storedMeanwhile)
                *storedMeanwhile = meanwhile;
            return changedElsewhereMessage(QStringLiteral("tournament"), before, eventValues(*meanwhile),
                                           eventFieldCaption);
        }};
    return saveChangedColumns(m_dm, save, error);
}

bool EventRepository::commit(QString* error)
{
    return m_dm.commitRetaining(error);
}

std::optional<std::vector<TournamentListEntry>> EventRepository::tournaments(QString* error) const
{
    std::vector<TournamentListEntry> list;
    const TournamentKey hidden = templateTournament();
    const bool ok = m_dm.forEachRow(
        QStringLiteral("SELECT EV_NAME, PLYFLD, PLYFLDNO FROM EVENT WHERE TOURN_NO = 0 "
                       "ORDER BY PLYFLD DESC, PLYFLDNO DESC"),
        {},
        [&](const QSqlRecord& row) {
            // Only main event rows (TOURN_NO 0) are read, newest date first and the higher number
            // first within a date, and the template key is skipped. A query failure gives nullopt,
            // not a partial list.
            TournamentListEntry entry{{row.value(1).toDate(), row.value(2).toInt()}, row.value(0).toString()};
            if (entry.key != hidden)
                list.push_back(entry);
            return true;
        },
        error);
    if (!ok)
        return std::nullopt;
    return list;
}

std::optional<std::vector<GameListEntry>> EventRepository::games(const TournamentKey& key, QString* error) const
{
    std::vector<GameListEntry> list;
    const bool ok = m_dm.forEachRow(
        QStringLiteral("SELECT TOURN_NO, GM_NAME FROM EVENT WHERE PLYFLD = ? AND PLYFLDNO = ? ORDER BY TOURN_NO"),
        key.bindValues(),
        [&list](const QSqlRecord& row) {
            // Every game of the tournament is listed in TOURN_NO order, so the main event (0)
            // comes first.
            list.push_back({row.value(0).toInt(), row.value(1).toString()});
            return true;
        },
        error);
    if (!ok)
        return std::nullopt;
    return list;
}

std::optional<int> EventRepository::nextNumber(const QDate& date, QString* error) const
{
    // The search starts at the count of EVENT rows on the date, games included; an invalid count
    // fails the whole call.
    const QVariant count =
        m_dm.scalar(QStringLiteral("SELECT COUNT(*) FROM EVENT WHERE PLYFLD = ?"), {date}, error);
    if (!count.isValid())
        return std::nullopt;
    // Every number that some table holds on that date; a leftover row must never join a new tournament.
    QStringList used;
    // One SELECT per table is joined by UNION, each with its own date placeholder, hence one bound
    // date per table.
    for (const QString& table : tournamentTables() + QStringList{QStringLiteral("HDCP")})
        used << QStringLiteral("SELECT PLYFLDNO FROM %1 WHERE PLYFLD = ?").arg(table);
    std::vector<int> numbers;
    QVariantList dates(used.size(), date);
    const bool ok = m_dm.forEachRow(used.join(QStringLiteral(" UNION ")), dates,
                                    [&numbers](const QSqlRecord& row) {
                                        if (!row.value(0).isNull())
                                            numbers.push_back(row.value(0).toInt());
                                        return true;
                                    },
                                    error);
    if (!ok)
        return std::nullopt;
    // The template's number is taken on its own date even before the template has rows.
    if (date == templateTournament().plyfld)
        numbers.push_back(templateTournament().plyfldno);
    // The number steps up past every used one. Example: two EVENT rows on the date give a start of
    // 2; with 2 held in EVENT and 3 left over in SCORES, 4 is returned.
    int number = count.toInt();
    while (std::find(numbers.begin(), numbers.end(), number) != numbers.end())
        ++number;
    return number;
}

bool EventRepository::rename(const TournamentKey& key, const QString& name, QString* error)
{
    const WriteWaitShown waiting(m_dm);
    // There is no TOURN_NO filter, so every game of the tournament gets the new name, committed at
    // once.
    if (!m_dm.exec(QStringLiteral("UPDATE EVENT SET EV_NAME = ? WHERE PLYFLD = ? AND PLYFLDNO = ?"),
                   {name, key.plyfld, key.plyfldno}, error))
        return false;
    return m_dm.commitRetaining(error);
}

bool EventRepository::deleteTournament(const TournamentKey& key, QString* error)
{
    // The template is refused before any write, with a message saying why.
    if (key == templateTournament()) {
        if (error)
            *error = QStringLiteral("The template tournament cannot be deleted.");
        return false;
    }
    return runWriteUnit(
        m_dm,
        [&](QString* why) {
            // Inside runWriteUnit each table is deleted in turn; the first failed delete, or a
            // false from afterTableDeleted, ends the loop with false.
            for (const QString& table : tournamentTables()) {
                if (!m_dm.exec(QStringLiteral("DELETE FROM %1 WHERE PLYFLD = ? AND PLYFLDNO = ?").arg(table),
                               key.bindValues(), why))
                    return false;
                if (afterTableDeleted && !afterTableDeleted(table)) {
                    if (why)
                        *why = QStringLiteral("Deleting the tournament's rows of %1 failed.").arg(table);
                    return false;
                }
            }
            return true;
        },
        error);
}

std::array<QString, 16> EventRepository::flightNames(const TournamentKey& key) const
{
    // The name is qualified to call the free function rather than this member; the template's rows
    // fill the letters the tournament lacks.
    return pinvale::flightNames(flightRows(m_dm, key), flightRows(m_dm, templateTournament()));
}

int EventRepository::mainEventEntries(const TournamentKey& key) const
{
    // Calls the COUNTER procedure with the key and two zeros; errors are not reported, and a
    // failed call reads as 0.
    return m_dm.scalar(QStringLiteral("EXECUTE PROCEDURE COUNTER(?, ?, ?, ?)"), {key.plyfld, key.plyfldno, 0, 0})
        .toInt();
}

std::pair<int, int> EventRepository::netRowCounts(const TournamentKey& key) const
{
    // Returns a pair of SCORES row counts, for NET 1 and for NET 2; a failed query counts as 0.
    const auto count = [&](int net) {
        return m_dm
            .scalar(QStringLiteral("SELECT COUNT(*) FROM SCORES WHERE PLYFLD = ? AND PLYFLDNO = ? AND NET = ?"),
                    {key.plyfld, key.plyfldno, net})
            .toInt();
    };
    return {count(1), count(2)};
}

std::vector<CourseListEntry> EventRepository::courses(QString* error) const
{
    QStringList columns{QStringLiteral("ID"), QStringLiteral("NAME"), QStringLiteral("SLOPE")};
    // After ID, NAME and SLOPE comes one par column per hole, so hole h is at field 2 + h.
    for (int hole = 1; hole <= kHoleCount; ++hole)
        columns << parColumn(hole);
    std::vector<CourseListEntry> list;
    // Courses come ordered by name, and by ID among equal names.
    m_dm.forEachRow(QStringLiteral("SELECT %1 FROM COURSE ORDER BY NAME, ID").arg(columns.join(QStringLiteral(", "))),
                    {},
                    [&list](const QSqlRecord& row) {
                        CourseListEntry entry{row.value(0).toInt(), row.value(1).toString(),
                                              optionalInt(row.value(2)), {}};
                        for (int hole = 1; hole <= kHoleCount; ++hole)
                            entry.par[hole - 1] = optionalInt(row.value(2 + hole));
                        list.push_back(entry);
                        return true;
                    },
                    error);
    return list;
}

} // namespace pinvale

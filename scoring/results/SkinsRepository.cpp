/*
 * Reads and writes one tournament's skins and junk settings on RESULTS rows and the junk values on
 * SCORES rows, and serves the skins calculator with decided holes, team members and a mixed-team
 * check. Column names come from fixed name tables and are joined into select lists or "column = ?"
 * assignment lists. settingsColumns and settingsValues walk rounds and course groups in the same
 * nested order, so the select, the reader and the update line up column by column. The key's bound
 * values fill the PLYFLD and PLYFLDNO placeholders of every statement. DatabaseSkinSource builds
 * one SkinProcedure per skin family and game on first use and reuses it for later holes.
 */
#include "scoring/results/SkinsRepository.h"

#include "core/database/TDM.h"

#include <QSqlRecord>
#include <QStringList>
#include <QVariant>

namespace pinvale::results {
namespace {

// Every settings column whose name depends on a round or a course group comes from these tables.
constexpr std::array<const char*, kRoundCount> kRoundBox{"R1", "R2", "R3", "R4", "R5", "R6"};
constexpr std::array<const char*, kRoundCount> kGrossPurse{"GPURSE_R1", "GPURSE_R2", "GPURSE_R3", "GPURSE_R4", "GPURSE_R5", "GPURSE_R6"};
constexpr std::array<const char*, kRoundCount> kNetPurse{"NPURSE_R1", "NPURSE_R2", "NPURSE_R3", "NPURSE_R4", "NPURSE_R5", "NPURSE_R6"};
constexpr std::array<const char*, kRoundCount> kJunkPurse{"J1_PURSE", "J2_PURSE", "J3_PURSE", "J4_PURSE", "J5_PURSE", "J6_PURSE"};
constexpr std::array<const char*, kRoundCount> kJunkCount{"J1_COUNT", "J2_COUNT", "J3_COUNT", "J4_COUNT", "J5_COUNT", "J6_COUNT"};
// Index k of the group tables is course group k + 1 (C1 .. C4); the inner index of the purse
// tables is the round, as in the round tables above.
constexpr std::array<const char*, 4> kGroupBox{"C1", "C2", "C3", "C4"};
constexpr std::array<std::array<const char*, kRoundCount>, 4> kGroupGrossPurse{{
    {"C1_GPURSE_R1", "C1_GPURSE_R2", "C1_GPURSE_R3", "C1_GPURSE_R4", "C1_GPURSE_R5", "C1_GPURSE_R6"},
    {"C2_GPURSE_R1", "C2_GPURSE_R2", "C2_GPURSE_R3", "C2_GPURSE_R4", "C2_GPURSE_R5", "C2_GPURSE_R6"},
    {"C3_GPURSE_R1", "C3_GPURSE_R2", "C3_GPURSE_R3", "C3_GPURSE_R4", "C3_GPURSE_R5", "C3_GPURSE_R6"},
    {"C4_GPURSE_R1", "C4_GPURSE_R2", "C4_GPURSE_R3", "C4_GPURSE_R4", "C4_GPURSE_R5", "C4_GPURSE_R6"}}};
constexpr std::array<std::array<const char*, kRoundCount>, 4> kGroupNetPurse{{
    {"C1_NPURSE_R1", "C1_NPURSE_R2", "C1_NPURSE_R3", "C1_NPURSE_R4", "C1_NPURSE_R5", "C1_NPURSE_R6"},
    {"C2_NPURSE_R1", "C2_NPURSE_R2", "C2_NPURSE_R3", "C2_NPURSE_R4", "C2_NPURSE_R5", "C2_NPURSE_R6"},
    {"C3_NPURSE_R1", "C3_NPURSE_R2", "C3_NPURSE_R3", "C3_NPURSE_R4", "C3_NPURSE_R5", "C3_NPURSE_R6"},
    {"C4_NPURSE_R1", "C4_NPURSE_R2", "C4_NPURSE_R3", "C4_NPURSE_R4", "C4_NPURSE_R5", "C4_NPURSE_R6"}}};

// The tables hold plain column names, so a Latin-1 conversion gives them unchanged.
QString name(const char* column)
{
    return QString::fromLatin1(column);
}

int intOf(const QSqlRecord& row, const QString& column)
{
    // A column the record lacks gives an invalid QVariant, which also converts to 0, so every
    // reader below falls back to 0 or false rather than failing.
    return row.value(column).toInt(); // empty reads as 0
}

// The settings columns in one order, for the select and the update.
QStringList settingsColumns()
{
    // Order: the three flags, then each round's box, gross purse and net purse, then each group's
    // box followed by that group's gross and net purse for every round. For six rounds that is 3 +
    // 6 × 3 + 4 × (1 + 6 × 2) = 73 columns.
    QStringList columns{QStringLiteral("GRSSKINS"), QStringLiteral("NETSKINS"), QStringLiteral("FLIGHTED_SKINS")};
    for (int r = 0; r < kRoundCount; ++r)
        columns << name(kRoundBox[r]) << name(kGrossPurse[r]) << name(kNetPurse[r]);
    for (int k = 0; k < 4; ++k) {
        columns << name(kGroupBox[k]);
        for (int r = 0; r < kRoundCount; ++r)
            columns << name(kGroupGrossPurse[k][r]) << name(kGroupNetPurse[k][r]);
    }
    return columns;
}

QVariantList settingsValues(const SkinsSettings& s, bool team)
{
    // A team row always stores GRSSKINS as 1, whatever s.gross holds; booleans are written as 0 or
    // 1 to match the readers' == 1 tests.
    QVariantList values{team || s.gross ? 1 : 0, s.net ? 1 : 0, s.withinFlights ? 1 : 0};
    // Must follow settingsColumns exactly: saveSettings binds these positionally against its
    // assignment list, and one value out of step shifts every later column.
    for (std::size_t r = 0; r < kRoundCount; ++r)
        values << (s.rounds[r] ? 1 : 0) << s.grossPurse[r] << s.netPurse[r];
    for (std::size_t k = 0; k < 4; ++k) {
        values << (s.groups[k] ? 1 : 0);
        for (std::size_t r = 0; r < kRoundCount; ++r)
            values << s.groupGrossPurse[k][r] << s.groupNetPurse[k][r];
    }
    return values;
}

QStringList junkColumns()
{
    // Both purse-kind flags plus each round's purse and count; readJunk selects these, while
    // saveJunk builds its own list without the counts.
    QStringList columns{QStringLiteral("JUNK_SKINS"), QStringLiteral("JNET_SKINS")};
    for (int r = 0; r < kRoundCount; ++r)
        columns << name(kJunkPurse[r]) << name(kJunkCount[r]);
    return columns;
}

// Turns [A, B] into "A = ?, B = ?" for an UPDATE whose values are bound in the same order as the
// columns.
QString assignments(const QStringList& columns)
{
    QStringList sets;
    for (const QString& column : columns)
        sets << column + QStringLiteral(" = ?");
    return sets.join(QStringLiteral(", "));
}

SkinsSettings settingsFrom(const QSqlRecord& row)
{
    SkinsSettings s;
    // A flag counts as set only when stored as exactly 1; 0, null or any other number reads as
    // false.
    s.gross = intOf(row, QStringLiteral("GRSSKINS")) == 1;
    // storedNet keeps the raw NETSKINS integer alongside the boolean in net, which is true for 1
    // only.
    s.storedNet = intOf(row, QStringLiteral("NETSKINS"));
    s.net = s.storedNet == 1;
    s.withinFlights = intOf(row, QStringLiteral("FLIGHTED_SKINS")) == 1;
    for (std::size_t r = 0; r < kRoundCount; ++r) {
        s.rounds[r] = intOf(row, name(kRoundBox[r])) == 1;
        s.grossPurse[r] = intOf(row, name(kGrossPurse[r]));
        s.netPurse[r] = intOf(row, name(kNetPurse[r]));
    }
    for (std::size_t k = 0; k < 4; ++k) {
        s.groups[k] = intOf(row, name(kGroupBox[k])) == 1;
        for (std::size_t r = 0; r < kRoundCount; ++r) {
            s.groupGrossPurse[k][r] = intOf(row, name(kGroupGrossPurse[k][r]));
            s.groupNetPurse[k][r] = intOf(row, name(kGroupNetPurse[k][r]));
        }
    }
    return s;
}

JunkSettings junkFrom(const QSqlRecord& row)
{
    JunkSettings junk;
    // JUNK_SKINS is tested first, so when both flags are 1 the kind is GrossSkins; neither set,
    // nulls included, gives Own.
    junk.purse = intOf(row, QStringLiteral("JUNK_SKINS")) == 1   ? JunkPurse::GrossSkins
                 : intOf(row, QStringLiteral("JNET_SKINS")) == 1 ? JunkPurse::NetSkins
                                                                 : JunkPurse::Own;
    for (std::size_t r = 0; r < kRoundCount; ++r) {
        junk.purses[r] = intOf(row, name(kJunkPurse[r]));
        junk.counts[r] = intOf(row, name(kJunkCount[r]));
    }
    return junk;
}

} // namespace

RowRead<SkinsSettings> SkinsRepository::readSettings(int code) const
{
    // The select list is the settingsColumns order; settingsFrom then reads each column by name
    // from the record readResultsRow gives it.
    return readResultsRow<SkinsSettings>(m_dm, m_key, code, settingsColumns().join(QStringLiteral(", ")),
                                         settingsFrom);
}

bool SkinsRepository::saveSettings(int code, const SkinsSettings& settings, bool team, QString* error) const
{
    // An UPDATE only, so with no row for this key and code nothing is written. Placeholders fill
    // in order: the settings values, the key's values for PLYFLD and PLYFLDNO, then code for
    // TOURN_NO.
    return m_dm.exec(QStringLiteral("UPDATE RESULTS SET %1 WHERE PLYFLD = ? AND PLYFLDNO = ? AND TOURN_NO = ?")
                         .arg(assignments(settingsColumns())),
                     settingsValues(settings, team) << m_key.bindValues() << code, error);
}

RowRead<JunkSettings> SkinsRepository::readJunk(int code) const
{
    return readResultsRow<JunkSettings>(m_dm, m_key, code, junkColumns().join(QStringLiteral(", ")), junkFrom);
}

bool SkinsRepository::saveJunk(int code, const JunkSettings& junk, QString* error) const
{
    // The counts are left out, so saving the purse kind and purses never overwrites J<r>_COUNT;
    // writeJunkCount is what writes them.
    QStringList columns{QStringLiteral("JUNK_SKINS"), QStringLiteral("JNET_SKINS")};
    // GrossSkins stores 1, 0 and NetSkins 0, 1; Own stores 0, 0, which junkFrom reads back as Own.
    QVariantList values{junk.purse == JunkPurse::GrossSkins ? 1 : 0, junk.purse == JunkPurse::NetSkins ? 1 : 0};
    for (std::size_t r = 0; r < kRoundCount; ++r) {
        columns << name(kJunkPurse[r]);
        values << junk.purses[r];
    }
    return m_dm.exec(QStringLiteral("UPDATE RESULTS SET %1 WHERE PLYFLD = ? AND PLYFLDNO = ? AND TOURN_NO = ?")
                         .arg(assignments(columns)),
                     values << m_key.bindValues() << code, error);
}

bool SkinsRepository::writeJunkCount(int code, int round, int count, QString* error) const
{
    // round is 1-based; out of range returns false before any statement runs, leaving error
    // untouched.
    if (!isRound(round))
        return false;
    // Round 3 picks kJunkCount[2], giving "UPDATE RESULTS SET J3_COUNT = ? WHERE ..."; only the
    // column name is spliced in, and the count is bound.
    return m_dm.exec(QStringLiteral("UPDATE RESULTS SET %1 = ? WHERE PLYFLD = ? AND PLYFLDNO = ? AND TOURN_NO = ?")
                         .arg(name(kJunkCount[static_cast<std::size_t>(round - 1)])),
                     QVariantList{count} << m_key.bindValues() << code, error);
}

std::optional<std::vector<JunkLine>> SkinsRepository::junkLines(const QString& sql, const QVariantList& values,
                                                               QString* error) const
{
    std::vector<JunkLine> lines;
    const bool read = m_dm.forEachRow(
        sql, values,
        [&lines](const QSqlRecord& row) {
            // Columns are read by position, so every select passed here must give id, name and
            // junk in that order; a null junk becomes nullopt, keeping a blank cell apart from 0.
            lines.push_back({row.value(0).toInt(), row.value(1).toString(),
                             row.value(2).isNull() ? std::nullopt : std::optional<int>(row.value(2).toInt())});
            return true;
        },
        error);
    // A failed read returns nullopt, never the lines gathered before the failure.
    if (!read)
        return std::nullopt;
    return lines;
}

// Bound in order: the key, the round, TEAM_PLYERID to leave out the team row, then CUT_MARK for
// the NOT EXISTS test on CX0; ordered by name, then id, so equal names keep a fixed order.
std::optional<std::vector<JunkLine>> SkinsRepository::playerJunk(int round, QString* error) const
{
    // A player withdrawn from the round or cut before it carries the cut's mark on his rows of the round.
    return junkLines(QStringLiteral("SELECT S.PLYERID, S.ZNAME, S.JUNK FROM SCORES S WHERE S.PLYFLD = ? AND "
                                    "S.PLYFLDNO = ? AND S.NET = 2 AND S.RNDNO = ? AND S.PLYERID <> ? AND NOT EXISTS "
                                    "(SELECT 1 FROM SCORES C WHERE C.PLYFLD = S.PLYFLD AND C.PLYFLDNO = S.PLYFLDNO "
                                    "AND C.RNDNO = S.RNDNO AND C.PLYERID = S.PLYERID AND C.CX0 = ?) "
                                    "ORDER BY S.ZNAME, S.PLYERID"),
                     m_key.bindValues() << round << TEAM_PLYERID << CUT_MARK, error);
}

bool SkinsRepository::setPlayerJunk(int round, int playerId, std::optional<int> junk, QString* error) const
{
    // Writes only the player's NET = 2 row of the round, the row playerJunk lists; an empty junk
    // binds a typed null int, clearing the stored value.
    return m_dm.exec(QStringLiteral("UPDATE SCORES SET JUNK = ? WHERE PLYFLD = ? AND PLYFLDNO = ? AND NET = 2 "
                                    "AND RNDNO = ? AND PLYERID = ?"),
                     QVariantList{junk ? QVariant(*junk) : QVariant(QMetaType::fromType<int>())}
                         << m_key.bindValues() << round << playerId,
                     error);
}

// A is each team's TEAM_PLYERID row, the one holding the team's junk; B is its members with NET =
// 0 and the position column at 1, the smallest name among them labelling the team. The EXISTS
// keeps a team only while a member's CX0, null counted as 0, is not CUT_MARK; rows come ordered by
// that name, then team number.
std::optional<std::vector<JunkLine>> SkinsRepository::teamJunk(int game, int round, QString* error) const
{
    const QString team = teamColumn(game), position = positionColumn(game);
    // No team column for this game gives nullopt with no error text, which a caller cannot tell
    // from a failed read by the return value alone.
    if (team.isEmpty())
        return std::nullopt;
    // A team of which every player is withdrawn from the round or was cut before it is left out.
    return junkLines(QStringLiteral("SELECT A.%1, MIN(B.ZNAME), MIN(A.JUNK) FROM SCORES A JOIN SCORES B "
                                    "ON B.PLYFLD = A.PLYFLD AND B.PLYFLDNO = A.PLYFLDNO AND B.RNDNO = A.RNDNO AND "
                                    "B.%1 = A.%1 WHERE A.PLYFLD = ? AND A.PLYFLDNO = ? AND A.RNDNO = ? AND "
                                    "A.PLYERID = ? AND B.PLYERID <> ? AND B.NET = 0 AND B.%2 = 1 AND EXISTS "
                                    "(SELECT 1 FROM SCORES P WHERE P.PLYFLD = A.PLYFLD AND P.PLYFLDNO = A.PLYFLDNO "
                                    "AND P.RNDNO = A.RNDNO AND P.%1 = A.%1 AND P.PLYERID <> ? AND P.NET = 0 AND "
                                    "COALESCE(P.CX0, 0) <> ?) GROUP BY A.%1 ORDER BY 2, 1")
                         .arg(team, position),
                     m_key.bindValues() << round << TEAM_PLYERID << TEAM_PLYERID << TEAM_PLYERID << CUT_MARK,
                     error);
}

std::optional<int> SkinsRepository::lastScoredRound(int first, int last, QString* error) const
{
    // H_TOT IS NOT NULL is what counts as a posted score; MAX over no matching rows gives SQL
    // NULL.
    const QVariant round = m_dm.scalar(QStringLiteral("SELECT MAX(RNDNO) FROM SCORES WHERE PLYFLD = ? AND PLYFLDNO = ? "
                                                      "AND RNDNO BETWEEN ? AND ? AND NET = 0 AND PLYERID > 0 AND "
                                                      "H_TOT IS NOT NULL"),
                                       m_key.bindValues() << first << last, error);
    // Both an invalid and a null result give nullopt, so "no scored round" and a failed read
    // differ only in the error text.
    if (!round.isValid() || round.isNull())
        return std::nullopt;
    return round.toInt();
}

bool SkinsRepository::setTeamJunk(int game, int round, int team, std::optional<int> junk, QString* error) const
{
    const QString column = teamColumn(game);
    // False without error text when the game has no team column; the update hits only the team's
    // TEAM_PLYERID row, the row teamJunk reads its junk from.
    if (column.isEmpty())
        return false;
    // Bookkeeping (DUMMY 1): the score triggers pass over a junk change.
    return m_dm.exec(QStringLiteral("UPDATE SCORES SET JUNK = ?, DUMMY = 1 WHERE PLYFLD = ? AND PLYFLDNO = ? "
                                    "AND RNDNO = ? AND %1 = ? AND PLYERID = ?")
                         .arg(column),
                     QVariantList{junk ? QVariant(*junk) : QVariant(QMetaType::fromType<int>())}
                         << m_key.bindValues() << round << team << TEAM_PLYERID,
                     error);
}

// Keeps a reference to dm, so the TDM must outlive this source and the procedures it builds.
DatabaseSkinSource::DatabaseSkinSource(TDM& dm, TournamentKey key) : m_dm(dm), m_key(std::move(key)) {}

DatabaseSkinSource::~DatabaseSkinSource() = default;

std::optional<SkinHole> DatabaseSkinSource::hole(SkinFamily family, int game, const SkinField& field, int hole,
                                                 QString* error)
{
    // Checked before m_procedures is indexed, whose game dimension has kGameCount entries; the
    // message is set only when error is given.
    if (!isGame(game)) {
        if (error)
            *error = QStringLiteral("there is no game %1").arg(game);
        return std::nullopt;
    }
    // Cached per family and game: the first hole asked for a pair builds its procedure and later
    // holes reuse it. family is used as an index unchecked, so it must be below 3.
    auto& procedure = m_procedures[static_cast<std::size_t>(family)][static_cast<std::size_t>(game)];
    if (!procedure)
        procedure = std::make_unique<SkinProcedure>(m_dm, family, game);
    auto decided = procedure->hole(field, hole);
    // A hole the procedure cannot decide passes up its errorText; a decided hole leaves error
    // untouched.
    if (!decided && error)
        *error = procedure->errorText();
    return decided;
}

std::optional<std::vector<TeamMember>> DatabaseSkinSource::teamMembers(int game, int team, QString* error)
{
    const QString teamCol = teamColumn(game), position = positionColumn(game);
    if (teamCol.isEmpty())
        return std::nullopt;
    std::vector<TeamMember> members;
    // Grouped by PLYERID, since a player has a row for each round; MIN picks one name and
    // position, and rows come by position, then id, without the TEAM_PLYERID row.
    const bool read = m_dm.forEachRow(
        QStringLiteral("SELECT PLYERID, MIN(ZNAME), MIN(%2) FROM SCORES WHERE PLYFLD = ? AND PLYFLDNO = ? "
                       "AND %1 = ? AND PLYERID <> ? GROUP BY PLYERID ORDER BY 3, 1")
            .arg(teamCol, position),
        m_key.bindValues() << team << TEAM_PLYERID,
        [&members](const QSqlRecord& row) {
            // Only id and name are kept; the position only orders the members.
            members.push_back({row.value(0).toInt(), row.value(1).toString()});
            return true;
        },
        error);
    if (!read)
        return std::nullopt;
    return members;
}

std::optional<bool> DatabaseSkinSource::mixedTeams(int game, int round, QString* error)
{
    const QString teamCol = teamColumn(game);
    if (teamCol.isEmpty())
        return std::nullopt;
    // A team is mixed when its members that round span more than one COURSE_GRP; FIRST 1 stops at
    // the first such team, so a single row answers yes.
    const auto rows = m_dm.rows(QStringLiteral("SELECT FIRST 1 %1 FROM SCORES WHERE PLYFLD = ? AND PLYFLDNO = ? "
                                               "AND RNDNO = ? AND PLYERID <> ? AND %1 IS NOT NULL GROUP BY %1 "
                                               "HAVING COUNT(DISTINCT COURSE_GRP) > 1")
                                    .arg(teamCol),
                                m_key.bindValues() << round << TEAM_PLYERID, error);
    // A failed read gives nullopt, never false.
    if (!rows)
        return std::nullopt;
    return !rows->isEmpty();
}

} // namespace pinvale::results

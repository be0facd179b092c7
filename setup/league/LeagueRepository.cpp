/*
 * Reads and writes the LEAGUE rows through TDM and clears league data in LGSCORE, LEAGPARAMS and
 * HDCP. writtenColumns turns LeagueSettings into the column list a store writes; load fills `read`
 * with those columns as stored, and store compares read, typed and the current row so a column is
 * written only where no other connection has changed it. Every write runs inside runWriteUnit.
 */
#include "setup/league/LeagueRepository.h"

#include "core/database/TDM.h"
#include "setup/league/RosterRepository.h"
#include "core/database/WriteUnit.h"

#include <QSqlRecord>

namespace pinvale {

std::optional<QStringList> LeagueRepository::names(QString* error) const
{
    QStringList names;
    // Names come in ID order; if an ID in 0 to 9 has no row, later names shift down one place and
    // a list index no longer equals its ID.
    if (!m_dm.forEachRow(QStringLiteral("SELECT NAME FROM LEAGUE WHERE ID BETWEEN 0 AND 9 ORDER BY ID"), {},
                         [&names](const QSqlRecord& row) {
                             names << row.value(0).toString();
                             return true;
                         },
                         error))
        return std::nullopt;
    return names;
}

namespace {

// The columns a store writes, as it writes them from `settings`; NAME as stored when `name` holds none.
RowValues writtenColumns(const LeagueSettings& settings, const QVariant& storedName)
{
    // NUMTEAMS is derived from the stored divisions and teams per division when divisions are
    // used, e.g. 2 divisions of 5 teams write 10 whatever settings.numTeams holds.
    const int divs = storedDivisions(settings.divs);
    const int tpd = storedTeamsPerDivision(settings.tpd);
    const QString name = settings.name.left(kLeagueNameLength);
    // The name is cut to 32 characters; a blank or whitespace-only name writes storedName instead,
    // keeping the stored one.
    RowValues columns{{QStringLiteral("NAME"), name.trimmed().isEmpty() ? storedName : QVariant(name)},
                      {QStringLiteral("PPT"), settings.ppt},
                      {QStringLiteral("RNDS"), settings.rnds},
                      {QStringLiteral("DIVS"), divs},
                      {QStringLiteral("TPD"), tpd},
                      {QStringLiteral("KEEP_LAST"), settings.keepLast},
                      {QStringLiteral("HI_THROW"), settings.hiThrow},
                      {QStringLiteral("LO_THROW"), settings.loThrow},
                      {QStringLiteral("MFORMAT"), settings.openLeague ? 1 : 0},
                      {QStringLiteral("DIVISIONS"), settings.useDivisions ? 1 : 0},
                      {QStringLiteral("NUMTEAMS"), settings.useDivisions ? divs * tpd : settings.numTeams}};
    // One column per league round, holding the round type's integer value.
    for (int round = 1; round <= kLeagueRoundCount; ++round)
        columns.append({leagueRoundColumn(round), static_cast<int>(settings.roundTypes[round - 1])});
    return columns;
}

// The screen's name of what a column holds.
QString leagueFieldCaption(const QString& column)
{
    static const std::pair<const char*, const char*> captions[] = {
        {"NAME", "League name"},        {"PPT", "Players per team"},   {"RNDS", "Rounds"},
        {"DIVS", "Divisions"},          {"TPD", "Teams per division"}, {"KEEP_LAST", "Handicap formula"},
        {"HI_THROW", "Handicap formula"}, {"LO_THROW", "Handicap formula"}, {"MFORMAT", "Open league"},
        {"DIVISIONS", "Use divisions"}, {"NUMTEAMS", "Number of teams"}};
    for (const auto& [name, caption] : captions)
        if (column == QLatin1String(name))
            return QString::fromLatin1(caption);
    // Any column not in the table, which leaves the per-round columns, is captioned "Round types".
    return QStringLiteral("Round types");
}

} // namespace

std::optional<LeagueSettings> LeagueRepository::load(int id, RowValues& read, QString* error) const
{
    const auto found = m_dm.rows(QStringLiteral("SELECT * FROM LEAGUE WHERE ID = ?"), {id}, error);
    if (!found)
        return std::nullopt;
    // A missing row is a failure; the message shows id + 1, the league's one-based number.
    if (found->isEmpty()) {
        if (error)
            *error = QStringLiteral("League %1 is missing from the LEAGUE table.").arg(id + 1);
        return std::nullopt;
    }
    const LeagueSettings settings = leagueSettingsFromRow(found->front());
    // writtenColumns gives only the column names here; each value is then replaced by the row's
    // stored value, so `read` holds what is stored, not the normalised settings.
    read = writtenColumns(settings, settings.name);
    for (auto& [column, value] : read)
        value = found->front().value(column);
    return settings;
}

bool LeagueRepository::store(RowValues& read, const LeagueSettings& settings, std::optional<RowValues>* meanwhile,
                             QString* error)
{
    // NAME is the first column writtenColumns builds, so read.value(0).second is the stored name a
    // blank typed name falls back to.
    const RowValues typed = writtenColumns(settings, read.value(0).second);
    RowValues now;
    RowUpdateResult written;
    const bool stored = runWriteUnit(
        m_dm,
        [&](QString* why) {
            // The row is read again inside the unit so `now` is what the row holds at write time.
            if (!load(settings.id, now, why))
                return false;
            written = updateChangedColumns(m_dm, QStringLiteral("LEAGUE"), QStringLiteral("ID = ?"), {settings.id},
                                           changedColumnWrites(read, typed, &now), why);
            // Any result but Written fails the unit, including ChangedElsewhere.
            return written.kind == RowUpdateResult::Written;
        },
        error);
    if (stored) {
        // `read` becomes what was just written, so the next store compares against it.
        read = typed;
        return true;
    }
    if (written.kind != RowUpdateResult::ChangedElsewhere)
        return false;
    // The row is read again outside the failed unit to report what it holds now.
    if (!load(settings.id, now, error))
        return false;
    if (meanwhile)
        *meanwhile = now;
    if (error)
        *error = changedElsewhereMessage(QStringLiteral("league"), read, now, leagueFieldCaption);
    return false;
}

std::optional<LeagueSettings> LeagueRepository::load(int id, QString* error) const
{
    RowValues unused;
    return load(id, unused, error);
}

void LeagueRepository::keepTypingOver(RowValues& read, const LeagueSettings& typed, const RowValues& meanwhile)
{
    // NAME is again the first entry of `read`, giving writtenColumns the stored name for a blank
    // typed one.
    read = readUnderTyping(read, writtenColumns(typed, read.value(0).second), meanwhile);
}

bool LeagueRepository::clearPlayers(int id, QString* error)
{
    return runWriteUnit(
        m_dm,
        [&](QString* why) {
            // && stops at the first failure: tournaments are unlinked only after the roster is
            // deleted, and either failure fails the unit.
            return m_dm.exec(QStringLiteral("DELETE FROM LGSCORE WHERE LEAGUE = ?"), {id}, why)
                   && unlinkTournaments(m_dm, id, why);
        },
        error);
}

bool LeagueRepository::clearSeasonScores(int id, QString* error)
{
    QStringList zeroes;
    // Builds one "column = 0" term per league round, joined by commas into the SET list.
    for (int round = 1; round <= kLeagueRoundCount; ++round)
        zeroes << leagueResultColumn(round) + QStringLiteral(" = 0");
    return runWriteUnit(
        m_dm,
        [&](QString* why) {
            // Only the LGSCORE row whose PLYERID is TEAM_PLYERID is zeroed.
            return m_dm.exec(QStringLiteral("UPDATE LGSCORE SET %1 WHERE LEAGUE = ? AND PLYERID = ?")
                                 .arg(zeroes.join(u',')),
                             {id, TEAM_PLYERID}, why)
                   && m_dm.exec(QStringLiteral("DELETE FROM LEAGPARAMS WHERE ID = ?"), {id}, why);
        },
        error);
}

bool LeagueRepository::clearHandicapScores(int id, QString* error)
{
    return runWriteUnit(
        m_dm, [&](QString* why) { return m_dm.exec(QStringLiteral("DELETE FROM HDCP WHERE LEAGUE = ?"), {id}, why); },
        error);
}

} // namespace pinvale

#include "setup/league/LeagueRepository.h"

#include "core/database/TDM.h"
#include "setup/league/RosterRepository.h"
#include "core/database/WriteUnit.h"

#include <QSqlRecord>

namespace pinvale {

std::optional<QStringList> LeagueRepository::names(QString* error) const
{
    QStringList names;
    if (!m_dm.forEachRow(QStringLiteral("SELECT NAME FROM LEAGUE WHERE ID BETWEEN 0 AND 9 ORDER BY ID"), {},
                         [&names](const QSqlRecord& row) {
                             names << row.value(0).toString();
                             return true;
                         },
                         error))
        return std::nullopt;
    return names;
}

std::optional<LeagueSettings> LeagueRepository::load(int id, QString* error) const
{
    const auto found = m_dm.rows(QStringLiteral("SELECT * FROM LEAGUE WHERE ID = ?"), {id}, error);
    if (!found)
        return std::nullopt;
    if (found->isEmpty()) {
        if (error)
            *error = QStringLiteral("League %1 is missing from the LEAGUE table.").arg(id + 1);
        return std::nullopt;
    }
    return leagueSettingsFromRow(found->front());
}

bool LeagueRepository::store(const LeagueSettings& settings, QString* error)
{
    QStringList assignments{QStringLiteral("PPT = ?"),       QStringLiteral("RNDS = ?"),
                            QStringLiteral("DIVS = ?"),      QStringLiteral("TPD = ?"),
                            QStringLiteral("KEEP_LAST = ?"), QStringLiteral("HI_THROW = ?"),
                            QStringLiteral("LO_THROW = ?"),  QStringLiteral("MFORMAT = ?"),
                            QStringLiteral("DIVISIONS = ?"), QStringLiteral("NUMTEAMS = ?")};
    const int divs = storedDivisions(settings.divs);
    const int tpd = storedTeamsPerDivision(settings.tpd);
    QVariantList values{settings.ppt,
                        settings.rnds,
                        divs,
                        tpd,
                        settings.keepLast,
                        settings.hiThrow,
                        settings.loThrow,
                        settings.openLeague ? 1 : 0,
                        settings.useDivisions ? 1 : 0,
                        settings.useDivisions ? divs * tpd : settings.numTeams};
    for (int round = 1; round <= kLeagueRoundCount; ++round) {
        assignments << leagueRoundColumn(round) + QStringLiteral(" = ?");
        values << static_cast<int>(settings.roundTypes[round - 1]);
    }
    const QString name = settings.name.left(kLeagueNameLength);
    return runWriteUnit(
        m_dm,
        [&](QString* why) {
            if (!name.trimmed().isEmpty()
                && !m_dm.exec(QStringLiteral("UPDATE LEAGUE SET NAME = ? WHERE ID = ? AND NAME IS DISTINCT FROM ?"),
                              {name, settings.id, name}, why))
                return false;
            return m_dm.exec(QStringLiteral("UPDATE LEAGUE SET %1 WHERE ID = ?").arg(assignments.join(u',')),
                             values << settings.id, why);
        },
        error);
}

bool LeagueRepository::clearPlayers(int id, QString* error)
{
    return runWriteUnit(
        m_dm,
        [&](QString* why) {
            return m_dm.exec(QStringLiteral("DELETE FROM LGSCORE WHERE LEAGUE = ?"), {id}, why)
                   && unlinkTournaments(m_dm, id, why);
        },
        error);
}

bool LeagueRepository::clearSeasonScores(int id, QString* error)
{
    QStringList zeroes;
    for (int round = 1; round <= kLeagueRoundCount; ++round)
        zeroes << leagueResultColumn(round) + QStringLiteral(" = 0");
    return runWriteUnit(
        m_dm,
        [&](QString* why) {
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

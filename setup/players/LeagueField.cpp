/*
 * Builds a league round's main-event field from the league's roster rows. readLeagueRoster reads
 * the rows, planLeagueField lays them over the team codes that leagueTeamCodes walks from the
 * league shape and fills every missing slot with a blank, and importleague writes the plan through
 * FieldService inside one write unit, with the caller's tee-order step last. The rows the plan
 * cannot place are handed back so that unplacedMessage can list them.
 */
#include "setup/players/LeagueField.h"

#include "core/database/TDM.h"
#include "core/database/WriteUnit.h"
#include "setup/players/FieldService.h"

#include <QSqlRecord>

#include <algorithm>
#include <map>
#include <set>

namespace pinvale::players {

namespace {

// Position index 1..5 of a position code (1, 10..13); 0 for any other code.
int positionIndex(int code)
{
    // The captain's code maps to 1 and codes 10..13 to 2..5, so a team's slots are numbered 1..5
    // in position order.
    if (code == kCaptainPosition)
        return 1;
    return code >= 10 && code <= 13 ? code - 8 : 0;
}

int positionCode(int index)
{
    // Inverse of positionIndex: 1 gives the captain's code and 2..5 give 10..13 (3 gives 11).
    return index <= 1 ? kCaptainPosition : 8 + index;
}

} // namespace

int leagueCodeLimit(const LeagueShape& shape)
{
    // Teams per division is held at 1 or more, so the division and remainder below never divide by
    // zero.
    const int tpd = std::max(1, shape.teamsPerDivision);
    if (shape.divisions)
        return (std::max(1, shape.divs) - 1) * 10 + tpd;
    // Example without divisions: 10 teams, 4 per division gives 2 * 10 + 2 = 22. With divisions, 3
    // divisions of 4 give 2 * 10 + 4 = 24.
    return shape.teams / tpd * 10 + shape.teams % tpd;
}

std::vector<int> leagueTeamCodes(const LeagueShape& shape)
{
    const int limit = leagueCodeLimit(shape);
    const int tpd = std::max(1, shape.teamsPerDivision);
    std::vector<int> codes;
    for (int a = 0; a < limit;) {
        codes.push_back(a);
        ++a;
        // After the last team of a division the walk jumps to the next multiple of ten. With 4 per
        // division and limit 24 it yields 0..3, 10..13 and 20..23. With 10 or more per division no
        // code is skipped.
        if (tpd < 10 && a % 10 > tpd - 1)
            a = (a / 10 + 1) * 10;
    }
    return codes;
}

LeagueFieldPlan planLeagueField(const std::vector<LeagueRosterRow>& roster, const LeagueShape& shape,
                                int playersPerTeam)
{
    // The team size is held to 1..5, the slots positionIndex knows.
    const int ppt = std::clamp(playersPerTeam, 1, 5);
    const std::vector<int> codes = leagueTeamCodes(shape);
    const std::set<int> walked(codes.begin(), codes.end());
    std::map<std::pair<int, int>, const LeagueRosterRow*> placed;
    LeagueFieldPlan plan;
    for (const LeagueRosterRow& row : roster) {
        const int q = positionIndex(row.position);
        // The checks short-circuit, so only a row with a walked code and a position inside the
        // team claims its slot. A second row for the same slot fails the emplace and is unplaced.
        // Given the roster's order (team, position, id), the lowest id keeps a shared slot.
        if (!walked.count(row.teamCode) || q < 1 || q > ppt || !placed.emplace(std::pair{row.teamCode, q}, &row).second)
            plan.unplaced.push_back(row);
    }
    // Every walked code gets exactly ppt entries in position order, so the plan holds codes times
    // ppt entries whatever the roster holds.
    for (const int code : codes)
        for (int q = 1; q <= ppt; ++q) {
            const auto found = placed.find({code, q});
            if (found == placed.end())
                plan.entries.push_back({0, {}, false, code, positionCode(q)});
            else
                plan.entries.push_back({found->second->plyerid, found->second->name, found->second->female, code,
                                        positionCode(q)});
        }
    return plan;
}

QString unplacedMessage(const std::vector<LeagueRosterRow>& unplaced)
{
    // No unplaced rows gives an empty string, so there is nothing to report.
    if (unplaced.empty())
        return {};
    QStringList lines{QStringLiteral("These league players could not be placed in the field:")};
    for (const LeagueRosterRow& row : unplaced)
        lines << QStringLiteral("%1 (team code %2, position %3)").arg(row.name.trimmed()).arg(row.teamCode).arg(row.position);
    return lines.join(QLatin1Char('\n'));
}

std::optional<std::vector<LeagueRosterRow>> readLeagueRoster(TDM& dm, int league, QString* error)
{
    // NET = 0 and PLYERID <> -99 keep the players' rows and leave out the team rows. The inner
    // join drops roster rows that have no PLAYERS record.
    const auto found = dm.rows(QStringLiteral("SELECT L.PLYERID, L.T0_TM, L.T0_CP, P.PNAME, P.GENDER FROM LGSCORE L "
                                              "JOIN PLAYERS P ON P.ID = L.PLYERID WHERE L.LEAGUE = ? AND L.NET = 0 "
                                              "AND L.PLYERID <> -99 ORDER BY L.T0_TM, L.T0_CP, L.PLYERID"),
                               {league}, error);
    if (!found)
        return std::nullopt;
    std::vector<LeagueRosterRow> rows;
    for (const QSqlRecord& r : *found)
        rows.push_back({r.value(0).toInt(), r.value(1).toInt(), r.value(2).toInt(), r.value(3).toString().trimmed(),
                        r.value(4).toString().trimmed() == QLatin1String("F")});
    return rows;
}

std::optional<LeagueFieldOutcome> importleague(TDM& dm, FieldService& field, int league, const LeagueShape& shape,
                                               int playersPerTeam, QString* error,
                                               const std::function<bool(QString* error)>& teeOrder)
{
    // Checked before any write, so a missing orderer leaves the tournament untouched.
    if (!teeOrder) {
        if (error)
            *error = kNoLeagueNightOrder;
        return std::nullopt;
    }
    LeagueFieldOutcome outcome;
    const bool ok = runWriteUnit(
        dm,
        [&](QString* why) {
            const auto roster = readLeagueRoster(dm, league, why);
            if (!roster)
                return false;
            const LeagueFieldPlan plan = planLeagueField(*roster, shape, playersPerTeam);
            outcome.unplaced = plan.unplaced;
            QString failed;
            // A failed call is seen only through the error text, since the returned value alone
            // cannot tell failure from a number.
            int blank = dm.scalar(QStringLiteral("EXECUTE PROCEDURE COUNTER(?, ?, 10, 0)"), field.key().bindValues(),
                                  &failed)
                            .toInt();
            if (!failed.isEmpty()) {
                if (why)
                    *why = failed;
                return false;
            }
            for (const LeagueRosterRow& r : *roster)
                blank = std::max(blank, r.plyerid);
            // Raising to every roster id and to FIRST_NONMEMBER_ID - 1 makes the first blank id at
            // least FIRST_NONMEMBER_ID and clear of every roster player.
            blank = std::max(blank, FIRST_NONMEMBER_ID - 1);
            for (const PlannedEntry& e : plan.entries) {
                const int id = e.plyerid ? e.plyerid : ++blank;
                if (!field.addEntry(id, e.name, 0, 0.0, e.team, e.position, false, QStringLiteral("A"), ORDER_UNSET,
                                    ORDER_UNSET, e.female ? 1 : 0, 1, why))
                    return false;
                // Counts roster players and blanks alike.
                ++outcome.added;
            }
            // A false from the tee-order step fails the whole unit, together with the entries
            // added above.
            return teeOrder(why);
        },
        error);
    // outcome is filled inside the unit but handed back only when the unit succeeded.
    return ok ? std::optional<LeagueFieldOutcome>(outcome) : std::nullopt;
}

} // namespace pinvale::players

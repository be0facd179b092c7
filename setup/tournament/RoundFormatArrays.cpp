/*
 * Builds the per-hole team-score flags of the main event's rounds. fill_round_fmt_array reads each
 * round's format code from the main event's EVENT row. roundFormatFlags turns each played round's
 * code into per-hole, per-nine and Custom flags, asking customHoleCodes (procedure CUSTFRMT) for
 * the hole codes of a Custom round. assign copies the three arrays into the tournament fields.
 */
#include "setup/tournament/RoundFormatArrays.h"

#include "core/database/Domain.h"
#include "core/database/TDM.h"
#include "setup/tournament/FormatCodes.h"

#include <QStringList>

#include <algorithm>

namespace pinvale {

namespace {

// A NULL value or one that does not convert to an int gives no value, never 0.
std::optional<int> intOrEmpty(const QVariant& value)
{
    bool ok = false;
    const int number = value.toInt(&ok);
    return value.isNull() || !ok ? std::nullopt : std::optional<int>(number);
}

void markHole(RoundFormatFlags& flags, int round, int hole, bool teamScore)
{
    // Holes 0..8 are the front nine and 9..17 the back; for example, index 11 as a team-score hole
    // sets round_format_nines[round][1]. The nine flags are only ever set here, never cleared.
    flags.round_format[round][hole] = !teamScore;
    if (teamScore)
        flags.round_format_nines[round][hole < 9 ? 0 : 1] = true;
}

std::optional<QList<QSqlRecord>> mainEventCodes(TDM& dm, const TournamentFields& fields)
{
    QStringList columns;
    for (int round = 1; round <= kRoundCount; ++round)
        columns << roundFormatColumn(round);
    // A single query reads the format columns of every round, from 1 to kRoundCount.
    return dm.rows(QStringLiteral("SELECT %1 FROM EVENT WHERE PLYFLD = ? AND PLYFLDNO = ? AND TOURN_NO = ?")
                       .arg(columns.join(QStringLiteral(", "))),
                   {fields.plyfld, fields.plyfldno, kMainEvent});
}

HoleCodes customHoleCodes(TDM& dm, const TournamentFields& fields, int round)
{
    HoleCodes codes;
    const auto found = dm.rows(QStringLiteral("EXECUTE PROCEDURE CUSTFRMT(?, ?, ?, ?)"),
                               {fields.plyfld, fields.plyfldno, kMainEvent, round});
    // A failed or empty read leaves all 18 codes empty, which marks every hole individual.
    if (!found || found->isEmpty())
        return codes;
    const QSqlRecord& row = found->first();
    for (int hole = 1; hole <= kHoleCount; ++hole)
        codes[hole - 1] = intOrEmpty(row.value(QStringLiteral("F%1").arg(hole)));
    return codes;
}

void assign(TournamentFields& fields, const RoundFormatFlags& flags)
{
    fields.round_format = flags.round_format;
    fields.round_format_nines = flags.round_format_nines;
    fields.round_format_custom = flags.round_format_custom;
}

} // namespace

RoundFormatFlags roundFormatFlags(int playersPerTeam, int rounds, const std::array<std::optional<int>, 6>& codes,
                                  const std::function<HoleCodes(int round)>& customHoles)
{
    RoundFormatFlags flags;
    // Every hole starts individual, so unplayed rounds and rounds with no code keep that state.
    for (auto& round : flags.round_format)
        round.fill(true);
    // A negative round count plays nothing, and a count above kRoundCount stops at kRoundCount.
    const int played = std::clamp(rounds, 0, kRoundCount);
    for (int r = 0; r < played; ++r) {
        const std::optional<int> code = codes[r];
        if (!code)
            continue;
        // Only the last two digits select the format; for example, code 1203 is tested as 3.
        const bool teamScore = isTeamScoreFormat(playersPerTeam, *code % 100);
        for (int hole = 0; hole < kHoleCount; ++hole)
            markHole(flags, r, hole, teamScore);
        // A one-player Custom round has no team-score holes.
        if (playersPerTeam < 2 || *code != customFormatCode(playersPerTeam))
            continue;
        flags.round_format_custom[r] = true;
        // customHoles is called with the 1-based round number.
        const HoleCodes holes = customHoles(r + 1);
        for (int hole = 0; hole < kHoleCount; ++hole)
            markHole(flags, r, hole, holes[hole] && isTeamScoreHoleCode(playersPerTeam, *holes[hole]));
    }
    return flags;
}

bool fill_round_fmt_array(TDM& dm, TournamentFields& fields)
{
    const auto found = mainEventCodes(dm, fields);
    if (!found || found->isEmpty()) {
        // With 0 rounds, the empty callback is never called and all flags are reset.
        assign(fields, roundFormatFlags(fields.main_ppt, 0, {}, {}));
        return false;
    }
    std::array<std::optional<int>, 6> codes;
    // Only the first matching EVENT row supplies the codes.
    for (int round = 1; round <= kRoundCount; ++round)
        codes[round - 1] = intOrEmpty(found->first().value(roundFormatColumn(round)));
    assign(fields, roundFormatFlags(fields.main_ppt, fields.main_rnds, codes,
                                    [&](int round) { return customHoleCodes(dm, fields, round); }));
    return true;
}

} // namespace pinvale

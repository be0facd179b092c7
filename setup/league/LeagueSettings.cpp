/*
 * Builds LeagueSettings from a LEAGUE row, fitting each stored value to what the league screen's
 * boxes can show, and holds the rules those boxes share: the handicap formula check, the structure
 * choice lists, the team count and the round types. The number of divisions bounds the round
 * types. offeredTypeCount gives 1, 2 or 3, and the item list and every fitted type cut at that
 * count, so a CC stored for eight divisions reads back as DD in a one-division league.
 */
#include "setup/league/LeagueSettings.h"

#include <QSqlRecord>

#include <algorithm>

namespace pinvale {
namespace {

// Only a NULL column gives `empty`; a present value goes through toInt, so text that is not a
// number reads as 0.
int intOr(const QSqlRecord& row, const char* column, int empty)
{
    const QVariant value = row.value(QLatin1String(column));
    return value.isNull() ? empty : value.toInt();
}

// Four or eight divisions offer three types, two offer two, and one division (or any other count)
// offers only DD.
int offeredTypeCount(int divs)
{
    return divs >= 4 ? 3 : divs == 2 ? 2 : 1;
}

} // namespace

LeagueSettings leagueSettingsFromRow(const QSqlRecord& row)
{
    LeagueSettings settings;
    settings.id = intOr(row, "ID", 0);
    settings.name = row.value(QStringLiteral("NAME")).toString();
    // Values outside the boxes' ranges and lists show (and are stored back) as the boxes take them.
    settings.ppt = std::clamp(intOr(row, "PPT", 1), 1, 4);
    settings.rnds = std::clamp(intOr(row, "RNDS", 6), 6, kLeagueRoundCount);
    settings.divs = storedDivisions(intOr(row, "DIVS", 1));
    settings.tpd = storedTeamsPerDivision(intOr(row, "TPD", 6));
    settings.lastRnd = intOr(row, "LASTRND", 0);
    settings.openLeague = intOr(row, "MFORMAT", 0) >= 1;
    settings.useDivisions = intOr(row, "DIVISIONS", 1) >= 1;
    // With divisions the stored NUMTEAMS is ignored and the count follows the boxes: 2 divisions
    // of 8 give 16 teams.
    settings.numTeams =
        settings.useDivisions ? settings.divs * settings.tpd : std::clamp(intOr(row, "NUMTEAMS", 6), 6, 80);
    const QVariant keep = row.value(QStringLiteral("KEEP_LAST"));
    const QVariant hi = row.value(QStringLiteral("HI_THROW"));
    const QVariant lo = row.value(QStringLiteral("LO_THROW"));
    // Only a NULL takes the default; a stored 0 for keepLast is not defaulted but clamped up to 1.
    settings.keepLast = keep.isNull() ? 20 : std::clamp(keep.toInt(), 1, 20);
    settings.hiThrow = hi.isNull() ? 10 : std::clamp(hi.toInt(), 0, 10);
    settings.loThrow = lo.isNull() ? 0 : std::clamp(lo.toInt(), 0, 10);
    for (int round = 1; round <= kLeagueRoundCount; ++round)
        settings.roundTypes[round - 1] =
            roundTypeFromStored(row.value(leagueRoundColumn(round)).toInt(), settings.divs);
    return settings;
}

std::optional<QString> formulaProblem(int keepLast, int hiThrow, int loThrow)
{
    // Example: 20 kept minus 10 high and 0 low leaves 10, accepted; 10/10/0 leaves 0 and is
    // refused.
    if (keepLast - hiThrow - loThrow > 0)
        return std::nullopt;
    return QStringLiteral("Invalid HDCP formula. Scores kept must be greater than those removed.");
}

int storedDivisions(int chosen)
{
    return std::ranges::find(kDivisionChoices, chosen) != kDivisionChoices.end() ? chosen : kDivisionChoices[0];
}

int storedTeamsPerDivision(int chosen)
{
    return std::ranges::find(kTeamsPerDivisionChoices, chosen) != kTeamsPerDivisionChoices.end()
               ? chosen
               : kTeamsPerDivisionChoices[0];
}

int leagueTeamCount(const LeagueSettings& settings)
{
    return settings.useDivisions ? settings.divs * settings.tpd : settings.numTeams;
}

QStringList roundTypeItems(int divs)
{
    const QStringList all{QStringLiteral("DD"), QStringLiteral("XX"), QStringLiteral("CC")};
    return all.mid(0, offeredTypeCount(divs));
}

QStringList roundTypeLegend(int divs)
{
    QStringList lines{QStringLiteral("DD: within division")};
    if (divs == 2)
        lines << QStringLiteral("XX: inter-division");
    else if (divs >= 4)
        lines << QStringLiteral("XX: inter-conference") << QStringLiteral("CC: within conference and outside division");
    return lines;
}

RoundType fittedRoundType(RoundType type, int divs)
{
    return static_cast<int>(type) < offeredTypeCount(divs) ? type : RoundType::DD;
}

RoundType roundTypeFromStored(int stored, int divs)
{
    // Values outside 0..2 become DD before the cast, so the enum never holds a value without a
    // name.
    if (stored < 0 || stored > 2)
        return RoundType::DD;
    return fittedRoundType(static_cast<RoundType>(stored), divs);
}

int shownRoundBoxes(int rnds)
{
    return std::clamp(rnds, 6, kLeagueRoundCount);
}

} // namespace pinvale

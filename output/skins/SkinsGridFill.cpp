/*
 * Fills the two skins grids from a SkinHoleSource. fillSkinsGrids sizes both grids, writes the
 * headings and, with several course groups, each group's course title, then runs the gross, net
 * and team families through fillFamily, which asks the source for every hole of every group. The
 * first refused call stops the fill and leaves its error in the result. Only after a full fill are
 * the halves of families not run blanked and marked not selected.
 */
#include "output/skins/SkinsGridFill.h"

#include "output/skins/SkinsGridPlan.h"
#include "scoring/results/SkinsCalculator.h"

namespace pinvale::output {

namespace {

SkinField fieldOf(const SkinsGridRequest& request, int group)
{
    SkinField field;
    field.plyfld = request.key.plyfld;
    field.plyfldno = request.key.plyfldno;
    field.round = request.round;
    field.groupFrom = request.spanning ? 1 : group;
    field.groupTo = request.spanning ? 5 : group;
    const QString letter = flightLetter(request.flightPosition);
    field.flightFrom = letter.isEmpty() ? QChar(u'A') : letter[0];
    field.flightTo = letter.isEmpty() ? QChar(u'Z') : letter[0];
    field.netKind = request.netKind;
    return field;
}

// Runs one family over the 18 holes of every group into three columns (hole, skin, score) of a grid.
template <std::size_t N>
bool fillFamily(results::SkinHoleSource& source, const SkinsGridRequest& request, SkinFamily family,
                std::vector<std::array<QString, N>>& grid, std::size_t firstColumn, SkinsGrids& result)
{
    // One pass when spanning, else one per course group with at least one, so a count of 0 still
    // fills group 1.
    const int passes = request.spanning ? 1 : std::max(1, request.courseGroups);
    for (int group = 1; group <= passes; ++group) {
        const SkinField field = fieldOf(request, group);
        for (int hole = 1; hole <= 18; ++hole) {
            // Counted before the call, so a refused call is included in procedureCalls.
            ++result.procedureCalls;
            QString error;
            const auto skin = source.hole(family, request.game, field, hole, &error);
            if (!skin) {
                result.error = error;
                return false;
            }
            // The grid must already have the row: group 2 hole 5 lands on 19 + 1 + 5 = 25, which
            // the caller's skinsGridRows sizing provides.
            auto& row = grid[std::size_t(skinsRowOf(group, hole))];
            const QString par = request.holePar ? request.holePar(request.spanning ? 1 : group, hole) : QString();
            row[firstColumn] = skinsHoleText(hole, par);
            row[firstColumn + 1] = skinCellText(*skin);
            row[firstColumn + 2] = skinScoreText(*skin);
        }
    }
    return true;
}

// Clears rows 1..lastRow of the three columns from firstColumn, stopping at the grid's end, titles
// included; row 9 then carries the not-selected marker in the skin column.
template <std::size_t N>
void emptyHalf(std::vector<std::array<QString, N>>& grid, std::size_t firstColumn, int lastRow)
{
    for (int row = 1; row <= lastRow && row < int(grid.size()); ++row)
        for (std::size_t c = firstColumn; c < firstColumn + 3; ++c)
            grid[std::size_t(row)][c].clear();
    if (grid.size() > 9)
        grid[9][firstColumn + 1] = kNotSelected;
}

} // namespace

SkinsGrids fillSkinsGrids(results::SkinHoleSource& source, const SkinsGridRequest& request)
{
    SkinsGrids result;
    const int rows = skinsGridRows(request.courseGroups, request.spanning);
    // Titles appear only with several groups and no spanning, since otherwise the grid is one
    // block.
    const bool titles = !request.spanning && request.courseGroups > 1;
    const bool oneGroupIndividual = !request.gross && !request.net;

    // With neither gross nor net the individual grid is a single 20-row block, because fillFamily
    // never writes to it.
    result.individual.assign(std::size_t(oneGroupIndividual ? skinsGridRows(1, true) : rows), {});
    result.individual[0] = {QStringLiteral("Hole"), QStringLiteral("Gross Skin"), QStringLiteral("Scre"), QString(),
                            QStringLiteral("Hole"), QStringLiteral("Net Skin"), QStringLiteral("Scre")};
    result.team.assign(std::size_t(rows), {});
    result.team[0] = {QStringLiteral("Hole"),
                      request.playersPerTeam == 1 ? QStringLiteral("Format Skin") : QStringLiteral("Team Skin"),
                      QStringLiteral("Scre")};
    if (titles) {
        for (int group = 1; group <= request.courseGroups; ++group) {
            const QString text = request.courseText ? request.courseText(group) : QString();
            const auto titleRow = std::size_t(skinsRowOf(group, 0));
            // Only the individual grid can be shorter than the title row; the team grid always has
            // the full row count.
            if (titleRow < result.individual.size())
                result.individual[titleRow][1] = result.individual[titleRow][5] = text;
            result.team[titleRow][1] = text;
        }
    }

    // Each early return hands back the grids as filled so far, without the blanking below.
    if (request.gross && !fillFamily(source, request, SkinFamily::Gross, result.individual, 0, result))
        return result;
    if (request.net && !fillFamily(source, request, SkinFamily::Net, result.individual, 4, result))
        return result;
    const bool secondary = request.game != kMainEvent;
    // A secondary game always shows its team grid when teams have players; the main event does so
    // only with team skins.
    const bool teamShown = request.playersPerTeam > 0 && (secondary || request.teamSkins);
    if (teamShown && !fillFamily(source, request, SkinFamily::Team, result.team, 0, result))
        return result;

    if (!request.gross)
        emptyHalf(result.individual, 0, 20);
    if (!request.net)
        emptyHalf(result.individual, 4, 20);
    if (!request.teamSkins && !secondary)
        emptyHalf(result.team, 0, 19);
    return result;
}

} // namespace pinvale::output

// The skins window's grids filled from a scripted skins source: rows per course group, hole texts, tie counts and
// the halves of skins that are not selected.
#include "output/skins/SkinsGridFill.h"
#include "output/skins/SkinsGridPlan.h"
#include "scoring/results/SkinsCalculator.h"

#include <gtest/gtest.h>

#include <map>

using namespace pinvale;
using namespace pinvale::output;

namespace {

// Every hole of every family: a tie of (hole % 7) players on the low score 4, won outright where that is 1.
class ScriptedSource : public results::SkinHoleSource
{
public:
    // One entry per hole query, so the tests can check the family and the field ranges of every
    // call.
    std::vector<std::pair<SkinFamily, SkinField>> calls;

    std::optional<SkinHole> hole(SkinFamily family, int, const SkinField& field, int hole, QString*) override
    {
        calls.emplace_back(family, field);
        SkinHole skin;
        // For example, holes 7 and 14 give no scorer, holes 1, 8 and 15 an outright winner, and
        // hole 3 a three-way tie.
        skin.count = hole % 7;
        if (skin.count == 0)
            return skin; // nobody scored
        skin.score = 4;
        skin.won = skin.count == 1;
        if (skin.won)
            skin.name = QStringLiteral("Winner %1").arg(hole);
        return skin;
    }
    // No team members and no mixed teams, so only the hole queries drive the team grid.
    std::optional<std::vector<results::TeamMember>> teamMembers(int, int, QString*) override { return {}; }
    std::optional<bool> mixedTeams(int, int, QString*) override { return false; }
};

SkinsGridRequest request(int groups, bool spanning)
{
    SkinsGridRequest r;
    r.courseGroups = groups;
    r.spanning = spanning;
    r.gross = r.net = r.teamSkins = true;
    r.playersPerTeam = 2;
    r.courseText = [](int group) { return QStringLiteral("Course %1").arg(group); };
    // Group 2 has no par text, so its hole labels end without a par; hole 12 is par 5, every other
    // hole par 4.
    r.holePar = [](int group, int hole) { return group == 2 ? QString() : QString::number(hole == 12 ? 5 : 4); };
    return r;
}

} // namespace

TEST(SkinsGrid, RowsPerCourseGroupAndTheirTitles)
{
    struct Case
    {
        int groups;
        bool spanning;
        int rows;
        int callsPerFamily;
    };
    // Rows are 19 per block plus the heading row: three groups give 58, one group or one spanning
    // block gives 20, and four groups give 77; each block makes 18 hole calls per family, across
    // three families.
    for (const Case c : {Case{3, false, 58, 54}, Case{3, true, 20, 18}, Case{1, false, 20, 18}, Case{4, false, 77, 72}}) {
        ScriptedSource source;
        const SkinsGrids grids = fillSkinsGrids(source, request(c.groups, c.spanning));
        SCOPED_TRACE(testing::Message() << c.groups << " groups, spanning " << c.spanning);
        EXPECT_EQ(int(grids.individual.size()), c.rows);
        EXPECT_EQ(int(grids.team.size()), c.rows);
        EXPECT_EQ(grids.procedureCalls, 3 * c.callsPerFamily);
        for (const auto& [family, field] : source.calls) {
            // A spanning fill asks each hole over groups up to 5; a per-group fill never does.
            // Flights default to the full range A to Z.
            EXPECT_EQ(field.groupTo == 5, c.spanning);
            EXPECT_EQ(field.flightFrom, QChar(u'A'));
            EXPECT_EQ(field.flightTo, QChar(u'Z'));
        }
    }

    ScriptedSource source;
    const SkinsGrids grids = fillSkinsGrids(source, request(3, false));
    for (int group = 1; group <= 3; ++group) {
        // Block titles sit at rows 1, 20 and 39; the group's holes follow from the next row.
        const auto title = std::size_t(19 * (group - 1) + 1);
        EXPECT_EQ(grids.individual[title][1], QStringLiteral("Course %1").arg(group));
        EXPECT_EQ(grids.individual[title][5], QStringLiteral("Course %1").arg(group));
        EXPECT_EQ(grids.team[title][1], QStringLiteral("Course %1").arg(group));
    }
    // Holes of group 1 start in row 2, of group 3 in row 40; a group without a course shows no par.
    EXPECT_EQ(grids.individual[8][0], QStringLiteral("7......4"));
    // Column 4 holds the net half's hole label; a two-digit hole gets one dot fewer, so labels
    // keep the same length.
    EXPECT_EQ(grids.individual[13][4], QStringLiteral("12....5"));
    EXPECT_EQ(grids.individual[21][0], QStringLiteral("1......"));
    EXPECT_EQ(grids.individual[40][0], QStringLiteral("1......4"));
    // Row 0 holds the column headings of both grids.
    EXPECT_EQ(grids.individual[0][1], QStringLiteral("Gross Skin"));
    EXPECT_EQ(grids.team[0][1], QStringLiteral("Team Skin"));

    const SkinsGrids spanned = fillSkinsGrids(source, request(3, true));
    EXPECT_TRUE(spanned.individual[1][1].isEmpty()) << "one block over every group has an empty title";
}

TEST(SkinsGrid, SkinCellsShowWinnerTieCountOrNothing)
{
    ScriptedSource source;
    const SkinsGrids grids = fillSkinsGrids(source, request(1, false));
    // With one group, hole h is row 1 + h; column 1 shows the winner or the tie count, and column
    // 2 the low score.
    EXPECT_EQ(grids.individual[1 + 1][1], QStringLiteral("Winner 1")); // hole 1: won
    EXPECT_EQ(grids.individual[1 + 3][1], QStringLiteral("3"));        // hole 3: three tied
    EXPECT_EQ(grids.individual[1 + 3][2], QStringLiteral("4"));
    EXPECT_EQ(grids.individual[1 + 6][1], QStringLiteral("6"));
    EXPECT_TRUE(grids.individual[1 + 7][1].isEmpty()) << "nobody scored hole 7";
    EXPECT_TRUE(grids.individual[1 + 7][2].isEmpty());

    // From the cases: "3" and "5" count as tie cells, while "6", a name, an empty string and a
    // padded " 3" do not.
    EXPECT_TRUE(isTieCell(QStringLiteral("3")));
    EXPECT_TRUE(isTieCell(QStringLiteral("5")));
    EXPECT_FALSE(isTieCell(QStringLiteral("6")));
    EXPECT_FALSE(isTieCell(QStringLiteral("Winner 1")));
    EXPECT_FALSE(isTieCell(QString()));
    EXPECT_FALSE(isTieCell(QStringLiteral(" 3")));
}

TEST(SkinsGrid, SkinsNotSelectedLeaveOnlyTheirNote)
{
    SkinsGridRequest grossOff = request(3, false);
    grossOff.gross = false;
    ScriptedSource source;
    const SkinsGrids grids = fillSkinsGrids(source, grossOff);
    // With gross off, its three columns stay empty on every row of the first block except row 9,
    // which carries the not-selected note.
    for (int row = 1; row <= 20; ++row) {
        EXPECT_TRUE(grids.individual[std::size_t(row)][0].isEmpty()) << row;
        EXPECT_TRUE(grids.individual[std::size_t(row)][2].isEmpty()) << row;
        if (row != 9) {
            EXPECT_TRUE(grids.individual[std::size_t(row)][1].isEmpty()) << row;
        }
    }
    EXPECT_EQ(grids.individual[9][1], kNotSelected);
    EXPECT_EQ(grids.individual[9][4], QStringLiteral("8......4")) << "the net half stays";

    SkinsGridRequest none = request(3, false);
    none.gross = none.net = none.teamSkins = false;
    const SkinsGrids empty = fillSkinsGrids(source, none);
    // With nothing selected, three groups still give a single 20-row block, and the team grid
    // shows the note in the same place.
    EXPECT_EQ(empty.individual.size(), 20u);
    EXPECT_EQ(empty.team[9][1], kNotSelected);

    SkinsGridRequest secondary = none;
    // A secondary game (game 2) fills its team grid even with team skins off; row 2 is hole 1 of
    // group 1.
    secondary.game = 2;
    const SkinsGrids secondaryGrids = fillSkinsGrids(source, secondary);
    EXPECT_EQ(secondaryGrids.team[2][0], QStringLiteral("1......4")) << "a secondary game's team skins always show";
}

TEST(SkinsGrid, FlightChoiceNarrowsTheField)
{
    SkinsGridRequest r = request(1, false);
    // Flight position 2 narrows both ends of the flight range to B.
    r.flightPosition = 2;
    ScriptedSource source;
    fillSkinsGrids(source, r);
    ASSERT_FALSE(source.calls.empty());
    EXPECT_EQ(source.calls.front().second.flightFrom, QChar(u'B'));
    EXPECT_EQ(source.calls.front().second.flightTo, QChar(u'B'));
    // Position 16 gives "P"; 0 gives no letter.
    EXPECT_EQ(flightLetter(16), QStringLiteral("P"));
    EXPECT_EQ(flightLetter(0), QString());
    // In a 58-row grid, rows 20 to 38 belong to group 2 and 39 onward to group 3, except title
    // rows, which give 0; a 20-row grid is one block and always gives 0.
    EXPECT_EQ(tieGroupOfRow(21, 58), 2);
    EXPECT_EQ(tieGroupOfRow(57, 58), 3);
    EXPECT_EQ(tieGroupOfRow(20, 58), 0) << "a title row";
    EXPECT_EQ(tieGroupOfRow(5, 20), 0) << "one block";
}

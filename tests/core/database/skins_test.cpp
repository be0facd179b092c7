/*
 * These tests check how SkinProcedure decides the skin on one hole, using score rows written by
 * hand. Each test first builds rows in a TestDatabase through addMainEvent, addEntry or addTeam.
 * It then constructs a SkinProcedure for a family (gross, net or team) and a game number, and
 * calls hole() with a SkinField that names the event, the group and flight ranges and the net
 * kind. The result is compared field by field: the won flag, the low score, the winning id, the
 * count of entries at that score, and the name. SetUp installs two courses of uniform par, and
 * score triggers stay off so every row is read exactly as written.
 */
#include "core/database/ObjectInstaller.h"
#include "core/database/SkinProcedure.h"
#include "tests/core/database/RawScoreRows.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

using namespace pinvale;
using namespace pinvale::test;

namespace {

// addMainEvent maps these through R1_COURSE and X1_COURSE. The same gross 5 is therefore a bogey
// for a group-1 entry and par for a group-2 entry, which the own-tee cases rely on.
constexpr int kParFourCourse = 1; // group 1: par 4 on every hole
constexpr int kParFiveCourse = 2; // group 2: par 5 on every hole
// No course is installed under this number, so an event pointing R1_COURSE here has no pars to
// read.
constexpr int kMissingCourse = 99;

// One individual entry: its gross, net and half-net rows of round 1, each holding the holes given.
struct SkinEntry
{
    // The id is also written as the entry's T{game}_TM value, so every entry is a team of its own
    // in the game's team column.
    int id = 0;
    QString name;
    // Hole/score pairs for the NET 0 row.
    HoleValues gross;
    // The holes of the NET 1 row; left empty, that row carries no hole scores.
    HoleValues net = {};
    // The holes of the NET 2 row, which netKind 2 compares.
    HoleValues halfNet = {};
    // COURSE_GRP; group 2 reads the par-5 course.
    int group = 1;
    QString flight = QStringLiteral("A"); // empty: no flight
    // 0 leaves the entry out of gross skins, as the case about gross entrants shows.
    int grossSkins = 1;                   // SK_R1
    // 0 leaves the entry out of net skins.
    int netSkins = 1;                     // SK_N1
};

// Writes three rows per entry, one per NET value 0, 1 and 2, holding the gross, net and half-net
// holes. All three share the id, name, group, flight and skins flags. T{game}_TM is set to the id
// and T{game}_CP to 1, which places the entry in that game's columns only; the per-game test
// depends on this.
void addEntry(TestDatabase& db, int plyfldno, const SkinEntry& entry, int game = 0)
{
    // The index into this array is written as NET, so the order gross, net, half-net must match
    // the row kinds.
    const std::array<HoleValues, 3> kinds{entry.gross, entry.net, entry.halfNet};
    for (int kind = 0; kind < 3; ++kind) {
        // An empty flight is written as a null THE_FLIGHT rather than an empty string, which is
        // what makes an entry without a flight.
        QVariantMap columns{{QStringLiteral("PLYERID"), entry.id},
                            {QStringLiteral("NET"), kind},
                            {QStringLiteral("ZNAME"), entry.name},
                            {QStringLiteral("COURSE_GRP"), entry.group},
                            {QStringLiteral("THE_FLIGHT"), entry.flight.isEmpty() ? QVariant() : QVariant(entry.flight)},
                            {QStringLiteral("SK_R1"), entry.grossSkins},
                            {QStringLiteral("SK_N1"), entry.netSkins},
                            {QStringLiteral("T%1_TM").arg(game), entry.id},
                            {QStringLiteral("T%1_CP").arg(game), 1}};
        addScoreRow(db, plyfldno, merged(columns, holeColumns(kinds[static_cast<std::size_t>(kind)])));
    }
}

// The main event: course 1 for group 1 and course 2 for group 2 in round 1, skins rules off unless given.
void addMainEvent(TestDatabase& db, int plyfldno, const QVariantMap& columns = {})
{
    // Cases pass kParBetter, kValidate or a replacement R1_COURSE through columns. Both rules are
    // off by default, so a case tests only the rule it names.
    addEvent(db, plyfldno, 0,
             merged({{QStringLiteral("MULT_COURSE"), 2},
                     {QStringLiteral("R1_COURSE"), kParFourCourse},
                     {QStringLiteral("X1_COURSE"), kParFiveCourse},
                     {QStringLiteral("PARBETTER"), 0},
                     {QStringLiteral("SKINVALIDATE"), 0}},
                    columns));
}

// These one-column maps are given to addMainEvent; merged together, they switch both rules on, as
// the team case does.
const QVariantMap kParBetter{{QStringLiteral("PARBETTER"), 1}};
const QVariantMap kValidate{{QStringLiteral("SKINVALIDATE"), 1}};

// id can be set while won is false, when validation takes a lone low score's skin away. count is
// the number of entries at the low score, and 0 when nobody scored the hole.
struct Expected
{
    bool won;
    std::optional<int> score;
    std::optional<int> id;
    int count;
};

// By default a case spans groups 1–5 and flights A–Z and compares net kind 1; trailing members
// narrow these ranges.
struct IndividualCase
{
    const char* what;
    QVariantMap event;
    std::vector<SkinEntry> field;
    SkinFamily family;
    int hole;
    Expected expected;
    int groupFrom = 1;
    int groupTo = 5;
    QChar flightFrom = u'A';
    QChar flightTo = u'Z';
    // 2 compares the half-net (NET 2) rows instead of the net rows.
    int netKind = 1;
};

class SkinsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Stops the test when triggers could not be turned off, since recomputes would rewrite the
        // hand-made rows.
        ASSERT_TRUE(quiet.ok()) << qPrintable(quiet.error());
        addCourse(db, kParFourCourse, sameOnEveryHole(4), holeOrderIndexes());
        addCourse(db, kParFiveCourse, sameOnEveryHole(5), holeOrderIndexes());
    }

    // Only the play date and event number are filled in; group, flight and net kind keep
    // SkinField's defaults unless the test sets them.
    SkinField field(int plyfldno) const
    {
        SkinField f;
        f.plyfld = kPlayDate;
        f.plyfldno = plyfldno;
        return f;
    }

    // Declared before quiet, so db exists when quiet is built from db.dm().
    TestDatabase db;
    // These procedures only read: rows are written exactly as given, with no recompute running.
    ScoreTriggersOff quiet{db.dm()};
};

// Each case gives a label, event overrides, a field, a family, a hole and {won, score, id, count},
// optionally followed by group range, flight range and net kind. For example, in the validate case
// with a bogey on the next hole, entrant 1 is the lone low 3 on hole 1 but scores 5 on par-4 hole
// 2. The result is won false, yet score 3, id 1 and count 1 still report him.
TEST_F(SkinsTest, IndividualSkinsFollowTheLowLoneScoreAndTheEventsRules)
{
    const std::vector<IndividualCase> cases{
        {"a lone low gross wins", {},
         {{1, "Ann", {{1, 3}}}, {2, "Bob", {{1, 4}}}, {3, "Cy", {{1, 5}}}},
         SkinFamily::Gross, 1, {true, 3, 1, 1}},
        {"a tie wins nothing and says how many tied", {},
         {{1, "Ann", {{1, 4}}}, {2, "Bob", {{1, 4}}}, {3, "Cy", {{1, 5}}}},
         SkinFamily::Gross, 1, {false, 4, std::nullopt, 2}},
        {"a hole nobody scored has no score", {},
         {{1, "Ann", {{2, 4}}}, {2, "Bob", {{2, 4}}}},
         SkinFamily::Gross, 1, {false, std::nullopt, std::nullopt, 0}},
        {"empty holes are passed over", {},
         {{1, "Ann", {}}, {2, "Bob", {{1, 6}}}},
         SkinFamily::Gross, 1, {true, 6, 2, 1}},
        {"the hole after a tie is decided alone: nothing carries over", {},
         {{1, "Ann", {{1, 4}, {2, 4}}}, {2, "Bob", {{1, 4}, {2, 5}}}},
         SkinFamily::Gross, 2, {true, 4, 1, 1}},
        {"par-better: a lone bogey wins nothing", kParBetter,
         {{1, "Ann", {{1, 5}}}, {2, "Bob", {{1, 6}}}},
         SkinFamily::Gross, 1, {false, 5, std::nullopt, 1}},
        {"par-better: a lone par wins", kParBetter,
         {{1, "Ann", {{1, 4}}}, {2, "Bob", {{1, 6}}}},
         SkinFamily::Gross, 1, {true, 4, 1, 1}},
        {"without par-better a lone bogey wins", {},
         {{1, "Ann", {{1, 5}}}, {2, "Bob", {{1, 6}}}},
         SkinFamily::Gross, 1, {true, 5, 1, 1}},
        {"par-better judges the winner by the pars of his own tee", kParBetter,
         {{1, "Ann", {{1, 5}}, {}, {}, 2}, {2, "Bob", {{1, 6}}}},
         SkinFamily::Gross, 1, {true, 5, 1, 1}},
        {"par-better without a course to read lets no skin be won",
         merged(kParBetter, {{QStringLiteral("R1_COURSE"), kMissingCourse}}),
         {{1, "Ann", {{1, 2}}}, {2, "Bob", {{1, 6}}}},
         SkinFamily::Gross, 1, {false, 2, std::nullopt, 1}},
        {"validate: a bogey on the next hole takes the skin away", kValidate,
         {{1, "Ann", {{1, 3}, {2, 5}}}, {2, "Bob", {{1, 4}, {2, 4}}}},
         SkinFamily::Gross, 1, {false, 3, 1, 1}},
        {"validate: par on the next hole keeps the skin", kValidate,
         {{1, "Ann", {{1, 3}, {2, 4}}}, {2, "Bob", {{1, 4}, {2, 4}}}},
         SkinFamily::Gross, 1, {true, 3, 1, 1}},
        {"validate: hole 18 is validated by a bogey on hole 1", kValidate,
         {{1, "Ann", {{18, 3}, {1, 5}}}, {2, "Bob", {{18, 4}, {1, 4}}}},
         SkinFamily::Gross, 18, {false, 3, 1, 1}},
        {"validate: hole 18 is validated by par on hole 1", kValidate,
         {{1, "Ann", {{18, 3}, {1, 4}}}, {2, "Bob", {{18, 4}, {1, 4}}}},
         SkinFamily::Gross, 18, {true, 3, 1, 1}},
        {"validate: a next hole not yet played keeps the skin", kValidate,
         {{1, "Ann", {{1, 3}}}, {2, "Bob", {{1, 4}}}},
         SkinFamily::Gross, 1, {true, 3, 1, 1}},
        {"validate judges the winner by the par of his own tee", kValidate,
         {{1, "Ann", {{1, 3}, {2, 5}}, {}, {}, 2}, {2, "Bob", {{1, 4}}}},
         SkinFamily::Gross, 1, {true, 3, 1, 1}},
        {"within a flight only that flight's entries count", {},
         {{1, "Ann", {{1, 3}}}, {2, "Bob", {{1, 4}}, {}, {}, 1, "B"}, {3, "Cy", {{1, 5}}, {}, {}, 1, "B"}},
         SkinFamily::Gross, 1, {true, 4, 2, 1}, 1, 5, u'B', u'B'},
        {"an entry without a flight plays no skins", {},
         {{1, "Ann", {{1, 3}}, {}, {}, 1, ""}, {2, "Bob", {{1, 4}}}},
         SkinFamily::Gross, 1, {true, 4, 2, 1}},
        {"skins per tee group compare only that group", {},
         {{1, "Ann", {{1, 3}}}, {2, "Bob", {{1, 4}}, {}, {}, 2}, {3, "Cy", {{1, 5}}, {}, {}, 2}},
         SkinFamily::Gross, 1, {true, 4, 2, 1}, 2, 2},
        {"skins spanning the tees compare every group", {},
         {{1, "Ann", {{1, 3}}}, {2, "Bob", {{1, 4}}, {}, {}, 2}, {3, "Cy", {{1, 3}}, {}, {}, 2}},
         SkinFamily::Gross, 1, {false, 3, std::nullopt, 2}},
        {"gross skins count only entrants of gross skins", {},
         {{1, "Ann", {{1, 3}}, {}, {}, 1, "A", 0}, {2, "Bob", {{1, 4}}}},
         SkinFamily::Gross, 1, {true, 4, 2, 1}},
        {"net skins compare the net rows", {},
         {{1, "Ann", {{1, 3}}, {{1, 3}}, {{1, 3}}}, {2, "Bob", {{1, 4}}, {{1, 2}}, {{1, 3}}}},
         SkinFamily::Net, 1, {true, 2, 2, 1}},
        {"50% net skins compare the half-net rows", {},
         {{1, "Ann", {{1, 3}}, {{1, 3}}, {{1, 3}}}, {2, "Bob", {{1, 4}}, {{1, 2}}, {{1, 3}}}},
         SkinFamily::Net, 1, {false, 3, std::nullopt, 2}, 1, 5, u'A', u'Z', 2},
        {"net skins count only entrants of net skins", {},
         {{1, "Ann", {{1, 3}}, {{1, 2}}, {}, 1, "A", 1, 0}, {2, "Bob", {{1, 4}}, {{1, 3}}}},
         SkinFamily::Net, 1, {true, 3, 2, 1}},
        {"net skins validate on the net row", kValidate,
         {{1, "Ann", {{1, 4}, {2, 5}}, {{1, 3}, {2, 4}}}, {2, "Bob", {{1, 4}, {2, 4}}, {{1, 4}, {2, 4}}}},
         SkinFamily::Net, 1, {true, 3, 1, 1}},
        {"half-net skins validate on the half-net row", kValidate,
         {{1, "Ann", {{1, 4}, {2, 6}}, {{1, 3}, {2, 4}}, {{1, 3}, {2, 5}}}, {2, "Bob", {{1, 4}}, {{1, 4}}, {{1, 4}}}},
         SkinFamily::Net, 1, {false, 3, 1, 1}, 1, 5, u'A', u'Z', 2},
        {"net skins apply par-better to the net score", kParBetter,
         {{1, "Ann", {{1, 5}}, {{1, 4}}}, {2, "Bob", {{1, 6}}, {{1, 5}}}},
         SkinFamily::Net, 1, {true, 4, 1, 1}},
    };

    // The counter is raised before use, so the cases fill events 1, 2, 3… and no case reads
    // another case's rows in the shared database.
    int plyfldno = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ++plyfldno;
        addMainEvent(db, plyfldno, c.event);
        for (const auto& entry : c.field)
            addEntry(db, plyfldno, entry);
        // Game 0, matching addEntry's default team column.
        SkinProcedure procedure(db.dm(), c.family, 0);
        ASSERT_TRUE(procedure.isValid()) << qPrintable(procedure.errorText());
        SkinField f = field(plyfldno);
        f.groupFrom = c.groupFrom;
        f.groupTo = c.groupTo;
        f.flightFrom = c.flightFrom;
        f.flightTo = c.flightTo;
        f.netKind = c.netKind;
        // An empty optional means the procedure failed; its reason is in errorText().
        const auto result = procedure.hole(f, c.hole);
        ASSERT_TRUE(result) << qPrintable(procedure.errorText());
        EXPECT_EQ(result->won, c.expected.won);
        EXPECT_EQ(result->score, c.expected.score);
        EXPECT_EQ(result->id, c.expected.id);
        EXPECT_EQ(result->count, c.expected.count);
        // The winner's expected name is looked up by id in the case's own field. With no id
        // expected, the name must be empty.
        if (c.expected.id) {
            const auto& winner = *std::find_if(c.field.begin(), c.field.end(),
                                               [&](const SkinEntry& e) { return e.id == *c.expected.id; });
            EXPECT_EQ(result->name.toStdString(), winner.name.toStdString());
        } else {
            EXPECT_TRUE(result->name.isEmpty()) << qPrintable(result->name);
        }
    }
}

TEST_F(SkinsTest, WinnersWithTheLongestNamesAreReportedWhole)
{
    const QString name = QStringLiteral("Maximilian Bartholomew Fitzgeral"); // as long as ZNAME allows: 32
    addMainEvent(db, 1);
    // A single entry with gross 3 and net 2 on hole 1 wins both the gross and the net skin, so
    // both families report the full name.
    addEntry(db, 1, {1, name, {{1, 3}}, {{1, 2}}});
    for (const SkinFamily family : {SkinFamily::Gross, SkinFamily::Net}) {
        SkinProcedure procedure(db.dm(), family, 0);
        const auto result = procedure.hole(field(1), 1);
        ASSERT_TRUE(result) << qPrintable(procedure.errorText());
        EXPECT_TRUE(result->won);
        EXPECT_EQ(result->name.toStdString(), name.toStdString());
    }
}

// Every game's copy reads its own team column: an entrant of game k alone is seen by the procedures of game k.
TEST_F(SkinsTest, EachGamesProceduresSeeOnlyThatGamesEntrants)
{
    addMainEvent(db, 1);
    // For game g, the entrant has id 100+g and scores 10-g in gross and net. A team row with
    // PLYERID -99 and T{g}_CP 20 scores 20-g under the same team number. A procedure that ignored
    // the team column would fail at once: for game 0, the game-8 entrant's 2 would beat the
    // expected 10.
    for (int game = 0; game <= 8; ++game) {
        addEntry(db, 1, {100 + game, QStringLiteral("Player %1").arg(game), {{1, 10 - game}}, {{1, 10 - game}}},
                 game);
        addScoreRow(db, 1,
                    merged({{QStringLiteral("PLYERID"), -99},
                            {QStringLiteral("NET"), 0},
                            {QStringLiteral("COURSE_GRP"), 1},
                            {QStringLiteral("THE_FLIGHT"), QStringLiteral("A")},
                            {QStringLiteral("T%1_TM").arg(game), 100 + game},
                            {QStringLiteral("T%1_CP").arg(game), 20}},
                           holeColumns({{1, 20 - game}})));
    }
    for (int game = 0; game <= 8; ++game) {
        SCOPED_TRACE(game);
        // Team skins read the team row's value (20-g), yet they report the entrant's id and name.
        for (const SkinFamily family : {SkinFamily::Gross, SkinFamily::Net, SkinFamily::Team}) {
            SkinProcedure procedure(db.dm(), family, game);
            ASSERT_TRUE(procedure.isValid()) << qPrintable(procedure.errorText());
            const auto result = procedure.hole(field(1), 1);
            ASSERT_TRUE(result) << qPrintable(procedure.errorText());
            EXPECT_TRUE(result->won);
            EXPECT_EQ(result->id, 100 + game);
            EXPECT_EQ(result->name.toStdString(), QStringLiteral("Player %1").arg(game).toStdString());
            EXPECT_EQ(result->score, family == SkinFamily::Team ? 20 - game : 10 - game);
        }
    }
}

// number is written as T2_TM and reported as the winning id. values are the holes of the team's
// PLYERID -99 row.
struct Team
{
    int number;
    QString captain;
    HoleValues values;
    int group = 1;
    QString flight = QStringLiteral("A");
};

// Same layout as IndividualCase, without a net kind, because team skins read the team row.
struct TeamCase
{
    const char* what;
    QVariantMap event;
    std::vector<Team> teams;
    int hole;
    Expected expected;
    int groupFrom = 1;
    int groupTo = 5;
    QChar flightFrom = u'A';
    QChar flightTo = u'Z';
};

// Team rows of game 2 in rounds 1 and 2 (the same values), with a captain and a second player per team.
void addTeam(TestDatabase& db, int plyfldno, const Team& team)
{
    // Both rounds get identical rows, so the procedure must pick round 1 itself.
    for (int round = 1; round <= 2; ++round) {
        const QVariantMap common{{QStringLiteral("RNDNO"), round},
                                 {QStringLiteral("COURSE_GRP"), team.group},
                                 {QStringLiteral("THE_FLIGHT"), team.flight},
                                 {QStringLiteral("T2_TM"), team.number}};
        // The team's hole values live only on this row, which carries T2_CP 20; the player rows
        // below carry no holes.
        addScoreRow(db, plyfldno,
                    merged(common, merged({{QStringLiteral("PLYERID"), -99}, {QStringLiteral("NET"), 0},
                                           {QStringLiteral("T2_CP"), 20}},
                                          holeColumns(team.values))));
        // Team 3, for example, gets captain 1030 and a second player 1031, whose name is the
        // captain's with " Jr" added.
        const int captainId = 1000 + 10 * team.number;
        const std::array<std::pair<int, QString>, 2> players{{{captainId, team.captain},
                                                              {captainId + 1, team.captain + QStringLiteral(" Jr")}}};
        for (const auto& [id, name] : players) {
            // Each player has all three kind rows. The captain gets T2_CP 1 and the other player
            // 10; the expected name is the captain's.
            for (int kind = 0; kind < 3; ++kind) {
                addScoreRow(db, plyfldno,
                            merged(common, {{QStringLiteral("PLYERID"), id},
                                            {QStringLiteral("NET"), kind},
                                            {QStringLiteral("ZNAME"), name},
                                            {QStringLiteral("T2_CP"), id == captainId ? 1 : 10}}));
            }
        }
    }
}

// For example, a team in group 5 scoring 7 loses to group 1's 8 when groupTo is 1. It wins with
// the default range 1–5.
TEST_F(SkinsTest, TeamSkinsGoToTheLoneLowTeamUnderItsFirstPlayersName)
{
    const std::vector<TeamCase> cases{
        {"the lowest team value wins, shown with the first player's name", {},
         {{1, "Ann", {{1, 8}}}, {2, "Bob", {{1, 9}}}, {3, "Cy", {{1, 10}}}}, 1, {true, 8, 1, 1}},
        {"tied teams win nothing", {},
         {{1, "Ann", {{1, 8}}}, {2, "Bob", {{1, 8}}}, {3, "Cy", {{1, 10}}}}, 1, {false, 8, std::nullopt, 2}},
        {"team skins know neither par-better nor validation", merged(kParBetter, kValidate),
         {{1, "Ann", {{1, 12}, {2, 15}}}, {2, "Bob", {{1, 13}}}}, 1, {true, 12, 1, 1}},
        {"points values: the most negative wins", {},
         {{1, "Ann", {{1, -1}}}, {2, "Bob", {{1, -3}}}, {3, "Cy", {{1, 0}}}}, 1, {true, -3, 2, 1}},
        {"a team of mixed groups is outside one group's skins", {},
         {{1, "Ann", {{1, 7}}, 5}, {2, "Bob", {{1, 8}}}}, 1, {true, 8, 2, 1}, 1, 1},
        {"a team of mixed groups plays when the tees are spanned", {},
         {{1, "Ann", {{1, 7}}, 5}, {2, "Bob", {{1, 8}}}}, 1, {true, 7, 1, 1}},
        {"within a flight only that flight's teams count", {},
         {{1, "Ann", {{1, 7}}}, {2, "Bob", {{1, 8}}, 1, "B"}, {3, "Cy", {{1, 9}}, 1, "B"}}, 1, {true, 8, 2, 1}, 1, 5,
         u'B', u'B'},
        {"a hole no team scored has no score", {},
         {{1, "Ann", {{2, 7}}}, {2, "Bob", {}}}, 1, {false, std::nullopt, std::nullopt, 0}},
    };

    // Events are numbered from 101 onward.
    int plyfldno = 100;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ++plyfldno;
        addMainEvent(db, plyfldno, c.event);
        for (const auto& team : c.teams)
            addTeam(db, plyfldno, team);
        // Game 2, because addTeam writes the T2 columns.
        SkinProcedure procedure(db.dm(), SkinFamily::Team, 2);
        SkinField f = field(plyfldno);
        f.groupFrom = c.groupFrom;
        f.groupTo = c.groupTo;
        f.flightFrom = c.flightFrom;
        f.flightTo = c.flightTo;
        const auto result = procedure.hole(f, c.hole);
        ASSERT_TRUE(result) << qPrintable(procedure.errorText());
        EXPECT_EQ(result->won, c.expected.won);
        EXPECT_EQ(result->score, c.expected.score);
        EXPECT_EQ(result->id, c.expected.id);
        EXPECT_EQ(result->count, c.expected.count);
        // The reported id is the team number, and the name is the captain's.
        if (c.expected.id) {
            const auto& winner = *std::find_if(c.teams.begin(), c.teams.end(),
                                               [&](const Team& t) { return t.number == *c.expected.id; });
            EXPECT_EQ(result->name.toStdString(), winner.captain.toStdString());
        }
    }
}

// There are 3 families × games 0–8, giving 27 names. Each name must exist as an installed database
// procedure. SKG0 first and SKT8 last show gross coming first with games ascending. A set of size
// 27 shows no two names coincide.
TEST_F(SkinsTest, TheNameTableHoldsTheTwentySevenInstalledProcedures)
{
    QStringList names;
    for (const SkinFamily family : {SkinFamily::Gross, SkinFamily::Net, SkinFamily::Team}) {
        for (int game = 0; game <= 8; ++game) {
            const QString name = skinProcedureName(family, game);
            EXPECT_TRUE(objectExists(db.dm(), QStringLiteral("procedure"), name)) << qPrintable(name);
            names << name;
        }
        // Games outside 0–8 have no procedure name.
        EXPECT_TRUE(skinProcedureName(family, -1).isEmpty());
        EXPECT_TRUE(skinProcedureName(family, 9).isEmpty());
    }
    EXPECT_EQ(names.first().toStdString(), "SKG0");
    EXPECT_EQ(names.last().toStdString(), "SKT8");
    EXPECT_EQ(QSet<QString>(names.begin(), names.end()).size(), 27);

    // Game 9 is out of range: the procedure reports itself invalid, and hole() returns an empty
    // optional instead of a result.
    SkinProcedure outside(db.dm(), SkinFamily::Gross, 9);
    EXPECT_FALSE(outside.isValid());
    EXPECT_FALSE(outside.hole(field(1), 1));
}

} // namespace

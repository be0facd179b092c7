/*
 * Checks TeeSheetStore and readEntries against a TestDatabase filled by the fixture's addField and
 * addEntryRow. The cases cover saving and resetting the order columns of SCORES, the filters and
 * orders of an EntryQuery, arrangeByPriorRound, the TEETIME row, switching two rounds, and league
 * orders. The helpers read back either entries through readEntries or one SCORES column sorted by
 * T0_TM, so each position in an expected list stands for a team in turn. Each test opens its own
 * database.
 */
#include "teesheet/TeeSheetStore.h"
#include "core/util/ProgressLine.h"

#include "teesheet/EntryQuery.h"
#include "teesheet/PairingTree.h"
#include "tests/teesheet/TeeSheetFixture.h"

#include <gtest/gtest.h>

namespace pinvale::teesheet {
namespace {

using pinvale::test::rows;
using pinvale::test::run;
using test::addEntryRow;
using test::addField;
using test::kKey;

// Lists team numbers in row order, folding consecutive rows of one team into one entry; a team
// whose rows are split apart would be listed twice.
std::vector<int> teamsOf(const std::vector<EntryRow>& entries)
{
    std::vector<int> teams;
    for (const EntryRow& row : entries)
        if (teams.empty() || teams.back() != row.t0_tm)
            teams.push_back(row.t0_tm);
    return teams;
}

// Reads a round through readEntries; a failed read fails the check and yields an empty list, so
// the test runs on.
std::vector<EntryRow> read(pinvale::test::TestDatabase& db, int round, OrderChoice order = {})
{
    EntryQuery query{.key = kKey, .round = round, .order = order};
    const auto entries = readEntries(db.dm(), query);
    EXPECT_TRUE(entries.has_value());
    return entries.value_or(std::vector<EntryRow>{});
}

// Reads one SCORES column for a round, one value per row sorted by T0_TM; the column name goes
// into the SQL text and the round is bound.
QList<int> column(pinvale::test::TestDatabase& db, const QString& name, int round)
{
    QList<int> values;
    for (const QVariantMap& row : rows(db, QStringLiteral("SELECT %1 FROM SCORES WHERE RNDNO = ? ORDER BY T0_TM")
                                               .arg(name),
                                       {round}))
        values << row.value(name).toInt();
    return values;
}

TEST(TeeSheetStore, UnorderedRoundSavedInTreeOrder)
{
    pinvale::test::TestDatabase db;
    addField(db, 1, 4, false);
    // The field added with false gives rows the tree reports as unorderedRows.
    const PairingTree tree = PairingTree::build(read(db, 1), {});
    EXPECT_TRUE(tree.unorderedRows);
    TeeSheetStore store(db.dm(), kKey);
    std::vector<int> teams;
    for (const PairingTeam& team : tree.teams())
        teams.push_back(team.record.team_no);
    ASSERT_TRUE(store.saveOrders(1, teams, OrderSave::TeeOrder));
    // Saving the tee order numbers teams 1 to 4, MATCHORD gives each pair the order of its first
    // team (1, 1, 3, 3), and ORGORDER keeps 9999 until an AsOriginal save.
    EXPECT_EQ(column(db, "TEEORDER", 1), (QList<int>{1, 2, 3, 4}));
    EXPECT_EQ(column(db, "MATCHORD", 1), (QList<int>{1, 1, 3, 3}));
    EXPECT_EQ(column(db, "ORGORDER", 1), (QList<int>{9999, 9999, 9999, 9999}));

    ASSERT_TRUE(store.saveOrders(1, {4, 3, 2, 1}, OrderSave::AsOriginal));
    EXPECT_EQ(column(db, "ORGORDER", 1), (QList<int>{4, 3, 2, 1}));
    ASSERT_TRUE(store.saveOrders(1, {1, 2, 3, 4}, OrderSave::TeeOrder));
    // resetToOriginalOrders copies the saved original order 4, 3, 2, 1 back over the tee order,
    // and roundOneTeams then reads that order back.
    ASSERT_TRUE(store.resetToOriginalOrders());
    EXPECT_EQ(column(db, "TEEORDER", 1), (QList<int>{4, 3, 2, 1}));
    EXPECT_EQ(*store.roundOneTeams(), (std::vector<int>{4, 3, 2, 1}));
}

TEST(TeeSheetStore, EntriesLeaveOutTheCutAndOrderByThePriorRound)
{
    pinvale::test::TestDatabase db;
    for (int t = 1; t <= 4; ++t)
        addEntryRow(db, 1, t, 1, QStringLiteral("P%1").arg(t), 5 - t, t);
    for (int t = 1; t <= 5; ++t)
        addEntryRow(db, 2, t, 1, QStringLiteral("P%1").arg(t), t, t);
    // Cut as the cut stores it: the mark, and CH_TOT 1 (the mark alone is a withdrawn player's empty place).
    run(db, "UPDATE SCORES SET CX0 = ?, CH_TOT = 1, DUMMY = 1 WHERE RNDNO = 2 AND T0_TM = 2", {CUT_MARK});

    // The cut team 2 is left out of round 2's entries.
    const std::vector<EntryRow> shown = read(db, 2);
    EXPECT_EQ(teamsOf(shown), (std::vector<int>{1, 3, 4, 5}));
    const std::vector<EntryRow> prior = read(db, 1, {.order = EntryOrder::PriorTeeTimes});
    // Round-two teams take their places from the prior list, here 4, 3, 1 with the cut team
    // absent, and teams the prior round lacks are appended.
    EXPECT_EQ(teamsOf(arrangeByPriorRound(shown, prior)), (std::vector<int>{4, 3, 1, 5}))
        << "the cut team 2 stays out; team 5, new in round 2, follows";
    const std::vector<EntryRow> reverse = read(db, 1, {.order = EntryOrder::PriorTeeTimesReverse});
    // The reverse prior order turns the three known teams around, and team 5 still comes last.
    EXPECT_EQ(teamsOf(arrangeByPriorRound(shown, reverse)), (std::vector<int>{1, 3, 4, 5}));

    // captainsOnly with a range of 2 to 3 keeps the captain rows of those teams; team 2 is cut,
    // which leaves team 3 alone.
    EntryQuery captains{.key = kKey, .round = 2, .captainsOnly = true,
                        .range = PrintRange{.from = 2, .to = 3}};
    EXPECT_EQ(teamsOf(*readEntries(db.dm(), captains)), (std::vector<int>{3}));
    // A round with no rows reads as an empty list, not as a failure.
    EXPECT_TRUE(read(db, 3).empty());
}

TEST(TeeSheetStore, EntriesWithoutAStandingOrASecondaryTeamComeLastEitherWay)
{
    pinvale::test::TestDatabase db;
    addField(db, 1, 4);
    // Teams 1 and 3 stand at 150 and 140; 2 and 4 have no standing; game 2 holds teams 4 (as its team 1) and 2.
    run(db, "UPDATE SCORES SET CX0 = IIF(T0_TM = 1, 150, 140), CX2 = IIF(T0_TM = 1, 150, 140), DUMMY = 1 "
            "WHERE T0_TM IN (1, 3)");
    run(db, "UPDATE SCORES SET T2_TM = IIF(T0_TM = 4, 1, 2), T2_CP = 1, DUMMY = 1 WHERE T0_TM IN (2, 4)");
    struct Case
    {
        const char* what;
        OrderChoice order;
        std::vector<int> teams;
    };
    // Teams 2 and 4 have no standing and come after 3 and 1 whether ascending or descending. With
    // game 2 they follow as 4 then 2, and the secondary order puts game 2's teams first, 4 (its
    // team 1) before 2, then the rest.
    const Case cases[] = {
        {"standings ascending", {EntryOrder::PriorStandings, false, 0}, {3, 1, 2, 4}},
        {"standings descending", {EntryOrder::PriorStandings, true, 0}, {1, 3, 2, 4}},
        {"a secondary game's standings", {EntryOrder::PriorStandings, false, 2}, {3, 1, 4, 2}},
        {"flighted standings ascending", {EntryOrder::FlightedPriorStandings, false, 0}, {3, 1, 2, 4}},
        {"flighted standings descending", {EntryOrder::FlightedPriorStandings, true, 0}, {1, 3, 2, 4}},
        {"secondary teams", {EntryOrder::SecondaryEvent, false, 2}, {4, 2, 1, 3}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(teamsOf(read(db, 1, c.order)), c.teams) << c.what;
}

TEST(TeeSheetStore, EveryOrderOfTheMenuRuns)
{
    pinvale::test::TestDatabase db;
    addField(db, 1, 3);
    // Builds every menu order both ways, each secondary game from 1 to 8 and the standings of
    // games 0 to 8, then runs each query; a failure prints the SQL and the error.
    std::vector<OrderChoice> choices;
    for (EntryOrder order : {EntryOrder::Original, EntryOrder::TeeOrder, EntryOrder::PriorTeeTimes,
                             EntryOrder::PriorTeeTimesReverse, EntryOrder::Flighted,
                             EntryOrder::FlightedPriorStandings, EntryOrder::Handicap, EntryOrder::Name,
                             EntryOrder::MatchPlay})
        for (bool descending : {false, true})
            choices.push_back({order, descending, 0});
    for (int game = 1; game <= 8; ++game)
        choices.push_back({EntryOrder::SecondaryEvent, false, game});
    for (int game = 0; game <= 8; ++game)
        choices.push_back({EntryOrder::PriorStandings, true, game});
    for (const OrderChoice& choice : choices) {
        EntryQuery query{.key = kKey, .round = 1, .order = choice};
        QString error;
        EXPECT_TRUE(readEntries(db.dm(), query, &error)) << query.sql().toStdString() << error.toStdString();
    }
    // A secondary order without a game, and the standings of game 9, give empty order text.
    EXPECT_EQ(orderByText({EntryOrder::SecondaryEvent, false, 0}), "");
    EXPECT_EQ(orderByText({EntryOrder::PriorStandings, true, 9}), "");
}

TEST(TeeSheetStore, TeeTimeRowSavedOnceAndReadBack)
{
    pinvale::test::TestDatabase db;
    TeeSheetStore store(db.dm(), kKey);
    // Before any save, round 1 has no TEETIME row.
    EXPECT_FALSE(store.loadTeeTime(1));
    TeeTimeSetup setup;
    setup.groups[0].firstTime = QTime(13, 5);
    setup.groups[0].gap = 9;
    setup.groups[0].addOn = 2;
    setup.shotgun = true;
    setup.oddGrid.fill(SlotABC);
    setup.evenGrid.fill(SlotA);
    ASSERT_TRUE(store.saveTeeTime(1, toRow(setup)));
    setup.groups[0].firstTime = QTime(7, 0);
    // Saving round 1 again updates its row rather than adding one, as the count of 1 shows.
    ASSERT_TRUE(store.saveTeeTime(1, toRow(setup)));
    EXPECT_EQ(db.scalar("SELECT COUNT(*) FROM TEETIME").toInt(), 1);
    const auto row = store.loadTeeTime(1);
    ASSERT_TRUE(row);
    const TeeTimeSetup back = loadSetup(*row, {});
    EXPECT_EQ(back.groups[0].firstTime, QTime(7, 0));
    // evenGap adds addOn to gap, so 9 + 2 = 11, and the two grids come back separately.
    EXPECT_EQ(back.groups[0].evenGap(), 11);
    EXPECT_EQ(back.oddGrid[5], SlotABC);
    EXPECT_EQ(back.evenGrid[5], SlotA);
    EXPECT_EQ(row->holes[0], 102);
}

TEST(TeeSheetStore, SwitchingRoundsTwiceRestoresEveryRow)
{
    pinvale::test::TestDatabase db;
    // Round 1 holds 3 rows and round 2 the 2 added here, so a switch shows in the counts.
    addField(db, 1, 3);
    for (int t = 1; t <= 2; ++t)
        addEntryRow(db, 2, t + 10, 1, QStringLiteral("R2 %1").arg(t), t, 100 + t);
    const QString snapshot = "SELECT PLYERID, RNDNO, ZNAME, TEEORDER FROM SCORES ORDER BY PLYERID, RNDNO";
    const auto before = rows(db, snapshot);
    TeeSheetStore store(db.dm(), kKey);
    {
        pinvale::ProgressScope progress(QStringLiteral("Switching"), 3);
        // The progress scope is given 3 steps, and switchRounds counts three moves on it.
        ASSERT_TRUE(store.switchRounds(1, 2, nullptr, &progress));
        EXPECT_EQ(progress.done(), 3) << "each of the three moves counted";
    }
    EXPECT_EQ(db.scalar("SELECT COUNT(*) FROM SCORES WHERE RNDNO = 1").toInt(), 2);
    EXPECT_EQ(db.scalar("SELECT COUNT(*) FROM SCORES WHERE RNDNO = 2").toInt(), 3);
    // A second switch, without error or progress arguments, must give back every row's PLYERID,
    // RNDNO, ZNAME and TEEORDER.
    ASSERT_TRUE(store.switchRounds(1, 2));
    EXPECT_EQ(rows(db, snapshot), before);
}

TEST(TeeSheetStore, SwitchRefusedWhileRowsSitInRoundEight)
{
    pinvale::test::TestDatabase db;
    addField(db, 1, 2);
    // A row parked in kParkingRound makes switchRounds refuse with an error naming round 8, and
    // round 1 stays as it was.
    addEntryRow(db, kParkingRound, 7, 1, "Parked", 1, 77);
    TeeSheetStore store(db.dm(), kKey);
    QString error;
    EXPECT_FALSE(store.switchRounds(1, 2, &error));
    EXPECT_TRUE(error.contains("round 8")) << error.toStdString();
    EXPECT_EQ(db.scalar("SELECT COUNT(*) FROM SCORES WHERE RNDNO = 1").toInt(), 2);
}

TEST(TeeSheetStore, LeagueOrdersAndSecondaryGames)
{
    pinvale::test::TestDatabase db;
    run(db, "INSERT INTO LGSCORE (LEAGUE, PLYERID, T0_TM) VALUES (3, 31, 2)");
    TeeSheetStore store(db.dm(), kKey);
    // The second argument picks the column written, ORD5 or ORD24, on the LGSCORE row of league 3
    // whose T0_TM is 2.
    ASSERT_TRUE(store.saveLeagueOrder(3, 5, 2, 7));
    ASSERT_TRUE(store.saveLeagueOrder(3, 24, 2, 9));
    const QVariantMap row = pinvale::test::row(db, "SELECT ORD5, ORD24 FROM LGSCORE WHERE LEAGUE = 3");
    EXPECT_EQ(row.value("ORD5").toInt(), 7);
    EXPECT_EQ(row.value("ORD24").toInt(), 9);

    run(db, "INSERT INTO EVENT (PLYFLD, PLYFLDNO, TOURN_NO, GM_NAME, START_ROUND) VALUES (?, ?, 2, 'Skins', 2)",
        {kKey.plyfld, kKey.plyfldno});
    // The Skins game starts in round 2: with the flag false, round 2 lists it; with the flag true,
    // only a later round such as 3 does.
    EXPECT_EQ(store.secondaryGames(2, false).size(), 1u);
    EXPECT_EQ(store.secondaryGames(2, true).size(), 0u);
    EXPECT_EQ(store.secondaryGames(3, true).front().second, "Skins");
}

} // namespace
} // namespace pinvale::teesheet

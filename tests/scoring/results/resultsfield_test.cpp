// The catalogue and the ranking over a field scored through the database's procedures.
#include "ResultsField.h"

#include "scoring/results/CatalogueRepository.h"
#include "scoring/results/GameCode.h"
#include "scoring/results/ResultsSession.h"
#include "scoring/results/ScoreRowSource.h"

#include <QSqlRecord>

#include <gtest/gtest.h>

using namespace pinvale;
using namespace pinvale::results;
using namespace pinvale::test;

namespace {

// One expected ranked entry: its team number, its players' pids, its numeric place, its place text
// and its six per-round totals, with D for a round that has no total.
struct Standing
{
    int team;
    std::vector<int> pids;
    int place;
    QString text;
    std::array<int, 6> rtot;
};

// A short alias for DNF_MARK, so that the standings tables fit on a line.
constexpr int D = DNF_MARK;

class ResultsField : public ::testing::Test
{
protected:
    // The field must be flighted with teams 1 to 3 in flight A and teams 4 and 5 in flight B,
    // since the flight games below rank exactly those teams. This is checked before the catalogue
    // is written.
    void SetUp() override
    {
        ASSERT_TRUE(buildResultsField(db));
        for (int team = 1; team <= 5; ++team)
            ASSERT_EQ(db.scalar(QStringLiteral("SELECT MAX(THE_FLIGHT) FROM SCORES WHERE T0_TM = ?"), {team})
                          .toString(),
                      team <= 3 ? "A" : "B")
                << team;
        // updateCatalogue writes the RESULTS rows that game() and rankGame read.
        const ShowOutcome shown = updateCatalogue(db.dm(), resultsFieldTournament());
        ASSERT_TRUE(shown.error.isEmpty()) << shown.error.toStdString();
    }

    // When the row is missing, a non-fatal EXPECT is recorded and an empty GameRow comes back, so
    // the test fails on its values instead of stopping.
    GameRow game(int code)
    {
        const auto found = CatalogueRepository(db.dm(), key).gameRow(code);
        EXPECT_TRUE(found) << "no catalogue row " << code;
        return found.value_or(GameRow{});
    }

    // The size is checked with ASSERT first, so the index loop never runs past either vector. The
    // traces name the game code and the 1-based position.
    void expectStanding(int code, const std::vector<Standing>& expected, RankingChoices choices = {})
    {
        SCOPED_TRACE(code);
        QString error;
        const auto entries = rankGame(db.dm(), key, game(code), {}, choices, &error);
        ASSERT_TRUE(entries) << error.toStdString();
        ASSERT_EQ(entries->size(), expected.size());
        for (std::size_t i = 0; i < expected.size(); ++i) {
            SCOPED_TRACE(i + 1);
            const TTObj& got = (*entries)[i];
            EXPECT_EQ(got.team_no, expected[i].team);
            EXPECT_EQ(got.pid, expected[i].pids);
            EXPECT_EQ(got.place, expected[i].place);
            EXPECT_EQ(got.placestr, expected[i].text);
            EXPECT_EQ(got.rtot, expected[i].rtot);
        }
    }

    TestDatabase db;
    TournamentKey key{kPf, kPfn};
};

// Ranked on two-round totals, the level pair at 160 both get place 2 with " T2", and the next
// place is 4. Teams 4 and 5 both show "(MC)" at place 4, team 5 having no scores at all.
TEST_F(ResultsField, TheMainGameAfterTheCut)
{
    const GameRow main = game(0);
    EXPECT_EQ(main.thernd, 2);
    EXPECT_EQ(main.rndsFin, 2);
    EXPECT_EQ(main.noOfRnds, 3);
    // Players 2 and 3 stand level at 160: player 2's second-round back nine (36) beats player 3's (45).
    expectStanding(0, {{1, {90001}, 1, "1st  (142)", {71, 71, D, D, D, D}},
                       {2, {90002}, 2, " T2  (160)", {89, 71, D, D, D, D}},
                       {3, {90003}, 2, " T2  (160)", {71, 89, D, D, D, D}},
                       {4, {90004}, 4, "(MC)", {107, 71, D, D, D, D}},
                       {5, {90005}, 4, "(MC)", {D, D, D, D, D, D}}});
}

// Game 10051 lists only flight A's teams 1 to 3, and 20051 only flight B's teams 4 and 5. In 20051
// the scoreless team 5 is placed 2nd with "(DNF)".
TEST_F(ResultsField, FlightRoundsListOnlyTheirFlight)
{
    // Round 1: players 3 and 1 at 71, player 3 ahead on hole 18.
    expectStanding(10051, {{3, {90003}, 1, " T1  (71)", {71, 89, D, D, D, D}},
                           {1, {90001}, 1, " T1  (71)", {71, 71, D, D, D, D}},
                           {2, {90002}, 3, "3rd  (89)", {89, 71, D, D, D, D}}});
    expectStanding(20051, {{4, {90004}, 1, "1st  (107)", {107, 71, D, D, D, D}},
                           {5, {90005}, 2, "(DNF)", {D, D, D, D, D, D}}});
    // With TieRule::AllTies and both flags false, the same two 71s are split into 1st and 2nd,
    // with team 3 first.
    expectStanding(10051,
                   {{3, {90003}, 1, "1st  (71)", {71, 89, D, D, D, D}},
                    {1, {90001}, 2, "2nd  (71)", {71, 71, D, D, D, D}},
                    {2, {90002}, 3, "3rd  (89)", {89, 71, D, D, D, D}}},
                   {TieRule::AllTies, false, false});
}

TEST_F(ResultsField, IndividualGrossThroughTheSecondRound)
{
    // Here each entry's team is its player id. Player 90004's 178 is placed "4th" in this game
    // instead of "(MC)" as in the main game.
    expectStanding(922, {{90001, {90001}, 1, "1st  (142)", {71, 71, D, D, D, D}},
                         {90002, {90002}, 2, " T2  (160)", {89, 71, D, D, D, D}},
                         {90003, {90003}, 2, " T2  (160)", {71, 89, D, D, D, D}},
                         {90004, {90004}, 4, "4th  (178)", {107, 71, D, D, D, D}},
                         {90005, {90005}, 5, "(DNF)", {D, D, D, D, D, D}}});
}

TEST_F(ResultsField, TheSecondaryGamesPairs)
{
    // Each pair's round total is the sum of its two players. Team 1 has 71+89=160 and 71+71=142,
    // which makes 302; team 2 has 71+107=178 and 89+71=160, which makes 338.
    expectStanding(1, {{1, {90001, 90002}, 1, "1st  (302)", {160, 142, D, D, D, D}},
                       {2, {90003, 90004}, 2, "2nd  (338)", {178, 160, D, D, D, D}},
                       {3, {90005}, 3, "(DNF)", {D, D, D, D, D, D}}});
}

TEST_F(ResultsField, ARemovedEntryAndParRelativeTotals)
{
    // A REMOVED row for player 90001 in game 922 takes that player out. Its place becomes -1 and
    // the others move up one.
    ASSERT_TRUE(run(db, QStringLiteral("INSERT INTO REMOVED (PLYFLD, PLYFLDNO, TOURN_NO, PLYERID) VALUES (?, ?, ?, ?)"),
                    {kPf, kPfn, 922, 90001}));
    // The second row has a NULL player id and takes out no one: the other four keep their order.
    ASSERT_TRUE(run(db, QStringLiteral("INSERT INTO REMOVED (PLYFLD, PLYFLDNO, TOURN_NO, PLYERID) VALUES (?, ?, ?, ?)"),
                    {kPf, kPfn, 922, QVariant(QMetaType::fromType<int>())}));
    expectStanding(922, {{90001, {90001}, -1, "------- (142)", {71, 71, D, D, D, D}},
                         {90002, {90002}, 1, " T1  (160)", {89, 71, D, D, D, D}},
                         {90003, {90003}, 1, " T1  (160)", {71, 89, D, D, D, D}},
                         {90004, {90004}, 3, "3rd  (178)", {107, 71, D, D, D, D}},
                         {90005, {90005}, 4, "(DNF)", {D, D, D, D, D, D}}});
    // Against a par of 72 a round: -1, -1 through two rounds is -2.
    expectStanding(51, {{3, {90003}, 1, " T1  (-1)", {-1, 17, D, D, D, D}},
                        {1, {90001}, 1, " T1  (-1)", {-1, -1, D, D, D, D}},
                        {2, {90002}, 3, "3rd  (+17)", {17, -1, D, D, D, D}},
                        {4, {90004}, 4, "4th  (+35)", {35, -1, D, D, D, D}},
                        {5, {90005}, 5, "(DNF)", {D, D, D, D, D, D}}},
                   {TieRule::None, true, false});
}

TEST_F(ResultsField, TheCatalogueOfTheField)
{
    std::set<int> codes;
    for (const auto& r : rows(db, QStringLiteral("SELECT TOURN_NO FROM RESULTS")))
        codes.insert(r.value("TOURN_NO").toInt());
    // The codes the catalogue must hold for this field. The next list holds codes it must not
    // hold.
    for (int code : {0, 51, 52, 53, 62, 1051, 2053, 10000, 20000, 20053, 1, 151, 152, 1151, 2152, 911, 922, 923,
                     1913, 20923})
        EXPECT_TRUE(codes.contains(code)) << code;
    for (int code : {1000, 2000, 30000, 931, 161, 1001, -309})
        EXPECT_FALSE(codes.contains(code)) << code;
    EXPECT_EQ(game(20053).name, "Club Open R3 (B - Flight)");
    // The pairs game counts 2 a team, matching the pair totals above.
    EXPECT_EQ(game(1).ppt, 2);
}

TEST_F(ResultsField, ASecondShowWritesNothingAndKeepsWhatWasEntered)
{
    // Values typed into the main event's row before a second update.
    ASSERT_TRUE(run(db, QStringLiteral("UPDATE RESULTS SET PURSE = 500, PLACES = 3, P1 = 50 WHERE TOURN_NO = 0")));
    ShowOutcome again = updateCatalogue(db.dm(), resultsFieldTournament());
    ASSERT_TRUE(again.error.isEmpty());
    // Nothing changed in the events, so no row is inserted, updated or deleted.
    EXPECT_EQ(again.writes.total(), 0);

    // A renamed game renames its rows and their flight rows; what was entered stays.
    ASSERT_TRUE(run(db, QStringLiteral("UPDATE EVENT SET GM_NAME = 'Spring Open' WHERE TOURN_NO = 0")));
    again = updateCatalogue(db.dm(), resultsFieldTournament());
    ASSERT_TRUE(again.error.isEmpty());
    EXPECT_EQ(again.writes.inserted + again.writes.deleted, 0);
    EXPECT_GT(again.writes.updated, 0);
    const GameRow main = game(0);
    EXPECT_EQ(main.name, "Spring Open");
    EXPECT_EQ(main.purse, 500);
    EXPECT_EQ(main.places, 3);
    EXPECT_EQ(game(10051).name, "Spring Open R1 (A - Flight)");

    // "use for FL vs FL only": every flight row goes.
    TournamentFields fields = resultsFieldTournament();
    // Turning this on removes every flight row, which here are the codes from 10000 up.
    fields.flightVsFlightOnly = true;
    ASSERT_TRUE(updateCatalogue(db.dm(), fields).error.isEmpty());
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT COUNT(*) FROM RESULTS WHERE TOURN_NO >= 10000")).toInt(), 0);
}

TEST_F(ResultsField, RowsOfAGameThatNoLongerExistsAreDeletedWithTheirFlightRows)
{
    // A flight row with code 10003 and a game row with code 3, neither of which has an event
    // behind it.
    ASSERT_TRUE(run(db, QStringLiteral("INSERT INTO RESULTS (PLYFLD, PLYFLDNO, TOURN_NO, NAME) VALUES (?, ?, ?, ?)"),
                    {kPf, kPfn, 10003, QStringLiteral("old flight row")}));
    ASSERT_TRUE(run(db, QStringLiteral("INSERT INTO RESULTS (PLYFLD, PLYFLDNO, TOURN_NO, NAME) VALUES (?, ?, ?, ?)"),
                    {kPf, kPfn, 3, QStringLiteral("old game")}));
    ASSERT_TRUE(run(db, QStringLiteral("DELETE FROM EVENT WHERE TOURN_NO = 1")));
    ASSERT_TRUE(updateCatalogue(db.dm(), resultsFieldTournament()).error.isEmpty());
    // MOD 10000 folds each flight row onto its game's code, so 10003 is counted together with 3.
    // Codes 1 and 151 go because event 1 was deleted.
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT COUNT(*) FROM RESULTS WHERE MOD(TOURN_NO, 10000) IN (1, 3, 151)"))
                  .toInt(),
              0);
    EXPECT_TRUE(CatalogueRepository(db.dm(), key).gameRow(0));
}

TEST_F(ResultsField, EmptyPlacesAndPursesReadAsNothingPaid)
{
    // With every pay column NULL, the row reads as 0 places, a 0 purse and 0 base pay, select
    // false, and ppt 1.
    ASSERT_TRUE(run(db, QStringLiteral("UPDATE RESULTS SET PURSE = NULL, PLACES = NULL, PPT = NULL, BASEPAY = NULL, "
                                       "CUSTOMPAY = NULL WHERE TOURN_NO = 0")));
    const GameRow main = game(0);
    EXPECT_EQ(main.purse, 0);
    EXPECT_EQ(main.places, 0);
    EXPECT_EQ(main.basePay, 0);
    EXPECT_FALSE(main.select);
    EXPECT_EQ(main.ppt, 1);
}

TEST_F(ResultsField, TheGameListsRowsReadAsTheirGames)
{
    ASSERT_TRUE(run(db, QStringLiteral("UPDATE RESULTS SET PLACES = 3, PURSE = 450 WHERE TOURN_NO = 0")));
    // NULLs on game 1 check that the list reads a missing value the same way as gameRow.
    ASSERT_TRUE(run(db, QStringLiteral("UPDATE RESULTS SET PLACES = NULL, PURSE = NULL, RNDS_FIN = NULL "
                                       "WHERE TOURN_NO = 1")));
    GameListFilter everyGame;
    everyGame.includeFrontBack = true;
    const GameListQuery query = gameListQuery(key, everyGame);
    const auto listed = db.dm().rows(query.sql, query.values);
    ASSERT_TRUE(listed && listed->size() > 2);
    for (const QSqlRecord& record : *listed) {
        const ListedGame read = listedGameFrom(record);
        const GameRow stored = game(read.code);
        SCOPED_TRACE(stored.name.toStdString());
        EXPECT_EQ(read.code, stored.code);
        EXPECT_EQ(read.places, stored.places);
        EXPECT_EQ(read.purse, stored.purse);
        EXPECT_EQ(read.stRnd, stored.stRnd);
        EXPECT_EQ(read.noOfRnds, stored.noOfRnds);
        EXPECT_EQ(read.rndsFin, stored.rndsFin);
    }
    // The first record listed is the main event, which carries the values set above.
    EXPECT_EQ(listedGameFrom(listed->front()).places, 3);
    EXPECT_EQ(listedGameFrom(listed->front()).purse, 450);
}

TEST(GameListQuery, FiltersAreBoundAndNinesLeftOutUnlessAsked)
{
    const TournamentKey key{QDate(2024, 6, 1), 2};
    GameListQuery q = gameListQuery(key, {});
    // By default a COUNTIT = 0 condition is added and only the key's two values are bound.
    EXPECT_TRUE(q.sql.contains("COALESCE(COUNTIT, 0) = 0"));
    EXPECT_EQ(q.values, (QVariantList{QDate(2024, 6, 1), 2}));
    GameListFilter filter;
    filter.includeFrontBack = true;
    filter.onlyChecked = true;
    filter.mergedThroughRound = 3;
    q = gameListQuery(key, filter);
    EXPECT_FALSE(q.sql.contains("COUNTIT"));
    EXPECT_TRUE(q.sql.contains("ST_RND + NO_OF_RNDS <= ?"));
    EXPECT_TRUE(q.sql.contains("CUSTOMPAY = 1"));
    // mergedThroughRound 3 is bound as 4 against ST_RND + NO_OF_RNDS <= ?.
    EXPECT_EQ(q.values.back(), 4);
    // No quote anywhere in the SQL means each filter value is bound, not spliced into the
    // statement.
    EXPECT_FALSE(q.sql.contains('\''));
}

} // namespace

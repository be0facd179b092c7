/*
 * Runs TeeSheetSession against a test database that the fixture helpers fill. Each test opens a
 * round, edits its setup through changeSetup, and reads back what spread, save and the round and
 * page changes wrote to SCORES, TEETIME and LGSCORE. Other cases read the values the set-up page
 * takes from the session: controls, limits, cards-per and the starting tee. A TEETIME trigger that
 * divides by zero makes saves fail, which checks that the round, the tree order and the unsaved
 * flag survive and nothing is partly written.
 */
#include "teesheet/TeeSheetSession.h"

#include "tests/teesheet/TeeSheetFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <tuple>

namespace pinvale::teesheet {
namespace {

using pinvale::test::rows;
using pinvale::test::run;
using test::addField;
using test::kKey;

// Three rounds keyed by the fixture's kKey, with every round on course 1.
TeeSheetShape threeRounds()
{
    TeeSheetShape shape;
    shape.key = kKey;
    shape.rounds = 3;
    shape.courses.fill(1);
    return shape;
}

// A league night of league 4 (one round) whose season has `leagueRounds` rounds.
TeeSheetShape leagueNight(int leagueRounds, int playersPerTeam = 1)
{
    // Built on threeRounds, so it keeps the same key and courses.
    TeeSheetShape shape = threeRounds();
    shape.rounds = 1;
    shape.playersPerTeam = playersPerTeam;
    shape.leagueNight = true;
    shape.leagueId = 4;
    shape.leagueRounds = leagueRounds;
    return shape;
}

// Returns one column of a round's SCORES rows sorted by T0_TM, so the list follows tee-time order.
QList<int> orders(pinvale::test::TestDatabase& db, const QString& column, int round)
{
    QList<int> values;
    for (const QVariantMap& row :
         rows(db, QStringLiteral("SELECT %1 FROM SCORES WHERE RNDNO = ? ORDER BY T0_TM").arg(column), {round}))
        values << row.value(column).toInt();
    return values;
}

TEST(TeeSheetSession, SpreadWritesEveryRoundAsTheOriginalOrder)
{
    pinvale::test::TestDatabase db;
    for (int r = 1; r <= 3; ++r)
        addField(db, r, 8, r == 1);
    TeeSheetSession session(db.dm(), threeRounds());
    ASSERT_TRUE(session.openRound(1));
    // Twosomes make four groups of two among the eight players, which is what gives the spread
    // something to order.
    session.changeSetup([](TeeTimeSetup& s) { s.xsome = 2; });
    EXPECT_TRUE(session.spreadOffered());
    QString error;
    ASSERT_TRUE(session.runSpread(&error)) << error.toStdString();
    // Round 2 gets the spread order, and its ORGORDER matches it. Round 1 keeps 1 to 8, the
    // session stays on round 1 with nothing unsaved, and all three TEETIME rows hold an XSOME of
    // at least 2.
    EXPECT_EQ(orders(db, "TEEORDER", 2), (QList<int>{8, 2, 7, 6, 5, 4, 3, 1}));
    EXPECT_EQ(orders(db, "ORGORDER", 2), orders(db, "TEEORDER", 2));
    EXPECT_EQ(orders(db, "TEEORDER", 1), (QList<int>{1, 2, 3, 4, 5, 6, 7, 8}));
    EXPECT_EQ(session.round(), 1);
    EXPECT_FALSE(session.unsaved());
    EXPECT_EQ(db.scalar("SELECT COUNT(*) FROM TEETIME").toInt(), 3);
    EXPECT_EQ(db.scalar("SELECT MIN(XSOME) FROM TEETIME").toInt(), 2);
}

TEST(TeeSheetSession, SpreadRefusedWhenTheTeamsDoNotFillGroups)
{
    pinvale::test::TestDatabase db;
    addField(db, 1, 10);
    TeeSheetSession session(db.dm(), threeRounds());
    ASSERT_TRUE(session.openRound(1));
    // Ten teams in foursomes need two more players to make whole groups of four (12), and the
    // error says so.
    session.changeSetup([](TeeTimeSetup& s) { s.xsome = 4; });
    QString error;
    EXPECT_FALSE(session.runSpread(&error));
    EXPECT_TRUE(error.contains("2 new dummy players")) << error.toStdString();
}

TEST(TeeSheetSession, LeagueNightSpreadWritesTheSchedule)
{
    pinvale::test::TestDatabase db;
    addField(db, 1, 6);
    for (int t = 1; t <= 6; ++t)
        run(db, "INSERT INTO LGSCORE (LEAGUE, PLYERID, T0_TM) VALUES (4, ?, ?)", {t, t});
    TeeSheetSession session(db.dm(), leagueNight(5));
    ASSERT_TRUE(session.openRound(1));
    session.changeSetup([](TeeTimeSetup& s) { s.xsome = 2; });
    ASSERT_TRUE(session.spreadOffered());
    QString error;
    ASSERT_TRUE(session.runSpread(&error)) << error.toStdString();
    // Over a five-round season player 1 is first in rounds 1 and 5 and last (6th) in round 2.
    const QVariantMap first = pinvale::test::row(db, "SELECT ORD1, ORD2, ORD5 FROM LGSCORE WHERE T0_TM = 1");
    EXPECT_EQ(first.value("ORD1").toInt(), 1);
    EXPECT_EQ(first.value("ORD2").toInt(), 6) << "even rounds run from the end of the field";
    EXPECT_EQ(first.value("ORD5").toInt(), 1);
}

// The set-up page's controls as the session decides them: the spread's button and menu item together, the slots by
// the start, the moves by the view.
TEST(TeeSheetSession, ControlsFollowTheSetUpAndTheView)
{
    pinvale::test::TestDatabase db;
    // Eight two-player teams, each given a captain row and a mate row.
    for (int t = 1; t <= 8; ++t) {
        test::addEntryRow(db, 1, t, 1, QStringLiteral("Cap %1").arg(t), t, t * 10 + 1);
        test::addEntryRow(db, 1, t, 10, QStringLiteral("Mate %1").arg(t), t, t * 10 + 2);
    }
    TeeSheetSession session(db.dm(), leagueNight(7, 2));
    ASSERT_TRUE(session.openRound(1));

    session.changeSetup([](TeeTimeSetup& s) { s.xsome = 2; }); // one team per group: no matches to spread
    TeeSheetControls shown = session.controls(false, 0);
    EXPECT_FALSE(shown.spreadShown);
    EXPECT_FALSE(shown.spreadItemEnabled);
    // Foursomes of two-player teams put two teams, one match, in each group, so the spread shows.
    session.changeSetup([](TeeTimeSetup& s) { s.xsome = 4; });
    shown = session.controls(false, 0);
    EXPECT_TRUE(shown.spreadShown);
    EXPECT_TRUE(shown.spreadItemEnabled);

    EXPECT_TRUE(shown.gapsShown);
    EXPECT_FALSE(shown.gridsShown);
    EXPECT_TRUE(shown.moveEnabled);
    EXPECT_TRUE(shown.orderEnabled);
    EXPECT_FALSE(shown.switchEnabled);
    // A shotgun hides the gaps for the hole grids and turns off move and order. In the full view,
    // two ticked teams turn on switch.
    session.changeSetup([](TeeTimeSetup& s) { s.shotgun = true; });
    shown = session.controls(true, 2); // the full view with two teams ticked
    EXPECT_FALSE(shown.gapsShown);
    EXPECT_TRUE(shown.gridsShown);
    EXPECT_FALSE(shown.moveEnabled);
    EXPECT_FALSE(shown.orderEnabled);
    EXPECT_TRUE(shown.switchEnabled);
    session.locked = true;
    EXPECT_FALSE(session.controls(false, 0).orderEnabled);
}

TEST(TeeSheetSession, SaveFailureKeepsTheChangedFlag)
{
    pinvale::test::TestDatabase db;
    addField(db, 1, 4);
    TeeSheetSession session(db.dm(), threeRounds());
    ASSERT_TRUE(session.openRound(1));
    session.select(0);
    session.moveUp(); // nothing moves, the tree still counts as changed
    EXPECT_TRUE(session.unsaved());
    // Every insert or update of TEETIME now fails; the commit makes the trigger apply to the
    // session's save.
    run(db, "CREATE TRIGGER TEETIME_REFUSED FOR TEETIME BEFORE INSERT OR UPDATE AS BEGIN NEW.XSOME = 1 / 0; END");
    ASSERT_TRUE(db.dm().commitRetaining());
    QString error;
    EXPECT_FALSE(session.save(OrderSave::TeeOrder, &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_TRUE(session.unsaved());
}

// Team numbers of the tree, top to bottom.
QList<int> treeOrder(const TeeSheetSession& session)
{
    QList<int> teams;
    for (const PairingTeam& team : session.tree().teams())
        teams << team.record.team_no;
    return teams;
}

void refuseTeeTimeSaves(pinvale::test::TestDatabase& db)
{
    // The same refusing trigger as in SaveFailureKeepsTheChangedFlag, put in a helper for the loop
    // below.
    run(db, "CREATE TRIGGER TEETIME_REFUSED FOR TEETIME BEFORE INSERT OR UPDATE AS BEGIN NEW.XSOME = 1 / 0; END");
    ASSERT_TRUE(db.dm().commitRetaining());
}

// Rounds 1 and 2 of four players, round 1 open with player 3 moved above player 2 and not saved.
struct MovedRound
{
    // db is declared before session because members are built in declaration order, and the
    // session is built from db.dm().
    pinvale::test::TestDatabase db;
    TeeSheetSession session{db.dm(), threeRounds()};

    MovedRound()
    {
        addField(db, 1, 4);
        addField(db, 2, 4);
        session.openRound(1);
        // Moving the third line up gives the order 1, 3, 2, 4.
        session.select(2);
        session.moveUp();
    }
};

// Each way of leaving the round (another round, a print page, closing) saves it first; when that save fails
// the round, its moved order and the unsaved flag stay, and the caller is told to stay.
TEST(TeeSheetSession, AFailedSaveOnLeavingKeepsTheRoundAndItsMoves)
{
    struct Leave
    {
        const char* name;
        // Returns true when the caller may go on leaving the round.
        std::function<bool(TeeSheetSession&, QString*)> leave;
    };
    const std::vector<Leave> ways = {
        {"another round",
         [](TeeSheetSession& s, QString* e) {
             // Only SaveFailed counts as being told to stay.
             return s.changeRound(2, false, e) != TeeSheetSession::RoundChange::SaveFailed;
         }},
        {"a print page", [](TeeSheetSession& s, QString* e) { return s.changePage(0, 1, e); }},
        {"closing", [](TeeSheetSession& s, QString* e) { return s.saveAtClose(e); }},
    };
    for (const Leave& way : ways) {
        SCOPED_TRACE(way.name);
        MovedRound moved;
        // The bindings refer to moved's own members, so each pass works on a fresh database and
        // session.
        auto& [db, session] = moved;
        ASSERT_EQ(treeOrder(session), (QList<int>{1, 3, 2, 4}));
        refuseTeeTimeSaves(db);

        QString error;
        EXPECT_FALSE(way.leave(session, &error));
        EXPECT_FALSE(error.isEmpty());
        EXPECT_EQ(session.round(), 1);
        EXPECT_TRUE(session.unsaved());
        EXPECT_EQ(treeOrder(session), (QList<int>{1, 3, 2, 4}));
        EXPECT_FALSE(session.locked) << "Set Up stays open";
        // The database still holds the order from before the move.
        EXPECT_EQ(orders(db, "TEEORDER", 1), (QList<int>{1, 2, 3, 4})) << "nothing half written";
    }
}

TEST(TeeSheetSession, LeavingSavesTheMovesAndOpensWhatWasAskedFor)
{
    MovedRound moved;
    auto& [db, session] = moved;
    // Changing round writes round 1's moved order before round 2 opens.
    EXPECT_EQ(session.changeRound(2, false), TeeSheetSession::RoundChange::Opened);
    EXPECT_EQ(session.round(), 2);
    EXPECT_FALSE(session.unsaved());
    EXPECT_EQ(orders(db, "TEEORDER", 1), (QList<int>{1, 3, 2, 4}));

    session.select(0);
    // In round 2, moving the first line down gives 2, 1, 3, 4, and changePage writes it before the
    // print page opens.
    session.moveDown();
    EXPECT_TRUE(session.changePage(0, 1));
    EXPECT_TRUE(session.locked) << "the set-up is locked while a print page is open";
    EXPECT_EQ(orders(db, "TEEORDER", 2), (QList<int>{2, 1, 3, 4}));
    EXPECT_TRUE(session.changePage(1, 0));
    EXPECT_FALSE(session.locked);

    session.changeSetup([](TeeTimeSetup& s) {
        // A gap of 9 with an add-on of 1 is what gaptimeAtClose packs for the save at close.
        s.groups[0].gap = 9;
        s.groups[0].addOn = 1;
    });
    EXPECT_EQ(session.gaptimeAtClose(), packGap(9, 1));
    EXPECT_TRUE(session.saveAtClose());
}

TEST(TeeSheetSession, PriorRoundSettingsAndCaptainsOnly)
{
    pinvale::test::TestDatabase db;
    addField(db, 1, 4);
    addField(db, 2, 4);
    // A partner row on team 1 makes five tree nodes; captains only drops it and leaves four.
    test::addEntryRow(db, 1, 1, 12, "Partner", 1, 50);
    TeeSheetSession session(db.dm(), threeRounds());
    ASSERT_TRUE(session.openRound(1));
    session.changeSetup([](TeeTimeSetup& s) { s.groups[0].firstTime = QTime(9, 10); });
    ASSERT_TRUE(session.save(OrderSave::TeeOrder));
    EXPECT_EQ(session.tree().nodeCount(), 5);
    ASSERT_TRUE(session.setCaptainsOnly(true));
    EXPECT_EQ(session.tree().nodeCount(), 4);
    // Opening round 2 with the last argument true carries round 1's saved first time over. The
    // round is not new, and captains only is off again.
    ASSERT_TRUE(session.openRound(2, nullptr, true));
    EXPECT_FALSE(session.newRound());
    EXPECT_EQ(session.setup().groups[0].firstTime, QTime(9, 10));
    EXPECT_FALSE(session.captainsOnly());
}

// The set-up follows an edit of its controls: one grid serves every round outside round robins, and the starting
// tee letter stays one that group 1's start hole offers (A with a second group).
TEST(TeeSheetSession, AnEditedSetUpKeepsOneGridAndAnOfferedStartingTee)
{
    pinvale::test::TestDatabase db;
    addField(db, 1, 8);
    // Both shapes use the same eight-player field; only roundRobin differs.
    for (const bool roundRobin : {false, true}) {
        SCOPED_TRACE(roundRobin ? "round robin" : "stroke play");
        TeeSheetShape shape = threeRounds();
        shape.roundRobin = roundRobin;
        shape.teams = 8;
        TeeSheetSession session(db.dm(), shape);
        ASSERT_TRUE(session.openRound(1));
        const HoleGrid even = session.setup().evenGrid;
        session.changeSetup([](TeeTimeSetup& s) {
            s.oddGrid.fill(SlotABC);
            s.evenGrid[4] = NoStart;
        });
        // In stroke play the even grid follows the edited odd grid, so one grid serves every
        // round. In a round robin the even grid keeps its own holes, with only hole 5 changed.
        EXPECT_EQ(session.setup().evenGrid, roundRobin ? [&] { HoleGrid e = even; e[4] = NoStart; return e; }()
                                                       : session.setup().oddGrid);
    }

    TeeSheetSession session(db.dm(), threeRounds());
    ASSERT_TRUE(session.openRound(1));
    // Hole 5 (index 4) starts A, B and C, so starting tee 2 is kept.
    session.changeSetup([](TeeTimeSetup& s) {
        s.shotgun = true;
        s.oddGrid.fill(SlotABC);
        s.groups[0].startHole = 5;
        s.startingTee = 2;
    });
    EXPECT_EQ(session.setup().startingTee, 2) << "hole 5 starts A, B and C";
    session.changeSetup([](TeeTimeSetup& s) { s.oddGrid[4] = SlotAB; });
    EXPECT_EQ(session.setup().startingTee, 0) << "hole 5 no longer offers C";
    session.changeSetup([](TeeTimeSetup& s) { s.startingTee = 1; });
    EXPECT_EQ(session.setup().startingTee, 1);
    // Once a second group is used, the starting tee falls back to 0.
    session.changeSetup([](TeeTimeSetup& s) { s.groups[1].used = true; });
    EXPECT_EQ(session.setup().startingTee, 0) << "two groups start from A";
}

// What the start set-up accepts: a nine-hole round its own nine, a round-robin shotgun its two waves on 1 and 10
// with whole groups in the first.
TEST(TeeSheetSession, StartHolesAndGridHolesFollowTheRound)
{
    pinvale::test::TestDatabase db;
    addField(db, 1, 8);
    addField(db, 2, 8);
    TeeSheetShape nine = threeRounds();
    nine.nineHoleRounds = true;
    // backNine[1] puts round 2 on holes 10 to 18, while round 1 plays 1 to 9.
    nine.backNine[1] = true;
    TeeSheetSession session(db.dm(), nine);
    const struct
    {
        int round, first, last;
    } rounds[] = {{1, 1, 9}, {2, 10, 18}};
    for (const auto& r : rounds) {
        SCOPED_TRACE(testing::Message() << "round " << r.round);
        ASSERT_TRUE(session.openRound(r.round));
        const SetupLimits limits = session.limits();
        for (const SpinLimits& hole : limits.startHoles) {
            EXPECT_EQ(hole.minimum, r.first);
            EXPECT_EQ(hole.maximum, r.last);
            EXPECT_EQ(hole.step, 1);
        }
        for (int h = 1; h <= 18; ++h)
            EXPECT_EQ(limits.holesPlayable[std::size_t(h - 1)], h >= r.first && h <= r.last) << "hole " << h;
    }

    TeeSheetShape roundRobin = threeRounds();
    roundRobin.roundRobin = true;
    roundRobin.playersPerTeam = 2;
    roundRobin.teams = 24;
    roundRobin.teamsPerGroup = 6;
    // For 24 two-player teams in groups of 6, the first two groups may start only on 1 or 10. The
    // first group takes 6 to 24 teams in steps of 6.
    TeeSheetSession rr(db.dm(), roundRobin);
    ASSERT_TRUE(rr.openRound(1));
    ASSERT_TRUE(rr.setup().shotgun) << "a new round-robin round starts in a shotgun";
    SetupLimits limits = rr.limits();
    for (int g = 0; g < kStartGroups; ++g) {
        const SpinLimits& hole = limits.startHoles[std::size_t(g)];
        EXPECT_EQ(std::tuple(hole.minimum, hole.maximum, hole.step),
                  g < 2 ? std::tuple(1, 10, 10) : std::tuple(1, 18, 1))
            << "group " << g + 1;
    }
    EXPECT_EQ(std::tuple(limits.firstGroupTeams.minimum, limits.firstGroupTeams.maximum, limits.firstGroupTeams.step),
              std::tuple(6, 24, 6));
    // Without the shotgun these limits open out again: every hole for group 1 and 2 to 99 teams,
    // in steps of 1.
    rr.changeSetup([](TeeTimeSetup& s) { s.shotgun = false; });
    limits = rr.limits();
    EXPECT_EQ(std::tuple(limits.startHoles[0].minimum, limits.startHoles[0].maximum, limits.startHoles[0].step),
              std::tuple(1, 18, 1));
    EXPECT_EQ(std::tuple(limits.firstGroupTeams.minimum, limits.firstGroupTeams.maximum, limits.firstGroupTeams.step),
              std::tuple(2, 99, 1));
}

// The cards-per value is the round's own: what its playing groups imply, or what was chosen for it while its
// "X-somes" stayed; a round robin of two-player teams puts both teams of a match on a card.
TEST(TeeSheetSession, CardsPerBelongsToTheRoundShown)
{
    pinvale::test::TestDatabase db;
    addField(db, 1, 9);
    addField(db, 2, 9);
    TeeSheetSession session(db.dm(), threeRounds());
    ASSERT_TRUE(session.openRound(1));
    // Threesomes give 3 cards per. Round 2 keeps its own value, and round 1 still has 3 when
    // reopened.
    ASSERT_TRUE(session.setXsome(3));
    EXPECT_EQ(session.cardsPer(), 3);
    ASSERT_EQ(session.changeRound(2, false), TeeSheetSession::RoundChange::Opened);
    ASSERT_TRUE(session.setXsome(2));
    EXPECT_EQ(session.cardsPer(), 2);
    ASSERT_EQ(session.changeRound(1, false), TeeSheetSession::RoundChange::Opened);
    EXPECT_EQ(session.setup().xsome, 3);
    EXPECT_EQ(session.cardsPer(), 3);

    // Choosing 2 with threesomes gives 1, and that choice survives a trip to round 2 and back
    // until the X-somes change.
    ASSERT_TRUE(session.setCardsPer(2));
    EXPECT_EQ(session.cardsPer(), 1) << "threesomes skip two a card";
    ASSERT_EQ(session.changeRound(2, false), TeeSheetSession::RoundChange::Opened);
    ASSERT_EQ(session.changeRound(1, false), TeeSheetSession::RoundChange::Opened);
    EXPECT_EQ(session.cardsPer(), 1) << "chosen for round 1";
    ASSERT_TRUE(session.setXsome(4));
    EXPECT_EQ(session.cardsPer(), 4) << "new groups start over";

    TeeSheetShape roundRobin = threeRounds();
    roundRobin.roundRobin = true;
    roundRobin.playersPerTeam = 2;
    roundRobin.teams = 8;
    // Two-player teams in a round robin put a match of two teams on one card.
    TeeSheetSession rr(db.dm(), roundRobin);
    ASSERT_TRUE(rr.openRound(1));
    EXPECT_EQ(rr.cardsPer(), 2);
}

// The full view keeps at most the two lines "Switch" exchanges: ticking a third starts over from it.
TEST(TeeSheetControls, AtMostTwoLinesStayTicked)
{
    const struct
    {
        std::vector<bool> before;
        std::size_t clicked;
        std::vector<bool> after;
    } cases[] = {
        {{false, false, false, false}, 1, {false, true, false, false}},
        {{false, true, false, false}, 3, {false, true, false, true}},
        {{false, true, false, true}, 1, {false, false, false, true}},
        {{false, true, false, true}, 0, {true, false, false, false}},
        {{true, false}, 5, {true, false}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(fullViewTicks(c.before, c.clicked), c.after) << "line " << c.clicked;
}

} // namespace
} // namespace pinvale::teesheet

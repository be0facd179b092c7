// Score entry over a fresh copy of the template database: the rows of a round, cards typed as keys and posted,
// failures, "All", clears and totals.
#include "EntryFixture.h"

#include "core/database/RowModel.h"
#include "core/database/TDM.h"

#include <gtest/gtest.h>

using namespace pinvale;
using namespace pinvale::scoring;
using namespace pinvale::test;

namespace {

// Each test starts on a fresh entry tournament and a session opened on tab 0. SetUp then calls
// postedCards and drops the result, so later checks see only the cards their own test posts.
class ScoreEntry : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A fatal assertion in SetUp makes gtest skip the test body. The session is therefore
        // never used over a half-built database.
        ASSERT_TRUE(makeEntryTournament(db, spec()));
        // The session works through db's data module rather than a connection of its own. That is
        // why closing db.dm() makes the session's commits and course reads fail in the tests
        // below.
        session = std::make_unique<ScoreEntrySession>(db.dm(), entryFields());
        QString error;
        // Tab 0 is round 1 here. setTab(1) gives round 2, as RoundWithoutCourseAndEmptyFlight
        // checks.
        ASSERT_TRUE(session->open(0, &error)) << error.toStdString();
        postedCards(db);
    }
    // Returns a default-constructed spec, which SetUp hands to makeEntryTournament.
    virtual EntryTournament spec() const { return {}; }

    int currentPlayer() const { return session->value(session->currentRow(), "PLYERID").toInt(); }
    // Collects the player ids of the non-team rows of one kind, in the order facts() lists them.
    // Kind 0 is the gross rows; kinds 1 and 2 are the net and half-net rows that appear once
    // setOptions turns them on.
    QList<int> shownPlayers(int kind = 0) const
    {
        QList<int> ids;
        for (const RowFacts& f : session->facts())
            if (!f.team && f.kind == kind)
                ids << f.playerId;
        return ids;
    }
    // An ASSERT in this void helper returns from goTo only. The calling test goes on with whatever
    // row was current before.
    void goTo(int player)
    {
        const int row = grossRowOf(*session, player);
        ASSERT_GE(row, 0) << "no row of player " << player;
        session->setCurrentRow(row);
    }
    // Refuses writes of the gross row that match `condition` (on NEW and OLD) while the test lets it.
    void refuse(const QString& condition)
    {
        // The exception is committed before the trigger is created, because the trigger's body
        // names it. The fixed names mean a test can call refuse only once.
        ASSERT_TRUE(run(db, QStringLiteral("CREATE EXCEPTION TEST_REFUSAL 'refused by the test'")));
        db.dm().commitRetaining();
        // The condition is spliced in as raw SQL, so it can test NEW and OLD columns. Position 0
        // places it ahead of the other before-update triggers of SCORES.
        ASSERT_TRUE(run(db, QStringLiteral("CREATE TRIGGER TEST_REFUSE FOR SCORES ACTIVE BEFORE UPDATE POSITION 0 AS "
                                           "BEGIN IF (%1) THEN EXCEPTION TEST_REFUSAL; END")
                                .arg(condition)));
        db.dm().commitRetaining();
    }

    // db is declared before session, so the session is destroyed first, while the data module it
    // uses still exists.
    TestDatabase db;
    std::unique_ptr<ScoreEntrySession> session;
};

// A card typed as keys posts after hole 9 and after hole 18; the triggers leave nets and totals, and a second
// connection sees each post at once.
TEST_F(ScoreEntry, CardTypedAsKeysPostsAfterNineAndEighteen)
{
    goTo(1);
    // A separate connection on the same file. It sees only what the session's connection has
    // committed.
    TDM other(QStringLiteral("second-connection"));
    ASSERT_TRUE(other.open(db.file(), QStringLiteral("SYSDBA"), QString()));
    // hardCommit ends the second connection's transaction before each read. The following query
    // then takes a new snapshot and shows the session's latest committed post.
    const auto seen = [&](const char* column) {
        other.hardCommit();
        return other.scalar(QStringLiteral("SELECT %1 FROM SCORES WHERE PLYFLD = ? AND PLYFLDNO = ? AND PLYERID = 1 "
                                           "AND RNDNO = 1 AND NET = 0")
                                .arg(QLatin1String(column)),
                            {kPf, kPfn});
    };

    // typeKeys returns the error text it collected, so an empty string means every key was taken.
    // After hole 9 the card moves to hole 10, and the front nine of kTypedCard totals 38.
    EXPECT_EQ(typeKeys(*session, cardKeys(kTypedCard, 1, 9)), "");
    EXPECT_EQ(postedCards(db), QList<int>{1});
    EXPECT_EQ(seen("H_OUT").toInt(), 38);
    EXPECT_EQ(currentPlayer(), 1);
    EXPECT_EQ(session->card().cursor(), 10);

    // Player 1 is the only one posted since the previous postedCards call, even though he posted
    // twice.
    EXPECT_EQ(typeKeys(*session, cardKeys(kTypedCard, 10, 18)), "");
    EXPECT_EQ(postedCards(db), QList<int>{1});
    const QVariantMap gross = scoreRow(db, 1, 1);
    // kTypedCard is zero-based, so hole h is element h - 1.
    for (int h = 1; h <= 18; ++h)
        EXPECT_EQ(gross.value(holeColumn(h)).toInt(), kTypedCard[static_cast<std::size_t>(h - 1)]) << h;
    EXPECT_EQ(gross.value("H_TOT").toInt(), 77);
    EXPECT_EQ(seen("H_TOT").toInt(), 77);
    EXPECT_FALSE(scoreRow(db, 1, 1, 1).value("H_TOT").isNull()) << "the net row is computed";
    EXPECT_EQ(session->card().cursor(), 1) << "a full card opens on hole 1";
    EXPECT_EQ(session->value(session->currentRow(), "H_TOT").toInt(), 77) << "the grid row is read again";
}

// A card equal to the stored row is posted by POSTPROC alone; the holes are written (DUMMY 1) only when they
// differ, and what that leaves is what writing the holes the triggers' way leaves.
TEST_F(ScoreEntry, EqualCardIsPostedByPostprocAlone)
{
    goTo(1);
    typeKeys(*session, cardKeys(kTypedCard));
    postedCards(db);
    // Logs the client's own writes of player 1's gross row that store holes without moving hole 9 (the holes
    // write; POSTPROC writes DUMMY 0): statements at nesting depth 1, not the triggers' writes.
    ASSERT_TRUE(run(db, QStringLiteral("CREATE TABLE HOLES_LOG (N INTEGER)")));
    db.dm().commitRetaining();
    ASSERT_TRUE(run(db, QStringLiteral(
                            "CREATE TRIGGER HOLES_IN FOR SCORES ACTIVE BEFORE UPDATE POSITION 0 AS "
                            "DECLARE VARIABLE d INTEGER; BEGIN "
                            "d = COALESCE(CAST(RDB$GET_CONTEXT('USER_TRANSACTION', 'DEPTH') AS INTEGER), 0) + 1; "
                            "RDB$SET_CONTEXT('USER_TRANSACTION', 'DEPTH', d); "
                            "IF (d = 1 AND NEW.PLYERID = 1 AND NEW.NET = 0 AND NEW.DUMMY = 1 "
                            "AND NEW.H_9 IS NOT DISTINCT FROM OLD.H_9) THEN INSERT INTO HOLES_LOG VALUES (1); END")));
    // The late position makes the decrement run after the other after-update triggers. The next
    // client statement then starts again at depth 1.
    ASSERT_TRUE(run(db, QStringLiteral(
                            "CREATE TRIGGER HOLES_OUT FOR SCORES ACTIVE AFTER UPDATE POSITION 32001 AS BEGIN "
                            "RDB$SET_CONTEXT('USER_TRANSACTION', 'DEPTH', "
                            "CAST(RDB$GET_CONTEXT('USER_TRANSACTION', 'DEPTH') AS INTEGER) - 1); END")));
    db.dm().commitRetaining();
    QString error;
    // At this point the card equals the stored row.
    ASSERT_TRUE(session->post(&error)) << error.toStdString();
    EXPECT_EQ(postedCards(db), QList<int>{1});
    EXPECT_EQ(db.scalar("SELECT COUNT(*) FROM HOLES_LOG").toInt(), 0) << "no holes written";

    session->handle({CardKey::Clear}, &error); // hole 1 emptied: now the card differs
    ASSERT_TRUE(session->post(&error)) << error.toStdString();
    // Emptying hole 1 makes the card differ, so exactly one holes write is logged.
    EXPECT_EQ(db.scalar("SELECT COUNT(*) FROM HOLES_LOG").toInt(), 1);
    EXPECT_TRUE(scoreRow(db, 1, 1).value("H_1").isNull());
}

// The same three cards are written two ways: ScorePosting.postCard on one database, and setHoles
// followed by POSTPROC on the other. The two SCORES tables must then match.
TEST(ScoreEntryWrites, HolesWithDummyOneLeaveWhatTheTriggersWayLeaves)
{
    TestDatabase ours, triggers;
    ASSERT_TRUE(makeEntryTournament(ours));
    ASSERT_TRUE(makeEntryTournament(triggers));
    ScorePosting posting(ours.dm());
    for (int id : {1, 2, 3}) {
        Card card{};
        for (int h = 0; h < 18; ++h)
            card[static_cast<std::size_t>(h)] = kTypedCard[static_cast<std::size_t>(h)] + id % 2;
        QString error;
        // Both ways pass hole 9's score (element 8) in the same place: postCard's fifth argument
        // and POSTPROC's fourth parameter.
        ASSERT_TRUE(posting.postCard({kPf, kPfn}, id, 1, card, card[8], 0, &error)) << error.toStdString();
        std::array<int, 18> holes{};
        for (int h = 0; h < 18; ++h)
            holes[static_cast<std::size_t>(h)] = *card[static_cast<std::size_t>(h)];
        ASSERT_TRUE(setHoles(triggers, id, 1, holes, 0));
        ASSERT_TRUE(run(triggers, "EXECUTE PROCEDURE POSTPROC(?, ?, ?, 1, ?, 0)", {kPf, kPfn, id, holes[8]}));
    }
    const auto snapshot = [](TestDatabase& db) {
        // Ordering by every key column lines the two result lists up row by row. DUMMY is dropped
        // from each row so that everything else is compared.
        auto all = rows(db, "SELECT * FROM SCORES ORDER BY PLYERID, RNDNO, NET, T0_TM, T1_TM");
        for (auto& r : all)
            r.remove("DUMMY");
        return all;
    };
    EXPECT_EQ(snapshot(ours), snapshot(triggers));
}

// A refusal by the database, of the holes write or inside POSTPROC, leaves nothing of the post: the grid row
// shows what is stored, the entry row keeps the typed card marked as not posted.
TEST_F(ScoreEntry, RefusedPostLeavesRowGridAndDatabaseAgreeing)
{
    goTo(1);
    typeKeys(*session, cardKeys(kTypedCard));
    const QVariantMap before = scoreRow(db, 1, 1);
    // The first branch matches only POSTPROC's write, which carries DUMMY 0, of a 7 on hole 2. The
    // second matches any write of an 8 on hole 3, so the holes write is refused.
    refuse(QStringLiteral("NEW.PLYERID = 1 AND ((NEW.H_2 = 7 AND NEW.DUMMY = 0) OR NEW.H_3 = 8)"));
    postedCards(db);
    // The cases run in order. The second keeps the 7 typed on hole 2 in the first, moves Right to
    // hole 3 and types 8.
    for (const auto& [what, keys] : std::vector<std::pair<const char*, QStringList>>{
             {"inside POSTPROC", {"7"}}, {"on the holes write", {"Right", "8"}}}) {
        SCOPED_TRACE(what);
        // click(9) followed by Right leaves hole 9, which is what posts the card. The errors from
        // both typeKeys calls are joined before checking for the player's name, the round and the
        // trigger's message.
        session->card().click(2);
        QString errors = typeKeys(*session, keys);
        session->card().click(9);
        errors += typeKeys(*session, {"Right"});
        EXPECT_TRUE(errors.contains("Adams, Al") && errors.contains("round 1") && errors.contains("refused by the test"))
            << errors.toStdString();
        // The row is compared whole against the snapshot taken before any refusal, so no part of
        // either attempt may remain.
        EXPECT_EQ(scoreRow(db, 1, 1), before);
        EXPECT_EQ(session->value(session->currentRow(), "H_2").toInt(), 5) << "the grid shows what is stored";
        EXPECT_TRUE(session->notPosted());
        EXPECT_EQ(currentPlayer(), 1);
    }
    // card() is zero-based: element 1 is hole 2 and element 2 is hole 3.
    EXPECT_EQ(session->card().card()[1], 7) << "the typed card is kept";
    EXPECT_EQ(session->card().card()[2], 8);
    EXPECT_TRUE(postedCards(db).isEmpty());
}

TEST_F(ScoreEntry, ClosingCommitsAndNamesACommitThatFailed)
{
    // An empty optional means the commit succeeded. A message is returned only when it failed.
    EXPECT_FALSE(session->commitOnClose());
    // No connection, and no one found it lost: the commit fails and closing says so, with the reason.
    ASSERT_TRUE(db.dm().close());
    const std::optional<QString> failed = session->commitOnClose();
    ASSERT_TRUE(failed);
    EXPECT_TRUE(failed->startsWith("The scores could not be committed: ")) << failed->toStdString();
    EXPECT_GT(failed->size(), QStringLiteral("The scores could not be committed: ").size()) << "with the reason";
}

TEST_F(ScoreEntry, QueryOrdersFlightsAndCutTeams)
{
    // Entry order lists the four players and then the two teams. Flight 2 holds only the teams.
    EXPECT_EQ(shownPlayers(), (QList<int>{1, 2, 3, 4, 90001, 90002}));
    session->setFlight(2);
    EXPECT_EQ(shownPlayers(), (QList<int>{90001, 90002}));
    session->setFlight(0);

    // Standing: team 2 ahead once it has a total; rows without a standing last.
    goTo(3);
    // Eighteen 3s give player 3 a total of 54, the lowest so far. That is what puts his team first
    // under Standing order.
    typeKeys(*session, cardKeys({3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3}));
    session->setOrder(ScoreOrder::Standing);
    EXPECT_EQ(shownPlayers().mid(0, 2), (QList<int>{3, 4}));
    // Reordering keeps the same player current.
    EXPECT_EQ(currentPlayer(), 3);

    // This update of the teams' CX0 is what removes them from the main event's rows and from game
    // 1's.
    ASSERT_TRUE(run(db, "UPDATE SCORES SET CX0 = 9998 WHERE T0_TM = 3"));
    session->setOrder(ScoreOrder::Entry);
    EXPECT_FALSE(shownPlayers().contains(90001)) << "teams cut from the main event";
    ASSERT_TRUE(session->switchGame(1, nullptr));
    EXPECT_FALSE(shownPlayers().contains(90001)) << "... are absent from every game";

    HighlightOptions both;
    both.netScores = both.halfNet = true;
    session->setOptions(both);
    // With both options on, each of the four players gets one net and one half-net row. Rows 1 and
    // 2 are the two that follow the first gross row.
    EXPECT_EQ(shownPlayers(1).size(), 4);
    EXPECT_EQ(shownPlayers(2).size(), 4);
    EXPECT_EQ(session->value(1, "THENAME").toString(), "     Net");
    EXPECT_EQ(session->value(2, "THENAME").toString(), "     50% Net");
}

// After a post in "Standing" order the same player stays current, wherever the standings moved him.
TEST_F(ScoreEntry, StandingOrderReturnsToTheSamePlayer)
{
    session->setOrder(ScoreOrder::Standing);
    for (int id : {1, 3}) {
        goTo(id);
        // Players 1 and 3 get eighteen 5s each, a total of 90. The team's later eighteen 3s (54)
        // then beat both.
        typeKeys(*session, cardKeys({5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5}));
    }
    goTo(90001);
    const int rowBefore = session->currentRow();
    typeKeys(*session, cardKeys({3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3}));
    EXPECT_EQ(currentPlayer(), 90001);
    // The row index changes while the current player does not, so the session finds the player
    // again after re-sorting.
    EXPECT_NE(session->currentRow(), rowBefore) << "the team moved up the standings";
}

TEST_F(ScoreEntry, PlayersCumulativeComesFromTheMainEventInASecondaryGame)
{
    goTo(1);
    typeKeys(*session, cardKeys(kTypedCard));
    ASSERT_TRUE(session->switchGame(1, nullptr));
    goTo(1);
    const int row = session->currentRow();
    // In game 1 the grid's CUMTOT is read from the main event's C0TOT of the same gross row. Here
    // that is 77, the total of kTypedCard.
    EXPECT_EQ(session->value(row, "CUMTOT"), scoreRow(db, 1, 1).value("C0TOT"));
    EXPECT_EQ(session->value(row, "CUMTOT").toInt(), 77);
    EXPECT_EQ(currentPlayer(), 1) << "switching keeps the player";
}

// "All" re-posts the cards the grid shows (the chosen flight only) and stops at the first refusal, naming the
// player and how many were re-posted.
TEST_F(ScoreEntry, AllRepostsTheShownCardsAndStopsAtARefusal)
{
    // Only POSTPROC's write of player 3's gross row is refused.
    refuse(QStringLiteral("NEW.PLYERID = 3 AND NEW.DUMMY = 0 AND NEW.NET = 0"));
    int between = 0;
    // between is called once per re-posted card: twice for the two team cards of flight 2.
    session->between = [&] { ++between; };
    QString error;
    session->setFlight(2);
    ASSERT_TRUE(session->postAll(&error)) << error.toStdString();
    EXPECT_EQ(postedCards(db), (QList<int>{90001, 90002}));
    EXPECT_EQ(between, 2);

    session->setFlight(0);
    // With every flight shown, players 1 and 2 are re-posted and player 3 is refused. postAll then
    // returns false and the error names him and the count of 2.
    EXPECT_FALSE(session->postAll(&error));
    EXPECT_TRUE(error.contains("Clark, Cy")) << error.toStdString();
    EXPECT_TRUE(error.contains("2 cards were re-posted")) << error.toStdString();
    EXPECT_EQ(postedCards(db), (QList<int>{1, 2})) << "stopped at player 3; nothing of his post remains";
}

TEST_F(ScoreEntry, ClearsOfOnePlayerAndOfEveryone)
{
    for (int id : {1, 2}) {
        goTo(id);
        typeKeys(*session, cardKeys(kTypedCard));
    }
    goTo(1);
    QString error;
    // PlayerFront empties holes 1 to 9 of the current player only. Hole 10 keeps its 5.
    ASSERT_TRUE(session->clear(ClearCode::PlayerFront, &error)) << error.toStdString();
    EXPECT_TRUE(scoreRow(db, 1, 1).value("H_1").isNull());
    EXPECT_EQ(scoreRow(db, 1, 1).value("H_10").toInt(), 5);
    EXPECT_EQ(scoreRow(db, 2, 1).value("H_1").toInt(), 4) << "the other player keeps his card";
    EXPECT_EQ(currentPlayer(), 1);
    EXPECT_FALSE(session->card().card()[0]) << "the card is read again";

    goTo(3);
    // Clearing a card with nothing on it still succeeds.
    ASSERT_TRUE(session->clear(ClearCode::PlayerRound, &error)) << "an empty card: " << error.toStdString();

    ASSERT_TRUE(session->switchGame(1, nullptr));
    // In a secondary game AllRound returns true but leaves the scores alone. Only game 0 empties
    // everyone's round.
    ASSERT_TRUE(session->clear(ClearCode::AllRound, &error));
    EXPECT_EQ(scoreRow(db, 2, 1).value("H_1").toInt(), 4) << "no clear of everyone in a secondary game";
    ASSERT_TRUE(session->switchGame(0, nullptr));
    ASSERT_TRUE(session->clear(ClearCode::AllRound, &error));
    EXPECT_TRUE(scoreRow(db, 2, 1).value("H_10").isNull());
    EXPECT_TRUE(scoreRow(db, 1, 1).value("H_TOT").isNull());
}

// Totals-only entry in the singles game: by total and by nines; a member's total goes to his handicap history,
// a non-member's does not; "All" re-posts the game's teams and leaves the main event's rows alone.
TEST_F(ScoreEntry, TotalsByTotalAndByNinesWithHandicapPostings)
{
    ASSERT_TRUE(session->switchGame(1, nullptr));
    session->setTotalsOnly(true);
    // Reads the game 1 team (T1_TM) of a player's round-1 gross row.
    const auto teamOf = [&](int player) {
        return db.scalar("SELECT T1_TM FROM SCORES WHERE PLYERID = ? AND RNDNO = 1 AND NET = 0", {player}).toInt();
    };
    // Selects the first team row whose GAME_TM matches. If none matches, FAIL() returns from the
    // lambda and the test goes on as failed.
    const auto goToTeam = [&](int team) {
        for (int r = 0; r < session->rows().rowCount(); ++r)
            if (session->facts()[static_cast<std::size_t>(r)].team && session->value(r, "GAME_TM").toInt() == team)
                return session->setCurrentRow(r);
        FAIL() << "no team " << team;
    };
    const auto teamRow = [&](int team) {
        // Team rows are the rows with PLYERID -99, picked out by their game 1 team and round 1.
        return row(db, "SELECT * FROM SCORES WHERE PLYERID = -99 AND T1_TM = ? AND RNDNO = 1", {team});
    };
    const auto postings = [&](int player) {
        return db.scalar("SELECT COUNT(*) FROM HDCP WHERE PLYERID = ?", {player}).toInt();
    };
    QString error;
    goToTeam(teamOf(1));
    EXPECT_TRUE(session->facts()[static_cast<std::size_t>(session->currentRow())].team);
    // A plain total of 79 is stored on the team row of player 1's one-player team. Because he is a
    // member it also adds one HDCP row.
    ASSERT_TRUE(session->postTotals({"79", "", "", "77", false}, &error)) << error.toStdString();
    EXPECT_EQ(teamRow(teamOf(1)).value("H_TOT").toInt(), 79);
    EXPECT_EQ(postings(1), 1) << "a member's total is posted for his handicap";

    goToTeam(teamOf(90001));
    // The second post gives both nines and sets the last field. The row stores 40 and 42 along
    // with the 82 total.
    ASSERT_TRUE(session->postTotals({"82", "40", "42", "", true}, &error)) << error.toStdString();
    const QVariantMap nines = teamRow(teamOf(90001));
    EXPECT_EQ(nines.value("H_OUT").toInt(), 40);
    EXPECT_EQ(nines.value("H_IN").toInt(), 42);
    EXPECT_EQ(nines.value("H_TOT").toInt(), 82);
    EXPECT_EQ(postings(90001), 0) << "a non-member keeps no handicap history";
    EXPECT_EQ(session->storedTotals().total, "82");

    const auto mainRows = [&] {
        return rows(db, "SELECT * FROM SCORES WHERE PLYERID = -99 AND T0_TM IS NOT NULL ORDER BY T0_TM, RNDNO");
    };
    const auto mainBefore = mainRows();
    // HDCP is emptied first, so the single posting found afterwards can only come from postAll's
    // re-post.
    ASSERT_TRUE(run(db, "DELETE FROM HDCP"));
    ASSERT_TRUE(session->postAll(&error)) << error.toStdString();
    EXPECT_EQ(postings(1), 1) << "the game's one-player team was re-posted, with its member's posting";
    EXPECT_EQ(teamRow(teamOf(1)).value("H_TOT").toInt(), 79);
    EXPECT_EQ(teamRow(teamOf(90001)).value("H_TOT").toInt(), 82);
    // The main event's team rows must be unchanged row for row, because postAll in game 1 re-posts
    // only game 1's teams.
    EXPECT_EQ(mainRows(), mainBefore);
}

// Enter and leaving in the totals panel, by the team size of the game shown: where the focus goes, and when a
// box left posts the totals.
TEST_F(ScoreEntry, TotalsPanelEnterAndLeavingFollowTheTeamSize)
{
    using Box = ScoreEntrySession::TotalsBox;
    // One row of the table below: in which game and box Enter or leaving happens, what the box
    // shows, and what is expected.
    struct Case
    {
        int game;
        Box box;
        std::optional<Box> afterEnter; // none: Enter posts
        // "stored" stands for the total already on the row. Leaving a box that shows it does not
        // post, while a different total does.
        QString shownTotal;            // "stored": what the row holds
        bool posts;
        bool clearsAdjusted;
    };
    // The cases are grouped by game, so the loop switches game only once.
    const std::vector<Case> cases{
        {0, Box::Front, Box::Back, "81", true, false},
        {0, Box::Back, Box::Front, "stored", false, false},
        {0, Box::Total, std::nullopt, "81", true, false},
        {0, Box::Total, std::nullopt, "stored", false, false},
        {0, Box::Adjusted, std::nullopt, "", true, true},
        {1, Box::Total, Box::Adjusted, "81", false, false},
        {1, Box::Front, Box::Back, "81", false, false},
        {1, Box::Adjusted, std::nullopt, "81", true, false},
    };
    session->setTotalsOnly(true);
    // Storing 79 first gives the "stored" cases a known total to show.
    ASSERT_TRUE(session->postTotals({"79", "", "", "", false}, nullptr));
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "game " << c.game << ", box " << int(c.box) << ", total " << c.shownTotal.toStdString());
        if (session->game().game != c.game) {
            ASSERT_TRUE(session->switchGame(c.game, nullptr));
        }
        EXPECT_EQ(session->boxAfterEnter(c.box), c.afterEnter);
        const QString shown = c.shownTotal == "stored" ? session->storedTotals().total : c.shownTotal;
        if (c.shownTotal == "stored") {
            ASSERT_EQ(shown, "79");
        }
        // leaving says whether leaving the box with this total posts, and whether the adjusted box
        // is emptied.
        const ScoreEntrySession::TotalsLeaving leaving = session->leaving(c.box, shown);
        EXPECT_EQ(leaving.post, c.posts);
        EXPECT_EQ(leaving.clearAdjusted, c.clearsAdjusted);
    }
}

TEST_F(ScoreEntry, CourseGroupsAndCounts)
{
    goTo(3);
    EXPECT_EQ(session->shownGroup(), 2);
    // Player 3 plays course group 2 and player 1 plays group 1. Two groups are counted in all.
    EXPECT_EQ(session->shownCourse()->name, "South Tees");
    goTo(1);
    EXPECT_EQ(session->shownCourse()->name, "North Links");
    EXPECT_EQ(session->courses().groupCount, 2);

    goTo(3); // par 3 on hole 1 of group 2: a 3 is a par there, a birdie on group 1
    typeKeys(*session, cardKeys({3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3}));
    HighlightOptions net;
    net.netScores = net.halfNet = true;
    session->setOptions(net);
    // Counts under default options, which give gross only, and then sets the net options back.
    // Four holes are pars on group 2, and the rest of the eighteen 3s count as birdies or eagles.
    const ScoreCounts gross = [&] {
        HighlightOptions g;
        session->setOptions(g);
        return session->count();
    }();
    EXPECT_EQ(gross.pars, 4);
    EXPECT_EQ(gross.birdies + gross.eagles + gross.pars, 18);
    session->setOptions(net);
    // With net and half-net both shown, the counted holes still total 18, so each hole is counted
    // once.
    const ScoreCounts counted = session->count();
    const int nets = counted.eagles + counted.birdies + counted.pars + counted.bogeys + counted.doubles;
    EXPECT_EQ(nets, 18) << "net rows only, never the half-net rows";
}

TEST_F(ScoreEntry, ACourseThatCouldNotBeReadIsNoMissingCourseAndIsReadAgain)
{
    // The reads fail while the connection is away.
    db.dm().close();
    session->setTab(1);
    EXPECT_TRUE(session->coursesReadFailed());
    EXPECT_TRUE(session->courseProblem().startsWith("The courses of round 2 could not be read: "))
        << session->courseProblem().toStdString();

    // Once the connection is reopened, calling setTab(1) again reads the courses and clears the
    // problem.
    ASSERT_TRUE(db.dm().open(db.file(), QStringLiteral("SYSDBA"), QString()));
    session->setTab(1);
    EXPECT_FALSE(session->coursesReadFailed());
    EXPECT_EQ(session->courseProblem(), QString());
}

TEST_F(ScoreEntry, RoundWithoutCourseAndEmptyFlight)
{
    // Both course columns of round 2 are emptied, so the session has no course to show for round
    // 2, group 1.
    ASSERT_TRUE(run(db, "UPDATE EVENT SET R2_COURSE = NULL, X2_COURSE = NULL WHERE TOURN_NO = 0"));
    session->setTab(1);
    EXPECT_EQ(session->round(), 2);
    EXPECT_EQ(session->courseProblem(), "No course for round 2, group 1");
    HighlightOptions all;
    all.hiLite = all.pars = all.birdies = true;
    session->setOptions(all);
    // With no course there is no par, so even full highlighting leaves the cell in the plain row
    // colour.
    EXPECT_EQ(session->cellColour(0, 1), plainRowColour(0));

    // Putting every row in flight A leaves flight 2 empty. currentRow is then -1, and posting or
    // moving down does nothing and reports no failure.
    ASSERT_TRUE(run(db, "UPDATE SCORES SET THE_FLIGHT = 'A'"));
    session->setFlight(2);
    EXPECT_EQ(session->currentRow(), -1);
    QString error;
    EXPECT_TRUE(session->post(&error));
    session->downOne();
    EXPECT_EQ(session->currentRow(), -1);

    // An unknown game is refused by name, and the session stays on game 0.
    EXPECT_FALSE(session->switchGame(5, &error));
    EXPECT_TRUE(error.contains("Game 5")) << error.toStdString();
    EXPECT_EQ(session->game().game, 0);
}

TEST_F(ScoreEntry, StartTabPastTheGameOpensTheLastTab)
{
    ScoreEntrySession late(db.dm(), entryFields());
    // Tab 5 is past the last tab, so the session opens tab 1, which is round 2.
    ASSERT_TRUE(late.open(5, nullptr));
    EXPECT_EQ(late.tab(), 1);
    EXPECT_EQ(late.round(), 2);
}

} // namespace

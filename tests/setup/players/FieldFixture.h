/*
 * Test fixture for the players screen's field commands: SetUp adds course 1 with every par 4,
 * points the SavingTournament at the harness database and makes it the context's current
 * tournament. Tests then add events with event() and members with members(), and only after that
 * call open(), which builds a fresh PlayersSession and FieldCommands over the context and shows
 * the chosen game. roster(), count() and scalar() read the results back from the same database.
 * The main event's rounds, team size and flights reach the fake tournament's state only through
 * event(0, ...) on the fixture's own key, so that call must come before open().
 */
#pragma once

#include "core/database/TDM.h"
#include "setup/players/FieldCommands.h"
#include "setup/players/FieldQueries.h"
#include "setup/players/PlayersSession.h"
#include "tests/support/FakeCurrentTournament.h"
#include "tests/support/ScreenHarness.h"
#include "tests/support/SqlRows.h"

#include <gtest/gtest.h>

#include <memory>
#include <tuple>
#include <vector>

namespace pinvale::test {

// The day of the fixture's `key` and the default `at` of event(); events on any other key leave
// the tournament state alone.
inline const QDate kCommandDay(2026, 8, 15);

// The current tournament whose save stores the allowance boxes in the main event's EVENT row, as the editor does.
class SavingTournament : public FakeCurrentTournament
{
public:
    // Null until SetUp sets it; while null the save writes nothing and only returns saveAnswer.
    TestDatabase* db = nullptr;
    bool SaveTheEvent() override
    {
        // The base save runs whatever saveAnswer is; the EVENT row is written only when the save
        // is answered true, and only the main event's row (TOURN_NO = 0) of the state's
        // tournament.
        FakeCurrentTournament::SaveTheEvent();
        if (saveAnswer && db)
            db->exec("UPDATE EVENT SET HDCP_PCT = ?, HDCP_PCT_W = ?, AVG_HDCP = ? WHERE PLYFLD = ? AND PLYFLDNO = ? "
                     "AND TOURN_NO = 0",
                     {state.menAllowance, state.womenAllowance, state.hdcpOffAvg ? 1 : 0, state.plyfld, state.plyfldno});
        return saveAnswer;
    }
};

// A tournament on a fresh database, the players session over it (no window) and its field commands; questions are
// answered through the harness's prompt script.
class FieldFixture : public ::testing::Test
{
protected:
    ScreenHarness harness;
    SavingTournament tournament;
    TournamentKey key{kCommandDay, 1};
    // Declared after `session` so that it is destroyed first, since it is constructed over
    // *session.
    std::unique_ptr<players::PlayersSession> session;
    std::unique_ptr<players::FieldCommands> commands;

    void SetUp() override
    {
        // Slope 113 with rating 72.0; the following UPDATE has no WHERE and sets all 18 pars of
        // every course to 4 (par 72), and course 1 is the only row.
        run(db(), "INSERT INTO COURSE (ID, NAME, SLOPE, RATING) VALUES (1, 'Lakes', 113, 72.0)");
        QStringList pars;
        for (int hole = 1; hole <= 18; ++hole)
            pars << QString("PAR%1 = 4").arg(hole);
        run(db(), "UPDATE COURSE SET " + pars.join(", "));
        tournament.db = &db();
        tournament.state.plyfld = key.plyfld;
        tournament.state.plyfldno = key.plyfldno;
        tournament.state.tourn_no = 0;
        harness.context().setCurrentTournament(&tournament);
    }

    TestDatabase& db() { return harness.database(); }

    // Inserts one EVENT row with both allowances 0, every round format 1001 on course 1 and
    // posting on. Game 0 is named "Low Net" and any other is "Game k". It commits retaining, so a
    // session opened later reads the row.
    void event(int game, int ppt, int rounds = 1, int flights = 1, int blind = 0, int startRound = 1,
               const TournamentKey& at = {kCommandDay, 1})
    {
        run(db(),
            "INSERT INTO EVENT (PLYFLD, PLYFLDNO, TOURN_NO, EV_NAME, GM_NAME, NO_ROUNDS, START_ROUND, PLYERS_PER_TM, "
            "FLIGHTS, MULT_COURSE, BLIND, R1_COURSE, R2_COURSE, R3_COURSE, R4_COURSE, HDCP_PCT, HDCP_PCT_W, HDCP_TYP, "
            "R1_FORMAT, R2_FORMAT, R3_FORMAT, R4_FORMAT, POST_SCORES) VALUES (?, ?, ?, 'Open', ?, ?, ?, ?, ?, 1, ?, 1, 1, 1, "
            "1, 0, 0, 0, 1001, 1001, 1001, 1001, 1)",
            {at.plyfld, at.plyfldno, game, game == 0 ? QString("Low Net") : QString("Game %1").arg(game), rounds,
             startRound, ppt, flights, blind});
        // Only the main game of the fixture's own tournament is mirrored: for example, event(0, 4,
        // 2) sets main_rnds 2, main_ppt 4 and main_flights 1.
        if (game == 0 && at.plyfld == key.plyfld && at.plyfldno == key.plyfldno) {
            tournament.state.main_rnds = rounds;
            tournament.state.main_ppt = ppt;
            tournament.state.main_flights = flights;
        }
        harness.dm().commitRetaining();
    }

    // Members 1..count, all men, named with a two-digit zero-padded number ("Member03, Pat"), so
    // the names sort by id up to 99. The index is firstIndex + id, which gives 13.0 for member 3
    // at the default.
    void members(int count, double firstIndex = 10.0)
    {
        for (int id = 1; id <= count; ++id)
            run(db(), "INSERT INTO PLAYERS (ID, PNAME, GENDER, FEMALE, HDCP, DELETED) VALUES (?, ?, 'M', 0, ?, 0)",
                {id, QString("Member%1, Pat").arg(id, 2, 10, QChar('0')), firstIndex + id});
        harness.dm().commitRetaining();
    }

    // The session on game `game`, as the screen shows it.
    players::PlayersSession& open(int game = 0)
    {
        session = std::make_unique<players::PlayersSession>(harness.context());
        commands = std::make_unique<players::FieldCommands>(harness.context(), *session);
        // The session's after-load hook forwards to the commands, so the commands must exist
        // before show() runs.
        session->afterLoad = [this](bool atShow) { commands->afterLoad(atShow); };
        // Set before show() so the session loads game `game`.
        tournament.state.tourn_no = game;
        EXPECT_TRUE(session->show());
        return *session;
    }

    // (plyerid, team, position) of game `game`'s entries on `round`, in roster order.
    std::vector<std::tuple<int, int, int>> roster(int game = 0, int round = 1)
    {
        std::vector<std::tuple<int, int, int>> out;
        const auto q = players::rosterQuery(key, game, round);
        // The team and position columns are picked per game by teamColumn and positionColumn, so a
        // side game reads its own pairing.
        for (const QVariantMap& r : rows(db(), q.sql, q.values))
            out.emplace_back(r.value("PLYERID").toInt(), r.value(teamColumn(game)).toInt(),
                             r.value(positionColumn(game)).toInt());
        return out;
    }

    QVariant scalar(const QString& sql, const QVariantList& values = {})
    {
        return db().scalar(sql, values);
    }

    int count(const QString& where, const QVariantList& values = {})
    {
        // Counts SCORES rows of the fixture's tournament matching `where`; its placeholders take
        // `values` after the key's two, e.g. count("RNDNO = ? AND NET = 1", {2}).
        return scalar("SELECT COUNT(*) FROM SCORES WHERE PLYFLD = ? AND PLYFLDNO = ? AND " + where,
                      QVariantList{key.plyfld, key.plyfldno} + values)
            .toInt();
    }
};

} // namespace pinvale::test

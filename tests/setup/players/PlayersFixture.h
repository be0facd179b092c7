#pragma once

#include "setup/players/FieldQueries.h"
#include "setup/players/FieldService.h"
#include "tests/support/SqlRows.h"

#include <gtest/gtest.h>

#include <memory>

namespace pinvale::test {

inline const QDate kFieldDay(2026, 8, 1);
// The day of the "Fall Cup" the roster screen tests enter players into.
inline const QDate kFallCupDay(2026, 9, 12);

// A tournament on a fresh database: a main event (and secondary events when asked) of `rounds` rounds on one
// course, members 1..n, and the field service of the game shown.
class PlayersFixture : public ::testing::Test
{
protected:
    TestDatabase db;
    TournamentKey key{kFieldDay, 1};
    std::unique_ptr<players::FieldService> field;

    void SetUp() override
    {
        run(db, "INSERT INTO COURSE (ID, NAME, SLOPE, RATING) VALUES (1, 'Lakes', 120, 71.3)");
    }

    void event(int game, int ppt, int rounds = 1, int flights = 1, int blind = 0, int startRound = 1)
    {
        run(db,
            "INSERT INTO EVENT (PLYFLD, PLYFLDNO, TOURN_NO, EV_NAME, GM_NAME, NO_ROUNDS, START_ROUND, PLYERS_PER_TM, "
            "FLIGHTS, MULT_COURSE, BLIND, R1_COURSE, R2_COURSE, R3_COURSE, R4_COURSE, HDCP_PCT, HDCP_PCT_W, HDCP_TYP, "
            "R1_FORMAT, R2_FORMAT, R3_FORMAT, R4_FORMAT) VALUES (?, ?, ?, 'Open', ?, ?, ?, ?, ?, 1, ?, 1, 1, 1, 1, 0, 0, 0, "
            "1001, 1001, 1001, 1001)",
            {key.plyfld, key.plyfldno, game, game == 0 ? QString("Low Net") : QString("Game %1").arg(game), rounds,
             startRound, ppt, flights, blind});
        db.dm().commitRetaining();
    }

    void members(int count)
    {
        for (int id = 1; id <= count; ++id)
            run(db, "INSERT INTO PLAYERS (ID, PNAME, GENDER, FEMALE, HDCP, DELETED) VALUES (?, ?, ?, ?, ?, 0)",
                {id, QString("Member%1, Pat").arg(id, 4, 10, QChar('0')), id % 5 == 0 ? "F" : "M", id % 5 == 0 ? 1 : 0,
                 10.0 + id % 20});
        db.dm().commitRetaining();
    }

    // The service on game `game` as the screen loads it.
    players::FieldService& show(int game)
    {
        QString error;
        const auto games = players::readGames(db.dm(), key, &error);
        EXPECT_TRUE(games && int(games->size()) > game) << error.toStdString();
        field = std::make_unique<players::FieldService>(db.dm(), key);
        field->setGame((*games)[std::size_t(game)], games->front().plyers_per_tm);
        return *field;
    }

    QList<QVariantMap> rowsOf(const QString& where, const QVariantList& values = {})
    {
        return rows(db, "SELECT * FROM SCORES WHERE PLYFLD = ? AND PLYFLDNO = ? AND " + where +
                            " ORDER BY RNDNO, NET, T0_TM, T0_CP, PLYERID",
                    QVariantList{key.plyfld, key.plyfldno} + values);
    }

    // (team, position) of each player of game `game` on round `round`'s net rows, in roster order.
    std::vector<std::tuple<int, int, int>> roster(int game = 0, int round = 1)
    {
        std::vector<std::tuple<int, int, int>> out;
        const auto q = players::rosterQuery(key, game, round);
        for (const QVariantMap& r : rows(db, q.sql, q.values))
            out.emplace_back(r.value("PLYERID").toInt(), r.value(teamColumn(game)).toInt(),
                             r.value(positionColumn(game)).toInt());
        return out;
    }
};

} // namespace pinvale::test

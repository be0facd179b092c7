#pragma once

// Small building blocks for the team-format, quota and totals tests: a course, EVENT rows of a main event and
// secondary games, per-hole formats and the score rows of teams, written through bound SQL. Every helper fails the
// running test with the server's message when a statement fails.

#include "core/database/Domain.h"
#include "core/database/SqlResource.h"
#include "core/database/SqlTemplate.h"
#include "tests/support/SqlRows.h"
#include "tests/support/TestDatabase.h"

#include <QDate>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringList>
#include <QVariantMap>

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <vector>

// Tests open this namespace instead of using it: some of its names (kPf, kPfn, kTeamRow, Entry) also stand in
// ScoringFixture.h, and a unity build compiles the tests of both in one unit. Its functions taking the database
// differ from those there in name or parameters: argument-dependent lookup finds those from any namespace.
namespace pinvale::test::teams {

inline const QDate kPf{2024, 5, 4};
inline constexpr int kPfn = 2;
inline constexpr int kTeamRow = TEAM_PLYERID;

using Holes = std::array<int, 18>; // 0 = no score

inline QVariant opt(std::optional<int> v) { return v ? QVariant(*v) : nullInt(); }

// An integer column as optional: empty for NULL.
inline std::optional<int> intOf(const QVariant& v)
{
    if (!v.isValid() || v.isNull())
        return std::nullopt;
    return v.toInt();
}

// Par 72: 4 4 3 5 4 4 3 5 4 on both nines; odd stroke indexes on the front nine, even ones on the back.
struct Course
{
    int id = 7;
    std::array<int, 18> par{4, 4, 3, 5, 4, 4, 3, 5, 4, 4, 4, 3, 5, 4, 4, 3, 5, 4};
    std::array<int, 18> cap{1, 3, 5, 7, 9, 11, 13, 15, 17, 2, 4, 6, 8, 10, 12, 14, 16, 18};
};

inline bool insertTeamCourse(TestDatabase& db, const Course& c = {})
{
    QStringList cols{QStringLiteral("ID"), QStringLiteral("NAME"), QStringLiteral("RATING"), QStringLiteral("SLOPE")};
    QVariantList values{c.id, QStringLiteral("Course %1").arg(c.id), 72.0, 113};
    for (int h = 1; h <= 18; ++h) {
        cols << parColumn(h) << capColumn(h);
        values << c.par[h - 1] << c.cap[h - 1];
    }
    QStringList marks(cols.size(), QStringLiteral("?"));
    return run(db, QStringLiteral("INSERT INTO COURSE (%1) VALUES (%2)").arg(cols.join(u','), marks.join(u',')),
               values);
}

// One game's EVENT row; every round plays course `course` for course group 1 (and `course2` for group 2).
struct Game
{
    int game = 0;
    int rounds = 1;
    int startRound = 1;
    int playersPerTeam = 1;
    std::array<int, 6> formats{1000, 1000, 1000, 1000, 1000, 1000};
    std::array<int, 6> frontOrBack{};
    int niner = 0;
    int course = 7;
    int course2 = 0;
    int multCourse = 1;
    std::optional<int> teamPct = 100;
    int roundTeamHdcp = 0;
    int quotaBase = 0;
    int hdcpPct = 0;
};

inline bool insertGame(TestDatabase& db, const Game& g)
{
    QStringList cols{QStringLiteral("PLYFLD"),        QStringLiteral("PLYFLDNO"),    QStringLiteral("TOURN_NO"),
                     QStringLiteral("EV_NAME"),       QStringLiteral("GM_NAME"),     QStringLiteral("NO_ROUNDS"),
                     QStringLiteral("START_ROUND"),   QStringLiteral("PLYERS_PER_TM"), QStringLiteral("NINER"),
                     QStringLiteral("MULT_COURSE"),   QStringLiteral("TMCAP_PCENT"), QStringLiteral("TR_OR_RND"),
                     QStringLiteral("QUOTABASE"),     QStringLiteral("HDCP_TYP"),    QStringLiteral("HDCP_PCT"),
                     QStringLiteral("HDCP_PCT_W"),    QStringLiteral("AVG_HDCP"),    QStringLiteral("LEAGUE"),
                     QStringLiteral("POST_SCORES")};
    QVariantList values{kPf,          kPfn,          g.game,         QStringLiteral("Cup"), QStringLiteral("Game"),
                        g.rounds,     g.startRound,  g.playersPerTeam, g.niner,            g.multCourse,
                        opt(g.teamPct), g.roundTeamHdcp, g.quotaBase, 0,                   g.hdcpPct,
                        g.hdcpPct,    0,             NO_LEAGUE,      0};
    for (int r = 1; r <= 6; ++r) {
        cols << roundFormatColumn(r) << roundNineColumn(r) << roundCourseColumn(1, r) << roundCourseColumn(2, r);
        values << g.formats[r - 1] << g.frontOrBack[r - 1] << g.course << (g.course2 ? QVariant(g.course2) : nullInt());
    }
    QStringList marks(cols.size(), QStringLiteral("?"));
    return run(db, QStringLiteral("INSERT INTO EVENT (%1) VALUES (%2)").arg(cols.join(u','), marks.join(u',')),
               values);
}

inline bool insertFormatRow(TestDatabase& db, int game, int round, const std::array<int, 18>& codes)
{
    QStringList cols{QStringLiteral("PLYFLD"), QStringLiteral("PLYFLDNO"), QStringLiteral("TOURN_NO"),
                     QStringLiteral("RNDNO")};
    QVariantList values{kPf, kPfn, game, round};
    for (int h = 1; h <= 18; ++h) {
        cols << holeFormatColumn(h);
        values << (codes[h - 1] ? QVariant(codes[h - 1]) : nullInt());
    }
    QStringList marks(cols.size(), QStringLiteral("?"));
    return run(db, QStringLiteral("INSERT INTO FORMAT (%1) VALUES (%2)").arg(cols.join(u','), marks.join(u',')),
               values);
}

// Membership of one person in one game: team number and position (1 captain, 10..13 the others).
struct Entry
{
    int game = 0;
    int team = 1;
    int position = 1;
};

// The gross, net and half-net rows of one non-member for the given rounds, entered in the given games. Non-member
// ids (90001 up) without an index keep the handicap given.
inline bool insertPlayer(TestDatabase& db, int pid, const std::vector<Entry>& entries, std::optional<int> hdcp,
                         std::vector<int> rounds = {1}, int courseGroup = 1)
{
    for (int r : rounds) {
        for (int net = 0; net <= 2; ++net) {
            QStringList cols{QStringLiteral("PLYFLD"), QStringLiteral("PLYFLDNO"), QStringLiteral("PLYERID"),
                             QStringLiteral("RNDNO"),  QStringLiteral("NET"),      QStringLiteral("ZNAME"),
                             QStringLiteral("HDCP"),   QStringLiteral("COURSE_GRP"), QStringLiteral("THE_FLIGHT"),
                             QStringLiteral("FEMALE"), QStringLiteral("WALKER"),   QStringLiteral("TEEORDER"),
                             QStringLiteral("ORGORDER")};
            std::optional<int> h = hdcp;
            if (net == 2 && h)
                h = (*h + 1) / 2;
            QVariantList values{kPf, kPfn, pid, r, net, QStringLiteral("Player %1").arg(pid), opt(h), courseGroup,
                                QStringLiteral("A"), 0, 0, 9999, 9999};
            for (const Entry& e : entries) {
                cols << teamColumn(e.game) << positionColumn(e.game);
                values << e.team << e.position;
            }
            QStringList marks(cols.size(), QStringLiteral("?"));
            if (!run(db, QStringLiteral("INSERT INTO SCORES (%1) VALUES (%2)").arg(cols.join(u','), marks.join(u',')),
                     values))
                return false;
        }
    }
    return true;
}

// A team's summary row of game `game` for the given rounds.
inline bool insertGameTeamRow(TestDatabase& db, int game, int team, std::vector<int> rounds = {1}, int courseGroup = 1)
{
    for (int r : rounds) {
        if (!run(db,
                 QStringLiteral("INSERT INTO SCORES (PLYFLD, PLYFLDNO, PLYERID, RNDNO, NET, COURSE_GRP, %1, %2, "
                                "THE_FLIGHT, TEEORDER, ORGORDER) VALUES (?,?,?,?,0,?,?,?,'A',9999,9999)")
                     .arg(teamColumn(game), positionColumn(game)),
                 {kPf, kPfn, kTeamRow, r, courseGroup, team, kTeamRowPosition}))
            return false;
    }
    return true;
}

// Writes the 18 holes of one row (0 = empty) as bookkeeping (DUMMY 1), so no trigger recomputes anything.
inline bool setHoles(TestDatabase& db, int pid, int rnd, int net, const Holes& holes)
{
    QStringList sets;
    QVariantList values;
    for (int h = 1; h <= 18; ++h) {
        sets << holeColumn(h) + QStringLiteral(" = ?");
        values << (holes[h - 1] ? QVariant(holes[h - 1]) : nullInt());
    }
    values << kPf << kPfn << pid << rnd << net;
    return run(db,
               QStringLiteral("UPDATE SCORES SET %1, DUMMY = 1 WHERE PLYFLD = ? AND PLYFLDNO = ? AND PLYERID = ? "
                              "AND RNDNO = ? AND NET = ?")
                   .arg(sets.join(u',')),
               values);
}

// Holes relative to the fixture course's par: par + offset on every hole.
inline Holes parPlus(int offset, const Course& c = {})
{
    Holes h{};
    for (int i = 0; i < 18; ++i)
        h[i] = c.par[i] + offset;
    return h;
}

// One score row, located by person, round and kind (team rows: PLYERID -99 and the game's team column).
inline QVariantMap scoreRow(TestDatabase& db, int pid, int rnd, int net = 0)
{
    return row(db,
               QStringLiteral("SELECT * FROM SCORES WHERE PLYFLD = ? AND PLYFLDNO = ? AND PLYERID = ? AND RNDNO = ? "
                              "AND NET = ?"),
               {kPf, kPfn, pid, rnd, net});
}

inline QVariantMap teamRow(TestDatabase& db, int game, int team, int rnd)
{
    return row(db,
               QStringLiteral("SELECT * FROM SCORES WHERE PLYFLD = ? AND PLYFLDNO = ? AND PLYERID = ? AND RNDNO = ? "
                              "AND %1 = ?")
                   .arg(teamColumn(game)),
               {kPf, kPfn, kTeamRow, rnd, team});
}

// The columns in which two rows differ, as "NAME a -> b"; empty when they are equal.
inline std::string rowDiff(const QVariantMap& a, const QVariantMap& b)
{
    std::string out;
    for (auto it = a.cbegin(); it != a.cend(); ++it) {
        const QVariant other = b.value(it.key());
        if (other != it.value())
            out += QStringLiteral("%1 %2 -> %3; ")
                       .arg(it.key(), it.value().isNull() ? QStringLiteral("(empty)") : it.value().toString(),
                            other.isNull() ? QStringLiteral("(empty)") : other.toString())
                       .toStdString();
    }
    return out;
}

// Compares two sets of rows (same order), reporting each differing row with its key and columns.
inline void expectSameRows(const QList<QVariantMap>& expected, const QList<QVariantMap>& actual, const char* what)
{
    ASSERT_EQ(actual.size(), expected.size()) << what;
    for (qsizetype i = 0; i < expected.size(); ++i) {
        const std::string diff = rowDiff(expected[i], actual[i]);
        EXPECT_TRUE(diff.empty()) << what << ": row of " << expected[i].value("PLYERID").toInt() << " round "
                                  << expected[i].value("RNDNO").toInt() << " kind " << expected[i].value("NET").toInt()
                                  << ": " << diff;
    }
}

} // namespace pinvale::test::teams

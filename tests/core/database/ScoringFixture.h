#pragma once

// A small, fixed tournament for database tests: one 18-hole course (or more), a main event (and secondary events),
// members and score rows, all written through bound SQL. Every helper returns false (and the test fails with the
// server's message) when a statement fails, so a test reads as a list of steps.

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
#include <ostream>

// Readable failure messages for rows compared as name -> value maps.
inline void PrintTo(const QVariantMap& m, std::ostream* os)
{
    *os << "{";
    for (auto it = m.cbegin(); it != m.cend(); ++it)
        *os << " " << it.key().toStdString() << "=" << (it.value().isNull() ? std::string("null")
                                                                             : it.value().toString().toStdString());
    *os << " }";
}

namespace pinvale::test {

// The tournament every fixture writes: (PLYFLD, PLYFLDNO).
inline const QDate kPf{2024, 6, 1};
inline constexpr int kPfn = 1;
inline constexpr int kTeamRow = TEAM_PLYERID;
inline constexpr int kFirstNonMember = 90001;

// Par 72: front 4 4 3 5 4 4 3 5 4, back the same. Stroke indexes: odd ones on the front nine (hole 1 is 1, hole 9
// is 17), even ones on the back (hole 10 is 2, hole 18 is 18).
struct CourseSpec
{
    int id = 1;
    QString name = QStringLiteral("Test Links");
    std::array<int, 18> par{4, 4, 3, 5, 4, 4, 3, 5, 4, 4, 4, 3, 5, 4, 4, 3, 5, 4};
    std::array<int, 18> cap{1, 3, 5, 7, 9, 11, 13, 15, 17, 2, 4, 6, 8, 10, 12, 14, 16, 18};
    double rating = 72.0;
    int slope = 113;
};

// One EVENT row. courses[r][g] is the COURSE id of course group g+1 in round r+1 (0 = empty).
struct EventSpec
{
    int game = 0;
    QString name = QStringLiteral("Spring Open");
    int rounds = 1;
    int startRound = 1;
    int playersPerTeam = 1;
    int multCourse = 1;
    std::array<std::array<int, 4>, 6> courses{{{1, 0, 0, 0}, {1, 0, 0, 0}, {1, 0, 0, 0},
                                               {1, 0, 0, 0}, {1, 0, 0, 0}, {1, 0, 0, 0}}};
    std::array<int, 6> formats{1000, 1000, 1000, 1000, 1000, 1000};
    std::array<int, 6> frontOrBack{0, 0, 0, 0, 0, 0};
    int niner = 0;
    int league = NO_LEAGUE;
    int hdcpTyp = 0;
    int hdcpPct = 0;
    int hdcpPctW = 0;
    int avgHdcp = 0;
    int postScores = 1;
    int flights = 1;
};

// One score row as the players screen's procedures would create it; unset values stay empty.
struct ScoreRowSpec
{
    int plyerid = 0;
    int rnd = 1;
    int net = 0;
    QVariant name;
    QVariant hdcp;
    QVariant capdex;
    int courseGrp = 1;
    int team = 1;      // T0_TM
    int position = 1;  // T0_CP
    int teeOrder = 9999;
    QString flight = QStringLiteral("A");
    QVariant dummy;
};

inline QVariant orNull(int v) { return v ? QVariant(v) : nullInt(); }

inline bool insertCourse(TestDatabase& db, const CourseSpec& c = {})
{
    QStringList cols{QStringLiteral("ID"), QStringLiteral("NAME"), QStringLiteral("RATING"), QStringLiteral("SLOPE")};
    QVariantList values{c.id, c.name, c.rating, c.slope};
    for (int h = 1; h <= 18; ++h) {
        cols << parColumn(h) << capColumn(h);
        values << c.par[h - 1] << c.cap[h - 1];
    }
    QStringList marks;
    for (int i = 0; i < cols.size(); ++i)
        marks << QStringLiteral("?");
    return run(db, QStringLiteral("INSERT INTO COURSE (%1) VALUES (%2)").arg(cols.join(u','), marks.join(u',')),
               values);
}

inline bool insertEvent(TestDatabase& db, const EventSpec& e = {})
{
    QStringList cols{QStringLiteral("PLYFLD"),      QStringLiteral("PLYFLDNO"),   QStringLiteral("TOURN_NO"),
                     QStringLiteral("EV_NAME"),     QStringLiteral("GM_NAME"),    QStringLiteral("NO_ROUNDS"),
                     QStringLiteral("START_ROUND"), QStringLiteral("PLYERS_PER_TM"), QStringLiteral("MULT_COURSE"),
                     QStringLiteral("NINER"),       QStringLiteral("LEAGUE"),     QStringLiteral("HDCP_TYP"),
                     QStringLiteral("HDCP_PCT"),    QStringLiteral("HDCP_PCT_W"), QStringLiteral("AVG_HDCP"),
                     QStringLiteral("POST_SCORES"), QStringLiteral("FLIGHTS")};
    QVariantList values{kPf,          kPfn,       e.game,       e.name,    e.name,      e.rounds,
                        e.startRound, e.playersPerTeam, e.multCourse, e.niner, e.league, e.hdcpTyp,
                        e.hdcpPct,    e.hdcpPctW, e.avgHdcp,    e.postScores, e.flights};
    for (int r = 1; r <= kRoundCount; ++r) {
        cols << roundFormatColumn(r) << roundNineColumn(r);
        values << e.formats[r - 1] << e.frontOrBack[r - 1];
        for (int g = 0; g < 4; ++g) {
            cols << roundCourseColumn(g + 1, r);
            values << orNull(e.courses[r - 1][g]);
        }
    }
    QStringList marks;
    for (int i = 0; i < cols.size(); ++i)
        marks << QStringLiteral("?");
    return run(db, QStringLiteral("INSERT INTO EVENT (%1) VALUES (%2)").arg(cols.join(u','), marks.join(u',')),
               values);
}

inline bool insertMember(TestDatabase& db, int id, const QString& name, double index, bool female = false)
{
    return run(db,
               QStringLiteral("INSERT INTO PLAYERS (ID, PNAME, GENDER, FEMALE, HDCP, DELETED) VALUES (?,?,?,?,?,0)"),
               {id, name, female ? QStringLiteral("F") : QStringLiteral("M"), female ? 1 : 0, index});
}

// One raw score row (the insert triggers run on it like on any other insert).
inline bool insertScoreRow(TestDatabase& db, const ScoreRowSpec& s)
{
    return run(db,
               QStringLiteral("INSERT INTO SCORES (PLYFLD, PLYFLDNO, PLYERID, RNDNO, NET, ZNAME, HDCP, CAPDEX, "
                              "COURSE_GRP, T0_TM, T0_CP, TEEORDER, ORGORDER, THE_FLIGHT, DUMMY, FEMALE, WALKER, "
                              "SK_N1, SK_R1, SK_R2, SK_R3, SK_R4, SK_R5) "
                              "VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,0,0,1,1,1,1,0,1)"),
               {kPf, kPfn, s.plyerid, s.rnd, s.net, s.name, s.hdcp, s.capdex, s.courseGrp, s.team, s.position,
                s.teeOrder, s.teeOrder, s.flight, s.dummy});
}

// Gross, net and half-net rows of one person for rounds 1..rounds.
inline bool insertPerson(TestDatabase& db, ScoreRowSpec s, int rounds = 1)
{
    for (int r = 1; r <= rounds; ++r) {
        for (int net = 0; net <= 2; ++net) {
            s.rnd = r;
            s.net = net;
            if (!insertScoreRow(db, s))
                return false;
        }
    }
    return true;
}

// A main-event team summary row (PLYERID -99, T0_CP 20) for rounds 1..rounds.
inline bool insertTeamRow(TestDatabase& db, int team, int rounds = 1, int teeOrder = 9999)
{
    for (int r = 1; r <= rounds; ++r) {
        ScoreRowSpec s;
        s.plyerid = kTeamRow;
        s.rnd = r;
        s.team = team;
        s.position = 20;
        s.teeOrder = teeOrder;
        s.name = nullInt();
        if (!insertScoreRow(db, s))
            return false;
    }
    return true;
}

// Adds an entry to the main event as the players screen does (IPROC); returns the next free id, or 0 on failure.
struct Entry
{
    int pid = kFirstNonMember;
    QString name;      // empty: a blank entry
    int team = 1;
    int position = 1;  // 1 captain, 10..13 the others
    QVariant hdcp;
    QVariant index;    // CAPDEX
    bool wholeTeam = false;
    bool female = false;
};

inline int addEntry(TestDatabase& db, const Entry& e)
{
    const QVariantMap r = row(db, QStringLiteral("EXECUTE PROCEDURE IPROC(?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                              {kPf, kPfn, e.pid, e.name, e.position, e.team, e.hdcp, e.index, e.wholeTeam ? 1 : 0,
                               e.female ? 1 : 0});
    return r.value(QStringLiteral("ID")).toInt();
}

// Writes the 18 holes of a person's gross row (0 = leave empty) as a bookkeeping write (DUMMY 1): no recompute.
inline bool setHoles(TestDatabase& db, int plyerid, int rnd, const std::array<int, 18>& holes, int dummy = 1)
{
    QStringList sets;
    QVariantList values;
    for (int h = 1; h <= 18; ++h) {
        sets << holeColumn(h) + QStringLiteral(" = ?");
        values << orNull(holes[h - 1]);
    }
    values << dummy << kPf << kPfn << plyerid << rnd;
    return run(db,
               QStringLiteral("UPDATE SCORES SET %1, DUMMY = ? WHERE PLYFLD = ? AND PLYFLDNO = ? AND PLYERID = ? "
                              "AND RNDNO = ? AND NET = 0")
                   .arg(sets.join(u',')),
               values);
}

} // namespace pinvale::test

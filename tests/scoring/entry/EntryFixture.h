#pragma once

// A small tournament for score entry: two courses, a main event of two rounds played on two course groups by
// three two-player teams (team 2 on group 2, team 3 in flight B and non-members), a singles game 1 formed from
// the pairings, and a probe that logs every card POSTPROC posts.

#include "scoring/entry/EntryKeys.h"
#include "scoring/entry/ScoreEntrySession.h"
#include "tests/core/database/ScoringFixture.h"

#include <QStringList>

namespace pinvale::test {

inline const CourseSpec kNorth{1, QStringLiteral("North Links")};
inline const CourseSpec kSouth{2,
                               QStringLiteral("South Tees"),
                               {3, 4, 4, 5, 4, 4, 3, 5, 4, 4, 4, 3, 5, 4, 4, 3, 5, 4},
                               {1, 3, 5, 7, 9, 11, 13, 15, 17, 2, 4, 6, 8, 10, 12, 14, 16, 18},
                               70.1,
                               125};

// Members 1..4 (teams 1 and 2), non-members 90001 and 90002 (team 3).
struct EntryTournament
{
    EventSpec main;
    int singlesBlind = 0;
    bool withSecondBlindGame = false;
};

inline bool makeEntryTournament(TestDatabase& db, const EntryTournament& spec = {})
{
    // Every card POSTPROC posts: its write recomputes the gross row, written with DUMMY 0 (a clearing write comes
    // with DUMMY -1, a holes write with DUMMY 1).
    if (!run(db, QStringLiteral("CREATE TABLE POST_LOG (PLYERID INTEGER, RNDNO INTEGER)")))
        return false;
    db.dm().commitRetaining();
    if (!run(db, QStringLiteral("CREATE TRIGGER POST_PROBE FOR SCORES ACTIVE BEFORE UPDATE POSITION 0 AS "
                                "BEGIN IF (NEW.NET = 0 AND NEW.PLYERID > 0 AND NEW.DUMMY = 0) THEN "
                                "INSERT INTO POST_LOG VALUES (NEW.PLYERID, NEW.RNDNO); END")))
        return false;
    db.dm().commitRetaining();

    EventSpec main = spec.main;
    if (main.name == QStringLiteral("Spring Open")) {
        main.name = QStringLiteral("Club Pairs");
        main.rounds = 2;
        main.playersPerTeam = 2;
        main.multCourse = 2;
        main.flights = 2;
        for (auto& round : main.courses)
            round = {1, 2, 0, 0};
    }
    if (!insertCourse(db, kNorth) || !insertCourse(db, kSouth) || !insertEvent(db, main))
        return false;
    EventSpec singles;
    singles.game = 1;
    singles.name = QStringLiteral("Singles");
    singles.rounds = 2;
    if (!insertEvent(db, singles))
        return false;
    if (spec.singlesBlind && !run(db, QStringLiteral("UPDATE EVENT SET BLIND = ? WHERE TOURN_NO = 1"), {spec.singlesBlind}))
        return false;
    if (spec.withSecondBlindGame) {
        EventSpec hidden;
        hidden.game = 2;
        hidden.name = QStringLiteral("Blind Draw");
        if (!insertEvent(db, hidden) || !run(db, QStringLiteral("UPDATE EVENT SET BLIND = 2 WHERE TOURN_NO = 2")))
            return false;
    }
    const QStringList names{"Adams, Al", "Baker, Bo", "Clark, Cy", "Dunn, Di"};
    for (int id = 1; id <= 4; ++id)
        if (!insertMember(db, id, names[id - 1], 8.0 + id))
            return false;
    const std::vector<Entry> entries{
        {1, names[0], 1, 1, 9, 9.0},         {2, names[1], 1, 10, 10, 10.0},
        {3, names[2], 2, 1, 11, 11.0},       {4, names[3], 2, 10, 12, 12.0},
        {90001, "Evans, Ed", 3, 1, 5, 5.0},  {90002, "Fox, Flo", 3, 10, 6, 6.0},
    };
    for (const Entry& e : entries)
        if (addEntry(db, e) == 0)
            return false;
    for (int id : {3, 4})
        if (!run(db, QStringLiteral("UPDATE SCORES SET COURSE_GRP = 2 WHERE PLYERID = ? AND NET = 1 AND RNDNO = 1"),
                 {id}))
            return false;
    if (!run(db, QStringLiteral("UPDATE SCORES SET THE_FLIGHT = 'B' WHERE PLYFLD = ? AND PLYFLDNO = ? AND T0_TM = 3"),
             {kPf, kPfn}))
        return false;
    if (!run(db, QStringLiteral("EXECUTE PROCEDURE SECPORT(?, ?, 1, 1, 1, 2)"), {kPf, kPfn}))
        return false;
    return db.dm().commitRetaining();
}

inline TournamentFields entryFields()
{
    TournamentFields f;
    f.plyfld = kPf;
    f.plyfldno = kPfn;
    f.tourn_no = 0;
    f.LB_Event = QStringLiteral("Club Pairs");
    f.flgt_arry[0] = QStringLiteral("A - Flight");
    f.flgt_arry[1] = QStringLiteral("B - Flight");
    return f;
}

// The cards POSTPROC posted since the log was last emptied, in order.
inline QList<int> postedCards(TestDatabase& db)
{
    QList<int> ids;
    for (const QVariantMap& r : rows(db, QStringLiteral("SELECT PLYERID FROM POST_LOG")))
        ids << r.value(QStringLiteral("PLYERID")).toInt();
    run(db, QStringLiteral("DELETE FROM POST_LOG"));
    return ids;
}

// Types keys into the session as the entry grid hands them over: "5", "!", "Right", "Ctrl+Shift+3".
inline QString typeKeys(scoring::ScoreEntrySession& session, const QStringList& keys)
{
    QString errors;
    for (const QString& key : keys) {
        scoring::KeyVerdict verdict;
        if (key.startsWith(QStringLiteral("Ctrl+Shift+")))
            verdict = scoring::cardKeyReleased(key.back().unicode(), Qt::ControlModifier | Qt::ShiftModifier);
        else if (key == QStringLiteral("Right"))
            verdict = scoring::cardKeyPressed(Qt::Key_Right, Qt::NoModifier, {});
        else if (key == QStringLiteral("Down"))
            verdict = scoring::cardKeyPressed(Qt::Key_Down, Qt::NoModifier, {});
        else
            verdict = scoring::cardKeyPressed(key.at(0).unicode(), Qt::NoModifier, key);
        QString error;
        if (verdict.input && !session.handle(*verdict.input, &error))
            errors += error;
    }
    return errors;
}

// The digits of a card, one key per hole.
inline QStringList cardKeys(const std::array<int, 18>& holes, int from = 1, int to = 18)
{
    QStringList keys;
    for (int h = from; h <= to; ++h)
        keys << QString::number(holes[static_cast<std::size_t>(h - 1)]);
    return keys;
}

// One score row's values by name.
inline QVariantMap scoreRow(TestDatabase& db, int plyerid, int rnd, int net = 0)
{
    return row(db, QStringLiteral("SELECT * FROM SCORES WHERE PLYFLD = ? AND PLYFLDNO = ? AND PLYERID = ? "
                                  "AND RNDNO = ? AND NET = ?"),
               {kPf, kPfn, plyerid, rnd, net});
}

} // namespace pinvale::test

#pragma once

// A four-person scramble on two tee boxes, every card posted: the main event plays "Team Score Net" with the full
// team handicap, course group 1 the back tees (72.8 / 134), group 2 the middle tees (72.0 / 113); game 1 is an
// individual net game of the same players. Eight members (ids 1 to 8, indexes 12.4 and up by 1.7) in two teams,
// all on the middle tees. Team 1's cards are 72 (a birdie on hole 1, a bogey on 18), team 2's 78 (bogeys from 13
// on): with team handicaps of 15 and 21 both teams net 57.
#include "tests/core/database/ScoringFixture.h"

namespace pinvale::test::scramble {

inline constexpr int kBackTees = 2;
inline constexpr int kMiddleTees = 1;
// The course groups that play them.
inline constexpr int kBackGroup = 1;
inline constexpr int kMiddleGroup = 2;
inline constexpr int kTeamScoreNet = 4023;
inline constexpr int kIndividualNet = 1001;
inline constexpr int kPlayers = 8;
inline const char* const kNames[kPlayers] = {"Smith, Sam", "Able, Al",  "Baker, Bo", "Cole, Cy",
                                             "Dunn, Di",   "Evans, Ed", "Ford, Fay", "Gray, Gus"};

inline double indexOf(int player) { return 12.4 + 1.7 * (player - 1); }

inline bool buildScrambleField(TestDatabase& db)
{
    CourseSpec middle;
    middle.id = kMiddleTees;
    middle.name = QStringLiteral("Middle");
    CourseSpec back;
    back.id = kBackTees;
    back.name = QStringLiteral("Back");
    back.rating = 72.8;
    back.slope = 134;
    EventSpec main;
    main.name = QStringLiteral("Spring Scramble");
    main.playersPerTeam = 4;
    main.multCourse = 2;
    main.courses[0] = {kBackTees, kMiddleTees, 0, 0};
    main.formats.fill(kTeamScoreNet);
    EventSpec singles;
    singles.game = 1;
    singles.name = QStringLiteral("Low Net");
    singles.formats.fill(kIndividualNet);
    singles.multCourse = 2;
    singles.courses[0] = {kBackTees, kMiddleTees, 0, 0};
    if (!insertCourse(db, middle) || !insertCourse(db, back) || !insertEvent(db, main) || !insertEvent(db, singles)
        || !run(db, QStringLiteral("UPDATE EVENT SET TMCAP_PCENT = 100")))
        return false;
    for (int id = 1; id <= kPlayers; ++id) {
        const QString name = QString::fromLatin1(kNames[id - 1]);
        if (!insertMember(db, id, name, indexOf(id)))
            return false;
        Entry entry;
        entry.pid = id;
        entry.name = name;
        entry.team = 1 + (id - 1) / 4;
        entry.position = (id - 1) % 4 == 0 ? 1 : 9 + (id - 1) % 4;
        entry.index = indexOf(id);
        if (addEntry(db, entry) != id + 1)
            return false;
        if (!run(db, QStringLiteral("UPDATE SCORES SET COURSE_GRP = ?, DUMMY = 0 WHERE PLYERID = ? AND NET = 1"),
                 {kMiddleGroup, id}))
            return false;
    }
    if (!run(db, QStringLiteral("EXECUTE PROCEDURE SECPORT(?, ?, 1, 1, 1, 1)"), {kPf, kPfn}))
        return false;
    for (int id = 1; id <= kPlayers; ++id) {
        std::array<int, 18> holes = middle.par;
        const bool firstTeam = id <= 4;
        holes[0] -= firstTeam ? 1 : 0;
        for (int h = firstTeam ? 17 : 12; h < 18; ++h)
            holes[std::size_t(h)] += 1;
        if (!setHoles(db, id, 1, holes)
            || !run(db, QStringLiteral("EXECUTE PROCEDURE POSTPROC(?, ?, ?, 1, ?, 0)"), {kPf, kPfn, id, holes[8]}))
            return false;
    }
    return db.dm().commitRetaining();
}

} // namespace pinvale::test::scramble

#pragma once

// A two-round club championship of eight members who play alone (a team of one each), in tee order by member
// number, with every round-1 card posted (par plus the member's number of bogeys on the first holes); round 2 is
// still to play. Ann Walker (member 4) is the one who withdraws after round 1.
#include "tests/core/database/ScoringFixture.h"

namespace pinvale::test {

inline const QString kChampionship = QStringLiteral("Club Championship");
inline constexpr int kWalker = 4;
inline constexpr int kChampionshipPlayers = 8;

inline QString championshipName(int member)
{
    static const char* const names[kChampionshipPlayers] = {"Adams, Ed",  "Baker, Tom", "Clark, Joe", "Walker, Ann",
                                                            "Evans, Bob", "Frost, Sam", "Grant, Max", "Hayes, Lee"};
    return QString::fromLatin1(names[member - 1]);
}

inline bool buildChampionship(TestDatabase& db)
{
    EventSpec main;
    main.name = kChampionship;
    main.rounds = 2;
    if (!insertCourse(db) || !insertEvent(db, main))
        return false;
    const CourseSpec course;
    for (int member = 1; member <= kChampionshipPlayers; ++member) {
        const bool female = member == kWalker;
        Entry entry;
        entry.pid = member;
        entry.team = member;
        entry.name = championshipName(member);
        entry.hdcp = 4 + member;
        entry.index = 4.0 + member;
        entry.female = female;
        if (!insertMember(db, member, championshipName(member), 4.0 + member, female) || addEntry(db, entry) != member + 1)
            return false;
    }
    if (!run(db, QStringLiteral("UPDATE SCORES SET TEEORDER = T0_TM, ORGORDER = T0_TM, DUMMY = 1 WHERE PLYFLD = ? "
                                "AND PLYFLDNO = ?"),
             {kPf, kPfn}))
        return false;
    for (int member = 1; member <= kChampionshipPlayers; ++member) {
        std::array<int, 18> holes = course.par;
        for (int h = 0; h < member; ++h)
            ++holes[std::size_t(h)];
        if (!setHoles(db, member, 1, holes)
            || !run(db, QStringLiteral("EXECUTE PROCEDURE POSTPROC(?, ?, ?, 1, ?, 0)"), {kPf, kPfn, member, holes[8]}))
            return false;
    }
    return run(db,
               QStringLiteral("UPDATE OR INSERT INTO FACILITY (FACILID, NAME1, NAME2) VALUES (1, ?, ?) MATCHING (FACILID)"),
               {QStringLiteral("Pinvale Golf Club"), QString()})
           && db.dm().commitRetaining();
}

} // namespace pinvale::test

#pragma once

// A small tournament scored through the database's own procedures, for the results tests:
//
// Main event "Club Open": three rounds, single players (format "Gross"), two flights, individual gross games.
// Five players entered by IPROC (teams 1 to 5, handicaps 2, 20, 4, 10, 8); FLIGHT puts teams 1-3 in flight A and
// 4-5 in flight B. Cards posted by POSTPROC (every hole `s` but hole 1, one less; player 3's round 1 has 3 on hole
// 18 and 5 on hole 17):
//
//     player   round 1   round 2   through 2
//     90001      71        71        142
//     90002      89        71        160
//     90003      71        89        160
//     90004     107        71        178
//     90005       -         -          -      (never scored)
//
// Secondary game 1 "Pairs" (two rounds, "2 Ball Gross") formed by SECPORT: team 1 = 90001 + 90002, team 2 =
// 90003 + 90004, team 3 = 90005 alone. Then the cut is made after round 1 at 100: teams 4 and 5 miss it.
#include "tests/core/database/ScoringFixture.h"

#include "core/shell/CurrentTournament.h"

namespace pinvale::test {

inline constexpr int kFieldRounds = 3;

inline bool postCard(TestDatabase& db, int pid, int round, int score, int hole17 = 0, int hole18 = 0)
{
    std::array<int, 18> holes;
    holes.fill(score);
    holes[0] = score - 1;
    if (hole17)
        holes[16] = hole17;
    if (hole18)
        holes[17] = hole18;
    return setHoles(db, pid, round, holes)
           && run(db, QStringLiteral("EXECUTE PROCEDURE POSTPROC(?, ?, ?, ?, ?, 0)"), {kPf, kPfn, pid, round, score});
}

// Players 90001.. "Player 1".. entered alone in teams 1.., handicaps `handicapStep` apart from `handicapStep`.
inline bool enterNumberedPlayers(TestDatabase& db, int count, int handicapStep)
{
    for (int i = 1; i <= count; ++i) {
        Entry entry;
        entry.pid = 90000 + i;
        entry.team = i;
        entry.name = QStringLiteral("Player %1").arg(i);
        entry.hdcp = handicapStep * i;
        if (addEntry(db, entry) != entry.pid + 1)
            return false;
    }
    return true;
}

inline bool buildResultsField(TestDatabase& db)
{
    if (!insertCourse(db))
        return false;
    EventSpec main;
    main.name = QStringLiteral("Club Open");
    main.rounds = kFieldRounds;
    main.flights = 2;
    EventSpec pairs;
    pairs.game = 1;
    pairs.name = QStringLiteral("Pairs");
    pairs.rounds = 2;
    pairs.playersPerTeam = 2;
    pairs.formats.fill(2004);
    if (!insertEvent(db, main) || !insertEvent(db, pairs)
        || !run(db, QStringLiteral("UPDATE EVENT SET IND_GRS = 1 WHERE TOURN_NO = 0")))
        return false;
    const int handicaps[] = {2, 20, 4, 10, 8};
    for (int i = 1; i <= 5; ++i) {
        Entry entry;
        entry.pid = 90000 + i;
        entry.team = i;
        entry.name = QStringLiteral("Player %1").arg(i);
        entry.hdcp = handicaps[i - 1];
        if (addEntry(db, entry) != entry.pid + 1)
            return false;
    }
    if (row(db, QStringLiteral("EXECUTE PROCEDURE FLIGHT(?, ?, 2)"), {kPf, kPfn}).value("SUCCESS").toInt() != 1)
        return false;
    const bool posted = postCard(db, 90001, 1, 4) && postCard(db, 90002, 1, 5) && postCard(db, 90003, 1, 4, 5, 3)
                        && postCard(db, 90004, 1, 6) && postCard(db, 90001, 2, 4) && postCard(db, 90002, 2, 4)
                        && postCard(db, 90003, 2, 5) && postCard(db, 90004, 2, 4);
    return posted
           && run(db, QStringLiteral("EXECUTE PROCEDURE SECPORT(?, ?, 1, 1, 2, 2)"), {kPf, kPfn})
           && run(db, QStringLiteral("EXECUTE PROCEDURE CUT(?, ?, 1, 100, 1)"), {kPf, kPfn})
           && db.dm().commitRetaining();
}

// The tournament editor's fields for the field above.
inline TournamentFields resultsFieldTournament()
{
    TournamentFields fields;
    fields.plyfld = kPf;
    fields.plyfldno = kPfn;
    fields.tourn_no = 0;
    fields.main_rnds = kFieldRounds;
    fields.main_flights = 2;
    fields.flightSpin = 2;
    fields.alreadyscores = 2;
    fields.LB_Event = QStringLiteral("Club Open");
    for (int k = 0; k < 16; ++k)
        fields.flgt_arry[std::size_t(k)] = QStringLiteral("%1 - Flight").arg(QChar('A' + k));
    return fields;
}

} // namespace pinvale::test

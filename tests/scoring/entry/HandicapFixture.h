#pragma once

// A three-round singles tournament on a par-72 course for the handicap commands: member 1 "Adams, Al" with an
// index (handicap 9) and guest 90001 "Evans, Ed" (handicap 10, no index), each with a card in every round.

#include "EntryFixture.h"

namespace pinvale::test {

inline constexpr int kMember = 1;
inline constexpr int kGuest = 90001;

// Pars everywhere but hole 4 (a 7 on the par 5) and hole 12 (a 5 on the par 3): 76.
inline constexpr std::array<int, 18> kCard{4, 4, 3, 7, 4, 4, 3, 5, 4, 4, 4, 5, 5, 4, 4, 3, 5, 4};
inline constexpr int kCardTotal = 76;

inline bool makeHandicapTournament(TestDatabase& db)
{
    EventSpec main;
    main.rounds = 3;
    if (!insertCourse(db) || !insertEvent(db, main) || !insertMember(db, kMember, QStringLiteral("Adams, Al"), 9.0))
        return false;
    if (addEntry(db, {kMember, QStringLiteral("Adams, Al"), 1, 1, 9, 9.0}) == 0
        || addEntry(db, {kGuest, QStringLiteral("Evans, Ed"), 2, 1, 10, QVariant()}) == 0)
        return false;
    for (int id : {kMember, kGuest})
        for (int r = 1; r <= 3; ++r)
            if (!setHoles(db, id, r, kCard, 0))
                return false;
    return db.dm().commitRetaining();
}

inline TournamentFields handicapFields()
{
    TournamentFields f;
    f.plyfld = kPf;
    f.plyfldno = kPfn;
    f.tourn_no = 0;
    f.main_rnds = 3;
    f.LB_Event = QStringLiteral("Spring Open");
    return f;
}

// HDCP of a person's row, -100 when empty.
inline int hdcpOf(TestDatabase& db, int player, int round, int net)
{
    const QVariant v = scoreRow(db, player, round, net).value(QStringLiteral("HDCP"));
    return v.isNull() ? -100 : v.toInt();
}

// The sum of a row's holes (the half-net row keeps no totals).
inline int totalOf(TestDatabase& db, int player, int round, int net)
{
    const QVariantMap r = scoreRow(db, player, round, net);
    int total = 0;
    for (int h = 1; h <= 18; ++h)
        total += r.value(holeColumn(h)).toInt();
    return total;
}

} // namespace pinvale::test

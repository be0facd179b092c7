#pragma once

#include "core/database/Domain.h"
#include "tests/support/SqlRows.h"
#include "tests/support/TestDatabase.h"

#include <QDate>

namespace pinvale::teesheet::test {

inline const TournamentKey kKey{QDate(2026, 6, 13), 1};

// A net row of an entry in the main event: team `team`, position `position`, round `round`.
inline void addEntryRow(pinvale::test::TestDatabase& db, int round, int team, int position, const QString& name,
                        int teeorder = ORDER_UNSET, int plyerid = 0)
{
    pinvale::test::run(db,
                       QStringLiteral("INSERT INTO SCORES (PLYFLD, PLYFLDNO, PLYERID, RNDNO, NET, ZNAME, T0_TM, T0_CP, "
                                      "TEEORDER, ORGORDER, HDCP) VALUES (?, ?, ?, ?, 1, ?, ?, ?, ?, ?, ?)"),
                       {kKey.plyfld, kKey.plyfldno, plyerid ? plyerid : team * 10 + position, round, name, team,
                        position, teeorder, teeorder, team});
}

// `teams` one-player teams ("Player t") in round `round`, with tee order t (or none).
inline void addField(pinvale::test::TestDatabase& db, int round, int teams, bool ordered = true)
{
    for (int t = 1; t <= teams; ++t)
        addEntryRow(db, round, t, 1, QStringLiteral("Player %1").arg(t, 2, 10, QLatin1Char('0')),
                    ordered ? t : ORDER_UNSET, t);
}

} // namespace pinvale::teesheet::test

#pragma once

// The fields the phones' tests play: the posting field's four-player teams (one team a tee time), or its course and
// games with an individual main event (the tee sheet puts two players to a tee time).
#include "teesheet/TeeSheetStore.h"
#include "teesheet/TeeTimeSetup.h"
#include "tests/core/database/PostingField.h"

namespace pinvale::test::phone_field {

using posting_field::kPf;
using posting_field::kPfn;

inline TournamentKey tournament()
{
    return TournamentKey{kPf, kPfn};
}

// `players` members in four-player teams of the main event over two rounds: team t holds members 4t-3..4t.
inline bool buildTeamField(TestDatabase& db, QString* error, int players = 16)
{
    return posting_field::buildPostingField(db, error, players, 2);
}

// `players` members, each his own team of an individual main event over two rounds.
inline bool buildIndividualField(TestDatabase& db, QString* error, int players = 10)
{
    if (!posting_field::buildPostingField(db, error, 0, 2))
        return false;
    if (!db.dm().exec(QStringLiteral("UPDATE EVENT SET PLYERS_PER_TM = 1 WHERE TOURN_NO = 0"), {}, error))
        return false;
    for (int id = 1; id <= players; ++id) {
        if (!db.dm().exec(QStringLiteral("INSERT INTO PLAYERS (ID, PNAME, GENDER, FEMALE, HDCP, DELETED) "
                                         "VALUES (?, ?, 'M', 0, 10, 0)"),
                          {id, QStringLiteral("Single %1").arg(id)}, error)
            || !db.dm().exec(QStringLiteral("EXECUTE PROCEDURE IPROC(?, ?, ?, ?, 1, ?, NULL, NULL, 0, 0)"),
                             {kPf, kPfn, id, QStringLiteral("Single %1").arg(id), id}, error))
            return false;
    }
    return db.dm().commitRetaining(error);
}

// Round `round` set up as a shotgun of one team a hole whose first team tees off on `firstHole`, the next on the
// hole after, and so on (the holes before it start nobody).
inline bool shotgunFrom(TestDatabase& db, int round, int firstHole, QString* error)
{
    teesheet::TeeTimeSetup setup;
    setup.shotgun = true;
    setup.forward = true;
    setup.groups[0].startHole = firstHole;
    for (std::size_t h = 0; h < setup.oddGrid.size(); ++h)
        setup.oddGrid[h] = setup.evenGrid[h] = int(h) + 1 < firstHole ? teesheet::NoStart : teesheet::SlotA;
    return teesheet::TeeSheetStore(db.dm(), tournament()).saveTeeTime(round, teesheet::toRow(setup), error)
           && db.dm().commitRetaining(error);
}

} // namespace pinvale::test::phone_field

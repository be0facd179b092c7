#pragma once

// Score entry open at a desk, as the phones' tests read it: a player's row clicked in the grid, the note under
// "Scores from phones" and the orange corner a phone's hole carries as painted.
#include "core/database/RowModel.h"
#include "scoring/entry/ScoreEntrySession.h"
#include "scoring/entry/TScorefrm.h"
#include "tests/scoring/phones/PhoneField.h"
#include "tests/support/FakeCurrentTournament.h"
#include "tests/support/ScreenHarness.h"
#include "tests/support/UserActions.h"

#include <QColor>
#include <QImage>
#include <QLabel>
#include <QTableView>

namespace pinvale::test::phone_field {

inline const QColor kPhoneMark(230, 110, 0);

// Opens score entry on the harness over the phones' field, on the club network when `clubAddress` is set.
inline scoring::TScorefrm* openScoreEntry(ScreenHarness& harness, FakeCurrentTournament& current,
                                          const QString& clubAddress)
{
    current.state.plyfld = kPf;
    current.state.plyfldno = kPfn;
    current.state.tourn_no = 0;
    current.state.LB_Event = QStringLiteral("Phones Open");
    harness.context().setCurrentTournament(&current);
    if (!clubAddress.isEmpty())
        harness.context().clubAddress = [clubAddress] { return clubAddress; };
    harness.prompts().questionsOnScreen = true;
    return &harness.open<scoring::TScorefrm>(0);
}

// The player's gross row in the grid; -1 when none is shown.
inline int rowOf(scoring::ScoreEntrySession& session, int player)
{
    for (int r = 0; r < session.rows().rowCount(); ++r)
        if (session.value(r, "PLYERID").toInt() == player && session.value(r, "NET").toInt() == 0)
            return r;
    return -1;
}

// The player's row clicked in the grid.
inline bool clickRow(QTableView* grid, scoring::ScoreEntrySession& session, int player)
{
    const int row = rowOf(session, player);
    EXPECT_GE(row, 0) << player;
    return row >= 0 && clickOn(grid->viewport(), grid->visualRect(grid->model()->index(row, 0)).center());
}

// The hole's cell as painted carries the phone's corner mark.
inline bool markedAsPhones(QTableView* grid, scoring::ScoreEntrySession& session, int player, int hole)
{
    const int row = rowOf(session, player);
    if (row < 0)
        return false;
    const QRect cell = grid->visualRect(grid->model()->index(row, hole <= 9 ? hole + 1 : hole + 2));
    const QImage painted = grid->viewport()->grab().toImage();
    return painted.pixelColor(cell.right() - 2, cell.top() + 2) == kPhoneMark;
}

} // namespace pinvale::test::phone_field

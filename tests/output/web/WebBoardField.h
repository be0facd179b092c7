#pragma once

// The posting benchmarks' field (PostingField.h) on the leader board: its games listed for results, the four games
// over the whole event ticked "Select" and paying three places, and the board's choices for it.
#include "core/database/TDM.h"
#include "output/web/BoardWebPages.h"
#include "scoring/results/ResultsSession.h"
#include "core/shell/CurrentTournament.h"
#include "tests/core/database/PostingField.h"

namespace pinvale::test {

inline bool buildWebBoardField(TestDatabase& db, QString* error, int players = posting_field::kPlayers)
{
    using namespace posting_field;
    if (!buildPostingField(db, error, players))
        return false;
    TournamentFields fields;
    fields.plyfld = kPf;
    fields.plyfldno = kPfn;
    fields.tourn_no = 0;
    fields.main_rnds = kRounds;
    fields.main_flights = 1;
    fields.flightSpin = 1;
    fields.LB_Event = QStringLiteral("Bench Open");
    for (int k = 0; k < 16; ++k)
        fields.flgt_arry[std::size_t(k)] = QStringLiteral("%1 - Flight").arg(QChar('A' + k));
    const results::ShowOutcome shown = results::updateCatalogue(db.dm(), fields);
    if (!shown.error.isEmpty()) {
        *error = shown.error;
        return false;
    }
    return db.dm().exec(QStringLiteral("UPDATE RESULTS SET CUSTOMPAY = 1, PURSE = 1000, PLACES = 3, P1 = 50, "
                                       "P2 = 30, P3 = 20 WHERE PLYFLD = ? AND PLYFLDNO = ? AND TOURN_NO IN (0, 1, 2, 3)"),
                        {kPf, kPfn}, error)
           && db.dm().commitRenewing(error);
}

inline web::WebBoardChoices webBoardChoices()
{
    web::WebBoardChoices choices;
    choices.item.key = TournamentKey{posting_field::kPf, posting_field::kPfn};
    choices.item.name = QStringLiteral("Bench Open");
    choices.item.label = QStringLiteral("Bench Open");
    choices.moneyWinners = true;
    return choices;
}

} // namespace pinvale::test

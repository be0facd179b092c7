#pragma once

// The posting benchmarks' field (PostingField.h) on the leader board: its games listed for results, the four games
// over the whole event ticked "Select" and paying three places, and the board's choices for it.
#include "core/database/SettingsRow.h"
#include "core/database/TDM.h"
#include "output/web/BoardWebPages.h"
#include "output/web/BoardWebService.h"
#include "scoring/results/ResultsSession.h"
#include "core/shell/CurrentTournament.h"
#include "tests/core/database/PostingField.h"

namespace pinvale::test {

// The results form shown over the field: its catalogue of games brought up to date with the rounds scored.
inline bool showResults(TestDatabase& db, QString* error, int rounds = posting_field::kRounds)
{
    using namespace posting_field;
    TournamentFields fields;
    fields.plyfld = kPf;
    fields.plyfldno = kPfn;
    fields.tourn_no = 0;
    fields.main_rnds = rounds;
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
    return true;
}

inline bool buildWebBoardField(TestDatabase& db, QString* error, int players = posting_field::kPlayers,
                               int rounds = posting_field::kRounds)
{
    using namespace posting_field;
    return buildPostingField(db, error, players, rounds) && showResults(db, error, rounds)
           && db.dm().exec(QStringLiteral("UPDATE RESULTS SET CUSTOMPAY = 1, PURSE = 1000, PLACES = 3, P1 = 50, "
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

// The field's board served on a free port of this machine's loopback, following the field's choices.
struct ServedBoard
{
    explicit ServedBoard(TDM& dm) : service(dm, settings) { service.follow(webBoardChoices(), board::BoardLook{}); }

    bool start(QString* error)
    {
        web::WebServing serving;
        serving.bind = QHostAddress::LocalHost;
        serving.port = 0;
        return service.start(serving, error);
    }

    SettingsFields settings;
    web::BoardWebService service;
};

// A card of its first `holes` holes of round `rnd`, the rest left empty, posted as score entry posts a part card.
inline bool postPartCard(TDM& dm, int id, int rnd, const std::array<int, 18>& card, int holes, QString* error)
{
    using namespace posting_field;
    QStringList sets;
    QVariantList values;
    for (int h = 1; h <= holes; ++h) {
        sets << QStringLiteral("H_%1 = ?").arg(h);
        values << card[std::size_t(h - 1)];
    }
    values << kPf << kPfn << id << rnd;
    return dm.exec(QStringLiteral("UPDATE SCORES SET %1, DUMMY = 1 WHERE PLYFLD = ? AND PLYFLDNO = ? AND "
                                  "PLYERID = ? AND RNDNO = ? AND NET = 0")
                       .arg(sets.join(u',')),
                   values, error)
           && dm.exec(QStringLiteral("EXECUTE PROCEDURE POSTPROC(?, ?, ?, ?, ?, 0)"),
                      {kPf, kPfn, id, rnd, holes >= 9 ? QVariant(card[8]) : QVariant()}, error)
           && dm.commitRenewing(error);
}

// Two rounds of eight players in two teams of four: round 1 played by all, round 2 by players 1 and 2 to the end,
// player 3 through nine holes and player 4 through five; the second team has not teed off. Results was shown
// since, so the games rank round 2.
inline bool buildTwoRoundPlay(TestDatabase& db, QString* error)
{
    using namespace posting_field;
    if (!buildWebBoardField(db, error, 8, 2))
        return false;
    for (int id = 1; id <= 8; ++id)
        if (!postPostingCard(db.dm(), id, 1, postingCard(id, 1), error))
            return false;
    for (int id : {1, 2})
        if (!postPostingCard(db.dm(), id, 2, postingCard(id, 2), error))
            return false;
    return postPartCard(db.dm(), 3, 2, postingCard(3, 2), 9, error)
           && postPartCard(db.dm(), 4, 2, postingCard(4, 2), 5, error) && showResults(db, error, 2)
           && db.dm().commitRenewing(error);
}

} // namespace pinvale::test

#pragma once

// The posting benchmarks' field (PostingField.h) on the leader board: its games listed for results, the four games
// over the whole event ticked "Select" and paying three places, and the board's choices for it.
#include "core/database/SettingsRow.h"
#include "core/database/TDM.h"
#include "output/web/BoardWebPages.h"
#include "output/web/BoardWebService.h"
#include "scoring/results/ResultsSession.h"
#include "core/shell/CurrentTournament.h"
#include "teesheet/TeeSheetSession.h"
#include "tests/core/database/PostingField.h"

#include <algorithm>
#include <map>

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

// The tee sheet of round `round` made and saved as the tee sheet screen saves it, with its first times.
inline bool makeTeeSheet(TDM& dm, int round, int rounds, QString* error)
{
    teesheet::TeeSheetShape shape;
    shape.key = TournamentKey{posting_field::kPf, posting_field::kPfn};
    shape.rounds = rounds;
    shape.playersPerTeam = 4;
    teesheet::TeeSheetSession sheet(dm, shape);
    return sheet.openRound(round, error) && sheet.save(teesheet::OrderSave::TeeOrder, error);
}

// Two rounds of eight players in two teams of four: round 1 played by all, round 2 by players 1 and 2 to the end,
// player 3 through nine holes and player 4 through five; the second team has not teed off, at its time on round 2's
// tee sheet. Results was shown since, so the games rank round 2.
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
           && makeTeeSheet(db.dm(), 2, 2, error) && db.dm().commitRenewing(error);
}

// Game 2 of the two-round play (singles over rounds 1 and 2) ranked live, worked by hand: each player's round 1 to
// par as Results ranks the round, plus round 2's holes so far against par from his card (players 1 and 2 finished,
// 3 through nine holes, 4 through five); lowest first, equal scores sharing a place, those out on the course marked.
// Players 5 to 8 have not started and hold no place.
struct HandPlace
{
    int player = 0;
    int toPar = 0;
    int place = 0;
    bool provisional = false;
};

inline std::map<int, HandPlace> gameTwoByHand(TDM& dm)
{
    using namespace posting_field;
    const TournamentKey key{kPf, kPfn};
    results::RankingChoices choices;
    choices.parRelative = true;
    choices.leaderBoard = true;
    const auto roundOne = results::readGame(dm, key, 251);
    const auto ranked = roundOne ? results::rankGame(dm, key, *roundOne, {}, choices) : std::nullopt;
    std::map<int, int> roundOneToPar;
    for (const results::TTObj& entry : ranked.value_or(std::vector<results::TTObj>{}))
        if (!entry.pid.empty())
            roundOneToPar[entry.pid.front()] = entry.total;
    std::vector<HandPlace> table;
    for (const auto& [player, holes] : {std::pair{1, 18}, std::pair{2, 18}, std::pair{3, 9}, std::pair{4, 5}}) {
        int over = roundOneToPar[player];
        const auto card = postingCard(player, 2);
        for (int h = 0; h < holes; ++h)
            over += card[std::size_t(h)] - kPar[std::size_t(h)];
        table.push_back({player, over, 0, holes < 18});
    }
    std::stable_sort(table.begin(), table.end(), [](const HandPlace& a, const HandPlace& b) {
        return a.toPar != b.toPar ? a.toPar < b.toPar : !a.provisional && b.provisional;
    });
    std::map<int, HandPlace> byPlayer;
    for (std::size_t k = 0; k < table.size(); ++k) {
        table[k].place = k > 0 && table[k].toPar == table[k - 1].toPar ? table[k - 1].place : int(k) + 1;
        byPlayer[table[k].player] = table[k];
    }
    return byPlayer;
}

// A place as the board writes it: "1st", "T2" for a shared one.
inline QString handPlaceText(const std::map<int, HandPlace>& table, int player)
{
    const HandPlace& mine = table.at(player);
    const bool shared = std::count_if(table.begin(), table.end(),
                                      [&](const auto& other) { return other.second.place == mine.place; }) > 1;
    if (shared)
        return QStringLiteral("T%1").arg(mine.place);
    const char* suffix[] = {"th", "st", "nd", "rd", "th", "th", "th", "th", "th", "th"};
    return QString::number(mine.place) + QString::fromLatin1(suffix[mine.place % 10]);
}

// The hand's standing of game 2 as the page lists it: "Member 4=1st*,…" ("*" for a place held on the course), then
// the players yet to start with no place.
inline QString handStanding(const std::map<int, HandPlace>& table)
{
    std::vector<HandPlace> order;
    for (const auto& [player, place] : table)
        order.push_back(place);
    std::stable_sort(order.begin(), order.end(), [](const HandPlace& a, const HandPlace& b) { return a.place < b.place; });
    QStringList shown;
    for (const HandPlace& place : order)
        shown << QStringLiteral("Member %1=%2%3")
                     .arg(place.player)
                     .arg(handPlaceText(table, place.player), place.provisional ? QStringLiteral("*") : QString());
    for (int player = 5; player <= 8; ++player)
        shown << QStringLiteral("Member %1=").arg(player);
    return shown.join(u',');
}

} // namespace pinvale::test

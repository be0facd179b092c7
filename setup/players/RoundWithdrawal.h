#pragma once

#include "core/database/Domain.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace pinvale {
class TDM;
}

namespace pinvale::players {

// How a player's withdrawal from round N on reaches her team of the main event.
enum class WithdrawalScope
{
    Alone,       // she plays alone: her entry leaves those rounds
    ShortHanded, // her team plays on without her: every round's format counts no more balls than it keeps players
    WholeTeam,   // a format would count a ball she no longer plays: the whole team leaves those rounds
};

// What a withdrawal from round N on will do, worked out before anything is written.
struct WithdrawalPlan
{
    WithdrawalScope scope = WithdrawalScope::Alone;
    QString name;         // hers
    QStringList teammates; // the others of her team still playing those rounds
    QStringList sideGames; // the secondary games those who withdraw play in those rounds, which they leave too
    // What the question before the withdrawal says: who leaves, for a team whether it plays on or leaves too, and
    // the side games left with it.
    QString question(int round) const;
    // What the status line says once it is done: who withdrew from which round on.
    QString doneNote(int round) const;
};

// A player who stops after some rounds of a tournament: "Withdraw from round N on" keeps the rounds before N as they
// are (cards, postings, skins, results) and takes her off the tee sheets, cards, cart signs and score entry of round
// N and later; her place there stays empty, so that her group and the groups after it keep their times. Her rows
// stay, marked (withdrawnCondition), so the results list her without a total, and putting her back into round N
// undoes it. A player of a team withdraws as the formats of those rounds allow (WithdrawalScope): short-handed, her
// team's rows keep playing and only hers carry the mark; else the whole team's rows do. Each command is one unit:
// done whole, or refused with the reason and nothing changed.
class RoundWithdrawal
{
public:
    // `rounds`: the main event's rounds.
    RoundWithdrawal(TDM& dm, TournamentKey key, int rounds);

    // What withdrawing player `plyerid` of main-event team `team` from round `round` (2 .. the last round) on would
    // do; nothing when it is refused (error set): for one who has a score in one of those rounds (or, for a whole
    // team, a teammate who has), for one withdrawn from an earlier round already, for one who missed the cut.
    std::optional<WithdrawalPlan> plan(int plyerid, int team, int round, QString* error = nullptr) const;
    // The withdrawal the plan describes, written.
    bool withdraw(int plyerid, int team, int round, QString* error = nullptr);
    // The player (her whole team, when it withdrew with her) plays round `round` and every round after it again;
    // refused unless she is withdrawn from it.
    bool putBack(int plyerid, int team, int round, QString* error = nullptr);
    // The first round the player is withdrawn from; nothing when she plays them all.
    std::optional<int> withdrawnFrom(int plyerid) const;

private:
    QVariantList keyValues() const { return m_key.bindValues(); }
    QString playerName(int plyerid) const;
    // The plan without its side games.
    std::optional<WithdrawalPlan> teamPlan(int plyerid, int team, int round, QString* error) const;
    // Whether the team keeps enough players in every round from `round` on for each hole's counted balls.
    bool playsShortHanded(int team, int leaving, int round) const;
    // The most balls a hole of the main event's round counts; nothing for a format that counts none it can tell.
    std::optional<int> ballsCounted(int round) const;
    // The main event's team of the leaving player scored again in the round, with the players it keeps.
    bool scoreTeam(int leaving, int team, int round, QString* error);

    TDM& m_dm;
    TournamentKey m_key;
    int m_rounds = 1;
};

} // namespace pinvale::players

#pragma once

#include "core/database/Domain.h"

#include <QString>

#include <optional>

namespace pinvale {
class TDM;
}

namespace pinvale::players {

// A player who stops after some rounds of a tournament she plays alone in (a team of one in the main event):
// "Withdraw from round N on" keeps the rounds before N as they are (cards, postings, skins, results) and takes her
// off the tee sheets, cards, cart signs and score entry of round N and later; her place there stays empty, so that
// her group and the groups after it keep their times. Her rows stay, marked (withdrawnCondition), so the results
// list her without a total, and putting her back into round N undoes it. Each command is one unit: done whole, or
// refused with the reason and nothing changed.
class RoundWithdrawal
{
public:
    // `rounds`: the main event's rounds.
    RoundWithdrawal(TDM& dm, TournamentKey key, int rounds);

    // Player `plyerid` of main-event team `team` withdrawn from round `round` (2 .. the last round) on. Refused
    // for a player whose team holds others, for one who has a score in one of those rounds, and for one withdrawn
    // from an earlier round already.
    bool withdraw(int plyerid, int team, int round, QString* error = nullptr);
    // The player plays round `round` and every round after it again; refused unless she is withdrawn from it.
    bool putBack(int plyerid, int team, int round, QString* error = nullptr);
    // The first round the player is withdrawn from; nothing when she plays them all.
    std::optional<int> withdrawnFrom(int plyerid) const;

private:
    QVariantList keyValues() const { return m_key.bindValues(); }

    TDM& m_dm;
    TournamentKey m_key;
    int m_rounds = 1;
};

} // namespace pinvale::players

#pragma once

#include <QDate>
#include <QString>

namespace pinvale {

class TDM;

// The teams of a secondary event formed from the pairings of its start round: the players in tee order, counted
// off in teams of the event's size, over the event's rounds.
struct SecondaryTeamsRequest
{
    QDate plyfld;
    int plyfldno = 0;
    int game = 1; // 1..8
    int startRound = 1;
    int lastRound = 1;
    int playersPerTeam = 1;
};

// What the operator is told when the pairings gave no teams.
inline const QString kTeamsNotFormedMessage =
    QStringLiteral("No teams were formed from the pairings: this event already has players, or the round has "
                   "none. Remove the event's players first to form its teams again.");

enum class SecondaryTeamsOutcome { Formed, NotFormed, Failed };

// Runs SECPORT. NotFormed leaves the event as it was (see kTeamsNotFormedMessage); Failed sets `error`.
SecondaryTeamsOutcome formSecondaryTeams(TDM& dm, const SecondaryTeamsRequest& request, QString* error = nullptr);

} // namespace pinvale

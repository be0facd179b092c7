/*
 * Forms a secondary event's teams by running the stored procedure SECPORT, and maps its result to
 * an outcome.
 */
#include "core/database/SecondaryTeams.h"

#include "core/database/TDM.h"

#include <QVariant>

namespace pinvale {

SecondaryTeamsOutcome formSecondaryTeams(TDM& dm, const SecondaryTeamsRequest& request, QString* error)
{
    const QVariant formed = dm.scalar(QStringLiteral("EXECUTE PROCEDURE SECPORT(?, ?, ?, ?, ?, ?)"),
                                      {request.plyfld, request.plyfldno, request.startRound, request.game,
                                       request.playersPerTeam, request.lastRound},
                                      error);
    // An invalid value means the call itself failed.
    if (!formed.isValid())
        return SecondaryTeamsOutcome::Failed;
    // A result of 1 means teams were formed; any other value means none were.
    return formed.toInt() == 1 ? SecondaryTeamsOutcome::Formed : SecondaryTeamsOutcome::NotFormed;
}

} // namespace pinvale

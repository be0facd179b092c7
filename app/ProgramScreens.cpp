/*
 * Registers the tee sheet's league night orderer and then each area's screens in a fixed sequence,
 * and owns the two forms that last for the program's run. ProgramForms creates the attention box
 * and the flight form over the main window and publishes them through the WarnFrm and FlgtFrm
 * globals. Its destructor body clears those globals before the unique_ptr members destroy the
 * forms, so the globals never outlive their objects.
 */
#include "app/ProgramScreens.h"

#include "core/shell/TWarnFrm.h"
#include "setup/flights/TFlgtFrm.h"

#include "members/courses/CourseAreas.h"
#include "members/import/MemberImportArea.h"
#include "members/membership/MembershipArea.h"
#include "members/review/HandicapReviewArea.h"
#include "output/OutputScreens.h"
#include "scoring/entry/ScoreEntryScreens.h"
#include "scoring/results/ResultsScreens.h"
#include "setup/flights/FlightScreens.h"
#include "setup/formats/PerHoleScreens.h"
#include "setup/league/LeagueScreens.h"
#include "setup/players/PlayersScreens.h"
#include "setup/tournament/TournamentEditorArea.h"
#include "teesheet/TTTFrm.h"
#include "teesheet/roundrobin/LeagueStore.h"

namespace pinvale {

void registerProgramServices()
{
    teesheet::registerLeagueNightOrder();
}

void registerProgramScreens()
{
    // The service comes first, so it is in place whichever area screens are registered after it.
    registerProgramServices();
    registerMembershipArea();
    registerCourseAreas();
    registerHandicapReviewArea();
    registerMemberImportArea();
    registerLeagueScreens();
    registerFlightScreens();
    registerPerHoleScreens();
    scoring::registerScoreEntryScreens();
    registerResultsScreens();
    registerTeeSheetScreens();
    registerTournamentEditorArea();
    registerPlayersScreens();
    registerOutputScreens();
}

ProgramForms::ProgramForms(QWidget* mainWindow)
    : m_warnFrm(std::make_unique<TWarnFrm>(mainWindow)), m_flgtFrm(std::make_unique<TFlgtFrm>(mainWindow))
{
    WarnFrm = m_warnFrm.get();
    FlgtFrm = m_flgtFrm.get();
}

ProgramForms::~ProgramForms()
{
    WarnFrm = nullptr;
    FlgtFrm = nullptr;
}

} // namespace pinvale

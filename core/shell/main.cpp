#include "core/shell/OrderlyEnd.h"
#include "core/shell/PinvaleApplication.h"
#include "core/shell/SingleInstance.h"
#include "core/shell/SplashForm.h"
#include "core/shell/TMainForm.h"
#include "core/shell/TWarnFrm.h"
#include "core/util/TerminationSignals.h"
#include "members/CourseAreas.h"
#include "members/HandicapReviewArea.h"
#include "members/MemberImportArea.h"
#include "members/MembershipArea.h"
#include "output/OutputScreens.h"
#include "scoring/entry/ScoreEntryScreens.h"
#include "scoring/results/ResultsScreens.h"
#include "setup/TFlgtFrm.h"
#include "setup/flights/FlightScreens.h"
#include "setup/formats/PerHoleScreens.h"
#include "setup/league/LeagueScreens.h"
#include "setup/players/PlayersScreens.h"
#include "setup/tournament/TournamentEditorArea.h"
#include "teesheet/TTTFrm.h"

using namespace pinvale;

int main(int argc, char** argv)
{
    PinvaleApplication app(argc, argv);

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

    SingleInstance instance;
    if (!instance.claim()) {
        instance.notifyRunning(QCoreApplication::applicationFilePath());
        return 0;
    }

    SplashForm splash;
    TMainForm mainForm(&splash);
    // SIGTERM, SIGINT and SIGHUP end the run as the Exit button does, settings and backup copy included.
    TerminationSignals termination;
    OrderlyEnd ending(mainForm);
    QObject::connect(&termination, &TerminationSignals::received, &ending, &OrderlyEnd::request);
    QObject::connect(&instance, &SingleInstance::raiseRequested, &mainForm, &TMainForm::User);
    if (!mainForm.runStartup())
        return 0;
    termination.reinstall(); // the database client has set its own handlers by now

    TWarnFrm warnFrm(&mainForm);
    WarnFrm = &warnFrm;
    TFlgtFrm flgtFrm(&mainForm);
    FlgtFrm = &flgtFrm;

    mainForm.show();
    ending.allowClose();
    const int result = app.exec();
    WarnFrm = nullptr;
    FlgtFrm = nullptr;
    return result;
}

#include "core/shell/OrderlyEnd.h"
#include "core/shell/PinvaleApplication.h"
#include "core/shell/ProgramScreens.h"
#include "core/shell/SingleInstance.h"
#include "core/shell/SplashForm.h"
#include "core/shell/TMainForm.h"
#include "core/shell/TWarnFrm.h"
#include "core/util/TerminationSignals.h"
#include "setup/TFlgtFrm.h"

using namespace pinvale;

int main(int argc, char** argv)
{
    PinvaleApplication app(argc, argv);

    registerProgramScreens();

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

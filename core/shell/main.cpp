#include "core/shell/PinvaleApplication.h"
#include "core/shell/SingleInstance.h"
#include "core/shell/SplashForm.h"
#include "core/shell/TMainForm.h"
#include "core/shell/TWarnFrm.h"
#include "members/MembershipArea.h"
#include "setup/TFlgtFrm.h"

using namespace pinvale;

int main(int argc, char** argv)
{
    PinvaleApplication app(argc, argv);
    registerMembershipArea();

    SingleInstance instance;
    if (!instance.claim()) {
        instance.notifyRunning(QCoreApplication::applicationFilePath());
        return 0;
    }

    SplashForm splash;
    TMainForm mainForm(&splash);
    QObject::connect(&instance, &SingleInstance::raiseRequested, &mainForm, &TMainForm::User);
    if (!mainForm.runStartup())
        return 0;

    TWarnFrm warnFrm(&mainForm);
    WarnFrm = &warnFrm;
    TFlgtFrm flgtFrm(&mainForm);
    FlgtFrm = &flgtFrm;

    mainForm.show();
    const int result = app.exec();
    WarnFrm = nullptr;
    FlgtFrm = nullptr;
    return result;
}

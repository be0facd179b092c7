#include "app/ProgramScreens.h"
#include "core/shell/ProgramRun.h"
#include "core/shell/TMainForm.h"
#include "core/shell/TWarnFrm.h"
#include "setup/TFlgtFrm.h"

using namespace pinvale;

int main(int argc, char** argv)
{
    // First: the termination signals are the program's from here on.
    ProgramRun run(argc, argv);
    registerProgramScreens();
    if (const std::optional<int> ended = run.start())
        return *ended;

    TWarnFrm warnFrm(&run.mainForm());
    WarnFrm = &warnFrm;
    TFlgtFrm flgtFrm(&run.mainForm());
    FlgtFrm = &flgtFrm;

    const int result = run.exec();
    WarnFrm = nullptr;
    FlgtFrm = nullptr;
    return result;
}

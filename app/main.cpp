/*
 * Registers every screen before the shell starts, returns at once when start() yields an exit
 * code, then keeps the program forms and the network board service alive through the event loop.
 */
#include "app/ProgramScreens.h"
#include "core/shell/ProgramRun.h"
#include "core/shell/ScreenContext.h"
#include "output/web/BoardWebService.h"

using namespace pinvale;

int main(int argc, char** argv)
{
    // First: the termination signals are the program's from here on.
    ProgramRun run(argc, argv);
    registerProgramScreens();
    if (const std::optional<int> ended = run.start())
        return *ended;

    const ProgramForms forms(run.mainWindow());
    const auto boardOnNetwork = web::boardWebForProgram(run.context());
    run.context().addService(boardOnNetwork.get(), [service = boardOnNetwork.get()] { service->stop(); });
    return run.exec();
}

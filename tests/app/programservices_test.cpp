// The services one area provides another are the program's, not a side effect of registering some screen.
#include "app/ProgramScreens.h"
#include "core/shell/LeagueNightOrder.h"

#include <gtest/gtest.h>

namespace {

TEST(ProgramServices, TheLeagueNightsOrdererIsRegisteredWithoutAnyScreen)
{
    pinvale::registerLeagueNightOrderer({});
    pinvale::registerProgramServices();
    EXPECT_TRUE(pinvale::leagueNightOrderer());
    pinvale::registerLeagueNightOrderer({});
}

} // namespace

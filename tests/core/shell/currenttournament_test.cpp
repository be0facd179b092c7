/*
 * Checks two parts of the tournament screen plumbing. The ScreenContext holds its current
 * tournament only while that object lives. Openers are kept per TournamentScreen in a registry,
 * called with the context and a round, and removed by registering an empty function.
 */
#include "core/shell/ScreenContext.h"
#include "core/shell/TournamentScreens.h"
#include "tests/support/FakeCurrentTournament.h"
#include "tests/support/ScreenHarness.h"

#include <gtest/gtest.h>

#include <memory>

namespace pinvale {
namespace {

TEST(CurrentTournament, ContextForgetsTheEditorWhenItGoes)
{
    test::ScreenHarness harness;
    ScreenContext& context = harness.context();
    EXPECT_EQ(context.currentTournament(), nullptr);

    auto tournament = std::make_unique<test::FakeCurrentTournament>();
    tournament->state.LB_Event = "Spring Open";
    context.setCurrentTournament(tournament.get());
    ASSERT_NE(context.currentTournament(), nullptr);
    EXPECT_EQ(context.currentTournament()->fields().LB_Event, "Spring Open");

    // Destroying the fake is what clears the context's pointer; the test tells the context
    // nothing.
    tournament.reset();
    EXPECT_EQ(context.currentTournament(), nullptr);
}

TEST(CurrentTournament, OpenersAreRegisteredPerScreen)
{
    EXPECT_FALSE(hasTournamentScreen(TournamentScreen::ScoreEntry));
    int openedRound = 0;
    registerTournamentScreen(TournamentScreen::ScoreEntry, [&](ScreenContext&, int round) { openedRound = round; });
    ASSERT_TRUE(hasTournamentScreen(TournamentScreen::ScoreEntry));
    EXPECT_FALSE(hasTournamentScreen(TournamentScreen::Results));

    test::ScreenHarness harness;
    tournamentScreenOpener(TournamentScreen::ScoreEntry)(harness.context(), 3);
    EXPECT_EQ(openedRound, 3);

    // The empty function removes the opener, so the registry keeps no lambda that holds a
    // reference to this test's local openedRound.
    registerTournamentScreen(TournamentScreen::ScoreEntry, {});
    EXPECT_FALSE(hasTournamentScreen(TournamentScreen::ScoreEntry));
}

} // namespace
} // namespace pinvale

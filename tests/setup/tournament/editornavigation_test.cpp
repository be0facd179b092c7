// The editor's commands that open other screens: enabled only with their opener, the round menus, and the flight
// names handed to the screens.
#include "setup/tournament/EditorNavigation.h"

#include "setup/tournament/EditorLocks.h"

#include <gtest/gtest.h>

#include <set>

using namespace pinvale;

TEST(EditorNavigation, CommandsNeedTheirOpener)
{
    const std::set<TournamentScreen> registered{TournamentScreen::Players, TournamentScreen::Results};
    // Reports an opener only for Players and Results.
    const OpenerAvailable available = [&](TournamentScreen s) { return registered.count(s) > 0; };

    // Every command is asked for, so only the opener check removes any. Players and Results stay;
    // the other three are dropped.
    const NavigationCommands all = navigationCommands(NavigationCommands{true, true, true, true, true}, available);
    EXPECT_TRUE(all.players && all.results);
    EXPECT_FALSE(all.teeBox || all.score || all.flightNames);

    EditorLockState locks;
    locks.playersEnabled = false;
    locks.resultsEnabled = true;
    // With every opener present, only the lock state decides. A disabled players lock also takes
    // score and tee box with it, while an enabled results lock brings flight names along.
    const NavigationCommands byLocks = navigationCommands(locks, [](TournamentScreen) { return true; });
    EXPECT_FALSE(byLocks.players || byLocks.score || byLocks.teeBox);
    EXPECT_TRUE(byLocks.results && byLocks.flightNames);
}

TEST(EditorNavigation, RoundMenus)
{
    // Zero rounds behaves like one: round 1 opens at once and no menu item is shown.
    for (const int rounds : {0, 1}) {
        const RoundMenu one = roundMenu(rounds);
        EXPECT_EQ(one.openAtOnce, 1);
        EXPECT_EQ(one.itemShown, (std::array<bool, 6>{}));
    }
    const RoundMenu three = roundMenu(3);
    EXPECT_EQ(three.openAtOnce, std::nullopt);
    // With several rounds there is no direct open, and items are shown for rounds 1 to 3, indexed
    // from 0.
    EXPECT_EQ(three.itemShown, (std::array<bool, 6>{true, true, true, false, false, false}));
    EXPECT_EQ(roundMenu(6).itemShown, (std::array<bool, 6>{true, true, true, true, true, true}));
}

TEST(EditorNavigation, FlightNames)
{
    const std::vector<FlightNameRow> templ{{"A", "Gold"}, {"B", "Silver"}, {"C", "Bronze"}};
    // Fills slot from, and every slot after it, with the flight letter and " - Flight". For
    // example, from = 3 puts "D - Flight" in slot 3 and "P - Flight" in slot 15.
    auto defaultsFrom = [](int from, std::array<QString, 16> names) {
        for (int i = from; i < 16; ++i)
            names[i] = QString(QChar('A' + i)) + " - Flight";
        return names;
    };
    struct Case
    {
        const char* name;
        std::vector<FlightNameRow> tournament;
        std::vector<FlightNameRow> templateRows;
        std::array<QString, 16> expected;
    };
    // A source is used only if it has a flight A row. The tournament's names then cover the
    // template's, the template fills slots the tournament lacks, and defaults fill the rest.
    const Case cases[] = {
        {"the tournament's own names, the template's behind them",
         {{"A", "Champ"}, {"B", "First"}}, templ, defaultsFrom(3, {"Champ", "First", "Bronze"})},
        {"no flight A: the template's names", {{"B", "x"}, {"C", "y"}}, templ,
         defaultsFrom(3, {"Gold", "Silver", "Bronze"})},
        {"no flight A in either: defaults", {{"B", "x"}}, {{"B", "Silver"}}, defaultsFrom(0, {})},
        {"nothing stored: defaults", {}, {}, defaultsFrom(0, {})},
        {"own names without a template", {{"A", "Champ"}}, {}, defaultsFrom(1, {"Champ"})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(flightNames(c.tournament, c.templateRows), c.expected);
    }
    std::vector<FlightNameRow> many;
    // Eighteen rows but only sixteen slots: the result stops at slot 15 ("Flight 15") and the last
    // two rows are not used.
    for (int i = 0; i < 18; ++i)
        many.push_back({QString(QChar('A' + i)), QString("Flight %1").arg(i)});
    const auto sixteen = flightNames(many, {});
    EXPECT_EQ(sixteen[15], "Flight 15");
}

/*
 * Tests the pure functions that decide the players screen's look from a tournament's settings: the
 * two heading rows and their widths, the buttons and panels a game shows, button enabling, the
 * game menus, the rating lines, the row texts and captions, and the guard on renaming an entry.
 * Each takes plain settings structs or values and returns a struct or text, so the tests build the
 * settings and compare the results with no database.
 */
#include "setup/players/PlayersState.h"

#include <gtest/gtest.h>

using namespace pinvale::players;

namespace {

// A main game with `ppt` players per team and the given number of flights.
GameSettings mainGame(int ppt = 1, int flights = 1)
{
    GameSettings g;
    g.name = "Low Net";
    g.plyers_per_tm = ppt;
    g.flights = flights;
    return g;
}

// A secondary game keeps the main game's settings apart from its number and name.
GameSettings secondary(int game, int ppt = 1)
{
    GameSettings g = mainGame(ppt);
    g.game = game;
    g.name = QString("Game %1").arg(game);
    return g;
}

// One heading variant: the main settings, players per team, the expected texts of bottom columns 1
// and 2, and which of the walker, female and team-skins boxes show.
struct HeadingCase
{
    const char* name;
    MainSettings main;
    int ppt;
    QString column1, column2;
    bool walker, female, teamSkins;
};

class HeadingColumnTwo : public ::testing::TestWithParam<HeadingCase>
{
};

TEST_P(HeadingColumnTwo, FollowsTeamSkinsWalkersAndAllowances)
{
    const HeadingCase& c = GetParam();
    const Heading h = heading(c.main, mainGame(c.ppt));
    EXPECT_EQ(h.bottom[1], c.column1);
    EXPECT_EQ(h.bottom[2], c.column2);
    // The women's allowance stands at the right of its column, over the female box, "Walk" just left of the walker box.
    EXPECT_EQ(h.bottomAlignment[2] & Qt::AlignRight, c.female ? Qt::AlignRight : Qt::AlignmentFlag{});
    EXPECT_EQ(h.walker, c.walker);
    EXPECT_EQ(h.female, c.female);
    EXPECT_EQ(h.teamSkins, c.teamSkins);
    // A secondary event shows none of them.
    const Heading other = heading(c.main, secondary(1, c.ppt));
    EXPECT_TRUE(other.bottom[2].isEmpty());
    EXPECT_FALSE(other.walker || other.female || other.teamSkins || other.grossSkins || other.indivGross);
}

// The allowance settings match the percentage headings: hdcp_pct_w 2 shows 90%, 3 shows 85% and 4
// shows 80%. With one player per team, column 1 is empty unless it carries "Walk" because column 2
// holds the women's allowance.
INSTANTIATE_TEST_SUITE_P(
    Variants, HeadingColumnTwo,
    ::testing::Values(HeadingCase{"team_skins", {.tm_skins = 1}, 2, "Rank", "Skins", false, false, true},
                      HeadingCase{"walker", {.note_walkers = 1}, 1, "", "Walker", true, false, false},
                      HeadingCase{"walker_women", {.hdcp_pct = 0, .hdcp_pct_w = 2, .note_walkers = 1}, 1, "Walk",
                                  "90%", true, true, false},
                      HeadingCase{"women_only", {.hdcp_pct = 1, .hdcp_pct_w = 3}, 2, "Rank", "85%", false, true, false},
                      HeadingCase{"women_single", {.hdcp_pct = 0, .hdcp_pct_w = 4}, 1, "", "80%", false, true, false},
                      HeadingCase{"none", {}, 2, "Rank", "", false, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Heading, SkinsFlightAndCourseCells)
{
    // Two course groups, three flights, and skins with net skins and individual net: each turns on
    // its own heading cell.
    MainSettings main{.hdcp_pct = 2, .mult_course = 2, .flights = 3, .skins = 1, .netskins = 1, .ind_net = 1};
    Heading h = heading(main, mainGame(4, 3));
    EXPECT_EQ(h.top[0], "Course");
    EXPECT_EQ(h.bottom[1], "Rank");
    // The men's allowance, hdcp_pct 2, heads column 5 as " 90%".
    EXPECT_EQ(h.top[5], " 90%");
    EXPECT_EQ(h.bottom[6], "Grs Net");
    EXPECT_EQ(h.bottom[7], "      Net");
    EXPECT_EQ(h.bottom[8], "Flight");
    EXPECT_TRUE(h.netSkins && h.indivNet && !h.indivGross);
    // The secondary game drops the course, rank and flight cells, and column 6 keeps five blanks.
    h = heading(main, secondary(1));
    EXPECT_TRUE(h.top[0].isEmpty());
    EXPECT_TRUE(h.bottom[1].isEmpty());
    EXPECT_EQ(h.bottom[6], "     ");
    EXPECT_TRUE(h.bottom[8].isEmpty()); // the game shown has no flights
}

TEST(Heading, WidthsFollowTheRoster)
{
    // The test pins the exact column widths for the three given sizes and the left edge of the
    // last-name-first column.
    const auto w = headingWidths(90, 200, 700);
    EXPECT_EQ(w, (std::array<int, 9>{29, 29, 29, 204, 73, 69, 77, 77, 77}));
    EXPECT_EQ(lastNameFirstLeft(w), 95);
}

TEST(Layout, BlindDrawStates)
{
    // blind 2 is an undrawn blind draw, 1 a drawn one and 0 no blind draw; only the undrawn one
    // hides the normal buttons, and only 0 enables flighting.
    const Layout undrawn = layout({.game = 0, .plyers_per_tm = 4, .blind = 2});
    EXPECT_EQ(undrawn.teamDrawCaption, "Team Draw");
    EXPECT_TRUE(undrawn.teamDrawEnabled && undrawn.blindButtons && undrawn.undrawnBlind);
    EXPECT_FALSE(undrawn.normalButtons || undrawn.position || undrawn.flightingEnabled || undrawn.orderEnabled);
    const Layout drawn = layout({.game = 0, .plyers_per_tm = 4, .blind = 1});
    EXPECT_EQ(drawn.teamDrawCaption, "Team ReDraw");
    EXPECT_TRUE(drawn.teamDrawEnabled && drawn.normalButtons && !drawn.blindButtons && drawn.orderEnabled);
    EXPECT_FALSE(drawn.flightingEnabled);
    const Layout none = layout({.game = 0, .plyers_per_tm = 4, .blind = 0});
    EXPECT_EQ(none.teamDrawCaption, "Team Draw");
    EXPECT_FALSE(none.teamDrawEnabled);
    EXPECT_TRUE(none.normalButtons && none.flightingEnabled);
}

TEST(Layout, SinglePlayersTeamsAndClosedLeague)
{
    // One player per team renames the add and remove buttons and hides the team-only controls.
    const Layout single = layout({.game = 0, .plyers_per_tm = 1});
    EXPECT_EQ(single.addCaptainCaption, "< Add Player");
    EXPECT_EQ(single.removeTeamCaption, "Remove Player");
    EXPECT_TRUE(single.teamUpCaption.isEmpty());
    EXPECT_FALSE(single.position || single.playerButtons || single.playerMoves || single.addTeam);
    EXPECT_TRUE(single.replace);

    const Layout team = layout({.game = 0, .plyers_per_tm = 4});
    EXPECT_EQ(team.addCaptainCaption, "<< Add Captain");
    EXPECT_EQ(team.removeTeamCaption, "Remove Team ");
    EXPECT_EQ(team.teamUpCaption, "Tm");
    EXPECT_FALSE(team.addTeam);

    // A secondary team game adds whole teams from the member list instead of captains and players.
    const Layout second = layout({.game = 2, .plyers_per_tm = 4, .secFlightChk = true});
    EXPECT_TRUE(second.addTeam && second.members);
    EXPECT_FALSE(second.addCaptain || second.playerButtons || second.nonMembers || second.replace ||
                 second.replaceBlank || second.orderEnabled);

    // A closed league's main game hides the panels that could change its field.
    const Layout league = layout({.game = 0, .plyers_per_tm = 2, .closedLeagueMain = true});
    EXPECT_FALSE(league.members || league.nonMembers || league.removePanel || league.teamMoves);
}

TEST(ButtonState, NextFreePosition)
{
    // A four-player team's slots are 1, 10, 11 and 12: the first free one is returned, and a full
    // team gives 1. A two-player team's slots are 1 and 10.
    EXPECT_EQ(nextFreePosition({1, 11, 12}, 4, false), 10);
    EXPECT_EQ(nextFreePosition({1, 10, 11, 12}, 4, false), 1);
    EXPECT_EQ(nextFreePosition({1, 10}, 4, false), 11);
    EXPECT_EQ(nextFreePosition({1}, 2, false), 10);
    EXPECT_EQ(nextFreePosition({}, 4, true), 1);
}

TEST(ButtonState, FirstAndOtherPlayers)
{
    // The first player of a filled roster with members listed may add players and move or remove
    // the team, but may not move up or remove a single player.
    ButtonState b = buttonState({.rosterEmpty = false, .memberListEmpty = false, .firstPlayer = true,
                                 .firstRow = true, .glob_player = 10, .blind = 2});
    EXPECT_TRUE(b.addPlayerMember && b.addPlayerBlank && b.removeTeam && b.teamDown && b.playerDown && b.teamDraw);
    EXPECT_FALSE(b.teamUp || b.playerUp || b.removePlayer || b.importMenu);
    b = buttonState({.rosterEmpty = false, .memberListEmpty = true, .firstPlayer = false, .glob_player = 1,
                     .blind = 1, .scoresExist = true});
    EXPECT_TRUE(b.removePlayer && b.playerUp && b.replaceBlank);
    EXPECT_FALSE(b.addPlayerMember || b.addCaptain || b.replace || b.removeTeam || b.teamDown || b.teamDraw);
    // A default state enables import but not moving down, removing all or exporting.
    b = buttonState({});
    EXPECT_TRUE(b.importMenu);
    EXPECT_FALSE(b.playerDown || b.removeAll || b.exportPlayers);
}

TEST(GameMenus, RemovalOffersOnlyAllAndTheLastEvent)
{
    // Three secondary games follow the main game, and only the last one can be removed on its own.
    std::vector<GameSettings> games{mainGame(1, 2), secondary(1), secondary(2), secondary(3)};
    GameMenus m = gameMenus(games, 0, 0, false);
    EXPECT_EQ(m.removalEnabled, (std::vector<bool>{false, false, true}));
    EXPECT_TRUE(m.removeAllEnabled && m.removalMenuEnabled && m.gameButtonEnabled);
    EXPECT_TRUE(m.flightByHdcp && m.flightByScore && m.orderFlight);
    // With 1 and 1 as the middle arguments, removing everything and flighting by handicap are off,
    // and the lone secondary game is removable.
    m = gameMenus({mainGame(1, 2), secondary(1)}, 1, 1, false);
    EXPECT_FALSE(m.removeAllEnabled || m.removalMenuEnabled || m.flightByHdcp);
    EXPECT_TRUE(m.removalEnabled.back());
    // Three flights without the last flag leave flight by score off, and the flag turns it on; one
    // flight disables flight by handicap.
    m = gameMenus({mainGame(1, 3)}, 0, 0, false);
    EXPECT_FALSE(m.gameButtonEnabled || m.flightByScore);
    EXPECT_TRUE(m.flightByHdcp && m.orderFlight);
    EXPECT_TRUE(gameMenus({mainGame(1, 3)}, 0, 0, true).flightByScore);
    EXPECT_FALSE(gameMenus({mainGame(1, 1)}, 0, 0, true).flightByHdcp);
}

TEST(Ratings, LinesRoundInDecimal)
{
    // Ratings round half up in decimal, so 71.35 gives 71.4, where rounding the binary double
    // would give 71.3.
    EXPECT_EQ(ratingText("70.2400"), "70.2");
    EXPECT_EQ(ratingText("71.3600"), "71.4");
    EXPECT_EQ(ratingText("71.35"), "71.4");
    // The sign after each slope follows ar (1 shows "+", 2 shows "-"), ar 0 marks the lines with "
    // ..." and no offset, and cs 1 prints a single line with "Slope".
    RatingSlope rs{.cs = 2, .ar = 1, .slope = {120, 125}, .rating = {"70.2400", "71.3600"}};
    EXPECT_EQ(ratingLines(rs), (QStringList{"  1. Rtg 70.2 Slp 120 + 0", "  2. Rtg 71.4 Slp 125 + 1"}));
    rs.ar = 2;
    EXPECT_EQ(ratingLines(rs), (QStringList{"  1. Rtg 70.2 Slp 120 - 1", "  2. Rtg 71.4 Slp 125 - 0"}));
    rs.ar = 0;
    EXPECT_EQ(ratingLines(rs).front(), " ... 1. Rtg 70.2 Slp 120");
    rs.cs = 1;
    EXPECT_EQ(ratingLines(rs), QStringList{"     Rtg 70.2 Slope 120"});
}

TEST(RowTexts, CaptainsFlightsAndCaptions)
{
    // A captain row shows "Capt", followed by an X when the last two flags are set; a first
    // argument of 0 gives no position text, and position 10 gives no flight text.
    EXPECT_EQ(rowTexts(5, 1, 1, "B", true, true, true).position, "Capt    X");
    EXPECT_EQ(rowTexts(5, 1, 0, "", true, true, true).flight, "X");
    EXPECT_EQ(rowTexts(5, 1, 1, "B", true, false, false).position, "Capt");
    EXPECT_TRUE(rowTexts(5, 10, 1, "B", true, true, true).flight.isEmpty());
    EXPECT_TRUE(rowTexts(0, 1, 1, "B", true, true, true).position.isEmpty());
    EXPECT_EQ(addBlankCaption(1, false), "Add 1 Team");
    EXPECT_EQ(addBlankCaption(3, true), "Add 3 Players");
    // The score choice is named after its round, as in "-R2 Scre" for round 2.
    EXPECT_EQ(memberOrderChoices(true, 0, 1), (QStringList{"Name", "Hdcp", "Team"}));
    EXPECT_EQ(memberOrderChoices(false, 2, 3).last(), "-R2 Scre");
    EXPECT_EQ(flightByScoreCaption(3, 2), "Flight by Round 2 Score");
}

TEST(NameGuard, KeepsNicknamesAndRefusesAnotherName)
{
    // A nickname, the natural order of the member's name and an added suffix are accepted even
    // when the stored name differs; another surname, or a surname alone, is refused.
    EXPECT_FALSE(nameGuardRefuses("Smith, John 'Jack'", "Smith, John", "John Smith"));
    EXPECT_FALSE(nameGuardRefuses("John Smith", "Smith, John", "John Smith"));
    EXPECT_FALSE(nameGuardRefuses("Smith, John Jr", "Smith, Jon", "John Smith"));
    EXPECT_TRUE(nameGuardRefuses("Brown, Bob", "Smith, John", "John Smith"));
    EXPECT_TRUE(nameGuardRefuses("Smith", "Smith, John", "John Smith"));
}

} // namespace

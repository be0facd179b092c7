/*
 * Checks how a league's roster rows become a tournament field. planLeagueField lays out every team
 * code of a LeagueShape in order, with one entry per position. Where no row fits it leaves a blank
 * (plyerid 0), and it lists the rows it cannot place. The LeagueField screen opener writes that
 * plan into SCORES, numbers the blanks, reports the left-out rows in one prompt and asks the
 * registered league-night orderer to order the night. The fixture swaps in a counting orderer and
 * removes it and both screens again after each test.
 */
#include "core/shell/LeagueNightOrder.h"
#include "core/shell/TournamentScreens.h"
#include "setup/players/LeagueField.h"
#include "setup/players/PlayersScreens.h"
#include "tests/setup/players/FieldFixture.h"

using namespace pinvale;
using namespace pinvale::players;
using namespace pinvale::test;

namespace {

using Roster = std::vector<std::tuple<int, int, int>>;

// A roster row named Member<id>; the tests only vary the id, team code and position, and the last
// field is always false.
LeagueRosterRow row(int id, int team, int position)
{
    return {id, team, position, QString("Member%1").arg(id), false};
}

// (plyerid or 0 for a blank, team, position) of a plan.
Roster planned(const LeagueFieldPlan& plan)
{
    Roster out;
    for (const PlannedEntry& e : plan.entries)
        out.emplace_back(e.plyerid, e.team, e.position);
    return out;
}

TEST(LeagueFieldPlan, ALeagueWithoutDivisionsFillsAMissingPlayerAndEndsAtTheLimit)
{
    // No divisions and six teams: the codes stop at 5 while the code limit is 10.
    const LeagueShape shape{false, 0, 6, 6};
    EXPECT_EQ(leagueCodeLimit(shape), 10);
    EXPECT_EQ(leagueTeamCodes(shape), (std::vector<int>{0, 1, 2, 3, 4, 5}));
    std::vector<LeagueRosterRow> roster;
    for (int t = 0; t < 6; ++t) {
        // Team t gets member 2t+1 at position 1 and member 2t+2 at position 10, except team 3,
        // which lacks its second player; with two players a team's slots are 1 and 10.
        roster.push_back(row(2 * t + 1, t, 1));
        if (t != 3)
            roster.push_back(row(2 * t + 2, t, 10));
    }
    const LeagueFieldPlan plan = planLeagueField(roster, shape, 2);
    EXPECT_TRUE(plan.unplaced.empty());
    // Entries come team by team and slot by slot; team 3's missing position 10 becomes a blank
    // (0), not an unplaced row.
    EXPECT_EQ(planned(plan), (Roster{{1, 0, 1}, {2, 0, 10}, {3, 1, 1}, {4, 1, 10}, {5, 2, 1}, {6, 2, 10},
                                     {7, 3, 1}, {0, 3, 10}, {9, 4, 1}, {10, 4, 10}, {11, 5, 1}, {12, 5, 10}}));
}

TEST(LeagueFieldPlan, TwoDivisionsOfFourSkipTheCodesBetween)
{
    // Two divisions of four: the second division's codes start at 10, so codes 4 to 9 are skipped,
    // and the limit 14 is one past the last code, 13.
    const LeagueShape shape{true, 2, 4, 8};
    EXPECT_EQ(leagueCodeLimit(shape), 14);
    EXPECT_EQ(leagueTeamCodes(shape), (std::vector<int>{0, 1, 2, 3, 10, 11, 12, 13}));
    // With only two rows and one player per team, every other code of both divisions still gets a
    // blank entry.
    const LeagueFieldPlan plan = planLeagueField({row(1, 0, 1), row(2, 11, 1)}, shape, 1);
    EXPECT_EQ(planned(plan), (Roster{{1, 0, 1}, {0, 1, 1}, {0, 2, 1}, {0, 3, 1}, {0, 10, 1}, {2, 11, 1}, {0, 12, 1}, {0, 13, 1}}));
}

TEST(LeagueFieldPlan, ARepeatedPositionOrACodeInTheGapIsListedAndTheOthersStayPlaced)
{
    // The codes here are 0, 1, 10 and 11, each with slots 1 and 10.
    const LeagueShape shape{true, 2, 2, 4};
    // Member2 repeats team 0's position 1, Member5's code 5 lies in the gap between divisions, and
    // Member7's position 12 is not one of the two slots.
    const std::vector<LeagueRosterRow> roster{row(1, 0, 1), row(2, 0, 1), row(3, 0, 10), row(4, 1, 1),
                                              row(5, 5, 1), row(6, 10, 1), row(7, 11, 12)};
    const LeagueFieldPlan plan = planLeagueField(roster, shape, 2);
    // The first row for a slot keeps it, and slots no row could take are filled with blanks.
    EXPECT_EQ(planned(plan), (Roster{{1, 0, 1}, {3, 0, 10}, {4, 1, 1}, {0, 1, 10}, {6, 10, 1}, {0, 10, 10}, {0, 11, 1}, {0, 11, 10}}));
    ASSERT_EQ(plan.unplaced.size(), 3u);
    // The message lists unplaced rows in roster order, each with its code and position.
    EXPECT_EQ(unplacedMessage(plan.unplaced),
              "These league players could not be placed in the field:\n"
              "Member2 (team code 0, position 1)\nMember5 (team code 5, position 1)\nMember7 (team code 11, position 12)");
}

class LeagueFieldTest : public FieldFixture
{
protected:
    void SetUp() override
    {
        FieldFixture::SetUp();
        // Registering the players screens supplies the LeagueField and Players openers that
        // TearDown clears again.
        registerPlayersScreens();
        // The program's orderer belongs to the tee sheet; here it only counts the nights it was asked to order.
        registerLeagueNightOrderer([this](TDM&, const TournamentFields&, QString*) {
            ++nightsOrdered;
            return true;
        });
    }
    void TearDown() override
    {
        // Openers and the orderer are process-wide registrations, so each test leaves them empty
        // for the next.
        registerTournamentScreen(TournamentScreen::LeagueField, nullptr);
        registerTournamentScreen(TournamentScreen::Players, nullptr);
        registerLeagueNightOrderer({});
    }

    void leagueRoster(int league, const std::vector<LeagueRosterRow>& rows)
    {
        // Each roster row goes into LGSCORE with its team code as T0_TM and its position as T0_CP;
        // the commit lets the screen's reads see them.
        for (const LeagueRosterRow& r : rows)
            run(db(), "INSERT INTO LGSCORE (LEAGUE, PLYERID, NET, T0_TM, T0_CP) VALUES (?, ?, 0, ?, ?)",
                {league, r.plyerid, r.teamCode, r.position});
        harness.dm().commitRetaining();
    }

    // The editor's tournament plays league `league` of `teams` teams in one division.
    void playLeague(int league, int teams)
    {
        tournament.state.league.id = league;
        tournament.state.leaghasdivs = false;
        tournament.state.leagtpd = teams;
        tournament.state.leagnumteams = teams;
    }

    int nightsOrdered = 0;
};

TEST_F(LeagueFieldTest, TheEditorsLeagueFieldSeamBuildsTheFieldAndNamesTheRowsLeftOut)
{
    event(0, 2);
    members(6);
    // Member 3 becomes a woman, so the built field's FEMALE flag can be checked.
    run(db(), "UPDATE PLAYERS SET GENDER = 'F' WHERE ID = 3");
    // Member 4 repeats team 1's position 1, and member 5's position 11 is no slot of a two-player
    // team, so both are left out.
    leagueRoster(4, {row(1, 0, 1), row(2, 0, 10), row(3, 1, 1), row(4, 1, 1), row(5, 2, 11)});
    playLeague(4, 3);
    const TournamentScreenOpener build = tournamentScreenOpener(TournamentScreen::LeagueField);
    ASSERT_TRUE(build);
    build(harness.context(), 0);
    // Blanks get ids from 90001 upward in field order: team 1's slot 10, then team 2's two slots.
    EXPECT_EQ(roster(), (Roster{{1, 0, 1}, {2, 0, 10}, {3, 1, 1}, {90001, 1, 10}, {90002, 2, 1}, {90003, 2, 10}}));
    EXPECT_EQ(scalar("SELECT FEMALE FROM SCORES WHERE PLYERID = 3 AND NET = 1").toInt(), 1);
    ASSERT_EQ(harness.prompts().shown.size(), 1);
    // The prompt names members by their stored names, not by the Member<id> text of row().
    EXPECT_TRUE(harness.prompts().shown.front().contains("Member04, Pat (team code 1, position 1)"));
    EXPECT_TRUE(harness.prompts().shown.front().contains("Member05, Pat (team code 2, position 11)"));
    EXPECT_EQ(nightsOrdered, 1) << "the night takes its round's tee order in the same change";
}

// A program that has no orderer would score the night with round 1's matches: the field is not built, and the
// user is told why.
TEST_F(LeagueFieldTest, WithoutTheLeagueNightsOrdererTheFieldIsNotBuiltAndSaysSo)
{
    // Clears the counting orderer that SetUp registered.
    registerLeagueNightOrderer({});
    event(0, 2);
    members(2);
    leagueRoster(4, {row(1, 0, 1), row(2, 0, 10)});
    playLeague(4, 1);
    tournamentScreenOpener(TournamentScreen::LeagueField)(harness.context(), 0);
    // Nothing is written to SCORES when the orderer is missing.
    EXPECT_TRUE(roster().empty());
    ASSERT_EQ(harness.prompts().errors.size(), 1);
    EXPECT_TRUE(harness.prompts().errors.front().contains(kNoLeagueNightOrder))
        << harness.prompts().errors.front().toStdString();
}

TEST_F(LeagueFieldTest, AClosedLeagueRoundsEmptyMainEventIsBuiltWhenTheScreenShows)
{
    event(0, 1);
    members(2);
    // League 0 puts member 2 on team 0 and member 1 on team 1, so the field follows team codes,
    // not ids.
    leagueRoster(0, {row(2, 0, 1), row(1, 1, 1)});
    playLeague(0, 2);
    tournament.state.mainclosedleague = true;
    open();
    EXPECT_EQ(roster(), (Roster{{2, 0, 1}, {1, 1, 1}}));
    EXPECT_EQ(session->currentRow(), 1) << "the roster at its last entry";
    // No rows were left out, so no prompt appears.
    EXPECT_TRUE(harness.prompts().shown.isEmpty());
}

} // namespace

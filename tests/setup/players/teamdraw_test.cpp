/*
 * Tests the team draw command on a blind field of blank entries whose handicaps are known. The
 * fixture builds the field, makes every random choice pick the first option, and reads back which
 * team each player landed in. The tests check that a bad player count is refused before any
 * question, and that a confirmed draw writes teams, team rows and the drawn state. They also check
 * that a re-draw over posted scores resets orders and standings, and that declining or a database
 * failure keeps the old teams.
 */
#include "setup/players/FieldService.h"
#include "setup/players/TeamDraw.h"
#include "tests/setup/players/FieldFixture.h"

#include <map>
#include <set>

using namespace pinvale;
using namespace pinvale::players;
using namespace pinvale::test;

namespace {

// Answers 0 to every random request, so each draw mode makes the same choices on every run.
class NoChance : public RandomSource
{
public:
    int below(int) override { return 0; }
};

class TeamDrawTest : public FieldFixture
{
protected:
    // An undrawn blind draw of `players` blank entries (90001 ...), entry k with handicap `players` + 1 - k.
    void blindField(int players, int ppt = 2, int rounds = 1)
    {
        event(0, ppt, rounds, 1, 2);
        open();
        QString error;
        ASSERT_TRUE(session->field().addBlindBlanks(players, &error)) << error.toStdString();
        // With 8 players, 90001 gets handicap 8 and 90008 gets handicap 1, so handicap order is
        // the reverse of id order.
        for (int k = 1; k <= players; ++k)
            run(db(), "UPDATE SCORES SET HDCP = ?, DUMMY = 1 WHERE PLYERID = ?", {players + 1 - k, 90000 + k});
        // The rows are committed before `loadGame` so that the session reads the new handicaps.
        harness.dm().commitRetaining();
        session->loadGame(0);
        commands->randomSource = [] { return std::make_unique<NoChance>(); };
    }

    // Maps each team number to the set of player ids the roster places on it, so a comparison
    // ignores order within a team.
    std::map<int, std::set<int>> teams()
    {
        std::map<int, std::set<int>> out;
        for (const auto& [id, team, position] : roster())
            out[team].insert(id);
        return out;
    }
};

TEST_F(TeamDrawTest, TheCountChecksStopTheDrawWithoutAQuestion)
{
    const struct
    {
        int players;
        QString message;
    } cases[] = {
        {7, "Player count (7) is not divisible by players per team (2). Cannot draw teams."},
        {1, "Not enough players entered to draw teams."},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(drawRefusal(c.players, 2), c.message);
    }
    blindField(7);
    EXPECT_FALSE(commands->drawTeams(DrawMode::GroupedRandom));
    EXPECT_TRUE(harness.prompts().questions.isEmpty());
    EXPECT_TRUE(harness.prompts().shown.contains(cases[0].message));
    // BLIND keeps the value the undrawn event was created with, so the refused draw wrote nothing.
    EXPECT_EQ(scalar("SELECT BLIND FROM EVENT WHERE TOURN_NO = 0").toInt(), 2);
}

TEST_F(TeamDrawTest, ASnakedDrawWritesTeamsTeamRowsAndTheDrawnState)
{
    blindField(8, 2, 2);
    harness.prompts().answers.push_back(true);
    ASSERT_TRUE(commands->drawTeams(DrawMode::GroupedSnaked));
    EXPECT_EQ(harness.prompts().questions, QStringList{"Draw teams now?"});
    // By handicap: 90008 (1) .. 90001 (8); team 4 gets the lowest and the highest.
    EXPECT_EQ(teams(), (std::map<int, std::set<int>>{
                           {1, {90005, 90004}}, {2, {90006, 90003}}, {3, {90007, 90002}}, {4, {90008, 90001}}}));
    for (int round = 1; round <= 2; ++round)
        for (const auto& [id, team, position] : roster(0, round))
            EXPECT_EQ(position, id >= 90005 ? 1 : 10);
    // Four teams of two over two rounds give 8 team rows.
    EXPECT_EQ(count("PLYERID = -99"), 8) << "a team row per team and round";
    EXPECT_EQ(count("PLYERID = -99 AND (THE_FLIGHT <> 'A' OR SK_R2 <> 1 OR ORGORDER <> 9999)"), 0);
    EXPECT_EQ(count("PLYERID > 0 AND (TEEORDER <> 9999 OR ORGORDER <> 9999)"), 0);
    EXPECT_EQ(scalar("SELECT BLIND FROM EVENT WHERE TOURN_NO = 0").toInt(), 1);
    EXPECT_EQ(tournament.state.main_blind, 1);
    EXPECT_EQ(session->layout().teamDrawCaption, "Team ReDraw");
    EXPECT_FALSE(session->layout().blindButtons);
}

TEST_F(TeamDrawTest, AScoredReDrawResetsOrdersClearsStandingsAndAsksForARepost)
{
    blindField(4);
    harness.prompts().answers.push_back(true);
    ASSERT_TRUE(commands->drawTeams(DrawMode::GroupedRandom));
    run(db(), "UPDATE SCORES SET TEEORDER = 3, ORGORDER = 3, CX0 = 71, DUMMY = 1 WHERE PLYERID > 0");
    harness.dm().commitRetaining();
    // Marking scores as posted switches the confirmation to its "Already scores posted" wording.
    tournament.state.alreadyscores = 1;
    harness.prompts().questions.clear();
    harness.prompts().shown.clear();
    harness.prompts().answers.push_back(true);
    ASSERT_TRUE(commands->drawTeams(DrawMode::TotallyRandom));
    EXPECT_EQ(harness.prompts().questions, QStringList{"Already scores posted. Draw teams now?"});
    EXPECT_TRUE(harness.prompts().shown.contains(
        "Already scores posted. Must re-post all scores by clicking Score>Post All."));
    EXPECT_EQ(count("PLYERID > 0 AND (TEEORDER <> 9999 OR ORGORDER <> 9999)"), 0);
    EXPECT_EQ(count("CX0 IS NOT NULL"), 0) << "CLR99 cleared the old teams' standings";
    // Four players at two per team make two teams.
    EXPECT_EQ(teams().size(), 2u);
}

TEST_F(TeamDrawTest, DecliningOrAFailureLeavesTheOldTeams)
{
    blindField(4);
    harness.prompts().answers.push_back(true);
    ASSERT_TRUE(commands->drawTeams(DrawMode::GroupedRandom));
    const auto before = roster();
    harness.prompts().answers.push_back(false);
    EXPECT_FALSE(commands->drawTeams(DrawMode::GroupedSnaked));
    EXPECT_EQ(roster(), before);

    // The last player of the list (the highest handicap) refuses its new gross rows: the whole draw is undone.
    run(db(), "CREATE EXCEPTION DRAW_REFUSED 'refused'");
    harness.dm().commitRetaining();
    // The trigger fires only on the update that sets 90001's NET to 0 with DUMMY cleared, which
    // happens partway through the draw, so the test shows that earlier writes are rolled back too.
    run(db(), "CREATE TRIGGER REFUSE_DRAW FOR SCORES BEFORE UPDATE AS BEGIN IF (NEW.PLYERID = 90001 AND NEW.NET = 0 "
              "AND NEW.DUMMY = 0) THEN EXCEPTION DRAW_REFUSED; END");
    harness.dm().commitRetaining();
    harness.prompts().answers.push_back(true);
    EXPECT_FALSE(commands->drawTeams(DrawMode::GroupedRandom));
    ASSERT_EQ(harness.prompts().errors.size(), 1);
    EXPECT_TRUE(harness.prompts().errors.front().startsWith("Team Draw was not carried out"));
    EXPECT_EQ(roster(), before);
    // The two team rows are those of the first two-team, one-round draw, so the failed draw added
    // or removed none.
    EXPECT_EQ(count("PLYERID = -99"), 2);
}

} // namespace

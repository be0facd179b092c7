/*
 * Exercises the field import commands directly, with no dialogs: taking players from an earlier
 * tournament with or without scores, from the main event into secondary games, from one game into
 * another, and by pairings. It also tests the pure choice of what an empty secondary event offers.
 * The fixture builds an earlier main field with FieldService, and a current main event of teams of
 * two through the session's field. The tests then compare rosters, menu states and SCORES rows.
 */
#include "setup/players/FieldImports.h"
#include "setup/players/FieldService.h"
#include "tests/setup/players/FieldFixture.h"

using namespace pinvale;
using namespace pinvale::players;
using namespace pinvale::test;

namespace {

using Roster = std::vector<std::tuple<int, int, int>>;

// One week before the command day, so it is earlier than the event under test.
const TournamentKey kEarlier{kCommandDay.addDays(-7), 1};

class FieldImportsTest : public FieldFixture
{
protected:
    // The earlier tournament's main event: teams of `ppt` of the given players, in order.
    void earlierField(int ppt, const std::vector<int>& ids, int rounds = 1)
    {
        event(0, ppt, rounds, 1, 0, 1, kEarlier);
        FieldService source(harness.dm(), kEarlier);
        QString error;
        const auto games = readGames(harness.dm(), kEarlier, &error);
        ASSERT_TRUE(games) << error.toStdString();
        source.setGame(games->front(), ppt);
        for (std::size_t i = 0; i < ids.size(); ++i) {
            // Players fill teams in order: slot 0 takes position 1 and later slots take 10, 11 and
            // so on. With ppt 4, the sixth player (i = 5) joins team 2 at position 10.
            const int team = int(i) / ppt + 1, slot = int(i) % ppt;
            ASSERT_FALSE(source.add_plyr(ids[i], QString("Imported %1").arg(ids[i]), 0, 0.0, team,
                                         slot == 0 ? 1 : 9 + slot, false, true, "A", 9999, 9999, 0))
                << "player " << ids[i];
        }
    }

    SourceTournament earlier()
    {
        const auto list = commands->importableTournaments();
        EXPECT_TRUE(list && !list->empty());
        // When nothing is importable the expectation fails but a default SourceTournament is
        // returned, so the test goes on and fails at its next check.
        return list && !list->empty() ? list->front() : SourceTournament{};
    }

    // A main event of teams of two (members 1..4) and the secondary games asked for.
    void mainTeamsOfTwo()
    {
        event(0, 2);
        members(4);
        open();
        QString error;
        // Odd ids pass no team and take position 1, and each even id 2k joins team k at position
        // 10, so 2 partners 1 and 4 partners 3.
        for (int id = 1; id <= 4; ++id)
            ASSERT_TRUE(session->field().addMember(id, true, id % 2 ? std::nullopt : std::optional<int>(id / 2),
                                                   id % 2 ? 1 : 10, &error))
                << error.toStdString();
    }
};

TEST_F(FieldImportsTest, AFourPlayerTournamentComesIntoASinglePlayerGameAsTeamsOfOne)
{
    members(8);
    earlierField(4, {1, 2, 3, 4, 5, 6, 7, 8});
    event(0, 1);
    open();
    const SourceTournament source = earlier();
    EXPECT_EQ(source.plyers_per_tm, 4);
    // Teams of four in the source break into single players in a one-player game, one team each in
    // list order, and their scores are not offered.
    EXPECT_FALSE(commands->scoresImportOffered(source)) << "a team's scores do not fit single players";
    ASSERT_TRUE(commands->importFromTournament(source, false));
    EXPECT_EQ(roster(), (Roster{{1, 1, 1}, {2, 2, 1}, {3, 3, 1}, {4, 4, 1}, {5, 5, 1}, {6, 6, 1}, {7, 7, 1}, {8, 8, 1}}));
    EXPECT_FALSE(commands->importMenu().menu) << "the menu is off once the game has entries";
}

TEST_F(FieldImportsTest, AMemberNoLongerHeldGetsAnIdNoKeptNonMemberHas)
{
    members(2);
    earlierField(1, {1, 50, 90001, 90002});
    event(0, 1);
    open();
    ASSERT_TRUE(commands->importFromTournament(earlier(), false));
    // Member 50 no longer exists, so that player takes 90003, the next id after the kept
    // non-members 90001 and 90002, and keeps the name stored earlier.
    EXPECT_EQ(roster(), (Roster{{1, 1, 1}, {90003, 2, 1}, {90001, 3, 1}, {90002, 4, 1}}));
    EXPECT_EQ(scalar("SELECT ZNAME FROM SCORES WHERE PLYERID = 90003 AND NET = 1").toString(), "Imported 50");
}

TEST_F(FieldImportsTest, PlayersAndScoresCopiesTheScores)
{
    members(2);
    earlierField(1, {1, 2}, 2);
    for (int round = 1; round <= 2; ++round)
        run(db(), "UPDATE SCORES SET H_1 = ?, H_2 = 4, DUMMY = 0 WHERE PLYFLD = ? AND PLYERID = 1 AND NET = 0 AND RNDNO = ?",
            {round + 2, kEarlier.plyfld, round});
    harness.dm().commitRetaining();
    event(0, 1, 2);
    open();
    const SourceTournament source = earlier();
    ASSERT_TRUE(commands->scoresImportOffered(source));
    ASSERT_TRUE(commands->importFromTournament(source, true));
    EXPECT_EQ(scalar("SELECT H_1 FROM SCORES WHERE PLYFLD = ? AND PLYERID = 1 AND NET = 0 AND RNDNO = 2", {key.plyfld}).toInt(), 4);
    EXPECT_EQ(scalar("SELECT H_1 FROM SCORES WHERE PLYFLD = ? AND PLYERID = 1 AND NET = 0 AND RNDNO = 1", {key.plyfld}).toInt(), 3);
}

TEST_F(FieldImportsTest, CaptainsOnlyEntersTheFirstPlayersAsTeamsOfOne)
{
    mainTeamsOfTwo();
    event(1, 1);
    tournament.state.tourn_no = 1;
    session->loadGame(1);
    const ImportMenuState menu = commands->importMenu();
    // A single game below a main event of pairs offers all players or captains only;
    // importFromMain(1) takes the captains only.
    EXPECT_TRUE(menu.menu && menu.allPlayers && menu.captainsOnly);
    EXPECT_EQ(menu.fromMainCaption, "From Low Net");
    ASSERT_TRUE(commands->importFromMain(1));
    EXPECT_EQ(roster(1), (Roster{{1, 1, 1}, {3, 2, 1}}));
}

TEST_F(FieldImportsTest, SecPortCopiesTeamsWithTeamRowsOfTeeOrderZero)
{
    mainTeamsOfTwo();
    event(1, 2);
    event(2, 2);
    session->loadGame(1);
    // Game 1 takes the main event's whole field first, so that game 2 can copy it from game 1.
    ASSERT_TRUE(commands->importFromMain(0));
    session->loadGame(2);
    const ImportMenuState menu = commands->importMenu();
    ASSERT_EQ(menu.otherGames.size(), 1u);
    EXPECT_EQ(menu.otherGames.front().caption, "From Game 1");
    EXPECT_TRUE(menu.otherGames.front().enabled);
    ASSERT_TRUE(commands->importFromGame(1));
    EXPECT_EQ(roster(2), roster(1));
    // Each copied team has one team row (PLYERID -99) with tee order 0 and T2_CP of 20, and each
    // of the four players has three rows.
    EXPECT_EQ(count("PLYERID = -99 AND T2_TM IS NOT NULL"), 2);
    EXPECT_EQ(count("PLYERID = -99 AND T2_TM IS NOT NULL AND (TEEORDER <> 0 OR T2_CP <> 20)"), 0);
    EXPECT_EQ(count("PLYERID > 0 AND T2_TM IS NOT NULL"), 4 * 3) << "gross, net and half-net rows";
}

TEST(LoadOffers, AnEmptySecondaryEventOffersTheMainEventsPlayers)
{
    auto game = [](int ppt, int blind) {
        GameSettings g;
        g.game = 1;
        g.plyers_per_tm = ppt;
        g.blind = blind;
        return g;
    };
    const struct
    {
        GameSettings game;
        int mainPpt;
        LoadOffer offer;
    } cases[] = {
        {game(1, 0), 4, LoadOffer::ChoosePositions}, {game(1, 0), 1, LoadOffer::AllPlayers},
        {game(4, 0), 4, LoadOffer::AllTeams},        {game(2, 0), 4, LoadOffer::None},
        {game(2, 2), 4, LoadOffer::AllPlayers},
    };
    for (const auto& c : cases)
        EXPECT_EQ(loadOffer(c.game, c.mainPpt, true), c.offer) << c.game.plyers_per_tm << " of " << c.mainPpt;
    // With the third argument false, nothing is offered even where the first case offered
    // positions.
    EXPECT_EQ(loadOffer(game(1, 0), 4, false), LoadOffer::None);
    EXPECT_EQ(importChoiceCaptions(3), (QStringList{"Custom Add.", "All players.", "Add team \"A\" players only.",
                                                     "Add team \"B\" players only.", "Add team \"C\" players only."}));
}

TEST_F(FieldImportsTest, AnEmptySingleSecondaryEventAsksWhichPlayersToTake)
{
    mainTeamsOfTwo();
    event(1, 1);
    QStringList offered;
    // The stub stands in for the positions dialog; with 2 it picks team "B", the position-10
    // players 2 and 4.
    commands->choosePositions = [&](const QStringList& captions) {
        offered = captions;
        return 2; // "Add team "B" players only."
    };
    session->loadGame(1);
    EXPECT_EQ(offered.size(), 4);
    EXPECT_EQ(roster(1), (Roster{{2, 1, 1}, {4, 2, 1}}));
}

TEST_F(FieldImportsTest, OrderByPairingsFormsTeamsFromTheTeeOrder)
{
    mainTeamsOfTwo();
    event(1, 2);
    session->loadGame(1);
    EXPECT_EQ(commands->importMenu().pairingsRound, 1);
    ASSERT_TRUE(commands->importByPairings());
    EXPECT_EQ(roster(1).size(), 4u);
    // Pairings form two teams from the tee order, each with a team row under T1_TM.
    EXPECT_EQ(count("PLYERID = -99 AND T1_TM IS NOT NULL"), 2);
}

} // namespace

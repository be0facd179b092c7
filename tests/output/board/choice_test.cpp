/*
 * Checks the leader board's settings-page helpers: which rounds the round list offers for a count
 * of scored rounds, the round range and SQL game filter each list item maps to, and how
 * chooseTournament and includeMoneyWinners set the tick boxes. The box tests feed one call's
 * result into the next, to check what a later call keeps or overrides.
 */
#include "output/board/BoardChoice.h"

#include <gtest/gtest.h>

namespace pinvale::board {
namespace {

TEST(BoardChoice, RoundsToDisplayFollowTheRoundsScored)
{
    // With three rounds the list runs all, each round, then cumulative items from round 2 up: six
    // items and no "Thru Round 1".
    EXPECT_EQ(roundsToDisplay(0), QStringList{"-- All --"});
    EXPECT_EQ(roundsToDisplay(3), (QStringList{"-- All --", "Round 1", "Round 2", "Round 3", "Thru Round 2",
                                               "Thru Round 3"}));
}

TEST(BoardChoice, EachItemGivesItsRoundRangeAndGameFilter)
{
    // index is the item's position in roundsToDisplay(3): 2 is "Round 2", 4 "Thru Round 2", 5
    // "Thru Round 3"; value is the filter's first bound parameter.
    struct Case { int index, start, end; const char* sql; int value; };
    // The all-rounds item spans 1..3 with no SQL, and its empty values list makes value(0).toInt()
    // give 0. Round r keeps games ending exactly at r+1; Thru Round r keeps those ending at most
    // at r+1, so Thru Round 3 gives <= 4.
    const Case cases[] = {
        {0, 1, 3, "", 0},
        {2, 2, 2, " AND ST_RND + NO_OF_RNDS = ?", 3},         // games whose last round is 2
        {4, 1, 2, " AND ST_RND + NO_OF_RNDS <= ?", 3},        // "Thru Round 2"
        {5, 1, 3, " AND ST_RND + NO_OF_RNDS <= ?", 4},        // "Thru Round 3"
    };
    for (const Case& c : cases) {
        const RoundRange range = roundRange(c.index, 3);
        EXPECT_EQ(range.startRnd, c.start) << c.index;
        EXPECT_EQ(range.endRnd, c.end) << c.index;
        const RoundFilter filter = filterRounds(c.index, 3);
        EXPECT_EQ(filter.sql, QString::fromLatin1(c.sql)) << c.index;
        EXPECT_EQ(filter.values.value(0).toInt(), c.value) << c.index;
    }
}

TEST(BoardChoice, TheComboTicksFromTheMainEventWhileStartKeepsTheUsersBoxes)
{
    MainEventFacts main;
    main.truncate = true;
    main.parRelative = true;
    main.grossSkins = 1;
    ChoiceFacts facts;
    facts.main = main;
    ChoiceBoxes boxes;
    boxes.round = true; // a value other than 1 leaves a box as it was
    // With false, the main event's facts set the boxes: truncate and par-relative follow main, a
    // gross skins value of 1 ticks and enables Show Skins, and round keeps the caller's value.
    const ChoiceBoxes chosen = chooseTournament(boxes, facts, false);
    EXPECT_TRUE(chosen.truncate);
    EXPECT_TRUE(chosen.round);
    EXPECT_TRUE(chosen.parRelative);
    EXPECT_TRUE(chosen.showSkins);
    EXPECT_TRUE(chosen.showSkinsEnabled);

    ChoiceBoxes user = chosen;
    user.truncate = false;
    user.showSkins = false;
    // With true, the user's unticked boxes stay off even though main would tick them.
    const ChoiceBoxes started = chooseTournament(user, facts, true);
    EXPECT_FALSE(started.truncate);
    EXPECT_FALSE(started.showSkins);
}

TEST(BoardChoice, NoSkinsDisablesShowSkinsAndAnOpenOrMissingLeagueShowLeagueResults)
{
    ChoiceBoxes boxes;
    boxes.showSkins = boxes.showSkinsEnabled = true;
    boxes.showLeague = boxes.showLeagueEnabled = true;
    ChoiceFacts facts;
    facts.main = MainEventFacts{};
    // A default MainEventFacts has no skins, so Show Skins goes off and disabled even when the
    // user's boxes are kept; with no league fact both league boxes go off too.
    const ChoiceBoxes chosen = chooseTournament(boxes, facts, true);
    EXPECT_FALSE(chosen.showSkins);
    EXPECT_FALSE(chosen.showSkinsEnabled);
    EXPECT_FALSE(chosen.showLeague);
    EXPECT_FALSE(chosen.showLeagueEnabled);

    // Any LeagueRound present, even a default one, ticks and enables Show League Results.
    facts.league = LeagueRound{};
    const ChoiceBoxes league = chooseTournament(ChoiceBoxes{}, facts, false);
    EXPECT_TRUE(league.showLeague);
    EXPECT_TRUE(league.showLeagueEnabled);
}

TEST(BoardChoice, JunkMoneyComesUpTickedWithMoneyWinnersAndKeepsTheUsersChoice)
{
    ChoiceBoxes boxes;
    boxes.moneyWinners = true;
    // Money winners ticked ticks and enables junk money, but a second call keeps the user's
    // untick; false turns junk money off and disables it.
    boxes = includeMoneyWinners(boxes, true);
    EXPECT_TRUE(boxes.junkMoney);
    EXPECT_TRUE(boxes.junkMoneyEnabled);
    boxes.junkMoney = false;
    boxes = includeMoneyWinners(boxes, true);
    EXPECT_FALSE(boxes.junkMoney);
    const ChoiceBoxes noJunk = includeMoneyWinners(boxes, false);
    EXPECT_FALSE(noJunk.junkMoney);
    EXPECT_FALSE(noJunk.junkMoneyEnabled);
}

} // namespace
} // namespace pinvale::board

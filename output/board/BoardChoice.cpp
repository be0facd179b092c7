/*
 * Pure helpers for the board's tournament choice. roundsToDisplay, roundRange and filterRounds
 * share one item layout: 0 is "-- All --", items 1 to n are single rounds, and item n+k is "Thru
 * Round k+1". chooseTournament decides the option boxes from the facts read about the tournament,
 * then passes them through includeMoneyWinners for the junk money box.
 */
#include "output/board/BoardChoice.h"

namespace pinvale::board {

QStringList roundsToDisplay(int roundsScored)
{
    QStringList items{QStringLiteral("-- All --")};
    for (int r = 1; r <= roundsScored; ++r)
        items << QStringLiteral("Round %1").arg(r);
    if (roundsScored > 1)
        for (int r = 2; r <= roundsScored; ++r)
            items << QStringLiteral("Thru Round %1").arg(r);
    return items;
}

RoundRange roundRange(int index, int roundsScored)
{
    // With n = 3: item 0 gives rounds 1 to 3, item 2 gives 2 to 2, and item 5 ("Thru Round 3")
    // gives 1 to 5-3+1 = 3.
    if (index <= 0)
        return {1, roundsScored};
    if (index <= roundsScored)
        return {index, index};
    return {1, index - roundsScored + 1};
}

RoundFilter filterRounds(int index, int roundsScored)
{
    if (index <= 0)
        return {};
    // With n = 3: item 2 binds 3 for the equality, and item 5 ("Thru Round 3") binds 5-3+2 = 4 for
    // the upper bound.
    if (index <= roundsScored)
        return {QStringLiteral(" AND ST_RND + NO_OF_RNDS = ?"), {index + 1}};
    return {QStringLiteral(" AND ST_RND + NO_OF_RNDS <= ?"), {index - roundsScored + 2}};
}

ChoiceBoxes chooseTournament(ChoiceBoxes boxes, const ChoiceFacts& facts, bool fromStart)
{
    const bool leagueToScroll = facts.league.has_value();
    boxes.showLeagueEnabled = leagueToScroll;
    // Unless it is keeping the user's boxes, the choice ticks Show League whenever a league is
    // present. Without a league the box is always unticked.
    if (!fromStart)
        boxes.showLeague = leagueToScroll;
    if (!leagueToScroll)
        boxes.showLeague = false;
    bool junk = facts.teamJunk;
    if (facts.main) {
        const MainEventFacts& main = *facts.main;
        if (!fromStart) {
            // Options are only ever added here, from the event's ticked values; an unticked event
            // setting never clears the user's box.
            boxes.frontBack = boxes.frontBack || main.frontBack;
            boxes.truncate = boxes.truncate || main.truncate;
            boxes.round = boxes.round || main.round;
            boxes.parRelative = boxes.parRelative || main.parRelative;
        }
        if (main.netSkins != 0 || main.grossSkins != 0 || facts.teamSkins) {
            // When keeping the user's boxes, an enabled skins box keeps its tick. A box that was
            // disabled is ticked as it becomes enabled.
            if (!fromStart || !boxes.showSkinsEnabled)
                boxes.showSkins = true;
            boxes.showSkinsEnabled = true;
        } else {
            boxes.showSkins = false;
            boxes.showSkinsEnabled = false;
        }
        junk = junk || main.junk == 1;
    }
    return includeMoneyWinners(boxes, junk);
}

ChoiceBoxes includeMoneyWinners(ChoiceBoxes boxes, bool thereIsJunk)
{
    if (boxes.moneyWinners && thereIsJunk) {
        // Junk money is ticked only as its box becomes enabled; an already enabled box keeps the
        // user's choice.
        if (!boxes.junkMoneyEnabled)
            boxes.junkMoney = true;
        boxes.junkMoneyEnabled = true;
    } else {
        boxes.junkMoney = false;
        boxes.junkMoneyEnabled = false;
    }
    return boxes;
}

bool leagueMedalMainEvent(const std::optional<LeagueRound>& league)
{
    // A medal value of -1, the default, marks a league round with no medal main event.
    return league && league->medal >= 0;
}

} // namespace pinvale::board

/*
 * Turns the open round of the tee sheet session and one print tab's choices into the inputs of a
 * print run. snapshotRequest works out the players per cart sign, the real group size, the row
 * range and the tree span the tab prints. cardTabOptions fills the Score Cards tab's first options
 * from the stored settings and the round's shape.
 */
#include "teesheet/print/PrintRequest.h"

#include "teesheet/TeeSheetSession.h"
#include "teesheet/Xsome.h"
#include "teesheet/print/MatchPlayRules.h"
#include "teesheet/print/PrintCopies.h"
#include "teesheet/print/RosterChoices.h"

#include <algorithm>

namespace pinvale::teesheet {

SnapshotRequest snapshotRequest(TDM& dm, const TeeSheetSession& session, PrintTab tab, const PrintOptions& options,
                                const TeeSheetPrintSettings& settings, const TabRange& range)
{
    const TeeSheetShape& shape = session.shape();
    const TeeTimeSetup& setup = session.setup();
    const int groups = startGroupsUsed(setup);
    const std::array<int, 3> teams{setup.groups[0].teams, setup.groups[1].teams, setup.groups[2].teams};
    SnapshotRequest r;
    r.options = options;
    r.settings = settings;
    r.ppcart = ppcartFor(r.options.playersPerSignChoice, setup.xsome, shape.playersPerTeam);
    const int xsomeIndex = xsomeChoiceIndex(shape.playersPerTeam, session.matchBox(), setup.xsome);
    const CardsPerSpin spin = cardsPerSpin(shape.playersPerTeam, session.matchBox(), setup.xsome);
    r.realsome = realsomeFor({.xsome = setup.xsome,
                              .playersPerTeam = shape.playersPerTeam,
                              .xsomeChoiceIndex = xsomeIndex,
                              .cardsPanelShown = spin.panelShown,
                              .cardsPerSpin = r.options.cardsPer});
    const int selected = session.selected();
    int count = 1;
    switch (tab) {
    case PrintTab::Cards:
        // Cards and signs count printed items, not teams: 3 teams at cardsPer 2 give a count of 6.
        // Using max(1, …) stops a zero setting from shrinking the range to nothing.
        count = range.count * std::max(1, r.options.cardsPer);
        break;
    case PrintTab::Signs:
        count = range.count * std::max(1, r.ppcart);
        break;
    case PrintTab::Board:
        count = range.count;
        break;
    // The roster has no count spin, so it passes a count of 1.
    case PrintTab::Roster:
        break;
    }
    RangeInputs in{.choice = range.choice,
                   .groupTeams = teams,
                   .groupsUsed = groups,
                   .matchBox = session.matchBox(),
                   .playersPerTeam = shape.playersPerTeam,
                   .selectedTeam = selected,
                   .count = count};
    // A negative selection means no team is chosen. The node position and match order are looked
    // up only for a real index into the tree's teams.
    if (selected >= 0) {
        in.selectedNodePosition = session.tree().nodePosition(selected);
        in.selectedMatchord =
            teamMatchord(dm, shape.key, session.round(), session.tree().teams()[std::size_t(selected)].record.team_no);
    }
    r.range = SetPrintRange(in);
    // The span counts teams. For signs it takes the tab's team count rather than the per-cart
    // product, while cards pass the multiplied count.
    const int signTeams = tab == PrintTab::Signs ? range.count : count;
    r.span = {.choice = range.choice,
              .groupTeams = teams,
              .groupsUsed = groups,
              .selectedTeam = std::max(0, selected),
              .teamCount = signTeams,
              .twoPerSign = shape.playersPerTeam == 1 && r.ppcart == 2,
              .countMaximum = 99};
    return r;
}

PrintOptions cardTabOptions(const TeeSheetPrintSettings& settings, const TeeSheetSession& session,
                            const CardTabStart& start)
{
    const TeeSheetShape& shape = session.shape();
    const bool matchBox = session.matchBox();
    PrintOptions o;
    o.individualStrokes = settings.individualStrokes;
    o.roundNumber = roundNumberDefault(shape.rounds, shape.roundRobin, shape.leagueNight).ticked;
    o.startTime = o.startHole = true;
    o.finishTime = settings.finishTime;
    o.teamHandicap =
        teamHandicapDefault(shape.playersPerTeam, shape.formats[std::size_t(std::clamp(session.round(), 1, 6) - 1)])
            .ticked;
    // Team number stays ticked only when the stored setting asks for it and the match box leaves
    // its control enabled.
    o.teamNumber = settings.teamNumber && matchBoxControls(matchBox).teamNumberEnabled;

    const CardType type = cardTypeFrom(int(start.type), shape.playersPerTeam, shape.roundRobin);
    const CardControls controls = cardControls(
        {.type = type, .duplex = start.duplex, .severalTees = start.severalTees, .dispteecolor = settings.teeColors});
    o.cardType = int(type);
    o.duplex = controls.duplexTicked;
    o.backSide = controls.backSideTicked;
    o.teeBoxColors = controls.teeColorsTicked;
    o.halfStrokes = strokeOptionsForRound({}, session.ninehole() > 0 || shape.roundRobin).halfStrokes;

    // A card type with a fixed count prints one card per spin. Otherwise the session's own choice
    // carries over.
    o.cardsPer = controls.cardsPerFixed ? 1 : session.cardsPer();
    o.copies = resetCopies(shape.playersPerTeam, matchBox).cards;
    return o;
}

} // namespace pinvale::teesheet

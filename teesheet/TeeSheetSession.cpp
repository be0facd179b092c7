/*
 * Holds one round's tee-sheet state for the screen: the round's start set-up, the pairing tree
 * built from its entries, the unsaved and undo flags, the cards-per choices, and the round-robin
 * and league schedules. openRound reads the set-up and rebuilds the tree. The move and switch
 * methods edit the tree, mark the round changed and re-time it. save and saveOrders write the
 * set-up, and the team orders when unsaved, then commit. Round, page and close changes save first,
 * so a failed write stops the change.
 */
#include "teesheet/TeeSheetSession.h"

#include "core/database/SettingsRow.h"
#include "core/database/WriteUnit.h"
#include "core/shell/CurrentTournament.h"
#include "core/util/ProgressLine.h"
#include "teesheet/TeeSheetStore.h"
#include "teesheet/roundrobin/LeagueSchedule.h"
#include "teesheet/roundrobin/LeagueStore.h"

#include <map>
#include "teesheet/Xsome.h"
#include "teesheet/print/MatchPlayRules.h"

#include <algorithm>

namespace pinvale::teesheet {

// Clamps what later code indexes by: rounds to 1..kRoundCount, players per team to 1..5, and the
// league round to at least 1. A teams-per-group of zero or less becomes 8, and divisions of zero
// or less become 1.
TeeSheetShape shapeFrom(const TournamentFields& f, const SettingsFields& settings)
{
    TeeSheetShape shape;
    shape.key = {f.plyfld, f.plyfldno};
    shape.eventName = f.LB_Event;
    shape.rounds = std::clamp(f.main_rnds, 1, kRoundCount);
    shape.playersPerTeam = std::clamp(f.playersPerTeam, 1, 5);
    shape.flights = f.flightSpin;
    shape.flightNames = f.flgt_arry;
    shape.nineHoleRounds = f.nineHoleRounds;
    shape.backNine = f.backNine;
    shape.roundRobin = f.RoundRobinEvent;
    shape.teamsPerGroup = f.teamsPerGroup > 0 ? f.teamsPerGroup : 8;
    shape.teams = f.team_cnt;
    shape.noteWalkers = f.noteWalkers;
    shape.leagueNight = f.mainclosedleague;
    shape.leagueRound = std::max(1, f.leagrnd);
    shape.leagueRounds = f.leagnornds;
    shape.leagueHasDivisions = f.leaghasdivs;
    shape.leagueId = f.glob_leagIDX;
    for (int r = 0; r < kRoundCount; ++r)
        shape.courses[std::size_t(r)] = f.courseIds[std::size_t(r)][0];
    shape.formats = f.theformat;
    shape.gaptime = settings.gaptime;
    shape.rr9 = settings.rr9;
    shape.leagueDivisions = f.leagdivs > 0 ? f.leagdivs : 1;
    shape.leagueTeamsPerDivision = f.leagtpd;
    return shape;
}

TeeSheetSession::TeeSheetSession(TDM& dm, TeeSheetShape shape) : m_dm(dm), m_shape(std::move(shape))
{
    // This default set-up stands until openRound or loadRoundSetup reads the round's saved one.
    m_setup = defaultSetup(roundShape());
    m_leagueRound = std::clamp(m_shape.leagueRound, 1, kLeagueRoundCount);
}

int TeeSheetSession::ninehole() const
{
    if (!m_shape.nineHoleRounds)
        return 0;
    // backNine is indexed by the clamped round. Example: with nine-hole rounds and round 3 flagged
    // as back nine, round 3 gives 2 and the other rounds give 1.
    return m_shape.backNine[std::size_t(std::clamp(m_round, 1, kRoundCount) - 1)] ? 2 : 1;
}

RoundShape TeeSheetSession::roundShape() const
{
    return {.playersPerTeam = m_shape.playersPerTeam,
            .roundRobin = m_shape.roundRobin,
            .ninehole = ninehole(),
            .gaptime = m_shape.gaptime};
}

bool TeeSheetSession::openRound(int round, QString* error, bool priorSettings)
{
    // Example: asking for round 0 opens round 1, and asking past the last round opens the last.
    m_round = std::clamp(round, 1, m_shape.rounds);
    readSetup(priorSettings);
    m_captainsOnly = false;
    // Another round's matches are keyed by its own saved orders: the box is ticked again per round.
    m_matchBox = false;
    // This must run after readSetup, because a remembered cards-per counts only for the x-some
    // just read.
    settleCardsPer();
    m_unsaved = false;
    m_undoEnabled = false;
    m_selected = -1;
    // A round change unlocks the set-up; the schedule is worked out again for the round shown.
    m_rrComputed = false;
    m_rrRound = 0;
    locked = false;
    // Rebuilds in tee order; a failed read leaves an empty tree and returns false.
    return rebuild({EntryOrder::TeeOrder}, error);
}

void TeeSheetSession::readSetup(bool priorSettings)
{
    // With prior settings (when priorSettingsOffered allows it), the previous round's saved set-up
    // is read, but the course still comes from the round shown.
    const int setupRound = priorSettings && priorSettingsOffered() ? m_round - 1 : m_round;
    const std::optional<TeeTimeRow> row = TeeSheetStore(m_dm, m_shape.key).loadTeeTime(setupRound);
    // A missing row marks a new round, which gets the default set-up and, in a round robin, the
    // new-round adjustments.
    m_newRound = !row;
    m_setup = row ? loadSetup(*row, roundShape()) : defaultSetup(roundShape());
    m_setup.course = m_shape.courses[std::size_t(m_round - 1)];
    if (m_newRound && m_shape.roundRobin)
        applyNewRoundRobinRound(m_setup, roundRobinField());
    // A new round-robin round plays each match on one nine, so strokes fall on the nine it starts on.
    nineSideBox = (m_newRound && m_shape.roundRobin) || m_shape.rr9 == 1;
    if (m_shape.roundRobin)
        m_setup.xsome = 4; // a round robin plays its matches in foursomes
    else if (m_newRound && m_shape.leagueNight)
        m_setup.xsome = leagueMatchXsome(); // whose groups its season's schedule pairs
}

int TeeSheetSession::leagueMatchXsome() const
{
    // Example: two-player teams give 4.
    return 2 * m_shape.playersPerTeam; // a league night's groups are its matches: two teams each
}

// Called with the set-up as it was before an edit, so a round robin can adjust what followed from
// that edit.
void TeeSheetSession::followEdit(const TeeTimeSetup& before)
{
    if (m_shape.roundRobin)
        followRoundRobinEdit(before, m_setup, roundRobinField());
    else
        m_setup.evenGrid = m_setup.oddGrid; // one grid serves every round
    // CheckStartG: the starting tee letter is one group 1's start hole offers; A with a second group.
    const int startHole = std::clamp(m_setup.groups[0].startHole, 1, 18);
    // Example: if group 1's start hole offers two letters and the third (index 2) was chosen, the
    // choice falls back to A (0). Ticking a second group resets it to A as well.
    if (m_setup.startingTee >= startingTeeChoices(m_setup.oddGrid[std::size_t(startHole - 1)])
        || m_setup.groups[1].used)
        m_setup.startingTee = 0;
}

// Re-reads the shown round's set-up without rebuilding the tree, then re-times the tree that is
// there.
void TeeSheetSession::loadRoundSetup(bool priorSettings)
{
    readSetup(priorSettings);
    settleCardsPer();
    retime();
}

void TeeSheetSession::settleCardsPer()
{
    const ChosenCardsPer& chosen = m_chosenCardsPer[std::size_t(std::clamp(m_round, 1, kRoundCount) - 1)];
    // A remembered choice is used only outside the match box, when it is above zero and was made
    // for the current x-some. Example: 2 chosen with 4-somes, then 3-somes chosen, falls back to
    // startingCardsPer.
    m_cardsPer = !m_matchBox && chosen.cardsPer > 0 && chosen.xsome == m_setup.xsome
                     ? chosen.cardsPer
                     : startingCardsPer(m_shape.playersPerTeam, m_matchBox, m_setup.xsome, m_shape.roundRobin);
}

SlotRules TeeSheetSession::slotRules() const
{
    return {.ninehole = ninehole(),
            .nineSideBox = nineSideTicked(),
            .backNineStars = backNineStars,
            .roundRobin = m_shape.roundRobin,
            .rrRound = m_rrComputed ? m_rrRound : 0,
            .teamsPerGroup = m_shape.teamsPerGroup,
            .customHoles = customHoles};
}

TimingRules TeeSheetSession::timingRules() const
{
    TimingRules timing{.playersPerTeam = m_shape.playersPerTeam,
                       .xsome = m_setup.xsome,
                       .realsome = realsomeFor({.xsome = m_setup.xsome, .playersPerTeam = m_shape.playersPerTeam}),
                       .captainsOnly = m_captainsOnly};
    // Under the match box each card holds m_cardsPer matches; one match per card makes a real
    // group of 2, and otherwise the x-some is used.
    if (m_matchBox) {
        timing.matchBox = true;
        timing.matchesPerCard = m_cardsPer;
        timing.realsome = m_cardsPer == 1 ? 2 : m_setup.xsome;
    }
    // Each team takes the slot of its own match in the applied round, whatever its place in the tree.
    if (m_rrComputed && m_rrRound > 0)
        for (const PairingTeam& team : m_tree.teams())
            timing.appliedSlots.push_back(m_rr.slotOf(m_rrRound - 1, team.record.team_no, m_setup.shotgun));
    return timing;
}

void TeeSheetSession::retime()
{
    // Recomputes the tree's times from the current set-up, slot rules and timing rules; every edit
    // ends here.
    dotime(m_tree, m_setup, slotRules(), timingRules());
}

void TeeSheetSession::select(int team)
{
    // Example: a tree of 10 teams turns 15 into 9; an empty tree selects nothing (-1).
    m_selected = m_tree.empty() ? -1 : std::clamp(team, 0, m_tree.teamCount() - 1);
}

bool TeeSheetSession::rebuild(const OrderChoice& choice, QString* error)
{
    std::optional<int> reselect;
    // The selected team is kept by its number rather than its place, so the new order can select
    // it again wherever it lands.
    if (m_selected >= 0 && m_selected < m_tree.teamCount())
        reselect = m_tree.teams()[std::size_t(m_selected)].record.team_no;
    // The sign is shown for the write alone: reading the round waits for no other machine, and the leader board
    // on the club network reads the round's starts on every change without the sign flashing on this screen.
    if (choice.order == EntryOrder::Handicap) {
        // A handicap order first writes each team's handicap for the round, before the entries are
        // read in that order.
        const WriteWaitShown waiting(m_dm);
        if (!TeeSheetStore(m_dm, m_shape.key).writeTeamHandicaps(m_round, error))
            return false;
    }

    // Captain-name order reads the round in tee order, then sorts the built tree by captain.
    const bool captainNames = choice.order == EntryOrder::Name && m_shape.playersPerTeam > 1;
    EntryQuery query{.key = m_shape.key, .round = m_round, .captainsOnly = m_captainsOnly, .order = choice};
    if (readsPriorRound(choice.order) || captainNames)
        query.order = {EntryOrder::TeeOrder};
    std::optional<std::vector<EntryRow>> rows = readEntries(m_dm, query, error);
    // Prior-round orders read the previous round in the chosen order, with every player, and
    // arrange this round's rows to match. In round 1 the rows stay in tee order.
    if (rows && readsPriorRound(choice.order) && m_round >= 2) {
        EntryQuery prior = query;
        prior.round = m_round - 1;
        prior.captainsOnly = false;
        prior.order = choice;
        const auto priorRows = readEntries(m_dm, prior, error);
        if (!priorRows)
            rows.reset();
        else
            rows = arrangeByPriorRound(*rows, *priorRows);
    }
    // Any failed read empties the tree, the set-aside list and the selection, and returns false
    // with the error.
    if (!rows) {
        m_tree = {};
        m_setAside.clear();
        m_selected = -1;
        return false;
    }
    // Set-aside teams are kept out of the tree; saveOrders writes them after the tree's teams.
    m_setAside = setAsideWithdrawnTeams(*rows, choice.order != EntryOrder::TeeOrder);
    BuildOptions options;
    options.matchPlayNodes = choice.order == EntryOrder::MatchPlay;
    options.realsome = timingRules().realsome;
    options.showHdcps = m_showHdcps;
    options.flights = m_shape.flights;
    options.noteWalkers = m_shape.playersPerTeam == 1 && m_shape.noteWalkers;
    options.starttime = m_setup.groups[0].firstTime;
    options.reselectTeam = reselect;
    m_tree = PairingTree::build(*rows, options);
    if (captainNames)
        m_tree.sortByCaptainName(choice.descending);
    // Rows that came without an order mark the round unsaved, so the next save writes the places
    // the tree gave them.
    if (m_tree.unorderedRows)
        m_unsaved = true;
    m_selected = m_tree.selected;
    retime();
    return true;
}

// Each hand edit ends here: the round needs saving, undo becomes possible and the times are
// redone.
void TeeSheetSession::markChanged()
{
    m_unsaved = true;
    m_undoEnabled = true;
    retime();
}

OrderMenuState TeeSheetSession::orderMenu() const
{
    OrderMenuState menu = orderMenuFor(m_round, m_shape.flights, m_shape.playersPerTeam);
    // Secondary games are listed only for individual play.
    if (m_shape.playersPerTeam == 1) {
        TeeSheetStore store(m_dm, m_shape.key);
        menu.secondaryEvents = store.secondaryGames(m_round, false);
        menu.secondaryStandings = store.secondaryGames(m_round, true);
    }
    return menu;
}

bool TeeSheetSession::applyOrder(const OrderChoice& choice, QString* error)
{
    // The round is marked changed before the rebuild, so it stays unsaved even if the rebuild
    // fails.
    m_unsaved = true;
    m_undoEnabled = true;
    return rebuild(choice, error);
}

bool TeeSheetSession::setCaptainsOnly(bool on, QString* error)
{
    // The current order is saved before the view changes; if the save fails, the view stays as it
    // was.
    if (!save(OrderSave::TeeOrder, error))
        return false;
    m_captainsOnly = on;
    m_rr.captonly = on;
    return rebuild({EntryOrder::TeeOrder}, error);
}

bool TeeSheetSession::setShowHdcps(bool on, QString* error)
{
    if (!save(OrderSave::TeeOrder, error))
        return false;
    m_showHdcps = on;
    return rebuild({EntryOrder::TeeOrder}, error);
}

bool TeeSheetSession::setXsome(int xsome, QString* error)
{
    // A round robin always plays 4-somes, and any other x-some is at least 2. The round's
    // cards-per choice is dropped because it was made for the old x-some.
    m_setup.xsome = m_shape.roundRobin ? 4 : std::max(2, xsome);
    m_chosenCardsPer[std::size_t(m_round - 1)] = {};
    settleCardsPer();
    return rebuild({m_matchBox ? EntryOrder::MatchPlay : EntryOrder::TeeOrder}, error);
}

bool TeeSheetSession::setMatchBox(bool on, QString* error)
{
    const int ppt = m_shape.playersPerTeam;
    // Nothing happens when the box already has that state, or when it is ticked for individual
    // players, who have no matches.
    if (on == m_matchBox || (on && ppt < 2))
        return true;
    if (!on) {
        m_matchBox = false;
        // Unticking returns to dwxsome's default x-some.
        m_setup.xsome = m_shape.roundRobin ? 4 : dwxsome(ppt, 0, false);
        m_chosenCardsPer[std::size_t(m_round - 1)] = {};
        settleCardsPer();
        return rebuild({EntryOrder::TeeOrder}, error);
    }
    m_captainsOnly = false;
    // When matchGroupCountsApply allows it, the first three groups' team counts become match
    // counts.
    if (matchGroupCountsApply(true, ppt))
        for (int g = 0; g < 3; ++g)
            m_setup.groups[std::size_t(g)].teams = matchGroupCount(m_setup.groups[std::size_t(g)].teams);
    // The tree as it stands becomes the original order and gives every team its MATCHORD; this save leaves the
    // box ticked.
    m_unsaved = true;
    // The save runs before the box is ticked, so saveOrders writes from the tee-order tree.
    if (!saveOrders(OrderSave::AsOriginal, error))
        return false;
    m_matchBox = true;
    m_setup.xsome = m_shape.roundRobin ? 4 : dwxsome(ppt, 1, true);
    settleCardsPer();
    return rebuild({EntryOrder::MatchPlay}, error);
}

bool TeeSheetSession::setCardsPer(int value, QString* error)
{
    const CardsPerSpin spin = cardsPerSpin(m_shape.playersPerTeam, m_matchBox, m_setup.xsome);
    // stepCardsPer turns the spin's new value into the next cards-per, and the spin's limits bound
    // it. Outside the match box the choice is remembered for this round and x-some, with no
    // rebuild.
    m_cardsPer = std::clamp(stepCardsPer(m_shape.playersPerTeam, m_setup.xsome, m_cardsPer, value), spin.minimum,
                            spin.maximum);
    if (!m_matchBox) {
        m_chosenCardsPer[std::size_t(m_round - 1)] = {m_setup.xsome, m_cardsPer};
        return true;
    }
    return rebuild({EntryOrder::MatchPlay}, error);
}

void TeeSheetSession::moveUp()
{
    // The selection follows the moved team; when the move returns nothing the selection stays, and
    // the round is still marked changed.
    if (const auto moved = m_tree.moveTeamUp(m_selected))
        m_selected = *moved;
    markChanged();
}

void TeeSheetSession::moveDown()
{
    if (const auto moved = m_tree.moveTeamDown(m_selected))
        m_selected = *moved;
    markChanged();
}

void TeeSheetSession::moveBlockUp()
{
    // Captains-only shows one line per team, so a block is the x-some divided by players per team.
    // Example: a 4-some of two-player teams moves 2 lines.
    const int block = m_captainsOnly ? m_setup.xsome / m_shape.playersPerTeam : m_setup.xsome;
    if (const auto moved = m_tree.moveBlockUp(m_selected, block, !m_captainsOnly))
        m_selected = *moved;
    markChanged();
}

void TeeSheetSession::moveBlockDown()
{
    const int block = m_captainsOnly ? m_setup.xsome / m_shape.playersPerTeam : m_setup.xsome;
    if (const auto moved = m_tree.moveBlockDown(m_selected, block, !m_captainsOnly))
        m_selected = *moved;
    markChanged();
}

bool TeeSheetSession::switchTeams(int a, int b)
{
    // A refused switch changes nothing and leaves the round unmarked.
    if (!m_tree.switchTeams(a, b))
        return false;
    markChanged();
    return true;
}

bool TeeSheetSession::switchSlots(int a, int b)
{
    if (!m_tree.switchSlots(a, b, m_setup.shotgun))
        return false;
    markChanged();
    return true;
}

MoveButtons TeeSheetSession::moveButtons() const
{
    return moveButtonsFor(m_shape.playersPerTeam, m_setup.xsome);
}

SetupEditable TeeSheetSession::editable() const
{
    return setupEditable(locked, m_setup.shotgun, customHoles, m_shape.roundRobin, moveButtons());
}

TeeSheetControls TeeSheetSession::controls(bool fullView, int tickedInFullList) const
{
    const int startHole = std::clamp(m_setup.groups[0].startHole, 1, 18);
    return teeSheetControls({.editable = editable(),
                             .shotgun = m_setup.shotgun,
                             .roundRobin = m_shape.roundRobin,
                             .nineSideShown = nineSideShown(),
                             .startingTeesOffered = startingTeeChoices(m_setup.oddGrid[std::size_t(startHole - 1)]),
                             .secondGroupUsed = m_setup.groups[1].used,
                             .thirdGroupUsed = m_setup.groups[2].used,
                             .fullView = fullView,
                             .matchBox = m_matchBox,
                             .xsomeSwitchOffered = moveButtons().xsomeShown,
                             .tickedInFullList = tickedInFullList,
                             .spreadOffered = spreadOffered(),
                             .fourSomes = roundRobinServed()});
}

SetupLimits TeeSheetSession::limits() const
{
    return setupLimits(ninehole(), m_shape.roundRobin && m_setup.shotgun, roundRobinField());
}

bool TeeSheetSession::undo(QString* error)
{
    // Undo drops the tree's edits by re-reading the saved tee order; nothing is written.
    m_unsaved = false;
    m_undoEnabled = false;
    return rebuild({EntryOrder::TeeOrder}, error);
}

TeeTimeRow TeeSheetSession::teeTimeRow() const
{
    TeeTimeRow row = toRow(m_setup);
    // The row also carries players per team, which the set-up does not hold.
    row.ppteam = m_shape.playersPerTeam;
    return row;
}

bool TeeSheetSession::save(OrderSave how, QString* error)
{
    // Orders are saved from the tee-order tree: a changed tree under the match box goes back to it first.
    if (m_matchBox && m_unsaved) {
        // The box stays unticked after this save, and the round then shows the tee-order tree.
        m_matchBox = false;
        settleCardsPer();
        if (!rebuild({EntryOrder::TeeOrder}, error))
            return false;
    }
    return saveOrders(how, error);
}

bool TeeSheetSession::nineSideShown() const
{
    // The nine-side box is offered in shotgun rounds that are eighteen holes or round robins.
    return m_setup.shotgun && (!m_shape.nineHoleRounds || m_shape.roundRobin);
}

int TeeSheetSession::rr9AtClose() const
{
    // When the box is hidden, the stored value passes through unchanged.
    return nineSideShown() ? int(nineSideBox) : m_shape.rr9;
}

bool TeeSheetSession::saveOrders(OrderSave how, QString* error)
{
    // Saving a round keeps its nine-side choice for the rounds opened after it.
    m_shape.rr9 = rr9AtClose();
    TeeSheetStore store(m_dm, m_shape.key);
    // The set-up row is written every time, and the orders only when the tree changed.
    const WriteWaitShown waiting(m_dm);
    if (!store.saveTeeTime(m_round, teeTimeRow(), error))
        return false;
    if (m_unsaved) {
        std::vector<int> teams;
        for (const PairingTeam& team : m_tree.teams())
            teams.push_back(team.record.team_no);
        // Set-aside teams follow the tree's teams, so every read team gets an order.
        teams.insert(teams.end(), m_setAside.begin(), m_setAside.end());
        // ResetToOriginal ignores the tree and restores each team's original order.
        const bool written = how == OrderSave::ResetToOriginal ? store.resetToOriginalOrders(error)
                                                               : store.saveOrders(m_round, teams, how, error);
        if (!written)
            return false;
    }
    // Nothing counts as saved until commit succeeds; a failure at any step keeps the unsaved and
    // undo flags.
    if (!store.commit(error))
        return false;
    m_unsaved = false;
    m_undoEnabled = false;
    return true;
}

TeeSheetSession::RoundChange TeeSheetSession::changeRound(int round, bool priorSettings, QString* error)
{
    // A failed save keeps the old round open.
    if (!save(OrderSave::TeeOrder, error))
        return RoundChange::SaveFailed;
    return openRound(round, error, priorSettings) ? RoundChange::Opened : RoundChange::ReadFailed;
}

bool TeeSheetSession::changePage(int from, int to, QString* error)
{
    // Only leaving the set-up page (page 0) saves. Any other page, or an applied round robin,
    // locks the set-up.
    if (from == 0 && to != 0 && !save(OrderSave::TeeOrder, error))
        return false;
    locked = to != 0 || m_setup.roundRobinApplied;
    return true;
}

bool TeeSheetSession::saveAtClose(QString* error)
{
    // A round robin saves by resetting to the original orders; other events save their tee order.
    return m_shape.roundRobin ? saveRoundRobinAtClose(error) : save(OrderSave::TeeOrder, error);
}

int TeeSheetSession::gaptimeAtClose() const
{
    const StartGroupSetup& first = m_setup.groups[0];
    // Packs the first group's gap and add-on into one gap time.
    return packGap(first.gap, first.addOn);
}

bool TeeSheetSession::switchRounds(int x, int y, QString* error)
{
    TeeSheetStore store(m_dm, m_shape.key);
    {
        const WriteWaitShown waiting(m_dm);
        ProgressScope progress(QStringLiteral("Switching the pairings of rounds %1 and %2").arg(x).arg(y), 3);
        // The switch and the commit run inside the scope, so the wait sign and the progress line
        // end before the rebuild.
        if (!store.switchRounds(x, y, error, &progress) || !store.commit(error))
            return false;
    }
    // The switched orders are already committed, so undo stays off, while the rebuilt tree is
    // still marked unsaved.
    m_unsaved = true;
    m_undoEnabled = false;
    return rebuild({EntryOrder::TeeOrder}, error);
}

SpreadShape TeeSheetSession::spreadShape() const
{
    return {.roundRobin = m_shape.roundRobin,
            .leagueNight = m_shape.leagueNight,
            .leagueRoundChosen = m_leagueRound,
            .leagueHasDivisions = m_shape.leagueHasDivisions,
            .rounds = m_shape.leagueNight ? m_shape.leagueRounds : m_shape.rounds,
            .playersPerTeam = m_shape.playersPerTeam,
            .xsome = m_setup.xsome,
            .roundShown = m_round};
}

bool TeeSheetSession::spreadOffered() const
{
    const SpreadShape shape = spreadShape();
    if (!spreadPossible(shape))
        return false;
    // The offer also needs round one's team count; a failed read hides the offer without an error.
    const auto teams = TeeSheetStore(m_dm, m_shape.key).roundOneTeams();
    return teams && teesheet::spreadOffered(shape, int(teams->size()));
}

// Returns an empty start when no spread is offered, ReadFailed with the error, Refused with the
// refusal text, or Ask with the question to confirm.
TeeSheetSession::SpreadStart TeeSheetSession::spreadStart() const
{
    const SpreadShape shape = spreadShape();
    if (!spreadPossible(shape))
        return {};
    QString error;
    const auto teams = TeeSheetStore(m_dm, m_shape.key).roundOneTeams(&error);
    if (!teams)
        return {SpreadStart::Kind::ReadFailed, error};
    if (!teesheet::spreadOffered(shape, int(teams->size())))
        return {};
    if (const QString refusal = spreadRefusalText(shape, int(teams->size())); !refusal.isEmpty())
        return {SpreadStart::Kind::Refused, refusal};
    return {SpreadStart::Kind::Ask, spreadQuestionText(shape)};
}

bool TeeSheetSession::runSpread(QString* error)
{
    const SpreadShape shape = spreadShape();
    const int xsome = m_setup.xsome;
    m_unsaved = true;
    m_undoEnabled = true;
    // The current order is saved as the original before the spread overwrites the orders.
    if (!save(OrderSave::AsOriginal, error))
        return false;
    TeeSheetStore store(m_dm, m_shape.key);
    const WriteWaitShown waiting(m_dm);
    const std::optional<std::vector<int>> teams = store.roundOneTeams(error);
    if (!teams)
        return false;
    // The list read after saving decides, not the count the question was asked with.
    const int n = std::min(int(teams->size()), kSpreadMaxTeams);
    // kSpreadMaxTeams caps the count, so teams past it in the list get no order.
    if (n == 0 || !spreadRefusalText(shape, n).isEmpty()) {
        if (error)
            *error = n == 0 ? QStringLiteral("Round 1 has no teams to spread.") : spreadRefusalText(shape, n);
        return false;
    }
    // Every round's orders are written before the single commit, and any failed write returns
    // before committing.
    const int rounds = std::min(shape.rounds, kSpreadMaxRounds);
    // result.orders[r - 1][t] is list team t's order in round r.
    const SpreadResult result = spreadPairings(n, shape.per(), rounds);
    for (int r = 1; r <= rounds; ++r)
        for (int t = 0; t < n; ++t) {
            const int team = (*teams)[std::size_t(t)];
            const int order = result.orders[std::size_t(r - 1)][std::size_t(t)];
            const bool written = m_shape.leagueNight
                                     ? store.saveLeagueOrder(m_shape.leagueId, r, team, order, error)
                                     : store.saveOrder(r, team, order, OrderSave::AsOriginal, error);
            if (!written)
                return false;
        }
    if (!store.commit(error))
        return false;
    // The night itself plays its own round of the schedule just made.
    if (m_shape.leagueNight)
        return applyLeagueRound(m_leagueRound, error);
    // Rounds are opened from last to first, so round 1 is left open. Each one is given back the
    // spread's x-some, which openRound had reset, then saved as original and re-timed.
    for (int r = rounds; r >= 1; --r) {
        if (!openRound(r, error))
            return false;
        m_setup.xsome = xsome;
        settleCardsPer();
        m_unsaved = true;
        if (!save(OrderSave::AsOriginal, error))
            return false;
        retime();
    }
    return true;
}

bool TeeSheetSession::useRRflightnames() const
{
    // Round-robin group names serve as flight names only when the groups match the flights in
    // number.
    return m_shape.roundRobin && roundRobinField().groups() == m_shape.flights;
}

// For round robins, restores the original orders before showing; other events need nothing.
bool TeeSheetSession::prepareShow(QString* error)
{
    if (!m_shape.roundRobin)
        return true;
    TeeSheetStore store(m_dm, m_shape.key);
    const WriteWaitShown waiting(m_dm);
    return store.resetToOriginalOrders(error) && store.commit(error);
}

bool TeeSheetSession::finishShow(QString* error)
{
    // An applied round robin is applied again as round 1; a league night with no tee orders yet
    // gets its chosen league round.
    if (roundRobinServed() && m_setup.roundRobinApplied)
        return applyRoundRobinRound(1, error);
    if (m_shape.leagueNight && !TeeSheetStore(m_dm, m_shape.key).hasTeeOrders())
        return applyLeagueRound(m_leagueRound, error);
    return true;
}

bool TeeSheetSession::showRoundRobin(QString* error)
{
    if (!roundRobinServed()) {
        if (error)
            *error = QStringLiteral("Round-robin pairings are made for teams of two players.");
        return false;
    }
    m_unsaved = true;
    if (!save(OrderSave::AsOriginal, error))
        return false;
    // The schedule is worked out from the tree as just saved, using the teams per group, the
    // set-up and the slot rules.
    m_rr.changetree(roundRobinTeams(m_tree));
    m_rr.CalcRR(m_shape.teamsPerGroup, m_setup, slotRules());
    m_rr.captonly = m_captainsOnly;
    m_rrComputed = true;
    // The first schedule round is chosen only once; a round already chosen survives a recompute.
    if (m_rrRound == 0)
        m_rrRound = 1;
    retime();
    return true;
}

bool TeeSheetSession::applyRoundRobinRound(int a, QString* error)
{
    // Computes the schedule first if it has not been computed.
    if (!m_rrComputed && !showRoundRobin(error))
        return false;
    // Clamped to the schedule's rounds; an empty schedule still gives round 1.
    m_rrRound = std::clamp(a, 1, std::max(1, m_rr.roundCount()));
    m_setup.roundRobinApplied = true;
    locked = true;
    TeeSheetStore store(m_dm, m_shape.key);
    const WriteWaitShown waiting(m_dm);
    const std::vector<int> order = m_rr.roundOrder(m_rrRound - 1);
    // Each entry is an index into the schedule's teams, and its place, counted from 1, becomes
    // that team's tee order.
    for (std::size_t k = 0; k < order.size(); ++k)
        if (!store.saveOrder(m_round, m_rr.teams()[std::size_t(order[k])].team_no, int(k) + 1, OrderSave::TeeOrder,
                             error))
            return false;
    // The set-up is saved with roundRobinApplied set, which changePage then keeps locked.
    if (!store.saveTeeTime(m_round, teeTimeRow(), error) || !store.commit(error))
        return false;
    m_unsaved = false;
    m_undoEnabled = false;
    return rebuild({EntryOrder::TeeOrder}, error);
}

bool TeeSheetSession::unlockRoundRobin(QString* error)
{
    m_setup.roundRobinApplied = false;
    TeeSheetStore store(m_dm, m_shape.key);
    const WriteWaitShown waiting(m_dm);
    // Saves the set-up without the applied flag, restores the original orders, and reopens the
    // round, which drops the computed schedule.
    if (!store.saveTeeTime(m_round, teeTimeRow(), error) || !store.resetToOriginalOrders(error)
        || !store.commit(error))
        return false;
    return openRound(m_round, error);
}

bool TeeSheetSession::saveRoundRobinAtClose(QString* error)
{
    // Marked unsaved so that save writes orders, here as a reset to the original ones.
    m_unsaved = true;
    return save(OrderSave::ResetToOriginal, error);
}

bool TeeSheetSession::applyLeagueRound(int n, QString* error)
{
    const LeagueNight night{.key = m_shape.key,
                            .league = m_shape.leagueId,
                            .divisions = m_shape.leagueHasDivisions,
                            .divisionCount = m_shape.leagueDivisions,
                            .teamsPerDivision = m_shape.leagueTeamsPerDivision};
    const WriteWaitShown waiting(m_dm);
    // The league's order for round n is written into this round's tee orders and committed before
    // the tree is rebuilt.
    if (!applyLeagueRoundOrder(m_dm, night, n, m_round, error) || !TeeSheetStore(m_dm, m_shape.key).commit(error))
        return false;
    m_leagueRound = std::clamp(n, 1, kLeagueRoundCount);
    return rebuild({EntryOrder::TeeOrder}, error);
}

bool TeeSheetSession::chooseRound(int value, QString* error)
{
    if (m_shape.leagueNight) {
        if (!applyLeagueRound(value, error))
            return false;
        // The callback is optional and runs only after a successful apply.
        if (leagueRoundChosen)
            leagueRoundChosen(m_leagueRound);
        return true;
    }
    // Other events apply a round-robin round only when a round robin is served; otherwise this
    // returns false with no error.
    return roundRobinServed() && applyRoundRobinRound(value, error);
}

std::optional<std::vector<TeeSheetSession::SeasonRound>> TeeSheetSession::seasonSchedule(QString* error) const
{
    const auto rows = readEntries(m_dm, {.key = m_shape.key, .round = m_round, .order = {EntryOrder::TeeOrder}}, error);
    if (!rows)
        return std::nullopt;
    std::map<int, QStringList> players;
    // Player names are grouped by team number, in the order they were read.
    for (const EntryRow& row : *rows)
        players[row.t0_tm] << row.zname;
    std::optional<std::vector<int>> types;
    // Leagues with divisions compute each round's order from the round types; others read the
    // orders the spread stored.
    if (m_shape.leagueHasDivisions && !(types = leagueRoundTypes(m_dm, m_shape.leagueId, error)))
        return std::nullopt;
    std::vector<SeasonRound> season;
    for (int k = 1; k <= std::min(m_shape.leagueRounds, kLeagueRoundCount); ++k) {
        SeasonRound round{.round = k};
        std::vector<int> order;
        if (types) {
            // A round that cannot be computed keeps an empty order and the problem text.
            if (const auto computed = leagueRoundOrder(*types, k, m_shape.leagueTeamsPerDivision,
                                                       m_shape.leagueDivisions, &round.problem))
                order = *computed;
        } else {
            const auto stored = storedLeagueOrders(m_dm, m_shape.leagueId, k, error);
            if (!stored)
                return std::nullopt;
            // Teams are taken in the order the stored list gives them.
            for (const auto& [team, position] : *stored)
                order.push_back(team);
            if (order.empty())
                round.problem = noSeasonScheduleText();
        }
        round.matches = seasonMatchLines(order, players, m_shape.playersPerTeam);
        season.push_back(std::move(round));
    }
    return season;
}

} // namespace pinvale::teesheet

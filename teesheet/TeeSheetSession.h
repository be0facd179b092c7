#pragma once

#include "core/database/Domain.h"
#include "teesheet/EntryQuery.h"
#include "teesheet/PairingSpread.h"
#include "teesheet/PairingTree.h"
#include "teesheet/RoundRobinSetup.h"
#include "teesheet/StartSlots.h"
#include "teesheet/TeeSheetControls.h"
#include "teesheet/TeeSheetMenus.h"
#include "teesheet/TeeSheetStore.h"
#include "teesheet/TeeTimeSetup.h"
#include "teesheet/roundrobin/RoundRobinObject.h"

#include <QString>

#include <array>
#include <functional>
#include <optional>
#include <vector>

namespace pinvale {
class TDM;
struct TournamentFields;
struct SettingsFields;
}

namespace pinvale::teesheet {

// What the tee sheet takes from the current tournament and the settings when it is shown.
struct TeeSheetShape
{
    TournamentKey key{};
    QString eventName{};
    int rounds = 1;
    int playersPerTeam = 1;
    int flights = 1;
    std::array<QString, 16> flightNames{};
    bool nineHoleRounds = false;
    std::array<bool, 6> backNine{};
    bool roundRobin = false;
    int teamsPerGroup = 8;
    int teams = 0; // the tournament's teams (round robin)
    bool noteWalkers = false;
    bool leagueNight = false;
    int leagueRound = 1, leagueRounds = 0, leagueId = NO_LEAGUE;
    bool leagueHasDivisions = false;
    std::array<int, 6> courses{};  // COURSE id of course group 1 per round (-1 none)
    std::array<int, 6> formats{};
    int gaptime = 80;
    int rr9 = 0; // the settings' nine-side box as last saved (1 ticked)
    int leagueDivisions = 1, leagueTeamsPerDivision = 6; // leagdivs, leagtpd
};
TeeSheetShape shapeFrom(const TournamentFields& fields, const SettingsFields& settings);

// The state of the tee sheet over one round at a time: the set-up, the pairing tree and the unsaved-changes
// flag, with every command the screen runs. The screen only shows it.
class TeeSheetSession
{
public:
    TeeSheetSession(TDM& dm, TeeSheetShape shape);

    const TeeSheetShape& shape() const { return m_shape; }
    int round() const { return m_round; }
    int ninehole() const;
    bool newRound() const { return m_newRound; }

    // Loads round `round` (1..rounds): the set-up ("Prior Round Settings": from the round before), the tree in
    // tee order, timed. False with `error` when the round cannot be read; the tree is then empty.
    bool openRound(int round, QString* error = nullptr, bool priorSettings = false);
    // LoadRoundSetup alone: the set-up of the round shown, or of the round before, re-timing the tree as it stands.
    void loadRoundSetup(bool priorSettings);
    // "Prior Round Settings" is offered from round 2 on.
    bool priorSettingsOffered() const { return m_round >= 2; }

    const TeeTimeSetup& setup() const { return m_setup; }
    // Changes the set-up as the controls show it and re-times the tree. The set-up then follows the edit: outside
    // round robins the even-round grid is the odd one, a round robin's waves keep their nines, and the starting tee
    // letter stays within what group 1's start hole offers (A with a second group).
    template <class Change>
    void changeSetup(Change change)
    {
        const TeeTimeSetup before = m_setup;
        change(m_setup);
        followEdit(before);
        retime();
    }
    void retime();

    const PairingTree& tree() const { return m_tree; }
    int selected() const { return m_selected; }
    void select(int team);

    // Options of the view.
    bool captainsOnly() const { return m_captainsOnly; }
    bool showHdcps() const { return m_showHdcps; }
    bool setCaptainsOnly(bool on, QString* error = nullptr);
    bool setShowHdcps(bool on, QString* error = nullptr);
    bool setXsome(int xsome, QString* error = nullptr);
    // "Match Play or Mixed Team Pairings": ticking saves the round as its original order (every MATCHORD set)
    // and builds the tree by match, `cardsPer` matches per card; unticking builds it in tee order again.
    bool matchBox() const { return m_matchBox; }
    bool setMatchBox(bool on, QString* error = nullptr);
    // The cards-per spin ("Plyrs per Card", "Teams per Card", "Matches per Card"): what the round shown prints
    // with. A round starts with what its playing groups imply, or with what was chosen for it since the screen
    // opened while its "X-somes" stayed; changing "X-somes" or the match box starts it over.
    int cardsPer() const { return m_cardsPer; }
    // The spin moved to `value`: it settles where the spin's steps allow (individual threesomes skip 2, ...);
    // with the match box the tree is rebuilt by match.
    bool setCardsPer(int value, QString* error = nullptr);
    bool locked = false;
    // Screen options the slots read (not stored with the round): "Back Nine labeled *1- *9" and the nine-side box.
    // Call retime() after changing them.
    bool backNineStars = false;
    // The nine-side box ("Stroke only front or back nine", in a round robin "Round Robin Front and Back Nine Play"):
    // opening a round ticks it for a new round-robin round, else it takes the choice last saved.
    bool nineSideBox = false;
    // It is shown with a shotgun start when every round plays eighteen holes or in a round robin; hidden, it counts
    // as unticked.
    bool nineSideShown() const;
    bool nineSideTicked() const { return nineSideBox && nineSideShown(); }
    // The settings' `rr9` the screen hands back at close: the box while shown, else the choice last saved.
    int rr9AtClose() const;

    bool unsaved() const { return m_unsaved; }
    bool undoEnabled() const { return m_undoEnabled; }

    // The "Order" menu.
    OrderMenuState orderMenu() const;
    bool applyOrder(const OrderChoice& choice, QString* error = nullptr);

    // Editing; each marks the tree changed and re-times it.
    void moveUp();
    void moveDown();
    void moveBlockUp();
    void moveBlockDown();
    bool switchTeams(int a, int b);
    bool switchSlots(int a, int b);
    MoveButtons moveButtons() const;
    SetupEditable editable() const;
    // What the set-up page's controls show and allow, with "Full View" as it stands and `tickedInFullList` teams
    // ticked in its list.
    TeeSheetControls controls(bool fullView, int tickedInFullList) const;
    // What the start set-up's spins and grids accept in the round shown.
    SetupLimits limits() const;

    // Rebuilds the tree from the database in tee order, dropping unsaved moves.
    bool undo(QString* error = nullptr);
    // savethett: the TEETIME row, and the orders when changed. Failures leave the changed flag set.
    bool save(OrderSave how, QString* error = nullptr);
    // Leaving the round shown saves it first. When that save fails the round, its moves and the unsaved flag
    // stay, and the screen stays where it is with `error`.
    enum class RoundChange
    {
        Opened,
        SaveFailed, // the round shown stays
        ReadFailed, // the round was saved and changed, but its pairings could not be read
    };
    RoundChange changeRound(int round, bool priorSettings, QString* error = nullptr);
    // Moving from page `from` to page `to` of the screen (0 is Set Up, the others print): leaving Set Up saves
    // the round; false (stay on Set Up) when that fails. The set-up is locked while a print page is open, and
    // while a round-robin round is applied.
    bool changePage(int from, int to, QString* error = nullptr);
    // Closing the screen: a round robin puts every tee order back to the original order, any other round is
    // saved. False when that fails: the close is refused and nothing is lost.
    bool saveAtClose(QString* error = nullptr);
    // The settings' `gaptime` the screen hands back at close: group 1's gap and add-on packed.
    int gaptimeAtClose() const;
    // Exchanges the pairings of rounds x < y and rebuilds the round shown.
    bool switchRounds(int x, int y, QString* error = nullptr);

    // The multi-round pairing spread.
    SpreadShape spreadShape() const;
    bool spreadOffered() const;
    // What the spread's button leads to, from the teams of round 1 as they are read now: nothing (the spread is no
    // longer offered), the refusal when they do not fill whole groups, the question, or the failed read.
    struct SpreadStart
    {
        enum class Kind { NotOffered, Refused, Ask, ReadFailed } kind = Kind::NotOffered;
        QString text{}; // the refusal or the question; the reason of a failed read
    };
    SpreadStart spreadStart() const;
    // Saves round 1 as the original order, reads its teams again and spreads them; refused with a message when
    // the teams no longer fill whole groups.
    bool runSpread(QString* error = nullptr);

    SlotRules slotRules() const;
    RoundRobinField roundRobinField() const { return {m_shape.teams, m_shape.teamsPerGroup}; }
    TimingRules timingRules() const;

    // Round robins: the schedule worked out on the round shown and the round-robin round applied to it (0 none).
    // The schedule serves two-player teams.
    bool roundRobinServed() const { return m_shape.roundRobin && m_shape.playersPerTeam == 2; }
    const TRoundRobinObject& roundRobin() const { return m_rr; }
    int rrRoundNo() const { return m_rrRound; }
    bool customHoles = false; // "Custom Hole assignments"; call retime() after changing it
    // Group headings from flight names: as many flights as whole groups.
    bool useRRflightnames() const;
    // Showing the screen: a round robin's tee orders go back to the original order of every round.
    bool prepareShow(QString* error = nullptr);
    // Showing the screen, once the round is open: a round with the applied marker takes round-robin round 1 again;
    // a league night without any tee order takes the order of its league round.
    bool finishShow(QString* error = nullptr);
    // The "Round Robin" tab's first visit: the tree's order becomes the round's original order and the schedule
    // is worked out on it (round 1, whose pairs follow the tree, counts as applied).
    bool showRoundRobin(QString* error = nullptr);
    // Applies round-robin round a: its matches get tee orders from 1, pair by pair, then the teams with a bye (the
    // print ranges count tee orders from 1); the set-up is locked and the marker stored.
    bool applyRoundRobinRound(int a, QString* error = nullptr);
    // "Unlock": the marker cleared, every tee order back to the original order and the round shown again.
    bool unlockRoundRobin(QString* error = nullptr);
    // Closing a round robin: every tee order of the tournament back to the original order (the marker stays, so
    // the next show applies round 1 again).
    bool saveRoundRobinAtClose(QString* error = nullptr);

    // League nights: applies league round n (with divisions the computed order from 1, without them the stored
    // ORDn). False with the message when the round places no team; the order and the league round then stay.
    int leagueRound() const { return m_leagueRound; }
    bool applyLeagueRound(int n, QString* error = nullptr);
    // The round box (SpinL): applies round-robin round or league round `value`. A league round is handed to the
    // tournament (`leagueRoundChosen`) only once it is applied. False with `error` when it could not be.
    bool chooseRound(int value, QString* error = nullptr);
    std::function<void(int round)> leagueRoundChosen;
    struct SeasonRound
    {
        int round = 0;
        QStringList matches{}; // "names VS names" in tee order
        QString problem{};     // why the round has no matches
    };
    // The "League Schd." tab: every league round's matches, worked out in memory; nothing is written.
    std::optional<std::vector<SeasonRound>> seasonSchedule(QString* error = nullptr) const;

private:
    TeeTimeRow teeTimeRow() const;
    bool reapplyAfterReset(QString* error);
    void readSetup(bool priorSettings);
    bool saveOrders(OrderSave how, QString* error);
    void followEdit(const TeeTimeSetup& before);
    bool rebuild(const OrderChoice& choice, QString* error);
    void markChanged();
    RoundShape roundShape() const;
    // The cards-per value of the round shown, from its playing groups or from what was chosen for it.
    void settleCardsPer();
    // "X-somes" of a league night: two teams a group.
    int leagueMatchXsome() const;

    TDM& m_dm;
    TeeSheetShape m_shape;
    int m_round = 1;
    TeeTimeSetup m_setup;
    PairingTree m_tree;
    // The withdrawn teams left out of the tree (setAsideWithdrawnTeams): a save gives them the last places.
    std::vector<int> m_setAside;
    int m_selected = -1;
    bool m_newRound = true;
    bool m_captainsOnly = false, m_showHdcps = false;
    bool m_unsaved = false, m_undoEnabled = false;
    TRoundRobinObject m_rr;
    bool m_rrComputed = false;
    int m_rrRound = 0;
    int m_leagueRound = 1;
    bool m_matchBox = false;
    int m_cardsPer = 1;
    // Per round: the cards-per value chosen by hand and the "X-somes" it was chosen for (0 none).
    struct ChosenCardsPer
    {
        int xsome = 0;
        int cardsPer = 0;
    };
    std::array<ChosenCardsPer, kRoundCount> m_chosenCardsPer{};
};

} // namespace pinvale::teesheet

#pragma once

#include "core/database/Domain.h"
#include "teesheet/EntryQuery.h"
#include "teesheet/PairingSpread.h"
#include "teesheet/PairingTree.h"
#include "teesheet/RoundRobinSetup.h"
#include "teesheet/StartSlots.h"
#include "teesheet/TeeSheetMenus.h"
#include "teesheet/TeeSheetStore.h"
#include "teesheet/TeeTimeSetup.h"

#include <QString>

#include <array>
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
    // Changes the set-up and re-times the tree.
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
    int cardsPer() const { return m_cardsPer; }
    bool setMatchBox(bool on, QString* error = nullptr);
    // The cards-per spin: with the match box the tree is rebuilt by match.
    bool setCardsPer(int cardsPer, QString* error = nullptr);
    bool locked = false;
    // Screen options the slots read (not stored with the round): "Back Nine labeled *1- *9" and the nine-side box.
    // Call retime() after changing them.
    bool backNineStars = false;
    bool nineSideBox = false;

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

    // Rebuilds the tree from the database in tee order, dropping unsaved moves.
    bool undo(QString* error = nullptr);
    // savethett: the TEETIME row, and the orders when changed. Failures leave the changed flag set.
    bool save(OrderSave how, QString* error = nullptr);
    // Exchanges the pairings of rounds x < y and rebuilds the round shown.
    bool switchRounds(int x, int y, QString* error = nullptr);

    // The multi-round pairing spread.
    SpreadShape spreadShape() const;
    bool spreadOffered() const;
    // Saves round 1 as the original order, reads its teams again and spreads them; refused with a message when
    // the teams no longer fill whole groups.
    bool runSpread(QString* error = nullptr);

    SlotRules slotRules() const;
    RoundRobinField roundRobinField() const { return {m_shape.teams, m_shape.teamsPerGroup}; }
    TimingRules timingRules() const;

private:
    void readSetup(bool priorSettings);
    bool saveOrders(OrderSave how, QString* error);
    void followEdit(const TeeTimeSetup& before);
    bool rebuild(const OrderChoice& choice, QString* error);
    void markChanged();
    RoundShape roundShape() const;

    TDM& m_dm;
    TeeSheetShape m_shape;
    int m_round = 1;
    TeeTimeSetup m_setup;
    PairingTree m_tree;
    int m_selected = -1;
    bool m_newRound = true;
    bool m_captainsOnly = false, m_showHdcps = false;
    bool m_unsaved = false, m_undoEnabled = false;
    bool m_matchBox = false;
    int m_cardsPer = 1;
};

} // namespace pinvale::teesheet

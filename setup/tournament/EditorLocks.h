#pragma once

#include "setup/tournament/EditorLockCounts.h"

#include <array>
#include <optional>

// Which of the tournament editor's controls may change once a game has entries and scores, as pure rules over what
// the editor shows now. The editor model fills the inputs from its controls and applies the result.
namespace pinvale {

// The note beside the rounds.
enum class LockNote
{
    Hidden,
    RemovePlayers,     // kind 1: "To change # of rnds or plyrs" ...
    DeleteSecondaries, // kind 2: "To change # of rnds or flgts" ...
};
// The note's lines (none for Hidden).
QStringList lockNoteLines(LockNote note);

// Everything DecideWhatsEnabled reads besides the counts.
struct EditorLockInput
{
    EditorLockCounts counts;
    bool enableCourseAndFormat = false; // the run switch: scored rounds keep course and format changeable
    bool secondary = false;             // a secondary event is shown
    int startRoundSecondary = 1;        // SR_Sec
    int eventItemCount = 0;             // items of the event combo: more than two means secondary events exist
    bool roundRobin = false;
    bool leaguesListed = false;         // the league combo has items
    bool leagueRoundTicked = false;     // "League Round"
    int leagueIndex = -1;               // league combo, -1 none chosen
    int leagueRoundSpin = 1;
    bool leagueOpen = false;            // leagopen of the chosen league
    int playersPerTeam = 1;             // "Players/Team:" of the game shown
    int mainPlayersPerTeam = 1;         // main_ppt
    int mainBlind = 0, secBlind = 0;    // BLIND of the main event and of the secondary event shown
    int mainFlights = 1;                // main_flights
    bool flightSecondaryTicked = false; // "Flight Secondary Event"
    bool teamDrawTicked = false;        // "Team Draw"
    int roundsMain = 1;                 // NOR_Main
    bool hdcpOffAvgSlopeTicked = false; // "Hdcp off avg slope"
};

// Enabled state of the set-up controls of one round row (row j shows tournament round start round + j - 1).
struct RoundRowLocks
{
    bool format = true, points = true, quota = true;
    std::array<bool, 4> courses{true, true, true, true}; // tee groups 1..4 (R, X, Y, Z)
};

struct EditorLockState
{
    // Fields of the current tournament.
    bool alreadyplayers = false;
    int alreadyscores = 0;
    std::array<bool, 6> rnds_scored{};
    int lastrndscored = 0;              // last scored round of the game, 0 when none
    std::optional<int> itsblind;        // set only when the game has entries (empty: left alone)
    int sec_flights = 1;
    std::optional<bool> mainclosedleague; // set for the main event without entries only

    // Course and format area.
    bool teeGroupsEnabled = true; // "Multiple Courses/Tees per Round", its count, and the round-robin pair
    std::array<RoundRowLocks, 6> rows;
    std::array<bool, 4> roundRobinCourses{true, true, true, true}; // Course_RR, Course_rrX, Course_rrY, Course_RRZ
    bool teamsPerGroupEnabled = true;
    bool nineHoleRoundsEnabled = true;
    bool backNineEnabled = true;
    bool quotaBaseEnabled = true;

    // Rounds, flights and game.
    bool roundsMainEnabled = true; // NOR_Main
    std::optional<int> roundsMainValue; // NOR_Main := value, empty where it is left alone
    bool flightsEnabled = true;    // "Flights:" and its label
    bool roundsSecondaryEnabled = true; // NOR_Sec
    bool startRoundSecondaryEnabled = true; // SR_Sec
    bool flightSecondaryEnabled = true;
    bool flightSecondaryTicked = false;
    bool playersPerTeamEnabled = true;
    bool teamDrawEnabled = true;
    bool teamDrawTicked = false;

    // Handicaps.
    bool hdcpIndexEnabled = true;
    bool hdcpPercentEnabled = true; // both HDCP% combos
    bool teamHdcpPercentEnabled = true;
    bool hdcpOffAvgSlopeEnabled = true;
    bool hdcpOffAvgSlopeTicked = false;

    // League.
    bool leaguePanelShown = true;
    bool leagueRoundTicked = false;
    bool leagueCleared = false; // no league chosen any more
    bool leagueComboEnabled = false;
    bool leagueRoundBoxEnabled = false;
    std::optional<bool> leagueRoundSpinShown;
    std::optional<bool> leagueRoundSpinEnabled;
    bool leagueRoundNoteShown = false;

    // Commands.
    bool playersEnabled = true;
    bool scoreEnabled = false;
    bool resultsEnabled = false;
    bool teeBoxEnabled = false;
    bool deleteSecondariesEnabled = false;
    std::optional<bool> deleteTournamentEnabled; // set only when secondary events exist

    LockNote note = LockNote::Hidden;
};

// Steps 2 to 11 of the editor's locking, in order, a later step winning. Laying out the course columns (the first
// step) is the screen's, and closing the queries (the last) is the reader's.
EditorLockState DecideWhatsEnabled(const EditorLockInput& input);

// "Main Event" or "Secondary Event" and the parts that belong to the main event only. Empty optionals are left as
// they are.
struct EventBoxesInput
{
    bool tournamentChosen = false;
    bool secondary = false;
    bool roundRobin = false;
    int roundsMain = 1;  // NOR_Main
    int mainRounds = 1;  // main_rnds
    int mainFlights = 1; // main_flights
};
struct EventBoxesState
{
    bool mainEventShown = false;
    bool secondaryEventShown = false;
    // SR_Sec: set to 1 and locked when the main event has one round, else its maximum is that round count.
    std::optional<int> startRoundSecondaryValue;
    bool startRoundSecondaryEnabled = false;
    std::optional<int> startRoundSecondaryMaximum;
    std::optional<bool> flightSecondaryShown;
    std::optional<bool> courseGroupShown; // the course group and "Multiple Courses/Tees per Round"
    std::optional<bool> teeBoxEnabled;
};
EventBoxesState ShowEventBoxes(const EventBoxesInput& input);

// The round rows and round menu items for the game's round count.
struct RoundRowsInput
{
    bool secondary = false;
    int roundsMain = 1;      // NOR_Main
    int roundsSecondary = 1; // NOR_Sec
    bool multipleCourses = false;
    int teeGroupCount = 2;   // CourseQuantity
};
struct RoundRowsState
{
    std::array<bool, 6> formatRowShown{};  // a hidden row also loses its format and points choice
    std::array<bool, 6> courseRowShown{};
    std::array<bool, 6> roundMenuItemShown{}; // both round menus
    bool mainEventPanelsShown = true; // "Indiv. Skins", "Indiv. Play", the handicap and "Post for Hdcps" panels
    // Group combos 2..4 (index 1..3) of every round and of the round-robin page; empty for a secondary event,
    // which leaves them as they are.
    std::optional<std::array<bool, 4>> courseGroupShown;
    std::optional<bool> flightsPanelShown; // hidden for a secondary event, left alone for the main event
};
RoundRowsState ShowRoundRows(const RoundRowsInput& input);

} // namespace pinvale

#pragma once

#include "core/database/Domain.h"
#include "setup/tournament/EditorControls.h"

#include <array>

namespace pinvale {

// Tee groups per round: group 1 (R), 2 (X), 3 (Y), 4 (Z).
inline constexpr int kTeeGroupCount = 4;

// How the game name edit is painted.
enum class GameNameTone
{
    Main,      // white: the main event
    Secondary, // the colour of the "  Secondary Event" label
    Pending,   // silver: a new tournament's main event without a name yet
};

// One row of the format area (rounds of the game shown, from its start round on).
struct FormatRow
{
    ComboControl format;   // "Format " list for the team size
    ComboControl points;   // points scheme (shown for point formats)
    CheckControl quota;    // "Quota" (shown for quota-able formats)
    CommandControl custom; // "Custom": opens the per-hole format editor
    bool visible = true;   // the row (and its "Round k" title)
};

// Every logical control of the tournament editor: what it shows, whether it is enabled and shown. Each is named by
// what it means; the form ties each of its controls to one of them (TEventFrmBinding.cpp). The captions quoted are
// the screen's.
struct EditorState
{
    // Tournament and game choice.
    ComboControl tournamentChoice;    // "--------------- Add New Tournament", then "date - name" newest first
    bool tournamentNameShown = false; // the name edit shown over the choice
    QString tournamentName;           // tournament name edit (40 characters)
    ComboControl gameChoice;          // games of the tournament, then "---Add a New Secondary Event---"
    bool gameNameShown = false;       // the name edit shown over the choice
    QString gameName;                 // game name edit (40 characters)
    GameNameTone gameNameTone = GameNameTone::Main;
    QString tournamentDate;         // date label, short date format
    bool secondaryLabel = false;    // "  Secondary Event"
    QString editorCaption = QStringLiteral("Tournaments");

    // Flights.
    SpinControl flightCount{.value = 1, .minimum = 1, .maximum = 16};
    bool flightsPanel = true;
    CheckControl flightVsFlightOnly; // "use for FL vs FL only"

    // "Main Event" group.
    bool mainEventGroup = true;
    SpinControl mainRounds{.value = 1, .minimum = 1, .maximum = 6};
    CheckControl nineHoleRounds;          // "Nine hole rounds"
    CheckControl handicapOffAverageSlope; // "Hdcp off avg slope"
    CheckControl useSponsor;              // "Use Sponsor"

    // "Secondary Event" group.
    bool secondaryEventGroup = false;
    SpinControl secondaryStartRound{.value = 1, .minimum = 1, .maximum = 5};
    SpinControl secondaryRounds{.value = 1, .minimum = 1, .maximum = 5};
    CheckControl flightSecondaryEvent; // "Flight Secondary Event"

    CheckControl teamDraw;          // "Team Draw"
    int page = 0;                   // 0 the first page, 1 the round-robin page

    // Skins, junk and play.
    bool indivSkinsGroup = true, indivPlayGroup = true;
    CheckControl grossSkins;   // "Gross"
    CheckControl netSkins;     // " Net"
    CheckControl halfNetSkins; // "...50% Net"
    CheckControl junk, parBetter, validateSkins;
    CheckControl grossPlay, netPlay; // "Indiv. Play"
    CheckControl teamSkins, teamJunk;
    CheckControl noteWalkerRider; // "Note Walker / Rider"

    // Team size and handicaps.
    SpinControl playersPerTeam{.value = 1, .minimum = 1, .maximum = 5};
    // The team skins box reads "Format Skins" for a game of single players, "Team Skins" otherwise.
    QString teamSkinsCaption() const
    {
        return playersPerTeam.value == 1 ? QStringLiteral("Format Skins") : QStringLiteral("Team Skins");
    }
    bool teamHdcpPanel = false;
    ComboControl teamHandicapPercent; // "% Team Hdcp:"
    bool handicapPanel = true, postPanel = true;
    ComboControl handicapIndexKind;                        // "Handicap Index"
    ComboControl handicapPercentMen, handicapPercentWomen; // "HDCP%" men, women
    CheckControl postForHandicaps;                         // "Post for Hdcps"

    // Courses: one shared list of every COURSE row; course[g][r] is group g's combo of round r.
    QStringList courseItems;
    std::array<std::array<ChoiceControl, kRoundCount>, kTeeGroupCount> course{};
    std::array<bool, kRoundCount> courseRow{};   // round rows shown
    std::array<bool, kTeeGroupCount> groupLabel{}; // "Group 1" .. "Group 4" ("First" .. "Fourth")
    bool courseGroup = true;
    std::array<CheckControl, kRoundCount> backNine{}; // "Back Nine" per round
    bool backNineLabel = false;
    CheckControl multipleCourses; // "Multiple Courses/Tees per Round"
    bool countPanel = false;
    SpinControl coursesPerRound{.value = 2, .minimum = 2, .maximum = 4};
    CheckControl skinsSpanTees; // "Skins/Junk  span tees"

    // Round-robin page.
    std::array<ChoiceControl, kTeeGroupCount> roundRobinCourse{}; // group 1 .. 4
    CheckControl multipleRoundRobinCourses;                       // "Multiple Courses per Round"
    SpinControl roundRobinCoursesPerRound{.value = 2, .minimum = 2, .maximum = 4};
    SpinControl teamsPerGroup{.value = 6, .minimum = 6, .maximum = 10, .step = 2}; // "Teams per Group"

    // Formats.
    std::array<FormatRow, kRoundCount> formatRows{};
    ComboControl quotaBase;

    // League.
    bool leaguePanel = false;
    ComboControl leagueChoice;
    CheckControl leagueRound{.enabled = false}; // "League Round"
    QString leagueRoundCaption = QStringLiteral("League Round");
    SpinControl leagueRoundNumber{.value = 1, .minimum = 0, .maximum = 24};
    bool leagueNote = false;        // "Change League Round# " / "Under "Tee Box"."

    // Note beside the rounds: 0 hidden, 1 remove players, 2 delete secondary events.
    int noteKind = 0;

    // Commands.
    CommandControl playersCommand, teeSheetCommand, scoresCommand, resultsCommand, utilitiesCommand, flightNamesCommand;
    CommandControl deleteTournament, deleteSecondary;
    // "Delete Secondary Events": item 0 "All", item k secondary event k (captioned with its name).
    std::array<CommandControl, 9> deleteSecondaryItem{};
    std::array<QString, 9> deleteSecondaryCaption{};
    std::array<bool, kRoundCount> teeMenuItem{}, scoreMenuItem{}; // "Round 1" .. "Round 6" shown

    EditorState()
    {
        courseRow.fill(false);
        courseRow[0] = true;
        for (int k = 1; k < kRoundCount; ++k)
            formatRows[k].visible = false;
    }
};

} // namespace pinvale

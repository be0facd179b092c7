// The tournament editor's locking rules: what entries, scored rounds, a pending team draw, secondary events and
// league rounds lock or free, and which rows and boxes each game shows.
#include "setup/tournament/EditorLocks.h"

#include <gtest/gtest.h>

#include <functional>

using namespace pinvale;

namespace {

// A three-round, two-player main event with leagues listed and no secondary event, nothing entered.
EditorLockInput mainEvent()
{
    // Two event items with no secondary event; the DeleteSecondaries case raises the count to 4 to
    // stand for a main event that has secondary events.
    EditorLockInput in;
    in.roundsMain = 3;
    in.playersPerTeam = 2;
    in.mainPlayersPerTeam = 2;
    in.leaguesListed = true;
    in.eventItemCount = 2;
    return in;
}

EditorLockInput secondaryEvent(int startRound)
{
    // A secondary event built on the main event's input, starting at startRound and with one more
    // event item.
    EditorLockInput in = mainEvent();
    in.secondary = true;
    in.startRoundSecondary = startRound;
    in.eventItemCount = 3;
    return in;
}

void entered(EditorLockInput& in, std::vector<int> rounds = {1})
{
    // The rounds that hold entries; the default is round 1 only.
    in.counts.entryRounds = std::move(rounds);
}

void scored(EditorLockInput& in, std::vector<int> rounds, int highest)
{
    // highest feeds lastrndscored and alreadyscores, while scoredRounds feeds the per-round flags.
    in.counts.scoredRounds = std::move(rounds);
    in.counts.highestScoredRound = highest;
}

bool rowEnabled(const RoundRowLocks& row, bool enabled)
{
    // True only when format, points, quota and all four course boxes equal enabled; a mixed row
    // matches neither true nor false.
    return row.format == enabled && row.points == enabled && row.quota == enabled
           && row.courses == std::array<bool, 4>{enabled, enabled, enabled, enabled};
}

struct LockCase
{
    const char* name;
    EditorLockInput input;
    std::function<void(const EditorLockState&)> expect;
};

EditorLockInput with(EditorLockInput in, const std::function<void(EditorLockInput&)>& change)
{
    // in is taken by value, so each case edits its own copy of the base input.
    change(in);
    return in;
}

} // namespace

TEST(EditorLocks, DecideWhatsEnabled)
{
    const LockCase cases[] = {
        {"round 2 scored locks row 2 and the set-up of the rounds",
         with(mainEvent(), [](auto& in) { entered(in, {1, 2}); scored(in, {2}, 2); }),
         [](const EditorLockState& s) {
             // Only row 2, the scored round, is locked; rows 1 and 3 stay free.
             EXPECT_TRUE(rowEnabled(s.rows[0], true));
             EXPECT_TRUE(rowEnabled(s.rows[1], false));
             EXPECT_TRUE(rowEnabled(s.rows[2], true));
             // The round-robin courses stay free because round 1 is not scored.
             EXPECT_EQ(s.roundRobinCourses, (std::array<bool, 4>{true, true, true, true}));
             // A scored round locks the nine-hole box, the tee groups, the back nine and the quota
             // base.
             EXPECT_FALSE(s.nineHoleRoundsEnabled || s.teeGroupsEnabled || s.backNineEnabled || s.quotaBaseEnabled);
             // rnds_scored counts from 0, so index 1 is round 2.
             EXPECT_EQ(s.rnds_scored, (std::array<bool, 6>{false, true, false, false, false, false}));
             EXPECT_EQ(s.lastrndscored, 2);
             EXPECT_EQ(s.alreadyscores, 2);
             // With a main-event round scored, team handicap percent is locked; compare the
             // secondary case below, where the scored round lies before the start round.
             EXPECT_FALSE(s.teamHdcpPercentEnabled);
         }},
        {"the course-and-format switch keeps a scored row changeable",
         with(mainEvent(), [](auto& in) { entered(in, {1, 2}); scored(in, {1, 2}, 2); in.enableCourseAndFormat = true; }),
         [](const EditorLockState& s) {
             // The switch frees both scored rows and the round-robin courses.
             EXPECT_TRUE(rowEnabled(s.rows[0], true));
             EXPECT_TRUE(rowEnabled(s.rows[1], true));
             EXPECT_EQ(s.roundRobinCourses, (std::array<bool, 4>{true, true, true, true}));
             // The switch covers only the round rows, so nine-hole and tee groups stay locked.
             EXPECT_FALSE(s.nineHoleRoundsEnabled || s.teeGroupsEnabled);
             EXPECT_EQ(s.lastrndscored, 2);
         }},
        {"round 1 scored locks the round-robin courses too",
         with(mainEvent(), [](auto& in) { entered(in); scored(in, {1}, 1); }),
         [](const EditorLockState& s) {
             // Round 1 scored locks row 1 and, with it, every round-robin course.
             EXPECT_TRUE(rowEnabled(s.rows[0], false));
             EXPECT_EQ(s.roundRobinCourses, (std::array<bool, 4>{false, false, false, false}));
         }},
        {"a secondary event from round 3 with round 3 scored locks its row 1",
         with(secondaryEvent(3), [](auto& in) { entered(in, {3}); scored(in, {3}, 3); }),
         [](const EditorLockState& s) {
             // Rows follow the secondary event's rounds. Row 1 is round 3, the event's start, so
             // the scored round 3 locks it.
             EXPECT_TRUE(rowEnabled(s.rows[0], false));
             EXPECT_TRUE(rowEnabled(s.rows[1], true));
             // The round flags stay on the tournament's rounds, so round 3 is index 2.
             EXPECT_TRUE(s.rnds_scored[2]);
             EXPECT_FALSE(s.teamHdcpPercentEnabled);
         }},
        {"a round scored before the secondary event's start locks no row",
         with(secondaryEvent(3), [](auto& in) { entered(in, {2, 3}); scored(in, {2}, 2); }),
         [](const EditorLockState& s) {
             // Round 2 lies before the start round 3, so none of the secondary event's rows is
             // locked.
             for (const RoundRowLocks& row : s.rows)
                 EXPECT_TRUE(rowEnabled(row, true));
             EXPECT_TRUE(s.rnds_scored[1]);
             EXPECT_TRUE(s.teamHdcpPercentEnabled) << "the main event's scores lie before the start round";
             EXPECT_TRUE(s.nineHoleRoundsEnabled) << "the scored-round rule comes last";
         }},
        {"nothing scored: the last scored round is none, whatever was shown before",
         mainEvent(),
         [](const EditorLockState& s) {
             // With nothing scored, the last scored round is 0 and every round flag is false.
             EXPECT_EQ(s.lastrndscored, 0);
             EXPECT_EQ(s.rnds_scored, (std::array<bool, 6>{}));
             // With nothing scored, the boxes that a scored round locks are all free.
             EXPECT_TRUE(s.nineHoleRoundsEnabled && s.teeGroupsEnabled && s.quotaBaseEnabled);
         }},
        {"entries lock team size, handicaps, rounds and league",
         with(mainEvent(), [](auto& in) { entered(in); in.teamDrawTicked = true; }),
         [](const EditorLockState& s) {
             // A single entry in round 1 is enough to set alreadyplayers.
             EXPECT_TRUE(s.alreadyplayers);
             EXPECT_FALSE(s.playersPerTeamEnabled || s.hdcpIndexEnabled || s.hdcpPercentEnabled
                          || s.roundsMainEnabled || s.roundsSecondaryEnabled || s.startRoundSecondaryEnabled
                          || s.leagueComboEnabled || s.leagueRoundBoxEnabled || s.teamsPerGroupEnabled
                          || s.hdcpOffAvgSlopeEnabled || s.teamDrawEnabled);
             EXPECT_TRUE(s.teamDrawTicked) << "a made or requested draw stays ticked";
             EXPECT_TRUE(s.scoreEnabled && s.resultsEnabled && s.teeBoxEnabled && s.playersEnabled);
             // With entries and no blind value set, itsblind is 0; the case without entries leaves
             // it unset.
             EXPECT_EQ(s.itsblind, 0);
             // With entries the closed-league result is left unset; without entries it is false.
             EXPECT_EQ(s.mainclosedleague, std::nullopt);
         }},
        {"no entries: handicaps and rounds free, score commands locked",
         mainEvent(),
         [](const EditorLockState& s) {
             EXPECT_FALSE(s.alreadyplayers);
             // Without entries these controls are free, and Team Draw can be changed.
             EXPECT_TRUE(s.playersPerTeamEnabled && s.hdcpIndexEnabled && s.hdcpPercentEnabled
                         && s.roundsMainEnabled && s.roundsSecondaryEnabled && s.teamDrawEnabled);
             EXPECT_TRUE(s.hdcpOffAvgSlopeEnabled) << "a main event of three rounds";
             // The league combo and round box stay locked here, where League Round is unticked.
             EXPECT_FALSE(s.leagueComboEnabled || s.leagueRoundBoxEnabled);
             // Score, Results and Tee Box stay locked until there are entries.
             EXPECT_FALSE(s.scoreEnabled || s.resultsEnabled || s.teeBoxEnabled);
             EXPECT_EQ(s.itsblind, std::nullopt);
             EXPECT_EQ(s.mainclosedleague, false);
             // Only a closed league's main event sets the rounds, to 1; otherwise the value is
             // left unset.
             EXPECT_EQ(s.roundsMainValue, std::nullopt);
         }},
        {"a pending draw on the main event locks Score, Results and Tee Box once entries exist",
         with(mainEvent(), [](auto& in) { entered(in); in.mainBlind = 2; }),
         [](const EditorLockState& s) {
             // The main event's blind value 2 passes through to itsblind and locks the three
             // commands.
             EXPECT_EQ(s.itsblind, 2);
             EXPECT_FALSE(s.scoreEnabled || s.resultsEnabled || s.teeBoxEnabled);
         }},
        {"a draw pending on the secondary event only",
         with(secondaryEvent(1), [](auto& in) { entered(in); in.secBlind = 2; }),
         [](const EditorLockState& s) {
             // The secondary event's blind value alone is enough for the same locks.
             EXPECT_EQ(s.itsblind, 2);
             EXPECT_FALSE(s.scoreEnabled || s.resultsEnabled || s.teeBoxEnabled);
         }},
        {"a made draw and a secondary event: Tee Box stays locked on the secondary",
         with(secondaryEvent(1), [](auto& in) { entered(in); in.secBlind = 1; in.mainBlind = 1; }),
         [](const EditorLockState& s) {
             // With both blind values at 1, Score and Results are open, but Tee Box stays locked
             // while a secondary event is shown.
             EXPECT_EQ(s.itsblind, 1);
             EXPECT_TRUE(s.scoreEnabled && s.resultsEnabled);
             EXPECT_FALSE(s.teeBoxEnabled);
         }},
        {"note kind 1 with entries and no secondary event",
         with(mainEvent(), [](auto& in) { entered(in); }),
         [](const EditorLockState& s) {
             // With entries and no secondary event, the note is RemovePlayers, deleting secondary
             // events is locked, and the tournament delete is left unset.
             EXPECT_EQ(s.note, LockNote::RemovePlayers);
             EXPECT_FALSE(s.deleteSecondariesEnabled);
             EXPECT_EQ(s.deleteTournamentEnabled, std::nullopt);
         }},
        {"no note without entries or secondary events", mainEvent(),
         [](const EditorLockState& s) { EXPECT_EQ(s.note, LockNote::Hidden); }},
        {"the main event of a tournament with secondary events: note kind 2, both deletes",
         with(mainEvent(), [](auto& in) { in.eventItemCount = 4; }),
         [](const EditorLockState& s) {
             // Four event items on the main event give the DeleteSecondaries note and enable both
             // deletes, even without entries.
             EXPECT_EQ(s.note, LockNote::DeleteSecondaries);
             EXPECT_TRUE(s.deleteSecondariesEnabled);
             EXPECT_EQ(s.deleteTournamentEnabled, true);
             EXPECT_FALSE(s.roundsMainEnabled) << "rounds stay while secondary events exist";
             EXPECT_TRUE(s.nineHoleRoundsEnabled) << "the scored-round rule comes last";
         }},
        {"a secondary event shown: no delete, note kind 1 with entries",
         with(secondaryEvent(1), [](auto& in) { entered(in); }),
         [](const EditorLockState& s) {
             // With a secondary event shown, the tournament delete is false even though there are
             // entries.
             EXPECT_EQ(s.note, LockNote::RemovePlayers);
             EXPECT_FALSE(s.deleteSecondariesEnabled);
             EXPECT_EQ(s.deleteTournamentEnabled, false);
         }},
        {"a secondary event without entries: no note", secondaryEvent(2),
         [](const EditorLockState& s) {
             // Without entries the note stays hidden on a secondary event too. The league panel is
             // hidden and the closed-league result is left unset.
             EXPECT_EQ(s.note, LockNote::Hidden);
             EXPECT_EQ(s.deleteTournamentEnabled, false);
             EXPECT_EQ(s.mainclosedleague, std::nullopt);
             EXPECT_FALSE(s.leaguePanelShown);
         }},
        {"a closed league's main event without entries",
         with(mainEvent(), [](auto& in) {
             // League Round is ticked on league 2, which is not open, at round 4, with Team Draw
             // and slope ticked and no entries.
             in.leagueRoundTicked = true;
             in.leagueIndex = 2;
             in.leagueRoundSpin = 4;
             in.teamDrawTicked = true;
             in.hdcpOffAvgSlopeTicked = true;
         }),
         [](const EditorLockState& s) {
             // A closed league's main event locks team size, Team Draw and rounds and sets the
             // rounds to 1. Slope is then unticked, as for any one-round event.
             EXPECT_EQ(s.mainclosedleague, true);
             EXPECT_FALSE(s.playersPerTeamEnabled || s.teamDrawTicked || s.teamDrawEnabled || s.roundsMainEnabled);
             EXPECT_EQ(s.roundsMainValue, 1);
             EXPECT_FALSE(s.hdcpOffAvgSlopeTicked || s.hdcpOffAvgSlopeEnabled) << "now a one-round event";
             // Without entries the spin is shown and free and no note appears; the panel stays
             // shown and the league is kept.
             EXPECT_EQ(s.leagueRoundSpinShown, true);
             EXPECT_EQ(s.leagueRoundSpinEnabled, true);
             EXPECT_FALSE(s.leagueRoundNoteShown);
             EXPECT_TRUE(s.leaguePanelShown && s.leagueRoundTicked && !s.leagueCleared);
         }},
        {"an open league's main event is no closed league",
         with(mainEvent(), [](auto& in) { in.leagueRoundTicked = true; in.leagueIndex = 2; in.leagueOpen = true; }),
         [](const EditorLockState& s) {
             // leagueOpen makes the same league round no closed league, so rounds and team size
             // stay free.
             EXPECT_EQ(s.mainclosedleague, false);
             EXPECT_TRUE(s.roundsMainEnabled && s.playersPerTeamEnabled);
         }},
        {"a round robin hides the league panel and drops the league",
         with(mainEvent(), [](auto& in) { in.roundRobin = true; in.leagueRoundTicked = true; in.leagueIndex = 2; }),
         [](const EditorLockState& s) {
             // A round robin unticks League Round and clears the league. It therefore counts as no
             // closed league and hides the spin.
             EXPECT_FALSE(s.leaguePanelShown || s.leagueRoundTicked);
             EXPECT_TRUE(s.leagueCleared);
             EXPECT_EQ(s.mainclosedleague, false);
             EXPECT_EQ(s.leagueRoundSpinShown, false);
         }},
        {"no leagues listed hides the league panel",
         with(mainEvent(), [](auto& in) { in.leaguesListed = false; }),
         [](const EditorLockState& s) { EXPECT_FALSE(s.leaguePanelShown); }},
        {"one-player Team Draw is unticked and locked",
         with(mainEvent(), [](auto& in) { in.playersPerTeam = 1; in.mainPlayersPerTeam = 1; in.teamDrawTicked = true; }),
         [](const EditorLockState& s) { EXPECT_FALSE(s.teamDrawTicked || s.teamDrawEnabled); }},
        {"two-player Team Draw stays as ticked and free",
         with(mainEvent(), [](auto& in) { in.teamDrawTicked = true; }),
         [](const EditorLockState& s) { EXPECT_TRUE(s.teamDrawTicked && s.teamDrawEnabled); }},
        {"a secondary event of another team size with entries cannot be flighted",
         with(secondaryEvent(1), [](auto& in) {
             // A secondary event of four players against a main event of two, with entries, three
             // main flights and Flight Secondary Event ticked.
             entered(in);
             in.playersPerTeam = 4;
             in.mainFlights = 3;
             in.flightSecondaryTicked = true;
         }),
         [](const EditorLockState& s) {
             // The team sizes differ, so flighting is unticked and locked, and sec_flights falls
             // back to 1.
             EXPECT_FALSE(s.flightSecondaryTicked || s.flightSecondaryEnabled);
             EXPECT_EQ(s.sec_flights, 1);
         }},
        {"a flighted secondary event takes the main event's flights and no draw",
         with(secondaryEvent(1), [](auto& in) { in.mainFlights = 3; in.flightSecondaryTicked = true; in.teamDrawTicked = true; }),
         [](const EditorLockState& s) {
             // Flighting copies the main event's three flights, and Team Draw is unticked and
             // locked.
             EXPECT_EQ(s.sec_flights, 3);
             EXPECT_TRUE(s.flightSecondaryTicked && s.flightSecondaryEnabled);
             EXPECT_FALSE(s.teamDrawTicked || s.teamDrawEnabled);
         }},
        {"the main event never keeps Flight Secondary Event ticked",
         with(mainEvent(), [](auto& in) { in.mainFlights = 3; in.flightSecondaryTicked = true; }),
         [](const EditorLockState& s) {
             // The main event unticks the box even with three flights, and sec_flights is 1.
             EXPECT_FALSE(s.flightSecondaryTicked);
             EXPECT_EQ(s.sec_flights, 1);
         }},
        {"league round 0 with entries stays changeable",
         with(mainEvent(), [](auto& in) { entered(in); in.leagueRoundTicked = true; in.leagueIndex = 1; in.leagueRoundSpin = 0; }),
         [](const EditorLockState& s) {
             // Round 0 with entries keeps the spin free and its note hidden; whether the spin is
             // shown is left unset.
             EXPECT_EQ(s.leagueRoundSpinEnabled, true);
             EXPECT_FALSE(s.leagueRoundNoteShown);
             EXPECT_EQ(s.leagueRoundSpinShown, std::nullopt);
         }},
        {"a league round with entries is locked with its note",
         with(mainEvent(), [](auto& in) { entered(in); in.leagueRoundTicked = true; in.leagueIndex = 1; in.leagueRoundSpin = 4; }),
         [](const EditorLockState& s) {
             // A non-zero league round with entries locks the spin and shows the note.
             EXPECT_EQ(s.leagueRoundSpinEnabled, false);
             EXPECT_TRUE(s.leagueRoundNoteShown);
         }},
        {"no league round with entries hides the spin",
         with(mainEvent(), [](auto& in) { entered(in); }),
         [](const EditorLockState& s) {
             // With entries and no league round ticked, the spin is hidden.
             EXPECT_EQ(s.leagueRoundSpinShown, false);
             EXPECT_FALSE(s.leagueRoundNoteShown);
         }},
        {"Hdcp off avg slope: a one-round main event",
         with(mainEvent(), [](auto& in) { in.roundsMain = 1; in.hdcpOffAvgSlopeTicked = true; }),
         [](const EditorLockState& s) { EXPECT_FALSE(s.hdcpOffAvgSlopeTicked || s.hdcpOffAvgSlopeEnabled); }},
        {"Hdcp off avg slope: a secondary event",
         with(secondaryEvent(1), [](auto& in) { in.hdcpOffAvgSlopeTicked = true; }),
         [](const EditorLockState& s) { EXPECT_FALSE(s.hdcpOffAvgSlopeTicked || s.hdcpOffAvgSlopeEnabled); }},
        {"Hdcp off avg slope: kept but locked with entries",
         with(mainEvent(), [](auto& in) { entered(in); in.hdcpOffAvgSlopeTicked = true; }),
         [](const EditorLockState& s) {
             // With entries the slope tick is kept but locked, whereas one-round and secondary
             // events untick it.
             EXPECT_TRUE(s.hdcpOffAvgSlopeTicked);
             EXPECT_FALSE(s.hdcpOffAvgSlopeEnabled);
         }},
    };
    for (const LockCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case is decided from its own input alone, and SCOPED_TRACE names the failing case.
        c.expect(DecideWhatsEnabled(c.input));
    }
}

TEST(EditorLocks, NoteLines)
{
    // Each note gives three fixed lines, compared exactly, spaces included.
    EXPECT_EQ(lockNoteLines(LockNote::RemovePlayers),
              QStringList({"To change # of rnds or plyrs", "per team, remove all players", "under 'Players/Options'"}));
    EXPECT_EQ(lockNoteLines(LockNote::DeleteSecondaries),
              QStringList({"To change # of rnds or flgts", "delete all secondary ", "events under 'Utilites'"}));
    // The hidden note has no lines.
    EXPECT_TRUE(lockNoteLines(LockNote::Hidden).isEmpty());
}

TEST(EditorLocks, ShowEventBoxes)
{
    EventBoxesInput none;
    // A default input shows neither event group and leaves Tee Box unset.
    const EventBoxesState hidden = ShowEventBoxes(none);
    EXPECT_FALSE(hidden.mainEventShown || hidden.secondaryEventShown);
    EXPECT_EQ(hidden.teeBoxEnabled, std::nullopt);

    EventBoxesInput main{true, false, false, 1, 1, 1};
    EventBoxesState s = ShowEventBoxes(main);
    // On this one-round main event, the secondary start round is fixed at 1 and locked.
    EXPECT_EQ(s.startRoundSecondaryValue, 1);
    EXPECT_FALSE(s.startRoundSecondaryEnabled);
    EXPECT_TRUE(s.mainEventShown && !s.secondaryEventShown);
    EXPECT_EQ(s.courseGroupShown, true);
    EXPECT_EQ(s.teeBoxEnabled, true);
    // Flight Secondary Event is left unset for a main event.
    EXPECT_EQ(s.flightSecondaryShown, std::nullopt);

    main.roundsMain = 4;
    main.roundRobin = true;
    // With four rounds and a round robin, the start round may go up to 4 and its value is left
    // unset.
    s = ShowEventBoxes(main);
    EXPECT_EQ(s.startRoundSecondaryMaximum, 4);
    EXPECT_EQ(s.startRoundSecondaryValue, std::nullopt);
    EXPECT_TRUE(s.startRoundSecondaryEnabled);
    EXPECT_FALSE(s.mainEventShown) << "a round robin shows no Main Event group";

    const EventBoxesInput secondary{true, true, false, 1, 3, 2};
    // The secondary event shows its own group, hides the course group and locks Tee Box.
    s = ShowEventBoxes(secondary);
    EXPECT_EQ(s.startRoundSecondaryMaximum, 3) << "from the main event's stored rounds";
    EXPECT_TRUE(s.secondaryEventShown && !s.mainEventShown);
    EXPECT_EQ(s.flightSecondaryShown, true);
    EXPECT_EQ(s.courseGroupShown, false);
    EXPECT_EQ(s.teeBoxEnabled, false);
    // Changing only the last value from 2 to 1 hides Flight Secondary Event.
    EXPECT_EQ(ShowEventBoxes({true, true, false, 1, 3, 1}).flightSecondaryShown, false);
    // With these values, the start round is set to 1.
    EXPECT_EQ(ShowEventBoxes({true, true, false, 5, 1, 1}).startRoundSecondaryValue, 1);
}

TEST(EditorLocks, ShowRoundRows)
{
    // Each case gives the expected number of shown rows and round-menu items and the tee groups;
    // nullopt means the groups are left unset.
    struct Case
    {
        const char* name;
        RoundRowsInput input;
        int rows;
        int menuItems;
        std::optional<std::array<bool, 4>> groups;
    };
    const Case cases[] = {
        {"one round: no round menu", {false, 1, 1, false, 2}, 1, 0, std::array<bool, 4>{true, false, false, false}},
        {"three rounds on three tee groups", {false, 3, 1, true, 3}, 3, 3, std::array<bool, 4>{true, true, true, false}},
        {"six rounds on four tee groups", {false, 6, 1, true, 4}, 6, 6, std::array<bool, 4>{true, true, true, true}},
        {"tee-group count without multiple courses", {false, 2, 5, false, 4}, 2, 2,
         std::array<bool, 4>{true, false, false, false}},
        {"a secondary event counts its own rounds", {true, 5, 2, true, 4}, 2, 2, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const RoundRowsState s = ShowRoundRows(c.input);
        // Each of the six slots is shown only below the expected count, so three rounds show slots
        // 0 to 2.
        for (int k = 0; k < 6; ++k) {
            EXPECT_EQ(s.formatRowShown[k], k < c.rows) << k;
            EXPECT_EQ(s.courseRowShown[k], k < c.rows) << k;
            EXPECT_EQ(s.roundMenuItemShown[k], k < c.menuItems) << k;
        }
        // Without multiple courses only group 1 is shown, whatever the count. A secondary event
        // shows rows for its own two rounds and leaves the groups alone.
        EXPECT_EQ(s.courseGroupShown, c.groups);
        EXPECT_EQ(s.mainEventPanelsShown, !c.input.secondary);
        // The flights panel is hidden on a secondary event and left unset on the main event.
        EXPECT_EQ(s.flightsPanelShown, c.input.secondary ? std::optional(false) : std::nullopt);
    }
}

/*
 * Turns what SCORES holds and the current control states into the editor's enable, show and tick
 * flags. DecideWhatsEnabled runs its steps in a fixed order: scored rounds first, then either the
 * entered or the unentered rules, then secondary flights, the delete commands and finally the
 * scored handicaps. Later steps overwrite flags set earlier. For example, decideScoredHandicaps
 * sets nineHoleRoundsEnabled from alreadyscores alone, and decideSecondaryFlights can clear the
 * team-draw flags set before it. ShowEventBoxes and ShowRoundRows are separate pure functions that
 * decide what is shown.
 */
#include "setup/tournament/EditorLocks.h"

#include "core/database/Domain.h"

#include <algorithm>

namespace pinvale {

namespace {

void setRow(RoundRowLocks& row, bool enabled)
{
    // Format, points, quota and every course of the row all take the same state.
    row.format = row.points = row.quota = enabled;
    row.courses.fill(enabled);
}

// Scored rounds lock the tee groups, the nines and the quota base, and the course and format of their own rows
// unless the run switch keeps those changeable.
void lockScoredRounds(const EditorLockInput& in, int startRound, EditorLockState& s)
{
    if (in.counts.scoredRounds.empty())
        return;
    s.teeGroupsEnabled = false;
    s.nineHoleRoundsEnabled = false;
    s.backNineEnabled = false;
    s.quotaBaseEnabled = false;
    for (const int round : in.counts.scoredRounds) {
        if (!isRound(round))
            continue;
        // rnds_scored is indexed from round 1 at position 0. Given the ascending list
        // readEditorLockCounts reads, lastrndscored ends as the highest scored round.
        s.rnds_scored[round - 1] = true;
        s.lastrndscored = round;
        // The editor row is counted from the event's start round. For a secondary event starting
        // at round 3, a scored round 4 is row 2; rounds before the start give row < 1 and are
        // skipped.
        const int row = round - startRound + 1;
        if (row < 1 || row > kRoundCount)
            continue;
        setRow(s.rows[row - 1], in.enableCourseAndFormat);
        // Only the first row carries the round-robin courses.
        if (row == 1)
            s.roundRobinCourses.fill(in.enableCourseAndFormat);
    }
}

void lockEntered(const EditorLockInput& in, EditorLockState& s)
{
    s.playersPerTeamEnabled = false;
    s.hdcpIndexEnabled = false;
    s.hdcpPercentEnabled = false;
    s.hdcpOffAvgSlopeEnabled = false;
    s.roundsMainEnabled = false;
    s.roundsSecondaryEnabled = false;
    s.startRoundSecondaryEnabled = false;
    s.leagueComboEnabled = false;
    s.leagueRoundBoxEnabled = false;
    s.teamsPerGroupEnabled = false;
    // A secondary event whose team size differs from the main event's loses its secondary-flight
    // tick and box.
    if (in.secondary && in.playersPerTeam != in.mainPlayersPerTeam) {
        s.flightSecondaryTicked = false;
        s.flightSecondaryEnabled = false;
    }
    if (!s.leagueRoundTicked) {
        s.leagueRoundSpinShown = false;
        s.leagueRoundNoteShown = false;
    } else if (in.leagueRoundSpin < 1) {
        s.leagueRoundSpinEnabled = true;
        s.leagueRoundNoteShown = false;
    } else {
        s.leagueRoundSpinEnabled = false;
        s.leagueRoundNoteShown = true;
    }
    // The larger blind value of the two events decides. A value of 2 disables score, results and
    // the tee box.
    const int blind = std::max(in.secBlind, in.mainBlind);
    s.itsblind = blind;
    const bool drawPending = blind == 2;
    s.scoreEnabled = !drawPending;
    s.resultsEnabled = !drawPending;
    s.teeBoxEnabled = !in.secondary && !drawPending;
    s.teamDrawEnabled = false;
}

void freeUnentered(const EditorLockInput& in, bool hasSecondaries, EditorLockState& s)
{
    // leagueCleared (set when the league panel is hidden) counts as no league chosen.
    const bool leagueChosen = !s.leagueCleared && in.leagueIndex >= 0;
    if (!in.secondary && s.leaguePanelShown && s.leagueRoundTicked && leagueChosen && !in.leagueOpen) {
        // A closed league's round: its field and team size come from the league.
        s.mainclosedleague = true;
        s.playersPerTeamEnabled = false;
        s.teamDrawTicked = false;
        s.teamDrawEnabled = false;
        // A closed league's round forces one main round.
        s.roundsMainValue = 1;
        s.roundsMainEnabled = false;
    } else {
        if (!in.secondary)
            s.mainclosedleague = false;
        s.roundsMainEnabled = true;
        s.playersPerTeamEnabled = true;
        // Single players cannot be drawn into teams, so the tick is also cleared.
        if (in.playersPerTeam == 1)
            s.teamDrawTicked = false;
        s.teamDrawEnabled = in.playersPerTeam != 1;
    }
    s.hdcpIndexEnabled = true;
    s.hdcpPercentEnabled = true;
    s.hdcpOffAvgSlopeEnabled = false;
    s.leagueComboEnabled = false;
    s.leagueRoundBoxEnabled = false;
    s.leagueRoundSpinShown = s.leagueRoundTicked;
    if (s.leagueRoundTicked)
        s.leagueRoundSpinEnabled = true;
    s.leagueRoundNoteShown = false;
    // With secondary events present, the main event's round count stays locked even without
    // entries.
    if (hasSecondaries) {
        s.roundsMainEnabled = false;
        s.nineHoleRoundsEnabled = false;
    }
    s.scoreEnabled = false;
    s.resultsEnabled = false;
    s.teeBoxEnabled = false;
}

void decideSecondaryFlights(const EditorLockInput& in, EditorLockState& s)
{
    // The secondary event takes the main event's flight count only when it is ticked and the main
    // event has more than one flight. The team draw is then turned off.
    s.sec_flights = 1;
    if (in.secondary && in.mainFlights > 1 && s.flightSecondaryTicked) {
        s.teamDrawTicked = false;
        s.teamDrawEnabled = false;
        s.sec_flights = in.mainFlights;
    }
    // The tick survives only with two or more secondary flights; in the main event it is always
    // cleared. For example, mainFlights 3 with the box ticked stays ticked with sec_flights 3.
    s.flightSecondaryTicked = in.secondary && s.sec_flights >= 2;
}

void decideDeleteCommands(const EditorLockInput& in, bool hasSecondaries, EditorLockState& s)
{
    // The remove-players note appears only once players are entered.
    const LockNote entriesNote = s.alreadyplayers ? LockNote::RemovePlayers : LockNote::Hidden;
    if (!hasSecondaries) {
        s.deleteSecondariesEnabled = false;
        s.note = entriesNote;
    } else if (in.secondary) {
        s.deleteSecondariesEnabled = false;
        s.deleteTournamentEnabled = false;
        s.note = entriesNote;
    } else {
        s.deleteSecondariesEnabled = true;
        s.deleteTournamentEnabled = true;
        s.note = LockNote::DeleteSecondaries;
    }
}

void decideScoredHandicaps(const EditorLockInput& in, int startRound, EditorLockState& s)
{
    // Handicap percent and nine-hole rounds stay editable while no round at or after the start
    // round is scored. With a start round of 3 and a highest scored round of 2, both stay enabled.
    const bool beforeScores = s.alreadyscores < startRound;
    s.teamHdcpPercentEnabled = beforeScores;
    s.nineHoleRoundsEnabled = beforeScores;
    // roundsMainValue is set only on the closed-league path (to 1); otherwise the input's round
    // count is used.
    const int roundsMain = s.roundsMainValue.value_or(in.roundsMain);
    if (in.secondary || roundsMain < 2) {
        s.hdcpOffAvgSlopeTicked = false;
        s.hdcpOffAvgSlopeEnabled = false;
    } else {
        s.hdcpOffAvgSlopeEnabled = !s.alreadyplayers;
    }
}

} // namespace

// Each note is three lines of text, and a hidden note gives an empty list.
QStringList lockNoteLines(LockNote note)
{
    switch (note) {
    case LockNote::RemovePlayers:
        return {"To change # of rnds or plyrs", "per team, remove all players", "under 'Players/Options'"};
    case LockNote::DeleteSecondaries:
        return {"To change # of rnds or flgts", "delete all secondary ", "events under 'Utilites'"};
    case LockNote::Hidden: break;
    }
    return {};
}

EditorLockState DecideWhatsEnabled(const EditorLockInput& in)
{
    EditorLockState s;
    s.teamDrawTicked = in.teamDrawTicked;
    s.flightSecondaryTicked = in.flightSecondaryTicked;
    s.hdcpOffAvgSlopeTicked = in.hdcpOffAvgSlopeTicked;
    s.leagueRoundTicked = in.leagueRoundTicked;

    s.alreadyscores = in.counts.highestScoredRound;
    s.alreadyplayers = in.counts.hasEntries();
    // Every set-up control starts enabled (the defaults of EditorLockState).
    const int startRound = in.secondary ? in.startRoundSecondary : 1;
    lockScoredRounds(in, startRound, s);

    s.playersEnabled = true;
    // The league panel appears only for a main event that is not round robin, and only when
    // leagues are listed.
    s.leaguePanelShown = !(in.secondary || !in.leaguesListed || in.roundRobin);
    if (!s.leaguePanelShown) {
        s.leagueRoundTicked = false;
        s.leagueCleared = true;
    }

    const bool hasSecondaries = in.eventItemCount > 2;
    if (s.alreadyplayers)
        lockEntered(in, s);
    else
        freeUnentered(in, hasSecondaries, s);
    decideSecondaryFlights(in, s);
    decideDeleteCommands(in, hasSecondaries, s);
    decideScoredHandicaps(in, startRound, s);
    return s;
}

EventBoxesState ShowEventBoxes(const EventBoxesInput& in)
{
    EventBoxesState s;
    if (!in.tournamentChosen)
        return s;
    // A secondary event's start round is limited by the main event's rounds.
    const int rounds = in.secondary ? in.mainRounds : in.roundsMain;
    if (rounds == 1) {
        s.startRoundSecondaryValue = 1;
        s.startRoundSecondaryEnabled = false;
    } else {
        s.startRoundSecondaryMaximum = rounds;
        s.startRoundSecondaryEnabled = true;
    }
    s.mainEventShown = !in.secondary && !in.roundRobin;
    s.secondaryEventShown = in.secondary;
    if (in.secondary)
        s.flightSecondaryShown = in.mainFlights >= 2;
    s.courseGroupShown = !in.secondary;
    s.teeBoxEnabled = !in.secondary;
    return s;
}

RoundRowsState ShowRoundRows(const RoundRowsInput& in)
{
    RoundRowsState s;
    const int rounds = in.secondary ? in.roundsSecondary : in.roundsMain;
    for (int k = 1; k <= kRoundCount; ++k) {
        // Row 1 is always shown, even when the round count is below 1.
        s.formatRowShown[k - 1] = k == 1 || rounds >= k;
        s.courseRowShown[k - 1] = k == 1 || rounds >= k;
        // The per-round menu items appear only when there are at least two rounds, one for each.
        s.roundMenuItemShown[k - 1] = rounds >= 2 && k <= rounds;
    }
    if (in.secondary) {
        s.mainEventPanelsShown = false;
        s.flightsPanelShown = false;
        return s;
    }
    s.mainEventPanelsShown = true;
    // Group R is always shown and X with multiple courses. Y needs three or more tee groups and Z
    // needs four, so a count of 3 shows R, X and Y.
    s.courseGroupShown = std::array<bool, 4>{true, in.multipleCourses, in.multipleCourses && in.teeGroupCount >= 3,
                                             in.multipleCourses && in.teeGroupCount == 4};
    return s;
}

} // namespace pinvale

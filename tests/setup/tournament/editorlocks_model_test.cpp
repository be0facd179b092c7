// How the editor applies the locking rules to its controls after recounting entries and scored rounds.
#include "tests/setup/tournament/EditorFixture.h"

namespace pinvale {
namespace {

using test::EditorFixture;

class EditorLocking : public EditorFixture
{
};

TEST_F(EditorLocking, ScoredRoundLocksItsRowUnlessTheSwitchIsOn)
{
    createSaved(3);
    QList<CurrentTournament::Change> changes;
    QObject::connect(editor.get(), &CurrentTournament::changed,
                     [&changes](CurrentTournament::Change kind) { changes << kind; });
    addEntry(0, 1);
    addEntry(0, 2, true);
    // Exactly one LocksRecounted signal is expected per recount.
    editor->DecideWhatsEnabled();
    EXPECT_EQ(changes, QList{CurrentTournament::Change::LocksRecounted});
    EXPECT_TRUE(fields().alreadyplayers);
    // Round 2 is the highest scored round, so alreadyscores is 2 and the 0-based rnds_scored flags
    // index 1.
    EXPECT_EQ(fields().alreadyscores, 2);
    EXPECT_TRUE(fields().rnds_scored[1]);
    const EditorState& s = state();
    // Only row 2 is locked: round 1 is entered but unscored, and round 3 is untouched.
    EXPECT_TRUE(s.formatRows[0].format.enabled);
    EXPECT_FALSE(s.formatRows[1].format.enabled);
    EXPECT_FALSE(s.course[0][1].enabled);
    EXPECT_TRUE(s.course[0][2].enabled);
    EXPECT_FALSE(s.nineHoleRounds.enabled);
    EXPECT_FALSE(s.multipleCourses.enabled);
    EXPECT_FALSE(s.mainRounds.enabled);
    EXPECT_FALSE(s.playersPerTeam.enabled);
    // Entries without secondary events give note kind 1.
    EXPECT_EQ(s.noteKind, 1);

    // The switch frees the scored row's format and course again.
    switches.EnableCourseAndFormat = true;
    editor->DecideWhatsEnabled();
    EXPECT_TRUE(state().formatRows[1].format.enabled);
    EXPECT_TRUE(state().course[0][1].enabled);
}

TEST_F(EditorLocking, PendingDrawLocksScoreResultsAndTeeBoxOnceThereAreEntries)
{
    createSaved(1);
    // Sets two players a team, format 0 and a ticked Team Draw, and saves all this before the
    // entry is added.
    state().playersPerTeam.set(2);
    editor->ED_plyrsChange();
    state().formatRows[0].format.index = 0;
    editor->formatChange(1);
    state().teamDraw = {.checked = true, .enabled = true};
    ASSERT_TRUE(editor->SaveTheEvent()) << prompts.errors.join('\n').toStdString();
    addEntry(0, 1);
    editor->DecideWhatsEnabled();
    // With an entry and the draw still pending, itsblind is 2 and the score, results and tee-sheet
    // commands are locked.
    EXPECT_EQ(fields().itsblind, 2);
    EXPECT_FALSE(state().scoresCommand.enabled);
    EXPECT_FALSE(state().resultsCommand.enabled);
    EXPECT_FALSE(state().teeSheetCommand.enabled);
}

TEST_F(EditorLocking, SecondaryEventShowsItsOwnGroupsAndTheMainEventTheDeleteNote)
{
    createSaved(3);
    addSecondary("Side Bet");
    EXPECT_TRUE(state().secondaryEventGroup);
    EXPECT_FALSE(state().mainEventGroup);
    EXPECT_FALSE(state().courseGroup) << "a secondary event plays the main event's courses";
    EXPECT_FALSE(state().multipleCourses.visible);
    EXPECT_TRUE(state().secondaryLabel);
    EXPECT_EQ(state().gameNameTone, GameNameTone::Secondary);
    EXPECT_FALSE(state().flightsPanel);
    ASSERT_TRUE(editor->SaveTheEvent()) << prompts.errors.join('\n').toStdString();

    // Loading game 1, the stored secondary event, must also keep the course group hidden.
    editor->ED_GameChg(1);
    EXPECT_FALSE(state().courseGroup) << "also when the stored secondary event is loaded";
    editor->ED_GameChg(0);
    EXPECT_TRUE(state().mainEventGroup);
    EXPECT_TRUE(state().courseGroup);
    // Back on the main event with a secondary event present, the note is kind 2 and the tournament
    // may be deleted.
    EXPECT_EQ(state().noteKind, 2);
    EXPECT_TRUE(state().deleteTournament.enabled);
    EXPECT_FALSE(state().mainRounds.enabled) << "rounds stay while secondary events exist";
}

} // namespace
} // namespace pinvale

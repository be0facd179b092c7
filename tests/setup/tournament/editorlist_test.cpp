// The tournament and event lists of the editor: creating, choosing, renaming and deleting tournaments.
#include "tests/setup/tournament/EditorFixture.h"

namespace pinvale {
namespace {

using test::EditorFixture;

class EditorList : public EditorFixture
{
};

TEST_F(EditorList, NewTournamentsAreNumberedOnTheirDateAndListedNewestFirst)
{
    // Records every changed signal so the kinds sent can be checked afterwards.
    QList<CurrentTournament::Change> changes;
    QObject::connect(editor.get(), &CurrentTournament::changed,
                     [&changes](CurrentTournament::Change kind) { changes << kind; });
    createSaved(1, "First Cup");
    // The first tournament on a date is numbered 0.
    EXPECT_EQ(fields().plyfldno, 0);
    addSecondary("Side Bet");
    ASSERT_TRUE(editor->SaveTheEvent());
    // Saving after adding a secondary event is expected to have sent Created among the signals.
    EXPECT_TRUE(changes.contains(CurrentTournament::Change::Created));

    createSaved(1, "Second Cup");
    // The number counts rows on the date, not tournaments: First Cup's main and secondary rows
    // make it 2.
    EXPECT_EQ(fields().plyfldno, 2) << "the date's two rows count";
    // Item 0 adds a new tournament, and the rest are listed newest first. The just-created Second
    // Cup therefore sits at index 1 and is the one chosen.
    EXPECT_EQ(state().tournamentChoice.items,
              (QStringList{"--------------- Add New Tournament", "7/4/2026 - Second Cup", "7/4/2026 - First Cup"}));
    EXPECT_EQ(state().tournamentChoice.index, 1);
    EXPECT_EQ(state().tournamentDate, "7/4/2026");
    // A new tournament has only its main event, followed by the entry that adds a secondary event.
    EXPECT_EQ(state().gameChoice.items, (QStringList{"Low Net", "---Add a New Secondary Event---"}));

    // The argument is the list position, so 2 is First Cup. Its game list holds the main event,
    // Side Bet and the add entry.
    editor->chooseTournament(2);
    EXPECT_EQ(fields().plyfldno, 0);
    EXPECT_EQ(state().tournamentName, "First Cup");
    EXPECT_EQ(fields().numsecondarys, 1);
    EXPECT_EQ(state().gameChoice.items.size(), 3);
    EXPECT_EQ(changes.last(), CurrentTournament::Change::Chosen);
}

TEST_F(EditorList, CancelledNewTournamentLeavesNothingChosen)
{
    createSaved(1);
    // Returning an empty optional stands for cancelling the new-tournament questions.
    editor->askNewTournament = [](const auto&, const auto&) { return std::optional<NewTournamentAnswers>(); };
    editor->addTournamentButton();
    EXPECT_EQ(state().tournamentChoice.index, -1);
    EXPECT_EQ(fields().tourn_no, -1);
    EXPECT_TRUE(state().gameChoice.items.isEmpty());
    EXPECT_FALSE(state().playersCommand.enabled);
    // Only First Cup's row remains, so nothing was written for the cancelled tournament.
    EXPECT_EQ(db.scalar("SELECT COUNT(*) FROM EVENT").toInt(), 1);
}

TEST_F(EditorList, ANewMainEventTakesTheTournamentsNameAndAShortOneIsStillRefused)
{
    create("Summer Open");
    EXPECT_EQ(state().gameName, "Summer Open");
    EXPECT_EQ(state().gameChoice.items.value(0), "Summer Open");
    EXPECT_EQ(state().gameNameTone, GameNameTone::Main);
    // The main event's row exists straight after create, before any call to SaveTheEvent.
    EXPECT_EQ(eventRow()["GM_NAME"].toString(), "Summer Open") << "the first row is written at once";
    // A course and a format are chosen for round 1 so the following save passes.
    state().course[0][0].index = 0;
    editor->Course_R1Change(1);
    state().formatRows[0].format.index = 1;
    editor->formatChange(1);
    EXPECT_TRUE(editor->SaveTheEvent()) << prompts.errors.join('\n').toStdString();

    // Two characters is one short of the three the save requires, and the errors hold only this
    // message.
    state().gameName = "Ab";
    EXPECT_FALSE(editor->SaveTheEvent());
    EXPECT_EQ(prompts.errors, QStringList{"Invalid event name. Must be at least 3 characters in length."});
}

TEST_F(EditorList, RenamingWithSecondaryEventsReachesEveryRowAndAnEmptyNameIsPutBack)
{
    createSaved(1, "Club Day");
    addSecondary("Side Bet");
    ASSERT_TRUE(editor->SaveTheEvent());

    // The enter/leave pair commits a rename. The new name contains a quote and must reach both the
    // main row and the secondary row.
    editor->enterTournamentName();
    state().tournamentName = "Pat's Day";
    editor->leaveTournamentName();
    EXPECT_EQ(db.scalar("SELECT COUNT(*) FROM EVENT WHERE EV_NAME = ?", {"Pat's Day"}).toInt(), 2);

    editor->enterTournamentName();
    // Leaving with an empty name puts back the last name rather than keeping the empty text.
    state().tournamentName = "";
    editor->leaveTournamentName();
    EXPECT_EQ(state().tournamentName, "Pat's Day");
}

TEST_F(EditorList, DeletingAfterYesRemovesTheTournamentAndChoosesNothing)
{
    createSaved(1, "Keep Me");
    createSaved(1, "Drop Me");
    // The entry goes to Drop Me, the tournament chosen after the second create, so its SCORES row
    // must be removed with it.
    addEntry(0, 1);
    QList<CurrentTournament::Change> changes;
    QObject::connect(editor.get(), &CurrentTournament::changed,
                     [&changes](CurrentTournament::Change kind) { changes << kind; });

    // Answering no leaves both tournaments' rows in place.
    prompts.answers = {false};
    editor->DeleteTournament1Click();
    EXPECT_EQ(db.scalar("SELECT COUNT(*) FROM EVENT").toInt(), 2);

    prompts.answers = {true};
    editor->DeleteTournament1Click();
    EXPECT_EQ(prompts.questions.last(), "Are you sure you want to delete this tournament?\n\nDrop Me -- 7/4/2026");
    EXPECT_EQ(db.scalar("SELECT COUNT(*) FROM EVENT").toInt(), 1);
    EXPECT_EQ(db.scalar("SELECT COUNT(*) FROM SCORES").toInt(), 0);
    // Only the add item and Keep Me are left in the list, and nothing is chosen.
    EXPECT_EQ(state().tournamentChoice.items.size(), 2);
    EXPECT_EQ(state().tournamentChoice.index, -1);
    EXPECT_EQ(fields().tourn_no, -1);
    EXPECT_EQ(changes.last(), CurrentTournament::Change::Deleted);
}

TEST_F(EditorList, ClosingSavesAndRemembersThePosition)
{
    createSaved(1);
    ASSERT_EQ(context.currentTournament(), editor.get());
    state().gameName = "Lo";
    // The refused save keeps the editor registered as the current tournament.
    EXPECT_FALSE(editor->close()) << "a refused save keeps the editor open";
    EXPECT_EQ(context.currentTournament(), editor.get());
    state().gameName = "Low Gross";
    EXPECT_TRUE(editor->close());
    // eventidx records 1, the position the tournament held in the list.
    EXPECT_EQ(settings.eventidx, 1);
    EXPECT_EQ(context.currentTournament(), nullptr);
    EXPECT_EQ(eventRow()["GM_NAME"].toString(), "Low Gross");
}

TEST_F(EditorList, CaptionNamesTournamentDateAndGame)
{
    createSaved(1, "Members Cup");
    QStringList captions;
    QObject::connect(editor.get(), &TournamentEditor::mainCaption, [&](const QString& c) { captions << c; });
    // Without the game, the caption names the tournament and its date. With the game, the game and
    // its date follow after a colon.
    editor->SetMainCaption(false);
    editor->SetMainCaption(true);
    EXPECT_EQ(captions, (QStringList{"VYX Pinvale  --  Members Cup -- 7/4/2026",
                                     "VYX Pinvale  --  Members Cup -- 7/4/2026 : Low Net -- 7/4/2026"}));
}

// The main window's caption names the tournament loaded at every load, new tournament and delete, and the
// delete question names the tournament it deletes.
TEST_F(EditorList, TheCaptionFollowsTheTournamentLoaded)
{
    QString caption;
    QObject::connect(editor.get(), &TournamentEditor::mainCaption, [&](const QString& c) { caption = c; });
    createSaved(1, "Member-Guest");
    EXPECT_EQ(caption, "VYX Pinvale  --  Member-Guest -- 7/4/2026");
    // A tournament later in the year is listed before the July one.
    create("Tuesday Stroke", QDate(2026, 12, 15));
    makeSavable();
    ASSERT_TRUE(editor->SaveTheEvent()) << prompts.errors.join('\n').toStdString();
    EXPECT_EQ(caption, "VYX Pinvale  --  Tuesday Stroke -- 12/15/2026") << "a new tournament";
    ASSERT_EQ(state().tournamentChoice.items, (QStringList{"--------------- Add New Tournament",
                                                           "12/15/2026 - Tuesday Stroke", "7/4/2026 - Member-Guest"}));

    // Each choice from the list resets the caption.
    editor->chooseTournament(2);
    EXPECT_EQ(caption, "VYX Pinvale  --  Member-Guest -- 7/4/2026");
    editor->chooseTournament(1);
    EXPECT_EQ(caption, "VYX Pinvale  --  Tuesday Stroke -- 12/15/2026");

    prompts.answers = {true};
    editor->DeleteTournament1Click();
    EXPECT_EQ(prompts.questions.last(),
              "Are you sure you want to delete this tournament?\n\nTuesday Stroke -- 12/15/2026");
    // After a delete, the caption is the bare program title.
    EXPECT_EQ(caption, "VYX Pinvale") << "nothing is loaded after a delete";
    // With Tuesday Stroke gone, position 1 now holds Member-Guest.
    editor->chooseTournament(1);
    EXPECT_EQ(caption, "VYX Pinvale  --  Member-Guest -- 7/4/2026");
}

} // namespace
} // namespace pinvale

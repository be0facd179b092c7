// The commands that open the current tournament's screens, through fake openers.
#include "tests/setup/tournament/EditorFixture.h"

namespace pinvale {
namespace {

using test::EditorFixture;

// Each screen here gets a recording opener in SetUp and loses it in TearDown, so any screen the
// editor opens in these tests is one of these six.
const std::vector<TournamentScreen> kScreens{TournamentScreen::Players,     TournamentScreen::FlightNames,
                                             TournamentScreen::PerHoleFormat, TournamentScreen::TeeSheet,
                                             TournamentScreen::ScoreEntry,  TournamentScreen::Results};

// Registers a recording opener for every screen the editor opens, and removes them again.
class EditorCommands : public EditorFixture
{
protected:
    // One record per opener call, filled in while the opener runs, so it shows the state at the
    // moment the screen would open.
    struct Opened
    {
        TournamentScreen screen;
        int round;
        // The main window's caption at the moment this screen opened.
        QString caption;          // the main window's caption when it opened
        // A copy of the current tournament's fields as the screen would see them.
        TournamentFields fields;  // the current tournament as the screen sees it
    };
    // Every opener call, in the order of opening; tests index into it and clear it between phases.
    std::vector<Opened> opened;
    // Holds the last text sent through mainCaption; each record copies it, so a test sees the
    // caption the screen opened under.
    QString caption;

    // The openers are registered before the base fixture's SetUp runs, so they are already in
    // place when that SetUp builds the editor.
    void SetUp() override
    {
        for (TournamentScreen screen : kScreens)
            registerTournamentScreen(screen, [this, screen](ScreenContext& c, int round) {
                // The fields are copied into the record here, so later edits by the test cannot
                // change what a screen saw when it opened.
                opened.push_back({screen, round, caption, c.currentTournament()->fields()});
            });
        EditorFixture::SetUp();
        // This can only be connected after the base SetUp, because that is where the editor object
        // comes into being.
        QObject::connect(editor.get(), &TournamentEditor::mainCaption, [this](const QString& c) { caption = c; });
    }

    void TearDown() override
    {
        // The registration is a free function that outlives this fixture, and each opener captures
        // this; clearing them stops a later test from calling into a destroyed fixture.
        for (TournamentScreen screen : kScreens)
            registerTournamentScreen(screen, nullptr);
    }
};

// Setting the game name to "Lo" makes every save fail the event-name length check. So each of the
// five commands below is refused once, adds one error and opens nothing.
TEST_F(EditorCommands, NothingOpensAfterARefusedSave)
{
    createSaved(2);
    state().gameName = "Lo";
    editor->PlayButClick();
    editor->ScoreButClick(1);
    editor->teeSheetRound(2);
    editor->XResButClick();
    editor->XButClick();
    EXPECT_TRUE(opened.empty());
    EXPECT_EQ(prompts.errors.size(), 5);
    // The expectation checks that a refused save from the Results command leaves that command
    // enabled.
    EXPECT_TRUE(state().resultsCommand.enabled) << "Results is enabled again after a refused save";

    prompts.errors.clear();
    // With two rounds, the tee menu still drops down, returning true, even though its save is
    // refused and adds one more error.
    EXPECT_TRUE(editor->teeMenuOpening()) << "the menu still drops down";
    EXPECT_EQ(prompts.errors.size(), 1);
}

// A false return means no menu was shown and round 1's screen opened straight away. Each call adds
// exactly one record.
TEST_F(EditorCommands, OneRoundOpensRoundOneAtOnceAndSeveralRoundsShowTheMenu)
{
    createSaved(1);
    EXPECT_FALSE(editor->scoreMenuOpening());
    EXPECT_FALSE(editor->teeMenuOpening());
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_EQ(opened[0].screen, TournamentScreen::ScoreEntry);
    EXPECT_EQ(opened[0].round, 1);
    EXPECT_EQ(opened[1].screen, TournamentScreen::TeeSheet);
    EXPECT_EQ(opened[1].round, 1);

    // Going to three rounds adds format rows for rounds 2 and 3. They are given format index 1 so
    // the save behind each menu passes the "Must select format" check.
    state().mainRounds.set(3);
    editor->NOR_Change();
    for (int r = 1; r < 3; ++r)
        state().formatRows[r].format.index = 1;
    opened.clear();
    EXPECT_TRUE(editor->scoreMenuOpening());
    EXPECT_TRUE(editor->teeMenuOpening());
    EXPECT_TRUE(opened.empty());
    // The menu items are indexed from 0, so with three rounds item 2 is the last one shown and
    // item 3 stays hidden.
    EXPECT_TRUE(state().scoreMenuItem[2]);
    EXPECT_FALSE(state().scoreMenuItem[3]);
}

// Every save commits, and a commit waits for the disk: one click saves the game once, whether the round's screen
// opens at once or the menu drops down first.
TEST_F(EditorCommands, EachTeeBoxAndScoreClickSavesTheGameOnce)
{
    int saves = 0;
    // Counts only the Saved kind of change, so other change notices from the same click are not
    // counted.
    QObject::connect(editor.get(), &CurrentTournament::changed, [&saves](CurrentTournament::Change change) {
        if (change == CurrentTournament::Change::Saved)
            ++saves;
    });
    // Resets the counter, runs one click and returns how many saves that single click caused.
    const auto savesOf = [&](const auto& click) {
        saves = 0;
        click();
        return saves;
    };
    createSaved(1);
    EXPECT_EQ(savesOf([&] { EXPECT_FALSE(editor->teeMenuOpening()); }), 1) << "one round: the tee sheet at once";
    EXPECT_EQ(savesOf([&] { EXPECT_FALSE(editor->scoreMenuOpening()); }), 1) << "one round: score entry at once";
    ASSERT_EQ(opened.size(), 2u);

    makeSavable(2);
    EXPECT_EQ(savesOf([&] { EXPECT_TRUE(editor->teeMenuOpening()); }), 1) << "the menu drops down on a saved game";
    // On the menu path the game is saved twice in all: once when the menu drops down and once when
    // a round is chosen from it.
    EXPECT_EQ(savesOf([&] { editor->teeSheetRound(2); }), 1) << "the menu's round";
    EXPECT_EQ(opened.size(), 3u);
}

TEST_F(EditorCommands, TheTeeSheetGetsCourseRoundAndFormatOfItsRound)
{
    createSaved(2);
    // The first index is the tee group and the second is the round, so [0][1] is group 1, round 2.
    // Course index 1 arrives at the screen as course number 2.
    state().course[0][1].index = 1; // Pines in round 2
    state().formatRows[1].format.index = 2; // "Net Points", first scheme
    // formatChange takes the 1-based round, so 2 here matches formatRows[1] above.
    editor->formatChange(2);
    editor->teeSheetRound(2);
    ASSERT_EQ(opened.size(), 1u);
    const TournamentFields& seen = opened[0].fields;
    EXPECT_EQ(seen.ttcourseno, 2);
    EXPECT_EQ(seen.ttrndno, 2);
    // The tee sheet sees the code stored for round 2 by the save that came before it opened.
    EXPECT_EQ(seen.ttformat_number, 1102) << "round 2's code as just saved";
    EXPECT_EQ(seen.leagteebox, 1);
    // The caption joins the tournament's name and date with the chosen game's name and date.
    EXPECT_EQ(opened[0].caption, "VYX Pinvale  --  Summer Open -- 7/4/2026 : Low Net -- 7/4/2026");
}

TEST_F(EditorCommands, ResultsOpenOnTheMainEventWithTheFlightNames)
{
    // This flight-A row is keyed outside the tournament created below, and it supplies the first
    // flight name. Slot 1 then falls back to the default "B - Flight".
    run(db, "INSERT INTO FLIGHTS (PLYFLD, PLYFLDNO, FLIGHT, NAME) VALUES ('6/16/1955', 0, 'A', 'Champions')");
    createSaved(1);
    addSecondary("Side Bet");
    // Results opens even while the secondary "Side Bet" is the chosen game.
    editor->XResButClick();
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].screen, TournamentScreen::Results);
    EXPECT_EQ(opened[0].fields.tourn_no, 0);
    EXPECT_EQ(opened[0].fields.flgt_arry[0], "Champions");
    EXPECT_EQ(opened[0].fields.flgt_arry[1], "B - Flight");
    EXPECT_EQ(opened[0].caption, "VYX Pinvale  --  Summer Open -- 7/4/2026");
    // Opening Results switches the game choice back to the main event at index 0.
    EXPECT_EQ(state().gameChoice.index, 0);
}

TEST_F(EditorCommands, FlightNamesNeverLeakFromThePreviousTournament)
{
    createSaved(1, "Flighted");
    // Stores flights A through P, sixteen rows, under the "Flighted" tournament's own key.
    for (int k = 0; k < 16; ++k)
        run(db, "INSERT INTO FLIGHTS (PLYFLD, PLYFLDNO, FLIGHT, NAME) VALUES (?, ?, ?, ?)",
            {fields().plyfld, fields().plyfldno, QString(QChar('A' + k)), QString("Own %1").arg(k)});
    editor->LoadFlightNames();
    EXPECT_EQ(fields().flgt_arry[15], "Own 15");
    // The "Plain" tournament stores no flights, so every slot must go back to its default rather
    // than keep "Own 15".
    createSaved(1, "Plain");
    editor->LoadFlightNames();
    EXPECT_EQ(fields().flgt_arry[0], "A - Flight");
    EXPECT_EQ(fields().flgt_arry[15], "P - Flight");
}

TEST_F(EditorCommands, CommandsWithoutAnOpenerStayDisabled)
{
    createSaved(1);
    addEntry(0, 1);
    editor->DecideWhatsEnabled();
    EXPECT_TRUE(state().playersCommand.enabled);
    EXPECT_TRUE(state().scoresCommand.enabled);

    // Clearing the openers disables their commands at the next DecideWhatsEnabled. Clicking them
    // afterwards opens nothing, as the empty record list confirms.
    registerTournamentScreen(TournamentScreen::ScoreEntry, nullptr);
    registerTournamentScreen(TournamentScreen::Players, nullptr);
    editor->DecideWhatsEnabled();
    EXPECT_FALSE(state().scoresCommand.enabled);
    EXPECT_FALSE(state().playersCommand.enabled);
    EXPECT_FALSE(editor->isCommandAvailable(TournamentScreen::ScoreEntry));
    editor->ScoreButClick(1);
    editor->PlayButClick();
    EXPECT_TRUE(opened.empty());
}

// The screens the editor opens read the handicap boxes as they stand.
TEST_F(EditorCommands, OpenedScreensSeeTheHandicapBoxesAsTheyStand)
{
    createSaved(1);
    state().handicapIndexKind.index = 2;
    state().handicapPercentMen.index = 3;
    state().handicapPercentWomen.index = 5;
    state().handicapOffAverageSlope.checked = true;
    state().flightSecondaryEvent.checked = true;
    state().teamHandicapPercent.index = 4;
    // fields() reflects the combo and check boxes straight away; no save comes between the edits
    // and the read.
    const TournamentFields& seen = editor->fields();
    EXPECT_EQ(seen.hdcpSource, 2);
    EXPECT_EQ(seen.menAllowance, 3);
    EXPECT_EQ(seen.womenAllowance, 5);
    EXPECT_TRUE(seen.hdcpOffAvg);
    EXPECT_TRUE(seen.secFlightCheck);
    EXPECT_EQ(seen.teamHandicapChoice, 4);
}

TEST_F(EditorCommands, CustomRoundHandsItsRoundToThePerHoleEditor)
{
    createSaved(3);
    // Choosing the Custom format for round 2 makes formatChange open the per-hole editor at once,
    // with round 2 in both the round argument and the fields.
    state().formatRows[1].format.index = customFormatIndex(1);
    editor->formatChange(2);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].screen, TournamentScreen::PerHoleFormat);
    EXPECT_EQ(opened[0].round, 2);
    EXPECT_EQ(opened[0].fields.hfrndno, 2);
    EXPECT_EQ(opened[0].fields.frn, 2);
    EXPECT_TRUE(opened[0].fields.enblcust);

    // Stored hole formats keep the Custom choice with its per-hole button; none stored lose the choice.
    editor->perHoleFormatClosed(true);
    EXPECT_EQ(state().formatRows[1].format.index, customFormatIndex(1));
    EXPECT_TRUE(state().formatRows[1].custom.visible);
    editor->perHoleFormatClosed(false);
    // false means nothing was stored: the format goes back to no choice (-1) and the button is
    // hidden.
    EXPECT_EQ(state().formatRows[1].format.index, -1);
    EXPECT_FALSE(state().formatRows[1].custom.visible);
}

} // namespace
} // namespace pinvale

// Secondary events: the event list, adding one through "New Game", their rounds and team size, and deleting them.
#include "tests/setup/tournament/EditorFixture.h"

namespace pinvale {
namespace {

using test::EditorFixture;

// The last item of the game list whenever another secondary event can be added. With the main
// event and seven secondaries the list has nine items and this one is last. An eighth stored game
// takes its place, and a round robin's list never shows it.
const QString kAddItem = "---Add a New Secondary Event---";

// The prompt hook is replaced so that a test can read what the editor asked and choose the answer
// it gets.
class SecondaryEvents : public EditorFixture
{
protected:
    // The two lines of the most recent askAttention prompt. It stays empty until the editor asks
    // something.
    QStringList attention;

    void SetUp() override
    {
        // The base SetUp runs first so that `editor` exists before its hook is replaced.
        EditorFixture::SetUp();
        editor->askAttention = [this](const QString& line1, const QString& line2) {
            attention = {line1, line2};
            // The answer is read from `confirm` at the moment of the call, so a test sets
            // `confirm` before each action that may prompt.
            return confirm;
        };
    }

    // True lets every askAttention prompt go ahead; false makes the editor see the prompt
    // declined.
    bool confirm = true;

    // Stored secondary events up to `count`, named "Side 1" ...
    void storeSecondaries(int count)
    {
        // Counting starts after the games already stored, so only the missing ones are inserted.
        // Each row's TOURN_NO is its game number, and the main event is 0. A count at or below the
        // current one inserts nothing: storeSecondaries(0) after seven only refreshes the list.
        for (int game = fields().numsecondarys + 1; game <= count; ++game)
            run(db,
                "INSERT INTO EVENT (PLYFLD, PLYFLDNO, TOURN_NO, EV_NAME, GM_NAME, PLYERS_PER_TM, NO_ROUNDS, START_ROUND) "
                "VALUES (?, ?, ?, 'Summer Open', ?, 1, 1, 1)",
                {fields().plyfld, fields().plyfldno, game, QString("Side %1").arg(game)});
        // The list is re-read so that gameChoice, numsecondarys and the delete items reflect the
        // rows just inserted.
        editor->FillEventList();
    }

    // This counts every EVENT row, the main event included. For example, a main event with three
    // secondaries gives 4.
    int storedGames() { return db.scalar("SELECT COUNT(*) FROM EVENT").toInt(); }

    // A savable main event of two-player teams, not yet saved.
    void createPairs()
    {
        create();
        makeSavable();
        // Setting a value does not notify the editor by itself. Each change is followed by its
        // handler, as the screen would call it.
        state().playersPerTeam.set(2);
        editor->ED_plyrsChange();
        state().formatRows[0].format.index = 0;
        editor->formatChange(1);
    }
};

TEST_F(SecondaryEvents, TheAddItemFollowsUpToSevenSecondariesAndNeverARoundRobin)
{
    createSaved();
    storeSecondaries(7);
    // Nine items: the main event, "Side 1" to "Side 7", and the add item.
    EXPECT_EQ(state().gameChoice.items.size(), 9);
    EXPECT_EQ(state().gameChoice.items.last(), kAddItem);
    EXPECT_EQ(fields().numsecondarys, 7);

    storeSecondaries(0);
    // The eighth game is inserted directly because storeSecondaries(0) adds nothing. After the
    // refill the list is still nine items long, but it ends with that game and the add item is
    // gone.
    run(db, "INSERT INTO EVENT (PLYFLD, PLYFLDNO, TOURN_NO, GM_NAME) VALUES (?, ?, 8, 'Side 8')",
        {fields().plyfld, fields().plyfldno});
    editor->FillEventList();
    EXPECT_EQ(state().gameChoice.items.size(), 9);
    EXPECT_EQ(state().gameChoice.items.last(), "Side 8");

    NewTournamentAnswers robin;
    robin.date = test::kPlayDay;
    robin.title = "Robin Day";
    robin.roundRobin = true;
    // A round robin tournament replaces the list, leaving only its main event and no add item.
    ASSERT_TRUE(editor->createTournament(robin));
    EXPECT_EQ(state().gameChoice.items, QStringList{"Robin Day"}) << "the main event is named after the tournament";
    state().gameName = "Robin";
    state().roundRobinCourse[0].index = 0;
    editor->Course_RRChange(1);
    ASSERT_TRUE(editor->SaveTheEvent()) << prompts.errors.join('\n').toStdString();
    EXPECT_EQ(state().gameChoice.items, QStringList{"Robin"});
}

TEST_F(SecondaryEvents, CancellingNewGameReturnsToTheMainEvent)
{
    createSaved();
    // An empty optional stands for cancelling the name dialog.
    editor->askNewGameName = [] { return std::optional<QString>(); };
    // Index 1 is the add item here, since no secondary is stored yet.
    editor->ED_GameChg(1);
    EXPECT_EQ(state().gameChoice.index, 0);
    EXPECT_EQ(fields().tourn_no, 0);
    EXPECT_EQ(state().gameName, "Low Net");
    EXPECT_FALSE(state().secondaryLabel);
    EXPECT_TRUE(state().flightsPanel);

    addSecondary("Skins Game");
    EXPECT_EQ(fields().tourn_no, 1);
    EXPECT_EQ(state().gameName, "Skins Game");
    EXPECT_EQ(state().gameNameTone, GameNameTone::Secondary);
    // Only the main event's row exists until the save that follows.
    EXPECT_EQ(storedGames(), 1) << "a new game is stored at its first save";
    ASSERT_TRUE(editor->SaveTheEvent());
    EXPECT_EQ(eventRow(1)["GM_NAME"].toString(), "Skins Game");
}

TEST_F(SecondaryEvents, OnlyTheLastSecondaryOrFromTwoOnAllCanBeDeleted)
{
    createSaved();
    storeSecondaries(1);
    // Item 0 deletes all secondaries and needs at least two of them. Item n deletes the nth
    // secondary and is enabled only for the last one. Items past the count are hidden.
    EXPECT_TRUE(state().deleteSecondary.enabled);
    EXPECT_FALSE(state().deleteSecondaryItem[0].enabled);
    EXPECT_TRUE(state().deleteSecondaryItem[1].enabled);
    EXPECT_EQ(state().deleteSecondaryCaption[1], "Side 1");
    EXPECT_FALSE(state().deleteSecondaryItem[2].visible);

    storeSecondaries(3);
    const auto& items = state().deleteSecondaryItem;
    EXPECT_TRUE(items[0].enabled);
    EXPECT_FALSE(items[1].enabled);
    EXPECT_FALSE(items[2].enabled);
    EXPECT_TRUE(items[3].enabled);
    EXPECT_TRUE(items[3].visible);
    EXPECT_FALSE(items[4].visible);
    EXPECT_EQ(state().deleteSecondaryCaption[3], "Side 3");
}

TEST_F(SecondaryEvents, DeletingTheLastThenAllLeavesTheMainEventAndAListWithoutThem)
{
    createSaved();
    storeSecondaries(3);
    // The enabled state set here decides which of the clicks below act.
    editor->DecideWhatsEnabled();

    confirm = false;
    editor->DelAll1Click(3);
    // The prompt names the game being removed, with three spaces before its quoted name.
    EXPECT_EQ(attention, (QStringList{"You have chosen to remove", "the secondary event   \"Side 3\""}));
    // Four rows remain, the main event and three secondaries, because the answer was no.
    EXPECT_EQ(storedGames(), 4) << "cancelled";

    confirm = true;
    editor->DelAll1Click(2);
    // Item 2 is not the last secondary, so its click removes nothing.
    EXPECT_EQ(storedGames(), 4) << "only the last one can go";
    editor->DelAll1Click(3);
    EXPECT_EQ(storedGames(), 3);
    EXPECT_EQ(state().gameChoice.items, (QStringList{"Low Net", "Side 1", "Side 2", kAddItem}));

    editor->DelAll1Click(0);
    // Item 0's prompt ends with "all secondary events " and its trailing space.
    EXPECT_EQ(attention.last(), "all secondary events ");
    EXPECT_EQ(storedGames(), 1);
    EXPECT_EQ(eventRow()["GM_NAME"].toString(), "Low Net");
    EXPECT_EQ(state().gameChoice.items, (QStringList{"Low Net", kAddItem}));
    // With no secondaries left, the delete menu itself is disabled.
    EXPECT_FALSE(state().deleteSecondary.enabled);
    EXPECT_TRUE(prompts.errors.isEmpty()) << prompts.errors.join('\n').toStdString();
}

TEST_F(SecondaryEvents, ASecondaryEventsRoundsStayWithinTheMainEvent)
{
    // In a one-round tournament a secondary can only start in round 1 and run one round, so both
    // spin boxes are locked.
    createSaved(1);
    addSecondary("Side Bet");
    EXPECT_EQ(state().secondaryStartRound.value, 1);
    EXPECT_FALSE(state().secondaryStartRound.enabled);
    EXPECT_EQ(state().secondaryRounds.value, 1);
    EXPECT_FALSE(state().secondaryRounds.enabled);

    createSaved(4, "Four Rounds");
    addSecondary("Late Bet");
    state().secondaryStartRound.set(3);
    editor->SR_SecChange();
    EXPECT_EQ(state().secondaryRounds.value, 1);
    // Starting in round 3 of four leaves rounds 3 and 4, so the maximum is 4 - 3 + 1 = 2.
    EXPECT_EQ(state().secondaryRounds.maximum, 2);
    EXPECT_TRUE(state().secondaryRounds.enabled);
    state().secondaryStartRound.set(4);
    editor->SR_SecChange();
    // Starting in round 4 leaves a maximum of one round, so the rounds box is disabled.
    EXPECT_FALSE(state().secondaryRounds.enabled) << "starting in the last round";
}

TEST_F(SecondaryEvents, TheTeamSkinsBoxFollowsTheTeamSizeOfTheGameShown)
{
    createPairs();
    ASSERT_TRUE(editor->SaveTheEvent()) << prompts.errors.join('\n').toStdString();
    // The caption is "Team Skins" for teams of two players and "Format Skins" for single players.
    EXPECT_EQ(state().teamSkinsCaption(), "Team Skins");

    addSecondary("Singles");
    ASSERT_EQ(state().playersPerTeam.value, 1);
    EXPECT_EQ(state().teamSkinsCaption(), "Format Skins") << "a new game of single players";
    ASSERT_TRUE(editor->SaveTheEvent()) << prompts.errors.join('\n').toStdString();
    // Switching between the saved games re-reads each one's team size, and the caption follows it.
    editor->ED_GameChg(0);
    EXPECT_EQ(state().teamSkinsCaption(), "Team Skins");
    editor->ED_GameChg(1);
    EXPECT_EQ(state().teamSkinsCaption(), "Format Skins") << "the stored game of single players";
}

TEST_F(SecondaryEvents, AFlightedSecondaryKeepsTheMainEventsTeamSize)
{
    createPairs();
    // Two flights make the main event flighted, which is what binds a flighted secondary to its
    // team size.
    state().flightCount.set(2);
    ASSERT_TRUE(editor->SaveTheEvent()) << prompts.errors.join('\n').toStdString();
    addSecondary("Flighted");
    state().playersPerTeam.set(2);
    editor->ED_plyrsChange();
    state().flightSecondaryEvent.checked = true;
    editor->Sec_FlightChkClick();
    ASSERT_TRUE(state().flightSecondaryEvent.checked);

    const QString refusal = "Cannot create a flighted secondary event with player/team differing from main event";
    state().playersPerTeam.set(3);
    editor->ED_plyrsChange();
    // With the flight box ticked, a different team size is put back to the main event's 2 and the
    // refusal is shown.
    EXPECT_EQ(state().playersPerTeam.value, 2);
    EXPECT_EQ(prompts.shown.last(), refusal);

    state().flightSecondaryEvent.checked = false;
    state().playersPerTeam.set(1);
    editor->ED_plyrsChange();
    state().flightSecondaryEvent.checked = true;
    editor->Sec_FlightChkClick();
    // The opposite order is refused too: a secondary of single players cannot be ticked as
    // flighted.
    EXPECT_FALSE(state().flightSecondaryEvent.checked);
    EXPECT_EQ(prompts.shown.last(), refusal);
}

} // namespace
} // namespace pinvale

// Secondary events: the event list, adding one through "New Game", their rounds and team size, and deleting them.
#include "tests/setup/tournament/EditorFixture.h"

namespace pinvale {
namespace {

using test::EditorFixture;

const QString kAddItem = "---Add a New Secondary Event---";

class SecondaryEvents : public EditorFixture
{
protected:
    QStringList attention;

    void SetUp() override
    {
        EditorFixture::SetUp();
        editor->askAttention = [this](const QString& line1, const QString& line2) {
            attention = {line1, line2};
            return confirm;
        };
    }

    bool confirm = true;

    // Stored secondary events up to `count`, named "Side 1" ...
    void storeSecondaries(int count)
    {
        for (int game = fields().numsecondarys + 1; game <= count; ++game)
            run(db,
                "INSERT INTO EVENT (PLYFLD, PLYFLDNO, TOURN_NO, EV_NAME, GM_NAME, PLYERS_PER_TM, NO_ROUNDS, START_ROUND) "
                "VALUES (?, ?, ?, 'Summer Open', ?, 1, 1, 1)",
                {fields().plyfld, fields().plyfldno, game, QString("Side %1").arg(game)});
        editor->FillEventList();
    }

    int storedGames() { return db.scalar("SELECT COUNT(*) FROM EVENT").toInt(); }

    // A savable main event of two-player teams, not yet saved.
    void createPairs()
    {
        create();
        makeSavable();
        state().PlyrSpin.set(2);
        editor->ED_plyrsChange();
        state().formatRows[0].format.index = 0;
        editor->formatChange(1);
    }
};

TEST_F(SecondaryEvents, TheAddItemFollowsUpToSevenSecondariesAndNeverARoundRobin)
{
    createSaved();
    storeSecondaries(7);
    EXPECT_EQ(state().ED_Gme.items.size(), 9);
    EXPECT_EQ(state().ED_Gme.items.last(), kAddItem);
    EXPECT_EQ(fields().numsecondarys, 7);

    storeSecondaries(0);
    run(db, "INSERT INTO EVENT (PLYFLD, PLYFLDNO, TOURN_NO, GM_NAME) VALUES (?, ?, 8, 'Side 8')",
        {fields().plyfld, fields().plyfldno});
    editor->FillEventList();
    EXPECT_EQ(state().ED_Gme.items.size(), 9);
    EXPECT_EQ(state().ED_Gme.items.last(), "Side 8");

    NewTournamentAnswers robin;
    robin.date = test::kPlayDay;
    robin.title = "Robin Day";
    robin.roundRobin = true;
    ASSERT_TRUE(editor->createTournament(robin));
    EXPECT_EQ(state().ED_Gme.items, QStringList{"Robin Day"}) << "the main event is named after the tournament";
    state().LB_Gme = "Robin";
    state().courseRR[0].index = 0;
    editor->Course_RRChange(1);
    ASSERT_TRUE(editor->SaveTheEvent()) << prompts.errors.join('\n').toStdString();
    EXPECT_EQ(state().ED_Gme.items, QStringList{"Robin"});
}

TEST_F(SecondaryEvents, CancellingNewGameReturnsToTheMainEvent)
{
    createSaved();
    editor->askNewGameName = [] { return std::optional<QString>(); };
    editor->ED_GameChg(1);
    EXPECT_EQ(state().ED_Gme.index, 0);
    EXPECT_EQ(fields().tourn_no, 0);
    EXPECT_EQ(state().LB_Gme, "Low Net");
    EXPECT_FALSE(state().secondaryLabel);
    EXPECT_TRUE(state().flightsPanel);

    addSecondary("Skins Game");
    EXPECT_EQ(fields().tourn_no, 1);
    EXPECT_EQ(state().LB_Gme, "Skins Game");
    EXPECT_EQ(state().gameNameTone, GameNameTone::Secondary);
    EXPECT_EQ(storedGames(), 1) << "a new game is stored at its first save";
    ASSERT_TRUE(editor->SaveTheEvent());
    EXPECT_EQ(eventRow(1)["GM_NAME"].toString(), "Skins Game");
}

TEST_F(SecondaryEvents, OnlyTheLastSecondaryOrFromTwoOnAllCanBeDeleted)
{
    createSaved();
    storeSecondaries(1);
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
    editor->DecideWhatsEnabled();

    confirm = false;
    editor->DelAll1Click(3);
    EXPECT_EQ(attention, (QStringList{"You have chosen to remove", "the secondary event   \"Side 3\""}));
    EXPECT_EQ(storedGames(), 4) << "cancelled";

    confirm = true;
    editor->DelAll1Click(2);
    EXPECT_EQ(storedGames(), 4) << "only the last one can go";
    editor->DelAll1Click(3);
    EXPECT_EQ(storedGames(), 3);
    EXPECT_EQ(state().ED_Gme.items, (QStringList{"Low Net", "Side 1", "Side 2", kAddItem}));

    editor->DelAll1Click(0);
    EXPECT_EQ(attention.last(), "all secondary events ");
    EXPECT_EQ(storedGames(), 1);
    EXPECT_EQ(eventRow()["GM_NAME"].toString(), "Low Net");
    EXPECT_EQ(state().ED_Gme.items, (QStringList{"Low Net", kAddItem}));
    EXPECT_FALSE(state().deleteSecondary.enabled);
    EXPECT_TRUE(prompts.errors.isEmpty()) << prompts.errors.join('\n').toStdString();
}

TEST_F(SecondaryEvents, ASecondaryEventsRoundsStayWithinTheMainEvent)
{
    createSaved(1);
    addSecondary("Side Bet");
    EXPECT_EQ(state().SR_Sec.value, 1);
    EXPECT_FALSE(state().SR_Sec.enabled);
    EXPECT_EQ(state().NOR_Sec.value, 1);
    EXPECT_FALSE(state().NOR_Sec.enabled);

    createSaved(4, "Four Rounds");
    addSecondary("Late Bet");
    state().SR_Sec.set(3);
    editor->SR_SecChange();
    EXPECT_EQ(state().NOR_Sec.value, 1);
    EXPECT_EQ(state().NOR_Sec.maximum, 2);
    EXPECT_TRUE(state().NOR_Sec.enabled);
    state().SR_Sec.set(4);
    editor->SR_SecChange();
    EXPECT_FALSE(state().NOR_Sec.enabled) << "starting in the last round";
}

TEST_F(SecondaryEvents, TheTeamSkinsBoxFollowsTheTeamSizeOfTheGameShown)
{
    createPairs();
    ASSERT_TRUE(editor->SaveTheEvent()) << prompts.errors.join('\n').toStdString();
    EXPECT_EQ(state().teamSkinsCaption(), "Team Skins");

    addSecondary("Singles");
    ASSERT_EQ(state().PlyrSpin.value, 1);
    EXPECT_EQ(state().teamSkinsCaption(), "Format Skins") << "a new game of single players";
    ASSERT_TRUE(editor->SaveTheEvent()) << prompts.errors.join('\n').toStdString();
    editor->ED_GameChg(0);
    EXPECT_EQ(state().teamSkinsCaption(), "Team Skins");
    editor->ED_GameChg(1);
    EXPECT_EQ(state().teamSkinsCaption(), "Format Skins") << "the stored game of single players";
}

TEST_F(SecondaryEvents, AFlightedSecondaryKeepsTheMainEventsTeamSize)
{
    createPairs();
    state().FlightSpin.set(2);
    ASSERT_TRUE(editor->SaveTheEvent()) << prompts.errors.join('\n').toStdString();
    addSecondary("Flighted");
    state().PlyrSpin.set(2);
    editor->ED_plyrsChange();
    state().Sec_FlightChk.checked = true;
    editor->Sec_FlightChkClick();
    ASSERT_TRUE(state().Sec_FlightChk.checked);

    const QString refusal = "Cannot create a flighted secondary event with player/team differing from main event";
    state().PlyrSpin.set(3);
    editor->ED_plyrsChange();
    EXPECT_EQ(state().PlyrSpin.value, 2);
    EXPECT_EQ(prompts.shown.last(), refusal);

    state().Sec_FlightChk.checked = false;
    state().PlyrSpin.set(1);
    editor->ED_plyrsChange();
    state().Sec_FlightChk.checked = true;
    editor->Sec_FlightChkClick();
    EXPECT_FALSE(state().Sec_FlightChk.checked);
    EXPECT_EQ(prompts.shown.last(), refusal);
}

} // namespace
} // namespace pinvale

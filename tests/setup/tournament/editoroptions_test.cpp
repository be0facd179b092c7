// Skins, junk, handicap allowances and the other options of a game as they depend on each other.
#include "tests/setup/tournament/EditorFixture.h"

namespace pinvale {
namespace {

using test::EditorFixture;

struct TeamHandicapCase
{
    int stored;
    QString shown;
};

class TeamHandicapLoad : public EditorFixture, public ::testing::WithParamInterface<TeamHandicapCase>
{
};

TEST_P(TeamHandicapLoad, StoredPercentShowsItsItemOrFull)
{
    createSaved();
    state().PlyrSpin.set(2);
    editor->ED_plyrsChange();
    state().formatRows[0].format.index = 10; // "Team Score Net" shows the team handicap
    editor->formatChange(1);
    ASSERT_TRUE(editor->SaveTheEvent()) << prompts.errors.join('\n').toStdString();
    run(db, "UPDATE EVENT SET TMCAP_PCENT = ?", {GetParam().stored});
    reopen();
    EXPECT_EQ(state().THCombo.text(), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(Percents, TeamHandicapLoad,
                         ::testing::Values(TeamHandicapCase{70, "70 %"}, TeamHandicapCase{75, "75 %"},
                                           TeamHandicapCase{95, "95%"}, TeamHandicapCase{100, "Full"},
                                           TeamHandicapCase{72, "Full"}),
                         [](const ::testing::TestParamInfo<TeamHandicapCase>& info) {
                             return "Stored" + std::to_string(info.param.stored);
                         });

class EditorOptions : public EditorFixture
{
protected:
    // A main event over three tee groups.
    void threeGroups()
    {
        createSaved();
        state().MultCB.checked = true;
        editor->MultCBClick();
        state().CourseQuantity.set(3);
        editor->CourseQuantityChange();
        state().course[1][0].index = 1;
        state().course[2][0].index = 0;
    }
};

TEST_F(EditorOptions, JunkNeedsASkinsBoxAndNetAndHalfNetExcludeEachOther)
{
    createSaved();
    editor->SkinchkClick();
    EXPECT_FALSE(state().JunkBox.enabled);
    state().SkinChk1.checked = true;
    editor->SkinchkClick(1);
    EXPECT_TRUE(state().JunkBox.enabled);
    state().JunkBox.checked = true;

    state().Skinchk2.checked = true;
    editor->SkinchkClick(2);
    state().Skinchk3.checked = true;
    editor->SkinchkClick(3);
    EXPECT_FALSE(state().Skinchk2.checked);
    state().Skinchk2.checked = true;
    editor->SkinchkClick(2);
    EXPECT_FALSE(state().Skinchk3.checked);

    state().SkinChk1.checked = state().Skinchk2.checked = false;
    editor->SkinchkClick(1);
    EXPECT_FALSE(state().JunkBox.checked);
    EXPECT_FALSE(state().JunkBox.enabled);
}

TEST_F(EditorOptions, HalfNetIsLockedWhileNetAndHalfNetRowCountsDiffer)
{
    createSaved();
    run(db, "UPDATE EVENT SET NETSKINS = 2, SKINS = 1");
    run(db, "INSERT INTO SCORES (PLYFLD, PLYFLDNO, PLYERID, RNDNO, NET) VALUES (?, ?, 5, 1, 1)",
        {fields().plyfld, fields().plyfldno});
    reopen();
    EXPECT_FALSE(state().Skinchk3.checked);
    EXPECT_FALSE(state().Skinchk3.enabled);
    EXPECT_FALSE(state().JunkBox.enabled) << "junk waits for equal counts too";

    run(db, "INSERT INTO SCORES (PLYFLD, PLYFLDNO, PLYERID, RNDNO, NET) VALUES (?, ?, 5, 1, 2)",
        {fields().plyfld, fields().plyfldno});
    reopen();
    EXPECT_TRUE(state().Skinchk3.checked);
    EXPECT_TRUE(state().Skinchk3.enabled);
}

TEST_F(EditorOptions, ParBetterWithSeveralGroupsSpansTeesAndUntickingTheSpanClearsBothJunkBoxes)
{
    threeGroups();
    state().SkinChk1.checked = true;
    editor->SkinchkClick(1);
    state().TSkinChk.checked = true;
    editor->TSkinChkClick();
    state().ParBet.checked = true;
    editor->JunkBoxClick();
    EXPECT_TRUE(state().skin_spanCB.checked);
    state().JunkBox.checked = state().TJunkChk.checked = true;

    state().skin_spanCB.checked = false;
    editor->skin_spanCBClick();
    EXPECT_FALSE(state().JunkBox.checked);
    EXPECT_FALSE(state().JunkBox.enabled);
    EXPECT_FALSE(state().TJunkChk.checked);
    EXPECT_FALSE(state().TJunkChk.enabled);

    editor->setSkinsSpanTees(true); // as the results form sets it
    EXPECT_TRUE(state().JunkBox.enabled);
    EXPECT_TRUE(state().TJunkChk.enabled);
    ASSERT_TRUE(editor->SaveTheEvent()) << prompts.errors.join('\n').toStdString();
    EXPECT_EQ(eventRow()["SKIN_SPAN_TEE"].toInt(), 1);
    EXPECT_EQ(eventRow()["PARBETTER"].toInt(), 1);
}

TEST_F(EditorOptions, TeamGroupCaptionFollowsTheTeamSizeAndClearsTeamSkins)
{
    createSaved();
    EXPECT_EQ(state().teamSkinsCaption(), "Format Skins");
    state().TSkinChk.checked = true;
    editor->TSkinChkClick();
    state().TJunkChk.checked = true;
    state().PlyrSpin.set(2);
    editor->ED_plyrsChange();
    EXPECT_EQ(state().teamSkinsCaption(), "Team Skins");
    EXPECT_FALSE(state().TSkinChk.checked);
    EXPECT_FALSE(state().TJunkChk.checked);
    EXPECT_FALSE(state().TJunkChk.enabled);
    state().PlyrSpin.set(1);
    editor->ED_plyrsChange();
    EXPECT_EQ(state().teamSkinsCaption(), "Format Skins");
}

TEST_F(EditorOptions, TheMensAllowanceSetsTheWomensWhichCanThenDiffer)
{
    createSaved();
    EXPECT_EQ(state().CapCombo.text(), "Full");
    EXPECT_EQ(state().CapWCombo.text(), "Full");
    state().CapCombo.choose(2);
    editor->CapComboChange();
    EXPECT_EQ(state().CapWCombo.text(), "90 %");
    state().CapWCombo.choose(5);
    ASSERT_TRUE(editor->SaveTheEvent());
    EXPECT_EQ(eventRow()["HDCP_PCT"].toInt(), 2);
    EXPECT_EQ(eventRow()["HDCP_PCT_W"].toInt(), 5);
    reopen();
    EXPECT_EQ(state().CapCombo.index, 2) << "loading sets both as stored";
    EXPECT_EQ(state().CapWCombo.index, 5);
}

} // namespace
} // namespace pinvale

// Skins, junk, handicap allowances and the other options of a game as they depend on each other.
#include "tests/setup/tournament/EditorFixture.h"

namespace pinvale {
namespace {

using test::EditorFixture;

struct TeamHandicapCase
{
    // The TMCAP_PCENT value written straight into the row.
    int stored;
    // The text the team handicap combo shows after reopening.
    QString shown;
};

class TeamHandicapLoad : public EditorFixture, public ::testing::WithParamInterface<TeamHandicapCase>
{
};

TEST_P(TeamHandicapLoad, StoredPercentShowsItsItemOrFull)
{
    createSaved();
    // Two players per team brings in the team handicap control that this case checks.
    state().playersPerTeam.set(2);
    editor->ED_plyrsChange();
    state().formatRows[0].format.index = 10; // "Team Score Net" shows the team handicap
    editor->formatChange(1);
    ASSERT_TRUE(editor->SaveTheEvent()) << prompts.errors.join('\n').toStdString();
    // Writes the percent after the editor's own save, so reopening loads this value instead of one
    // chosen in the combo.
    run(db, "UPDATE EVENT SET TMCAP_PCENT = ?", {GetParam().stored});
    reopen();
    EXPECT_EQ(state().teamHandicapPercent.text(), GetParam().shown);
}

// 70, 75 and 95 show their own items, with the spacing as stored in the list ("95%" has no space).
// 100 shows Full, and 72, which has no item, shows Full too.
INSTANTIATE_TEST_SUITE_P(Percents, TeamHandicapLoad,
                         ::testing::Values(TeamHandicapCase{70, "70 %"}, TeamHandicapCase{75, "75 %"},
                                           TeamHandicapCase{95, "95%"}, TeamHandicapCase{100, "Full"},
                                           TeamHandicapCase{72, "Full"}),
                         [](const ::testing::TestParamInfo<TeamHandicapCase>& info) {
                             // Names each case after its stored value, for example Stored72.
                             return "Stored" + std::to_string(info.param.stored);
                         });

class EditorOptions : public EditorFixture
{
protected:
    // A main event over three tee groups.
    void threeGroups()
    {
        createSaved();
        state().multipleCourses.checked = true;
        editor->MultCBClick();
        state().coursesPerRound.set(3);
        editor->CourseQuantityChange();
        state().course[1][0].index = 1;
        state().course[2][0].index = 0;
    }
};

TEST_F(EditorOptions, JunkNeedsASkinsBoxAndNetAndHalfNetExcludeEachOther)
{
    createSaved();
    // With no skins box ticked, junk stays disabled.
    editor->SkinchkClick();
    EXPECT_FALSE(state().junk.enabled);
    state().grossSkins.checked = true;
    editor->SkinchkClick(1);
    EXPECT_TRUE(state().junk.enabled);
    state().junk.checked = true;

    state().netSkins.checked = true;
    editor->SkinchkClick(2);
    state().halfNetSkins.checked = true;
    // Net and half-net cannot both be ticked: ticking half-net unticks net, and the reverse below
    // unticks half-net.
    editor->SkinchkClick(3);
    EXPECT_FALSE(state().netSkins.checked);
    state().netSkins.checked = true;
    editor->SkinchkClick(2);
    EXPECT_FALSE(state().halfNetSkins.checked);

    // Half-net was already unticked above, so clearing gross and net leaves no skins box. Junk is
    // then unticked and disabled.
    state().grossSkins.checked = state().netSkins.checked = false;
    editor->SkinchkClick(1);
    EXPECT_FALSE(state().junk.checked);
    EXPECT_FALSE(state().junk.enabled);
}

TEST_F(EditorOptions, HalfNetIsLockedWhileNetAndHalfNetRowCountsDiffer)
{
    createSaved();
    // NETSKINS 2 is the stored half-net choice. The one score row with NET 1 and none with NET 2
    // makes the counts differ, so on loading half-net is unticked and locked.
    run(db, "UPDATE EVENT SET NETSKINS = 2, SKINS = 1");
    run(db, "INSERT INTO SCORES (PLYFLD, PLYFLDNO, PLYERID, RNDNO, NET) VALUES (?, ?, 5, 1, 1)",
        {fields().plyfld, fields().plyfldno});
    reopen();
    EXPECT_FALSE(state().halfNetSkins.checked);
    EXPECT_FALSE(state().halfNetSkins.enabled);
    EXPECT_FALSE(state().junk.enabled) << "junk waits for equal counts too";

    // A second row with NET 2 makes one of each, so half-net loads ticked and enabled.
    run(db, "INSERT INTO SCORES (PLYFLD, PLYFLDNO, PLYERID, RNDNO, NET) VALUES (?, ?, 5, 1, 2)",
        {fields().plyfld, fields().plyfldno});
    reopen();
    EXPECT_TRUE(state().halfNetSkins.checked);
    EXPECT_TRUE(state().halfNetSkins.enabled);
}

TEST_F(EditorOptions, ParBetterWithSeveralGroupsSpansTeesAndUntickingTheSpanClearsBothJunkBoxes)
{
    threeGroups();
    state().grossSkins.checked = true;
    editor->SkinchkClick(1);
    state().teamSkins.checked = true;
    editor->TSkinChkClick();
    // With several tee groups, ticking par-better also ticks the span-tees box.
    state().parBetter.checked = true;
    editor->JunkBoxClick();
    EXPECT_TRUE(state().skinsSpanTees.checked);
    state().junk.checked = state().teamJunk.checked = true;

    state().skinsSpanTees.checked = false;
    // Unticking the span unticks and disables both the junk box and the team junk box.
    editor->skin_spanCBClick();
    EXPECT_FALSE(state().junk.checked);
    EXPECT_FALSE(state().junk.enabled);
    EXPECT_FALSE(state().teamJunk.checked);
    EXPECT_FALSE(state().teamJunk.enabled);

    // Setting the span through the setter, as the results form does, enables both junk boxes again
    // without ticking them.
    editor->setSkinsSpanTees(true); // as the results form sets it
    EXPECT_TRUE(state().junk.enabled);
    EXPECT_TRUE(state().teamJunk.enabled);
    ASSERT_TRUE(editor->SaveTheEvent()) << prompts.errors.join('\n').toStdString();
    EXPECT_EQ(eventRow()["SKIN_SPAN_TEE"].toInt(), 1);
    EXPECT_EQ(eventRow()["PARBETTER"].toInt(), 1);
}

TEST_F(EditorOptions, TeamGroupCaptionFollowsTheTeamSizeAndClearsTeamSkins)
{
    createSaved();
    // With one player per team the team box is captioned "Format Skins"; two players turn it into
    // "Team Skins" and clear its ticks.
    EXPECT_EQ(state().teamSkinsCaption(), "Format Skins");
    state().teamSkins.checked = true;
    editor->TSkinChkClick();
    state().teamJunk.checked = true;
    state().playersPerTeam.set(2);
    editor->ED_plyrsChange();
    EXPECT_EQ(state().teamSkinsCaption(), "Team Skins");
    EXPECT_FALSE(state().teamSkins.checked);
    EXPECT_FALSE(state().teamJunk.checked);
    EXPECT_FALSE(state().teamJunk.enabled);
    state().playersPerTeam.set(1);
    editor->ED_plyrsChange();
    EXPECT_EQ(state().teamSkinsCaption(), "Format Skins");
}

TEST_F(EditorOptions, TheMensAllowanceSetsTheWomensWhichCanThenDiffer)
{
    createSaved();
    EXPECT_EQ(state().handicapPercentMen.text(), "Full");
    EXPECT_EQ(state().handicapPercentWomen.text(), "Full");
    // Choosing the men's allowance copies the same item into the women's combo. That women's
    // choice is then changed on its own.
    state().handicapPercentMen.choose(2);
    editor->CapComboChange();
    EXPECT_EQ(state().handicapPercentWomen.text(), "90 %");
    state().handicapPercentWomen.choose(5);
    ASSERT_TRUE(editor->SaveTheEvent());
    EXPECT_EQ(eventRow()["HDCP_PCT"].toInt(), 2);
    EXPECT_EQ(eventRow()["HDCP_PCT_W"].toInt(), 5);
    reopen();
    // The two combos load independently from their own columns, so a saved difference survives a
    // reopen.
    EXPECT_EQ(state().handicapPercentMen.index, 2) << "loading sets both as stored";
    EXPECT_EQ(state().handicapPercentWomen.index, 5);
}

} // namespace
} // namespace pinvale

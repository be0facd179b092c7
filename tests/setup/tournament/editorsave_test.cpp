// Saving and loading the game shown: the checks in order with their messages, what a save writes, and how stored
// values load back.
#include "setup/tournament/EventRepository.h"
#include "setup/tournament/FormatCodes.h"
#include "tests/setup/tournament/EditorFixture.h"

#include <functional>

namespace pinvale {
namespace {

using test::EditorFixture;

class EditorSave : public EditorFixture
{
protected:
    // Loads the stored row for game number game of the current tournament; game 0 is the main
    // event. It returns nothing if no row exists.
    std::optional<EventRecord> storedRow(int game = 0)
    {
        return EventRepository(db.dm()).load(currentKey(), game);
    }
};

struct RefusalCase
{
    const char* name;
    std::function<void(EditorState&)> change;
    // An empty message means the save goes through and no error is shown.
    QString message; // empty: the save goes through
    // Which control started the save. The Events button skips the event-name check.
    TournamentEditor::SaveSender sender = TournamentEditor::SaveSender::Other;
};

TEST_F(EditorSave, ChecksRunInOrderAndARefusedSaveLeavesTheRowUnchanged)
{
    // A league with ID 0 is committed before the editor opens, so index 0 in the league choice
    // refers to it.
    run(db, "INSERT INTO LEAGUE (ID, NAME, MFORMAT) VALUES (0, 'Tuesday', 1)");
    db.dm().commitRetaining();
    openEditor();
    // Three rounds, so the round-3 course is checked while round 4, which is not played, is not.
    createSaved(3);
    // Each case starts from the same valid state and makes one change, so exactly one check fails;
    // the expected message names which one.
    const std::vector<RefusalCase> cases{
        {"two letters", [](EditorState& s) { s.tournamentName = "Ab"; },
         "Invalid tournament name. Must be at least 3 characters in length."},
        {"five blanks", [](EditorState& s) { s.tournamentName = "     "; },
         "Invalid tournament name. Must be at least 3 characters in length."},
        {"short event name", [](EditorState& s) { s.gameName = "Lo"; },
         "Invalid event name. Must be at least 3 characters in length."},
        {"event name from the list's marker", [](EditorState& s) { s.gameName = "<-Add"; }, "Invalid event name."},
        {"Events skips the event-name check", [](EditorState& s) { s.gameName = "Lo"; }, "",
         TournamentEditor::SaveSender::EventsButton},
        {"no date", [](EditorState& s) { s.tournamentDate.clear(); }, "Must enter a valid tournament date."},
        {"no round-3 course", [](EditorState& s) { s.course[0][2].index = -1; }, "Must select course."},
        {"round 4 is not played", [](EditorState& s) { s.course[0][3].index = -1; }, ""},
        {"group 2 missing",
         [](EditorState& s) {
             // Group 2 gets courses for rounds 1 and 2 only, leaving its round 3 empty.
             s.multipleCourses.checked = true;
             s.course[1][0].index = s.course[1][1].index = 1;
         },
         "Must select Group #2 courses."},
        {"group 3 missing",
         [](EditorState& s) {
             // Group 2 is filled for all three rounds, so the group-3 check is the first to fail.
             s.multipleCourses.checked = true;
             s.coursesPerRound.set(3);
             for (int r = 0; r < 3; ++r)
                 s.course[1][r].index = 1;
         },
         "Must select Group #3 courses"},
        {"no format in round 2", [](EditorState& s) { s.formatRows[1].format.index = -1; }, "Must select format."},
        {"league round without a league",
         [](EditorState& s) {
             s.leagueRound.checked = true;
             s.leagueChoice.index = -1;
         },
         "Must choose which League or uncheck \"League Round\"."},
        {"league round 0",
         [](EditorState& s) {
             s.leagueRound.checked = true;
             s.leagueChoice.index = 0;
             s.leagueRoundNumber.value = 0;
         },
         "Must select which League Round. Zero is invalid round number!"},
    };
    // A snapshot of the state that passes every check; each case is restored to it first, so one
    // case's change cannot leak into the next.
    const EditorState valid = state();
    for (const RefusalCase& c : cases) {
        SCOPED_TRACE(c.name);
        state() = valid;
        const std::optional<EventRecord> before = storedRow();
        prompts.errors.clear();
        c.change(state());
        // Kept so the test can show that a refused save leaves the controls as typed rather than
        // reloading them.
        const EditorState typed = state();
        const bool saved = editor->SaveTheEvent(c.sender);
        EXPECT_EQ(saved, c.message.isEmpty());
        // Exactly one error for a refusal, and none when the save goes through.
        EXPECT_EQ(prompts.errors, c.message.isEmpty() ? QStringList() : QStringList{c.message});
        if (!saved) {
            EXPECT_EQ(storedRow(), before);
            EXPECT_EQ(state().tournamentName, typed.tournamentName) << "the controls stay as the user left them";
            EXPECT_EQ(state().course[0][2].index, typed.course[0][2].index);
        }
    }
}

// No tournament was created or chosen, so a typed name alone is still refused with the name
// message and Players stays disabled.
TEST_F(EditorSave, WithNothingChosenEvenATypedNameIsRefused)
{
    state().tournamentName = "Typed Name";
    EXPECT_FALSE(editor->SaveTheEvent());
    EXPECT_EQ(prompts.errors, QStringList{"Invalid tournament name. Must be at least 3 characters in length."});
    EXPECT_FALSE(state().playersCommand.enabled);
}

TEST_F(EditorSave, EveryControlRoundTripsThroughItsColumn)
{
    // The sponsor setting is made before openEditor, so the editor is built with it and the
    // sponsor box below can be stored.
    settings.sponsor_id = 4;
    openEditor();
    createSaved(2);
    EditorState& s = state();
    s.playersPerTeam.set(2);
    editor->ED_plyrsChange();
    s.mainRounds.set(2);
    editor->NOR_Change();
    s.formatRows[0].format.index = 3; // "1 Ball Gross Points/Quota"
    editor->formatChange(1);
    s.formatRows[0].points.index = 2;
    s.formatRows[0].quota.checked = true;
    editor->quotaClick(1);
    s.formatRows[1].format.index = 10; // "Team Score Net"
    editor->formatChange(2);
    // Team handicap item 6 is stored as the percent 70, and quota base item 4 as 34, as the
    // expectations below read back.
    s.teamHandicapPercent.index = 6;
    s.quotaBase.index = 4;
    s.flightCount.set(3);
    s.nineHoleRounds.checked = true;
    editor->CheckBox1Click();
    s.backNine[1].checked = true;
    // Three tee groups; group 2 gets course index 1 and group 3 course index 2 in rounds 1 and 2.
    s.multipleCourses.checked = true;
    editor->MultCBClick();
    s.coursesPerRound.set(3);
    editor->CourseQuantityChange();
    for (int g = 1; g < 3; ++g)
        for (int r = 0; r < 2; ++r)
            s.course[g][r].index = g;
    s.skinsSpanTees.checked = true;
    s.grossSkins.checked = true;
    editor->SkinchkClick(1);
    s.halfNetSkins.checked = true;
    editor->SkinchkClick(3);
    s.junk.checked = s.parBetter.checked = s.validateSkins.checked = true;
    s.grossPlay.checked = s.netPlay.checked = true;
    s.teamSkins.checked = true;
    editor->TSkinChkClick();
    s.teamJunk.checked = true;
    s.flightVsFlightOnly.checked = true;
    s.handicapIndexKind.index = 1;
    s.handicapPercentMen.index = 2;
    editor->CapComboChange();
    s.handicapPercentWomen.index = 3;
    s.postForHandicaps.checked = false;
    s.handicapOffAverageSlope.checked = true;
    s.useSponsor.checked = true;
    // Ticked and enabled is stored as BLIND 2, the value for a requested draw (see the team-draw
    // test).
    s.teamDraw = {.checked = true, .enabled = true};
    ASSERT_TRUE(editor->SaveTheEvent()) << prompts.errors.join('\n').toStdString();

    const QVariantMap row = eventRow();
    EXPECT_EQ(row["PLYERS_PER_TM"].toInt(), 2);
    EXPECT_EQ(row["R1_FORMAT"].toInt(), CalcFmt(2000, 3, 3, true));
    EXPECT_EQ(row["R2_FORMAT"].toInt(), 2010);
    // Round 3 is not played, so it stores the no-format code made from the argument 2.
    EXPECT_EQ(row["R3_FORMAT"].toInt(), noFormatCode(2));
    EXPECT_EQ(row["TMCAP_PCENT"].toInt(), 70);
    EXPECT_EQ(row["QUOTABASE"].toInt(), 34);
    EXPECT_EQ(row["MULT_COURSE"].toInt(), 3);
    EXPECT_EQ(row["Y2_COURSE"].toInt(), 3);
    EXPECT_EQ(row["Z1_COURSE"].toInt(), -1);
    // NETSKINS 2 records half-net. It was ticked after gross, with net left unticked.
    EXPECT_EQ(row["NETSKINS"].toInt(), 2);
    EXPECT_EQ(row["F_OR_B2"].toInt(), 1);
    EXPECT_EQ(row["BLIND"].toInt(), 2);
    EXPECT_EQ(row["POST_SCORES"].toInt(), 0);
    // Saving also copies the quota base choice into settings.
    EXPECT_EQ(settings.quotabaseindex, 4);
    EXPECT_EQ(fields().main_mc, 3);
    EXPECT_EQ(fields().theformat[1], 2010);
    // The current tournament's course ids are updated by the save itself, not only the row.
    EXPECT_EQ(fields().courseIds[1][2], 3) << "the current tournament shows round 2, group 3";

    const EditorState saved = state();
    // Reloads from the row, so every expectation below shows that the column round-trips and not
    // just that the controls kept their values.
    reopen();
    ASSERT_TRUE(state().tournamentNameShown);
    const EditorState& l = state();
    EXPECT_EQ(l.tournamentName, "Summer Open");
    EXPECT_EQ(l.gameName, "Low Net");
    EXPECT_EQ(l.playersPerTeam.value, 2);
    EXPECT_EQ(l.mainRounds.value, 2);
    EXPECT_EQ(l.flightCount.value, 3);
    for (int j = 0; j < 2; ++j) {
        EXPECT_EQ(l.formatRows[j].format.index, saved.formatRows[j].format.index) << j;
        EXPECT_EQ(l.formatRows[j].points.index, saved.formatRows[j].points.index) << j;
        EXPECT_EQ(l.formatRows[j].quota.checked, saved.formatRows[j].quota.checked) << j;
    }
    EXPECT_TRUE(l.teamHdcpPanel);
    EXPECT_EQ(l.teamHandicapPercent.index, 6);
    EXPECT_EQ(l.quotaBase.index, 4);
    EXPECT_TRUE(l.nineHoleRounds.checked);
    EXPECT_TRUE(l.backNine[1].checked && l.backNine[1].visible);
    EXPECT_TRUE(l.multipleCourses.checked);
    EXPECT_EQ(l.coursesPerRound.value, 3);
    for (int g = 0; g < kTeeGroupCount; ++g)
        for (int r = 0; r < kRoundCount; ++r)
            EXPECT_EQ(l.course[g][r].index, saved.course[g][r].index) << g << "/" << r;
    EXPECT_TRUE(l.skinsSpanTees.checked);
    // Walks the boxes through pointers to members; each one was ticked before the save and must
    // load ticked.
    for (auto box : {&EditorState::grossSkins, &EditorState::halfNetSkins, &EditorState::junk, &EditorState::parBetter,
                     &EditorState::validateSkins, &EditorState::grossPlay, &EditorState::netPlay, &EditorState::teamSkins,
                     &EditorState::teamJunk, &EditorState::flightVsFlightOnly, &EditorState::handicapOffAverageSlope, &EditorState::useSponsor,
                     &EditorState::teamDraw})
        EXPECT_TRUE((l.*box).checked);
    // Net stays unticked because half-net was chosen and the two exclude each other.
    EXPECT_FALSE(l.netSkins.checked);
    EXPECT_FALSE(l.postForHandicaps.checked);
    EXPECT_EQ(l.handicapIndexKind.index, 1);
    EXPECT_EQ(l.handicapPercentMen.index, 2);
    EXPECT_EQ(l.handicapPercentWomen.index, 3);
    EXPECT_EQ(fields().main_blind, 2);
}

TEST_F(EditorSave, SecondaryFromRoundTwoWritesItsOwnRoundsAndLeavesRoundOne)
{
    createSaved(3);
    // Adding a secondary makes it game 1 and the game being shown.
    addSecondary("Skins Game");
    ASSERT_EQ(fields().tourn_no, 1);
    EXPECT_EQ(state().gameName, "Skins Game");
    state().secondaryStartRound.set(2);
    editor->SR_SecChange();
    state().secondaryRounds.set(2);
    editor->NOR_Change();
    state().formatRows[0].format.index = 1;
    state().formatRows[1].format.index = 0;
    ASSERT_TRUE(editor->SaveTheEvent()) << prompts.errors.join('\n').toStdString();
    // Changes round 1 directly between the two saves. That it is still 777 after the second save
    // shows a secondary starting at round 2 never writes R1.
    run(db, "UPDATE EVENT SET R1_FORMAT = 777 WHERE TOURN_NO = 1");
    ASSERT_TRUE(editor->SaveTheEvent());

    const QVariantMap row = eventRow(1);
    EXPECT_EQ(row["START_ROUND"].toInt(), 2);
    EXPECT_EQ(row["R1_FORMAT"].toInt(), 777);
    // The secondary's first format row goes to R2 and its second to R3, because it starts at round
    // 2.
    EXPECT_EQ(row["R2_FORMAT"].toInt(), 1001);
    EXPECT_EQ(row["R3_FORMAT"].toInt(), 1000);
    for (const char* column : {"R4_FORMAT", "R5_FORMAT", "R6_FORMAT"})
        EXPECT_EQ(row[column].toInt(), noFormatCode(1)) << column;
    EXPECT_EQ(row["EV_NAME"].toString(), "Summer Open");
    // A secondary carries the main event's name and no league.
    EXPECT_EQ(row["LEAGUE"].toInt(), NO_LEAGUE);
    EXPECT_EQ(fields().numsecondarys, 1);
    EXPECT_EQ(state().gameChoice.items.last(), "---Add a New Secondary Event---");
    // The main event's copy of the round count is not disturbed by the secondary's two rounds.
    EXPECT_EQ(fields().main_rnds, 3) << "the main event's copies stay";
}

TEST_F(EditorSave, TeamDrawStoresPendingNoneOrKeepsAMadeDraw)
{
    createSaved(1);
    struct Case
    {
        const char* name;
        int stored;
        CheckControl box;
        int expected;
    };
    // The stored value and the box state together decide what is written. Ticked and enabled
    // requests a draw (2), unticked clears it (0), and a ticked but locked box keeps an existing
    // draw (1).
    const std::vector<Case> cases{
        {"ticked and enabled requests a draw", 0, {.checked = true, .enabled = true}, 2},
        {"unticked clears it", 1, {.checked = false, .enabled = true}, 0},
        {"a made draw under a locked box stays made", 1, {.checked = true, .enabled = false}, 1},
    };
    for (const Case& c : cases) {
        // Each case sets the stored value first, because the locked-box case depends on what was
        // stored before.
        run(db, "UPDATE EVENT SET BLIND = ?", {c.stored});
        state().teamDraw = c.box;
        ASSERT_TRUE(editor->SaveTheEvent());
        EXPECT_EQ(eventRow()["BLIND"].toInt(), c.expected) << c.name;
        EXPECT_EQ(fields().main_blind, c.expected) << c.name;
    }
}

TEST_F(EditorSave, SingleGroupAfterSeveralBringsTheGroupCountBackToOne)
{
    createSaved(1);
    state().multipleCourses.checked = true;
    editor->MultCBClick();
    state().course[1][0].index = 1;
    // A ratings adjustment set directly, outside the editor, while there are two tee groups.
    run(db, "UPDATE EVENT SET RAT_ADJ = 1");
    ASSERT_TRUE(editor->SaveTheEvent());
    EXPECT_EQ(fields().main_mc, 2);
    // With several groups the adjustment is kept through the save.
    EXPECT_EQ(eventRow()["RAT_ADJ"].toInt(), 1) << "kept with several groups";

    state().multipleCourses.checked = false;
    // Going back to one group resets the group counts in the fields and zeroes RAT_ADJ in the row.
    editor->MultCBClick();
    ASSERT_TRUE(editor->SaveTheEvent());
    EXPECT_EQ(fields().main_mc, 1);
    EXPECT_EQ(fields().glob_CourseQuantity, 1);
    EXPECT_EQ(eventRow()["MULT_COURSE"].toInt(), 1);
    EXPECT_EQ(eventRow()["RAT_ADJ"].toInt(), 0);
}

TEST_F(EditorSave, StoredNullsAndStrayValuesLoadAsDefaults)
{
    createSaved(1);
    // Each value is either null or has no matching control item. The expectations below show what
    // each loads as.
    run(db, "UPDATE EVENT SET PLYERS_PER_TM = 9, NO_ROUNDS = NULL, POST_SCORES = NULL, TMCAP_PCENT = 72, "
            "QUOTABASE = 0, R1_COURSE = 99, R1_FORMAT = 1099, HDCP_PCT = 12, FLIGHTS = NULL");
    reopen();
    const EditorState& s = state();
    // Nine players per team loads as 5. Null rounds and null flights load as 1, and null
    // POST_SCORES loads as ticked.
    EXPECT_EQ(s.playersPerTeam.value, 5);
    EXPECT_EQ(s.mainRounds.value, 1);
    EXPECT_TRUE(s.postForHandicaps.checked);
    // A percent with no item (72) and a quota base of 0 both load as item 0. An unknown course or
    // format loads as no choice (-1).
    EXPECT_EQ(s.teamHandicapPercent.index, 0);
    EXPECT_EQ(s.quotaBase.index, 0);
    EXPECT_EQ(s.course[0][0].index, -1);
    EXPECT_EQ(s.formatRows[0].format.index, -1);
    EXPECT_EQ(s.handicapPercentMen.index, 0);
    EXPECT_EQ(s.flightCount.value, 1);
    // Loading only fills the controls; the row keeps its stray value until a save.
    EXPECT_EQ(eventRow()["PLYERS_PER_TM"].toInt(), 9) << "nothing is written until the user saves";
}

TEST_F(EditorSave, NineHoleMainEventKeepsItsResultsOptions)
{
    createSaved(1);
    // Nine-hole results options with no control checked here are still kept through a save.
    run(db, "UPDATE EVENT SET NINER = 1, F_OR_B1 = 1, FBNINES = 1, TRUNKDOLL = 2, ROUNDDOLL = 1, RP_RESULTS = 1");
    reopen();
    EXPECT_TRUE(state().nineHoleRounds.checked);
    EXPECT_TRUE(state().backNine[0].checked);
    ASSERT_TRUE(editor->SaveTheEvent());
    const QVariantMap row = eventRow();
    EXPECT_EQ(row["FBNINES"].toInt(), 1);
    EXPECT_EQ(row["TRUNKDOLL"].toInt(), 2);
    EXPECT_EQ(row["ROUNDDOLL"].toInt(), 1);
    EXPECT_EQ(row["RP_RESULTS"].toInt(), 1);
}

TEST_F(EditorSave, UnchosenQuotaBaseSavesZero)
{
    createSaved(1);
    // No quota base chosen is stored as 0, not -1.
    state().quotaBase.index = -1;
    ASSERT_TRUE(editor->SaveTheEvent());
    EXPECT_EQ(eventRow()["QUOTABASE"].toInt(), 0);
}

// Another machine saves the same game meanwhile (its statements through a second connection): a save writes only
// what this editor changed, so the other's change of another field stays; a save meeting the other's change of the
// same field is told, and the answer decides what the editor shows and what its next save writes. (Connections to a
// local file read a snapshot: each step begins with the commit every command ends with.)
TEST_F(EditorSave, ASaveKeepsAnotherMachinesChangesAndIsToldWhenItMeetsOne)
{
    createSaved();
    // Commits so the second connection sees the newly created row.
    ASSERT_TRUE(db.dm().commitRenewing());
    test::TestDatabase other(db.file(), {"SYSDBA", QString()});
    // Commits before and after the update: the first renews this connection's snapshot and the
    // second publishes the change to the editor's connection.
    const auto changeElsewhere = [&](const QString& assignments) {
        ASSERT_TRUE(other.dm().commitRenewing());
        ASSERT_TRUE(other.exec("UPDATE EVENT SET " + assignments + " WHERE PLYFLD = ? AND PLYFLDNO = ? AND TOURN_NO = 0",
                               {currentKey().plyfld, currentKey().plyfldno}))
            << other.lastError().toStdString();
        ASSERT_TRUE(other.dm().commitRenewing());
    };
    // Renews the editor's snapshot before saving, so the save sees the other machine's latest
    // commit.
    const auto save = [&] { return db.dm().commitRenewing() && editor->SaveTheEvent(); };

    // The other machine changes SKINS while the editor changes IND_GRS. The fields do not overlap,
    // so both survive and no question is asked.
    changeElsewhere("SKINS = 1");
    state().grossPlay.checked = true;
    ASSERT_TRUE(save()) << prompts.errors.join('\n').toStdString();
    EXPECT_EQ(eventRow()["SKINS"].toInt(), 1) << "the other machine's change stays";
    EXPECT_EQ(eventRow()["IND_GRS"].toInt(), 1);
    EXPECT_TRUE(prompts.questions.isEmpty());

    struct Answer
    {
        const char* name;
        bool showStored;
        int storedElsewhere;  // HDCP_PCT the other machine stores
        int shownAndStored;   // what the editor shows after the answer, and its next save stores
        // The handicap item typed in the editor before the conflicting save.
        int typed = 1;
        bool noOneAnswers = false; // the program ends on a signal: the question is asked of no one
    };
    // Yes shows the stored 3, which the next save writes back. No keeps the typed 1, which the
    // next save writes over the other machine's 2. No answer behaves like yes and drops the typed
    // 2.
    for (const Answer& answer : {Answer{"Yes shows the stored row", true, 3, 3},
                                 Answer{"No keeps the typing and the next save writes it", false, 2, 1},
                                 Answer{"No answer shows the stored row and drops the typing", true, 3, 3, 2, true}}) {
        SCOPED_TRACE(answer.name);
        changeElsewhere(QString("HDCP_PCT = %1").arg(answer.storedElsewhere));
        state().handicapPercentMen.index = answer.typed;
        prompts.questions.clear();
        prompts.answers = {answer.showStored};
        prompts.noOneAnswers = answer.noOneAnswers;
        // Meeting the other machine's HDCP_PCT change refuses the save after asking one question.
        EXPECT_FALSE(save());
        prompts.noOneAnswers = false;
        ASSERT_EQ(prompts.questions.size(), 1);
        EXPECT_TRUE(prompts.questions.front().startsWith(
            "Another computer changed this tournament since you opened it: Handicaps"))
            << prompts.questions.front().toStdString();
        EXPECT_TRUE(prompts.questions.front().contains("Show the stored tournament?"));
        // The refused save wrote nothing, so the row still holds the other machine's value.
        EXPECT_EQ(eventRow()["HDCP_PCT"].toInt(), answer.storedElsewhere) << "nothing of the refused save is written";
        EXPECT_EQ(state().handicapPercentMen.index, answer.shownAndStored);

        // The follow-up save meets no new change elsewhere, so it goes through and writes what the
        // editor now shows. SKINS and IND_GRS from before stay untouched.
        ASSERT_TRUE(save()) << prompts.errors.join('\n').toStdString();
        EXPECT_EQ(eventRow()["HDCP_PCT"].toInt(), answer.shownAndStored);
        EXPECT_EQ(eventRow()["SKINS"].toInt(), 1);
        EXPECT_EQ(eventRow()["IND_GRS"].toInt(), 1);
    }
}

} // namespace
} // namespace pinvale

// Courses and tee groups of the editor: the shared list, round 1 filling later rounds, the round-robin page, the
// recalculation warning and the two services other screens call.
#include "tests/setup/tournament/EditorFixture.h"

namespace pinvale {
namespace {

using test::EditorFixture;

// The two warnings differ only in the leading asterisk, which lets the cases below tell the untick
// path from the tee-group-count path.
const QString kUntickWarning = "*Might need to recalculate all hdcps from indexes under \"Players\".";
const QString kCountWarning = "Might need to recalculate all hdcps from indexes under \"Players\".";

class EditorCourses : public EditorFixture
{
};

TEST_F(EditorCourses, OneListOfEveryCourseByNameDeletedOnesToo)
{
    EXPECT_EQ(state().courseItems, (QStringList{"Lakes", "Pines", "Ridge"}));
}

TEST_F(EditorCourses, RoundOneFillsLaterEmptyRoundsOfThePlayedRoundsOnly)
{
    // Handler arguments count rounds and groups from 1, while course[group][round] counts from 0;
    // -1 marks a round with no course.
    create();
    state().mainRounds.set(5);
    // NOR_Change applies the five rounds, so rounds 1 to 5 are played and round 6 is not.
    editor->NOR_Change();
    state().course[0][2].index = 2; // round 3 already on Ridge
    state().course[0][0].index = 1;
    // Round 1 on course 1 fills only the empty played rounds. Rounds 2 and 5 take 1, round 3 keeps
    // the 2 set above, and round 6 stays -1 because it lies past the five played rounds.
    editor->Course_R1Change(1);
    const auto& rounds = state().course[0];
    EXPECT_EQ(rounds[1].index, 1);
    EXPECT_EQ(rounds[2].index, 2);
    EXPECT_EQ(rounds[4].index, 1);
    EXPECT_EQ(rounds[5].index, -1) << "round 6 is not played";

    // Round 4 is set directly, without a handler, and round 5 must keep the 1 it got from round 1.
    state().course[0][3].index = 0;
    EXPECT_EQ(state().course[0][4].index, 1) << "a later round changes only itself";
}

TEST_F(EditorCourses, RoundRobinCombosMirrorRoundOne)
{
    create();
    state().roundRobinCourse[0].index = 1;
    // The argument is the 1-based tee group, so 1 copies round-robin combo 0 into group 0's round
    // 1.
    editor->Course_RRChange(1);
    EXPECT_EQ(state().course[0][0].index, 1);

    state().multipleRoundRobinCourses.checked = true;
    // Ticking the round-robin box ticks the main page's multiple-courses box as well.
    editor->MultCB_RRClick();
    EXPECT_TRUE(state().multipleCourses.checked);
    state().roundRobinCoursesPerRound.set(4);
    // The round-robin group count is copied to coursesPerRound, and group 4's round-1 combo
    // becomes visible.
    editor->CourseQuantityRRChange();
    EXPECT_EQ(state().coursesPerRound.value, 4);
    EXPECT_TRUE(state().course[3][0].visible);
    state().roundRobinCourse[3].index = 2;
    editor->Course_RRChange(4);
    EXPECT_EQ(state().course[3][0].index, 2);
}

TEST_F(EditorCourses, ShrinkingTheTeeGroupsWarnsOnlyOnceTheGameHasEntries)
{
    // Each case saves a tournament with storedGroups tee groups and may add an entry. It then
    // applies change and expects exactly these warnings.
    struct Case
    {
        const char* name;
        bool entries;
        int storedGroups;
        std::function<void(TournamentEditor&)> change;
        QStringList warnings;
    };
    const auto lowerToTwo = [](TournamentEditor& e) {
        e.state().coursesPerRound.set(2);
        e.CourseQuantityChange();
    };
    const auto untick = [](TournamentEditor& e) {
        e.state().multipleCourses.checked = false;
        e.MultCBClick();
    };
    // Unticks, ticks and unticks again within one load; the expected warning is the same as for a
    // plain untick of two groups.
    const auto tickAndUntick = [&](TournamentEditor& e) {
        e.state().multipleCourses.checked = false;
        e.MultCBClick();
        e.state().multipleCourses.checked = true;
        e.MultCBClick();
        untick(e);
    };
    const std::vector<Case> cases{
        {"3 to 2 without entries", false, 3, lowerToTwo, {}},
        {"3 to 2 with entries", true, 3, lowerToTwo, {kCountWarning}},
        {"unticking two groups", true, 2, untick, {kUntickWarning}},
        {"unticking three groups warns through the count", true, 3, untick, {kCountWarning}},
        {"unticking right after ticking in the same visit", true, 2, tickAndUntick, {kUntickWarning}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clearing SCORES and EVENT lets each case start from a new tournament, with none of the
        // previous case's rows or entries.
        run(db, "DELETE FROM SCORES");
        run(db, "DELETE FROM EVENT");
        editor->askNewTournament = nullptr;
        create();
        makeSavable(1);
        state().multipleCourses.checked = true;
        editor->MultCBClick();
        state().coursesPerRound.set(c.storedGroups);
        editor->CourseQuantityChange();
        // Every group after the first gets a course in round 1 before the save.
        for (int g = 1; g < c.storedGroups; ++g)
            state().course[g][0].index = 1;
        ASSERT_TRUE(editor->SaveTheEvent()) << prompts.errors.join('\n').toStdString();
        if (c.entries)
            addEntry(0, 1);
        // Recounts so the editor sees the new entry before the change is made.
        editor->DecideWhatsEnabled();
        // Clears earlier messages so only those raised by the change are compared; comparing the
        // exact list also rules out a repeated warning.
        prompts.errors.clear();
        c.change(*editor);
        EXPECT_EQ(prompts.errors, c.warnings);
    }
}

TEST_F(EditorCourses, HoleParAndCourseTextOfAChosenRoundAndGroup)
{
    create();
    // With no course chosen, the course text is two spaces and the hole par is empty.
    EXPECT_EQ(editor->getcoursetext(1, 1), "  ");
    EXPECT_EQ(editor->getHolePar(1, 1, 7), "") << "no course chosen in round 1";
    makeSavable(2);
    state().course[0][1].index = 1; // Pines in round 2
    // The arguments are round, group and hole. Pines hole 7 is par 3 in round 2, and round 1's
    // course, Lakes after makeSavable(2), has par 4 there.
    EXPECT_EQ(editor->getHolePar(2, 1, 7), "3");
    EXPECT_EQ(editor->getHolePar(1, 1, 7), "4");
    // Hole 19 lies past the card, so its par is empty.
    EXPECT_EQ(editor->getHolePar(2, 1, 19), "");
    EXPECT_EQ(editor->getHolePar(2, 2, 7), "") << "group 2 without a course";
    // The course text is the round's course name in capitals followed by two spaces; round 7 lies
    // past the rounds and gives the empty text.
    EXPECT_EQ(editor->getcoursetext(1, 1), "LAKES  ");
    EXPECT_EQ(editor->getcoursetext(7, 1), "  ");
}

TEST_F(EditorCourses, UnknownStoredCourseLoadsEmptyAndSavesMinusOne)
{
    createSaved(1);
    // 42 matches no course, so both rounds load as -1.
    run(db, "UPDATE EVENT SET R1_COURSE = 42, R2_COURSE = 42");
    reopen();
    EXPECT_EQ(state().course[0][0].index, -1);
    state().course[0][0].index = 0;
    ASSERT_TRUE(editor->SaveTheEvent());
    // Round 2 was never given a course again, so the save writes -1 instead of 42.
    EXPECT_EQ(eventRow()["R2_COURSE"].toInt(), -1);
}

TEST_F(EditorCourses, NineHoleBoxShowsTheBackNineBoxesAndKeepsTheirTicks)
{
    create();
    state().nineHoleRounds.checked = true;
    editor->CheckBox1Click();
    EXPECT_TRUE(state().backNine[0].visible && state().backNineLabel);
    state().backNine[0].checked = true;
    state().nineHoleRounds.checked = false;
    // Unticking hides the back-nine box but leaves its tick in place.
    editor->CheckBox1Click();
    EXPECT_FALSE(state().backNine[0].visible);
    EXPECT_TRUE(state().backNine[0].checked);
}

} // namespace
} // namespace pinvale

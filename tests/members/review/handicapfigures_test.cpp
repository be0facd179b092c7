// The handicap review's figures: the checks of a typed score, the differential and number of a manual posting,
// the course handicap and the index as shown, and the entry panel's decisions.
#include "members/review/HandicapFigures.h"
#include "members/review/HandicapReviewState.h"

#include <gtest/gtest.h>

namespace pinvale {
namespace {

// The cases run through checkScore with one fixed course name. An empty expected message means a
// score must come back, and any message means none must, so a message and a score never come
// together.
TEST(HandicapFigures, ScoreChecksRunInOrderAndTheFirstFailureSpeaks)
{
    // The range messages are shared by the cases below. Each bound is inclusive: 50 and 99.9 pass
    // while 49.9 and 100 fail, and likewise 55 and 155 for the slope and 55 and 199 for the
    // adjusted score.
    const QString rating = QStringLiteral("Invalid Course Rating. Must be value between 50.0 and 99.9");
    const QString slope = QStringLiteral("Invalid Course Slope. Must be value between 55 and 155");
    const QString adjusted = QStringLiteral("Invalid Adjusted Score. Must be value between 55 and 199");
    struct Case
    {
        const char* rating;
        const char* slope;
        const char* adjusted;
        QString message; // empty: the score passes
    };
    // Text that does not read as a number fails with the short message before any range is
    // checked. That text includes a comma decimal, letters, an empty box, or a minus sign on the
    // adjusted score.
    const Case cases[] = {
        {"50", "113", "90", {}},
        {"99.9", "113", "90", {}},
        {"49.9", "113", "90", rating},
        {"100", "113", "90", rating},
        {"70,5", "113", "90", QStringLiteral("Invalid course rating!")},
        {"7a", "113", "90", QStringLiteral("Invalid course rating!")},
        {"", "113", "90", QStringLiteral("Invalid course rating!")},
        {"70.5", "55", "90", {}},
        {"70.5", "155", "90", {}},
        {"70.5", "54", "90", slope},
        {"70.5", "156", "90", slope},
        {"70.5", "1x3", "90", QStringLiteral("Invalid course slope!")},
        {"70.5", "113", "55", {}},
        {"70.5", "113", "199", {}},
        {"70.5", "113", "54", adjusted},
        {"70.5", "113", "200", adjusted},
        {"70.5", "113", "-90", QStringLiteral("Invalid adjusted score!")},
        // the first failing check wins: a bad slope text before any range, a bad rating range before a bad slope
        {"30", "abc", "900", QStringLiteral("Invalid course slope!")},
        {"30", "200", "900", rating},
        {"70.5", "200", "900", slope},
    };
    for (const Case& c : cases) {
        // Names the three texts so a failure tells which case it came from.
        SCOPED_TRACE(std::string(c.rating) + " / " + c.slope + " / " + c.adjusted);
        const ScoreCheck check = checkScore(QStringLiteral("Old Course"), QString::fromLatin1(c.rating),
                                            QString::fromLatin1(c.slope), QString::fromLatin1(c.adjusted));
        EXPECT_EQ(check.message, c.message);
        EXPECT_EQ(check.score.has_value(), c.message.isEmpty());
    }
}

TEST(HandicapFigures, ManualDifferentialIsRoundedToOneDecimalHalvesAwayFromZero)
{
    // The expected values follow (adjusted − rating) × 113 / slope. For example, (72 − 70.5) × 113
    // / 130 = 1.3038, which gives 1.3, and (85 − 70.1) × 113 / 125 = 13.4696, which gives 13.5.
    EXPECT_DOUBLE_EQ(manualDifferential(72, 70.5, 130), 1.3);   // 1.3038...
    EXPECT_DOUBLE_EQ(manualDifferential(85, 70.1, 125), 13.5);  // 13.4696...
    // 8.35 and −3.65 are exact halves, and they round away from zero: up to 8.4 and down to −3.7.
    EXPECT_DOUBLE_EQ(manualDifferential(80, 71.65, 113), 8.4);  // 8.35 exactly
    EXPECT_DOUBLE_EQ(manualDifferential(68, 71.65, 113), -3.7); // -3.65 exactly
    // checkScore stores the same rounded differential on the score it returns.
    EXPECT_DOUBLE_EQ(checkScore(QStringLiteral("X"), QStringLiteral("70.5"), QStringLiteral("130"),
                                QStringLiteral("72")).score->differential,
                     1.3);
}

TEST(HandicapFigures, ManualPostingNumberTakesTheLargerOfNextAndCountPlusHundred)
{
    // The expected values agree with the larger of first + 1 and count + 100. An empty first
    // leaves only count + 100, here 0 + 100.
    EXPECT_EQ(manualPostingNumber(std::nullopt, 0), 100); // an empty date
    EXPECT_EQ(manualPostingNumber(100, 1), 101);          // the second manual posting
    EXPECT_EQ(manualPostingNumber(2, 6), 106);            // tournaments #0-#2 of two players
    // 140 + 1 = 141 beats 4 + 100 = 104.
    EXPECT_EQ(manualPostingNumber(140, 4), 141);          // a high number already taken
}

TEST(HandicapFigures, CourseHandicapRoundsIndexTimesSlopeOver113)
{
    struct Case
    {
        std::optional<double> index;
        int slope;
        std::optional<int> handicap;
    };
    // The index times slope over 113 is rounded to the nearest whole number. 12.4 × 130 / 113 =
    // 14.27 gives 14, −1.6 gives −2 and −1.4 gives −1. 11.3 × 130 / 113 is exactly 13 in decimal,
    // and it must not fall to 12 through a floating-point product just below 13. No index gives no
    // handicap.
    const Case cases[] = {
        {12.9, 113, 13}, {12.4, 130, 14}, {-1.6, 113, -2}, {-1.4, 113, -1},
        {11.3, 130, 13}, // 12.9999... stays 13 however the product is represented
        {0.0, 155, 0},   {std::nullopt, 113, std::nullopt},
    };
    for (const Case& c : cases) {
        // The empty index is traced as −99 so each case still prints a value.
        SCOPED_TRACE(c.index ? c.index.value() : -99.0);
        EXPECT_EQ(courseHandicap(c.index, c.slope), c.handicap);
    }
}

TEST(HandicapFigures, IndexShowsOneDecimalWithItsSign)
{
    EXPECT_EQ(indexText(-1.2), QStringLiteral("-1.2"));
    EXPECT_EQ(indexText(12.35), QStringLiteral("12.4"));
    // A small negative index that rounds to zero shows without a minus sign.
    EXPECT_EQ(indexText(-0.04), QStringLiteral("0.0"));
    // An exact half rounds away from zero, so −0.05 shows as −0.1.
    EXPECT_EQ(indexText(-0.05), QStringLiteral("-0.1"));
    EXPECT_EQ(indexText(std::nullopt), QString());
}

TEST(HandicapFigures, UsedPostingsMarkTheRowsTheIndexAverages)
{
    // The default formula, 20 / 12 / 0, as the test comments call it.
    const HandicapFormula standard;
    // Nine postings under 20 / 12 / 0: the lowest three count (the window of eight would mark eight).
    const std::vector<bool> nine = usedPostings(standard, 9, 9);
    EXPECT_EQ(std::count(nine.begin(), nine.end(), true), 3);
    EXPECT_TRUE(nine[0] && nine[1] && nine[2]);
    // Five postings: all of them, as the window is not full.
    const std::vector<bool> five = usedPostings(standard, 5, 5);
    EXPECT_EQ(std::count(five.begin(), five.end(), true), 5);
    // A posting without a differential (listed last) is never marked.
    EXPECT_EQ(usedPostings(standard, 4, 3), (std::vector<bool>{true, true, true, false}));
    // 10 / 4 / 1 with eight postings: the lowest is thrown out, numbers 2 to 6 count.
    EXPECT_EQ(usedPostings({10, 4, 1}, 8, 8), (std::vector<bool>{false, true, true, true, true, true, false, false}));
    // A formula that throws out as many as it keeps marks nothing.
    const std::vector<bool> none = usedPostings({10, 4, 6}, 10, 10);
    EXPECT_EQ(std::count(none.begin(), none.end(), true), 0);
}

// ---- the entry panel -----------------------------------------------------------------------------------------------

TEST(HandicapReviewState, PostCommandsRefuseHalfAScoreAndEndSilentlyOnNothing)
{
    using Action = PostDecision::Action;
    // Rating and slope are passed as valid texts in every case, so only the course and the
    // adjusted score decide.
    struct Case
    {
        const char* what;
        PostCommand command;
        const char* course;
        const char* adjusted;
        Action action;
        const char* message;
    };
    // Both boxes empty end adding silently only for the post button. Post/Add with the same empty
    // boxes is refused, naming the course first. The course is also checked before the score
    // whenever it is missing.
    const Case cases[] = {
        {"post button, nothing typed", PostCommand::PostButton, "", "", Action::EndAdding, ""},
        {"post button, no score", PostCommand::PostButton, "Old Course", "", Action::Refuse,
         "Invalid adjusted score!"},
        {"post button, no course", PostCommand::PostButton, "", "90", Action::Refuse, "Invalid course name!"},
        {"Post/Add, no course", PostCommand::PostAdd, "", "", Action::Refuse, "Invalid course name!"},
        {"Post/Add, no score", PostCommand::PostAdd, "Old Course", "", Action::Refuse, "Invalid adjusted score!"},
        {"post button, a whole score", PostCommand::PostButton, "Old Course", "90", Action::Post, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        HandicapReviewState state;
        const PostDecision d = state.decide(c.command, QString::fromLatin1(c.course), QStringLiteral("70.5"),
                                            QStringLiteral("130"), QString::fromLatin1(c.adjusted));
        EXPECT_EQ(d.action, c.action);
        EXPECT_EQ(d.message, QString::fromLatin1(c.message));
        // glob_button4 is expected to be true exactly when the last command was Post/Add, even
        // when that command was refused.
        EXPECT_EQ(state.glob_button4(), c.command == PostCommand::PostAdd);
    }
}

TEST(HandicapReviewState, CaptionsVisibilityAndCommandsFollowTheListAndAdding)
{
    HandicapReviewState state;
    EXPECT_FALSE(state.postVisible()) << "no postings and no score being added";
    EXPECT_FALSE(state.removeSelectedEnabled());
    EXPECT_FALSE(state.removeEventEnabled());

    // Beginning a score shows both post buttons with the caption Post/Exit, keeps the given date,
    // and holds −1 as plyfldno until a posting exists.
    state.beginScore(QDate(2025, 5, 2), false);
    EXPECT_TRUE(state.postVisible());
    EXPECT_TRUE(state.postAddVisible());
    EXPECT_EQ(state.postCaption(), QStringLiteral("Post/Exit"));
    EXPECT_EQ(state.plyfldno(), -1);
    EXPECT_EQ(state.plyfld(), QDate(2025, 5, 2));

    state.setRowCount(2);
    // With rows listed and adding ended, the caption turns to Re-Post, Post/Add hides, and both
    // removal commands are enabled.
    state.endAdding();
    EXPECT_EQ(state.postCaption(), QStringLiteral("Re-Post"));
    EXPECT_FALSE(state.postAddVisible());
    EXPECT_TRUE(state.postVisible());
    EXPECT_TRUE(state.removeSelectedEnabled() && state.removeEventEnabled());
}

TEST(HandicapReviewState, APostCorrectsTheShownRowOnlyWhileItsDateIsKept)
{
    const HdcpKey row{12, QDate(2025, 4, 1), 3, 1, -1};
    HandicapReviewState state;
    state.showRow(row);
    // correctionTarget returns the shown row only while the date box still holds that row's date
    // and no new score has begun.
    EXPECT_EQ(state.correctionTarget(row, row.plyfld), row);
    EXPECT_EQ(state.correctionTarget(row, QDate(2025, 4, 2)), std::nullopt) << "another date adds";
    state.beginScore(QDate(2025, 5, 2), false);
    EXPECT_EQ(state.correctionTarget(row, row.plyfld), std::nullopt) << "a new score adds";
}

} // namespace
} // namespace pinvale

// The course editor's save commands: the save check with scripted answers, what is stored, and what the next row
// starts with.
#include "core/util/Prompt.h"
#include "core/util/WindowsColour.h"
#include "members/courses/CourseEditSession.h"
#include "members/courses/CourseFields.h"
#include "tests/members/courses/CourseFixture.h"

#include <gtest/gtest.h>

#include <functional>

namespace pinvale {
namespace {

// The save check's exact texts, compared with what PromptScript records.
const QString kCapsQuestion = QStringLiteral("Caps not 1 thru 18, Store anyway?");
const QString kDepthQuestion = QStringLiteral("Invalid Green Depths. Store without Green Dimensions?");
const QString kWidthWarning = QStringLiteral("Invalid Green Widths, Will use Depths only!");

struct SaveCase
{
    const char* name;
    std::function<void(CourseRow&)> typed; // changes to a complete row
    // Replies to the check's yes/no questions, taken in order.
    std::deque<bool> answers;
    QStringList shown; // every question, error and warning, in order
    bool stored;
    // The GREENSIZE expected in the stored row.
    std::optional<int> greensize = 0;
    // By default YARDAGE must equal the sum of the hole yardages, since completeCourse fills all
    // 18.
    std::function<std::optional<int>(const CourseRow&)> yardage = [](const CourseRow& row) {
        return std::optional<int>(test::sumOfYardages(row));
    };
    // When set, every stored width must be empty while the depths stay as typed.
    bool widthsEmptied = false;
};

class SaveCheck : public ::testing::TestWithParam<SaveCase>
{
};

// Each case applies its changes to a complete row and saves it with Save & Close in a new-course
// session (not edit mode, no edited id). It then checks the prompts shown and, when something was
// stored, the row in the database.
TEST_P(SaveCheck, StoresOnlyWhatPassesTheCheck)
{
    const SaveCase& c = GetParam();
    test::TestDatabase db;
    PromptScript prompts;
    // The answers are in place before save runs, because the check reads them as it asks.
    prompts.answers = c.answers;

    CourseRow typed = test::completeCourse();
    c.typed(typed);
    CourseEditSession session(db.dm(), false, -1);
    ASSERT_TRUE(session.open());
    // 0x00ff00 is passed as the tee colour and must come back as TEECOLOR.
    const bool saved = session.save(CourseEditSession::SaveCommand::SaveAndClose, typed, 0x00ff00);

    EXPECT_EQ(prompts.shown, c.shown);
    EXPECT_EQ(saved, c.stored);
    const std::optional<CourseRow> stored = CourseRepository(db.dm()).load(1);
    ASSERT_EQ(stored.has_value(), c.stored) << "with the row's id 1 in an empty database";
    // A refused save must leave the typed name and handicaps in the session for the user to
    // correct.
    if (!c.stored) {
        EXPECT_EQ(session.row().name, typed.name) << "a refused save keeps the typing";
        EXPECT_EQ(session.row().cap, typed.cap);
        return;
    }
    EXPECT_EQ(stored->name, typed.name);
    EXPECT_EQ(stored->par, typed.par);
    EXPECT_EQ(stored->cap, typed.cap);
    EXPECT_EQ(stored->deleted, 0);
    EXPECT_EQ(stored->teecolor, 0x00ff00);
    EXPECT_EQ(stored->greensize, c.greensize);
    EXPECT_EQ(stored->yardage, c.yardage(typed));
    if (c.widthsEmptied) {
        for (const auto& width : stored->wd)
            EXPECT_FALSE(width.has_value());
        EXPECT_EQ(stored->dp, typed.dp) << "the depths stay";
    }
}

const auto keep = [](CourseRow&) {};
// completeCourse's typed total. A row missing any hole yardage keeps it, since the holes cannot
// make the sum.
const auto typedTotal = [](const CourseRow&) { return std::optional<int>(6000); };
// Handicaps 1 to 9 on each nine: no repeats within a nine, but not 1 to 18, so the check asks
// instead of refusing.
const auto oneToNineTwice = [](CourseRow& row) {
    for (int i = 0; i < kHoleCount; ++i)
        row.cap[i] = i % 9 + 1;
};
// Green sizes turned on, then hole 8's depth removed.
const auto missingDepth = [](CourseRow& row) {
    test::addGreenSizes(row);
    row.dp[7].reset();
};
// With completeCourse's yardages 300, 310 … 470, the sum is 18·300 + 10·153 = 6930, and it
// replaces the typed 6000.
const auto holeSum = [](const CourseRow& row) { return std::optional<int>(test::sumOfYardages(row)); };

// completeCourse gives the front nine 1, 3 … 17 and the back nine 2, 4 … 18. So cap[0] = 7 repeats
// hole 4's 7, and cap[17] = 12 repeats hole 15's 12. A missing depth answered yes stores GREENSIZE
// 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, SaveCheck,
    ::testing::Values(
        SaveCase{"OddFrontEvenBackStoresWithoutAQuestion", keep, {}, {}, true},
        SaveCase{"OneToNineOnBothNinesAsksAndYesStores", oneToNineTwice, {true}, {kCapsQuestion}, true},
        SaveCase{"OneToNineOnBothNinesAnsweredNoStoresNothing", oneToNineTwice, {false}, {kCapsQuestion}, false},
        SaveCase{"TwoSevensOnTheFrontAreNamed",
                 [](CourseRow& row) { row.cap[0] = 7; },
                 {},
                 {QStringLiteral("Invalid Handicaps, two 7s on front. Cannot store!")},
                 false},
        SaveCase{"TwoTwelvesOnTheBackAreNamed",
                 [](CourseRow& row) { row.cap[17] = 12; },
                 {},
                 {QStringLiteral("Invalid Handicaps, two 12s on back. Cannot store!")},
                 false},
        SaveCase{"SeventeenYardagesKeepTheTypedTotal",
                 [](CourseRow& row) { row.ydg[5].reset(); },
                 {},
                 {},
                 true,
                 0,
                 typedTotal},
        SaveCase{"EighteenYardagesReplaceTheTypedTotal", keep, {}, {}, true},
        SaveCase{"MissingDepthAnsweredYesStoresWithoutGreenSizesAndTheYardageSum",
                 missingDepth,
                 {true},
                 {kDepthQuestion},
                 true,
                 0},
        SaveCase{"MissingDepthAnsweredNoStoresNothing", missingDepth, {false}, {kDepthQuestion}, false},
        SaveCase{"MissingWidthEmptiesTheWidthsAndWarns",
                 [](CourseRow& row) {
                     // Only a width is missing, so the check warns without asking, keeps GREENSIZE
                     // 1 and drops the widths alone.
                     test::addGreenSizes(row);
                     row.wd[2].reset();
                 },
                 {},
                 {kWidthWarning},
                 true,
                 1,
                 holeSum,
                 true},
        SaveCase{"ParSixOnHoleFiveStores", [](CourseRow& row) { row.par[4] = 6; }, {}, {}, true},
        SaveCase{"AnEmptyRowStopsAtTheName",
                 [](CourseRow& row) { row = CourseRow{}; },
                 {},
                 {QStringLiteral("Invalid Name, Cannot store!")},
                 false},
        SaveCase{"NoRatingStops",
                 [](CourseRow& row) { row.rating.reset(); },
                 {},
                 {QStringLiteral("Invalid Rating, Cannot store!")},
                 false},
        SaveCase{"NoSlopeStops",
                 [](CourseRow& row) { row.slope.reset(); },
                 {},
                 {QStringLiteral("Invalid Slope, Cannot store!")},
                 false},
        SaveCase{"AMissingParStopsBeforeTheHandicaps",
                 [](CourseRow& row) {
                     // Both a par and a handicap are missing, and only the par message shows. The
                     // save stops at the first failing check.
                     row.par[17].reset();
                     row.cap[0].reset();
                 },
                 {},
                 {QStringLiteral("Invalid Pars, Cannot store!")},
                 false},
        SaveCase{"AMissingHandicapStops",
                 [](CourseRow& row) { row.cap[12].reset(); },
                 {},
                 {QStringLiteral("Invalid Handicaps, Cannot store!")},
                 false}),
    [](const ::testing::TestParamInfo<SaveCase>& info) { return std::string(info.param.name); });

// Checks the per-box par range at both edges: 2 and 6 pass, 1 and 7 get the range message.
TEST(SaveCheck, ParSixIsTakenOnEveryHoleAndSevenOnNone)
{
    EXPECT_FALSE(fieldRefusal(CourseField::Par, QStringLiteral("6")).has_value());
    EXPECT_FALSE(fieldRefusal(CourseField::Par, QStringLiteral("2")).has_value());
    EXPECT_EQ(fieldRefusal(CourseField::Par, QStringLiteral("7")), QStringLiteral("Par must be a number from 2 to 6."));
    EXPECT_EQ(fieldRefusal(CourseField::Par, QStringLiteral("1")), QStringLiteral("Par must be a number from 2 to 6."));
}

TEST(SaveAndAddAnother, TeeBoxCarriesParsHandicapsAndColourOnly)
{
    test::TestDatabase db;
    PromptScript prompts;
    CourseEditSession session(db.dm(), false, -1);
    ASSERT_TRUE(session.open());
    CourseRow typed = test::completeCourse(QStringLiteral("Pine Ridge - Blue"));
    test::addGreenSizes(typed);
    // toWindowsColour gives the integer form stored in TEECOLOR, which the next row must carry.
    const int red = toWindowsColour(Qt::red);

    ASSERT_TRUE(session.save(CourseEditSession::SaveCommand::AnotherTeeBox, typed, red));
    const CourseRow& next = session.row();
    // newid moves on to 2 while lastStoredId keeps 1, the row just written.
    EXPECT_EQ(next.id, 2);
    EXPECT_EQ(session.newid(), 2);
    EXPECT_EQ(session.lastStoredId(), 1);
    EXPECT_EQ(next.par, typed.par);
    EXPECT_EQ(next.cap, typed.cap);
    EXPECT_TRUE(next.name.isEmpty());
    // Rating, slope, total and per-hole yardages, depths and widths all start empty, and GREENSIZE
    // goes back to 0.
    EXPECT_FALSE(next.rating || next.slope || next.yardage || next.ydg[0] || next.dp[0] || next.wd[0]);
    EXPECT_EQ(next.greensize, 0);
    EXPECT_EQ(next.teecolor, red);
    EXPECT_EQ(test::courseCount(db), 1) << "the first tee box is stored before the second begins";

    // White starts from the carried row, so it keeps blue's pars and handicaps and only needs a
    // name, rating and slope.
    CourseRow white = next;
    white.name = QStringLiteral("Pine Ridge - White");
    white.rating = 69.8;
    white.slope = 121;
    ASSERT_TRUE(session.save(CourseEditSession::SaveCommand::AnotherCourse, white, red));
    EXPECT_EQ(session.row().id, 3);
    EXPECT_FALSE(session.row().par[0].has_value()) << "another course starts without pars";
    EXPECT_EQ(test::courseCount(db), 2);
    // Neither save may ask or report anything, since both rows pass every check.
    EXPECT_TRUE(prompts.shown.isEmpty()) << prompts.shown.join('\n').toStdString();
}

TEST(SaveAndAddAnother, ModifyUpdatesTheRowAndAddsTheNextOne)
{
    test::TestDatabase db;
    PromptScript prompts;
    test::storeCourse(db, 4);
    CourseEditSession session(db.dm(), true, 4);
    ASSERT_TRUE(session.open());
    // Opening course 4 for Modify still works out the id for a new row: one above the highest, 5.
    EXPECT_EQ(session.newid(), 5);
    CourseRow typed = session.row();
    typed.slope = 140;
    // In edit mode Another Tee Box updates row 4 in place, then starts the next row at that newid.
    ASSERT_TRUE(session.save(CourseEditSession::SaveCommand::AnotherTeeBox, typed, 0));
    EXPECT_EQ(CourseRepository(db.dm()).load(4)->slope, 140);
    EXPECT_EQ(test::courseCount(db), 1) << "the modified row is updated, not added";
    EXPECT_EQ(session.row().id, 5);
}

TEST(SaveCommands, ARefusedStatementIsShownAndTheRowStaysInTheEditor)
{
    test::TestDatabase db;
    PromptScript prompts;
    CourseEditSession session(db.dm(), false, -1);
    ASSERT_TRUE(session.open());
    CourseRow typed = test::completeCourse(QString(41, QLatin1Char('x'))); // longer than NAME

    // The row passes the check but the database refuses the statement. This shows up as one error
    // prompt with the database's text after the prefix.
    EXPECT_FALSE(session.save(CourseEditSession::SaveCommand::SaveAndClose, typed, 0));
    ASSERT_EQ(prompts.errors.size(), 1);
    EXPECT_TRUE(prompts.errors.front().startsWith(QStringLiteral("The course could not be stored: ")));
    EXPECT_EQ(session.row().name, typed.name);
    EXPECT_EQ(test::courseCount(db), 0);
    // No stored id is recorded, so nothing counts as stored.
    EXPECT_FALSE(session.lastStoredId().has_value());

    typed.name = QStringLiteral("Short");
    // The same session saves after the refusal, and the count of 1 shows the refused statement
    // left no row.
    EXPECT_TRUE(session.save(CourseEditSession::SaveCommand::SaveAndClose, typed, 0));
    EXPECT_EQ(test::courseCount(db), 1) << "the corrected row is stored once";
}

TEST(SaveCommands, EverySaveIsCommittedAtOnce)
{
    test::TestDatabase db;
    PromptScript prompts;
    CourseEditSession session(db.dm(), false, -1);
    ASSERT_TRUE(session.open());
    ASSERT_TRUE(session.save(CourseEditSession::SaveCommand::AnotherCourse, test::completeCourse(), 0));
    // A rollback right after the save would remove any uncommitted row, so a count of 1 proves the
    // commit.
    ASSERT_TRUE(db.dm().rollbackRetaining());
    EXPECT_EQ(test::courseCount(db), 1) << "a rollback after \"Save & Add Another Course\" keeps the row";
}

} // namespace
} // namespace pinvale

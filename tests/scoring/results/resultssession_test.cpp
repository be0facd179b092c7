// What the results form leaves to its session: saving a box of the game list, the currency boxes and what the two
// grids hold when the Events page comes back.
#include "ResultsField.h"

#include "scoring/results/GameCode.h"
#include "scoring/results/GamePayRow.h"
#include "scoring/results/ResultsSession.h"

#include <gtest/gtest.h>

using namespace pinvale;
using namespace pinvale::results;
using namespace pinvale::test;

namespace {

class ListEdits : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(buildResultsField(db));
        const ShowOutcome shown = updateCatalogue(db.dm(), resultsFieldTournament());
        ASSERT_TRUE(shown.error.isEmpty()) << shown.error.toStdString();
        ASSERT_TRUE(run(db, QStringLiteral("UPDATE RESULTS SET PLACES = 2, PURSE = 500, P1 = 60, P2 = 40 "
                                           "WHERE TOURN_NO IN (0, 1)")));
    }

    QVariantMap stored(int code)
    {
        return row(db, QStringLiteral("SELECT PLACES, PURSE, CUSTOMPAY, P1, P2 FROM RESULTS WHERE TOURN_NO = ?"), {code});
    }

    TestDatabase db;
    GamePayRow payRow{db.dm(), TournamentKey{kPf, kPfn}};
};

// Each case runs on a fresh pay row against the baseline from SetUp. It checks three things:
// whether the edit saved, the two flags saying what the form must show again, and the column that
// reached the table.
TEST_F(ListEdits, EachBoxSavesAndSaysWhatToShowAgain)
{
    struct Case
    {
        const char* what;
        ListEdit edit;
        // The game shown on the left grid. An edit of that same game pays it on the left again,
        // while an edit of another game only lays out its pay break.
        int leftCode;
        const char* column;
        // The PLACES case expects P1 to read 0.0 while every other case keeps 60.0, so the break
        // is wiped only when the number of places changes.
        int expected;      // the stored column afterwards
        double p1;         // the stored first percentage afterwards
        bool showPayBreak;
        bool payLeft;
    };
    // Worked cases: a purse of 700 typed for game 1 while game 0 is on the left gives payLeft
    // false. The same kind of edit with game 1 on the left gives payLeft true. A box of blanks
    // stores 0.
    const Case cases[] = {
        {"new places wipe the percentages", {0, "PLACES", 3}, 0, "PLACES", 3, 0.0, true, true},
        {"a purse pays the game on the left again", {0, "PURSE", "800"}, 0, "PURSE", 800, 60.0, true, true},
        {"a purse of another game lays out its break only", {1, "PURSE", "700"}, 0, "PURSE", 700, 60.0, true, false},
        {"an emptied box counts as 0", {1, "PURSE", "  "}, 1, "PURSE", 0, 60.0, true, true},
        {"Select pays nothing", {0, "CUSTOMPAY", 1}, 0, "CUSTOMPAY", 1, 60.0, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new GamePayRow per case keeps the previous case's buffer out of the next one.
        GamePayRow freshRow(db.dm(), TournamentKey{kPf, kPfn});
        const ListEditOutcome outcome = saveListEdit(freshRow, c.edit, c.leftCode);
        EXPECT_TRUE(outcome.saved);
        EXPECT_TRUE(outcome.error.isEmpty()) << outcome.error.toStdString();
        EXPECT_EQ(outcome.showPayBreak, c.showPayBreak);
        EXPECT_EQ(outcome.payLeft, c.payLeft);
        // The row is read for the edited game's code, which differs from the left code in the
        // third case.
        const QVariantMap row = stored(c.edit.code);
        EXPECT_EQ(row.value(c.column).toInt(), c.expected);
        EXPECT_EQ(row.value("P1").toDouble(), c.p1);
        // Restores the baseline, including CUSTOMPAY, so that no case depends on the order of the
        // cases.
        ASSERT_TRUE(run(db, QStringLiteral("UPDATE RESULTS SET PLACES = 2, PURSE = 500, P1 = 60, P2 = 40, "
                                           "CUSTOMPAY = 0 WHERE TOURN_NO IN (0, 1)")));
    }
}

// The same fixture payRow serves both refused values, so the second pass also shows that the first
// refusal left its buffer back at the stored row.
TEST_F(ListEdits, ARefusedValueNamesTheBoxAndKeepsTheStoredRow)
{
    for (const auto& [column, typed, caption] :
         {std::tuple{"PLACES", "23", "Pay:"}, std::tuple{"PURSE", "12x", "Purse:"}}) {
        SCOPED_TRACE(column);
        const ListEditOutcome outcome = saveListEdit(payRow, {0, column, typed}, 0);
        EXPECT_FALSE(outcome.saved);
        EXPECT_TRUE(outcome.error.startsWith(caption)) << outcome.error.toStdString();
        EXPECT_FALSE(outcome.payLeft);
        const QVariantMap row = stored(0);
        EXPECT_EQ(row.value("PLACES").toInt(), 2);
        EXPECT_EQ(row.value("PURSE").toInt(), 500);
        EXPECT_EQ(row.value("P1").toDouble(), 60.0) << "refused places do not wipe the break";
        EXPECT_FALSE(payRow.isModified()) << "the buffer is back to the stored row";
        EXPECT_EQ(payRow.places(), 2);
    }
}

// The four flags are, by the cases, the form's truncate and round boxes and then merged pay's
// truncate and round boxes. The bool tells which of the form's two boxes was clicked.
TEST(CurrencyBoxes, TheTwoExcludeEachOtherAndClearTheMergedBoxes)
{
    struct Case
    {
        const char* what;
        CurrencyBoxes before; // as the boxes stand after the click
        bool truncateBox;
        CurrencyBoxes after;
    };
    const Case cases[] = {
        {"truncate ticked unticks round", {true, true, false, false}, true, {true, false, false, false}},
        {"round ticked unticks truncate", {true, true, false, false}, false, {false, true, false, false}},
        {"either ticked clears merged pay's", {true, false, true, true}, true, {true, false, false, false}},
        {"unticked leaves merged pay's", {false, false, true, false}, true, {false, false, true, false}},
        {"round unticked keeps truncate and clears merged", {true, false, false, true}, false,
         {true, false, false, false}},
    };
    // The worked case {true, false, false, true} with round clicked gives {true, false, false,
    // false}. The unticked round box keeps truncate, and because truncate is still ticked the
    // merged boxes are cleared.
    for (const Case& c : cases)
        EXPECT_EQ(currencyBoxClicked(c.before, c.truncateBox), c.after) << c.what;
}

// When both merged boxes come in ticked, truncate wins. When both come in unticked, the form's
// boxes stay as they were and the merged ones are cleared.
TEST(CurrencyBoxes, MergedPaysBoxesExcludeEachOtherAndClearTheFormsBoxes)
{
    struct Case
    {
        const char* what;
        CurrencyBoxes before;
        bool truncate, round; // merged pay's boxes as they stand after the click
        CurrencyBoxes after;
    };
    const Case cases[] = {
        {"merged truncate clears the form's boxes", {true, false, false, false}, true, false,
         {false, false, true, false}},
        {"merged round clears them too", {false, true, false, false}, false, true, {false, false, false, true}},
        {"merged truncate excludes merged round", {false, false, false, true}, true, true,
         {false, false, true, false}},
        {"both unticked leave the form's boxes", {true, false, true, false}, false, false,
         {true, false, false, false}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(mergedCurrencySet(c.before, c.truncate, c.round), c.after) << c.what;
}

// In each argument, 1 ticks the form's box and 2 ticks merged pay's box. The first argument drives
// the truncate boxes and the second the round boxes; 0 ticks nothing.
TEST(CurrencyBoxes, TheStoredOptionsTickTheFormsOrMergedPaysBox)
{
    EXPECT_EQ(storedCurrencyBoxes(0, 0), (CurrencyBoxes{false, false, false, false}));
    EXPECT_EQ(storedCurrencyBoxes(1, 0), (CurrencyBoxes{true, false, false, false}));
    EXPECT_EQ(storedCurrencyBoxes(2, 0), (CurrencyBoxes{false, false, true, false}));
    EXPECT_EQ(storedCurrencyBoxes(0, 1), (CurrencyBoxes{false, true, false, false}));
    EXPECT_EQ(storedCurrencyBoxes(0, 2), (CurrencyBoxes{false, false, false, true}));
}

// The result holds one flag per round. With 2 rounds scored out of 3, the first two show. A
// one-round tournament shows none, even with its round scored.
TEST(LeaderBoardItems, RoundJpgsShowForTheScoredRoundsButNotRoundOneOfAOneRoundTournament)
{
    using Shown = std::array<bool, kRoundCount>;
    EXPECT_EQ(roundJpgItemsShown(0, 3), (Shown{}));
    EXPECT_EQ(roundJpgItemsShown(2, 3), (Shown{true, true, false, false, false, false}));
    EXPECT_EQ(roundJpgItemsShown(1, 1), (Shown{})) << "the selected event's JPGs are the same";
    EXPECT_EQ(roundJpgItemsShown(6, 6), (Shown{true, true, true, true, true, true}));
}

// Only a left game whose code is kMainEvent gives its own noOfRnds. Any other code, kNoGameShown
// included, falls back to the main event's rounds.
TEST(SkinRounds, TheMainEventOnTheLeftHandsItsOwnRoundsElseTheTournaments)
{
    MainEventSettings main;
    main.rounds = 4;
    GameRow left;
    left.code = kMainEvent;
    left.noOfRnds = 3;
    EXPECT_EQ(skinRoundsOf(left, main), 3);
    left.code = 1;
    EXPECT_EQ(skinRoundsOf(left, main), 4);
    left.code = kNoGameShown;
    EXPECT_EQ(skinRoundsOf(left, main), 4);
}

// When the list's game differs from the left one, the left game moves right and both grids are
// ranked, even if the right grid was empty. With nothing on the left, only the left grid is
// ranked. With no codes at all, nothing happens.
TEST(GridsOnEvents, TheListsGameLeftTheOneBeforeRightBothRankedAgain)
{
    struct Case
    {
        const char* what;
        int listCode, leftCode, rightCode;
        GridsOnEvents expected;
    };
    // Marks an empty list or an empty grid in the cases below.
    constexpr int none = kNoGameShown;
    const Case cases[] = {
        {"the same game stays, the right one is filled again", 5, 5, 0, {false, true, true}},
        {"another list game moves the left one right", 7, 5, 0, {true, true, true}},
        {"another list game with nothing on the right", 7, 5, none, {true, true, true}},
        {"nothing shown yet", 7, none, none, {false, true, false}},
        {"an empty list keeps and refills the grids", none, 5, 0, {false, true, true}},
        {"nothing at all", none, none, none, {false, false, false}},
    };
    for (const Case& c : cases) {
        const GridsOnEvents got = gridsOnEvents(c.listCode, c.leftCode, c.rightCode);
        EXPECT_EQ(got.moveLeftToRight, c.expected.moveLeftToRight) << c.what;
        EXPECT_EQ(got.rankLeft, c.expected.rankLeft) << c.what;
        EXPECT_EQ(got.rankRight, c.expected.rankRight) << c.what;
    }
}

} // namespace

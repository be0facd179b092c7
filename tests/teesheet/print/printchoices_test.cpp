/*
 * Table tests for the value helpers behind the tee sheet print tabs: copy counts, card types and
 * their check boxes, duplex sheet counts, match-play cards-per and stroke options, roster and sign
 * choices, and loading and storing print settings. Each helper gets plain values and is compared
 * with a fixed result, so no database or widget is involved.
 */
#include "core/database/SettingsRow.h"
#include "teesheet/print/CardOptions.h"
#include "teesheet/print/MatchPlayRules.h"
#include "teesheet/print/PrintCopies.h"
#include "teesheet/print/PrintSettings.h"
#include "teesheet/print/RosterChoices.h"

#include <gtest/gtest.h>

namespace pinvale::teesheet {
namespace {

// For cards, signs and board, a step onto 3 jumps past it in the direction of travel (2 to 3 shows
// 4, 4 to 3 shows 2), and cards stop at 4. The roster keeps 3 and stops at 9.
TEST(PrintCopies, ThreeIsSkippedExceptOnTheRoster)
{
    const struct
    {
        CopiesSpin spin;
        int previous, value, shown;
    } cases[] = {
        {CopiesSpin::Cards, 2, 3, 4}, {CopiesSpin::Cards, 4, 3, 2},  {CopiesSpin::Signs, 2, 3, 4},
        {CopiesSpin::Board, 4, 3, 2}, {CopiesSpin::Cards, 1, 2, 2},  {CopiesSpin::Cards, 4, 5, 4},
        {CopiesSpin::Roster, 2, 3, 3}, {CopiesSpin::Roster, 8, 9, 9}, {CopiesSpin::Roster, 9, 10, 9},
    };
    for (const auto& c : cases)
        EXPECT_EQ(stepCopies(c.spin, c.previous, c.value), c.shown)
            << "spin " << int(c.spin) << " from " << c.previous << " to " << c.value;
}

TEST(PrintCopies, ResetsAndWhoRepeats)
{
    // Only three-player teams in stroke play change the reset, giving two cart signs.
    EXPECT_EQ(resetCopies(1, false), (Copies{1, 1, 1, 1}));
    EXPECT_EQ(resetCopies(3, false), (Copies{1, 2, 1, 1})) << "threesome teams get two cart signs";
    EXPECT_EQ(resetCopies(4, true), (Copies{1, 1, 1, 1})) << "not in match play";
    // For three copies, false makes the printer print three copies of one report; true has the
    // report repeat three times, printed once.
    EXPECT_EQ(copyHandling(3, false), (CopyHandling{3, 1}));
    EXPECT_EQ(copyHandling(3, true), (CopyHandling{1, 3})) << "the report repeats, the printer prints once";
}

// Each format code is checked alone against its expected flag; neighbours such as 2008 and 2009
// differ, so no rule by range follows from these cases.
TEST(CardOptions, HasTeamHandicap)
{
    const struct
    {
        int format;
        bool team;
    } cases[] = {
        {1003, false}, {1027, true},  {2003, true},  {2008, true},  {2009, false}, {2010, true},  {2126, true},
        {3003, true},  {3008, true},  {3013, false}, {3014, true},  {3015, false}, {3016, true},  {4014, true},
        {4020, false}, {4021, true},  {4022, false}, {4023, true},  {5004, true},  {5010, true},  {5011, false},
        {5017, true},  {5024, false}, {5025, true},  {5026, false}, {5027, true},  {6030, true},  {2102, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(HasTeamHandicap(c.format), c.team) << c.format;
}

TEST(CardOptions, PgaTypeOnlyForSmallTeamsOutsideRoundRobins)
{
    // One or two players a team get four card types with the PGA type last; three players, or a
    // round robin, get three.
    EXPECT_EQ(cardTypeChoices(1, false).size(), 4);
    EXPECT_EQ(cardTypeChoices(2, false).last(), "PGA Indiv / Pair");
    EXPECT_EQ(cardTypeChoices(3, false).size(), 3);
    EXPECT_EQ(cardTypeChoices(2, true).size(), 3);
    // A stored type of -1 falls back to Custom.
    EXPECT_EQ(cardTypeFrom(3, 3, false), CardType::Portrait) << "a stored PGA type falls back";
    EXPECT_EQ(cardTypeFrom(-1, 1, false), CardType::Custom);
}

TEST(CardOptions, TypeAndBoxes)
{
    // Custom clears the duplex and back-side ticks it was given, disables duplex and design, and
    // enables margin adjustment.
    const CardControls custom = cardControls({.type = CardType::Custom, .duplex = true, .backSide = true});
    EXPECT_FALSE(custom.duplexEnabled);
    EXPECT_FALSE(custom.duplexTicked);
    EXPECT_FALSE(custom.backSideTicked);
    EXPECT_FALSE(custom.designEnabled);
    EXPECT_TRUE(custom.adjustMarginsEnabled);
    EXPECT_FALSE(custom.textLinesShown);

    // Landscape keeps duplex ticked but unticks and disables the back side, and shows the text
    // lines.
    const CardControls duplex = cardControls({.type = CardType::Landscape, .duplex = true, .backSide = true});
    EXPECT_TRUE(duplex.duplexTicked);
    EXPECT_FALSE(duplex.backSideTicked) << "duplex unticks the back side";
    EXPECT_FALSE(duplex.backSideEnabled);
    EXPECT_FALSE(duplex.adjustMarginsEnabled);
    EXPECT_TRUE(duplex.textLinesShown);

    // Tee colours are ticked for Portrait with several tees unless dispteecolor is false, and are
    // disabled for Landscape and when there aren't several tees; a PGA card fixes cards-per.
    EXPECT_TRUE(cardControls({.type = CardType::Portrait, .severalTees = true}).teeColorsTicked);
    EXPECT_FALSE(cardControls({.type = CardType::Portrait, .severalTees = true, .dispteecolor = false}).teeColorsTicked);
    EXPECT_FALSE(cardControls({.type = CardType::Landscape, .severalTees = true}).teeColorsEnabled);
    EXPECT_FALSE(cardControls({.type = CardType::Custom, .severalTees = false}).teeColorsEnabled);
    EXPECT_TRUE(cardControls({.type = CardType::Pga}).cardsPerFixed);
    EXPECT_FALSE(cardStockText().isEmpty());
}

TEST(CardOptions, DisplayDefaults)
{
    // One round with both flags false leaves the box off and unticked; three rounds, or either
    // flag, enables and ticks it.
    EXPECT_EQ(roundNumberDefault(1, false, false), (BoxDefault{false, false}));
    EXPECT_EQ(roundNumberDefault(3, false, false), (BoxDefault{true, true}));
    EXPECT_EQ(roundNumberDefault(1, true, false), (BoxDefault{true, true}));
    EXPECT_EQ(roundNumberDefault(1, false, true), (BoxDefault{true, true}));
    // For two-player teams, format 2002 enables the team handicap box but leaves it unticked.
    EXPECT_EQ(teamHandicapDefault(1, 1027), (BoxDefault{false, false})) << "individual play";
    EXPECT_EQ(teamHandicapDefault(2, 2003), (BoxDefault{true, true}));
    EXPECT_EQ(teamHandicapDefault(2, 2002), (BoxDefault{false, true}));
    EXPECT_EQ(dtimehole(true, true), 3);
    EXPECT_EQ(dtimehole(false, true), 2);
}

TEST(CardOptions, DuplexSheetCount)
{
    EXPECT_EQ(duplexPairs(16, 2, 2, 1), 2);  // 4 cards, 2 sheets
    EXPECT_EQ(duplexPairs(12, 2, 2, 1), 2);  // 3 cards raised to 4
    EXPECT_EQ(duplexPairs(12, 2, 2, 2), 3);  // 6
    EXPECT_EQ(duplexPairs(10, 1, 4, 1), 1);  // 2.5 truncated to 2
    // Zero gives zero sheets, not one.
    EXPECT_EQ(duplexPairs(0, 1, 1, 1), 0);
}

TEST(MatchPlay, GroupCountsRoundUpToFours)
{
    // Counts round up to a multiple of four and stop at 24, e.g. 10 to 12, 21 to 24, 30 to 24.
    const std::pair<int, int> cases[] = {{10, 12}, {12, 12}, {2, 4}, {4, 4}, {21, 24}, {24, 24}, {30, 24}};
    for (const auto& [count, rounded] : cases)
        EXPECT_EQ(matchGroupCount(count), rounded) << count;
    // The rounding applies only with the box ticked and a team size other than four.
    EXPECT_TRUE(matchGroupCountsApply(true, 3));
    EXPECT_TRUE(matchGroupCountsApply(true, 5));
    EXPECT_FALSE(matchGroupCountsApply(true, 4));
    EXPECT_FALSE(matchGroupCountsApply(false, 3));
}

TEST(MatchPlay, CardsPerSteps)
{
    const struct
    {
        int ppt, xsome, previous, value, result;
    } cases[] = {
        {1, 3, 3, 2, 1}, {1, 3, 1, 2, 3}, {1, 3, 3, 4, 3}, // threesomes skip 2, stop at 3
        {1, 4, 1, 3, 2}, {1, 4, 4, 3, 2}, {1, 4, 2, 3, 4}, // foursomes skip 3
        {1, 2, 2, 3, 2},                                   // twosomes stop at 2
        {2, 4, 1, 2, 2}, {3, 4, 2, 3, 2},
    };
    // For two- and three-player teams in foursomes, the step stops at 2.
    for (const auto& c : cases)
        EXPECT_EQ(stepCardsPer(c.ppt, c.xsome, c.previous, c.value), c.result)
            << c.ppt << " per team, " << c.xsome << "-somes, " << c.previous << " to " << c.value;

    // The caption follows team size and match play; the maximum is 4 for individuals and 2 for
    // two-player teams in foursomes.
    EXPECT_EQ(cardsPerSpin(1, false, 4), (CardsPerSpin{"Plyrs per Card", 1, 4, true}));
    EXPECT_EQ(cardsPerSpin(2, false, 4), (CardsPerSpin{"Teams per Card", 1, 2, true}));
    EXPECT_EQ(cardsPerSpin(2, true, 4), (CardsPerSpin{"Matches per Card", 1, 2, true}));
    // The panel is hidden for three-player teams in threesomes and for matches in groups of two,
    // and shown for three-player matches in foursomes.
    EXPECT_FALSE(cardsPerSpin(3, false, 3).panelShown);
    EXPECT_TRUE(cardsPerSpin(3, true, 4).panelShown);
    EXPECT_FALSE(cardsPerSpin(2, true, 2).panelShown) << "a group of two hides the panel";
}

TEST(MatchPlay, StrokeOptions)
{
    // Ticking off-card-low with both flags true enables half strokes; after half strokes and low
    // positions are ticked, the result shows the first option cleared by the second.
    StrokeOptions o = tickOffCardLow({}, true, true);
    EXPECT_TRUE(o.halfStrokesEnabled);
    o = tickHalfStrokes(o, true, true);
    o = tickOffLowPositions(o, true, true);
    EXPECT_EQ(o, (StrokeOptions{false, true, true, true})) << "the two exclude each other";
    o = tickOffLowPositions(o, false, true);
    EXPECT_EQ(o, (StrokeOptions{})) << "half strokes untick when disabled";
    // With the second flag false, half strokes stay disabled.
    EXPECT_FALSE(tickOffCardLow({}, true, false).halfStrokesEnabled) << "eighteen holes outside round robins";
    // For the round with false, only the first option survives; unticking with true clears all
    // four.
    EXPECT_EQ(strokeOptionsForRound({true, false, true, true}, false), (StrokeOptions{true, false, false, false}));
    EXPECT_EQ(strokeOptionsUnticked({true, false, true, true}, true), (StrokeOptions{}));
    // One letter from A per position: 2 gives AB, 5 gives ABCDE.
    EXPECT_EQ(strokePositionsCaption(2), "Stroke off low AB Players");
    EXPECT_EQ(strokePositionsCaption(5), "Stroke off low ABCDE Players");
    // Ticking the match box sets a card-count minimum of 2 and disables the team number; unticked
    // gives the default controls.
    EXPECT_EQ(matchBoxControls(true).cardCountMinimum, 2);
    EXPECT_FALSE(matchBoxControls(true).teamNumberEnabled);
    EXPECT_EQ(matchBoxControls(false), MatchBoxControls{});
}

TEST(RosterChoices, SignsAndRosterOptions)
{
    // Sign choices run from One up to the given count.
    EXPECT_EQ(playersPerSignChoices(3), (QStringList{"One", "Two", "Three"}));
    EXPECT_EQ(playersPerSignChoices(4).last(), "Four");
    EXPECT_EQ(ppcartFor(1, 4, 1), 2);
    EXPECT_EQ(ppcartFor(2, 3, 1), 3);
    EXPECT_EQ(ppcartFor(0, 4, 2), 2) << "teams put a team on a sign";

    // JPG is enabled for all-by-hole-time unless an xsome per row is also chosen.
    EXPECT_TRUE(rosterControls({.allByHoleTime = true}).jpgEnabled);
    EXPECT_FALSE(rosterControls({.allByHoleTime = true, .xsomePerRow = true}).jpgEnabled);
    // An xsome per row forces the small font off and shows round names. Partners show for
    // foursomes and not for threesomes.
    const RosterControls perRow = rosterControls({.xsomePerRow = true, .smallFont = true, .xsome = 4});
    EXPECT_FALSE(perRow.smallFont);
    EXPECT_TRUE(perRow.roundNamesShown);
    EXPECT_TRUE(perRow.partnersShown);
    EXPECT_FALSE(rosterControls({.xsomePerRow = true, .xsome = 3}).partnersShown);
    // All-by-name unticks and disables xsome per row.
    const RosterControls byName = rosterControls({.allByName = true, .xsomePerRow = true});
    EXPECT_FALSE(byName.xsomePerRow);
    EXPECT_FALSE(byName.xsomePerRowEnabled);

    // The roster isn't offered from the last round, nor when the third flag is true.
    EXPECT_TRUE(multiRoundRosterOffered(3, 1, false, false, true));
    EXPECT_FALSE(multiRoundRosterOffered(3, 3, false, false, true)) << "the last round";
    EXPECT_FALSE(multiRoundRosterOffered(3, 1, true, false, true));
    // From round 2 of 4 there are three items, the first ending at round 2 and the last at round
    // 4; the labels keep two spaces after "Round".
    const auto items = multiRoundRosterItems(4, 2);
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[0], (RosterRoundItem{"Round  2", 2}));
    EXPECT_EQ(items[2], (RosterRoundItem{"Round  2 thru 4", 4}));
}

TEST(PrintSettings, LoadedClampedAndWrittenBack)
{
    SettingsFields fields;
    fields.lmargin = 5;
    fields.tmargin = 95;
    fields.scored4 = QStringLiteral("abc");
    fields.scored3 = QStringLiteral("1");
    fields.cardtype = -2;
    fields.bnheight = 0;
    fields.boardlines = 0;
    fields.sblabels = 9;
    fields.bsize2 = 10;
    fields.borient3 = 7;
    fields.bpage4 = 11;
    // Out-of-range fields are pulled back: margins 5 and 95 become 10 and 90, text "abc" gives a
    // row height of 48, card type -2 becomes 0, zero banner height and board lines become 2.
    // Labels 9 become a grid width of 4, size 10 becomes 16, orientation 7 becomes paper 5 and
    // page 11 becomes 10.
    const TeeSheetPrintSettings s = loadPrintSettings(fields);
    EXPECT_EQ(s.leftMargin, 10);
    EXPECT_EQ(s.topMargin, 90);
    EXPECT_EQ(s.rowHeight, 48);
    EXPECT_TRUE(s.backNineStars);
    EXPECT_EQ(s.cardType, 0);
    EXPECT_EQ(s.bannerHeight, 2);
    EXPECT_EQ(s.boxCount, 2);
    EXPECT_EQ(s.gridWidth, 4);
    EXPECT_EQ(s.boardSizes[1], 16);
    EXPECT_EQ(s.paper[2], 5);
    EXPECT_EQ(s.pageBreaks[3], 10);

    SettingsFields back;
    back.dispteecolor = true;
    TeeSheetPrintSettings changed = s;
    changed.teeColors = false;
    // scored3 and the row height come back as text, "1" and "48".
    storePrintSettings(changed, back, false);
    EXPECT_TRUE(back.dispteecolor) << "written only while its box is shown and enabled";
    storePrintSettings(changed, back, true);
    EXPECT_FALSE(back.dispteecolor);
    EXPECT_EQ(back.scored3, "1");
    EXPECT_EQ(back.scored4, "48");

    // Box count 0 allows up to 6 and 5 reads "(1 - 12)"; board font size 12 becomes 16.
    EXPECT_EQ(boxCountMaximum(0), 6);
    EXPECT_EQ(boxCountCaption(5), "(1 - 12)");
    EXPECT_EQ(boardFontSize(12), 16);
    EXPECT_EQ(fontLabel(true, {"Arial", 72, 0, 0}), "Banner Font is Arial, Size 72");
    std::array<QString, 16> names{};
    names[0] = "Gold";
    names[1] = "Silver";
    // The title comes first, then flight names up to the count, so a count of 1 adds no flight
    // names.
    EXPECT_EQ(titleFlightChoices("Open", names, 2), (QStringList{"Open", "Gold", "Silver"}));
    EXPECT_EQ(titleFlightChoices("Open", names, 1), (QStringList{"Open"}));
}

} // namespace
} // namespace pinvale::teesheet

// Merged pay without a database: rows per player with their details, currency on totals, ranks, the totals text,
// the filter items and the round choice, the details tree and the money list.
#include "scoring/results/MergedPay.h"
#include "scoring/results/MergedPayGathering.h"
#include "scoring/results/MergedPayOptions.h"
#include "tests/support/QtPrinters.h"

#include <gtest/gtest.h>

using namespace pinvale;
using namespace pinvale::results;

namespace {

// Builds a contribution in the struct's field order: player id, name, cents, source, place,
// new-row source. Place and new-row source default to empty. The second test shows that a new-row
// source only names the detail of the contribution that opens a player's row.
MergedContribution paid(int id, const QString& name, qint64 cents, const QString& source = QStringLiteral("Club Open"),
                        const QString& place = {}, const QString& newRowSource = {})
{
    return {id, name, cents, source, place, newRowSource};
}

// Contributions are added one by one in the given order, which matters because rows with equal
// totals keep the order their players first appeared in. The conversion is given only to `finish`,
// so it acts on the merged totals and not on each amount.
MergedPayResult build(const std::vector<MergedContribution>& contributions,
                      CurrencyConversion merged = CurrencyConversion::Cents)
{
    MergedPayBuilder builder;
    for (const MergedContribution& c : contributions)
        builder.add(c);
    return builder.finish(merged);
}

// Rows are merged by player id, not by name: the fourth amount, for "Ann" without the leading
// blanks, still lands in id 7's row. That row keeps "   Ann", as its ranked name shows. Ann's
// total is 5000 + 1250 + 75 = 6325 and the grand total adds Bob's 2000, giving 8325.
TEST(MergedPay, TwoGamesAndAJunkMakeOneRowWithThreeDetails)
{
    const auto result = build({paid(7, "   Ann", 5000, "Club Open", "1st "),
                               paid(8, "   Bob", 2000, "Club Open", "2nd "),
                               paid(7, "   Ann", 1250, "Pairs", " T2 "),
                               paid(7, "Ann", 75, "Indiv Junk Rnd 1", {}, "Indiv Junk Rnd 1")});
    ASSERT_EQ(result.rows.size(), 2u);
    const MergedRow& ann = result.rows[0];
    EXPECT_EQ(ann.playerId, 7);
    EXPECT_EQ(ann.cents, 6325);
    EXPECT_EQ(ann.rankedName, " 1.    Ann");
    EXPECT_EQ(ann.moneyText, "63.25");
    ASSERT_EQ(ann.details.size(), 3u);
    EXPECT_EQ(ann.details[1].source, "Pairs");
    // A detail keeps its place text exactly as given, blanks included.
    EXPECT_EQ(ann.details[1].place, " T2 ");
    EXPECT_EQ(result.totalCents, 8325);
}

// Trace: Cy's 0 opens nothing. Di's 300 opens a row whose first detail is named by its new-row
// source, "Team junk". Di's 0 adds nothing. Di's 200 joins the existing row under its own source,
// so its new-row source is ignored. Player 3 gets 100.
TEST(MergedPay, NewRowsNeedMoneyAndTakeTheirOwnDetail)
{
    // A first amount of 0 opens no row; a later 0 for a listed player adds no detail.
    const auto result = build({paid(1, "Cy", 0), paid(2, "Di", 300, "Pairs R1 Junk", {}, "Team junk"),
                               paid(2, "Di", 0, "Club Open"), paid(2, "Di", 200, "Pairs R2 Junk", {}, "Team junk"),
                               paid(3, "", 100)});
    ASSERT_EQ(result.rows.size(), 2u);
    // "Di" is stored as "   Di", so row names carry three leading blanks whether or not the
    // contribution had them.
    EXPECT_EQ(result.rows[0].name, "   Di");
    ASSERT_EQ(result.rows[0].details.size(), 2u);
    EXPECT_EQ(result.rows[0].details[0].source, "Team junk");
    EXPECT_EQ(result.rows[0].details[1].source, "Pairs R2 Junk");
    EXPECT_EQ(result.rows[1].name, "   3") << "an empty name shows the player id";
}

// Only the paid team contributes: each member gets the per-player amount of 2500, not the team's
// 5000. The detail's place is cut from the entry's place line. The unpaid team's amounts are left
// at their defaults and yield no row. The two rows tie at 2500 and keep the team's player order.
TEST(MergedPay, EveryMemberOfAPaidTeamGetsTheShareWithTheSameDetail)
{
    TTObj team;
    team.placestr = QStringLiteral("1st  (140)");
    team.pid = {11, 12};
    team.pn = {QStringLiteral("   Ann.4"), QStringLiteral("   Bob.9")};
    team.tamount = 5000;
    team.pamount = 2500;
    TTObj unpaid;
    unpaid.placestr = QStringLiteral("2nd  (150)");
    unpaid.pid = {13, 14};
    unpaid.pn = {QStringLiteral("Cy"), QStringLiteral("Di")};
    const auto result = build(gameContributions(QStringLiteral("Pairs"), {team, unpaid}));
    ASSERT_EQ(result.rows.size(), 2u);
    for (const MergedRow& row : result.rows) {
        EXPECT_EQ(row.cents, 2500);
        ASSERT_EQ(row.details.size(), 1u);
        EXPECT_EQ(row.details[0].source, "Pairs");
        EXPECT_EQ(row.details[0].place, "1st ");
    }
    // The name keeps the handicap suffix it had in the entry.
    EXPECT_EQ(result.rows[1].name, "   Bob.9");
}

// The expected results keep the place text up to the blank before the parenthesised score, with
// one blank kept after it. A line that starts with the parenthesis gives an empty place.
TEST(MergedPay, PlaceTextIsTheEntryLineBeforeItsScore)
{
    EXPECT_EQ(entryPlaceText(QStringLiteral("1st  (71)")), "1st ");
    EXPECT_EQ(entryPlaceText(QStringLiteral(" T2  (+3)")), " T2 ");
    EXPECT_EQ(entryPlaceText(QStringLiteral("(DNF)")), "");
}

// Worked shares: 1000 cents over 3 players is 333 to the cent, and truncated to whole units it is
// 300. A single player keeps all 29 cents. 1050 over 2 is 525, and RoundUnits turns 5.25 into 500.
TEST(MergedPay, TeamJunkSharesFollowTheFormsCurrencyBoxes)
{
    struct Case { qint64 money; qint64 players; CurrencyConversion conversion; qint64 share; };
    for (const Case& c : {Case{1000, 3, CurrencyConversion::TruncateUnits, 300}, Case{1000, 3, CurrencyConversion::Cents, 333},
                          Case{29, 1, CurrencyConversion::Cents, 29}, Case{1050, 2, CurrencyConversion::RoundUnits, 500}})
        EXPECT_EQ(teamJunkShare(c.money, c.players, c.conversion), c.share) << c.money << " / " << c.players;
}

// Ranks are shared by equal totals, and the next row takes its count: 900, 900, 800 give ranks 1,
// 1, 3. Ranks below ten get a leading blank so the numbers line up at two characters. "10." has no
// blank, and P11's equal 100 shares rank 10.
TEST(MergedPay, EqualTotalsShareARankAndTheTenthLosesTheLeadingBlank)
{
    std::vector<MergedContribution> winners;
    const qint64 amounts[] = {900, 900, 800, 700, 600, 500, 400, 300, 200, 100, 100, 50};
    for (int i = 0; i < 12; ++i)
        winners.push_back(paid(i + 1, QStringLiteral("P%1").arg(i + 1), amounts[i]));
    const auto result = build(winners);
    ASSERT_EQ(result.rows.size(), 12u);
    EXPECT_EQ(result.rows[0].rankedName, " 1.    P1");
    EXPECT_EQ(result.rows[1].rankedName, " 1.    P2") << "equal totals keep the order they appeared in";
    EXPECT_EQ(result.rows[2].rankedName, " 3.    P3");
    EXPECT_EQ(result.rows[9].rankedName, "10.    P10");
    EXPECT_EQ(result.rows[10].rankedName, "10.    P11");
    EXPECT_EQ(result.rows[11].rankedName, "12.    P12");
}

// P0 gets 100 plus forty amounts of 1000, which puts P0 first with 41 details. Each of the other
// 149 players has a single detail. The money list therefore has 150 player lines, 149
// single-detail lines and 41 lines for P0.
TEST(MergedPay, NoLimitOnPlayersOrDetails)
{
    std::vector<MergedContribution> many;
    for (int i = 0; i < 150; ++i)
        many.push_back(paid(1000 + i, QStringLiteral("P%1").arg(i), 100 + i));
    for (int d = 0; d < 40; ++d)
        many.push_back(paid(1000, QStringLiteral("P0"), 1000, QStringLiteral("Game %1").arg(d)));
    const auto result = build(many);
    ASSERT_EQ(result.rows.size(), 150u);
    EXPECT_EQ(result.rows[0].playerId, 1000);
    EXPECT_EQ(result.rows[0].details.size(), 41u);
    EXPECT_EQ(mergedMoneyList(result.rows).size(), 150u + 149u + 41u) << "a line per player and per detail";
}

// Trace: A totals 15050 + 49 = 15099, B 15150 and C 99. Cents gives 303.48. Truncation makes A
// 15000 and B 15100 and cuts C to 0, so C's row is dropped and the total reads 301. Rounding gives
// 15200, 15100 and 100, totalling 304.
TEST(MergedPay, MergedCurrencyActsOnEachTotalAndCutsRowsLeftWithoutMoney)
{
    // Each detail stays exact; only the totals are converted, and "Total:" adds the totals shown.
    const std::vector<MergedContribution> amounts{paid(1, "A", 15050), paid(2, "B", 15150), paid(1, "A", 49),
                                                  paid(3, "C", 99)};
    struct Case { CurrencyConversion conversion; std::vector<qint64> totals; QString total; };
    for (const Case& c : {Case{CurrencyConversion::Cents, {15150, 15099, 99}, "Total: 303.48"},
                          Case{CurrencyConversion::TruncateUnits, {15100, 15000}, "Total: 301"},
                          Case{CurrencyConversion::RoundUnits, {15200, 15100, 100}, "Total: 304"}}) {
        const auto result = build(amounts, c.conversion);
        std::vector<qint64> totals;
        for (const MergedRow& row : result.rows)
            totals.push_back(row.cents);
        EXPECT_EQ(totals, c.totals);
        EXPECT_EQ(mergedTotalText(result.totalCents), c.total);
    }
    // Under truncation A's row is second, and its 49-cent detail stays exact even though the row
    // total lost those cents.
    EXPECT_EQ(build(amounts, CurrencyConversion::TruncateUnits).rows[1].details.at(1).cents, 49);
}

// The total text drops trailing zero decimals: 15050 shows one decimal and 15000 shows none,
// unlike the two-decimal money in rows and details.
TEST(MergedPay, TotalTextInItsShortestDecimalForm)
{
    EXPECT_EQ(mergedTotalText(15050), "Total: 150.5");
    EXPECT_EQ(mergedTotalText(15000), "Total: 150");
    EXPECT_EQ(mergedTotalText(15001), "Total: 150.01");
    EXPECT_EQ(mergedTotalText(0), "Total: 0");
}

// The tree's row text is the ranked name without its leading blank, then "____", then the total
// with two decimals. A child reads source, a dash and the trimmed place when there is one, then
// the amount. The money list splits ranks, unpadded names and amounts into columns and indents
// detail names by three blanks. Its first column equals the row's detail count for both rows here.
TEST(MergedPay, DetailsTreeAndMoneyList)
{
    const auto result = build({paid(7, "Ann", 5000, "Club Open", "1st "), paid(7, "Ann", 1250, "Indiv Skins"),
                               paid(8, "Bob", 1500, "Pairs", " T2 ")});
    const auto tree = mergedTree(result.rows);
    ASSERT_EQ(tree.size(), 2u);
    EXPECT_EQ(tree[0].text, "1.    Ann____62.50");
    EXPECT_EQ(tree[0].children, (QStringList{" Club Open-1st, 50.00", " Indiv Skins, 12.50"}));
    EXPECT_EQ(tree[1].children, (QStringList{" Pairs-T2, 15.00"}));
    const MergedMoneyList expected{{2, " 1. ", "Ann", "62.50"},
                                   {0, "", "   Club Open-1st", "50.00"},
                                   {0, "", "   Indiv Skins", "12.50"},
                                   {1, " 2. ", "Bob", "15.00"},
                                   {0, "", "   Pairs-T2", "15.00"}};
    EXPECT_EQ(mergedMoneyList(result.rows), expected);
    // Converting a row back to an entry puts the ranked name in `pn`, the player id in `pid` and
    // the row's cents in `pamount`.
    const TTObj entry = mergedEntry(result.rows[1]);
    EXPECT_EQ(entry.pn, std::vector<QString>{" 2.    Bob"});
    EXPECT_EQ(entry.pid, std::vector<int>{8});
    EXPECT_EQ(entry.pamount, 1500);
}

// The individual, team and only switches follow the chosen item alone; neither junk flag changes
// them. Only the caption depends on the junk flags, adding "/Junk" as listed case by case.
TEST(MergedPayOptions, FilterSwitchesAndCaptions)
{
    struct Case { FilterItemIndex item; bool individualJunk, teamJunk; bool individual, team, only; const char* caption; };
    const Case cases[] = {
        {IncludeIndividual, true, false, true, false, false, "Indiv Skins/Junk included"},
        {IncludeIndividual, false, true, true, false, false, "Indiv Skins included"},
        {IncludeTeam, false, true, false, true, false, "Team Skins included"},
        {IncludeAll, false, true, true, true, false, "All Skins/Junk included"},
        {IncludeAll, false, false, true, true, false, "All Skins included"},
        {ExcludeAll, true, false, false, false, false, "Skins/Junk not included"},
        {ExcludeAll, false, false, false, false, false, "Skins not included"},
        {IndividualOnly, true, false, true, false, true, "Indiv Skins/Junk only"},
        {IndividualOnly, false, true, true, false, true, "Indiv Skins only"},
        {TeamOnly, false, true, false, true, true, "Team Skins/Junk only"},
        {TeamOnly, true, false, false, true, true, "Team Skins only"},
    };
    for (const Case& c : cases) {
        const MergedFilter f = mergedFilter(c.item, {true, true, c.individualJunk, c.teamJunk});
        EXPECT_EQ(f.caption, QString::fromLatin1(c.caption));
        EXPECT_EQ(std::tuple(f.individual, f.team, f.only), std::tuple(c.individual, c.team, c.only)) << c.caption;
    }
}

// Each skins kind played brings in its own items among the six, and both kinds bring in all of
// them. With neither kind played the filter starts at ExcludeAll and neither the filter nor any of
// its items is shown.
TEST(MergedPayOptions, InitialFilterAndItemsShownFollowTheSkinsPlayed)
{
    struct Case { bool individual, team; FilterItemIndex initial; std::array<bool, 6> shown; bool filter; };
    for (const Case& c : {Case{true, true, IncludeAll, {true, true, true, true, true, true}, true},
                          Case{true, false, IncludeIndividual, {true, false, false, true, true, false}, true},
                          Case{false, true, IncludeTeam, {false, true, false, true, false, true}, true},
                          Case{false, false, ExcludeAll, {false, false, false, false, false, false}, false}}) {
        const MergedSkinsKinds kinds{c.individual, c.team, false, false};
        EXPECT_EQ(initialMergedFilter(kinds), c.initial);
        EXPECT_EQ(mergedFilterItemsShown(kinds), c.shown);
        EXPECT_EQ(mergedFilterShown(kinds), c.filter);
    }
}

// For three rounds the list runs All, Round 1 to 3, then Thru Round 2 and 3. There is no "Thru
// Round 1", so index 5 selects through round 3. The round flags come as an array of six: one round
// sets only its own flag, a "through" choice sets every flag up to it, and All sets one flag per
// round played.
TEST(MergedPayOptions, RoundChoiceItemsAndWhatTheySelect)
{
    EXPECT_EQ(mergedRoundItems(3), (QStringList{"-- All --", "Round 1", "Round 2", "Round 3", "Thru Round 2",
                                                "Thru Round 3"}));
    EXPECT_EQ(mergedRoundItems(0), QStringList{"-- All --"});

    const auto round2 = mergedRoundChoice(2, 3);
    EXPECT_EQ(round2.round, 2);
    EXPECT_EQ(mergedRounds(round2, 4), (std::array<bool, 6>{false, true, false, false, false, false}));
    const auto through3 = mergedRoundChoice(5, 3);
    EXPECT_EQ(through3.throughRound, 3);
    EXPECT_EQ(mergedRounds(through3, 4), (std::array<bool, 6>{true, true, true, false, false, false}));
    EXPECT_EQ(mergedRounds(mergedRoundChoice(0, 3), 4), (std::array<bool, 6>{true, true, true, true, false, false}));

    // An only filter sets the game list's skins/junk-only switch, and the merged round is passed
    // through.
    const GameListFilter list = mergedGameListFilter(round2, mergedFilter(IndividualOnly, {}), false);
    EXPECT_TRUE(list.onlyChecked);
    EXPECT_EQ(list.mergedRound, 2);
    EXPECT_TRUE(list.mergedSkinsJunkOnly);
}

} // namespace

// Junk money, counts and the purse choice; the filter captions of skins and junk.
#include "scoring/results/Junk.h"
#include "scoring/results/SkinsJunkMenus.h"

#include <QStringList>

#include <gtest/gtest.h>

using namespace pinvale;
using namespace pinvale::results;

namespace {

// Covers the junk helpers: adding up a round's counts, the value of one junk from the chosen purse
// and currency rule, a player's money, stepping a count up or down, the purse choice made with two
// boxes, the round list of a secondary game and the reading of purse text. A parameterised table
// then checks what skins_junk_menus gives for combinations of options. For each combination it
// checks the tab caption, whether junk is individual, the filter items left visible in order, the
// event pages and the tab's visibility.
TEST(Junk, APurseSplitOverTheRoundsJunk)
{
    // No value counts as nothing, so the sum is 1 + 1 + 2 + 0 = 4.
    const std::vector<std::optional<int>> counts{1, 1, 2, 0, std::nullopt};
    const int count = junkSum(counts);
    EXPECT_EQ(count, 4);
    // With the Own purse in cents, 50 units spread over 4 junk gives 5000 / 4 = 1250 cents each.
    const qint64 value = junkValue(JunkPurse::Own, 50, count, 0, 0, CurrencyConversion::Cents);
    EXPECT_EQ(value, 1250);
    std::vector<std::optional<qint64>> money;
    for (const auto& junk : counts)
        money.push_back(junkMoney(junk, value));
    // Each player's money is the count times the value. A count of 0 pays 0, while no count gives
    // no money.
    EXPECT_EQ(money, (std::vector<std::optional<qint64>>{1250, 1250, 2500, 0, std::nullopt}));
}

TEST(Junk, ValuePerJunkByPurseAndCurrency)
{
    struct Case
    {
        JunkPurse purse;
        int roundPurse, count;
        CurrencyConversion conversion;
        qint64 value;
    };
    const Case cases[] = {
        {JunkPurse::Own, 25, 3, CurrencyConversion::Cents, 833}, // three junk of one player: 24.99
        {JunkPurse::Own, 25, 3, CurrencyConversion::TruncateUnits, 800},
        {JunkPurse::Own, 0, 3, CurrencyConversion::Cents, 0},  // no purse pays nothing
        {JunkPurse::Own, 50, 0, CurrencyConversion::Cents, 0}, // no junk
        {JunkPurse::GrossSkins, 50, 3, CurrencyConversion::Cents, 3000}, // one gross skin
        {JunkPurse::NetSkins, 50, 3, CurrencyConversion::Cents, 1500},   // one net skin
    };
    // 3000 and 1500 go in as the gross and net skin values, and the GrossSkins and NetSkins rows
    // expect exactly those. For the Own rows, 2500 cents over 3 junk gives 833 in cents and 800
    // when whole units are kept.
    for (const Case& c : cases)
        EXPECT_EQ(junkValue(c.purse, c.roundPurse, c.count, 3000, 1500, c.conversion), c.value);
    EXPECT_EQ(junkMoney(3, 833), 2499);
    // A value of 0 gives no money even for three junk, unlike a count of 0, which paid 0 above.
    EXPECT_EQ(junkMoney(3, 0), std::nullopt);
}

TEST(Junk, PlusAndMinusStayInRange)
{
    // Stepping up from no count gives 1. Stepping up from 99, or down from 0, clears the count.
    EXPECT_EQ(steppedJunk(std::nullopt, +1, kIndividualJunkMax), 1);
    EXPECT_EQ(steppedJunk(98, +1, kIndividualJunkMax), 99);
    EXPECT_EQ(steppedJunk(99, +1, kIndividualJunkMax), std::nullopt);
    EXPECT_EQ(steppedJunk(0, -1, kIndividualJunkMax), std::nullopt);
    EXPECT_EQ(steppedJunk(std::nullopt, -1, std::nullopt), std::nullopt);
    // With no maximum passed, the count keeps rising past 99.
    EXPECT_EQ(steppedJunk(150, +1, std::nullopt), 151); // team counts have no upper limit
}

TEST(Junk, TheTwoBoxesOfAKindAreOneChoice)
{
    JunkPurse purse = JunkPurse::GrossSkins;
    // Ticking a box selects its purse, and the purse panel hides for a skins purse.
    purse = junkPurseAfterClick(purse, JunkPurse::NetSkins, true);
    EXPECT_EQ(purse, JunkPurse::NetSkins);
    EXPECT_FALSE(junkPursePanelShown(purse));
    purse = junkPurseAfterClick(purse, JunkPurse::GrossSkins, false); // the other box: nothing changes
    EXPECT_EQ(purse, JunkPurse::NetSkins);
    // Unticking the box of the current purse falls back to Own, the only choice here that shows
    // the panel.
    purse = junkPurseAfterClick(purse, JunkPurse::NetSkins, false);
    EXPECT_EQ(purse, JunkPurse::Own);
    EXPECT_TRUE(junkPursePanelShown(purse));
}

TEST(Junk, RoundChoiceOfASecondaryStartsAtItsFirstRound)
{
    // Both calls expect two items, starting at the round given as the first argument.
    EXPECT_EQ(junkRoundItems(2, 2), (QStringList{"Round 2", "Round 3"}));
    EXPECT_EQ(junkRoundItems(5, 4), (QStringList{"Round 5", "Round 6"}));
}

TEST(Junk, PurseTextsAreWholeUnitsWithinRange)
{
    // Empty text reads as 0, and blanks around a number are ignored. Values from 0 to 9000000 are
    // accepted, while values above that, negatives and decimals give no value.
    EXPECT_EQ(purseFromText(QString()), 0);
    EXPECT_EQ(purseFromText(QStringLiteral(" 120 ")), 120);
    EXPECT_EQ(purseFromText(QStringLiteral("9000000")), 9000000);
    EXPECT_EQ(purseFromText(QStringLiteral("9000001")), std::nullopt);
    EXPECT_EQ(purseFromText(QStringLiteral("-5")), std::nullopt);
    EXPECT_EQ(purseFromText(QStringLiteral("12.50")), std::nullopt);
}

// items lists only the visible filter captions, in menu order.
struct MenuCase
{
    const char* behaviour;
    SkinsJunkOptions options;
    QString caption;
    bool individualJunk;
    QStringList items; // visible items in menu order
};

// Hidden items are dropped, so a case compares only what the menu shows.
QStringList visibleItems(const SkinsJunkMenus& menus)
{
    QStringList items;
    for (const FilterItem& item : menus.items)
        if (item.visible)
            items << item.caption;
    return items;
}

class MenuTable : public ::testing::TestWithParam<MenuCase>
{
};

TEST_P(MenuTable, CaptionsAndPages)
{
    const MenuCase& c = GetParam();
    const SkinsJunkMenus menus = skins_junk_menus(c.options);
    EXPECT_EQ(menus.tabCaption, c.caption);
    EXPECT_EQ(menus.individualJunk, c.individualJunk);
    EXPECT_EQ(visibleItems(menus), c.items);
    // The event pages follow the team skins and team junk options directly, and the tab shows when
    // either kind of skins is on.
    EXPECT_EQ(menus.eventSkinsPage, c.options.teamSkins);
    EXPECT_EQ(menus.eventJunkPage, c.options.teamJunk);
    EXPECT_EQ(menus.tabVisible, c.options.skins || c.options.teamSkins);
}

// Options: junk, multiple courses, span tees, skins, team skins, team junk.
INSTANTIATE_TEST_SUITE_P(
    Menus, MenuTable,
    ::testing::Values(
        MenuCase{"skins_only", {false, false, false, true, false, false}, " Skins ", false,
                 {"Include Indiv Skins", "Include Skins", "Exclude Skins", "Individual Skins Only"}},
        MenuCase{"skins_and_junk", {true, false, false, true, false, false}, "Skins/Junk", true,
                 {"Include Indiv Skins/Junk", "Include All Skins/Junk", "Exclude Skins/Junk", "Indiv Skins/Junk Only",
                  "Team Skins/Junk Only"}},
        MenuCase{"junk_on_split_tees_is_not_in_play", {true, true, false, true, false, false}, " Skins ", false,
                 {"Include Indiv Skins", "Include Skins", "Exclude Skins", "Individual Skins Only"}},
        MenuCase{"junk_spanning_tees", {true, true, true, true, false, false}, "Skins/Junk", true,
                 {"Include Indiv Skins/Junk", "Include All Skins/Junk", "Exclude Skins/Junk", "Indiv Skins/Junk Only",
                  "Team Skins/Junk Only"}},
        MenuCase{"team_skins_only", {false, false, false, false, true, false}, "Skins/Junk", false,
                 {"Include Team Skins", "Include All Skins", "Exclude Team Skins", "Team Skins Only"}},
        MenuCase{"skins_and_team_skins", {false, false, false, true, true, false}, "Skins/Junk", false,
                 {"Include Indiv Skins", "Include Team Skins", "Include All Skins", "Exclude All Skins",
                  "Individual Skins Only", "Team Skins Only"}},
        MenuCase{"everything", {true, false, false, true, true, true}, "Skins/Junk", true,
                 {"Include Indiv Skins/Junk", "Include Team Skins/Junk", "Include All Skins/Junk",
                  "Exclude All Skins/Junk", "Indiv Skins/Junk Only", "Team Skins/Junk Only"}},
        MenuCase{"team_skins_on_split_tees", {false, true, false, false, true, false}, "Skins/Junk", false,
                 {"Include Indiv Skins", "Include Team Skins/Junk", "Include All Skins", "Exclude Skins",
                  "Indiv Skins/Junk Only", "Team Skins/Junk Only"}}),
    [](const auto& info) { return std::string(info.param.behaviour); });

} // namespace

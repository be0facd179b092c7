// The skins calculation on a table of won holes: the tree, its texts, each pot paid to the cent, the winnings.
#include "scoring/results/SkinsCalculator.h"
#include "tests/support/QtPrinters.h"

#include <QLocale>

#include <gtest/gtest.h>

using namespace pinvale;
using namespace pinvale::results;

namespace {

// One hole won outright.
struct Won
{
    SkinFamily family;
    int round;
    int hole;
    int score;
    int id;
    QString name;
    int group = 1;
    QChar flight = u'A';
};

// Answers each hole from the listed wins. A hole is a skin only for an entry with the same family,
// round and hole whose group and flight fall inside the asked field's ranges; anything else is an
// empty SkinHole. Every field asked is recorded. failAt makes one round and hole fail.
class TableSource : public SkinHoleSource
{
public:
    std::vector<Won> won;
    std::map<int, std::vector<TeamMember>> teams;
    std::set<int> mixedRounds;
    std::optional<std::pair<int, int>> failAt; // round, hole
    std::vector<SkinField> asked;

    std::optional<SkinHole> hole(SkinFamily family, int, const SkinField& field, int hole, QString* error) override
    {
        asked.push_back(field);
        // The failure is checked before the lookup, so that hole errors even when a win is listed
        // for it.
        if (failAt && failAt->first == field.round && failAt->second == hole) {
            *error = QStringLiteral("deadlock");
            return std::nullopt;
        }
        for (const Won& w : won)
            if (w.family == family && w.round == field.round && w.hole == hole && w.group >= field.groupFrom
                && w.group <= field.groupTo && w.flight >= field.flightFrom && w.flight <= field.flightTo)
                return SkinHole{true, w.score, w.name, w.id, 1};
        return SkinHole{};
    }
    // operator[] gives an empty member list for a team that was never set.
    std::optional<std::vector<TeamMember>> teamMembers(int, int team, QString*) override { return teams[team]; }
    std::optional<bool> mixedTeams(int, int round, QString*) override { return mixedRounds.contains(round); }
};

// Gross skins only, with every round and group ticked. Each round has a gross purse of 100, a net
// purse of 60, and group purses of 40. There are sixteen flights lettered from A, and group
// headings read as "R<round> Tee <group>".
SkinsRequest individualSkins(int rounds = 1)
{
    SkinsRequest request;
    request.key = {QDate(2024, 6, 1), 1};
    request.lastRound = rounds;
    request.settings.gross = true;
    request.settings.rounds.fill(true);
    request.settings.grossPurse.fill(100);
    request.settings.netPurse.fill(60);
    request.settings.groups.fill(true);
    for (auto& group : request.settings.groupGrossPurse)
        group.fill(40);
    for (int k = 0; k < 16; ++k)
        request.flightNames[std::size_t(k)] = QStringLiteral("Flight %1").arg(QChar(u'A' + k));
    request.courseText = [](int round, int group) { return QStringLiteral("R%1 Tee %2").arg(round).arg(group); };
    return request;
}

Won gross(int round, int hole, int id, int score = 3, int group = 1, QChar flight = u'A')
{
    return {SkinFamily::Gross, round, hole, score, id, QStringLiteral("Player %1").arg(id), group, flight};
}

QStringList headers(const SkinsResult& result)
{
    QStringList texts;
    for (const SkinHeader& header : result.tree)
        texts << header.text;
    return texts;
}

QStringList skinTexts(const SkinHeader& header)
{
    QStringList texts;
    for (const SkinNode& skin : header.skins)
        texts << skin.text;
    return texts;
}

// Two skins on a purse of 100 are worth $50.00 each, stored as 5000 cents. The first field asked
// spans groups 1 to 5.
TEST(SkinsCalculator, ATiedHoleGivesNoSkinAndThePurseGoesToTheOthers)
{
    TableSource source; // hole 3 was tied: the procedure awards nothing there
    source.won = {gross(1, 1, 7), gross(1, 12, 8, 4)};
    const SkinsResult result = calculateSkins(individualSkins(), source);
    ASSERT_TRUE(result.error.isEmpty());
    EXPECT_EQ(headers(result), QStringList{"Round 1   (GROSS), 2 at $50.00/skin"});
    EXPECT_EQ(skinTexts(result.tree[0]), (QStringList{"1----(3) Player 7", "12--(4) Player 8"}));
    EXPECT_EQ(result.grossValue[0], 5000);
    EXPECT_EQ(source.asked.front().groupFrom, 1);
    EXPECT_EQ(source.asked.front().groupTo, 5); // every group, mixed teams included
}

// netKind 2 labels the net pot "50% NET" and netKind 1 labels it "NET". With no skins the amount
// reads 0 at $0.00.
TEST(SkinsCalculator, HeaderTextsOfEveryKind)
{
    TableSource source;
    SkinsRequest request = individualSkins();
    request.settings.net = true;
    request.netKind = 2;
    EXPECT_EQ(headers(calculateSkins(request, source)),
              (QStringList{"Round 1   (GROSS), 0 at $0.00/skin", "Round 1 (50% NET), 0 at $0.00/skin"}));
    request.netKind = 1;
    request.settings.gross = false;
    EXPECT_EQ(headers(calculateSkins(request, source)), QStringList{"Round 1     (NET), 0 at $0.00/skin"});
}

struct PotCase
{
    const char* behaviour;
    int purse;
    int skins;
    int junk;
    CurrencyConversion conversion;
    qint64 value;
};

class SkinPots : public ::testing::TestWithParam<PotCase>
{
};

// The purse is in whole units and pay is in cents. Paid count times pay plus the remainder must
// give the whole purse. Worked numbers: 100 over 3 is 3333 with 1 cent left. Truncating gives 3300
// with 100 left. For 200 over 3, rounding gives 6700, so the remainder must be -100.
TEST_P(SkinPots, PayEachSkinTheSameCentsAndKeepTheRemainder)
{
    const PotCase& c = GetParam();
    TableSource source;
    for (int hole = 1; hole <= c.skins; ++hole)
        source.won.push_back(gross(1, hole, hole));
    SkinsRequest request = individualSkins();
    request.settings.grossPurse[0] = c.purse;
    request.grossJunk[0] = c.junk;
    request.conversion = c.conversion;
    const SkinsResult result = calculateSkins(request, source);
    ASSERT_EQ(result.tree.size(), 1u);
    const SkinHeader& pot = result.tree[0];
    EXPECT_EQ(pot.obj.pay, c.value);
    EXPECT_EQ(pot.paidCount, c.skins + c.junk);
    // The product is widened to qint64 before it is compared.
    EXPECT_EQ(pot.paidCount * pot.obj.pay + pot.remainderCents, qint64(c.purse) * 100);
    qint64 won = 0;
    for (const SkinWinning& w : result.winnings)
        won += w.cents;
    // Junk counts toward the price of a skin but pays no one. In junk_joins_the_pot, 100 over 2
    // skins plus 2 junk is 2500 each, and only 5000 reaches the winnings.
    EXPECT_EQ(won, c.skins * c.value);
}

// Worked numbers: sevenths are 100000 / 7 = 14285 cents. large_purse is 900000000 / 18 = 50000000.
// With no skins, the whole 10000 must stay in the remainder.
INSTANTIATE_TEST_SUITE_P(
    Skins, SkinPots,
    ::testing::Values(PotCase{"thirds_in_cents", 100, 3, 0, CurrencyConversion::Cents, 3333},
                      PotCase{"thirds_truncated", 100, 3, 0, CurrencyConversion::TruncateUnits, 3300},
                      PotCase{"thirds_rounded", 100, 3, 0, CurrencyConversion::RoundUnits, 3300},
                      PotCase{"two_thirds_rounded_up", 200, 3, 0, CurrencyConversion::RoundUnits, 6700},
                      PotCase{"junk_joins_the_pot", 100, 2, 2, CurrencyConversion::Cents, 2500},
                      PotCase{"sevenths", 1000, 7, 0, CurrencyConversion::Cents, 14285},
                      PotCase{"no_skins_pays_nothing", 100, 0, 0, CurrencyConversion::Cents, 0},
                      PotCase{"large_purse", 9000000, 17, 1, CurrencyConversion::Cents, 50000000},
                      PotCase{"empty_purse", 0, 4, 0, CurrencyConversion::Cents, 0}),
    [](const auto& info) { return std::string(info.param.behaviour); });

// Two skins and two junk share the 100, giving 4 at $25.00.
TEST(SkinsCalculator, JunkCountedAsSkinsShowsInTheSuffix)
{
    TableSource source;
    source.won = {gross(1, 1, 7), gross(1, 2, 8)};
    SkinsRequest request = individualSkins();
    request.grossJunk[0] = 2;
    const SkinsResult result = calculateSkins(request, source);
    EXPECT_EQ(headers(result), QStringList{"Round 1   (GROSS), 4 at $25.00/skin"});
    EXPECT_EQ(result.grossValue[0], 2500);
}

// Only group 1 is ticked, so group 2's hole brings no header and no winning. Group 1's 40 over its
// two skins is $20.00 each, and the round header carries no amount or skins of its own.
TEST(SkinsCalculator, SplitByCourseGroupSkipsAnUntickedGroup)
{
    TableSource source;
    source.won = {gross(1, 1, 7, 3, 1), gross(1, 2, 8, 3, 2), gross(1, 3, 9, 3, 1)};
    SkinsRequest request = individualSkins();
    request.courseGroups = 2;
    request.settings.groups = {true, false, false, false};
    const SkinsResult result = calculateSkins(request, source);
    EXPECT_EQ(headers(result), (QStringList{"Round 1   (GROSS)", "R1 Tee 1, 2 at $20.00/skin"}));
    EXPECT_TRUE(result.tree[0].skins.empty());
    EXPECT_EQ(result.grossValue[0], 0); // a split round returns no value per skin
    EXPECT_EQ(result.winnings.size(), 2u);
}

// Group 2 won no hole, so its header has no amount. Group 1's single skin takes the whole 40.
TEST(SkinsCalculator, AGroupWithoutSkinsHasNoAmount)
{
    TableSource source;
    source.won = {gross(1, 1, 7, 3, 1)};
    SkinsRequest request = individualSkins();
    request.courseGroups = 2;
    const SkinsResult result = calculateSkins(request, source);
    EXPECT_EQ(headers(result), (QStringList{"Round 1   (GROSS)", "R1 Tee 1, 1 at $40.00/skin", "R1 Tee 2"}));
}

// Round 1 pays 5000 to players 7 and 8. Round 2 pays 3333 for each of its three skins. Player 7
// gets 5000 + 3333 = 8333, player 9 gets 2 × 3333 = 6666, and player 8 gets 5000. There are five
// sklist entries, one per skin. The skincounts 2, 0, 3 match round 1's two skins and round 2's
// three.
TEST(SkinsCalculator, APlayerWinningInTwoRoundsHasOneRow)
{
    TableSource source;
    source.won = {gross(1, 1, 7), gross(1, 2, 8), gross(2, 5, 7), gross(2, 6, 9), gross(2, 7, 9)};
    const SkinsResult result = calculateSkins(individualSkins(2), source);
    ASSERT_EQ(result.winnings.size(), 3u);
    EXPECT_EQ(result.winnings[0].id, 7); // 50.00 + 33.33, largest first
    EXPECT_EQ(result.winnings[0].cents, 8333);
    EXPECT_EQ(result.winnings[1].id, 9);
    EXPECT_EQ(result.winnings[1].cents, 6666);
    EXPECT_EQ(result.winnings[2].cents, 5000);
    ASSERT_EQ(result.sklist.size(), 5u);
    EXPECT_EQ(result.sklist[0].skincount, 2);
    EXPECT_EQ(result.sklist[1].skincount, 0);
    EXPECT_EQ(result.sklist[2].skincount, 3);
    EXPECT_EQ(result.sklist[4].pay, 3333);
}

// The default locale is put back before any assertion, so a failing ASSERT cannot leave the German
// locale set for later tests. The header must still print the amount with a point.
TEST(SkinsCalculator, WinningsAreExactUnderACommaDecimalLocale)
{
    const QLocale previous;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    TableSource source;
    source.won = {gross(1, 1, 7), gross(1, 2, 8), gross(1, 3, 9), gross(2, 1, 7), gross(2, 2, 8), gross(2, 3, 9)};
    const SkinsResult result = calculateSkins(individualSkins(2), source);
    QLocale::setDefault(previous);
    ASSERT_EQ(result.winnings.size(), 3u);
    for (const SkinWinning& w : result.winnings)
        EXPECT_EQ(w.cents, 6666);
    EXPECT_EQ(headers(result).front(), "Round 1   (GROSS), 3 at $33.33/skin");
}

// Filtering to round 2 leaves its single skin the whole purse. Then, with every round allowed but
// only rounds 1 and 3 ticked, each of those two rounds gets a header.
TEST(SkinsCalculator, MergedPaysRoundFilterCalculatesOnlyItsRounds)
{
    TableSource source;
    source.won = {gross(1, 1, 7), gross(2, 1, 8)};
    SkinsRequest request = individualSkins(3);
    request.roundFilter = {false, true, false, false, false, false};
    EXPECT_EQ(headers(calculateSkins(request, source)), QStringList{"Round 2   (GROSS), 1 at $100.00/skin"});
    request.roundFilter.fill(true);
    request.settings.rounds = {true, false, true, false, false, false};
    EXPECT_EQ(headers(calculateSkins(request, source)).size(), 2);
}

// With three flights, flight D's win is not asked for. Hole 1 won in both flight A and flight B
// makes two skins, and group 2's winner still counts. That leaves three skins on one pot of 90, at
// 30 each.
TEST(SkinsCalculator, WithinFlightsEverySkinNamesItsFlightAndOnePotPaysThem)
{
    TableSource source;
    source.won = {gross(1, 1, 7, 3, 1, u'A'), gross(1, 1, 8, 4, 2, u'B'), gross(1, 2, 9, 3, 1, u'C'),
                  gross(1, 4, 10, 3, 1, u'D')};
    SkinsRequest request = individualSkins();
    request.flights = 3;
    request.courseGroups = 2; // within flights every group plays together
    request.settings.withinFlights = true;
    request.settings.grossPurse[0] = 90;
    const SkinsResult result = calculateSkins(request, source);
    ASSERT_EQ(result.tree.size(), 1u);
    EXPECT_EQ(result.tree[0].text, "Round 1   (GROSS), 3 at $30.00/skin");
    EXPECT_EQ(skinTexts(result.tree[0]), (QStringList{"Flight A  1----(3) Player 7", "Flight B  1----(4) Player 8",
                                                      "Flight C  2----(3) Player 9"}));
}

// Team game 1 played over rounds 2 to 3 only, on top of the individual defaults.
SkinsRequest teamRequest()
{
    SkinsRequest request = individualSkins(3);
    request.team = true;
    request.game = 1;
    request.gameName = QStringLiteral("Pairs");
    request.firstRound = 2;
    request.lastRound = 3;
    return request;
}

// The winner id is the team number, and its name is the captain's.
Won team(int round, int hole, int number, int score = 3)
{
    return {SkinFamily::Team, round, hole, score, number, QStringLiteral("Captain %1").arg(number)};
}

// Round 2's skins are listed by hole, 3 before 12, with members shown as initial and surname. Each
// skin worth 5000 is split among the team's members: team 4 wins two skins at 1250 each, which is
// 2500 a member. Team 5 gets 1666 each. The seven winnings rows are team 4's four members plus
// team 5's three.
TEST(TeamSkins, SecondaryOfRoundsTwoAndThreeSharesEachSkinAmongTheTeam)
{
    TableSource source;
    source.won = {team(2, 12, 4), team(2, 3, 5, 2), team(3, 1, 4)};
    source.teams[4] = {{11, QStringLiteral("Smith, John")}, {12, QStringLiteral("Jones, Anne")},
                       {13, QStringLiteral("Brown, Carl")}, {14, QStringLiteral("White, Dora")}};
    source.teams[5] = {{21, QStringLiteral("Green, Ed")}, {22, QStringLiteral("Black, Fay")},
                       {23, QStringLiteral("Gray, Gus")}};
    SkinsRequest request = teamRequest();
    request.settings.grossPurse = {0, 100, 50, 0, 0, 0};
    const SkinsResult result = calculateSkins(request, source);
    ASSERT_TRUE(result.error.isEmpty()) << result.error.toStdString();
    EXPECT_EQ(headers(result), (QStringList{"Rnd 2 (Pairs), 2 at $50.00/skin", "Rnd 3 (Pairs), 1 at $50.00/skin"}));
    EXPECT_EQ(skinTexts(result.tree[0]),
              (QStringList{"3----(2) E.Green-F.Black-G.Gray", "12--(3) J.Smith-A.Jones-C.Brown-D.White"}));
    EXPECT_EQ(result.tree[0].skins[1].obj.pids, (std::vector<int>{11, 12, 13, 14}));
    EXPECT_EQ(result.tree[0].skins[1].obj.tourn_no, 1);
    // 50.00 over four: 12.50 twice for team 4; 50.00 over three: 16.66 for team 5.
    ASSERT_EQ(result.winnings.size(), 7u);
    EXPECT_EQ(result.winnings[0].cents, 2500);
    EXPECT_EQ(result.winnings[4].cents, 1666);
    EXPECT_EQ(result.grossValue[1], 5000);
}

// A skin of 10.00 over three members is 3.33 a member, which truncates to whole units as 300 cents
// each.
TEST(TeamSkins, ASkinOfTenSharedByThreeTruncatesToThreeEach)
{
    TableSource source;
    source.won = {team(2, 1, 5)};
    source.teams[5] = {{21, QStringLiteral("Green, Ed")}, {22, QStringLiteral("Black, Fay")},
                       {23, QStringLiteral("Gray, Gus")}};
    SkinsRequest request = teamRequest();
    request.settings.grossPurse[1] = 10;
    request.conversion = CurrencyConversion::TruncateUnits;
    const SkinsResult result = calculateSkins(request, source);
    ASSERT_EQ(result.winnings.size(), 3u);
    for (const SkinWinning& w : result.winnings)
        EXPECT_EQ(w.cents, 300);
}

// Round 3 is the only round with mixed teams. Split over two course groups, it flags mixedTeams
// and builds no tree; over one group it lists both skins.
TEST(TeamSkins, MixedTeamsStopASplitCalculationOnly)
{
    TableSource source;
    source.won = {team(2, 1, 5), team(3, 1, 5)};
    source.teams[5] = {{21, QStringLiteral("Green, Ed")}};
    source.mixedRounds = {3};
    SkinsRequest request = teamRequest();
    request.courseGroups = 2;
    const SkinsResult split = calculateSkins(request, source);
    EXPECT_TRUE(split.mixedTeams);
    EXPECT_TRUE(split.tree.empty());

    request.courseGroups = 1; // spanning tees: mixed teams play together
    const SkinsResult spanning = calculateSkins(request, source);
    EXPECT_FALSE(spanning.mixedTeams);
    EXPECT_EQ(spanning.sklist.size(), 2u);
}

// Round 1's skin is dropped too: a single failing hole empties the whole result. The error carries
// the source's own text after the procedure name, round and hole.
TEST(SkinsCalculator, AProcedureFailureNamesProcedureRoundAndHoleAndGivesNothing)
{
    TableSource source;
    source.won = {gross(1, 1, 7)};
    source.failAt = std::pair{2, 9};
    const SkinsResult result = calculateSkins(individualSkins(2), source);
    EXPECT_EQ(result.error, "SKG0 failed on round 2, hole 9: deadlock");
    EXPECT_TRUE(result.tree.empty());
    EXPECT_TRUE(result.winnings.empty());
}

// A 50-character name is stored in sklist as its first 42 characters.
TEST(SkinsCalculator, NamesAreCutToFortyTwoCharacters)
{
    TableSource source;
    source.won = {{SkinFamily::Gross, 1, 1, 3, 7, QString(50, u'x')}};
    const SkinsResult result = calculateSkins(individualSkins(), source);
    EXPECT_EQ(result.sklist.at(0).name.size(), 42);
}

} // namespace

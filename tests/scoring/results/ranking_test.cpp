// Ranking a game: order, card-off, tie rules, removed entries, marks and place texts.
#include "scoring/results/Ranking.h"

#include <QStringList>

#include <gtest/gtest.h>

using namespace pinvale::results;

namespace {

using Keys = std::vector<std::optional<int>>;

// A player of an individual game: his id is his entry's key.
RankingRow player(int id, std::optional<int> total, Keys keys = {}, int chTot = 0)
{
    // Team and player id are both the id, so card-off's last resort, the team number, follows the
    // id.
    RankingRow row;
    row.team = id;
    row.playerId = id;
    row.name = QStringLiteral("Player %1").arg(id);
    row.total = total;
    row.cardOff = std::move(keys);
    row.chTot = chTot;
    return row;
}

// Team and position override the player defaults, so team members are grouped by team and ordered
// by position.
RankingRow member(int team, int position, int id, std::optional<int> total, Keys keys = {})
{
    RankingRow row = player(id, total, std::move(keys));
    row.team = team;
    row.position = position;
    return row;
}

// No playing-order or paid-place details are set beyond the tie rule and paid places, and the game
// is not a team game.
RankingOptions individualRanking(TieRule rule = TieRule::None, int paid = 0)
{
    RankingOptions options;
    options.code = 911;
    options.teamGame = false;
    options.tieRule = rule;
    options.paidPlaces = paid;
    return options;
}

// The second field lists removed ids, and the third is left empty, so no entry has round totals.
std::vector<TTObj> rankPlayers(const std::vector<RankingRow>& rows, const RankingOptions& options,
                               std::vector<int> removed = {})
{
    return rank({rows, std::move(removed), {}}, options);
}

std::vector<int> places(const std::vector<TTObj>& entries)
{
    std::vector<int> out;
    for (const TTObj& e : entries)
        out.push_back(e.place);
    return out;
}

QStringList texts(const std::vector<TTObj>& entries)
{
    QStringList out;
    for (const TTObj& e : entries)
        out << e.placestr;
    return out;
}

std::vector<int> order(const std::vector<TTObj>& entries)
{
    std::vector<int> out;
    for (const TTObj& e : entries)
        out.push_back(e.team_no);
    return out;
}

// Entries 1.. with the given totals; the card-off key of entry i is keys[i] (equal totals: lower key first).
struct TieCase
{
    const char* name;
    int paid;
    std::vector<int> totals;
    std::vector<int> keys;
    std::vector<int> order;
    std::vector<int> places;
    QStringList texts;
};

// Entry ids run from 1, and each entry gets a single card-off key, 0 when the case lists no keys.
void checkTieCases(TieRule rule, const std::vector<TieCase>& cases)
{
    for (const TieCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<RankingRow> rows;
        for (std::size_t i = 0; i < c.totals.size(); ++i)
            rows.push_back(player(int(i) + 1, c.totals[i], {c.keys.empty() ? 0 : c.keys[i]}));
        const auto entries = rankPlayers(rows, individualRanking(rule, c.paid));
        EXPECT_EQ(order(entries), c.order);
        EXPECT_EQ(places(entries), c.places);
        EXPECT_EQ(texts(entries), c.texts);
    }
}

// Trace: 68 comes first. The two 70s are ordered by key, 34 (entry 4) before 35 (entry 2), and
// share place 2 with " T2". Entry 1 takes place 4. A tie shares its place whatever the paid
// places.
TEST(RankingTieRules, None)
{
    checkTieCases(TieRule::None,
                  {{"equal totals share a place, the next entry takes its count",
                    0,
                    {71, 70, 68, 70},
                    {36, 35, 34, 34},
                    {3, 4, 2, 1},
                    {1, 2, 2, 4},
                    {"1st  (68)", " T2  (70)", " T2  (70)", "4th  (71)"}},
                   {"paid places change nothing",
                    1,
                    {72, 72, 72},
                    {},
                    {1, 2, 3},
                    {1, 1, 1},
                    {" T1  (72)", " T1  (72)", " T1  (72)"}}});
}

// Every entry gets its own place, the 70s ordered by key, 34 before 35.
TEST(RankingTieRules, AllTies)
{
    checkTieCases(TieRule::AllTies, {{"every entry its own place in card-off order",
                                      0,
                                      {68, 70, 70, 71},
                                      {30, 35, 34, 30},
                                      {1, 3, 2, 4},
                                      {1, 2, 3, 4},
                                      {"1st  (68)", "2nd  (70)", "3rd  (70)", "4th  (71)"}}});
}

// With three paid places, the three 71s starting at place 3 are split by key: 34, 35, 36 give
// entries 4, 5 and 3. A tie ending inside the paid places is shared. A tie that reaches past the
// last paid place is decided, even for the place that is paid.
TEST(RankingTieRules, LastPlaceTie)
{
    checkTieCases(TieRule::LastPlaceTie,
                  {{"beyond the paid places the card-off decides",
                    3,
                    {68, 70, 71, 71, 71},
                    {0, 0, 36, 34, 35},
                    {1, 2, 4, 5, 3},
                    {1, 2, 3, 4, 5},
                    {"1st  (68)", "2nd  (70)", "3rd  (71)", "4th  (71)", "5th  (71)"}},
                   {"a tie within the paid places is shared",
                    3,
                    {68, 70, 70},
                    {0, 1, 2},
                    {1, 2, 3},
                    {1, 2, 2},
                    {"1st  (68)", " T2  (70)", " T2  (70)"}},
                   {"a tie across the last paid place is decided",
                    2,
                    {68, 70, 70},
                    {0, 2, 1},
                    {1, 3, 2},
                    {1, 2, 3},
                    {"1st  (68)", "2nd  (70)", "3rd  (70)"}},
                   {"no paid places: ties are shared",
                    0,
                    {70, 70},
                    {},
                    {1, 2},
                    {1, 1},
                    {" T1  (70)", " T1  (70)"}}});
}

// For each step the worse entry loses only at that key. The later keys of the better entry are all
// 9, so a step, once it differs, decides alone. At step 21 every key is equal and the lower team
// number, 1, comes first.
TEST(RankingCardOff, EachStepDecidesATieDownToTheTeamNumber)
{
    constexpr int kKeys = 21; // back nine, last six, last three, holes 18 to 1
    for (int step = 0; step <= kKeys; ++step) {
        SCOPED_TRACE(step);
        Keys better(kKeys, 5), worse(kKeys, 5);
        if (step < kKeys) {
            worse[std::size_t(step)] = 6;
            for (int later = step + 1; later < kKeys; ++later)
                better[std::size_t(later)] = 9; // later keys do not count once a step decides
        }
        // The worse entry has the lower player id, which decides only when every key is equal.
        const auto entries =
            rankPlayers({player(1, 70, worse), player(2, 70, better)}, individualRanking(TieRule::AllTies));
        EXPECT_EQ(order(entries), (step < kKeys ? std::vector{2, 1} : std::vector{1, 2}));
    }
}

// An empty first key loses to any value, even though its second key, 1, is lower than the other's
// 9.
TEST(RankingCardOff, AnEmptyKeyComesAfterEveryValue)
{
    const auto entries =
        rankPlayers({player(1, 70, {std::nullopt, 1}), player(2, 70, {40, 9})}, individualRanking(TieRule::AllTies));
    EXPECT_EQ(order(entries), (std::vector{2, 1}));
}

// With code 0, a non-zero `chTot` appends "-MC" to a scored entry's place. The order is scored
// entries by total, then the cut mark, then missing totals. Those show "(MC)" and "(DNF)", and a
// missing total is stored as `DNF_MARK`. Places still run 1 to 4.
TEST(RankingMarks, MissingTotalsRankAfterScoredAndMissedCutEntries)
{
    RankingOptions options = individualRanking();
    options.code = 0;
    const auto entries = rankPlayers(
        {player(1, std::nullopt), player(2, pinvale::results::CUT_MARK), player(3, 72), player(4, 70, {}, 1)}, options);
    EXPECT_EQ(order(entries), (std::vector{4, 3, 2, 1}));
    EXPECT_EQ(texts(entries), (QStringList{"1st  (70)-MC", "2nd  (72)", "(MC)", "(DNF)"}));
    EXPECT_EQ(entries.back().total, DNF_MARK);
    EXPECT_EQ(places(entries), (std::vector{1, 2, 3, 4}));

    options.code = 1; // "-MC" belongs to the main game only
    EXPECT_EQ(rankPlayers({player(4, 70, {}, 1)}, options).front().placestr, "1st  (70)");
}

// With no entry scored, the entries fall back to team-number order and share place 1 without " T"
// marks.
TEST(RankingMarks, AnAllUnfinishedFieldSharesOnePlaceWithoutTieMarks)
{
    const auto entries = rankPlayers({player(2, std::nullopt), player(1, std::nullopt)}, individualRanking());
    EXPECT_EQ(order(entries), (std::vector{1, 2}));
    EXPECT_EQ(places(entries), (std::vector{1, 1}));
    EXPECT_EQ(texts(entries), (QStringList{"(DNF)", "(DNF)"}));
}

TEST(RankingMarks, AnEmptyGameHasNoEntries)
{
    EXPECT_TRUE(rankPlayers({}, individualRanking()).empty());
}

// Id 99 is not in the game and is ignored. The removed entry shows dashes before its score, takes
// place -1 and starts no place, so entry 3 becomes 2nd.
TEST(RankingRemoved, ARemovedEntryTakesNoPlaceAndTheNextAreNumberedWithoutIt)
{
    const auto entries = rankPlayers({player(1, 68), player(2, 70), player(3, 71)}, individualRanking(), {2, 99});
    EXPECT_EQ(places(entries), (std::vector{1, -1, 2}));
    EXPECT_EQ(texts(entries), (QStringList{"1st  (68)", "------- (70)", "2nd  (71)"}));
    EXPECT_TRUE(entries[1].rmvd);
    EXPECT_FALSE(entries[1].newplace);
    EXPECT_TRUE(entries[2].newplace);
}

// The removed entry is skipped when marking the tie, so entries 2 and 4 both read " T2". Entry 4
// stays part of entry 2's group rather than starting a new place.
TEST(RankingRemoved, ARemovedEntryInsideATieDoesNotPartTheTieMarks)
{
    const auto entries = rankPlayers({player(1, 68), player(2, 70, {1}), player(3, 70, {2}), player(4, 70, {3})},
                                     individualRanking(), {3});
    EXPECT_EQ(places(entries), (std::vector{1, 2, -1, 2}));
    EXPECT_EQ(texts(entries), (QStringList{"1st  (68)", " T2  (70)", "------- (70)", " T2  (70)"}));
    EXPECT_TRUE(entries[1].newplace);
    EXPECT_FALSE(entries[3].newplace);
}

// Totals 61 to 83 give places 1 to 23 in order, so place k shows total 60 + k.
TEST(RankingPlaces, OrdinalsOfPlacesElevenToThirteenAndTwentyOneToTwentyThree)
{
    std::vector<RankingRow> rows;
    for (int i = 1; i <= 23; ++i)
        rows.push_back(player(i, 60 + i));
    const QStringList t = texts(rankPlayers(rows, individualRanking()));
    EXPECT_EQ(t.mid(10, 3), (QStringList{"11th  (71)", "12th  (72)", "13th  (73)"}));
    EXPECT_EQ(t.mid(20, 3), (QStringList{"21st  (81)", "22nd  (82)", "23rd  (83)"}));
}

// With par-relative totals, 0 shows "E" and positive totals carry a plus sign.
TEST(RankingPlaces, ParRelativeTotals)
{
    RankingOptions options = individualRanking();
    options.parRelative = true;
    const auto entries = rankPlayers({player(1, 3), player(2, 0), player(3, -2)}, options);
    EXPECT_EQ(texts(entries), (QStringList{"1st  (-2)", "2nd  (E)", "3rd  (+3)"}));
}

// Team totals are 64 for team 5, 65 for team 7 and 66 for team 3. Members are listed by position,
// 1 before 10. A team with no position-1 member is led by its lowest position, so team 7 starts
// with 71 at position 10.
TEST(RankingTeams, TeamsAreGroupedByTeamNumberAndLedByTheirLowestPosition)
{
    RankingOptions options;
    options.code = 1;
    options.playersPerTeam = 2;
    const std::vector<RankingRow> rows{member(5, 10, 52, 64), member(3, 1, 31, 66), member(5, 1, 51, 64),
                                       member(3, 10, 32, 66), member(7, 11, 72, 65), member(7, 10, 71, 65)};
    const auto entries = rank({rows, {}, {}}, options);
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(order(entries), (std::vector{5, 7, 3}));
    EXPECT_EQ(entries[0].pid, (std::vector{51, 52}));
    EXPECT_EQ(entries[0].pn, (std::vector<QString>{"Player 51", "Player 52"}));
    EXPECT_EQ(entries[1].pid, (std::vector{71, 72})) << "a team without a first player is led by its lowest position";
    EXPECT_EQ(entries[2].placestr, "3rd  (66)");
    EXPECT_EQ(entries[0].ppt, 2);
    EXPECT_EQ(entries[0].tourn_no, 1);
}

// Only id 1 has round totals, and its missing third round and the unused slots read `DNF_MARK`. An
// entry without totals has `DNF_MARK` in slot 0. With handicaps shown, the name is followed by a
// point and the handicap; player 2 has none set, so only the point follows. `playerRowText`
// without handicaps adds three leading blanks.
TEST(RankingEntries, RoundTotalsHandicapsAndTheLeaderBoardsVariants)
{
    RankingRow adams = player(1, 68);
    adams.name = "Adams, Al";
    adams.handicap = 12;
    RankingOptions options = individualRanking();
    options.showHandicaps = true;
    RoundTotals totals{70, 68, std::nullopt};
    auto entries = rank({{adams, player(2, 68)}, {}, {{1, totals}}}, options);
    EXPECT_EQ(entries[0].rtot, (std::array{70, 68, DNF_MARK, DNF_MARK, DNF_MARK, DNF_MARK}));
    EXPECT_EQ(entries[1].rtot[0], DNF_MARK);
    EXPECT_EQ(entries[0].pn.front(), "Adams, Al.12");
    EXPECT_EQ(entries[1].pn.front(), "Player 2.");
    EXPECT_EQ(playerRowText("Adams, Al", 12, false), "   Adams, Al");

    // A single blank between place and score gives "1st (68)". With all-ties only when places are
    // paid, no paid places means ties are shared. Two paid places split the 68s by card-off.
    options.showHandicaps = false;
    options.singleBlank = true;
    options.tieRule = TieRule::AllTies;
    options.allTiesOnlyWithPaidPlaces = true;
    entries = rank({{adams, player(2, 68), player(3, 70)}, {}, {}}, options);
    EXPECT_EQ(texts(entries), (QStringList{" T1 (68)", " T1 (68)", "3rd (70)"})) << "no paid places: ties shared";
    options.paidPlaces = 2;
    entries = rank({{adams, player(2, 68), player(3, 70)}, {}, {}}, options);
    EXPECT_EQ(texts(entries), (QStringList{"1st (68)", "2nd (68)", "3rd (70)"}));
}

} // namespace

namespace {

// On a league night a team of blank entries is an empty slot of the league: no entry, no place, and in an
// individual game (the main event's individual net) its blank entries are none either. Elsewhere, and a team with
// one named player, rank as any entry.
TEST(Ranking, EmptyLeagueSlotsAreNoEntries)
{
    // A blank member has a single-space name and no total.
    auto blank = [](int team, int position, int id) {
        RankingRow row = member(team, position, id, std::nullopt);
        row.name = QStringLiteral(" ");
        return row;
    };
    // Team 1 has two named members, team 2 only blanks, and team 3 one blank and one named member
    // (32).
    const std::vector<RankingRow> rows = {member(1, 1, 11, 70), member(1, 10, 12, 70), blank(2, 1, 21),
                                          blank(2, 10, 22),     blank(3, 1, 31),      member(3, 10, 32, 75)};
    RankingOptions options;
    options.playersPerTeam = 2;
    options.leagueSlots = true;
    // On a league night, team 2 is dropped and team 3, with one named player, ranks second.
    const auto night = rankPlayers(rows, options);
    ASSERT_EQ(night.size(), 2u);
    EXPECT_EQ(night[0].team_no, 1);
    EXPECT_EQ(night[1].team_no, 3);
    EXPECT_EQ(places(night), (std::vector<int>{1, 2}));
    options.teamGame = false;
    // In an individual game with league slots, only the named players 11, 12 and 32 are ranked.
    EXPECT_EQ(rankPlayers(rows, options).size(), 3u) << "the three named players";
    options.leagueSlots = false;
    EXPECT_EQ(rankPlayers(rows, options).size(), 6u);
    options.teamGame = true;
    EXPECT_EQ(rankPlayers(rows, options).size(), 3u);
}

} // namespace

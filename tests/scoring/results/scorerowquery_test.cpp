// Which columns rank each kind of game and which values the select binds.
#include "scoring/results/ScoreRowSource.h"

#include <gtest/gtest.h>

using namespace pinvale;
using namespace pinvale::results;

namespace {

// One expected query: the total column, the first and last card-off keys, their count, and one
// fragment the SQL text must contain.
struct QueryCase
{
    int code;
    bool parRelative;
    bool frontNineRound;
    const char* total;
    const char* firstKey;
    const char* lastKey;
    // The hole keys are checked to be three fewer, so 21 keys give 18 hole keys and 12 give 9.
    int keys;
    const char* condition; // a part the select must hold
};

// Codes 152, 0 and 911 appear twice. For 152, turning par-relative on changes the total from
// B.H_TOT to B.RP_TOT. For 0 and 911, a front-nine round cuts the card-off from 21 keys starting
// at H_IN to 12 keys starting at H_OUT.
const QueryCase kQueries[] = {
    {0, false, false, "B.CX0", "B.H_IN", "B.H_1", 21, "B.T0_TM = A.T0_TM"},
    {3, true, false, "B.RPX3", "B.RP_IN", "B.H_1", 21, "A.T3_TM IS NOT NULL"},
    {62, false, false, "B.CX0", "B.H_IN", "B.H_1", 21, "B.T0_TM = A.T0_TM"},
    {152, false, false, "B.H_TOT", "B.H_IN", "B.H_1", 21, "B.T1_TM = A.T1_TM"},
    {152, true, false, "B.RP_TOT", "B.RP_IN", "B.H_1", 21, "B.T1_TM = A.T1_TM"},
    {1002, false, false, "B.FX2", "B.H_OUT", "B.H_1", 12, "B.T2_TM = A.T2_TM"},
    {2002, true, false, "B.RP_BX2", "B.RP_IN", "B.H_10", 12, "B.T2_TM = A.T2_TM"},
    {922, false, false, "A.C0TOT", "A.H_IN", "A.H_1", 21, "A.SK_R3 = 1"},
    {946, true, false, "A.RP0TOT", "A.RP_IN", "A.H_1", 21, "A.SK_R5 = 1"},
    {911, false, false, "A.H_TOT", "A.H_IN", "A.H_1", 21, "A.SK_R3 = 1"},
    {1931, false, false, "A.H_OUT", "A.H_OUT", "A.H_1", 12, "A.SK_R5 = 1"},
    {2911, false, false, "A.H_IN", "A.H_IN", "A.H_10", 12, "B.T0_TM = A.T0_TM"},
    // A nine-hole round on the front nine cards off over the front nine.
    {0, false, true, "B.CX0", "B.H_OUT", "B.H_1", 12, "B.PLYERID = -99"},
    {911, false, true, "A.H_TOT", "A.H_OUT", "A.H_1", 12, "A.PLYERID > -99"},
};

TEST(ScoreRowQuery, TotalsAndCardOffOfEveryKindOfGame)
{
    for (const QueryCase& c : kQueries) {
        SCOPED_TRACE(c.code);
        // The third value is the round, 2 here; the last test shows rounds 0 and 7 refused.
        ScoreRowRequest request{{QDate(2024, 6, 1), 1}, c.code, 2, c.parRelative, c.frontNineRound};
        const auto q = scoreRowQuery(request);
        ASSERT_TRUE(q);
        EXPECT_EQ(q->total, QLatin1String(c.total));
        ASSERT_EQ(q->cardOff.size(), c.keys);
        EXPECT_EQ(q->cardOff.front(), QLatin1String(c.firstKey));
        EXPECT_EQ(q->cardOff.back(), QLatin1String(c.lastKey));
        EXPECT_EQ(q->holeKeys.size(), c.keys - 3);
        EXPECT_TRUE(q->sql.contains(QLatin1String(c.condition))) << q->sql.toStdString();
        // Ranking order is applied after the rows are fetched, so the SQL must leave it out.
        EXPECT_FALSE(q->sql.contains("ORDER BY")) << "the order is decided in the program";
    }
}

// With bothKinds, the other kind's total must be exactly what the query selects when parRelative
// is flipped. It must also sit right after the last card-off key and before FROM.
TEST(ScoreRowQuery, BothKindsSelectTheOtherKindsTotalAfterTheCardOff)
{
    for (const QueryCase& c : kQueries) {
        SCOPED_TRACE(c.code);
        ScoreRowRequest request{{QDate(2024, 6, 1), 1}, c.code, 2, c.parRelative, c.frontNineRound};
        EXPECT_TRUE(scoreRowQuery(request)->otherTotal.isEmpty()) << "one kind unless asked";
        ScoreRowRequest other = request;
        other.parRelative = !c.parRelative;
        request.bothKinds = true;
        const auto q = scoreRowQuery(request);
        ASSERT_TRUE(q);
        EXPECT_EQ(q->total, QLatin1String(c.total));
        // The flipped request is built before bothKinds is set, so it asks for one kind only.
        EXPECT_EQ(q->otherTotal, scoreRowQuery(other)->total);
        EXPECT_TRUE(q->sql.contains(q->cardOff.back() + QStringLiteral(", ") + q->otherTotal + QStringLiteral(" FROM")))
            << q->sql.toStdString();
    }
}

// The bound values come in order: date, tournament 3, round 4, and then the two values the code
// yields. The SQL having no single quote shows that no value is written into it as a literal.
TEST(ScoreRowQuery, EveryValueIsBoundTheFlightLetterToo)
{
    const auto q = scoreRowQuery({{QDate(2024, 6, 1), 3}, 160931, 4, false, false});
    ASSERT_TRUE(q);
    EXPECT_EQ(q->values, (QVariantList{QDate(2024, 6, 1), 3, 4, 1, QStringLiteral("P")}));
    EXPECT_TRUE(q->sql.contains("B.THE_FLIGHT = ?"));
    EXPECT_FALSE(q->sql.contains('\''));
}

// Each of these requests returns an empty optional rather than a query.
TEST(ScoreRowQuery, SettingsRowsAndRoundsOutsideOneToSixAreNotRanked)
{
    EXPECT_FALSE(scoreRowQuery({{QDate(2024, 6, 1), 1}, -309, 1, false, false}));
    EXPECT_FALSE(scoreRowQuery({{QDate(2024, 6, 1), 1}, -412, 1, false, false}));
    EXPECT_FALSE(scoreRowQuery({{QDate(2024, 6, 1), 1}, 0, 0, false, false}));
    EXPECT_FALSE(scoreRowQuery({{QDate(2024, 6, 1), 1}, 0, 7, false, false}));
}

} // namespace

// Net scoring of gross rows (NETTRIG), posting (POSTPROC) and clearing (CLRPROC) of scores, checked against the
// reference model of NetScoringModel.h and on the cases that decide the rules.
#include "NetScoringModel.h"
#include "ScoringFixture.h"

#include <QSqlQuery>

#include <gtest/gtest.h>

#include <random>

using namespace pinvale::test;
namespace m = pinvale::test::model;

namespace {

// A member's id: the random test treats ids below kFirstNonMember as members, and only members are
// expected to post to HDCP.
constexpr int kNetMember = 7;

// An empty model value binds as nullInt, so the column is stored empty rather than 0.
QVariant opt(m::Value v) { return v ? QVariant(*v) : nullInt(); }

// Invalid and null variants both read as empty, so a missing column and a null one compare alike.
m::Value valueOf(const QVariant& v)
{
    if (!v.isValid() || v.isNull())
        return std::nullopt;
    return v.toInt();
}

// Printing both sides lets an empty column and a stored 0 show up as different values in a
// failure.
std::string show(m::Value v) { return v ? std::to_string(*v) : std::string("empty"); }

// Compares the printed forms so that empty and 0 never match, and names the checked expression
// when it fails.
#define EXPECT_VALUE(variant, expected) EXPECT_EQ(show(valueOf(variant)), show(expected)) << #variant

// The columns in which two snapshots of rows differ, row by row; empty when they are the same.
std::string differences(const QList<QVariantMap>& before, const QList<QVariantMap>& after)
{
    std::string out;
    // A changed row count is reported on its own, without any row-by-row comparison.
    if (before.size() != after.size())
        return "row count " + std::to_string(before.size()) + " -> " + std::to_string(after.size());
    for (int i = 0; i < before.size(); ++i) {
        // Only the keys of the earlier snapshot are walked, so a column present only in after is
        // not reported.
        for (auto it = before[i].cbegin(); it != before[i].cend(); ++it) {
            const QVariant now = after[i].value(it.key());
            // The null check also reports a column that went between empty and a value even where
            // the two variants compare equal.
            if (now != it.value() || now.isNull() != it.value().isNull()) {
                out += QStringLiteral("row %1 (id %2 round %3 kind %4) %5: %6 -> %7\n")
                           .arg(i)
                           .arg(before[i].value("PLYERID").toString(), before[i].value("RNDNO").toString(),
                                before[i].value("NET").toString(), it.key(),
                                it.value().isNull() ? QStringLiteral("empty") : it.value().toString(),
                                now.isNull() ? QStringLiteral("empty") : now.toString())
                           .toStdString();
            }
        }
    }
    return out;
}

// Only par and stroke indexes reach the model; rating and slope are read straight from the
// CourseSpec where the differential is checked.
m::Course modelCourse(const CourseSpec& c)
{
    m::Course course;
    course.par = c.par;
    course.cap = c.cap;
    return course;
}

class NetScoring : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Every NetScoring test starts with the default CourseSpec course; RandomCards replaces it
        // with shuffled stroke indexes.
        ASSERT_TRUE(insertCourse(db, course));
    }

    // A person's gross, net and half-net rows for the event's rounds; the handicap is set on the gross row
    // afterwards, so that no insert trigger's own handicap arithmetic takes part.
    void addPerson(int id, m::Value hdcp, int rounds = 1, int team = 1)
    {
        ScoreRowSpec s;
        s.plyerid = id;
        s.name = QStringLiteral("Player %1").arg(id);
        s.team = team;
        ASSERT_TRUE(insertPerson(db, s, rounds));
        // DUMMY = 1 makes this a bookkeeping write, which
        // BookkeepingAndEmptySwitchWritesDoNotRecompute shows runs no recompute, so only HDCP
        // changes until the first post.
        ASSERT_TRUE(run(db,
                        QStringLiteral("UPDATE SCORES SET HDCP = ?, DUMMY = 1 WHERE PLYFLD = ? AND PLYFLDNO = ? "
                                       "AND PLYERID = ? AND NET = 0"),
                        {opt(hdcp), kPf, kPfn, id}));
    }

    // Score entry's way: the holes go into the gross row, then POSTPROC recomputes.
    void post(int id, const std::array<int, 18>& holes, int round = 1, int niner = 0)
    {
        // POSTPROC gets hole 9's score (holes[8], bound empty when 0) and niner, which is 0 for a
        // full round and 10 or 11 for the front or back round of a nine-hole event.
        ASSERT_TRUE(setHoles(db, id, round, holes));
        ASSERT_TRUE(run(db, QStringLiteral("EXECUTE PROCEDURE POSTPROC(?, ?, ?, ?, ?, ?)"),
                        {kPf, kPfn, id, round, orNull(holes[8]), niner}));
    }

    bool clear(int id, int code, int round = 1)
    {
        // code picks what is cleared, as the tests use it: 9999 one player's round, 9998
        // everybody's round with id 0, 9997 and 9995 a player's front and back nine, and 9996
        // everybody's front nine.
        return run(db, QStringLiteral("EXECUTE PROCEDURE CLRPROC(?, ?, ?, ?, ?, 0, NULL, NULL, NULL, NULL, 0)"),
                   {kPf, kPfn, id, round, code});
    }

    QVariantMap scoreRow(int id, int net, int round = 1)
    {
        // net picks the row kind: 0 gross, 1 net, 2 half-net.
        return row(db,
                   QStringLiteral("SELECT * FROM SCORES WHERE PLYFLD = ? AND PLYFLDNO = ? AND PLYERID = ? AND "
                                  "RNDNO = ? AND NET = ?"),
                   {kPf, kPfn, id, round, net});
    }

    QList<QVariantMap> postings(int id)
    {
        // Returns one HDCP row per posted round and league list, in an order that lets two calls
        // line up row by row.
        return rows(db, QStringLiteral("SELECT * FROM HDCP WHERE PLYERID = ? ORDER BY RNDNO, LEAGUE"), {id});
    }

    // Every row of SCORES and HDCP. The recompute switch DUMMY is left out: its stored value only tells which kind
    // of write reached the row last (a bookkeeping copy of a team's standing, or a recompute), not a score.
    QList<QVariantMap> everything()
    {
        // The fixed order makes two snapshots comparable row by row in differences.
        auto all = rows(db, QStringLiteral("SELECT * FROM SCORES ORDER BY PLYERID, RNDNO, NET, T0_TM, T1_TM"));
        for (QVariantMap& r : all)
            r.remove(QStringLiteral("DUMMY"));
        // HDCP rows follow the SCORES rows in the same list, so one comparison covers both tables.
        all += rows(db, QStringLiteral("SELECT * FROM HDCP ORDER BY PLYERID, PLYFLD, PLYFLDNO, RNDNO, LEAGUE"));
        return all;
    }

    TestDatabase db;
    CourseSpec course;
};

std::array<int, 18> allHoles(int value)
{
    std::array<int, 18> h{};
    h.fill(value);
    return h;
}

// ---- the reference model against the database on random cards ------------------------------------------------

struct Range
{
    const char* name;
    int low, high;  // handicap range
    int niner = 0;  // 10 front-nine round, 11 back-nine round of a nine-hole event
    // When set, about 30 % of the cards get an empty handicap.
    bool emptyHandicaps = false;
};

// Each Range instance runs the same steps on 300 random cards and compares the database with the
// model.
class RandomCards : public NetScoring, public ::testing::WithParamInterface<Range>
{
};

TEST_P(RandomCards, MatchTheReferenceModel)
{
    const Range range = GetParam();
    constexpr int kCards = 300;
    // A fixed seed mixed with the range's low end and niner makes each instance reproducible while
    // drawing different cards.
    std::mt19937 rng(20240601u + unsigned(range.low + 100) * 7u + unsigned(range.niner));
    // A second layout of stroke indexes, so that the strokes do not follow one pattern only.
    std::array<int, 18> cap{};
    for (int i = 0; i < 18; ++i)
        cap[i] = i + 1;
    // Shuffled stroke indexes 1 to 18; the course is deleted and inserted again so that the
    // database uses them too.
    std::shuffle(cap.begin(), cap.end(), rng);
    ASSERT_TRUE(run(db, QStringLiteral("DELETE FROM COURSE")));
    course.cap = cap;
    ASSERT_TRUE(insertCourse(db, course));

    EventSpec event;
    // niner 10 or 11 makes a nine-hole event, and frontOrBack[0] = 1 marks round 1 as the back
    // nine.
    event.niner = range.niner ? 1 : 0;
    event.frontOrBack[0] = range.niner == 11 ? 1 : 0;
    ASSERT_TRUE(insertEvent(db, event));

    struct Card
    {
        int id;
        m::Value hdcp;
        std::array<int, 18> holes;
    };
    std::vector<Card> cards;
    std::uniform_int_distribution<int> hdcpOf(range.low, range.high);
    std::uniform_int_distribution<int> overPar(-2, 5);
    std::uniform_int_distribution<int> percent(0, 99);
    std::uniform_int_distribution<int> holeOf(0, 17);
    for (int i = 0; i < kCards; ++i) {
        Card c;
        // Odd i gives the non-member id kFirstNonMember + i, and even i gives the member id 1 + i.
        c.id = i % 2 ? kFirstNonMember + i : 1 + i; // every other card a member's
        c.hdcp = range.emptyHandicaps && percent(rng) < 30 ? std::nullopt : m::Value(hdcpOf(rng));
        for (int h = 0; h < 18; ++h)
            c.holes[h] = std::max(1, course.par[h] + overPar(rng));
        // About 15 % of the cards get one hole set to 0, which the recompute turns into an empty
        // hole.
        if (percent(rng) < 15)
            c.holes[holeOf(rng)] = 0; // an unplayed hole leaves its nine incomplete
        cards.push_back(c);
    }

    QSqlQuery insert(db.dm().db());
    // Three rows per card, NET 0 to 2, each with the card's id as its game 0 team.
    ASSERT_TRUE(insert.prepare(QStringLiteral(
        "INSERT INTO SCORES (PLYFLD, PLYFLDNO, PLYERID, RNDNO, NET, ZNAME, COURSE_GRP, T0_TM, T0_CP, TEEORDER, "
        "ORGORDER, THE_FLIGHT) VALUES (?, ?, ?, 1, ?, 'Card', 1, ?, 1, 9999, 9999, 'A')")));
    QStringList holeSets;
    for (int h = 1; h <= 18; ++h)
        holeSets << QStringLiteral("H_%1 = ?").arg(h);
    QSqlQuery write(db.dm().db());
    // DUMMY = 1 stores the handicap and holes without a recompute, which leaves POSTPROC as the
    // card's only recompute, as in score entry.
    ASSERT_TRUE(write.prepare(QStringLiteral("UPDATE SCORES SET HDCP = ?, DUMMY = 1, %1 WHERE PLYFLD = ? AND "
                                             "PLYFLDNO = ? AND PLYERID = ? AND RNDNO = 1 AND NET = 0")
                                  .arg(holeSets.join(u','))));
    QSqlQuery postproc(db.dm().db());
    ASSERT_TRUE(postproc.prepare(QStringLiteral("EXECUTE PROCEDURE POSTPROC(?, ?, ?, 1, ?, ?)")));
    for (const Card& c : cards) {
        for (int net = 0; net <= 2; ++net) {
            for (const QVariant& v : QVariantList{kPf, kPfn, c.id, net, c.id})
                insert.addBindValue(v);
            ASSERT_TRUE(insert.exec()) << insert.lastError().text().toStdString();
        }
        write.addBindValue(opt(c.hdcp));
        for (int h = 0; h < 18; ++h) // a written 0 is stored as it comes; the recompute empties it
            write.addBindValue(c.holes[h]);
        for (const QVariant& v : QVariantList{kPf, kPfn, c.id})
            write.addBindValue(v);
        ASSERT_TRUE(write.exec()) << write.lastError().text().toStdString();
        // Binds hole 9 and the range's niner, in the same way as post().
        for (const QVariant& v : QVariantList{kPf, kPfn, c.id, c.holes[8], range.niner})
            postproc.addBindValue(v);
        ASSERT_TRUE(postproc.exec()) << postproc.lastError().text().toStdString();
    }

    QHash<int, QVariantMap> gross, net, half, posted;
    for (const QVariantMap& r : rows(db, QStringLiteral("SELECT * FROM SCORES WHERE RNDNO = 1")))
        (r.value("NET").toInt() == 0 ? gross : r.value("NET").toInt() == 1 ? net : half)[r.value("PLYERID").toInt()] = r;
    // Only HDCP rows with a gross score count as posted, so a card without such a row is treated
    // as not posting.
    for (const QVariantMap& r : rows(db, QStringLiteral("SELECT * FROM HDCP WHERE GRS_SCORE IS NOT NULL")))
        posted[r.value("PLYERID").toInt()] = r;

    const m::Course mc = modelCourse(course);
    for (const Card& c : cards) {
        std::array<int, 18> played = c.holes;
        // The model sees only the nine that the round plays, while all 18 holes were written, so
        // the database must empty the other nine itself.
        if (range.niner == 10)
            std::fill(played.begin() + 9, played.end(), 0);
        if (range.niner == 11)
            std::fill(played.begin(), played.begin() + 9, 0);
        const bool member = c.id < kFirstNonMember;
        const m::CardResult want = m::scoreCard(played, c.hdcp, mc, range.niner != 0, member);
        SCOPED_TRACE(testing::Message() << "card " << c.id << " handicap " << show(c.hdcp));
        const QVariantMap& g = gross[c.id];
        const QVariantMap& n = net[c.id];
        const QVariantMap& f = half[c.id];
        for (int h = 1; h <= 18; ++h) {
            const QByteArray col = "H_" + QByteArray::number(h);
            EXPECT_VALUE(g.value(col), want.gross[h - 1]) << " hole " << h;
            EXPECT_VALUE(n.value(col), want.net[h - 1]) << " hole " << h;
            EXPECT_VALUE(f.value(col), want.half[h - 1]) << " hole " << h;
        }
        // The same sums are checked on the gross and net rows; the half-net row is checked only
        // hole by hole and by its handicap.
        for (const auto& [row, sums] : {std::pair{&g, &want.grossSums}, std::pair{&n, &want.netSums}}) {
            EXPECT_VALUE(row->value("H_OUT"), sums->out);
            EXPECT_VALUE(row->value("H_OUT_3"), sums->out3);
            EXPECT_VALUE(row->value("H_OUT_6"), sums->out6);
            EXPECT_VALUE(row->value("H_IN"), sums->in);
            EXPECT_VALUE(row->value("H_IN_3"), sums->in3);
            EXPECT_VALUE(row->value("H_IN_6"), sums->in6);
            EXPECT_VALUE(row->value("H_TOT"), sums->tot);
            EXPECT_VALUE(row->value("RP_OUT"), sums->rpOut);
            EXPECT_VALUE(row->value("RP_OUT_3"), sums->rpOut3);
            EXPECT_VALUE(row->value("RP_OUT_6"), sums->rpOut6);
            EXPECT_VALUE(row->value("RP_IN"), sums->rpIn);
            EXPECT_VALUE(row->value("RP_IN_3"), sums->rpIn3);
            EXPECT_VALUE(row->value("RP_IN_6"), sums->rpIn6);
            EXPECT_VALUE(row->value("RP_TOT"), sums->rpTot);
        }
        // One-round event: the net cumulative total is the net total; the gross to par starts the game's sum.
        EXPECT_VALUE(n.value("C0TOT"), want.netSums.tot);
        // The net to-par cumulative value is expected only when the round has a total, so a card
        // with an empty hole expects none.
        EXPECT_VALUE(n.value("RP0TOT"), want.netSums.tot ? want.netSums.rpTot : std::nullopt);
        EXPECT_VALUE(g.value("RP0TOT"), want.grossSums.tot ? want.grossSums.rpTot : std::nullopt);
        // toInt reads an empty handicap as 0, so an empty half-net handicap passes where the model
        // gives 0.
        EXPECT_EQ(f.value("HDCP").toInt(), want.halfHdcp);
        EXPECT_EQ(n.value("DUMMY").toInt(), 1);
        EXPECT_VALUE(g.value("ADJ_SCORE"), want.adjusted);

        // Only members with an adjusted score post, so a non-member's card, or a member's card
        // with an empty hole, must have no HDCP row with a gross score.
        const bool postsScore = member && want.adjusted.has_value();
        ASSERT_EQ(posted.contains(c.id), postsScore);
        if (postsScore) {
            const QVariantMap& p = posted[c.id];
            EXPECT_VALUE(p.value("GRS_SCORE"), want.grossSums.tot);
            EXPECT_VALUE(p.value("ADJ_SCORE"), want.adjusted);
            // Rating is passed scaled by 10000 and rounded, and the stored differential is
            // compared in tenths after rounding, so the two must agree to 0.1.
            const auto tenths = m::differentialTenths(*want.adjusted, std::llround(course.rating * 10000), course.slope);
            EXPECT_EQ(std::llround(p.value("DIFFERENTIAL").toDouble() * 10), *tenths);
            // The front suffix has no leading space and the back suffix has one, matching the
            // course names checked in the nine-hole tests.
            const QString suffix = want.nine == m::Nine::Front  ? QStringLiteral("(Front)")
                                   : want.nine == m::Nine::Back ? QStringLiteral(" (Back)")
                                                                : QString();
            EXPECT_EQ(p.value("CRS_NAME").toString(), course.name + suffix);
            EXPECT_EQ(p.value("CRS_SLOPE").toInt(), course.slope);
        }
    }
}

// The ranges run from plus handicaps up to 89 and include a front-nine and a back-nine event; each
// range's name becomes its test name.
INSTANTIATE_TEST_SUITE_P(HandicapRanges, RandomCards,
                         ::testing::Values(Range{"plus", -7, -1}, Range{"scratch", 0, 0}, Range{"low", 1, 17},
                                           Range{"middle", 18, 40, 0, true}, Range{"high", 41, 89},
                                           Range{"front_nine", -3, 40, 10, true}, Range{"back_nine", -3, 40, 11}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- the rules' own cases ---------------------------------------------------------------------------------------

TEST_F(NetScoring, StrokesFollowTheStrokeIndexForFullAndPlusHandicaps)
{
    ASSERT_TRUE(insertEvent(db));
    struct Case
    {
        int hdcp;
        int cap;
        int net; // of a gross 5
    };
    // Worked cases: 20 = 18 + 2 gives a stroke on every hole and a second on indexes 1 and 2, so
    // index 1 nets 5 - 2 = 3. 89 = 4 × 18 + 17 gives four strokes everywhere and a fifth on
    // indexes 1 to 17, so index 17 nets 0 and index 18 nets 1.
    const Case cases[] = {
        {20, 1, 3}, {20, 2, 3}, {20, 3, 4}, {20, 18, 4}, // 20: one stroke everywhere, a second on indexes 1 and 2
        {-2, 17, 6}, {-2, 18, 6}, {-2, 16, 5}, {-2, 1, 5}, // plus 2: a stroke given back on indexes 17 and 18
        {0, 1, 5}, {36, 18, 3}, {89, 17, 0}, {89, 18, 1},  // 89: four strokes everywhere, a fifth up to index 17
    };
    // Each case is a new non-member from kFirstNonMember on, so no posting takes part.
    int id = kFirstNonMember;
    for (const Case& c : cases) {
        addPerson(id, c.hdcp);
        post(id, allHoles(5));
        // Finds the hole whose stroke index is c.cap; the 0-based position plus 1 is the hole
        // number of the H_ column.
        const int hole = int(std::find(course.cap.begin(), course.cap.end(), c.cap) - course.cap.begin()) + 1;
        EXPECT_EQ(scoreRow(id, 1).value(QStringLiteral("H_%1").arg(hole)).toInt(), c.net)
            << "handicap " << c.hdcp << " stroke index " << c.cap;
        ++id;
    }
}

TEST_F(NetScoring, HalfHandicapIsRoundedUpTowardZero)
{
    ASSERT_TRUE(insertEvent(db));
    // Pairs of handicap and the half-net row's expected HDCP, checked on a fresh non-member each;
    // 13 gives 7 and 1 gives 1.
    const std::pair<int, int> cases[] = {{13, 7}, {0, 0}, {-3, -1}, {-2, 0}, {1, 1}, {36, 18}};
    int id = kFirstNonMember;
    for (const auto& [hdcp, half] : cases) {
        addPerson(id, hdcp);
        post(id, allHoles(5));
        EXPECT_EQ(scoreRow(id, 2).value("HDCP").toInt(), half) << hdcp;
        ++id;
    }
}

TEST_F(NetScoring, HandicapsOfNinetyAndMoreLeaveTheNetsEmpty)
{
    ASSERT_TRUE(insertEvent(db));
    // Handicap 95 leaves the net row empty, while the half-net row still gets strokes from half 48
    // = 2 × 18 + 12.
    addPerson(kFirstNonMember, 95);
    post(kFirstNonMember, allHoles(9));
    const QVariantMap net = scoreRow(kFirstNonMember, 1);
    EXPECT_TRUE(net.value("H_1").isNull());
    EXPECT_TRUE(net.value("H_TOT").isNull());
    // The gross total is still kept: 18 × 9 = 162.
    EXPECT_EQ(scoreRow(kFirstNonMember, 0).value("H_TOT").toInt(), 162);
    EXPECT_EQ(scoreRow(kFirstNonMember, 2).value("H_1").toInt(), 9 - 2 - 1); // half 48: two strokes, index 1 a third
}

TEST_F(NetScoring, AnEmptyHoleLeavesItsNineAndTheTotalEmptyAndPostsNothing)
{
    ASSERT_TRUE(insertEvent(db));
    addPerson(kNetMember, 10);
    std::array<int, 18> holes = allHoles(5);
    // holes[11] is hole 12, on the back nine. The front sums therefore remain, and everything that
    // needs the back nine or the whole round stays empty.
    holes[11] = 0;
    post(kNetMember, holes);
    const QVariantMap g = scoreRow(kNetMember, 0);
    EXPECT_EQ(g.value("H_OUT").toInt(), 45);
    EXPECT_EQ(g.value("RP_OUT").toInt(), 45 - 36);
    EXPECT_EQ(g.value("RP_OUT_3").toInt(), 15 - 12);
    EXPECT_TRUE(g.value("H_IN").isNull());
    EXPECT_TRUE(g.value("RP_IN").isNull());
    EXPECT_TRUE(g.value("H_TOT").isNull());
    EXPECT_TRUE(g.value("RP_TOT").isNull());
    EXPECT_TRUE(g.value("ADJ_SCORE").isNull());
    EXPECT_TRUE(g.value("RP0TOT").isNull());
    const QVariantMap n = scoreRow(kNetMember, 1);
    EXPECT_TRUE(n.value("H_TOT").isNull());
    EXPECT_TRUE(n.value("C0TOT").isNull());
    EXPECT_EQ(n.value("H_OUT").toInt(), 45 - 5); // strokes on indexes 1..10: five of them on the front nine
    for (const QVariantMap& p : postings(kNetMember))
        EXPECT_TRUE(p.value("ADJ_SCORE").isNull());
}

TEST_F(NetScoring, BackNineRoundOfANineHoleEventPostsItsMadeUpScore)
{
    EventSpec e;
    e.niner = 1;
    e.frontOrBack[0] = 1;
    ASSERT_TRUE(insertEvent(db, e));
    addPerson(kNetMember, 11);
    std::array<int, 18> holes = allHoles(5);
    holes[12] = 10; // par 5, stroke index 8: at most 5 + 2 + 1 counts
    post(kNetMember, holes, 1, 11);
    const QVariantMap g = scoreRow(kNetMember, 0);
    EXPECT_TRUE(g.value("H_1").isNull());
    EXPECT_TRUE(g.value("H_OUT").isNull());
    EXPECT_EQ(g.value("H_TOT").toInt(), 50);
    EXPECT_EQ(g.value("H_TOT").toInt(), g.value("H_IN").toInt());
    EXPECT_EQ(g.value("RP_TOT").toInt(), 50 - 36);
    // The expected adjusted score is the back nine's 50 with hole 13 held from 10 to 8, plus 36
    // and 11 / 2 = 5 in integer division.
    const int adjusted = 50 - (10 - 8) + 36 + 11 / 2;
    EXPECT_EQ(g.value("ADJ_SCORE").toInt(), adjusted);
    EXPECT_EQ(scoreRow(kNetMember, 1).value("H_TOT").toInt(), 50 - 5); // stroke indexes 2, 4, 6, 8 and 10 of 1..11
    const auto p = postings(kNetMember);
    ASSERT_EQ(p.size(), 1);
    EXPECT_EQ(p[0].value("ADJ_SCORE").toInt(), adjusted);
    EXPECT_EQ(p[0].value("GRS_SCORE").toInt(), 50);
    EXPECT_EQ(p[0].value("CRS_NAME").toString(), QStringLiteral("Test Links (Back)"));
}

TEST_F(NetScoring, NineHoleRoundWithoutHandicapPostsNoAdjustedScore)
{
    EventSpec e;
    e.niner = 1;
    ASSERT_TRUE(insertEvent(db, e));
    addPerson(kNetMember, std::nullopt);
    // niner 10: a front-nine round of all fours, so the total is 9 × 4 = 36.
    post(kNetMember, allHoles(4), 1, 10);
    const QVariantMap g = scoreRow(kNetMember, 0);
    EXPECT_EQ(g.value("H_TOT").toInt(), 36);
    EXPECT_TRUE(g.value("ADJ_SCORE").isNull());
    const auto p = postings(kNetMember);
    ASSERT_EQ(p.size(), 1);
    EXPECT_TRUE(p[0].value("ADJ_SCORE").isNull());
    EXPECT_TRUE(p[0].value("DIFFERENTIAL").isNull());
    EXPECT_EQ(p[0].value("CRS_NAME").toString(), QStringLiteral("Test Links(Front)"));
}

TEST_F(NetScoring, NonMemberIsNettedButNeverPosts)
{
    ASSERT_TRUE(insertEvent(db));
    addPerson(kFirstNonMember, 18);
    post(kFirstNonMember, allHoles(9));
    const QVariantMap g = scoreRow(kFirstNonMember, 0);
    EXPECT_EQ(g.value("H_TOT").toInt(), 162);
    EXPECT_TRUE(g.value("ADJ_SCORE").isNull());
    EXPECT_EQ(scoreRow(kFirstNonMember, 1).value("H_TOT").toInt(), 162 - 18);
    EXPECT_TRUE(postings(kFirstNonMember).isEmpty());
}

TEST_F(NetScoring, MissingCourseGivesWholeRoundStrokesOnlyAndNoSumsToPar)
{
    ASSERT_TRUE(run(db, QStringLiteral("DELETE FROM COURSE")));
    ASSERT_TRUE(insertEvent(db));
    addPerson(kFirstNonMember, 20);
    post(kFirstNonMember, allHoles(5));
    const QVariantMap n = scoreRow(kFirstNonMember, 1);
    // With no course there are no stroke indexes: handicap 20 gives one stroke per hole and no
    // second one, so a 5 nets 4 and the round nets 90 - 18 = 72.
    EXPECT_EQ(n.value("H_1").toInt(), 4);
    EXPECT_EQ(n.value("H_TOT").toInt(), 72);
    EXPECT_TRUE(n.value("RP_TOT").isNull());
    EXPECT_TRUE(scoreRow(kFirstNonMember, 0).value("RP_TOT").isNull());
}

TEST_F(NetScoring, PostingTheSameCardTwiceChangesNothingAndClearingThenRepostingRestoresIt)
{
    EventSpec e;
    e.rounds = 2;
    ASSERT_TRUE(insertEvent(db, e));
    for (int id : {kNetMember, kNetMember + 1, kFirstNonMember})
        addPerson(id, 14, 2);
    // Two members and one non-member, two rounds each, with holes drawn from 3 to 8 under a fixed
    // seed.
    std::mt19937 rng(7);
    std::uniform_int_distribution<int> score(3, 8);
    std::map<int, std::array<std::array<int, 18>, 2>> cards;
    for (int id : {kNetMember, kNetMember + 1, kFirstNonMember}) {
        for (int round = 1; round <= 2; ++round) {
            for (int& h : cards[id][round - 1])
                h = score(rng);
            post(id, cards[id][round - 1], round);
        }
    }
    const auto first = everything();
    // Posting the same cards again must leave every row and posting as it was.
    post(kNetMember, cards[kNetMember][0], 1);
    post(kNetMember, cards[kNetMember][1], 2);
    EXPECT_EQ(differences(first, everything()), "");

    // 9999 clears each of kNetMember's rounds. The snapshot must then differ, and the repost below
    // must bring it back exactly.
    ASSERT_TRUE(clear(kNetMember, 9999, 1));
    ASSERT_TRUE(clear(kNetMember, 9999, 2));
    EXPECT_NE(everything(), first);
    post(kNetMember, cards[kNetMember][0], 1);
    post(kNetMember, cards[kNetMember][1], 2);
    EXPECT_EQ(differences(first, everything()), "");
}

// The same over a whole field built by the players screen's procedure: two-player teams of a "2 Ball Net" event
// of two rounds with a secondary one-player game, members and non-members, so that team rows, carries and
// standings take part.
TEST_F(NetScoring, RepostingAWholeFieldChangesNoRow)
{
    EventSpec e;
    e.rounds = 2;
    e.playersPerTeam = 2;
    e.formats = {2005, 2004, 0, 0, 0, 0};
    e.league = 2;
    ASSERT_TRUE(insertEvent(db, e));
    EventSpec side = e;
    side.game = 1;
    side.playersPerTeam = 1;
    side.formats = {1001, 1001, 0, 0, 0, 0};
    ASSERT_TRUE(insertEvent(db, side));
    // Ids 3, 4, 5 and 6 are members and get a member record before IPROC; the other two are
    // non-members.
    const int ids[] = {3, 4, 5, kFirstNonMember, kFirstNonMember + 1, 6};
    for (int i = 0; i < 6; ++i) {
        if (ids[i] < kFirstNonMember) {
            ASSERT_TRUE(insertMember(db, ids[i], QStringLiteral("Member %1").arg(ids[i]), 4.0 + 3 * i));
        }
        ASSERT_TRUE(run(db, QStringLiteral("EXECUTE PROCEDURE IPROC(?, ?, ?, ?, ?, ?, ?, ?, 0, 0)"),
                        {kPf, kPfn, ids[i], QStringLiteral("Player %1").arg(ids[i]), i % 2 ? 10 : 1, i / 2 + 1,
                         5 + 4 * i, 4.0 + 3 * i}));
    }
    for (int i = 0; i < 6; ++i) // the secondary game: every player on a team of one
        ASSERT_TRUE(run(db, QStringLiteral("UPDATE SCORES SET T1_TM = ?, T1_CP = 1, DUMMY = 1 WHERE PLYERID = ? "
                                           "AND NET IN (0, 1)"),
                        {i + 1, ids[i]}));
    // Secondary-game team rows for teams 1 to 6 in both rounds, with PLYERID -99 and a cap of 20
    // in T1.
    for (int t = 1; t <= 6; ++t)
        for (int r = 1; r <= 2; ++r)
            ASSERT_TRUE(run(db, QStringLiteral("INSERT INTO SCORES (PLYFLD, PLYFLDNO, PLYERID, RNDNO, NET, T1_TM, T1_CP, "
                                               "COURSE_GRP) VALUES (?, ?, -99, ?, 0, ?, 20, 1)"),
                            {kPf, kPfn, r, t}));
    std::mt19937 rng(11);
    std::uniform_int_distribution<int> score(3, 8);
    std::map<std::pair<int, int>, std::array<int, 18>> cards;
    for (int r = 1; r <= 2; ++r) {
        for (int id : ids) {
            for (int& h : cards[{id, r}])
                h = score(rng);
            post(id, cards[{id, r}], r);
        }
    }
    // At least one game 0 team row must carry a cumulative total in round 2, so that team
    // standings are part of the snapshot.
    ASSERT_GT(db.scalar(QStringLiteral("SELECT COUNT(*) FROM SCORES WHERE PLYERID = -99 AND T0_TM = 1 AND "
                                       "RNDNO = 2 AND C0TOT IS NOT NULL")).toInt(), 0);
    const auto first = everything();
    // The repost runs the rounds in reverse order and must still change no row.
    for (int r = 2; r >= 1; --r)
        for (int id : ids)
            post(id, cards[{id, r}], r);
    EXPECT_EQ(differences(first, everything()), "");

    // 9998 with id 0 clears everybody's round; posting all cards again in round order must rebuild
    // the same rows.
    ASSERT_TRUE(clear(0, 9998, 1));
    ASSERT_TRUE(clear(0, 9998, 2));
    for (int r = 1; r <= 2; ++r)
        for (int id : ids)
            post(id, cards[{id, r}], r);
    EXPECT_EQ(differences(first, everything()), "");
}

TEST_F(NetScoring, ClearingARoundBlanksOnlyThatRoundsPostings)
{
    EventSpec e;
    e.rounds = 2;
    e.league = 4;
    ASSERT_TRUE(insertEvent(db, e));
    addPerson(kNetMember, 5, 2);
    post(kNetMember, allHoles(5), 1);
    post(kNetMember, allHoles(6), 2);
    ASSERT_EQ(postings(kNetMember).size(), 4); // two rounds, each in the league's list and the club's
    ASSERT_TRUE(clear(kNetMember, 9999, 1));
    for (const QVariantMap& p : postings(kNetMember)) {
        SCOPED_TRACE(testing::Message() << "round " << p.value("RNDNO").toInt() << " list " << p.value("LEAGUE").toInt());
        // Round 1's posting rows remain but have their scores, differential and course name
        // emptied, while round 2's keep 18 × 6 = 108.
        if (p.value("RNDNO").toInt() == 1) {
            EXPECT_TRUE(p.value("GRS_SCORE").isNull());
            EXPECT_TRUE(p.value("ADJ_SCORE").isNull());
            EXPECT_TRUE(p.value("DIFFERENTIAL").isNull());
            EXPECT_EQ(p.value("CRS_NAME").toString(), QString());
        } else {
            EXPECT_EQ(p.value("GRS_SCORE").toInt(), 108);
            EXPECT_FALSE(p.value("DIFFERENTIAL").isNull());
        }
    }
    const QVariantMap g = scoreRow(kNetMember, 0, 1);
    EXPECT_TRUE(g.value("H_1").isNull());
    EXPECT_TRUE(g.value("H_TOT").isNull());
    // The clear sets the gross row's switch back to 0.
    EXPECT_EQ(g.value("DUMMY").toInt(), 0);
    EXPECT_TRUE(scoreRow(kNetMember, 1, 1).value("H_TOT").isNull());
    EXPECT_TRUE(scoreRow(kNetMember, 2, 1).value("H_1").isNull());
}

TEST_F(NetScoring, ClearingANineBlanksThatRoundsPostingAndKeepsTheOtherNine)
{
    ASSERT_TRUE(insertEvent(db));
    addPerson(kNetMember, 8);
    post(kNetMember, allHoles(5));
    // 9997 clears only the front nine. The back nine's 45 stays, and with handicap 8 the net back
    // nine is 45 - 4.
    ASSERT_TRUE(clear(kNetMember, 9997));
    QVariantMap g = scoreRow(kNetMember, 0);
    EXPECT_TRUE(g.value("H_1").isNull());
    EXPECT_TRUE(g.value("H_OUT").isNull());
    EXPECT_TRUE(g.value("H_TOT").isNull());
    EXPECT_EQ(g.value("H_IN").toInt(), 45);
    EXPECT_EQ(g.value("H_18").toInt(), 5);
    EXPECT_EQ(scoreRow(kNetMember, 1).value("H_IN").toInt(), 45 - 4);
    EXPECT_TRUE(scoreRow(kNetMember, 1).value("H_TOT").isNull());
    ASSERT_EQ(postings(kNetMember).size(), 1);
    // The posting row stays, but without an adjusted score.
    EXPECT_TRUE(postings(kNetMember)[0].value("ADJ_SCORE").isNull());

    post(kNetMember, allHoles(5));
    // After a fresh post, 9995 clears the back nine and leaves the front.
    ASSERT_TRUE(clear(kNetMember, 9995));
    g = scoreRow(kNetMember, 0);
    EXPECT_EQ(g.value("H_OUT").toInt(), 45);
    EXPECT_TRUE(g.value("H_IN").isNull());
    EXPECT_TRUE(g.value("H_10").isNull());
    EXPECT_TRUE(g.value("H_TOT").isNull());
}

TEST_F(NetScoring, EverybodysFrontNineClearLeavesTheBackNineToBeRebuilt)
{
    ASSERT_TRUE(insertEvent(db));
    for (int id : {kFirstNonMember, kFirstNonMember + 1})
        addPerson(id, 0, 1, id - kFirstNonMember + 1);
    post(kFirstNonMember, allHoles(4));
    post(kFirstNonMember + 1, allHoles(5));
    // 9996 with id 0 clears the front nine of every player and keeps each back nine.
    ASSERT_TRUE(clear(0, 9996));
    for (int id : {kFirstNonMember, kFirstNonMember + 1}) {
        const int s = id == kFirstNonMember ? 4 : 5;
        const QVariantMap g = scoreRow(id, 0);
        EXPECT_TRUE(g.value("H_5").isNull());
        EXPECT_TRUE(g.value("H_TOT").isNull());
        EXPECT_EQ(g.value("H_IN").toInt(), 9 * s);
        EXPECT_EQ(g.value("H_10").toInt(), s);
        EXPECT_EQ(scoreRow(id, 1).value("H_IN").toInt(), 9 * s);
    }
}

TEST_F(NetScoring, EverybodysRoundClearEmptiesEveryGrossRowOfTheRound)
{
    EventSpec e;
    e.rounds = 2;
    ASSERT_TRUE(insertEvent(db, e));
    ASSERT_TRUE(insertTeamRow(db, 1, 2));
    addPerson(kFirstNonMember, 3, 2);
    addPerson(kNetMember, 3, 2);
    // The team row's totals come from a bookkeeping write, so their emptying below comes from the
    // clear alone.
    ASSERT_TRUE(run(db, QStringLiteral("UPDATE SCORES SET H_TOT = 77, CX0 = 77, DUMMY = 1 WHERE PLYERID = -99")));
    for (int id : {kFirstNonMember, kNetMember}) {
        post(id, allHoles(4), 1);
        post(id, allHoles(4), 2);
    }
    // 9998 clears round 1 of every gross and net row, the team row included.
    ASSERT_TRUE(clear(0, 9998, 1));
    for (const QVariantMap& r :
         rows(db, QStringLiteral("SELECT * FROM SCORES WHERE RNDNO = 1 AND NET IN (0, 1) ORDER BY PLYERID, NET"))) {
        SCOPED_TRACE(testing::Message() << r.value("PLYERID").toInt() << "/" << r.value("NET").toInt());
        EXPECT_TRUE(r.value("H_1").isNull());
        EXPECT_TRUE(r.value("H_TOT").isNull());
        EXPECT_TRUE(r.value("CX0").isNull());
    }
    // Round 2 keeps 18 × 4 = 72.
    EXPECT_EQ(scoreRow(kNetMember, 0, 2).value("H_TOT").toInt(), 72); // the other round keeps its scores
}

TEST_F(NetScoring, ClearingWriteKeepsPostingsAndSetsTheSwitchBack)
{
    ASSERT_TRUE(insertEvent(db));
    addPerson(kNetMember, 12);
    post(kNetMember, allHoles(5));
    const auto before = postings(kNetMember);
    ASSERT_EQ(before.size(), 1);
    ASSERT_FALSE(before[0].value("ADJ_SCORE").isNull());
    QStringList empty;
    for (int h = 1; h <= 18; ++h)
        empty << QStringLiteral("H_%1 = NULL").arg(h);
    // DUMMY = -1 with every hole emptied recomputes the round to empty and resets the switch to 0,
    // while the HDCP postings stay as they were.
    ASSERT_TRUE(run(db, QStringLiteral("UPDATE SCORES SET %1, DUMMY = -1 WHERE PLYERID = ? AND NET = 0")
                            .arg(empty.join(u',')),
                    {kNetMember}));
    const QVariantMap g = scoreRow(kNetMember, 0);
    EXPECT_EQ(g.value("DUMMY").toInt(), 0);
    EXPECT_TRUE(g.value("H_TOT").isNull());
    EXPECT_TRUE(g.value("H_OUT").isNull());
    EXPECT_TRUE(g.value("RP_TOT").isNull());
    EXPECT_TRUE(g.value("ADJ_SCORE").isNull());
    const QVariantMap n = scoreRow(kNetMember, 1);
    EXPECT_TRUE(n.value("H_1").isNull());
    EXPECT_TRUE(n.value("H_TOT").isNull());
    EXPECT_TRUE(n.value("C0TOT").isNull());
    EXPECT_TRUE(scoreRow(kNetMember, 2).value("H_1").isNull());
    EXPECT_EQ(postings(kNetMember), before);
}

TEST_F(NetScoring, PostprocEmptiesTheNineANineHoleRoundDoesNotPlay)
{
    EventSpec e;
    e.niner = 1;
    e.frontOrBack[0] = 1;
    ASSERT_TRUE(insertEvent(db, e));
    addPerson(kFirstNonMember, 0);
    // niner 11: a back-nine round, so POSTPROC empties holes 1 to 9 even though allHoles wrote
    // them.
    post(kFirstNonMember, allHoles(4), 1, 11);
    const QVariantMap g = scoreRow(kFirstNonMember, 0);
    for (int h = 1; h <= 9; ++h)
        EXPECT_TRUE(g.value(QStringLiteral("H_%1").arg(h)).isNull()) << h;
    EXPECT_EQ(g.value("H_TOT").toInt(), 36);
    EXPECT_EQ(g.value("H_IN").toInt(), 36);

    std::array<int, 18> holes = allHoles(4);
    holes[8] = 0; // hole 9 empty: the first write stores 1 there, the second empties it again
    // niner 0 now: the same player's round is posted as a full round.
    post(kFirstNonMember, holes);
    const QVariantMap again = scoreRow(kFirstNonMember, 0);
    EXPECT_TRUE(again.value("H_9").isNull());
    EXPECT_TRUE(again.value("H_OUT").isNull());
    EXPECT_EQ(again.value("H_TOT").toInt(), 36); // the back nine counts as the round
}

TEST_F(NetScoring, BookkeepingAndEmptySwitchWritesDoNotRecompute)
{
    ASSERT_TRUE(insertEvent(db));
    addPerson(kFirstNonMember, 10);
    post(kFirstNonMember, allHoles(5));
    const auto before = everything();
    // Both a DUMMY of 1 and an empty DUMMY store the write as given, with no recompute.
    for (const QVariant& dummy : {QVariant(1), nullInt()}) {
        ASSERT_TRUE(run(db, QStringLiteral("UPDATE SCORES SET H_1 = 9, H_2 = 0, DUMMY = ? WHERE PLYERID = ? AND NET = 0"),
                        {dummy, kFirstNonMember}));
        const QVariantMap g = scoreRow(kFirstNonMember, 0);
        EXPECT_EQ(g.value("H_1").toInt(), 9);
        EXPECT_EQ(g.value("H_2").toInt(), 0); // stored as written: no recompute turned it into an empty hole
        // The total is still the 90 from the post, since the changed holes were not summed again.
        EXPECT_EQ(g.value("H_TOT").toInt(), 90);
        EXPECT_EQ(scoreRow(kFirstNonMember, 1).value("H_1").toInt(), 4); // the net of the gross 5 posted
    }
    // Posting the card again restores every row and posting to the snapshot.
    post(kFirstNonMember, allHoles(5));
    EXPECT_EQ(differences(before, everything()), "");
}

TEST_F(NetScoring, TeamClearOfASecondaryGameClearsOnlyThatTeamsRows)
{
    ASSERT_TRUE(insertEvent(db));
    // Three non-members with handicap 4, on teams 1 to 3 of game 0, each posted with all fives.
    for (int id : {kFirstNonMember, kFirstNonMember + 1, kFirstNonMember + 2}) {
        addPerson(id, 4, 1, id - kFirstNonMember + 1);
        post(id, allHoles(5));
    }
    // Game 2's team 5 takes the first two players, and its team row holds totals written by a
    // bookkeeping write.
    ASSERT_TRUE(run(db, QStringLiteral("UPDATE SCORES SET T2_TM = 5, T2_CP = 1, DUMMY = 1 WHERE PLYERID IN (?, ?)"),
                    {kFirstNonMember, kFirstNonMember + 1}));
    ASSERT_TRUE(run(db, QStringLiteral("INSERT INTO SCORES (PLYFLD, PLYFLDNO, PLYERID, RNDNO, NET, T2_TM, T2_CP, "
                                       "H_TOT, CX2, DUMMY) VALUES (?, ?, -99, 1, 0, 5, 20, 180, 180, 1)"),
                    {kPf, kPfn}));
    // Clears team 5 of game 2 in round 1. Its players' rows of every kind and the team row's
    // totals are emptied, the team row's switch stays 1, and the third player keeps 90 gross and
    // 90 - 4 = 86 net.
    ASSERT_TRUE(run(db, QStringLiteral("EXECUTE PROCEDURE CLRPROC(?, ?, 0, 1, 5, 2, NULL, NULL, NULL, NULL, 0)"),
                    {kPf, kPfn}));
    for (int id : {kFirstNonMember, kFirstNonMember + 1}) {
        for (int net = 0; net <= 2; ++net) {
            EXPECT_TRUE(scoreRow(id, net).value("H_1").isNull()) << id << "/" << net;
            EXPECT_TRUE(scoreRow(id, net).value("H_TOT").isNull()) << id << "/" << net;
        }
    }
    EXPECT_EQ(scoreRow(kFirstNonMember + 2, 0).value("H_TOT").toInt(), 90);
    EXPECT_EQ(scoreRow(kFirstNonMember + 2, 1).value("H_TOT").toInt(), 86);
    const QVariantMap team = row(db, QStringLiteral("SELECT * FROM SCORES WHERE PLYERID = -99 AND T2_TM = 5"));
    EXPECT_TRUE(team.value("H_TOT").isNull());
    EXPECT_TRUE(team.value("CX2").isNull());
    EXPECT_EQ(team.value("DUMMY").toInt(), 1);
}

TEST_F(NetScoring, PostprocWithoutAGrossRowWritesNothing)
{
    ASSERT_TRUE(insertEvent(db));
    // No rows exist for id 12345, so POSTPROC and the clear both succeed and the table stays
    // empty.
    EXPECT_TRUE(run(db, QStringLiteral("EXECUTE PROCEDURE POSTPROC(?, ?, ?, 1, 4, 0)"), {kPf, kPfn, 12345}));
    EXPECT_TRUE(clear(12345, 9999));
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT COUNT(*) FROM SCORES")).toInt(), 0);
}

TEST_F(NetScoring, CumulativeTotalsComeFromThePreviousRound)
{
    EventSpec e;
    e.rounds = 2;
    ASSERT_TRUE(insertEvent(db, e));
    addPerson(kFirstNonMember, 18, 2);
    post(kFirstNonMember, allHoles(5), 2); // round 2 before round 1: nothing to add to yet
    EXPECT_TRUE(scoreRow(kFirstNonMember, 1, 2).value("C0TOT").isNull());
    post(kFirstNonMember, allHoles(4), 1);
    // Handicap 18 off round 1's 72 gives 54.
    EXPECT_EQ(scoreRow(kFirstNonMember, 1, 1).value("C0TOT").toInt(), 72 - 18);
    EXPECT_EQ(scoreRow(kFirstNonMember, 1, 1).value("RP0TOT").toInt(), -18);
    // The gross 72 is level with par, so its to-par start is 0.
    EXPECT_EQ(scoreRow(kFirstNonMember, 0, 1).value("RP0TOT").toInt(), 0);
    // The gross start round's total is the totals trigger's to give; a bookkeeping write stands in for it here.
    ASSERT_TRUE(run(db, QStringLiteral("UPDATE SCORES SET C0TOT = 72, DUMMY = 1 WHERE PLYERID = ? AND RNDNO = 1 "
                                       "AND NET = 0"),
                    {kFirstNonMember}));
    post(kFirstNonMember, allHoles(5), 2);
    // Round 2's net cumulative adds round 1's 54 to round 2's 90 - 18 = 72, giving 126. The gross
    // cumulative is 72 + 90 = 162, and its to-par value is 0 + 18.
    EXPECT_EQ(scoreRow(kFirstNonMember, 1, 2).value("C0TOT").toInt(), 54 + 90 - 18);
    EXPECT_EQ(scoreRow(kFirstNonMember, 1, 2).value("RP0TOT").toInt(), -18 + 0);
    EXPECT_EQ(scoreRow(kFirstNonMember, 0, 2).value("C0TOT").toInt(), 72 + 90);
    EXPECT_EQ(scoreRow(kFirstNonMember, 0, 2).value("RP0TOT").toInt(), 0 + 18);
}

// ---- totals-only entries ------------------------------------------------------------------------------------------

class TotalsOnly : public NetScoring
{
protected:
    // Every TotalsOnly test starts from one member on team 3 with handicap 10 and a hole-by-hole
    // round already posted.
    void SetUp() override
    {
        NetScoring::SetUp();
        EventSpec e;
        e.rounds = 1;
        ASSERT_TRUE(insertEvent(db, e));
        ASSERT_TRUE(insertTeamRow(db, 3));
        addPerson(kNetMember, 10, 1, 3);
        post(kNetMember, allHoles(5)); // a hole-by-hole posting first, to be replaced by totals
    }

    // Enters totals as score entry does: a team clear in totals mode (last argument -1), first
    // with total + 1 and then with the true total. Returns false at the first call that fails.
    bool enterTotals(int out, int in, int total, int adjusted)
    {
        for (int tot : {total + 1, total}) {
            if (!run(db, QStringLiteral("EXECUTE PROCEDURE CLRPROC(?, ?, 0, 1, 3, 0, ?, ?, ?, ?, -1)"),
                     {kPf, kPfn, out, in, tot, adjusted}))
                return false;
        }
        return true;
    }
};

TEST_F(TotalsOnly, TeamClearStoresTheTotalsOnTheTeamRowAndKeepsThePostings)
{
    const auto before = postings(kNetMember);
    ASSERT_TRUE(enterTotals(40, 41, 81, 80));
    // kTeamRow's gross row now carries only totals, with no holes.
    const QVariantMap team = scoreRow(kTeamRow, 0);
    EXPECT_EQ(team.value("H_OUT").toInt(), 40);
    EXPECT_EQ(team.value("H_IN").toInt(), 41);
    EXPECT_EQ(team.value("H_TOT").toInt(), 81);
    EXPECT_TRUE(team.value("H_1").isNull());
    // The one-player gross round passes its totals on to the player's rows.
    const QVariantMap g = scoreRow(kNetMember, 0);
    EXPECT_TRUE(g.value("H_1").isNull());
    EXPECT_EQ(g.value("ADJ_SCORE").toInt(), 80);
    EXPECT_EQ(g.value("H_TOT").toInt(), 81);
    EXPECT_EQ(g.value("H_OUT").toInt(), 40);
    EXPECT_TRUE(scoreRow(kNetMember, 1).value("H_1").isNull());
    // Handicap 10 comes off the entered total of 81.
    EXPECT_EQ(scoreRow(kNetMember, 1).value("H_TOT").toInt(), 81 - 10);
    EXPECT_TRUE(scoreRow(kNetMember, 2).value("H_1").isNull());
    EXPECT_EQ(postings(kNetMember), before); // score entry posts the totals itself through POSTHDCP
}

TEST_F(TotalsOnly, ARepostOfTheRoundKeepsTheAdjustedScoreAndTheHandicapPosting)
{
    ASSERT_TRUE(enterTotals(40, 41, 81, 80));
    EXPECT_EQ(scoreRow(kTeamRow, 0).value("ADJ_SCORE").toInt(), 80) << "kept where the re-post reads it";

    // Score entry's re-post of "All" in totals-only mode: the team row's own values go through the team clear
    // again (the total + 1 first), then the member's round is posted with the row's total and adjusted score.
    for (int pass = 0; pass < 2; ++pass) {
        // Each pass reads the team row as it stands, so the second pass replays the values that
        // the first one wrote.
        const QVariantMap team = scoreRow(kTeamRow, 0);
        const QVariant total = team.value("H_TOT");
        for (const QVariant& tot : {QVariant(total.toInt() + 1), total}) {
            ASSERT_TRUE(run(db, QStringLiteral("EXECUTE PROCEDURE CLRPROC(?, ?, -99, 1, 3, 0, ?, ?, ?, ?, -1)"),
                            {kPf, kPfn, team.value("H_OUT"), team.value("H_IN"), tot, team.value("ADJ_SCORE")}));
        }
        const QVariantMap again = scoreRow(kTeamRow, 0);
        // Posts the member's round with the team row's total and adjusted score, as score entry
        // does after the team clear.
        ASSERT_TRUE(run(db, QStringLiteral("EXECUTE PROCEDURE POSTHDCP(?, ?, ?, NULL, 1, ?, ?, 'Test Links', 113, "
                                           "72.0, -1)"),
                        {kPf, kPfn, kNetMember, again.value("H_TOT"), again.value("ADJ_SCORE")}));
        SCOPED_TRACE(pass);
        EXPECT_EQ(again.value("ADJ_SCORE").toInt(), 80);
        EXPECT_EQ(scoreRow(kNetMember, 0).value("ADJ_SCORE").toInt(), 80);
        const auto p = postings(kNetMember);
        ASSERT_FALSE(p.isEmpty());
        EXPECT_EQ(p[0].value("GRS_SCORE").toInt(), 81);
        EXPECT_EQ(p[0].value("ADJ_SCORE").toInt(), 80) << "the posting keeps its adjusted score";
        EXPECT_FALSE(p[0].value("DIFFERENTIAL").isNull());
    }
}

TEST_F(TotalsOnly, ALaterRecomputeKeepsTheTotalsAndRefreshesTheNets)
{
    ASSERT_TRUE(enterTotals(40, 41, 81, 80));
    const auto before = postings(kNetMember);
    // The players screen changes the entry's handicap on its net row; the handicap trigger recomputes the round.
    ASSERT_TRUE(run(db, QStringLiteral("UPDATE SCORES SET HDCP = 12 WHERE PLYERID = ? AND NET = 1"), {kNetMember}));
    const QVariantMap g = scoreRow(kNetMember, 0);
    EXPECT_EQ(g.value("H_TOT").toInt(), 81);
    EXPECT_EQ(g.value("H_OUT").toInt(), 40);
    EXPECT_EQ(g.value("ADJ_SCORE").toInt(), 80);
    EXPECT_EQ(g.value("DUMMY").toInt(), 1);
    const QVariantMap n = scoreRow(kNetMember, 1);
    // Handicap 12 comes off the kept total, 81 - 12 = 69, and the half-net handicap becomes 6.
    EXPECT_EQ(n.value("H_TOT").toInt(), 81 - 12);
    EXPECT_EQ(n.value("H_OUT").toInt(), 40 - 6); // stroke indexes 1..12: the six odd ones on the front nine
    EXPECT_EQ(n.value("H_IN").toInt(), 41 - 6);
    EXPECT_VALUE(n.value("RP_TOT"), m::Value(81 - 12 - 72));
    EXPECT_VALUE(n.value("RP_OUT"), m::Value(40 - 6 - 36));
    EXPECT_VALUE(n.value("RP_IN"), m::Value(41 - 6 - 36));
    EXPECT_VALUE(g.value("RP_TOT"), m::Value(81 - 72));
    EXPECT_EQ(scoreRow(kNetMember, 2).value("HDCP").toInt(), 6);
    EXPECT_EQ(scoreRow(kTeamRow, 0).value("H_TOT").toInt(), 81);
    EXPECT_EQ(postings(kNetMember), before);

    // Only an explicit clear empties it.
    ASSERT_TRUE(clear(kNetMember, 9999));
    EXPECT_TRUE(scoreRow(kNetMember, 0).value("H_TOT").isNull());
    EXPECT_TRUE(scoreRow(kNetMember, 1).value("H_TOT").isNull());
}

} // namespace

#undef EXPECT_VALUE

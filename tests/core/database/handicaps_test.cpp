// Handicap postings and indexes: POSTHDCP with SOFTHARD, INSPROC with EXTREMESCORE, MEMHDCP with GETRATSLP and
// REDOHDCP, on the worked examples and the cases that decide the rules.
#include "ScoringFixture.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace pinvale::test;

namespace {

// Player id every helper defaults to. SetUp registers this member with index 14.2, and several
// tests expect that registered index back when no usable one is given.
constexpr int kMember = 12;
// LEAGUE value for the club's own list. A posting in a league list is also posted here, and one
// test uses -2 as a list below it.
constexpr int kClubList = -1;

// Differentials and indexes carry four decimals at most; compare them in ten-thousandths.
long long tenThousandths(const QVariant& v) { return std::llround(v.toDouble() * 10000); }
// Overload for expected literals, so they are rounded exactly like column values. Comparing
// llround of value × 10000 keeps binary fractions such as 13.4999… and 13.5 from failing an
// equality.
long long tenThousandths(double v) { return std::llround(v * 10000); }

// Fixture for every handicap test. gtest builds a new instance per test, so each test starts from
// its own TestDatabase holding one course and one registered member. The helpers below bind the
// tournament key kPf/kPfn where a procedure needs it.
class Handicaps : public ::testing::Test
{
protected:
    // A fatal ASSERT here stops SetUp, and gtest then skips the test body, so no test runs without
    // the course and the member.
    void SetUp() override
    {
        ASSERT_TRUE(insertCourse(db));
        ASSERT_TRUE(insertMember(db, kMember, QStringLiteral("Ann Member"), 14.2));
    }

    // Binds the tournament key first, then player, index, round, gross, adjusted score, course
    // name, slope, rating and league, in POSTHDCP's parameter order. Reordering these arguments
    // silently posts wrong columns.
    bool postHdcp(int pid, QVariant dex, int rnd, QVariant gs, QVariant aj, const QString& name, QVariant slope,
                  QVariant rating, int league)
    {
        return run(db, QStringLiteral("EXECUTE PROCEDURE POSTHDCP(?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                   {kPf, kPfn, pid, dex, rnd, gs, aj, name, slope, rating, league});
    }

    // One history row as a posting would leave it (or an empty slot when `differential` is empty).
    bool addPosting(QDate date, int pfn, int league, std::optional<double> differential,
                    std::optional<double> capdex = std::nullopt, QVariant hide = nullInt(), int pid = kMember)
    {
        // A null QVariant typed as double, so an empty DIFFERENTIAL or CAPDEX binds as a null
        // double rather than the null int that nullInt() gives.
        const QVariant none(QMetaType::fromType<double>());
        // Rating 72, slope 113 and round 1 are fixed, so rows differ only by date, PLYFLDNO,
        // league and the optional values. Gross 90 and adjusted 88 are set only with a
        // differential; without one, all three stay null, which is what the tests call an empty
        // slot.
        return run(db,
                   QStringLiteral("INSERT INTO HDCP (PLYERID, PLYFLD, PLYFLDNO, RNDNO, LEAGUE, GRS_SCORE, ADJ_SCORE, "
                                  "CRS_NAME, CRS_RATING, CRS_SLOPE, DIFFERENTIAL, CAPDEX, HIDEIT) "
                                  "VALUES (?, ?, ?, 1, ?, ?, ?, 'Old Course', 72, 113, ?, ?, ?)"),
                   {pid, date, pfn, league, differential ? QVariant(90) : nullInt(),
                    differential ? QVariant(88) : nullInt(), differential ? QVariant(*differential) : none,
                    capdex ? QVariant(*capdex) : none, hide});
    }

    // Postings of the given differentials, newest first, one day apart, ending the day before the tournament.
    void addHistory(const std::vector<double>& newestFirst, int league = kClubList)
    {
        // Element i is dated i + 1 days before kPf, so element 0 is the newest. All rows share
        // PLYFLDNO 0 and therefore sort by date alone.
        for (int i = 0; i < int(newestFirst.size()); ++i)
            ASSERT_TRUE(addPosting(kPf.addDays(-1 - i), 0, league, newestFirst[i]));
    }

    // Returns only DEX. The fallback is the index passed in, which the tests show coming back when
    // no posting counts.
    QVariant insproc(int league, QVariant fallback, int pid = kMember)
    {
        return row(db, QStringLiteral("EXECUTE PROCEDURE INSPROC(?, ?, ?)"), {pid, league, fallback}).value("DEX");
    }

    // The four-argument form leaves the second parameter NULL and limits a differential against
    // the whole history of the list. The seven-argument form used further down adds a posting key.
    QVariant softhard(double differential, int league = kClubList)
    {
        return row(db, QStringLiteral("EXECUTE PROCEDURE SOFTHARD(?, NULL, ?, ?)"), {kMember, differential, league})
            .value("ADJDIFF");
    }

    // LEAGUE DESC puts a league's row (positive id) before the club's -1 row. PLYFLD DESC lists
    // each list newest first, which the tidying test relies on when it reads after[i].
    QList<QVariantMap> postings(int pid = kMember)
    {
        return rows(db, QStringLiteral("SELECT * FROM HDCP WHERE PLYERID = ? ORDER BY LEAGUE DESC, PLYFLD DESC"),
                    {pid});
    }

    // Writes KEEP_LAST, HI_THROW and LO_THROW. For example 20/12/0 keeps the newest 20 and throws
    // out the 12 highest and none of the lowest, leaving the lowest 8.
    bool setFormula(const QString& table, QVariant keep, QVariant high, QVariant low, int leagueId = 0)
    {
        // Any name other than LEAGUE falls through to the settings row. The LEAGUE path deletes
        // and reinserts, so calling it twice for one league leaves a single row.
        if (table == u"LEAGUE") {
            return run(db, QStringLiteral("DELETE FROM LEAGUE WHERE ID = ?"), {leagueId}) &&
                   run(db, QStringLiteral("INSERT INTO LEAGUE (ID, KEEP_LAST, HI_THROW, LO_THROW) VALUES (?, ?, ?, ?)"),
                       {leagueId, keep, high, low});
        }
        // leagueId plays no part here; the club formula lives in the REGISTRY row with FACILID 1.
        return run(db, QStringLiteral("UPDATE REGISTRY SET KEEP_LAST = ?, HI_THROW = ?, LO_THROW = ? WHERE FACILID = 1"),
                   {keep, high, low});
    }

    // Opened when the fixture is built, so each test gets a separate database.
    TestDatabase db;
};

// ---- POSTHDCP and SOFTHARD ----------------------------------------------------------------------------------------

TEST_F(Handicaps, PostingWorksOutTheDifferentialToOneDecimal)
{
    // POSTHDCP needs the tournament at kPf/kPfn to exist before a round can be posted.
    ASSERT_TRUE(insertEvent(db));
    struct Case
    {
        const char* what;
        QVariant aj;
        QVariant slope;
        QVariant rating;
        QVariant gross;         // posted
        QVariant adjusted;      // posted
        // Held in tenths, so 135 means 13.5. Only the posted first decimal is compared.
        QVariant differential;  // posted, tenths
    };
    const QVariant none = nullInt();
    // Worked example: (85 − 70.1) × 113 / 125 = 14.9 × 0.904 = 13.4696, posted as 13.5. Below the
    // rating: 68 − 70.1 = −2.1 at slope 113 gives −21 tenths. An adjusted score of 0 posts null
    // gross and adjusted scores, like an empty one does.
    const Case cases[] = {
        {"worked example: 13.4696 posts as 13.5", 85, 125, 70.1, 92, 85, 135},
        {"below the rating", 68, 113, 70.1, 92, 68, -21},
        {"half a tenth rounds away from zero", 80, 113, 71.65, 92, 80, 84}, // 8.35 -> 8.4
        {"no adjusted score posts an empty round", 0, 125, 70.1, none, none, none},
        {"an empty adjusted score too", none, 125, 70.1, none, none, none},
        {"no slope: no differential, the round is still posted", 85, 0, 70.1, 92, 85, none},
    };
    // HDCP is emptied first, so each case reads back exactly the one row it posted.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(run(db, QStringLiteral("DELETE FROM HDCP")));
        ASSERT_TRUE(postHdcp(kMember, 9.3, 1, 92, c.aj, QStringLiteral("Test Links"), c.slope, c.rating, kClubList));
        const auto p = postings();
        ASSERT_EQ(p.size(), 1);
        EXPECT_EQ(p[0].value("GRS_SCORE"), c.gross);
        EXPECT_EQ(p[0].value("ADJ_SCORE"), c.adjusted);
        // A null expected value means no differential may be stored at all; a zero would fail this
        // check.
        if (c.differential.isNull())
            EXPECT_TRUE(p[0].value("DIFFERENTIAL").isNull());
        else
            EXPECT_EQ(std::llround(p[0].value("DIFFERENTIAL").toDouble() * 10), c.differential.toInt());
        EXPECT_EQ(p[0].value("CRS_NAME").toString(), QStringLiteral("Test Links"));
        EXPECT_EQ(p[0].value("CRS_SLOPE"), c.slope);
        EXPECT_EQ(tenThousandths(p[0].value("CAPDEX")), 93000);
        EXPECT_EQ(p[0].value("LEAGUE").toInt(), kClubList);
    }
}

// The tournament belongs to league 3. Posting with league 3 must leave one row in that list and
// one in the club's.
TEST_F(Handicaps, LeagueRoundIsPostedInTheLeaguesListAndTheClubsOnceEach)
{
    EventSpec e;
    e.league = 3;
    ASSERT_TRUE(insertEvent(db, e));
    // Posting the same round again must replace the two rows rather than add two more, so the size
    // check below stays at 2.
    for (int i = 0; i < 2; ++i) // the second posting of the round rewrites both rows
        ASSERT_TRUE(postHdcp(kMember, 9.3, 1, 92, 85, QStringLiteral("Test Links"), 125, 70.1, 3));
    // Read newest first within LEAGUE DESC, so p[0] is the league's row and p[1] the club's.
    const auto p = postings();
    ASSERT_EQ(p.size(), 2);
    EXPECT_EQ(p[0].value("LEAGUE").toInt(), 3);
    EXPECT_EQ(p[1].value("LEAGUE").toInt(), kClubList);
    // Both rows carry the same 13.5 differential from (85 − 70.1) × 113 / 125.
    for (const QVariantMap& r : p)
        EXPECT_EQ(std::llround(r.value("DIFFERENTIAL").toDouble() * 10), 135);
}

// A 47-character name (40 plus " (Back)") is expected to be stored cut to its first 40 characters,
// with the post still succeeding.
TEST_F(Handicaps, LongCourseNameIsCutToTheColumnInsteadOfFailingThePost)
{
    ASSERT_TRUE(insertEvent(db));
    const QString forty = QStringLiteral("Forty Characters Long Course Name Abcdef");
    // Guards the literal, since the expected value depends on it being exactly 40 characters.
    ASSERT_EQ(forty.size(), 40);
    ASSERT_TRUE(postHdcp(kMember, 9.3, 1, 40, 40, forty + QStringLiteral(" (Back)"), 125, 35.1, kClubList));
    EXPECT_EQ(postings()[0].value("CRS_NAME").toString(), forty);
}

TEST_F(Handicaps, RoundsThatAreNotThePlayersOwnAreNeverPosted)
{
    struct Case
    {
        const char* what;
        int format;
        int niner;
        // 0 means no Team Score hole, because the loop that fills the holes starts at 1.
        int teamScoreHole; // 1..18: a Team Score code on that hole of the custom round
        int postScores;
        int pid;
        bool posted;
    };
    const Case cases[] = {
        {"one-player gross", 1000, 0, 0, 1, kMember, true},
        {"Team Score Net", 2010, 0, 0, 1, kMember, false},
        {"Team Score Gross of four", 4022, 0, 0, 1, kMember, false},
        {"Team Score Net Points with points option 2", 3217, 0, 0, 1, kMember, false},
        {"Team Score Grs Points played as quota counts as the player's", 2512, 0, 0, 1, kMember, true},
        {"Custom with a Team Score hole", 2013, 0, 5, 1, kMember, false},
        {"Custom with a Team Score hole on the nine not played", 2013, 1, 15, 1, kMember, true},
        {"Custom without one", 3019, 0, 0, 1, kMember, true},
        {"a tournament that posts no scores", 1000, 0, 0, 0, kMember, false},
        {"a non-member", 1000, 0, 0, 1, kFirstNonMember, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // All three tables are emptied, so each case's tournament, format row and posting count
        // stand alone.
        ASSERT_TRUE(run(db, QStringLiteral("DELETE FROM EVENT")));
        ASSERT_TRUE(run(db, QStringLiteral("DELETE FROM FORMAT")));
        ASSERT_TRUE(run(db, QStringLiteral("DELETE FROM HDCP")));
        EventSpec e;
        e.formats[0] = c.format;
        e.niner = c.niner;
        e.postScores = c.postScores;
        ASSERT_TRUE(insertEvent(db, e));
        // Only the two custom formats get a FORMAT row. Every hole is coded 2004 except the chosen
        // Team Score hole, which is coded 2009.
        if (c.format == 2013 || c.format == 3019) {
            // The tournament key comes first, then one value per hole, matching the 18
            // placeholders built alongside.
            QVariantList values{kPf, kPfn};
            QStringList marks;
            for (int h = 1; h <= 18; ++h) {
                values << (h == c.teamScoreHole ? 2009 : 2004);
                marks << QStringLiteral("?");
            }
            QStringList cols;
            for (int h = 1; h <= 18; ++h)
                cols << QStringLiteral("HOLE%1").arg(h);
            // The row is for TOURN_NO 0, round 1. In the niner case hole 15 lies on the nine not
            // played, so its code is expected not to block the posting.
            ASSERT_TRUE(run(db,
                            QStringLiteral("INSERT INTO FORMAT (PLYFLD, PLYFLDNO, TOURN_NO, RNDNO, %1) "
                                           "VALUES (?, ?, 0, 1, %2)")
                                .arg(cols.join(u','), marks.join(u',')),
                            values));
        }
        // c.pid is kFirstNonMember in the non-member case. Every other case posts the registered
        // member.
        ASSERT_TRUE(postHdcp(c.pid, 9.3, 1, 92, 85, QStringLiteral("Test Links"), 125, 70.1, kClubList));
        // A round that must not post leaves HDCP empty, not a row with a null differential.
        EXPECT_EQ(db.scalar(QStringLiteral("SELECT COUNT(*) FROM HDCP")).toInt(), c.posted ? 1 : 0);
    }
}

// Rule traced by the cases: up to 3 above the recent average stands. Half of any excess beyond 3
// is added, and the result never exceeds average + 5. For example 14.0 gives 10 + 3 + 0.5 = 13.5.
TEST_F(Handicaps, SoftAndHardCapsLimitADifferentialAgainstTheRecentAverage)
{
    // Recent average 10.0; an old posting more than a year before the latest one does not count.
    addHistory({9.0, 11.0, 10.0});
    // Dated 400 days back, more than a year before the newest posting, so the 40.0 must not raise
    // the average.
    ASSERT_TRUE(addPosting(kPf.addDays(-400), 0, kClubList, 40.0));
    // PLYFLDNO 5 keeps this row apart from the day's real posting. It has no differential and must
    // not count as a zero.
    ASSERT_TRUE(addPosting(kPf.addDays(-2), 5, kClubList, std::nullopt)); // an empty slot counts for nothing
    // Pairs of differential passed in and differential expected back, against the average of 10.0.
    const std::pair<double, double> cases[] = {
        {4.0, 4.0},
        {12.0, 12.0},  // within 3 of the average
        {13.0, 13.0},  // exactly 3 above: unchanged
        {13.1, 13.05}, // only the part beyond 3 is halved
        {14.0, 13.5},
        {15.0, 14.0},  // 5 above: 3 + half of 2
        {17.0, 15.0},  // 7 above: 3 + half of 4, just at the hard cap
        {18.0, 15.0},  // soft 15.5, hard cap average + 5
        {22.0, 15.0},
    };
    // Streaming the differential names the failing case, since there is no SCOPED_TRACE here.
    for (const auto& [differential, limited] : cases)
        EXPECT_EQ(tenThousandths(softhard(differential)), tenThousandths(limited)) << differential;
    // Another list has no history: unchanged.
    EXPECT_EQ(tenThousandths(softhard(22.0, 4)), tenThousandths(22.0));
}

// Checks that the soft and hard caps never make a higher differential come out lower than a
// smaller one, across 11.1 to 18.0.
TEST_F(Handicaps, AWorseRoundNeverPostsALowerDifferential)
{
    addHistory({9.0, 11.0, 10.0}); // recent average 10.0
    long long previous = tenThousandths(softhard(11.0));
    // Steps in integer tenths and divides each time, so no rounding error builds up across the 70
    // steps.
    for (int tenths = 111; tenths <= 180; ++tenths) {
        const long long limited = tenThousandths(softhard(tenths / 10.0));
        EXPECT_GE(limited, previous) << "differential " << tenths / 10.0;
        previous = limited;
    }
}

// The seven-argument SOFTHARD adds a posting key (date, tournament number, round). Only postings
// ordered before that key count toward the average.
TEST_F(Handicaps, CapsOfAPostingLookOnlyAtThePostingsBeforeIt)
{
    addHistory({9.0, 11.0, 16.0}); // newest first: yesterday 9.0, two days ago 11.0, three days ago 16.0
    // Fixes the differential at 22.0 and the club list; only the posting key varies.
    const auto capped = [this](QDate pf, int pfn, int rnd) {
        return row(db, QStringLiteral("EXECUTE PROCEDURE SOFTHARD(?, NULL, 22.0, -1, ?, ?, ?)"),
                   {kMember, pf, pfn, rnd})
            .value("ADJDIFF");
    };
    // Against all three postings the average is 12. Soft gives 12 + 3 + 3.5 = 18.5, and the hard
    // cap 12 + 5 = 17 wins.
    EXPECT_EQ(tenThousandths(capped(kPf, kPfn, 1)), tenThousandths(17.0)); // average 12: hard cap 12 + 5
    // The posting itself: 16 only, so 16 + 3 + (6 - 3) / 2.
    EXPECT_EQ(tenThousandths(capped(kPf.addDays(-2), 0, 1)), tenThousandths(20.5));
    // Later that day: 11 and 16, average 13.5, hard cap 18.5.
    EXPECT_EQ(tenThousandths(capped(kPf.addDays(-2), 1, 1)), tenThousandths(18.5));
    EXPECT_EQ(tenThousandths(capped(kPf.addDays(-3), 0, 1)), tenThousandths(22.0)); // nothing before it
}

// Posting a round twice must be idempotent: same rows, same differential and same index
// afterwards.
TEST_F(Handicaps, PostingTheSameRoundAgainGivesTheSameDifferentialAndIndex)
{
    ASSERT_TRUE(insertEvent(db));
    addHistory({10.0, 10.0, 10.0, 10.0, 10.0});
    // Raw differential (90 - 70) x 113 / 113 = 20.0: capped to 15.0 against the average of 10.0.
    ASSERT_TRUE(postHdcp(kMember, 9.3, 1, 95, 90, QStringLiteral("Test Links"), 113, 70.0, kClubList));
    const auto first = postings();
    // The index after the first post is the reference for the one after the repeat.
    const QVariant index = insproc(kClubList, 9.3);
    ASSERT_TRUE(postHdcp(kMember, 9.3, 1, 95, 90, QStringLiteral("Test Links"), 113, 70.0, kClubList));
    // Whole rows are compared, so a changed column or an extra row both fail.
    EXPECT_EQ(postings(), first);
    EXPECT_EQ(tenThousandths(postings()[0].value("DIFFERENTIAL")), tenThousandths(15.0));
    EXPECT_EQ(tenThousandths(insproc(kClubList, 9.3)), tenThousandths(index));
}

// ---- INSPROC and EXTREMESCORE -------------------------------------------------------------------------------------

TEST_F(Handicaps, IndexOfTheStandardFormulaUsesTheLowestDifferentialsByCount)
{
    // The club formula 20/12/0 chooses how many of the lowest differentials count, and how much
    // comes off, by the number of postings.
    struct Case
    {
        const char* what;
        std::vector<double> newestFirst;
        double index;
    };
    // 9 postings average their lowest 3 (8, 9, 10 gives 9.0). 12 postings average their lowest 4
    // (1 to 4 gives 2.5). 8 postings sum to 80, so all 8 give 10.0.
    const Case cases[] = {
        {"3 postings: their average less 2", {10.0, 12.0, 14.0}, 12.0 - 2},
        {"4 postings: all of them less 1", {10.0, 12.0, 14.0, 16.0}, 13.0 - 1},
        {"5 postings: the average of all 5", {10.0, 12.0, 14.0, 16.0, 18.0}, 14.0},
        {"6 postings: all of them less 1", {10.0, 12.0, 14.0, 16.0, 18.0, 20.0}, 15.0 - 1},
        {"8 postings: all of them", {9.0, 3.0, 11.0, 5.0, 7.0, 13.0, 15.0, 17.0}, 10.0},
        {"9 postings: the lowest 3", {16.0, 8.0, 15.0, 9.0, 14.0, 10.0, 13.0, 11.0, 12.0}, 9.0},
        {"12 postings: the lowest 4", {20.0, 1.0, 2.0, 3.0, 4.0, 21.0, 22.0, 23.0, 24.0, 25.0, 26.0, 27.0}, 2.5},
    };
    // Set once; every case below runs against this formula.
    ASSERT_TRUE(setFormula(QStringLiteral("REGISTRY"), 20, 12, 0));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(run(db, QStringLiteral("DELETE FROM HDCP")));
        addHistory(c.newestFirst);
        // 30.0 is the fallback and never comes back here, since every case has postings.
        EXPECT_EQ(tenThousandths(insproc(kClubList, 30.0)), tenThousandths(c.index));
    }
    ASSERT_TRUE(run(db, QStringLiteral("DELETE FROM HDCP")));
    // Twenty postings, 1 to 20 newest first. The lowest 8 are 1 to 8, whose average is 4.5.
    std::vector<double> twenty;
    for (int i = 1; i <= 20; ++i)
        twenty.push_back(double(i));
    addHistory(twenty);
    EXPECT_EQ(tenThousandths(insproc(kClubList, 30.0)), tenThousandths(4.5)); // the lowest 8
}

TEST_F(Handicaps, IndexFollowsTheFormulaOfItsList)
{
    struct Case
    {
        const char* what;
        const char* table;
        QVariant keep, high, low;
        int list;
        std::vector<double> newestFirst;
        double index;
    };
    const QVariant none = nullInt();
    const std::vector<double> ten{1.0, 2.0, 3.0, 4.0, 5.0, 6.0, 7.0, 8.0, 9.0, 10.0};
    // League 10/5/2 on 1 to 10 drops 5 high and 2 low, leaving 3, 4, 5 (average 4.0). 10/4/0
    // leaves the lowest 6 (3.5). The default formula takes the lowest three of ten, giving 2.0.
    // 10/5/5 leaves nothing, so 30.0 comes back.
    const Case cases[] = {
        {"league 10/5/2: the 3rd to 5th lowest", "LEAGUE", 10, 5, 2, 0, ten, 4.0},
        {"club 10/5/2 from the settings row", "REGISTRY", 10, 5, 2, kClubList, ten, 4.0},
        {"10/5/2 below five postings throws none out", "LEAGUE", 10, 5, 2, 0, {2.0, 4.0, 6.0, 8.0}, 5.0 - 1},
        {"10/4/0: the lowest 6", "LEAGUE", 10, 4, 0, 0, ten, 3.5},
        {"an empty value gives 20/12/0", "LEAGUE", 10, none, 2, 0, ten, 2.0},
        {"a formula selecting nothing keeps the index passed in", "LEAGUE", 10, 5, 5, 0, ten, 30.0},
    };
    // The league cases write LEAGUE id 0 and index list 0. The club case writes the REGISTRY row
    // and uses kClubList.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(run(db, QStringLiteral("DELETE FROM HDCP")));
        // fromLatin1 because the table name is a plain C string in the case table.
        ASSERT_TRUE(setFormula(QString::fromLatin1(c.table), c.keep, c.high, c.low));
        addHistory(c.newestFirst, c.list);
        EXPECT_EQ(tenThousandths(insproc(c.list, 30.0)), tenThousandths(c.index));
    }
}

TEST_F(Handicaps, IndexWithoutCountingPostingsIsTheOneGiven)
{
    // The only posting has no differential, so nothing counts toward an index.
    ASSERT_TRUE(addPosting(kPf.addDays(-3), 0, kClubList, std::nullopt)); // an empty slot
    EXPECT_EQ(tenThousandths(insproc(kClubList, 17.2)), tenThousandths(17.2));
    // 999 passed in gives back the member's registered 14.2 instead of itself, while 17.2 above
    // comes back as given.
    EXPECT_EQ(tenThousandths(insproc(kClubList, 999)), tenThousandths(14.2)); // the member's registered index
}

// List -2 sits below the club's -1. INSPROC only hands back an index and must leave the history
// untouched, unlike the tidying seen in the next test.
TEST_F(Handicaps, ListBelowTheClubsReturnsTheRegisteredIndexAndLeavesTheHistoryAlone)
{
    std::vector<double> many;
    for (int i = 0; i < 25; ++i)
        many.push_back(10.0 + i);
    addHistory(many);
    // Snapshot of the 25 postings, compared after both calls to prove nothing was hidden or
    // deleted.
    const auto before = postings();
    EXPECT_EQ(tenThousandths(insproc(-2, 999)), tenThousandths(14.2));
    EXPECT_EQ(tenThousandths(insproc(-2, 8.5)), tenThousandths(8.5));
    EXPECT_EQ(postings(), before);
}

// Tidying happens as a side effect of INSPROC, governed by KEEP_LAST.
TEST_F(Handicaps, TidyingHidesOlderPostingsAndDeletesThoseOverAYearOld)
{
    // 23 postings: 20 within the last year, 3 more than a year before the latest.
    std::vector<double> recent;
    for (int i = 0; i < 20; ++i)
        recent.push_back(20.0 + i);
    addHistory(recent);
    // Dated 400 to 402 days back, so all three fall more than a year before the newest posting.
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(addPosting(kPf.addDays(-400 - i), 0, kClubList, 1.0));
    ASSERT_TRUE(setFormula(QStringLiteral("REGISTRY"), 15, 7, 0));
    // The index itself is ignored; the call runs only for its effect on the HIDEIT flags and the
    // old rows.
    insproc(kClubList, 30.0);
    const auto after = postings();
    EXPECT_EQ(after.size(), 20); // the year-old ones went while more than 20 remained from them on
    int hidden = 0;
    for (const QVariantMap& p : after)
        hidden += p.value("HIDEIT").toInt() == 1 ? 1 : 0;
    // KEEP_LAST 15 of the 20 remaining rows leaves 5 flagged with HIDEIT = 1.
    EXPECT_EQ(hidden, 5); // beyond the newest 15
    // postings() lists newest first, so rows 0 to 14 are the ones kept visible, with HIDEIT null
    // rather than 0.
    for (int i = 0; i < 15; ++i)
        EXPECT_TRUE(after[i].value("HIDEIT").isNull()) << i;

    // A wider window shows them again.
    ASSERT_TRUE(setFormula(QStringLiteral("REGISTRY"), 20, 12, 0));
    // With KEEP_LAST 20 all 20 rows fall in the window, and hidden rows are expected to come back.
    insproc(kClubList, 30.0);
    for (const QVariantMap& p : postings())
        EXPECT_TRUE(p.value("HIDEIT").isNull());
}

// The numbers trace one rule. Each exceptional posting's reduction (1 at 7 below its day's index,
// 2 at 10 below) is multiplied by the count of walked postings older than it. The sum is divided
// by the number walked. Newest, 3 older: 3 × 1 / 4 = 0.75.
TEST_F(Handicaps, ExceptionalScoresReduceTheIndex)
{
    struct Case
    {
        const char* what;
        std::vector<std::pair<double, double>> newestFirst; // differential, index of the day
        double result;
    };
    // The index given is 12.0; the reductions, spread over the postings walked, come off it.
    const Case cases[] = {
        {"nothing exceptional", {{10.0, 15.0}, {12.0, 15.0}, {14.0, 15.0}, {16.0, 15.0}}, 12.0},
        {"the newest 7 below its index: 12 - 3 / 4", {{10.0, 17.0}, {12.0, 15.0}, {14.0, 15.0}, {16.0, 15.0}}, 11.25},
        {"then one 10 below: 12 - (2 x 1 + 3) / 4", {{10.0, 17.0}, {12.0, 15.0}, {14.0, 24.0}, {16.0, 15.0}}, 10.75},
        {"the oldest walked is exceptional: nothing left to reduce",
         {{10.0, 15.0}, {12.0, 15.0}, {14.0, 15.0}, {6.0, 15.0}}, 12.0},
        {"one posting only", {{10.0, 30.0}}, 12.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(run(db, QStringLiteral("DELETE FROM HDCP")));
        for (int i = 0; i < int(c.newestFirst.size()); ++i)
            ASSERT_TRUE(addPosting(kPf.addDays(-1 - i), 0, kClubList, c.newestFirst[i].first, c.newestFirst[i].second));
        // Empty slots (no differential) take no part.
        ASSERT_TRUE(addPosting(kPf, 0, kClubList, std::nullopt));
        // The index passed in is 12.0; the result is read from ADJDIFF.
        const QVariant r = row(db, QStringLiteral("EXECUTE PROCEDURE EXTREMESCORE(?, 12.0, ?, 20)"),
                               {kMember, kClubList})
                               .value("ADJDIFF");
        // In the third case 14 against 24 reduces by 2 with 1 posting older: (3 + 2) / 4 = 1.25,
        // so 10.75.
        EXPECT_EQ(tenThousandths(r), tenThousandths(c.result));
    }
}

TEST_F(Handicaps, AnExceptionalRoundLowersTheIndexOfTheFormula)
{
    // 20 postings, 27 down to 8 (the newest), each at its own index; the newest is 8.0 below its index. The
    // formula's index is the average of the lowest 8 (8 .. 15): 11.5. The exceptional round takes
    // (20 - 1) x 1 / 20 = 0.95 off it.
    ASSERT_TRUE(setFormula(QStringLiteral("REGISTRY"), 20, 12, 0));
    for (int i = 0; i < 20; ++i) {
        const double differential = 8.0 + i;
        // Only the newest posting, i == 0, gets a day's index of 16.0, 8 above its differential of
        // 8.0. Every other posting is at its own index.
        ASSERT_TRUE(addPosting(kPf.addDays(-1 - i), 0, kClubList, differential,
                               i == 0 ? differential + 8.0 : differential));
    }
    ASSERT_TRUE(addPosting(kPf, 0, kClubList, std::nullopt)); // an empty slot in the walk is skipped
    // 11.5 from the formula less 0.95 from the exceptional round gives 10.55.
    EXPECT_EQ(tenThousandths(insproc(kClubList, 30.0)), tenThousandths(10.55));
}

// ---- MEMHDCP and GETRATSLP ----------------------------------------------------------------------------------------

class PlayingHandicap : public Handicaps
{
protected:
    // Adds tees 2 (71.8 / 130), 3 (73.0 / 140) and 4 (70.1 / 122) beside the default course 1.
    void SetUp() override
    {
        Handicaps::SetUp();
        CourseSpec blue;
        blue.id = 2;
        blue.rating = 71.8;
        blue.slope = 130;
        ASSERT_TRUE(insertCourse(db, blue));
        CourseSpec red;
        red.id = 3;
        red.rating = 73.0;
        red.slope = 140;
        ASSERT_TRUE(insertCourse(db, red));
        CourseSpec white;
        white.id = 4;
        white.rating = 70.1; // course 1: 72.0 / 113
        white.slope = 122;
        // The later tests read rating less par as 0 for course 1 and −0.2 for course 2, which puts
        // par at 72 here.
        ASSERT_TRUE(insertCourse(db, white));
    }

    // Sends the tournament key, then round, course group, index mode, entry index, the edited flag
    // and the allowance code. Returns the HDCP and DEX columns.
    QVariantMap memhdcp(int rnd, int group, int which, QVariant capdex, int edited, int allowance, int pid = kMember)
    {
        return row(db, QStringLiteral("EXECUTE PROCEDURE MEMHDCP(?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                   {kPf, kPfn, pid, rnd, group, which, capdex, edited, allowance});
    }
};

TEST_F(PlayingHandicap, WorksOutIndexTimesSlopePlusRatingLessParWithTheAllowance)
{
    // Two course groups. In round 1, group 1 plays tee 2 and group 2 plays tee 3.
    EventSpec e;
    e.multCourse = 2;
    e.courses[0] = {2, 3, 0, 0};
    ASSERT_TRUE(insertEvent(db, e));
    struct Case
    {
        const char* what;
        int group;
        QVariant capdex;
        int edited;
        int allowance;
        int hdcp;
        double dex;
    };
    // Full: 12.4 × 130 / 113 − 0.2 = 14.07, which gives 14. Code 2 takes 90 % (12.66, giving 13).
    // Code 6 takes 70 % (9.85, giving 10). The registered 14.2 gives 16.34 − 0.2 = 16.14, which
    // gives 16.
    const Case cases[] = {
        {"worked example: (12.4 x 130 / 113 - 0.2) x 0.9 = 12.66", 1, 12.4, 1, 2, 13, 12.4},
        {"full allowance", 1, 12.4, 1, 0, 14, 12.4},
        {"an unknown allowance code counts full", 1, 12.4, 1, 9, 14, 12.4},
        {"70 %", 1, 12.4, 1, 6, 10, 12.4},
        {"group 2 plays the red tees: 12.4 x 140 / 113 + 1", 2, 12.4, 1, 0, 16, 12.4},
        {"a group beyond the tournament's counts as group 1", 3, 12.4, 1, 0, 14, 12.4},
        {"no index on the entry: the registered one", 1, QVariant(), 0, 0, 16, 14.2},
        {"index 0 on an unedited entry: the registered one", 1, 0.0, 0, 0, 16, 14.2},
        {"index 0 set on purpose", 1, 0.0, 1, 0, 0, 0.0},
        {"plus index: -2.30 - 0.2 rounds away from zero", 1, -2.0, 1, 0, -3, -2.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Round 1 and index mode 0 throughout; only group, index, edited flag and allowance vary.
        const QVariantMap r = memhdcp(1, c.group, 0, c.capdex, c.edited, c.allowance);
        EXPECT_EQ(r.value("HDCP").toInt(), c.hdcp);
        EXPECT_EQ(tenThousandths(r.value("DEX")), tenThousandths(c.dex));
    }
}

TEST_F(PlayingHandicap, TournamentHandicapTypeTakesTheIndexFromTheHistory)
{
    EventSpec e;
    e.courses[0] = {2, 0, 0, 0};
    // hdcpTyp 1 together with index mode 1 makes MEMHDCP compute DEX from the history rather than
    // the entry.
    e.hdcpTyp = 1;
    ASSERT_TRUE(insertEvent(db, e));
    // Five postings average all five: 14.0.
    addHistory({10.0, 12.0, 14.0, 16.0, 18.0});
    QVariantMap r = memhdcp(1, 1, 1, QVariant(), 0, 0);
    EXPECT_EQ(tenThousandths(r.value("DEX")), tenThousandths(14.0));
    EXPECT_EQ(r.value("HDCP").toInt(), 16); // 14 x 130 / 113 - 0.2 = 15.9
    // An index set on the entry is kept as it is.
    r = memhdcp(1, 1, 1, 9.0, 1, 0);
    EXPECT_EQ(tenThousandths(r.value("DEX")), tenThousandths(9.0));
}

TEST_F(PlayingHandicap, AveragesOverTheRoundsWhenTheEventSaysSo)
{
    EventSpec e;
    e.rounds = 3;
    // With avgHdcp every round uses one set of averaged figures, reported under group 1.
    e.avgHdcp = 1;
    e.courses[0] = {1, 0, 0, 0}; // 113, 72.0: rating less par 0
    e.courses[1] = {2, 0, 0, 0}; // 130, 71.8: -0.2
    e.courses[2] = {4, 0, 0, 0}; // 122, 70.1: -1.9
    ASSERT_TRUE(insertEvent(db, e));
    // Round 0 asks for the averaged figures: (113 + 130 + 122) / 3 = 121.67, truncated to 121.
    // Rating 213.9 / 3 = 71.3, and rating less par −2.1 / 3 = −0.7.
    const QVariantMap avg = row(db, QStringLiteral("EXECUTE PROCEDURE GETRATSLP(?, ?, 0)"), {kPf, kPfn});
    EXPECT_EQ(avg.value("S1").toInt(), 121); // 365 / 3 in whole numbers
    EXPECT_EQ(tenThousandths(avg.value("R1")), tenThousandths(71.3));
    EXPECT_EQ(tenThousandths(avg.value("D1")), tenThousandths(-0.7));
    // CS reports one course group, so S2 is 0.
    EXPECT_EQ(avg.value("CS").toInt(), 1);
    EXPECT_EQ(avg.value("S2").toInt(), 0);
    // Every round uses the averages: 20 x 121 / 113 - 0.7 = 20.72
    for (int round : {1, 2, 3})
        EXPECT_EQ(memhdcp(round, 1, 0, 20.0, 1, 0).value("HDCP").toInt(), 21) << round;
    // Without the setting each round has its own tee: 20 x 130 / 113 - 0.2 = 22.8
    ASSERT_TRUE(run(db, QStringLiteral("UPDATE EVENT SET AVG_HDCP = 0")));
    // Round 2 is on tee 2: 20 × 130 / 113 − 0.2 = 22.81, which gives 23.
    EXPECT_EQ(memhdcp(2, 1, 0, 20.0, 1, 0).value("HDCP").toInt(), 23);
    const QVariantMap second = row(db, QStringLiteral("EXECUTE PROCEDURE GETRATSLP(?, ?, 2)"), {kPf, kPfn});
    EXPECT_EQ(second.value("S1").toInt(), 130);
    EXPECT_EQ(tenThousandths(second.value("R1")), tenThousandths(71.8));
    EXPECT_EQ(tenThousandths(second.value("D1")), tenThousandths(-0.2));
    // A round beyond the tournament's counts nothing.
    const QVariantMap fourth = row(db, QStringLiteral("EXECUTE PROCEDURE GETRATSLP(?, ?, 4)"), {kPf, kPfn});
    // The tournament has three rounds, so round 4 gives slope 0.
    EXPECT_EQ(fourth.value("S1").toInt(), 0);
}

// Each course group of each round plays its own tee: a round's figures come from that round's course of the group,
// never another round's or group's, and a group beyond the tournament's count or a course not filled in counts 0.
TEST_F(PlayingHandicap, EachRoundsFiguresComeFromThatRoundsCourseOfEachGroup)
{
    EventSpec e;
    e.rounds = 3;
    e.multCourse = 3;
    // courses[r] holds groups 1 to 4 of round r + 1. Course 99 does not exist, and group 4 lies
    // beyond multCourse 3.
    e.courses[0] = {1, 2, 3, 4};
    e.courses[1] = {2, 3, 4, 1};
    e.courses[2] = {3, 99, 1, 2};
    ASSERT_TRUE(insertEvent(db, e));
    struct Case
    {
        int round;
        std::array<int, 4> slopes; // groups 1..4; 99 is no course, group 4 is beyond the tournament's three
        std::array<double, 4> ratingLessPar;
        bool noRatingLessParInGroup2;
    };
    const Case cases[] = {
        {1, {113, 130, 140, 0}, {0.0, -0.2, 1.0, 0.0}, false},
        {2, {130, 140, 122, 0}, {-0.2, 1.0, -1.9, 0.0}, false},
        {3, {140, 0, 113, 0}, {1.0, 0.0, 0.0, 0.0}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.round);
        const QVariantMap r = row(db, QStringLiteral("EXECUTE PROCEDURE GETRATSLP(?, ?, ?)"), {kPf, kPfn, c.round});
        // CS follows multCourse even in round 3, where one group's course is missing.
        EXPECT_EQ(r.value("CS").toInt(), 3);
        for (int g = 0; g < 4; ++g) {
            const QString group = QString::number(g + 1);
            EXPECT_EQ(r.value("S" + group).toInt(), c.slopes[g]) << g + 1;
            // Round 3's group 2 names course 99, so its rating less par must be null, not 0. Its
            // slope still reads 0.
            if (g == 1 && c.noRatingLessParInGroup2)
                EXPECT_TRUE(r.value("D2").isNull());
            else
                EXPECT_EQ(tenThousandths(r.value("D" + group)), tenThousandths(c.ratingLessPar[g])) << g + 1;
        }
    }
}

// "Recalc HDCPs" works an entry out in one pass only when its rows of the rounds asked hold what a write of its
// index would leave: otherwise (RECALCHDCP's outcome 2) the entry is left to that write. Each case spoils one row of
// an entry whose two rounds are settled and asks again.
TEST_F(PlayingHandicap, OnePassLeavesToTheIndexWriteAnEntryWhoseRowsDisagree)
{
    // Two rounds. Round 2 has group 1 on tee 2 and group 2 on tee 3; round 1 keeps the default
    // courses.
    EventSpec e;
    e.rounds = 2;
    e.multCourse = 2;
    e.courses[1] = {2, 3, 0, 0};
    ASSERT_TRUE(insertEvent(db, e));
    ScoreRowSpec entry;
    entry.plyerid = kMember;
    entry.capdex = 12.4;
    // Creates the entry's rows for both rounds, settled by the same writes a real entry would go
    // through.
    ASSERT_TRUE(insertPerson(db, entry, 2));
    struct Case
    {
        const char* what;
        // The change texts treat NET 0, 1 and 2 as the gross, net and half-net rows of a round.
        const char* change; // to the entry's rows, each written as bookkeeping where a cascade would settle it
        int round;          // asked for: 1 asks every round
        bool leftToIndexWrite;
    };
    const Case cases[] = {
        {"settled rows", "", 1, false},
        {"a half-net handicap other than half the net one", "UPDATE SCORES SET HDCP = HDCP + 3 WHERE RNDNO = 2 AND NET = 2",
         1, true},
        {"a gross handicap other than the net one", "UPDATE SCORES SET HDCP = HDCP + 1, DUMMY = 1 WHERE RNDNO = 2 AND NET = 0",
         1, true},
        {"a gross row in another course group", "UPDATE SCORES SET COURSE_GRP = 2, DUMMY = 1 WHERE RNDNO = 2 AND NET = 0",
         1, true},
        {"a half-net row in another course group", "UPDATE SCORES SET COURSE_GRP = 2 WHERE RNDNO = 2 AND NET = 2", 1,
         true},
        {"a gross row with another index", "UPDATE SCORES SET CAPDEX = 3, DUMMY = 1 WHERE RNDNO = 2 AND NET = 0", 1, true},
        {"a half-net row's index is not looked at", "UPDATE SCORES SET CAPDEX = 3 WHERE RNDNO = 2 AND NET = 2", 1, false},
        {"a net row of the other sex", "UPDATE SCORES SET FEMALE = 1 WHERE RNDNO = 2 AND NET = 1", 1, true},
        {"no gross row", "DELETE FROM SCORES WHERE RNDNO = 2 AND NET = 0", 1, true},
        {"no net row", "DELETE FROM SCORES WHERE RNDNO = 2 AND NET = 1", 1, true},
        {"no half-net row", "DELETE FROM SCORES WHERE RNDNO = 2 AND NET = 2", 1, false},
        {"a gross row alone", "DELETE FROM SCORES WHERE RNDNO = 2 AND NET > 0", 1, true},
        {"a second gross row", "INSERT INTO SCORES (PLYFLD, PLYFLDNO, PLYERID, RNDNO, NET, HDCP, CAPDEX, COURSE_GRP, "
                               "FEMALE, DUMMY) SELECT PLYFLD, PLYFLDNO, PLYERID, RNDNO, NET, HDCP, CAPDEX, COURSE_GRP, "
                               "FEMALE, 1 FROM SCORES WHERE RNDNO = 2 AND NET = 0",
         1, true},
        {"round 2 alone asked: round 1 is not looked at",
         "UPDATE SCORES SET HDCP = HDCP + 1, DUMMY = 1 WHERE RNDNO = 1 AND NET = 0", 2, false},
        {"round 2 alone asked, its own rows disagreeing",
         "UPDATE SCORES SET HDCP = HDCP + 1, DUMMY = 1 WHERE RNDNO = 2 AND NET = 0", 2, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case spoils the rows inside a savepoint and rolls back afterwards, so every case
        // starts from the same settled entry.
        ASSERT_TRUE(run(db, QStringLiteral("SAVEPOINT SPOILED")));
        // An empty change string is the control case: untouched rows must not be left to the index
        // write.
        if (*c.change)
            ASSERT_TRUE(run(db, QString::fromLatin1(c.change)));
        const QVariantMap r = row(db, QStringLiteral("EXECUTE PROCEDURE RECALCHDCP(?, ?, ?, ?)"),
                                  {kPf, kPfn, kMember, c.round});
        // Streams the actual outcome, so a failure shows which other value came back.
        EXPECT_EQ(r.value("OUTCOME").toInt() == 2, c.leftToIndexWrite) << r.value("OUTCOME").toInt();
        ASSERT_TRUE(run(db, QStringLiteral("ROLLBACK TO SAVEPOINT SPOILED")));
    }
}

TEST_F(PlayingHandicap, MissingCourseGivesNoPlayingHandicap)
{
    // Course 99 does not exist, so round 1 has no tee figures.
    EventSpec e;
    e.courses[0] = {99, 0, 0, 0};
    ASSERT_TRUE(insertEvent(db, e));
    const QVariantMap r = memhdcp(1, 1, 0, 12.0, 1, 0);
    EXPECT_TRUE(r.value("HDCP").isNull());
    // The index passed in still comes back as DEX even though no playing handicap is worked out.
    EXPECT_EQ(tenThousandths(r.value("DEX")), tenThousandths(12.0));
    const QVariantMap g = row(db, QStringLiteral("EXECUTE PROCEDURE GETRATSLP(?, ?, 1)"), {kPf, kPfn});
    EXPECT_EQ(g.value("S1").toInt(), 0);
    EXPECT_TRUE(g.value("D1").isNull());
    // No tournament at all: the same.
    ASSERT_TRUE(run(db, QStringLiteral("DELETE FROM EVENT")));
    // With the EVENT table emptied, round 0 must also give a null handicap rather than fail.
    EXPECT_TRUE(memhdcp(0, 1, 0, 12.0, 1, 0).value("HDCP").isNull());
}

// A man entered with index 20 and a woman entered with the same index, over two rounds (72.0 / 113, then
// 71.8 / 130), men at full allowance and women at 80 %.
class SexOfAnEntry : public PlayingHandicap
{
protected:
    static constexpr int kMan = 20, kWoman = 21;

    void SetUp() override
    {
        PlayingHandicap::SetUp();
        EventSpec e;
        e.rounds = 2;
        // Women's allowance code 4, 80 % per the class comment; men keep the default full
        // allowance.
        e.hdcpPctW = 4;
        e.courses[1] = {2, 0, 0, 0};
        ASSERT_TRUE(insertEvent(db, e));
        ASSERT_TRUE(insertMember(db, kMan, QStringLiteral("Man"), 20.0));
        ASSERT_TRUE(insertMember(db, kWoman, QStringLiteral("Woman"), 20.0, true));
        // Enters the man on team 1 and the woman on team 2, differing only by the female flag.
        for (const auto& [pid, team, female] : {std::tuple{kMan, 1, 0}, std::tuple{kWoman, 2, 1}})
            ASSERT_TRUE(run(db, QStringLiteral("EXECUTE PROCEDURE IPROC(?, ?, ?, NULL, 1, ?, NULL, NULL, 0, ?)"),
                            {kPf, kPfn, pid, team, female}));
    }

    // "round/kind:FEMALE/HDCP" of every row of the person.
    QStringList rowsOf(int pid)
    {
        QStringList out;
        // Ordered by round then NET, so each list reads gross, net, half-net for round 1, then the
        // same for round 2.
        for (const QVariantMap& r : rows(db, QStringLiteral("SELECT RNDNO, NET, FEMALE, HDCP FROM SCORES WHERE PLYERID = ? "
                                                            "ORDER BY RNDNO, NET"),
                                         {pid}))
            out << QStringLiteral("%1/%2:%3/%4")
                       .arg(r.value("RNDNO").toInt())
                       .arg(r.value("NET").toInt())
                       .arg(r.value("FEMALE").toInt())
                       .arg(r.value("HDCP").isNull() ? QStringLiteral("-") : r.value("HDCP").toString());
        return out;
    }

    // Writes FEMALE on the man's net row of one round only. The tests expect the other rows to
    // follow.
    bool setFemale(int female, int round = 1)
    {
        return run(db, QStringLiteral("UPDATE SCORES SET FEMALE = ? WHERE PLYERID = ? AND RNDNO = ? AND NET = 1"),
                   {female, kMan, round});
    }
};

TEST_F(SexOfAnEntry, AChangeOfSexAloneGivesEveryRowTheOtherAllowanceAsIfEnteredSo)
{
    // 20 x 130 / 113 - 0.2 = 22.8: 23 for a man, 18 for a woman; half-net rows half of it.
    ASSERT_EQ(rowsOf(kMan), (QStringList{"1/0:0/20", "1/1:0/20", "1/2:0/10", "2/0:0/23", "2/1:0/23", "2/2:0/12"}));
    const QStringList woman{"1/0:1/16", "1/1:1/16", "1/2:1/8", "2/0:1/18", "2/1:1/18", "2/2:1/9"};
    ASSERT_EQ(rowsOf(kWoman), woman);

    ASSERT_TRUE(setFemale(1));
    EXPECT_EQ(rowsOf(kMan), woman) << "a change in round 1 reaches every round";
    // Resetting round 2 alone must leave round 1's change in place.
    ASSERT_TRUE(setFemale(0, 2));
    EXPECT_EQ(rowsOf(kMan), (QStringList{"1/0:1/16", "1/1:1/16", "1/2:1/8", "2/0:0/23", "2/1:0/23", "2/2:0/12"}))
        << "a change in a later round stays there";
}

TEST_F(SexOfAnEntry, AFixedHandicapStaysWhenTheSexChanges)
{
    // HDCP 30 with CAPDEX null fixes the handicap on the net row. After the change of sex every
    // row keeps 30, and half-net rows keep 15.
    ASSERT_TRUE(run(db, QStringLiteral("UPDATE SCORES SET HDCP = 30, CAPDEX = NULL WHERE PLYERID = ? AND RNDNO = 1 "
                                       "AND NET = 1"),
                    {kMan}));
    ASSERT_TRUE(setFemale(1));
    EXPECT_EQ(rowsOf(kMan), (QStringList{"1/0:1/30", "1/1:1/30", "1/2:1/15", "2/0:1/30", "2/1:1/30", "2/2:1/15"}));
}

// ---- REDOHDCP -----------------------------------------------------------------------------------------------------

TEST_F(Handicaps, RedoPostsEveryScoredRoundOfTheListAgain)
{
    // Tournament 1 (club list): round 1 one-player gross, round 2 Team Score Net, round 3 a back-nine round.
    EventSpec club;
    club.rounds = 3;
    // Round 2 is Team Score Net, which the posting test shows is not posted as the player's own
    // round.
    club.formats = {1000, 2010, 1000, 1000, 1000, 1000};
    club.niner = 1;
    // With niner set, round 3 is flagged as a back-nine round, and its course name is expected
    // with " (Back)".
    club.frontOrBack = {0, 0, 1, 0, 0, 0};
    ASSERT_TRUE(insertEvent(db, club));
    // Tournament 2, the same day, in league 5.
    EventSpec league = club;
    league.league = 5;
    ASSERT_TRUE(insertEvent(db, league));
    // Moves the league tournament to kPfn + 1 so the two tournaments of the day have separate
    // keys.
    ASSERT_TRUE(run(db, QStringLiteral("UPDATE EVENT SET PLYFLDNO = ? WHERE LEAGUE = 5"), {kPfn + 1}));

    ScoreRowSpec s;
    s.plyerid = kMember;
    s.name = QStringLiteral("Ann Member");
    s.capdex = 11.0;
    ASSERT_TRUE(insertPerson(db, s, 3));
    // Gives each gross row of the club tournament 40 + round as gross and 39 + round as adjusted
    // score, so round 1 posts 41 and 40.
    ASSERT_TRUE(run(db, QStringLiteral("UPDATE SCORES SET H_TOT = 40 + RNDNO, ADJ_SCORE = 39 + RNDNO, CAPDEX = 11, "
                                       "DUMMY = 1 WHERE NET = 0")));
    // One gross round for the league tournament, at 45 / 44.
    ASSERT_TRUE(run(db, QStringLiteral("INSERT INTO SCORES (PLYFLD, PLYFLDNO, PLYERID, RNDNO, NET, COURSE_GRP, T0_TM, "
                                       "H_TOT, ADJ_SCORE, CAPDEX, DUMMY) VALUES (?, ?, ?, 1, 0, 1, 1, 45, 44, 11, 1)"),
                    {kPf, kPfn + 1, kMember}));
    // HDCP is emptied so the counts below come from REDOHDCP alone.
    ASSERT_TRUE(run(db, QStringLiteral("DELETE FROM HDCP")));

    ASSERT_TRUE(run(db, QStringLiteral("EXECUTE PROCEDURE REDOHDCP(?, ?)"), {kMember, kClubList}));
    const auto p = postings();
    // Two rows: rounds 1 and 3. Round 2, the Team Score round, posts nothing.
    ASSERT_EQ(p.size(), 2); // rounds 1 and 3 of the club's tournament; the Team Score round is not the player's
    QMap<int, QVariantMap> byRound;
    for (const QVariantMap& r : p) {
        EXPECT_EQ(r.value("LEAGUE").toInt(), kClubList);
        // Every club row must come from the club tournament, not the league one at kPfn + 1.
        EXPECT_EQ(r.value("PLYFLDNO").toInt(), kPfn);
        byRound[r.value("RNDNO").toInt()] = r;
    }
    ASSERT_TRUE(byRound.contains(1) && byRound.contains(3));
    EXPECT_EQ(byRound[1].value("GRS_SCORE").toInt(), 41);
    EXPECT_EQ(byRound[1].value("ADJ_SCORE").toInt(), 40);
    EXPECT_EQ(byRound[1].value("CRS_NAME").toString(), QStringLiteral("Test Links(Front)"));
    EXPECT_EQ(byRound[3].value("CRS_NAME").toString(), QStringLiteral("Test Links (Back)"));
    EXPECT_EQ(tenThousandths(byRound[3].value("CAPDEX")), tenThousandths(11.0));

    // Redoing league 5 posts its one round in the league's list and once in the club's, as a
    // league round did in the earlier posting test.
    ASSERT_TRUE(run(db, QStringLiteral("EXECUTE PROCEDURE REDOHDCP(?, 5)"), {kMember}));
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT COUNT(*) FROM HDCP WHERE LEAGUE = 5")).toInt(), 1);
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT COUNT(*) FROM HDCP WHERE PLYFLDNO = ? AND LEAGUE = -1"), {kPfn + 1})
                  .toInt(),
              1);
}

} // namespace

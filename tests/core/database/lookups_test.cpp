// Course and format lookups and the net holes of a card for a match handicap.
#include "ScoringFixture.h"

#include <gtest/gtest.h>

using namespace pinvale::test;

namespace {

// Fixture owning a fresh TestDatabase. dwcourse runs DWCOURSE for a player group and a round and
// returns the row as a map keyed by column name.
class Lookups : public ::testing::Test
{
protected:
    QVariantMap dwcourse(int group, int round)
    {
        return row(db, QStringLiteral("EXECUTE PROCEDURE DWCOURSE(?, ?, ?, ?)"), {kPf, kPfn, group, round});
    }

    TestDatabase db;
};

// Round 2 of a tournament whose groups play courses 21..24 (round 1: 11..14).
EventSpec fourGroupEvent(int groups)
{
    EventSpec e;
    e.rounds = 2;
    e.multCourse = groups;
    e.league = 3;
    e.courses[0] = {11, 12, 13, 14};
    e.courses[1] = {21, 22, 23, 24};
    // Only the first two format slots are set, so round 2 has format 2009, which every DWCOURSE
    // case expects as FMT.
    e.formats = {1000, 2009, 0, 0, 0, 0};
    return e;
}

TEST_F(Lookups, DwcourseChoosesTheCourseOfTheGroupWithinTheTournamentsCount)
{
    struct Case
    {
        int groups;
        int playerGroup;
        int course;
    };
    // A group within the event's group count is expected to play its own course of round 2 (group
    // 3 of four plays 23). Any other group plays the round's first course, 21, and with one group
    // every group plays 21.
    const Case cases[] = {
        {1, 1, 21}, {1, 2, 21}, {1, 4, 21},             // one group: everybody plays the round's first course
        {2, 1, 21}, {2, 2, 22}, {2, 3, 21}, {2, 5, 21}, // group 3 of a two-group round keeps the first course
        {3, 3, 23}, {3, 4, 21},                         //
        {4, 2, 22}, {4, 3, 23}, {4, 4, 24}, {4, 5, 21}, // 5 is a team row of mixed groups
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "groups " << c.groups << " group " << c.playerGroup);
        ASSERT_TRUE(run(db, QStringLiteral("DELETE FROM EVENT")));
        ASSERT_TRUE(insertEvent(db, fourGroupEvent(c.groups)));
        const QVariantMap r = dwcourse(c.playerGroup, 2);
        EXPECT_EQ(r.value("COURSE_NUM").toInt(), c.course);
        EXPECT_EQ(r.value("LEAG").toInt(), 3);
        EXPECT_EQ(r.value("FMT").toInt(), 2009);
        // YORN must carry the group count when there are two or more groups, and 0 otherwise:
        // groups 4 gives 4, groups 1 gives 0.
        EXPECT_EQ(r.value("YORN").toInt(), c.groups >= 2 ? c.groups : 0);
    }
}

TEST_F(Lookups, DwcourseOutsideTheRoundsOrWithoutAnEventGivesNoCourse)
{
    ASSERT_TRUE(insertEvent(db, fourGroupEvent(4)));
    // Rounds 0, 7 and -1 fall outside the event's two rounds. They must give no course, no format,
    // LEAG -1 and YORN 0, the same as when there is no EVENT row at all.
    for (int round : {0, 7, -1}) {
        const QVariantMap r = dwcourse(2, round);
        EXPECT_TRUE(r.value("COURSE_NUM").isNull()) << round;
        EXPECT_TRUE(r.value("FMT").isNull()) << round;
        EXPECT_EQ(r.value("LEAG").toInt(), -1) << round;
        EXPECT_EQ(r.value("YORN").toInt(), 0) << round;
    }
    ASSERT_TRUE(run(db, QStringLiteral("DELETE FROM EVENT")));
    const QVariantMap none = dwcourse(1, 1);
    EXPECT_TRUE(none.value("COURSE_NUM").isNull());
    EXPECT_EQ(none.value("LEAG").toInt(), -1);
    EXPECT_EQ(none.value("YORN").toInt(), 0);
}

TEST_F(Lookups, DwcourseTreatsAnEmptyLeagueAsNoLeague)
{
    ASSERT_TRUE(insertEvent(db));
    // With LEAGUE and MULT_COURSE null, DWCOURSE is expected to give course 1, LEAG -1 and YORN 0.
    ASSERT_TRUE(run(db, QStringLiteral("UPDATE EVENT SET LEAGUE = NULL, MULT_COURSE = NULL")));
    const QVariantMap r = dwcourse(1, 1);
    EXPECT_EQ(r.value("COURSE_NUM").toInt(), 1);
    EXPECT_EQ(r.value("LEAG").toInt(), -1);
    EXPECT_EQ(r.value("YORN").toInt(), 0);
}

TEST_F(Lookups, DwformatReadsTheRoundOfTheGame)
{
    EventSpec main;
    main.rounds = 3;
    main.formats = {1000, 1001, 1002, 0, 0, 0};
    EventSpec second;
    second.game = 2;
    // There are two EVENT rows: the default game, which the cases read as game 0, and game 2. Each
    // has six formats, one per round.
    second.formats = {2009, 3015, 4022, 5026, 2013, 1000};
    ASSERT_TRUE(insertEvent(db, main));
    ASSERT_TRUE(insertEvent(db, second));
    struct Case
    {
        int round;
        int game;
        QVariant fmt;
    };
    // Round r reads slot r of that game's formats: game 2 round 2 gives 3015, and round 6 gives
    // 1000.
    const Case cases[] = {
        {1, 0, 1000}, {3, 0, 1002}, {2, 2, 3015}, {6, 2, 1000},
        {0, 0, 0},    {7, 2, 0},                  // a round outside 1..6 is format 0
        {1, 5, QVariant()},                       // a game without an EVENT row has none
    };
    for (const Case& c : cases) {
        const QVariantMap r =
            row(db, QStringLiteral("EXECUTE PROCEDURE DWFORMAT(?, ?, ?, ?)"), {kPf, kPfn, c.round, c.game});
        // An invalid QVariant marks a case whose FMT must be null rather than 0.
        if (c.fmt.isValid())
            EXPECT_EQ(r.value("FMT").toInt(), c.fmt.toInt()) << c.round << " " << c.game;
        else
            EXPECT_TRUE(r.value("FMT").isNull()) << c.round << " " << c.game;
    }
}

// Adds a course, an event and the person with id 7, so the RETURNNET call with 1 and 7 finds a
// card once holes are set.
class ReturnNet : public Lookups
{
protected:
    void SetUp() override
    {
        Lookups::SetUp();
        ASSERT_TRUE(insertCourse(db));
        ASSERT_TRUE(insertEvent(db));
        ScoreRowSpec s;
        s.plyerid = 7;
        s.name = QStringLiteral("Ann Able");
        ASSERT_TRUE(insertPerson(db, s));
    }

    // Collects O1..O18 into hole order for the given handicap.
    std::array<int, 18> net(int adjcap)
    {
        const QVariantMap r = row(db, QStringLiteral("EXECUTE PROCEDURE RETURNNET(?, ?, 1, 7, ?)"), {kPf, kPfn, adjcap});
        std::array<int, 18> out{};
        for (int h = 1; h <= 18; ++h)
            out[h - 1] = r.value(QStringLiteral("O%1").arg(h)).toInt();
        return out;
    }
};

TEST_F(ReturnNet, StrokesFollowTheStrokeIndexAndEmptyHolesReturn90)
{
    // Every hole 5 except hole 5 itself, which was not played.
    std::array<int, 18> holes;
    holes.fill(5);
    // Hole 5 holds 0, meaning not played, and RETURNNET is expected to report it as 90 whatever
    // the handicap.
    holes[4] = 0;
    ASSERT_TRUE(setHoles(db, 7, 1, holes));

    const auto n20 = net(20); // one stroke a hole, a second one on stroke indexes 1 and 2 (holes 1 and 10)
    for (int h = 1; h <= 18; ++h) {
        // For net 20, the first 18 strokes give one per hole and the 2 left over go to stroke
        // indexes 1 and 2. So a 5 becomes 3 on holes 1 and 10 and 4 on every other played hole.
        const int expected = h == 5 ? 90 : (h == 1 || h == 10) ? 3 : 4;
        EXPECT_EQ(n20[h - 1], expected) << "hole " << h;
    }
    const auto n5 = net(5); // strokes on stroke indexes 1..5: holes 1, 2, 3, 10, 11
    for (int h : {1, 2, 3, 10, 11})
        EXPECT_EQ(n5[h - 1], 4) << "hole " << h;
    for (int h : {4, 6, 9, 12, 18})
        EXPECT_EQ(n5[h - 1], 5) << "hole " << h;
    const auto n36 = net(36); // two on every hole, no remainder
    EXPECT_EQ(n36[0], 3);
    EXPECT_EQ(n36[17], 3);
    const auto nPlus = net(-2); // no stroke is given back
    EXPECT_EQ(nPlus[16], 5);
    EXPECT_EQ(nPlus[17], 5);
    EXPECT_EQ(nPlus[4], 90);
}

TEST_F(ReturnNet, ACardThatDoesNotExistIsAllEmpty)
{
    // Only two parameters are bound; the 2, 7 and 10 are written into the statement. No card
    // exists for 2, so every hole comes back as 90.
    const QVariantMap r = row(db, QStringLiteral("EXECUTE PROCEDURE RETURNNET(?, ?, 2, 7, 10)"), {kPf, kPfn});
    for (int h = 1; h <= 18; ++h)
        EXPECT_EQ(r.value(QStringLiteral("O%1").arg(h)).toInt(), 90) << h;
}

TEST_F(ReturnNet, UsesTheCourseTheCardsGroupPlays)
{
    CourseSpec other;
    other.id = 2;
    other.name = QStringLiteral("Short Course");
    std::reverse(other.cap.begin(), other.cap.end()); // hole 18 is stroke index 1
    ASSERT_TRUE(insertCourse(db, other));
    // Two groups, with course 2 for the second, plus player 7 moved to group 2, make the card use
    // the reversed course.
    ASSERT_TRUE(run(db, QStringLiteral("UPDATE EVENT SET MULT_COURSE = 2, X1_COURSE = 2")));
    ASSERT_TRUE(run(db, QStringLiteral("UPDATE SCORES SET COURSE_GRP = 2, DUMMY = 1 WHERE PLYERID = 7")));
    std::array<int, 18> holes;
    holes.fill(5);
    ASSERT_TRUE(setHoles(db, 7, 1, holes));
    // With handicap 1 the single stroke goes to stroke index 1, which is hole 18 on this course. A
    // 5 becomes 4 there, while hole 1 stays 5.
    const auto n1 = net(1);
    EXPECT_EQ(n1[17], 4);
    EXPECT_EQ(n1[0], 5);
}

} // namespace

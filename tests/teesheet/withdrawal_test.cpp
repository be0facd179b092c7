// A player of a two-round championship withdrawn from round 2 on, and put back: what the round's tee sheet reads,
// what stays of round 1, and what is refused.
#include "setup/players/RoundWithdrawal.h"
#include "teesheet/EntryQuery.h"
#include "teesheet/PairingTree.h"
#include "teesheet/StartSlots.h"
#include "teesheet/TeeSheetSession.h"
#include "tests/setup/players/ChampionshipField.h"

#include <gtest/gtest.h>

#include <map>

namespace pinvale::teesheet {
namespace {

using namespace pinvale::test;

const TournamentKey kChampionshipKey{kPf, kPfn};

class RoundWithdrawalTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(buildChampionship(db)); }

    players::RoundWithdrawal withdrawal() { return players::RoundWithdrawal(db.dm(), kChampionshipKey, 2); }

    // Every row of a round with what the withdrawal may touch.
    QList<QVariantMap> roundRows(int round)
    {
        return rows(db,
                    QStringLiteral("SELECT PLYERID, NET, ZNAME, CX0, RPX0, CH_TOT, H_TOT, C0TOT, HDCP, TEEORDER FROM "
                                   "SCORES WHERE PLYFLD = ? AND PLYFLDNO = ? AND RNDNO = ? ORDER BY PLYERID, NET"),
                    {kPf, kPfn, round});
    }
    QList<QVariantMap> postings()
    {
        return rows(db, QStringLiteral("SELECT * FROM HDCP WHERE PLYFLD = ? AND PLYFLDNO = ? ORDER BY PLYERID, RNDNO"),
                    {kPf, kPfn});
    }
    std::vector<EntryRow> entries(int round)
    {
        QString error;
        const auto read = readEntries(db.dm(), {.key = kChampionshipKey, .round = round}, &error);
        EXPECT_TRUE(read) << error.toStdString();
        return read.value_or(std::vector<EntryRow>{});
    }
    // The round's tee sheet in threes from 8:00 every 10 minutes: each slot's time by the name it shows.
    std::vector<std::pair<QString, QTime>> timed(int round)
    {
        PairingTree tree = PairingTree::build(entries(round), {.realsome = 3});
        TeeTimeSetup setup;
        setup.xsome = 3;
        setup.groups[0].gap = 10;
        setup.groups[0].teams = kChampionshipPlayers;
        dotime(tree, setup, {}, {.playersPerTeam = 1, .xsome = 3, .realsome = 3});
        std::vector<std::pair<QString, QTime>> timedSlots;
        for (const PairingTeam& team : tree.teams())
            timedSlots.emplace_back(team.record.name, team.record.time);
        return timedSlots;
    }

    TestDatabase db;
};

TEST_F(RoundWithdrawalTest, HerPlaceOnTheRoundsTeeSheetStaysEmptyAndTheOthersKeepTheirTimes)
{
    const auto roundOne = roundRows(1);
    const auto posted = postings();
    ASSERT_FALSE(posted.isEmpty()) << "round 1's cards are posted";
    const auto before = timed(2);
    ASSERT_EQ(before.size(), std::size_t(kChampionshipPlayers));
    ASSERT_EQ(before[kWalker - 1].first, championshipName(kWalker));
    const auto roundTwo = roundRows(2);

    QString error;
    ASSERT_TRUE(withdrawal().withdraw(kWalker, kWalker, 2, &error)) << error.toStdString();
    EXPECT_EQ(withdrawal().withdrawnFrom(kWalker), std::optional<int>(2));
    EXPECT_EQ(withdrawal().withdrawnFrom(kWalker + 1), std::nullopt);
    const auto after = timed(2);
    ASSERT_EQ(after.size(), before.size()) << "her place stays";
    for (std::size_t k = 0; k < after.size(); ++k) {
        const bool hers = int(k) == kWalker - 1;
        EXPECT_EQ(after[k].first, hers ? QString() : before[k].first) << k;
        EXPECT_EQ(after[k].second, before[k].second) << before[k].first.toStdString() << " keeps the slot's time";
    }
    for (const EntryRow& row : entries(2)) {
        EXPECT_EQ(row.withdrawn, row.t0_tm == kWalker) << row.t0_tm;
        EXPECT_EQ(row.hdcpEmpty, row.withdrawn) << "her place prints no handicap, " << row.t0_tm;
    }
    for (const EntryRow& row : entries(1))
        EXPECT_FALSE(row.withdrawn);
    EXPECT_EQ(roundRows(1), roundOne) << "round 1 as played";
    EXPECT_EQ(postings(), posted);

    ASSERT_TRUE(withdrawal().putBack(kWalker, kWalker, 2, &error)) << error.toStdString();
    EXPECT_EQ(withdrawal().withdrawnFrom(kWalker), std::nullopt);
    EXPECT_EQ(timed(2), before);
    EXPECT_EQ(roundRows(2), roundTwo) << "round 2 as it was before she withdrew";
    EXPECT_EQ(roundRows(1), roundOne);
    EXPECT_EQ(postings(), posted);
}

TEST_F(RoundWithdrawalTest, AWithdrawalThatWouldHideOrLoseSomethingIsRefusedAndChangesNothing)
{
    // Member 1 has played round 2 already; member 9 shares team 8 with member 8, and has played round 2 too, whose
    // format counts both their balls (Hayes cannot leave his team short-handed).
    std::array<int, 18> holes = CourseSpec().par;
    ASSERT_TRUE(setHoles(db, 1, 2, holes));
    ASSERT_TRUE(run(db, QStringLiteral("EXECUTE PROCEDURE POSTPROC(?, ?, 1, 2, ?, 0)"), {kPf, kPfn, holes[8]}));
    ASSERT_TRUE(insertMember(db, 9, QStringLiteral("Irwin, Kim"), 12.0));
    Entry partner;
    partner.pid = 9;
    partner.team = 8;
    partner.position = 10;
    partner.name = QStringLiteral("Irwin, Kim");
    ASSERT_EQ(addEntry(db, partner), 10);
    ASSERT_TRUE(run(db, QStringLiteral("UPDATE EVENT SET R2_FORMAT = 2004 WHERE TOURN_NO = 0")));
    ASSERT_TRUE(setHoles(db, 9, 2, holes));
    ASSERT_TRUE(run(db, QStringLiteral("EXECUTE PROCEDURE POSTPROC(?, ?, 9, 2, ?, 0)"), {kPf, kPfn, holes[8]}));
    ASSERT_TRUE(db.dm().commitRetaining());
    QString error;
    ASSERT_TRUE(withdrawal().withdraw(kWalker, kWalker, 2, &error)) << error.toStdString();

    const struct
    {
        int player;
        int round;
        const char* why;
    } cases[] = {
        {3, 1, "withdrawn from round 2 or a later round on"},
        {3, 3, "no round 3"},
        {1, 2, "Adams, Ed has a score in round 2"},
        {8, 2, "whole team would withdraw, but Irwin, Kim has a score in round 2"},
        {kWalker, 2, "Walker, Ann is withdrawn from round 2 on already"},
    };
    const auto roundTwo = roundRows(2);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        error.clear();
        EXPECT_FALSE(withdrawal().withdraw(c.player, c.player, c.round, &error));
        EXPECT_TRUE(error.contains(QString::fromLatin1(c.why))) << error.toStdString();
        EXPECT_EQ(roundRows(2), roundTwo);
    }
    EXPECT_FALSE(withdrawal().putBack(3, 3, 2, &error)) << "she plays round 2";
    EXPECT_EQ(roundRows(2), roundTwo);
}

// Withdrawn from round 2 on, she keeps her mark through what else happens to the round: every card of it cleared,
// a cut after round 1 that she misses made and undone, her tee sheet place staying empty all along.
TEST_F(RoundWithdrawalTest, TheMarkStaysThroughAClearOfTheRoundAndACutMadeAndUndone)
{
    QString error;
    ASSERT_TRUE(withdrawal().withdraw(kWalker, kWalker, 2, &error)) << error.toStdString();
    std::array<int, 18> holes = CourseSpec().par;
    ASSERT_TRUE(setHoles(db, 1, 2, holes));
    ASSERT_TRUE(run(db, QStringLiteral("EXECUTE PROCEDURE POSTPROC(?, ?, 1, 2, ?, 0)"), {kPf, kPfn, holes[8]}));
    const auto marked = [&] {
        return db
            .scalar(QStringLiteral("SELECT COUNT(*) FROM SCORES WHERE RNDNO = 2 AND T0_TM = ? AND CX0 = 9998 AND "
                                   "CH_TOT IS NULL"),
                    {kWalker})
            .toInt();
    };
    const int rows = marked();
    ASSERT_EQ(rows, 4) << "her gross, net and half-net rows and her team's";
    const auto stillWithdrawn = [&](const char* after) {
        EXPECT_EQ(withdrawal().withdrawnFrom(kWalker), std::optional<int>(2)) << after;
        EXPECT_EQ(marked(), rows) << after;
        for (const EntryRow& row : entries(2))
            EXPECT_EQ(row.withdrawn, row.t0_tm == kWalker) << after << ", team " << row.t0_tm;
    };

    // "Clear all players Scores for this round".
    ASSERT_TRUE(run(db, QStringLiteral("EXECUTE PROCEDURE CLRPROC(?, ?, 0, 2, 9998, 0, 0, 0, 0, 0, 0)"), {kPf, kPfn}));
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT H_TOT FROM SCORES WHERE PLYERID = 1 AND RNDNO = 2 AND NET = 0")),
              QVariant(QMetaType(QMetaType::Int)))
        << "the round is cleared";
    stillWithdrawn("the round cleared");

    // A cut after round 1 at 75: Walker's 76 and the four after her miss it.
    ASSERT_TRUE(run(db, QStringLiteral("EXECUTE PROCEDURE CUT(?, ?, 1, 75, 1)"), {kPf, kPfn}));
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT COUNT(DISTINCT T0_TM) FROM SCORES WHERE RNDNO = 2 AND CX0 = 9998 AND "
                                       "CH_TOT = 1"))
                  .toInt(),
              4)
        << "members 5 to 8 are cut";
    stillWithdrawn("the cut made");
    ASSERT_TRUE(run(db, QStringLiteral("EXECUTE PROCEDURE CUT(?, ?, 1, 75, 0)"), {kPf, kPfn}));
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT COUNT(*) FROM SCORES WHERE CH_TOT = 1")).toInt(), 0);
    stillWithdrawn("the cut undone");
}

// Round 2 drawn again by handicap after she withdrew: the seven who play are placed in threes with no empty place
// among them (hers, fourth by handicap, would have split the second group), her place goes after everyone's and her
// mark stays. Opened again in tee
// order, the round shows the seven alone.
TEST_F(RoundWithdrawalTest, ARedrawPlacesThePlayersWithoutHerEmptyPlace)
{
    QString error;
    ASSERT_TRUE(withdrawal().withdraw(kWalker, kWalker, 2, &error)) << error.toStdString();
    TeeSheetShape shape;
    shape.key = kChampionshipKey;
    shape.rounds = 2;
    shape.courses.fill(1);
    const auto shown = [&](const TeeSheetSession& session) {
        QStringList names;
        for (const PairingTeam& team : session.tree().teams())
            names << team.record.name;
        return names;
    };
    {
        TeeSheetSession session(db.dm(), shape);
        ASSERT_TRUE(session.openRound(2, &error)) << error.toStdString();
        session.changeSetup([](TeeTimeSetup& s) { s.xsome = 3; });
        EXPECT_EQ(shown(session).size(), kChampionshipPlayers) << "her place keeps the others' times";
        ASSERT_TRUE(session.applyOrder({EntryOrder::Handicap}, &error)) << error.toStdString();
        EXPECT_EQ(shown(session), (QStringList{"Adams, Ed", "Baker, Tom", "Clark, Joe", "Evans, Bob", "Frost, Sam",
                                               "Grant, Max", "Hayes, Lee"}));
        ASSERT_TRUE(session.save(OrderSave::TeeOrder, &error)) << error.toStdString();
    }
    EXPECT_EQ(withdrawal().withdrawnFrom(kWalker), std::optional<int>(2));
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT MAX(TEEORDER) FROM SCORES WHERE RNDNO = 2 AND T0_TM = ?"), {kWalker})
                  .toInt(),
              kChampionshipPlayers)
        << "the last place";
    TeeSheetSession again(db.dm(), shape);
    ASSERT_TRUE(again.openRound(2, &error)) << error.toStdString();
    EXPECT_EQ(shown(again), (QStringList{"Adams, Ed", "Baker, Tom", "Clark, Joe", "Evans, Bob", "Frost, Sam",
                                         "Grant, Max", "Hayes, Lee"}));
}

} // namespace
} // namespace pinvale::teesheet

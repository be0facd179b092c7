// The handicap history as the review reads and writes it: the list and index read without touching HDCP, scores
// posted and corrected by hand, the removals, the re-collection, and the league and player lists.
#include "members/review/HandicapReviewLists.h"
#include "members/review/HdcpListModel.h"
#include "members/review/HdcpRepository.h"
#include "tests/core/database/ScoringFixture.h"
#include "tests/members/review/HdcpRows.h"

#include <gtest/gtest.h>

#include <numeric>

namespace pinvale {
namespace {

using namespace test;


// Two members with no postings. Each test writes the HDCP rows it needs.
class HdcpHistory : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(insertMember(db, kAnn, QStringLiteral("Member, Ann"), 14.2));
        ASSERT_TRUE(insertMember(db, kBob, QStringLiteral("Golfer, Bob"), 8.0));
    }

    // Builds a ManualScore through checkScore so the same checks and differential apply. If the
    // check fails, value_or returns a default score so the test reports and goes on.
    ManualScore score(int adjusted, double rating, int slope, const QString& course = QStringLiteral("Far Hills"))
    {
        const ScoreCheck check = checkScore(course, QString::number(rating), QString::number(slope),
                                            QString::number(adjusted));
        EXPECT_TRUE(check.score) << check.message.toStdString();
        return check.score.value_or(ManualScore{});
    }

    // Postings of the given differentials, one a day (or `step` days apart) back from kDay.
    void addHistory(const std::vector<double>& differentials, int league = -1, int step = 1, int pid = kAnn)
    {
        // The i-th differential is dated kDay − i × step, newest first. An ASSERT failing inside
        // this void helper leaves only the helper.
        for (int i = 0; i < int(differentials.size()); ++i) {
            HdcpRowSpec r;
            r.plyerid = pid;
            r.plyfld = kDay.addDays(-i * step);
            r.league = league;
            r.differential = differentials[i];
            ASSERT_TRUE(addHdcpRow(db, r));
        }
    }

    // Runs INSPROC for Ann with a league and a fallback index, and reads its DEX output. A null
    // DEX becomes an empty optional.
    std::optional<double> insproc(int league, double fallback)
    {
        const QVariant dex = row(db, QStringLiteral("EXECUTE PROCEDURE INSPROC(?, ?, ?)"), {kAnn, league, fallback})
                                 .value(QStringLiteral("DEX"));
        return dex.isNull() ? std::nullopt : std::optional<double>(dex.toDouble());
    }

    TestDatabase db;
    // Declared after db, so db is built first and its dm() exists when the repository takes it.
    HdcpRepository repository{db.dm()};
};

// ---- reading -------------------------------------------------------------------------------------------------------

TEST_F(HdcpHistory, ReviewShowsWhatTheTidyingGivesAndLeavesTheHistoryAlone)
{
    // 30 postings over two years, every 24 days: the tidying would delete the old ones and hide the rest beyond 20.
    std::vector<double> differentials(30);
    // 5 + (i × 7) mod 13 gives values from 5 to 17, for example 5, 12 and 6 for i = 0, 1 and 2.
    for (int i = 0; i < 30; ++i)
        differentials[i] = 5.0 + (i * 7) % 13;
    // 30 postings 24 days apart reach back 696 days.
    addHistory(differentials, -1, 24);
    // Marks rows dated after kDay − 30 as hidden, here the two newest (0 and 24 days back).
    ASSERT_TRUE(run(db, QStringLiteral("UPDATE HDCP SET HIDEIT = 1 WHERE PLYFLD > ?"), {kDay.addDays(-30)}));
    ASSERT_TRUE(db.dm().commitRetaining());
    // The snapshot is taken after the commit, so it holds the committed table.
    const auto before = allHdcpRows(db);

    QString error;
    const auto list = repository.review(kAnn, -1, 14.2, &error);
    ASSERT_TRUE(list) << error.toStdString();
    EXPECT_EQ(allHdcpRows(db), before) << "looking deletes and hides nothing";

    // What INSPROC itself gives and leaves.
    const std::optional<double> index = insproc(-1, 14.2);
    // INSPROC runs only after the review and its snapshot check, because the procedure writes
    // HDCP. Its index must still match the one the review computed without writing.
    ASSERT_TRUE(index && list->index);
    EXPECT_NEAR(*list->index, *index, 1e-9);
    // The rows INSPROC leaves visible, in order of differential and then date, must be the
    // review's postings, date for date.
    const auto left = rows(db, QStringLiteral("SELECT PLYFLD, PLYFLDNO, RNDNO FROM HDCP WHERE PLYERID = ? AND "
                                              "ADJ_SCORE IS NOT NULL AND HIDEIT IS NULL ORDER BY DIFFERENTIAL, PLYFLD"),
                           {kAnn});
    ASSERT_EQ(int(list->postings.size()), int(left.size()));
    EXPECT_LT(left.size(), before.size());
    for (int i = 0; i < int(left.size()); ++i)
        EXPECT_EQ(list->postings[i].key.plyfld, left[i].value(QStringLiteral("PLYFLD")).toDate()) << i;
}

TEST_F(HdcpHistory, ListedRowsAreTheMembersCountingPostingsLowestDifferentialFirst)
{
    // Three postings dated newest first, with differentials 9.5, 3.0 and 7.25.
    addHistory({9.5, 3.0, 7.25});
    HdcpRowSpec noDifferential;
    noDifferential.plyfld = kDay.addDays(-10);
    noDifferential.differential.reset();
    ASSERT_TRUE(addHdcpRow(db, noDifferential));
    HdcpRowSpec empty; // an empty slot of a round not yet played
    empty.plyfld = kDay.addDays(-11);
    // A null adjusted score marks an unplayed slot, which the list leaves out.
    empty.adjusted = nullInt();
    ASSERT_TRUE(addHdcpRow(db, empty));
    HdcpRowSpec otherList;
    otherList.league = 2;
    ASSERT_TRUE(addHdcpRow(db, otherList));
    HdcpRowSpec otherMember;
    otherMember.plyerid = kBob;
    ASSERT_TRUE(addHdcpRow(db, otherMember));

    const auto list = repository.review(kAnn, -1, 14.2);
    ASSERT_TRUE(list);
    std::vector<std::optional<double>> shown;
    for (const HdcpPosting& p : list->postings)
        shown.push_back(p.differential);
    // Lowest differential first, and the posting without a differential last. The unplayed slot,
    // the league 2 row and Bob's row are not listed.
    EXPECT_EQ(shown, (std::vector<std::optional<double>>{3.0, 7.25, 9.5, std::nullopt}));

    HdcpListModel model;
    // Under the default formula all three rows with a differential are marked.
    model.setList(*list, HandicapFormula{});
    EXPECT_TRUE(model.isUsed(0) && model.isUsed(1) && model.isUsed(2));
    EXPECT_FALSE(model.isUsed(3)) << "a posting without a differential never counts";
}

TEST_F(HdcpHistory, MarkedPostingsAverageToTheProceduresIndex)
{
    // Each formula is written to REGISTRY, the source of the Tournament list's formula in the
    // league list test below.
    const std::pair<const char*, HandicapFormula> formulas[] = {{"20 / 12 / 0", {20, 12, 0}}, {"10 / 4 / 1", {10, 4, 1}}};
    for (const auto& [name, formula] : formulas) {
        ASSERT_TRUE(run(db, QStringLiteral("UPDATE REGISTRY SET KEEP_LAST = ?, HI_THROW = ?, LO_THROW = ? "
                                           "WHERE FACILID = 1"),
                        {formula.keepLast, formula.hiThrow, formula.loThrow}));
        // 1 to 25 postings cover a window not yet full, a full one, and one with throw-outs.
        for (int n = 1; n <= 25; ++n) {
            SCOPED_TRACE(std::string(name) + ", postings: " + std::to_string(n));
            ASSERT_TRUE(run(db, QStringLiteral("DELETE FROM HDCP")));
            std::vector<double> differentials(n);
            for (int i = 0; i < n; ++i)
                differentials[i] = 4.0 + (i * 11) % 17 + 0.1 * (i % 3); // no capdex: no exceptional scores
            addHistory(differentials);
            // A fallback of 30.0 is passed, and the test requires an index back.
            const auto list = repository.review(kAnn, -1, 30.0);
            ASSERT_TRUE(list && list->index);
            HdcpListModel model;
            model.setList(*list, formula);
            double sum = 0;
            int used = 0;
            for (int row = 0; row < model.rowCount(); ++row)
                if (model.isUsed(row)) {
                    sum += *model.posting(row).differential;
                    ++used;
                }
            ASSERT_GT(used, 0);
            // The shown index is the average of the marked differentials minus indexAdjustment of
            // the row count.
            const double shown = sum / used - indexAdjustment(model.rowCount());
            EXPECT_NEAR(shown, *list->index, 0.00011); // the procedure keeps four decimals, cut
            // The review's index must be the procedure's own, not a recomputed one.
            EXPECT_NEAR(*list->index, *insproc(-1, 30.0), 1e-9);
        }
    }
}

// ---- posting by hand -----------------------------------------------------------------------------------------------

TEST_F(HdcpHistory, ManualPostingsTakeTheirDifferentialAndNumber)
{
    const auto first = repository.post(kAnn, -1, kDay, score(72, 70.5, 130));
    const auto second = repository.post(kAnn, -1, kDay, score(80, 70.5, 130));
    ASSERT_TRUE(first && second);
    // A date with no rows gives 0 + 100 = 100. The second post counts the first row and gets 101.
    EXPECT_EQ(first->plyfldno, 100);
    EXPECT_EQ(second->plyfldno, 101);
    const QVariantMap stored = row(db, QStringLiteral("SELECT * FROM HDCP WHERE PLYFLDNO = 100"));
    EXPECT_DOUBLE_EQ(stored.value(QStringLiteral("DIFFERENTIAL")).toDouble(), 1.3);
    EXPECT_EQ(stored.value(QStringLiteral("ADJ_SCORE")).toInt(), 72);
    EXPECT_TRUE(stored.value(QStringLiteral("GRS_SCORE")).isNull());
    // A manual posting is stored as round 0 in the list it was posted to, with no gross score.
    EXPECT_EQ(stored.value(QStringLiteral("RNDNO")).toInt(), 0);
    EXPECT_EQ(stored.value(QStringLiteral("LEAGUE")).toInt(), -1);
    EXPECT_EQ(stored.value(QStringLiteral("CRS_NAME")).toString(), QStringLiteral("Far Hills"));

    // A date holding tournaments #0-#2 of two players: six rows, so 106; a high number taken: the next one.
    const QDate busy = kDay.addDays(-3);
    for (int pfn = 0; pfn <= 2; ++pfn)
        for (int pid : {kAnn, kBob})
            ASSERT_TRUE(addHdcpRow(db, HdcpRowSpec{pid, busy, pfn}));
    // The six rows of both players count, though Bob has only three, so 6 + 100 = 106. League 4
    // does not narrow the count.
    EXPECT_EQ(repository.post(kBob, 4, busy, score(90, 71.0, 120))->plyfldno, 106);
    ASSERT_TRUE(addHdcpRow(db, HdcpRowSpec{kBob, busy, 140}));
    // The highest number on the date is now 140, so 141 beats 7 + 100 = 107.
    EXPECT_EQ(repository.post(kBob, 4, busy, score(90, 71.0, 120))->plyfldno, 141);
}

TEST_F(HdcpHistory, CorrectionChangesOnlyTheRowOfItsKeyAndEmptiesItsGross)
{
    for (int league : {-1, 3})
        ASSERT_TRUE(addHdcpRow(db, HdcpRowSpec{kAnn, kDay, 1, 1, league}));
    // Rows sharing all but one part of the key: a league 3 copy, round 2, and Bob's row.
    ASSERT_TRUE(addHdcpRow(db, HdcpRowSpec{kAnn, kDay, 1, 2, -1}));
    ASSERT_TRUE(addHdcpRow(db, HdcpRowSpec{kBob, kDay, 1, 1, -1}));
    const auto before = allHdcpRows(db);

    const HdcpKey key{kAnn, kDay, 1, 1, -1};
    ASSERT_TRUE(repository.correct(key, score(72, 70.5, 130)));
    const auto after = allHdcpRows(db);
    ASSERT_EQ(after.size(), before.size());
    int changed = 0;
    // Both snapshots are in key-column order and a correction changes no key column, so index i
    // names the same row before and after.
    for (int i = 0; i < after.size(); ++i) {
        if (after[i] == before[i])
            continue;
        ++changed;
        EXPECT_EQ(after[i].value(QStringLiteral("LEAGUE")).toInt(), -1);
        EXPECT_EQ(after[i].value(QStringLiteral("RNDNO")).toInt(), 1);
        EXPECT_TRUE(after[i].value(QStringLiteral("GRS_SCORE")).isNull());
        EXPECT_DOUBLE_EQ(after[i].value(QStringLiteral("DIFFERENTIAL")).toDouble(), 1.3);
        // The row takes the new slope and differential as well as the new score.
        EXPECT_EQ(after[i].value(QStringLiteral("CRS_SLOPE")).toInt(), 130);
    }
    EXPECT_EQ(changed, 1);
}

TEST_F(HdcpHistory, AFailedPostIsReportedAndStoresNothing)
{
    addHistory({6.0});
    ASSERT_TRUE(run(db, QStringLiteral("CREATE EXCEPTION TEST_REFUSED 'postings refused'")));
    // This trigger also refuses updates, so every write to HDCP fails.
    ASSERT_TRUE(run(db, QStringLiteral("CREATE TRIGGER TEST_REFUSE FOR HDCP BEFORE INSERT OR UPDATE OR DELETE AS "
                                       "BEGIN EXCEPTION TEST_REFUSED; END")));
    ASSERT_TRUE(db.dm().commitRetaining());
    QString error;
    EXPECT_FALSE(repository.post(kAnn, -1, kDay, score(72, 70.5, 130), &error));
    EXPECT_TRUE(error.contains(QStringLiteral("postings refused"))) << error.toStdString();
    // The one history row is all that remains, and nothing was added.
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT COUNT(*) FROM HDCP")).toInt(), 1);
    error.clear();
    EXPECT_FALSE(repository.removeMember(kAnn, &error));
    EXPECT_FALSE(error.isEmpty());
    // The review only reads, so the refusing trigger does not stop it.
    EXPECT_TRUE(repository.review(kAnn, -1, 14.2)) << "reading goes on";
}

// ---- removals and the re-collection --------------------------------------------------------------------------------

TEST_F(HdcpHistory, RemovalsTakeTheRowsTheirCommandNames)
{
    const QDate other = kDay.addDays(-7);
    // Two players × two lists × four rows make 16. A failing ASSERT inside the lambda leaves only
    // the lambda.
    auto fill = [&] {
        ASSERT_TRUE(run(db, QStringLiteral("DELETE FROM HDCP")));
        for (int pid : {kAnn, kBob})
            for (int league : {-1, 3}) {
                ASSERT_TRUE(addHdcpRow(db, HdcpRowSpec{pid, kDay, 1, 1, league}));
                ASSERT_TRUE(addHdcpRow(db, HdcpRowSpec{pid, kDay, 1, 2, league}));
                ASSERT_TRUE(addHdcpRow(db, HdcpRowSpec{pid, kDay, 2, 1, league})); // another event that day
                ASSERT_TRUE(addHdcpRow(db, HdcpRowSpec{pid, other, 1, 1, league})); // same number, another day
            }
    };
    auto count = [&](const QString& where, const QVariantList& values = {}) {
        return db.scalar(QStringLiteral("SELECT COUNT(*) FROM HDCP WHERE ") + where, values).toInt();
    };

    fill();
    // The key names list −1, yet the league 3 copy of the same round goes too: 16 − 2 = 14.
    ASSERT_TRUE(repository.removeRound(HdcpKey{kAnn, kDay, 1, 1, -1}));
    EXPECT_EQ(count(QStringLiteral("PLYERID = ? AND PLYFLD = ? AND PLYFLDNO = 1 AND RNDNO = 1"), {kAnn, kDay}), 0)
        << "both copies of a league round";
    EXPECT_EQ(count(QStringLiteral("1 = 1")), 16 - 2);

    fill();
    ASSERT_TRUE(repository.removeMember(kAnn));
    EXPECT_EQ(count(QStringLiteral("PLYERID = ?"), {kAnn}), 0);
    // Bob's 8 rows stay.
    EXPECT_EQ(count(QStringLiteral("PLYERID = ?"), {kBob}), 8);

    fill();
    ASSERT_TRUE(repository.removeEvent(kDay, 1));
    EXPECT_EQ(count(QStringLiteral("PLYFLD = ? AND PLYFLDNO = 1"), {kDay}), 0) << "every player, round and list";
    // Event 1 on kDay holds 2 players × 2 lists × 2 rounds = 8 rows. Event 2 and the other date
    // stay.
    EXPECT_EQ(count(QStringLiteral("1 = 1")), 16 - 8);
}

TEST_F(HdcpHistory, RepostBringsBackATournamentPostingRemovedByHand)
{
    ASSERT_TRUE(insertCourse(db));
    ASSERT_TRUE(insertEvent(db));
    ScoreRowSpec s;
    s.plyerid = kAnn;
    s.name = QStringLiteral("Member, Ann");
    s.capdex = 14.2;
    ASSERT_TRUE(insertPerson(db, s));
    // Gives Ann's scored rows a gross of 90, an adjusted score of 88 and an index of 14.2 in
    // SCORES.
    ASSERT_TRUE(run(db, QStringLiteral("UPDATE SCORES SET H_TOT = 90, ADJ_SCORE = 88, CAPDEX = 14.2, DUMMY = 1 "
                                       "WHERE NET = 0")));
    ASSERT_TRUE(run(db, QStringLiteral("DELETE FROM HDCP")));
    // The history is emptied, so the one posting that follows comes from repost alone.
    ASSERT_TRUE(repository.repost(kAnn, -1));
    const auto posted = repository.review(kAnn, -1, 14.2);
    ASSERT_TRUE(posted);
    ASSERT_EQ(posted->postings.size(), 1u);

    ASSERT_TRUE(repository.removeRound(posted->postings.front().key));
    EXPECT_TRUE(repository.review(kAnn, -1, 14.2)->postings.empty());
    ASSERT_TRUE(repository.repost(kAnn, -1));
    const auto back = repository.review(kAnn, -1, 14.2);
    ASSERT_EQ(back->postings.size(), 1u);
    // The re-collected posting returns under the same key with the stored gross and adjusted
    // scores.
    EXPECT_EQ(back->postings.front().key, posted->postings.front().key);
    EXPECT_EQ(back->postings.front().adjusted, 88);
    EXPECT_EQ(back->postings.front().gross, 90);
}

// ---- the league and player lists -----------------------------------------------------------------------------------

TEST_F(HdcpHistory, LeagueListEndsWithTheTournamentListAndItsFormula)
{
    ASSERT_TRUE(run(db, QStringLiteral("INSERT INTO LEAGUE (ID, NAME, KEEP_LAST, HI_THROW, LO_THROW, MFORMAT) "
                                       "VALUES (0, 'Tuesday Men', 10, 4, 1, 0)")));
    ASSERT_TRUE(run(db, QStringLiteral("INSERT INTO LEAGUE (ID, NAME, KEEP_LAST, MFORMAT) VALUES (1, 'Open', 8, 1)")));
    // Sets the REGISTRY formula that the Tournament entry must carry.
    ASSERT_TRUE(run(db, QStringLiteral("UPDATE REGISTRY SET KEEP_LAST = 12, HI_THROW = 6, LO_THROW = 2")));
    const auto items = readLeagueItems(db.dm());
    ASSERT_TRUE(items);
    ASSERT_EQ(items->size(), 3u);
    EXPECT_EQ((*items)[0].name, QStringLiteral("Tuesday Men"));
    EXPECT_EQ((*items)[0].formula(), (HandicapFormula{10, 4, 1}));
    EXPECT_EQ((*items)[1].formula(), HandicapFormula{}) << "an empty column gives 20 / 12 / 0";
    EXPECT_TRUE((*items)[1].everyMember());
    EXPECT_EQ((*items)[2].name, QStringLiteral("Tournament"));
    EXPECT_EQ((*items)[2].id, -1);
    // The Tournament entry comes last, with id −1 and REGISTRY's 12 / 6 / 2.
    EXPECT_EQ((*items)[2].formula(), (HandicapFormula{12, 6, 2}));
}

TEST_F(HdcpHistory, PlayerListFollowsTheLeaguesRoster)
{
    ASSERT_TRUE(insertMember(db, 14, QStringLiteral("Adams, Cy"), 3.0));
    ASSERT_TRUE(run(db, QStringLiteral("UPDATE PLAYERS SET DELETED = NULL WHERE ID = 14")));
    ASSERT_TRUE(insertMember(db, 15, QStringLiteral("Gone, Di"), 3.0));
    // Cy, with DELETED empty, is expected in the lists. Di, marked deleted, is not.
    ASSERT_TRUE(run(db, QStringLiteral("UPDATE PLAYERS SET DELETED = 1 WHERE ID = 15")));
    auto names = [&](const TInFLeagueObj& list) {
        QStringList out;
        const std::vector<TPlyrObj> players = readPlayerItems(db.dm(), list).value_or(std::vector<TPlyrObj>{});
        for (const TPlyrObj& p : players)
            out << p.name;
        return out;
    };
    const QStringList everyone{QStringLiteral("Adams, Cy"), QStringLiteral("Golfer, Bob"),
                               QStringLiteral("Member, Ann")};
    EXPECT_EQ(names(TInFLeagueObj{QStringLiteral("Tournament"), -1}), everyone);
    // Open and Closed differ in their last constructor argument, 1 against 0. Open lists everyone
    // by name, while Closed lists only its LGSCORE roster.
    TInFLeagueObj open{QStringLiteral("Open"), 1, 20, 12, 0, 1};
    EXPECT_EQ(names(open), everyone);
    TInFLeagueObj closed{QStringLiteral("Closed"), 2, 20, 12, 0, 0};
    EXPECT_TRUE(names(closed).isEmpty()) << "no roster, no players";
    ASSERT_TRUE(run(db, QStringLiteral("INSERT INTO LGSCORE (LEAGUE, PLYERID, NET) VALUES (2, ?, 0)"), {kBob}));
    // Bob's second roster row in league 2 must not list him twice. Ann's row is in league 3 and
    // does not count for Closed.
    ASSERT_TRUE(run(db, QStringLiteral("INSERT INTO LGSCORE (LEAGUE, PLYERID, NET) VALUES (2, ?, 1)"), {kBob}));
    ASSERT_TRUE(run(db, QStringLiteral("INSERT INTO LGSCORE (LEAGUE, PLYERID, NET) VALUES (3, ?, 0)"), {kAnn}));
    const auto roster = readPlayerItems(db.dm(), closed).value();
    EXPECT_EQ(names(closed), QStringList{QStringLiteral("Golfer, Bob")});
    EXPECT_EQ(playerToShow(roster, kAnn), kBob) << "the member is not on the roster: its first member";
    EXPECT_EQ(playerToShow(roster, kBob), kBob);
    // An empty roster gives no player to show.
    EXPECT_EQ(playerToShow({}, kAnn), std::nullopt);
}

} // namespace
} // namespace pinvale

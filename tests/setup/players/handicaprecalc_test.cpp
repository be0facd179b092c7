// "Recalc HDCPs" in one pass against the way it worked before: every indexed entry's index written as an index probe
// and back, which runs the whole handicap cascade twice per entry. Both run on the same varied field (men and women,
// two course groups, a player who changes group in round 3, members with and without an index of their own,
// non-members, a typed handicap, a Team Score Net round, pairs and singles side games, cards posted).
//   Every player row gets the same handicap, index, course group and sex.
//   Every other figure (nets, totals, standings, team rows, handicap postings) is what the old way gives once every
//   card is posted again: the old way scored a team while one of its players' net rows still held the probe's
//   handicap (index + 1), so that its team handicap and standings could stay wrong until the next post.
#include "core/database/TDM.h"
#include "core/database/TDM.h"
#include "setup/players/HandicapCommands.h"
#include "tests/setup/players/HandicapClub.h"
#include "tests/support/SqlRows.h"

#include <gtest/gtest.h>

using namespace pinvale;
using namespace pinvale::players;
using namespace pinvale::test;
using namespace pinvale::test::handicap_club;

namespace {

constexpr int kMembers = 120;
const TournamentKey kField{QDate(2026, 9, 12), 1};

// The recalculation as it was: each entry's index + 1 written as an index probe (DUMMY 2), then the index itself.
void recalculatedByIndexWrites(TestDatabase& db, int round, const std::vector<IndexedEntry>& entries)
{
    for (const IndexedEntry& e : entries)
        for (const auto& [index, dummy] : {std::pair{e.index + 1.0, 2}, std::pair{e.index, 0}})
            run(db, QStringLiteral("UPDATE SCORES SET CAPDEX = ?, DUMMY = ? WHERE PLYFLD = ? AND PLYFLDNO = ? "
                                   "AND PLYERID = ? AND RNDNO = ? AND NET = 1"),
                {index, dummy, kField.plyfld, kField.plyfldno, e.plyerid, round});
}

// Score entry's "All" over every round: each card with a score posted again, which scores its teams afresh.
void everyCardPostedAgain(TestDatabase& db)
{
    const auto cards = rows(db, QStringLiteral("SELECT PLYERID, RNDNO, H_9 FROM SCORES WHERE PLYFLD = ? AND PLYFLDNO = ? "
                                               "AND NET = 0 AND PLYERID <> -99 AND H_TOT IS NOT NULL "
                                               "ORDER BY RNDNO, PLYERID"),
                            {kField.plyfld, kField.plyfldno});
    for (const QVariantMap& card : cards)
        run(db, QStringLiteral("EXECUTE PROCEDURE POSTPROC(?, ?, ?, ?, ?, 0)"),
            {kField.plyfld, kField.plyfldno, card.value("PLYERID"), card.value("RNDNO"), card.value("H_9")});
}

// Each player row's handicap columns.
QList<QVariantMap> handicaps(TestDatabase& db)
{
    return rows(db, QStringLiteral("SELECT PLYERID, RNDNO, NET, T0_TM, HDCP, CAPDEX, COURSE_GRP, FEMALE FROM SCORES "
                                   "WHERE PLYERID <> -99 ORDER BY PLYERID, RNDNO, NET"));
}

// Every score row and posting; DUMMY, which tells the triggers how a write is meant, is no figure.
QList<QVariantMap> everyRow(TestDatabase& db)
{
    auto all = rows(db, QStringLiteral("SELECT * FROM SCORES ORDER BY PLYERID, RNDNO, NET, T0_TM, T1_TM, T2_TM"));
    for (QVariantMap& row : all)
        row.remove(QStringLiteral("DUMMY"));
    all += rows(db, QStringLiteral("SELECT * FROM HDCP WHERE PLYFLD = ? ORDER BY PLYERID, RNDNO, LEAGUE"),
                {kField.plyfld});
    return all;
}

void expectSameRows(const QList<QVariantMap>& expected, const QList<QVariantMap>& actual)
{
    ASSERT_EQ(expected.size(), actual.size());
    for (int i = 0; i < expected.size(); ++i) {
        if (expected[i] == actual[i])
            continue;
        QStringList differences;
        for (auto it = expected[i].begin(); it != expected[i].end(); ++it)
            if (actual[i].value(it.key()) != it.value())
                differences << QStringLiteral("%1 %2 -> %3")
                                   .arg(it.key(), it.value().toString(), actual[i].value(it.key()).toString());
        ADD_FAILURE() << "row of player " << expected[i].value("PLYERID").toInt() << " round "
                      << expected[i].value("RNDNO").toInt() << " kind " << expected[i].value("NET").toInt() << ": "
                      << differences.join(", ").toStdString();
    }
}

struct Case
{
    const char* name;
    int round;
    const char* change; // made to the event before the recalculation
    // A course changed under posted cards: a card whose handicap stays is not posted again by the recalculation
    // (score entry's "All" does that), so only the handicaps are compared.
    bool handicapsOnly = false;
};

class HandicapRecalc : public ::testing::TestWithParam<Case>
{
protected:
    TestDatabase db;

    void SetUp() override
    {
        QString error;
        Builder build(db, &error);
        ASSERT_TRUE(build.club(kMembers, kField.plyfld)) << error.toStdString();
        ASSERT_TRUE(build.field(kField, {24}, kMembers)) << error.toStdString();
    }
};

TEST_P(HandicapRecalc, WritesWhatTheIndexWrittenTwiceWrote)
{
    const Case& c = GetParam();
    if (*c.change) {
        ASSERT_TRUE(run(db, QString::fromLatin1(c.change) + QStringLiteral(" WHERE PLYFLD = ? AND PLYFLDNO = ?"),
                        {kField.plyfld, kField.plyfldno}));
    }
    QString error;
    const auto entries = indexedEntries(db.dm(), kField, c.round, &error);
    ASSERT_TRUE(entries) << error.toStdString();
    ASSERT_GE(entries->size(), 20u);
    const auto before = everyRow(db);

    ASSERT_TRUE(run(db, QStringLiteral("SAVEPOINT BEFORE_RECALC")));
    recalculatedByIndexWrites(db, c.round, *entries);
    const auto expectedHandicaps = handicaps(db);
    everyCardPostedAgain(db);
    const auto expected = everyRow(db);
    ASSERT_TRUE(run(db, QStringLiteral("ROLLBACK TO SAVEPOINT BEFORE_RECALC")));
    ASSERT_EQ(everyRow(db), before);

    const auto written = recalculateFromIndex(db.dm(), kField, c.round, *entries, &error);
    ASSERT_TRUE(written) << error.toStdString();
    expectSameRows(expectedHandicaps, handicaps(db));
    if (!c.handicapsOnly)
        expectSameRows(expected, everyRow(db));
}

// A recalculation refused part way (here a card that will not take its new handicap) leaves nothing of itself in the
// transaction that stays open: an index then typed for each entry gives his rows the handicaps it gives without the
// refused recalculation before it, where a mark the one pass had set for the refused card's row would have held back
// the cascade from its net row.
TEST_F(HandicapRecalc, ARefusedRecalculationLeavesTheNextIndexEditsAsTheyWouldBe)
{
    ASSERT_TRUE(run(db, QStringLiteral("CREATE EXCEPTION CARD_REFUSED 'the card refuses its handicap'")));
    ASSERT_TRUE(db.dm().commitRetaining());
    ASSERT_TRUE(run(db, QStringLiteral("CREATE TRIGGER CARD_REFUSES FOR SCORES AFTER UPDATE AS BEGIN "
                                       "IF (NEW.NET = 0 AND NEW.PLYERID <> -99 AND NEW.HDCP IS DISTINCT FROM OLD.HDCP "
                                       "AND RDB$GET_CONTEXT('USER_TRANSACTION', 'CARD_REFUSES') IS NOT NULL) THEN "
                                       "EXCEPTION CARD_REFUSED; END")));
    ASSERT_TRUE(db.dm().commitRetaining());
    ASSERT_TRUE(run(db, QStringLiteral("UPDATE EVENT SET HDCP_PCT = 0, HDCP_PCT_W = 3 WHERE PLYFLD = ? AND PLYFLDNO = ?"),
                    {kField.plyfld, kField.plyfldno}));
    ASSERT_TRUE(db.dm().commitRetaining());
    QString error;
    const auto entries = indexedEntries(db.dm(), kField, 1, &error);
    ASSERT_TRUE(entries) << error.toStdString();
    const auto indexesTyped = [&] {
        for (const IndexedEntry& e : *entries)
            ASSERT_TRUE(run(db, QStringLiteral("UPDATE SCORES SET CAPDEX = ?, DUMMY = 0 WHERE PLYFLD = ? "
                                               "AND PLYFLDNO = ? AND PLYERID = ? AND RNDNO = 1 AND NET = 1"),
                            {e.index + 4.0, kField.plyfld, kField.plyfldno, e.plyerid}));
    };
    ASSERT_TRUE(run(db, QStringLiteral("SAVEPOINT INDEXES_TYPED")));
    indexesTyped();
    const auto expected = handicaps(db);
    ASSERT_TRUE(run(db, QStringLiteral("ROLLBACK TO SAVEPOINT INDEXES_TYPED")));
    const auto before = everyRow(db);

    const auto refusing = [&](const char* on) {
        return rows(db, QStringLiteral("SELECT RDB$SET_CONTEXT('USER_TRANSACTION', 'CARD_REFUSES', %1) "
                                       "FROM RDB$DATABASE")
                            .arg(QLatin1String(on)))
                   .size()
               == 1;
    };
    ASSERT_TRUE(refusing("1"));
    EXPECT_FALSE(recalculateFromIndex(db.dm(), kField, 1, *entries, &error));
    EXPECT_TRUE(error.contains(QStringLiteral("the card refuses its handicap"))) << error.toStdString();
    ASSERT_TRUE(refusing("NULL"));
    ASSERT_TRUE(everyRow(db) == before) << "the refused recalculation is undone";

    indexesTyped();
    expectSameRows(expected, handicaps(db));
}

INSTANTIATE_TEST_SUITE_P(
    Fields, HandicapRecalc,
    ::testing::Values(Case{"AsPosted", 1, ""},
                      Case{"NewAllowances", 1, "UPDATE EVENT SET HDCP_PCT = 0, HDCP_PCT_W = 3"},
                      Case{"NewAllowancesFromRoundThree", 3, "UPDATE EVENT SET HDCP_PCT = 4, HDCP_PCT_W = 0"},
                      Case{"OneHandicapForAllRounds", 1, "UPDATE EVENT SET AVG_HDCP = 1, HDCP_PCT = 2"},
                      Case{"NewRatings", 1, "UPDATE EVENT SET R2_COURSE = 3, X1_COURSE = 2", true}),
    [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

} // namespace

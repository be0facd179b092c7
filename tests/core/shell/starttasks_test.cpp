/*
 * Tests the start tasks on a test database. keepTenLeagues leaves exactly leagues 0 to 9 and fills
 * missing ones with defaults. autoDeleteCutoff and deleteOldTournaments remove main tournament
 * rows older than a day count. switchScoreTriggersOn reactivates the score triggers, even while
 * another connection holds the same change uncommitted. prepareReportFolders creates the report
 * folders and fills only the folder setting that was empty.
 */
#include "core/shell/StartTasks.h"

#include "core/database/SettingsRow.h"
#include "core/database/TDM.h"
#include "core/util/AppPaths.h"
#include "tests/support/TestDatabase.h"

#include <QDir>
#include <QSqlQuery>
#include <QThread>

#include <latch>
#include <memory>

#include <gtest/gtest.h>

using namespace pinvale;

namespace {

struct LeagueCase
{
    const char* name;
    QList<int> ids; // LEAGUE rows before the start (an id may repeat; -1000 stands for an empty id)
};

// Each LeagueCase runs the test once, named after its name field by the generator given to
// INSTANTIATE_TEST_SUITE_P.
class KeepTenLeagues : public ::testing::TestWithParam<LeagueCase>
{
};

TEST_P(KeepTenLeagues, LeavesLeaguesZeroToNineOnceEachAndKeepsTheirSettings)
{
    test::TestDatabase db;
    ASSERT_TRUE(db.exec(QStringLiteral("DELETE FROM LEAGUE")));
    for (int id : GetParam().ids) {
        // A QVariant of Int type with no value binds as SQL NULL.
        const QVariant value = id == -1000 ? QVariant(QMetaType(QMetaType::Int)) : QVariant(id);
        // Own rows get PPT 3 and the name "Own" with their id, both unlike the defaults, so a kept
        // row can be told from a newly made one.
        ASSERT_TRUE(db.exec(QStringLiteral("INSERT INTO LEAGUE (ID, NAME, PPT, RNDS) VALUES (?, ?, 3, 12)"),
                            {value, QStringLiteral("Own %1").arg(id)}));
    }

    QString error;
    ASSERT_TRUE(keepTenLeagues(db.dm(), &error)) << error.toStdString();

    EXPECT_EQ(db.scalar(QStringLiteral("SELECT COUNT(*) FROM LEAGUE")).toInt(), 10);
    for (int id = 0; id < 10; ++id) {
        ASSERT_EQ(db.scalar(QStringLiteral("SELECT COUNT(*) FROM LEAGUE WHERE ID = ?"), {id}).toInt(), 1) << id;
        const QString name = db.scalar(QStringLiteral("SELECT NAME FROM LEAGUE WHERE ID = ?"), {id}).toString();
        const int ppt = db.scalar(QStringLiteral("SELECT PPT FROM LEAGUE WHERE ID = ?"), {id}).toInt();
        // With the repeated id 3, the single row left must still be an own row. In the empty-id
        // case 3 is absent from ids, so id 3 must come out as the default League D.
        if (GetParam().ids.contains(id)) {
            EXPECT_EQ(name, QStringLiteral("Own %1").arg(id)) << "an existing league keeps its settings";
            EXPECT_EQ(ppt, 3);
        } else {
            // u'A' + id gives the default names, League A for id 0 through League J for id 9.
            EXPECT_EQ(name, QStringLiteral("League ") + QChar(u'A' + id));
            EXPECT_EQ(ppt, 1);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Rows, KeepTenLeagues,
    ::testing::Values(LeagueCase{"EmptyTableGetsTheTenDefaults", {}},
                      LeagueCase{"NineRowsGetTheMissingLeague", {0, 1, 2, 3, 4, 5, 6, 7, 8}},
                      LeagueCase{"TenRowsStayAsTheyAre", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}},
                      LeagueCase{"ElevenRowsLoseOnlyTheStranger", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 12}},
                      LeagueCase{"RepeatedIdKeepsOneRow", {0, 1, 2, 3, 3, 3, 4, 5, 6, 7, 8, 9}},
                      LeagueCase{"RowWithoutIdIsRemoved", {0, 1, 2, -1000, 4, 5, 6, 7, 8, 9}}),
    [](const ::testing::TestParamInfo<LeagueCase>& info) { return std::string(info.param.name); });

TEST(KeepTenLeaguesDefaults, NewLeagueRowsCarryTheDefaultSettings)
{
    test::TestDatabase db;
    ASSERT_TRUE(db.exec(QStringLiteral("DELETE FROM LEAGUE")));
    ASSERT_TRUE(keepTenLeagues(db.dm()));
    QSqlQuery row(db.dm().db());
    ASSERT_TRUE(row.exec(QStringLiteral(
        "SELECT NAME, MFORMAT, LASTRND, PPT, RNDS, DIVS, TPD, KEEP_LAST, HI_THROW, LO_THROW, R1, R24 "
        "FROM LEAGUE WHERE ID = 9")));
    ASSERT_TRUE(row.next());
    EXPECT_EQ(row.value(0).toString(), QStringLiteral("League J"));
    // The values for MFORMAT through R24 in query order: one fewer than the selected columns,
    // because NAME at index 0 is checked alone and i + 1 skips it.
    const QList<int> expected = {-1, 0, 1, 6, 1, 6, 20, 10, 0, 0, 0};
    for (int i = 0; i < expected.size(); ++i) {
        // Nullness is checked first, because toInt of a null gives 0 and would pass for every zero
        // default.
        EXPECT_FALSE(row.value(i + 1).isNull()) << i;
        EXPECT_EQ(row.value(i + 1).toInt(), expected[i]) << i;
    }
}

TEST(AutoDelete, CutOffKeepsTheTimeOfDay)
{
    const QDate today(2026, 6, 30);
    // At ten in the morning a tournament dated exactly 180 days ago is older than now minus 180 days.
    EXPECT_EQ(autoDeleteCutoff(QDateTime(today, QTime(10, 0)), 180), today.addDays(-179));
    // At midnight it is not.
    EXPECT_EQ(autoDeleteCutoff(QDateTime(today, QTime(0, 0)), 180), today.addDays(-180));
}

TEST(AutoDelete, DeletesOnlyTheMainEventRowsOfOldTournaments)
{
    test::TestDatabase db;
    const QDateTime now(QDate(2026, 6, 30), QTime(9, 30));
    const QDate today = now.date();
    // At 9:30 the cutoff falls 179 days back, as the cutoff test above shows, so only the 181- and
    // 180-day tournaments are older than it: two deletions.
    const QList<int> ages = {181, 180, 179, 10};
    for (int i = 0; i < ages.size(); ++i) {
        const QDate date = today.addDays(-ages[i]);
        ASSERT_TRUE(db.exec(QStringLiteral("INSERT INTO EVENT (PLYFLD, PLYFLDNO, TOURN_NO, EV_NAME) VALUES (?, 0, 0, ?)"),
                            {date, QStringLiteral("Age %1").arg(ages[i])}));
        // Each date also gets a TOURN_NO 1 side-game row, and all four of these must survive.
        ASSERT_TRUE(db.exec(QStringLiteral("INSERT INTO EVENT (PLYFLD, PLYFLDNO, TOURN_NO, EV_NAME) VALUES (?, 0, 1, ?)"),
                            {date, QStringLiteral("Side game")}));
    }
    // A score on the oldest date must remain, showing that scores are not deleted with their
    // tournament.
    ASSERT_TRUE(db.exec(QStringLiteral("INSERT INTO SCORES (PLYFLD, PLYFLDNO, PLYERID, RNDNO, NET) VALUES (?, 0, 5, 1, 0)"),
                        {today.addDays(-181)}));

    QString error;
    EXPECT_EQ(deleteOldTournaments(db.dm(), now, 180, &error), 2) << error.toStdString();

    QStringList left;
    QSqlQuery names(db.dm().db());
    ASSERT_TRUE(names.exec(QStringLiteral("SELECT EV_NAME FROM EVENT WHERE TOURN_NO = 0 ORDER BY PLYFLD")));
    while (names.next())
        left << names.value(0).toString();
    EXPECT_EQ(left, QStringList({QStringLiteral("Age 179"), QStringLiteral("Age 10")}));
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT COUNT(*) FROM EVENT WHERE TOURN_NO = 1")).toInt(), 4);
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT COUNT(*) FROM SCORES")).toInt(), 1);
}

// COALESCE counts a null RDB$TRIGGER_INACTIVE as active.
bool triggerActive(test::TestDatabase& db, const QString& name)
{
    return db.scalar(QStringLiteral("SELECT COALESCE(RDB$TRIGGER_INACTIVE, 0) FROM RDB$TRIGGERS "
                                    "WHERE RDB$TRIGGER_NAME = ?"),
                     {name})
               .toInt()
        == 0;
}

TEST(ScoreTriggers, SwitchedOnAtStartWhereTheyExist)
{
    test::TestDatabase db;
    // Two of the three switched off (made as stand-ins where the database has none yet); the third left as it is.
    for (const QString& name : {QStringLiteral("TOTTRIG"), QStringLiteral("AFTER2")}) {
        const bool exists =
            db.scalar(QStringLiteral("SELECT COUNT(*) FROM RDB$TRIGGERS WHERE RDB$TRIGGER_NAME = ?"), {name}).toInt() > 0;
        const QString sql = exists ? QStringLiteral("ALTER TRIGGER %1 INACTIVE").arg(name)
                                   : QStringLiteral("CREATE TRIGGER %1 FOR LEAGPARAMS INACTIVE BEFORE INSERT AS "
                                                    "BEGIN END").arg(name);
        ASSERT_TRUE(db.exec(sql)) << db.lastError().toStdString();
    }
    // The commit puts the inactive state into the catalogue before the switch is tried.
    ASSERT_TRUE(db.dm().commitRetaining());
    ASSERT_FALSE(triggerActive(db, QStringLiteral("TOTTRIG")));

    QString error;
    ASSERT_TRUE(switchScoreTriggersOn(db.dm(), &error)) << error.toStdString();
    EXPECT_TRUE(triggerActive(db, QStringLiteral("TOTTRIG")));
    EXPECT_TRUE(triggerActive(db, QStringLiteral("AFTER2")));
}

// Another machine's start switching the same trigger on, not yet committed: a catalogue change fails at once where
// a row would be waited for. The switch waits for that commit instead of giving up after a few quick tries.
TEST(ScoreTriggers, SwitchingOnMeetsAnotherMachinesUncommittedSwitchAndWaitsForIt)
{
    test::TestDatabase db;
    ASSERT_TRUE(db.exec(QStringLiteral("ALTER TRIGGER TOTTRIG INACTIVE"))) << db.lastError().toStdString();
    ASSERT_TRUE(db.dm().commitRetaining());

    constexpr int kHeldMs = 1500;
    // The latch holds the main thread until the other connection has its uncommitted ALTER in
    // place, or has failed.
    std::latch held(1);
    QString otherError;
    std::unique_ptr<QThread> other(QThread::create([&] {
        TDM machine(QStringLiteral("other-machine"));
        if (!machine.open(db.file(), QStringLiteral("SYSDBA"), QString(), &otherError) ||
            !machine.exec(QStringLiteral("ALTER TRIGGER TOTTRIG ACTIVE"), {}, &otherError)) {
            // It is counted down on failure too, so held.wait cannot hang; the failure shows in
            // otherError.
            held.count_down();
            return;
        }
        held.count_down();
        // The change stays uncommitted for 1500 ms, so the switch succeeds only if it waits at
        // least that long.
        QThread::msleep(kHeldMs);
        machine.commitRetaining(&otherError);
        machine.close(&otherError);
    }));
    other->start();
    held.wait();
    ASSERT_TRUE(otherError.isEmpty()) << otherError.toStdString();

    QString error;
    EXPECT_TRUE(switchScoreTriggersOn(db.dm(), &error)) << error.toStdString();
    other->wait();
    EXPECT_TRUE(otherError.isEmpty()) << otherError.toStdString();
    ASSERT_TRUE(db.dm().commitRetaining());
    EXPECT_TRUE(triggerActive(db, QStringLiteral("TOTTRIG")));
}

TEST(ReportFolders, CreatedAndRememberedOnlyWhenNoneIsSet)
{
    test::TestHome home;
    SettingsFields fields;
    // lboarddir is set beforehand and must stay as it is, while the empty reportdir gets the
    // created folder.
    fields.lboarddir = QStringLiteral("/somewhere/else");
    QString error;
    ASSERT_TRUE(prepareReportFolders(fields, &error)) << error.toStdString();
    EXPECT_TRUE(QDir(paths::reportFolder()).exists());
    EXPECT_TRUE(QDir(paths::leaderBoardFolder()).exists());
    EXPECT_EQ(fields.reportdir, paths::reportFolder());
    EXPECT_EQ(fields.lboarddir, QStringLiteral("/somewhere/else"));
}

} // namespace

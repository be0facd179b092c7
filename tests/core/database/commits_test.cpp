/*
 * Tests how commits on the main connection pin or release the oldest snapshot the engine keeps,
 * and whether a second connection sees the committed work. The fixture seeds player 1, commits
 * retaining, then opens `other` on the same file. `oldestSnapshot` and `seenByOther` both read
 * through `other` after a hard commit there, so each read runs in a fresh transaction. Each test
 * notes `CURRENT_TRANSACTION` before its commits and compares the reported oldest snapshot against
 * it.
 */
#include "core/database/TDM.h"
#include "core/database/WriteUnit.h"
#include "tests/support/TestDatabase.h"

#include <gtest/gtest.h>

using namespace pinvale;

namespace {

// A second connection to the same file: what another reader sees, and the engine's view of the oldest snapshot
// still in use (row versions replaced after it are kept).
class Commits : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The row is committed before `other` opens, so every test starts with player 1 visible to
        // both connections.
        ASSERT_TRUE(db.exec(QStringLiteral("INSERT INTO PLAYERS (ID, PNAME) VALUES (1, 'Ann')")));
        ASSERT_TRUE(db.dm().commitRetaining());
        QString error;
        ASSERT_TRUE(other.open(db.file(), QStringLiteral("SYSDBA"), QString(), &error)) << error.toStdString();
    }

    qint64 currentTransaction()
    {
        // Taken at the start of a test, this is the mark the oldest snapshot is compared against.
        // After a renewing commit it must be larger.
        return db.scalar(QStringLiteral("SELECT CURRENT_TRANSACTION FROM RDB$DATABASE")).toLongLong();
    }

    // Read in a fresh transaction of the other connection each time.
    QVariant seenByOther(const QString& sql)
    {
        // Ending `other`'s previous transaction first means the read below cannot reuse an older
        // snapshot and miss commits made since the last call.
        other.hardCommit();
        return other.scalar(sql);
    }

    qint64 oldestSnapshot()
    {
        return seenByOther(QStringLiteral("SELECT MON$OLDEST_SNAPSHOT FROM MON$DATABASE")).toLongLong();
    }

    bool rename(const QString& name)
    {
        return db.exec(QStringLiteral("UPDATE PLAYERS SET PNAME = ? WHERE ID = 1"), {name});
    }

    test::TestDatabase db;
    TDM other{QStringLiteral("commits-other")};
};

TEST_F(Commits, RetainedCommitsKeepTheFirstSnapshotAndRenewingReleasesIt)
{
    // `first` belongs to the transaction that the following retaining commits carry forward.
    const qint64 first = currentTransaction();
    for (const char* name : {"Bea", "Cat", "Dot"}) {
        ASSERT_TRUE(rename(QString::fromLatin1(name)));
        ASSERT_TRUE(db.dm().commitRetaining());
    }
    // Three retaining commits later, the oldest snapshot must not have moved past `first`.
    EXPECT_LE(oldestSnapshot(), first) << "a retained transaction keeps every version replaced since it began";

    ASSERT_TRUE(rename(QStringLiteral("Eve")));
    // After the renewing commit, `db` runs in a new transaction, so `renewed` is larger and the
    // old snapshot is no longer held.
    ASSERT_TRUE(db.dm().commitRenewing());
    const qint64 renewed = currentTransaction();
    EXPECT_GT(renewed, first);
    EXPECT_GT(oldestSnapshot(), first) << "the versions replaced before the renewing commit can be cleaned up";
}

TEST_F(Commits, RenewingCommitSavesTheWorkAndTheConnectionWritesOn)
{
    ASSERT_TRUE(rename(QStringLiteral("Bea")));
    ASSERT_TRUE(db.dm().commitRenewing());
    EXPECT_EQ(seenByOther(QStringLiteral("SELECT PNAME FROM PLAYERS WHERE ID = 1")).toString(), QStringLiteral("Bea"));

    // After a renewing commit, the same connection must still be able to write and commit without
    // reopening.
    ASSERT_TRUE(rename(QStringLiteral("Cat"))) << db.lastError().toStdString();
    ASSERT_TRUE(db.dm().commitRetaining());
    EXPECT_EQ(seenByOther(QStringLiteral("SELECT PNAME FROM PLAYERS WHERE ID = 1")).toString(), QStringLiteral("Cat"));
}

TEST_F(Commits, AChangesUnitReleasesTheSnapshotRetainedBeforeIt)
{
    const qint64 first = currentTransaction();
    for (const char* name : {"Bea", "Cat"}) {
        ASSERT_TRUE(rename(QString::fromLatin1(name)));
        ASSERT_TRUE(db.dm().commitRetaining());
    }
    QString error;
    // The lambda ignores its error pointer; its returned bool, the rename result, decides whether
    // the unit succeeds.
    ASSERT_TRUE(runWriteUnit(db.dm(), [&](QString*) { return rename(QStringLiteral("Dot")); }, &error))
        << error.toStdString();
    EXPECT_GT(oldestSnapshot(), first) << "a unit's commit lets the versions its change replaced be cleaned up";
    EXPECT_EQ(seenByOther(QStringLiteral("SELECT PNAME FROM PLAYERS WHERE ID = 1")).toString(), QStringLiteral("Dot"));

    // After the unit, `db` keeps working with ordinary retaining commits.
    ASSERT_TRUE(rename(QStringLiteral("Eve"))) << db.lastError().toStdString();
    ASSERT_TRUE(db.dm().commitRetaining());
    EXPECT_EQ(seenByOther(QStringLiteral("SELECT PNAME FROM PLAYERS WHERE ID = 1")).toString(), QStringLiteral("Eve"));
}

} // namespace

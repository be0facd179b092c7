/*
 * Checks the row-reading calls of the TDM connection, how it closes, and how it opens a file
 * read-only. The fixture stores three players, Bob with an empty index. The tests read them
 * through rows, forEachRow, scalar, exec and execCounted, and expect every one of those calls to
 * report a failing select with the same text. Two close tests install a commit trigger that
 * refuses commits once this session sets a context flag. They then check that close still
 * disconnects, runs afterDisconnect and passes the error to its caller or, when none is given, to
 * closeFailed.
 */
#include "core/database/TDM.h"
#include "tests/support/TestDatabase.h"

#include <QSqlRecord>

#include <gtest/gtest.h>

using namespace pinvale;

namespace {

class RowReading : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Bob's index is a null double, so the empty-column check has a typed null to read back.
        const QVariantList players[] = {{1, QStringLiteral("Ann"), 8.5},
                                        {2, QStringLiteral("Bob"), QVariant(QMetaType::fromType<double>())},
                                        {3, QStringLiteral("Cid"), 20.0}};
        for (const QVariantList& player : players)
            ASSERT_TRUE(db.exec(QStringLiteral("INSERT INTO PLAYERS (ID, PNAME, HDCP) VALUES (?, ?, ?)"), player))
                << db.lastError().toStdString();
    }

    test::TestDatabase db;
};

TEST_F(RowReading, RowsComeWithBoundValuesAndNamedColumns)
{
    // ID >= 2 with ORDER BY ID gives Bob, then Cid.
    const auto found =
        db.dm().rows(QStringLiteral("SELECT ID, PNAME, HDCP FROM PLAYERS WHERE ID >= ? ORDER BY ID"), {2});
    ASSERT_TRUE(found.has_value());
    ASSERT_EQ(found->size(), 2);
    EXPECT_EQ(found->at(0).value(QStringLiteral("PNAME")).toString(), QStringLiteral("Bob"));
    // A null column must read as null, not as 0.0.
    EXPECT_TRUE(found->at(0).isNull(QStringLiteral("HDCP"))) << "an empty column stays empty";
    // value(0) reads by position, the first selected column, here Cid's ID 3.
    EXPECT_EQ(found->at(1).value(0).toInt(), 3);
    EXPECT_DOUBLE_EQ(found->at(1).value(QStringLiteral("HDCP")).toDouble(), 20.0);
}

TEST_F(RowReading, NoRowIsAnEmptyListNotAFailure)
{
    QString error;
    // No player has ID 99. Success here is an engaged optional with no rows, and the error text
    // stays empty.
    const auto found = db.dm().rows(QStringLiteral("SELECT ID FROM PLAYERS WHERE ID = ?"), {99}, &error);
    ASSERT_TRUE(found.has_value());
    EXPECT_TRUE(found->isEmpty());
    EXPECT_TRUE(error.isEmpty());
}

TEST_F(RowReading, PerRowCallStopsWhenTheFunctionSaysSo)
{
    QStringList seen;
    // The callback's return value says whether to go on. After Ann the list holds one name, so it
    // continues. After Bob it holds two and stops, so Cid is never read.
    const bool ok = db.dm().forEachRow(QStringLiteral("SELECT PNAME FROM PLAYERS ORDER BY ID"), {},
                                       [&seen](const QSqlRecord& row) {
                                           seen << row.value(0).toString();
                                           return seen.size() < 2;
                                       });
    EXPECT_TRUE(ok) << "stopping early is no failure";
    EXPECT_EQ(seen, QStringList({QStringLiteral("Ann"), QStringLiteral("Bob")}));
}

TEST_F(RowReading, AFailingSelectReportsAsExecAndScalarDo)
{
    // The same bad select goes through each reading call, so their error texts can be compared
    // with one another.
    const QString bad = QStringLiteral("SELECT NO_SUCH_COLUMN FROM PLAYERS WHERE ID = ?");
    QString fromExec, fromScalar, fromRows, fromEach;
    EXPECT_FALSE(db.dm().exec(bad, {1}, &fromExec));
    EXPECT_FALSE(db.dm().scalar(bad, {1}, &fromScalar).isValid());
    EXPECT_FALSE(db.dm().rows(bad, {1}, &fromRows).has_value());
    bool called = false;
    // The callback would set called; it must not run at all when the select itself fails.
    EXPECT_FALSE(db.dm().forEachRow(bad, {1}, [&called](const QSqlRecord&) { return called = true; }, &fromEach));
    EXPECT_FALSE(called);
    EXPECT_TRUE(fromExec.contains(QStringLiteral("NO_SUCH_COLUMN"))) << fromExec.toStdString();
    EXPECT_EQ(fromRows, fromExec);
    EXPECT_EQ(fromEach, fromExec);
    EXPECT_EQ(fromScalar, fromExec);
}

TEST_F(RowReading, CountedStatementTellsHowManyRowsChanged)
{
    // IDs 1 and 2 are below 3, so two rows go and the count is 2.
    EXPECT_EQ(db.dm().execCounted(QStringLiteral("DELETE FROM PLAYERS WHERE ID < ?"), {3}), std::optional<int>(2));
    QString error;
    // A failing statement gives no count at all, rather than 0.
    EXPECT_FALSE(db.dm().execCounted(QStringLiteral("DELETE FROM NO_SUCH_TABLE"), {}, &error).has_value());
    EXPECT_FALSE(error.isEmpty());
}

// A database trigger that refuses every commit once the session asks for it.
void refuseCommits(test::TestDatabase& db)
{
    // The exception gives the refused commit a text the tests can look for.
    ASSERT_TRUE(db.exec(QStringLiteral("CREATE EXCEPTION COMMIT_REFUSED 'commit refused for the test'")))
        << db.lastError().toStdString();
    // A database-wide ON TRANSACTION COMMIT trigger that refuses only when this session's
    // REFUSE_COMMIT context value is '1'. Other connections, and the commit just below, still go
    // through.
    ASSERT_TRUE(db.exec(QStringLiteral(
        "CREATE TRIGGER REFUSE_COMMIT ON TRANSACTION COMMIT AS BEGIN "
        "IF (RDB$GET_CONTEXT('USER_SESSION', 'REFUSE_COMMIT') = '1') THEN EXCEPTION COMMIT_REFUSED; END")))
        << db.lastError().toStdString();
    // Commits the exception and the trigger before the flag is set. Once it is set, every later
    // commit of this session is refused.
    ASSERT_TRUE(db.dm().commitRetaining());
    // RDB$SET_CONTEXT is called inside a select so that scalar can run it; the result only has to
    // be valid.
    ASSERT_TRUE(db.scalar(QStringLiteral("SELECT RDB$SET_CONTEXT('USER_SESSION', 'REFUSE_COMMIT', '1') "
                                         "FROM RDB$DATABASE")).isValid());
}

// Counts through a connection of its own, so the count shows what reached the file, not what the
// test's open transaction still sees.
int playerCountAfterReopening(const QString& file)
{
    TDM reopened(QStringLiteral("reopened"));
    QString error;
    EXPECT_TRUE(reopened.open(file, QStringLiteral("SYSDBA"), QString(), &error)) << error.toStdString();
    const int count = reopened.scalar(QStringLiteral("SELECT COUNT(*) FROM PLAYERS")).toInt();
    reopened.close();
    return count;
}

TEST_F(RowReading, CloseReportsARefusedCommitAndStillDisconnects)
{
    refuseCommits(db);
    // This delete lives only in the open transaction, which the refused commit must keep out of
    // the file.
    ASSERT_TRUE(db.exec(QStringLiteral("DELETE FROM PLAYERS")));
    bool copied = false;
    db.dm().afterDisconnect = [&copied] { copied = true; };
    QString error;
    // With an error pointer given, close returns false and puts the trigger's text there.
    EXPECT_FALSE(db.dm().close(&error));
    EXPECT_TRUE(error.contains(QStringLiteral("commit refused for the test"))) << error.toStdString();
    EXPECT_FALSE(db.dm().isOpen());
    EXPECT_TRUE(copied) << "the backup copy step still runs";
    // All three players are still in the file when it is reopened.
    EXPECT_EQ(playerCountAfterReopening(db.file()), 3) << "the refused work is not stored";
}

TEST_F(RowReading, CloseWithoutACallerReportsThroughTheHook)
{
    refuseCommits(db);
    QStringList heard;
    // No error pointer is passed to close below, so the refusal must arrive through closeFailed,
    // exactly once.
    db.dm().closeFailed = [&heard](const QString& text) { heard << text; };
    // Cleared so that nothing runs after this disconnect.
    db.dm().afterDisconnect = nullptr;
    db.dm().close();
    ASSERT_EQ(heard.size(), 1);
    EXPECT_TRUE(heard.first().contains(QStringLiteral("commit refused for the test")));
}

// A connection opened read-only reads as any other and has every write refused, also after a commit.
TEST_F(RowReading, ReadOnlyConnectionRefusesWrites)
{
    // The fixture's connection is closed so that the read-only one is the only connection open.
    db.close();
    TDM reader(QStringLiteral("reader"));
    QString error;
    ASSERT_TRUE(reader.openReadOnly(db.file(), QStringLiteral("SYSDBA"), QString(), &error)) << error.toStdString();
    EXPECT_EQ(reader.scalar(QStringLiteral("SELECT COUNT(*) FROM PLAYERS")).toInt(), 3);
    // The engine's refusal names read-only access.
    EXPECT_FALSE(reader.exec(QStringLiteral("DELETE FROM PLAYERS"), {}, &error));
    EXPECT_TRUE(error.contains(QStringLiteral("read-only"))) << error.toStdString();
    // A hard commit on the reader succeeds. The write after it must still be refused, so the
    // read-only mode outlives the transaction.
    EXPECT_TRUE(reader.hardCommit(&error)) << error.toStdString();
    EXPECT_FALSE(reader.exec(QStringLiteral("DELETE FROM PLAYERS")));
    reader.close();
    // The refused delete left all three players in the file.
    EXPECT_EQ(playerCountAfterReopening(db.file()), 3);
}

} // namespace


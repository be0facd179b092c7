/*
 * Checks the database objects ObjectInstaller installs and the tables TableCatalogue declares,
 * each test against a fresh TestDatabase. Every object text must be fully expanded and written as
 * CREATE OR ALTER, so installObjects can run again over a database that already holds them. The
 * makedb tool is started as a separate process to print one object's expanded text.
 */
#include "core/database/ObjectInstaller.h"
#include "core/database/TableCatalogue.h"
#include "tests/support/TestDatabase.h"

#include <QProcess>
#include <QSet>
#include <QSqlQuery>

#include <gtest/gtest.h>

using namespace pinvale;

TEST(ObjectInstaller, ListedObjectsAreUniqueAndExpanded)
{
    QSet<QString> names;
    for (const auto& object : databaseObjects()) {
        EXPECT_FALSE(names.contains(object.name)) << object.name.toStdString() << " listed twice";
        names.insert(object.name);
        // A brace left in a name, or a {{ left in a text, means the listing was not fully
        // expanded.
        EXPECT_FALSE(object.name.contains(u'{')) << object.name.toStdString();
        EXPECT_FALSE(object.text.contains(QStringLiteral("{{"))) << object.name.toStdString();
        EXPECT_TRUE(object.text.contains(QStringLiteral("CREATE OR ALTER"), Qt::CaseInsensitive))
            << object.name.toStdString() << " must install with CREATE OR ALTER";
    }
}

TEST(ObjectInstaller, NewDatabaseHoldsEveryListedObject)
{
    test::TestDatabase db;
    for (const auto& object : databaseObjects())
        EXPECT_TRUE(objectExists(db.dm(), object.kind, object.name)) << object.name.toStdString();
}

TEST(ObjectInstaller, ReinstallingEverythingSucceeds)
{
    test::TestDatabase db;
    QString error;
    // Passing no names is expected to reinstall every listed object, and this can succeed over the
    // existing ones only because each text is CREATE OR ALTER.
    EXPECT_TRUE(installObjects(db.dm(), {}, &error)) << error.toStdString();
}

TEST(ObjectInstaller, UnknownObjectIsNamedInTheError)
{
    test::TestDatabase db;
    QString error;
    // A name that is not listed makes the whole call return false, and that name must appear in
    // the error text.
    EXPECT_FALSE(installObjects(db.dm(), {QStringLiteral("NO_SUCH_PROC")}, &error));
    EXPECT_TRUE(error.contains(QStringLiteral("NO_SUCH_PROC")));
}

TEST(ObjectInstaller, MakedbPrintsTheExpandedStatementOfOneObject)
{
    QProcess makedb;
    // PINVALE_MAKEDB is the tool's path, given as a macro at build time. The lowercase skn3 must
    // find the object SKN3, so the lookup does not depend on case.
    makedb.start(QStringLiteral(PINVALE_MAKEDB), {QStringLiteral("--expand"), QStringLiteral("skn3")});
    // The 30000 ms limit makes a hung tool fail the assertion instead of stalling the suite.
    ASSERT_TRUE(makedb.waitForFinished(30000));
    EXPECT_EQ(makedb.exitCode(), 0) << makedb.readAllStandardError().toStdString();
    const QString printed = QString::fromUtf8(makedb.readAllStandardOutput());
    // Standard output must be the object's text exactly, followed by one newline.
    EXPECT_EQ(printed.toStdString(), (databaseObject(QStringLiteral("SKN3")).text + u'\n').toStdString());

    // The same QProcess is started again once the first run has finished. An unknown name must
    // give exit code 1, nothing on standard output, and the name on standard error.
    makedb.start(QStringLiteral(PINVALE_MAKEDB), {QStringLiteral("--expand"), QStringLiteral("NO_SUCH_PROC")});
    ASSERT_TRUE(makedb.waitForFinished(30000));
    EXPECT_EQ(makedb.exitCode(), 1);
    EXPECT_TRUE(makedb.readAllStandardOutput().isEmpty());
    EXPECT_TRUE(makedb.readAllStandardError().contains("NO_SUCH_PROC"));
}

TEST(TableCatalogue, NewDatabaseHasEveryTableButRoster)
{
    test::TestDatabase db;
    // declaredColumns yields each table and column pair; each one must exist in the new database.
    for (const auto& [table, column] : test::declaredColumns())
        EXPECT_TRUE(columnExists(db.dm(), table, column)) << table.toStdString() << "." << column.toStdString();
    // ROSTER is absent from tableNames, yet the query on the server's relation catalogue must
    // still find a ROSTER table in the new database.
    EXPECT_FALSE(tableNames().contains(QStringLiteral("ROSTER"))) << "ROSTER comes with the upgrade";
    EXPECT_TRUE(db.scalar(QStringLiteral("SELECT 1 FROM RDB$RELATIONS WHERE RDB$RELATION_NAME = 'ROSTER'")).isValid());
    EXPECT_TRUE(columnExists(db.dm(), QStringLiteral("LEAGPARAMS"), QStringLiteral("ABCOFFLOW")));
}

TEST(TableCatalogue, ColumnWidthsHoldWhatTheScreensWrite)
{
    test::TestDatabase db;
    struct Width
    {
        const char* table;
        const char* column;
        int length;
    };
    for (const Width& w : {Width{"SCORES", "ZNAME", 32}, Width{"REGISTRY", "SCORED1", 90}, Width{"REGISTRY", "SCORED2", 90},
                           Width{"RESULTS", "NAME", 99}, Width{"FACILITY", "BLIP1", 90},
                           Width{"PLAYERS", "EMAILADDRESS", 80}, Width{"REGISTRY", "LBOARDDIR", 80}}) {
        // CHARACTER_LENGTH counts characters rather than bytes, so it compares directly with the
        // text lengths the screens write.
        const QVariant length = db.scalar(
            QStringLiteral("SELECT F.RDB$CHARACTER_LENGTH FROM RDB$RELATION_FIELDS R "
                           "JOIN RDB$FIELDS F ON F.RDB$FIELD_NAME = R.RDB$FIELD_SOURCE "
                           "WHERE R.RDB$RELATION_NAME = ? AND R.RDB$FIELD_NAME = ?"),
            {QString::fromLatin1(w.table), QString::fromLatin1(w.column)});
        EXPECT_EQ(length.toInt(), w.length) << w.table << "." << w.column;
    }
}

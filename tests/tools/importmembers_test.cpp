/*
 * Runs the import-members tool on member files written beside a test database and checks its
 * printed result list, the rows it leaves stored, and its messages and exit codes. The database
 * file is handed to the tool closed, so the tool opens it itself. Where stored rows matter, the
 * test reopens the file through a connection of its own after the tool has exited.
 */
#include "core/database/DatabaseLogin.h"
#include "tests/support/FullDisk.h"
#include "tests/support/SqlRows.h"
#include "tests/tools/ToolRun.h"
#include "tests/tools/ToolSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace pinvale::test {

namespace {

QString writeFile(const QString& folder, const QString& name, const QByteArray& bytes)
{
    const QString path = QDir(folder).filePath(name);
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    return path;
}

// A member file of `count` new members, one per line.
QByteArray manyMembers(int count)
{
    QByteArray file;
    // Line i gives number i, last name Member i and handicap 12.4, with CRLF endings, so no two
    // lines name the same member.
    for (int i = 1; i <= count; ++i)
        file += QByteArray::number(i) + ",Member" + QByteArray::number(i) + ",Pat,M,12.4,GH" + QByteArray::number(i) +
                "\r\n";
    return file;
}

int storedMembers(const QString& dbFile)
{
    // Counts the PLAYERS rows through a connection of its own, opened after the tool has exited.
    TDM dm(QStringLiteral("counting"));
    QString error;
    EXPECT_TRUE(tools::openDatabase(dm, dbFile, true, &error)) << error.toStdString();
    const int stored = dm.scalar(QStringLiteral("SELECT COUNT(*) FROM PLAYERS")).toInt();
    dm.close();
    return stored;
}

} // namespace

TEST(ImportMembersTool, APlusHandicapIsStoredAsTheNegativeIndex)
{
    TestDatabase db;
    const QString dbFile = db.file();
    db.close();
    const QString file = writeFile(db.home().path(), "members.csv", "101,Anderson,Paul,M,+1.2,GH101\r\n");
    const ToolRun run = runTool(PINVALE_TOOL_import_members, {dbFile, file});
    ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
    TDM dm(QStringLiteral("reading"));
    QString error;
    ASSERT_TRUE(tools::openDatabase(dm, dbFile, true, &error)) << error.toStdString();
    EXPECT_DOUBLE_EQ(dm.scalar(QStringLiteral("SELECT HDCP FROM PLAYERS WHERE LNAME = 'Anderson'")).toDouble(), -1.2);
}

TEST(ImportMembersTool, ADatabaseOnAFullDiskStopsTheImportWhichSaysHowManyWereStoredAndFails)
{
    const qint64 databaseSize = QFileInfo(templateDatabase()).size();
    // The disk holds the copied database and 4 MiB more; where it cannot be mounted the test is
    // skipped, not failed.
    FullDisk disk(databaseSize + 4 * 1024 * 1024);
    if (!disk.mounted())
        GTEST_SKIP() << disk.skipReason().toStdString();
    TestHome home;
    const QString dbFile = QDir(disk.path()).filePath("VORL.gdb");
    ASSERT_TRUE(QFile::copy(templateDatabase(), dbFile));
    QFile::setPermissions(dbFile, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    // 30000 members are more than the remaining space can take, so the import must stop part-way.
    constexpr int kLines = 30000;
    const QString file = writeFile(home.path(), "members.csv", manyMembers(kLines));
    ASSERT_TRUE(disk.fill(192 * 1024));

    const ToolRun run = runTool(PINVALE_TOOL_import_members, {dbFile, file});
    EXPECT_NE(run.exitCode, 0);
    EXPECT_TRUE(run.lines.isEmpty()) << "no result list as though the import had run";
    // \2 repeats the stored count as the added count and \1 repeats the line number, so the
    // message must agree with itself.
    const QRegularExpressionMatch said =
        QRegularExpression("The import stopped at line (\\d+), which could not be written to the database: .+\\. "
                           "(\\d+) members were stored \\(\\2 added, 0 updated\\); line \\1 and the (\\d+) lines after "
                           "it were not imported\\.")
            .match(run.errors);
    ASSERT_TRUE(said.hasMatch()) << run.errors.toStdString();
    EXPECT_EQ(run.errors.count("could not be written"), 1) << "said once, not per line";
    const int stopped = said.captured(1).toInt();
    const int stored = said.captured(2).toInt();
    EXPECT_GT(stored, 0);
    EXPECT_EQ(stopped, stored + 1);
    EXPECT_EQ(said.captured(3).toInt(), kLines - stopped);

    // Space is freed before the database is reopened to count its rows.
    disk.empty();
    EXPECT_EQ(storedMembers(dbFile), stored) << "what it says is stored is stored";
}

TEST(ImportMembersTool, ImportsTheFileAndPrintsTheResultList)
{
    TestDatabase db;
    const QString dbFile = db.file();
    db.close(); // the tool opens the file itself
    // The second line leaves its first and last fields empty and gives "f" in lowercase; both
    // lines must still be added.
    const QString file = writeFile(db.home().path(), "members.csv", "101,Smith,Al,M,12.4,555\r\n,Jones,Bea,f,3.0,\r\n");

    const ToolRun run = runTool(PINVALE_TOOL_import_members, {dbFile, file});
    EXPECT_EQ(run.exitCode, 0) << run.errors.toStdString();
    ASSERT_GE(run.lines.size(), 5);
    EXPECT_EQ(run.lines[0], "kind,text");
    EXPECT_TRUE(run.lines[1].startsWith("heading,\"File Import Complete.  2 players were added.")) << run.lines[1].toStdString();
    EXPECT_TRUE(run.lines.contains("added,2"));
    EXPECT_TRUE(run.lines.contains("lines read,2"));
    // One result line for each member line.
    EXPECT_EQ(run.lines.filter(QRegularExpression("^result,")).size(), 2);

    // The rows are stored: a second run updates them.
    const ToolRun again = runTool(PINVALE_TOOL_import_members, {dbFile, file});
    EXPECT_TRUE(again.lines.contains("updated,2")) << again.lines.join("\n").toStdString();
}

TEST(ImportMembersTool, ErrorsNameWhatIsWrong)
{
    TestDatabase db;
    const QString dbFile = db.file();
    db.close();
    const QString malformed = writeFile(db.home().path(), "bad.csv", "101,\"Smith,Al,M\r\n");

    struct Case {
        QStringList arguments;
        int exitCode;
        const char* says;
    };
    // Only the missing database gives exit code 2, the database error; the usage, a missing member
    // file and an unclosed quote give 1.
    const Case cases[] = {
        {{dbFile}, 1, "usage"},
        {{db.home().path() + "/missing.gdb", malformed}, 2, "missing.gdb"},
        {{dbFile, db.home().path() + "/none.csv"}, 1, "none.csv"},
        {{dbFile, malformed}, 1, "not closed"},
    };
    for (const Case& c : cases) {
        const ToolRun run = runTool(PINVALE_TOOL_import_members, c.arguments);
        EXPECT_EQ(run.exitCode, c.exitCode) << c.says << ": " << run.errors.toStdString();
        EXPECT_TRUE(run.errors.contains(c.says)) << run.errors.toStdString();
        EXPECT_TRUE(run.lines.isEmpty());
    }
}

} // namespace pinvale::test

#include "tests/support/SqlRows.h"
#include "tests/tools/ToolRun.h"

#include <QDir>
#include <QFile>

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

} // namespace

TEST(ImportMembersTool, ImportsTheFileAndPrintsTheResultList)
{
    TestDatabase db;
    const QString dbFile = db.file();
    db.close(); // the tool opens the file itself
    const QString file = writeFile(db.home().path(), "members.csv", "101,Smith,Al,M,12.4,555\r\n,Jones,Bea,f,3.0,\r\n");

    const ToolRun run = runTool(PINVALE_TOOL_import_members, {dbFile, file});
    EXPECT_EQ(run.exitCode, 0) << run.errors.toStdString();
    ASSERT_GE(run.lines.size(), 5);
    EXPECT_EQ(run.lines[0], "kind,text");
    EXPECT_TRUE(run.lines[1].startsWith("heading,\"File Import Complete.  2 players were added.")) << run.lines[1].toStdString();
    EXPECT_TRUE(run.lines.contains("added,2"));
    EXPECT_TRUE(run.lines.contains("lines read,2"));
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

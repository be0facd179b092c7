// The import dialog offscreen in both modes, driven as a user would through its buttons and file choices.
#include "core/util/AppPaths.h"
#include "members/import/MemberImportArea.h"
#include "members/import/TImportform.h"
#include "core/database/DatabaseLogin.h"
#include "tests/members/MemberRows.h"
#include "tests/support/FullDisk.h"
#include "tests/support/ScreenHarness.h"
#include "tests/support/UserActions.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>

#include <gtest/gtest.h>

namespace pinvale {
namespace {

// Records the entries the players screen would add.
class RecordingAdder : public EntryAdder
{
public:
    // Records each entry as "id name team/capt". Returning no message lets the import count the
    // entry as added.
    std::optional<QString> add_plyr(int plyerid, const QString& zname, int, double, int team_no, int capt, bool,
                                    bool, const QString&, int, int, int) override
    {
        added << QStringLiteral("%1 %2 %3/%4").arg(plyerid).arg(zname).arg(team_no).arg(capt);
        return std::nullopt;
    }
    QStringList added;
};

class ImportScreen : public ::testing::Test
{
protected:
    // Finds the dialog's controls by their object names.
    QPushButton* button(const char* name) { return harness.control<QPushButton>(QString::fromLatin1(name)); }
    QString heading() { return harness.control<QLabel>(QStringLiteral("HeadLabel"))->text(); }
    QListWidget* results() { return harness.control<QListWidget>(QStringLiteral("ResultList")); }
    QPlainTextEdit* fileView() { return harness.control<QPlainTextEdit>(QStringLiteral("FileView")); }
    QStringList listed()
    {
        QStringList lines;
        for (int i = 0; i < results()->count(); ++i)
            lines << results()->item(i)->text();
        return lines;
    }
    QString writeFile(const QString& name, const QByteArray& content)
    {
        // The file is written under the test database's home. QFile closes at the end of this
        // scope, before the dialog reads it.
        const QString path = QDir(harness.database().home().path()).filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
        return path;
    }
    void choose(const QString& path)
    {
        // The path is queued as the answer to the next file prompt, which the file select button
        // then takes.
        harness.prompts().files.push_back(path);
        button("fileselectbtn")->click();
    }
    int members() { return harness.database().scalar(QStringLiteral("SELECT COUNT(*) FROM PLAYERS")).toInt(); }

    test::ScreenHarness harness;
};

// As a spreadsheet saves it: a byte order mark, CRLF, quoted names with commas, empty trailing cells, empty rows.
const QByteArray kSpreadsheetFile = "\xEF\xBB\xBF" "101,\"Smith, Jr\",Al,M,12.4,\r\n"
                                    "102,M\xC3\xBCller,J\xC3\xB6rg,F,,\r\n"
                                    ",,,,,\r\n"
                                    "103,Brown,Cy,Male,3.1,US55\r\n";

TEST_F(ImportScreen, MemberImportFromASpreadsheetFile)
{
    harness.open<TImportform>(ImportOptions{});
    EXPECT_EQ(heading(), "Import members from a comma-delimited file");
    EXPECT_EQ(harness.control<QLabel>(QStringLiteral("StructLabel"))->text(),
              "File Structure\n\n     member num,last name,first name,gender,hdcp index,hdcp sys num ");
    EXPECT_FALSE(button("importbtn")->isEnabled());
    EXPECT_FALSE(button("exportbtn")->isEnabled()); // nobody to export yet

    const QString path = writeFile("members.csv", kSpreadsheetFile);
    choose(path);
    // The file chooser opens at the user's home folder.
    EXPECT_EQ(harness.prompts().openFolders, QStringList{QDir::homePath()}) << "the file choice starts at home";
    EXPECT_EQ(heading(), "You have chosen to import " + path +
                             ".  If this is not correct, please chose another, otherwise select the import button.");
    EXPECT_TRUE(fileView()->isVisible());
    EXPECT_TRUE(fileView()->toPlainText().contains(QString::fromUtf8("Müller")));
    ASSERT_TRUE(button("importbtn")->isEnabled());

    button("importbtn")->click();
    // The byte order mark is not counted as a line. Of the four lines read, only the row of commas
    // is skipped.
    EXPECT_EQ(heading(), "File Import Complete.  3 players were added. 0 players were updated.  0 errors in the "
                         "file.  4 lines read, 1 skipped.");
    EXPECT_TRUE(results()->isVisible());
    EXPECT_FALSE(fileView()->isVisible());
    // A quoted name keeps its comma.
    EXPECT_EQ(listed(), QStringList({"Added: Al Smith, Jr", QString::fromUtf8("Added: Jörg Müller"), "Added: Cy Brown"}));
    EXPECT_EQ(members(), 3);
    // A copy of the imported file is kept at the players import copy path.
    EXPECT_TRUE(QFile::exists(paths::playersImportCopy()));
    // Export becomes possible as soon as there is a member.
    EXPECT_TRUE(button("exportbtn")->isEnabled());
    harness.savePng(QStringLiteral("import-members"));

    // The same file again updates the indexes that are given and adds nobody.
    button("importbtn")->click();
    EXPECT_EQ(members(), 3);
    // On the second import Smith and Brown are updated, while Müller has no index and is only
    // skipped, hence 2 updated.
    EXPECT_TRUE(heading().startsWith("File Import Complete.  0 players were added. 2 players were updated."))
        << heading().toStdString();
}

TEST_F(ImportScreen, MalformedFileShowsTheLineAndChangesNothing)
{
    test::addPlayer(harness.database(), 1, QStringLiteral("Known"), QStringLiteral("Kim"), QStringLiteral("M"));
    harness.open<TImportform>(ImportOptions{});
    choose(writeFile("bad.txt", "1,Known,Kim,M,5\r\n2,\"New,Ned,M,4\r\n"));
    button("importbtn")->click();
    // The file view stays visible so the user can find the named line.
    EXPECT_EQ(heading(), "File is not formatted correctly!  1 errors found.  Line 2: a quoted field is not closed.");
    EXPECT_TRUE(fileView()->isVisible());
    EXPECT_EQ(members(), 1);
    EXPECT_TRUE(harness.database().scalar(QStringLiteral("SELECT HDCP FROM PLAYERS")).isNull());
}

TEST_F(ImportScreen, FilesThatCannotBeReadAreNamed)
{
    harness.open<TImportform>(ImportOptions{});
    // One byte over kLargestImportFile is refused when the file is chosen. The message gives the
    // size in bytes, and import stays disabled.
    const QString large = writeFile("large.csv", QByteArray(kLargestImportFile + 1, 'x'));
    choose(large);
    ASSERT_EQ(harness.prompts().errors.size(), 1);
    EXPECT_TRUE(harness.prompts().errors[0].contains(QString::number(kLargestImportFile + 1)));
    EXPECT_FALSE(button("importbtn")->isEnabled());

    // Chosen, then gone before the import.
    const QString vanishing = writeFile("gone.csv", "1,A,B,M,1\r\n");
    choose(vanishing);
    QFile::remove(vanishing);
    // The file is read again at import, so its removal after the choice shows up as an error
    // naming the path.
    button("importbtn")->click();
    ASSERT_EQ(harness.prompts().errors.size(), 2);
    EXPECT_TRUE(harness.prompts().errors[1].contains(vanishing)) << harness.prompts().errors[1].toStdString();
    EXPECT_EQ(members(), 0);
}

TEST_F(ImportScreen, ExportReportsSuccessOnlyForAWrittenFile)
{
    test::addPlayer(harness.database(), 1, QStringLiteral("Lee"), QStringLiteral("Ann"), QStringLiteral("F"));
    harness.open<TImportform>(ImportOptions{});
    ASSERT_TRUE(button("exportbtn")->isEnabled());

    // The export target lies under a plain file, so it cannot be written.
    const QString blocked = writeFile("plain", "") + "/player.txt"; // a file where a folder should be
    harness.prompts().files.push_back(blocked);
    button("exportbtn")->click();
    // The save prompt offers player.txt under the title "Export Player File".
    ASSERT_EQ(harness.prompts().saveRequests.size(), 1);
    EXPECT_EQ(harness.prompts().saveRequests[0].title, "Export Player File");
    EXPECT_EQ(harness.prompts().saveRequests[0].fileName, "player.txt");
    ASSERT_EQ(harness.prompts().errors.size(), 1);
    EXPECT_TRUE(harness.prompts().errors[0].contains(blocked));
    // A failed write shows only the error, never the success message.
    EXPECT_FALSE(harness.prompts().shown.join('\n').contains("successfully created"));

    const QString good = QDir(harness.database().home().path()).filePath("player.txt");
    harness.prompts().files.push_back(good);
    button("exportbtn")->click();
    EXPECT_TRUE(harness.prompts().shown.contains("Membership file " + good + " successfully created."));
    EXPECT_TRUE(QFile::exists(good));
}

TEST_F(ImportScreen, TournamentImportRunsOnceAndRepaintsThePlayersScreen)
{
    RecordingAdder adder;
    int repaints = 0;
    ImportOptions options;
    // Tournament mode reads a score file into SCORES for the given field, handing each player to
    // the adder instead of writing PLAYERS.
    options.gfilename = QStringLiteral("score.txt");
    options.dbtablename = QStringLiteral("SCORES");
    options.tournament = true;
    options.fromchoo = true;
    options.field = {TournamentKey{QDate(2026, 5, 1), 1}, 0, 2, false, &adder};
    // Only calls with status 0 and id 0 are counted.
    options.repaintgrids = [&repaints](int status, int pid) { repaints += status == 0 && pid == 0; };
    TImportform& screen = harness.open<TImportform>(options);
    EXPECT_EQ(heading(), "Import players from a comma-delimited file");
    EXPECT_TRUE(harness.control<QLabel>(QStringLiteral("StructLabel"))->text().endsWith(
        "team num,last name,first name,hdcp index,member num "));

    // The first line is a heading. The three players carry no index or member number.
    choose(writeFile("field.csv", "Team,Last,First,Index,Member\r\n7,Ab,Al,,\r\n7,Bc,Bo,,\r\n9,Cd,Cy,,\r\n"));
    button("importbtn")->click();
    // Ids are numbered from 90001 in file order, and names are given as "last, first". File teams
    // 7 and 9 become teams 1 and 2 in order of appearance. Within team 1 the adder receives 1 for
    // the first player and 10 for the second.
    EXPECT_EQ(adder.added, QStringList({"90001 Ab, Al 1/1", "90002 Bc, Bo 1/10", "90003 Cd, Cy 2/1"}));
    EXPECT_EQ(heading(), "File Import Complete.  3 players were added. 0 errors in the file.  4 lines read, 1 skipped.");
    EXPECT_TRUE(QFile::exists(paths::scoresImportCopy()));
    // Import is disabled after one run.
    EXPECT_FALSE(button("importbtn")->isEnabled()); // its ids and team numbers are spent
    harness.savePng(QStringLiteral("import-field"));

    screen.close();
    // Closing the dialog calls repaintgrids once with 0 and 0.
    EXPECT_EQ(repaints, 1);
}

TEST(ImportScreenOnAFullDisk, TheImportStopsAtTheFirstLineTheDatabaseCannotTakeAndSaysHowManyWereStored)
{
    // The disk has room for the template database plus 4 MiB. The test is skipped where it cannot
    // be mounted.
    test::FullDisk disk(QFileInfo(test::templateDatabase()).size() + 4 * 1024 * 1024);
    if (!disk.mounted())
        GTEST_SKIP() << disk.skipReason().toStdString();
    const QString dbFile = QDir(disk.path()).filePath("VORL.gdb");
    ASSERT_TRUE(QFile::copy(test::templateDatabase(), dbFile));
    QFile::setPermissions(dbFile, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    test::ScreenHarness harness(dbFile, test::embeddedLogin().admin);
    QByteArray lines;
    constexpr int kLines = 30000;
    for (int i = 1; i <= kLines; ++i)
        lines += QByteArray::number(i) + ",Member" + QByteArray::number(i) + ",Pat,M,+1.2,\r\n";
    const QString path = QDir(harness.database().home().path()).filePath("members.csv");
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(lines);
    }
    harness.open<TImportform>(ImportOptions{});
    // The disk is filled only after the screen is open, leaving 192 KiB.
    ASSERT_TRUE(disk.fill(192 * 1024));

    harness.prompts().files.push_back(path);
    ASSERT_TRUE(test::clickOn(harness.control<QPushButton>(QStringLiteral("fileselectbtn"))));
    ASSERT_TRUE(test::clickOn(harness.control<QPushButton>(QStringLiteral("importbtn"))));
    const QString heading = harness.control<QLabel>(QStringLiteral("HeadLabel"))->text();
    const QRegularExpressionMatch said =
        QRegularExpression("^The import stopped at line (\\d+): the database could not be written\\.  (\\d+) members "
                           "were stored\\.$")
            .match(heading);
    ASSERT_TRUE(said.hasMatch()) << heading.toStdString();
    ASSERT_EQ(harness.prompts().errors.size(), 1) << "the whole reason in a box";
    EXPECT_TRUE(harness.prompts().errors[0].contains(QStringLiteral("No space left on device")))
        << harness.prompts().errors[0].toStdString();
    // A single error box gives the system's reason and the same stored count as the heading.
    EXPECT_TRUE(harness.prompts().errors[0].contains(QStringLiteral("%1 members were stored").arg(said.captured(2))));
    const int stored = said.captured(2).toInt();
    EXPECT_GT(stored, 0);
    auto* results = harness.control<QListWidget>(QStringLiteral("ResultList"));
    // The result list has one line per stored member, and the refused line adds none.
    EXPECT_EQ(results->count(), stored) << "one line per member stored, none per line refused";
    harness.savePng(QStringLiteral("import-full-disk"));
    // Space is freed before the database is queried again.
    disk.empty();
    EXPECT_EQ(harness.database().scalar(QStringLiteral("SELECT COUNT(*) FROM PLAYERS")).toInt(), stored);
    EXPECT_DOUBLE_EQ(harness.database().scalar(QStringLiteral("SELECT MIN(HDCP) FROM PLAYERS")).toDouble(), -1.2)
        << "a plus handicap is the negative index";
}

TEST_F(ImportScreen, MembershipScreenOpensTheMemberImport)
{
    // Registering the area lets the shell open the member import by its area id. It then opens in
    // member mode, not tournament mode.
    registerMemberImportArea();
    QWidget* screen = harness.openArea(Area::MemberImport);
    ASSERT_NE(qobject_cast<TImportform*>(screen), nullptr);
    EXPECT_FALSE(static_cast<TImportform*>(screen)->session().options().tournament);
    EXPECT_EQ(screen->windowTitle(), "Import Data");
}

} // namespace
} // namespace pinvale

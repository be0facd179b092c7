// The member import and export: what is added, updated, refused and written.
#include "members/import/MemberFileExport.h"
#include "members/import/MemberFileImport.h"
#include "tests/members/MemberRows.h"

#include <QDir>
#include <QFile>
#include <QLocale>

#include <gtest/gtest.h>

namespace pinvale {
namespace {

// Reads the columns the import writes, ordered by ID, so that index 0 is the lowest id and two
// databases can be compared row for row.
QList<QVariantMap> players(test::TestDatabase& db)
{
    return test::rows(db, QStringLiteral("SELECT ID, MEMBER, PNAME, FNAME, LNAME, GENDER, FEMALE, HDCP, USGATAG, "
                                         "DELETED FROM PLAYERS ORDER BY ID"));
}

TEST(MemberImport, SameFileTwiceUpdatesAndAddsNobody)
{
    test::TestDatabase db;
    // Smith has all six fields. Jones has an empty member number, a lower-case gender and an empty
    // tag. Brown has an empty index and an empty tag. Each line ends in CRLF.
    const QByteArray file = "101,Smith,Al,M,12.4,555\r\n,Jones,Bea,f,3.0,\r\nX7,Brown,Cy,M,,\r\n";
    const ImportOutcome first = importMembers(db.dm(), file);
    EXPECT_EQ(first.added, 3);
    EXPECT_EQ(first.errors, 0);
    const QList<QVariantMap> stored = players(db);
    ASSERT_EQ(stored.size(), 3);
    // PNAME is built as "last, first" from the two name fields.
    EXPECT_EQ(stored[0]["PNAME"], "Smith, Al");
    EXPECT_EQ(stored[1]["GENDER"], "F");
    // The gender letter is stored upper-cased, and FEMALE is set to 1 for F.
    EXPECT_EQ(stored[1]["FEMALE"], 1);
    EXPECT_EQ(stored[1]["MEMBER"].toString(), QString()); // an empty member number stays empty
    EXPECT_TRUE(stored[2]["HDCP"].isNull());

    // Jones's index is moved to 30 and the member number is set to NULL. The second import must
    // still find the row and must write the file's index back.
    test::run(db, QStringLiteral("UPDATE PLAYERS SET HDCP = 30, MEMBER = NULL WHERE LNAME = 'Jones'"));
    const ImportOutcome second = importMembers(db.dm(), file.toLower()); // case does not matter
    EXPECT_EQ(second.added, 0);
    EXPECT_EQ(second.updated, 2);
    EXPECT_EQ(second.skipped, 1); // Brown has no index: left as it is
    // Result lines give the name as it is spelled in the file being read, first name then last,
    // and not as it is stored.
    EXPECT_EQ(second.lines,
              QStringList({"Updated: al smith", "Updated: bea jones", "Skipped: cy brown - no index given"}));
    EXPECT_EQ(players(db).size(), 3);
    // The file's 3.0 has replaced the 30 set above.
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT HDCP FROM PLAYERS WHERE LNAME = 'Jones'")).toDouble(), 3.0);
}

TEST(MemberImport, RepeatedLineUpdatesTheMemberJustAdded)
{
    test::TestDatabase db;
    // The second line matches the row the first line inserted in the same run, so the later index
    // of 11 is the one kept.
    const ImportOutcome outcome = importMembers(db.dm(), "1,Smith,Al,M,10\n1,Smith,Al,M,11\n");
    EXPECT_EQ(outcome.added, 1);
    EXPECT_EQ(outcome.updated, 1);
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT HDCP FROM PLAYERS")).toDouble(), 11.0);
}

TEST(MemberImport, BlankLinesAreSkippedAndLaterLinesImported)
{
    test::TestDatabase db;
    // Both the empty line and the line of bare commas count as read and as skipped. That makes 4
    // lines read, with 2 skipped.
    const ImportOutcome outcome = importMembers(db.dm(), "1,Smith,Al,M,10\n\n,,,,,\n2,Jones,Bea,F,5\n");
    EXPECT_EQ(outcome.added, 2);
    EXPECT_EQ(outcome.linesRead, 4);
    EXPECT_EQ(outcome.skipped, 2);
    // heading(true) puts the counts into this fixed sentence, double spaces included.
    EXPECT_EQ(outcome.heading(true), "File Import Complete.  2 players were added. 0 players were updated.  "
                                     "0 errors in the file.  4 lines read, 2 skipped.");
}

// One table row. name becomes the test's suffix, line is the import line under test, listed is the
// result line expected for it, and stored says whether it should reach PLAYERS.
struct LineCase
{
    const char* name;
    QByteArray line;
    QString listed;
    bool stored;
};

class MemberImportLine : public ::testing::TestWithParam<LineCase>
{
};

TEST_P(MemberImportLine, IsStoredOrListedAsAnError)
{
    test::TestDatabase db;
    // Member 1 with index 8.5 lets each case check that a refused update leaves an existing row
    // untouched.
    test::addPlayer(db, 1, QStringLiteral("Known"), QStringLiteral("Kim"), QStringLiteral("M"));
    test::run(db, QStringLiteral("UPDATE PLAYERS SET HDCP = 8.5"));
    // A valid line follows each case line, so every case also proves that one bad line does not
    // stop the lines after it.
    const ImportOutcome outcome = importMembers(db.dm(), GetParam().line + "\n9,Later,Lee,M,1\n");
    ASSERT_EQ(outcome.lines.size(), 2);
    EXPECT_EQ(outcome.lines[0], GetParam().listed);
    EXPECT_EQ(outcome.errors, GetParam().stored ? 0 : 1);
    EXPECT_EQ(outcome.lines[1], "Added: Lee Later");
    // The count includes Known. It is 3 when both imported lines are stored and 2 when only Lee
    // Later is.
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT COUNT(*) FROM PLAYERS")).toInt(), GetParam().stored ? 3 : 2);
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT HDCP FROM PLAYERS WHERE ID = 1")).toDouble(), 8.5);
}

INSTANTIATE_TEST_SUITE_P(
    Table, MemberImportLine,
    ::testing::Values(
        LineCase{"gender_word", "5,Smith,Al,male,3", "Added: Al Smith", true},
        LineCase{"gender_missing", "5,Smith,Al,,3", "ERROR Adding: Al Smith - the gender \"\" is neither M nor F",
                 false},
        LineCase{"gender_other", "5,Smith,Al,X,3", "ERROR Adding: Al Smith - the gender \"X\" is neither M nor F",
                 false},
        LineCase{"index_text", "5,Smith,Al,M,abc",
                 "ERROR Adding: Al Smith - the index \"abc\" is not a number from -9.0 to 45.0", false},
        LineCase{"index_too_high", "5,Smith,Al,M,45.1",
                 "ERROR Adding: Al Smith - the index \"45.1\" is not a number from -9.0 to 45.0", false},
        LineCase{"index_of_known_member_is_text", "1,Known,Kim,M,n/a",
                 "ERROR Updating: Kim Known - the index \"n/a\" is not a number from -9.0 to 45.0", false},
        LineCase{"index_plus_negative", "5,Smith,Al,F,-9.0", "Added: Al Smith", true},
        LineCase{"name_too_long", "5,Abcdefghijklmnop,Al,M,3",
                 "ERROR Adding: Al Abcdefghijklmnop - the last name \"Abcdefghijklmnop\" is longer than 15 "
                 "characters",
                 false},
        LineCase{"name_of_fifteen_characters_outside_the_basic_plane", "5,😀😀😀😀😀😀😀😀😀😀😀😀😀😀😀,Al,M,3", "Added: Al 😀😀😀😀😀😀😀😀😀😀😀😀😀😀😀", true},
        LineCase{"name_of_sixteen_characters_outside_the_basic_plane", "5,😀😀😀😀😀😀😀😀😀😀😀😀😀😀😀😀,Al,M,3",
                 "ERROR Adding: Al 😀😀😀😀😀😀😀😀😀😀😀😀😀😀😀😀 - the last name \"😀😀😀😀😀😀😀😀😀😀😀😀😀😀😀😀\" is longer than 15 characters", false},
        LineCase{"member_number_too_long", "1234567890123456,Smith,Al,M,3",
                 "ERROR Adding: Al Smith - the member number \"1234567890123456\" is longer than 15 characters",
                 false},
        LineCase{"first_name_missing", "5,Smith,,M,3", "ERROR Adding:  Smith - a first and a last name are needed",
                 false},
        LineCase{"heading_line", "member num,last name,first name,gender,hdcp index,hdcp sys num",
                 "ERROR Adding: first name last name - the index \"hdcp index\" is not a number from -9.0 to 45.0",
                 false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(MemberImport, APlusHandicapIsStoredAsTheNegativeIndexAnOrdinaryOneAsItStands)
{
    test::TestDatabase db;
    // A leading plus means a plus handicap and is stored negated, so +1.2 becomes -1.2. A minus
    // sign or a bare number is stored as written. The +9.5 would become -9.5, which is below -9.0,
    // so it is refused and its message quotes the text as it appears in the file.
    const ImportOutcome outcome =
        importMembers(db.dm(), "101,Anderson,Paul,M,+1.2,GH101\n102,Baker,Bo,M,-2.0\n103,Cole,Cy,M,1.2\n"
                               "104,Dunn,Di,F,+9.5\n");
    EXPECT_EQ(outcome.added, 3) << outcome.lines.join('\n').toStdString();
    EXPECT_EQ(outcome.lines.last(), "ERROR Adding: Di Dunn - the index \"+9.5\" is not a number from -9.0 to 45.0");
    const QList<QVariantMap> stored = players(db);
    ASSERT_EQ(stored.size(), 3);
    // The expected values are in ID order, matching the order of the file lines that are stored.
    const double expected[] = {-1.2, -2.0, 1.2};
    for (int i = 0; i < 3; ++i)
        EXPECT_DOUBLE_EQ(stored[i]["HDCP"].toDouble(), expected[i]) << stored[i]["LNAME"].toString().toStdString();
}

TEST(MemberImport, RefusedInsertIsListedAndLaterLinesStored)
{
    test::TestDatabase db;
    // The exception is committed before the trigger that raises it is created, and the trigger is
    // committed before the import runs.
    ASSERT_TRUE(test::run(db, QStringLiteral("CREATE EXCEPTION NO_REFUSED 'refused by the test'")));
    ASSERT_TRUE(db.dm().commitRetaining());
    ASSERT_TRUE(test::run(db, QStringLiteral("CREATE TRIGGER REFUSE_ONE FOR PLAYERS BEFORE INSERT AS BEGIN "
                                             "IF (NEW.LNAME = 'Refused') THEN EXCEPTION NO_REFUSED; END")));
    ASSERT_TRUE(db.dm().commitRetaining());
    // The middle line is refused by the trigger. The lines on either side must still be stored,
    // and the refusal's database message must reach the result line.
    const ImportOutcome outcome = importMembers(db.dm(), "1,Before,Al,M,1\n2,Refused,Bo,M,2\n3,After,Cy,M,3\n");
    EXPECT_EQ(outcome.added, 2);
    EXPECT_EQ(outcome.errors, 1);
    ASSERT_EQ(outcome.lines.size(), 3);
    EXPECT_TRUE(outcome.lines[1].startsWith("ERROR Adding: Bo Refused - ")) << outcome.lines[1].toStdString();
    EXPECT_TRUE(outcome.lines[1].contains("refused by the test")) << outcome.lines[1].toStdString();
    // The rows were committed: a rollback keeps them.
    ASSERT_TRUE(db.dm().rollbackRetaining());
    // After takes ID 2, so the refused insert did not use up an id.
    EXPECT_EQ(test::rows(db, QStringLiteral("SELECT ID, LNAME FROM PLAYERS ORDER BY ID")),
              (QList<QVariantMap>{{{"ID", 1}, {"LNAME", "Before"}}, {{"ID", 2}, {"LNAME", "After"}}}));
}

TEST(MemberImport, NewIdsLieAboveIdsStillHeldInScores)
{
    test::TestDatabase db;
    // PLAYERS is empty but SCORES still holds player id 40. New ids therefore start one above that
    // id, at 41.
    test::run(db, QStringLiteral("INSERT INTO SCORES (PLYFLD, PLYFLDNO, PLYERID, RNDNO, NET) "
                                 "VALUES ('5/1/2024', 1, 40, 1, 0)"));
    importMembers(db.dm(), "1,Smith,Al,M,1\n2,Jones,Bea,F,2\n");
    EXPECT_EQ(test::rows(db, QStringLiteral("SELECT ID FROM PLAYERS ORDER BY ID")),
              (QList<QVariantMap>{{{"ID", 41}}, {{"ID", 42}}}));
}

TEST(MemberImport, MalformedFileChangesNothing)
{
    test::TestDatabase db;
    test::addPlayer(db, 1, QStringLiteral("Known"), QStringLiteral("Kim"), QStringLiteral("M"));
    const ImportOutcome outcome = importMembers(db.dm(), "1,Known,Kim,M,3\n2,New,Ned,M,4\n3,\"Open,Ola,F,5\n");
    EXPECT_TRUE(outcome.malformed);
    EXPECT_TRUE(outcome.lines.isEmpty());
    // The heading names the line where the fault was found.
    EXPECT_EQ(outcome.heading(true),
              "File is not formatted correctly!  1 errors found.  Line 3: a quoted field is not closed.");
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT COUNT(*) FROM PLAYERS")).toInt(), 1);
    EXPECT_TRUE(db.scalar(QStringLiteral("SELECT HDCP FROM PLAYERS")).isNull());
}

TEST(MemberExport, WritesEveryRowWithPointDecimalsAndEmptyIndexes)
{
    test::TestDatabase db;
    test::addPlayer(db, 2, QStringLiteral("Hidden"), QStringLiteral("Hal"), QStringLiteral("M"), 1);
    test::addPlayer(db, 1, QStringLiteral("Lee"), QStringLiteral("Ann"), QStringLiteral("F"));
    // Only Lee gets an index and a tag. Hidden keeps a null index.
    test::run(db, QStringLiteral("UPDATE PLAYERS SET HDCP = -2.5, USGATAG = '77' WHERE ID = 1"));
    // The previous default locale is restored straight after the export, so a failed assertion
    // cannot leave German in force for later tests.
    const QLocale previous;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    QString error;
    const std::optional<QByteArray> file = memberExportFile(db.dm(), &error);
    QLocale::setDefault(previous);
    ASSERT_TRUE(file) << error.toStdString();
    // The output starts with the UTF-8 byte order mark and lists rows by ID. Text fields are
    // quoted. The index is unquoted with two decimals and a point, even though German formatting
    // would use a comma. A null index is an empty unquoted field, an empty tag is an empty quoted
    // one, and each line ends in CRLF.
    EXPECT_EQ(*file, QByteArray("\xEF\xBB\xBF\"1\",\"Lee\",\"Ann\",\"F\",-2.50,\"77\"\r\n"
                                "\"2\",\"Hidden\",\"Hal\",\"M\",,\"\"\r\n"));
}

TEST(MemberExport, ThenImportIntoAnEmptyDatabaseGivesTheSameRows)
{
    // The names cover embedded commas and quotes, a leading =, + or -, non-ASCII letters, an empty
    // member number and index, and a negative index. A negative index is written with a minus
    // sign, which the import keeps as written.
    const QList<QStringList> members = {
        {"10", "O'Neil", "Sean", "M", "12.3", "A1"},  {"", "Smith, Jr", "Al \"Big\"", "M", "", ""},
        {"=1+1", "=Cmd", "-Ann", "F", "-3.0", "+44"}, {"7", QString::fromUtf8("Müller"), "Jörg", "M", "0.0", ""},
        {"GH101", "Anderson", "Paul", "M", "-1.2", ""}};
    test::TestDatabase source;
    int id = 1;
    for (const QStringList& m : members)
        test::run(source,
                  QStringLiteral("INSERT INTO PLAYERS (ID, MEMBER, PNAME, FNAME, LNAME, GENDER, FEMALE, HDCP, "
                                 "USGATAG, DELETED) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, 0)"),
                  {id++, m[0], m[1] + ", " + m[2], m[2], m[1], m[3], m[3] == "F" ? 1 : 0,
                   m[4].isEmpty() ? QVariant(QMetaType::fromType<double>()) : QVariant(m[4].toDouble()), m[5]});
    const QString path = QDir(source.home().path()).filePath("player.txt");
    QString error;
    ASSERT_TRUE(exportMembers(source.dm(), path, &error)) << error.toStdString();

    test::TestDatabase target;
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const ImportOutcome outcome = importMembers(target.dm(), file.readAll());
    EXPECT_EQ(outcome.added, members.size()) << outcome.lines.join('\n').toStdString();
    // Equal rows, ids included, mean the import numbered an empty database 1 to 5 in file order
    // and read back every field unchanged.
    EXPECT_EQ(players(target), players(source));
}

TEST(MemberExport, UnwritableFolderIsAnErrorNamingTheFile)
{
    test::TestDatabase db;
    test::addPlayer(db, 1, QStringLiteral("Lee"), QStringLiteral("Ann"), QStringLiteral("F"));
    // A "folder" that is a file cannot be written into, whoever runs the test.
    const QString notAFolder = QDir(db.home().path()).filePath("plain");
    QFile plain(notAFolder);
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    plain.close();
    const QString path = notAFolder + "/player.txt";
    QString error;
    EXPECT_FALSE(exportMembers(db.dm(), path, &error));
    EXPECT_TRUE(error.contains(path)) << error.toStdString();
    // The failed export must leave no file behind.
    EXPECT_FALSE(QFile::exists(path));
}

} // namespace
} // namespace pinvale

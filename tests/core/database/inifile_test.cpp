/*
 * Checks how an ini file is judged before start. Each case's bytes are written to one file in a
 * temporary folder, and iniFileProblem must return an empty string for a usable file, or a message
 * naming the path, the line and the fault. isKnownDatabaseLocation is checked against a table of
 * location strings. resolvedDatabaseLocation and loginConfigFromIni are checked against the folder
 * of a TestHome.
 */
#include "core/database/DatabaseLocation.h"
#include "core/database/DatabaseLogin.h"

#include "core/util/AppPaths.h"
#include "tests/support/TestDatabase.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace pinvale;

namespace {

// Truncate matters because every case writes to the same path one after another: without it, a
// shorter file would keep the tail of the previous case.
QString writeIni(const QTemporaryDir& dir, const QByteArray& bytes)
{
    const QString path = dir.filePath(QStringLiteral("pinvale.ini"));
    QFile file(path);
    file.open(QIODevice::WriteOnly | QIODevice::Truncate);
    file.write(bytes);
    return path;
}

TEST(IniFile, WhatStopsTheStartNamesTheFileAndTheLine)
{
    const struct
    {
        const char* what;
        QByteArray bytes;
        int line; // 0: usable
        const char* says;
    } cases[] = {
        {"empty", "", 0, ""},
        {"sections, comments and blank lines", "; club machine\n\n[database]\nlocation=/srv/club/VORL.gdb\r\n"
                                               "admin_user = SYSDBA\n# mail\n[mail]\nport=587\nsender=\n",
         0, ""},
        {"a server location", "[database]\nlocation=dbhost/3051:/srv/VORL.gdb\n", 0, ""},
        {"a server alias", "[database]\nlocation=dbhost:vorl\n", 0, ""},
        {"accented text", "[mail]\nsender=Caf\xc3\xa9 <club@example.org>\n", 0, ""},
        {"random bytes", QByteArray("[database]\n") + QByteArray("\x8f\x01\xff\xfe\x00\x13", 6), 2, "is not text"},
        {"a control character", "[database]\nlocation=/srv/VORL.gdb\nadmin_user=SYS\x07" "DBA\n", 3, "is not text"},
        {"a line without =", "[database]\nlocation=/srv/VORL.gdb\njust words\n", 3, "\"just words\" is not key=value"},
        {"a key before any section", "location=/srv/VORL.gdb\n[database]\n", 1, "is in no [section]"},
        {"an unclosed section", "[database\nlocation=/srv/VORL.gdb\n", 1, "is not a [section]"},
        {"an empty key", "[database]\n=value\n", 2, "is not key=value"},
        {"a path in the base folder", "[mail]\nport=587\n[database]\nlocation=db/VORL.gdb\n", 0, ""},
        {"a path in the home folder", "[mail]\nport=587\n[database]\nlocation=~/VORL.gdb\n", 4, "no known form"},
        {"a drive letter", "[database]\nlocation=\"C:\\\\Pinvale\\\\VORL.gdb\"\n", 2, "no known form"},
        {"a URL form", "[database]\nlocation=inet://dbhost/srv/VORL.gdb\n", 2, "no known form"},
        {"a server without a path", "[database]\nlocation=dbhost:\n", 2, "no known form"},
        {"an empty location", "[database]\nlocation=\n", 2, "no known form"},
    };
    QTemporaryDir dir;
    // The cases share one folder and run in table order, each overwriting the file left by the one
    // before.
    for (const auto& c : cases) {
        const QString path = writeIni(dir, c.bytes);
        const QString problem = iniFileProblem(path);
        if (c.line == 0) {
            EXPECT_TRUE(problem.isEmpty()) << c.what << ": " << problem.toStdString();
            continue;
        }
        EXPECT_TRUE(problem.contains(path)) << c.what << ": " << problem.toStdString();
        EXPECT_TRUE(problem.contains(QStringLiteral("line %1:").arg(c.line))) << c.what << ": " << problem.toStdString();
        EXPECT_TRUE(problem.contains(QString::fromUtf8(c.says))) << c.what << ": " << problem.toStdString();
    }
}

TEST(IniFile, AMissingFileKeepsTheDefaultsAndAnUnreadableOneIsNamed)
{
    QTemporaryDir dir;
    // No file at that path counts as no problem, so the built-in defaults stay in force.
    EXPECT_TRUE(iniFileProblem(dir.filePath(QStringLiteral("pinvale.ini"))).isEmpty());

    const QString path = writeIni(dir, "[database]\nlocation=/srv/VORL.gdb\n");
    // Keeping only the owner's write right takes away read access. The probe shows whether the
    // process can still read the file anyway, and in that case the unreadable branch cannot be
    // reached and the test is skipped.
    QFile::setPermissions(path, QFileDevice::WriteOwner);
    QFile probe(path);
    if (probe.open(QIODevice::ReadOnly))
        GTEST_SKIP() << "the test runs with rights that read any file";
    const QString problem = iniFileProblem(path);
    EXPECT_TRUE(problem.contains(path)) << problem.toStdString();
    EXPECT_TRUE(problem.contains(QStringLiteral("cannot be read"))) << problem.toStdString();
}

TEST(DatabaseLocation, KnownFormsAreAbsoluteFilesAndServerLocationsWithAPath)
{
    // By this table, the known forms are absolute paths, host:path, host/port:path with a numeric
    // port, host:alias, and relative paths with forward slashes. Empty, blank, home-relative,
    // drive-letter, backslash, URL-style, host-only, spaced-host and non-numeric-port forms are
    // refused.
    const struct
    {
        const char* location;
        bool known;
    } cases[] = {
        {"/home/club/.local/share/Pinvale/db/VORL.gdb", true},
        {"dbhost:/srv/VORL.gdb", true},
        {"10.0.0.7/3051:/srv/VORL.gdb", true},
        {"dbhost:vorl", true},
        {"", false},
        {"VORL.gdb", true},
        {"db/VORL.gdb", true},
        {"./db/VORL.gdb", true},
        {"~/VORL.gdb", false},
        {"C:\\Pinvale\\VORL.gdb", false},
        {"C:/Pinvale/VORL.gdb", false},
        {"db\\VORL.gdb", false},
        {" ", false},
        {"dbhost:", false},
        {"db host:/srv/VORL.gdb", false},
        {"inet://dbhost/srv/VORL.gdb", false},
        {"dbhost/port:/srv/VORL.gdb", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(isKnownDatabaseLocation(QString::fromUtf8(c.location)), c.known) << c.location;
}

// A relative file is the base folder's, as the default the README gives is; the refusal names that form.
TEST(DatabaseLocation, ARelativeFileLiesInTheBaseFolder)
{
    // The folder of this TestHome is the one a relative location is expected to resolve against.
    test::TestHome home;
    const QString ini = QDir(home.path()).filePath(QStringLiteral("pinvale.ini"));
    QFile file(ini);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("[database]\nlocation=db/VORL.gdb\n");
    file.close();
    EXPECT_EQ(iniFileProblem(ini), QString());
    // The config read from the ini resolves db/VORL.gdb to exactly the path paths::databaseFile()
    // gives.
    EXPECT_EQ(loginConfigFromIni().database, paths::databaseFile());
    // Dot segments are folded: ./other/../VORL.gdb becomes VORL.gdb directly in the home folder,
    // while a server alias and an absolute path come back unchanged.
    EXPECT_EQ(resolvedDatabaseLocation(QStringLiteral("./other/../VORL.gdb")),
              QDir(home.path()).filePath(QStringLiteral("VORL.gdb")));
    EXPECT_EQ(resolvedDatabaseLocation(QStringLiteral("dbhost:vorl")), QStringLiteral("dbhost:vorl"));
    EXPECT_EQ(resolvedDatabaseLocation(QStringLiteral("/srv/VORL.gdb")), QStringLiteral("/srv/VORL.gdb"));

    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write("[database]\nlocation=C:/club/VORL.gdb\n"); // another length: Qt caches a file by its size and time
    file.close();
    EXPECT_TRUE(iniFileProblem(ini).contains(QStringLiteral("db/VORL.gdb"))) << iniFileProblem(ini).toStdString();
}

} // namespace

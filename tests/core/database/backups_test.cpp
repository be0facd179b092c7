/*
 * Tests the backup-copy helpers. backupWalkOrder gives the order of days that cleanUpBackupCopies
 * walks. The cleanup keeps the five latest after-copies (.gdb or .fbk) in that order, deletes
 * every before-copy and creates a missing folder. writeBackupCopy writes through a ".part" scratch
 * file and reports the system's reason when it fails.
 */
#include "core/database/BackupCopies.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace pinvale;

namespace {

// Creates or truncates `file` with a few bytes; the tests need files to exist, not particular
// contents.
void touch(const QString& file)
{
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("copy");
}

QStringList remaining(const QString& folder)
{
    // Sorted by name, so the kept lists below follow string order: "AF31VORL.gdb" comes before
    // "AF3VORL.gdb" because '1' sorts before 'V'.
    QStringList files = QDir(folder).entryList(QDir::Files, QDir::Name);
    return files;
}

TEST(BackupCopies, WalkGoesBackFromTodayThenDownFromTheThirtyFirst)
{
    // From day 3 the walk counts down to 1, wraps to 31 and continues down, so it covers all 31
    // days once.
    const QList<int> expected{3, 2, 1, 31, 30, 29};
    EXPECT_EQ(backupWalkOrder(3).mid(0, 6), expected);
    EXPECT_EQ(backupWalkOrder(3).size(), 31);
    EXPECT_EQ(backupWalkOrder(31).front(), 31);
    EXPECT_EQ(backupWalkOrder(31).back(), 1);
    // From day 1 the walk wraps straight to 31 and ends at 2.
    EXPECT_EQ(backupWalkOrder(1).back(), 2);
}

TEST(BackupCopies, KeepsTheFiveLatestAfterCopiesAndNoBeforeCopies)
{
    QTemporaryDir dir;
    for (int day = 1; day <= 31; ++day) {
        touch(backupNames(dir.path(), day).afterdb);
        touch(backupNames(dir.path(), day).beforedb);
    }
    // With today 3 the walk is 3, 2, 1, 31, 30, so those five after-copies survive: 26
    // after-copies plus all 31 before-copies are deleted.
    const BackupCleanup result = cleanUpBackupCopies(dir.path(), 3);
    EXPECT_TRUE(result.failed.isEmpty());
    QStringList kept{QStringLiteral("AF1VORL.gdb"), QStringLiteral("AF2VORL.gdb"), QStringLiteral("AF30VORL.gdb"),
                     QStringLiteral("AF31VORL.gdb"), QStringLiteral("AF3VORL.gdb")};
    EXPECT_EQ(remaining(dir.path()), kept);
    EXPECT_EQ(result.deleted.size(), 26 + 31);
}

TEST(BackupCopies, ServerBackupsCountAmongTheFiveKept)
{
    QTemporaryDir dir;
    for (int day : {9, 8, 6})
        touch(backupNames(dir.path(), day).afterfbk);
    for (int day : {7, 5, 4})
        touch(backupNames(dir.path(), day).afterdb);
    // Walking from 9 gives 9, 8, 7, 6, 5 (fbk and gdb alike), so only day 4's copy goes.
    cleanUpBackupCopies(dir.path(), 9);
    const QStringList kept{QStringLiteral("AF5VORL.gdb"), QStringLiteral("AF6VORL.fbk"), QStringLiteral("AF7VORL.gdb"),
                           QStringLiteral("AF8VORL.fbk"), QStringLiteral("AF9VORL.fbk")};
    EXPECT_EQ(remaining(dir.path()), kept);
}

TEST(BackupCopies, FewerThanSixCopiesLoseOnlyBeforeCopies)
{
    QTemporaryDir dir;
    for (int day : {14, 10, 2, 28, 15})
        touch(backupNames(dir.path(), day).afterdb);
    touch(backupNames(dir.path(), 7).beforedb);
    // Five after-copies fit within the limit whatever their days; the before-copy of day 7 is
    // still removed.
    cleanUpBackupCopies(dir.path(), 14);
    EXPECT_EQ(remaining(dir.path()).size(), 5);
    EXPECT_FALSE(QFile::exists(backupNames(dir.path(), 7).beforedb));
}

TEST(BackupCopies, MissingFolderIsCreated)
{
    QTemporaryDir dir;
    const QString folder = dir.path() + QStringLiteral("/BMP");
    cleanUpBackupCopies(folder, 9);
    EXPECT_TRUE(QDir(folder).exists());
}

TEST(BackupCopies, CopyReplacesTheDaysCopyForItsOwnerOnly)
{
    QTemporaryDir dir;
    const QString db = dir.path() + QStringLiteral("/VORL.gdb");
    touch(db);
    // The BMP folder does not exist yet, so writeBackupCopy must create it.
    const QString copy = backupNames(dir.path() + QStringLiteral("/BMP"), 5).afterdb;
    touch(dir.path() + QStringLiteral("/x")); // unrelated file
    ASSERT_TRUE(writeBackupCopy(db, copy));
    ASSERT_TRUE(writeBackupCopy(db, copy)); // over an existing copy
    // The copy must not be readable by group or others.
    EXPECT_EQ(QFile::permissions(copy) & (QFileDevice::ReadGroup | QFileDevice::ReadOther), QFileDevice::Permissions());
    QString error;
    EXPECT_FALSE(writeBackupCopy(dir.path() + QStringLiteral("/missing.gdb"), copy, &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_TRUE(QFile::exists(copy)) << "a failed copy must not destroy the previous one";
}

// A copy that cannot be made names the files and the system's reason, and keeps the previous copy.
TEST(BackupCopies, AFailedCopySaysWhy)
{
    QTemporaryDir dir;
    const QString db = dir.path() + QStringLiteral("/VORL.gdb");
    touch(db);
    // Each case puts a file or folder where the copy, its folder or its scratch file must go, and
    // checks the error's ending.
    const struct
    {
        const char* what;
        const char* blocker;  // made a folder (ending in "/") or a file where the program writes
        const char* copy;     // the day's copy
        const char* says;
    } cases[] = {
        {"the backup folder is a file", "BMP1", "BMP1/AF5VORL.gdb", ": Not a directory."},
        {"the day's copy is a folder", "BMP2/AF5VORL.gdb/in/", "BMP2/AF5VORL.gdb", ": Is a directory."},
        {"the copy's scratch file is a folder", "BMP3/AF5VORL.gdb.part/", "BMP3/AF5VORL.gdb", ": Is a directory."},
    };
    for (const auto& c : cases) {
        const QString blocker = dir.filePath(QString::fromUtf8(c.blocker));
        if (blocker.endsWith(u'/'))
            ASSERT_TRUE(QDir().mkpath(blocker));
        else
            touch(blocker);
        const QString copy = dir.filePath(QString::fromUtf8(c.copy));
        QString error;
        EXPECT_FALSE(writeBackupCopy(db, copy, &error)) << c.what;
        EXPECT_TRUE(error.endsWith(QString::fromUtf8(c.says))) << c.what << ": " << error.toStdString();
    }
    const QString copy = dir.filePath(QStringLiteral("BMP4/AF5VORL.gdb"));
    ASSERT_TRUE(writeBackupCopy(db, copy));
    QString error;
    // The failing source is reported against the ".part" name, showing that the copy is written
    // beside the real one first.
    EXPECT_FALSE(writeBackupCopy(dir.filePath(QStringLiteral("missing.gdb")), copy, &error));
    EXPECT_EQ(error, QStringLiteral("Cannot copy %1 to %2: No such file or directory.")
                         .arg(dir.filePath(QStringLiteral("missing.gdb")), copy + QStringLiteral(".part")));
    EXPECT_TRUE(QFile::exists(copy)) << "a failed copy keeps the previous one";
}

} // namespace

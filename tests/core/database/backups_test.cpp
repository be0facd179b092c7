#include "core/database/BackupCopies.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace pinvale;

namespace {

void touch(const QString& file)
{
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("copy");
}

QStringList remaining(const QString& folder)
{
    QStringList files = QDir(folder).entryList(QDir::Files, QDir::Name);
    return files;
}

TEST(BackupCopies, WalkGoesBackFromTodayThenDownFromTheThirtyFirst)
{
    const QList<int> expected{3, 2, 1, 31, 30, 29};
    EXPECT_EQ(backupWalkOrder(3).mid(0, 6), expected);
    EXPECT_EQ(backupWalkOrder(3).size(), 31);
    EXPECT_EQ(backupWalkOrder(31).front(), 31);
    EXPECT_EQ(backupWalkOrder(31).back(), 1);
    EXPECT_EQ(backupWalkOrder(1).back(), 2);
}

TEST(BackupCopies, KeepsTheFiveLatestAfterCopiesAndNoBeforeCopies)
{
    QTemporaryDir dir;
    for (int day = 1; day <= 31; ++day) {
        touch(backupNames(dir.path(), day).afterdb);
        touch(backupNames(dir.path(), day).beforedb);
    }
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
    const QString copy = backupNames(dir.path() + QStringLiteral("/BMP"), 5).afterdb;
    touch(dir.path() + QStringLiteral("/x")); // unrelated file
    ASSERT_TRUE(writeBackupCopy(db, copy));
    ASSERT_TRUE(writeBackupCopy(db, copy)); // over an existing copy
    EXPECT_EQ(QFile::permissions(copy) & (QFileDevice::ReadGroup | QFileDevice::ReadOther), QFileDevice::Permissions());
    QString error;
    EXPECT_FALSE(writeBackupCopy(dir.path() + QStringLiteral("/missing.gdb"), copy, &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_TRUE(QFile::exists(copy)) << "a failed copy must not destroy the previous one";
}

} // namespace

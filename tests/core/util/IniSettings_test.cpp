// pinvale.ini written at close: a failure names the file and the system's reason.
#include "core/util/AppPaths.h"
#include "core/util/IniSettings.h"
#include "tests/support/FullDisk.h"
#include "tests/support/TestDatabase.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace pinvale {
namespace {

// A file that cannot be opened reads as an empty array, so a missing settings file fails the
// non-empty check below instead of stopping the test.
QByteArray contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST(IniSettings, ABaseFolderOnAFullDiskIsNamedAsTheReasonAndTheFileStaysWhole)
{
    // The disk holds 256 KiB; where it cannot be mounted, the test is skipped with the disk's own
    // reason rather than failed.
    test::FullDisk disk(256 * 1024);
    if (!disk.mounted())
        GTEST_SKIP() << disk.skipReason().toStdString();
    test::TestHome home(disk.path());
    {
        const auto ini = openIniSettings();
        ini->setValue(QStringLiteral("ThisMachine/LMARGIN"), 5);
        QString error;
        ASSERT_TRUE(writeIniSettings(*ini, &error)) << error.toStdString();
    }
    // The bytes from the first, successful write are kept, so the failed write can be shown to
    // leave the file exactly as it was, neither cut short nor half written.
    const QByteArray before = contents(paths::iniFile());
    ASSERT_FALSE(before.isEmpty());
    ASSERT_TRUE(disk.fill());

    const auto ini = openIniSettings();
    // A 3000-character value makes the new file larger than the old one, so it cannot fit once the
    // disk is full.
    ini->setValue(QStringLiteral("ThisMachine/REPORTDIR"), QString(3000, u'r'));
    QString error;
    EXPECT_FALSE(writeIniSettings(*ini, &error));
    // The message names the file with the platform's own separators and ends with the system's
    // text for the failure.
    EXPECT_EQ(error, QStringLiteral("The settings file %1 could not be written: No space left on device.")
                         .arg(QDir::toNativeSeparators(paths::iniFile())));
    EXPECT_EQ(contents(paths::iniFile()), before);

    // With room again the same settings are written (by a later close, which opens the file anew).
    disk.empty();
    // A fresh object reads the unchanged file, which lacks the long value, so the value is set
    // again before writing.
    const auto later = openIniSettings();
    later->setValue(QStringLiteral("ThisMachine/REPORTDIR"), QString(3000, u'r'));
    EXPECT_TRUE(writeIniSettings(*later, &error)) << error.toStdString();
    EXPECT_TRUE(contents(paths::iniFile()).contains(QByteArray(3000, 'r')));
}

} // namespace
} // namespace pinvale

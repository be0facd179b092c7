/*
 * Checks that ProgramVersion is four dot-separated numbers, and that GetFileVersion reads that
 * same version from the running test program without an error. A plain temporary file and a path
 * that does not exist give no version, with an error message naming the path.
 */
#include "core/util/FileVersion.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QTemporaryFile>

#include "tests/support/QtPrinters.h"

#include <gtest/gtest.h>

using namespace pinvale;

TEST(FileVersion, TheProgramCarriesFourNumbers)
{
    const QRegularExpression fourNumbers(QStringLiteral("^\\d+\\.\\d+\\.\\d+\\.\\d+$"));
    EXPECT_TRUE(fourNumbers.match(ProgramVersion()).hasMatch()) << ProgramVersion().toStdString();
    QString error;
    EXPECT_EQ(GetFileVersion(QCoreApplication::applicationFilePath(), &error), ProgramVersion());
    EXPECT_TRUE(error.isEmpty());
}

TEST(FileVersion, OtherFilesHaveNone)
{
    // Opened so the file exists on disk, though it holds no version information.
    QTemporaryFile file;
    ASSERT_TRUE(file.open());
    for (const QString& name : {file.fileName(), QStringLiteral("/no/such/file.exe")}) {
        QString error;
        EXPECT_FALSE(GetFileVersion(name, &error).has_value());
        EXPECT_EQ(error, QStringLiteral("Can't get file version info for ") + name);
    }
}

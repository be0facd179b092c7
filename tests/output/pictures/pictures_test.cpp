// Large-type pages saved as JPEG pictures: the file names, the three paths that make them and their failures.
#include "CatalogueFake.h"
#include "PictureFolder.h"

#include "output/pictures/LeaderBoardPictures.h"
#include "output/pictures/LeaderBoardRun.h"
#include "output/pictures/PictureFiles.h"
#include "output/pictures/TQRLeaderBDFrm.h"

#include "tests/support/ScreenHarness.h"

#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace pinvale;
using namespace pinvale::output;
using namespace pinvale::test;

namespace {

// Builds the pages straight from the form for the input. It is passed as the page source to
// createPictures and createCataloguePictures.
report::PageModel plainPages(const LeaderBoardInput& input)
{
    TQRLeaderBDFrm form(input);
    return form.prepare();
}

// A money-winners input (whichone 8) with `rows` lines of the form "k.  Player k", each worth 500.
// The text up to the dot is the place part that splitMoneyCell separates.
LeaderBoardInput moneyInput(int rows)
{
    LeaderBoardInput input;
    input.whichone = 8;
    input.tournamentName = QStringLiteral("Club Open");
    input.game_name = QStringLiteral("Money Winners");
    input.evidx = 0;
    for (int k = 1; k <= rows; ++k)
        input.moneyGrid.push_back({QStringLiteral("%1.  Player %1").arg(k), 500});
    return input;
}

} // namespace

TEST(PictureNames, BaseAndNumbers)
{
    // A name is the base, then the game number as three digits, then the page number padded to at
    // least three digits, then .jpg. Page 1000 widens to four digits, giving L-Board0011000.jpg.
    EXPECT_EQ(pictureFileName(pictureBaseName(QStringLiteral("L-Board")), 1, 1), QStringLiteral("L-Board001001.jpg"));
    EXPECT_EQ(pictureFileName(QStringLiteral("L-Board"), 1, 12), QStringLiteral("L-Board001012.jpg"));
    EXPECT_EQ(pictureFileName(QStringLiteral("L-Board"), 2, 100), QStringLiteral("L-Board002100.jpg"));
    EXPECT_EQ(pictureFileName(QStringLiteral("L-Board"), 1, 1000), QStringLiteral("L-Board0011000.jpg"));
    // pictureBaseName drops "jpg" but keeps the dot, so Week1.jpg gives the base Week1. A dot in a
    // folder name such as a.b is left alone.
    EXPECT_EQ(pictureFileName(pictureBaseName(QStringLiteral("Week1.jpg")), 1, 1), QStringLiteral("Week1.001001.jpg"));
    EXPECT_EQ(pictureFileName(pictureBaseName(QStringLiteral("/home/a.b/L-Board")), 1, 1),
              QStringLiteral("/home/a.b/L-Board001001.jpg"));
    // The end message shows the base with ###### standing in for the six digits of game and page.
    EXPECT_EQ(picturesEndMessage(QStringLiteral("/x/L-Board"), false),
              QStringLiteral("\nReport files successfully copied to /x/L-Board######.jpg"));
    EXPECT_TRUE(picturesEndMessage(QStringLiteral("L"), true).endsWith(
        QStringLiteral("\nand sent out to member participants with emails.\n")));
}

TEST(PictureNames, GamesOfTheRoundOfInterest)
{
    struct Case
    {
        int rndsfin, st_rnd, num_rnds, roundofInterest;
        bool exported;
    };
    // With round of interest 0, only a finished round decides. The other cases cover a game that
    // stands at the round of interest and games that do not.
    const Case cases[] = {
        {1, 1, 2, 0, true},  {0, 1, 2, 0, false}, // every checked game with a finished round
        {1, 1, 2, 2, true},                      // a two-round game from round 1 ends in round 2
        {2, 1, 4, 2, true},                      // a four-round game stands at round 2
        {1, 1, 4, 2, false}, {3, 1, 4, 2, false}, {1, 2, 1, 2, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(exportsGame(c.rndsfin, c.st_rnd, c.num_rnds, c.roundofInterest), c.exported)
            << c.rndsfin << " of " << c.num_rnds << " from " << c.st_rnd << ", round " << c.roundofInterest;
}

TEST(Pictures, TwelvePagesOfMoneyWinnersBecomeTwelveNumberedJpegs)
{
    QTemporaryDir folder;
    const QString chosen = folder.filePath(QStringLiteral("L-Board"));
    PictureRunState state;
    // 144 rows come out as twelve pages, twelve rows a page, all numbered under game 001.
    const PictureRunResult run = createPictures(moneyInput(144), chosen, plainPages, state);
    ASSERT_TRUE(run.error.isEmpty()) << run.error.toStdString();
    QStringList expected;
    for (int page = 1; page <= 12; ++page)
        expected << QStringLiteral("L-Board001%1.jpg").arg(page, 3, 10, QLatin1Char('0'));
    EXPECT_EQ(jpegsIn(folder.path()), expected);
    EXPECT_EQ(state.fns.size(), 12);
    // The run remembers the absolute folder of the chosen path.
    EXPECT_EQ(state.lboarddir, QFileInfo(folder.path()).absoluteFilePath());
    // Each picture has its page's size: landscape Letter at 96 pixels an inch.
    QImageReader reader(state.fns.front());
    // 1056 by 816 is 11 by 8.5 inches at 96 pixels an inch.
    EXPECT_EQ(reader.size(), QSize(1056, 816));
}

TEST(Pictures, ModeSevenNumbersTheGamesItExports)
{
    QTemporaryDir folder;
    CatalogueFake catalogue;
    // The second row has no finished round, so only rows 0 and 2 are selected, and they become
    // games 001 and 002.
    catalogue.rows = {{1, 1, 2, 0}, {0, 1, 2, 1}, {2, 1, 2, 2}};
    PictureRunState state;
    LeaderBoardInput first = gameInput(2, 1, 7);
    const PictureRunResult run = createCataloguePictures(first, 0, folder.filePath(QStringLiteral("Week1.jpg")),
                                                         catalogue, plainPages, state);
    ASSERT_TRUE(run.error.isEmpty()) << run.error.toStdString();
    EXPECT_EQ(jpegsIn(folder.path()), QStringList({QStringLiteral("Week1.001001.jpg"), QStringLiteral("Week1.002001.jpg")}));
    EXPECT_EQ(catalogue.selected, (std::vector<int>{0, 2})) << "the unfinished game is not selected";
    // The stored base keeps the dot that was left when .jpg was taken off Week1.jpg.
    EXPECT_EQ(state.glob_filenme, folder.filePath(QStringLiteral("Week1.")));
}

TEST(Pictures, UnwritableFolderIsNamedAndEndsWithoutTheEndMessage)
{
    ScreenHarness harness;
    QTemporaryDir folder;
    // A plain file stands where the folder should be, so the very first picture cannot be written.
    QFile blocker(folder.filePath(QStringLiteral("not-a-folder")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const QString chosen = folder.filePath(QStringLiteral("not-a-folder/L-Board"));
    harness.prompts().files.push_back(chosen);
    LeaderBoardPictures pictures(harness.context());
    pictures.create(moneyInput(3), 0, nullptr, false);
    ASSERT_EQ(harness.prompts().errors.size(), 1);
    // The error names the full path of the first picture that failed.
    EXPECT_TRUE(harness.prompts().errors.front().contains(QStringLiteral("not-a-folder/L-Board001001.jpg")))
        << harness.prompts().errors.front().toStdString();
    for (const QString& text : harness.prompts().shown)
        EXPECT_FALSE(text.contains(QStringLiteral("successfully"))) << text.toStdString();
    // After the failure no file names are kept, so nothing could be mailed.
    EXPECT_TRUE(pictures.state().fns.isEmpty());
}

TEST(Pictures, CreateAsksInTheRememberedFolderAndRemembersTheNewOne)
{
    ScreenHarness harness;
    QTemporaryDir folder;
    harness.context().settings().lboarddir = QStringLiteral("/remembered");
    harness.prompts().files.push_back(folder.filePath(QStringLiteral("Board")));
    LeaderBoardPictures pictures(harness.context());
    LeaderBoardInput roster;
    // A roster (whichone 12) with three empty rows fits on one page.
    roster.whichone = 12;
    roster.tournamentName = QStringLiteral("Club Open");
    roster.roster.resize(3);
    pictures.create(roster, 0, nullptr, false);
    ASSERT_EQ(harness.prompts().saveRequests.size(), 1);
    // The save dialog opens in the remembered folder with the default name L-Board. After the
    // save, the chosen folder replaces the remembered one.
    EXPECT_EQ(harness.prompts().saveRequests.front().folder, QStringLiteral("/remembered"));
    EXPECT_EQ(harness.prompts().saveRequests.front().fileName, QStringLiteral("L-Board"));
    EXPECT_EQ(harness.context().settings().lboarddir, QFileInfo(folder.path()).absoluteFilePath());
    EXPECT_EQ(jpegsIn(folder.path()), QStringList{QStringLiteral("Board001001.jpg")});
    ASSERT_FALSE(harness.prompts().shown.isEmpty());
    // The end message shows the base the user chose, not the default name.
    EXPECT_EQ(harness.prompts().shown.last(),
              QStringLiteral("\nReport files successfully copied to ") + folder.filePath(QStringLiteral("Board")) +
                  QStringLiteral("######.jpg"));
}

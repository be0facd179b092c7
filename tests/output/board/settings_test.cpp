#include "output/board/BoardSettings.h"

#include "tests/support/TestDatabase.h"

#include <gtest/gtest.h>

namespace pinvale::board {
namespace {

using test::TestDatabase;

bool clearBoardColumns(TestDatabase& db)
{
    return db.exec(QStringLiteral("UPDATE REGISTRY SET LBP1COLOR = NULL, LBP2COLOR = NULL, LBFONT1COLOR = NULL, "
                                  "LBFONT2COLOR = NULL, LBFONTNAME = NULL, LBFONTSIZE = NULL, LBFONTSTYLE = NULL, "
                                  "LBIPAUSE = NULL, LBSSPEEDM = NULL"));
}

TEST(BoardSettings, EmptyColumnsLoadTheBoardDefaults)
{
    TestDatabase db;
    ASSERT_TRUE(clearBoardColumns(db));
    const auto settings = readBoardSettings(db.dm());
    ASSERT_TRUE(settings);
    EXPECT_EQ(*settings, BoardSettings{});
    EXPECT_EQ(settings->look.panelColour, 15532030);
    EXPECT_EQ(settings->look.fontName, QStringLiteral("Palatino Linotype"));
    EXPECT_EQ(settings->pause, 6);
    EXPECT_FALSE(settings->paging);
}

TEST(BoardSettings, SpeedCodeCarriesPaging)
{
    BoardSettings settings;
    applySpeedCode(settings, 13);
    EXPECT_TRUE(settings.paging);
    EXPECT_EQ(settings.speed, 3);
    settings.speed = 2;
    EXPECT_EQ(speedCode(settings), 12);
    applySpeedCode(settings, 4);
    EXPECT_FALSE(settings.paging);
    EXPECT_EQ(settings.speed, 4);
}

TEST(BoardSettings, WrittenValuesReadBackAfterAClose)
{
    TestDatabase db;
    BoardSettings settings;
    settings.look = {1, 2, 3, 4, QStringLiteral("Liberation Serif"), 30, 3};
    settings.pause = 9;
    settings.speed = 2;
    settings.paging = true;
    BoardSettings asRead;
    ASSERT_TRUE(writeBoardSettings(db.dm(), settings, asRead));
    EXPECT_EQ(asRead, settings);
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT LBSSPEEDM FROM REGISTRY")).toInt(), 12);
    const auto read = readBoardSettings(db.dm());
    ASSERT_TRUE(read);
    EXPECT_EQ(*read, settings);
}

TEST(BoardSettings, StoredValuesOutOfRangeLoadClamped)
{
    TestDatabase db;
    ASSERT_TRUE(db.exec(QStringLiteral("UPDATE REGISTRY SET LBIPAUSE = 1, LBSSPEEDM = 19, LBFONTSIZE = 12, "
                                       "LBFONTSTYLE = 7, LBP1COLOR = -5, LBFONT2COLOR = 16777216")));
    const auto read = readBoardSettings(db.dm());
    ASSERT_TRUE(read);
    EXPECT_EQ(read->pause, 3);
    EXPECT_EQ(read->speed, 5);
    EXPECT_TRUE(read->paging);
    EXPECT_EQ(read->look.fontSize, 16); // a 12-point font is stored and read as 16
    EXPECT_EQ(read->look.fontStyle, 0);
    EXPECT_EQ(read->look.panelColour, BoardLook{}.panelColour);
    EXPECT_EQ(read->look.altFontColour, BoardLook{}.altFontColour);
}

// Two machines with the board open on one database: each close writes only what its own board changed, so the
// machine closing last does not put back the values the other one replaced. (Connections to a local file read a
// snapshot: each step begins with a commit, as every command of the program ends with one.)
TEST(BoardSettings, EachCloseWritesOnlyWhatThisMachineChanged)
{
    TestDatabase desk;
    TestDatabase lounge(desk.file(), {QStringLiteral("SYSDBA"), QString()});
    ASSERT_TRUE(clearBoardColumns(desk));
    ASSERT_TRUE(desk.dm().commitRenewing());
    auto deskRead = readBoardSettings(desk.dm());
    auto loungeRead = readBoardSettings(lounge.dm());
    ASSERT_TRUE(deskRead && loungeRead);

    BoardSettings onDesk = *deskRead;
    onDesk.look.fontColour = 255;
    onDesk.pause = 9;
    ASSERT_TRUE(writeBoardSettings(desk.dm(), onDesk, *deskRead));
    BoardSettings inLounge = *loungeRead;
    inLounge.look.fontName = QStringLiteral("Liberation Serif");
    inLounge.paging = true;
    ASSERT_TRUE(lounge.dm().commitRenewing());
    QString error;
    ASSERT_TRUE(writeBoardSettings(lounge.dm(), inLounge, *loungeRead, &error)) << error.toStdString();
    // Closing again with nothing changed since writes nothing.
    ASSERT_TRUE(desk.dm().commitRenewing());
    ASSERT_TRUE(writeBoardSettings(desk.dm(), onDesk, *deskRead));

    ASSERT_TRUE(desk.dm().commitRenewing());
    const auto stored = readBoardSettings(desk.dm());
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->look.fontColour, 255);
    EXPECT_EQ(stored->pause, 9);
    EXPECT_EQ(stored->look.fontName, QStringLiteral("Liberation Serif"));
    EXPECT_TRUE(stored->paging);
    // A column neither machine changed stays empty (it reads as its default).
    EXPECT_TRUE(desk.scalar(QStringLiteral("SELECT LBP1COLOR FROM REGISTRY")).isNull());
}

// At the window's close: a write the database refuses is told, naming the settings; a database already closed
// (the program ending on a lost connection) is not written to and nothing is told.
TEST(BoardSettings, TheCloseTellsAFailedWriteAndLeavesAClosedDatabaseAlone)
{
    TestDatabase db;
    ASSERT_TRUE(db.exec(QStringLiteral("ALTER TABLE REGISTRY ADD CONSTRAINT LB_PAUSE_CHECK CHECK (LBIPAUSE < 5)")));
    ASSERT_TRUE(db.dm().commitRetaining());
    BoardSettings asRead = *readBoardSettings(db.dm());
    BoardSettings changed = asRead;
    changed.pause = 9;
    const QString told = writeBoardSettingsAtClose(db.dm(), changed, asRead);
    EXPECT_TRUE(told.startsWith(QStringLiteral("The leader board's settings could not be saved: "))) << told.toStdString();
    EXPECT_NE(asRead, changed) << "what was read stays what was read";

    changed.pause = 4;
    EXPECT_EQ(writeBoardSettingsAtClose(db.dm(), changed, asRead), QString());
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT LBIPAUSE FROM REGISTRY")).toInt(), 4);
    db.dm().close();
    changed.pause = 3;
    EXPECT_EQ(writeBoardSettingsAtClose(db.dm(), changed, asRead), QString());
}

} // namespace
} // namespace pinvale::board

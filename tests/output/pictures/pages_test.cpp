// The large-type pages as page models: what lands on which page, in which type and colours, per mode.
#include "LeaderBoardFixtures.h"

#include "core/report/ReportExport.h"
#include "output/pictures/TQRLeaderBDFrm.h"

#include <QDir>
#include <QImage>

#include <gtest/gtest.h>

using namespace pinvale;
using namespace pinvale::output;
using namespace pinvale::test;

namespace {

// Texts in the order itemsNamed returns the items; an unmatched name gives an empty list.
QStringList textsNamed(const report::Page& page, const QString& name)
{
    QStringList texts;
    for (const report::PageItem* item : page.itemsNamed(name))
        texts << item->text;
    return texts;
}

// The first filled shape in the footer band is taken as its colour; an invalid QColor is returned
// when there is none, so the comparison fails.
QColor footerColour(const report::Page& page, const QString& footerBand)
{
    for (const report::PageItem& item : page.items)
        if (item.band == footerBand && item.kind == report::ReportItem::Kind::Shape && item.fill.isValid())
            return item.fill;
    return {};
}

// id, pay and score are fixed; pay 2500 is shown as "25.00". A skincount of 0 marks a line that
// continues the group above it.
results::ZTObj skin(int round, int net, int hole, int skincount, const QString& name)
{
    results::ZTObj z;
    z.rndno = round;
    z.net = net;
    z.hole = hole;
    z.id = 7;
    z.pay = 2500;
    z.score = 3;
    z.skincount = skincount;
    z.name = name;
    return z;
}

// dexXten is the index in tenths: 4 shows "0.4", -23 shows "-2.3", 125 shows "12.5", and 0 shows
// nothing.
teesheet::TTObj rosterLine(const QTime& time, const QString& hole, const QString& name, int dexXten)
{
    teesheet::TTObj line;
    line.time = time;
    line.hole = hole;
    line.name = name;
    line.hdcp = 12;
    line.dexXten = dexXten;
    return line;
}

} // namespace

TEST(LeaderBoardPages, NineLinesFillOnePageInLargeType)
{
    // Nine one-player entries fall in the 9-line size class of the layout table: place 28, name
    // 30, score 34.
    TQRLeaderBDFrm form(gameInput(9, 1));
    const report::PageModel pages = form.prepare();
    ASSERT_EQ(pages.pageCount(), 1);
    const report::Page& page = pages.pages[0];
    EXPECT_EQ(textsNamed(page, QStringLiteral("PID")).size(), 9);
    EXPECT_EQ(page.itemsNamed(QStringLiteral("PLACE")).front()->font.pointSize, 28);
    EXPECT_EQ(page.itemsNamed(QStringLiteral("PID")).front()->font.pointSize, 30);
    EXPECT_EQ(page.itemsNamed(QStringLiteral("SCRE")).front()->font.pointSize, 34);
    // Entry 1 scores 70 + 1; the place is right-aligned to five characters, and tamount 1000 is
    // shown as "10.00".
    EXPECT_EQ(textsNamed(page, QStringLiteral("SCRE")).front(), QStringLiteral("71"));
    EXPECT_EQ(textsNamed(page, QStringLiteral("PLACE")).front(), QStringLiteral("    1"));
    EXPECT_EQ(textsNamed(page, QStringLiteral("TAMOUNT")).front(), QStringLiteral("10.00"));
}

TEST(LeaderBoardPages, EntriesAreNeverSplitAcrossPages)
{
    // With 20 lines the layout gives 12 rows; 12 rows hold exactly six two-player entries, so
    // entry 7 opens page 2.
    TQRLeaderBDFrm form(gameInput(10, 2)); // 20 lines: pages of 12
    const report::PageModel pages = form.prepare();
    ASSERT_EQ(pages.pageCount(), 2);
    EXPECT_EQ(textsNamed(pages.pages[0], QStringLiteral("PID")).size(), 12);
    EXPECT_EQ(textsNamed(pages.pages[1], QStringLiteral("PID")).size(), 8);
    EXPECT_EQ(textsNamed(pages.pages[1], QStringLiteral("PID")).front(), QStringLiteral("Entry 7 Player 1"));
    // Only the first player of an entry shows the place and score.
    EXPECT_EQ(textsNamed(pages.pages[0], QStringLiteral("SCRE")).size(), 6);
}

// Mode 7 with two of three rounds finished adds the "thru" suffix to the title and hides the
// amounts.
TEST(LeaderBoardPages, UnfinishedGameTitleAndHiddenAmountsInModeSeven)
{
    LeaderBoardInput input = gameInput(3, 1, 7);
    input.rndsfin = 2;
    input.num_rnds = 3;
    TQRLeaderBDFrm form(input);
    const report::Page page = form.prepare().pages.at(0);
    EXPECT_EQ(textsNamed(page, QStringLiteral("title")), QStringList{QStringLiteral("Club Open - Gross (thru RD 2 of 3)")});
    EXPECT_TRUE(textsNamed(page, QStringLiteral("TAMOUNT")).isEmpty()) << "amounts of an unfinished game stay hidden";
    const report::PageItem* title = page.itemsNamed(QStringLiteral("title")).front();
    // The title size is only bounded here, since it is fitted to the title text.
    EXPECT_GE(title->font.pointSize, 12);
    EXPECT_LE(title->font.pointSize, 28);
}

TEST(LeaderBoardPages, MoneyOnlyAndRemovedLines)
{
    LeaderBoardInput input = gameInput(6, 1);
    // Entry 2 is marked removed; moneyOnly keeps it because only the first three entries have a
    // non-zero tamount, which is what limits the list.
    input.results[1].rmvd = true;
    input.options.moneyOnly = true;
    TQRLeaderBDFrm form(input);
    const QStringList names = textsNamed(form.prepare().pages.at(0), QStringLiteral("PID"));
    EXPECT_EQ(names, QStringList({QStringLiteral("Entry 1 Player 1"), QStringLiteral("Entry 2 Player 1"),
                                  QStringLiteral("Entry 3 Player 1")}));

    LeaderBoardInput excluded = gameInput(6, 1);
    excluded.results[1].rmvd = true;
    // Only excludeRemoved drops the removed line.
    excluded.options.excludeRemoved = true;
    TQRLeaderBDFrm second(excluded);
    EXPECT_FALSE(textsNamed(second.prepare().pages.at(0), QStringLiteral("PID")).contains(QStringLiteral("Entry 2 Player 1")));
}

TEST(LeaderBoardPages, GameWithoutRankedEntryShowsItsFrameOnly)
{
    // With zero entries, p_perteam is set to zero to match; the page still appears, with its title
    // and no name lines.
    LeaderBoardInput input = gameInput(0, 1);
    input.p_perteam = 0;
    TQRLeaderBDFrm form(input);
    const report::PageModel pages = form.prepare();
    ASSERT_EQ(pages.pageCount(), 1);
    EXPECT_TRUE(textsNamed(pages.pages[0], QStringLiteral("PID")).isEmpty());
    EXPECT_FALSE(textsNamed(pages.pages[0], QStringLiteral("title")).isEmpty());
}

TEST(LeaderBoardPages, SkinsPrefixesByRoundAndNetKind)
{
    LeaderBoardInput input;
    input.whichone = 9;
    input.rndsfin = 2;
    input.tourn_no = 9;
    // The net values 0, 1 and 2 give the plain, "Net" and "50%N" prefixes; the round prefix
    // appears only on the first skin of each round.
    input.skins = {skin(1, 0, 3, 2, QStringLiteral("Ann")), skin(1, 0, 7, 0, QStringLiteral("Bob")),
                   skin(1, 1, 4, 1, QStringLiteral("Cy")), skin(2, 0, 5, 1, QStringLiteral("Di")),
                   skin(2, 2, 6, 1, QStringLiteral("Ed"))};
    TQRLeaderBDFrm form(input);
    const report::Page page = form.prepare().pages.at(0);
    EXPECT_EQ(textsNamed(page, QStringLiteral("PLACE")),
              QStringList({QStringLiteral("R1 #3"), QStringLiteral("#7"), QStringLiteral("Net #4"),
                           QStringLiteral("R2 #5"), QStringLiteral("50%N #6")}));
    const auto names = page.itemsNamed(QStringLiteral("PID"));
    // Gross skins take the dark red name colour and the net skin a blue one; names[1] is a
    // continuation line and is not checked.
    EXPECT_EQ(names[0]->color, QColor(0x80, 0x00, 0x00));
    EXPECT_EQ(names[2]->color, QColor(0x00, 0x00, 0xC8));
    EXPECT_EQ(names[3]->color, QColor(0x80, 0x00, 0x00));
    EXPECT_EQ(textsNamed(page, QStringLiteral("TAMOUNT")).front(), QStringLiteral("25.00"));
}

TEST(LeaderBoardPages, SkinsGroupsStayTogether)
{
    LeaderBoardInput input;
    input.whichone = 9;
    input.rndsfin = 1;
    // 14 single skins, then a group of four: 14 + 4 > 16 + 1 moves the group to page 2.
    for (int hole = 1; hole <= 14; ++hole)
        input.skins.push_back(skin(1, 0, hole, 1, QStringLiteral("Solo %1").arg(hole)));
    // skincount 4 followed by three lines of skincount 0 is the group of four that must stay on
    // one page.
    input.skins.push_back(skin(1, 0, 15, 4, QStringLiteral("Group")));
    for (int k = 0; k < 3; ++k)
        input.skins.push_back(skin(1, 0, 16 + k, 0, QStringLiteral("Group")));
    // Two more single skins follow, so the group is not the last thing in the list.
    input.skins.push_back(skin(1, 0, 1, 1, QStringLiteral("Tail")));
    input.skins.push_back(skin(1, 0, 2, 1, QStringLiteral("Tail")));
    TQRLeaderBDFrm form(input);
    const report::PageModel pages = form.prepare();
    ASSERT_EQ(pages.pageCount(), 2);
    EXPECT_EQ(textsNamed(pages.pages[0], QStringLiteral("PID")).size(), 14);
    EXPECT_EQ(textsNamed(pages.pages[1], QStringLiteral("PID")).front(), QStringLiteral("Group"));
}

TEST(LeaderBoardPages, TeeRosterTimesOncePerGroupOrStartHoles)
{
    LeaderBoardInput input;
    input.whichone = 12;
    input.options.showHandicaps = input.options.showIndexes = true;
    input.tournamentRounds = 2;
    input.st_rnd = 2;
    // Two tee times of two players each; Cy's index of 0 tests the empty index cell.
    input.roster = {rosterLine(QTime(13, 5), QStringLiteral("1A"), QStringLiteral("Ann"), 4),
                    rosterLine(QTime(13, 5), QStringLiteral("1A"), QStringLiteral("Bob"), -23),
                    rosterLine(QTime(13, 15), QStringLiteral("10B"), QStringLiteral("Cy"), 0),
                    rosterLine(QTime(13, 15), QStringLiteral("10B"), QStringLiteral("Di"), 125)};
    TQRLeaderBDFrm timed(input);
    const report::Page page = timed.prepare().pages.at(0);
    // The time is shown on the first line of each group only, on a 12-hour clock (13:05 shows
    // "1:05").
    EXPECT_EQ(textsNamed(page, QStringLiteral("PLACE")),
              QStringList({QStringLiteral("1:05"), QString(), QStringLiteral("1:15"), QString()}));
    EXPECT_EQ(textsNamed(page, QStringLiteral("TAMOUNT")),
              QStringList({QStringLiteral("0.4"), QStringLiteral("-2.3"), QString(), QStringLiteral("12.5")}));
    EXPECT_EQ(textsNamed(page, QStringLiteral("SCRE")).front(), QStringLiteral("12"));
    // With two tournament rounds and st_rnd 2, the date item names the round.
    EXPECT_EQ(textsNamed(page, QStringLiteral("date")), QStringList{QStringLiteral("Round 2")});

    // A shotgun start shows each group's start hole in place of its time.
    input.shotgun = true;
    TQRLeaderBDFrm shotgun(input);
    EXPECT_EQ(textsNamed(shotgun.prepare().pages.at(0), QStringLiteral("PLACE")),
              QStringList({QStringLiteral("1A"), QString(), QStringLiteral("10B"), QString()}));
}

TEST(LeaderBoardPages, StrokeIndexLineUnderTheHoles)
{
    LeaderBoardInput input;
    input.whichone = 11;
    input.strokeIndexes = {1, 3, 5, 7, 9, 11, 13, 15, 17, 2, 4, 6, 8, 10, 12, 14, 16, 18};
    input.holes = {{QStringLiteral("A. Able"), QStringLiteral("   4   4"), QStringLiteral("  72"), QStringLiteral("8")}};
    TQRLeaderBDFrm whole(input);
    const report::Page page = whole.prepare().pages.at(0);
    // value(0) returns an empty string, not a crash, when no QRText1 item exists, so a missing
    // line fails the comparison.
    EXPECT_EQ(textsNamed(page, QStringLiteral("QRText1")).value(0),
              QStringLiteral("   1   3   5  ..   7   9 11  .. 13  15 17  ..   2   4   6  ..   8 10 12  .. 14 16 18"));
    EXPECT_EQ(page.itemsNamed(QStringLiteral("QRText1")).front()->font.pointSize, 16);

    // Starting at hole 10 keeps only the back nine's indexes.
    input.strthole = 10;
    TQRLeaderBDFrm back(input);
    EXPECT_EQ(textsNamed(back.prepare().pages.at(0), QStringLiteral("QRText1")).value(0),
              QStringLiteral("   2   4   6  ..   8 10 12  .. 14 16 18"));
}

TEST(LeaderBoardPages, ColoursOfEachMode)
{
    struct Case
    {
        int mode;
        QString game;
        int evidx;
        int thenet;
        QColor page, footer, name;
    };
    // Each case checks the page background, the footer fill and the first name colour. "(Frnt)" in
    // the game name changes the mode 6 palette, and thenet 1 changes mode 11's.
    const Case cases[] = {
        {6, QStringLiteral("Gross"), 1, 0, QColor(0xF1, 0xF2, 0xE1), QColor(0xC0, 0xC0, 0xC0), QColor(0x00, 0x00, 0xC8)},
        {7, QStringLiteral("Net"), 2, 0, QColor(0xEE, 0xEA, 0xDF), QColor(0xFF, 0xFB, 0xF0), QColor(0x73, 0x00, 0x00)},
        {6, QStringLiteral("Gross (Frnt)"), 1, 0, QColor(Qt::white), QColor(0xEE, 0xEA, 0xDF), QColor(0x36, 0x36, 0x36)},
        {8, QString(), 1, 0, QColor(0xF1, 0xF2, 0xE1), QColor(0xC0, 0xDC, 0xC0), QColor(0x00, 0x57, 0x00)},
        {9, QString(), 1, 0, QColor(0xFF, 0xFB, 0xF0), QColor(0xF0, 0xF0, 0xF0), QColor(0x80, 0x00, 0x00)},
        {10, QString(), 1, 0, QColor(0xF0, 0xF0, 0xF0), QColor(0xC0, 0xC0, 0xC0), QColor(Qt::black)}, // a player line
        {11, QString(), 1, 0, QColor(0xF0, 0xF0, 0xF0), QColor(0xBF, 0xD2, 0xF4), QColor(0x00, 0x00, 0x80)},
        {11, QString(), 1, 1, QColor(0xFF, 0xFB, 0xF0), QColor(0xFF, 0xFF, 0xE1), QColor(Qt::black)},
        {12, QString(), 1, 0, QColor(0xF0, 0xF0, 0xF0), QColor(0xBF, 0xD2, 0xF4), QColor(0x00, 0x00, 0x80)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << c.mode << " " << c.game.toStdString() << " net " << c.thenet);
        LeaderBoardInput input = gameInput(2, 1, c.mode);
        input.game_name = c.game;
        input.evidx = c.evidx;
        input.thenet = c.thenet;
        // Every mode's source list is filled, so whichever list a mode reads, it has a line and
        // the PID assertion holds.
        input.moneyGrid = {{QStringLiteral("1.  Ann"), 1200}};
        input.skins = {skin(1, 0, 3, 1, QStringLiteral("Ann"))};
        input.winnings = {{2, QStringLiteral("1"), QStringLiteral("Ann"), QStringLiteral("12.00")}};
        input.holes = {{QStringLiteral("A. Able"), QStringLiteral("   4"), QStringLiteral("  4"), QStringLiteral("8")}};
        input.roster = {rosterLine(QTime(8, 0), QStringLiteral("1A"), QStringLiteral("Ann"), 40)};
        TQRLeaderBDFrm form(input);
        const report::Page page = form.prepare().pages.at(0);
        EXPECT_EQ(page.background, c.page);
        EXPECT_EQ(footerColour(page, form.report().pageFooterBand()->name()), c.footer);
        ASSERT_FALSE(page.itemsNamed(QStringLiteral("PID")).empty());
        EXPECT_EQ(page.itemsNamed(QStringLiteral("PID")).front()->color, c.name);
    }
}

TEST(LeaderBoardPages, SmallFontForcedIntoTwoEqualColumns)
{
    // Thirty single lines with the small font and forced columns match the layout row of 15 rows
    // in each of two columns.
    LeaderBoardInput input = gameInput(30, 1);
    input.options.smallFont = true;
    input.options.forceTwoColumns = true;
    TQRLeaderBDFrm form(input);
    const report::PageModel pages = form.prepare();
    ASSERT_EQ(pages.pageCount(), 1);
    const auto names = pages.pages[0].itemsNamed(QStringLiteral("PID"));
    ASSERT_EQ(names.size(), 30u);
    EXPECT_LT(names[14]->rect.left(), names[15]->rect.left()) << "line 16 opens the second column";
    EXPECT_EQ(names[15]->rect.top(), names[0]->rect.top());
    // The second column's lines carry the grey rule.
    EXPECT_EQ(pages.pages[0].itemsNamed(QStringLiteral("rule")).size(), 15u);
}

TEST(LeaderBoardPages, PagesDrawAtTheirPageSize)
{
    // When the variable names a folder, each mode's first page is also saved there to be looked
    // at.
    const QString shots = qEnvironmentVariable("PINVALE_SCREENSHOTS");
    LeaderBoardInput game = gameInput(7, 2, 6);
    game.evidx = 1;
    LeaderBoardInput skins;
    skins.whichone = 9;
    skins.tournamentName = QStringLiteral("Club Open");
    skins.game_name = QStringLiteral("Skins");
    skins.rndsfin = 2;
    skins.skins = {skin(1, 0, 3, 2, QStringLiteral("Ann Able")), skin(1, 0, 7, 0, QStringLiteral("Bob Baker")),
                   skin(1, 1, 4, 1, QStringLiteral("Cy Cole")), skin(2, 0, 5, 1, QStringLiteral("Di Dunn"))};
    LeaderBoardInput holes;
    holes.whichone = 11;
    holes.tournamentName = QStringLiteral("Club Open");
    holes.game_name = QStringLiteral("Gross Scores");
    holes.strokeIndexes = {1, 3, 5, 7, 9, 11, 13, 15, 17, 2, 4, 6, 8, 10, 12, 14, 16, 18};
    for (int k = 0; k < 6; ++k)
        holes.holes.push_back({QStringLiteral("P. Player%1").arg(k),
                               QStringLiteral("   4   5   3  ..   4   4   5  ..   3   4   4  ..   5   4   3  ..   4   4   5  ..   4   4   4"),
                               QStringLiteral("  %1").arg(72 + k), QString::number(10 + k)});
    LeaderBoardInput roster;
    roster.whichone = 12;
    roster.tournamentName = QStringLiteral("Club Open");
    roster.game_name = QStringLiteral("Tee Roster");
    roster.options.showHandicaps = roster.options.showIndexes = true;
    // k / 4 is integer division, so players 1 to 4 tee off at 8:00 and players 5 to 8 at 8:10; 35
    // * k - 20 gives indexes from -2.0 up to 22.5.
    for (int k = 0; k < 8; ++k)
        roster.roster.push_back(rosterLine(QTime(8, 0).addSecs(600 * (k / 4)), QStringLiteral("1A"),
                                           QStringLiteral("Golfer %1").arg(k + 1), 35 * k - 20));
    for (const LeaderBoardInput& input : {game, skins, holes, roster}) {
        TQRLeaderBDFrm form(input);
        const report::PageModel pages = form.prepare();
        ASSERT_FALSE(pages.isEmpty());
        // Every one of the four modes is expected to render its first page at the same image size.
        const QImage image = report::renderPageImage(pages.pages[0]);
        EXPECT_EQ(image.size(), QSize(1056, 816)) << "mode " << input.whichone;
        if (!shots.isEmpty())
            image.save(QDir(shots).filePath(QStringLiteral("leaderboard-mode%1.png").arg(input.whichone)));
    }
}

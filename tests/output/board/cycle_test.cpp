/*
 * Drives LeaderBoardCycle through a FakePorts window that logs each page build, splash, wrap and
 * message and records the scroll offset, visible rows and timer the cycle sets. Tests call start,
 * then tick by hand in place of the timer, and read back the page order from pages(), the pixel
 * offset and the interval. They cover the page order and wrap, scroll speeds, paging by whole row
 * groups, the Next, Back and Restart movers, pausing, passed-over pages, refusals at start,
 * rebuilding the held page and stopping after a failed build.
 */
#include "output/board/LeaderBoardCycle.h"

#include <gtest/gtest.h>

#include <QStringList>

namespace pinvale::board {
namespace {

// Records what the cycle asks of its window; the metrics are set by each test.
class FakePorts : public CyclePorts
{
public:
    // games and teamSkinsGames are what every requery and reload returns; changing games between
    // ticks mimics games ticked on the results form while the board runs.
    int games = 2;
    int teamSkinsGames = 2;
    bool selected = true;
    bool moneyEmpty = false;
    int failGame = -1; // a build of this game fails
    // Row height, view height and full grid height in pixels, read by the cycle's scrolling and
    // paging.
    int row = 20, visible = 600, grid = 100;
    // Row group reported by every game build; paging tests raise it to see whole groups kept on
    // one page.
    int gameRowgroup = 1;
    bool timerOn = false;
    int interval = 0;
    // offset sums every scroll and page step and returns to 0 on scrollToTop; grow holds the last
    // visible row count set.
    int offset = 0;
    int grow = 0;
    QStringList log;

    std::optional<int> requeryGames() override { log << QStringLiteral("requery"); return games; }
    std::optional<int> requeryTeamSkins() override { return teamSkinsGames; }
    bool tournamentSelected() const override { return selected; }
    std::optional<ListsRead> reloadTournament() override { return ListsRead{games, teamSkinsGames}; }
    PageBuilt buildGame(int index) override
    {
        log << QStringLiteral("game %1").arg(index + 1);
        // The build fails only when index equals failGame; the default -1 matches no index, so
        // every game builds.
        return {index != failGame, gameRowgroup};
    }
    PageBuilt buildIndividualSkins() override { log << QStringLiteral("skins"); return {}; }
    PageBuilt buildTeamSkins(int index) override { log << QStringLiteral("team skins %1").arg(index + 1); return {}; }
    bool addJunkMoney() override { log << QStringLiteral("junk"); return true; }
    bool moneyWinnersEmpty() const override { return moneyEmpty; }
    PageBuilt buildMoneyWinners() override { log << QStringLiteral("money"); return {}; }
    // The league night build reports a row group of 3, unlike the other extra pages.
    PageBuilt buildLeagueNight() override { log << QStringLiteral("league night"); return {true, 3}; }
    PageBuilt buildSeason() override { log << QStringLiteral("season"); return {}; }
    int rowHeight() const override { return row; }
    int visibleHeight() const override { return visible; }
    int gridHeight() const override { return grid; }
    void setTimer(bool on, int ms) override { timerOn = on; interval = ms; }
    void showPage(BoardPageShown page) override
    {
        log << (page == BoardPageShown::Splash ? QStringLiteral("splash")
                : page == BoardPageShown::Board ? QStringLiteral("board") : QStringLiteral("settings"));
    }
    void scrollToTop() override { offset = 0; }
    void scrollBy(int pixels) override { offset += pixels; }
    void pageBy(int pixels) override { offset += pixels; }
    void setVisibleRows(int rows) override { grow = rows; }
    void setPaused(bool paused) override { log << (paused ? QStringLiteral("paused") : QStringLiteral("running")); }
    void raiseWindow() override { log << QStringLiteral("raise"); }
    void message(const QString& text) override { log << text; }

    // The pages built, in order, leaving out everything else.
    QStringList pages() const
    {
        // "skins" catches both individual and team skins entries, and "raise" marks each wrap;
        // requery, junk, board, running, paused and messages are left out.
        QStringList built;
        for (const QString& entry : log)
            if (entry.startsWith(QStringLiteral("game")) || entry.contains(QStringLiteral("skins"))
                || entry == QStringLiteral("money") || entry.startsWith(QStringLiteral("league"))
                || entry == QStringLiteral("season") || entry == QStringLiteral("splash")
                || entry == QStringLiteral("raise"))
                built << entry;
        return built;
    }
};

// Every optional page on with a 10-second pause; other options keep their defaults.
CycleOptions everything()
{
    CycleOptions options;
    options.pauseSeconds = 10;
    options.splash = true;
    options.showSkins = options.individualSkins = options.teamSkins = true;
    options.moneyWinners = true;
    options.league = options.leagueNight = true;
    return options;
}

// Ticks until `count` more pages were built (or a bound is reached).
void runPages(LeaderBoardCycle& cycle, FakePorts& ports, int count)
{
    // Counted from what is already built, so a call can follow earlier builds.
    const int target = static_cast<int>(ports.pages().size()) + count;
    // The timerOn check ends the loop once the cycle stops its timer, so a failed build cannot
    // spin; the 100000 bound ends a cycle that never reaches the count.
    for (int i = 0; i < 100000 && ports.pages().size() < target && ports.timerOn; ++i)
        cycle.tick();
}

TEST(LeaderBoardCycle, RunsTheFullOrderAndWrapsToTheSplashAndGameOne)
{
    FakePorts ports;
    LeaderBoardCycle cycle(ports);
    cycle.setOptions(everything());
    cycle.start();
    // start already built game 1 and showed the splash, so 11 more give the 13 entries expected;
    // after season the cycle raises the window, shows the splash and starts again at game 1.
    runPages(cycle, ports, 11);
    EXPECT_EQ(ports.pages(),
              (QStringList{"game 1", "splash", "game 2", "skins", "team skins 1", "team skins 2", "money",
                           "league night", "season", "raise", "splash", "game 1", "game 2"}));
}

TEST(LeaderBoardCycle, AScrollingBoardWaitsOnePauseAtTheTopOfEachGame)
{
    FakePorts ports;
    LeaderBoardCycle cycle(ports);
    CycleOptions options = everything();
    options.splash = false;
    cycle.setOptions(options);
    cycle.start();
    EXPECT_EQ(cycle.page(), BoardPageShown::Board);
    EXPECT_TRUE(ports.timerOn);
    // At the top of a game the interval is the pause, 10 seconds in ms; the first tick scrolls one
    // pixel and switches to the speed's scroll interval.
    EXPECT_EQ(ports.interval, 10000);
    cycle.tick();
    EXPECT_EQ(ports.offset, 1);
    EXPECT_EQ(ports.interval, scrollIntervalMs(1));
}

TEST(LeaderBoardCycle, EachSpeedHasItsIntervalAndStep)
{
    struct Case { int speed, interval, step; };
    // Two ticks give an offset of two steps; speeds 4 and 5 share a 16 ms interval and differ only
    // in step.
    for (const Case c : {Case{1, 46, 1}, Case{2, 31, 1}, Case{3, 26, 1}, Case{4, 16, 1}, Case{5, 16, 2}}) {
        FakePorts ports;
        LeaderBoardCycle cycle(ports);
        CycleOptions options;
        options.speed = c.speed;
        cycle.setOptions(options);
        cycle.start();
        cycle.tick();
        cycle.tick();
        EXPECT_EQ(ports.interval, c.interval) << "speed " << c.speed;
        EXPECT_EQ(ports.offset, 2 * c.step) << "speed " << c.speed;
    }
}

TEST(LeaderBoardCycle, PagesByWholeGroupsThatFitTheVisibleHeight)
{
    FakePorts ports;
    ports.row = 50;
    ports.gameRowgroup = 3;
    ports.grid = 5000;
    LeaderBoardCycle cycle(ports);
    CycleOptions options;
    options.paging = true;
    cycle.setOptions(options);
    cycle.start();
    EXPECT_EQ(ports.grow, 9); // the first page: 3 groups of 3 rows, a step of 0
    cycle.tick();
    // The first tick only waits out the pause at the top of the page.
    EXPECT_EQ(ports.offset, 0);
    cycle.tick(); // the page series goes on: 3 groups of 156 pixels + 4 / 3
    // 3 × 156 = 468 pixels plus 1 gives 469; visible rows grow by another 9 rows and the interval
    // becomes 6000 ms.
    EXPECT_EQ(ports.offset, 469);
    EXPECT_EQ(ports.grow, 18);
    EXPECT_EQ(ports.interval, 6000);
}

TEST(LeaderBoardCycle, ASkinsPageWhoseHeightIsAMultipleOfAGroupStepsWithoutTheAddition)
{
    FakePorts ports;
    ports.games = 0;
    ports.row = 48; // groups of 50 pixels fit 600 exactly
    ports.grid = 5000;
    LeaderBoardCycle cycle(ports);
    CycleOptions options = everything();
    options.paging = true;
    options.splash = false;
    cycle.setOptions(options);
    cycle.start();
    ASSERT_EQ(ports.pages(), QStringList{"skins"});
    cycle.tick();
    EXPECT_EQ(ports.offset, 0);
    cycle.tick();
    // 600 is a whole number of 50-pixel groups, so the step is exactly the view height with
    // nothing added.
    EXPECT_EQ(ports.offset, 600);
}

TEST(LeaderBoardCycle, AGroupTallerThanTheViewIsAPageOfItsOwn)
{
    FakePorts ports;
    ports.row = 300;
    ports.gameRowgroup = 4;
    ports.grid = 50000;
    LeaderBoardCycle cycle(ports);
    CycleOptions options;
    options.paging = true;
    cycle.setOptions(options);
    cycle.start();
    // Four 300-pixel rows overflow the 600-pixel view, yet the group is still shown whole as one
    // page; the next page adds four more rows.
    EXPECT_EQ(ports.grow, 4);
    cycle.tick();
    cycle.tick();
    EXPECT_EQ(ports.grow, 8);
    EXPECT_EQ(ports.offset, 1208 + 1);
}

TEST(LeaderBoardCycle, RestartOnAnExtraPageStartsAgainAtGameOne)
{
    FakePorts ports;
    LeaderBoardCycle cycle(ports);
    CycleOptions options = everything();
    options.splash = false;
    cycle.setOptions(options);
    cycle.start();
    runPages(cycle, ports, 3); // game 2, skins, team skins 1
    // Team skins counts as an extra page; Restart raises the window, builds game 1 at once and
    // leaves the extra pages, and the cycle then runs on in order.
    ASSERT_TRUE(cycle.extraPages());
    cycle.moveOn(Mover::Restart);
    EXPECT_EQ(ports.pages().mid(4), (QStringList{"raise", "game 1"}));
    EXPECT_FALSE(cycle.extraPages());
    runPages(cycle, ports, 2);
    EXPECT_EQ(ports.pages().mid(6), (QStringList{"game 2", "skins"}));
}

TEST(LeaderBoardCycle, BackShowsThePreviousGameFromItsTopAndTheFirstOnTheFirst)
{
    FakePorts ports;
    ports.games = 3;
    LeaderBoardCycle cycle(ports);
    cycle.setOptions(CycleOptions{});
    cycle.start();
    // Each mover builds its page at once: Next twice reaches game 3, Back returns to 2 then 1, and
    // Back on game 1 builds game 1 again, always from the top with the timer running.
    cycle.moveOn(Mover::Next);
    cycle.moveOn(Mover::Next);
    cycle.moveOn(Mover::Back);
    cycle.moveOn(Mover::Back);
    cycle.moveOn(Mover::Back);
    EXPECT_EQ(ports.pages(), (QStringList{"game 1", "game 2", "game 3", "game 2", "game 1", "game 1"}));
    EXPECT_EQ(ports.offset, 0);
    EXPECT_TRUE(ports.timerOn);
}

TEST(LeaderBoardCycle, BackOnTheExtraPagesDropsMoneyAndLeagueAndShowsTeamSkinsAgain)
{
    FakePorts ports;
    LeaderBoardCycle cycle(ports);
    CycleOptions options = everything();
    options.splash = false;
    cycle.setOptions(options);
    cycle.start();
    runPages(cycle, ports, 3); // game 2, skins, team skins 1
    // Back from team skins 1 shows it again; this pass then ends after team skins 2, passing over
    // money, league night and season straight to the wrap.
    cycle.moveOn(Mover::Back);
    runPages(cycle, ports, 4);
    EXPECT_EQ(ports.pages().mid(4), (QStringList{"team skins 1", "team skins 2", "raise", "game 1"}));
}

TEST(LeaderBoardCycle, PauseStopsAtOnceAndResumesAtTheSamePixel)
{
    FakePorts ports;
    ports.grid = 1000;
    LeaderBoardCycle cycle(ports);
    cycle.setOptions(CycleOptions{});
    cycle.start();
    // With no pause set, five ticks scroll five pixels.
    for (int i = 0; i < 5; ++i)
        cycle.tick();
    cycle.togglePause();
    EXPECT_FALSE(ports.timerOn);
    EXPECT_TRUE(cycle.paused());
    cycle.tick(); // a tick already queued does nothing
    EXPECT_EQ(ports.offset, 5);
    cycle.togglePause();
    EXPECT_TRUE(ports.timerOn);
    cycle.tick();
    EXPECT_EQ(ports.offset, 6);
    // Pause is logged once; resuming logs running instead.
    EXPECT_EQ(ports.log.filter(QStringLiteral("paused")).size(), 1);
}

TEST(LeaderBoardCycle, AnEmptyMoneyListIsPassedOverAtOnce)
{
    FakePorts ports;
    // With no team skins and skins off, only game 2 and the money page follow game 1, and the
    // empty money page is passed over straight to league night.
    ports.moneyEmpty = true;
    ports.teamSkinsGames = 0;
    LeaderBoardCycle cycle(ports);
    CycleOptions options = everything();
    options.splash = false;
    options.showSkins = false;
    options.junkMoney = true;
    cycle.setOptions(options);
    cycle.start();
    runPages(cycle, ports, 2); // game 2, then money is skipped: league night
    EXPECT_EQ(ports.pages(), (QStringList{"game 1", "game 2", "league night"}));
    // Junk money is added exactly once even though the money list turns out empty.
    EXPECT_EQ(ports.log.count(QStringLiteral("junk")), 1);
}

TEST(LeaderBoardCycle, NoLeagueNightOnTheMedalRoundOne)
{
    FakePorts ports;
    ports.games = 1;
    LeaderBoardCycle cycle(ports);
    CycleOptions options;
    options.league = true;
    options.leagueNight = false;
    cycle.setOptions(options);
    cycle.start();
    runPages(cycle, ports, 2);
    // With leagueNight off the season is the only league page, so one game runs game, season,
    // wrap, game.
    EXPECT_EQ(ports.pages(), (QStringList{"game 1", "season", "raise", "game 1"}));
}

TEST(LeaderBoardCycle, StartRefusesWithoutATournamentOrAnythingToShow)
{
    FakePorts ports;
    ports.selected = false;
    LeaderBoardCycle cycle(ports);
    // Both refusals only post a message: first no tournament, then a requery of 0 games; the page
    // stays on settings with the timer off.
    cycle.start();
    ports.selected = true;
    ports.games = 0;
    cycle.start();
    EXPECT_EQ(ports.log, (QStringList{"Must select a tournament!", "Must select events to scroll under \"Results\""}));
    EXPECT_EQ(cycle.page(), BoardPageShown::Settings);
    EXPECT_FALSE(ports.timerOn);
}

TEST(LeaderBoardCycle, TicksDoNothingWhileTheSettingsPageShows)
{
    FakePorts ports;
    LeaderBoardCycle cycle(ports);
    cycle.setOptions(CycleOptions{});
    cycle.start();
    // The window's timer stays on after returning to settings, so the tick itself must ignore the
    // settings page.
    cycle.backToSettings();
    EXPECT_TRUE(ports.timerOn);
    cycle.tick();
    EXPECT_EQ(ports.offset, 0);
}

TEST(LeaderBoardCycle, AGameTickedBetweenCyclesIsShownAfterTheWrap)
{
    FakePorts ports;
    ports.games = 1;
    LeaderBoardCycle cycle(ports);
    cycle.setOptions(CycleOptions{});
    cycle.start();
    ports.games = 2; // ticked on the results form meanwhile
    runPages(cycle, ports, 3);
    // The new count is read at the wrap, so game 2 appears only after raise.
    EXPECT_EQ(ports.pages(), (QStringList{"game 1", "raise", "game 1", "game 2"}));
}

TEST(LeaderBoardCycle, ACurrencyChangeBuildsTheHeldPageAgainWhereItStands)
{
    FakePorts ports;
    ports.grid = 1000;
    LeaderBoardCycle cycle(ports);
    CycleOptions options = everything();
    options.splash = false;
    cycle.setOptions(options);
    cycle.rebuildShownPage();
    EXPECT_TRUE(ports.pages().isEmpty()) << "nothing is held before START";

    cycle.start();
    for (int i = 0; i < 7; ++i)
        cycle.tick();
    // After seven ticks the rebuild builds game 1 again without moving the offset or stopping the
    // timer, so scrolling resumes at pixel 8.
    cycle.rebuildShownPage();
    EXPECT_EQ(ports.pages(), (QStringList{"game 1", "game 1"}));
    EXPECT_EQ(ports.offset, 7);
    EXPECT_TRUE(ports.timerOn);
    cycle.tick();
    EXPECT_EQ(ports.offset, 8);

    // Each kind of page the cycle holds: skins pages are built again, the others keep what they show.
    runPages(cycle, ports, 2); // game 2, individual skins
    cycle.rebuildShownPage();
    runPages(cycle, ports, 2); // team skins 1 and 2
    cycle.rebuildShownPage();
    runPages(cycle, ports, 1); // money winners
    cycle.rebuildShownPage();
    runPages(cycle, ports, 1); // league night
    cycle.rebuildShownPage();
    // Individual and team skins pages appear twice, built again by the rebuild; money winners and
    // league night appear once.
    EXPECT_EQ(ports.pages().mid(2), (QStringList{"game 2", "skins", "skins", "team skins 1", "team skins 2",
                                                 "team skins 2", "money", "league night"}));

    // A failing build stops the board; another tournament chosen leaves nothing to build again.
    runPages(cycle, ports, 3); // season, wrap, game 1
    // The held page is game 1, so failGame 0 makes its rebuild fail and stops the timer.
    ports.failGame = 0;
    cycle.rebuildShownPage();
    EXPECT_FALSE(ports.timerOn);
    ports.failGame = -1;
    cycle.start();
    // Choosing another tournament stops the running board and drops the held page, so the last
    // rebuild builds nothing.
    cycle.tournamentChosen();
    EXPECT_FALSE(ports.timerOn);
    const int built = static_cast<int>(ports.pages().size());
    cycle.rebuildShownPage();
    EXPECT_EQ(ports.pages().size(), built);
}

TEST(LeaderBoardCycle, AFailedPageLeavesTheTimerOffUntilStart)
{
    FakePorts ports;
    // Game 2 fails when the cycle moves on; the timer stays off, in both the window and the cycle,
    // until start.
    ports.failGame = 1;
    LeaderBoardCycle cycle(ports);
    cycle.setOptions(CycleOptions{});
    cycle.start();
    runPages(cycle, ports, 1);
    EXPECT_FALSE(ports.timerOn);
    EXPECT_FALSE(cycle.timerOn());
    ports.failGame = -1;
    cycle.start();
    EXPECT_TRUE(ports.timerOn);
}

} // namespace
} // namespace pinvale::board

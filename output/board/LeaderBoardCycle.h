#pragma once

#include <QString>

#include <optional>

// The leader board's timed cycle: the splash page, each game ticked for the board scrolled or paged, then the extra
// pages (individual skins, one page per team-skins game, money winners, league night, season), then the wrap, which
// re-reads both lists and starts again at game 1. A state machine over injected ports: it builds pages, moves the
// grid and sets the timer only through them, so a test drives it with a fake timer and fake metrics.
namespace pinvale::board {

// The step of a scrolling board's timer; the platform's fastest useful tick.
inline constexpr int kTickMs = 16;
// How long a paged board's grid stays hidden while it moves.
inline constexpr int kPageBlankMs = 200;

enum class BoardPageShown
{
    Settings,
    Splash,
    Board,
};

// What moved the cycle on (`Button1Click`'s senders).
enum class Mover
{
    Next,    // ">", the page start and the timer
    Back,    // "<"
    Restart, // "<<"
};

// Every page builder answers whether the page was built; false means a database error, which the port has shown.
struct PageBuilt
{
    bool ok = true;
    int rowgroup = 0; // rows per paging group the page asks for (0 keeps the cycle's)
};

struct ListsRead
{
    int games = 0;
    int teamSkinsGames = 0;
};

class CyclePorts
{
public:
    virtual ~CyclePorts() = default;

    // resetQR1: the list of games re-read (the money winners list emptied); its length, or empty on an error.
    virtual std::optional<int> requeryGames() = 0;
    // resetIBQDW: the team-skins games re-read; their count.
    virtual std::optional<int> requeryTeamSkins() = 0;
    // START re-reads the tournament (ED_eventChange) and the game list; false when none is selected.
    virtual bool tournamentSelected() const = 0;
    virtual std::optional<ListsRead> reloadTournament() = 0;

    virtual PageBuilt buildGame(int index) = 0;
    virtual PageBuilt buildIndividualSkins() = 0;
    virtual PageBuilt buildTeamSkins(int index) = 0;
    virtual bool addJunkMoney() = 0;
    virtual bool moneyWinnersEmpty() const = 0;
    virtual PageBuilt buildMoneyWinners() = 0;
    virtual PageBuilt buildLeagueNight() = 0;
    virtual PageBuilt buildSeason() = 0;

    // Metrics of the page shown: row height, the visible height under the title and the grid's height.
    virtual int rowHeight() const = 0;
    virtual int visibleHeight() const = 0;
    virtual int gridHeight() const = 0;

    virtual void setTimer(bool on, int intervalMs) = 0;
    virtual void showPage(BoardPageShown page) = 0;
    virtual void scrollToTop() = 0;
    virtual void scrollBy(int pixels) = 0;
    // Hides the grid, moves it and shows it again after kPageBlankMs.
    virtual void pageBy(int pixels) = 0;
    // Rows from `grow` on are painted invisible while paging.
    virtual void setVisibleRows(int grow) = 0;
    virtual void setPaused(bool paused) = 0;
    virtual void raiseWindow() = 0;
    virtual void message(const QString& text) = 0;
};

// The settings page's choices the cycle reads, as they stand at each step.
struct CycleOptions
{
    bool paging = false;
    int pauseSeconds = 6;
    int speed = 1;
    bool splash = false;        // "Display Facility/Sponsor"
    bool showSkins = false;
    bool individualSkins = false; // the tournament plays gross or net skins
    bool teamSkins = false;       // some game plays team skins
    bool moneyWinners = false;
    bool junkMoney = false;
    bool league = false;          // "Show League Results"
    bool leagueNight = false;     // match play, or not the league's medal round 1
};

// The timer interval of a scrolling board and its step in pixels at `speed` 1 .. 5.
int scrollIntervalMs(int speed);
int scrollStepPixels(int speed);

class LeaderBoardCycle
{
public:
    explicit LeaderBoardCycle(CyclePorts& ports) : m_ports(ports) {}

    void setOptions(const CycleOptions& options) { m_options = options; }
    const CycleOptions& options() const { return m_options; }

    // "START": the tournament read again, then the splash page or the board page started.
    void start();
    // PCtrlChange: starts the splash or the board page.
    void startPage(BoardPageShown page);
    void tick();
    void moveOn(Mover mover);
    // "||" and a double-click on the board.
    void togglePause();
    // The back button: the settings page; the timer is left as it is and its ticks do nothing there.
    void backToSettings();
    // The timer stopped after a failed page; START runs the board again.
    void stop();
    // The currency boxes changed: the page the board holds is built again with them where its amounts follow them
    // (a game or a skins page) and goes on from where it stood. Other pages keep what they show.
    void rebuildShownPage();
    // Another tournament was chosen on the settings page: nothing the cycle held is built again, and the timer
    // stays off until START.
    void tournamentChosen();

    BoardPageShown page() const { return m_page; }
    bool timerOn() const { return m_timerOn; }
    int interval() const { return m_interval; }
    int gameCursor() const { return m_gameCursor; }
    int pixelsMoved() const { return m_pixMoved; }
    int rowsShown() const { return m_grow; }
    int rowgroup() const { return m_rowgroup; }
    bool extraPages() const { return m_doneskins; }
    bool moneyPage() const { return m_globMoney; }
    bool leaguePage() const { return m_globLeague; }
    bool paused() const { return m_paused; }

    // calcPageStep: the next page step in pixels (0 for the first page of a series).
    int calcPageStep();

private:
    bool hasGames() const { return m_games > 0; }
    int pauseMs() const { return m_options.pauseSeconds * 1000; }
    void runTimer();
    void haltTimer();
    bool built(const PageBuilt& result);
    void afterBuild();
    void wrapTail();
    bool requeryLists();
    bool buildGameAt(int index);
    bool nextExtraPage();

    // The page in the board grid, for building it again in place.
    enum class HeldPage
    {
        None,
        Game,
        IndividualSkins,
        TeamSkins,
        Other, // money winners, league night, season
    };

    CyclePorts& m_ports;
    CycleOptions m_options;
    BoardPageShown m_page = BoardPageShown::Settings;
    bool m_timerOn = false;
    int m_interval = 0;
    bool m_paused = false;

    int m_games = 0;         // rows of the game list
    int m_gameCursor = 0;    // the game shown; m_games: past the last row
    int m_teamSkins = 0;
    int m_teamCursor = 0;
    bool m_doneskins = false;
    bool m_displayMW = true, m_displayLG = true, m_displayLS = true;
    bool m_globMoney = false, m_globLeague = false;
    bool m_skinPage = false; // itisskinscroll
    int m_rowgroup = 1;
    int m_pixMoved = 0;
    int m_pageby = -10;
    int m_grow = 0;
    HeldPage m_held = HeldPage::None;
    int m_heldIndex = 0;
};

} // namespace pinvale::board

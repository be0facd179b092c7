/*
 * Drives the board's cycle as a state machine over CyclePorts. start and startPage set a
 * pause-long interval and run the timer. Each tick scrolls or pages the grid and adds to the pixel
 * count, and once that count passes the grid's height, moveOn builds the next game or hands over
 * to nextExtraPage, whose pages run until the wrap re-reads the lists. Builds go through built and
 * afterBuild, which zero the pixel count and make m_pageby negative so that paging starts a new
 * series. m_held and m_heldIndex keep the last page built so that rebuildShownPage can build it
 * again in place.
 */
#include "output/board/LeaderBoardCycle.h"

#include <algorithm>

namespace pinvale::board {

// Speed 1 gives 16 + 30 = 46 ms, speed 2 gives 31 ms and speed 3 gives 26 ms; any other speed, 0
// or above 5 included, gets the bare kTickMs.
int scrollIntervalMs(int speed)
{
    // Speeds 1 to 3 waited 30 / speed ms before each pixel on top of the timer's step; 4 and 5 did not wait.
    return speed >= 1 && speed <= 3 ? kTickMs + 30 / speed : kTickMs;
}

int scrollStepPixels(int speed)
{
    // Only speed 5 and above move two pixels a tick, so at the same 16 ms interval speed 5 moves
    // twice as fast as speed 4.
    return speed >= 5 ? 2 : 1;
}

void LeaderBoardCycle::runTimer()
{
    // Running the timer always ends a pause, so every page step that restarts the timer also
    // clears the paused display.
    m_timerOn = true;
    if (m_paused) {
        m_paused = false;
        m_ports.setPaused(false);
    }
    m_ports.setTimer(true, m_interval);
}

void LeaderBoardCycle::haltTimer()
{
    m_timerOn = false;
    m_ports.setTimer(false, m_interval);
}

void LeaderBoardCycle::stop()
{
    haltTimer();
}

void LeaderBoardCycle::rebuildShownPage()
{
    PageBuilt result;
    // Building through the ports directly, not through built(), keeps m_pixMoved, which afterBuild
    // would zero, so the grid can return to the same offset.
    switch (m_held) {
    case HeldPage::Game:
        result = m_ports.buildGame(m_heldIndex);
        break;
    case HeldPage::IndividualSkins:
        result = m_ports.buildIndividualSkins();
        break;
    case HeldPage::TeamSkins:
        result = m_ports.buildTeamSkins(m_heldIndex);
        break;
    case HeldPage::None:
    case HeldPage::Other:
        return;
    }
    // A failed rebuild forgets the held page, so a later currency change does not try it again,
    // and it stops the board until START.
    if (!result.ok) {
        m_held = HeldPage::None;
        haltTimer();
        return;
    }
    // Only amounts changed: the rows stand where they stood.
    m_ports.scrollToTop();
    m_ports.scrollBy(m_pixMoved);
}

void LeaderBoardCycle::tournamentChosen()
{
    haltTimer();
    m_held = HeldPage::None;
}

void LeaderBoardCycle::afterBuild()
{
    // Every page sets its column shares, which in paging mode starts a new page series, and is sized from its top.
    if (m_options.paging && hasGames())
        m_pageby = -10;
    m_pixMoved = 0;
    m_ports.scrollToTop();
}

bool LeaderBoardCycle::built(const PageBuilt& result)
{
    if (!result.ok) {
        haltTimer();
        return false;
    }
    // A page that asks for no rowgroup keeps the previous one; the skins and money pages set
    // m_rowgroup to 1 themselves before building.
    if (result.rowgroup > 0)
        m_rowgroup = result.rowgroup;
    afterBuild();
    return true;
}

bool LeaderBoardCycle::buildGameAt(int index)
{
    // The cursor and m_heldIndex move even when the build fails; only m_held tells whether the
    // page can be rebuilt.
    m_gameCursor = index;
    const bool ok = built(m_ports.buildGame(index));
    m_held = ok ? HeldPage::Game : HeldPage::None;
    m_heldIndex = index;
    return ok;
}

bool LeaderBoardCycle::requeryLists()
{
    const std::optional<int> games = m_ports.requeryGames();
    // Team skins are read only after the games were read; on either failure the counts and cursors
    // stay as they were and the timer stays off.
    const std::optional<int> teams = games ? m_ports.requeryTeamSkins() : std::nullopt;
    if (!games || !teams) {
        haltTimer();
        return false;
    }
    m_games = *games;
    m_gameCursor = 0;
    m_held = HeldPage::None;
    m_teamSkins = *teams;
    m_teamCursor = 0;
    m_displayMW = m_displayLG = m_displayLS = true;
    return true;
}

void LeaderBoardCycle::start()
{
    if (!m_ports.tournamentSelected()) {
        m_ports.message(QStringLiteral("Must select a tournament!"));
        return;
    }
    haltTimer();
    m_held = HeldPage::None;
    const std::optional<ListsRead> lists = m_ports.reloadTournament();
    if (!lists)
        return;
    m_games = lists->games;
    m_gameCursor = 0;
    m_teamSkins = lists->teamSkinsGames;
    m_teamCursor = 0;
    m_displayMW = m_displayLG = m_displayLS = true;
    if (hasGames() && !buildGameAt(0))
        return;
    if (!hasGames() && !m_options.showSkins && !m_options.league) {
        m_ports.message(QStringLiteral("Must select events to scroll under \"Results\""));
        return;
    }
    const BoardPageShown page = m_options.splash ? BoardPageShown::Splash : BoardPageShown::Board;
    m_ports.showPage(page);
    startPage(page);
}

void LeaderBoardCycle::startPage(BoardPageShown page)
{
    haltTimer();
    if (page == BoardPageShown::Settings)
        return;
    // Each started page clears the extra-page flags, so a splash shown at the wrap begins the next
    // pass from the games.
    m_doneskins = m_globMoney = m_globLeague = false;
    if (!m_ports.tournamentSelected()) {
        m_ports.message(QStringLiteral("Must select a tournament!"));
        m_page = BoardPageShown::Settings;
        m_ports.showPage(m_page);
        return;
    }
    m_page = page;
    if (page == BoardPageShown::Splash) {
        m_grow = 0;
        m_pageby = -10;
        m_interval = pauseMs();
    } else {
        // With no games the cursor is neither the last game nor before it, so moveOn reaches
        // nextExtraPage at once.
        if (!hasGames()) {
            moveOn(Mover::Next);
            return;
        }
        m_grow = 0;
        m_pageby = -10;
        if (!m_options.splash && m_options.paging)
            calcPageStep();
        m_ports.scrollToTop();
        // The first interval is the full pause, e.g. 6000 ms for the default 6 seconds, so the
        // page stands at its top before it moves.
        m_interval = pauseMs();
        m_pixMoved = 0;
    }
    runTimer();
}

void LeaderBoardCycle::tick()
{
    if (!m_timerOn || m_page == BoardPageShown::Settings)
        return;
    if (m_page == BoardPageShown::Splash) {
        m_pageby = -10;
        m_interval = pauseMs();
        m_ports.showPage(BoardPageShown::Board);
        startPage(BoardPageShown::Board);
        // startPage may have left the timer off, when no tournament is selected or a build failed
        // while moving on; then nothing moves.
        if (!m_timerOn)
            return;
    } else {
        // The interval is reset on each tick: once the first tick ends the opening pause, a
        // scrolling board drops to scrollIntervalMs, while a paged board waits a full pause
        // between pages.
        m_interval = m_options.paging ? pauseMs() : scrollIntervalMs(m_options.speed);
        m_ports.setTimer(true, m_interval);
    }
    if (!m_options.paging) {
        const int step = scrollStepPixels(m_options.speed);
        m_ports.scrollBy(step);
        m_pixMoved += step;
    } else {
        // Storing the step in m_pageby ends the series start: the first call returns 0 and reveals
        // the first groups in place, and later calls return a real step.
        m_pageby = calcPageStep();
        m_ports.pageBy(m_pageby);
    }
    const int height = m_ports.gridHeight();
    // Paging ends one row earlier than scrolling: with a 600 px grid and 18 px rows, a paged board
    // moves on after passing 582 px.
    if (m_pixMoved > height || (m_options.paging && m_pixMoved > height - m_ports.rowHeight()))
        moveOn(Mover::Next);
}

int LeaderBoardCycle::calcPageStep()
{
    // A negative m_pageby marks the first page of a series: the visible row count starts again
    // from 0 and the step stays 0.
    if (m_pageby < 0)
        m_grow = 0;
    const int rowgroup = std::max(1, m_rowgroup);
    const int group = (m_ports.rowHeight() + 2) * rowgroup;
    const int visible = m_ports.visibleHeight();
    // A group taller than the visible height is a page of its own.
    const int groups = group > 0 ? std::max(1, visible / group) : 1;
    const bool exactSkinsPage = m_skinPage && group > 0 && visible % group == 0;
    int step = 0;
    // Example: 18 px rows and a rowgroup of 2 give 40 px groups; 300 px visible holds 7 groups, so
    // the step is 40 × 7 + 4 / 2 = 282 px and 14 rows are added. A skins page with 320 px visible
    // divides evenly and steps exactly 320 px.
    if (m_pageby >= 0)
        step = exactSkinsPage ? group * (visible / group) : group * groups + 4 / rowgroup;
    // m_grow grows on every call, the first included, so the rows below what has been paged
    // through stay invisible.
    m_grow += groups * rowgroup;
    m_pixMoved += step;
    m_ports.setVisibleRows(m_grow);
    return step;
}

void LeaderBoardCycle::moveOn(Mover mover)
{
    haltTimer();
    if (hasGames() && !m_doneskins)
        m_pageby = -10;
    m_skinPage = false;
    if (mover != Mover::Back)
        m_globMoney = m_globLeague = false;

    if (mover == Mover::Restart) {
        m_doneskins = false;
        if (requeryLists())
            wrapTail();
        return;
    }
    if (mover == Mover::Back) {
        // Going back disarms the money, league night and season pages until requeryLists arms them
        // again.
        m_displayMW = m_displayLG = m_displayLS = false;
        // Inside the extra pages, Back restarts the team-skins list at its first game; the game
        // cursor stays past the last game, so no game is rebuilt.
        if (m_doneskins) {
            const std::optional<int> teams = m_ports.requeryTeamSkins();
            if (!teams)
                return;
            m_teamSkins = *teams;
            m_teamCursor = 0;
        } else if (m_gameCursor < m_games) {
            // Among the games the cursor steps back one and stays at 0 on the first game, e.g.
            // from index 2 to index 1.
            m_gameCursor = std::max(0, m_gameCursor - 1);
        }
        m_interval = pauseMs();
        if (m_gameCursor < m_games) {
            if (!buildGameAt(m_gameCursor))
                return;
            if (m_options.paging)
                calcPageStep();
        }
        runTimer();
        return;
    }

    if (m_gameCursor == m_games - 1) {
        // The last game's page has ended: the next tick goes on to the extra pages.
        m_interval = kTickMs;
        m_gameCursor = m_games;
        runTimer();
        return;
    }
    if (m_gameCursor < m_games - 1) {
        m_interval = pauseMs();
        if (!buildGameAt(m_gameCursor + 1))
            return;
        if (m_options.paging)
            calcPageStep();
        runTimer();
        return;
    }
    // nextExtraPage answers true whenever it chose a page, even when the build failed and left the
    // timer off.
    if (nextExtraPage())
        return;
    // The wrap.
    if (m_options.paging && hasGames())
        m_pageby = -10;
    // Clearing m_doneskins arms the individual skins page again for the next pass.
    m_doneskins = false;
    if (requeryLists())
        wrapTail();
}

bool LeaderBoardCycle::nextExtraPage()
{
    // Takes the first extra page still due. Individual skins comes first, once, since any extra
    // page sets m_doneskins. Then comes each team-skins game by m_teamCursor, then money winners,
    // league night and season, each while its display flag is set.
    const bool stepOnce = m_options.paging && hasGames();
    if (m_options.showSkins && m_options.individualSkins && !m_doneskins) {
        m_doneskins = true;
        m_interval = pauseMs();
        m_rowgroup = 1;
        m_held = HeldPage::None;
        if (built(m_ports.buildIndividualSkins())) {
            m_held = HeldPage::IndividualSkins;
            m_skinPage = true;
            if (stepOnce)
                calcPageStep();
            runTimer();
        }
        return true;
    }
    if (m_options.showSkins && m_options.teamSkins && m_teamCursor < m_teamSkins) {
        m_doneskins = true;
        m_interval = pauseMs();
        // The cursor advances before the build, so the next move goes past a team-skins game that
        // failed.
        const int index = m_teamCursor++;
        m_held = HeldPage::None;
        if (built(m_ports.buildTeamSkins(index))) {
            m_held = HeldPage::TeamSkins;
            m_heldIndex = index;
            m_skinPage = true;
            if (stepOnce)
                calcPageStep();
            runTimer();
        }
        return true;
    }
    if (m_options.moneyWinners && m_displayMW) {
        m_doneskins = true;
        m_displayMW = false;
        // A failed junk-money addition leaves the timer off: moveOn halted it and nothing here
        // restarts it.
        if (m_options.junkMoney && !m_ports.addJunkMoney())
            return true;
        if (m_ports.moneyWinnersEmpty()) {
            // Nothing to show: the next tick moves on at once.
            m_interval = kTickMs;
        } else {
            m_interval = pauseMs();
            m_rowgroup = 1;
            m_held = HeldPage::Other;
            if (!built(m_ports.buildMoneyWinners()))
                return true;
            m_globMoney = true;
            if (m_options.paging)
                calcPageStep();
        }
        runTimer();
        return true;
    }
    // League night needs both league and leagueNight; the season page below needs only league.
    if (m_options.league && m_displayLG && m_options.leagueNight) {
        m_interval = pauseMs();
        m_doneskins = true;
        m_displayLG = false;
        m_held = HeldPage::Other;
        if (built(m_ports.buildLeagueNight())) {
            m_globLeague = true;
            if (m_options.paging)
                calcPageStep();
            runTimer();
        }
        return true;
    }
    if (m_options.league && m_displayLS) {
        m_interval = pauseMs();
        m_doneskins = true;
        m_displayLS = false;
        m_rowgroup = 1;
        m_held = HeldPage::Other;
        if (built(m_ports.buildSeason())) {
            if (m_options.paging)
                calcPageStep();
            runTimer();
        }
        return true;
    }
    return false;
}

void LeaderBoardCycle::wrapTail()
{
    // The board's window comes to the front; nothing moves the pointer or clicks.
    m_ports.raiseWindow();
    // With the splash on, startPage runs the splash's pause, then game 1 is built behind it and
    // the timer is run again with the same pause.
    if (m_options.splash) {
        m_ports.showPage(BoardPageShown::Splash);
        startPage(BoardPageShown::Splash);
    }
    m_interval = pauseMs();
    if (hasGames()) {
        if (!buildGameAt(0))
            return;
        if (m_options.paging)
            calcPageStep();
    }
    runTimer();
}

void LeaderBoardCycle::togglePause()
{
    if (m_timerOn) {
        haltTimer();
        m_paused = true;
        m_ports.setPaused(true);
    } else {
        runTimer();
    }
}

void LeaderBoardCycle::backToSettings()
{
    m_page = BoardPageShown::Settings;
    m_ports.showPage(m_page);
}

} // namespace pinvale::board

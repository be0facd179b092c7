#pragma once

#include "core/database/ScoresChangeMarker.h"
#include "output/board/BoardPage.h"
#include "output/board/BoardRepository.h"
#include "output/board/BoardSession.h"
#include "output/board/BoardSettings.h"
#include "output/web/LiveRound.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <map>
#include <optional>
#include <vector>

namespace pinvale {
class TDM;
}

// The board as the web page shows it: every page of one pass of the board's cycle, built by the board's own session
// (the same ranking, payouts and page model as the window), and turned into the JSON the page reads.
namespace pinvale::web {

// What the board shows and how: the tournament and the settings page's choices.
struct WebBoardChoices
{
    board::TournamentItem item;
    board::PageChoices page;
    bool showSkins = false;
    bool moneyWinners = false;
    bool junkMoney = false;
    bool league = false;
};

// The choices of a board that nobody set up on this machine: the boxes as choosing the tournament sets them, the
// club's tie break and base pay.
WebBoardChoices defaultWebChoices(const board::TournamentItem& item, const board::ChoiceBoxes& boxes, int tiebreak,
                                  int basepay);

// One pass of the cycle: every game ticked "Select", then the skins pages, the money winners (with the junk money
// when asked) and the league pages, in the order and under the conditions the window shows them. A page built
// empty is left out. Nothing on a read error, with the reason.
std::optional<std::vector<board::BoardPage>> cyclePages(board::BoardSession& session, const WebBoardChoices& choices,
                                                        QString* error = nullptr);

// Holes played in the tournament's current round (the highest round with a hole scored), per player id.
std::optional<std::map<int, int>> holesPlayed(TDM& dm, const TournamentKey& key, QString* error = nullptr);

// What a game's page shows besides the board's texts: its plain name, whether it ranks the round in play, and its
// entries' figures.
struct GamePageFigures
{
    QString name;
    bool roundInPlay = true;
    std::map<int, EntryFigures> entries; // by the rows' entry id
    results::TieRule tieRule = results::TieRule::None; // how the board's ranking of the game parts equal scores
    int paidPlaces = 0;
};

// The figures of every game page of a pass (the first pages of `cyclePages`, in the order of the session's games):
// nothing, with the reason, on a read error.
std::optional<std::vector<GamePageFigures>> gamePageFigures(TDM& dm, board::BoardSession& session,
                                                            const WebBoardChoices& choices, const LiveRound& live,
                                                            QString* error = nullptr);

struct WebBoardContent
{
    quint64 version = 0;
    QString eventName;
    board::BoardLook look;
    std::vector<board::BoardPage> pages;
    std::map<int, int> holes; // holes played per player id
    int holesPerRound = 18;
    QString currency;      // the sign before every amount
    QString lastScore;     // when the last score was stored (lastScoreText), empty before any was
    int pauseSeconds = 6;  // the board's "Page Pause": a wall screen's time on each page
    std::optional<LiveRound> live;      // the cards of the round in play
    std::vector<GamePageFigures> games; // the game pages' figures, in the pages' order
};

// When the last score was stored, on the 24-hour clock the page's "Updated" shows ("9:05", "13:45"), with the date
// before it when that was not today; empty for no time.
QString lastScoreText(const QDateTime& when, const QDate& today);

// While a game's round is played and someone is out on the course, its page ranks every entry live: by score to par
// so far, the places of those still out marked provisional (see LiveRanking.h).
// The board as JSON: each page's kind, title and rows (the board's three texts trimmed, the holes played on a
// game page's name rows, "F" for a round finished, the row's colours as the window draws them), and for a golfer's
// eye each game's plain name and its entries' place, score, score to par and move since the round before, a
// player's start before he tees off, amounts with the currency sign, the skins pages' columns named, and every
// player's card of the round in play. Text goes in as JSON strings only; the page puts it into the document as
// text.
QByteArray boardJson(const WebBoardContent& content);

} // namespace pinvale::web

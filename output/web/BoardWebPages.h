#pragma once

#include "output/board/BoardPage.h"
#include "output/board/BoardRepository.h"
#include "output/board/BoardSession.h"
#include "output/board/BoardSettings.h"

#include <QByteArray>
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

// A value that changes whenever anything the board shows may have changed: a score, a handicap, a game's ticks or
// purse, a removal. One query; nothing when it could not be read.
std::optional<QString> changeMarker(TDM& dm, const TournamentKey& key, QString* error = nullptr);

struct WebBoardContent
{
    quint64 version = 0;
    QString eventName;
    board::BoardLook look;
    std::vector<board::BoardPage> pages;
    std::map<int, int> holes; // holes played per player id
    int holesPerRound = 18;
};

// The board as JSON: each page's kind, title and rows (the board's three texts trimmed, the holes played on a
// game page's name rows, "F" for a round finished, the row's colours as the window draws them). Text goes in as
// JSON strings only; the page puts it into the document as text.
QByteArray boardJson(const WebBoardContent& content);

} // namespace pinvale::web

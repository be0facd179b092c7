#pragma once

#include "scoring/results/CatalogueRepository.h"

#include <QString>

#include <array>
#include <optional>

class QLocale;
class QSettings;

// The figures of the board's web page in the words golfers read on a live leaderboard: a score against par, a move
// since the last round, a hole's mark on a card, a game's plain name and the club's currency sign.
namespace pinvale::web {

// "E" for level par, "−3" (a true minus sign) under par, "+2" over it.
QString toParText(int relative);
// "▲2" for two places up since the last round, "▼1" for one down, nothing for no move.
QString movementText(int placesUp);
// A hole's mark on a card as the trade draws it: "eagle" (two or more under par), "birdie", "par", "bogey" and
// "double" (two or more over); nothing without a score or a par.
QString holeMark(std::optional<int> strokes, int par);

// The place and the score of a place text ("1st (70)", " T3 (72)", "(DNF)"): "1st" and "70", "T3" and "72"; an entry
// without a total has neither.
struct PlaceParts
{
    QString place;
    QString score;
};
PlaceParts placeParts(const QString& placeText);

// A game named plainly: the flight ("A Flight"), the game or "Gross" / "Net" for the individual games, the nine and
// the round, joined by " — ", for "Ind NET R1 (A - Flight)" "A Flight — Net — Round 1". The round is named only in a
// tournament of more than one round. `gameNames` are the games' names (GM_NAME), `flightNames` the flights'.
QString plainGameName(const results::GameRow& game, const std::array<QString, 9>& gameNames,
                      const std::array<QString, 16>& flightNames, int tournamentRounds);

// The club's currency sign: `board/currency` of pinvale.ini when set, else the locale's.
QString boardCurrency(const QSettings& ini, const QLocale& locale);
// An amount as the board shows it ("500.00") with the sign before it ("$500.00"); nothing for no amount.
QString moneyWithSign(const QString& amount, const QString& sign);

} // namespace pinvale::web

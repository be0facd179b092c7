/*
 * Turns the board's raw figures into the short texts a golfer reads: a score to par, a move in
 * places, a hole's mark, a place split from its score, a game's plain name and an amount with the
 * currency sign. Each function stands alone, takes plain values and returns a new QString, giving
 * an empty string where there is nothing to show.
 */
#include "output/web/GolferTexts.h"

#include "scoring/results/GameCode.h"

#include <QLocale>
#include <QRegularExpression>
#include <QSettings>
#include <QStringList>

namespace pinvale::web {

QString toParText(int relative)
{
    if (relative == 0)
        return QStringLiteral("E");
    if (relative < 0)
        return QString(QChar(0x2212)) + QString::number(-relative);
    return QStringLiteral("+") + QString::number(relative);
}

QString movementText(int placesUp)
{
    // U+25B2 and U+25BC are the up and down triangles.
    if (placesUp > 0)
        return QString(QChar(0x25B2)) + QString::number(placesUp);
    if (placesUp < 0)
        return QString(QChar(0x25BC)) + QString::number(-placesUp);
    return {};
}

QString holeMark(std::optional<int> strokes, int par)
{
    // No score, a score of zero or less, or no par gives no mark at all.
    if (!strokes || *strokes <= 0 || par <= 0)
        return {};
    const int over = *strokes - par;
    // For example, 3 strokes on a par 5 is over -2, an eagle, and so is anything lower; 7 strokes
    // on a par 4 is over 3, which still reads "double".
    if (over <= -2)
        return QStringLiteral("eagle");
    if (over == -1)
        return QStringLiteral("birdie");
    if (over == 0)
        return QStringLiteral("par");
    return over == 1 ? QStringLiteral("bogey") : QStringLiteral("double");
}

PlaceParts placeParts(const QString& placeText)
{
    // Leading blanks, then an optional "T", digits and an optional ordinal suffix, then blanks and
    // a bracketed score. " T3 (72)" gives "T3" and "72"; "(DNF)" has no place, so it does not
    // match and both parts stay empty.
    static const QRegularExpression pattern(QStringLiteral("^\\s*(T?\\d+(?:st|nd|rd|th)?)\\s+\\(([^)]*)\\)"));
    const QRegularExpressionMatch match = pattern.match(placeText);
    if (!match.hasMatch())
        return {};
    return {match.captured(1), match.captured(2)};
}

QString plainGameName(const results::GameRow& game, const std::array<QString, 9>& gameNames,
                      const std::array<QString, 16>& flightNames, int tournamentRounds)
{
    const results::GameCode code = results::decodeGameCode(game.code);
    QStringList parts;
    // The flight's name is at index flight - 1, and " - " is closed up so "A - Flight" reads "A
    // Flight". A blank name falls back to a letter, so flight 2 gives "Flight B".
    if (code.flight >= 1 && code.flight <= results::kFlightCount) {
        QString flight = flightNames[static_cast<std::size_t>(code.flight - 1)].simplified();
        flight.replace(QStringLiteral(" - "), QStringLiteral(" "));
        parts << (flight.isEmpty() ? QStringLiteral("Flight %1").arg(QChar(u'A' + code.flight - 1)) : flight);
    }
    // Other games take their name from the nine-entry table when the index fits and that name is
    // not blank, else the row's own name.
    if (code.isIndividual())
        parts << (code.net ? QStringLiteral("Net") : QStringLiteral("Gross"));
    else if (code.game >= 0 && code.game < 9 && !gameNames[static_cast<std::size_t>(code.game)].trimmed().isEmpty())
        parts << gameNames[static_cast<std::size_t>(code.game)].trimmed();
    else
        parts << game.name.trimmed();
    if (code.nine == results::Nine::Front)
        parts << QStringLiteral("Front 9");
    else if (code.nine == results::Nine::Back)
        parts << QStringLiteral("Back 9");
    // With three rounds, a single-round game adds "Round 2" and a through-round game adds "Rounds
    // 1–3".
    if (tournamentRounds > 1 && code.singleRound)
        parts << QStringLiteral("Round %1").arg(code.round);
    else if (tournamentRounds > 1 && code.throughRound)
        parts << QStringLiteral("Rounds 1–%1").arg(code.round);
    return parts.join(QStringLiteral(" — "));
}

QString boardCurrency(const QSettings& ini, const QLocale& locale)
{
    // A set sign is cut to eight characters; a blank one falls back to the locale's symbol.
    const QString set = ini.value(QStringLiteral("board/currency")).toString().trimmed();
    if (!set.isEmpty())
        return set.left(8);
    return locale.currencySymbol(QLocale::CurrencySymbol);
}

QString moneyWithSign(const QString& amount, const QString& sign)
{
    // A blank amount gives nothing, never the sign on its own.
    const QString trimmed = amount.trimmed();
    return trimmed.isEmpty() ? QString() : sign + trimmed;
}

} // namespace pinvale::web

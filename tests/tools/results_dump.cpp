// results-dump DB DATE NUMBER GAME [--round R]: the ranking and payouts of one game of a tournament as the results
// form computes them with the stored settings (the tie rule and base pay choice of the settings row, the main
// event's currency and par-relative options, the game's purse, places, base pay and pay break, removed entries and
// the cut): one line per entry with the flight the game ranks (empty for the whole field), then a line with the
// payout engine's own figures: the purse, the money of the paid places, the base pay paid, the cents paid to
// entries, and the cents nobody was paid (cut off by the currency conversion, or held by places of MC or DNF
// entries or of nobody). The places money, base pay and undistributed cents print rounded to a thousandth of a cent.
#include "core/database/SettingsRow.h"
#include "scoring/results/CatalogueRepository.h"
#include "scoring/results/GameCode.h"
#include "scoring/results/Payout.h"
#include "scoring/results/ResultsSession.h"
#include "tests/tools/ToolSupport.h"
#include "tests/tools/TournamentArg.h"

#include <QCoreApplication>
#include <QDate>
#include <QSqlRecord>

#include <algorithm>

using namespace pinvale;
using namespace pinvale::results;

namespace {

const QString kUsage = QStringLiteral("usage: results-dump DB DATE(yyyy-mm-dd) NUMBER|TITLE GAME [--round R]");

QString totalText(int total)
{
    return total >= DNF_MARK ? QString() : QString::number(total);
}

// Cents rounded half away from zero to a thousandth of a cent, trailing zeros dropped: "1500", "1666.5",
// "1666.667". The engine pays whole cents; a percentage stored in binary leaves a residue far below a thousandth of
// a cent, which this drops instead of printing it as money.
QString centsText(const Fraction& cents)
{
    constexpr int kDecimals = 3;
    constexpr __int128 kScale = 1000;
    const __int128 numerator = cents.numerator() < 0 ? -cents.numerator() : cents.numerator();
    const __int128 scaled = (numerator * kScale * 2 + cents.denominator()) / (cents.denominator() * 2);
    if (scaled == 0)
        return QStringLiteral("0");
    const auto whole = [](__int128 v) { return QString::number(static_cast<qlonglong>(v)); };
    QString text = (cents.numerator() < 0 ? QStringLiteral("-") : QString()) + whole(scaled / kScale);
    QString fraction = whole(scaled % kScale).rightJustified(kDecimals, u'0');
    while (fraction.endsWith(u'0'))
        fraction.chop(1);
    if (!fraction.isEmpty())
        text += u'.' + fraction;
    return text;
}

// The tournament's games as Results lists them, front and back nines included: "GAME name" each, GAME being
// what this tool takes.
std::optional<QStringList> resultsGames(TDM& dm, const TournamentKey& key, QString* error)
{
    GameListFilter everyGame;
    everyGame.includeFrontBack = true;
    const GameListQuery query = gameListQuery(key, everyGame);
    QStringList games;
    const bool read = dm.forEachRow(query.sql, query.values, [&](const QSqlRecord& row) {
        games << QStringLiteral("%1 %2").arg(row.value(0).toInt()).arg(row.value(1).toString().trimmed());
        return true;
    }, error);
    return read ? std::optional<QStringList>(games) : std::nullopt;
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("results-dump"));
    const QStringList args = QCoreApplication::arguments().mid(1);
    if (args.size() != 4 && !(args.size() == 6 && args[4] == QStringLiteral("--round")))
        return tools::fail(kUsage);
    const QDate date = QDate::fromString(args[1], Qt::ISODate);
    if (!date.isValid())
        return tools::fail(QStringLiteral("date \"%1\" is not yyyy-mm-dd").arg(args[1]));
    const auto code = tools::wholeNumber(args[3]);
    if (!code)
        return tools::fail(QStringLiteral("game \"%1\" is not a whole number").arg(args[3]));
    int round = 0; // 0: the game's own round
    if (args.size() == 6) {
        round = tools::wholeNumber(args[5]).value_or(0);
        if (round < 1 || round > kRoundCount)
            return tools::fail(QStringLiteral("round \"%1\" is not 1 to 6").arg(args[5]));
    }

    TDM dm;
    QString error;
    if (!tools::openDatabase(dm, args[0], true, &error))
        return tools::fail(error, tools::kDatabaseError);
    const tools::TournamentChoice chosen = tools::chooseTournament(dm, date, args[2]);
    if (!chosen.key)
        return tools::fail(chosen.message, chosen.exitCode);
    const TournamentKey key = *chosen.key;
    const CatalogueRepository catalogue(dm, key);
    const auto source = catalogue.readSource(&error);
    if (!source)
        return tools::fail(error, tools::kDatabaseError);
    std::optional<GameRow> game = catalogue.gameRow(*code, &error);
    if (!game && !error.isEmpty())
        return tools::fail(error, tools::kDatabaseError);
    if (!game) {
        const auto listed = resultsGames(dm, key, &error);
        if (!listed)
            return tools::fail(error, tools::kDatabaseError);
        QString message = QStringLiteral("no game %1 in the results of tournament %2 on %3")
                              .arg(*code).arg(key.plyfldno).arg(args[1]);
        message += listed->isEmpty() ? QStringLiteral("; its results list no games yet (open its Results once)")
                                     : QStringLiteral("; its games (GAME and name): ") + listed->join(QStringLiteral("; "));
        return tools::fail(message);
    }
    if (round) {
        if (round < game->stRnd || round >= game->stRnd + std::max(game->noOfRnds, 1))
            return tools::fail(QStringLiteral("game %1 is not played in round %2").arg(*code).arg(round));
        game->thernd = round;
    }

    SettingsFields settings;
    if (!loadSettings(dm, settings, &error))
        return tools::fail(error, tools::kDatabaseError);
    const RankingChoices choices{static_cast<TieRule>(std::clamp(settings.tiebreak, 0, 2)), source->main.parRelative,
                                 false};
    auto entries = rankGame(dm, key, *game, source->main, choices, &error);
    if (!entries)
        return tools::fail(error, tools::kDatabaseError);
    const PayOutcome paid = pay(*entries, {game->purse, game->places, game->basePay, game->percent},
                                settings.basepay == 1 ? BasePayChoice::OnlyThoseNotPlacing
                                                      : BasePayChoice::AllFinishers,
                                currencyConversion(source->main.truncateCurrency == 1,
                                                   source->main.roundCurrency == 1));
    const auto letter = decodeGameCode(game->code).flightLetter();
    const QString flight = letter ? QString(*letter) : QString();

    tools::printLine({QStringLiteral("place"), QStringLiteral("ids"), QStringLiteral("names"), QStringLiteral("flight"),
                      QStringLiteral("total"),
                      QStringLiteral("r1"), QStringLiteral("r2"), QStringLiteral("r3"), QStringLiteral("r4"),
                      QStringLiteral("r5"), QStringLiteral("r6"), QStringLiteral("cents"),
                      QStringLiteral("cents each")});
    qint64 sum = 0;
    for (const TTObj& e : *entries) {
        QStringList ids, names;
        for (int id : e.pid)
            ids << QString::number(id);
        for (const QString& name : e.pn)
            names << name.trimmed();
        QStringList line{e.placestr.trimmed(), ids.join(u' '), names.join(QStringLiteral(" / ")), flight,
                          totalText(e.total)};
        for (int r : e.rtot)
            line << totalText(r);
        line << QString::number(e.tamount) << QString::number(e.pamount);
        tools::printLine(line);
        sum += e.tamount;
    }
    const qint64 purse = qint64(game->purse) * 100;
    tools::printLine({QStringLiteral("purse"), QString::number(purse), QStringLiteral("places"),
                      centsText(paid.placesMoney), QStringLiteral("base pay"), centsText(paid.basePayPaid),
                      QStringLiteral("paid"), QString::number(sum), QStringLiteral("undistributed"),
                      centsText(paid.undistributed)});
    return 0;
}

// skins-dump DB DATE NUMBER GAME ROUND: the skins of a round as the results form pays them (hole, kind, winner
// ids, cents per winner: the player, or the whole team of a team line) and the junk payouts of the round. Game 0 gives the main event's individual skins and junk, and
// its team skins when it has them; games 1 to 8 their team skins and team junk. The junk grids write the round's
// junk count as the form does; the tool rolls that back, leaving the database as it was.
#include "scoring/results/CatalogueRepository.h"
#include "scoring/results/SkinsJunkSession.h"
#include "setup/flights/FlightNames.h"
#include "setup/tournament/EventRepository.h"
#include "tests/tools/ToolSupport.h"
#include "tests/tools/TournamentArg.h"

#include <QCoreApplication>
#include <QDate>

using namespace pinvale;
using namespace pinvale::results;

namespace {

const QString kUsage = QStringLiteral("usage: skins-dump DB DATE(yyyy-mm-dd) NUMBER|TITLE GAME ROUND");

// Team skins are labelled "team" whatever their net value. Otherwise net 0 is gross, 2 is "50%
// net", and any other value is net.
QString kindOf(const ZTObj& skin, bool team)
{
    if (team)
        return QStringLiteral("team");
    return skin.net == 0 ? QStringLiteral("gross") : skin.net == 2 ? QStringLiteral("50% net") : QStringLiteral("net");
}

// Writes one line per skin in the header's column order. A team line lists every id in pids,
// space-separated, and an individual line lists the player's own id.
void printSkins(const SkinsResult& result, bool team)
{
    for (const ZTObj& skin : result.sklist) {
        QStringList ids;
        if (team)
            for (int id : skin.pids)
                ids << QString::number(id);
        else
            ids << QString::number(skin.id);
        tools::printLine({kindOf(skin, team), QString::number(skin.rndno), QString::number(skin.hole), ids.join(u' '),
                          skin.name.trimmed(), QString::number(skin.score), QString::number(skin.pay)});
    }
}

// Skips lines with no junk count or a count of 0. The hole column stays empty, the line's key
// stands in the ids column, and the money cell is empty when grid.money has no value for the line.
void printJunk(const JunkGrid& grid, const QString& kind)
{
    for (std::size_t line = 0; line < grid.lines.size(); ++line) {
        const JunkLine& junk = grid.lines[line];
        if (!junk.junk || *junk.junk == 0)
            continue;
        const auto money = grid.money(line);
        tools::printLine({kind, QString::number(grid.round), {}, QString::number(junk.key), junk.name.trimmed(),
                          QString::number(*junk.junk), money ? QString::number(*money) : QString()});
    }
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("skins-dump"));
    const QStringList args = QCoreApplication::arguments().mid(1);
    if (args.size() != 5)
        return tools::fail(kUsage);
    const QDate date = QDate::fromString(args[1], Qt::ISODate);
    if (!date.isValid())
        return tools::fail(QStringLiteral("date \"%1\" is not yyyy-mm-dd").arg(args[1]));
    // Text that is not a whole number becomes -1 or 0. Both fall outside the accepted ranges, so
    // "x" gets the same error as an out-of-range number, for example game "x" is not 0 to 8.
    const int game = tools::wholeNumber(args[3]).value_or(-1);
    const int round = tools::wholeNumber(args[4]).value_or(0);
    if (game < 0 || game >= kGameCount)
        return tools::fail(QStringLiteral("game \"%1\" is not 0 to 8").arg(args[3]));
    if (round < 1 || round > kRoundCount)
        return tools::fail(QStringLiteral("round \"%1\" is not 1 to 6").arg(args[4]));

    TDM dm;
    QString error;
    if (!tools::openDatabase(dm, args[0], false, &error))
        return tools::fail(error, tools::kDatabaseError);
    const tools::TournamentChoice chosen = tools::chooseTournament(dm, date, args[2]);
    if (!chosen.key)
        return tools::fail(chosen.message, chosen.exitCode);
    const TournamentKey key = *chosen.key;
    // Event 0 is the main event. If it is missing and no error text is set, the failure names the
    // tournament and date instead.
    const auto event = EventRepository(dm).load(key, 0, &error);
    if (!event)
        return tools::fail(error.isEmpty() ? QStringLiteral("tournament %1 on %2 has no main event")
                                                 .arg(key.plyfldno)
                                                 .arg(args[1])
                                           : error,
                           tools::kDatabaseError);
    const auto source = CatalogueRepository(dm, key).readSource(&error);
    if (!source)
        return tools::fail(error, tools::kDatabaseError);
    const MainEventSettings& main = source->main;
    // Refused before any session is built, for example round 5 of a 3-round tournament.
    if (round > main.rounds)
        return tools::fail(QStringLiteral("the tournament has %1 rounds, not %2").arg(main.rounds).arg(round));

    // The results form's set-up, from the main event's stored options.
    SkinsJunkSetup setup;
    setup.key = key;
    setup.rounds = main.rounds;
    // At least one flight, even when the stored count is 0 or missing.
    setup.flights = std::max(event->flights.value_or(1), 1);
    // All 16 name slots get default names, A through P.
    for (int k = 0; k < 16; ++k)
        setup.flightNames[std::size_t(k)] = flights::defaultFlightName(QChar('A' + k));
    // Clamped to 1–4, so a missing value gives 1 and 6 gives 4. More than one course switches on
    // the multiple-courses option.
    setup.courseQuantity = std::clamp(event->multCourse.value_or(1), 1, 4);
    setup.multipleCourses = setup.courseQuantity > 1;
    setup.halfNet = main.netSkins == 2;
    setup.options.junk = event->junk.value_or(0) == 1;
    setup.options.multipleCourses = setup.multipleCourses;
    setup.options.spanTees = event->skinSpanTee.value_or(0) == 1;
    // Individual skins are on for gross skins or for any net setting of 1 or more.
    setup.options.skins = main.skins || main.netSkins >= 1;
    // Only games with team skins go into setup.games, and gameIndex is the chosen game's position
    // in that filtered list, not its number. If games 2 and 5 have team skins, game 5 gives index
    // 1. Team junk is on when any listed game has it.
    int gameIndex = -1;
    for (const CatalogueGame& g : source->games) {
        if (!g.teamSkins)
            continue;
        if (g.number == game)
            gameIndex = int(setup.games.size());
        setup.games.push_back(g);
        setup.options.teamJunk = setup.options.teamJunk || g.teamJunk;
    }
    setup.options.teamSkins = !setup.games.empty();
    setup.conversion = currencyConversion(main.truncateCurrency == 1, main.roundCurrency == 1);
    // Individual results come only from game 0 with skins on. Game 0 still gets team results too
    // when a catalogue game numbered 0 has team skins.
    const bool individual = game == 0 && setup.options.skins;
    if (!individual && gameIndex < 0)
        return tools::fail(QStringLiteral("game %1 of tournament %2 on %3 has no skins").arg(game).arg(key.plyfldno).arg(args[1]));

    SkinsJunkSession session(dm, setup);
    const QStringList problems = session.load();
    if (!problems.isEmpty())
        return tools::fail(problems.join(QStringLiteral("; ")), tools::kDatabaseError);
    // One flag per round with only the requested round set, so the calculations cover just that
    // round.
    std::array<bool, kRoundCount> only{};
    only[std::size_t(round - 1)] = true;
    const bool span = setup.options.spanTees;

    tools::printLine({QStringLiteral("kind"), QStringLiteral("round"), QStringLiteral("hole"), QStringLiteral("ids"),
                      QStringLiteral("name"), QStringLiteral("score or count"), QStringLiteral("cents per winner")});
    // A failed junk grid clears ok, which skips the team part. Its error is reported only after
    // the rollback below.
    bool ok = true;
    if (individual) {
        if (const auto failed = session.calculateIndividual(span, only))
            return tools::fail(*failed, tools::kDatabaseError);
        printSkins(session.individualResult(), false);
        // Individual junk is shown only when the session's menus offer it.
        if (session.menus().individualJunk) {
            const auto junk = session.playerJunk(round, span, true, &error);
            ok = junk.has_value();
            if (junk)
                printJunk(*junk, QStringLiteral("junk"));
        }
    }
    if (ok && gameIndex >= 0) {
        // The team calculation runs on the game that chooseGame selects, by its filtered index.
        if (const QString problem = session.chooseGame(gameIndex); !problem.isEmpty())
            return tools::fail(problem, tools::kDatabaseError);
        if (const auto failed = session.calculateTeam(span, only))
            return tools::fail(*failed, tools::kDatabaseError);
        // Results with mixed teams are refused rather than printed.
        if (session.teamResult().mixedTeams)
            return tools::fail(mixedTeamsMessage());
        printSkins(session.teamResult(), true);
        // Team junk follows the chosen game's own flag, not the combined option.
        if (setup.games[std::size_t(gameIndex)].teamJunk) {
            const auto junk = session.teamJunkGrid(round, span, true, &error);
            ok = junk.has_value();
            if (junk)
                printJunk(*junk, QStringLiteral("team junk"));
        }
    }
    // Discards what the junk grids wrote, such as the round's junk count, so a dump leaves the
    // stored results unchanged.
    dm.rollbackRetaining();
    if (!ok)
        return tools::fail(error, tools::kDatabaseError);
    return 0;
}

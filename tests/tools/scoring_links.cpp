// scoring-links DB DATE NUMBER|TITLE ROUND [--open|--close]: the groups of a round's tee sheet as the players' phones
// reach them, opening the round to phones (every group gets a scoring key) or closing it (every key revoked) first
// when asked. Standard output: one CSV line per group: its start, its players as "id:name" joined by ";", and the
// path a phone opens ("/s/<key>"; empty while the round is closed to phones).
#include "scoring/phones/PhoneKeys.h"
#include "scoring/phones/TeeSheetGroups.h"
#include "tests/tools/ToolSupport.h"
#include "tests/tools/TournamentArg.h"

#include <QCoreApplication>
#include <QDate>

using namespace pinvale;
using namespace pinvale::scoring;

namespace {

const QString kUsage = QStringLiteral("usage: scoring-links DB DATE(yyyy-mm-dd) NUMBER|TITLE ROUND [--open|--close]");

QString playersText(const std::vector<GroupPlayer>& players)
{
    QStringList parts;
    for (const GroupPlayer& player : players)
        parts << QStringLiteral("%1:%2").arg(player.id).arg(player.name);
    return parts.join(u';');
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("scoring-links"));
    const QStringList args = QCoreApplication::arguments().mid(1);
    if (args.size() != 4 && args.size() != 5)
        return tools::fail(kUsage);
    const bool opening = args.size() == 5 && args[4] == QStringLiteral("--open");
    const bool closing = args.size() == 5 && args[4] == QStringLiteral("--close");
    if (args.size() == 5 && !opening && !closing)
        return tools::fail(kUsage);
    const QDate date = QDate::fromString(args[1], Qt::ISODate);
    if (!date.isValid())
        return tools::fail(QStringLiteral("date \"%1\" is not yyyy-mm-dd").arg(args[1]));
    const std::optional<int> round = tools::wholeNumber(args[3]);
    if (!round || *round < 1 || *round > kRoundCount)
        return tools::fail(QStringLiteral("round \"%1\" is not 1 to 6").arg(args[3]));

    TDM dm;
    QString error;
    if (!tools::openDatabase(dm, args[0], !opening && !closing, &error))
        return tools::fail(error, tools::kDatabaseError);
    const tools::TournamentChoice chosen = tools::chooseTournament(dm, date, args[2]);
    if (!chosen.key)
        return tools::fail(chosen.message, chosen.exitCode);
    const TournamentKey key = *chosen.key;

    PhoneKeys keys(dm);
    if ((opening && !keys.open(key, *round, &error)) || (closing && !keys.close(key, *round, &error)))
        return tools::fail(error, tools::kDatabaseError);
    const std::optional<std::vector<PhoneGroup>> keyed = keys.groups(key, *round, &error);
    if (!keyed)
        return tools::fail(error, tools::kDatabaseError);
    if (!keyed->empty()) {
        for (const PhoneGroup& group : *keyed)
            tools::printLine({group.start, playersText(group.players), group.path()});
        return 0;
    }
    // Closed to phones: the groups the tee sheet would key, without a path.
    const std::optional<std::vector<TeeSheetGroup>> sheet = teeSheetGroups(dm, key, *round, &error);
    if (!sheet)
        return tools::fail(error, tools::kDatabaseError);
    for (const TeeSheetGroup& group : *sheet) {
        // The players as a keyed group would list them.
        const std::optional<std::vector<GroupPlayer>> players = keys.groupPlayers(key, *round, group.teams, &error);
        if (!players)
            return tools::fail(error, tools::kDatabaseError);
        tools::printLine({group.start, playersText(*players), QString()});
    }
    return 0;
}

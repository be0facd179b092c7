/*
 * Resolves a tournament named on a tool's command line by a date plus either its number or its
 * title. `chooseTournament` reads every tournament, keeps those of the date sorted by number, and
 * tries the argument first as a number. If that fails, it tries a case-insensitive title that must
 * match exactly one. A refusal carries a message and an exit code: `kDatabaseError` when the list
 * cannot be read, otherwise `kBadInput` with the date's tournaments listed.
 */
#include "tests/tools/TournamentArg.h"

#include "setup/tournament/EventRepository.h"
#include "tests/tools/ToolSupport.h"

#include <algorithm>
#include <vector>

namespace pinvale::tools {
namespace {

TournamentChoice found(const TournamentKey& key)
{
    TournamentChoice choice;
    choice.key = key;
    return choice;
}

TournamentChoice refused(const QString& message, int exitCode)
{
    TournamentChoice choice;
    choice.message = message;
    choice.exitCode = exitCode;
    return choice;
}

} // namespace

TournamentChoice chooseTournament(TDM& dm, const QDate& date, const QString& numberOrTitle)
{
    QString error;
    const auto all = EventRepository(dm).tournaments(&error);
    if (!all)
        return refused(error, kDatabaseError);
    std::vector<TournamentListEntry> ofDate;
    for (const TournamentListEntry& entry : *all)
        if (entry.key.plyfld == date)
            ofDate.push_back(entry);
    // Sorting by number keeps the listing in the refusal message in numeric order.
    std::sort(ofDate.begin(), ofDate.end(), [](const auto& a, const auto& b) { return a.key.plyfldno < b.key.plyfldno; });

    const QString wanted = numberOrTitle.trimmed();
    // A number that matches no tournament of the date still falls through to the title match, so a
    // title such as "3" can be found.
    if (const auto number = wholeNumber(wanted))
        for (const TournamentListEntry& entry : ofDate)
            if (entry.key.plyfldno == *number)
                return found(entry.key);
    std::vector<TournamentKey> titled;
    for (const TournamentListEntry& entry : ofDate)
        if (entry.name.trimmed().compare(wanted, Qt::CaseInsensitive) == 0)
            titled.push_back(entry.key);
    if (titled.size() == 1)
        return found(titled.front());

    // Numbers are echoed bare and titles in quotes, giving for example: no tournament "Spring Cup"
    // on the date.
    const QString asked = wholeNumber(wanted) ? wanted : u'"' + wanted + u'"';
    QString message = QStringLiteral("no tournament %1 on %2").arg(asked, date.toString(Qt::ISODate));
    if (titled.size() > 1)
        message = QStringLiteral("%1 tournaments on %2 are titled \"%3\"; give the number")
                      .arg(titled.size())
                      .arg(date.toString(Qt::ISODate), wanted);
    // With no tournaments that day, there is nothing to list, so the message says so instead.
    if (ofDate.empty())
        return refused(message + QStringLiteral("; that date has no tournaments"), kBadInput);
    QStringList listed;
    for (const TournamentListEntry& entry : ofDate)
        listed << QStringLiteral("%1 \"%2\"").arg(entry.key.plyfldno).arg(entry.name.trimmed());
    return refused(message + QStringLiteral("; the tournaments of that date (number and title): ")
                       + listed.join(QStringLiteral(", ")),
                   kBadInput);
}

} // namespace pinvale::tools

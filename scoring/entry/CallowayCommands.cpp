/*
 * Builds the Calloway entries of the handicap menu from the session's rows and writes the chosen
 * handicaps back. callowayChoice checks the current row in a fixed order: a player's gross row,
 * then a full card, then the course's pars. It computes the value once, and useCalloway writes
 * that stored value without computing it again. callowayForAll checks the pars of every gross row
 * before it writes any, then writes row by row. Both writers reread the session afterwards,
 * whatever the outcome.
 */
#include "scoring/entry/CallowayCommands.h"

#include "scoring/entry/Calloway.h"
#include "scoring/entry/HandicapWrites.h"
#include "scoring/entry/ScoreEntrySession.h"

#include <algorithm>

namespace pinvale::scoring {
namespace {

bool isPlayersGrossRow(const ScoreEntrySession& session, int row)
{
    // Guards a currentRow() of -1 and any row past the facts, so callers may pass a row unchecked.
    if (row < 0 || row >= static_cast<int>(session.facts().size()))
        return false;
    const RowFacts& f = session.facts()[static_cast<std::size_t>(row)];
    // Only an individual player's gross row (kind 0) qualifies; team rows and net rows are left
    // out.
    return !f.team && f.kind == 0;
}

int groupOf(const ScoreEntrySession& session, int row)
{
    const QVariant group = session.value(row, QStringLiteral("COURSE_GRP"));
    // A row with no course group counts as group 1.
    return group.isNull() ? 1 : group.toInt();
}

// Why the row's course gives no pars to work with; empty when every par is there.
QString parProblem(const ScoreEntrySession& session, int row)
{
    const int group = groupOf(session, row);
    const std::optional<CourseInfo>& course = session.courses().courseOf(group);
    if (!course && session.coursesReadFailed())
        return session.courseProblem(); // a failed read is no missing course
    if (!course)
        return QStringLiteral("No course for round %1, group %2").arg(session.round()).arg(group);
    if (const std::optional<int> hole = firstMissingPar(course->par))
        return QStringLiteral("No par for hole %1 of %2").arg(*hole).arg(course->name.trimmed());
    return {};
}

std::optional<int> callowayOfRow(const ScoreEntrySession& session, int row)
{
    const std::optional<CourseInfo>& course = session.courses().courseOf(groupOf(session, row));
    // None both when the group has no course and when calloway refuses the card (an empty hole or
    // an unknown par).
    return course ? calloway(session.cardOfRow(row), course->par) : std::nullopt;
}

QString nameOf(const ScoreEntrySession& session, int row)
{
    return session.value(row, QStringLiteral("ZNAME")).toString().trimmed();
}

} // namespace

CallowayChoice callowayChoice(const ScoreEntrySession& session)
{
    const int row = session.currentRow();
    CallowayChoice choice;
    // The player is set before any check, so a refused choice still names its row's player.
    choice.player = session.value(row, QStringLiteral("PLYERID")).toInt();
    const QString invalid =
        QStringLiteral("Invalid score for ") + session.value(row, QStringLiteral("THENAME")).toString().trimmed();
    if (!isPlayersGrossRow(session, row)) {
        choice.otherCaption = invalid;
        return choice;
    }
    // An incomplete card says so before a missing par does: it is what the user can put right here.
    const Card card = session.cardOfRow(row);
    if (std::any_of(card.begin(), card.end(), [](const std::optional<int>& h) { return !h; })) {
        choice.otherCaption = invalid;
        return choice;
    }
    if (const QString problem = parProblem(session, row); !problem.isEmpty()) {
        choice.otherCaption = problem;
        return choice;
    }
    // If calloway still gives none after the checks above, the caption falls back to the
    // invalid-score text.
    choice.value = callowayOfRow(session, row);
    if (!choice.value) {
        choice.otherCaption = invalid;
        return choice;
    }
    choice.useCaption = QStringLiteral("Use handicap = %1  for  %2").arg(*choice.value).arg(nameOf(session, row));
    choice.otherCaption = QStringLiteral("Do not use");
    return choice;
}

bool useCalloway(ScoreEntrySession& session, const CallowayChoice& choice, QString* error)
{
    // With no value there is nothing to write, and the call counts as done.
    if (!choice.value)
        return true;
    QString why;
    const bool ok = writeRoundHandicap(session.dm(), session.state().key, choice.player, session.round(),
                                       choice.value, &why);
    // Rereads even after a failed write, so the grid shows what the store now holds.
    session.reread();
    if (!ok && error)
        *error = QStringLiteral("The handicap was not written: ") + why;
    return ok;
}

QString callowayForAllQuestion()
{
    return QStringLiteral("Calculate all players hdcp using the Calloway HDCP system?");
}

bool callowayForAll(ScoreEntrySession& session, QString* error)
{
    std::vector<int> players;
    // First pass: every gross row's course must have all its pars, or the run stops before writing
    // anything. `players` keeps row numbers, not player ids.
    for (int row = 0; row < static_cast<int>(session.facts().size()); ++row) {
        if (!isPlayersGrossRow(session, row))
            continue;
        if (const QString problem = parProblem(session, row); !problem.isEmpty()) {
            if (error)
                *error = problem + QStringLiteral("; no handicap was written.");
            return false;
        }
        players.push_back(row);
    }
    int done = 0;
    QString failure;
    for (const int row : players) {
        QString why;
        if (!writeRoundHandicap(session.dm(), session.state().key, session.facts()[static_cast<std::size_t>(row)].playerId,
                                session.round(), callowayOfRow(session, row), &why)) {
            failure = QStringLiteral("The handicap of %1 was not written: %2\n%3 players were done before; the rest "
                                     "were not.")
                          .arg(nameOf(session, row), why)
                          .arg(done);
            break;
        }
        ++done;
    }
    session.reread();
    if (!failure.isEmpty() && error)
        *error = failure;
    return failure.isEmpty();
}

} // namespace pinvale::scoring

/*
 * Reads where the cut stands and calls the CUT procedure to make or undo it, each call followed by
 * a retaining commit. Also ranks the main event on strokes, which is what the line is taken from.
 */
#include "scoring/results/CutRepository.h"

#include "core/database/TDM.h"

#include <QVariant>

namespace pinvale::results {

ExistingCut CutRepository::existingCut(QString* error) const
{
    ExistingCut cut;
    // MIN over no matching rows yields one NULL row, which leaves `round` empty, meaning no cut.
    const auto rows = m_dm.rows(QStringLiteral("SELECT MIN(RNDNO) FROM SCORES WHERE PLYFLD = ? AND PLYFLDNO = ? "
                                               "AND CH_TOT = 1"),
                                m_key.bindValues(), error);
    // A failed read is kept apart from "no cut", so callers can report the error instead of
    // offering a new cut.
    if (!rows) {
        cut.readFailed = true;
        return cut;
    }
    if (!rows->isEmpty() && !rows->front().value(0).isNull())
        cut.round = rows->front().value(0).toInt();
    return cut;
}

bool CutRepository::makeCut(int round, int line, QString* error) const
{
    return callCut(round, line, 1, error);
}

bool CutRepository::undoCut(int round, QString* error) const
{
    // Same procedure as makeCut, with the last argument 0 instead of 1.
    return callCut(round, 1, 0, error);
}

bool CutRepository::callCut(int round, int line, int make, QString* error) const
{
    // The commit runs only when the procedure succeeded, and `error` holds the reason from
    // whichever step failed.
    return m_dm.exec(QStringLiteral("EXECUTE PROCEDURE CUT(?, ?, ?, ?, ?)"),
                     {m_key.plyfld, m_key.plyfldno, round, line, make}, error)
           && m_dm.commitRetaining(error);
}

std::optional<std::vector<TTObj>> rankOnStrokes(TDM& dm, const TournamentKey& key, const GameRow& mainEvent,
                                                const MainEventSettings& main, RankingChoices choices,
                                                QString* error)
{
    // `choices` is a copy, so turning off par-relative ranking affects only this ranking.
    choices.parRelative = false;
    return rankGame(dm, key, mainEvent, main, choices, error);
}

} // namespace pinvale::results

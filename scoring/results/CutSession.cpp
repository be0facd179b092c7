/*
 * Drives the cut dialog. show() reads the round where a cut was made. make() ranks on strokes,
 * finds the line and cuts after the finished rounds. undo() removes the cut from the round show()
 * found, so show() must run before undo().
 */
#include "scoring/results/CutSession.h"

namespace pinvale::results {

CutSession::CutSession(TDM& dm, TournamentKey key, int finishedRounds, StrokeRanking ranking)
    : m_cuts(dm, std::move(key)), m_finishedRounds(finishedRounds), m_ranking(std::move(ranking))
{
}

bool CutSession::show(QString* error)
{
    const ExistingCut existing = m_cuts.existingCut(error);
    // The round is stored even when the read fails, in which case it is empty and undo() returns
    // NothingToCut.
    m_existing = existing.round;
    return !existing.readFailed;
}

CutSession::Outcome CutSession::make(std::optional<CutMethod> method, int place, int strokesBack, QString* error)
{
    if (!method)
        return Outcome::NoMethod;
    const auto ranked = m_ranking(error);
    if (!ranked)
        return Outcome::Failed;
    const std::optional<int> line = cutLine(*ranked, *method, place, strokesBack);
    if (!line)
        return Outcome::NothingToCut;
    if (!m_cuts.makeCut(m_finishedRounds, *line, error))
        return Outcome::Failed;
    return Outcome::Done;
}

CutSession::Outcome CutSession::undo(QString* error)
{
    if (!m_existing)
        return Outcome::NothingToCut;
    // Undoes from the round where the cut was made, clearing that round and every later one.
    if (!m_cuts.undoCut(*m_existing, error))
        return Outcome::Failed;
    return Outcome::Done;
}

} // namespace pinvale::results

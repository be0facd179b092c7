#pragma once

#include "scoring/results/CutLine.h"
#include "scoring/results/CutRepository.h"

#include <functional>
#include <optional>

// What "The Cut" dialog decides, without its window: whether a cut exists when it shows, the line of the chosen
// method, and making or undoing the cut.
namespace pinvale::results {

class CutSession
{
public:
    // The main event ranked on strokes, or empty with the reason.
    using StrokeRanking = std::function<std::optional<std::vector<TTObj>>(QString* error)>;

    // `finishedRounds`: RNDS_FIN of the main event the form shows; a new cut is made after that round.
    CutSession(TDM& dm, TournamentKey key, int finishedRounds, StrokeRanking ranking);

    // Reads the marks: false, with the reason, when they cannot be read.
    bool show(QString* error = nullptr);
    bool cutMade() const { return m_existing.has_value(); }

    enum class Outcome
    {
        Done,         // the cut was made or undone and committed: the form ranks and pays again, the dialog closes
        NoMethod,     // "Must choose a Cut method."
        NothingToCut, // nobody lies beyond the line: nothing happens
        Failed,       // the ranking, CUT or the commit failed: nothing changed, the reason in `error`
    };

    Outcome make(std::optional<CutMethod> method, int place, int strokesBack, QString* error = nullptr);
    Outcome undo(QString* error = nullptr);

private:
    CutRepository m_cuts;
    int m_finishedRounds;
    StrokeRanking m_ranking;
    std::optional<int> m_existing;
};

inline const QString kChooseCutMethod = QStringLiteral("Must choose a Cut method.");

} // namespace pinvale::results

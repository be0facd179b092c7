#pragma once

#include "core/database/Domain.h"
#include "scoring/results/ResultsSession.h"

#include <optional>

namespace pinvale {
class TDM;
}

// The cut as stored: rows of the cut round and later carry CH_TOT 1 (later rounds also the cut mark in CX0). Whether
// a cut exists is read from those marks every time, so it survives a restart and can be undone at any later time.
namespace pinvale::results {

struct ExistingCut
{
    bool readFailed = false;
    std::optional<int> round; // the lowest round with a CH_TOT mark: where the cut was made
};

class CutRepository
{
public:
    CutRepository(TDM& dm, TournamentKey key) : m_dm(dm), m_key(std::move(key)) {}

    ExistingCut existingCut(QString* error = nullptr) const;
    // CUT with the line after `round`, committed with retaining. False, with the reason, when either fails.
    bool makeCut(int round, int line, QString* error = nullptr) const;
    // CUT undoing the marks of `round` and every later round, committed with retaining.
    bool undoCut(int round, QString* error = nullptr) const;

private:
    bool callCut(int round, int line, int make, QString* error) const;

    TDM& m_dm;
    TournamentKey m_key;
};

// The main event ranked on strokes with the form's tie rule: CUT compares stroke totals, so a par-relative or
// name-ordered grid cannot give the line.
std::optional<std::vector<TTObj>> rankOnStrokes(TDM& dm, const TournamentKey& key, const GameRow& mainEvent,
                                                const MainEventSettings& main, RankingChoices choices,
                                                QString* error = nullptr);

} // namespace pinvale::results

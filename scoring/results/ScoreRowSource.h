#pragma once

#include "core/database/Domain.h"
#include "scoring/results/Ranking.h"

#include <QString>
#include <QStringList>
#include <QVariantList>

#include <optional>

namespace pinvale {
class TDM;
}

// Reads what ranking a game needs from the score rows of one round: every player row of the game joined with his
// team's row (the team of the game, or of the main event in individual games), the entries' totals of every round,
// and the entries removed from the game. Values reach SQL bound; column names come from the domain's tables.
namespace pinvale::results {

struct ScoreRowRequest
{
    TournamentKey key;
    int code = 0;
    int round = 1;            // the game row's THERND
    bool parRelative = false; // nines and totals against par
    // The round is a nine-hole round played on the front nine: its card-off runs over the front nine.
    bool frontNineRound = false;
    // The total of the other kind read as well (against par beside strokes, or strokes beside against par), into
    // each row's `otherTotal` and the input's `otherRoundTotals`: one read for a board that shows both.
    bool bothKinds = false;
};

// The select of the joined rows: its text and bound values, and which of its columns carry what.
struct ScoreRowQuery
{
    QString sql;
    QVariantList values;
    QString total;          // the ranked total
    QString otherTotal;     // with `bothKinds`: the total of the other kind, selected after the card-off keys
    QStringList cardOff;    // the card-off keys, most significant first
    QStringList holeKeys;   // those of cardOff that are holes (0 counts as no score)
};

// Empty when the code names no game that is ranked (a settings row).
std::optional<ScoreRowQuery> scoreRowQuery(const ScoreRowRequest& request);

class ScoreRowSource
{
public:
    explicit ScoreRowSource(TDM& dm) : m_dm(dm) {}

    // Empty, with the database's text in `error`, when a read fails.
    std::optional<RankingInput> read(const ScoreRowRequest& request, QString* error = nullptr) const;

private:
    bool readRoundTotals(const ScoreRowRequest& request, RankingInput& input, QString* error) const;
    bool readRemoved(const ScoreRowRequest& request, RankingInput& input, QString* error) const;

    TDM& m_dm;
};

} // namespace pinvale::results

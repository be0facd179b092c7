#pragma once

#include "scoring/results/Ranking.h"

#include <QString>

#include <vector>

namespace pinvale::results {

// The game catalogue of the open results form as the leader-board picture run walks it: its rows from the current
// one to the end, and the selection of a row as a click on it would make.
class CatalogueWalk
{
public:
    struct Row
    {
        int rnds_fin = 0;
        int st_rnd = 1;
        int no_of_rnds = 1;
        int tourn_no = 0;
    };
    struct SelectedGame
    {
        QString gameLabel;           // the form's first game label
        std::vector<TTObj> ranked;   // its first grid's entries, ranked and paid
        int ppt = 1;
    };

    virtual ~CatalogueWalk() = default;
    virtual int currentRow() const = 0;
    virtual int rowCount() const = 0;
    virtual Row row(int index) const = 0;
    // Selects the row (ranking and paying its game) and returns the game as the form then shows it.
    virtual SelectedGame select(int index) = 0;
};

} // namespace pinvale::results

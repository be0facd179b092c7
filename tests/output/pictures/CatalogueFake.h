#pragma once

#include "LeaderBoardFixtures.h"

#include "scoring/results/CatalogueWalk.h"

// A results form's game catalogue for the mode 7 picture run: rows given by the test, each game two entries.
namespace pinvale::test {

class CatalogueFake : public results::CatalogueWalk
{
public:
    std::vector<Row> rows;
    int current = 0;
    std::vector<int> selected;

    int currentRow() const override { return current; }
    int rowCount() const override { return int(rows.size()); }
    Row row(int index) const override { return rows.at(std::size_t(index)); }
    SelectedGame select(int index) override
    {
        selected.push_back(index);
        return {QStringLiteral("Game %1").arg(rows.at(std::size_t(index)).tourn_no), rankedEntries(2, 1), 1};
    }
};

} // namespace pinvale::test

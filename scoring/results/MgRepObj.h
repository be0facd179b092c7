#pragma once

#include <QString>

#include <vector>

// One line of the merged-pay money list (`mglist`), read by results printing, the large-type pages and the scrolling
// leader board. A player line comes first (`evcnt` its number of details, `place` the rank prefix such as " 1. ",
// `name` without leading blanks, `money` the total); each of its details follows with `evcnt` 0, an empty `place`,
// `name` two blanks + the detail text and `money` the detail's money.
namespace pinvale::results {

struct TMgRepObj
{
    int evcnt = 0;
    QString place;
    QString name;
    QString money;

    friend bool operator==(const TMgRepObj&, const TMgRepObj&) = default;
};

using MergedMoneyList = std::vector<TMgRepObj>;

} // namespace pinvale::results

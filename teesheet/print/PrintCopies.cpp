/*
 * Keeps the Copies spins' limits and stepping, their reset values, and the split between printer
 * copies and the copies a report repeats itself.
 */
#include "teesheet/print/PrintCopies.h"

#include <algorithm>

namespace pinvale::teesheet {

int copiesMaximum(CopiesSpin spin)
{
    return spin == CopiesSpin::Roster ? 9 : 4;
}

int stepCopies(CopiesSpin spin, int previous, int value)
{
    value = std::clamp(value, 1, copiesMaximum(spin));
    if (spin == CopiesSpin::Roster || value != 3)
        return value;
    // Stepping onto 3 jumps past it: going up from 2 gives 4, and going down from 4 gives 2.
    return previous >= 4 ? 2 : 4;
}

Copies resetCopies(int playersPerTeam, bool matchBox)
{
    Copies copies;
    if (playersPerTeam >= 3 && !matchBox)
        copies.signs = 2;
    return copies;
}

CopyHandling copyHandling(int copies, bool reportRepeats)
{
    copies = std::max(1, copies);
    return reportRepeats ? CopyHandling{1, copies} : CopyHandling{copies, 1};
}

} // namespace pinvale::teesheet

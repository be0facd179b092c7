/*
 * Maps players per team and the match box to the "X-somes" labels, to the group size a chosen
 * index means, and from a group size back to its index.
 */
#include "teesheet/Xsome.h"

namespace pinvale::teesheet {

QStringList xsomeChoices(int ppt, bool matchBox)
{
    if (ppt <= 1)
        return {QStringLiteral("Two"), QStringLiteral("Three"), QStringLiteral("Four")};
    if (ppt == 2 || matchBox)
        return {QStringLiteral("Two"), QStringLiteral("Four")};
    switch (ppt) {
    case 3: return {QStringLiteral("Three"), QStringLiteral("Six")};
    case 4: return {QStringLiteral("Four"), QStringLiteral("Eight")};
    default: return {QStringLiteral("Five"), QStringLiteral("Ten")};
    }
}

int dwxsome(int ppt, int idx, bool matchBox)
{
    if (ppt <= 1)
        return idx + 2;
    // The second choice doubles the team. For example, three per team with index 1 gives 6, which
    // matches "Six".
    if (ppt == 2 || (ppt <= 5 && !matchBox))
        return (idx + 1) * ppt;
    if (ppt <= 5)
        return idx == 0 ? 2 : 4;
    return 0;
}

int xsomeChoiceIndex(int ppt, bool matchBox, int xsome)
{
    if (ppt <= 1)
        return xsome >= 2 && xsome <= 4 ? xsome - 2 : 0;
    if (ppt == 2 || matchBox)
        return xsome == 4 ? 1 : 0;
    // Any size other than two teams per group maps to index 0.
    return xsome == 2 * ppt ? 1 : 0;
}

} // namespace pinvale::teesheet

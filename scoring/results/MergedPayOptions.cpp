/*
 * Turns the merged list's form choices into filters, round lists and round flags. mergedFilter
 * maps a filter item to its include flags and caption, while initialMergedFilter and
 * mergedFilterItemsShown choose the default and the visible items from the skins kinds played.
 * mergedRoundItems builds the round list whose index mergedRoundChoice decodes, and mergedRounds
 * and mergedGameListFilter turn that choice into round flags and the game list query.
 */
#include "scoring/results/MergedPayOptions.h"

namespace pinvale::results {

MergedFilter mergedFilter(FilterItemIndex item, const MergedSkinsKinds& k)
{
    MergedFilter f;
    f.item = item;
    // Captions mention junk only when a matching junk kind is played; ExcludeAll sets no flag, so
    // only games are gathered.
    const bool anyJunk = k.individualJunk || k.teamJunk;
    switch (item) {
    case IncludeIndividual:
        f.individual = true;
        f.caption = k.individualJunk ? QStringLiteral("Indiv Skins/Junk included") : QStringLiteral("Indiv Skins included");
        break;
    case IncludeTeam:
        f.team = true;
        f.caption = QStringLiteral("Team Skins included");
        break;
    case IncludeAll:
        f.individual = f.team = true;
        f.caption = anyJunk ? QStringLiteral("All Skins/Junk included") : QStringLiteral("All Skins included");
        break;
    case ExcludeAll:
        f.caption = anyJunk ? QStringLiteral("Skins/Junk not included") : QStringLiteral("Skins not included");
        break;
    case IndividualOnly:
        // Only the two "only" items set `only`, which reaches the game list as
        // mergedSkinsJunkOnly.
        f.individual = f.only = true;
        f.caption = k.individualJunk ? QStringLiteral("Indiv Skins/Junk only") : QStringLiteral("Indiv Skins only");
        break;
    case TeamOnly:
        f.team = f.only = true;
        f.caption = k.teamJunk ? QStringLiteral("Team Skins/Junk only") : QStringLiteral("Team Skins only");
        break;
    }
    return f;
}

FilterItemIndex initialMergedFilter(const MergedSkinsKinds& k)
{
    // When both skins kinds are played the default includes all of them.
    if (k.individualSkins && k.teamSkins)
        return IncludeAll;
    if (k.individualSkins)
        return IncludeIndividual;
    return k.teamSkins ? IncludeTeam : ExcludeAll;
}

std::array<bool, 6> mergedFilterItemsShown(const MergedSkinsKinds& k)
{
    std::array<bool, 6> shown{};
    shown[IncludeIndividual] = shown[IndividualOnly] = k.individualSkins;
    shown[IncludeTeam] = shown[TeamOnly] = k.teamSkins;
    shown[IncludeAll] = k.individualSkins && k.teamSkins;
    shown[ExcludeAll] = mergedFilterShown(k);
    return shown;
}

// With 3 scored rounds the items are "-- All --", Round 1 to 3, then Thru Round 2 and 3, six in
// all.
QStringList mergedRoundItems(int scoredRounds)
{
    QStringList items{QStringLiteral("-- All --")};
    for (int k = 1; k <= scoredRounds; ++k)
        items << QStringLiteral("Round %1").arg(k);
    for (int k = 2; k <= scoredRounds; ++k)
        items << QStringLiteral("Thru Round %1").arg(k);
    return items;
}

MergedRoundChoice mergedRoundChoice(int index, int scoredRounds)
{
    MergedRoundChoice choice;
    // With 3 scored rounds, index 2 gives round 2, index 4 gives through round 4 - 3 + 1 = 2, and
    // index 0 or any index out of range sets neither, which means all rounds.
    if (index >= 1 && index <= scoredRounds)
        choice.round = index;
    else if (index > scoredRounds && index <= 2 * scoredRounds - 1)
        choice.throughRound = index - scoredRounds + 1;
    return choice;
}

std::array<bool, kRoundCount> mergedRounds(const MergedRoundChoice& choice, int tournamentRounds)
{
    std::array<bool, kRoundCount> rounds{};
    // A single round sets one flag, a through round sets the first rounds, and otherwise every
    // round up to the tournament's count is set.
    for (int r = 1; r <= kRoundCount; ++r) {
        const std::size_t at = static_cast<std::size_t>(r - 1);
        if (choice.round)
            rounds[at] = r == *choice.round;
        else if (choice.throughRound)
            rounds[at] = r <= *choice.throughRound;
        else
            rounds[at] = r <= tournamentRounds;
    }
    return rounds;
}

GameListFilter mergedGameListFilter(const MergedRoundChoice& choice, const MergedFilter& filter,
                                    bool includeFrontBack)
{
    GameListFilter list;
    list.includeFrontBack = includeFrontBack;
    // The merged list always takes only checked games.
    list.onlyChecked = true;
    list.mergedRound = choice.round;
    list.mergedThroughRound = choice.throughRound;
    list.mergedSkinsJunkOnly = filter.only;
    return list;
}

} // namespace pinvale::results

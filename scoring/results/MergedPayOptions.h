#pragma once

#include "core/database/Domain.h"
#include "scoring/results/CatalogueRepository.h"
#include "scoring/results/SkinsJunkMenus.h"

#include <QString>
#include <QStringList>

#include <array>

// The choices of the "Merged Pay" tab: its skins/junk filter (six items, three switches and the "Filter" caption)
// and its payout round choice ("-- All --", "Round k", "Thru Round k"), with what each selects.
namespace pinvale::results {

// What the tournament plays, as the filter reads it.
struct MergedSkinsKinds
{
    bool individualSkins = false; // any individual skins box ticked
    bool teamSkins = false;
    bool individualJunk = false;
    bool teamJunk = false;
};

struct MergedFilter
{
    FilterItemIndex item = ExcludeAll;
    bool individual = false; // individual skins and junk counted
    bool team = false;       // team skins and junk counted
    bool only = false;       // no game money
    QString caption;         // the "Filter" button's caption
};

MergedFilter mergedFilter(FilterItemIndex item, const MergedSkinsKinds& kinds);
// The item chosen on entering the tab.
FilterItemIndex initialMergedFilter(const MergedSkinsKinds& kinds);
// Which items the menu shows (menu order), and whether "Filter" shows at all.
std::array<bool, 6> mergedFilterItemsShown(const MergedSkinsKinds& kinds);
inline bool mergedFilterShown(const MergedSkinsKinds& kinds)
{
    return kinds.individualSkins || kinds.teamSkins;
}

// The round choice: "-- All --", "Round 1" .. "Round n", "Thru Round 2" .. "Thru Round n" (n rounds scored).
QStringList mergedRoundItems(int scoredRounds);

struct MergedRoundChoice
{
    std::optional<int> round;        // "Round k"
    std::optional<int> throughRound; // "Thru Round k"
};

MergedRoundChoice mergedRoundChoice(int index, int scoredRounds);
// The rounds whose junk (and skins) count: all rounds of the tournament, round k, or rounds 1 to k.
std::array<bool, kRoundCount> mergedRounds(const MergedRoundChoice& choice, int tournamentRounds);
// The game list as merged pay reads it: only ticked games, those the round choice selects, none under "Only".
GameListFilter mergedGameListFilter(const MergedRoundChoice& choice, const MergedFilter& filter,
                                    bool includeFrontBack);

} // namespace pinvale::results

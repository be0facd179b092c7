/*
 * Registers the League and Match Play pages of the results form by filling one hook record for
 * each and passing it to registerResultsPage. The hooks hold no pointer to the page that build
 * created. Each later hook finds its page again by searching the form's widget tree, and does
 * nothing when no such page exists.
 */
#include "scoring/results/LeagueMatchPages.h"

#include "scoring/results/LeaguePage.h"
#include "scoring/results/MatchPlayPage.h"
#include "scoring/results/ResultsHooks.h"

namespace pinvale::results {
namespace {

// The form is reached through the ResultsFormAccess interface. When that object is not a QWidget,
// the dynamic_cast yields null and nullptr is returned without searching. Otherwise findChild
// gives the first matching descendant.
template <class Page>
Page* pageOf(ResultsFormAccess& form)
{
    auto* window = dynamic_cast<QWidget*>(&form);
    return window ? window->findChild<Page*>() : nullptr;
}

} // namespace

void registerLeagueAndMatchPages()
{
    ResultsPageHooks league;
    league.build = [](ResultsFormAccess& form) -> QWidget* { return new LeaguePage(form); };
    // Reports false both when no LeaguePage is found and when its own setUp fails.
    league.setUp = [](ResultsFormAccess& form) {
        LeaguePage* page = pageOf<LeaguePage>(form);
        return page && page->setUp();
    };
    league.prepare = [](ResultsFormAccess& form) {
        if (LeaguePage* page = pageOf<LeaguePage>(form))
            page->entered();
    };
    registerResultsPage(ResultsPage::League, std::move(league));

    ResultsPageHooks match;
    match.build = [](ResultsFormAccess& form) -> QWidget* { return new MatchPlayPage(form); };
    // One lambda serves both prepare and gameChosen, so entering the tab and choosing a game
    // refresh the match page in the same way.
    const auto shown = [](ResultsFormAccess& form) {
        if (MatchPlayPage* page = pageOf<MatchPlayPage>(form))
            page->gameShown();
    };
    match.prepare = shown;
    match.gameChosen = shown;
    registerResultsPage(ResultsPage::MatchPlay, std::move(match));
}

} // namespace pinvale::results

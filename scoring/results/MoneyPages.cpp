/*
 * Registers the "Merged Pay" and "Calcutta" pages with the results form. Each build hook creates
 * the page and records it in a static map keyed by the form's address; the other hooks look the
 * page up for that form and call into it. QPointer turns null once a page is destroyed, so hooks
 * for a form whose page is gone do nothing.
 */
#include "scoring/results/MoneyPages.h"

#include "scoring/results/CalcuttaPage.h"
#include "scoring/results/MergedPayPage.h"
#include "scoring/results/ResultsHooks.h"

#include <QPointer>
#include <map>

namespace pinvale::results {
namespace {

// The pages built for each open form (a form may be opened again while another closes).
template <class Page>
Page* pageOf(std::map<const ResultsFormAccess*, QPointer<Page>>& pages, const ResultsFormAccess& form)
{
    const auto found = pages.find(&form);
    // A form with no entry, or whose page has been destroyed, yields null.
    return found == pages.end() ? nullptr : found->second.data();
}

std::map<const ResultsFormAccess*, QPointer<MergedPayPage>>& mergedPages()
{
    static std::map<const ResultsFormAccess*, QPointer<MergedPayPage>> pages;
    return pages;
}

std::map<const ResultsFormAccess*, QPointer<CalcuttaPage>>& calcuttaPages()
{
    static std::map<const ResultsFormAccess*, QPointer<CalcuttaPage>> pages;
    return pages;
}

} // namespace

void registerMoneyPages()
{
    ResultsPageHooks merged;
    merged.build = [](ResultsFormAccess& form) -> QWidget* {
        auto* page = new MergedPayPage(form);
        // Building again for the same form replaces its entry.
        mergedPages()[&form] = page;
        return page;
    };
    merged.prepare = [](ResultsFormAccess& form) {
        if (MergedPayPage* page = pageOf(mergedPages(), form))
            page->prepare();
    };
    merged.fillHandOver = [](ResultsFormAccess& form, HandOverInput& input) {
        if (MergedPayPage* page = pageOf(mergedPages(), form))
            page->fillHandOver(input);
    };
    registerResultsPage(ResultsPage::MergedPay, std::move(merged));

    ResultsPageHooks calcutta;
    calcutta.build = [](ResultsFormAccess& form) -> QWidget* {
        auto* page = new CalcuttaPage(form);
        calcuttaPages()[&form] = page;
        return page;
    };
    // The Calcutta page's prepare and game-chosen hooks both reopen its sheet.
    const auto open = [](ResultsFormAccess& form) {
        if (CalcuttaPage* page = pageOf(calcuttaPages(), form))
            page->OpenCalcuttaSheet();
    };
    calcutta.prepare = open;
    calcutta.gameChosen = open;
    // Posting pending changes re-sums the Calcutta prices.
    calcutta.postPending = [](ResultsFormAccess& form) {
        if (CalcuttaPage* page = pageOf(calcuttaPages(), form))
            page->SumCalcuttaPrices();
    };
    registerResultsPage(ResultsPage::Calcutta, std::move(calcutta));
}

} // namespace pinvale::results

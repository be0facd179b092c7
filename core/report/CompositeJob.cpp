/*
 * Collects prepared page models, each with its own number of pages per turn, and joins them into
 * one page model, either one report after another or taking turns. Pages are copied whole, so each
 * keeps its own settings.
 */
#include "core/report/CompositeJob.h"

#include <algorithm>

namespace pinvale::report {

CompositeJob& CompositeJob::add(PageModel model, int pagesPerTurn)
{
    // A count of 0 or less becomes 1, so every turn takes at least one page and the interleaving
    // always advances.
    m_parts.push_back({std::move(model), std::max(1, pagesPerTurn)});
    return *this;
}

PageModel CompositeJob::sequential() const
{
    PageModel result;
    result.title = m_title;
    for (const Part& part : m_parts)
        result.pages.insert(result.pages.end(), part.model.pages.begin(), part.model.pages.end());
    return result;
}

PageModel CompositeJob::interleaved() const
{
    PageModel result;
    result.title = m_title;
    std::vector<std::size_t> next(m_parts.size(), 0);
    bool more = true;
    // With A of 3 pages (1 per turn) and B of 1 page (2 per turn), the order is A1 B1 A2 A3. The
    // loop ends once no part has pages left.
    while (more) {
        more = false;
        for (std::size_t p = 0; p < m_parts.size(); ++p) {
            const auto& pages = m_parts[p].model.pages;
            for (int k = 0; k < m_parts[p].pagesPerTurn && next[p] < pages.size(); ++k)
                result.pages.push_back(pages[next[p]++]);
            more = more || next[p] < pages.size();
        }
    }
    return result;
}

} // namespace pinvale::report

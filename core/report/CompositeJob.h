#pragma once

#include "core/report/PageModel.h"

#include <vector>

namespace pinvale::report {

// Several prepared reports combined into one job. Each page keeps its own paper, resolution and page number, so
// reports designed at different resolutions (96 and 120 per inch) print side by side at their true sizes.
class CompositeJob
{
public:
    explicit CompositeJob(QString title = {}) : m_title(std::move(title)) {}

    // Adds a report whose pages take turns with the other reports' pages, `pagesPerTurn` at a time.
    CompositeJob& add(PageModel model, int pagesPerTurn = 1);

    // One report after another.
    PageModel sequential() const;
    // Turn by turn: the first report's first pages, then the second report's, and so on (fronts and backs of
    // duplex cards); a report that runs out leaves the turns to the others.
    PageModel interleaved() const;

private:
    struct Part
    {
        PageModel model;
        int pagesPerTurn = 1;
    };
    QString m_title;
    std::vector<Part> m_parts;
};

} // namespace pinvale::report

/*
 * Read-only queries over a laid-out report. Each method scans one page's items or placed bands in
 * placement order, and PageModel::pageOfText walks the pages in print order through
 * Page::findText. The returned pointers point into the page's items vector, so they stay valid
 * only while that vector is left unchanged.
 */
#include "core/report/PageModel.h"

namespace pinvale::report {

QStringList Page::texts() const
{
    QStringList result;
    for (const PageItem& item : items)
        if (item.kind == ReportItem::Kind::Text || item.kind == ReportItem::Kind::RichText)
            result << item.text;
    return result;
}

// Only text and rich-text items match, and the comparison is exact and case-sensitive; for rich
// text the compared text is its printed plain text.
const PageItem* Page::findText(const QString& text) const
{
    for (const PageItem& item : items)
        if ((item.kind == ReportItem::Kind::Text || item.kind == ReportItem::Kind::RichText) && item.text == text)
            return &item;
    return nullptr;
}

const PageItem* Page::findItem(const QString& name) const
{
    for (const PageItem& item : items)
        if (item.name == name)
            return &item;
    return nullptr;
}

std::vector<const PageItem*> Page::itemsNamed(const QString& name) const
{
    std::vector<const PageItem*> result;
    for (const PageItem& item : items)
        if (item.name == name)
            result.push_back(&item);
    return result;
}

int Page::bandCount(const QString& bandName) const
{
    int count = 0;
    for (const PlacedBand& band : bands)
        if (band.name == bandName)
            ++count;
    return count;
}

int PageModel::pageOfText(const QString& text) const
{
    for (std::size_t i = 0; i < pages.size(); ++i)
        if (pages[i].findText(text))
            return int(i) + 1;
    return 0;
}

} // namespace pinvale::report

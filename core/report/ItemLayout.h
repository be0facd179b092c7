#pragma once

#include "core/report/PageModel.h"
#include "core/report/ReportItem.h"

#include <QPointF>

namespace pinvale::report {

// Turns a design item into a positioned page item: fits fonts, sizes boxes that follow their text and breaks
// texts into lines. `origin` is the band's top left corner on the page.
PageItem layoutItem(const ReportItem& item, const QPointF& origin, int designDpi, const QString& bandName);

// (Re)computes the lines of a text item from its text, font, box and alignment.
void layoutTextLines(PageItem& item, int designDpi);

// The height a wrapped text needs for all its lines.
double neededTextHeight(const PageItem& item, int designDpi);

} // namespace pinvale::report

#pragma once

#include "core/report/PageModel.h"

class QPainter;
class QPaintDevice;

namespace pinvale::report {

// Paints laid-out pages. The painter's device may be a printer, a PDF writer, a picture or a widget; the page's
// design pixels are scaled by the device's resolution, so a page keeps its physical size on every device.
class PageRenderer
{
public:
    // Paints the page with its top left corner at the painter's origin, `dpiX`/`dpiY` being the device pixels per
    // inch of the painter's coordinates.
    static void paint(QPainter& painter, const Page& page, double dpiX, double dpiY);
    // Paints the page on the painter's device at the device's own resolution.
    static void paint(QPainter& painter, const Page& page);
};

} // namespace pinvale::report

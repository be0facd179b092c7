#pragma once

#include "core/report/Report.h"
#include "members/courses/CourseRow.h"
#include "members/courses/PinLayout.h"

#include <QDate>
#include <QString>

#include <array>

namespace pinvale {

// What the pin sheet prints: the course row (depths and widths), the pin of every hole as the pin screen shows
// it, the date, the title and the depth/width display.
struct PinSheetData
{
    CourseRow course;
    std::array<PinPlacement, kHoleCount> pins{};
    QDate date;
    QString header; // see pinSheetHeader()
    DepthWidthDisplay display = DepthWidthDisplay::Graphical;
};

// The pin sheet: US Letter portrait, a title band with the header and the date, then one drawing per hole in three
// columns, all eighteen on one page. Each drawing: the hole label, the pin's offset from the middle in a frame,
// the green (a circle drawn with a pen of 2), the width bar above it and the depth bar beside it with their
// numbers, the side marker with its paces and the front line with its paces. The marks stand in fixed places; only
// the numbers change.
class TQRPinFrm
{
public:
    explicit TQRPinFrm(PinSheetData data);
    TQRPinFrm(const TQRPinFrm&) = delete;
    TQRPinFrm& operator=(const TQRPinFrm&) = delete;

    report::Report& report() { return m_report; }
    report::PageModel prepare() { return m_report.prepare(); }

    // The hole the next detail band prints.
    int currentitem = 1;

private:
    void buildTitle();
    void buildHole();
    void fillHole(int hole);

    PinSheetData m_data;
    report::Report m_report;
};

} // namespace pinvale

#pragma once

#include "core/report/Report.h"

// The frame every result report shares: the page, a header with a heading, the report title, game and date labels
// and the logo, and a footer with the club's or sponsor's header pair and the page number.
namespace pinvale::output {

struct FrameLabels
{
    report::TextItem* heading = nullptr;
    report::TextItem* title = nullptr;
    report::TextItem* game = nullptr;
    report::TextItem* date = nullptr;
};

inline constexpr double kFrameHeaderHeight = 104;

// Page set-up (Letter, margins 10 mm, 96 design pixels per inch), the page header and the footer.
FrameLabels buildResultFrame(report::Report& report, report::Orientation orientation, const QString& heading);

// Only the page set-up and the footer (reports with a header of their own).
void buildResultPage(report::Report& report, report::Orientation orientation);
void buildResultFooter(report::Report& report);

} // namespace pinvale::output

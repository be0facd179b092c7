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

    void fill(const QString& titleText, const QString& gameText, const QString& dateText)
    {
        title->text = titleText;
        game->text = gameText;
        date->text = dateText;
    }
};

inline constexpr double kFrameHeaderHeight = 104;

// The detail band of the tree reports: one text a line, starting at an indent set for each line.
class IndentedLine
{
public:
    IndentedLine(report::Band& detail, double height, double width, double fontSize);
    void set(double indent, const QString& text) const;
    report::TextItem& item() const { return *m_text; }

private:
    report::TextItem* m_text;
    double m_width;
};

// Page set-up (Letter, margins 10 mm, 96 design pixels per inch), the page header and the footer.
FrameLabels buildResultFrame(report::Report& report, report::Orientation orientation, const QString& heading);

// Only the page set-up and the footer (reports with a header of their own).
void buildResultPage(report::Report& report, report::Orientation orientation);
void buildResultFooter(report::Report& report);

} // namespace pinvale::output

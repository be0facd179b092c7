#pragma once

#include "core/report/Report.h"
#include "output/pictures/LeaderBoardInput.h"
#include "output/pictures/LeaderBoardLayout.h"

#include <QColor>

namespace pinvale::report {
class TextItem;
class LineItem;
class ImageItem;
}

namespace pinvale::output {

// The large-type leader board pages (landscape Letter, few big lines, colours by kind of page) of modes 6 to 12
// of the results printing dialog. The report is built once; every prepare feeds the lines again from the start.
class TQRLeaderBDFrm
{
public:
    explicit TQRLeaderBDFrm(LeaderBoardInput input);
    TQRLeaderBDFrm(const TQRLeaderBDFrm&) = delete;
    TQRLeaderBDFrm& operator=(const TQRLeaderBDFrm&) = delete;

    report::Report& report() { return m_report; }
    const LeaderBoardInput& input() const { return m_input; }
    const LeaderBoardLayout& layout() const { return m_layout; }
    report::PageModel prepare() { return m_report.prepare(); }

private:
    void buildBands();
    void placeLabels();
    void start();
    void applyModeColours();
    bool next();
    void breakBefore();
    bool feedResult(const mnObj& line);
    void feedMoneyRow(const GridLine& row);
    void feedSkin(const results::ZTObj& line);
    void feedWinnings(const results::TMgRepObj& line);
    void feedHoles(const scoring::JPGOBj& line);
    void feedRoster(const teesheet::TTObj& line);
    void resetLine();

    LeaderBoardInput m_input;
    LeaderBoardLayout m_layout;
    report::Report m_report;
    double m_width = 0;

    report::TextItem* m_date = nullptr;
    report::TextItem* m_title = nullptr;
    report::ImageItem* m_logo = nullptr;
    report::TextItem* m_place = nullptr;
    report::TextItem* m_name = nullptr;
    report::TextItem* m_score = nullptr;
    report::TextItem* m_amount = nullptr;
    report::LineItem* m_rule = nullptr;
    report::TextItem* m_footer1 = nullptr;
    report::TextItem* m_footer2 = nullptr;
    report::Band* m_spacer = nullptr;

    // Per run.
    int m_index = 0;
    int m_row = 1;
    int m_breaks = 0;
    int m_sign = 1;
    int m_lastRound = 0;
    int m_lastNet = 0;
    QString m_lastStart;
    QColor m_nameColour;
    QColor m_placeColour;
    QColor m_scoreColour;
    bool m_amountsShown = true;
};

} // namespace pinvale::output

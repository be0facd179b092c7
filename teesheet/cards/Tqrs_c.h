#pragma once

#include "core/report/Report.h"
#include "teesheet/cards/ScoreCards.h"
#include "teesheet/print/PrintReports.h"
#include "teesheet/print/ScoringCodes.h"

#include <array>

namespace pinvale::teesheet {

// The custom card for ready-made card stock: text and marks only, into the stock's boxes, one card an A5 page.
class Tqrs_c
{
public:
    explicit Tqrs_c(const PrintRun& run);
    report::PageModel prepare() { return m_report.prepare(); }

    // The x of a hole's mark box (holes 1-18).
    static double markX(int hole);

private:
    void buildHeader();
    void buildRow();
    void buildFooter();
    void fillRow();

    const PrintSnapshot& m_snapshot;
    std::vector<ScoreCard> m_cards;
    report::Report m_report;
    std::size_t m_card = 0;
    int m_line = -1;
    double m_rowHeight = 48;

    ScoringCodeItems m_scoringCode;
    report::TextItem* m_first = nullptr;
    report::TextItem* m_second = nullptr;
    report::TextItem* m_handicap = nullptr;
    report::TextItem* m_initials = nullptr;
    report::ShapeItem* m_frontTee = nullptr;
    report::ShapeItem* m_backTee = nullptr;
    report::ShapeItem* m_panel = nullptr;
    std::array<report::TextItem*, 18> m_marks{};
    std::array<report::TextItem*, 18> m_dashes{};
};

} // namespace pinvale::teesheet

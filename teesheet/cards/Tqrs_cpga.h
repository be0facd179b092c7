#pragma once

#include "core/report/Report.h"
#include "teesheet/cards/ScoreCards.h"
#include "teesheet/print/PrintReports.h"
#include "teesheet/print/ScoringCodes.h"

#include <array>

namespace pinvale::teesheet {

// "PGA Indiv / Pair": a competition card for one player or one pair, two to a letter landscape sheet, with the
// course's yardage and par, empty score boxes, signature lines and the names.
class Tqrs_cpga
{
public:
    explicit Tqrs_cpga(const PrintRun& run);
    report::PageModel prepare() { return m_report.prepare(); }

    static constexpr double kWidth = 852;
    static constexpr double kHeight = 398;

private:
    void buildTop();
    void buildTable();
    void fill();

    const PrintSnapshot& m_snapshot;
    std::vector<ScoreCard> m_cards;
    report::Report m_report;
    report::Band* m_card = nullptr;
    int m_current = -1;

    report::TextItem *m_course = nullptr, *m_crossover = nullptr, *m_upper = nullptr, *m_lower = nullptr,
                     *m_round = nullptr, *m_startText = nullptr;
    ScoringCodeItems m_scoringCode;
    std::array<report::TextItem*, 21> m_yards{}, m_pars{};
};

} // namespace pinvale::teesheet

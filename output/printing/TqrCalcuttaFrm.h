#pragma once

#include "output/printing/ResultReportForm.h"

#include <QString>

#include <vector>

namespace pinvale::output {

struct CalcuttaRow
{
    QString player; // zname
    QString buyer;
    qint64 price = 0; // cents
};

// What the results form's calcutta page hands to its report.
struct CalcuttaReportInput
{
    std::vector<CalcuttaRow> rows;
    QString playerHeading; // the first cell of the calcutta title grid (replaces "Player")
    QString calcuttaTitle; // the calcutta title text
    QString tournamentName;
    QString date;          // the tournament date, short format
    qint64 total = 0;      // the total of the prices, cents
};

inline constexpr int kCalcuttaFirstPageRows = 34;
inline constexpr int kCalcuttaLaterPageRows = 35;

// Calcutta report (portrait): player, buyer and price per row, 34 rows on the first page and 35 on later ones.
class TqrCalcuttaFrm : public ResultReportForm
{
public:
    explicit TqrCalcuttaFrm(CalcuttaReportInput input);

    bool suppressed() const override { return m_input.rows.empty(); }

private:
    CalcuttaReportInput m_input;
    int m_index = -1;
    int m_rowsOnPage = 0;
    int m_pageLimit = kCalcuttaFirstPageRows;
};

} // namespace pinvale::output

#pragma once

#include "scoring/results/Calcutta.h"
#include "scoring/results/ResultsHooks.h"

#include <QWidget>

#include <memory>

class QLabel;
class QPushButton;

namespace pinvale::results {

class CalcuttaTable;

// The results form's "Calcutta" page: the sheet of the game chosen in the list (owner and price of each entry,
// edited in place, and the pool's total), or a red notice for rows that carry no calcutta.
class CalcuttaPage : public QWidget
{
    Q_OBJECT

public:
    explicit CalcuttaPage(ResultsFormAccess& form, QWidget* parent = nullptr);
    ~CalcuttaPage() override;

    // OpenCalcuttaSheet for the list's current row (pending edits committed first).
    void OpenCalcuttaSheet();
    // SumCalcuttaPrices: a pending edit stored, the edits committed (a failure shown) and the total refreshed.
    void SumCalcuttaPrices();
    // Nothing while the list's row carries no calcutta.
    const CalcuttaSheet* sheet() const { return m_sheet && m_sheet->isOpen() ? m_sheet.get() : nullptr; }
    CalcuttaReportHandOver reportHandOver() const;

    static constexpr int kVisibleRows = 16;

private:
    void cellEdited(int row, int column);
    void commitEdits();
    void rowChanged(int row, int previousRow);
    void showLines();
    void showTotal();
    void PrntCalcuttaClick();

    ResultsFormAccess& m_form;
    std::unique_ptr<CalcuttaSheet> m_sheet;
    QLabel* m_title = nullptr;
    CalcuttaTable* m_grid = nullptr;
    QLabel *m_totalCaption = nullptr, *m_total = nullptr;
    QPushButton* m_report = nullptr;
    bool m_filling = false;
};

} // namespace pinvale::results

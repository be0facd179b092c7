#pragma once

#include "output/printing/PrintOptions.h"
#include "output/printing/PrintingHandOver.h"
#include "output/printing/ResultReportForm.h"

#include <vector>

namespace pinvale::output {

struct PayoutInput
{
    std::vector<GridLine> rows; // the merged money grid's rows after its heading
    QString title;              // the tournament name
    QString gameLabel;          // the merged-pay round choice (empty for its first entry)
    QString filterCaption;      // the merged-pay filter button's caption
    QString date;
    PrintOptions options;
};

// "Payout", or "Payout - " + the filter caption when there is one.
QString payoutHeading(const QString& filterCaption);

// Payout list (portrait): a player and an amount per grid row.
class TQRgridfrm : public ResultReportForm
{
public:
    explicit TQRgridfrm(PayoutInput input);

    bool suppressed() const override { return m_input.rows.empty(); }

private:
    PayoutInput m_input;
    int m_index = -1;
};

} // namespace pinvale::output

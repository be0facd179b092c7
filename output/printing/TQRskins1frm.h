#pragma once

#include "output/printing/ResultReportForm.h"
#include "output/printing/SkinsGridInput.h"

namespace pinvale::output {

// Skins grid report (portrait): three columns of the skins window's grid from `startColumn`, heading row first.
class TQRskins1frm : public ResultReportForm
{
public:
    explicit TQRskins1frm(SkinsGridInput input);

    bool suppressed() const override { return m_input.rows.empty(); }

private:
    SkinsGridInput m_input;
    int m_index = -1;
};

} // namespace pinvale::output

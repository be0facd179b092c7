#pragma once

#include "output/printing/TqrResultsReportFrm.h"

namespace pinvale::output {

// Compressed listing (landscape, five columns flowing down, then across): place and money per entry, name and
// money per player. Removed entries and the sign option do not act on it.
class TqrCOMPResultsReportFrm : public ResultReportForm
{
public:
    explicit TqrCOMPResultsReportFrm(ListingInput input);

    bool suppressed() const override { return m_input.lines.empty(); }

private:
    bool nextLine();
    const mnObj& current() const { return m_input.lines[static_cast<std::size_t>(m_index)]; }

    ListingInput m_input;
    int m_index = -1;
};

} // namespace pinvale::output

#pragma once

#include "core/report/Report.h"
#include "teesheet/print/ScoringCodes.h"
#include "teesheet/signs/CartSigns.h"

#include <vector>

namespace pinvale::teesheet {

struct PrintSnapshot;

// The cart signs report: letter portrait at 120 design pixels per inch, two signs of 900 × 541 to a sheet with a
// blank band after every odd sign.
class Tqrcrtsgnfrm
{
public:
    explicit Tqrcrtsgnfrm(const PrintSnapshot& snapshot);
    Tqrcrtsgnfrm(const Tqrcrtsgnfrm&) = delete;
    Tqrcrtsgnfrm& operator=(const Tqrcrtsgnfrm&) = delete;

    const std::vector<CartSign>& signs() const { return m_signs; }
    report::PageModel prepare();

    static constexpr double kSignWidth = 900;
    static constexpr double kSignHeight = 541;
    static constexpr double kGapHeight = 110;

private:
    const PrintSnapshot& m_snapshot;
    std::vector<CartSign> m_signs;
    report::Report m_report;
    ScoringCodeItems m_scoringCode;
};

} // namespace pinvale::teesheet

#pragma once

#include "core/report/Report.h"
#include "teesheet/signs/BoardEntries.h"
#include "teesheet/signs/BoardGeometry.h"

#include <vector>

namespace pinvale::teesheet {

struct PrintSnapshot;
struct BoardFont;

// The report font of a board or banner font (name, style code, size in points).
report::ReportFont boardReportFont(const BoardFont& font, int points);
// The text of the "Title/Flight" choice: the tournament's name, or the flight's.
QString titleFlightText(const PrintSnapshot& snapshot);

// The scoreboard: a framed row per entry with the name, the handicap and empty boxes for the scores.
class TQRBoard
{
public:
    explicit TQRBoard(const PrintSnapshot& snapshot);
    TQRBoard(const TQRBoard&) = delete;
    TQRBoard& operator=(const TQRBoard&) = delete;

    const BoardGeometry& geometry() const { return m_geometry; }
    const std::vector<BoardEntry>& entries() const { return m_entries; }
    report::PageModel prepare() { return m_report.prepare(); }

private:
    BoardGeometry m_geometry;
    std::vector<BoardEntry> m_entries;
    report::Report m_report;
};

// The banner: one framed band with the logo at the left and the title centred, fitted to the band.
class TQRBanform
{
public:
    explicit TQRBanform(const PrintSnapshot& snapshot);
    TQRBanform(const TQRBanform&) = delete;
    TQRBanform& operator=(const TQRBanform&) = delete;

    report::PageModel prepare() { return m_report.prepare(); }

    static constexpr int kPixelsPerBannerInch = 95;

private:
    report::Report m_report;
};

} // namespace pinvale::teesheet

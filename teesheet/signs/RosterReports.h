#pragma once

#include "core/report/Report.h"
#include "teesheet/signs/RosterEntries.h"

#include <vector>

namespace pinvale::teesheet {

struct PrintSnapshot;

// The roster by hole/time: four columns of team blocks.
class Tqrttrosterrpt
{
public:
    explicit Tqrttrosterrpt(const PrintSnapshot& snapshot);
    Tqrttrosterrpt(const Tqrttrosterrpt&) = delete;
    Tqrttrosterrpt& operator=(const Tqrttrosterrpt&) = delete;

    const std::vector<RosterBlock>& blocks() const { return m_blocks; }
    report::PageModel prepare() { return m_report.prepare(); }

private:
    std::vector<RosterBlock> m_blocks;
    report::Report m_report;
};

// The roster by name: three columns of names with their start.
class Tqrrosternames
{
public:
    explicit Tqrrosternames(const PrintSnapshot& snapshot);
    Tqrrosternames(const Tqrrosternames&) = delete;
    Tqrrosternames& operator=(const Tqrrosternames&) = delete;

    const std::vector<NameEntry>& entries() const { return m_entries; }
    // Each run starts again at the first entry.
    report::PageModel prepare() { return m_report.prepare(); }

private:
    std::vector<NameEntry> m_entries;
    report::Report m_report;
};

// The roster through several rounds: a row per start group, round by round, grey and white.
class TQRTRosFrm
{
public:
    TQRTRosFrm(const PrintSnapshot& shown, const std::vector<PrintSnapshot>& rounds);
    TQRTRosFrm(const TQRTRosFrm&) = delete;
    TQRTRosFrm& operator=(const TQRTRosFrm&) = delete;

    const std::vector<RosterRow>& rows() const { return m_rows; }
    report::PageModel prepare() { return m_report.prepare(); }

    static constexpr double kHeaderRowHeight = 50;
    static constexpr double kRowHeight = 27;
    static inline const QColor kGrey{227, 227, 227};

private:
    std::vector<RosterRow> m_rows;
    report::Report m_report;
};

} // namespace pinvale::teesheet

#pragma once

#include "core/report/Report.h"
#include "teesheet/cards/ScoreCards.h"
#include "teesheet/print/PrintReports.h"

namespace pinvale::teesheet {

// The back of a score card: the stored free text on the left half; title, round, logo, club names and the
// sponsor block on the right. Each back covers the same "Teams per Card" teams as its front, repeated for the
// copies like the fronts, two to a sheet.
class CardBack
{
public:
    // Sizes in design pixels at 120 per inch.
    struct Geometry
    {
        bool landscape = false;
        double width = 907, height = 541, gap = 110;
        double logoWidth = 331, logoHeight = 269;
    };

    CardBack(const PrintRun& run, const Geometry& geometry);
    virtual ~CardBack() = default;
    report::PageModel prepare() { return m_report.prepare(); }

    // The box of the free text, the same on both backs, and the font where the text names none.
    static constexpr double kTextWidth = 411;
    static constexpr double kTextHeight = 388;
    static constexpr int kDesignDpi = 120;
    static report::ReportFont textFont() { return report::ReportFont::arial(10); }

private:
    std::vector<BackSpan> m_backs;
    report::Report m_report;
    int m_current = -1;
};

// The back of the portrait two-per-page card (type 2).
class TQRS_C2Back : public CardBack
{
public:
    explicit TQRS_C2Back(const PrintRun& run) : CardBack(run, {}) {}
};

// The back of the landscape two-per-page card and of the PGA card (types 1 and 3).
class TQRS_CPGABACK : public CardBack
{
public:
    explicit TQRS_CPGABACK(const PrintRun& run) : CardBack(run, {true, 1065, 465, 35, 311, 246}) {}
};

} // namespace pinvale::teesheet

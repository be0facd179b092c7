#pragma once

#include "core/report/Report.h"
#include "scoring/entry/GridRows.h"

#include <QString>

#include <array>
#include <vector>

// The hole-by-hole report: the rows of the score grid as they stand (same rows, order, view and flight), a team's
// rows kept together on one page.
namespace pinvale::scoring {

inline constexpr int kHoleByHoleLinesPerPage = 38;

// For each row, whether a page starts before it: a block (the consecutive rows of one team in the game) that does
// not fit in the lines left starts a new page; a block longer than a page is cut every `linesPerPage` lines.
std::vector<bool> holeByHolePageStarts(const std::vector<GridRow>& rows, int linesPerPage = kHoleByHoleLinesPerPage);

struct HoleByHoleContent
{
    QString title;      // tournament + " - " + the game's caption
    QString roundLabel; // the round tab's caption; empty for a one-round game
    std::vector<GridRow> rows;
    bool totalsOnly = false;
    bool useSponsor = false; // header and footer from the sponsor, else the footer from the club
};

class Tqrscrrptfrm
{
public:
    explicit Tqrscrrptfrm(HoleByHoleContent content);
    Tqrscrrptfrm(const Tqrscrrptfrm&) = delete;
    Tqrscrrptfrm& operator=(const Tqrscrrptfrm&) = delete;

    report::Report& report() { return m_report; }

    static const QColor& netRowColour();
    static const QColor& teamRowColour();

private:
    void buildHeader(double width);
    void buildDetail();
    void buildFooter(double width);

    HoleByHoleContent m_content;
    std::vector<bool> m_pageStarts;
    int m_next = 0;
    report::Report m_report;
    std::array<report::TextItem*, 2> m_footerLines{};
};

} // namespace pinvale::scoring

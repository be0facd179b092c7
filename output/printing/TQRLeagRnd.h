#pragma once

#include "output/printing/PrintingHandOver.h"
#include "output/printing/ResultReportForm.h"

#include <vector>

namespace pinvale::output {

enum class LeagueReportKind
{
    Round = 1,
    Season = 2,
};

// What the results form's league pages hand to their report: the league or season tree in order.
struct LeagueReportInput
{
    LeagueReportKind kind = LeagueReportKind::Round; // round_or_season_report
    std::vector<TreeLine> tree;
    QString gameLabel;  // league name + " (Round r)" or " (Round s thru Round e)"
    QString title;      // the tournament name
    QString date;       // the tournament date
};

inline constexpr int kSeasonFirstPageLines = 28;
inline constexpr int kSeasonLaterPageLines = 29;
inline constexpr int kRoundPageLines = 32;

// For each node, whether a new page starts before it. Season: 28 lines on the first page, 29 on later ones.
// Round: a top-level node whose block (sized by the first block) would reach the page's 32nd line.
std::vector<bool> leaguePageStarts(const LeagueReportInput& input);

// League round or season report (portrait).
class TQRLeagRnd : public ResultReportForm
{
public:
    explicit TQRLeagRnd(LeagueReportInput input);

    bool suppressed() const override { return m_input.tree.empty(); }

private:
    LeagueReportInput m_input;
    std::vector<bool> m_starts;
    int m_index = -1;
};

} // namespace pinvale::output

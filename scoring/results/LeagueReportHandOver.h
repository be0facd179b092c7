#pragma once

#include <QString>

#include <vector>

// What the league pages hand to the league report of the results printing dialog: its caption, which report, its
// title and the shown tree as lines (level 0 a top node, 1 its children).
namespace pinvale::results {

struct LeagueReportLine
{
    int level = 0;
    QString text;
};

struct LeagueReportHandOver
{
    QString GAME_NAME;              // league name + " (Round r)" or " (Round s thru Round e)"
    int round_or_season_report = 1; // 1 the round's matches, 2 the season standings
    QString title;                  // the tournament's name
    std::vector<LeagueReportLine> lines;
};

} // namespace pinvale::results

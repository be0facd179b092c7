#pragma once

#include <QString>
#include <QStringList>

#include <vector>

namespace pinvale::output {

// What the skins window hands to its grid report: the grid's rows from the heading row on, three columns printed
// from `startColumn`.
struct SkinsGridInput
{
    QString title;          // the window's heading + " for " + the chosen game's text
    QString gameLabel;      // "Format Skins", "Team Skins", or "Individual " + the gross or net caption
    QString date;           // the tournament date
    QString tournamentName; // the report title
    std::vector<QStringList> rows;
    int startColumn = 0;
    bool useSponsor = false; // the tournament's "Use Sponsor": the sponsor's logo and lines
};

} // namespace pinvale::output

#pragma once

#include <QString>

namespace pinvale {

// The settings of one league, attached to the items of the tournament editor's league list.
struct TLeagueObj
{
    int id = -1; // the league's ID (0..9), -1 for none
    QString name;
    int divs = 0;
    int ppt = 0;
    int tpd = 0;
    int lastrd = 0;
    int nornds = 0;
    bool openleag = false;
    int courseid = 0;
    int ninehole = 0;
    int format = 0;
    int pointFmt = 0;
    int points = 0;
    int extras = 0;
    int medal = 0;
    bool divisions = false;
    int numteams = 0;
    int abcpoints = 0;
    int abcextras = 0;
    int abcnet = 0;
    int abcofflow = 0;
};

} // namespace pinvale

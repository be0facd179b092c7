#pragma once

#include "core/database/Domain.h"
#include "scoring/entry/PictureLines.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <array>
#include <span>

// What score entry hands to the windows it opens (registered as hand-over screens, core/shell/TournamentScreens.h):
//   TournamentScreen::SkinsWindow     - SkinsHandOver
//   TournamentScreen::FlightVsFlight  - ScoreEntryState (ScoreEntrySession.h)
//   TournamentScreen::ResultsPrinting - HoleByHolePictures (mode 11)
namespace pinvale::scoring {

// The skins window opened on a round of a game ("Skin Details").
struct SkinsHandOver
{
    int tourn_no = kMainEvent;
    QDate plyfld;
    int plyfldno = 0;
    QString str_plyfld; // m/d/yyyy
    QString str_plyfldno;
    int rndno = 11; // the round shown + 10: the window opens on that round
    // The games by number: names, players per team, first rounds, rounds, flights; the_events_count is the last.
    int the_events_count = 0;
    std::array<QString, kGameCount> the_events{};
    std::array<int, kGameCount> the_events_ppt{};
    std::array<int, kGameCount> the_events_strtRd{};
    std::array<int, kGameCount> the_events_maxRnd{};
    std::array<int, kGameCount> the_events_flights{};
    QStringList flightItems;
    int flightIndex = 0;
};

// The results printing dialog in mode 11: the hole-by-hole pictures of the round shown. The lines stay with score
// entry, which keeps them until its next "JPG Report"; the dialog only reads them while it is open.
struct HoleByHolePictures
{
    int whichone = 11;
    QString game_name;
    int thenet = 0;
    int strthole = 1;
    int endhole = 18;
    int rndsfin = 1; // the round shown
    int st_rnd = 1;  // the round shown
    QDate plyfld;
    int plyfldno = 0;
    bool emailBoxShown = true; // "Email jpegs to member participants"
    std::span<const JPGOBj> lines;
    std::array<int, 18> strokeIndexes{}; // CAP1..CAP18 of the course the panel shows
};

} // namespace pinvale::scoring

#pragma once

#include <QString>
#include <QStringList>
#include <QVariantList>

#include <array>
#include <optional>

// The tournament choice of the board's settings page as pure steps over what was read: the "Rounds to Display"
// list, its round range and game filter, and what ED_eventChange ticks, enables or keeps.
namespace pinvale::board {

// "-- All --", "Round 1" .. "Round n", then "Thru Round 2" .. "Thru Round n" when n is above 1.
QStringList roundsToDisplay(int roundsScored);

struct RoundRange
{
    int startRnd = 1;
    int endRnd = 0;
};
// MP_CBChange for item `index` of the list of `roundsScored`.
RoundRange roundRange(int index, int roundsScored);

// filterRounds: the game list's round condition for item `index` (empty for "-- All --"), with its bound value.
struct RoundFilter
{
    QString sql;
    QVariantList values;
};
RoundFilter filterRounds(int index, int roundsScored);

// The league round the tournament plays, with the round's stored settings (LEAGUE, overridden by LEAGPARAMS).
struct LeagueRound
{
    int id = -1;
    QString name;
    int points = 0, extras = 0, medal = -1, lastRnd = 0, nineHole = 0;
    int aPoints = 0, aExtras = 0, aNet = 0, aOff = 0;
    int ppt = 1;
    int round = 0;
};

// What the main event's EVENT row gives the board.
struct MainEventFacts
{
    QString name;
    bool frontBack = false, truncate = false, round = false, parRelative = false; // value 1 ticks the box
    bool sponsor = false;
    int leagueRound = 0, netSkins = 0, grossSkins = 0, junk = 0, flights = 0;
    int courseGroups = 1; // MULT_COURSE (empty or 0 counts one), 1 when skins span tees
    bool nineHole = false;
    std::array<bool, 6> backNine{}; // F_OR_B1..6 = 1
    std::array<std::array<int, 6>, 4> courses{}; // COURSE id of group 1..4 (R, X, Y, Z) in round 1..6
};

// The settings page's option boxes that a tournament choice sets.
struct ChoiceBoxes
{
    bool frontBack = false, truncate = false, round = false, parRelative = false;
    bool showSkins = false, showSkinsEnabled = false;
    bool showLeague = false, showLeagueEnabled = false;
    bool moneyWinners = false;
    bool junkMoney = false, junkMoneyEnabled = false;
};

struct ChoiceFacts
{
    std::optional<MainEventFacts> main;
    std::optional<LeagueRound> league; // a closed league whose round this is
    bool teamSkins = false;            // some game plays team skins
    bool teamJunk = false;             // some game plays team junk
};

// ED_eventChange's decisions; `fromStart` keeps the user's option boxes.
ChoiceBoxes chooseTournament(ChoiceBoxes boxes, const ChoiceFacts& facts, bool fromStart);

// IncludeMWClick: "include Junk Money" follows "Show Money Winners" while the tournament has junk.
ChoiceBoxes includeMoneyWinners(ChoiceBoxes boxes, bool thereIsJunk);

// The title of the game list's rows: the main event of a league medal round is always in the list.
bool leagueMedalMainEvent(const std::optional<LeagueRound>& league);

} // namespace pinvale::board

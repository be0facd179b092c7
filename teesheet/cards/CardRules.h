#pragma once

#include "teesheet/EntryQuery.h"
#include "teesheet/PairingTree.h"

#include <QColor>
#include <QString>

#include <array>
#include <optional>
#include <vector>

namespace pinvale::teesheet {

// The rules every score card layout follows, as functions of the rows and options a card reads.

// The card number of a card whose first row is row `firstRow` (from 0) of the printed rows: the rows are counted
// in teams of `divisor` (players per team, or per card for match-play pairings) from `globstartidx`.
int cardNumber(int firstRow, int divisor, int globstartidx);
// The first pairing node whose team index is `number`, or none.
const PairingTeam* startNode(const std::vector<PairingTeam>& nodes, int number);
// The start hole a start label names: a tee number, or with a shotgun the number between "*" and "-", raised by 9
// after a star ("*3-A" is hole 12). 0 when the label names none.
int startHoleOfLabel(const QString& label, bool shotgun);

// What decides the holes that take strokes.
struct StrokeIndexRules
{
    int ninehole = 0;          // 0 eighteen holes, 1 front nine, 2 back nine
    bool roundRobin = false;
    bool rrFrontBack = false;  // "Round Robin Front and Back Nine Play"
    int halves = 1;            // 2: half strokes, ranks among the nine
};
// The stroke index of each hole for a card starting at `startHole`: the course's CAP values for eighteen holes;
// in nine-hole play and round robins only the nine holes from the start hole on (wrapping after 18), each with its
// CAP or, with half strokes, its rank among those nine (equal CAPs share a rank); the others 0.
std::array<int, 18> strokeIndexes(const std::array<int, 18>& cap, int startHole, const StrokeIndexRules& rules);

// "Match Play Strokes Marked".
struct LowRules
{
    bool offCardLow = false;
    bool offLowPositions = false;
    bool halfStrokes = false;
    bool nineOrRoundRobin = false;
    int playersPerTeam = 1;
};
// The low handicaps a card's marks are given from.
struct CardLows
{
    int lowcap = 0;                     // the card's low (0: full strokes)
    std::array<std::optional<int>, 5> byPosition{}; // A..E, where decided
    bool perPosition = false;           // each row takes its own position's low (four players on the card)
    int halves = 1;

    // The low a row of team position `position` (1, 10-13) plays off.
    int lowFor(int position) const;
};
// Decided once per card from its rows (`first`, `count` rows of `rows`).
CardLows cardLows(const std::vector<EntryRow>& rows, std::size_t first, int count, const LowRules& rules);

// Which holes of a card's row show their mark.
struct MarkRules
{
    bool individualStrokes = true;
    bool nineHoleRounds = false;
    bool backNineRound = false;      // the round's "Back Nine" box
    bool captainsOnly = false;
    bool twoTeamsOfTwo = false;      // two-player teams printed two teams per card
    bool perHoleFormat = false;
    std::array<bool, 18> allBallsCount{};
};
// `slot`: the row's place on the card, from 1.
std::array<bool, 18> marksShown(const MarkRules& rules, int slot);
// The holes of a row that show the one-ball dash: every row but the first in a round with per-hole formats, on the
// holes where one ball counts.
std::array<bool, 18> dashesShown(const MarkRules& rules, int slot);

// A name in its two printed lines; the handicap goes with the line of the first names.
struct NameLines
{
    QString first;
    QString second;
    bool handicapOnSecond = false;
    QString initials;
};
NameLines nameLines(const QString& zname);

// "Round " with the round-robin round, the league round or the round.
QString roundLabel(bool roundRobin, int rrRound, bool leaguePlay, int leagueRound, int round);

// The start text of a card's header: 3 time " / " label, 2 label, 1 time, 0 none.
QString startText(int dtimehole, const QTime& time, const QString& label);

// A tee box's colour: its stored Windows colour, white when none is stored.
QColor teeColour(const std::optional<int>& stored);

// The team handicap: `percent` of the average of `sum` over `count` handicaps, whole part, counted in tenths; a
// negative result is 0.
int teamHandicap(int sum, int count, int percent);

} // namespace pinvale::teesheet

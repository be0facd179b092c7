#pragma once

#include "teesheet/PrintServices.h"
#include "teesheet/cards/CardRules.h"
#include "teesheet/print/PrintSnapshot.h"

#include <QColor>
#include <QString>
#include <QTime>

#include <array>
#include <vector>

namespace pinvale::teesheet {

// The front layouts, as the "Score Card Type" choice numbers them.
enum class CardLayout
{
    Custom = 0,
    Landscape = 1,
    Portrait = 2,
    Pga = 3,
};

// One player row of a card as printed.
struct CardLine
{
    const EntryRow* row = nullptr;
    int slot = 1;                       // place on the card, from 1
    NameLines name;
    QString handicap;                   // empty when 0
    std::array<QString, 18> marks{};    // empty where no mark shows
    std::array<bool, 18> dashes{};      // the one-ball "--" in place of the mark
    QColor frontTee, backTee;
    bool backTeeShown = true;
    bool emptyPlace = false;            // a player withdrawn from the round: the line prints nothing
};

// One card: its rows and everything its header, hole row and footer print.
struct ScoreCard
{
    std::size_t firstRow = 0;           // in the snapshot's rows
    int rowCount = 0;
    int team = 0;                       // t0_tm of the first row
    std::vector<CardLine> lines;

    QString startLabel;
    QTime startTime;
    QString startText;                  // empty when not printed
    int startHole = 0;
    int highlightHole = 0;              // the shotgun start's column, 0 none
    QString roundLabel;                 // empty when not printed
    QString teamLabel;
    QString teamValue;                  // empty when not printed
    QString teamNumber;                 // "Tm# " + team, empty when not printed
    QString scoringLink;                // the address the group's phones open, with "Scoring code"

    // Two-per-page and PGA cards.
    QString clubLine;
    std::vector<const SnapshotCourse*> teeRows;
    const SnapshotCourse* course = nullptr; // par, yardage and the PGA's course rows
    CrossoverText yardageCaption;
    QString turnText;                   // "START" or the turn time
    bool turnIsStart = false;
    QString finishText;
    QString upperName, lowerName;       // PGA
};

// The cards of a run for a layout, each once, in print order.
std::vector<ScoreCard> composeCards(const PrintSnapshot& snapshot, CardLayout layout);
// Each card `copies` times in a row.
std::vector<ScoreCard> repeatCards(const std::vector<ScoreCard>& cards, int copies);

// The finish time (start + 4 h + minutes) and turn time (start + 2 h + half the minutes) of a start.
QTime finishTime(const QTime& start, int finmin);
QTime turnTime(const QTime& start, int finmin);

// The rows a card back covers: those of its front, a back for each front of the card type chosen.
struct BackSpan
{
    std::size_t firstRow = 0;
    int rowCount = 0;
    bool operator==(const BackSpan&) const = default;
};
std::vector<BackSpan> backSpans(const PrintSnapshot& snapshot);

// The two header lines of a card: the sponsor's names with "Use Sponsor", else the club's.
QString clubNames(const PrintSnapshot& snapshot);

} // namespace pinvale::teesheet

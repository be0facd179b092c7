#pragma once

#include "core/database/Domain.h"

#include <QString>
#include <QStringList>

#include <algorithm>
#include <optional>
#include <vector>

namespace pinvale {
class TDM;
}

// Flight against flight: each flight of a flighted game is scored by the sum of its best N team totals (lowest
// first) of a round, or through that round, and the flights are placed by that score. A flight that cannot field N
// scores does not finish: "DNF", no place, last.
namespace pinvale::flights {

inline constexpr int kDnfKey = 99999;
inline constexpr int kNoTeamsBest = 999;
inline constexpr int kMaxFlights = 16;

// One row of a flight grid.
struct FlightRow
{
    QString place;     // "1st", "2nd", ... or empty
    QString flight;    // the flight's name
    QString score;     // the sum, or "DNF"
    int key = kDnfKey; // the sum, or kDnfKey
};

// "1st", "2nd", "3rd", "4th", "11th", "12th", "13th", "21st", ...
QString OrdinalText(int n);
// The flight letter of flight index 1 .. 16 ("A" for 1); empty outside.
QString flightLetter(int index);
// The default N: the smallest team count among flights with at least one team, kNoTeamsBest when none has any.
int defaultBestCount(const std::vector<int>& teamCounts);
// A flight's row from its team totals in ascending order: the sum of the first `best`, or DNF with fewer.
FlightRow flightRow(const QString& flight, const std::vector<int>& ascendingScores, int best);
// Sorts by key, ascending (equal keys keep their order), and places: ties share a place, the next takes its
// position (1st, 1st, 3rd); DNF rows get no place but are counted.
void RankFlightGrid(std::vector<FlightRow>& rows);
// "Flight vs Flight for event Club Open (Round 2 - Round 4)"; one round: "(Round 2)".
QString flightHeading(const QString& gameName, int startRound, int rounds);

// What score entry hands over, as the screen reads it.
struct FlightGame
{
    TournamentKey key;
    int game = kMainEvent;
    int round = 1;        // the round shown in score entry
    int startRound = 1;
    int rounds = 1;
    int flights = 1;
    QStringList flightNames; // item 0 is "Total Field", items 1 .. flights the flights
    QString gameName;
};

// The flight comparison over the database: team counts and team totals read with bound values.
class FlightVsFlight
{
public:
    FlightVsFlight(TDM& dm, FlightGame game) : m_dm(dm), m_game(std::move(game)) {}

    const FlightGame& game() const { return m_game; }
    // The rounds the spin offers: 1 .. the game's rounds; its start value the current round within the game.
    int spinRounds() const { return std::max(m_game.rounds, 1); }
    int spinStart() const;
    QString heading() const { return flightHeading(m_game.gameName, m_game.startRound, m_game.rounds); }

    // The default N from the teams of each flight in the current round; empty with the reason when a read fails.
    std::optional<int> defaultBest(QString* error = nullptr) const;

    // What the screen opens with: the best-N count its spin box starts at and allows at most, and the message to
    // show when the teams could not be counted (the screen then opens on kNoTeamsBest, every flight scored on all
    // its teams).
    struct Opening
    {
        int best = kNoTeamsBest;
        std::optional<QString> problem;
    };
    Opening opening() const;

    struct Grids
    {
        QString roundLabel;                // "Round k"
        std::vector<FlightRow> round;
        bool throughShown = false;
        QString throughLabel;              // "Thru Round k" while shown
        std::vector<FlightRow> through;
    };
    // do_calc: spin value `spin` (1 = the game's first round), best N.
    std::optional<Grids> calculate(int spin, int best, QString* error = nullptr) const;

private:
    std::optional<std::vector<int>> scores(int flight, int round, bool through, QString* error) const;
    QString flightName(int flight) const;

    TDM& m_dm;
    FlightGame m_game;
};

} // namespace pinvale::flights

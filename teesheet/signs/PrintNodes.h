#pragma once

#include "teesheet/PairingTree.h"

#include <QString>

#include <array>
#include <vector>

namespace pinvale::teesheet {

// One node of the pairing tree in tree order: a team node or one of its members. Members start where their team
// starts (time and label come from the team node).
struct PrintNode
{
    const TTObj* record = nullptr;    // the node's own record
    const PairingTeam* team = nullptr; // the team node it belongs to (itself for a team node)
    bool top = true;

    const TTObj& teamRecord() const { return team->record; }
    // Two nodes share a start slot when their teams start at the same time on the same label.
    bool sameSlot(const PrintNode& other) const;
};

// Every node of the tree, team nodes followed by their members, as the absolute positions count them.
std::vector<PrintNode> printNodes(const std::vector<PairingTeam>& teams);

// The "Flight" and "Title/Flight" choices: entry 0 all flights, entry k the flight letter with code 64 + k.
class FlightFilter
{
public:
    explicit FlightFilter(int choice);

    bool allFlights() const { return m_letter.isNull(); }
    // With all flights every node passes, also one without a flight letter.
    bool admits(const QString& flightLetter) const;

private:
    QChar m_letter;
};

// The choice's text for report titles: the flight's name, empty for all flights.
QString flightChoiceText(int choice, const std::array<QString, 16>& flightNames);

} // namespace pinvale::teesheet

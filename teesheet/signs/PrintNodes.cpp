/*
 * Flattens the pairing teams into print nodes in tree order. It also supplies the flight filter
 * and the flight-name lookup that the board, sign and roster builders share.
 */
#include "teesheet/signs/PrintNodes.h"

namespace pinvale::teesheet {

bool PrintNode::sameSlot(const PrintNode& other) const
{
    return teamRecord().time == other.teamRecord().time && teamRecord().hole == other.teamRecord().hole;
}

std::vector<PrintNode> printNodes(const std::vector<PairingTeam>& teams)
{
    std::vector<PrintNode> nodes;
    for (const PairingTeam& team : teams) {
        // Nodes hold pointers into teams, so the vector must not change or move while the nodes
        // are in use.
        nodes.push_back({&team.record, &team, true});
        for (const TTObj& member : team.members)
            nodes.push_back({&member, &team, false});
    }
    return nodes;
}

FlightFilter::FlightFilter(int choice)
{
    // Choice 1 gives 'A' and 26 gives 'Z'. Any other choice leaves the letter null, which means
    // all flights.
    if (choice >= 1 && choice <= 26)
        m_letter = QChar(64 + choice);
}

bool FlightFilter::admits(const QString& flightLetter) const
{
    // The row's flight is trimmed and compared without case, so "a " passes choice 1.
    return allFlights() || flightLetter.trimmed().compare(QString(m_letter), Qt::CaseInsensitive) == 0;
}

QString flightChoiceText(int choice, const std::array<QString, 16>& flightNames)
{
    // Choice 0, a negative choice or one above 16 gives an empty text.
    if (choice < 1 || choice > int(flightNames.size()))
        return {};
    return flightNames[std::size_t(choice - 1)];
}

} // namespace pinvale::teesheet

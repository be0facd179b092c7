#pragma once

#include "core/report/Report.h"
#include "setup/players/FieldOfPlayers.h"

#include <QString>

#include <cstddef>
#include <vector>

namespace pinvale::players {

// What the "Field of Players" prints: the game and round the players screen shows, as plain values.
struct FieldReportData
{
    QString title;          // fieldTitle
    QString game;           // the caption of the screen's game button
    QString eventLine;      // fieldEventLine
    QString teamSizeLine;   // fieldTeamSizeLine
    QString indexHeading;   // fieldIndexHeading
    int playersPerTeam = 1;
    bool flightsInPlay = false;
    bool teamGame = false;
    std::vector<FieldRow> rows; // the roster in its order
};

// "Field of Players": Letter portrait, the roster in two columns (down, then across). The first page carries the
// logo, title, game, event and team-size lines; every column its "Player"/index/"Hdcp" heading; the last page the
// page number, a rule and the header pair (club or sponsor, bound by the report services). A team never splits
// across columns.
class Tqrchoofrmprt
{
public:
    explicit Tqrchoofrmprt(FieldReportData data);
    Tqrchoofrmprt(const Tqrchoofrmprt&) = delete;
    Tqrchoofrmprt& operator=(const Tqrchoofrmprt&) = delete;

    report::Report& report() { return m_report; }

private:
    const FieldRow& current() const { return m_data.rows[m_current]; }

    FieldReportData m_data;
    std::vector<std::size_t> m_columnStarts;
    std::size_t m_current = 0; // the row printing
    std::size_t m_next = 0;    // the row the data source gives next
    std::size_t m_nextStart = 0; // index into m_columnStarts of the next column break
    report::Report m_report;
};

} // namespace pinvale::players

#pragma once

#include "output/printing/SkinsGridInput.h"
#include "output/skins/SkinsGridFill.h"
#include "output/skins/SkinsWindowQueries.h"
#include "scoring/entry/ScoreEntryHandOvers.h"
#include "scoring/results/SkinsCalculator.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

namespace pinvale {
class CurrentTournament;
class TDM;
}

namespace pinvale::output {

// Everything the skins window decides: its choices, heading and captions, the filled grids and lists, and what
// a click on a tie count shows. The window only shows this and passes the user's choices on.
// The window's three reports: a grid of the individual skins, gross or net, or of the team skins.
enum class SkinsReport { IndividualGross, IndividualNet, Team };

// How the window draws one cell of a grid.
struct SkinsCellLook
{
    bool bold = false;      // the heading row, the skin columns' title rows and ties
    bool underline = false; // the skin columns' title rows and ties
    bool titleTone = false; // a skin column's title row of a grid long enough to be grouped: the second tone
    bool tie = false;       // a tie in a skin column: blue, and a click on it tells who tied
    bool divider = false;   // the individual grid's column between gross and net: grey
};

class SkinsWindowSession
{
public:
    // `source` answers the skins procedures (the database's when empty).
    SkinsWindowSession(TDM& dm, CurrentTournament* tournament, scoring::SkinsHandOver handOver,
                       std::unique_ptr<results::SkinHoleSource> source = {});
    ~SkinsWindowSession();

    // Showing the window: the game, the round asked for, spanning, then the game set up and the grids filled.
    void show();
    void gameChanged(int index);
    void roundChanged(int index);
    void flightChanged(int index);
    void spanClicked(bool on);

    // What a click on cell (row, column) of the individual (false) or team grid shows; empty when the cell does
    // not react.
    std::optional<QString> tieMessage(bool teamGrid, int row, int column) const;

    // The grids as the window shows them: the individual grid's seven columns (gross skins in column 1, net in
    // column 5) and the team grid's three (skins in column 1), each from the heading row on.
    int gridRows(bool teamGrid) const;
    int gridColumns(bool teamGrid) const { return teamGrid ? 3 : 7; }
    QString cellText(bool teamGrid, int row, int column) const;
    SkinsCellLook cellLook(bool teamGrid, int row, int column) const;

    // What the chosen report prints: the grid's rows, the columns it starts at, its title and label, and the
    // tournament's date, name and sponsor choice.
    SkinsGridInput reportInput(SkinsReport which) const;

    QStringList gameItems;
    int gameIndex = 0;
    QStringList roundItems;
    int roundIndex = 0;
    QStringList flightItems;
    int flightIndex = 0;
    bool spanShown = false;
    bool spanChecked = false;

    QString heading;
    QString grossCaption, netCaption, teamCaption;
    SkinsGrids grids;
    ExcludedLists excluded;
    QString error; // the last database failure; empty when all went well

    int game() const { return m_game; }
    int round() const { return m_round; }
    int courseGroups() const;
    int playersPerTeam() const;

private:
    void setUpGame(bool keepRound);
    void fill();
    bool spanning() const;

    TDM& m_dm;
    CurrentTournament* m_tournament;
    scoring::SkinsHandOver m_handOver;
    std::unique_ptr<results::SkinHoleSource> m_source;
    int m_game = 0;
    int m_round = 1;
    bool m_showing = false;
};

} // namespace pinvale::output

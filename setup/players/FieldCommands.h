#pragma once

#include "members/import/ImportSession.h"
#include "setup/players/DrawAssignment.h"
#include "setup/players/FieldImports.h"

#include <QStringList>

#include <functional>
#include <memory>

namespace pinvale {
class CurrentTournament;
class ScreenContext;
} // namespace pinvale

namespace pinvale::players {

class PlayersSession;

// The players screen's commands that work on the whole field: the team draw, flighting, the handicap
// recalculation and index refresh, and the imports, with their questions and messages. Each command's database
// work is one unit: on failure nothing of it stays, the busy indicator and status window go off and the message
// names the command.
class FieldCommands
{
public:
    FieldCommands(ScreenContext& context, PlayersSession& session);

    // Where a draw's chances come from: a freshly seeded generator per draw unless a test sets it.
    std::function<std::unique_ptr<RandomSource>()> randomSource;
    // "Add Players to Secondary Event": the choice among `captions` (-1 "Custom Add.", 0 all, 1..5 a position).
    std::function<int(const QStringList& captions)> choosePositions;

    // "Team Draw" / "Team ReDraw".
    bool drawTeams(DrawMode mode);
    // "Flight by Hdcp" / "Flight by Score".
    bool flight(bool byScore);

    // The allowance boxes "%Men", "%Women" and "Hdcp off avg Sl/Rt".
    struct Allowances
    {
        int men = 0, women = 0;
        bool offAvg = false;
        bool operator==(const Allowances&) const = default;
    };
    Allowances editorAllowances() const;
    enum class RecalcTrigger { Button, MenChosen, WomenChosen, AverageClicked };
    // "Recalc HDCPs", "Recaculate HDCP from index", a choice in "%Men" / "%Women" or a click on the average box,
    // with the boxes as they stand: what the boxes show afterwards. Choosing men's allowance sets the women's too.
    Allowances recalculate(RecalcTrigger trigger, Allowances boxes);
    // "Refresh ... Indexes." by the editor's index source.
    bool refreshIndexes();
    // "Update member hdcp indexes".
    bool updateMemberIndexes();

    // The import menu as the field stands.
    ImportMenuState importMenu() const;
    // "Import players"'s list and its import.
    std::optional<std::vector<SourceTournament>> importableTournaments() const;
    bool scoresImportOffered(const SourceTournament& source) const;
    bool importFromTournament(const SourceTournament& source, bool withScores);
    // "All Players" (0), "Captains Only" (1), a position of the dialog (1..5).
    bool importFromMain(int choice);
    bool importByPairings();
    bool importFromGame(int from);
    // "From File": the import screen's options in tournament mode, adding through the field service.
    ImportOptions fileImportOptions();

    // After a game was loaded: a closed league round's empty main event is built from the league roster (at
    // show), an empty secondary event offers the main event's players.
    void afterLoad(bool atShow);
    // importleague on the screen: the field built, the roster at its last entry.
    bool buildLeagueField();

private:
    CurrentTournament* editor() const;
    bool unitFailed(const QString& command, const QString& error) const;
    void reloadAt(int tab, int plyerid);

    ScreenContext& m_context;
    PlayersSession& m_session;
};

// The closed league round's field built without a screen (the editor's league-round closing): importleague on the
// current tournament's main event, rows that could not be placed named in one message.
bool buildLeagueRoundField(ScreenContext& context);

} // namespace pinvale::players

#pragma once

#include "core/database/Domain.h"
#include "scoring/results/CatalogueRepository.h"
#include "scoring/results/LeagueScorer.h"
#include "scoring/results/Ranking.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace pinvale {
class CurrentTournament;
class TDM;
struct RunSwitches;
struct TournamentFields;
} // namespace pinvale

// What the results form's "League Matches" page decides, without its window: whether the page applies to the
// opened round, what a change of its options means (which choices exclude which, the tree rebuilt, the options
// stored with the tournament, the round posted silently) and what "Post" stores and says.
namespace pinvale::results {

// The night the page shows.
struct LeagueRound
{
    int leagueId = -1;
    int round = 1;
    int playersPerTeam = 1;
    QString name;
};

// What the page needs to build the tree: the tournament, the handicaps shown and the ranked main event (for the
// points against the field).
struct LeagueNightSource
{
    TournamentKey key;
    bool showHandicaps = false;
    const std::vector<TTObj>* ranked = nullptr; // none: no entries against the field
};

// What a change leaves the page to show.
struct LeagueChange
{
    LeagueOptions shown;  // the options as the controls must show them now
    bool usable = false;  // "Post" and "Report" apply to the tree
    QStringList errors;   // messages to show, in order
};

// The reply to "Post": the message, and whether it tells of a failure.
struct LeaguePostReply
{
    QString message;
    bool failed = false;
};

class LeagueResultsSession
{
public:
    LeagueResultsSession(TDM& dm, const RunSwitches& switches);

    // Each opening of the form: true when the tournament is a round of a closed league whose row exists; the
    // night's round, team size and name are then taken (the team size from the left game when it is the main
    // event, else from the tournament).
    bool open(const TournamentFields& fields, const GameRow& leftGame);
    const LeagueRound& round() const { return m_round; }
    const std::vector<LeagueNode>& nodes() const { return m_nodes; }

    // A match choice changed (team or player points or extras, the player format, net off the low handicap): a
    // match chosen clears the choice against the field; none chosen empties the tree. `editor`, when given,
    // stores the options once the form has finished showing itself (ResultsReady); the round is then posted
    // without a commit, and without a word unless it fails.
    LeagueChange matchChanged(LeagueOptions options, const LeagueNightSource& source, CurrentTournament* editor);
    // The choice against the field changed: a choice clears every match choice, none empties the tree; stored
    // and posted as above.
    LeagueChange fieldChanged(LeagueOptions options, const LeagueNightSource& source, CurrentTournament* editor);

    // Entering the page: a choice against the field is built and posted again (the ranked main event may have
    // changed), the options not stored; nothing happens without one (empty).
    std::optional<LeagueChange> entered(const LeagueOptions& options, const LeagueNightSource& source);

    // "Post": the tree's points stored and committed; "posted" the first time, "re-posted" once the round holds
    // points.
    LeaguePostReply post();

private:
    // The tree rebuilt for `options` when `build` (else emptied), the options stored, the round posted.
    LeagueChange settle(const LeagueOptions& options, bool build, const LeagueNightSource& source,
                        CurrentTournament* storeWith);
    std::vector<TLeagObj> postedObjects() const;

    TDM& m_dm;
    const RunSwitches& m_switches;
    LeagueRound m_round;
    std::vector<LeagueNode> m_nodes; // the tree's top nodes, in tree order
};

} // namespace pinvale::results

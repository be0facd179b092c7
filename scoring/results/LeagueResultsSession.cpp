/*
 * Holds the league page's state between events: open() decides whether the tournament is a round
 * of a league whose row exists with leagopen unset, and records the league id, round, name and
 * team size. Every option change goes through settle(), which rebuilds m_nodes when something is
 * chosen, may store the options through the editor, and posts the tree's points without a commit.
 * post() checks whether the round already holds points, posts with a commit and turns the outcome
 * into the reply. postedObjects() and teamNames() read whatever tree settle() last left in
 * m_nodes.
 */
#include "scoring/results/LeagueResultsSession.h"

#include "core/shell/CurrentTournament.h"
#include "core/shell/ScreenContext.h"
#include "scoring/results/LeagueNight.h"
#include "scoring/results/LeagueRepository.h"

#include <algorithm>

namespace pinvale::results {

LeagueResultsSession::LeagueResultsSession(TDM& dm, const RunSwitches& switches) : m_dm(dm), m_switches(switches)
{
}

bool LeagueResultsSession::open(const TournamentFields& fields, const GameRow& leftGame)
{
    // The tree is cleared first so that a refused open leaves nothing from an earlier tournament
    // to post.
    m_nodes.clear();
    if (!fields.league_event || fields.leagopen || !leagueExists(m_dm, fields.league.id))
        return false;
    m_round.leagueId = fields.league.id;
    m_round.round = fields.leagrnd;
    m_round.name = fields.league.name;
    // Example: a main-event left game with ppt 0 gives a team size of 1; any other left game takes
    // the tournament's main_ppt, also floored at 1.
    m_round.playersPerTeam = leftGame.code == kMainEvent ? std::max(leftGame.ppt, 1) : std::max(fields.main_ppt, 1);
    return true;
}

LeagueChange LeagueResultsSession::matchChanged(LeagueOptions options, const LeagueNightSource& source,
                                                CurrentTournament* editor)
{
    const bool chosen = options.teamChosen() || options.playerChosen();
    // A team or player match excludes the choice against the field, so medal is reset to no
    // selection.
    if (chosen)
        options.medal = -1;
    // The editor is passed only once ResultsReady is set, so changes made while the form fills its
    // controls are not stored.
    return settle(options, chosen, source, m_switches.ResultsReady ? editor : nullptr);
}

LeagueChange LeagueResultsSession::fieldChanged(LeagueOptions options, const LeagueNightSource& source,
                                                CurrentTournament* editor)
{
    const bool chosen = options.fieldChosen();
    // A choice against the field resets all four match indexes to -1.
    if (chosen)
        options.points = options.extras = options.abcPoints = options.abcExtras = -1;
    return settle(options, chosen, source, m_switches.ResultsReady ? editor : nullptr);
}

std::optional<LeagueChange> LeagueResultsSession::entered(const LeagueOptions& options,
                                                          const LeagueNightSource& source)
{
    if (!options.fieldChosen())
        return std::nullopt;
    // No editor is passed, so the options are rebuilt and posted but not stored.
    return fieldChanged(options, source, nullptr);
}

LeagueChange LeagueResultsSession::settle(const LeagueOptions& options, bool build, const LeagueNightSource& source,
                                          CurrentTournament* storeWith)
{
    LeagueChange change;
    change.shown = options;
    m_nodes.clear();
    // Example: a match change with every match index at 0 leaves `build` false, so the tree stays
    // empty and the page is not usable.
    change.usable = build && options.anyChosen();
    if (change.usable) {
        QString error;
        // Stands in for a missing ranking so that buildLeagueNodes always receives a valid
        // reference.
        static const std::vector<TTObj> noEntries;
        auto nodes = buildLeagueNodes(m_dm, source.key, options, source.showHandicaps,
                                      source.ranked ? *source.ranked : noEntries, &error);
        // On a read failure the tree stays empty and the message is queued; the post below still
        // runs, with no nodes.
        if (nodes)
            m_nodes = std::move(*nodes);
        else
            change.errors << QStringLiteral("The league matches could not be read: ") + error;
    }
    if (storeWith)
        storeWith->saveleagInfo(options.points, options.extras, options.medal, options.abcPoints, options.abcExtras,
                             options.abcNet ? 1 : 0, options.abcOffLow);
    // What the tree shows is what the round holds, whether or not "Post" is ever pressed.
    const PostOutcome outcome = PostLeagueRound(m_dm, m_round.leagueId, m_round.round, postedObjects(), false);
    // A silent post speaks only on failure, and always as a first post (wasPosted false).
    if (!outcome.stored)
        change.errors << postMessage(m_round.round, false, outcome, teamNames(m_nodes));
    return change;
}

std::vector<TLeagObj> LeagueResultsSession::postedObjects() const
{
    std::vector<TLeagObj> objects;
    objects.reserve(m_nodes.size());
    for (const LeagueNode& node : m_nodes)
        objects.push_back(node.obj);
    return objects;
}

LeaguePostReply LeagueResultsSession::post()
{
    QString error;
    // The round is checked before posting so that the message can say "posted" or "re-posted"; if
    // this read fails, nothing is posted and its error becomes the outcome.
    const auto posted = LeagueRoundPosted(m_dm, m_round.leagueId, m_round.round, &error);
    PostOutcome outcome;
    if (posted)
        outcome = PostLeagueRound(m_dm, m_round.leagueId, m_round.round, postedObjects(), true);
    else
        outcome.error = error;
    LeaguePostReply reply;
    reply.message = postMessage(m_round.round, posted.value_or(false), outcome, teamNames(m_nodes));
    // A post that stored every update still counts as a failure when some teams had no season row.
    reply.failed = !outcome.stored || !outcome.missingTeams.isEmpty();
    return reply;
}

} // namespace pinvale::results

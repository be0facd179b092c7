/*
 * Runs the handicap review without its window, holding the lists, the chosen list index, the
 * player list, the shown member and the postings read through HdcpRepository. open must run first,
 * because league() indexes m_leagues with m_league and would throw on an empty vector. Choosing a
 * list rebuilds the players and then refreshes, while choosing a player only refreshes. Each read
 * reports its failure as text and leaves an empty list behind. Posting and removal return text
 * built by failure and do not refresh, so the shown list stays as it was until refresh is called.
 */
#include "members/review/HandicapReviewSession.h"

#include "core/database/Domain.h"

namespace pinvale {

QStringList HandicapReviewSession::open(std::optional<int> member)
{
    QStringList errors;
    QString error;
    if (auto leagues = readLeagueItems(m_dm, &error))
        m_leagues = std::move(*leagues);
    else
        errors << QStringLiteral("The leagues could not be read: ") + error;
    if (m_leagues.empty()) // the tournament list is always there, even when the leagues could not be read
        m_leagues.push_back({QStringLiteral("Tournament"), NO_LEAGUE});
    // The last entry is chosen: readLeagueItems appends the tournament list last, and the fallback
    // holds only that list.
    m_league = int(m_leagues.size()) - 1;
    if (member) {
        // The membership screen's member is looked up by id even if deleted, and it is shown
        // before the player list is built.
        if (const std::optional<TPlyrObj> found = readPlayer(m_dm, *member))
            showMember(*found);
    }
    // rebuildPlayers must run before refresh. It may replace the shown member with the new list's
    // first entry, and refresh reads that member's postings.
    for (const QString& failed : {rebuildPlayers(), refresh()})
        if (!failed.isEmpty())
            errors << failed;
    return errors;
}

std::optional<int> HandicapReviewSession::playerItem() const
{
    // When m_plyerid is not on the list, this resolves to the first entry. m_plyerid itself still
    // names the old member until showMember runs.
    const std::optional<int> shown = playerToShow(m_players, m_plyerid);
    if (!shown)
        return std::nullopt;
    for (int i = 0; i < int(m_players.size()); ++i)
        if (m_players[std::size_t(i)].pid == *shown)
            return i;
    return std::nullopt;
}

QString HandicapReviewSession::rebuildPlayers()
{
    QString error;
    auto players = readPlayerItems(m_dm, league(), &error);
    // A failed read leaves an empty list, which makes hasPlayer false.
    m_players = players ? std::move(*players) : std::vector<TPlyrObj>{};
    // Brings the shown member into line with the list: a member already on it stays, otherwise the
    // first player is shown. An empty list leaves the old member fields untouched.
    if (const std::optional<int> item = playerItem())
        showMember(m_players[std::size_t(*item)]);
    return players ? QString() : QStringLiteral("The players could not be read: ") + error;
}

void HandicapReviewSession::showMember(const TPlyrObj& player)
{
    m_plyerid = player.pid;
    m_plyername = player.name;
    m_usgahdcp = player.dex;
}

bool HandicapReviewSession::chooseLeague(int item, QStringList* errors)
{
    if (item < 0 || item >= int(m_leagues.size()))
        return false;
    m_league = item;
    // Adding ends before the reads, so the caption and visibility match the new list.
    m_state.endAdding();
    for (const QString& failed : {rebuildPlayers(), refresh()})
        if (!failed.isEmpty() && errors)
            *errors << failed;
    return true;
}

bool HandicapReviewSession::choosePlayer(int item, QStringList* errors)
{
    if (item < 0 || item >= int(m_players.size()))
        return false;
    showMember(m_players[std::size_t(item)]);
    m_state.endAdding();
    if (const QString failed = refresh(); !failed.isEmpty() && errors)
        *errors << failed;
    return true;
}

QString HandicapReviewSession::refresh()
{
    // Cleared first, so a failure or a missing player leaves an empty list and never the previous
    // member's postings.
    m_list = {};
    QString failed;
    if (hasPlayer()) {
        QString error;
        // The stored index m_usgahdcp goes to INSPROC, which computes the list's index from it.
        if (auto read = m_repository.review(m_plyerid, league().id, m_usgahdcp, &error))
            m_list = std::move(*read);
        else
            failed = QStringLiteral("The handicap scores could not be read: ") + error;
    }
    // Set even after a failure (to zero), since the row count drives the state's post and remove
    // visibility.
    m_state.setRowCount(int(m_list.postings.size()));
    return failed;
}

ReviewPostOutcome HandicapReviewSession::post(PostCommand command, const ScoreTyping& typed,
                                              const std::optional<HdcpKey>& selected, QDate dateBox)
{
    using Action = ReviewPostOutcome::Action;
    if (!hasPlayer())
        return {Action::Nothing, {}, std::nullopt};
    // decide also sets or clears the several-scores flag, whatever it decides.
    const PostDecision decision = m_state.decide(command, typed.course, typed.rating, typed.slope, typed.adjusted);
    if (decision.action == PostDecision::Action::EndAdding) {
        m_state.endAdding();
        return {Action::EndAdding, {}, std::nullopt};
    }
    if (decision.action == PostDecision::Action::Refuse)
        return {Action::Refused, decision.message, std::nullopt};
    QString error;
    // A correction needs the panel to show a listed posting (plyfldno not -1) and the date box to
    // still hold the selected row's date. Changing the date turns the post into a new posting.
    std::optional<HdcpKey> key = m_state.correctionTarget(selected, dateBox);
    if (key) {
        if (!m_repository.correct(*key, *decision.score, &error))
            return {Action::Failed, failure(false, QStringLiteral("posted"), error), std::nullopt};
    } else {
        // The new posting goes under the shown member and the chosen list, on the date box's day.
        key = m_repository.post(m_plyerid, league().id, dateBox, *decision.score, &error);
        if (!key)
            return {Action::Failed, failure(false, QStringLiteral("posted"), error), std::nullopt};
        // Recording the key makes the panel show the new posting, so a later post with it selected
        // corrects it instead of adding another.
        m_state.posted(*key);
    }
    // After Post/Add, adding stays on so the caller can begin the next score.
    if (command == PostCommand::PostButton)
        m_state.endAdding();
    return {Action::Posted, {}, key};
}

QString HandicapReviewSession::removeRound(const HdcpKey& key)
{
    QString error;
    return failure(m_repository.removeRound(key, &error), QStringLiteral("removed"), error);
}

QString HandicapReviewSession::removeMember()
{
    if (!hasPlayer())
        return {};
    QString error;
    return failure(m_repository.removeMember(m_plyerid, &error), QStringLiteral("removed"), error);
}

QString HandicapReviewSession::removeEvent(const HdcpKey& key)
{
    QString error;
    // Deletes the event's rows for every player and list; removeEventQuestion gives the text
    // asking for that.
    return failure(m_repository.removeEvent(key.plyfld, key.plyfldno, &error), QStringLiteral("removed"), error);
}

QString HandicapReviewSession::removeEventQuestion(const HdcpKey& key)
{
    // The date is shown as month/day/year without leading zeros, followed by the event number.
    return QStringLiteral("Delete all scores of all players for the event of %1 #%2?")
        .arg(key.plyfld.toString(QStringLiteral("M/d/yyyy")))
        .arg(key.plyfldno);
}

QString HandicapReviewSession::repost()
{
    if (!hasPlayer())
        return {};
    QString error;
    return failure(m_repository.repost(m_plyerid, league().id, &error), QStringLiteral("retrieved"), error);
}

QString HandicapReviewSession::failure(bool ok, const QString& what, const QString& error)
{
    // Empty on success. Otherwise, for example, what "removed" gives "The scores could not be
    // removed: " followed by the database text.
    return ok ? QString() : QStringLiteral("The scores could not be %1: %2").arg(what, error);
}

} // namespace pinvale

#pragma once

#include "members/review/HandicapReviewLists.h"
#include "members/review/HandicapReviewState.h"
#include "members/review/HdcpRepository.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace pinvale {

class TDM;

// The four boxes of the entry panel as typed.
struct ScoreTyping
{
    QString course, rating, slope, adjusted;
};

// What a post command did.
struct ReviewPostOutcome
{
    enum class Action
    {
        Nothing,   // no member is shown: nothing to post for
        EndAdding, // nothing typed: adding ended without a message
        Refused,   // `message` names what is wrong; nothing changed
        Failed,    // `message` says why the database refused; nothing changed
        Posted,    // `key` is the posting written (corrected or added)
    };
    Action action = Action::EndAdding;
    QString message;
    std::optional<HdcpKey> key;
};

// What the handicap review decides, without its window: the handicap lists and the member shown, the list and
// index read for them, and the posting, correcting and removing of scores with what each says when it fails. Every
// read returns the text to show when it fails (empty when it did not) and leaves an empty list behind.
class HandicapReviewSession
{
public:
    explicit HandicapReviewSession(TDM& dm) : m_dm(dm), m_repository(dm) {}

    // Opening: the lists ("Tournament" chosen), the member the membership screen had current (`member`), the player
    // list and the postings. The texts of the reads that failed, in order.
    QStringList open(std::optional<int> member);

    const std::vector<TInFLeagueObj>& leagues() const { return m_leagues; }
    int leagueIndex() const { return m_league; }
    const TInFLeagueObj& league() const { return m_leagues.at(std::size_t(m_league)); }
    const std::vector<TPlyrObj>& players() const { return m_players; }
    // The player list's entry of the member shown; none when the list is empty ("No Players in League").
    std::optional<int> playerItem() const;
    bool hasPlayer() const { return playerItem().has_value(); }
    int plyerid() const { return m_plyerid; }
    const QString& plyername() const { return m_plyername; }
    std::optional<double> usgahdcp() const { return m_usgahdcp; }

    // Another list or player chosen: adding ends and the postings are read for it. False (nothing changed) for an
    // item the list does not hold; `errors` gets the texts of failed reads.
    bool chooseLeague(int item, QStringList* errors);
    bool choosePlayer(int item, QStringList* errors);

    // The member's list and index read again.
    QString refresh();
    const HandicapList& list() const { return m_list; }

    HandicapReviewState& state() { return m_state; }
    const HandicapReviewState& state() const { return m_state; }

    // A post command over the typed boxes: the posting selected in the grid is corrected when the panel shows it
    // and its date was kept, else a new posting is added on the date box's day. "Post/Add" leaves adding on (the
    // next score is begun by the caller); the post button ends it once posted.
    ReviewPostOutcome post(PostCommand command, const ScoreTyping& typed, const std::optional<HdcpKey>& selected,
                           QDate dateBox);

    // The removals and "Retrieve Current Scores": the text to show when the database refused.
    QString removeRound(const HdcpKey& key);
    QString removeMember();
    QString removeEvent(const HdcpKey& key);
    static QString removeEventQuestion(const HdcpKey& key);
    QString repost();

private:
    QString rebuildPlayers();
    void showMember(const TPlyrObj& player);
    static QString failure(bool ok, const QString& what, const QString& error);

    TDM& m_dm;
    HdcpRepository m_repository;
    HandicapReviewState m_state;
    std::vector<TInFLeagueObj> m_leagues;
    std::vector<TPlyrObj> m_players;
    int m_league = 0;
    int m_plyerid = 0;
    QString m_plyername;
    std::optional<double> m_usgahdcp;
    HandicapList m_list;
};

} // namespace pinvale

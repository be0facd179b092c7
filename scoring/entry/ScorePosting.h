#pragma once

#include "core/database/CardRescore.h"
#include "core/database/Domain.h"
#include "scoring/entry/CardEntry.h"
#include "scoring/entry/TotalsEntry.h"

#include <QString>
#include <QVariant>

#include <optional>
#include <vector>

namespace pinvale {
class TDM;
}

// The writes of score entry. Each is whole or absent: its statements run under one savepoint, which a failure
// rolls back, and a success is committed at once (renewing the transaction), so that no card waits uncommitted.
namespace pinvale::scoring {

// The clear codes of CLRPROC.
enum class ClearCode
{
    PlayerRound = 9999,
    PlayerFront = 9997,
    PlayerBack = 9995,
    AllRound = 9998,
    AllFront = 9996,
    AllBack = 9994,
};

// "Another computer posted Cole, Cy's card since you opened it: 108. Post 72 over it?"
QString postedElsewhereQuestion(const QString& player, const Card& stored, const Card& typed);
// The same for a write given by its own words: "…: 108. Clear it?", "…: 108. Post 80 over it?". `stored` is the
// total stored now (0 or none: "no scores").
QString postedElsewhereQuestion(const QString& player, std::optional<int> stored, const QString& write);
// The card question with the writer named: "The phone of group 3 (8:10, 10.0.0.7) posted Cole, Cy's card since you
// opened it: 36. Post 72 over it?"; another computer when `who` is empty.
QString postedByQuestion(const QString& who, const QString& player, const Card& stored, const Card& typed);
// "…: 108. Post 80 over it?" for a card typed as a total.
QString postedElsewhereQuestion(const QString& player, std::optional<int> stored, std::optional<int> typed);
// A card another machine posted since this machine read it: whose, and its total stored now.
struct PostedCard
{
    QString player;
    std::optional<int> total;
};
// "Another computer posted 2 of these cards since you opened them: Cole, Cy (96); Fox, Flo (no scores). Clear all
// players Scores for this round anyway?" (the first few players named, the rest counted).
QString postedElsewhereQuestion(const std::vector<PostedCard>& cards, ClearCode code);
// A card's total: the sum of its holes (none when it holds no score).
std::optional<int> cardTotal(const Card& card);

// The clear menu's caption and its question.
QString clearCaption(ClearCode code);
QString clearQuestion(ClearCode code);
// The clears of every player's card are offered in the main event only.
bool clearsEveryone(ClearCode code);

// An integer as a bound value: empty as NULL.
QVariant intOrNull(std::optional<int> value);

// What a handicap posting of a totals card takes besides the player: the course of the row's group.
struct HandicapCourse
{
    QString postedName; // postedCourseName()
    double rating = 0;
    int slope = 0;
    int league = NO_LEAGUE;
};

// A player's card of a round as stored now (the gross row's holes); found is false when the row does not exist.
struct StoredCard
{
    bool found = false;
    Card holes{};
};
// Nothing when the read failed (error set).
std::optional<StoredCard> readStoredCard(TDM& dm, const TournamentKey& key, int playerId, int round,
                                         QString* error = nullptr);

class ScorePosting
{
public:
    explicit ScorePosting(TDM& dm) : m_dm(dm) {}

    // Posts a player's card of a round: its holes into the gross row when `holes` is given, then POSTPROC.
    bool postCard(const TournamentKey& key, int playerId, int round, const std::optional<Card>& holes,
                  std::optional<int> hole9, int niner, QString* error);

    // The same for holes typed over `shown` (the stored card as this machine showed it): the holes are written only
    // where the row still holds `shown`. When another machine posted the card since, nothing is written, false is
    // returned with no error, and `postedElsewhere` receives the card stored now. The check is part of the holes'
    // write, which holds the row until the commit: no other post slips in between.
    bool postTypedCard(const TournamentKey& key, int playerId, int round, const Card& holes, const Card& shown,
                       std::optional<int> hole9, int niner, std::optional<Card>* postedElsewhere, QString* error);

    // CLRPROC with a clear code for the player (or everyone) in the round.
    bool clear(const TournamentKey& key, int round, int playerId, ClearCode code, QString* error);

    // A player's card as this machine shows it, which a clear is to find still stored.
    struct ShownCard
    {
        int playerId = 0;
        Card holes{};
        QString player; // the name the questions give
    };
    // Every player's card of the round as stored now (every gross row a clear of all players writes); nothing when
    // the read failed (error set).
    std::optional<std::vector<ShownCard>> readRoundCards(const TournamentKey& key, int round, QString* error) const;
    // The same clear, only over the cards as shown: when another machine posted any of them since, nothing is
    // cleared, false is returned with no error, and `changedElsewhere` receives the cards stored now (by player).
    // The check holds the rows it read until the commit.
    bool clearShown(const TournamentKey& key, int round, int playerId, ClearCode code,
                    const std::vector<ShownCard>& shown, std::vector<ShownCard>* changedElsewhere, QString* error);

    // A team's totals card: CLRPROC with the values; for a one-player team whose player is a member, the handicap
    // posting (`course` given) of the total and adjusted total.
    bool postTotals(const TournamentKey& key, int round, int game, int team, const TotalsValues& values,
                    const std::optional<HandicapCourse>& course, QString* error);

    // The team row of a totals card as this machine shows it.
    struct ShownTotals
    {
        int kind = 0; // the row's NET
        std::optional<int> out, in, total, adjusted;
    };
    // The same post, only over the team row and its players' cards (`playerCards`) as shown: when another machine
    // posted any of them since, nothing is written, false is returned with no error, `postedElsewhere` receives the
    // team row as stored now and `changedCards` the players' cards stored now.
    bool postTotalsOverShown(const TournamentKey& key, int round, int game, int team, const TotalsValues& values,
                             const std::optional<HandicapCourse>& course, const ShownTotals& shown,
                             const std::vector<ShownCard>& playerCards, std::optional<ShownTotals>* postedElsewhere,
                             std::vector<ShownCard>* changedCards, QString* error);

    // A team's stored totals posted again ("All" in totals-only mode).
    bool repostTotals(const TournamentKey& key, int round, int game, int team, std::optional<int> out,
                      std::optional<int> in, std::optional<int> total, std::optional<int> adjusted,
                      const std::optional<HandicapCourse>& course, QString* error);

    // Time spent in the database's statements (commit included) since the start, in nanoseconds.
    qint64 writeNanos() const { return m_writeNanos; }

private:
    template <class Work> bool whole(Work&& work, QString* error);
    bool writeHoles(const TournamentKey& key, int playerId, int round, const Card& holes, const Card* shown,
                    std::optional<Card>* postedElsewhere, QString* error);
    // The write of a player's card row (`sets`, bound to `setValues`) where it still holds `shown`: the number of
    // rows written, nothing when the statement failed.
    std::optional<int> writeCardRow(const TournamentKey& key, int playerId, int round, const QString& sets,
                                    const QVariantList& setValues, const Card* shown, QString* error);
    // Whether the player's card row still holds `shown` (the row kept for this transaction); when another machine
    // posted it since, false with `stored` set; nothing when the check failed.
    std::optional<bool> holdCardAsShown(const TournamentKey& key, int playerId, int round, const Card& shown,
                                        std::optional<Card>* stored, QString* error);
    bool postTotalsWork(const TournamentKey& key, int round, int game, int team, const TotalsValues& values,
                        const std::optional<HandicapCourse>& course, QString* error);
    bool postproc(const TournamentKey& key, int playerId, int round, std::optional<int> hole9, int niner,
                  QString* error);
    bool postHandicap(const TournamentKey& key, int round, int game, int team, std::optional<int> gross,
                      std::optional<int> adjusted, const HandicapCourse& course, QString* error);

    TDM& m_dm;
    qint64 m_writeNanos = 0;
};

} // namespace pinvale::scoring

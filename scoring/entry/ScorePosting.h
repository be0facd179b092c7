#pragma once

#include "core/database/Domain.h"
#include "scoring/entry/CardEntry.h"
#include "scoring/entry/TotalsEntry.h"

#include <QString>
#include <QVariant>

#include <optional>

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

// The clear menu's caption and its question.
QString clearCaption(ClearCode code);
QString clearQuestion(ClearCode code);
// The clears of every player's card are offered in the main event only.
bool clearsEveryone(ClearCode code);

// An integer as a bound value: empty as NULL.
QVariant intOrNull(std::optional<int> value);

// POSTPROC's niner: 10 x nine-hole flag + the round's front (0) or back (1) nine.
int ninerArgument(bool nineHoleRounds, int frontOrBack);

// What a handicap posting of a totals card takes besides the player: the course of the row's group.
struct HandicapCourse
{
    QString postedName; // postedCourseName()
    double rating = 0;
    int slope = 0;
    int league = NO_LEAGUE;
};

class ScorePosting
{
public:
    explicit ScorePosting(TDM& dm) : m_dm(dm) {}

    // Posts a player's card of a round: its holes into the gross row when `holes` is given, then POSTPROC.
    bool postCard(const TournamentKey& key, int playerId, int round, const std::optional<Card>& holes,
                  std::optional<int> hole9, int niner, QString* error);

    // CLRPROC with a clear code for the player (or everyone) in the round.
    bool clear(const TournamentKey& key, int round, int playerId, ClearCode code, QString* error);

    // A team's totals card: CLRPROC with the values; for a one-player team whose player is a member, the handicap
    // posting (`course` given) of the total and adjusted total.
    bool postTotals(const TournamentKey& key, int round, int game, int team, const TotalsValues& values,
                    const std::optional<HandicapCourse>& course, QString* error);

    // A team's stored totals posted again ("All" in totals-only mode).
    bool repostTotals(const TournamentKey& key, int round, int game, int team, std::optional<int> out,
                      std::optional<int> in, std::optional<int> total, std::optional<int> adjusted,
                      const std::optional<HandicapCourse>& course, QString* error);

    // Time spent in the database's statements (commit included) since the start, in nanoseconds.
    qint64 writeNanos() const { return m_writeNanos; }

private:
    template <class Work> bool whole(Work&& work, QString* error);
    bool postHandicap(const TournamentKey& key, int round, int game, int team, std::optional<int> gross,
                      std::optional<int> adjusted, const HandicapCourse& course, QString* error);

    TDM& m_dm;
    qint64 m_writeNanos = 0;
};

} // namespace pinvale::scoring

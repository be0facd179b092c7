#pragma once

#include <QDate>
#include <QString>

#include <QSqlQuery>

#include <array>
#include <optional>

namespace pinvale {

class TDM;

// Who plays a match: the teams of game 0 to 8 (the game number itself), or two players compared on their
// gross rows, their net rows, or their gross rows with strokes off the lower handicap.
namespace match_sides {
inline constexpr int kPlayersGross = 10;
inline constexpr int kPlayersNet = 20;
inline constexpr int kPlayersNetOffLow = 30;
} // namespace match_sides

// Kinds of bet.
namespace match_invest {
inline constexpr int kNassau = -1;
inline constexpr int kPar = 0;
inline constexpr int kBogey = 1;
} // namespace match_invest

// A press that has not started.
inline constexpr int kPressNotStarted = 99;

struct MatchQuery
{
    QDate plyfld;
    int plyfldno = 0;
    int round = 1;
    int sides = match_sides::kPlayersGross; // 0..8 teams of that game, or a match_sides value
    int one = 0;                            // side one: team number or player id
    int two = 0;                            // side two
    int pressAt = 2;                        // holes down (or up) that start a press: 1 or 2
    int invest = match_invest::kNassau;
};

// The bets as the database returns them. Nassau: front[0] / back[0] are the nines' matches (side one's holes up),
// front[1..8] / back[1..8] the presses (kPressNotStarted when not started), press9 / press18 the one-hole presses
// on holes 9 and 18 (kPressNotStarted when the nine stood all square). Investment: front / back hold the result
// of holes 1..9 / 10..18, press9 minus the holes only side one failed, press18 minus the holes only side two failed.
struct MatchBets
{
    std::array<int, 9> front{};
    std::array<int, 9> back{};
    int press9 = 0;
    int press18 = 0;
};

// Runs the match procedure for one pair of sides; empty with `error` set when the database refuses the call.
std::optional<MatchBets> matchBets(TDM& dm, const MatchQuery& query, QString* error = nullptr);

// The match procedure prepared once for many pairs (all play all): each call binds and executes it again and
// reads the outputs by position, without the driver's per-call catalogue reads of a new statement.
class MatchCall
{
public:
    explicit MatchCall(TDM& dm);
    std::optional<MatchBets> operator()(const MatchQuery& query, QString* error = nullptr);

private:
    TDM& m_dm;
    QSqlQuery m_query;
    bool m_prepared = false;
    QString m_prepareError;
};

} // namespace pinvale

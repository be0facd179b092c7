/*
 * Writes a player's handicap into the SCORES rows of one round or of a range of rounds. Each
 * public call hands runWriteUnit a lambda that issues one UPDATE per row. writeRow joins a SET
 * clause to the shared WHERE clause, and writeRound walks the three row kinds in kRowsInOrder. One
 * SET clause also empties CAPDEX and the other leaves it as it is.
 */
#include "scoring/entry/HandicapWrites.h"

#include "core/database/TDM.h"
#include "core/database/WriteUnit.h"
#include "scoring/entry/ScorePosting.h"

#include <algorithm>
#include <array>

namespace pinvale::scoring {
namespace {

const QString kWhereRow = QStringLiteral(" WHERE PLYFLD = ? AND PLYFLDNO = ? AND PLYERID = ? AND RNDNO = ? AND NET = ?");
const QString kSetDroppingIndex = QStringLiteral("UPDATE SCORES SET HDCP = ?, CAPDEX = NULL, DUMMY = 0");
const QString kSetKeepingIndex = QStringLiteral("UPDATE SCORES SET HDCP = ?, DUMMY = 0");

constexpr int kGrossRow = 0;
constexpr int kNetRow = 1;
constexpr int kHalfNetRow = 2;
// The net row first: its trigger writes the others.
constexpr std::array<int, 3> kRowsInOrder{kNetRow, kGrossRow, kHalfNetRow};

bool writeRow(TDM& dm, const QString& set, const TournamentKey& key, int player, int round, int kind,
              std::optional<int> handicap, QString* error)
{
    // The values follow the placeholders in order: HDCP first, then the WHERE clause's. So
    // key.bindValues() must fill exactly PLYFLD and PLYFLDNO ahead of player, round and kind.
    QVariantList values{intOrNull(handicap)};
    values << key.bindValues() << player << round << kind;
    return dm.exec(set + kWhereRow, values, error);
}

bool writeRound(TDM& dm, const QString& set, const TournamentKey& key, int player, int round,
                std::optional<int> handicap, QString* error)
{
    for (const int kind : kRowsInOrder) {
        // An empty handicap stays empty on the half-net row too; a handicap of 13 puts 13 on the
        // net and gross rows and 7 on the half-net row.
        const std::optional<int> value = kind == kHalfNetRow && handicap ? std::optional(halfHandicap(*handicap))
                                                                         : handicap;
        // The first failing statement stops the round, and the caller's write unit then sees
        // false.
        if (!writeRow(dm, set, key, player, round, kind, value, error))
            return false;
    }
    return true;
}

} // namespace

int halfHandicap(int handicap)
{
    // Integer division truncates, so 0 gives 0, 12 gives 6 and -4 gives (-3)/2 = -1.
    return (handicap + 1) / 2;
}

bool writeRoundHandicap(TDM& dm, const TournamentKey& key, int player, int round, std::optional<int> handicap,
                        QString* error)
{
    return runWriteUnit(
        dm, [&](QString* why) { return writeRound(dm, kSetDroppingIndex, key, player, round, handicap, why); }, error);
}

bool changeHandicap(TDM& dm, const TournamentKey& key, int player, int round, int lastRound, int handicap,
                    QString* error)
{
    return runWriteUnit(
        dm,
        [&](QString* why) {
            // Only a change starting in round 1 drops the index, and only on that round's net row;
            // the loop then rewrites round 1 with the index already empty.
            if (round == 1 && !writeRow(dm, kSetDroppingIndex, key, player, 1, kNetRow, handicap, why))
                return false;
            // std::max makes a lastRound below round still write round itself once: round 3 with
            // lastRound 2 writes round 3 only.
            for (int r = round; r <= std::max(round, lastRound); ++r)
                if (!writeRound(dm, kSetKeepingIndex, key, player, r, handicap, why))
                    return false;
            return true;
        },
        error);
}

} // namespace pinvale::scoring

#include "scoring/phones/PhoneWrite.h"

#include "core/database/CardRescore.h"
#include "core/database/TDM.h"
#include "scoring/entry/RoundData.h"
#include "scoring/entry/ScorePosting.h"
#include "scoring/phones/PhoneDesk.h"

namespace pinvale::scoring {

namespace {

// POSTPROC's niner for the round, as score entry gives it.
std::optional<int> ninerOf(TDM& dm, const TournamentKey& tournament, int round, QString* error)
{
    const std::vector<GameInfo> games = readGames(dm, tournament, error);
    if (games.empty())
        return std::nullopt;
    const GameInfo& main = games.front();
    const bool backNine = isRound(round) && main.frontOrBack[static_cast<std::size_t>(round - 1)] == 1;
    return ninerArgument(main.niner == 1, backNine ? 1 : 0);
}

HoleWriteResult failed(QString error)
{
    HoleWriteResult result;
    result.outcome = HoleWriteOutcome::Failed;
    result.error = std::move(error);
    return result;
}

// The stored value of the hole is a phone's: the last write a phone made of it left what is stored (the desk has
// not typed over it since), as the desk marks the holes that came from a phone.
bool phoneWriteStands(const PhoneKeys& keys, const KeyedGroup& group, int player, int hole, std::optional<int> stored)
{
    const std::optional<std::vector<PhoneWrite>> writes = keys.writes(group.tournament, group.round);
    if (!writes)
        return false;
    const auto last = lastPhoneWrites(*writes);
    const auto found = last.find({player, hole});
    return found != last.end() && found->second.after == stored;
}

// The savepoint the warm-up's writes are undone to.
const QString kWarmSavepoint = QStringLiteral("PHONE_WARM_UP");

} // namespace

HoleWriteResult writeHoleFromPhone(TDM& dm, const QString& key, const HoleWrite& write, const QString& address)
{
    HoleWriteResult result;
    QString error;
    PhoneKeys keys(dm);
    const auto found = keys.findIssued(key, &error);
    if (!found)
        return failed(error);
    if (!found->has_value()) {
        result.outcome = HoleWriteOutcome::UnknownKey;
        return result;
    }
    result.group = **found;
    const KeyedGroup& group = *result.group;
    if (group.group.revoked) {
        result.outcome = HoleWriteOutcome::Closed;
        return result;
    }
    if (group.group.locked) {
        result.outcome = HoleWriteOutcome::Locked;
        return result;
    }
    if (!group.group.hasPlayer(write.player)) {
        result.outcome = HoleWriteOutcome::NotOfTheGroup;
        return result;
    }
    const auto inRange = [](std::optional<int> strokes) { return !strokes || (*strokes >= 1 && *strokes <= kMostStrokes); };
    if (!isHole(write.hole) || !inRange(write.strokes)) {
        result.outcome = HoleWriteOutcome::OutOfRange;
        return result;
    }
    const std::optional<int> niner = ninerOf(dm, group.tournament, group.round, &error);
    if (!niner)
        return failed(error.isEmpty() ? QStringLiteral("The tournament has no main event.") : error);

    ScorePosting posting(dm);
    const std::size_t at = static_cast<std::size_t>(write.hole - 1);
    // A desk or another phone may post between the read and the write: the write is made only over the card as
    // read, and a card changed meanwhile is read again (the hole itself changed: the phone is told).
    constexpr int kTries = 3;
    for (int attempt = 0; attempt < kTries; ++attempt) {
        const std::optional<StoredCard> stored = readStoredCard(dm, group.tournament, write.player, group.round, &error);
        if (!stored)
            return failed(error);
        if (!stored->found)
            return failed(QStringLiteral("Player %1 has no card in round %2.").arg(write.player).arg(group.round));
        // A hole of 0 is no score, as everywhere the program reads holes.
        const std::optional<int> now = stored->holes[at] && *stored->holes[at] > 0 ? stored->holes[at] : std::nullopt;
        result.stored = now;
        // What the phone sends is stored already: its own save that went through before it heard so (it tried
        // again), or the same figure from elsewhere. Nothing conflicts.
        if (now == write.strokes) {
            result.outcome = HoleWriteOutcome::Unchanged;
            return result;
        }
        if (now != write.seen) {
            result.outcome = HoleWriteOutcome::ChangedMeanwhile;
            result.storedByPhone = phoneWriteStands(keys, group, write.player, write.hole, now);
            return result;
        }
        Card holes = stored->holes;
        holes[at] = write.strokes;
        // The list's line is written first, in the transaction the post commits: both are stored or neither.
        const PhoneWrite line{{}, address, group.group.group, write.player, write.hole, now, write.strokes};
        if (!keys.record(group.tournament, group.round, line, &error)) {
            dm.rollbackRetaining();
            return failed(error);
        }
        std::optional<Card> postedElsewhere;
        if (posting.postTypedCard(group.tournament, write.player, group.round, holes, stored->holes, holes[8], *niner,
                                  &postedElsewhere, &error)) {
            result.outcome = HoleWriteOutcome::Written;
            result.stored = write.strokes;
            return result;
        }
        dm.rollbackRetaining();
        // Another machine's post held or changed the card or its team's rows meanwhile: tried again in a
        // transaction that sees it (the last failure is told).
        QString renewing;
        if (dm.connectionLost() || !dm.commitRenewing(&renewing))
            return failed(error);
        if (attempt + 1 == kTries)
            return failed(postedElsewhere ? QStringLiteral("The card of player %1 kept changing while it was written.")
                                                .arg(write.player)
                                          : error);
    }
    return failed(error);
}

void warmHoleWrites(TDM& dm)
{
    const TournamentKey none{QDate(1900, 1, 1), -1};
    constexpr int kPlayer = 1, kRound = 1, kHole = 1;
    if (!dm.exec(QStringLiteral("SAVEPOINT ") + kWarmSavepoint))
        return;
    // Each statement as a save runs it; one that fails leaves the rest to compile on first use.
    dm.exec(QStringLiteral("INSERT INTO SCORES (PLYFLD, PLYFLDNO, PLYERID, RNDNO, NET) VALUES (?, ?, ?, ?, 0)"),
            {none.plyfld, none.plyfldno, kPlayer, kRound});
    readStoredCard(dm, none, kPlayer, kRound);
    readGames(dm, none);
    PhoneKeys keys(dm);
    keys.record(none, kRound, PhoneWrite{{}, QStringLiteral("127.0.0.1"), 0, kPlayer, kHole, std::nullopt, 4});
    dm.exec(QStringLiteral("UPDATE SCORES SET %1 = ?, DUMMY = 1 WHERE PLYFLD = ? AND PLYFLDNO = ? AND PLYERID = ? "
                           "AND RNDNO = ? AND NET = 0")
                .arg(holeColumn(kHole)),
            {4, none.plyfld, none.plyfldno, kPlayer, kRound});
    runPostproc(dm, none, kPlayer, kRound, std::nullopt, ninerArgument(false, 0));
    dm.exec(QStringLiteral("ROLLBACK TO SAVEPOINT ") + kWarmSavepoint);
    dm.exec(QStringLiteral("RELEASE SAVEPOINT ") + kWarmSavepoint);
}

} // namespace pinvale::scoring

/*
 * Helpers for the per-hole Custom format editor, built on the round-format code functions. They
 * turn a round's nine settings into a NinePlan, convert between stored hole codes and HoleChoice
 * rows, size copy-down ranges and build the eighteen codes a save stores. None of them touches the
 * database.
 */
#include "setup/formats/HoleFormats.h"

#include <algorithm>

namespace pinvale::formats {

NinePlan ninePlan(bool nineHoleRound, bool backNine)
{
    if (!nineHoleRound)
        return {true, true, QStringLiteral("18 Hole Round")};
    if (backNine)
        return {false, true, QStringLiteral("Back Nine Round")};
    return {true, false, QStringLiteral("Front Nine Round")};
}

HoleChoice decodeHoleCode(std::optional<int> code, int playersPerTeam)
{
    // The hole lists are the round format list less "Custom": a code naming "Custom" or beyond shows no choice.
    HoleChoice hole = decodeFormatCode(code, playersPerTeam).row;
    if (hole.formatIndex >= customFormatIndex(playersPerTeam))
        return HoleChoice{};
    // Hole codes carry no quota.
    hole.quotaShown = false;
    hole.quotaTicked = false;
    return hole;
}

HoleChoice chooseHoleFormat(int playersPerTeam, int formatIndex)
{
    HoleChoice hole;
    hole.formatIndex = formatIndex;
    return DecidePoints(playersPerTeam, hole, 1, false);
}

int encodeHoleChoice(int playersPerTeam, const HoleChoice& hole)
{
    // The points scheme is stored one-based with 0 for none: a shown pointsIndex of 2 gives scheme
    // 3, and hidden points or index -1 give 0.
    const int scheme = hole.pointsShown && hole.pointsIndex >= 0 ? hole.pointsIndex + 1 : 0;
    // The team size is passed as 1000 * playersPerTeam, for example 4000 for four players.
    return CalcFmt(1000 * playersPerTeam, hole.formatIndex, scheme, false);
}

int copyCount(int hole, int spin, const NinePlan& plan)
{
    // For hole 5, spin 10 and front nine only: room = 18 - 5 - 9 = 4 and min(9, 4) = 4 copies,
    // ending at hole 9. With both nines, room is 13, so 9 copies end at hole 14.
    const int room = kHoles - hole - (plan.back ? 0 : 9);
    // The clamp turns a spin of 0, or a hole beyond the limit, into 0 copies instead of a negative
    // count.
    return std::clamp(std::min(spin - 1, room), 0, kHoles);
}

bool allPlayedHolesChosen(const HoleChoices& holes, const NinePlan& plan)
{
    for (int h = 1; h <= kHoles; ++h)
        if (plan.plays(h) && holes[static_cast<std::size_t>(h - 1)].formatIndex < 0)
            return false;
    return true;
}

std::optional<std::array<int, kHoles>> codesToStore(const HoleChoices& holes, const NinePlan& plan,
                                                    int playersPerTeam)
{
    if (!allPlayedHolesChosen(holes, plan))
        return std::nullopt;
    std::array<int, kHoles> codes{};
    for (int h = 1; h <= kHoles; ++h) {
        // A nine-hole round stores its nine on the other nine as well.
        const int played = plan.plays(h) ? h : (h <= 9 ? h + 9 : h - 9);
        codes[static_cast<std::size_t>(h - 1)] =
            encodeHoleChoice(playersPerTeam, holes[static_cast<std::size_t>(played - 1)]);
    }
    return codes;
}

QString perHoleTitle(const QString& tournament, const QString& game, int round, int startRound)
{
    // The round number counts from the game's first round: round 5 with startRound 4 shows "Round
    // # 2".
    return tournament + QStringLiteral(" : ") + game + QStringLiteral(" : Round # ") +
           QString::number(round - startRound + 1);
}

} // namespace pinvale::formats

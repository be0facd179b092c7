/*
 * Turns a coded game number into its kind, game, flight, nine and round, and builds a display name
 * from those parts. The two kinds of negative settings codes are matched first. Any other code is
 * split into its decimal digits, and the name is assembled from the game or individual part, a
 * nine prefix and a flight suffix.
 */
#include "scoring/results/GameCode.h"

#include "core/database/Domain.h"

#include <cstdlib>

namespace pinvale::results {

std::optional<QChar> GameCode::flightLetter() const
{
    // Flights 1..16 map to 'A'..'P', so flight 3 gives 'C'. Flight 0, meaning all entries, gives
    // no letter.
    if (flight < 1 || flight > kFlightCount)
        return std::nullopt;
    return QChar(u'A' + (flight - 1));
}

GameCode decodeGameCode(int code)
{
    GameCode decoded;
    decoded.code = code;
    if (code == kIndividualSkinsCode) {
        decoded.kind = CodeKind::IndividualSkins;
        decoded.base = code;
        return decoded;
    }
    // Team skins codes run from -410 down to -410 - (kGameCount - 1), so -413 decodes as game 3.
    if (code <= teamSkinsCode(0) && code >= teamSkinsCode(kGameCount - 1)) {
        decoded.kind = CodeKind::TeamSkins;
        decoded.game = teamSkinsCode(0) - code;
        decoded.base = code;
        return decoded;
    }

    // `r` is the last two digits, `s` the hundreds digit and `nine` the thousands digit. For
    // 21263, this gives flight 2, nine 1 (front), s 2 and r 63, which is game 2 through round 3
    // with base 263.
    const int magnitude = std::abs(code);
    const int r = magnitude % 100;
    const int s = (code / 100) % 10;
    const int nine = (code / 1000) % 10;
    decoded.flight = magnitude / kFlightStep;
    decoded.nine = nine == 1 ? Nine::Front : nine == 2 ? Nine::Back : Nine::Whole;

    // A plain game number in `r` is a whole-game code: 10004 is game 4 in flight 1. Otherwise the
    // hundreds digit names the game only when `r` is 51..69.
    if (isGame(r))
        decoded.game = r;
    else if (isGame(s) && r >= 51 && r <= 69)
        decoded.game = s;

    if (decoded.game >= 0) {
        decoded.kind = CodeKind::TeamGame;
        decoded.base = decoded.game == r ? r : 100 * s + r;
        decoded.singleRound = r >= 51 && r <= 59;
        decoded.throughRound = r >= 61 && r <= 69;
        decoded.round = decoded.singleRound ? r - 50 : decoded.throughRound ? r - 60 : 0;
        return decoded;
    }

    // Individual codes, for example: 923 is gross through round 3, and 933 is net for round 3.
    decoded.kind = CodeKind::Individual;
    decoded.base = magnitude % 1000;
    decoded.net = r >= 31 && r <= 48;
    decoded.throughRound = (r >= 21 && r <= 29) || (r >= 41 && r <= 49);
    decoded.singleRound = (decoded.base >= 911 && decoded.base <= 916) || (decoded.base >= 931 && decoded.base <= 936);
    decoded.round = r % 10;
    return decoded;
}

QString GameName(int code, const std::array<QString, 9>& gameNames, const std::array<QString, 16>& flightNames)
{
    const GameCode decoded = decodeGameCode(code);
    switch (decoded.kind) {
    case CodeKind::IndividualSkins:
        return QStringLiteral("Indiv Skins");
    case CodeKind::TeamSkins:
        return QStringLiteral("Team Skins(%1)").arg(gameNames[static_cast<std::size_t>(decoded.game)]);
    case CodeKind::TeamGame:
    case CodeKind::Individual:
        break;
    }

    // The placeholder stays for an individual code whose round is out of range.
    QString name = QStringLiteral("?????????");
    if (decoded.isTeamGame()) {
        name = gameNames[static_cast<std::size_t>(decoded.game)];
        if (decoded.singleRound)
            name += QStringLiteral(" R%1").arg(decoded.round);
        else if (decoded.throughRound)
            name += QStringLiteral(" thru R%1").arg(decoded.round);
    } else if ((decoded.singleRound || decoded.throughRound) && decoded.round >= 1 && decoded.round <= kRoundCount) {
        const QString kind = decoded.net ? QStringLiteral("Ind NET") : QStringLiteral("Ind GRS");
        name = decoded.throughRound ? QStringLiteral("%1 thru R%2").arg(kind).arg(decoded.round)
                                    : QStringLiteral("%1 R%2").arg(kind).arg(decoded.round);
    }

    // For 21263 this yields "(Frnt) <name of game 2> thru R3 (<flightNames[1]>)".
    if (decoded.nine == Nine::Front)
        name.prepend(QStringLiteral("(Frnt) "));
    else if (decoded.nine == Nine::Back)
        name.prepend(QStringLiteral("(Back) "));
    if (decoded.flight >= 1 && decoded.flight <= kFlightCount)
        name += QStringLiteral(" (%1)").arg(flightNames[static_cast<std::size_t>(decoded.flight - 1)]);
    return name;
}

} // namespace pinvale::results

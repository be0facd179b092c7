/*
 * Keeps the match-play rules of the print tabs as pure functions: group-count rounding, the
 * cards-per spin's label, range and stepping, the stroke-marking boxes and the controls the match
 * box sets. Nothing is stored. Each stroke function takes the full current StrokeOptions and
 * returns it adjusted, and every one passes through settleHalfStrokes last.
 */
#include "teesheet/print/MatchPlayRules.h"

#include <algorithm>

namespace pinvale::teesheet {

int matchGroupCount(int count)
{
    // Rounds up before clamping: 5 gives 8, 8 stays 8, 0 or less gives 4, and 30 rounds to 32 and
    // is clamped to 24.
    const int up = (std::max(count, 1) + 3) / 4 * 4;
    return std::clamp(up, 4, 24);
}

bool matchGroupCountsApply(bool matchBox, int playersPerTeam)
{
    return matchBox && (playersPerTeam == 3 || playersPerTeam == 5);
}

CardsPerSpin cardsPerSpin(int ppt, bool matchBox, int xsome)
{
    CardsPerSpin spin;
    if (ppt <= 1) {
        spin.label = QStringLiteral("Plyrs per Card");
        spin.maximum = xsome <= 2 ? 2 : 4;
    } else {
        spin.label = matchBox || ppt > 2 ? QStringLiteral("Matches per Card") : QStringLiteral("Teams per Card");
        spin.maximum = 2;
    }
    spin.panelShown = xsome != 2 && (ppt <= 2 || matchBox);
    return spin;
}

int stepCardsPer(int ppt, int xsome, int previous, int value)
{
    if (ppt > 1)
        return std::clamp(value, 1, 2);
    switch (xsome) {
    case 2: return std::clamp(value, 1, 2);
    // Threesomes skip 2: going up from 1 lands on 3, going down from 3 lands on 1, and 4 or more
    // is held at 3.
    case 3:
        if (value >= 4)
            return 3;
        if (value == 2)
            return previous >= 3 ? 1 : 3;
        return std::max(1, value);
    default:
        // Foursomes skip 3: going up from 2 gives 4, and going down from 4 gives 2.
        if (value == 3)
            return previous == 2 ? 4 : 2;
        return std::clamp(value, 1, 4);
    }
}

int startingCardsPer(int ppt, bool matchBox, int xsome, bool roundRobin)
{
    if (ppt <= 1)
        return std::min(xsome, cardsPerSpin(1, false, xsome).maximum);
    if (matchBox || (roundRobin && ppt == 2))
        return 2;
    return 1;
}

QString strokePositionsCaption(int ppt)
{
    static const char* const kLetters = "ABCDE";
    // Takes the first letters up to the clamped count: 3 players give "ABC", and 1 player gives
    // "AB".
    return QStringLiteral("Stroke off low %1 Players").arg(QString::fromLatin1(kLetters, std::clamp(ppt, 2, 5)));
}

namespace {

StrokeOptions settleHalfStrokes(StrokeOptions o, bool nineOrRoundRobin)
{
    o.halfStrokesEnabled = nineOrRoundRobin && (o.offCardLow || o.offLowPositions);
    // The tick is cleared whenever the box is disabled, so a disabled half-strokes box is never
    // left ticked.
    if (!o.halfStrokesEnabled)
        o.halfStrokes = false;
    return o;
}

} // namespace

StrokeOptions tickOffCardLow(StrokeOptions o, bool on, bool nineOrRoundRobin)
{
    o.offCardLow = on;
    if (on)
        o.offLowPositions = false;
    return settleHalfStrokes(o, nineOrRoundRobin);
}

StrokeOptions tickOffLowPositions(StrokeOptions o, bool on, bool nineOrRoundRobin)
{
    o.offLowPositions = on;
    if (on)
        o.offCardLow = false;
    return settleHalfStrokes(o, nineOrRoundRobin);
}

StrokeOptions tickHalfStrokes(StrokeOptions o, bool on, bool nineOrRoundRobin)
{
    o.halfStrokes = on;
    return settleHalfStrokes(o, nineOrRoundRobin);
}

StrokeOptions strokeOptionsForRound(StrokeOptions o, bool nineOrRoundRobin)
{
    return settleHalfStrokes(o, nineOrRoundRobin);
}

StrokeOptions strokeOptionsUnticked(StrokeOptions o, bool nineOrRoundRobin)
{
    o.offCardLow = false;
    o.offLowPositions = false;
    return settleHalfStrokes(o, nineOrRoundRobin);
}

MatchBoxControls matchBoxControls(bool matchBox)
{
    if (!matchBox)
        return {};
    return {.captainsOnlyEnabled = false,
            .fullViewEnabled = false,
            .teamNumberEnabled = false,
            .moveButtonsEnabled = false,
            .strokeOptionsShown = true,
            .cardCountMinimum = 2,
            .cardCountStep = 2};
}

} // namespace pinvale::teesheet

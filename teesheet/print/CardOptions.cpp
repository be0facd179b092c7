/*
 * Works out the score-card part of the print tab: which card types are offered, how a stored type
 * maps onto them, which boxes the type enables or ticks, and the duplex page count. cardTypeFrom
 * clamps a stored value into the list that cardTypeChoices builds. cardControls then derives every
 * box state from that type and the stored ticks. The other functions are stateless helpers for box
 * defaults and codes.
 */
#include "teesheet/print/CardOptions.h"

#include <algorithm>
#include <cmath>

namespace pinvale::teesheet {

QStringList cardTypeChoices(int playersPerTeam, bool roundRobin)
{
    QStringList types{QStringLiteral("Custom"), QStringLiteral("2 per blank 8/11 landscape"),
                      QStringLiteral("2 per blank 8/11 portrait")};
    // PGA is appended last, so index 3 means CardType::Pga only when PGA is offered; otherwise the
    // indices stop at 2.
    if (playersPerTeam < 3 && !roundRobin)
        types << QStringLiteral("PGA Indiv / Pair");
    return types;
}

CardType cardTypeFrom(int stored, int playersPerTeam, bool roundRobin)
{
    // With PGA hidden, last is 2, so a stored 3 reads as Portrait and a stored -1 reads as Custom.
    const int last = int(cardTypeChoices(playersPerTeam, roundRobin).size()) - 1;
    return CardType(std::clamp(stored, 0, last));
}

bool cardRepeatsCopies(CardType type)
{
    return type != CardType::Custom;
}

CardControls cardControls(const CardControlInputs& in)
{
    CardControls c;
    if (in.type == CardType::Custom) {
        c.duplexEnabled = false;
        c.backSideEnabled = false;
        c.designEnabled = false;
        c.adjustMarginsEnabled = true;
        c.textLinesShown = false;
    } else {
        c.duplexTicked = in.duplex;
        c.backSideTicked = in.backSide && !in.duplex;
        c.backSideEnabled = !in.duplex;
    }
    c.teeColorsEnabled = in.severalTees && (in.type == CardType::Custom || in.type == CardType::Portrait);
    c.teeColorsTicked = c.teeColorsEnabled && in.dispteecolor;
    c.cardsPerFixed = in.type == CardType::Pga;
    return c;
}

bool HasTeamHandicap(int format)
{
    // The code is split by digits: 4021 gives p 4 and i 21, which is listed, so the result is
    // true. The hundreds digit is ignored, and an i of 27 or more is true for any p.
    const int p = format / 1000;
    const int i = format % 100;
    if (i >= 27)
        return true;
    switch (p) {
    case 2: return i == 3 || i == 8 || i >= 10;
    case 3: return i == 3 || i == 8 || i == 14 || i >= 16;
    case 4: return i == 3 || i == 8 || i == 14 || i == 21 || i >= 23;
    case 5: return i == 4 || i == 10 || i == 17 || i == 25;
    default: return false;
    }
}

BoxDefault roundNumberDefault(int rounds, bool roundRobin, bool leagueNight)
{
    if (rounds > 1 || roundRobin || leagueNight)
        return {true, true};
    return {false, false};
}

BoxDefault teamHandicapDefault(int playersPerTeam, int format)
{
    if (playersPerTeam <= 1)
        return {false, false};
    return {HasTeamHandicap(format), true};
}

int dtimehole(bool startTime, bool startHole)
{
    return (startTime ? 1 : 0) + (startHole ? 2 : 0);
}

int duplexPairs(int rows, int cardsPer, int playersPerTeam, int copies)
{
    const int perCard = std::max(1, cardsPer) * std::max(1, playersPerTeam);
    // Example: 30 rows, 2 cards per, 2 players and 1 copy give 7.5, which truncates to 7 sheets,
    // is raised to 8 and gives 4 pairs. Any factor below 1 counts as 1.
    int sheets = int(std::trunc(double(rows) / perCard * std::max(1, copies)));
    if (sheets % 2 == 1)
        ++sheets;
    return sheets / 2;
}

QString cardStockText()
{
    return QStringLiteral("The \"Custom\" card prints names, handicaps and strokes into the boxes of ready-made "
                          "score cards. Ask your card printer for custom printed score cards laid out for A5 "
                          "landscape stock, and set the margins with \"Adjust margins\".");
}

} // namespace pinvale::teesheet

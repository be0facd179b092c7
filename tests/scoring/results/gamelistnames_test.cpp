// Game names split into the game's own name, which may shorten, and the parts that tell its variants apart.
#include "scoring/results/GameListNames.h"

#include "core/util/DesignFonts.h"

#include <QFontMetrics>

#include <gtest/gtest.h>

using namespace pinvale;
using namespace pinvale::results;

namespace {

std::array<QString, 16> flightNamesOfList()
{
    std::array<QString, 16> names;
    for (int k = 0; k < 16; ++k)
        names[std::size_t(k)] = QStringLiteral("%1 - Flight").arg(QChar('A' + k));
    return names;
}

TEST(GameListNames, TheVariantPartsAreKeptApartFromTheGamesName)
{
    struct Case
    {
        int code;
        const char* name;
        GameNameParts parts;
    };
    const Case cases[] = {
        {0, "Club Championship Day", {"", "Club Championship Day", "", ""}},
        {10000, "Club Championship Day (A - Flight)", {"", "Club Championship Day", "", "A - Flight"}},
        {30052, "Club Championship Day R2 (C - Flight)", {"", "Club Championship Day", " R2", "C - Flight"}},
        {21051, "(Frnt) Club Championship Day R1 (B - Flight)",
         {"(Frnt) ", "Club Championship Day", " R1", "B - Flight"}},
        {2000, "(Back) Pairs", {"(Back) ", "Pairs", "", ""}},
        {163, "Pairs thru R3", {"", "Pairs", " thru R3", ""}},
        {20942, "Ind NET thru R2 (B - Flight)", {"Ind NET thru R2", "", "", "B - Flight"}},
        {1911, "(Frnt) Ind GRS R1", {"(Frnt) Ind GRS R1", "", "", ""}},
        // Flight names changed since the row was named: its last parenthesis is still the flight.
        {10000, "Club Day (Seniors)", {"", "Club Day", "", "Seniors"}},
        // A game whose own name ends like a round keeps it when the code is no round.
        {1, "Match R2", {"", "Match R2", "", ""}},
        // A flight named with parentheses of its own.
        {20000, "Open (B (late))", {"", "Open", "", "B (late)"}},
    };
    for (const Case& c : cases) {
        const GameNameParts parts = gameNameParts(c.code, QString::fromUtf8(c.name), flightNamesOfList());
        EXPECT_EQ(parts.head, c.parts.head) << c.name;
        EXPECT_EQ(parts.body, c.parts.body) << c.name;
        EXPECT_EQ(parts.tail, c.parts.tail) << c.name;
        EXPECT_EQ(parts.flight, c.parts.flight) << c.name;
        EXPECT_EQ(parts.whole(), QString::fromUtf8(c.name));
    }
}

TEST(GameListNames, ANarrowColumnShortensTheGamesNameInItsMiddle)
{
    const QFontMetrics metrics(arial(13));
    const GameNameParts parts{"(Frnt) ", "Club Championship Day", " R1", "A - Flight"};
    const int whole = metrics.horizontalAdvance(parts.whole());
    EXPECT_EQ(fittedGameName(parts, metrics, whole), parts.whole()) << "whole when it fits";

    const QString narrow = fittedGameName(parts, metrics, whole - 40);
    EXPECT_LE(metrics.horizontalAdvance(narrow), whole - 40);
    EXPECT_TRUE(narrow.startsWith("(Frnt) Club")) << narrow.toStdString();
    EXPECT_TRUE(narrow.endsWith("Day R1 (A - Flight)")) << narrow.toStdString();
    EXPECT_TRUE(narrow.contains(QChar(0x2026)));

    // No room for the game's name: it gives way, and the flight's name shortens in its middle.
    const GameNameParts individual{"(Back) Ind NET R2", "", "", "C - Flight"};
    const int fixedWidth = metrics.horizontalAdvance("(Back) Ind NET R2 (C…t)");
    const QString shortFlight = fittedGameName(individual, metrics, fixedWidth);
    EXPECT_EQ(shortFlight, QStringLiteral("(Back) Ind NET R2 (C…t)"));
    const QString teamGame = fittedGameName(parts, metrics, metrics.horizontalAdvance("(Frnt) … R1 (A…t)"));
    EXPECT_EQ(teamGame, QStringLiteral("(Frnt) … R1 (A…t)"));

    // Too narrow even for that: the whole name shortened in its middle, never past its width.
    const QString tiny = fittedGameName(parts, metrics, 60);
    EXPECT_LE(metrics.horizontalAdvance(tiny), 60) << tiny.toStdString();
}

} // namespace

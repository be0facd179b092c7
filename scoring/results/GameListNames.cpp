#include "scoring/results/GameListNames.h"

#include "scoring/results/GameCode.h"


namespace pinvale::results {
namespace {

// Moves `part` from the end of `text` to the front of `tail` when the text ends with it.
bool takeEnd(QString& text, const QString& part, QString& tail)
{
    if (part.isEmpty() || !text.endsWith(part))
        return false;
    text.chop(part.size());
    tail.prepend(part);
    return true;
}

// Where " (" opens the parenthesis that closes the text, nested ones passed over; -1 when there is none.
qsizetype openingOfLastParenthesis(const QString& text)
{
    int depth = 0;
    for (qsizetype i = text.size() - 1; i > 0; --i) {
        if (text[i] == u')')
            ++depth;
        else if (text[i] == u'(' && --depth == 0)
            return text[i - 1] == u' ' ? i - 1 : -1;
    }
    return -1;
}

} // namespace

GameNameParts gameNameParts(int code, const QString& name, const std::array<QString, 16>& flightNames)
{
    const GameCode decoded = decodeGameCode(code);
    GameNameParts parts;
    QString text = name;

    if (decoded.flight >= 1 && decoded.flight <= kFlightCount && text.endsWith(u')')) {
        const QString& flightName = flightNames[static_cast<std::size_t>(decoded.flight - 1)];
        const QString named = QStringLiteral(" (%1)").arg(flightName);
        const qsizetype open = !flightName.isEmpty() && text.endsWith(named) ? text.size() - named.size()
                                                                            : openingOfLastParenthesis(text);
        if (open > 0) {
            parts.flight = text.mid(open + 2, text.size() - open - 3);
            text.truncate(open);
        }
    }
    if (decoded.isTeamGame() && decoded.singleRound)
        takeEnd(text, QStringLiteral(" R%1").arg(decoded.round), parts.tail);
    else if (decoded.isTeamGame() && decoded.throughRound)
        takeEnd(text, QStringLiteral(" thru R%1").arg(decoded.round), parts.tail);

    for (const QString& nine : {QStringLiteral("(Frnt) "), QStringLiteral("(Back) ")})
        if (decoded.nine != Nine::Whole && text.startsWith(nine)) {
            parts.head = nine;
            text.remove(0, nine.size());
        }
    // The individual games' names are fixed texts that tell gross from net and round from round.
    if (decoded.isIndividual())
        parts.head += text;
    else
        parts.body = text;
    return parts;
}

} // namespace pinvale::results

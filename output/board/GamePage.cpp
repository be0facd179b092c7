/*
 * Builds a game's board page from its ranked entries: a title naming the event and game, one row
 * per player of each entry, the entry's place or its holes played, and its money aligned under the
 * first row's amount.
 */
#include "output/board/GamePage.h"

#include "core/util/Money.h"
#include "core/util/NumberText.h"

#include <algorithm>

namespace pinvale::board {

QString eventAndGame(const QString& eventName, const QString& gameName)
{
    // A game named as its event, ignoring case and outer blanks, gives the event name alone.
    if (gameName.trimmed().compare(eventName.trimmed(), Qt::CaseInsensitive) == 0)
        return eventName;
    return eventName + QStringLiteral(" - ") + gameName;
}

QString gameTitle(const QString& eventName, const results::GameRow& game, bool roundsInTitle)
{
    QString title = eventAndGame(eventName, game.name);
    // Only games with code below 10 and several rounds not yet all finished, e.g. " - 2 of 4
    // Rnds".
    if (roundsInTitle && game.code < 10 && game.noOfRnds > 1 && game.rndsFin < game.noOfRnds)
        title += QStringLiteral(" - %1 of %2 Rnds").arg(game.rndsFin).arg(game.noOfRnds);
    return title;
}

std::optional<QString> onCourseText(const std::vector<int>& playerIds, const std::map<int, int>& holesInPlay,
                                    int holesPerRound)
{
    std::optional<int> fewest;
    bool unfinished = false;
    for (const int id : playerIds) {
        const auto found = holesInPlay.find(id);
        // A player missing from the map counts 0 holes; e.g. holes 7 and 0 with 18 per round give
        // "thru 7", and all players on 18 give nothing.
        const int holes = found == holesInPlay.end() ? 0 : found->second;
        unfinished = unfinished || holes < holesPerRound;
        if (holes > 0)
            fewest = std::min(fewest.value_or(holes), holes);
    }
    // Nobody of the entry teed off: nothing tells a start still to come from a round not played, "(DNF)" stays.
    if (!unfinished || !fewest)
        return std::nullopt;
    return QStringLiteral("thru %1").arg(*fewest);
}

BoardPage gamePage(const GamePageInput& input)
{
    BoardPage page;
    page.kind = PageKind::Game;
    page.title = gameTitle(input.eventName, input.game, input.roundsInTitle);
    // Rows per group are the points per team, at least 1, plus one for the spacer row.
    page.groupRows = std::max(1, input.game.ppt) + (input.spaceBetween ? 1 : 0);
    if (!input.entries)
        return page;
    // Amounts line up under the first row's amount (0 when that row has no money).
    qint64 reference = 0;
    bool first = true;
    for (const results::TTObj& entry : *input.entries) {
        if (input.spaceBetween && !first)
            page.rows.push_back(textRow({}, {}, {}, RowKind::Spacer));
        // Money is shown only for an entry not removed and paid more than zero.
        const bool paid = !entry.rmvd && entry.tamount > 0;
        if (first && paid)
            reference = entry.tamount;
        const bool topRow = page.rows.empty();
        first = false;
        bool dnf = entry.total == results::DNF_MARK;
        std::optional<QString> onCourse;
        if (dnf && input.holesInPlay && !entry.rmvd)
            onCourse = onCourseText(entry.pid, *input.holesInPlay, input.holesPerRound);
        dnf = dnf && !onCourse;
        // An entry without player names still gets its one entry row.
        for (std::size_t k = 0; k < std::max<std::size_t>(entry.pn.size(), 1); ++k) {
            BoardRow row;
            row.kind = k == 0 ? RowKind::Entry : RowKind::Player;
            row.dnf = dnf;
            row.entryId = entry.team_no;
            if (k < entry.pid.size())
                row.playerId = entry.pid[k];
            if (k < entry.pn.size())
                row.texts[1] = QStringLiteral("   ") + entry.pn[k] + QStringLiteral(" ");
            if (k == 0) {
                row.texts[0] = onCourse ? *onCourse : entry.placestr;
                if (paid) {
                    const QString money = QStringLiteral(" ") + CentsToStr(entry.tamount);
                    // Rows below the top row are padded against the reference amount so their
                    // digits line up.
                    row.texts[2] = topRow ? money : PadDigits(reference, entry.tamount, money);
                }
            }
            page.rows.push_back(row);
        }
    }
    return page;
}

} // namespace pinvale::board

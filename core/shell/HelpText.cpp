/*
 * Builds the help page as one plain-text string from a fixed list of paragraphs. Each paragraph is
 * given its number, starting at 1, and a blank line separates it from the paragraph before it. The
 * order of the list is the order of the numbers, so inserting a paragraph renumbers every
 * paragraph after it.
 */
#include "core/shell/HelpText.h"

#include <QStringList>

namespace pinvale {

QString helpText()
{
    // The paragraphs are kept in display order. The first one carries its own line breaks and its
    // indented a) to e) items, and the loop below leaves that inner layout untouched.
    const QStringList paragraphs = {
        QStringLiteral(
            "The main screen opens every part of the program:\n"
            "   a) Courses - enter each course and tee box with par, stroke index, yardages, rating and slope.\n"
            "   b) Membership - keep the club's members with their handicap indexes and their posted scores.\n"
            "   c) Maintenance - set the facility name and logo, sponsors, handicap and points settings, and "
            "remove old tournaments.\n"
            "   d) Leader Board - show a scrolling leader board on a second screen or a TV.\n"
            "   e) Tournaments - create a tournament, build its field, make the pairings, enter the scores and "
            "print the results."),
        QStringLiteral(
            "A tournament has one to six rounds, a main event and up to eight secondary events. Each round and "
            "each event can be played net and gross, with results per round and through each round, and with "
            "net, half-net and gross skins per round."),
        QStringLiteral(
            "Create a tournament on the tournament screen by giving it a date and a name; add secondary events "
            "to it at any time before the scores are in."),
        QStringLiteral(
            "Formats depend on the number of players per team and are chosen per round or, for a custom round, "
            "per hole. In all point formats, good points are negative. The quota formats are found under the "
            "gross points formats; scramble and alternate shot are played as \"Team Score\"."),
        QStringLiteral(
            "From the tournament screen the players, the tee box assignments, the scoring and the results are "
            "reached in the order of the day's work."),
        QStringLiteral(
            "Players enter a tournament from the membership list, as guests typed in on the players screen, from "
            "an earlier tournament, or from a comma-delimited file."),
        QStringLiteral("Scores are entered once, hole by hole (or as totals); every result is computed from them."),
        QStringLiteral(
            "Each round can use up to four courses or tee boxes. Skins and junk can be played across all tee "
            "boxes or within each one."),
        QStringLiteral(
            "Handicaps are entered or worked out from each player's index, with an adjustment for players on "
            "different tee boxes."),
        QStringLiteral("Sixteen flights are available per tournament."),
        QStringLiteral("Match play and Nassau bets are scored, with an optional automatic press at two down."),
        QStringLiteral("Events of nine or eighteen holes are supported, with front and back nine results."),
        QStringLiteral("Winnings can be merged across all events of a tournament."),
        QStringLiteral("Tee times are built from the teams of the main event."),
        QStringLiteral(
            "Any previewed report can be saved as a PDF file with the save icon of the preview; the program can "
            "also offer the PDF save after every preview (Maintenance)."),
        QStringLiteral(
            "Round-robin pairings and their paperwork are made by the program; scoring a round-robin is left to "
            "the user."),
        QStringLiteral("Leagues play seasons of up to 24 rounds with divisions, teams and season standings."),
        QStringLiteral(
            "Sponsors are entered under Maintenance; a tournament that uses its sponsor prints the sponsor's "
            "name, advertising lines and logo on its paperwork."),
        QStringLiteral(
            "The scrolling leader board runs on a second screen and follows the scores as they are entered."),
    };
    // Filled in order: the number, then ". ", then the paragraph.
    QString text;
    // With three paragraphs A, B and C the result is "1. A\n\n2. B\n\n3. C", with no separator
    // before the first or after the last.
    for (int i = 0; i < paragraphs.size(); ++i) {
        // The separator goes before each paragraph but the first, so the text neither starts nor
        // ends with a blank line.
        if (i > 0)
            text += QStringLiteral("\n\n");
        // The index starts at 0 but the numbers start at 1. For example, the nineteenth paragraph
        // (index 18) becomes "19. " followed by its text.
        text += QString::number(i + 1) + QStringLiteral(". ") + paragraphs[i];
    }
    // The list is fixed, so the result always holds every paragraph, one after another, in list
    // order.
    return text;
}

} // namespace pinvale

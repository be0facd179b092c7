/*
 * Builds a table of the twelve printing modes' set-ups once, on first use, and answers mode
 * look-ups and report titles from it. listing makes the certificate-capable modes 1 to 5, board
 * makes the large-type leader-board modes 6 to 12, and makeModes then adjusts single modes.
 */
#include "output/printing/PrintingModes.h"

#include <array>

namespace pinvale::output {

namespace {

ModeSetup listing(int mode, const QString& caption, ResultReport report, LineSource lines)
{
    ModeSetup s;
    s.mode = mode;
    s.firstCaption = caption;
    s.firstReport = report;
    s.lines = lines;
    s.certificates = true;
    return s;
}

ModeSetup board(int mode, const QString& caption, LineSource lines, const QString& suffix)
{
    ModeSetup s;
    s.mode = mode;
    s.firstCaption = caption;
    s.firstReport = ResultReport::LargeType;
    s.lines = lines;
    s.leaderBoard = true;
    s.titleSuffix = suffix;
    return s;
}

std::array<ModeSetup, 12> makeModes()
{
    ModeSetup one = listing(1, QStringLiteral("Listed by Standing"), ResultReport::ResultsListing, LineSource::Entries);
    one.listingChoices = true;
    one.firstEnabled = true;
    one.sortByPlace = true;

    ModeSetup six = board(6, QStringLiteral("Leader Board"), LineSource::Entries, {});
    // Modes 6 and 7 differ only in their mode number, because seven is copied from six after these
    // flags are set.
    six.gameInTitle = six.sortByPlace = true;
    ModeSetup seven = six;
    seven.mode = 7;
    ModeSetup eight = board(8, QStringLiteral("Tournament money winners"), LineSource::Grid, {});
    eight.gameInTitle = eight.sortByPlace = true;

    ModeSetup eleven = board(11, QStringLiteral("Leader Board"), LineSource::Borrowed, QStringLiteral(" -- Hole by Hole"));
    ModeSetup twelve = board(12, QStringLiteral("Leader Board"), LineSource::Borrowed, QStringLiteral(" -- Tee Roster"));
    // Modes 11 and 12 turn off the report-group and small-font choices, and only mode 12 also
    // turns on indexes.
    for (ModeSetup* s : {&eleven, &twelve}) {
        s->reportGroup = false;
        s->smallFont = false;
    }
    twelve.indexes = true;

    // Element n-1 must hold mode n, because modeSetup indexes the table by mode minus one.
    return {
        one,
        listing(2, QStringLiteral("Skins"), ResultReport::SkinsTree, LineSource::Grid),
        listing(3, QStringLiteral("Team Skins"), ResultReport::SkinsTree, LineSource::Grid),
        listing(4, QStringLiteral("Tournament money winners"), ResultReport::PayoutList, LineSource::Grid),
        listing(5, QStringLiteral("Money Winners"), ResultReport::BreakdownTree, LineSource::None),
        six,
        seven,
        eight,
        board(9, QStringLiteral("Leader Board"), LineSource::Borrowed, QStringLiteral(" -- Skins")),
        board(10, QStringLiteral("Leader Board"), LineSource::Borrowed, QStringLiteral(" -- Winnings Breakdown")),
        eleven,
        twelve,
    };
}

} // namespace

const ModeSetup& modeSetup(int mode)
{
    static const std::array<ModeSetup, 12> modes = makeModes();
    // Any mode outside 1 to 12 falls back to mode 1's set-up instead of indexing out of range.
    return modes[static_cast<std::size_t>(mode >= 1 && mode <= 12 ? mode - 1 : 0)];
}

QString reportTitle(const ModeSetup& setup, const QString& tournamentName, const QString& game_name)
{
    // Example: modes 6 to 8 give "Name -- game", and mode 9 gives "Name -- Skins". A mode with an
    // empty suffix gives the tournament name alone.
    if (setup.gameInTitle)
        return tournamentName + QStringLiteral(" -- ") + game_name;
    return tournamentName + setup.titleSuffix;
}

} // namespace pinvale::output

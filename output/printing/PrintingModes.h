#pragma once

#include <QString>

// The twelve modes of the results printing dialog as data: what each shows, which report its first choice
// selects, how its title is made and where its lines come from.
namespace pinvale::output {

enum class ResultReport
{
    ResultsListing,    // "Listed by Standing" and "Listed by Entry"
    CompressedListing, // "Compressed Listing by Standing"
    SkinsTree,         // individual or team skins tree
    BreakdownTree,     // merged-pay details tree
    PayoutList,
    LargeType,         // the large-type leader board pages
    Horizontal,        // certificates, one column
    SideBySide,        // certificates, two columns
};

enum class LineSource
{
    None,     // mode 5
    Entries,  // Fill_TList over the ranked entries
    Grid,     // one line per money grid row
    Borrowed, // the opener's own list (modes 9 .. 12); `tl` stays empty
};

struct ModeSetup
{
    int mode = 1;
    QString firstCaption;        // the first radio button
    ResultReport firstReport = ResultReport::ResultsListing;
    LineSource lines = LineSource::None;
    bool listingChoices = false; // "Compressed Listing by Standing" and "Listed by Entry" shown
    bool reportGroup = true;     // the report and certificate group (else the handicap panel)
    bool certificates = false;   // the "Gift Certificates" panel
    bool leaderBoard = false;    // "Create LB" / "Preview LB"
    bool smallFont = true;       // "Small Font Report" shown
    bool indexes = false;        // "Display Hdcp Indexes on the report" shown (handicap panel)
    bool firstEnabled = false;   // the first radio button stays enabled
    QString titleSuffix;         // after the tournament name; modes 6 .. 8 use " -- " + the game's name
    bool gameInTitle = false;
    bool sortByPlace = false;    // the first choice sorts `tl` with ComparePlaceTeam
};

// The set-up of a mode 1 .. 12 (a mode out of range is treated as 1).
const ModeSetup& modeSetup(int mode);

// The report title of a mode.
QString reportTitle(const ModeSetup& setup, const QString& tournamentName, const QString& game_name);

} // namespace pinvale::output

#pragma once

namespace pinvale::output {

// The dialog's choices that the reports read when they print.
struct PrintOptions
{
    bool moneyOnly = false;       // "List money winners only"
    bool excludeRemoved = false;  // "Exclude removed players from report"
    bool negateScores = false;    // "Display Scores * (-1) ..for positive points"
    bool showDollars = true;      // "Display dollar amounts"
    bool smallFont = false;       // "Small Font Report" (large-type pages)
    bool forceTwoColumns = false; // "Force two columns" (large-type pages)
    bool showHandicaps = false;   // "Display Handicaps on the report" (modes 11, 12)
    bool showIndexes = false;     // "Display Hdcp Indexes on the report" (modes 11, 12)
    bool email = false;           // "Email jpegs to member participants"

    int sign() const { return negateScores ? -1 : 1; }
};

// Money winners only make sense with their amounts and without removed entries: while "List money winners only"
// is ticked the other two are ticked with it.
inline PrintOptions coupledOptions(PrintOptions options)
{
    if (options.moneyOnly) {
        options.showDollars = true;
        options.excludeRemoved = true;
    }
    return options;
}

} // namespace pinvale::output

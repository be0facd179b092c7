#pragma once

#include "output/printing/PrintOptions.h"
#include "output/printing/ResultLine.h"
#include "output/printing/ResultReportForm.h"

#include <array>
#include <vector>

namespace pinvale::output {

// What a results listing prints: the dialog's lines in the chosen order, the game's rounds and the options.
struct ListingInput
{
    std::vector<mnObj> lines;
    QString title;            // the tournament name
    int st_rnd = 1;           // first round of the game
    int rndsfin = 0;          // rounds finished
    bool parRelative = false; // the results form's "Par relative Results"
    PrintOptions options;
};

inline constexpr int kListingLinesPerPage = 36;

struct FrameLabels;

// The frame of both listings: title, and the game and date of the lines.
FrameLabels buildListingFrame(report::Report& report, report::Orientation orientation, const ListingInput& input);

// Whether an entry that begins at line `counter` of the page (from 1) starts a new page: its place band, its
// players and one line to spare would pass the page's 36 lines. A players-per-entry below 1 counts as 1.
bool listingBreakBefore(int counter, int playersPerEntry);

// Results listing (portrait): a band per entry with its place, round totals and money, a line per player.
class TqrResultsReportFrm : public ResultReportForm
{
public:
    explicit TqrResultsReportFrm(ListingInput input);

    bool suppressed() const override { return m_input.lines.empty(); }

private:
    void buildHeads();
    void buildEntryBand();
    void buildDetail();
    bool nextLine();
    bool roundShown(int round) const;
    const mnObj& current() const { return m_input.lines[static_cast<std::size_t>(m_index)]; }

    ListingInput m_input;
    int m_index = -1;
    int m_counter = 1;
    int m_ppt = 1;
};

} // namespace pinvale::output

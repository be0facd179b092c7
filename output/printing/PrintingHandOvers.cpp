/*
 * Builds the printing dialog's PrintingHandOver from each of its three openers: the results form
 * (modes 1 to 10), hole-by-hole score entry (11) and the tee roster (12). Each overload copies
 * scalar fields and owned lists, but the lists for modes 9 to 12 are stored as spans into the
 * value handed over. The skins helpers flatten a skins result into the tree and grid that modes 2
 * and 3 print.
 */
#include "output/printing/PrintingHandOvers.h"

namespace pinvale::output {

std::vector<TreeLine> skinsTreeLines(const results::SkinsResult& skins)
{
    std::vector<TreeLine> lines;
    // Flattens depth first: each header goes in at level 0, followed by its skins at level 1. Two
    // headers with two skins and one skin give five lines.
    for (const results::SkinHeader& header : skins.tree) {
        lines.push_back({0, header.text});
        for (const results::SkinNode& node : header.skins)
            lines.push_back({1, node.text});
    }
    return lines;
}

std::vector<GridLine> skinsGridRows(const results::SkinsResult& skins)
{
    std::vector<GridLine> rows;
    // Each name is indented by three spaces, and the amount is carried over unchanged.
    for (const results::SkinWinning& winning : skins.winnings)
        rows.push_back({QStringLiteral("   ") + winning.name, winning.cents});
    return rows;
}

PrintingHandOver printingHandOver(const results::ReportHandOver& in)
{
    PrintingHandOver out;
    out.whichone = in.whichone;
    out.key = in.key;
    out.game_name = in.game_name;
    // Unset optionals fall back to 0, except the first round, which defaults to 1.
    out.tourn_no = in.tourn_no.value_or(0);
    out.rndsfin = in.rndsfin.value_or(0);
    out.st_rnd = in.st_rnd.value_or(1);
    out.num_rnds = in.num_rnds.value_or(0);
    out.evidx = in.evidx.value_or(0);
    out.roundofInterest = in.roundofInterest;
    out.emailShown = in.emailShown;
    out.parRelative = in.parRelative;
    out.entries = in.entries;
    out.catalogue = in.catalogue;
    // Only modes 2 to 5 and 8 fill the grid or the tree; every other mode leaves both empty.
    switch (in.whichone) {
    case 2:
    case 3:
        out.grid = skinsGridRows(in.skins);
        out.tree = skinsTreeLines(in.skins);
        break;
    case 4:
    case 8:
        out.grid = in.mergedRows;
        out.mergedRoundText = in.mergedRoundText;
        out.mergedFilterCaption = in.mergedFilterCaption;
        break;
    case 5:
        out.tree = in.mergedTree;
        break;
    default:
        break;
    }
    // These two spans are set whatever the mode, not only for modes 9 and 10.
    out.skinsWinners = in.skins.sklist;
    out.mergedDetails = in.mglist;
    return out;
}

PrintingHandOver printingHandOver(const scoring::HoleByHolePictures& in)
{
    PrintingHandOver out;
    out.whichone = in.whichone;
    // The key is built from the field pair. tourn_no, num_rnds and evidx keep their struct
    // defaults for this opener.
    out.key = {in.plyfld, in.plyfldno};
    out.game_name = in.game_name;
    out.thenet = in.thenet;
    out.strthole = in.strthole;
    out.endhole = in.endhole;
    out.rndsfin = in.rndsfin;
    out.st_rnd = in.st_rnd;
    out.emailShown = in.emailBoxShown;
    out.holeLines = in.lines;
    out.strokeIndexes = in.strokeIndexes;
    return out;
}

PrintingHandOver printingHandOver(const teesheet::JpgRosterHandOver& in)
{
    PrintingHandOver out;
    out.whichone = in.whichone;
    out.key = in.key;
    out.game_name = in.game_name;
    out.rndsfin = in.rndsfin;
    out.st_rnd = in.st_rnd;
    out.shotgun = in.shotgun;
    out.emailShown = in.emailBoxShown;
    // Only the roster span is filled here, so entries, grid and tree stay empty.
    out.roster = in.pList;
    return out;
}

} // namespace pinvale::output

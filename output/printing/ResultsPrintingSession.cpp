/*
 * Runs the results printing dialog's logic without its window. The constructor takes the mode
 * set-up for whichone and builds the lines from entries or from the grid as the mode says. It then
 * applies the first choice, so that choice's sort is already in place. choose re-sorts m_lines in
 * place; report, title and makeForm read the current choice and the mode. Print and preview each
 * build a new form through makeForm for a single use. Only print changes the dialog values, and
 * only after a successful certificate print.
 */
#include "output/printing/ResultsPrintingSession.h"

#include "core/report/Report.h"
#include "core/report/ReportOutput.h"
#include "core/util/Money.h"
#include "output/printing/ResultLines.h"
#include "output/printing/TQRgridfrm.h"
#include "output/printing/TQRskinsfrm.h"
#include "output/printing/TqrCOMPResultsReportFrm.h"
#include "output/printing/TqrResultsReportFrm.h"
#include "output/printing/Tqrgiftform.h"

namespace pinvale::output {

ResultsPrintingSession::ResultsPrintingSession(const PrintingHandOver& handOver, TournamentLabels tournament)
    : m_handOver(handOver), m_tournament(std::move(tournament)), m_mode(modeSetup(handOver.whichone))
{
    switch (m_mode.lines) {
    case LineSource::Entries:
        // m_perTeam takes the last entry's players per entry and stays 1 when there are no
        // entries.
        m_lines = Fill_TList(m_handOver.entries, m_handOver.game_name, m_tournament.date, &m_perTeam);
        break;
    case LineSource::Grid:
        m_lines = linesFromGrid(m_handOver.grid, m_handOver.game_name, m_tournament.date);
        break;
    case LineSource::None:
    // These modes leave m_lines empty.
    case LineSource::Borrowed:
        break;
    }
    // With sortByPlace set, this sorts the lines by place before the dialog first reads them.
    choose(ReportChoice::First);
}

void ResultsPrintingSession::choose(ReportChoice choice)
{
    m_choice = choice;
    // Mode 1 certificates sort by place, but mode 2 certificates keep the order the previous
    // choice left, because every sort changes m_lines in place.
    const bool placeOrder = choice == ReportChoice::Compressed
                            || (choice == ReportChoice::First && m_mode.sortByPlace)
                            || ((choice == ReportChoice::Horizontal || choice == ReportChoice::SideBySide)
                                && m_mode.mode == 1);
    if (placeOrder)
        sortByPlaceTeam(m_lines);
    else if (choice == ReportChoice::ByEntry)
        sortByTeamPosition(m_lines);
}

ResultReport ResultsPrintingSession::report() const
{
    switch (m_choice) {
    case ReportChoice::First:
        return m_mode.firstReport;
    case ReportChoice::Compressed:
        return ResultReport::CompressedListing;
    case ReportChoice::ByEntry:
        return ResultReport::ResultsListing;
    case ReportChoice::Horizontal:
        return ResultReport::Horizontal;
    case ReportChoice::SideBySide:
        return ResultReport::SideBySide;
    }
    // Reached only for a value outside the enum, which falls back to the first report.
    return m_mode.firstReport;
}

bool ResultsPrintingSession::certificateChosen() const
{
    return m_choice == ReportChoice::Horizontal || m_choice == ReportChoice::SideBySide;
}

QString ResultsPrintingSession::title() const
{
    // Every choice but the first is titled with the tournament name alone.
    if (m_choice != ReportChoice::First)
        return m_tournament.name;
    return reportTitle(m_mode, m_tournament.name, m_handOver.game_name);
}

std::unique_ptr<ResultReportForm> ResultsPrintingSession::makeForm(const DialogValues& values) const
{
    const PrintOptions options = coupledOptions(values.options);
    // Each call copies m_lines into the input, so a form never sees later re-sorts.
    const auto listing = [&] {
        ListingInput input;
        input.lines = m_lines;
        input.title = title();
        input.st_rnd = m_handOver.st_rnd;
        input.rndsfin = m_handOver.rndsfin;
        input.parRelative = m_handOver.parRelative;
        input.options = options;
        return input;
    };
    const auto tree = [&](bool breakdown, const QString& gameLabel) {
        SkinsTreeInput input;
        input.tree = m_handOver.tree;
        input.breakdown = breakdown;
        input.grid = m_handOver.grid;
        input.heading = m_mode.firstCaption;
        input.title = title();
        input.gameLabel = gameLabel;
        input.date = m_tournament.date;
        input.options = options;
        return std::make_unique<TQRskinsfrm>(std::move(input));
    };
    const auto certificates = [&](CertificateLayout layout) {
        CertificateInput input;
        input.lines = m_lines;
        input.showamount = options.showDollars;
        // The starting number goes in as text, as typed in the dialog.
        input.startingNumber = values.certificateText;
        input.expiration = values.expiration;
        input.tournamentName = m_tournament.name;
        return std::make_unique<Tqrgiftform>(std::move(input), layout);
    };

    switch (report()) {
    case ResultReport::ResultsListing:
        return std::make_unique<TqrResultsReportFrm>(listing());
    case ResultReport::CompressedListing:
        return std::make_unique<TqrCOMPResultsReportFrm>(listing());
    case ResultReport::SkinsTree:
        // Only mode 3 labels the tree as team skins; every other mode uses "Individual Skins".
        return tree(false, m_mode.mode == 3 ? QStringLiteral("Team Skins") : QStringLiteral("Individual Skins"));
    case ResultReport::BreakdownTree:
        return tree(true, QStringLiteral("Winnings Breakdown"));
    case ResultReport::PayoutList: {
        PayoutInput input;
        input.rows = m_handOver.grid;
        input.title = title();
        input.gameLabel = m_handOver.mergedRoundText;
        input.filterCaption = m_handOver.mergedFilterCaption;
        input.date = m_tournament.date;
        input.options = options;
        return std::make_unique<TQRgridfrm>(std::move(input));
    }
    case ResultReport::Horizontal:
        return certificates(CertificateLayout::Horizontal);
    case ResultReport::SideBySide:
        return certificates(CertificateLayout::SideBySide);
    case ResultReport::LargeType:
        // Large-type pages have no form here, so print and preview return false for them.
        break;
    }
    return nullptr;
}

bool ResultsPrintingSession::print(DialogValues& values, report::ReportOutput& output, QString* error) const
{
    const std::unique_ptr<ResultReportForm> form = makeForm(values);
    // When there is no form or its source is empty, this returns false without touching the output
    // or the error.
    if (!form || form->suppressed())
        return false;
    // The title is set on the report for printing; preview passes it as an argument instead.
    form->report().title = title();
    if (!output.print(form->report(), error))
        return false;
    // This is reached only after a successful print. It copies the next number when the
    // certificates report one, and otherwise leaves the text as it was.
    if (const auto* certificates = dynamic_cast<const Tqrgiftform*>(form.get()); certificates
        && certificates->nextNumber())
        values.certificateText = QString::number(*certificates->nextNumber());
    return true;
}

bool ResultsPrintingSession::preview(const DialogValues& values, report::ReportOutput& output) const
{
    const std::unique_ptr<ResultReportForm> form = makeForm(values);
    if (!form || form->suppressed())
        return false;
    return output.preview(form->report(), title());
}

} // namespace pinvale::output

/*
 * Prints the full portrait results listing and holds helpers shared with the compressed listing.
 * buildListingFrame sets the title and takes the game name and event date from the first line. The
 * form adds column heads, an entry group keyed on team_no with place, round totals and team money,
 * and a detail band per player. nextLine drives the data: it paginates on a line counter through
 * listingBreakBefore and skips lines or ends the data according to the print options. The report's
 * beforePrint resets the index and counter and reads players per entry from the first line.
 */
#include "output/printing/TqrResultsReportFrm.h"

#include "output/printing/ListingText.h"
#include "output/printing/ResultReportFrame.h"

#include <algorithm>

namespace pinvale::output {

using namespace report;

namespace {

constexpr double kLine = 18;
constexpr double kPlaceX = 0, kPlaceWidth = 120;
constexpr double kNameX = 40, kNameWidth = 230;
constexpr double kRoundX = 276, kRoundWidth = 62;
constexpr double kPayX = 650, kPayWidth = 90;

double roundX(int round)
{
    // Round 1 sits at 276, round 2 at 338 and round 6 at 586.
    return kRoundX + (round - 1) * kRoundWidth;
}

} // namespace

FrameLabels buildListingFrame(Report& report, Orientation orientation, const ListingInput& input)
{
    report.title = input.title;
    FrameLabels labels = buildResultFrame(report, orientation, QStringLiteral("Results"));
    // With no lines, a default mnObj supplies the game and date labels.
    const mnObj first = input.lines.empty() ? mnObj{} : input.lines.front();
    labels.fill(input.title, first.game_name, first.eventdate);
    return labels;
}

bool listingBreakBefore(int counter, int playersPerEntry)
{
    const int ppt = std::max(1, playersPerEntry);
    const bool beginsEntry = ppt == 1 || counter % ppt == 1;
    return beginsEntry && counter / ppt + counter + ppt + 1 > kListingLinesPerPage;
}

TqrResultsReportFrm::TqrResultsReportFrm(ListingInput input) : m_input(std::move(input))
{
    buildListingFrame(m_report, Orientation::Portrait, m_input);
    buildHeads();
    buildEntryBand();
    buildDetail();
    m_report.beforePrint = [this](ReportRun&) {
        m_index = -1;
        m_counter = 1;
        // Players per entry come from the first line only, with at least 1; every entry is laid
        // out with that count.
        m_ppt = m_input.lines.empty() ? 1 : std::max(1, m_input.lines.front().ppt);
    };
    m_report.setDataSource([this] { return nextLine(); });
}

bool TqrResultsReportFrm::roundShown(int round) const
{
    // Shows rounds st_rnd through st_rnd + rndsfin - 1. For example, st_rnd 2 and rndsfin 3 show
    // rounds 2 to 4; rndsfin 0 shows none.
    return round >= m_input.st_rnd && round <= m_input.st_rnd + m_input.rndsfin - 1;
}

void TqrResultsReportFrm::buildHeads()
{
    Band& heads = m_report.columnHeader();
    heads.height = kLine + 6;
    heads.frame.bottom = true;
    const ReportFont font = ReportFont::arial(10, true);
    heads.addText(QStringLiteral("HeadPlace"), QRectF(kPlaceX, 4, kPlaceWidth, kLine), QStringLiteral("Place"), font,
                  Qt::AlignRight | Qt::AlignTop);
    // There are always six round slots at fixed positions; only those in the game's range are
    // visible.
    for (int r = 1; r <= 6; ++r) {
        TextItem& head = heads.addText(QStringLiteral("HeadRound%1").arg(r), QRectF(roundX(r), 4, kRoundWidth, kLine),
                                       QStringLiteral("Round %1").arg(r), font, Qt::AlignHCenter | Qt::AlignTop);
        head.visible = roundShown(r);
    }
    TextItem& pay = heads.addText(QStringLiteral("HeadPayout"), QRectF(kPayX, 4, kPayWidth, kLine),
                                  QStringLiteral("Payout"), font, Qt::AlignRight | Qt::AlignTop);
    pay.visible = m_input.options.showDollars;
}

void TqrResultsReportFrm::buildEntryBand()
{
    Group& entry = m_report.addGroup(QStringLiteral("rrprnt"), [this] { return current().team_no; });
    Band& band = entry.header();
    band.height = kLine;
    const ReportFont font = ReportFont::arial(10, true);
    TextItem& place = band.addText(QStringLiteral("Place"), QRectF(kPlaceX, 2, kPlaceWidth, kLine - 2), {}, font,
                                   Qt::AlignRight | Qt::AlignTop);
    std::array<TextItem*, 6> rounds{};
    for (int r = 1; r <= 6; ++r) {
        // Round values start 8 points inside their head's box.
        rounds[std::size_t(r - 1)] = &band.addText(QStringLiteral("Round%1").arg(r),
                                                   QRectF(roundX(r) + 8, 2, kRoundWidth - 8, kLine - 2), {}, font,
                                                   Qt::AlignLeft | Qt::AlignTop);
        rounds[std::size_t(r - 1)]->visible = roundShown(r);
    }
    TextItem& money = band.addText(QStringLiteral("EntryMoney"), QRectF(kPayX, 2, kPayWidth, kLine - 2), {}, font,
                                   Qt::AlignRight | Qt::AlignTop);
    band.beforePrint = [this, &place, rounds, &money](Band&) {
        const mnObj& line = current();
        const int sign = m_input.options.sign();
        place.text = placeText(line.placestr, line.total, sign);
        for (std::size_t r = 0; r < rounds.size(); ++r)
            rounds[r]->text = roundTotalText(line.rtot[r], sign, m_input.parRelative);
        money.text = m_input.options.showDollars ? moneyText(line.tamount) : QString();
        return true;
    };
}

void TqrResultsReportFrm::buildDetail()
{
    Band& detail = m_report.detail();
    detail.height = kLine;
    const ReportFont font = ReportFont::arial(10);
    TextItem& name = detail.addText(QStringLiteral("Name"), QRectF(kNameX, 1, kNameWidth, kLine - 2), {}, font);
    name.clip = true;
    TextItem& money = detail.addText(QStringLiteral("PlayerMoney"), QRectF(kPayX, 1, kPayWidth, kLine - 2), {}, font,
                                     Qt::AlignRight | Qt::AlignTop);
    detail.beforePrint = [this, &name, &money](Band&) {
        const mnObj& line = current();
        name.text = line.pn.trimmed();
        // Player money shows only when entries have more than one player. With one player per
        // entry, only the entry band's amount prints.
        money.text = m_input.options.showDollars && m_ppt > 1 ? moneyText(line.pamount) : QString();
        return true;
    };
}

bool TqrResultsReportFrm::nextLine()
{
    const PrintOptions& o = m_input.options;
    // The counter advances for every line, including the ones skipped below, so skipped lines
    // still count toward the page break.
    while (++m_index < static_cast<int>(m_input.lines.size())) {
        // The break is checked before this line is counted, so it uses the position the line would
        // take.
        if (listingBreakBefore(m_counter, m_ppt)) {
            m_report.run()->newPage();
            m_counter = 1;
        }
        ++m_counter;
        const mnObj& line = current();
        // Removed lines are skipped here only when excludeRemoved is set.
        if (o.excludeRemoved && line.rmvd)
            continue;
        // With moneyOnly, a removed line under one cent is skipped, but any other line under one
        // cent ends the data.
        if (o.moneyOnly && line.pamount < 1) {
            if (line.rmvd)
                continue;
            return false;
        }
        return true;
    }
    return false;
}

} // namespace pinvale::output

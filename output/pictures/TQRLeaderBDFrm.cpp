/*
 * Builds the report for a large-type leaderboard and feeds it one line at a time. The constructor
 * takes its layout from layoutFor, lays out the header, detail and footer bands, and binds start
 * to beforePrint and next to the data source. start resets the counters and colours each time the
 * report runs. next then walks the current mode's input list, fills the shared detail labels
 * through one feed method, and asks for a page or column break when the row count passes the
 * layout's rows per page. The same labels serve every line, so each feed begins with resetLine.
 */
#include "output/pictures/TQRLeaderBDFrm.h"

#include "core/report/ReportBranding.h"
#include "core/util/Money.h"
#include "core/util/TimeOfDay.h"
#include "output/pictures/LeaderBoardColours.h"
#include "output/pictures/LeaderBoardTexts.h"

#include <cmath>

namespace pinvale::output {

using report::ReportFont;

namespace {

constexpr double kBoardHeaderHeight = 100;
constexpr double kFooterHeight = 56;
constexpr double kLogoWidth = 150;

// Label columns of a full-width line, in design pixels.
constexpr double kBoardPlaceX = 0, kPlaceW = 130;
constexpr double kBoardNameX = 140;
constexpr double kScoreX = 710, kScoreW = 120;
constexpr double kAmountX = 840, kAmountW = 160;

bool isFrontOrBack(const QString& game)
{
    return game.contains(QStringLiteral("(Frnt)")) || game.contains(QStringLiteral("(Back)"));
}

} // namespace

// The layout is chosen once, here, from the line count with players per entry raised to at least
// 1; later changes to the input do not choose it again.
TQRLeaderBDFrm::TQRLeaderBDFrm(LeaderBoardInput input)
    : m_input(std::move(input)),
      m_layout(layoutFor(m_input.whichone, m_input.lineCount(), std::max(1, m_input.p_perteam),
                         m_input.options.smallFont, m_input.options.forceTwoColumns))
{
    m_report.page.paper = report::Paper::Letter;
    m_report.page.orientation = report::Orientation::Landscape;
    m_report.page.margins = report::Margins::all(6);
    m_report.page.designDpi = 96;
    m_report.page.columns = m_layout.columns;
    // Column spacing applies only with more than one page column, and only the small font sets two
    // columns.
    m_report.page.columnSpacing = m_layout.columns > 1 ? 10 : 0;
    // buildBands and placeLabels both read m_width, so it is set before either runs.
    m_width = m_report.page.printableWidth();
    buildBands();
    placeLabels();
    // Both lambdas capture this, so the form must outlive every run of m_report.
    m_report.beforePrint = [this](report::ReportRun&) { start(); };
    m_report.setDataSource([this] { return next(); });
}

void TQRLeaderBDFrm::buildBands()
{
    report::Band& header = m_report.pageHeader();
    header.height = kBoardHeaderHeight;
    m_date = &header.addText(QStringLiteral("date"), {0, 0, 300, 26}, {}, ReportFont::arial(14, true));
    m_title = &header.addText(QStringLiteral("title"), {0, 34, m_width - kLogoWidth - 10, 56}, {},
                              ReportFont::arial(28, true));
    m_title->alignment = Qt::AlignLeft | Qt::AlignVCenter;
    m_title->fitFont(12, 28, m_width - kLogoWidth - 10);
    m_logo = &header.addImage(QStringLiteral("logo"), {m_width - kLogoWidth, 0, kLogoWidth, kBoardHeaderHeight - 6}, {},
                              report::ImageFit::KeepAspectCentered);

    report::Band& detail = m_report.detail();
    // Example: a printable height of 765 with divisor 25.5 gives a detail band 30 high, with any
    // fraction truncated.
    detail.height = std::trunc(m_report.page.printableHeight() / m_layout.divisor);
    // The rule sits at x 1 and spans the band's full height; next shows it only in small-font
    // columns after an odd number of breaks.
    m_rule = &detail.addLine(QStringLiteral("rule"), {1, 0, 1, detail.height}, 2, QColor(0x80, 0x80, 0x80));
    m_place = &detail.addText(QStringLiteral("PLACE"), {}, {}, ReportFont::arial(m_layout.placeFont, true));
    m_name = &detail.addText(QStringLiteral("PID"), {}, {}, ReportFont::arial(m_layout.nameFont, true));
    m_score = &detail.addText(QStringLiteral("SCRE"), {}, {}, ReportFont::arial(m_layout.scoreFont, true));
    // An amountFont of 0 falls back to the score font.
    m_amount = &detail.addText(QStringLiteral("TAMOUNT"), {}, {},
                               ReportFont::arial(m_layout.amountFont ? m_layout.amountFont : m_layout.scoreFont, true));
    for (report::TextItem* label : {m_place, m_name, m_score, m_amount}) {
        label->alignment = Qt::AlignLeft | Qt::AlignVCenter;
        label->clip = true;
    }
    // The loop made every label left-aligned and clipped; score and amount are then right-aligned
    // so their numbers line up at the right edge.
    m_score->alignment = Qt::AlignRight | Qt::AlignVCenter;
    m_amount->alignment = Qt::AlignRight | Qt::AlignVCenter;
    if (m_layout.smallFont)
        detail.frame = report::BandFrame::box(2);
    m_spacer = &detail.addChild(QStringLiteral("spacer"), m_layout.spacer);
    // The condition always returns true, so the spacer prints after every detail line.
    m_spacer->condition = [] { return true; };

    report::Band& footer = m_report.pageFooter();
    footer.height = kFooterHeight;
    m_footer1 = &footer.addText(QStringLiteral("QRText1"), {10, 4, m_width - 20, 28}, {}, ReportFont::arial(14, true));
    m_footer2 = &footer.addText(QStringLiteral("QRText2"), {10, 32, m_width - 20, 20}, {}, ReportFont::arial(11));

    m_report.branding.logo = m_logo;
    m_report.branding.headerFirst = m_footer1;
    m_report.branding.headerSecond = m_footer2;
    m_report.branding.headerWidth = m_width - 20;
    // The club's two lines as one, with "*" for a second line that is left out.
    m_report.branding.lines = [](const report::FacilityLines& rows) {
        report::HeaderLines lines = report::HeaderLines::standard(rows);
        lines.club1 = rows.clubName1 + u' ' + rows.clubName2;
        lines.club2 = QStringLiteral("*");
        return lines;
    };
}

void TQRLeaderBDFrm::placeLabels()
{
    // Label rectangles depend only on the mode, the layout and the line count, so they are fixed
    // once before any run.
    const double h = m_report.detail().height;
    const int mode = m_input.whichone;
    double scoreX = kScoreX, amountX = kAmountX;
    double placeX = kBoardPlaceX, placeW = kPlaceW, nameX = kBoardNameX;
    if (mode == 12) {
        scoreX = 760;
        amountX = m_width - kAmountW;
    } else if (mode == 11) {
        scoreX = m_width - kScoreW;
        amountX = m_width - kScoreW - kAmountW;
        placeW = 170;
        nameX = 180;
    }
    if (m_layout.smallFont) {
        // The small font halves x positions for a half-width column and then shifts them left by
        // 110, or by 20 for mode 10 with more than 15 lines. Example: a score at 710 moves to 710
        // / 2 - 110 = 245.
        const double less = mode == 10 && m_input.lineCount() > 15 ? 20 : 110;
        scoreX = scoreX / 2 - less;
        amountX = amountX / 2 - less + (mode == 10 ? 10 : 0);
        placeX = 4;
        placeW = 56;
        nameX = 62;
    }
    // In mode 11 the amount column sits left of the score, so the name ends before the amount.
    const double nameRight = mode == 11 ? amountX - 8 : scoreX - 8;
    m_place->rect = {placeX, 0, placeW, h};
    // The name is at least 40 wide, so its width cannot be zero or negative.
    m_name->rect = {nameX, 0, std::max(40.0, nameRight - nameX), h};
    m_score->rect = {scoreX, 0, kScoreW, h};
    m_amount->rect = {amountX, 0, kAmountW, h};
    if (mode == 11) {
        // The stroke index line stands under the hole-by-hole column, in its font.
        m_footer1->rect = {nameX, 4, m_width - nameX, 28};
    }
}

void TQRLeaderBDFrm::start()
{
    const PrintOptions& options = m_input.options;
    const int mode = m_input.whichone;
    // Counters reset on every run, so a second preview or export starts again from the first line.
    m_index = 0;
    m_row = 1;
    m_breaks = 0;
    m_lastRound = 0;
    m_lastNet = 0;
    m_lastStart.clear();
    m_sign = options.negateScores ? -1 : 1;

    m_title->color = colours::kTitle;
    m_title->background = QColor();
    m_title->text = leaderBoardTitle(m_input.tournamentName, m_input.game_name, m_input.tourn_no, m_input.rndsfin,
                                     m_input.num_rnds);
    m_date->text = m_input.date.toString(QStringLiteral("M/d/yyyy"));
    // Mode 12 shows the starting round instead of the date when the tournament has more than one
    // round; modes 6 and 7 prefer the first line's event date.
    if (mode == 12 && m_input.tournamentRounds > 1)
        m_date->text = QStringLiteral("Round %1").arg(m_input.st_rnd);
    if ((mode == 6 || mode == 7) && !m_input.results.empty() && !m_input.results.front().eventdate.isEmpty())
        m_date->text = m_input.results.front().eventdate;

    if (mode == 11) {
        const QString indexLine = strokeIndexLine(m_input.strokeIndexes, m_input.strthole, m_input.endhole);
        // A second run without new branding finds the index line already in place.
        if (m_footer1->text != indexLine)
            m_footer2->text = m_footer1->text;
        // footer2 is hidden when the text moved into it is empty.
        m_footer2->visible = !m_footer2->text.isEmpty();
        m_footer1->fit.reset();
        m_footer1->font = m_name->font;
        m_footer1->visible = true;
        m_footer1->text = indexLine;
        if (options.showHandicaps)
            m_amount->font.pointSize = 12;
    }

    // In mode 7, amounts are hidden while the game has unfinished rounds. feedResult checks
    // m_amountsShown on every line.
    m_amountsShown = options.showDollars && !(mode == 7 && m_input.rndsfin < m_input.num_rnds);
    m_amount->visible = m_amountsShown;
    m_score->visible = true;
    m_rule->visible = false;
    m_nameColour = Qt::black;
    m_placeColour = Qt::black;
    m_scoreColour = Qt::black;
    // applyModeColours runs last, so each mode's settings override the defaults just set.
    applyModeColours();
}

void TQRLeaderBDFrm::applyModeColours()
{
    const PrintOptions& options = m_input.options;
    report::Band& footer = m_report.pageFooter();
    // Cleared first, so a stone spacer from an earlier front or back game does not carry over into
    // this run.
    m_spacer->background = QColor();
    QColor page;
    switch (m_input.whichone) {
    case 8:
        m_amount->visible = false;
        m_nameColour = colours::kMoneyGreen;
        m_scoreColour = colours::kGreen;
        page = colours::kPaleGreen;
        footer.background = colours::kMintFooter;
        break;
    case 9:
        m_nameColour = colours::kMaroon;
        page = colours::kCream;
        footer.background = colours::kButtonFace;
        break;
    case 10:
        m_amount->visible = false;
        m_nameColour = colours::kMoneyGreen;
        page = colours::kButtonFace;
        footer.background = colours::kSilver;
        break;
    case 11: {
        const bool net = m_input.thenet > 0;
        m_amount->visible = options.showHandicaps;
        page = net ? colours::kCream : colours::kButtonFace;
        footer.background = net ? colours::kInfoTip : colours::kSkyFooter;
        break;
    }
    case 12:
        m_amount->visible = options.showIndexes;
        m_score->visible = options.showHandicaps;
        page = colours::kButtonFace;
        footer.background = colours::kSkyFooter;
        m_nameColour = colours::kNavy;
        m_amount->color = colours::kDarkRed;
        break;
    default: {
        const QString& game = m_input.game_name;
        // Front and back game names take precedence over the odd and even game colours: the title,
        // spacer and footer share one background, and the title is blue for "(Frnt)" and dark red
        // for "(Back)".
        if (isFrontOrBack(game)) {
            m_title->background = colours::kStone;
            m_title->color = game.contains(QStringLiteral("(Frnt)")) ? colours::kBlue : colours::kDarkRed;
            m_spacer->background = colours::kStone;
            m_nameColour = m_placeColour = m_scoreColour = colours::kTitle;
            page = Qt::white;
            footer.background = colours::kStone;
        } else if (m_input.evidx % 2 != 0) {
            m_nameColour = colours::kBlue;
            page = colours::kPaleGreen;
            footer.background = colours::kSilver;
        } else {
            m_nameColour = colours::kDarkRed;
            page = colours::kStone;
            footer.background = colours::kCream;
        }
        break;
    }
    }
    m_report.page.pageColor = page;
}

void TQRLeaderBDFrm::breakBefore()
{
    // With no running report, only the counters change.
    if (report::ReportRun* run = m_report.run()) {
        if (m_layout.smallFont)
            run->newColumn();
        else
            run->newPage();
    }
    // next reads the parity of m_breaks to show the rule after every other break.
    ++m_breaks;
    m_row = 1;
}

void TQRLeaderBDFrm::resetLine()
{
    m_place->text.clear();
    m_name->text.clear();
    m_score->text.clear();
    m_amount->text.clear();
    // Colours come from the run's current defaults, which feedSkin may change just before calling
    // this.
    m_name->color = m_nameColour;
    m_place->color = m_placeColour;
    m_score->color = m_scoreColour;
}

bool TQRLeaderBDFrm::next()
{
    const int mode = m_input.whichone;
    const int rows = m_layout.rowsPerPage;
    // Lines that do not print are skipped inside this loop until one prints or the list ends.
    for (;;) {
        bool print = true;
        switch (mode) {
        case 8: {
            if (m_index >= int(m_input.moneyGrid.size()))
                return false;
            const GridLine& row = m_input.moneyGrid[std::size_t(m_index)];
            // With money only, the first row without cents ends the list, so no row after it is
            // printed.
            if (m_input.options.moneyOnly && !row.cents)
                return false;
            if (m_row > rows)
                breakBefore();
            feedMoneyRow(row);
            break;
        }
        case 9: {
            if (m_index >= int(m_input.skins.size()))
                return false;
            const results::ZTObj& line = m_input.skins[std::size_t(m_index)];
            // Keeps a group of skins together. Example: with 16 rows, m_row 14 and skincount 4, 4
            // + 14 = 18 is more than 17, so the break comes first.
            if (line.skincount + m_row > rows + 1)
                breakBefore();
            feedSkin(line);
            break;
        }
        case 10: {
            if (m_index >= int(m_input.winnings.size()))
                return false;
            const results::TMgRepObj& line = m_input.winnings[std::size_t(m_index)];
            // Example: with 16 rows, m_row 13 and evcnt 3, 13 + 3 = 16 is not more than 16, so no
            // break happens.
            if (m_row + line.evcnt > rows)
                breakBefore();
            feedWinnings(line);
            break;
        }
        case 11:
            if (m_index >= int(m_input.holes.size()))
                return false;
            if (m_row > rows)
                breakBefore();
            feedHoles(m_input.holes[std::size_t(m_index)]);
            break;
        case 12:
            if (m_index >= int(m_input.roster.size()))
                return false;
            if (m_row > rows)
                breakBefore();
            feedRoster(m_input.roster[std::size_t(m_index)]);
            break;
        default: {
            if (m_index >= int(m_input.results.size()))
                return false;
            const mnObj& line = m_input.results[std::size_t(m_index)];
            // Lists of games without a ranked entry count one player per entry.
            const int perEntry = std::max(1, m_input.p_perteam);
            // Breaks only before the first player of an entry, so an entry's lines stay together.
            // With 4 players per entry, breaks can come at rows 1, 5, 9, 13 and 17.
            if ((perEntry == 1 || m_row % perEntry == 1) && m_row > rows)
                breakBefore();
            const PrintOptions& options = m_input.options;
            if (options.excludeRemoved && line.rmvd) {
                print = false;
            } else if (options.moneyOnly && line.pamount < 1) {
                if (!line.rmvd)
                    return false;
                print = false;
            } else {
                print = feedResult(line);
            }
            break;
        }
        }
        // The index advances for skipped lines too, while m_row counts printed lines only.
        ++m_index;
        if (print) {
            // In the small font, the rule shows on lines printed after an odd number of column
            // breaks.
            m_rule->visible = m_layout.smallFont && m_breaks % 2 == 1;
            ++m_row;
            return true;
        }
    }
}

bool TQRLeaderBDFrm::feedResult(const mnObj& line)
{
    resetLine();
    const bool dollars = m_input.options.showDollars;
    m_name->text = line.pn;
    // A line's event date replaces the header date as each line is fed.
    m_date->text = line.eventdate.isEmpty() ? m_date->text : line.eventdate;
    m_amount->text = line.tamount == 0 ? QString() : CentsToStr(line.tamount);
    const QString place = signedPlaceText(line.placestr, m_sign, line.total);
    m_amount->visible = false;
    m_score->visible = false;
    // Only lines with capt 1 get a place and a visible score and amount; the other lines of an
    // entry show the name, with the score hidden.
    if (line.capt == 1) {
        m_place->text = placeColumn(place);
        m_score->visible = true;
        m_amount->visible = dollars && line.tamount > 0;
    }
    // m_amountsShown, set in start, overrides the choice made for this line.
    if (!m_amountsShown)
        m_amount->visible = false;
    m_score->text = scoreColumn(place);
    return true;
}

void TQRLeaderBDFrm::feedMoneyRow(const GridLine& row)
{
    resetLine();
    const MoneyCellParts parts = splitMoneyCell(row.first);
    m_place->text = parts.place;
    m_name->text = parts.name;
    m_score->text = row.cents ? CentsToStr(*row.cents) : QString();
}

void TQRLeaderBDFrm::feedSkin(const results::ZTObj& line)
{
    QString prefix;
    // With more than one round finished, the first skin of each new round gets an "R" prefix.
    // Otherwise, a change of net after the first line gets a "Net " or "50%N " prefix. The colour
    // set here is applied by resetLine below and stays for later lines until it is changed again.
    if (m_input.rndsfin > 1 && line.rndno > m_lastRound) {
        prefix = QStringLiteral("R%1 ").arg(line.rndno);
        m_nameColour = colours::kMaroon;
        m_lastRound = line.rndno;
    } else if (m_index > 0 && line.net != m_lastNet) {
        if (line.net == 1)
            prefix = QStringLiteral("Net ");
        else if (line.net == 2)
            prefix = QStringLiteral("50%N ");
        m_nameColour = colours::kBlue;
    }
    // m_lastNet is updated on every line, so a change of net is compared against the line just
    // before it, even after a round prefix.
    m_lastNet = line.net;
    resetLine();
    m_place->text = prefix + u'#' + QString::number(line.hole);
    m_name->text = line.name;
    m_score->text = QString::number(line.score);
    // An amount is shown only when the skin has an id and a payout.
    m_amount->text = line.id != 0 && line.pay != 0 ? CentsToStr(line.pay) : QString();
}

void TQRLeaderBDFrm::feedWinnings(const results::TMgRepObj& line)
{
    resetLine();
    // Entries with an evcnt of 0 are drawn in grey.
    const QColor ink = line.evcnt == 0 ? colours::kGreyText : QColor(Qt::black);
    m_name->color = ink;
    m_score->color = ink;
    m_place->text = line.place;
    m_name->text = line.name;
    m_score->text = line.money;
}

void TQRLeaderBDFrm::feedHoles(const scoring::JPGOBj& line)
{
    resetLine();
    const bool net = m_input.thenet > 0;
    // Colours alternate by m_row, which restarts at 1 after each break, so every page or column
    // begins with the odd colour.
    const bool odd = m_row % 2 == 1;
    const QColor ink = odd ? (net ? QColor(Qt::black) : colours::kNavy) : (net ? colours::kGreyText : colours::kBlue);
    for (report::TextItem* label : {m_place, m_name, m_score, m_amount})
        label->color = ink;
    m_place->text = line.place;
    m_name->text = line.name;
    m_score->text = line.scre;
    m_amount->text = m_input.options.showHandicaps ? line.hdcp : QString();
}

void TQRLeaderBDFrm::feedRoster(const teesheet::TTObj& line)
{
    resetLine();
    // Shotgun starts show the hole, other starts the time. The start is printed only on the first
    // line of a group with the same start, and always on the first line.
    const QString start = m_input.shotgun ? line.hole : timeOfDayText(line.time);
    if (m_index == 0 || start != m_lastStart)
        m_place->text = start;
    m_lastStart = start;
    m_name->text = line.name;
    m_score->text = QString::number(line.hdcp);
    m_amount->text = indexText(line.dexXten);
}

} // namespace pinvale::output

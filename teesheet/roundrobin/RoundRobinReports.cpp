/*
 * Builds two printable reports. roundRobinLines turns a TRoundRobinObject into heading, match and
 * per-team lines for the chosen group, round or team. TRoundRobinReport feeds those lines one at a
 * time through a data source, and the same cursor m_current drives the group band and the
 * formatting of each detail line. Tqrrrtree prints a season schedule tree the same way, with page
 * breaks worked out ahead by seasonPageBreaks. Both reports set the cursor back to −1 before each
 * run, so every run starts at the first line.
 */
#include "teesheet/roundrobin/RoundRobinReports.h"

#include "core/report/ReportFont.h"

namespace pinvale::teesheet {
namespace {

using report::ReportFont;

// Letter portrait with 12.7 mm margins at `dpi` design pixels per inch; the page header carries the logo at its
// left, the caption centred beside it, and returns the band.
report::Band& letterWithCaption(report::Report& report, int dpi, const QString& caption, double logoWidth)
{
    report.page.paper = report::Paper::Letter;
    report.page.orientation = report::Orientation::Portrait;
    report.page.margins = report::Margins::all(12.7);
    report.page.designDpi = dpi;
    report.title = caption;
    const double width = report.page.printableWidth();
    report::Band& header = report.pageHeader();
    header.height = 110;
    // The logo box is two thirds as high as it is wide, and its item is kept in branding.
    report.branding.logo =
        &header.addImage(QStringLiteral("Logo"), {0, 0, logoWidth, logoWidth * 2 / 3}, {}, report::ImageFit::KeepAspect);
    // The caption leaves a logo-width margin on both sides, so it stays centred on the page.
    header.addText(QStringLiteral("Caption"), {logoWidth + 10, 0, width - 2 * (logoWidth + 10), 34}, caption,
                   ReportFont::arial(18, true), Qt::AlignHCenter | Qt::AlignTop);
    return header;
}

} // namespace

std::vector<RoundRobinLine> roundRobinLines(const TRoundRobinObject& rr, const RoundRobinReportChoice& choice,
                                            const QStringList& groupNames)
{
    std::vector<RoundRobinLine> lines;
    // A group of 0 or less prints every group; a group above FGroups gives first > last and prints
    // nothing, for example group 5 of 3.
    const int firstGroup = choice.group > 0 ? choice.group : 1;
    const int lastGroup = choice.group > 0 ? std::min(choice.group, rr.FGroups) : rr.FGroups;
    for (int g = firstGroup; g <= lastGroup; ++g) {
        if (choice.byTeam) {
            for (int t = 0; t < rr.teamsInGroup(g); ++t) {
                // The optional team filter is the team's index within its group.
                if (choice.team && *choice.team != t)
                    continue;
                // Group names are indexed from 1, and a missing name reads "Group g".
                const QString groupName = g <= groupNames.size() ? groupNames[g - 1] : QStringLiteral("Group %1").arg(g);
                lines.push_back({g, RoundRobinLine::Kind::TeamHeading,
                                 groupName + QStringLiteral("        Team %1 (%2)").arg(t + 1).arg(rr.findteam(g, t))});
                // Rounds print from 1, and a round where the team has a bye prints "Round n" with
                // nothing after it.
                for (int r = 0; r < rr.roundCount(); ++r)
                    lines.push_back({g, RoundRobinLine::Kind::TeamRound,
                                     QStringLiteral("Round %1   ").arg(r + 1) + rr.findteamtoplay(g, r, t)});
            }
            // By team the round listing of the group is skipped.
            continue;
        }
        for (int r = 0; r < rr.roundCount(); ++r) {
            if (choice.round > 0 && choice.round != r + 1)
                continue;
            lines.push_back({g, RoundRobinLine::Kind::RoundHeading, QStringLiteral("Round %1").arg(r + 1)});
            for (int j = 0; j < rr.FPPG; ++j) {
                const QString match = rr.findteamset(g, r, j);
                // Match numbers without a match, those dropped for a missing team, print no line.
                if (!match.isEmpty())
                    lines.push_back({g, RoundRobinLine::Kind::Match, match});
            }
        }
    }
    return lines;
}

TRoundRobinReport::TRoundRobinReport(const TRoundRobinObject& rr, RoundRobinReportChoice choice,
                                     QStringList groupNames, QString date, QString title)
    : m_lines(roundRobinLines(rr, choice, groupNames)), m_groupNames(std::move(groupNames))
{
    report::Band& header = letterWithCaption(m_report, 96, QStringLiteral("Round Robin Pairings"), 90);
    const double width = m_report.page.printableWidth();
    header.addText(QStringLiteral("DateTitle"), {100, 34, width - 200, 24}, date + QStringLiteral("   ") + title,
                   ReportFont::arial(12), Qt::AlignHCenter | Qt::AlignTop)
        .fitFont(8, 12, width - 200);

    report::Band& footer = m_report.pageFooter();
    footer.height = 44;
    m_report.branding.headerFirst = &footer.addText(QStringLiteral("FooterFirst"), {0, 2, width, 20}, {},
                                                    ReportFont::arial(10, true), Qt::AlignHCenter | Qt::AlignTop);
    m_report.branding.headerSecond = &footer.addText(QStringLiteral("FooterSecond"), {0, 22, width, 20}, {},
                                                     ReportFont::arial(10), Qt::AlignHCenter | Qt::AlignTop);
    m_report.branding.headerWidth = width - 20;

    // The group band breaks at each new group ("rrrprnt": the number of the group being printed).
    report::Group& group = m_report.addGroup(QStringLiteral("rrrprnt"), [this] { return m_lines[std::size_t(m_current)].group; });
    // By team the group header takes no height, since each team heading names its group.
    group.header().height = choice.byTeam ? 0 : 34;
    // Every group starts a new page, except in round listings of six-team groups.
    group.header().newPageBefore = !(rr.FTeamsPerGroup == 6 && !choice.byTeam);
    report::TextItem& groupName = group.header().addText(QStringLiteral("GroupName"), {0, 6, width, 26}, {},
                                                         ReportFont::arial(14, true));
    groupName.visible = !choice.byTeam;
    // The group name item belongs to the report, and its text is set from the current line's group
    // before the header prints.
    group.header().beforePrint = [this, &groupName](report::Band&) {
        const int g = m_lines[std::size_t(m_current)].group;
        groupName.text = g <= m_groupNames.size() ? m_groupNames[g - 1] : QStringLiteral("Group %1").arg(g);
        return true;
    };

    report::Band& detail = m_report.detail();
    detail.height = 24;
    report::TextItem& line = detail.addText(QStringLiteral("Line"), {10, 2, width - 10, 20}, {}, ReportFont::arial(12));
    detail.beforePrint = [this, &line, width](report::Band&) {
        const RoundRobinLine& current = m_lines[std::size_t(m_current)];
        using Kind = RoundRobinLine::Kind;
        const bool heading = current.kind == Kind::TeamHeading || current.kind == Kind::RoundHeading;
        line.text = current.text;
        line.font = ReportFont::arial(12, heading);
        // Matches and team rounds are indented to 30, headings to 10, and only headings are bold.
        line.rect.setLeft(current.kind == Kind::Match || current.kind == Kind::TeamRound ? 30 : 10);
        // The fit is cleared on every line so that a match's shrunk font does not carry over; only
        // match lines shrink, between 8 and 12 points.
        line.fit.reset();
        if (current.kind == Kind::Match)
            line.fitFont(8, 12, width - 10);
        return true;
    };
    m_report.beforePrint = [this](report::ReportRun&) { m_current = -1; };
    m_report.setDataSource([this] {
        if (++m_current >= int(m_lines.size()))
            return false;
        // By team every team after the first starts a page of its own.
        if (m_current > 0 && m_lines[std::size_t(m_current)].kind == RoundRobinLine::Kind::TeamHeading)
            if (report::ReportRun* run = m_report.run())
                run->newPage();
        return true;
    });
}

QString scheduleTeamCaption(const TRoundRobinObject& rr, int group, int team)
{
    return QStringLiteral("Team %1 (%2)").arg(team + 1).arg(rr.findteam(group, team));
}

SpecificTeamState specificTeamState(bool byTeam, const std::optional<ScheduleSelection>& selection,
                                    const TRoundRobinObject* rr)
{
    SpecificTeamState state;
    // A missing selection or schedule, a round listing, or a node of kind Other leaves the choice
    // off.
    if (!byTeam || !selection || !rr || selection->kind == ScheduleNodeKind::Other)
        return state;
    // The group and the team must exist in the schedule, so a team index past a partial group's
    // size is refused.
    if (selection->group < 1 || selection->group > rr->FGroups || selection->team < 0
        || selection->team >= rr->teamsInGroup(selection->group))
        return state;
    state.enabled = true;
    state.caption = scheduleTeamCaption(*rr, selection->group, selection->team);
    state.group = selection->group;
    state.team = selection->team;
    return state;
}

std::vector<bool> seasonPageBreaks(const std::vector<ScheduleNode>& nodes, int totalTeams)
{
    std::vector<bool> breaks(nodes.size(), false);
    // Example: 16 teams give 10 lines per round, so the third round breaks (3 × 10 > 26) and
    // resets to 1, and each page holds two rounds; above 52 teams the counter starts at −1, so
    // with 60 teams (32 lines) round 1 stands alone and every later round breaks.
    int counter = totalTeams > 52 ? -1 : 0;
    const int linesPerRound = totalTeams / 2 + 2;
    for (std::size_t k = 0; k < nodes.size(); ++k) {
        if (nodes[k].level != 0)
            continue;
        if (counter >= -9)
            ++counter;
        // Only level-0 nodes, the rounds, move the counter or get a break.
        if (counter * linesPerRound > 26) {
            breaks[k] = true;
            counter = 1;
        }
    }
    return breaks;
}

Tqrrrtree::Tqrrrtree(std::vector<ScheduleNode> nodes, int totalTeams, QString leagueName)
    : m_nodes(std::move(nodes)), m_breaks(seasonPageBreaks(m_nodes, totalTeams))
{
    report::Band& header = letterWithCaption(m_report, 120, QStringLiteral("Season Schedule"), 110);
    const double width = m_report.page.printableWidth();
    header.addText(QStringLiteral("League"), {120, 40, width - 240, 28}, leagueName, ReportFont::arial(14),
                   Qt::AlignHCenter | Qt::AlignTop);
    header.addPageNumber(QStringLiteral("Page"), {width - 120, 0, 120, 24}, QStringLiteral("Page - {page}"),
                         ReportFont::arial(10), Qt::AlignRight | Qt::AlignTop);

    report::Band& detail = m_report.detail();
    detail.height = 26;
    report::TextItem& line = detail.addText(QStringLiteral("Line"), {10, 2, width - 10, 22}, {}, ReportFont::arial(12));
    detail.beforePrint = [this, &line, width](report::Band&) {
        const ScheduleNode& node = m_nodes[std::size_t(m_current)];
        // Each level indents 20 more than the one above it, and level 0 prints bold.
        const double indent = 10 + 20 * node.level;
        line.text = node.text;
        line.font = ReportFont::arial(12, node.level == 0);
        line.rect = {indent, 2, width - indent, 22};
        return true;
    };
    m_report.beforePrint = [this](report::ReportRun&) { m_current = -1; };
    m_report.setDataSource([this] {
        if (++m_current >= int(m_nodes.size()))
            return false;
        // Breaks are read from the precomputed list and start the new page before the node prints.
        if (m_breaks[std::size_t(m_current)])
            if (report::ReportRun* run = m_report.run())
                run->newPage();
        return true;
    });
}

} // namespace pinvale::teesheet

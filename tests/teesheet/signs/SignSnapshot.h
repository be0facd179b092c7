#pragma once

#include "core/report/ReportExport.h"
#include "teesheet/print/PrintSnapshot.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>

#include <initializer_list>

namespace pinvale::teesheet::test {

// A team node with its members: names, the start and the course groups of each.
struct TeamSpec
{
    QStringList names;         // the team node's first
    QTime time = QTime(8, 0);
    QString hole = QStringLiteral("1A");
    std::vector<int> groups{}; // course group per name (1 when missing)
    QString flight = QStringLiteral("A");
};

// A snapshot over hand-made pairings: every node in its span, one course "Old Course" in group 1.
inline PrintSnapshot snapshotOf(std::initializer_list<TeamSpec> teams, int playersPerTeam = 1)
{
    PrintSnapshot s;
    s.title = QStringLiteral("Spring Open");
    s.playersPerTeam = playersPerTeam;
    int index = 0;
    int nodes = 0;
    for (const TeamSpec& spec : teams) {
        PairingTeam team;
        for (int k = 0; k < spec.names.size(); ++k) {
            TTObj node;
            node.index = index;
            node.name = spec.names[k];
            node.time = spec.time;
            node.hole = spec.hole;
            node.team_no = index + 1;
            node.crsegrp = std::size_t(k) < spec.groups.size() ? spec.groups[std::size_t(k)] : 1;
            node.aflight = spec.flight;
            if (k == 0)
                team.record = node;
            else
                team.members.push_back(node);
        }
        s.nodes.push_back(team);
        nodes += team.nodeCount();
        ++index;
    }
    s.span = {0, nodes};
    SnapshotCourse course;
    course.group = 1;
    course.courseId = 1;
    course.name = QStringLiteral("Old Course");
    s.courses.push_back(course);
    s.facility.clubName1 = QStringLiteral("Pinvale Golf Club");
    s.facility.clubName2 = QStringLiteral("Members' Course");
    s.facility.hasSponsor = true;
    s.facility.sponsorName1 = QStringLiteral("Acme");
    s.facility.sponsorName2 = QStringLiteral("Mowers");
    s.facility.sponsorBlip1 = QStringLiteral("Cutting greens since 1950");
    return s;
}

// The text of a model rendered to PDF and read back. With $PINVALE_SCREENSHOTS set the PDF is kept there as
// NAME.pdf, to be looked at.
inline QString pdfText(const report::PageModel& model, const QString& name = {})
{
    QTemporaryDir dir;
    const QString folder = qEnvironmentVariable("PINVALE_SCREENSHOTS");
    const QString file = !name.isEmpty() && !folder.isEmpty() && QDir().mkpath(folder)
                             ? QDir(folder).filePath(name + QStringLiteral(".pdf"))
                             : dir.filePath(QStringLiteral("report.pdf"));
    if (!report::exportPdf(model, file))
        return {};
    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), file, QStringLiteral("-")});
    pdftotext.waitForFinished(30000);
    return QString::fromUtf8(pdftotext.readAllStandardOutput());
}

// The texts of the items of one name on a page, in the order placed.
inline QStringList textsNamed(const report::Page& page, const QString& name)
{
    QStringList texts;
    for (const report::PageItem* item : page.itemsNamed(name))
        texts << item->text;
    return texts;
}

} // namespace pinvale::teesheet::test

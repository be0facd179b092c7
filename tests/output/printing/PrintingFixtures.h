/*
 * Builders for the printing tests. entry() makes one ranked entry and lines() makes the per-player
 * result lines of a small field in place order. RecordingPrinter stands in for a print target: it
 * counts jobs and pages, or refuses every job when told to. The three share no state, so they can
 * be used in any order.
 */
#pragma once

#include "core/report/ReportPrinting.h"
#include "output/printing/ResultLine.h"
#include "scoring/results/Ranking.h"

#include <QStringList>

#include <vector>

// Small fields of ranked entries and result lines, and a printer that records what it was sent.
namespace pinvale::output::fixture {

// Player ids are team*10+i, so they stay distinct across teams only while a team has fewer than
// ten names. The first round total is `total` and the other five hold DNF_MARK. pamount splits
// tamount by integer division, for example 1001 over two names gives 500. An empty name list gives
// 0 and never divides.
inline results::TTObj entry(int team, int place, const QStringList& names, qint64 tamount = 0, int total = 70)
{
    results::TTObj e;
    e.ppt = static_cast<int>(names.size());
    e.tourn_no = 0;
    e.team_no = team;
    e.place = place;
    e.total = total;
    e.placestr = QStringLiteral("%1(%2)").arg(place).arg(total);
    for (int i = 0; i < names.size(); ++i) {
        e.pn.push_back(names[i]);
        e.pid.push_back(team * 10 + i);
    }
    e.rtot = {total, results::DNF_MARK, results::DNF_MARK, results::DNF_MARK, results::DNF_MARK, results::DNF_MARK};
    e.tamount = tamount;
    e.pamount = names.isEmpty() ? 0 : tamount / names.size();
    return e;
}

// `entries` entries of `ppt` players in place order, "P<team>-<n>" named; money on the first `paid` entries.
inline std::vector<mnObj> lines(int entries, int ppt, int paid = 0)
{
    std::vector<mnObj> out;
    for (int t = 1; t <= entries; ++t)
        for (int p = 1; p <= ppt; ++p) {
            mnObj line;
            line.ppt = ppt;
            line.capt = p == 1 ? 1 : 10;
            line.team_no = t;
            line.place = t;
            line.total = 60 + t;
            line.rtot[0] = 60 + t;
            line.placestr = QStringLiteral("%1(%2)").arg(t).arg(60 + t);
            line.pn = QStringLiteral("P%1-%2").arg(t).arg(p);
            // A paid entry gets 1000 per player on each of its lines, so its team amount is
            // 1000×ppt; entries past `paid` get nothing.
            line.tamount = t <= paid ? 1000 * ppt : 0;
            line.pamount = t <= paid ? 1000 : 0;
            line.game_name = QStringLiteral("Main Event");
            line.eventdate = QStringLiteral("6/14/2026");
            out.push_back(line);
        }
    return out;
}

class RecordingPrinter : public report::PrintTarget
{
public:
    bool fails = false;
    int jobs = 0;
    int pagesSent = 0;

    QString printerName() const override { return QStringLiteral("Test printer"); }
    int copyCount() const override { return m_copies; }
    void setCopyCount(int copies) override { m_copies = copies; }
    // When `fails` is set, the error text is written only if a pointer was given, and jobs and
    // pagesSent stay unchanged. Otherwise each call counts one job and adds that model's page
    // count.
    bool print(const report::PageModel& pages, QString* error) override
    {
        if (fails) {
            if (error)
                *error = QStringLiteral("The printer refused the job");
            return false;
        }
        ++jobs;
        pagesSent += pages.pageCount();
        return true;
    }

private:
    int m_copies = 1;
};

} // namespace pinvale::output::fixture

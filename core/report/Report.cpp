/*
 * Builds a report's bands on demand and hands the layout to a ReportRun. Optional bands are
 * created with fixed names on first access, and groups are kept in the order they were added.
 * prepare exposes the run through run() only while execute is running.
 */
#include "core/report/Report.h"

#include "core/report/ReportRun.h"

namespace pinvale::report {

Group::Group(const QString& name, std::function<QVariant()> key)
    : key(std::move(key)), m_header(std::make_unique<Band>(BandKind::GroupHeader, name))
{
}

Band& Group::addFooter(double height)
{
    // The footer is created once and named after the header plus "Footer", so group "team" gives
    // "teamFooter"; a later call only changes its height.
    if (!m_footer)
        m_footer = std::make_unique<Band>(BandKind::GroupFooter, m_header->name() + QStringLiteral("Footer"));
    m_footer->height = height;
    return *m_footer;
}

Report::Report() : m_detail(std::make_unique<Band>(BandKind::Detail, QStringLiteral("detail"))) {}

Report::~Report() = default;

static Band& ensure(std::unique_ptr<Band>& band, BandKind kind, const char* name)
{
    if (!band)
        band = std::make_unique<Band>(kind, QString::fromLatin1(name));
    return *band;
}

Band& Report::pageHeader() { return ensure(m_pageHeader, BandKind::PageHeader, "pageHeader"); }
Band& Report::titleBand() { return ensure(m_title, BandKind::Title, "title"); }
Band& Report::columnHeader() { return ensure(m_columnHeader, BandKind::ColumnHeader, "columnHeader"); }
Band& Report::summary() { return ensure(m_summary, BandKind::Summary, "summary"); }
Band& Report::pageFooter() { return ensure(m_pageFooter, BandKind::PageFooter, "pageFooter"); }

Group& Report::addGroup(const QString& name, std::function<QVariant()> key)
{
    m_groups.push_back(std::make_unique<Group>(name, std::move(key)));
    return *m_groups.back();
}

void Report::setDataSource(std::function<bool()> next)
{
    // A pull source and a record count exclude each other, so setting one clears the other.
    m_next = std::move(next);
    m_recordCount.reset();
}

void Report::setRecordCount(int n)
{
    m_recordCount = n;
    m_next = nullptr;
}

PageModel Report::prepare()
{
    ReportRun run(*this);
    m_run = &run;
    // The guard clears m_run however prepare leaves, including when execute throws, so run()
    // cannot point at the destroyed local run.
    struct Reset
    {
        ReportRun*& run;
        ~Reset() { run = nullptr; }
    } reset{m_run};
    return run.execute();
}

} // namespace pinvale::report

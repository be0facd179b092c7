#pragma once

#include "core/database/TDM.h"
#include "tests/core/database/BenchSpread.h"

#include <QSqlQuery>

#include <cstdio>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

// What the players screen's benchmarks print: figures (median, 99th percentile and slowest) and the rows a command
// wrote, counted by the engine in MON$RECORD_STATS and read through a second connection (the monitoring tables hold
// one snapshot per transaction). That connection only reads, in read-only read-committed transactions: a snapshot
// of its own, open between two readings, would keep every row version the measured commands replace meanwhile, so
// that each later command of a run read through more of them and ran slower than the program alone ever does.
namespace pinvale::test {

class BenchFigures
{
public:
    void report(const std::string& name, const std::vector<double>& values, const char* unit = "ms")
    {
        const Spread s = spread(values);
        char text[200];
        std::snprintf(text, sizeof text, "median %.2f %s, p99 %.2f %s, slowest %.2f %s (%zu)", s.median, unit, s.p99,
                      unit, s.max, unit, values.size());
        m_figures.emplace_back(name, text);
    }

    void single(const std::string& name, double ms)
    {
        char text[80];
        std::snprintf(text, sizeof text, "%.2f ms", ms);
        m_figures.emplace_back(name, text);
    }

    void print() const
    {
        std::printf("\n");
        for (const auto& [name, value] : m_figures)
            std::printf("figure: %-52s %s\n", name.c_str(), value.c_str());
    }

private:
    std::vector<std::pair<std::string, std::string>> m_figures;
};

class RowCounter
{
public:
    RowCounter(TDM& dm, const QString& file, const QString& connectionName)
        : m_attachment(dm.scalar(QStringLiteral("SELECT CURRENT_CONNECTION FROM RDB$DATABASE")).toLongLong()),
          m_monitor(std::make_unique<TDM>(connectionName))
    {
        QString error;
        if (!m_monitor->openReadOnly(file, QStringLiteral("SYSDBA"), QString(), &error))
            throw std::runtime_error(error.toStdString());
    }
    ~RowCounter() { m_monitor->close(); }
    RowCounter(const RowCounter&) = delete;
    RowCounter& operator=(const RowCounter&) = delete;

    // Rows inserted, updated and deleted by the watched connection so far.
    qint64 rowsWritten()
    {
        return counter(QStringLiteral("r.MON$RECORD_INSERTS + r.MON$RECORD_UPDATES + r.MON$RECORD_DELETES"));
    }

    // Pages the engine wrote for the watched connection so far.
    qint64 pagesWritten() { return counter(QStringLiteral("i.MON$PAGE_WRITES")); }

private:
    // One of the watched connection's counters (r: its record counters, i: its page counters), read in a fresh
    // transaction of the monitoring connection (the monitoring tables hold still for a whole transaction).
    qint64 counter(const QString& expression)
    {
        QSqlQuery q(m_monitor->db());
        q.prepare(QStringLiteral("SELECT %1 FROM MON$ATTACHMENTS a "
                                 "JOIN MON$RECORD_STATS r ON r.MON$STAT_ID = a.MON$STAT_ID "
                                 "JOIN MON$IO_STATS i ON i.MON$STAT_ID = a.MON$STAT_ID WHERE a.MON$ATTACHMENT_ID = ?")
                      .arg(expression));
        q.addBindValue(m_attachment);
        if (!q.exec() || !q.next())
            throw std::runtime_error("cannot read the engine's counters");
        const qint64 n = q.value(0).toLongLong();
        q.finish();
        m_monitor->hardCommit();
        return n;
    }

    qint64 m_attachment = 0;
    std::unique_ptr<TDM> m_monitor;
};

} // namespace pinvale::test

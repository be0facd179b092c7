#include "core/util/ProgressLine.h"

#include <QCoreApplication>
#include <QPointer>

#include <utility>

namespace pinvale {

namespace {

struct Line
{
    QPointer<QObject> owner;
    std::function<void(const QString&, int, int)> show;
};

Line& line()
{
    static Line instance;
    return instance;
}

void showLine(const QString& text, int done, int total)
{
    Line& l = line();
    if (l.owner && l.show)
        l.show(text, done, total);
}

} // namespace

void RegisterProgressLine(QObject* owner, std::function<void(const QString& text, int done, int total)> show)
{
    Line& l = line();
    l.owner = owner;
    l.show = owner ? std::move(show) : nullptr;
}

void showNoteLine(const QString& text)
{
    showLine(text, 0, -1);
    // Said once the command is done, when its busy spell has taken the bar away: the note brings the bar back and
    // keeps it until the next command's spell.
    KeepBarForNote([] { showLine(QString(), 0, 0); });
}

QString progressText(const QString& what, int done, int total)
{
    return QStringLiteral("%1\u2026 %2 of %3").arg(what).arg(done).arg(total);
}

ProgressScope::ProgressScope(QString what, int total) : m_what(std::move(what)), m_total(total)
{
    show();
}

ProgressScope::~ProgressScope()
{
    showLine(QString(), 0, 0);
}

void ProgressScope::setTotal(int total)
{
    m_total = total;
    show();
}

void ProgressScope::nextStage(QString what, int total)
{
    m_what = std::move(what);
    m_total = total;
    m_done = 0;
    show();
}

void ProgressScope::keepPainted()
{
    if (m_sincePaint.elapsed() >= kPaintEveryMs)
        show();
}

void ProgressScope::step()
{
    ++m_done;
    if (m_sincePaint.elapsed() >= kPaintEveryMs || m_done >= m_total)
        show();
}

void ProgressScope::show()
{
    showLine(progressText(m_what, m_done, m_total), m_done, m_total);
    // The line and whatever else waits reach the display; clicks and keys stay queued until the command ends.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    m_sincePaint.start();
}

} // namespace pinvale

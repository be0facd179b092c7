#pragma once

#include "core/util/BusyIndicator.h"

#include <QElapsedTimer>
#include <QString>

#include <functional>

class QObject;

// A command that may run for more than a moment shows that it works: the busy cursor and bar, and a progress line
// with a count ("Recalculating handicaps… 120 of 240"). The logic counts its steps through a ProgressScope; the main
// window registers where the line shows. Between steps the windows are painted, while the user's input waits
// until the command has ended, so that nothing can change the data underneath it.
namespace pinvale {

// `show` gets the line's text with the count (done of total); an empty text takes the line away. Used only while
// `owner` lives; registering again replaces it, a null owner removes it.
void RegisterProgressLine(QObject* owner, std::function<void(const QString& text, int done, int total)> show);

// A line that says what a command did, without a count ("Withdrawn from round 2 on: Gray, Al"): the busy bar shows
// it, said during the command or after it, and keeps it until the next command's busy spell takes its place. Shown
// to `show` with a total of -1.
void showNoteLine(const QString& text);

// The line of `what` after `done` of `total` steps: "<what>… <done> of <total>".
QString progressText(const QString& what, int done, int total);

// A command's steps, from construction to destruction (error paths included): the busy cursor and bar on, the
// line at "0 of total", one more with each step().
class ProgressScope
{
public:
    ProgressScope(QString what, int total);
    ~ProgressScope();
    ProgressScope(const ProgressScope&) = delete;
    ProgressScope& operator=(const ProgressScope&) = delete;

    // One step done: the count goes up; the windows are painted when the last painting is a moment ago (and at
    // the last step), so that painting costs the command next to nothing.
    void step();
    int done() const { return m_done; }
    // The count to reach, when it is known only once the command has started.
    void setTotal(int total);
    // The command goes on to work of another kind: the line names it and counts its `total` steps from 0.
    void nextStage(QString what, int total);
    // Within a step that takes long: the windows are painted when the last painting is a moment ago, the count
    // stays.
    void keepPainted();

    // How long painting may wait between two steps.
    static constexpr int kPaintEveryMs = 40;

private:
    void show();

    BusyScope m_busy;
    QString m_what;
    int m_total = 0;
    int m_done = 0;
    QElapsedTimer m_sincePaint;
};

} // namespace pinvale

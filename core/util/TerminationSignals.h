#pragma once

#include <QObject>

#include <csignal>
#include <iterator>

class QSocketNotifier;

namespace pinvale {

// Turns SIGTERM, SIGINT and SIGHUP into a Qt signal on the thread that made this object. The handler itself only
// writes the signal number into a pipe, the one thing it may safely do; a socket notifier reads the pipe from the
// event loop. One object at a time; its destruction puts back the handlers it found first.
class TerminationSignals : public QObject
{
    Q_OBJECT
public:
    explicit TerminationSignals(QObject* parent = nullptr);
    ~TerminationSignals() override;

    // Takes the signals back after a library set handlers of its own: the Firebird client, at its first
    // connection, sets SIGINT and SIGTERM handlers that shut every connection down, which would leave nothing to
    // save and commit at the end.
    void reinstall();

    // False when the pipe or a handler could not be set up (the signals then keep their previous handling).
    bool isActive() const { return m_active; }

    static constexpr int kSignals[] = {SIGTERM, SIGINT, SIGHUP};

signals:
    void received(int signalNumber);

private:
    void readPipe();
    bool install(bool keepPrevious);

    int m_pipe[2] = {-1, -1};
    QSocketNotifier* m_notifier = nullptr;
    struct sigaction m_previous[std::size(kSignals)] = {};
    bool m_active = false;
};

} // namespace pinvale

#pragma once

#include "core/database/TDM.h"

#include <QString>
#include <QThread>

#include <functional>
#include <memory>

// Work on the database that must never hold the screen's thread (the board on the club network, score entry's view
// of the phones' state): a worker object on a thread of its own, reading through a read-only connection of its own,
// however slow the server or busy the machine.
namespace pinvale {

// A read-only connection belonging to one thread: opened, used and closed there. Each read sees what every machine
// and this one's screens committed up to it.
class ReadOnlyConnection
{
public:
    // `name` starts the connection's name ("pinvale-board": "pinvale-board-1", "pinvale-board-2", ...).
    ReadOnlyConnection(TDM::Login login, QString name);
    ~ReadOnlyConnection();
    ReadOnlyConnection(const ReadOnlyConnection&) = delete;
    ReadOnlyConnection& operator=(const ReadOnlyConnection&) = delete;

    // The connection, opened first when it is not open or was found lost (what was read or prepared on the one
    // before is gone: see usable()). nullptr, with the reason, when it could not be opened.
    TDM* use(QString* error = nullptr);
    // The connection is open and not found lost: use() gives the one it gave before.
    bool usable() const;
    void close();

private:
    TDM::Login m_login;
    QString m_name;
    std::unique_ptr<TDM> m_dm;
};

// A thread running one worker object: the worker is moved there as the thread starts and deleted there at the end,
// so that its timers and connection live and die on that thread.
class WorkerThread
{
public:
    WorkerThread(const QString& name, QObject* worker);
    // Deletes the worker on its thread (after the work it is doing) and ends the thread.
    ~WorkerThread();
    WorkerThread(const WorkerThread&) = delete;
    WorkerThread& operator=(const WorkerThread&) = delete;

    // Runs `work` on the thread, after what was handed over before; returns at once.
    void post(std::function<void()> work);
    // Runs `work` on the thread and waits for it.
    void runAndWait(const std::function<void()>& work);

private:
    QThread m_thread;
    QObject* m_worker;
};

} // namespace pinvale

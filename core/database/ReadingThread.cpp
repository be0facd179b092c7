/*
 * ReadOnlyConnection opens its TDM only when use() needs it, and replaces it whenever it is closed
 * or found lost. WorkerThread owns a QThread and queues work to a worker object that lives on that
 * thread.
 */
#include "core/database/ReadingThread.h"

#include <QMetaObject>

#include <atomic>

namespace pinvale {

ReadOnlyConnection::ReadOnlyConnection(TDM::Login login, QString name)
    : m_login(std::move(login)), m_name(std::move(name))
{
}

ReadOnlyConnection::~ReadOnlyConnection()
{
    close();
}

bool ReadOnlyConnection::usable() const
{
    return m_dm && m_dm->isOpen() && !m_dm->connectionLost();
}

TDM* ReadOnlyConnection::use(QString* error)
{
    if (usable())
        return m_dm.get();
    // One counter serves every connection in the process, so each newly opened connection gets a
    // different name suffix, even across threads.
    static std::atomic<int> count{0};
    close();
    m_dm = std::make_unique<TDM>(QStringLiteral("%1-%2").arg(m_name).arg(++count));
    QString why;
    if (!m_dm->openReadOnly(m_login.path, m_login.user, m_login.password, &why)) {
        if (error)
            *error = why;
        // A failed open leaves no connection, so the next use() tries to open again.
        m_dm.reset();
        return nullptr;
    }
    return m_dm.get();
}

void ReadOnlyConnection::close()
{
    if (m_dm)
        m_dm->close();
    m_dm.reset();
}

WorkerThread::WorkerThread(const QString& name, QObject* worker) : m_worker(worker)
{
    m_thread.setObjectName(name);
    m_worker->moveToThread(&m_thread);
    m_thread.start();
}

WorkerThread::~WorkerThread()
{
    // The worker is deleted on its own thread, and this call blocks until that is done. It comes
    // before quit(), because once the event loop has ended a queued call would not run.
    QMetaObject::invokeMethod(m_worker, [worker = m_worker] { delete worker; }, Qt::BlockingQueuedConnection);
    m_thread.quit();
    m_thread.wait();
}

void WorkerThread::post(std::function<void()> work)
{
    // The worker lives on another thread, so the call is queued, and posted work runs in the order
    // it was posted.
    QMetaObject::invokeMethod(m_worker, std::move(work));
}

void WorkerThread::runAndWait(const std::function<void()>& work)
{
    // This must not be called from the worker's own thread: a blocking queued call made there
    // would wait on itself.
    QMetaObject::invokeMethod(m_worker, work, Qt::BlockingQueuedConnection);
}

} // namespace pinvale

#pragma once

#include <QByteArray>
#include <QMutex>

#include <memory>

// What the board's web server hands out: the latest board as JSON, made on the screen's thread and never changed
// after it is published, so that any number of answering threads read it without a lock held while they write.
namespace pinvale::web {

struct BoardSnapshot
{
    quint64 version = 0; // grows with every board published
    QByteArray json;
    QByteArray etag() const { return '"' + QByteArray::number(version) + '"'; }
};

class BoardSnapshotStore
{
public:
    void publish(std::shared_ptr<const BoardSnapshot> snapshot)
    {
        const QMutexLocker lock(&m_mutex);
        m_latest = std::move(snapshot);
    }
    std::shared_ptr<const BoardSnapshot> latest() const
    {
        const QMutexLocker lock(&m_mutex);
        return m_latest;
    }

private:
    mutable QMutex m_mutex;
    std::shared_ptr<const BoardSnapshot> m_latest;
};

} // namespace pinvale::web

#pragma once

#include <QByteArray>
#include <QCryptographicHash>
#include <QMutex>
#include <QRandomGenerator>

#include <memory>

// What the board's web server hands out: the latest board as JSON, made on the screen's thread and never changed
// after it is published, so that any number of answering threads read it without a lock held while they write.
namespace pinvale::web {

// Drawn once per run of the program: a page that held a board of the last run never takes this run's for it.
inline const QByteArray& runTag()
{
    static const QByteArray tag = QByteArray::number(QRandomGenerator::system()->generate64(), 36);
    return tag;
}

struct BoardSnapshot
{
    quint64 version = 0; // grows with every board published in this run
    QByteArray json;
    QByteArray tag; // the run and a digest of the JSON: equal tags, equal boards

    static std::shared_ptr<BoardSnapshot> of(quint64 version, QByteArray json)
    {
        auto snapshot = std::make_shared<BoardSnapshot>();
        snapshot->version = version;
        snapshot->tag = '"' + runTag() + '-'
                        + QCryptographicHash::hash(json, QCryptographicHash::Sha256).toHex().left(32) + '"';
        snapshot->json = std::move(json);
        return snapshot;
    }
    QByteArray etag() const { return tag; }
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

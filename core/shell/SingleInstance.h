#pragma once

#include <QLockFile>
#include <QObject>
#include <QString>

#include <memory>

class QLocalServer;

namespace pinvale {

// One running copy per user: a lock file in the user's runtime folder decides which start is the first; the first
// listens on a local socket named per user. A second start sends its own program path there and ends; the first
// asks its window to come forward only when the path is its own.
class SingleInstance : public QObject
{
    Q_OBJECT
public:
    // `key` names the lock and the socket; defaultKey() is per user.
    explicit SingleInstance(QString key = defaultKey(), QObject* parent = nullptr);
    ~SingleInstance() override;

    static QString defaultKey();

    // True when this is the first instance (it then listens for later starts).
    bool claim();
    // Second start: hands the program path to the running copy. Silent whether or not anyone listens.
    void notifyRunning(const QString& programPath, int timeoutMs = 1000);

signals:
    // A later start of the same program file asked to be shown.
    void raiseRequested();

private:
    void readRequest();

    QString m_key;
    std::unique_ptr<QLockFile> m_lock;
    QLocalServer* m_server = nullptr;
};

} // namespace pinvale

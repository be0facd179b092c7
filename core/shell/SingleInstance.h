#pragma once

#include <QLockFile>
#include <QObject>
#include <QString>

#include <memory>

class QLocalServer;

namespace pinvale {

// One running copy per user: a lock file in the user's runtime folder decides which start is the first; the first
// listens on a local socket named per user. A second start sends its own program path there; the first asks its
// window to come forward only when the path is its own, and answers with its process number and whether it did.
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
    // What the running copy said to a second start.
    struct Answer
    {
        bool answered = false; // false: it holds the lock but gave no answer in time
        bool raised = false;   // it brought its window to the front (the same program file)
        qint64 process = 0;    // its process number (from the lock file when it gave no answer; 0 if unknown)
    };
    // Second start: hands the program path to the running copy and waits at most `timeoutMs` for its answer.
    Answer notifyRunning(const QString& programPath, int timeoutMs = kAnswerTimeoutMs);
    static constexpr int kAnswerTimeoutMs = 2000;

    // The line a second start prints on standard error (and, when no one answered, shows in a message box).
    static QString secondStartText(const Answer& answer);

signals:
    // A later start of the same program file asked to be shown.
    void raiseRequested();

private:
    void readRequest();
    qint64 lockHolder() const;

    QString m_key;
    std::unique_ptr<QLockFile> m_lock;
    QLocalServer* m_server = nullptr;
};

} // namespace pinvale

#pragma once

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

namespace pinvale::test {

// A private CUPS server for printing tests: its own cupsd in the foreground with its own configuration, spool and
// log folders, listening on 127.0.0.1 at a free port, with a cups-pdf queue "PDF" as its default printer.
// CUPS_SERVER points at it while it lives, so it must start before the program first asks for printers (libcups
// keeps the server it found first). Nothing of the system's CUPS set-up is read or changed; the server is stopped
// by its process id. cups-pdf writes each job as a PDF into the job user's ~/PDF, from where takeFiles() moves them.
class CupsQueue
{
public:
    CupsQueue();
    ~CupsQueue();
    CupsQueue(const CupsQueue&) = delete;
    CupsQueue& operator=(const CupsQueue&) = delete;

    // Empty when the queue runs; else what stopped it.
    QString error() const { return m_error; }
    QString server() const;

    struct Job
    {
        QString title;
        int pages = 0;
    };
    // The jobs the queue has finished so far, oldest first (from its page log).
    QList<Job> finishedJobs() const;
    // Waits until `count` jobs are finished, nothing is left queued and at least `files` new PDFs lie in the output
    // folder unchanged for a moment (cups-pdf may finish writing after the job counts as done); false after the
    // time-out.
    bool waitForJobs(int count, int files, int timeoutMs = 60000) const;
    // The PDFs cups-pdf wrote since the queue started or the last call, moved into the test's own folder (sorted by
    // name); the job user's PDF folder keeps nothing of them.
    QStringList takeFiles();

    // The job user's folder cups-pdf writes into.
    static QString outputFolder();

private:
    bool start();
    bool run(const QString& program, const QStringList& arguments, QString* output = nullptr) const;
    bool queueEmpty() const;

    QTemporaryDir m_dir;
    int m_port = 0;
    qint64 m_pid = 0;
    QString m_error;
    QByteArray m_previousServer;
    bool m_hadServer = false;
    bool writtenSinceStart(const QString& name) const;

    // The PDFs the folder held before, with their times: a file of the same name written again (cups-pdf names its
    // files after the job's title; an earlier run may have left one) is still this run's.
    QHash<QString, QDateTime> m_filesBefore;
    int m_taken = 0;
};

// The text of a PDF through pdftotext (with its layout kept); empty when it cannot be read.
QString pdfText(const QString& file);
// The page count pdfinfo gives; 0 when it cannot be read.
int pdfPages(const QString& file);

} // namespace pinvale::test

/*
 * Runs a throwaway cupsd for printing tests and reads back what it printed. The constructor
 * records the PDFs already in the output folder and saves CUPS_SERVER, then start() checks the
 * prerequisites, writes both configuration files into the temporary folder, forks cupsd, waits
 * until its port answers and creates the default "PDF" queue with lpadmin. Tests then poll
 * waitForJobs(), which combines the page log, lpstat and file sizes, and collect the PDFs with
 * takeFiles(). The destructor stops the child by its pid, moves any remaining output and restores
 * CUPS_SERVER.
 */
#include "tests/printqueue/CupsQueue.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>

#include <pwd.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

namespace pinvale::test {

namespace {

const QString kCupsd = QStringLiteral("/usr/sbin/cupsd");
const QString kPpd = QStringLiteral("/usr/share/ppd/cups-pdf/CUPS-PDF_noopt.ppd");

// Binds port 0 so the system picks an unused local port, then returns it; the probe closes on
// return so cupsd can bind it. Returns 0 when nothing could be bound, which start() treats as
// failure.
int freePort()
{
    QTcpServer probe;
    if (!probe.listen(QHostAddress::LocalHost, 0))
        return 0;
    return probe.serverPort();
}

bool writeFile(const QString& path, const QString& text)
{
    QFile file(path);
    // Succeeds only when the whole UTF-8 encoding was written, not just when the file opened.
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(text.toUtf8()) == text.toUtf8().size();
}

QStringList pdfFiles(const QString& folder)
{
    return QDir(folder).entryList({QStringLiteral("*.pdf")}, QDir::Files, QDir::Name);
}

} // namespace

// Snapshot the environment and the existing PDFs before start(), because start() overwrites
// CUPS_SERVER and cups-pdf may soon add files.
CupsQueue::CupsQueue()
{
    m_hadServer = qEnvironmentVariableIsSet("CUPS_SERVER");
    m_previousServer = qgetenv("CUPS_SERVER");
    const QDir folder(outputFolder());
    for (const QString& name : pdfFiles(folder.path()))
        m_filesBefore.insert(name, QFileInfo(folder.filePath(name)).lastModified());
    // A failed start without a specific message still leaves error() non-empty, so callers can
    // test it alone.
    if (!start() && m_error.isEmpty())
        m_error = QStringLiteral("the private cupsd did not start");
}

CupsQueue::~CupsQueue()
{
    // m_pid stays 0 if the fork failed or the child already exited, so nothing is signalled then.
    if (m_pid > 0) {
        ::kill(pid_t(m_pid), SIGTERM);
        int status = 0;
        QElapsedTimer waited;
        waited.start();
        // Polls without blocking for up to 10 s after SIGTERM, then kills and reaps the child so
        // no zombie remains.
        while (::waitpid(pid_t(m_pid), &status, WNOHANG) == 0) {
            if (waited.elapsed() > 10000) {
                ::kill(pid_t(m_pid), SIGKILL);
                ::waitpid(pid_t(m_pid), &status, 0);
                break;
            }
            QThread::msleep(20);
        }
    }
    // Runs after the server is gone, so no further PDFs appear afterwards.
    takeFiles();
    if (m_hadServer)
        qputenv("CUPS_SERVER", m_previousServer);
    else
        qunsetenv("CUPS_SERVER");
}

QString CupsQueue::server() const
{
    return QStringLiteral("127.0.0.1:%1").arg(m_port);
}

QString CupsQueue::outputFolder()
{
    const passwd* user = ::getpwuid(::getuid());
    // Falls back to $HOME when the passwd entry is missing; cups-pdf writes into the PDF subfolder
    // there.
    return QDir(QString::fromLocal8Bit(user ? user->pw_dir : qgetenv("HOME").constData())).filePath(QStringLiteral("PDF"));
}

bool CupsQueue::start()
{
    if (::geteuid() != 0) {
        m_error = QStringLiteral("cupsd and the cups-pdf backend need root");
        return false;
    }
    // The three paths are cupsd, the PPD and the cups-pdf backend; the first one missing is
    // reported.
    for (const QString& needed : {kCupsd, kPpd, QStringLiteral("/usr/lib/cups/backend/cups-pdf")})
        if (!QFileInfo::exists(needed)) {
            m_error = needed + QStringLiteral(" is missing (scripts/deps.sh installs it)");
            return false;
        }
    // The assignment inside the condition stores the port only when the temporary folder exists.
    if (!m_dir.isValid() || (m_port = freePort()) == 0) {
        m_error = QStringLiteral("no folder or port for the private cupsd");
        return false;
    }
    // The server runs its filters as lp, which must reach the spool folder.
    QFile::setPermissions(m_dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
                                            | QFileDevice::ReadGroup | QFileDevice::ExeGroup | QFileDevice::ReadOther
                                            | QFileDevice::ExeOther);
    const QDir root(m_dir.path());
    // cupsd does not create these itself; the paths match the ones written to cups-files.conf
    // below.
    for (const char* sub : {"spool/tmp", "cache", "state", "log"})
        root.mkpath(QString::fromLatin1(sub));
    const QString files = QStringLiteral("ServerRoot %1\n"
                                         "RequestRoot %1/spool\n"
                                         "TempDir %1/spool/tmp\n"
                                         "CacheDir %1/cache\n"
                                         "StateDir %1/state\n"
                                         "AccessLog %1/log/access_log\n"
                                         "ErrorLog %1/log/error_log\n"
                                         "PageLog %1/log/page_log\n"
                                         "User lp\n"
                                         "Group lp\n"
                                         "SystemGroup root\n")
                              .arg(m_dir.path());
    // No authentication and an allow-all policy, so that lpadmin can set the queue up over the network port.
    const QString conf = QStringLiteral("LogLevel warn\n"
                                        "Listen 127.0.0.1:%1\n"
                                        "Browsing Off\n"
                                        "WebInterface No\n"
                                        "DefaultAuthType None\n"
                                        "<Location />\n  Order allow,deny\n  Allow all\n</Location>\n"
                                        "<Policy default>\n  <Limit All>\n    Order deny,allow\n    Allow all\n"
                                        "  </Limit>\n</Policy>\n")
                             .arg(m_port);
    if (!writeFile(root.filePath(QStringLiteral("cups-files.conf")), files)
        || !writeFile(root.filePath(QStringLiteral("cupsd.conf")), conf)) {
        m_error = QStringLiteral("the cupsd configuration could not be written");
        return false;
    }

    // The child only redirects output and execs; on exec failure it leaves through _exit(127) so
    // it never runs the parent's Qt state or destructors.
    const pid_t child = ::fork();
    if (child < 0)
        return false;
    if (child == 0) {
        const QByteArray log = root.filePath(QStringLiteral("log/cupsd.out")).toLocal8Bit();
        // stdout and stderr both go to log/cupsd.out, which the parent reads if cupsd exits at
        // once.
        if (FILE* out = std::freopen(log.constData(), "w", stdout))
            ::dup2(::fileno(out), STDERR_FILENO);
        const QByteArray program = kCupsd.toLocal8Bit();
        const QByteArray confPath = root.filePath(QStringLiteral("cupsd.conf")).toLocal8Bit();
        const QByteArray filesPath = root.filePath(QStringLiteral("cups-files.conf")).toLocal8Bit();
        ::execl(program.constData(), program.constData(), "-f", "-c", confPath.constData(), "-s",
                filesPath.constData(), static_cast<char*>(nullptr));
        ::_exit(127);
    }
    m_pid = child;
    // Set only after the fork so lpadmin, lpstat and the program under test reach this server.
    qputenv("CUPS_SERVER", server().toLatin1());

    // Ready once it answers on its port.
    QElapsedTimer waited;
    waited.start();
    bool answering = false;
    // Tries a connection with a 200 ms timeout, then sleeps 50 ms, for up to 20 s; an early exit
    // of the child is caught first, so a bad configuration is reported from its output instead of
    // as a timeout.
    while (!answering && waited.elapsed() < 20000) {
        if (::waitpid(child, nullptr, WNOHANG) == child) {
            // Clearing the pid keeps the destructor from signalling a process that has already
            // been reaped.
            m_pid = 0;
            QFile out(root.filePath(QStringLiteral("log/cupsd.out")));
            out.open(QIODevice::ReadOnly);
            m_error = QStringLiteral("cupsd ended at once: ") + QString::fromLocal8Bit(out.readAll());
            return false;
        }
        QTcpSocket probe;
        probe.connectToHost(QHostAddress::LocalHost, quint16(m_port));
        answering = probe.waitForConnected(200);
        if (!answering)
            QThread::msleep(50);
    }
    if (!answering) {
        m_error = QStringLiteral("cupsd does not answer on port %1").arg(m_port);
        return false;
    }
    QString output;
    // -E enables the queue and lets it accept jobs; the second call makes it the default printer.
    // output holds whichever call ran last.
    if (!run(QStringLiteral("lpadmin"), {QStringLiteral("-p"), QStringLiteral("PDF"), QStringLiteral("-v"),
                                         QStringLiteral("cups-pdf:/"), QStringLiteral("-P"), kPpd,
                                         // The PostScript cups-pdf takes keeps the text readable only from
                                         // pdftocairo (the other renderers lose what the glyphs stand for).
                                         QStringLiteral("-o"), QStringLiteral("pdftops-renderer-default=pdftocairo"),
                                         QStringLiteral("-E")},
             &output)
        || !run(QStringLiteral("lpadmin"), {QStringLiteral("-d"), QStringLiteral("PDF")}, &output)) {
        m_error = QStringLiteral("lpadmin failed: ") + output;
        return false;
    }
    return true;
}

bool CupsQueue::run(const QString& program, const QStringList& arguments, QString* output) const
{
    QProcess process;
    // Merging the channels puts error text into output for the lpadmin failure message.
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    const bool finished = process.waitForFinished(30000);
    if (output)
        *output = QString::fromLocal8Bit(process.readAll());
    // A timeout, a crash or a non-zero exit code all count as failure; output still gets whatever
    // was printed.
    return finished && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

bool CupsQueue::queueEmpty() const
{
    QString output;
    // lpstat -o lists pending jobs, so empty output means nothing is queued; a failed lpstat
    // counts as not empty.
    return run(QStringLiteral("lpstat"), {QStringLiteral("-o")}, &output) && output.trimmed().isEmpty();
}

QList<CupsQueue::Job> CupsQueue::finishedJobs() const
{
    QList<Job> jobs;
    QFile log(QDir(m_dir.path()).filePath(QStringLiteral("log/page_log")));
    if (!log.open(QIODevice::ReadOnly))
        return jobs;
    // printer user job-id [date] total pages billing host title media sides
    static const QRegularExpression line(
        QStringLiteral(R"(^\S+ \S+ \d+ \[[^\]]*\] total (\d+) \S+ \S+ (.*) \S+ \S+$)"));
    // Example: "PDF root 3 [date] total 2 - localhost My Doc a4 one-sided" yields title "My Doc"
    // and 2 pages. The greedy title group gives the last two fields to media and sides, so titles
    // with spaces still match.
    for (const QString& text : QString::fromUtf8(log.readAll()).split(u'\n', Qt::SkipEmptyParts)) {
        const QRegularExpressionMatch match = line.match(text);
        if (match.hasMatch())
            jobs.append({match.captured(2), match.captured(1).toInt()});
    }
    return jobs;
}

bool CupsQueue::waitForJobs(int count, int files, int timeoutMs) const
{
    QElapsedTimer waited;
    waited.start();
    QStringList lastSeen;
    while (waited.elapsed() < timeoutMs) {
        QStringList seen;
        const QDir folder(outputFolder());
        for (const QString& name : pdfFiles(folder.path()))
            if (writtenSinceStart(name))
                seen << name + u'/' + QString::number(QFileInfo(folder.filePath(name)).size());
        // Needs two identical listings 300 ms apart; if files is 0 and no new PDF exists, the
        // first pass can already succeed.
        if (finishedJobs().size() >= count && seen.size() >= files && seen == lastSeen && queueEmpty())
            return true;
        lastSeen = seen;
        QThread::msleep(300);
    }
    return false;
}

bool CupsQueue::writtenSinceStart(const QString& name) const
{
    const auto before = m_filesBefore.constFind(name);
    // A name absent from the snapshot is new; a known name counts only if its modification time
    // changed.
    return before == m_filesBefore.constEnd()
        || QFileInfo(QDir(outputFolder()).filePath(name)).lastModified() != before.value();
}

QStringList CupsQueue::takeFiles()
{
    QStringList taken;
    const QString folder = outputFolder();
    const QDir kept(m_dir.path());
    for (const QString& name : pdfFiles(folder)) {
        if (!writtenSinceStart(name))
            continue;
        // The counter keeps names unique across calls: with m_taken at 0, "job.pdf" becomes
        // "out-1-job.pdf". A failed rename is left out of the result.
        const QString target = kept.filePath(QStringLiteral("out-%1-%2").arg(++m_taken).arg(name));
        if (QFile::rename(QDir(folder).filePath(name), target))
            taken << target;
    }
    return taken;
}

QString pdfText(const QString& file)
{
    QProcess process;
    process.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), file, QStringLiteral("-")});
    // A timeout gives an empty string, the same as a PDF without text.
    if (!process.waitForFinished(30000))
        return {};
    return QString::fromUtf8(process.readAllStandardOutput());
}

int pdfPages(const QString& file)
{
    QProcess process;
    process.start(QStringLiteral("pdfinfo"), {file});
    if (!process.waitForFinished(30000))
        return 0;
    // Reads the number from pdfinfo's "Pages:" line, for example "Pages:          3" gives 3.
    static const QRegularExpression pages(QStringLiteral(R"(^Pages:\s+(\d+))"), QRegularExpression::MultilineOption);
    const QRegularExpressionMatch match = pages.match(QString::fromUtf8(process.readAllStandardOutput()));
    return match.hasMatch() ? match.captured(1).toInt() : 0;
}

} // namespace pinvale::test

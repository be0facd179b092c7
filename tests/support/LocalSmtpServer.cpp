/*
 * Starts the helper programs of the mail tests: a bounded run of any program, a search for a
 * Python that has aiosmtpd, a self-signed certificate made by openssl, and the SMTP test server
 * script as a child process. The server reports its port as its first line of output. It writes
 * each message it receives as a numbered JSON file into a temporary folder, which takeMessages
 * reads in order. Closing its standard input in the destructor ends it.
 */
#include "tests/support/LocalSmtpServer.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>

namespace pinvale::test {

// Waits at most 10 s for the start and 60 s for the end; success needs a normal exit with code 0,
// so a crash, a timeout or a nonzero code all give false.
bool runProgram(const QString& program, const QStringList& arguments, QString* output)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    const bool ok = process.waitForStarted(10000) && process.waitForFinished(60000) &&
                    process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
    // A program still running after a timed-out wait is killed and waited for up to 5 s before its
    // merged output is read.
    if (!ok && process.state() != QProcess::NotRunning) {
        process.kill();
        process.waitForFinished(5000);
    }
    if (output)
        *output = QString::fromLocal8Bit(process.readAll());
    return ok;
}

QString pythonWithAiosmtpd()
{
    // The system Python is tried before the one on the path; the first whose import of aiosmtpd
    // exits with code 0 is returned.
    for (const QString& candidate : {QStringLiteral("/usr/bin/python3"), QStringLiteral("python3")})
        if (runProgram(candidate, {QStringLiteral("-c"), QStringLiteral("import aiosmtpd")}))
            return candidate;
    return {};
}

TestCertificate::TestCertificate()
    : certFile(dir.filePath(QStringLiteral("cert.pem"))), keyFile(dir.filePath(QStringLiteral("key.pem")))
{
    made = runProgram(QStringLiteral("openssl"),
                      {QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-newkey"), QStringLiteral("ec"),
                       QStringLiteral("-pkeyopt"), QStringLiteral("ec_paramgen_curve:prime256v1"),
                       QStringLiteral("-nodes"), QStringLiteral("-keyout"), keyFile, QStringLiteral("-out"), certFile,
                       QStringLiteral("-days"), QStringLiteral("2"), QStringLiteral("-subj"),
                       QStringLiteral("/CN=127.0.0.1"), QStringLiteral("-addext"),
                       QStringLiteral("subjectAltName=IP:127.0.0.1,DNS:localhost")},
                      &error);
    if (made)
        error.clear();
}

LocalSmtpServer::LocalSmtpServer(const QString& python, const QString& account, const QString& password,
                                 const QString& certFile, const QString& keyFile)
{
    // The script gets its output folder, account and password, then the certificate and key only
    // when a certificate is given.
    QStringList arguments{QStringLiteral(PINVALE_TEST_SUPPORT_DIR "/smtp_test_server.py"), m_out.path(), account,
                          password};
    if (!certFile.isEmpty())
        arguments << certFile << keyFile;
    m_process.start(python, arguments);
    if (!m_process.waitForStarted(10000)) {
        m_error = QStringLiteral("cannot start ") + python;
        return;
    }
    QByteArray line;
    // Reads the first line for at most 100 waits of 200 ms, about 20 s, stopping early at a
    // newline or when the server ends.
    for (int i = 0; i < 100 && !line.endsWith('\n') && m_process.state() == QProcess::Running; ++i) {
        m_process.waitForReadyRead(200);
        line += m_process.readLine();
    }
    // "PORT 2525" and a newline gives 2525; any other first line, or none, becomes the error with
    // the server's standard error appended, and the port stays 0.
    if (line.startsWith("PORT "))
        m_port = line.mid(5).trimmed().toInt();
    else
        m_error = QStringLiteral("server did not start: ") + QString::fromLocal8Bit(line + m_process.readAllStandardError());
}

LocalSmtpServer::~LocalSmtpServer()
{
    // Closing standard input asks the server to end; it is killed if it has not ended within 5 s.
    if (m_process.state() == QProcess::NotRunning)
        return;
    m_process.closeWriteChannel();
    if (!m_process.waitForFinished(5000)) {
        m_process.kill();
        m_process.waitForFinished(5000);
    }
}

std::vector<QJsonObject> LocalSmtpServer::takeMessages()
{
    std::vector<QJsonObject> messages;
    QDir dir(m_out.path());
    // Files are numbered from 1 and stay on disk; with m_taken 2 and files 1 to 4 present, files 3
    // and 4 are read and m_taken becomes 4. The first missing number ends the loop, and a file
    // without a JSON object gives an empty object.
    for (int n = 1;; ++n) {
        QFile file(dir.filePath(QStringLiteral("message-%1.json").arg(m_taken + n)));
        if (!file.open(QIODevice::ReadOnly))
            break;
        messages.push_back(QJsonDocument::fromJson(file.readAll()).object());
    }
    m_taken += static_cast<int>(messages.size());
    return messages;
}

} // namespace pinvale::test

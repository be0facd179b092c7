#pragma once

#include <QJsonObject>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <vector>

namespace pinvale::test {

// Runs a program to its end within a bounded time; false (with its output) when it fails.
bool runProgram(const QString& program, const QStringList& arguments, QString* output = nullptr);

// The Python that has aiosmtpd (Debian's python3-aiosmtpd is installed for the system Python); empty when none.
QString pythonWithAiosmtpd();

// A self-signed certificate for 127.0.0.1 in a temporary folder, for a server that requires STARTTLS.
struct TestCertificate
{
    TestCertificate();
    QTemporaryDir dir;
    QString certFile, keyFile;
    bool made = false;
    QString error;
};

// A local SMTP server (smtp_test_server.py) on 127.0.0.1 that requires the given login. It stops when this object
// goes, also when a test fails: the server ends when its standard input closes, and the process is killed if it
// does not. With a certificate the server requires STARTTLS; without one it does not offer it.
class LocalSmtpServer
{
public:
    LocalSmtpServer(const QString& python, const QString& account, const QString& password,
                    const QString& certFile = {}, const QString& keyFile = {});
    ~LocalSmtpServer();
    LocalSmtpServer(const LocalSmtpServer&) = delete;
    LocalSmtpServer& operator=(const LocalSmtpServer&) = delete;

    int port() const { return m_port; }
    QString error() const { return m_error; }

    // The messages received so far, oldest first; the store is emptied. Each holds mail_from, rcpt_tos,
    // mechanism, tls, header_names, headers, raw and parts (content_type, filename, sha256, text).
    std::vector<QJsonObject> takeMessages();

private:
    QTemporaryDir m_out;
    QProcess m_process;
    int m_port = 0;
    int m_taken = 0;
    QString m_error;
};

} // namespace pinvale::test

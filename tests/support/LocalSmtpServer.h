#pragma once

#include <QJsonObject>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>
#include <vector>

// A local SMTP server for the mail tests (smtp_test_server.py beside this file, on python3-aiosmtpd), and the
// certificate it offers STARTTLS with.
namespace pinvale::test {

// Runs a program to its end within a bounded time; false (with its output) when it fails.
bool runProgram(const QString& program, const QStringList& arguments, QString* output = nullptr);

// The Python that has aiosmtpd (Debian's python3-aiosmtpd is installed for the system Python); empty when none.
QString pythonWithAiosmtpd();

// A self-signed certificate for 127.0.0.1, made by openssl into a temporary folder.
struct TestCertificate
{
    std::unique_ptr<QTemporaryDir> dir;
    QString certFile;
    QString keyFile;
    QString error; // empty when made
};
TestCertificate makeTestCertificate();

// The server on 127.0.0.1 with the account user/password (an empty user: no login is asked for). It stops when this object goes, also when a test
// fails: the server ends when its standard input closes, and the process is killed if it does not.
class LocalSmtpServer
{
public:
    // With a certificate the server requires STARTTLS; without one it does not offer it.
    LocalSmtpServer(const QString& python, const QString& user, const QString& password, const QString& certFile = {},
                    const QString& keyFile = {});
    ~LocalSmtpServer();

    int port() const { return m_port; }
    QString error() const { return m_error; }

    // The messages received so far, oldest first; the store is emptied.
    std::vector<QJsonObject> takeMessages();

private:
    QTemporaryDir m_out;
    QProcess m_process;
    int m_port = 0;
    int m_taken = 0;
    QString m_error;
};

// The strings of a JSON array.
QStringList jsonStrings(const QJsonValue& array);

} // namespace pinvale::test

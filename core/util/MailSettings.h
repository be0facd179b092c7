#pragma once

#include <QString>

namespace pinvale {

// The outgoing mail route, read from pinvale.ini ([mail] server, port, user, password, sender, recipient, ca_file).
// Nothing is built in: until the server and sender are set, e-mail is "not set up". The account (user and password)
// is optional: without a user the server is reached without a login.
struct MailSettings
{
    QString server;
    int port = 587;
    QString user;
    QString password;
    QString sender;    // the From address and the account's own address
    QString recipient; // the main recipient of the program's e-mail
    // A further certificate authority file (PEM) to trust besides the system's: a club's own server whose
    // certificate a private authority signed.
    QString caFile;

    bool isSetUp() const;
};

MailSettings LoadMailSettings();

} // namespace pinvale

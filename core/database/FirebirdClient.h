#pragma once

#include <QByteArray>
#include <QString>

#include <ibase.h>

namespace pinvale {

// The few calls made straight to the Firebird client library, for what Qt's driver does not offer: creating a
// database, telling a missing one from a refused login, and the server's backup service.

// The text of a failed call's status vector, its lines joined by blanks.
QString clientStatusText(const ISC_STATUS* status);
inline bool clientFailed(const ISC_STATUS* status)
{
    return status[0] == 1 && status[1] != 0;
}

// True when the call failed because the database file does not exist (on this machine or on the server).
bool isMissingDatabase(const ISC_STATUS* status);

// A database, service or request parameter block: a leading version byte, then tagged values.
class ParameterBlock
{
public:
    ParameterBlock() = default;
    explicit ParameterBlock(std::initializer_list<char> start) : m_bytes(start.begin(), int(start.size())) {}

    // A text value behind a one-byte length (at most 255 bytes are sent).
    ParameterBlock& text(char tag, const QString& value);
    // A text value behind a two-byte length, as service requests take them.
    ParameterBlock& longText(char tag, const QString& value);
    // A four-byte whole number behind its length byte.
    ParameterBlock& number(char tag, quint32 value);
    ParameterBlock& tag(char tag);

    const char* data() const { return m_bytes.constData(); }
    short size() const { return short(m_bytes.size()); }

private:
    QByteArray m_bytes;
};

// The attach or create parameters of a login: user, password, and UTF-8 as the connection's character set.
ParameterBlock loginParameters(const QString& user, const QString& password);

} // namespace pinvale

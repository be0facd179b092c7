/*
 * Reads failed calls' status vectors and builds parameter blocks for direct client calls.
 * clientStatusText and isMissingDatabase interpret a status vector. ParameterBlock appends tag,
 * length and value bytes, and loginParameters puts them together as the attach or create
 * parameters.
 */
#include "core/database/FirebirdClient.h"

#include <QtEndian>

#include <cerrno>

namespace pinvale {

QString clientStatusText(const ISC_STATUS* status)
{
    QString text;
    char buffer[512];
    const ISC_STATUS* cursor = status;
    // fb_interpret writes one message line per call and moves `cursor` past it. It returns zero
    // when the vector is used up, which ends the loop.
    while (fb_interpret(buffer, sizeof buffer, &cursor)) {
        if (!text.isEmpty())
            text += u' ';
        text += QString::fromLocal8Bit(buffer);
    }
    return text;
}

bool isMissingDatabase(const ISC_STATUS* status)
{
    // I/O error during "open" ... followed by the operating system's "no such file": as an errno on this machine,
    // as the server's own text through a remote connection.
    if (!clientFailed(status) || status[1] != isc_io_error)
        return false;
    // The vector is read as pairs of argument type and value up to isc_arg_end. Starting at
    // status[0] also checks the leading error-code pair, which matches none of the tests below.
    for (const ISC_STATUS* item = status; *item != isc_arg_end; item += 2) {
        if (item[0] == isc_arg_unix && item[1] == ENOENT)
            return true;
        if (item[0] == isc_arg_interpreted &&
            QString::fromLocal8Bit(reinterpret_cast<const char*>(item[1])).contains(QLatin1String("No such file")))
            return true;
        if (item[0] == isc_arg_cstring)
            ++item; // length, then the text
    }
    return false;
}

ParameterBlock& ParameterBlock::text(char tag, const QString& value)
{
    // 255 is the most a one-byte length can state, so longer text is cut to fit.
    const QByteArray bytes = value.toUtf8().left(255);
    m_bytes.append(tag).append(char(bytes.size())).append(bytes);
    return *this;
}

ParameterBlock& ParameterBlock::longText(char tag, const QString& value)
{
    const QByteArray bytes = value.toUtf8().left(65535);
    // The two-byte length is written little-endian, whatever the host's byte order.
    const quint16 length = qToLittleEndian(quint16(bytes.size()));
    m_bytes.append(tag).append(reinterpret_cast<const char*>(&length), 2).append(bytes);
    return *this;
}

ParameterBlock& ParameterBlock::number(char tag, quint32 value)
{
    const quint32 little = qToLittleEndian(value);
    m_bytes.append(tag).append(char(4)).append(reinterpret_cast<const char*>(&little), 4);
    return *this;
}

ParameterBlock& ParameterBlock::tag(char tag)
{
    m_bytes.append(tag);
    return *this;
}

ParameterBlock loginParameters(const QString& user, const QString& password)
{
    ParameterBlock block{isc_dpb_version1};
    block.text(isc_dpb_user_name, user);
    // An empty password adds no password tag at all, rather than an empty one.
    if (!password.isEmpty())
        block.text(isc_dpb_password, password);
    block.text(isc_dpb_lc_ctype, QStringLiteral("UTF8"));
    return block;
}

} // namespace pinvale

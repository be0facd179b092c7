/*
 * Parses an HTTP/1.x request head from the start of a connection's buffer. It reports Incomplete
 * until the blank line comes, Malformed for a bad or oversized head, and otherwise Complete, with
 * the method, path, keep-alive, body flag and If-None-Match. Its length lets the caller cut the
 * head off and keep any pipelined bytes after it.
 */
#include "output/web/HttpRequestHead.h"

#include <QList>

namespace pinvale::web {

namespace {

HttpRequestHead malformed()
{
    HttpRequestHead head;
    head.state = HttpRequestHead::State::Malformed;
    return head;
}

bool isToken(const QByteArray& text)
{
    // A method must be one to sixteen capital letters.
    if (text.isEmpty() || text.size() > 16)
        return false;
    for (const char c : text)
        if (c < 'A' || c > 'Z')
            return false;
    return true;
}

} // namespace

HttpRequestHead parseRequestHead(const QByteArray& buffer)
{
    const qsizetype end = buffer.indexOf("\r\n\r\n");
    // Without a terminator, the head is only waiting while the buffer is under the limit. Once the
    // buffer reaches the limit, or the terminator lies past it, the head is refused.
    if (end < 0 || end + 4 > kMaxRequestBytes)
        return buffer.size() >= kMaxRequestBytes ? malformed() : HttpRequestHead{};
    HttpRequestHead head;
    head.length = static_cast<int>(end + 4);
    // Lines are split on '\n' and trimmed, which drops each '\r'.
    const QList<QByteArray> lines = buffer.left(end).split('\n');
    const QList<QByteArray> request = lines.front().trimmed().split(' ');
    if (request.size() != 3 || !isToken(request[0]) || !request[1].startsWith('/')
        || (request[2] != "HTTP/1.1" && request[2] != "HTTP/1.0"))
        return malformed();
    head.method = request[0];
    const QByteArray& target = request[1];
    const qsizetype query = target.indexOf('?');
    head.path = query < 0 ? target : target.left(query);
    const bool http11 = request[2] == "HTTP/1.1";
    // HTTP/1.1 defaults to keep-alive and 1.0 does not; a Connection field overrides that, and
    // "close" wins when both words appear.
    head.keepAlive = http11;
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QByteArray line = lines[i].trimmed();
        const qsizetype colon = line.indexOf(':');
        // One line without a colon, or one starting with a colon, makes the whole head malformed.
        if (colon <= 0)
            return malformed();
        const QByteArray name = line.left(colon).trimmed().toLower();
        const QByteArray value = line.mid(colon + 1).trimmed();
        if (name == "connection") {
            const QByteArray lower = value.toLower();
            if (lower.contains("close"))
                head.keepAlive = false;
            else if (lower.contains("keep-alive"))
                head.keepAlive = true;
        } else if (name == "content-length") {
            bool ok = false;
            const qlonglong length = value.toLongLong(&ok);
            if (!ok || length < 0)
                return malformed();
            // With several Content-Length fields, any one above zero marks a body.
            head.hasBody = head.hasBody || length > 0;
        } else if (name == "transfer-encoding") {
            head.hasBody = true;
        } else if (name == "if-none-match") {
            head.ifNoneMatch = value;
        }
    }
    head.state = HttpRequestHead::State::Complete;
    return head;
}

} // namespace pinvale::web

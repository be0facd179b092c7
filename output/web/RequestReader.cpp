#include "output/web/RequestReader.h"

#include <algorithm>
#include <cstring>

namespace pinvale::web {

namespace {

// A method or a field's name: letters, digits and the few marks a token may hold.
bool isToken(const QByteArray& text)
{
    return !text.isEmpty() && std::all_of(text.begin(), text.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')
               || std::strchr("!#$%&'*+-.^_`|~", c) != nullptr;
    });
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

} // namespace

std::optional<RequestReader::Refusal> RequestReader::read(const char* data, std::size_t size, QByteArray& forward)
{
    const auto refuse = [this](int status) {
        const bool inBody = m_stage != Stage::Start && m_stage != Stage::RequestLine && m_stage != Stage::Fields;
        m_stage = Stage::Done;
        return Refusal{status, inBody};
    };
    for (std::size_t i = 0; i < size; ++i) {
        if (m_stage == Stage::Done)
            return std::nullopt;
        if (m_stage == Stage::Body || m_stage == Stage::ChunkData) {
            const auto take = static_cast<std::size_t>(std::min<quint64>(m_remaining, size - i));
            forward.append(data + i, static_cast<qsizetype>(take));
            m_remaining -= take;
            i += take - 1;
            if (m_remaining == 0) {
                if (m_stage == Stage::Body)
                    requestEnded();
                else
                    m_stage = Stage::ChunkDataEnd;
            }
            continue;
        }
        const char c = data[i];
        if (++m_taken > m_headBytes)
            return refuse(m_stage == Stage::Fields ? 431 : handsOnAsItComes() || m_stage == Stage::Start ? 414 : 400);
        if (m_carriageReturn) {
            // A carriage return ends a line only before a line feed.
            m_carriageReturn = false;
            if (c != '\n')
                return refuse(400);
            if (const auto refused = lineEnded(forward, "\r\n"))
                return refuse(refused->status);
            continue;
        }
        if (c == '\r') {
            m_carriageReturn = true;
            continue;
        }
        if (c == '\n') {
            if (const auto refused = lineEnded(forward, "\n"))
                return refuse(refused->status);
            continue;
        }
        const auto byte = static_cast<unsigned char>(c);
        if ((byte < 0x20 && c != '\t') || byte == 0x7f)
            return refuse(400);
        if (m_stage == Stage::Start)
            m_stage = Stage::RequestLine;
        m_line.append(c);
        // The library acts on a line only at its end, which is handed on once the line has been read: the rest of
        // a head goes on as it comes, so that the library's idle limit sees a client that is sending.
        if (handsOnAsItComes())
            forward.append(c);
    }
    return std::nullopt;
}

std::optional<RequestReader::Refusal> RequestReader::lineEnded(QByteArray& forward, const char* end)
{
    std::optional<Refusal> refused;
    switch (m_stage) {
    case Stage::Start: // empty lines before a request are passed over
        break;
    case Stage::RequestLine:
        if (!(refused = requestLine())) {
            forward.append(end);
            m_stage = Stage::Fields;
        }
        break;
    case Stage::Fields:
        if (m_line.isEmpty()) {
            if (!(refused = headEnded()))
                forward.append(end);
            if (!refused && m_stage == Stage::Fields)
                requestEnded();
        } else if (!(refused = field(false))) {
            forward.append(end);
        }
        break;
    // A chunked body's lines go on whole, each ended as the protocol ends it, whatever ending the client chose.
    case Stage::ChunkSize:
        if (!(refused = chunkSize()))
            forward.append(m_line + "\r\n");
        break;
    case Stage::ChunkDataEnd:
        if (!m_line.isEmpty())
            refused = Refusal{400, true};
        else {
            forward.append("\r\n");
            m_stage = Stage::ChunkSize;
        }
        break;
    case Stage::Trailers:
        if (m_line.isEmpty()) {
            forward.append("\r\n");
            requestEnded();
        } else if (!(refused = field(true))) {
            forward.append(m_line + "\r\n");
        }
        break;
    case Stage::Body:
    case Stage::ChunkData:
    case Stage::Done:
        break;
    }
    m_line.clear();
    return refused;
}

std::optional<RequestReader::Refusal> RequestReader::requestLine()
{
    // Method, target and version, one space apart; a space inside the target is left to the routes, none of
    // which takes such a path (the library takes the target from the first space to the last).
    const qsizetype first = m_line.indexOf(' ');
    const qsizetype last = m_line.lastIndexOf(' ');
    if (first <= 0 || last <= first + 1)
        return Refusal{400, false};
    const QByteArray target = m_line.mid(first + 1, last - first - 1);
    if (!isToken(m_line.left(first)) || target.startsWith(' ') || target.endsWith(' ')
        || !std::all_of(target.begin(), target.end(), [](char c) { return c >= 0x20 && c < 0x7f; }))
        return Refusal{400, false};
    const QByteArray version = m_line.mid(last + 1);
    if (version == "HTTP/1.1" || version == "HTTP/1.0") {
        m_http10 = version == "HTTP/1.0";
        return std::nullopt;
    }
    const bool wellFormed = version.size() == 8 && version.startsWith("HTTP/") && isDigit(version[5])
                            && version[6] == '.' && isDigit(version[7]);
    return Refusal{wellFormed ? 505 : 400, false};
}

std::optional<RequestReader::Refusal> RequestReader::field(bool trailer)
{
    // A line folded onto the one before is no longer HTTP; a name is a token right up to its colon.
    const qsizetype colon = m_line.indexOf(':');
    if (colon <= 0 || !isToken(m_line.left(colon)))
        return Refusal{400, trailer};
    if (trailer)
        return std::nullopt;
    if (++m_fields > kMostFields)
        return Refusal{431, false};
    const QByteArray name = m_line.left(colon).toLower();
    const QByteArray value = m_line.mid(colon + 1).trimmed();
    if (name == "content-length") {
        ++m_lengths;
        m_length = value;
    } else if (name == "transfer-encoding") {
        ++m_codings;
        m_coding = value.toLower();
    } else if (name == "connection") {
        for (const QByteArray& option : value.toLower().split(',')) {
            m_close = m_close || option.trimmed() == "close";
            m_keepAlive = m_keepAlive || option.trimmed() == "keep-alive";
        }
    }
    return std::nullopt;
}

std::optional<RequestReader::Refusal> RequestReader::headEnded()
{
    // One framing of the body, given once: two would let a proxy and this server read different requests.
    if (m_lengths > 1 || m_codings > 1 || (m_lengths > 0 && m_codings > 0) || (m_codings > 0 && m_http10))
        return Refusal{400, false};
    if (m_codings > 0 && m_coding != "chunked")
        return Refusal{501, false};
    if (m_lengths > 0
        && (m_length.isEmpty() || m_length.size() > 15 || !std::all_of(m_length.begin(), m_length.end(), isDigit)))
        return Refusal{400, false};
    ++m_heads;
    m_taken = 0;
    if (m_codings > 0) {
        m_stage = Stage::ChunkSize;
    } else if (m_lengths > 0 && m_length.toULongLong() > 0) {
        m_remaining = m_length.toULongLong();
        m_stage = Stage::Body;
    }
    return std::nullopt;
}

std::optional<RequestReader::Refusal> RequestReader::chunkSize()
{
    // Hexadecimal digits alone: no browser sends a chunk's extensions.
    const bool hex = std::all_of(m_line.begin(), m_line.end(), [](char c) {
        return isDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
    });
    if (m_line.isEmpty() || m_line.size() > 8 || !hex)
        return Refusal{400, true};
    m_remaining = m_line.toULongLong(nullptr, 16);
    m_stage = m_remaining > 0 ? Stage::ChunkData : Stage::Trailers;
    return std::nullopt;
}

void RequestReader::requestEnded()
{
    ++m_requests;
    // After a request that closes the connection, nothing more is read.
    m_stage = m_close || (m_http10 && !m_keepAlive) ? Stage::Done : Stage::Start;
    m_taken = 0;
    m_http10 = false;
    m_fields = 0;
    m_lengths = 0;
    m_codings = 0;
    m_length.clear();
    m_coding.clear();
    m_close = false;
    m_keepAlive = false;
}

} // namespace pinvale::web

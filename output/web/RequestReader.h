#pragma once

#include <QByteArray>

#include <cstddef>
#include <optional>

// Reads the requests a client sends on one connection before the HTTP library sees them, and passes on only what is
// sound: each request line and field is handed on once it is whole and well formed, a body as its framing says. A
// head that is malformed or too long, an HTTP version other than 1.0 and 1.1 and a chunked body out of its framing
// are refused here, with the status the library would give, so that the library never answers a client by itself
// (its own answers lack the fields every answer of the program carries).
namespace pinvale::web {

class RequestReader
{
public:
    // What is refused and why; `inBody`: the request's head was handed on, its body broke off.
    struct Refusal
    {
        int status = 400;
        bool inBody = false;
    };

    // `headBytes`: the longest head taken, its request line, fields and line ends together.
    explicit RequestReader(std::size_t headBytes) : m_headBytes(headBytes) {}

    // Reads `size` bytes, appending to `forward` what the library may read of them. Nothing of a refused request
    // is handed on; after a refusal, or after a request that closes the connection, the rest is dropped.
    std::optional<Refusal> read(const char* data, std::size_t size, QByteArray& forward);

    // The heads handed on whole so far: the requests the library has to answer.
    unsigned headsHandedOn() const { return m_heads; }
    // The requests read whole so far, their bodies included.
    unsigned requestsRead() const { return m_requests; }

    // The most fields a head may have: beyond, the library's memory would not hold their index.
    static constexpr int kMostFields = 100;

private:
    enum class Stage { Start, RequestLine, Fields, Body, ChunkSize, ChunkData, ChunkDataEnd, Trailers, Done };

    std::optional<Refusal> lineEnded(QByteArray& forward, const char* end);
    std::optional<Refusal> requestLine();
    std::optional<Refusal> field(bool trailer);
    std::optional<Refusal> headEnded();
    std::optional<Refusal> chunkSize();
    void requestEnded();
    bool handsOnAsItComes() const { return m_stage == Stage::RequestLine || m_stage == Stage::Fields; }

    std::size_t m_headBytes;
    Stage m_stage = Stage::Start;
    QByteArray m_line;
    bool m_carriageReturn = false;
    std::size_t m_taken = 0; // of the head or the body's framing lines
    unsigned m_heads = 0;
    unsigned m_requests = 0;
    quint64 m_remaining = 0; // of the body or the chunk

    // Of the request being read.
    bool m_http10 = false;
    int m_fields = 0;
    int m_lengths = 0;
    int m_codings = 0;
    QByteArray m_length;
    QByteArray m_coding;
    bool m_close = false;
    bool m_keepAlive = false;
};

} // namespace pinvale::web

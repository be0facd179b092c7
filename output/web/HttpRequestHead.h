#pragma once

#include <QByteArray>

// The head of one HTTP/1.x request as the board's web server takes it: the request line and the few header fields
// it acts on. Everything else a client sends is ignored; the board never reads a request body.
namespace pinvale::web {

// The most a request head may take; a longer one is refused and its connection closed.
inline constexpr int kMaxRequestBytes = 8 * 1024;

struct HttpRequestHead
{
    enum class State
    {
        Incomplete, // the blank line that ends the head has not come yet
        Complete,
        Malformed,  // not an HTTP/1.x request line, or over kMaxRequestBytes
    };
    State state = State::Incomplete;
    QByteArray method;
    QByteArray path;        // the target without its query
    bool keepAlive = false; // HTTP/1.1 without "Connection: close", or HTTP/1.0 asking for it
    bool hasBody = false;   // Content-Length above 0 or a Transfer-Encoding
    QByteArray ifNoneMatch;
    int length = 0; // bytes of the head, its blank line included
};

// Reads the head at the start of `buffer` (which may hold less, or more when a client pipelines).
HttpRequestHead parseRequestHead(const QByteArray& buffer);

} // namespace pinvale::web

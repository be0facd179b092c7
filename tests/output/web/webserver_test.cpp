// The board's web server: what it reads of a request, what it answers, and the requests of a hostile or broken
// client on an open network, which it refuses or drops while it goes on answering and writes nothing.
#include "output/web/BoardWebService.h"
#include "output/web/RequestReader.h"
#include "tests/output/web/HttpExchange.h"
#include "tests/output/web/WebBoardField.h"

#include "core/database/SettingsRow.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QFile>
#include <QThread>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <memory>
#include <thread>
#include <vector>

namespace pinvale::web {
namespace {

using namespace pinvale::test;

// The longest a test waits for the server to drop a connection that went quiet: far beyond its idle limit.
const int kIdleDropWaitMs = static_cast<int>(HttpLimits{}.idleSeconds) * 1000 + 5000;

// A client on a raw socket, from an address of the loopback of its own choosing (the whole of 127/8 is this
// machine), so one test stands for many machines.
class RawClient
{
public:
    RawClient(const char* from, quint16 port)
    {
        m_fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in local{};
        local.sin_family = AF_INET;
        inet_pton(AF_INET, from, &local.sin_addr);
        sockaddr_in server{};
        server.sin_family = AF_INET;
        server.sin_port = htons(port);
        server.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        if (m_fd < 0 || bind(m_fd, reinterpret_cast<sockaddr*>(&local), sizeof local) != 0
            || ::connect(m_fd, reinterpret_cast<sockaddr*>(&server), sizeof server) != 0) {
            if (m_fd >= 0)
                close(m_fd);
            m_fd = -1;
        }
    }
    ~RawClient()
    {
        if (m_fd >= 0)
            close(m_fd);
    }
    RawClient(const RawClient&) = delete;
    RawClient& operator=(const RawClient&) = delete;

    bool connected() const { return m_fd >= 0; }
    int fd() const { return m_fd; }
    bool send(const QByteArray& bytes) const
    {
        return m_fd >= 0 && ::send(m_fd, bytes.constData(), static_cast<size_t>(bytes.size()), MSG_NOSIGNAL)
                                == bytes.size();
    }
    // The server closed the connection (or it broke): nothing is left to read and the end has come.
    bool closedByServer() const
    {
        pollfd watch{m_fd, POLLIN, 0};
        if (poll(&watch, 1, 0) <= 0)
            return false;
        char byte;
        return recv(m_fd, &byte, 1, MSG_PEEK | MSG_DONTWAIT) <= 0;
    }

private:
    int m_fd = -1;
};

qint64 residentBytes()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').front().toLongLong() * 1024;
    return 0;
}

// One request on a connection of its own, and what the server did with it.
struct WireCase
{
    const char* name;
    QByteArray request;
    int status;              // 0: no answer at all
    bool keepsConnection;    // a second request on the connection is answered
    bool bodyless = false;   // an answer without a body (HEAD, 304)
};

// What the server reads of a request on the wire: the request line, the fields it acts on, what it refuses at once
// and whether the connection goes on.
TEST(BoardWebServerWire, ReadsTheRequestLineAndTheFieldsItActsOn)
{
    BoardWebServer server;
    ASSERT_TRUE(server.start(QHostAddress::LocalHost, 0));
    const auto board = BoardSnapshot::of(7, R"({"version":7,"pages":[]})");
    server.publish(board);
    const QByteArray tooLong(static_cast<qsizetype>(server.limits().headBytes) + 1, 'a');
    const std::vector<WireCase> cases{
        {"HTTP/1.1 keeps the connection", "GET / HTTP/1.1\r\nHost: board\r\n\r\n", 200, true},
        {"the query is no part of the path", "GET /board.json?since=4 HTTP/1.0\r\n\r\n", 200, false},
        {"Connection: close", "GET / HTTP/1.1\r\nHost: b\r\nconnection: Close\r\n\r\n", 200, false},
        {"HTTP/1.0 asking to keep it", "GET / HTTP/1.0\r\nConnection: keep-alive\r\n\r\n", 200, true},
        {"the tag of the board held", "GET /board.json HTTP/1.1\r\nHost: b\r\nIf-None-Match: " + board->etag()
                                          + "\r\n\r\n",
         304, true, true},
        {"HEAD: the fields without the body", "HEAD /board.json HTTP/1.1\r\nHost: b\r\n\r\n", 200, true, true},
        {"lines ended by LF alone", "GET / HTTP/1.1\nHost: b\n\n", 200, true},
        {"a body announced where none is taken",
         "POST /board.json HTTP/1.1\r\nHost: b\r\nContent-Length: 5\r\n\r\nhello", 405, false},
        {"a chunked body", "PUT / HTTP/1.1\r\nHost: b\r\nTransfer-Encoding: chunked\r\n\r\n5\r\nhello\r\n0\r\n\r\n",
         405, false},
        {"the length given twice", "GET / HTTP/1.1\r\nHost: b\r\nContent-Length: 0\r\nContent-Length: 5\r\n\r\nhello",
         400, false},
        {"a length and a chunked body",
         "GET / HTTP/1.1\r\nHost: b\r\nContent-Length: 5\r\nTransfer-Encoding: chunked\r\n\r\n0\r\n\r\n", 400,
         false},
        {"a negative length", "GET / HTTP/1.1\r\nHost: b\r\nContent-Length: -4\r\n\r\n", 400, false},
        {"another protocol", "GET / HTTP/2.0\r\nHost: b\r\n\r\n", 505, false},
        {"a method in small letters", "get / HTTP/1.1\r\nHost: b\r\n\r\n", 405, false},
        {"a target that is no path", "GET board.json HTTP/1.1\r\nHost: b\r\n\r\n", 404, false},
        {"no request line at all", "GARBAGE\r\n\r\n", 400, false},
        {"a field without a colon", "GET / HTTP/1.1\r\nHost: b\r\nBroken field\r\n\r\n", 400, false},
        {"HTTP/1.1 without a host", "GET / HTTP/1.1\r\nAccept: */*\r\n\r\n", 400, false},
        {"a space before the colon", "GET / HTTP/1.1\r\nHost : b\r\n\r\n", 400, false},
        {"a tab before the colon", "GET / HTTP/1.1\r\nHost: b\r\nAccept\t: */*\r\n\r\n", 400, false},
        {"two hosts", "GET / HTTP/1.1\r\nHost: b\r\nHost: c\r\n\r\n", 400, false},
        {"a request line over the limit", "GET /" + tooLong + " HTTP/1.1\r\nHost: b\r\n\r\n", 414, false},
        {"a head over the limit", "GET / HTTP/1.1\r\nHost: b\r\nX-Filler: " + tooLong + "\r\n\r\n", 431, false},
    };
    for (const WireCase& c : cases) {
        SCOPED_TRACE(c.name);
        const auto socket = connectTo(server.port());
        ASSERT_TRUE(socket);
        socket->write(c.request);
        const HttpAnswer answer = readAnswer(*socket, c.request.startsWith("HEAD"));
        EXPECT_EQ(answer.status, c.status) << answer.head.toStdString();
        if (c.bodyless) {
            EXPECT_TRUE(answer.body.isEmpty()) << answer.body.toStdString();
        }
        // A second request on the same connection shows whether it went on; with a body the server did not read,
        // nothing after it on the connection is taken.
        socket->write("GET /board.css HTTP/1.1\r\nHost: b\r\n\r\n");
        const HttpAnswer next = readAnswer(*socket);
        EXPECT_EQ(next.status, c.keepsConnection ? 200 : 0) << next.head.toStdString();
    }
    // A host missing or malformed is answered as every other answer is: plain text, no sniffing, the page's policy.
    for (const QByteArray& request : {QByteArray("GET / HTTP/1.1\r\n\r\n"), QByteArray("GET / HTTP/1.1\r\nHost : b\r\n\r\n")}) {
        SCOPED_TRACE(request.toStdString());
        const HttpAnswer answer = exchange(server.port(), request);
        EXPECT_EQ(answer.status, 400);
        EXPECT_TRUE(answer.header("Content-Type").startsWith("text/plain")) << answer.head.toStdString();
        EXPECT_EQ(answer.header("X-Content-Type-Options"), "nosniff");
        EXPECT_FALSE(answer.header("Content-Security-Policy").isEmpty());
    }
}

// Every answer the server sends on `socket` until it closes the connection (or the wait is up), in order; `closed`
// when it did close.
std::vector<HttpAnswer> answersUntilClosed(QTcpSocket& socket, bool* closed)
{
    QByteArray data;
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < kAnswerWaitMs && socket.state() == QAbstractSocket::ConnectedState)
        if (socket.bytesAvailable() > 0 || socket.waitForReadyRead(100))
            data += socket.readAll();
    data += socket.readAll();
    *closed = socket.state() != QAbstractSocket::ConnectedState;
    std::vector<HttpAnswer> answers;
    while (!data.isEmpty()) {
        const qsizetype headEnd = data.indexOf("\r\n\r\n");
        if (headEnd < 0)
            break;
        HttpAnswer answer;
        answer.head = data.left(headEnd);
        answer.status = answer.head.mid(9, 3).toInt();
        const qsizetype length = answer.header("Content-Length").toLongLong();
        answer.body = data.mid(headEnd + 4, length);
        data.remove(0, headEnd + 4 + length);
        answers.push_back(answer);
    }
    return answers;
}

// A request refused for its form or its length, before any route sees it.
struct BadHeadCase
{
    const char* name;
    QByteArray request;
    int status;
    int before = 0; // the answer to a sound request sent ahead of it on the connection (0: none)
};

// Every request refused for its form or its length is answered as every other answer is, with its status, plain
// text, the fields every answer carries and the connection's end; a sound request ahead of it on the connection is
// answered first, and a head at the limit is taken.
TEST(HttpServerRefusals, AMalformedOrTooLongRequestIsAnsweredWithTheFieldsOfEveryAnswer)
{
    HttpServer server;
    server.routes().get("/", [](const HttpRequest&) { return HttpResponse::text(200, "home"); });
    server.routes().add({"POST", "/s/", true, 64, [](const HttpRequest& request) {
                             return HttpResponse::text(201, request.body);
                         }});
    ASSERT_TRUE(server.start(QHostAddress::LocalHost, 0));
    const qsizetype limit = static_cast<qsizetype>(server.limits().headBytes);
    const QByteArray sound = "GET / HTTP/1.1\r\nHost: b\r\n\r\n";
    const QByteArray fillerField = "GET / HTTP/1.1\r\nHost: b\r\nX-Filler: ";
    const QByteArray atTheLimit = fillerField + QByteArray(limit - fillerField.size() - 4, 'f') + "\r\n\r\n";
    ASSERT_EQ(atTheLimit.size(), limit);
    QByteArray manyFields;
    for (int i = 0; i <= RequestReader::kMostFields; ++i)
        manyFields += "X-F" + QByteArray::number(i) + ": v\r\n";
    const QByteArray chunked = "POST /s/k HTTP/1.1\r\nHost: b\r\nTransfer-Encoding: chunked\r\n\r\n";
    const auto withNul = [](const char* text) { return QByteArray(text).replace('#', '\0'); };
    const std::vector<BadHeadCase> cases{
        {"a request line of garbage", "GARBAGE\r\n\r\n", 400},
        {"a request line without a version", "GET /\r\n\r\n", 400},
        {"a request line of four parts", "GET / HTTP/1.1 x\r\nHost: b\r\n\r\n", 400},
        {"two spaces in the request line", "GET  / HTTP/1.1\r\nHost: b\r\n\r\n", 400},
        {"HTTP/2.0", "GET / HTTP/2.0\r\nHost: b\r\n\r\n", 505},
        {"HTTP/1.2", "GET / HTTP/1.2\r\nHost: b\r\n\r\n", 505},
        {"a version that is none", "GET / HTTP/one\r\nHost: b\r\n\r\n", 400},
        {"an address over the limit", "GET /" + QByteArray(limit, 'p') + " HTTP/1.1\r\nHost: b\r\n\r\n", 414},
        {"a head one byte over the limit", fillerField + QByteArray(limit - fillerField.size() - 3, 'f') + "\r\n\r\n",
         431},
        {"a head of 100 KB", fillerField + QByteArray(100 * 1024, 'f') + "\r\n\r\n", 431},
        {"more fields than are taken", "GET / HTTP/1.1\r\nHost: b\r\n" + manyFields + "\r\n", 431},
        {"a field without a colon", "GET / HTTP/1.1\r\nHost: b\r\nBroken field\r\n\r\n", 400},
        {"a field folded onto the line before", "GET / HTTP/1.1\r\nHost: b\r\nX-A: 1\r\n  2\r\n\r\n", 400},
        {"a carriage return alone ending a field", "GET / HTTP/1.1\r\nHost: b\rX-A: 1\r\n\r\n", 400},
        {"a carriage return alone in the request line", "GET /\r/ HTTP/1.1\r\nHost: b\r\n\r\n", 400},
        {"a NUL byte in a field", withNul("GET / HTTP/1.1\r\nHost: b\r\nX-A: a#b\r\n\r\n"), 400},
        {"a NUL byte in the path", withNul("GET /#/ HTTP/1.1\r\nHost: b\r\n\r\n"), 400},
        {"a length that is no number", "POST /s/k HTTP/1.1\r\nHost: b\r\nContent-Length: 4x\r\n\r\nabcd", 400},
        {"a transfer coding not taken", "POST /s/k HTTP/1.1\r\nHost: b\r\nTransfer-Encoding: gzip\r\n\r\n", 501},
        {"a chunk size that is no number", chunked + "zz\r\nabc\r\n0\r\n\r\n", 400},
        {"a chunk longer than its size", chunked + "3\r\nabcdef\r\n0\r\n\r\n", 400},
        {"a bad request behind a sound one", sound + "GET / HTTP/1.2\r\nHost: b\r\n\r\n", 505, 200},
        {"a field without a colon behind a sound one", sound + "GET / HTTP/1.1\r\nHost b\r\n\r\n", 400, 200},
        {"a bad request behind a body",
         "POST /s/k HTTP/1.1\r\nHost: b\r\nContent-Length: 3\r\n\r\nabcGET / HTTP/9.9\r\nHost: b\r\n\r\n", 505, 201},
    };
    // The answers to `request` sent on a connection of its own: `before` (if any), then the refusal and the end.
    const auto expectRefusal = [&](QTcpSocket& socket, int status, int before) {
        bool closed = false;
        const std::vector<HttpAnswer> answers = answersUntilClosed(socket, &closed);
        ASSERT_EQ(answers.size(), before != 0 ? 2u : 1u);
        if (before != 0) {
            EXPECT_EQ(answers.front().status, before);
        }
        const HttpAnswer& answer = answers.back();
        EXPECT_EQ(answer.status, status) << answer.head.toStdString();
        EXPECT_TRUE(answer.header("Content-Type").startsWith("text/plain")) << answer.head.toStdString();
        for (const auto& [name, value] : commonAnswerFields())
            EXPECT_EQ(answer.header(name), value) << name.toStdString();
        EXPECT_EQ(answer.header("Connection").toLower(), "close");
        EXPECT_TRUE(closed) << "nothing after a refused request can be trusted";
    };
    for (const BadHeadCase& c : cases) {
        SCOPED_TRACE(c.name);
        const auto socket = connectTo(server.port());
        ASSERT_TRUE(socket);
        socket->write(c.request);
        expectRefusal(*socket, c.status, c.before);
    }
    // A bad request sent on a kept connection after the answer to the one before it.
    {
        const auto socket = connectTo(server.port());
        ASSERT_TRUE(socket);
        socket->write(sound);
        EXPECT_EQ(readAnswer(*socket).status, 200);
        socket->write("GET / HTTP/2.0\r\nHost: b\r\n\r\n");
        expectRefusal(*socket, 505, 0);
    }
    // A head sent a byte at a time is read as one, and a head at the limit is taken.
    {
        const auto socket = connectTo(server.port());
        ASSERT_TRUE(socket);
        for (const char byte : sound) {
            socket->write(&byte, 1);
            socket->waitForBytesWritten(1000);
        }
        EXPECT_EQ(readAnswer(*socket).body, "home\n");
    }
    EXPECT_EQ(exchange(server.port(), atTheLimit).status, 200);
    // A chunked body whose lines end in a line feed alone is read as one ended as the protocol ends it.
    const HttpAnswer lineFeeds = exchange(server.port(), "POST /s/k HTTP/1.1\r\nHost: b\r\nTransfer-Encoding: chunked\r\n"
                                                         "Connection: close\r\n\r\n3\nabc\n2\r\nde\n0\n\n");
    EXPECT_EQ(lineFeeds.status, 201);
    EXPECT_EQ(lineFeeds.body, "abcde\n");
}

// The table other features add their routes to: a prefix route reads a bounded body and the client's address, an
// exact path wins over a prefix, a path known under another method is 405 with the methods it takes.
TEST(HttpServerRoutes, HandARequestWithItsBodyAndAddressToItsRouteAndBoundTheBody)
{
    HttpServer server;
    server.routes().add({"POST", "/s/", true, 64, [](const HttpRequest& request) {
                             return HttpResponse{201, "text/plain", request.path + '|' + request.body + '|'
                                                                        + request.header("content-type") + '|'
                                                                        + request.peer.toString().toLatin1(),
                                                 {{"X-Seen", "yes"}}};
                         }});
    server.routes().get("/s/", [](const HttpRequest&) { return HttpResponse::text(200, "the list"); });
    server.routes().get("/s/fixed", [](const HttpRequest&) { return HttpResponse::text(200, "exact"); });
    ASSERT_TRUE(server.start(QHostAddress::LocalHost, 0));
    // Added while it runs.
    server.routes().get("/later", [](const HttpRequest&) { return HttpResponse::text(200, "later"); });
    const quint16 port = server.port();

    const HttpAnswer posted = exchange(port, "POST /s/k3y/hole HTTP/1.1\r\nHost: b\r\nContent-Type: application/json"
                                             "\r\nContent-Length: 12\r\nConnection: close\r\n\r\n{\"hole\":  4}");
    EXPECT_EQ(posted.status, 201);
    EXPECT_EQ(posted.body, "/s/k3y/hole|{\"hole\":  4}|application/json|127.0.0.1");
    EXPECT_EQ(posted.header("X-Seen"), "yes");
    EXPECT_EQ(posted.header("X-Content-Type-Options"), "nosniff") << "every answer carries the common fields";

    const HttpAnswer chunked = exchange(port, "POST /s/k HTTP/1.1\r\nHost: b\r\nTransfer-Encoding: chunked\r\n"
                                              "Connection: close\r\n\r\n3\r\nabc\r\n2\r\nde\r\n0\r\n\r\n");
    EXPECT_EQ(chunked.status, 201);
    EXPECT_TRUE(chunked.body.startsWith("/s/k|abcde|"));

    const QByteArray big(65, 'x');
    const HttpAnswer tooBig = exchange(port, "POST /s/k HTTP/1.1\r\nHost: b\r\nContent-Length: 65\r\n\r\n" + big);
    EXPECT_EQ(tooBig.status, 413);
    EXPECT_TRUE(tooBig.closed);
    const HttpAnswer tooBigChunked = exchange(
        port, "POST /s/k HTTP/1.1\r\nHost: b\r\nTransfer-Encoding: chunked\r\n\r\n41\r\n" + big + "\r\n0\r\n\r\n");
    EXPECT_NE(tooBigChunked.status, 201) << "a chunked body past the bound never reaches the route";

    EXPECT_EQ(get(port, "/s/fixed").body, "exact\n");
    EXPECT_EQ(get(port, "/s/").body, "the list\n");
    EXPECT_EQ(get(port, "/later").status, 200);
    const HttpAnswer wrongMethod = get(port, "/s/other");
    EXPECT_EQ(wrongMethod.status, 405);
    EXPECT_EQ(wrongMethod.header("Allow"), "POST");
    EXPECT_EQ(exchange(port, "DELETE /s/ HTTP/1.1\r\nHost: b\r\nConnection: close\r\n\r\n").header("Allow"),
              "GET, HEAD");
    EXPECT_EQ(get(port, "/t/").status, 404);
}

struct AnswerCase
{
    QByteArray path;
    int status;
    QByteArray type = {};
    QByteArray extra = {};
};

TEST(BoardWebServerAnswers, ServesItsFourResourcesFromMemoryAndNothingElse)
{
    BoardWebServer server;
    QString error;
    ASSERT_TRUE(server.start(QHostAddress::LocalHost, 0, &error)) << error.toStdString();
    ASSERT_NE(server.port(), 0);
    EXPECT_EQ(get(server.port(), "/board.json").status, 503) << "no board published yet";

    const auto board = BoardSnapshot::of(3, R"({"version":3,"pages":[]})");
    server.publish(board);
    const std::vector<AnswerCase> cases{
        {"/", 200, "text/html"},
        {"/index.html", 200, "text/html"},
        {"/board.js", 200, "text/javascript"},
        {"/board.css", 200, "text/css"},
        {"/board.json", 200, "application/json"},
        {"/board.json?since=2", 200, "application/json"},
        {"/board.json", 304, {}, "If-None-Match: " + board->etag() + "\r\n"},
        {"/board.json", 200, "application/json", "If-None-Match: \"3\"\r\n"},
        {"/../../etc/passwd", 404},
        {"/%2e%2e/%2e%2e/etc/passwd", 404},
        {"/board.json/../index.html", 404},
        {"/web/board.js", 404},
        {"/pinvale.ini", 404},
        {"/db/VORL.gdb", 404},
    };
    for (const AnswerCase& c : cases) {
        SCOPED_TRACE(c.path.toStdString() + " " + c.extra.toStdString());
        const HttpAnswer answer = get(server.port(), c.path, c.extra);
        EXPECT_EQ(answer.status, c.status);
        if (!c.type.isEmpty()) {
            EXPECT_TRUE(answer.header("Content-Type").startsWith(c.type)) << answer.head.toStdString();
        }
        EXPECT_TRUE(answer.header("Set-Cookie").isEmpty()) << "the board keeps nothing of a client";
        EXPECT_EQ(answer.header("X-Content-Type-Options"), "nosniff");
        EXPECT_FALSE(answer.header("Content-Security-Policy").isEmpty());
        if (c.status == 200 && c.path.startsWith("/board.json")) {
            EXPECT_EQ(answer.body, board->json);
            EXPECT_EQ(answer.header("ETag"), board->etag());
        }
        if (c.status == 304) {
            EXPECT_TRUE(answer.body.isEmpty());
        }
    }
    EXPECT_TRUE(get(server.port(), "/").body.contains("/board.js")) << "the page is the program's own";

    // Requests one after the other on one connection are answered in turn.
    const auto socket = connectTo(server.port());
    ASSERT_TRUE(socket);
    socket->write("GET /board.css HTTP/1.1\r\nHost: b\r\n\r\n");
    EXPECT_EQ(readAnswer(*socket).status, 200);
    socket->write("GET /board.json HTTP/1.1\r\nHost: b\r\n\r\n");
    const HttpAnswer second = readAnswer(*socket);
    EXPECT_EQ(second.status, 200);
    EXPECT_EQ(second.body, board->json);
}

// A page's tag names the run and the board it holds: the board of another run, or another board under the same
// number, is never taken for the one the page has.
TEST(BoardWebServerAnswers, TheTagFollowsTheBoardsContentNotItsNumber)
{
    EXPECT_EQ(BoardSnapshot::of(1, "{\"a\":1}")->etag(), BoardSnapshot::of(9, "{\"a\":1}")->etag());
    EXPECT_NE(BoardSnapshot::of(1, "{\"a\":1}")->etag(), BoardSnapshot::of(1, "{\"a\":2}")->etag());
    EXPECT_TRUE(BoardSnapshot::of(1, "{}")->etag().contains(runTag()));
}

TEST(BoardWebServerAnswers, APortInUseIsToldAndNothingRuns)
{
    BoardWebServer first;
    ASSERT_TRUE(first.start(QHostAddress::LocalHost, 0));
    BoardWebServer second;
    QString error;
    EXPECT_FALSE(second.start(QHostAddress::LocalHost, first.port(), &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_FALSE(second.running());
}

// The service over a small field of the posting benchmarks, served on a free port of the loopback.
class BadRequests : public ::testing::Test
{
protected:
    void SetUp() override
    {
        QString error;
        ASSERT_TRUE(buildWebBoardField(db, &error, 16)) << error.toStdString();
        service = std::make_unique<BoardWebService>(db.dm(), settings);
        service->follow(webBoardChoices(), board::BoardLook{});
        WebServing serving;
        serving.bind = QHostAddress::LocalHost;
        serving.port = 0;
        ASSERT_TRUE(service->start(serving, &error)) << error.toStdString();
        ASSERT_EQ(get(service->port(), "/board.json").status, 200);
    }

    TestDatabase db;
    SettingsFields settings;
    std::unique_ptr<BoardWebService> service;
};

TEST_F(BadRequests, AreRefusedOrDroppedWhileTheBoardIsStillAnsweredAndNothingIsWritten)
{
    const quint16 port = service->port();
    const std::optional<QString> markerBefore = changeMarker(db.dm(), webBoardChoices().item.key);
    ASSERT_TRUE(markerBefore);
    const quint64 versionBefore = service->version();

    const QByteArray longPath(static_cast<qsizetype>(HttpLimits{}.headBytes) + 1, 'x');
    const HttpAnswer longUrl = exchange(port, "GET /" + longPath + " HTTP/1.1\r\nHost: b\r\n\r\n");
    EXPECT_EQ(longUrl.status, 414);
    EXPECT_TRUE(longUrl.closed);
    for (const QByteArray& path : {QByteArray("/../../../../etc/passwd"), QByteArray("/board.json/../../pinvale.ini"),
                                   QByteArray("/..%2f..%2fdb%2fVORL.gdb"),
                                   QByteArray("/%2e%2e/%2e%2e/pinvale.ini"), QByteArray("/s/%2e%2e/hole")}) {
        SCOPED_TRACE(path.toStdString());
        EXPECT_EQ(get(port, path).status, 404);
    }
    for (const QByteArray& method : {QByteArray("POST"), QByteArray("PUT"), QByteArray("DELETE")}) {
        SCOPED_TRACE(method.toStdString());
        const HttpAnswer write = exchange(port, method + " /board.json HTTP/1.1\r\nHost: b\r\nContent-Type: "
                                                         "application/json\r\nContent-Length: 16\r\n\r\n"
                                                         "{\"purse\":999999}");
        EXPECT_EQ(write.status, 405);
        EXPECT_TRUE(write.closed) << "a body is never read";
    }
    const auto garbage = connectTo(port);
    ASSERT_TRUE(garbage);
    garbage->write("GARBAGE\r\n\r\n");
    EXPECT_EQ(readAnswer(*garbage).status, 400) << "no request line";
    EXPECT_TRUE(garbage->state() == QAbstractSocket::UnconnectedState
                || garbage->waitForDisconnected(kIdleDropWaitMs));

    // Half a head, and 500 connections from many machines that send nothing: the board is answered meanwhile,
    // and all of them are dropped once their time is up.
    const auto half = connectTo(port);
    ASSERT_TRUE(half);
    half->write("GET /board.json HTTP/1.1\r\nHost: b\r\n");
    half->waitForBytesWritten(1000);
    std::vector<std::unique_ptr<RawClient>> idle;
    for (int i = 0; i < 500; ++i) {
        const QByteArray from = "127.0.3." + QByteArray::number(1 + i % 25);
        idle.push_back(std::make_unique<RawClient>(from.constData(), port));
        ASSERT_TRUE(idle.back()->connected()) << "connection " << i;
    }
    const HttpAnswer during = get(port, "/board.json");
    EXPECT_EQ(during.status, 200);
    EXPECT_FALSE(during.body.isEmpty());
    EXPECT_TRUE(half->waitForDisconnected(kIdleDropWaitMs)) << "half a head is dropped";
    QElapsedTimer clock;
    clock.start();
    int dropped = 0;
    while (dropped < 500 && clock.elapsed() < kIdleDropWaitMs) {
        QThread::msleep(50);
        dropped = static_cast<int>(std::count_if(idle.begin(), idle.end(),
                                                 [](const auto& client) { return client->closedByServer(); }));
    }
    EXPECT_EQ(dropped, 500);
    EXPECT_EQ(get(port, "/").status, 200);

    ASSERT_TRUE(service->refresh());
    EXPECT_EQ(service->version(), versionBefore) << "the board did not change";
    EXPECT_EQ(changeMarker(db.dm(), webBoardChoices().item.key), markerBefore) << "nothing was written";
}

// A board of a big field's size, so that each answer is large.
std::shared_ptr<BoardSnapshot> bigBoard()
{
    QByteArray json = R"({"version":1,"pages":[{"rows":[)";
    for (int i = 0; i < 400; ++i)
        json += R"({"kind":"player","cells":["T12","A long player name","$1,234.56"]},)";
    json += R"({}]}]})";
    return BoardSnapshot::of(1, json);
}

// The longest the test goes on sending to a server that stopped reading, and how long the server must take nothing
// for the test to know it stopped.
constexpr int kPipelineSendMs = 20000;
constexpr int kServerStalledMs = 2000;

TEST(HostileClients, OneThatPipelinesRequestsAndNeverReadsCostsTheProgramLittleMemory)
{
    BoardWebServer server;
    ASSERT_TRUE(server.start(QHostAddress::LocalHost, 0));
    server.publish(bigBoard());
    ASSERT_EQ(get(server.port(), "/board.json").status, 200);
    const qint64 before = residentBytes();

    QByteArray burst;
    while (burst.size() < 64 * 1024)
        burst += "GET /board.json HTTP/1.1\r\nHost: board\r\n\r\n";
    qint64 sent = 0, grew = 0;
    {
        RawClient greedy("127.0.0.1", server.port());
        ASSERT_TRUE(greedy.connected());
        fcntl(greedy.fd(), F_SETFL, fcntl(greedy.fd(), F_GETFL) | O_NONBLOCK);
        QElapsedTimer clock;
        clock.start();
        QElapsedTimer stalled;
        stalled.start();
        // 37 MB of requests, or until the server has taken nothing for a while: it reads no further than it can
        // answer.
        while (sent < 37 * 1024 * 1024 && clock.elapsed() < kPipelineSendMs && !stalled.hasExpired(kServerStalledMs)) {
            const ssize_t n = ::send(greedy.fd(), burst.constData(), static_cast<size_t>(burst.size()), MSG_NOSIGNAL);
            if (n > 0) {
                sent += n;
                stalled.restart();
            } else {
                QThread::msleep(10);
            }
        }
        grew = residentBytes() - before;
        EXPECT_EQ(get(server.port(), "/board.json").status, 200) << "other phones are answered meanwhile";
    }
    EXPECT_LT(grew, 64LL * 1024 * 1024) << "after " << sent << " bytes of requests";
    EXPECT_LT(residentBytes() - before, 64LL * 1024 * 1024) << "after the client left";
    EXPECT_EQ(get(server.port(), "/board.json").status, 200);
}

// Trickling clients come from this many addresses, within each address's limit.
constexpr int kTrickleAddresses = 50;
constexpr int kTricklers = 1000;
constexpr int kTrickleGapMs = 3000;

TEST(HostileClients, AThousandTricklingRequestsAByteAtATimeLeaveRoomForTheNextPhone)
{
    BoardWebServer server;
    ASSERT_TRUE(server.start(QHostAddress::Any, 0));
    server.publish(bigBoard());
    std::vector<std::unique_ptr<RawClient>> tricklers;
    for (int i = 0; i < kTricklers; ++i) {
        const QByteArray from = "127.0.1." + QByteArray::number(1 + i % kTrickleAddresses);
        tricklers.push_back(std::make_unique<RawClient>(from.constData(), server.port()));
        ASSERT_TRUE(tricklers.back()->connected()) << "connection " << i;
    }
    const QByteArray request = "GET /board.json HTTP/1.1\r\nHost: board\r\n";
    // Past the server's idle limit twice, a byte every three seconds from each.
    const int rounds = 2 + static_cast<int>(server.limits().idleSeconds) * 1000 / kTrickleGapMs;
    for (int round = 0; round < rounds; ++round) {
        SCOPED_TRACE(round);
        int open = 0;
        for (const auto& client : tricklers)
            open += client->send(request.mid(round, 1)) && !client->closedByServer() ? 1 : 0;
        EXPECT_GT(open, 0);
        const HttpAnswer phone = get(server.port(), "/board.json");
        EXPECT_EQ(phone.status, 200) << "a new phone is answered while " << open << " trickle";
        EXPECT_EQ(phone.body, server.latest()->json);
        QThread::msleep(kTrickleGapMs);
    }
}

// The open files the test may use, raised to what the system allows.
rlim_t openFilesAllowed()
{
    rlimit files{};
    getrlimit(RLIMIT_NOFILE, &files);
    files.rlim_cur = files.rlim_max;
    setrlimit(RLIMIT_NOFILE, &files);
    getrlimit(RLIMIT_NOFILE, &files);
    return files.rlim_cur;
}

// A crowd of guests sending requests a byte every three seconds from many addresses, each within its address's
// limit and more of them than the server holds.
constexpr int kCrowd = 5000;
constexpr int kCrowdAddresses = 200;

TEST(HostileClients, ACrowdTricklingFromManyAddressesNeverShutsOutTheNextPhoneAndIsDroppedAtItsDeadline)
{
    BoardWebServer server;
    ASSERT_TRUE(server.start(QHostAddress::Any, 0));
    server.publish(bigBoard());
    const HttpLimits limits = server.limits();
    // The server's connections and the crowd's ends are both files of this process.
    const rlim_t files = openFilesAllowed();
    const int crowd = static_cast<int>(std::min<rlim_t>(kCrowd, files > limits.connections + 512
                                                                    ? files - limits.connections - 512
                                                                    : 0));
    ASSERT_GT(crowd, static_cast<int>(limits.connections) / 2) << "open files allowed: " << files;
    std::vector<std::unique_ptr<RawClient>> tricklers;
    for (int i = 0; i < crowd; ++i) {
        const QByteArray from = "127.0.4." + QByteArray::number(1 + i % kCrowdAddresses);
        tricklers.push_back(std::make_unique<RawClient>(from.constData(), server.port()));
        ASSERT_TRUE(tricklers.back()->connected()) << "connection " << i;
        tricklers.back()->send("G");
    }
    const QByteArray request = "GET /board.json HTTP/1.1\r\nHost: board\r\n";
    // Until the deadline of a request has passed for every one of them, a byte every three seconds from each.
    const int rounds = 1 + static_cast<int>(limits.requestSeconds) * 1000 / kTrickleGapMs;
    for (int round = 1; round <= rounds; ++round) {
        SCOPED_TRACE(round);
        int open = 0;
        for (const auto& client : tricklers)
            open += !client->closedByServer() && client->send(request.mid(round, 1)) ? 1 : 0;
        EXPECT_LE(open, static_cast<int>(limits.connections));
        const auto phone = connectTo(server.port(), QHostAddress(QStringLiteral("127.0.9.1")));
        ASSERT_TRUE(phone);
        phone->write("GET /board.json HTTP/1.1\r\nHost: board\r\nConnection: close\r\n\r\n");
        const HttpAnswer answer = readAnswer(*phone);
        EXPECT_EQ(answer.status, 200) << "a new phone is answered while " << open << " trickle";
        EXPECT_EQ(answer.body, server.latest()->json);
        QThread::msleep(kTrickleGapMs);
    }
    QElapsedTimer clock;
    clock.start();
    int dropped = 0;
    while (dropped < crowd && clock.elapsed() < kIdleDropWaitMs) {
        dropped = static_cast<int>(std::count_if(tricklers.begin(), tricklers.end(),
                                                 [](const auto& client) { return client->closedByServer(); }));
        QThread::msleep(100);
    }
    EXPECT_EQ(dropped, crowd) << "every request past its deadline is dropped";
}

// A crowd of guests that come back as soon as they are dropped, each sending the first byte of a request and no
// more, from many addresses, each within its address's limit and more of them than the server holds: the server is
// full of them all the time, and every new phone is answered meanwhile. (The door refused a new client whenever
// the crowd had filled it, before the library could drop the guests that waited longest.)
TEST(HostileClients, ACrowdComingBackAsSoonAsItIsDroppedNeverShutsOutTheNextPhone)
{
    HttpLimits limits;
    limits.connections = 400;
    limits.roomForWhole = 100;
    BoardWebServer server(limits);
    ASSERT_TRUE(server.start(QHostAddress::Any, 0));
    server.publish(bigBoard());
    constexpr int kComingBack = 800;
    constexpr int kComingBackAddresses = 40;
    constexpr int kPhones = 60;
    ASSERT_GT(openFilesAllowed(), rlim_t(kComingBack + 4 * limits.connections + 512));
    std::atomic<bool> phonesDone{false};
    std::atomic<int> cameBack{0};
    std::thread crowd([&] {
        std::vector<std::unique_ptr<RawClient>> guests(kComingBack);
        while (!phonesDone) {
            for (int i = 0; i < kComingBack && !phonesDone; ++i) {
                if (guests[i] && !guests[i]->closedByServer())
                    continue;
                const QByteArray from = "127.0.5." + QByteArray::number(1 + i % kComingBackAddresses);
                cameBack += guests[i] ? 1 : 0;
                guests[i] = std::make_unique<RawClient>(from.constData(), server.port());
                guests[i]->send("G");
            }
            QThread::msleep(1);
        }
    });
    std::vector<int> answers;
    for (int i = 0; i < kPhones; ++i) {
        const auto phone = connectTo(server.port(), QHostAddress(QStringLiteral("127.0.9.%1").arg(1 + i)));
        if (!phone) {
            answers.push_back(-1);
            continue;
        }
        phone->write("GET /board.json HTTP/1.1\r\nHost: board\r\nConnection: close\r\n\r\n");
        answers.push_back(readAnswer(*phone).status);
        QThread::msleep(50);
    }
    phonesDone = true;
    crowd.join();
    EXPECT_GT(cameBack.load(), 0) << "the crowd was dropped and came back";
    QStringList refused;
    for (int i = 0; i < kPhones; ++i)
        if (answers[i] != 200)
            refused << QStringLiteral("phone %1: %2").arg(i + 1).arg(answers[i] < 0 ? QStringLiteral("no connection")
                                                                  : answers[i] == 0 ? QStringLiteral("no answer")
                                                                                    : QString::number(answers[i]));
    EXPECT_TRUE(refused.isEmpty()) << refused.join(QStringLiteral(", ")).toStdString();
}

// The server listens on every address by default, IPv4 and IPv6, and counts a client by the network one machine
// is given: an IPv6 address by its /64, an IPv4 address whole.
TEST(HostileClients, EveryAddressIsListenedOnAndAnIPv6ClientCountsByItsNetwork)
{
    BoardWebServer server;
    ASSERT_TRUE(server.start(WebServing{}.bind, 0));
    server.publish(bigBoard());
    for (const QHostAddress& to : {QHostAddress(QHostAddress::LocalHost), QHostAddress(QHostAddress::LocalHostIPv6)}) {
        SCOPED_TRACE(to.toString().toStdString());
        QTcpSocket socket;
        socket.connectToHost(to, server.port());
        ASSERT_TRUE(socket.waitForConnected(kAnswerWaitMs));
        socket.write("GET /board.json HTTP/1.1\r\nHost: board\r\nConnection: close\r\n\r\n");
        EXPECT_EQ(readAnswer(socket).status, 200);
    }
    struct Share
    {
        const char* a;
        const char* b;
        bool same;
    };
    const std::vector<Share> shares{
        {"2001:db8:1:2::1", "2001:db8:1:2:ffff:ffff:ffff:9", true},
        {"2001:db8:1:2::1", "2001:db8:1:3::1", false},
        {"127.0.0.1", "::ffff:127.0.0.1", true},
        {"127.0.0.1", "127.0.0.2", false},
        {"::ffff:10.0.0.1", "::ffff:10.0.0.2", false},
    };
    for (const Share& share : shares) {
        SCOPED_TRACE(std::string(share.a) + " " + share.b);
        EXPECT_EQ(addressShare(QHostAddress(QString::fromLatin1(share.a)))
                      == addressShare(QHostAddress(QString::fromLatin1(share.b))),
                  share.same);
    }
}

// The longest the test waits for the server to turn away connections over an address's limit.
constexpr int kRefusalWaitMs = 5000;

TEST(HostileClients, OneAddressHoldsNoMoreThanItsShareOfTheConnections)
{
    BoardWebServer server;
    ASSERT_TRUE(server.start(QHostAddress::Any, 0));
    server.publish(bigBoard());
    const int limit = static_cast<int>(server.limits().perAddress);
    std::vector<std::unique_ptr<RawClient>> guest;
    for (int i = 0; i < limit + 8; ++i) {
        guest.push_back(std::make_unique<RawClient>("127.0.2.1", server.port()));
        ASSERT_TRUE(guest.back()->connected());
    }
    QElapsedTimer clock;
    clock.start();
    int closed = 0;
    while (closed < 8 && clock.elapsed() < kRefusalWaitMs) {
        QThread::msleep(20);
        closed = 0;
        for (const auto& client : guest)
            closed += client->closedByServer() ? 1 : 0;
    }
    EXPECT_EQ(closed, 8) << "the connections past the limit are closed, the others held";
    EXPECT_EQ(get(server.port(), "/board.json").status, 200) << "another address is answered";
}

} // namespace
} // namespace pinvale::web

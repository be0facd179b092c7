// The board's web server: what it reads of a request, what it answers, and the requests of a hostile or broken
// client on an open network, which it refuses or drops while it goes on answering and writes nothing.
#include "output/web/BoardWebService.h"
#include "output/web/HttpRequestHead.h"
#include "tests/output/web/HttpExchange.h"
#include "tests/output/web/WebBoardField.h"

#include "core/database/SettingsRow.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace pinvale::web {
namespace {

using namespace pinvale::test;

struct HeadCase
{
    const char* name;
    QByteArray request;
    HttpRequestHead::State state;
    QByteArray method = {}, path = {};
    bool keepAlive = false, hasBody = false;
    QByteArray ifNoneMatch = {};
};

TEST(RequestHead, ReadsTheRequestLineAndTheFieldsTheServerActsOn)
{
    using State = HttpRequestHead::State;
    const std::vector<HeadCase> cases{
        {"HTTP/1.1 keeps the connection", "GET / HTTP/1.1\r\nHost: board\r\n\r\n", State::Complete, "GET", "/", true},
        {"the query is no part of the path", "GET /board.json?since=4 HTTP/1.0\r\n\r\n", State::Complete, "GET",
         "/board.json", false},
        {"Connection: close", "GET / HTTP/1.1\r\nconnection: Close\r\n\r\n", State::Complete, "GET", "/", false},
        {"HTTP/1.0 asking to keep it", "GET / HTTP/1.0\r\nConnection: keep-alive\r\n\r\n", State::Complete, "GET",
         "/", true},
        {"a body announced", "POST /board.json HTTP/1.1\r\nContent-Length: 5\r\n\r\nhello", State::Complete, "POST",
         "/board.json", true, true},
        {"a chunked body", "PUT / HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n", State::Complete, "PUT", "/", true,
         true},
        {"the tag of the board held", "GET /board.json HTTP/1.1\r\nIf-None-Match: \"7\"\r\n\r\n", State::Complete,
         "GET", "/board.json", true, false, "\"7\""},
        {"half a head", "GET / HTTP/1.1\r\nHost: board\r\n", State::Incomplete},
        {"another protocol", "GET / HTTP/2.0\r\n\r\n", State::Malformed},
        {"a method in small letters", "get / HTTP/1.1\r\n\r\n", State::Malformed},
        {"a target that is no path", "GET board.json HTTP/1.1\r\n\r\n", State::Malformed},
        {"a field without a colon", "GET / HTTP/1.1\r\nBroken field\r\n\r\n", State::Malformed},
        {"a negative length", "POST / HTTP/1.1\r\nContent-Length: -4\r\n\r\n", State::Malformed},
        {"a head over the limit, unfinished", "GET /" + QByteArray(kMaxRequestBytes, 'a'), State::Malformed},
        {"a head over the limit, finished",
         "GET / HTTP/1.1\r\nX-Filler: " + QByteArray(kMaxRequestBytes, 'a') + "\r\n\r\n", State::Malformed},
    };
    for (const HeadCase& c : cases) {
        SCOPED_TRACE(c.name);
        const HttpRequestHead head = parseRequestHead(c.request);
        EXPECT_EQ(head.state, c.state);
        if (c.state != State::Complete)
            continue;
        EXPECT_EQ(head.method, c.method);
        EXPECT_EQ(head.path, c.path);
        EXPECT_EQ(head.keepAlive, c.keepAlive);
        EXPECT_EQ(head.hasBody, c.hasBody);
        EXPECT_EQ(head.ifNoneMatch, c.ifNoneMatch);
    }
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

    auto board = std::make_shared<BoardSnapshot>();
    board->version = 3;
    board->json = R"({"version":3,"pages":[]})";
    server.publish(board);
    const std::vector<AnswerCase> cases{
        {"/", 200, "text/html"},
        {"/index.html", 200, "text/html"},
        {"/board.js", 200, "text/javascript"},
        {"/board.css", 200, "text/css"},
        {"/board.json", 200, "application/json"},
        {"/board.json?since=2", 200, "application/json"},
        {"/board.json", 304, {}, "If-None-Match: \"3\"\r\n"},
        {"/board.json", 200, "application/json", "If-None-Match: \"2\"\r\n"},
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
            EXPECT_EQ(answer.header("ETag"), "\"3\"");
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

    const HttpAnswer longUrl = exchange(port, "GET /" + QByteArray(10000, 'x') + " HTTP/1.1\r\nHost: b\r\n\r\n");
    EXPECT_EQ(longUrl.status, 431);
    EXPECT_TRUE(longUrl.closed);
    for (const QByteArray& path : {QByteArray("/../../../../etc/passwd"), QByteArray("/board.json/../../pinvale.ini"),
                                   QByteArray("/..%2f..%2fdb%2fVORL.gdb")}) {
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
    EXPECT_EQ(exchange(port, "GARBAGE\r\n\r\n").status, 400);

    // Half a head, and 500 connections that send nothing: the board is answered meanwhile, and all of them are
    // dropped once their time is up.
    const auto half = connectTo(port);
    ASSERT_TRUE(half);
    half->write("GET /board.json HTTP/1.1\r\nHost: b\r\n");
    half->waitForBytesWritten(1000);
    std::vector<std::unique_ptr<QTcpSocket>> idle;
    for (int i = 0; i < 500; ++i) {
        auto socket = connectTo(port);
        ASSERT_TRUE(socket) << "connection " << i;
        idle.push_back(std::move(socket));
    }
    const HttpAnswer during = get(port, "/board.json");
    EXPECT_EQ(during.status, 200);
    EXPECT_FALSE(during.body.isEmpty());
    EXPECT_TRUE(half->waitForDisconnected(kRequestDeadlineMs + 5000)) << "half a head is dropped";
    int dropped = 0;
    for (const auto& socket : idle)
        if (socket->state() == QAbstractSocket::UnconnectedState || socket->waitForDisconnected(3000))
            ++dropped;
    EXPECT_EQ(dropped, 500);
    EXPECT_EQ(get(port, "/").status, 200);

    ASSERT_TRUE(service->refresh());
    EXPECT_EQ(service->version(), versionBefore) << "the board did not change";
    EXPECT_EQ(changeMarker(db.dm(), webBoardChoices().item.key), markerBefore) << "nothing was written";
}

} // namespace
} // namespace pinvale::web

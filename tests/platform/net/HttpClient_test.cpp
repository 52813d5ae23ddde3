// HTTP transport against a loopback peer: bodies byte for byte, the headers sent, raw URLs and failures.
#include "platform/net/HttpClient.h"

#include "platform/text/Gbk.h"
#include "tests/support/HttpPeer.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <thread>
#include <utility>

namespace {

using net::HttpClient;
using net::HttpError;
using testsupport::HttpPeer;
using testsupport::PeerReply;
using testsupport::PeerRequest;

// Bytes derived from the index, so a dropped, repeated or shifted byte changes the comparison.
QByteArray binary(int n) {
    QByteArray b(n, Qt::Uninitialized);
    for (int i = 0; i < n; ++i) b[i] = static_cast<char>((static_cast<unsigned>(i) * 7919u) >> 3);
    return b;
}

TEST(HttpClient, PostsAndReceivesBodiesByteForByte) {
    HttpPeer peer;
    // The peer sends back the body reversed, so the check also catches bytes out of order, not
    // only missing ones.
    peer.setHandler([](const PeerRequest& r) {
        QByteArray reversed = r.body;
        std::reverse(reversed.begin(), reversed.end());
        return PeerReply{200, reversed};
    });
    HttpClient http;
    // The sizes are an empty body, a single byte, and a body of over 3 MiB with an uneven tail.
    for (int n : {0, 1, 3 * 1024 * 1024 + 17}) {
        QByteArray body = binary(n);
        // A leading NUL shows the body is not handled as a C string.
        if (n) body[0] = '\0';
        QByteArray expected = body;
        std::reverse(expected.begin(), expected.end());
        EXPECT_EQ(http.post(peer.baseUrl() + "/ro?do=opensql", body), expected) << n;
    }
    const auto reqs = peer.requests();
    ASSERT_EQ(reqs.size(), 3u);
    EXPECT_EQ(reqs[0].method, "POST");
    EXPECT_EQ(reqs[0].body.size(), 0);
    EXPECT_EQ(reqs[2].body.size(), 3 * 1024 * 1024 + 17);
}

// Three requests: a large post, a get, and a post after setNoCache, each checked for the exact set
// of header names.
TEST(HttpClient, SendsOnlyTheDocumentedHeaders) {
    HttpPeer peer;
    HttpClient http;
    http.post(peer.baseUrl() + "/x", QByteArray(2 * 1024 * 1024, 'a'));  // large enough that some clients would send Expect
    http.get(peer.baseUrl() + "/x?getMyIP=1");
    http.setNoCache(true);
    http.post(peer.baseUrl() + "/x", "b");

    const auto reqs = peer.requests();
    ASSERT_EQ(reqs.size(), 3u);
    auto names = [](const PeerRequest& r) {
        std::vector<std::string> out;
        for (const auto& [k, v] : r.headers) out.push_back(k);
        return out;
    };
    using V = std::vector<std::string>;
    // Even at 2 MiB the post carries no Expect header, only the ones listed.
    EXPECT_EQ(names(reqs[0]), (V{"accept", "content-length", "content-type", "host"}));
    EXPECT_EQ(reqs[0].headers.find("content-type")->second, "application/octet-stream");
    EXPECT_EQ(reqs[1].method, "GET");
    // A GET sends no content headers.
    EXPECT_EQ(names(reqs[1]), (V{"accept", "host"}));
    EXPECT_EQ(names(reqs[2]), (V{"accept", "cache-control", "content-length", "content-type", "host", "pragma"}));
    EXPECT_EQ(reqs[2].headers.find("pragma")->second, "no-cache");
}

// The URL goes out as GBK bytes: the Chinese name is sent raw, backslashes stay, and "/../" is not
// collapsed.
TEST(HttpClient, SendsTheUrlAsGbkBytesWithoutEncoding) {
    HttpPeer peer;
    HttpClient http;
    http.post(peer.baseUrl() + QString::fromUtf8("/ro?db=d&do=getfile&filename=D:\\x\\资料/../a.xlsx"), {});
    http.post(peer.baseUrl() + "/ro?do=getfile&filename=D:\\a b#1.jpg", {});
    const auto reqs = peer.requests();
    ASSERT_EQ(reqs.size(), 2u);
    EXPECT_EQ(QByteArray::fromStdString(reqs[0].target),
              "/ro?db=d&do=getfile&filename=D:\\x\\" + text::toGbk(QString::fromUtf8("资料")) + "/../a.xlsx");
    // Only what cannot stand on a request line is escaped.
    EXPECT_EQ(reqs[1].target, "/ro?do=getfile&filename=D:\\a%20b%231.jpg");
}

// A 500 reply comes back as an HttpError that carries the status, the body and "status 500" in its
// message, and is not marked as a timeout.
TEST(HttpClient, NonSuccessStatusIsAnErrorWithStatusAndBody) {
    HttpPeer peer;
    peer.setReply({500, "broken"});
    HttpClient http;
    try {
        http.post(peer.baseUrl() + "/ro", "x");
        FAIL() << "no error";
    } catch (const HttpError& e) {
        EXPECT_EQ(e.status(), 500);
        EXPECT_EQ(e.body(), "broken");
        EXPECT_FALSE(e.timedOut());
        EXPECT_NE(std::string(e.what()).find("status 500"), std::string::npos) << e.what();
    }
    peer.setReply({404, {}});
    EXPECT_THROW(http.get(peer.baseUrl() + "/none"), HttpError);
    peer.setReply({200, "fine"});
    EXPECT_EQ(http.get(peer.baseUrl() + "/again"), "fine");  // the handle recovers
}

TEST(HttpClient, TransportFailuresAreErrorsWithoutStatus) {
    // The port of a peer that is already gone, so nothing answers there.
    int closedPort;
    {
        HttpPeer gone;
        closedPort = gone.port();
    }
    HttpClient http;
    try {
        http.get(QStringLiteral("http://127.0.0.1:%1/x").arg(closedPort));
        FAIL() << "no error";
    } catch (const HttpError& e) {
        // Status 0 marks a failure before any reply arrived.
        EXPECT_EQ(e.status(), 0);
        EXPECT_FALSE(e.timedOut());
    }
    EXPECT_THROW(http.get(QString::fromUtf8("http://127.0.0.1/😀")), HttpError);  // not GBK
}

// A wait shorter than the progress slice, and one that spans a slice and ends within the next: both end
// when the silence limit says, not a slice later. A progress callback that says stop ends a silent wait.
TEST(HttpClient, SilentServerTimesOutOnTimeAndCanBeAborted) {
    struct Case {
        long timeoutMs;
        int replyAfterMs;
        bool abortWhileSilent;  // stops at the second progress call, about two slices in
    } cases[] = {{300, 1000, false}, {1300, 2000, false}, {5000, 2600, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.timeoutMs);
        HttpPeer peer;
        peer.setReply({200, "late", c.replyAfterMs});
        HttpClient http;
        http.setTimeoutMs(c.timeoutMs);
        int asked = 0;
        // The first call gives 1 < 2 and continues; the second gives 2 < 2, which says stop. So
        // asked is 2.
        if (c.abortWhileSilent) http.onProgress = [&](qint64, qint64) { return ++asked < 2; };
        const auto start = std::chrono::steady_clock::now();
        try {
            http.post(peer.baseUrl() + "/slow", "x");
            FAIL() << "no error";
        } catch (const HttpError& e) {
            const auto ms =
                std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start).count();
            EXPECT_EQ(e.status(), 0);
            if (c.abortWhileSilent) {
                EXPECT_NE(std::string(e.what()).find("aborted"), std::string::npos) << e.what();
                EXPECT_EQ(asked, 2);
                // Under 2500 ms means it stopped before the 2600 ms reply and long before the 5000
                // ms limit.
                EXPECT_LT(ms, 2500);
            } else {
                EXPECT_TRUE(e.timedOut()) << e.what();
                // Not more than 20 ms early and not more than 600 ms late; the 600 ms bound is
                // what rules out waiting a slice longer than the limit.
                EXPECT_GE(ms, c.timeoutMs - 20);
                EXPECT_LT(ms, c.timeoutMs + 600);
            }
        }
    }
}

// The last progress call reports the whole 4 MiB body as done. A callback that returns false makes
// the request fail with "aborted".
TEST(HttpClient, ProgressSeesTheReplyAndCanAbort) {
    HttpPeer peer;
    peer.setReply({200, binary(4 * 1024 * 1024)});
    HttpClient http;
    qint64 last = -1;
    http.onProgress = [&](qint64 done, qint64) {
        last = done;
        return true;
    };
    EXPECT_EQ(http.get(peer.baseUrl() + "/big").size(), 4 * 1024 * 1024);
    EXPECT_EQ(last, 4 * 1024 * 1024);

    http.onProgress = [](qint64, qint64) { return false; };
    try {
        http.get(peer.baseUrl() + "/big");
        FAIL() << "no error";
    } catch (const HttpError& e) {
        EXPECT_NE(std::string(e.what()).find("aborted"), std::string::npos) << e.what();
    }
}


// A loopback peer that answers each request with scripted raw bytes, for reply shapes a regular server
// does not produce on demand. Each reply says whether the peer closes the connection after it.
namespace rawpeer {

// One scripted reply. closeAfter makes the peer drop the connection once the reply is sent.
struct Step {
    QByteArray reply;
    bool closeAfter;
};

class RawPeer {
public:
    // Binds to loopback with port 0 so the system picks a free port, reads it back with
    // getsockname, then serves on its own thread.
    explicit RawPeer(std::vector<Step> script) : script_(std::move(script)) {
        listener_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t len = sizeof a;
        if (::bind(listener_, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 || ::listen(listener_, 8) != 0 ||
            ::getsockname(listener_, reinterpret_cast<sockaddr*>(&a), &len) != 0)
            throw std::runtime_error("raw peer cannot listen");
        port_ = ntohs(a.sin_port);
        thread_ = std::thread([this] { serve(); });
    }
    // Shutting the listener down makes the blocked accept fail, so serve returns and join does not
    // hang.
    ~RawPeer() {
        ::shutdown(listener_, SHUT_RDWR);
        ::close(listener_);
        thread_.join();
    }
    QString url() const { return QStringLiteral("http://127.0.0.1:%1/ro?db=x").arg(port_); }
    int connections() const { return connections_; }

private:
    // Reads one request (head and Content-Length body); false when the client closed.
    static bool readRequest(int fd) {
        QByteArray in;
        char buf[4096];
        qsizetype headEnd = -1;
        while ((headEnd = in.indexOf("\r\n\r\n")) < 0) {
            const ssize_t n = ::recv(fd, buf, sizeof buf, 0);
            if (n <= 0) return false;
            in.append(buf, n);
        }
        qsizetype length = 0;
        // The search runs on a lowercased copy so any header case matches; 15 is the length of
        // "content-length:".
        const qsizetype at = in.toLower().indexOf("content-length:");
        if (at >= 0) length = in.mid(at + 15, in.indexOf("\r\n", at) - at - 15).trimmed().toLongLong();
        // Anything read past the body is dropped with the local buffer, so the client must send
        // one request at a time.
        while (in.size() < headEnd + 4 + length) {
            const ssize_t n = ::recv(fd, buf, sizeof buf, 0);
            if (n <= 0) return false;
            in.append(buf, n);
        }
        return true;
    }

    // Serves one connection at a time. The script position is shared across connections, so a
    // reconnecting client gets the next step. A connection ends when its step closes, the script
    // runs out, or the client closes.
    void serve() {
        size_t next = 0;
        for (;;) {
            const int fd = ::accept(listener_, nullptr, nullptr);
            if (fd < 0) return;
            ++connections_;
            // The script check comes first, so once it is used up the connection is closed without
            // reading another request.
            while (next < script_.size() && readRequest(fd)) {
                const Step& s = script_[next++];
                ::send(fd, s.reply.constData(), static_cast<size_t>(s.reply.size()), MSG_NOSIGNAL);
                if (s.closeAfter) break;
            }
            ::close(fd);
        }
    }

    std::vector<Step> script_;
    int listener_ = -1;
    int port_ = 0;
    // Atomic because the serve thread counts while the test thread reads.
    std::atomic<int> connections_{0};
    std::thread thread_;
};

}  // namespace rawpeer

// Covers a Content-Length body, chunks with an extension and a trailer, a body read until close, a
// 100 reply skipped before the real one, and an empty body. Each broken reply must fail with
// status 0 and no timeout. The 5 s limit keeps a hang from blocking the test.
TEST(HttpClient, ReadsEveryReplyFraming) {
    struct Case {
        const char* name;
        QByteArray reply;
        QByteArray body;  // expected; empty with ok == false
        bool ok;
    };
    const Case cases[] = {
        {"length", "HTTP/1.1 200 OK\r\nContent-Length: 5\r\n\r\nhello", "hello", true},
        {"chunked", "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n5\r\nhello\r\n6;ext=1\r\n world\r\n0\r\nX-T: 1\r\n\r\n",
         "hello world", true},
        {"until close", "HTTP/1.0 200 OK\r\n\r\nraw body", "raw body", true},
        {"interim reply first", "HTTP/1.1 100 Continue\r\n\r\nHTTP/1.1 200 OK\r\ncontent-length: 2\r\n\r\nok", "ok", true},
        {"empty", "HTTP/1.1 200 OK\r\nContent-Length: 0\r\n\r\n", "", true},
        {"cut body", "HTTP/1.1 200 OK\r\nContent-Length: 10\r\n\r\nabc", {}, false},
        {"cut chunk", "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n9\r\nabc", {}, false},
        {"bad chunk size", "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\nzz\r\nabc\r\n0\r\n\r\n", {}, false},
        {"not http", "hello there\r\n\r\n", {}, false},
        {"bad length", "HTTP/1.1 200 OK\r\nContent-Length: -4\r\n\r\n", {}, false},
        {"silent close", "", {}, false},
    };
    for (const Case& c : cases) {
        rawpeer::RawPeer peer({{c.reply, true}});
        HttpClient http;
        http.setTimeoutMs(5000);
        try {
            const QByteArray got = http.post(peer.url(), "select 1");
            EXPECT_TRUE(c.ok) << c.name << ": accepted a broken reply";
            EXPECT_EQ(got, c.body) << c.name;
        } catch (const HttpError& e) {
            EXPECT_FALSE(c.ok) << c.name << ": " << e.what();
            EXPECT_EQ(e.status(), 0) << c.name;
            EXPECT_FALSE(e.timedOut()) << c.name;
        }
    }
}

TEST(HttpClient, KeepsTheConnectionAndReplacesOneTheServerDropped) {
    // A 200 reply with a two-byte body, reused by every block below.
    const QByteArray ok = "HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nok";
    {
        rawpeer::RawPeer peer({{ok, false}, {ok, false}, {ok, true}});
        HttpClient http;
        for (int i = 0; i < 3; ++i) EXPECT_EQ(http.post(peer.url(), "x"), "ok");
        // Three replies on one connection, so the client kept it open between requests.
        EXPECT_EQ(peer.connections(), 1);
    }
    {
        // The peer closes after each reply although it announced nothing: the next request reconnects.
        rawpeer::RawPeer peer({{ok, true}, {ok, true}});
        HttpClient http;
        EXPECT_EQ(http.post(peer.url(), "x"), "ok");
        EXPECT_EQ(http.post(peer.url(), "y"), "ok");
        EXPECT_EQ(peer.connections(), 2);
    }
    {
        // "Connection: close" is honoured.
        rawpeer::RawPeer peer({{"HTTP/1.1 200 OK\r\nConnection: close\r\nContent-Length: 1\r\n\r\na", false}, {ok, true}});
        HttpClient http;
        EXPECT_EQ(http.get(peer.url()), "a");
        EXPECT_EQ(http.get(peer.url()), "ok");
        // The peer would have kept the first connection open, so the second connection shows the
        // client closed it after reading "a".
        EXPECT_EQ(peer.connections(), 2);
    }
}

// Refused: https, ftp, an empty host, port 0, a port over 65535, user info and a non-numeric port.
TEST(HttpClient, RefusesUrlsItCannotServe) {
    HttpClient http;
    for (const char* url : {"https://127.0.0.1/x", "ftp://h/x", "http:///x", "http://h:0/x", "http://h:99999/x",
                            "http://u@h/x", "http://h:abc/x"})
        EXPECT_THROW(http.get(QString::fromLatin1(url)), HttpError) << url;
}

}  // namespace

// A reply body of known length is read into the room the source gives when it is big enough, whatever the
// room held; a room too small, or still shared, is left alone and the body is read as without one.
TEST(HttpClient, ReadsABodyIntoTheRoomItIsGiven) {
    HttpPeer peer;
    const QByteArray reply = binary(3 * 1024 * 1024 + 5);
    peer.setHandler([&](const PeerRequest&) { return PeerReply{200, reply}; });
    struct Case {
        const char* name;
        qsizetype room;
        bool shared;
        bool used;
    };
    const Case cases[] = {
        {"room enough", reply.size() + 4096, false, true},
        {"exactly the body", reply.size(), false, true},
        {"too small", reply.size() - 1, false, false},
        {"held elsewhere", reply.size() * 2, true, false},
        {"none", 0, false, false},
    };
    for (const Case& c : cases) {
        QByteArray room(c.room, 'r');
        // held shares the room's buffer. Detaching gives room its own copy, except in the shared
        // case, where the buffer stays held twice.
        const QByteArray held = room;
        if (!c.shared) room.detach();
        const char* given = room.constData();
        qint64 asked = -1;
        HttpClient http;
        // Gets the body length from the reply and hands the room over, leaving the local one
        // empty.
        http.roomSource = [&](qint64 length) {
            asked = length;
            return std::exchange(room, QByteArray());
        };
        const QByteArray got = http.post(peer.baseUrl() + "/ro?do=opensql", "select 1");
        EXPECT_EQ(got, reply) << c.name;
        EXPECT_EQ(asked, reply.size()) << c.name;
        // The body's data pointer equals the room's own only when the body was read into that
        // room.
        EXPECT_EQ(got.constData() == given, c.used) << c.name;
        // held still reads all 'r', so the room it shared was not written into.
        EXPECT_EQ(held, QByteArray(c.room, 'r')) << c.name << ": a shared room was written over";
    }
}

// centrald under requests that would exhaust it: bodies, envelopes and replies beyond their limits, memory
// running out inside a request, slow and idle connections holding workers, and a second server on a busy
// port. Each is refused with its message and the server goes on serving.
#include "central/Executor.h"
#include "platform/wire/ZlibEnvelope.h"
#include "tests/support/CentraldClient.h"
#include "tests/support/CentraldStarter.h"
#include "tests/support/RawConnection.h"

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <arpa/inet.h>
#include <atomic>
#include <chrono>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

namespace {

using testsupport::CentraldClient;
using testsupport::CentraldInstance;
using testsupport::RawConnection;

// Only the request line and Host header are given here. Each case appends its own headers and the
// blank line, so no body byte is ever sent.
const std::string kHead = "POST /ro?db=mirovell&do=opensql HTTP/1.1\r\nHost: 127.0.0.1\r\n";

// These are default instance options whose adjust hook receives the server options a test wants to
// narrow.
testsupport::CentraldInstance::Options limited(std::function<void(central::ServerOptions&)> adjust) {
    testsupport::CentraldInstance::Options o;
    o.adjust = std::move(adjust);
    return o;
}

class LimitsTest : public ::testing::Test {
protected:
    // The limits are 1 << 20 = 1048576 request bytes, 2 << 20 = 2097152 inflated bytes and 8 << 10
    // = 8192 reply bytes. These numbers appear in the messages the tests expect.
    CentraldInstance centrald{limited([](central::ServerOptions& o) {
        o.maxRequestBytes = 1 << 20;
        o.maxPlainBytes = 2 << 20;
        o.maxReplyBytes = 8 << 10;
    })};
    CentraldClient client{centrald.port()};

    testsupport::CentraldReply run(const QString& verb, const QStringList& sql) {
        data::Query q;
        q.SQL = sql;
        return client.post("mirovell", verb, q);
    }
    // After each refusal a trivial query must still get status 200 with no message, which shows
    // the server kept running.
    void expectServing() {
        const auto r = run("opensql", {"select 1 from dual"});
        EXPECT_EQ(r.status, 200);
        EXPECT_FALSE(r.message) << r.message->toStdString();
    }
};

TEST_F(LimitsTest, OversizedBodyIsRefusedBeforeItIsRead) {
    struct Case {
        const char* what;
        std::string headers;
        const char* status;
        const char* text;
    };
    const Case cases[] = {
        {"eight GiB declared", "Content-Length: 8589934592\r\n", "HTTP/1.1 413", "exceeds the limit of 1048576 bytes"},
        {"one byte over", "Content-Length: 1048577\r\n", "HTTP/1.1 413", "request body of 1048577 bytes"},
        {"no declared length", "Transfer-Encoding: chunked\r\n", "HTTP/1.1 411", "without Content-Length"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RawConnection conn(centrald.port());
        ASSERT_TRUE(conn.connected());
        QElapsedTimer t;
        t.start();
        // The server has to decide from the headers alone. The 2000 ms bound shows it did not wait
        // for a body that never comes.
        ASSERT_TRUE(conn.send(kHead + c.headers + "\r\n"));  // and not a byte of the body
        const std::string reply = conn.receive(3000);
        EXPECT_LT(t.elapsed(), 2000);
        // rfind with position 0 matches only at the start, so the reply must begin with the
        // expected status line.
        EXPECT_EQ(reply.rfind(c.status, 0), 0u) << reply;
        EXPECT_NE(reply.find(c.text), std::string::npos) << reply;
        EXPECT_TRUE(conn.closedByPeer());  // the unread body is never taken for a request
    }
    // a body at the limit is still read (and refused for what it holds, not for its size)
    const auto atLimit = client.postRaw("/ro?db=mirovell&do=opensql", QByteArray(1 << 20, 'x'));
    // Exactly 1048576 bytes is accepted as a size. The body is then refused for its content inside
    // a 200 reply.
    EXPECT_EQ(atLimit.status, 200);
    expectServing();
}

TEST_F(LimitsTest, EnvelopeClaimingMoreThanTheLimitIsNotInflated) {
    QByteArray lying(8, '\0');
    // Setting byte 5 of a little-endian 64-bit length is worth 2^40 = 1099511627776, the figure
    // the expected message quotes. The 64 bytes that follow are never inflated.
    lying[5] = 1;  // 2^40 bytes claimed
    lying += QByteArray(64, 'z');
    struct Case {
        const char* what;
        QByteArray body;
        const char* message;
    };
    // (2 << 20) + 1 = 2097153 zero bytes compress small but inflate to one byte over the limit.
    const Case cases[] = {
        {"honest but too large", wire::CompressEnvelope(QByteArray((2 << 20) + 1, '\0')),
         "请求数据解压失败: 解压后 2097153 字节, 超过服务器上限 2097152 字节"},
        {"lying length", lying, "请求数据解压失败: 解压后 1099511627776 字节, 超过服务器上限 2097152 字节"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto r = client.postRaw("/ro?db=mirovell&do=ExecSql", c.body);
        ASSERT_TRUE(r.message);
        EXPECT_EQ(*r.message, QString::fromUtf8(c.message));
    }
    expectServing();
}

TEST_F(LimitsTest, ReplyBeyondTheLimitIsAnErrorAndTheRequestLeavesNothing) {
    // The cross join of cp with itself three times overflows the 8192-byte reply limit. The insert
    // before it must be undone with the rest of the request.
    const auto r = run("ExecSql", {"insert into tzgg (id, did, bt, scbz) values ('81', '0', 'x', 0)",
                                   "select a.*, b.* from cp a, cp b, cp c"});
    ASSERT_TRUE(r.message);
    EXPECT_TRUE(r.message->startsWith(QStringLiteral("查询结果 "))) << r.message->toStdString();
    EXPECT_TRUE(r.message->contains(QStringLiteral("超过服务器上限 8192 字节"))) << r.message->toStdString();
    EXPECT_TRUE(r.blocks.empty());
    EXPECT_EQ(centrald.scalar("mirovell", "select count(*) from tzgg where id = '81'"), "0");
    expectServing();
}

TEST_F(LimitsTest, MemoryRunningOutIsAnErrorReplyNotAnEndedServer) {
    // A procedure registered at run time throws bad_alloc in the middle of the batch. The reply
    // must be the fixed out-of-memory message, and the earlier insert must be rolled back.
    centrald.server().procedures().add("qxrt.p_exhaust", [](central::ProcedureContext&, const std::vector<data::Value>&) {
        throw std::bad_alloc();
    });
    const auto r = run("ExecSql", {"insert into tzgg (id, did, bt, scbz) values ('82', '0', 'x', 0)",
                                   "{call qxrt.p_exhaust()}"});
    ASSERT_TRUE(r.message);
    EXPECT_EQ(*r.message, QString::fromUtf16(central::kOutOfMemory));
    EXPECT_EQ(centrald.scalar("mirovell", "select count(*) from tzgg where id = '82'"), "0");
    expectServing();
}

// 64 clients trickling their requests in must not keep a probe waiting, and each is cut at the deadline.
TEST(SlowClients, ProbeIsServedWhileSixtyFourSlowClientsAreConnected) {
    CentraldInstance centrald{limited([](central::ServerOptions& o) { o.requestDeadlineMs = 3000; })};
    std::vector<std::unique_ptr<RawConnection>> slow;
    for (int i = 0; i < 64; ++i) {
        slow.push_back(std::make_unique<RawConnection>(centrald.port()));
        ASSERT_TRUE(slow.back()->connected());
        // Each client sends "POST " and stays in the middle of its request line.
        ASSERT_TRUE(slow.back()->send(kHead.substr(0, 5)));
    }
    std::atomic<bool> done{false};
    // The trickle runs at most 20 rounds of 400 ms, about 8 s, and ends early once done is set.
    std::thread trickle([&] {  // one byte per client every 400 ms, never finishing a request line
        for (int round = 0; round < 20 && !done; ++round) {
            std::this_thread::sleep_for(std::chrono::milliseconds(400));
            for (auto& c : slow) c->send("x");
        }
    });
    // The 500 ms wait lets each slow client receive at least one trickled byte before the probe
    // connects.
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    QElapsedTimer t;
    t.start();
    RawConnection probe(centrald.port());
    ASSERT_TRUE(probe.connected());
    probe.send("GET /ro?getMyIP=1 HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n");
    const std::string reply = probe.receive(3000, "127.0.0.1");
    EXPECT_LT(t.elapsed(), 1000);
    EXPECT_NE(reply.find("127.0.0.1"), std::string::npos) << reply;
    // the deadline ends every slow request, though each kept sending within the per-read timeout
    int cut = 0;
    for (auto& c : slow) {
        // The 4000 ms wait outlasts the 3000 ms request deadline, so every slow connection should
        // be closed by then.
        c->receive(4000);
        cut += c->closedByPeer() ? 1 : 0;
    }
    // done is set only after counting, so the clients keep trickling throughout the deadline
    // window.
    done = true;
    trickle.join();
    EXPECT_EQ(cut, 64);
}

TEST(SlowClients, IdleKeptAliveConnectionsMakeRoomWhenWorkersAreShort) {
    // With four workers, four kept-alive connections each finish one request and then sit idle,
    // which could occupy every worker.
    CentraldInstance centrald{limited([](central::ServerOptions& o) { o.maxWorkers = 4; })};
    std::vector<std::unique_ptr<RawConnection>> idle;
    for (int i = 0; i < 4; ++i) {
        idle.push_back(std::make_unique<RawConnection>(centrald.port()));
        idle.back()->send("GET /ro?getMyIP=1 HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n");
        ASSERT_NE(idle.back()->receive(3000, "127.0.0.1").find("127.0.0.1"), std::string::npos);
    }
    QElapsedTimer t;
    t.start();
    RawConnection probe(centrald.port());
    probe.send("GET /ro?getMyIP=1 HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n");
    const std::string reply = probe.receive(3000, "127.0.0.1");
    EXPECT_LT(t.elapsed(), 1000);  // the keep-alive timeout is 2 s: an idle connection gave its worker up
    EXPECT_NE(reply.find("127.0.0.1"), std::string::npos) << reply;
}

// A second server on the port of a running one must throw runtime_error from start with "is
// already in use". If start returns, the test fails explicitly.
TEST(OneServerPerPort, SecondServerOnABusyPortIsRefused) {
    CentraldInstance first;
    QTemporaryDir root;
    central::ServerOptions o;
    o.root = root.path();
    o.port = first.port();
    // The log hook is silenced so the expected start failure prints nothing.
    o.log = [](const QString&) {};
    central::Server second(o);
    try {
        second.start();
        ADD_FAILURE() << "the second server started on a busy port";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("is already in use"), std::string::npos) << e.what();
    }
    // the first one still answers alone
    CentraldClient client(first.port());
    data::Query q;
    q.SQL = {"select 1 from dual"};
    EXPECT_FALSE(client.post("mirovell", "opensql", q).message);
}

}  // namespace

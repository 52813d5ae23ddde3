// Sixteen clients on loopback hammer one database with reads and small batches on the same tables:
// no request fails and no write is lost.
#include "tests/support/CentraldClient.h"
#include "tests/support/CentraldStarter.h"

#include "platform/data/DataSet.h"
#include "platform/wire/Recordset.h"

#include <arpa/inet.h>
#include <atomic>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

namespace {

// Sixteen threads each send 500 requests over their own client, mixing write batches and
// three-statement reads on the same tables, then the counts in the database are compared with the
// writes that succeeded.
TEST(Concurrency, SixteenClientsOfMixedRequestsLoseNothing) {
    testsupport::CentraldInstance centrald;
    // The counter row each write batch increments; starting at 0, its final value is the number of
    // write batches applied.
    centrald.exec("mirovell", "insert into xtcs (did, bm, value) values ('0', 'TEST_COUNTER', '0')");
    constexpr int kClients = 16;
    constexpr int kRequests = 500;
    // Atomic because all threads update them; they are read only after the joins.
    std::atomic<int> failures{0};
    std::atomic<int> writes{0};
    std::vector<std::thread> threads;
    for (int c = 0; c < kClients; ++c) {
        threads.emplace_back([&, c] {
            testsupport::CentraldClient client(centrald.port());
            for (int i = 0; i < kRequests; ++i) {
                data::Query q;
                // Every third request writes: i = 0, 3, ..., 498, so 167 per client, the other 333
                // read.
                const bool write = i % 3 == 0;
                // The tzgg id joins client and request number, so no two batches insert the same
                // key; the final check expects kczl_req empty, so each batch's queue row is gone
                // by the time the test reads it.
                if (write)
                    q.SQL = {QStringLiteral("insert into tzgg (id, did, bt, scbz) values ('%1-%2', '0', '通知', 0)")
                                 .arg(c)
                                 .arg(i),
                             "update xtcs set value = value + 1 where bm = 'TEST_COUNTER'",
                             "insert into kczl_req(id, did, reqtime)values(xid.nextval,'200',sysdate)"};
                else
                    q.SQL = {"select count(*) c from tzgg", "select value from xtcs where bm = 'TEST_COUNTER'",
                             "select * from dealer where rownum = 1"};
                // Each thread has its own client, so requests of different clients are sent
                // concurrently.
                const auto r = client.post("mirovell", write ? "ExecSql" : "opensql", q);
                // A failure is a non-200 status, a server message, or a read reply without one
                // block per statement; writes are counted only when they succeeded.
                if (r.status != 200 || r.message || (!write && r.blocks.size() != 3)) {
                    ++failures;
                    if (r.message) ADD_FAILURE() << r.message->toStdString();
                } else if (write) {
                    ++writes;
                }
            }
        });
    }
    for (auto& t : threads) t.join();
    EXPECT_EQ(failures.load(), 0);
    // Rows and counter must both equal the successful writes: a lost write would leave fewer, a
    // repeated batch more.
    EXPECT_EQ(centrald.scalar("mirovell", "select count(*) from tzgg where bt = '通知'"), QString::number(writes.load()));
    EXPECT_EQ(centrald.scalar("mirovell", "select value from xtcs where bm = 'TEST_COUNTER'"),
              QString::number(writes.load()));
    EXPECT_EQ(centrald.scalar("mirovell", "select count(*) from kczl_req"), "0");
}

}  // namespace

namespace {

// The first value of the first row of a result block, as text.
QString firstValue(const QByteArray& block, int col = 0) {
    // Decodes the wire recordset into a DataSet; an empty result gives the text <no row> so a
    // comparison fails visibly instead of reading a missing row.
    data::DataSet ds;
    wire::LoadRecordset(block, ds);
    return ds.RecordCount() > 0 ? data::valueToString(ds.ValueAt(0, col)) : QStringLiteral("<no row>");
}

// Eight clients, each on its own kept-alive connection, interleave writes and reads: every write is applied
// once (no lost and no repeated request), and every reply answers the request it was sent for (a read carries
// its client and number back) and sees all of that client's own writes before it.
TEST(Concurrency, EightKeptAliveClientsLoseAndDuplicateNothing) {
    testsupport::CentraldInstance centrald;
    centrald.exec("mirovell", "insert into xtcs (did, bm, value) values ('0', 'TEST_COUNTER', '0')");
    constexpr int kClients = 8;
    constexpr int kRequests = 300;
    // One slot per client, written only by that client's thread and read by the main thread after
    // the joins, so no atomic is needed.
    std::vector<int> writes(kClients, 0);
    std::vector<std::thread> threads;
    for (int c = 0; c < kClients; ++c) {
        threads.emplace_back([&, c] {
            testsupport::CentraldClient client(centrald.port());
            for (int i = 0; i < kRequests; ++i) {
                data::Query q;
                // The id names the row a write inserts and the tag a read echoes back, so a reply
                // meant for another request would carry the wrong tag.
                const QString id = QStringLiteral("k%1-%2").arg(c).arg(i);
                // Even requests write: 150 of 300 per client, the count checked after the joins.
                const bool write = i % 2 == 0;
                if (write)
                    q.SQL = {QStringLiteral("insert into tzgg (id, did, bt, scbz) values ('%1', '%2', 'kept', 0)")
                                 .arg(id)
                                 .arg(c),
                             "update xtcs set value = value + 1 where bm = 'TEST_COUNTER'"};
                else
                    q.SQL = {QStringLiteral("select '%1' tag from dual").arg(id),
                             QStringLiteral("select count(*) n from tzgg where did = '%1' and bt = 'kept'").arg(c)};
                const auto r = client.post("mirovell", write ? "ExecSql" : "opensql", q);
                // An ASSERT here returns from the thread's lambda, ending that client's loop while
                // the others continue.
                ASSERT_EQ(r.status, 200) << id.toStdString();
                ASSERT_FALSE(r.message) << id.toStdString() << ": " << r.message->toStdString();
                if (write) {
                    ++writes[size_t(c)];
                    continue;
                }
                ASSERT_EQ(r.blocks.size(), 2u) << id.toStdString();
                EXPECT_EQ(firstValue(r.blocks[0]), id);
                // Each read follows the same client's writes, so the count equals its writes so
                // far: at i = 1 one row, at i = 3 two.
                EXPECT_EQ(firstValue(r.blocks[1]), QString::number(writes[size_t(c)])) << id.toStdString();
            }
        });
    }
    for (auto& t : threads) t.join();
    int total = 0;
    for (int c = 0; c < kClients; ++c) {
        EXPECT_EQ(writes[size_t(c)], kRequests / 2);
        total += writes[size_t(c)];
    }
    // With 8 clients of 150 writes the total is 1200; count and distinct ids both equal to it show
    // no row was lost or inserted twice.
    EXPECT_EQ(centrald.scalar("mirovell", "select count(*) from tzgg where bt = 'kept'"), QString::number(total));
    EXPECT_EQ(centrald.scalar("mirovell", "select count(distinct id) from tzgg where bt = 'kept'"),
              QString::number(total));
    EXPECT_EQ(centrald.scalar("mirovell", "select value from xtcs where bm = 'TEST_COUNTER'"), QString::number(total));
}

// Raw HTTP/1.1 on one socket: the server keeps the connection for many more requests than the five that the
// HTTP library allows by default, each answered in order.
TEST(Concurrency, OneConnectionServesManyRequests) {
    testsupport::CentraldInstance centrald;
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    ASSERT_GE(fd, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_port = htons(uint16_t(centrald.port()));
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(::connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
    // A 10-second receive timeout makes a silent server fail the recv check instead of hanging the
    // test.
    timeval timeout{10, 0};
    ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout);
    const std::string request = "GET /ro?db=mirovell&getMyIP=1 HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";
    std::string pending;
    // 40 requests on one socket, each read to the end of its body before the next is sent.
    for (int i = 0; i < 40; ++i) {
        // MSG_NOSIGNAL turns a closed peer into a failed send instead of a SIGPIPE that would end
        // the process.
        ASSERT_EQ(::send(fd, request.data(), request.size(), MSG_NOSIGNAL), ssize_t(request.size())) << i;
        // One reply: its head, then the body of its Content-Length.
        size_t end;
        // Bytes left from earlier reads stay in pending, so the head search starts on them before
        // receiving more.
        while ((end = pending.find("\r\n\r\n")) == std::string::npos) {
            char buf[4096];
            const ssize_t n = ::recv(fd, buf, sizeof buf, 0);
            ASSERT_GT(n, 0) << "connection closed before reply " << i;
            pending.append(buf, size_t(n));
        }
        const std::string head = pending.substr(0, end);
        EXPECT_EQ(head.rfind("HTTP/1.1 200", 0), 0u) << head;
        EXPECT_EQ(head.find("Connection: close"), std::string::npos) << "reply " << i;
        const size_t at = head.find("Content-Length: ");
        ASSERT_NE(at, std::string::npos) << head;
        // 16 is the length of the header name with its colon and space; stoul stops at the
        // carriage return ending the line.
        const size_t length = std::stoul(head.substr(at + 16));
        // end + 4 skips the blank line, so the reply is complete once pending holds the head, the
        // separator and length body bytes.
        while (pending.size() < end + 4 + length) {
            char buf[4096];
            const ssize_t n = ::recv(fd, buf, sizeof buf, 0);
            ASSERT_GT(n, 0);
            pending.append(buf, size_t(n));
        }
        // The getMyIP body is the client's address, here loopback.
        EXPECT_EQ(pending.substr(end + 4, length), "127.0.0.1");
        // Only this reply is dropped; anything received past it stays for the next one.
        pending.erase(0, end + 4 + length);
    }
    ::close(fd);
}

}  // namespace

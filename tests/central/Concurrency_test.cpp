// Sixteen clients on loopback hammer one database with reads and small batches on the same tables:
// no request fails and no write is lost.
#include "tests/support/CentraldClient.h"
#include "tests/support/CentraldStarter.h"

#include <atomic>
#include <gtest/gtest.h>
#include <thread>

namespace {

TEST(Concurrency, SixteenClientsOfMixedRequestsLoseNothing) {
    testsupport::CentraldInstance centrald;
    centrald.exec("mirovell", "insert into xtcs (did, bm, value) values ('0', 'TEST_COUNTER', '0')");
    constexpr int kClients = 16;
    constexpr int kRequests = 500;
    std::atomic<int> failures{0};
    std::atomic<int> writes{0};
    std::vector<std::thread> threads;
    for (int c = 0; c < kClients; ++c) {
        threads.emplace_back([&, c] {
            testsupport::CentraldClient client(centrald.port());
            for (int i = 0; i < kRequests; ++i) {
                data::Query q;
                const bool write = i % 3 == 0;
                if (write)
                    q.SQL = {QStringLiteral("insert into tzgg (id, did, bt, scbz) values ('%1-%2', '0', '通知', 0)")
                                 .arg(c)
                                 .arg(i),
                             "update xtcs set value = value + 1 where bm = 'TEST_COUNTER'",
                             "insert into kczl_req(id, did, reqtime)values(xid.nextval,'200',sysdate)"};
                else
                    q.SQL = {"select count(*) c from tzgg", "select value from xtcs where bm = 'TEST_COUNTER'",
                             "select * from dealer where rownum = 1"};
                const auto r = client.post("mirovell", write ? "ExecSql" : "opensql", q);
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
    EXPECT_EQ(centrald.scalar("mirovell", "select count(*) from tzgg where bt = '通知'"), QString::number(writes.load()));
    EXPECT_EQ(centrald.scalar("mirovell", "select value from xtcs where bm = 'TEST_COUNTER'"),
              QString::number(writes.load()));
    EXPECT_EQ(centrald.scalar("mirovell", "select count(*) from kczl_req"), "0");
}

}  // namespace

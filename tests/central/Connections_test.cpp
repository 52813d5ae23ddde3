// centrald's connections at the byte level: an interim reply is not held back while the server waits for
// the body, pipelined requests are answered in order, and replies of every size arrive whole.
#include "platform/data/DataSet.h"
#include "platform/wire/Recordset.h"
#include "tests/support/CentraldClient.h"
#include "tests/support/CentraldStarter.h"
#include "tests/support/RawConnection.h"

#include <gtest/gtest.h>

namespace {

using testsupport::CentraldInstance;
using testsupport::RawConnection;

size_t occurrences(const std::string& text, const std::string& what) {
    size_t n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + what.size())) ++n;
    return n;
}

// A client that asks before it sends its body must hear "100 Continue" while the server waits for it.
TEST(Connections, ContinueIsSentBeforeTheBodyArrives) {
    CentraldInstance centrald;
    RawConnection c(centrald.port());
    ASSERT_TRUE(c.connected());
    ASSERT_TRUE(c.send("POST /ro?db=mirovell&do=opensql HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: 5\r\n"
                       "Expect: 100-continue\r\n\r\n"));
    const std::string interim = c.receive(10000, "\r\n\r\n");
    EXPECT_EQ(interim.rfind("HTTP/1.1 100", 0), 0u) << interim;
    ASSERT_TRUE(c.send("xxxxx"));
    const std::string reply = c.receive(10000, "\r\n\r\n");
    EXPECT_EQ(reply.rfind("HTTP/1.1 200", 0), 0u) << reply;
}

TEST(Connections, PipelinedRequestsAreAnsweredInOrderOnOneConnection) {
    CentraldInstance centrald;
    RawConnection c(centrald.port());
    ASSERT_TRUE(c.connected());
    const std::string probe = "GET /ro?db=mirovell&getMyIP=1 HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";
    const std::string unknown = "GET /ro?db=mirovell HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";
    ASSERT_TRUE(c.send(probe + unknown + probe));
    std::string got;
    for (int i = 0; i < 50 && occurrences(got, "HTTP/1.1 ") < 3 && !c.closedByPeer(); ++i) got += c.receive(200);
    const size_t first = got.find("HTTP/1.1 200");
    const size_t second = got.find("HTTP/1.1 400");
    const size_t third = got.find("HTTP/1.1 200", first + 1);
    ASSERT_NE(first, std::string::npos) << got;
    ASSERT_NE(second, std::string::npos) << got;
    ASSERT_NE(third, std::string::npos) << got;
    EXPECT_LT(first, second);
    EXPECT_LT(second, third);
    EXPECT_EQ(occurrences(got, "127.0.0.1"), 2u) << got;
    EXPECT_EQ(occurrences(got, "unknown request"), 1u) << got;
}

// Small replies go out in one piece, bigger ones with their head in front, the biggest in parts: each
// arrives whole on the same kept connection.
TEST(Connections, RepliesOfEverySizeArriveWhole) {
    CentraldInstance centrald;
    centrald.exec("mirovell", "create table conn_wide (n integer, t text)");
    centrald.exec("mirovell", "with recursive s(x) as (select 1 union all select x + 1 from s where x < 600) "
                              "insert into conn_wide select x, printf('%0900d', x) from s");
    testsupport::CentraldClient client(centrald.port());
    for (int rows : {1, 40, 150, 600, 2}) {
        data::Query q;
        q.SQL = {QStringLiteral("select n, t from conn_wide where n <= %1 order by n").arg(rows)};
        const auto r = client.post("mirovell", "opensql", q);
        ASSERT_EQ(r.status, 200) << rows;
        ASSERT_FALSE(r.message) << r.message->toStdString();
        ASSERT_EQ(r.blocks.size(), 1u) << rows;
        data::DataSet ds;
        wire::LoadRecordset(r.blocks[0], ds);
        ASSERT_EQ(ds.RecordCount(), rows);
        ds.Last();
        EXPECT_EQ(ds.FieldByName(u"T").AsString(), QStringLiteral("%1").arg(rows, 900, 10, QLatin1Char('0'))) << rows;
    }
}

}  // namespace

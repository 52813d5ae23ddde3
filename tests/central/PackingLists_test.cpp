// The main database's packing lists (zxd) follow the ERP's: made when the server starts and after every ERP
// request that writes the lists, with the dealer taken from the main database and the totals from the lines;
// the dealer's upload columns are never touched.
#include "tests/support/CentraldClient.h"
#include "tests/support/CentraldStarter.h"

#include <gtest/gtest.h>

namespace {

using testsupport::CentraldClient;
using testsupport::CentraldInstance;

// The members are not static, so each test gets a new server and starts from the same ERP demo
// lists.
class PackingListFill : public ::testing::Test {
protected:
    CentraldInstance centrald;
    // Declared after centrald, so the server exists and has its port before the client is built.
    CentraldClient client{centrald.port()};

    // One list's main-database row joined with '|', with its nullable columns shown as '-'; an
    // empty result stands for no row, as the cases use it.
    QString zxd(const QString& id) {
        return centrald.scalar("mirovell", QStringLiteral("select did || '|' || dbm || '|' || dmc || '|' || zxdh || '|' || "
                                                          "coalesce(shrxm, '-') || '|' || coalesce(kd, '-') || '|' || slhj || '|' || "
                                                          "jehj || '|' || coalesce(scwjbz, '-') || '|' || coalesce(wjlj, '-') "
                                                          "from zxd where id = '%1'").arg(id));
    }
    // The ERP's date of a list as the main database must hold it.
    QString erpDate(const QString& id) {
        // datetime() writes the ERP date as "yyyy-mm-dd hh:mm:ss", which is 19 characters.
        return centrald.scalar("esapp", QStringLiteral("select datetime(rq) from 装箱汇总单_主表 where id = '%1'").arg(id));
    }
};

// The four ERP demo lists must each have a zxd row once the server has started, and no other zxd
// row may exist.
TEST_F(PackingListFill, TheDemoListsOfTheErpHaveTheirRowsAtStart) {
    struct Case {
        const char* id;
        const char* row;
    };
    for (const Case& c : {Case{"41101", "200|JXS01|杭州医疗器械有限公司|ZX-41101|王经理|顺丰速运|10|12800|0|-"},
                          Case{"41102", "200|JXS01|杭州医疗器械有限公司|ZX-41102|王经理|德邦物流|2|4700|0|-"},
                          Case{"41103", "100|WK01|华东外库|ZX-41103|赵库管|中通快递|10|12800|0|-"},
                          Case{"41104", "0|0|Orvane总部|ZX-41104|总仓库管|公司自运|6|7680|0|-"}}) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(zxd(c.id), QString::fromUtf8(c.row));
        // The main database's rq equals the ERP's date in full date-time form, which the length
        // check of 19 confirms.
        EXPECT_EQ(centrald.scalar("mirovell", QStringLiteral("select rq from zxd where id = '%1'").arg(c.id)), erpDate(c.id));
        EXPECT_EQ(erpDate(c.id).size(), 19);
    }
    EXPECT_EQ(centrald.scalar("mirovell", "select count(*) from zxd"), "4");
}

// The cases run in order on one server, so each one sees the lists left by the cases before it.
TEST_F(PackingListFill, ErpRequestsAreFollowedAndUploadsKept) {
    centrald.exec("mirovell", "update zxd set scwjbz = 1, scrq = '2026-01-05 10:00:00', wjlj = 'D:\\zxd\\ZX-41101.jpg', "
                              "bdwjm = 'a.jpg' where id = '41101'");
    const QString head = QStringLiteral("insert into 装箱汇总单_主表 (id, dbm, rq, zxdh, 经销商编号, 经销商, 日期, 装箱单号, 收货人, 物流) values ");
    const QString line = QStringLiteral("insert into 装箱汇总单_明细 (装箱单号, 产品编码, 数量, 金额) values ");
    struct Case {
        const char* name;
        QStringList erp;
        bool fails;
        const char* id;
        const char* row;  // "" for no row
    };
    // Totals come from the lines, and the dealer from the main database, not from the ERP's text:
    // 49101 has lines of 2 and 1 with amounts 2560 and 2350.5, so its row shows 3 and 4910.5, with
    // dealer code JXS02 mapped to 201 and its name. An unknown dealer code gives no row. The
    // failing request inserts 49103 before its bad statement, and no row may come of it.
    const Case cases[] = {
        {"a new list with its lines, in one request",
         {head + "('49101', 'JXS02', '2026-03-02', 'ZX-49101', 'JXS02', '宁波', '2026-03-02', 'ZX-49101', '陈经理', '顺丰')",
          line + "('ZX-49101', 'S1001', 2, 2560)", line + "('ZX-49101', 'B2001', 1, 2350.5)"},
         false, "49101", "201|JXS02|宁波医疗科技有限公司|ZX-49101|陈经理|顺丰|3|4910.5|0|-"},
        {"a list of a dealer code the main database does not know",
         {head + "('49102', 'NOSUCH', '2026-03-02', 'ZX-49102', 'NOSUCH', '无', '2026-03-02', 'ZX-49102', null, null)"}, false,
         "49102", ""},
        {"changed lines of an uploaded list",
         {QStringLiteral("update 装箱汇总单_明细 set 数量 = 5, 金额 = 6400 where 装箱单号 = 'ZX-41101' and 产品编码 = 'S1002'"),
          QStringLiteral("update 装箱汇总单_主表 set 物流 = '德邦物流' where id = '41101'")},
         false, "41101", "200|JXS01|杭州医疗器械有限公司|ZX-41101|王经理|德邦物流|11|14080|1|D:\\zxd\\ZX-41101.jpg"},
        {"a request that fails is rolled back and followed by nothing",
         {head + "('49103', 'JXS02', '2026-03-02', 'ZX-49103', 'JXS02', '宁波', '2026-03-02', 'ZX-49103', null, null)",
          QStringLiteral("insert into no_such_table values (1)")},
         true, "49103", ""},
        {"a list the ERP deletes keeps its row",
         {QStringLiteral("delete from 装箱汇总单_明细 where 装箱单号 = 'ZX-41102'"),
          QStringLiteral("delete from 装箱汇总单_主表 where id = '41102'")},
         false, "41102", "200|JXS01|杭州医疗器械有限公司|ZX-41102|王经理|德邦物流|2|4700|0|-"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        data::Query q;
        q.SQL = c.erp;
        // Each case is one ExecSql request to the ERP database, with all its statements sent
        // together.
        const auto r = client.post("esapp", "ExecSql", q);
        // A reply message is expected only for the failing case; on a mismatch the message is
        // printed.
        EXPECT_EQ(r.message.has_value(), c.fails) << (r.message ? r.message->toStdString() : std::string());
        EXPECT_EQ(zxd(QString::fromLatin1(c.id)), QString::fromUtf8(c.row));
    }
    EXPECT_EQ(centrald.scalar("mirovell", "select scrq || '|' || bdwjm from zxd where id = '41101'"), "2026-01-05 10:00:00|a.jpg");
    // A date given without a time is stored with midnight.
    EXPECT_EQ(centrald.scalar("mirovell", "select rq from zxd where id = '49101'"), "2026-03-02 00:00:00");
}

}  // namespace

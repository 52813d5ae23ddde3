// centrald's side of the goods-out documents: the shipment notice qxrt.sc_tzd (one per shipment, replaced on
// every save), the consumption calendar dxny that follows the server's month, and the ERP receivables that
// the receivable check of dealer shipments reads.
#include "server/uWebDbTool.h"
#include "tests/support/CentraldClient.h"
#include "tests/support/CentraldStarter.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using testsupport::CentraldInstance;

QDateTime at(const char* text) { return QDateTime::fromString(QString::fromLatin1(text), "yyyy-MM-dd HH:mm:ss"); }

class GoodsOutServer : public ::testing::Test {
protected:
    explicit GoodsOutServer(CentraldInstance::Options options = {}) : centrald(std::move(options)) {
        TWebDbTool::SetWorkingFolder(work.path());
    }
    void exec(const QStringList& sql) {
        data::Query q;
        q.SQL = sql;
        main.ExecSql(q);
    }
    // The notice of a document and its lines as text, one row a line, without the time it was made.
    QString notice(const QString& id) {
        return centrald.scalar("mirovell", "select group_concat(r, ' | ') from (select id || ',' || bm || ',' || did || ',' || "
                                           "coalesce(did2, '') || ',' || lx || ',' || coalesce(yyid, '') || ',' || rq || ',' || "
                                           "fhdid || ',' || coalesce(shrxm, '') || ',' || coalesce(wldh, '') r from tzd where id = '" +
                                               id + "' or fhdid = '" + id + "')") +
               " / " +
               centrald.scalar("mirovell", "select group_concat(r, ' | ') from (select id || ',' || xh || ',' || ckid || ',' || "
                                           "cpbm || ',' || coalesce(ph, '') || ',' || coalesce(txm, '') || ',' || sl || ',' || "
                                           "coalesce(ssjg, '') || ',' || fhdmxid r from tzdmx where tzdid = '" +
                                               id + "' order by xh)");
    }
    CentraldInstance centrald;
    QTemporaryDir work;
    TWebDbTool main{centrald.baseUrl()};
    TWebDbTool erp{centrald.baseUrl("esapp")};
};

TEST_F(GoodsOutServer, TheNoticeOfTheDemoShipmentIsWhatTheProcedureMakes) {
    const QString demo = notice("20301");
    ASSERT_EQ(demo.count(" | "), 0) << demo.toStdString();  // one header, one line
    EXPECT_TRUE(demo.startsWith("20301,WK01-FHD")) << demo.toStdString();
    exec({"{call qxrt.sc_tzd('20301')}"});
    EXPECT_EQ(notice("20301"), demo);
    EXPECT_EQ(centrald.scalar("mirovell", "select count(*) from tzd where fhdid = '20301'"), "1");
}

// The shipment's save deletes and rewrites its lines with new ids and then calls the procedure; a second
// save must leave one notice carrying the new lines only.
TEST_F(GoodsOutServer, ReSavingAShipmentReplacesItsNotice) {
    const QStringList save = {
        "delete from fhdmx where fhdid='20301'",
        "update fhd set wldh='SF0000000002', shrxm='李主任' where id='20301'",
        "insert into fhdmx(id, ndyf, fhdid, did, did2, xh, ckid, cpbm, ph, sl, jg, ssjg, lx) values(did.nextval, 202603, "
        "'20301', '100', '200', 1, '11', 'S1002', 'P2402', 2, 860.5, 757.24, 1)",
        "insert into fhdmx(id, ndyf, fhdid, did, did2, xh, ckid, cpbm, ph, sl, jg, ssjg, lx) values(did.nextval, 202603, "
        "'20301', '100', '200', 2, '11', 'S1002', 'P2402', 1, 860.5, 757.24, 1)",
        "{call qxrt.sc_tzd('20301')}",
    };
    exec(save);
    exec(save);
    EXPECT_EQ(centrald.scalar("mirovell", "select count(*) from tzd where fhdid='20301'"), "1");
    EXPECT_EQ(centrald.scalar("mirovell", "select group_concat(sl) from (select sl from tzdmx where tzdid='20301' order by xh)"), "2,1");
    EXPECT_EQ(centrald.scalar("mirovell", "select count(*) from tzdmx t where tzdid='20301' and not exists "
                                          "(select 1 from fhdmx m where m.id = t.fhdmxid and m.fhdid='20301')"),
              "0");
    EXPECT_EQ(centrald.scalar("mirovell", "select shrxm || ',' || wldh from tzd where id='20301'"), "李主任,SF0000000002");
}

// Shipments to dealers and hospitals get a notice; other kinds, a document that no longer is a shipment,
// and an unknown id end with none, and the call itself returns no result.
TEST_F(GoodsOutServer, OnlyShipmentsHaveNotices) {
    struct Case {
        const char* id;
        const char* setUp;
        const char* expected;  // "kind,customer,lines" of the notice, or "" for none
    } cases[] = {
        {"20303", "", "2,7003,1"},               // hospital shipment
        {"20305", "", ""},                       // loss report
        {"20306", "", ""},                       // outside-warehouse transfer
        {"20301", "update fhd set lx=5 where id='20301'", ""},  // its notice goes with it
        {"99999", "", ""},
    };
    for (const Case& c : cases) {
        if (*c.setUp) centrald.exec("mirovell", QString::fromLatin1(c.setUp));
        testsupport::CentraldClient client(centrald.port());
        data::Query q;
        testsupport::setSql(q, {QStringLiteral("{call qxrt.sc_tzd('%1')}").arg(c.id)});
        const auto reply = client.post("mirovell", "ExecSql", q);
        EXPECT_FALSE(reply.message) << c.id << ": " << reply.message.value_or(QString()).toStdString();
        EXPECT_TRUE(reply.blocks.empty()) << c.id;
        EXPECT_EQ(centrald.scalar("mirovell", QStringLiteral("select lx || ',' || did2 || ',' || (select count(*) from tzdmx "
                                                             "where tzdid = tzd.id) from tzd where id = '%1'")
                                                  .arg(c.id)),
                  c.expected)
            << c.id;
    }
}

TEST_F(GoodsOutServer, TheNoticeFailsWithTheBatchThatCalledIt) {
    data::Query q;
    q.SQL = QStringList{"update fhdmx set sl=9 where fhdid='20301'", "{call qxrt.sc_tzd('20301')}",
                        "insert into no_such_table values (1)"};
    EXPECT_ANY_THROW(main.ExecSql(q));
    EXPECT_EQ(centrald.scalar("mirovell", "select sl from tzdmx where tzdid='20301'"), "4");
    q.SQL = QStringList{"{call qxrt.sc_tzd('20301', '1')}"};
    EXPECT_ANY_THROW(main.ExecSql(q));
}

// The calendar holds every month from January 2015 to the server's month, whatever the date.
class ConsumptionCalendar : public ::testing::TestWithParam<const char*> {};

TEST_P(ConsumptionCalendar, RunsFrom2015ToTheServersMonth) {
    CentraldInstance::Options options;
    options.demo = false;
    options.clock = at(GetParam());
    options.clockMode = central::Clock::Mode::Frozen;
    CentraldInstance centrald(options);
    const QDate d = options.clock.date();
    EXPECT_EQ(centrald.scalar("mirovell", "select count(*) from dxny"), QString::number((d.year() - 2015) * 12 + d.month()));
    EXPECT_EQ(centrald.scalar("mirovell", "select min(nd * 100 + yf) from dxny"), "201501");
    EXPECT_EQ(centrald.scalar("mirovell", "select max(nd * 100 + yf) from dxny"), d.toString("yyyyMM"));
    EXPECT_EQ(centrald.scalar("mirovell", "select count(*) from dxny where yf < 1 or yf > 12"), "0");
}

INSTANTIATE_TEST_SUITE_P(Dates, ConsumptionCalendar,
                         ::testing::Values("2015-01-01 00:00:01", "2026-03-27 10:00:00", "2026-12-31 23:59:59"));

// The customer blocks of dealer shipments read the calendar, the consignment dealer's registration date and
// its consumption documents, and the region of a distribution dealer (the demo rows, at two server days).
TEST(GoodsOutCustomerBlocks, ConsumptionNotUploadedCountsTheCurrentMonthFromThe28th) {
    struct Case {
        const char* clock;
        const char* upTo;
        const char* expected;
    } cases[] = {{"2026-03-27 10:00:00", "<", "0"}, {"2026-03-28 10:00:00", "<=", "1"}};
    for (const Case& c : cases) {
        CentraldInstance::Options options;
        options.clock = at(c.clock);
        options.clockMode = central::Clock::Mode::Frozen;
        CentraldInstance centrald(options);
        QTemporaryDir work;
        TWebDbTool::SetWorkingFolder(work.path());
        TWebDbTool main(centrald.baseUrl());
        data::Query q;
        q.SQL = QStringList{QStringLiteral(
                                "select count(*) c from  dxny left join fhd  on dxny.nd=fhd.dxnd and dxny.yf=fhd.dxyf         "
                                "and fhd.did='201' left join dealer d on     d.lx=5       and d.id='201' where   fhd.id is    "
                                "null and d.lx=5  and dxny.nd*100+dxny.yf>to_number(to_char(d.djrq, 'yyyyMM')) and "
                                "dxny.nd*100+dxny.yf") +
                            QLatin1String(c.upTo) + QStringLiteral("202603")};
        main.OpenSql(q);
        EXPECT_EQ(q.Fields(0).AsString(), c.expected) << c.clock;
    }
}

TEST_F(GoodsOutServer, RegionExemptionFindsTheDistributionDealerByRegionName) {
    struct Case {
        const char* customer;
        const char* prefix;
        const char* fragment;
        const char* expected;
    } cases[] = {
        {"260", "南京%", "%不存在%", "1"},  // distribution dealer in 南京片区: the prefix matches
        {"260", "江苏%", "%京片%", "1"},    // the fragment matches
        {"260", "江苏%", "%直营%", "0"},    // its region's own name decides, not its parent's
        {"200", "浙江%", "%杭州%", "0"},        // not a distribution dealer
    };
    for (const Case& c : cases) {
        data::Query q;
        q.SQL = QStringList{QStringLiteral("select count(*) c from dealer d, qy where d.lx=6 and d.qyid = qy.id  and (qy.mc like "
                                           "'%1' or qy.mc like '%2')  and d.id='%3'")
                                .arg(QString::fromUtf8(c.prefix), QString::fromUtf8(c.fragment), c.customer)};
        main.OpenSql(q);
        EXPECT_EQ(q.Fields(0).AsString(), c.expected) << c.customer << " " << c.prefix;
    }
}

// The receivable check's two forms on the ERP demo rows: the shippable amount of a plain code, and for a
// "WK" code the newest statement in force minus later goods payments minus the temporary credit, with the
// statement's release flag.
TEST_F(GoodsOutServer, ReceivablesOfTheErpDemoRows) {
    struct Case {
        const char* code;
        const char* amount;   // shippable amount, or what a "WK" code still owes
        const char* release;  // first statement row's 放行, trimmed; "-" for a plain code
    } cases[] = {
        {"JXS01", "50000", "-"}, {"JXS02", "-1200", "-"}, {"JXS60", "0", "-"}, {"NOBODY", "0", "-"},
        {"WKJXS61", "3000", "否"}, {"WKJXS62", "5000", "是"},
    };
    for (const Case& c : cases) {
        const QString code = QStringLiteral("'%1'").arg(c.code);
        data::Query q;
        if (!QString::fromLatin1(c.code).contains("WK")) {
            q.SQL = QStringList{"select isnull(sum(je),0) je from (select isnull(sum(可申请额),0) je from  经销商可发货额合并 "
                                "where cno=" + code + ") t "};
            erp.OpenSql(q);
            EXPECT_DOUBLE_EQ(q.Fields(0).AsFloat(), QString::fromLatin1(c.amount).toDouble()) << c.code;
            continue;
        }
        const QString inForce = " FROM 外库调货经销商月结表_明细 mx inner join  外库调货经销商月结表_主表 zb on  "
                                "mx.ExcelServerRCID = zb.ExcelServerRCID   where  zb.生效日期=(select MAX(生效日期) from "
                                "外库调货经销商月结表_主表 where  getdate()>生效日期) ";
        q.SQL = QStringList{
            " select sum(ysk) ysk from (select  isnull(sum(mx.期末应收), 0) ysk  " + inForce + " and 调货经销商编号=" + code +
                " union all  select -1* isnull(SUM(收款金额), 0) skje  from   内销收款单_主表 zb inner join  内销收款单_明细 mx on  "
                "zb.ExcelServerRCID = mx.ExcelServerRCID  where zb.日期> (select max(年月) from 外库调货经销商月结表_主表 where  "
                "getdate()>生效日期) and  charindex('货款', mx.收款类别)>0 and mx.调货商编号=" + code +
                " union all  select -1* isnull(sum(isnull(临时额度,0)),0) je from  经销商可发货额合并 where cno=" + code + ") t",
            "select  mx.*  " + inForce + " and 调货经销商编号=" + code};
        erp.OpenSql(q);
        EXPECT_DOUBLE_EQ(q.Fields(0).AsFloat(), QString::fromLatin1(c.amount).toDouble()) << c.code;
        data::Query rows;
        erp.SelectResult(2, rows);
        ASSERT_EQ(rows.RecordCount(), 1) << c.code;
        EXPECT_EQ(rows.FieldByName(u"放行").AsString().trimmed(), QString::fromUtf8(c.release)) << c.code;
    }
}

}  // namespace

// The demo data as the subsystem pages need it: companies, warehouses and hospitals with ids that no other
// of them shares (a join on the wrong id finds nothing), the file store seeded with the import templates, and
// goods-out documents of every kind with the orders, receipts and return requests they link to.
#include "platform/workbook/Workbook.h"
#include "server/uWebDbTool.h"
#include "tests/support/CentraldClient.h"
#include "tests/support/CentraldStarter.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using testsupport::CentraldClient;
using testsupport::CentraldInstance;

TEST(DemoData, CompaniesWarehousesAndHospitalsShareNoId) {
    CentraldInstance centrald;
    const char* pairs[][2] = {{"dealer", "ck"}, {"dealer", "yy"}, {"ck", "yy"}};
    for (const auto& p : pairs) {
        const QString sql = QStringLiteral("select group_concat(a.id) from %1 a join %2 b on a.id = b.id").arg(p[0], p[1]);
        EXPECT_EQ(centrald.scalar("mirovell", sql), "") << p[0] << " / " << p[1];
        EXPECT_NE(centrald.scalar("mirovell", QStringLiteral("select count(*) from %1").arg(p[1])), "0") << p[1];
    }
}

// Operators with grants, delivery addresses and departments with salesmen for each kind of login, so every
// built page has rows to show whoever logs in.
TEST(DemoData, EachKindOfLoginHasOperatorsAddressesAndDepartments) {
    CentraldInstance centrald;
    const char* sql[][2] = {
        {"ordinary operators with grants",
         "select count(distinct czy.id) from czy join czyqx on czyqx.czyid = czy.id where czy.did = '%1' and "
         "czy.glybz = '0' and czy.scbz = 0 and czy.bm <> 'tsczy'"},
        {"delivery addresses", "select count(*) from shrxx where did = '%1' and scbz = 0"},
        {"departments", "select count(*) from ry where did = '%1' and flbz = 1 and scbz = 0"},
        {"salesmen in a department",
         "select count(*) from ry s join ry d on d.id = s.sjid and d.did = s.did where s.did = '%1' and s.flbz = 0 "
         "and d.flbz = 1 and s.scbz = 0"},
    };
    for (const char* company : {"0", "100", "200", "201"})
        for (const auto& [what, query] : sql)
            EXPECT_NE(centrald.scalar("mirovell", QString::fromUtf8(query).arg(QLatin1String(company))), "0")
                << what << " of company " << company;
}

TEST(DemoData, TheTemplateFolderServesTheImportTemplates) {
    CentraldInstance centrald;
    CentraldClient client(centrald.port());
    for (const char* name : {"库存期初导入模板.xlsx", "导入格式.xlsx", "订单导入表.xlsx", "盘点单导入模板(条码).xlsx",
                             "代销消耗模板.xlsx"}) {
        const auto r = client.getFile("mirovell", QStringLiteral("D:\\QXRT_UPLOADS\\imp_template\\") + QString::fromUtf8(name));
        ASSERT_FALSE(r.message) << name << ": " << r.message->toStdString();
        EXPECT_TRUE(r.fileBytes.startsWith("PK\x03\x04")) << name;
    }
}

// The consumption import reads product code, batch and quantity from columns A to C below one header row.
TEST(DemoData, TheConsumptionTemplateHasTheImportsColumns) {
    CentraldInstance centrald;
    CentraldClient client(centrald.port());
    const auto r = client.getFile("mirovell", QString::fromUtf8("D:\\QXRT_UPLOADS\\imp_template\\代销消耗模板.xlsx"));
    ASSERT_FALSE(r.message);
    QTemporaryDir dir;
    QFile f(dir.filePath("t.xlsx"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(r.fileBytes);
    f.close();
    const workbook::Workbook book = workbook::Workbook::Load(f.fileName());
    const workbook::Sheet& sheet = book.Sheets(0);
    EXPECT_EQ(sheet.LastRow(), 0);
    const char* titles[] = {"产品编码", "批号", "数量"};
    for (int c = 0; c < 3; ++c) EXPECT_EQ(sheet.Cells(0, c).AsString(), QString::fromUtf8(titles[c]));
    EXPECT_TRUE(sheet.Cells(0, 3).IsEmpty());
}

// Goods-out documents of every kind, each as its editor saves it: number of the issuing company's code, the
// kind's prefix and the document date; lines that repeat the header's companies, kind and month, priced at
// the agreed price less the unit discount a price change gave; totals of the lines; and, after the server's
// stock recalculation, no stock below zero.
TEST(DemoData, GoodsOutDocumentsOfEveryKindAreSavedAsTheEditorSavesThem) {
    CentraldInstance centrald;
    const auto count = [&](const QString& sql) { return centrald.scalar("mirovell", sql); };
    const struct {
        int kind;
        const char* prefix;
    } kinds[] = {{1, "FHD"}, {2, "FHD"}, {3, "CGTH"}, {4, "BSD"}, {5, "DHD"}, {6, "DXXH"}};
    for (const auto& k : kinds) {
        const QString of = QStringLiteral(" from fhd h join dealer d on d.id = h.did where h.lx = %1").arg(k.kind);
        EXPECT_NE(count("select count(*)" + of), "0") << k.kind;
        EXPECT_EQ(count("select count(*)" + of + " and h.bm not glob d.bm || '-" + k.prefix +
                        "' || strftime('%Y%m%d', h.rq) || '[0-9][0-9][0-9]'"), "0") << k.kind;
        EXPECT_EQ(count("select count(*)" + of + " and (h.ny <> cast(strftime('%Y%m', h.rq) as integer) or h.zdrid is null "
                        "or h.rrsj is null or not exists (select 1 from fhdmx m where m.fhdid = h.id))"), "0") << k.kind;
        EXPECT_EQ(count("select count(*)" + of + " and exists (select 1 from fhdmx m where m.fhdid = h.id and (m.did <> h.did "
                        "or coalesce(m.did2, '') <> coalesce(h.did2, '') or m.lx <> h.lx or m.ndyf <> h.ny or "
                        "m.xyjg - coalesce(m.jgyh, 0) <> m.ssjg))"),
                  "0") << k.kind;
        EXPECT_EQ(count("select count(*)" + of + " and (h.slsum <> (select sum(sl) from fhdmx m where m.fhdid = h.id) or "
                        "abs(h.jesum - (select sum(sl * ssjg) from fhdmx m where m.fhdid = h.id)) > 0.00001)"), "0") << k.kind;
    }
    // Consumption only from consignment warehouses, everything else never from one.
    EXPECT_EQ(count("select count(*) from fhdmx where (lx = 6) <> (ckid like '%JCKC')"), "0");
    EXPECT_EQ(count("select count(*) from fhd where lx = 6 and (dxnd is null or dxyf is null or dxlsb is null)"), "0");
    EXPECT_EQ(count("select count(*) from kc where sl < 0"), "0");
    EXPECT_EQ(count("select sl from kc where did = '201' and ckid = '201JCKC' and cpbm = 'B2001'"), "1");
    EXPECT_EQ(count("select sl from kc where did = '201' and ckid = '201FHCK' and cpbm = 'S1001'"), "2");
    // A received shipment is received on every line; the notice and the fees belong to the outside
    // warehouse's shipment, its fee names and total to its fee rows with an amount.
    EXPECT_EQ(count("select count(*) from fhd h where buyer_shdid is not null and (not exists (select 1 from shd where "
                    "shd.id = h.buyer_shdid and shd.fhdid = h.id) or exists (select 1 from fhdmx m where m.fhdid = h.id "
                    "and coalesce(m.yssl, 0) <> m.sl))"), "0");
    EXPECT_EQ(count("select group_concat(fhdid) from tzd"), "20301");
    EXPECT_EQ(count("select count(*) from fhfylb l where not exists (select 1 from fhfy f where f.fylbid = l.id and "
                    "f.fhdid = '20301')"), "0");
    EXPECT_EQ(count("select count(*) from fhd h where h.id = '20301' and h.fyje = (select sum(je) from fhfy where "
                    "fhdid = h.id) and h.fylb = (select group_concat(fylb || ' ', '') from fhfy where fhdid = h.id and je > 0)"),
              "1");
}

// The links a shipment reads: the orders placed with a company that still wait for goods, and the return
// requests of a company in every state the request lists know.
TEST(DemoData, OrdersAndReturnRequestsAsTheirLinksReadThem) {
    CentraldInstance centrald;
    QTemporaryDir work;
    TWebDbTool::SetWorkingFolder(work.path());
    TWebDbTool main(centrald.baseUrl());
    data::Query q;
    q.SQL = QStringList{"select  dd.*, dd.tjsj rq, dealer.id khid, dealer.mc khmc, yy.mc yymc from dd, dealer, yy where "
                        "dd.did=dealer.id  and dd.yyid=yy.id(+) and dd.sjdid='100' and exists(select id from ddmx where  "
                        "ddmx.ddid=dd.id and ddmx.sjdid='100' and nvl(ddmx.sl, 0) - nvl(ddmx.sjfhsl, 0) >0 ) order by dd.bm desc"};
    main.OpenSql(q);
    ASSERT_EQ(q.RecordCount(), 1);
    EXPECT_EQ(q.FieldByName(u"id").AsString(), "20103");
    EXPECT_EQ(q.FieldByName(u"khid").AsString(), "200");
    EXPECT_EQ(q.FieldByName(u"yymc").AsString(), QString::fromUtf8("杭州市第一人民医院"));
    EXPECT_FALSE(q.FieldByName(u"shdz").AsString().isEmpty());
    // The shipped order: state 3, each line's shipped quantity the sum of the goods-out lines naming it.
    EXPECT_EQ(centrald.scalar("mirovell", "select ddzt from dd where id = '20101'"), "3");
    EXPECT_EQ(centrald.scalar("mirovell", "select count(*) from ddmx where ddid = '20101' and sjfhsl is not (select "
                                          "sum(sl) from fhdmx where fhdmx.ddid = ddmx.ddid and fhdmx.cpbm = ddmx.cpbm)"),
              "0");
    EXPECT_EQ(centrald.scalar("mirovell", "select group_concat(zt) from (select distinct zt from thd where did = '201' order by zt)"),
              "1,2,7");
    EXPECT_EQ(centrald.scalar("mirovell", "select count(*) from thd where not exists (select 1 from thdmx where thdid = thd.id)"), "0");
    EXPECT_EQ(centrald.scalar("mirovell", "select group_concat(h.thsqdid) from fhd h join thd t on t.id = h.thsqdid and t.zt >= 2 "
                                          "where h.lx = 3"),
              "20202");
}

// Every demo shipment leaves stock its company holds: no company's stock goes negative, before or after a
// recalculation of the second outside warehouse, whose opening stock its two shipments take from.
TEST(DemoData, ShipmentsTakeStockTheirCompanyHolds) {
    CentraldInstance centrald;
    const char* negative = "select count(*) from kc where sl < 0";
    const char* wk02 = "select group_concat(ckid || ',' || cpbm || ',' || ph || ',' || sl, ' | ') from kc where did = '110'";
    EXPECT_EQ(centrald.scalar("mirovell", negative), "0");
    EXPECT_EQ(centrald.scalar("mirovell", wk02), "110CK,S1002,P2402,7");
    CentraldClient client(centrald.port());
    data::Query q;
    q.SQL = {QStringLiteral("insert into kczl_req(id, did, reqtime)values(xid.nextval,'110',sysdate)")};
    const auto r = client.post("mirovell", "ExecSql", q);
    ASSERT_FALSE(r.message) << r.message->toStdString();
    EXPECT_EQ(centrald.scalar("mirovell", "select count(*) from kczl_req"), "0");
    EXPECT_EQ(centrald.scalar("mirovell", wk02), "110CK,S1002,P2402,7");
    EXPECT_EQ(centrald.scalar("mirovell", negative), "0");
}

TEST(DemoData, AServerWithoutDemoDataHasAnEmptyStore) {
    CentraldInstance::Options options;
    options.demo = false;
    CentraldInstance centrald(options);
    CentraldClient client(centrald.port());
    EXPECT_TRUE(client.getFile("mirovell", QStringLiteral("D:\\QXRT_UPLOADS\\imp_template\\导入格式.xlsx")).message);
}

}  // namespace

// The demo data as the subsystem pages need it: companies, warehouses and hospitals with ids that no other
// of them shares (a join on the wrong id finds nothing), and the file store seeded with the import templates.
#include "tests/support/CentraldClient.h"
#include "tests/support/CentraldStarter.h"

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
    for (const char* name : {"库存期初导入模板.xlsx", "导入格式.xlsx", "订单导入表.xlsx", "盘点单导入模板(条码).xlsx"}) {
        const auto r = client.getFile("mirovell", QStringLiteral("D:\\QXRT_UPLOADS\\imp_template\\") + QString::fromUtf8(name));
        ASSERT_FALSE(r.message) << name << ": " << r.message->toStdString();
        EXPECT_TRUE(r.fileBytes.startsWith("PK\x03\x04")) << name;
    }
}

TEST(DemoData, AServerWithoutDemoDataHasAnEmptyStore) {
    CentraldInstance::Options options;
    options.demo = false;
    CentraldInstance centrald(options);
    CentraldClient client(centrald.port());
    EXPECT_TRUE(client.getFile("mirovell", QStringLiteral("D:\\QXRT_UPLOADS\\imp_template\\导入格式.xlsx")).message);
}

}  // namespace

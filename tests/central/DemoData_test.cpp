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

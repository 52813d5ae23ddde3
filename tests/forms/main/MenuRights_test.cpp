// Real demo logins against centrald, then the session refresh: visible groups and items, the shipment
// caption, usable groups, the about button and the poll, compared with the expected table.
#include "forms/main/ufrmMain.h"

#include "platform/ui/GroupBar.h"
#include "tests/support/LoginSupport.h"

#include <QPushButton>
#include <gtest/gtest.h>

namespace {

// Captions of all eleven groups in catalogue order, compared with the visible group captions in
// bar order, so both their order and their count matter.
const QStringList kAllGroups{QStringLiteral("系统设置"), QStringLiteral("基础档案设置"), QStringLiteral("采购管理"),
                             QStringLiteral("销售管理"), QStringLiteral("库存管理"), QStringLiteral("服务费清单管理"),
                             QStringLiteral("数据查询"), QStringLiteral("后台管理"), QStringLiteral("后台查询"),
                             QStringLiteral("后台查询-外库"), QStringLiteral("后台-两票制")};
// mid(0, 7) keeps indices 0 to 6, the groups not named group_manager, which every company session
// sees. The list below joins index 0 with mid(2, 5), indices 2 to 6, so the only group it drops is
// 基础档案设置.
const QStringList kCompanyGroups = kAllGroups.mid(0, 7);
// Every entry of 基础档案设置 is controlled: an operator without grants there loses the group.
const QStringList kCompanyGroupsButBasecode = QStringList{kAllGroups[0]} + kAllGroups.mid(2, 5);

// One demo login and what the refreshed window must show for it. Items in shown and hidden are
// found by their catalogue caption, not by the caption they display.
struct Expected {
    const char* company;
    const char* op;
    const char* password;
    QStringList groups;  // visible groups
    // True means only group_sys stays enabled and every other group takes the palette's Button
    // colour. False means every group is enabled and takes EnabledGroupColor.
    bool onlySystemUsable;
    QStringList shown;   // visible items, by catalogue caption
    // Looked up by exact caption, so 省市 keeps the trailing spaces it has in the catalogue.
    QStringList hidden;
    // The displayed caption of the 发货单 item. In this table, the WK01 rows expect 随货单.
    QString shipmentCaption;
    bool about;
    // Timer2's interval: 450000 ms for the WK01 rows and 1800000 ms for the others.
    int pollMs;
};

}  // namespace

TEST(MenuRightsAfterLogin, DemoSessionsSeeTheirMenu)
{
    EnsureQtApp();
    // Every row logs in against this one server instance.
    testsupport::CentraldInstance server;
    testsupport::ConnectSession(server);
    const QString fhd = QStringLiteral("发货单");
    const QString shd = QStringLiteral("随货单");
    // The rows run in order against one window. Each expectation must therefore hold after a
    // re-login from the previous row's session, not only from a fresh window.
    const Expected rows[] = {
        {"0", "999", "admin888", kAllGroups, false,
         {"经销商发货额度查询", "系统日志查询", "ABC分类", "操作员管理", "仓库设置", "发货单"},
         {"质量验收单", "外库调出单", "销售确认单", "省市        ", "入库单"}, fhd, false, 1800000},
        {"1", "999", "123456", kAllGroups, false, {"系统日志查询", "发货单"}, {"经销商发货额度查询", "发货通知单"}, fhd,
         false, 1800000},
        {"JXS01", "999", "jxs1001", kCompanyGroups, false,
         {"操作员管理", "仓库设置", "采购下单", "器械采购下单", "发货单", "收货单"},
         {"经销商发货额度查询", "质量验收单", "APP服务包管理", "销售确认单", "手术BOM", "入库验收单"}, fhd, true, 1800000},
        {"JXS02", "001", "abc", kCompanyGroups, false, {"收货单", "发货单", "证照资料上传", "已选购产品"},
         {"仓库设置", "操作员管理", "采购下单", "采购退货申请单", "盘点单", "调拨单", "经销商管理"}, fhd, true, 1800000},
        {"JXS02", "002", "abc", kCompanyGroupsButBasecode, false, {"期初库存", "已发货产品查询"},
         {"收货单", "发货单", "仓库设置", "操作员管理", "证照资料上传"}, fhd, true, 1800000},
        {"WK01", "999", "wk2026", kCompanyGroups, false,
         {"发货单", "APP服务包管理", "外库调出单", "质量验收单", "养护记录", "发货费用汇总表", "外库调货明细表", "发货通知单",
          "经销商发货额度查询"},
         {"销售确认单", "入库验收单"}, shd, false, 450000},
        {"WK01", "tsczy", "123456", kCompanyGroups, false, {"发货单", "销售确认单", "发货通知单", "外库调出单"},
         {"仓库设置", "收货单", "操作员管理"}, shd, false, 450000},
        {"CZXZ01", "999", "123456", kCompanyGroups, true, {"仓库设置", "采购下单", "修改密码"}, {}, fhd, true, 1800000},
        {"DDJZ01", "999", "123456", kCompanyGroups, false, {"采购退货申请单"},
         {"植入物采购订单", "已选购产品", "采购下单", "器械采购下单"}, fhd, true, 1800000},
        {"DDJZ01", "001", "abc", kCompanyGroupsButBasecode, false, {"已发货产品查询"},
         {"采购下单", "已选购产品", "植入物采购订单", "器械采购下单", "采购退货申请单"}, fhd, true, 1800000},
        {"DDJZ02", "999", "123456", kCompanyGroups, false, {"器械采购下单"}, {"植入物采购订单", "已选购产品", "采购下单"},
         fhd, true, 1800000},
        {"DDJZ03", "999", "123456", kCompanyGroups, false, {"植入物采购订单", "已选购产品", "采购下单"}, {"器械采购下单"},
         fhd, true, 1800000},
        {"ZIVAR", "999", "123456", kCompanyGroups, false, {"入库验收单", "报废单", "出库复核记录", "养护检查记录", "入库单"},
         {"质量验收单"}, fhd, true, 1800000},
    };
    TfrmMain w;  // one window: every row is a re-login after the previous one
    for (const Expected& e : rows) {
        SCOPED_TRACE(std::string(e.company) + "/" + e.op);
        // LoginAs returns an error text, empty on success. The ASSERT ends the test at the first
        // failed login, because later rows would otherwise be checked against a stale session.
        ASSERT_EQ(testsupport::LoginAs(server, e.company, e.op, e.password), QString());
        // An empty ServerVersion keeps the refresh from raising the upgrade hint, which would also
        // leave Timer1 off.
        ServerVersion.clear();
        w.RefreshSession();
        QStringList groups;
        // Enabled state and colour are checked for every group, hidden ones included. Only the
        // visible groups' captions are collected, in bar order.
        for (const ui::GroupBarGroup* g : w.main_bar->Groups()) {
            if (g->Visible())
                groups << g->Caption();
            const bool usable = !e.onlySystemUsable || g->Name == QLatin1String("group_sys");
            EXPECT_EQ(g->Enabled(), usable) << g->Caption().toStdString();
            EXPECT_EQ(g->Color(), usable ? EnabledGroupColor() : w.palette().color(QPalette::Button));
        }
        EXPECT_EQ(groups, e.groups);
        for (const QString& caption : e.shown)
            EXPECT_TRUE(w.BarItem(caption)->Visible()) << caption.toStdString();
        for (const QString& caption : e.hidden)
            EXPECT_FALSE(w.BarItem(caption)->Visible()) << caption.toStdString();
        // The item is still found by 发货单 when it displays 随货单, because BarItem looks up the
        // catalogue caption.
        EXPECT_EQ(w.BarItem(fhd)->Caption(), e.shipmentCaption);
        EXPECT_EQ(!w.btnAbout->isHidden(), e.about);
        EXPECT_EQ(w.Timer2->Interval(), e.pollMs);
    }
}

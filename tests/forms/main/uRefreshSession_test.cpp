// The menu rules over the real catalogue, from session values and rights lists alone.
#include "forms/main/uRefreshSession.h"

#include <gtest/gtest.h>

namespace {

// The list passed to ComputeMenuState as the controlled captions. Most cases use it, sometimes
// with extra captions appended. The case with an empty list shows what the flag rules alone
// decide.
const QStringList kControlled{
    QStringLiteral("仓库设置"), QStringLiteral("业务员管理"), QStringLiteral("医生信息"), QStringLiteral("操作员管理"),
    QStringLiteral("收货地址"), QStringLiteral("采购下单"), QStringLiteral("采购退货申请单"), QStringLiteral("收货单"),
    QStringLiteral("发货单"), QStringLiteral("盘点单"), QStringLiteral("调拨单"), QStringLiteral("经销商管理")};

// Indices of an item within the catalogue: its group, then its position inside that group.
struct Located {
    size_t group, item;
};

// Scans every group and item in order and returns the first exact caption match, trailing spaces
// included. On a miss it records a non-fatal failure and returns {0, 0}. The caller then reads a
// real item instead of indexing out of range, and the case is already marked failed.
Located locate(const QString& caption)
{
    const auto& catalog = FunctionCatalog();
    for (size_t g = 0; g < catalog.size(); ++g)
        for (size_t i = 0; i < catalog[g].Items.size(); ++i)
            if (catalog[g].Items[i].Caption == caption)
                return {g, i};
    ADD_FAILURE() << "no item " << caption.toStdString();
    return {0, 0};
}

// Reuses the catalogue indices on the state. This relies on MenuState having the catalogue's
// shape: one group state per catalogue group, with items in the same order.
const MenuItemState& item(const MenuState& s, const QString& caption)
{
    const Located at = locate(caption);
    return s[at.group].Items[at.item];
}

// Baseline session: dealer 200 (JXS01), administrator 999, ShowAdv on, no order or company
// restriction set. The helpers below take copies of it and change only a few fields.
SessionFacts dealerAdmin()
{
    SessionFacts s;
    s.DealerId = "200";
    s.DealerCode = "JXS01";
    s.DealerName = QStringLiteral("杭州医疗器械有限公司");
    s.OperatorCode = "999";
    s.IsAdmin = true;
    s.ShowAdv = true;
    return s;
}

// Takes its argument by value and returns the changed copy, so the helpers compose. For example,
// ordinary(outWarehouse(dealerAdmin())) is an ordinary operator 001 of WK01.
SessionFacts ordinary(SessionFacts s)
{
    s.OperatorCode = "001";
    s.IsAdmin = false;
    return s;
}

// Dealer 100 (WK01) with IsOutWarehouse set. In the table, its 发货单 item is captioned 随货单.
SessionFacts outWarehouse(SessionFacts s)
{
    s.DealerId = "100";
    s.DealerCode = "WK01";
    s.DealerName = QStringLiteral("华东外库");
    s.IsOutWarehouse = true;
    return s;
}

// As the cases show, 1 hides all four ordering items. 2 hides 植入物采购订单, 已选购产品 and 采购下单 but keeps
// 器械采购下单, and 3 does the reverse.
SessionFacts withOrderRestriction(SessionFacts s, int ddjzbz)
{
    s.DealerDdjzbz = ddjzbz;
    return s;
}

// controlled and granted are the two rights lists passed to ComputeMenuState. hiddenGroups names
// groups that must be hidden in addition to the back-office groups, which are hidden whenever the
// session is not back office.
struct Case {
    const char* name;
    SessionFacts facts;
    QStringList controlled;
    QStringList granted;
    QStringList shown;
    QStringList hidden;
    QStringList hiddenGroups;
};

}  // namespace

TEST(MenuRules, TableOfSessions)
{
    const QString fhd = QStringLiteral("发货单");
    // An ordinary operator coded tsczy with PrivilegedOperator left as SessionFacts gives it. The
    // table expects this operator to skip the rights pass.
    SessionFacts tsczy = ordinary(outWarehouse(dealerAdmin()));
    tsczy.OperatorCode = "tsczy";
    // Only the dealer code changes to ZIVAR. The settings test below shows that the quality pages
    // follow QualityCompanyCode, not a fixed code.
    SessionFacts quality = dealerAdmin();
    quality.DealerCode = "ZIVAR";
    // Dealer id and code 0 with IsBackOffice, so the four group_manager groups stay visible for
    // this session.
    SessionFacts head = dealerAdmin();
    head.DealerId = "0";
    head.DealerCode = "0";
    head.IsBackOffice = true;

    const Case cases[] = {
        {"dealer administrator: controlled items visible, flag rules apply", dealerAdmin(), kControlled, {},
         {"仓库设置", "操作员管理", "采购下单", "器械采购下单", "发货单", "证照资料上传"},
         {"手术BOM", "APP服务包管理", "入库验收单", "质量验收单", "销售确认单", "发货通知单", "经销商发货额度查询",
          "外库调出单", "数据上传"},
         {}},
        {"ordinary operator: only granted controlled items", ordinary(dealerAdmin()), kControlled,
         {"收货单", "发货单"}, {"收货单", "发货单", "证照资料上传", "已选购产品"},
         {"仓库设置", "操作员管理", "采购下单", "盘点单", "经销商管理"}, {}},
        {"ordinary operator without grants", ordinary(dealerAdmin()), kControlled, {}, {"证照资料上传", "修改密码"},
         {"收货单", "发货单", "仓库设置"}, {}},
        {"grant never lifts the order restriction", withOrderRestriction(ordinary(dealerAdmin()), 1), kControlled,
         {"采购下单"}, {"已发货产品查询"}, {"采购下单", "已选购产品", "植入物采购订单", "器械采购下单"}, {}},
        {"no ordering", withOrderRestriction(dealerAdmin(), 1), kControlled, {}, {"采购退货申请单"},
         {"植入物采购订单", "已选购产品", "采购下单", "器械采购下单"}, {}},
        {"no implant ordering", withOrderRestriction(dealerAdmin(), 2), kControlled, {}, {"器械采购下单"},
         {"植入物采购订单", "已选购产品", "采购下单"}, {}},
        {"no device ordering", withOrderRestriction(dealerAdmin(), 3), kControlled, {},
         {"植入物采购订单", "已选购产品", "采购下单"}, {"器械采购下单"}, {}},
        {"quality-record company", quality, kControlled, {}, {"入库验收单", "报废单", "出库复核记录", "养护检查记录", "入库单"},
         {"质量验收单"}, {}},
        {"an ordinary operator of the quality company keeps its uncontrolled quality pages", ordinary(quality),
         kControlled, {}, {"入库验收单", "入库单"}, {"仓库设置"}, {}},
        {"outside warehouse under the head office", outWarehouse(dealerAdmin()), kControlled, {},
         {"随货单", "APP服务包管理", "外库调出单", "质量验收单", "养护记录", "发货费用汇总表", "外库调货明细表", "发货通知单",
          "经销商发货额度查询"},
         {"销售确认单", "入库验收单"}, {}},
        {"privileged operator of an outside warehouse skips the rights pass", tsczy, kControlled, {},
         {"随货单", "销售确认单", "发货通知单", "证照资料上传"}, {"仓库设置", "收货单", "操作员管理"}, {}},
        {"head office: back-office groups and the delivery-quota query", head, kControlled, {},
         {"经销商发货额度查询", "ABC分类", "系统日志查询"}, {"省市        ", "经销商代销消耗管理", "质量验收单"}, {}},
        {"empty xtcd leaves everything to the flag rules", ordinary(dealerAdmin()), {}, {},
         {"仓库设置", "收货单", "采购下单"}, {"操作员管理", "手术BOM"}, {}},
        {"a design-hidden item shows when controlled for an administrator",
         dealerAdmin(), kControlled + QStringList{"手术BOM", "省市"}, {}, {"手术BOM"}, {"省市        "}, {}},
        {"a design-hidden item shows for an ordinary operator only when granted", ordinary(head),
         kControlled + QStringList{"省市        ", "数据上传"}, {"省市        "}, {"省市        "}, {"数据上传"}, {}},
        {"a group left without a visible item is hidden",
         ordinary(dealerAdmin()), kControlled + QStringList{"费用结算", "信息收集、病人教育等", "跟台服务、内勤辅助等"},
         {}, {}, {}, {"服务费清单管理"}},
    };
    const auto& catalog = FunctionCatalog();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // ComputeMenuState works from the catalogue, the session values and the two lists alone,
        // with no server involved.
        const MenuState s = ComputeMenuState(catalog, c.facts, c.controlled, c.granted);
        for (const QString& caption : c.shown) {
            // 随货单 is not a catalogue caption but the displayed caption of 发货单. The lookup goes
            // through 发货单, and the caption check then expects 随货单; every other caption is looked
            // up and compared as it is.
            const QString key = caption == QStringLiteral("随货单") ? fhd : caption;
            EXPECT_TRUE(item(s, key).Visible) << caption.toStdString();
            EXPECT_EQ(item(s, key).Caption, caption);
        }
        for (const QString& caption : c.hidden)
            EXPECT_FALSE(item(s, caption).Visible) << caption.toStdString();
        // Every group is checked, not only the listed ones. For dealerAdmin, the four back-office
        // groups must be hidden and the other seven visible, unless hiddenGroups names them.
        for (size_t g = 0; g < catalog.size(); ++g) {
            const bool hidden = c.hiddenGroups.contains(catalog[g].Caption) || (catalog[g].BackOffice && !c.facts.IsBackOffice);
            EXPECT_EQ(s[g].Visible, !hidden) << catalog[g].Caption.toStdString();
        }
    }
}

// DealerCzxz = 1 disables every group but group_sys while items keep their visibility.
TEST(MenuRules, OnlyTheSystemGroupIsUsableWhenTheCompanyIsRestricted)
{
    SessionFacts s = dealerAdmin();
    s.DealerCzxz = 1;
    const MenuState restricted = ComputeMenuState(FunctionCatalog(), s, kControlled, {});
    for (size_t g = 0; g < FunctionCatalog().size(); ++g)
        EXPECT_EQ(restricted[g].Enabled, FunctionCatalog()[g].Name == QLatin1String("group_sys"));
    EXPECT_TRUE(item(restricted, QStringLiteral("仓库设置")).Visible);  // visible, but greyed
    // The same session with the flag at 0 enables every group, so the disabling comes from this
    // flag alone.
    s.DealerCzxz = 0;
    for (const MenuGroupState& g : ComputeMenuState(FunctionCatalog(), s, kControlled, {}))
        EXPECT_TRUE(g.Enabled);
}

// The privileged operator code and the quality company code come from PrivilegedOperator and
// QualityCompanyCode. First, boss matches PrivilegedOperator and QA01 matches QualityCompanyCode,
// so 销售确认单 and 入库单 show. Then tsczy and ZIVAR match neither setting, so both items hide.
TEST(MenuRules, ThePrivilegedOperatorAndTheQualityCompanyAreSettings)
{
    SessionFacts s = ordinary(outWarehouse(dealerAdmin()));
    s.OperatorCode = "boss";
    s.PrivilegedOperator = "boss";
    s.DealerCode = "QA01";
    s.QualityCompanyCode = "QA01";
    const MenuState state = ComputeMenuState(FunctionCatalog(), s, kControlled, {});
    EXPECT_TRUE(item(state, QStringLiteral("销售确认单")).Visible);
    EXPECT_TRUE(item(state, QStringLiteral("发货单")).Visible);
    EXPECT_TRUE(item(state, QStringLiteral("入库单")).Visible);
    s.OperatorCode = "tsczy";
    s.DealerCode = "ZIVAR";
    const MenuState plain = ComputeMenuState(FunctionCatalog(), s, kControlled, {});
    EXPECT_FALSE(item(plain, QStringLiteral("销售确认单")).Visible);
    EXPECT_FALSE(item(plain, QStringLiteral("入库单")).Visible);
}

// Each row applies one change to a fresh administrator session. Captureless lambdas convert to the
// plain function pointer in Row.
TEST(MenuRules, AboutButtonOnlyForOrdinaryDealers)
{
    struct Row {
        const char* name;
        void (*change)(SessionFacts&);
        bool visible;
    };
    const Row rows[] = {
        {"ordinary dealer", [](SessionFacts&) {}, true},
        {"back office", [](SessionFacts& s) { s.IsBackOffice = true; }, false},
        {"no SHOW_ADV", [](SessionFacts& s) { s.ShowAdv = false; }, false},
        {"outside warehouse", [](SessionFacts& s) { s.IsOutWarehouse = true; }, false},
        {"branch company", [](SessionFacts& s) { s.DealerName = QStringLiteral("杭州分公司"); }, false},
        {"branch store", [](SessionFacts& s) { s.DealerName = QStringLiteral("宁波分库"); }, false},
        {"the maker's own name", [](SessionFacts& s) { s.DealerName = QStringLiteral("Orvane华东"); }, false},
        {"a test company in any case", [](SessionFacts& s) { s.DealerCode = "JxsTEST1"; }, false},
    };
    for (const Row& r : rows) {
        // Starting from dealerAdmin each time keeps the changes from accumulating, so each row
        // proves that its one change alone hides the button.
        SessionFacts s = dealerAdmin();
        r.change(s);
        EXPECT_EQ(AboutButtonVisible(s), r.visible) << r.name;
    }
    // 450000 ms is 7.5 minutes and 1800000 ms is 30 minutes. These match the WK01 rows and the
    // other rows of the login table.
    EXPECT_EQ(PollIntervalMs(true), 450000);
    EXPECT_EQ(PollIntervalMs(false), 1800000);
}

TEST(Catalogue, GroupsItemsAndTitles)
{
    const auto& catalog = FunctionCatalog();
    // Group names in catalogue order with their item counts. The ASSERT on the size stops the test
    // before indexing past a shorter catalogue.
    const std::pair<const char*, size_t> groups[] = {
        {"group_sys", 3}, {"group_basecode", 9}, {"RzGroup3", 10}, {"RzGroup2", 6}, {"RzGroup4", 18}, {"RzGroup5", 3},
        {"RzGroup8", 23}, {"group_manager", 15}, {"group_manager2", 5}, {"group_manager3", 18}, {"group_manager4", 3}};
    ASSERT_EQ(catalog.size(), std::size(groups));
    for (size_t g = 0; g < catalog.size(); ++g) {
        EXPECT_EQ(catalog[g].Name, QLatin1String(groups[g].first));
        EXPECT_EQ(catalog[g].Items.size(), groups[g].second) << groups[g].first;
        // Exactly the groups whose names start with group_manager are back office. Every item in
        // them carries RuleB, and no item elsewhere does.
        EXPECT_EQ(catalog[g].BackOffice, catalog[g].Name.startsWith(QLatin1String("group_manager")));
        for (const CatalogItem& i : catalog[g].Items) {
            EXPECT_EQ(i.Has(RuleB), catalog[g].BackOffice) << i.Caption.toStdString();
            // A page item must name a class starting with Tfrm and have a page title, because
            // OpenPage opens the page by class and captions it with that title.
            if (i.Action == ItemAction::Page) {
                EXPECT_TRUE(i.ClassName.startsWith(QLatin1String("Tfrm"))) << i.Caption.toStdString();
                EXPECT_FALSE(i.PageTitle.isEmpty()) << i.Caption.toStdString();
            }
        }
    }
    EXPECT_EQ(FindCatalogItem(QStringLiteral("医院档案"))->PageTitle, QStringLiteral("医院信息"));
    EXPECT_EQ(FindCatalogItem(QStringLiteral("已发货产品查询"))->ClassName, "TfrmFhtzd");
    EXPECT_EQ(FindCatalogItem(QStringLiteral("发货通知单"))->ClassName, "TfrmTzdList");
    EXPECT_EQ(FindCatalogItem(QStringLiteral("采购下单"))->Hint, "0707");
    // Caption lookup is exact, so 省市 without its trailing spaces finds nothing, while the spaced
    // caption finds an item that is hidden by design.
    EXPECT_EQ(FindCatalogItem(QStringLiteral("省市")), nullptr);
    EXPECT_FALSE(FindCatalogItem(QStringLiteral("省市        "))->DesignVisible());
    // Of the three argument pairs, only (true, "0") gives 随货单.
    EXPECT_EQ(ShipmentPageTitle(true, "0"), QStringLiteral("随货单"));
    EXPECT_EQ(ShipmentPageTitle(true, "200"), QStringLiteral("发货单"));
    EXPECT_EQ(ShipmentPageTitle(false, "0"), QStringLiteral("发货单"));
    // Openers reachable by name through RunOpener without a catalogue item, such as Show_KcTjb.
    EXPECT_EQ(UnlistedOpeners().size(), 26u);
}

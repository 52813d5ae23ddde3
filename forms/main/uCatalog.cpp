/*
 * The main window's function catalog is kept as static tables. Groups hold menu items, and each
 * item gives, in order, a caption, an optional code, an ItemAction, a form class name, a page
 * title and an OR-able rule mask where 0 means none. A second table lists openers reached by
 * handler name instead of through a group. FunctionCatalog and UnlistedOpeners each build their
 * table once and return the same vector afterwards. FindCatalogItem searches the first table by
 * caption, and ShipmentPageTitle chooses between two shipment captions. All returned references
 * and pointers point into function-local statics and stay valid until the process ends.
 */
#include "forms/main/uCatalog.h"

// The catalog is a function-local static, so it is built on the first call, from whichever thread
// makes it; the language makes that initialisation thread-safe. Every later call returns a
// reference to the same vector, never a copy. Group and item order here is the order callers
// iterate, and FindCatalogItem depends on it, because the first matching caption wins.
const std::vector<CatalogGroup>& FunctionCatalog()
{
    // There are eleven groups, each written as id, caption, a flag and items. The flag is true
    // only for the four groups whose ids start with group_manager. Only group_sys uses ModalForm,
    // Exit and TemplateMenu: its Exit and TemplateMenu items have no class or title, and its
    // ModalForm item has a class but no title. Every other item is a Page with both. Only six
    // items carry a code string. Some pages share a title: TfrmFhtzd and TfrmTzdList are both
    // titled 发货通知单. One caption, "省市        ", ends in spaces that are part of the caption.
    static const std::vector<CatalogGroup> catalog{
    {QStringLiteral("group_sys"), QStringLiteral("系统设置"), false,
     {
         {QStringLiteral("修改密码"), QString(), ItemAction::ModalForm, QStringLiteral("TfrmModiPassword"), QString(), 0},
         {QStringLiteral("退出系统"), QString(), ItemAction::Exit, QString(), QString(), 0},
         {QStringLiteral("导入模板下载"), QString(), ItemAction::TemplateMenu, QString(), QString(), 0},
     }},
    {QStringLiteral("group_basecode"), QStringLiteral("基础档案设置"), false,
     {
         {QStringLiteral("仓库设置"), QString(), ItemAction::Page, QStringLiteral("TfrmCk"), QStringLiteral("仓库管理"), 0},
         {QStringLiteral("业务员管理"), QString(), ItemAction::Page, QStringLiteral("TfrmBmYwy"), QStringLiteral("业务员管理"), 0},
         {QStringLiteral("手术BOM"), QString(), ItemAction::Page, QStringLiteral("TfrmBOM"), QStringLiteral("手术BOM信息"), RuleH},
         {QStringLiteral("经销商管理"), QString(), ItemAction::Page, QStringLiteral("TfrmKh"), QStringLiteral("经销商管理"), 0},
         {QStringLiteral("医生信息"), QString(), ItemAction::Page, QStringLiteral("TfrmYS"), QStringLiteral("医生信息"), 0},
         {QStringLiteral("操作员管理"), QString(), ItemAction::Page, QStringLiteral("TfrmCzy"), QStringLiteral("操作员管理"), RuleA},
         {QStringLiteral("收货地址"), QString(), ItemAction::Page, QStringLiteral("TfrmShdz"), QStringLiteral("收货地址"), 0},
         {QStringLiteral("APP服务包管理"), QString(), ItemAction::Page, QStringLiteral("TfrmAppFwb"), QStringLiteral("APP服务包管理"), RuleW},
         {QStringLiteral("证照资料上传"), QString(), ItemAction::Page, QStringLiteral("TfrmZzzl"), QStringLiteral("证照资料"), 0},
     }},
    {QStringLiteral("RzGroup3"), QStringLiteral("采购管理"), false,
     {
         {QStringLiteral("采购下单"), QStringLiteral("0707"), ItemAction::Page, QStringLiteral("Tfrmdh"), QStringLiteral("采购下单"), RuleD12},
         {QStringLiteral("已选购产品"), QString(), ItemAction::Page, QStringLiteral("TfrmGwc"), QStringLiteral("已选购产品"), RuleD12},
         {QStringLiteral("植入物采购订单"), QString(), ItemAction::Page, QStringLiteral("TfrmCgDdList"), QStringLiteral("采购订单"), RuleD12},
         {QStringLiteral("采购退货申请单"), QStringLiteral("0708"), ItemAction::Page, QStringLiteral("TfrmCgThsqdList"), QStringLiteral("采购退货申请"), 0},
         {QStringLiteral("质量验收单"), QString(), ItemAction::Page, QStringLiteral("TfrmYsdList"), QStringLiteral("质量验收单"), RuleWH},
         {QStringLiteral("器械采购下单"), QString(), ItemAction::Page, QStringLiteral("TfrmCgDdList_qx"), QStringLiteral("采购订单_器械"), RuleD13},
         {QStringLiteral("入库验收单"), QString(), ItemAction::Page, QStringLiteral("TfrmRkysdList"), QStringLiteral("入库验收单"), RuleQ},
         {QStringLiteral("已发货产品查询"), QString(), ItemAction::Page, QStringLiteral("TfrmFhtzd"), QStringLiteral("发货通知单"), 0},
         {QStringLiteral("装箱单查询打印"), QString(), ItemAction::Page, QStringLiteral("TfrmZxdCxList"), QStringLiteral("装箱单查询打印"), 0},
         {QStringLiteral("装箱单上传"), QString(), ItemAction::Page, QStringLiteral("TfrmZxdList"), QStringLiteral("装箱单上传"), 0},
     }},
    {QStringLiteral("RzGroup2"), QStringLiteral("销售管理"), false,
     {
         {QStringLiteral("销售订单"), QString(), ItemAction::Page, QStringLiteral("TfrmXsDdList"), QStringLiteral("销售订单"), 0},
         {QStringLiteral("手术报台"), QString(), ItemAction::Page, QStringLiteral("TfrmBtbList"), QStringLiteral("手术报台"), 0},
         {QStringLiteral("销售退货申请单"), QString(), ItemAction::Page, QStringLiteral("TfrmXsThsqdList"), QStringLiteral("销售退货申请单"), 0},
         {QStringLiteral("销售确认单"), QString(), ItemAction::Page, QStringLiteral("TfrmXsqrdList"), QStringLiteral("销售确认单管理"), RuleT | RuleTW},
         {QStringLiteral("投诉管理"), QString(), ItemAction::Page, QStringLiteral("TfrmTsList"), QStringLiteral("投诉管理"), 0},
         {QStringLiteral("代销消耗录入"), QString(), ItemAction::Page, QStringLiteral("TfrmDxkcxhList"), QStringLiteral("代销消耗录入"), 0},
     }},
    {QStringLiteral("RzGroup4"), QStringLiteral("库存管理"), false,
     {
         {QStringLiteral("期初库存"), QString(), ItemAction::Page, QStringLiteral("TfrmQCKCList"), QStringLiteral("期初库存"), 0},
         {QStringLiteral("发货通知单"), QString(), ItemAction::Page, QStringLiteral("TfrmTzdList"), QStringLiteral("发货通知单"), RuleWHPlus},
         {QStringLiteral("发货单"), QStringLiteral("0802"), ItemAction::Page, QStringLiteral("TfrmFhdList"), QStringLiteral("发货单"), RuleT | RuleN},
         {QStringLiteral("收货单"), QStringLiteral("0801"), ItemAction::Page, QStringLiteral("TfrmShdList"), QStringLiteral("收货单"), 0},
         {QStringLiteral("外库发货单收到确认"), QString(), ItemAction::Page, QStringLiteral("TfrmFhd_qr_List"), QStringLiteral("外库发货单收到确认"), 0},
         {QStringLiteral("外库销售单确认"), QString(), ItemAction::Page, QStringLiteral("Tfrmwkfhd_shqr"), QStringLiteral("外库销售单收货"), 0},
         {QStringLiteral("总仓发货单收货"), QString(), ItemAction::Page, QStringLiteral("Tfrmzcfhd_shqr"), QStringLiteral("总仓发货单收货"), 0},
         {QStringLiteral("返库单"), QString(), ItemAction::Page, QStringLiteral("TfrmXsThdList"), QStringLiteral("返库单"), 0},
         {QStringLiteral("盘点单"), QStringLiteral("0803"), ItemAction::Page, QStringLiteral("TfrmPddList"), QStringLiteral("盘点单"), 0},
         {QStringLiteral("调拨单"), QStringLiteral("0804"), ItemAction::Page, QStringLiteral("TfrmDbdList"), QStringLiteral("调拨单"), 0},
         {QStringLiteral("养护记录"), QString(), ItemAction::Page, QStringLiteral("TfrmYhjlList"), QStringLiteral("养护记录"), RuleWH},
         {QStringLiteral("外库调出单"), QString(), ItemAction::Page, QStringLiteral("TfrmDhdList"), QStringLiteral("外库调出单"), RuleW},
         {QStringLiteral("数据上传"), QString(), ItemAction::Page, QStringLiteral("TfrmSjscList"), QStringLiteral("数据上传"), RuleH},
         {QStringLiteral("报废单"), QString(), ItemAction::Page, QStringLiteral("TfrmBfdList"), QStringLiteral("报废单"), RuleQ},
         {QStringLiteral("出库复核记录"), QString(), ItemAction::Page, QStringLiteral("TfrmCkfhjlList"), QStringLiteral("出库复核记录"), RuleQ},
         {QStringLiteral("养护检查记录"), QString(), ItemAction::Page, QStringLiteral("TfrmYhjcjlList"), QStringLiteral("养护检查记录"), RuleQ},
         {QStringLiteral("入库单"), QString(), ItemAction::Page, QStringLiteral("TfrmRkdList"), QStringLiteral("入库单"), RuleQ},
         {QStringLiteral("基础库存消耗上传"), QString(), ItemAction::Page, QStringLiteral("TfrmJckcXHList"), QStringLiteral("基础库存消耗上传"), RuleH},
     }},
    {QStringLiteral("RzGroup5"), QStringLiteral("服务费清单管理"), false,
     {
         {QStringLiteral("费用结算"), QString(), ItemAction::Page, QStringLiteral("TfrmFyjs"), QStringLiteral("服务费用结算"), 0},
         {QStringLiteral("信息收集、病人教育等"), QString(), ItemAction::Page, QStringLiteral("TfrmFyjscx1"), QStringLiteral("信息收集、病人教育等"), 0},
         {QStringLiteral("跟台服务、内勤辅助等"), QString(), ItemAction::Page, QStringLiteral("TfrmFyjsCx2"), QStringLiteral("跟台服务、内勤辅助等"), 0},
     }},
    {QStringLiteral("RzGroup8"), QStringLiteral("数据查询"), false,
     {
         {QStringLiteral("采购订单明细表"), QString(), ItemAction::Page, QStringLiteral("TfrmCgddMxb"), QStringLiteral("采购订单明细表"), 0},
         {QStringLiteral("销售订单明细表"), QString(), ItemAction::Page, QStringLiteral("TfrmXsDdMxb"), QStringLiteral("销售订单明细表"), 0},
         {QStringLiteral("销售退货明细表"), QString(), ItemAction::Page, QStringLiteral("TfrmXsthMxb"), QStringLiteral("销售退货明细表"), 0},
         {QStringLiteral("采购退货明细表"), QString(), ItemAction::Page, QStringLiteral("TfrmCgthMxb"), QStringLiteral("采购退货明细表"), 0},
         {QStringLiteral("收货明细表"), QString(), ItemAction::Page, QStringLiteral("TfrmShmxb"), QStringLiteral("收货明细表"), 0},
         {QStringLiteral("发货明细表"), QString(), ItemAction::Page, QStringLiteral("TfrmFhmxb"), QStringLiteral("发货明细表"), 0},
         {QStringLiteral("现存量查询"), QString(), ItemAction::Page, QStringLiteral("TfrmXclcx2"), QStringLiteral("产品现存量查询"), 0},
         {QStringLiteral("报台明细表"), QString(), ItemAction::Page, QStringLiteral("TfrmBtMxb"), QStringLiteral("报台明细表"), 0},
         {QStringLiteral("进销存统计表"), QString(), ItemAction::Page, QStringLiteral("TfrmJxcTjb"), QStringLiteral("进销存统计表"), 0},
         {QStringLiteral("存货明细账"), QString(), ItemAction::Page, QStringLiteral("TfrmJxcMxb"), QStringLiteral("存货明细账"), 0},
         {QStringLiteral("发货统计表"), QString(), ItemAction::Page, QStringLiteral("TfrmFhTjb"), QStringLiteral("发货统计表"), 0},
         {QStringLiteral("收货统计表"), QString(), ItemAction::Page, QStringLiteral("TfrmShTjb"), QStringLiteral("收货统计表"), 0},
         {QStringLiteral("销售明细表"), QString(), ItemAction::Page, QStringLiteral("TfrmXsdmxb"), QStringLiteral("销售明细表"), 0},
         {QStringLiteral("质量验收明细表"), QString(), ItemAction::Page, QStringLiteral("TfrmYsmxb"), QStringLiteral("质量验收明细表"), 0},
         {QStringLiteral("发货费用汇总表"), QString(), ItemAction::Page, QStringLiteral("TfrmFhdFyhzb"), QStringLiteral("发货费用汇总表"), RuleWH},
         {QStringLiteral("期初库存明细表"), QString(), ItemAction::Page, QStringLiteral("TfrmQckcMxb"), QStringLiteral("期初库存明细表"), 0},
         {QStringLiteral("外库调货明细表"), QString(), ItemAction::Page, QStringLiteral("TfrmWkDhMxb"), QStringLiteral("外库货物调出明细表"), RuleWH},
         {QStringLiteral("盘点单明细表"), QString(), ItemAction::Page, QStringLiteral("TfrmPddMxb"), QStringLiteral("盘点单明细表"), 0},
         {QStringLiteral("调拨单明细表"), QString(), ItemAction::Page, QStringLiteral("TfrmDbdMxb"), QStringLiteral("调拨单明细表"), 0},
         {QStringLiteral("供应商发货明细表"), QString(), ItemAction::Page, QStringLiteral("TfrmGysFhmxb"), QStringLiteral("供应商发货明细表"), 0},
         {QStringLiteral("代销消耗明细表"), QString(), ItemAction::Page, QStringLiteral("TfrmDXXHmxb"), QStringLiteral("代销消耗明细表"), 0},
         {QStringLiteral("质检报告查询下载"), QString(), ItemAction::Page, QStringLiteral("TfrmZjbg_cx"), QStringLiteral("质检报告查询下载"), 0},
         {QStringLiteral("经销商发货额度查询"), QString(), ItemAction::Page, QStringLiteral("TfrmJxsFhedCx"), QStringLiteral("经销商发货额度查询"), RuleWHHO},
     }},
    {QStringLiteral("group_manager"), QStringLiteral("后台管理"), true,
     {
         {QStringLiteral("ABC分类"), QString(), ItemAction::Page, QStringLiteral("TfrmABCList"), QStringLiteral("ABC分类"), RuleB},
         {QStringLiteral("产品ABC分类"), QString(), ItemAction::Page, QStringLiteral("TfrmCpABC_LIST"), QStringLiteral("产品ABC分类"), RuleB},
         {QStringLiteral("区域管理"), QString(), ItemAction::Page, QStringLiteral("TfrmQY"), QStringLiteral("区域管理"), RuleB},
         {QStringLiteral("医院档案"), QString(), ItemAction::Page, QStringLiteral("TfrmYY"), QStringLiteral("医院信息"), RuleB},
         {QStringLiteral("省市        "), QString(), ItemAction::Page, QStringLiteral("TfrmSS"), QStringLiteral("省市管理"), RuleH | RuleB},
         {QStringLiteral("通知公告"), QString(), ItemAction::Page, QStringLiteral("TfrmTzggList"), QStringLiteral("通知公告"), RuleB},
         {QStringLiteral("APP产品分类"), QString(), ItemAction::Page, QStringLiteral("TfrmAppCpfl"), QStringLiteral("APP产品分类"), RuleB},
         {QStringLiteral("APP意见反馈"), QString(), ItemAction::Page, QStringLiteral("TfrmAppXxfkcx"), QStringLiteral("APP意见建议"), RuleB},
         {QStringLiteral("创伤带采价格类别"), QString(), ItemAction::Page, QStringLiteral("TfrmDcjgList"), QStringLiteral("创伤带采价格类别"), RuleB},
         {QStringLiteral("创伤带购价格明细"), QString(), ItemAction::Page, QStringLiteral("TfrmDlcgjgLIST"), QStringLiteral("创伤带采价格明细管理"), RuleB},
         {QStringLiteral("脊柱带采价格类别"), QString(), ItemAction::Page, QStringLiteral("TfrmDcjg2List"), QStringLiteral("脊柱带采价格类别"), RuleB},
         {QStringLiteral("脊柱带采价格明细"), QString(), ItemAction::Page, QStringLiteral("TfrmDlcgjg2LIST"), QStringLiteral("脊柱带采价格明细管理"), RuleB},
         {QStringLiteral("经销商代销库存期初"), QString(), ItemAction::Page, QStringLiteral("TfrmJckcQcList"), QStringLiteral("经销商基础库存期初"), RuleB},
         {QStringLiteral("经销商代销消耗管理"), QString(), ItemAction::Page, QStringLiteral("TfrmJxsJckcXHList"), QStringLiteral("经销商代销库存消耗管理"), RuleH | RuleB},
         {QStringLiteral("外库发货单管理"), QString(), ItemAction::Page, QStringLiteral("TfrmWkFhdGl"), QStringLiteral("外库发货单管理"), RuleB},
     }},
    {QStringLiteral("group_manager2"), QStringLiteral("后台查询"), true,
     {
         {QStringLiteral("系统日志查询"), QString(), ItemAction::Page, QStringLiteral("TfrmXtrzcx"), QStringLiteral("系统日志查询"), RuleB},
         {QStringLiteral("报台查询"), QString(), ItemAction::Page, QStringLiteral("TfrmBtcx"), QStringLiteral("报台查询"), RuleB},
         {QStringLiteral("装箱单查询"), QString(), ItemAction::Page, QStringLiteral("TfrmJxsZxdList"), QStringLiteral("装箱单查询"), RuleB},
         {QStringLiteral("经销商查询"), QString(), ItemAction::Page, QStringLiteral("TfrmJxscx"), QStringLiteral("经销商查询"), RuleB},
         {QStringLiteral("经销商代销消耗查询"), QString(), ItemAction::Page, QStringLiteral("TfrmJXS_DXXHmxb"), QStringLiteral("经销商代销消耗明细表"), RuleB},
     }},
    {QStringLiteral("group_manager3"), QStringLiteral("后台查询-外库"), true,
     {
         {QStringLiteral("经销商库存查询"), QString(), ItemAction::Page, QStringLiteral("TfrmJxsKcTjb"), QStringLiteral("经销商库存统计表"), RuleB},
         {QStringLiteral("经销商库存明细"), QString(), ItemAction::Page, QStringLiteral("TfrmJxsKcMxCx"), QStringLiteral("经销商库存明细查询"), RuleB},
         {QStringLiteral("外库库存明细"), QString(), ItemAction::Page, QStringLiteral("TfrmWkKcmxCx"), QStringLiteral("外库库存明细查询"), RuleB},
         {QStringLiteral("经销商发货明细"), QString(), ItemAction::Page, QStringLiteral("TfrmJxsFhmxb"), QStringLiteral("经销商发货明细表"), RuleB},
         {QStringLiteral("经销商进销存统计表"), QString(), ItemAction::Page, QStringLiteral("TfrmJxsJxcTjb"), QStringLiteral("经销商进销存统计表"), RuleB},
         {QStringLiteral("经销商存货明细账"), QString(), ItemAction::Page, QStringLiteral("TfrmJxsJxcMxb"), QStringLiteral("经销商存货明细账"), RuleB},
         {QStringLiteral("经销商收货明细表"), QString(), ItemAction::Page, QStringLiteral("TfrmJxsShmxb"), QStringLiteral("经销商收货明细"), RuleB},
         {QStringLiteral("外库销售明细表"), QString(), ItemAction::Page, QStringLiteral("TfrmWkXsmxb"), QStringLiteral("外库销售明细表"), RuleB},
         {QStringLiteral("外库发货费用汇总表"), QString(), ItemAction::Page, QStringLiteral("TfrmWkFhFyHzb"), QStringLiteral("外库发货费用汇总表"), RuleB},
         {QStringLiteral("外库调货查询"), QString(), ItemAction::Page, QStringLiteral("TfrmWkDhMxb_hz"), QStringLiteral("外库调货查询"), RuleB},
         {QStringLiteral("外库期初库存汇总查询"), QString(), ItemAction::Page, QStringLiteral("TfrmQckcMxb_HZCX"), QStringLiteral("外库期初库存汇总表"), RuleB},
         {QStringLiteral("外库盘点单汇总查询"), QString(), ItemAction::Page, QStringLiteral("TfrmPddMxb_HZCX"), QStringLiteral("外库盘点单汇总表"), RuleB},
         {QStringLiteral("退货申请单汇总查询"), QString(), ItemAction::Page, QStringLiteral("TfrmThdMxb_HZCX"), QStringLiteral("退货申请单汇总查询"), RuleB},
         {QStringLiteral("外库发货在途查询"), QString(), ItemAction::Page, QStringLiteral("TfrmZcFhztcx"), QStringLiteral("总仓发货在途查询"), RuleB},
         {QStringLiteral("外库进销存查询"), QString(), ItemAction::Page, QStringLiteral("TfrmWkJxc"), QStringLiteral("外库进销存查询"), RuleB},
         {QStringLiteral("进销存统计表(财务)"), QString(), ItemAction::Page, QStringLiteral("TfrmWkJxc_cw"), QStringLiteral("外库进销存(财务)"), RuleB},
         {QStringLiteral("外库销售单查询"), QString(), ItemAction::Page, QStringLiteral("TfrmWkXsdList"), QStringLiteral("外库销售单管理"), RuleB},
         {QStringLiteral("外库发货单查询"), QString(), ItemAction::Page, QStringLiteral("TfrmWkfhdCx"), QStringLiteral("外库发货单查询"), RuleB},
     }},
    {QStringLiteral("group_manager4"), QStringLiteral("后台-两票制"), true,
     {
         {QStringLiteral("两票制费用结算"), QString(), ItemAction::Page, QStringLiteral("TfrmJxsFyjsList"), QStringLiteral("两票制费用结算"), RuleB},
         {QStringLiteral("费用结算统计"), QString(), ItemAction::Page, QStringLiteral("TfrmFyjsTjcx"), QStringLiteral("费用结算统计查询"), RuleB},
         {QStringLiteral("费用结算开票价格"), QString(), ItemAction::Page, QStringLiteral("TfrmKpjg"), QStringLiteral("开票价格"), RuleB},
     }},
    };
    // The reference refers to the static itself, so callers may keep it or take item addresses
    // from it.
    return catalog;
}

// Groups are walked in order, and items in order within each group. Captions are compared with
// exact QString equality, so case and whitespace count: "省市" without the trailing spaces finds
// nothing. The first match is returned as a pointer into the static catalog. No caption is empty,
// so an empty argument also yields nullptr.
const CatalogItem* FindCatalogItem(const QString& caption)
{
    // The search is linear over every item, about a hundred comparisons at most, with nothing
    // cached between calls.
    for (const CatalogGroup& group : FunctionCatalog())
        for (const CatalogItem& item : group.Items)
            if (item.Caption == caption)
                return &item;
    // nullptr means no item has that caption. Callers must check for it before use.
    return nullptr;
}

// Each entry gives a handler name, the form class it opens, a page title and a flag. The flag is
// set only on Show_Qckc, which is also the only entry with an empty title. Like the catalog, the
// table is built once on the first call and returned by reference afterwards.
const std::vector<CatalogOpener>& UnlistedOpeners()
{
    // Several openers reach forms the catalog also lists, and their titles do not always agree.
    // TfrmJckcQcList appears in both, titled 经销商代销库存期初 in the catalog and 经销商基础库存期初 here.
    // TfrmJckcXHList has the same title in both. TfrmJxsJckcXHList is titled 经销商代销库存消耗管理 in the
    // catalog but 经销商基础库存消耗管理 here. Handler names are either Show_ names or group item click
    // names, and lookups must match them exactly.
    static const std::vector<CatalogOpener> openers{
    {QStringLiteral("Show_CPABCJG_List"), QStringLiteral("TfrmCPABCJG_LIST"), QStringLiteral("产品ABC价格管理"), false},
    {QStringLiteral("Show_KH_TREE"), QStringLiteral("TfrmKh_Tree"), QStringLiteral("经销商层级"), false},
    {QStringLiteral("Show_My_SPB"), QStringLiteral("TfrmSpbList"), QStringLiteral("审批表"), false},
    {QStringLiteral("Show_Qckc"), QStringLiteral("TfrmQckc"), QString(), true},
    {QStringLiteral("Show_CgThd_List"), QStringLiteral("TfrmCgThdList"), QStringLiteral("采购退货"), false},
    {QStringLiteral("Show_KcTjb"), QStringLiteral("TfrmKcTjb"), QStringLiteral("库存统计表"), false},
    {QStringLiteral("Show_BSD_LIST"), QStringLiteral("TfrmBsdList"), QStringLiteral("报损单"), false},
    {QStringLiteral("Show_SK_List"), QStringLiteral("TfrmSkList"), QStringLiteral("收款"), false},
    {QStringLiteral("Show_Fk_List"), QStringLiteral("TfrmFkList"), QStringLiteral("付款"), false},
    {QStringLiteral("Show_XSFP_List"), QStringLiteral("TfrmXsFpList"), QStringLiteral("销售发票"), false},
    {QStringLiteral("Show_CGFP_List"), QStringLiteral("TfrmCgFpList"), QStringLiteral("采购发票"), false},
    {QStringLiteral("Show_YfkMxb"), QStringLiteral("TfrmYfkMxb"), QStringLiteral("应付款明细"), false},
    {QStringLiteral("Show_YfkTjb"), QStringLiteral("TfrmYfkTjb"), QStringLiteral("应付款统计表"), false},
    {QStringLiteral("Show_YskMxb"), QStringLiteral("TfrmYskMxb"), QStringLiteral("应收款明细"), false},
    {QStringLiteral("Show_YskTjb"), QStringLiteral("TfrmYskTjb"), QStringLiteral("应收款统计"), false},
    {QStringLiteral("Show_KhCkFhd_XsList"), QStringLiteral("TfrmKhCkFhd_XsList"), QStringLiteral("分库销售确认表"), false},
    {QStringLiteral("Show_CkXsQrMxbList"), QStringLiteral("TfrmCkXsqrmxb"), QStringLiteral("分库销售确认明细表"), false},
    {QStringLiteral("Show_WkFhdSh"), QStringLiteral("TfrmWkFhdSh"), QStringLiteral("外库发货单审核"), false},
    {QStringLiteral("Show_JXSZTWPMXB_List"), QStringLiteral("Tfrmwkztspmx"), QStringLiteral("在途商品明细查询"), false},
    {QStringLiteral("group_managerItems21Click"), QStringLiteral("TfrmSjcjList"), QStringLiteral("数据采集"), false},
    {QStringLiteral("group_managerItems29Click"), QStringLiteral("TfrmJxsJckcQcList"), QStringLiteral("经销商基础库存期初"), false},
    {QStringLiteral("RzGroup4Items0Click"), QStringLiteral("TfrmJckcQcList"), QStringLiteral("经销商基础库存期初"), false},
    {QStringLiteral("RzGroup4Items17Click"), QStringLiteral("TfrmJckcXHList"), QStringLiteral("基础库存消耗上传"), false},
    {QStringLiteral("group_managerItems30Click"), QStringLiteral("TfrmJxsJckcXHList"), QStringLiteral("经销商基础库存消耗管理"), false},
    };
    // The same static vector is returned on every call.
    return openers;
}

// The out-warehouse caption is chosen only when isOutWarehouse is true and parentDealerId is
// exactly "0". For example, (true, "0") gives kOutWarehouseShipmentCaption, while (true, "12"),
// (true, "") and (false, "0") all give kShipmentCaption.
QString ShipmentPageTitle(bool isOutWarehouse, const QString& parentDealerId)
{
    // The comparison with QLatin1String is exact, so " 0" or "00" do not match. fromUtf16 builds a
    // new QString from the chosen UTF-16 constant on each call.
    return QString::fromUtf16(isOutWarehouse && parentDealerId == QLatin1String("0") ? kOutWarehouseShipmentCaption
                                                                                     : kShipmentCaption);
}

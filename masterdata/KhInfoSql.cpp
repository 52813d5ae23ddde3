/*
 * Describes the dealer information sheet as one static table of column, control kind, caption and
 * options, and builds the sheet's load, save, list and submit statements. SheetSaveSql walks that
 * same table, so every column listed is written on each save and must exist in DEALER_INFO. Adding
 * an entry therefore changes both what a form built from the table shows and what the update
 * writes. The list query maps the sheet state to a name, and submitting sets the state the list
 * shows as "审核中".
 */
#include "masterdata/KhInfoSql.h"

#include "common/SqlText.h"

using namespace Qt::StringLiterals;

const std::vector<SheetColumn>& SheetColumns()
{
    // This is a function-local static, built once on first call. Radio entries carry their
    // choices, and each Check entry is a single box: the three SQCPLX columns share one caption.
    // JXSQTLY has an empty caption.
    static const std::vector<SheetColumn> columns{
        {"MC", SheetControl::Edit, "经销商公司名称", {}},
        {"QY", SheetControl::Edit, "区域", {}},
        {"SF", SheetControl::Edit, "省份", {}},
        {"DZ", SheetControl::Edit, "营业/办公地址", {}},
        {"DZSFYZ", SheetControl::Radio, "经销商实际办公地址是否和注册地址一致", {"是", "否"}},
        {"DZSM", SheetControl::Edit, "如否，请具体说明", {}},
        {"SQCPLX1", SheetControl::Check, "申请经销产品", {"创伤"}},
        {"SQCPLX2", SheetControl::Check, "申请经销产品", {"脊柱"}},
        {"SQCPLX3", SheetControl::Check, "申请经销产品", {"关节"}},
        {"SQHZQY", SheetControl::Edit, "申请合作区域", {}},
        {"JXSLX", SheetControl::Radio, "经销商类型", {"物流平台", "一级经销商", "二级经销商"}},
        {"JXSLY", SheetControl::Radio, "候选经销商来源", {"经销商自荐", "内部经销商共享", "Orvane开发", "其他："}},
        {"JXSQTLY", SheetControl::Edit, "", {}},
        {"SWDJZH", SheetControl::Edit, "税务登记证号", {}},
        {"YYZZH", SheetControl::Edit, "营业执照证号", {}},
        {"ZZJGDM", SheetControl::Edit, "组织机构代码", {}},
        {"JYXKZH", SheetControl::Edit, "经营许可证号", {}},
        {"KHYH", SheetControl::Edit, "开户银行", {}},
        {"ZH", SheetControl::Edit, "账号", {}},
        {"NSRLX", SheetControl::Edit, "纳税人类型", {}},
        {"PJSJDZ", SheetControl::Edit, "票据收件地址", {}},
        {"YWFZR", SheetControl::Edit, "业务负责人", {}},
        {"CWFZR", SheetControl::Edit, "财务负责人", {}},
        {"CGFZR", SheetControl::Edit, "仓管负责人", {}},
        {"BTFZR", SheetControl::Edit, "手术报台负责人", {}},
        {"YWFZRSJ", SheetControl::Edit, "手机", {}},
        {"CWFZRSJ", SheetControl::Edit, "手机", {}},
        {"CGFZRSJ", SheetControl::Edit, "手机", {}},
        {"BTFZRSJ", SheetControl::Edit, "手机", {}},
        {"YWFZRSFZ", SheetControl::Edit, "身份证号", {}},
        {"CWFZRSFZ", SheetControl::Edit, "身份证号", {}},
        {"CGFZRSFZ", SheetControl::Edit, "身份证号", {}},
        {"BTFZRSFZ", SheetControl::Edit, "身份证号", {}},
        {"YWFZRYX", SheetControl::Edit, "邮箱", {}},
        {"CWFZRYX", SheetControl::Edit, "邮箱", {}},
        {"CGFZRYX", SheetControl::Edit, "邮箱", {}},
        {"BTFZRYX", SheetControl::Edit, "邮箱", {}},
        {"RYXM1", SheetControl::Edit, "姓       名", {}},
        {"RYXM2", SheetControl::Edit, "姓       名", {}},
        {"RYXM3", SheetControl::Edit, "姓       名", {}},
        {"RYXM4", SheetControl::Edit, "姓       名", {}},
        {"RYXM5", SheetControl::Edit, "姓       名", {}},
        {"RYXM6", SheetControl::Edit, "姓       名", {}},
        {"RYXM7", SheetControl::Edit, "姓       名", {}},
        {"RYSJ1", SheetControl::Edit, "手机", {}},
        {"RYSJ2", SheetControl::Edit, "手机", {}},
        {"RYSJ3", SheetControl::Edit, "手机", {}},
        {"RYSJ4", SheetControl::Edit, "手机", {}},
        {"RYSJ5", SheetControl::Edit, "手机", {}},
        {"RYSJ6", SheetControl::Edit, "手机", {}},
        {"RYSJ7", SheetControl::Edit, "手机", {}},
        {"RYSFZ1", SheetControl::Edit, "身份证号", {}},
        {"RYSFZ2", SheetControl::Edit, "身份证号", {}},
        {"RYSFZ3", SheetControl::Edit, "身份证号", {}},
        {"RYSFZ4", SheetControl::Edit, "身份证号", {}},
        {"RYSFZ5", SheetControl::Edit, "身份证号", {}},
        {"RYSFZ6", SheetControl::Edit, "身份证号", {}},
        {"RYSFZ7", SheetControl::Edit, "身份证号", {}},
        {"RYZW1", SheetControl::Edit, "身份", {}},
        {"RYZW2", SheetControl::Edit, "身份", {}},
        {"RYZW3", SheetControl::Edit, "身份", {}},
        {"RYZW4", SheetControl::Edit, "身份", {}},
        {"RYZW5", SheetControl::Edit, "身份", {}},
        {"RYZW6", SheetControl::Edit, "身份", {}},
        {"RYZW7", SheetControl::Edit, "身份", {}},
        {"SQQY", SheetControl::Edit, "拟授权区域医院", {}},
        {"NDFHZB", SheetControl::Edit, "发货指标", {}},
        {"NDHKZB", SheetControl::Edit, "回款指标", {}},
        {"JGZC", SheetControl::Edit, "价格政策", {}},
        {"NDFL", SheetControl::Edit, "年度返利", {}},
        {"CQXYED", SheetControl::Edit, "长期额度", {}},
        {"DQXYED", SheetControl::Edit, "短期额度", {}},
        {"QTZC", SheetControl::Edit, "其他政策", {}},
        {"GSJYNX", SheetControl::Edit, "经销商公司经营年限", {}},
        {"GSRS", SheetControl::Edit, "公司规模人数", {}},
        {"XSRS", SheetControl::Edit, "销售人员数量", {}},
        {"KCSP", SheetControl::Edit, "代理产品库存水平", {}},
        {"HKZQ", SheetControl::Edit, "客户医院回款周期", {}},
        {"CGRS", SheetControl::Edit, "仓库管理人员数量", {}},
        {"CKMJ", SheetControl::Edit, "仓库面积", {}},
        {"JXCQK", SheetControl::Edit, "是否有进销存管理系统(如有请说明)", {}},
        {"CKDZ", SheetControl::Edit, "仓库地址(如有分设仓库，请说明)", {}},
        {"YYND1", SheetControl::Edit, "年份", {}},
        {"YYND2", SheetControl::Edit, "人民币", {}},
        {"NDYYE1", SheetControl::Edit, "年份", {}},
        {"NDYYE2", SheetControl::Edit, "人民币", {}},
        {"FGDQ", SheetControl::Edit, "市场覆盖地区", {}},
        {"FGYY", SheetControl::Edit, "覆盖重点医院", {}},
        {"KHJC", SheetControl::Edit, "现有客户基础(科室)", {}},
        {"JXKHCPXH", SheetControl::Edit, "序号", {}},
        {"JXKHCPLX", SheetControl::Edit, "经销Orvane的产品", {}},
        {"JXKHCP", SheetControl::Edit, "经销产品", {}},
        {"JXKHCPQY", SheetControl::Edit, "经销区域", {}},
        {"JXKHCPNX", SheetControl::Edit, "经销期限", {}},
        {"JXQTCPXH1", SheetControl::Edit, "序号", {}},
        {"JXQTCPXH2", SheetControl::Edit, "序号", {}},
        {"JXQTCPLX1", SheetControl::Edit, "经销其他厂商/品牌", {}},
        {"JXQTCPLX2", SheetControl::Edit, "经销其他厂商/品牌", {}},
        {"JXQTCP1", SheetControl::Edit, "经销产品", {}},
        {"JXQTCP2", SheetControl::Edit, "经销产品", {}},
        {"JXQTCPQY1", SheetControl::Edit, "经销区域", {}},
        {"JXQTCPQY2", SheetControl::Edit, "经销区域", {}},
        {"JXQTCPNX1", SheetControl::Edit, "经销期限", {}},
        {"JXQTCPNX2", SheetControl::Edit, "经销期限", {}},
        {"SFJYJZCP", SheetControl::Radio, "是否正在经营竞争品牌或功能类同产品", {"否", "是"}},
        {"JYJZCPSM", SheetControl::Edit, "(请说明)", {}},
        {"HZCPFE", SheetControl::Edit, "拟合作产品线占经销商公司销售额的份额", {}},
        {"XSRYCYNX", SheetControl::Edit, "候选经销商销售人员行业从业平均年限", {}},
        {"HZCPYSZJ", SheetControl::Edit, "候选经销商针对拟合作产品专项(预算)投入资金(首批订单付款额)", {}},
        {"QTBCSM", SheetControl::Memo, "其他补充说明", {}},
    };
    // The reference stays valid for the rest of the program.
    return columns;
}

QString SheetLoadSql(const QString& SheetId)
{
    // select * returns every column, including those not listed in the table.
    return u" select * from DEALER_INFO where id = "_s + QuotedStr(SheetId);
}

QString SheetSaveSql(const SheetValues& Values, const QString& SheetId)
{
    QStringList sets;
    for (const SheetColumn& c : SheetColumns()) {
        // Values is looked up by the upper-case column name exactly as in the table, such as "MC".
        const QString name = QString::fromLatin1(c.Column);
        sets << u" "_s + name + u" = "_s + QuotedStr(Values.value(name));
    }
    // Every column becomes one "name = value" pair, joined with commas into a single update of the
    // one sheet.
    return u" update DEALER_INFO set "_s + sets.join(u","_s) + u" where id = "_s + QuotedStr(SheetId);
}

QString SheetListSql(const SheetListFilter& f)
{
    // CASE names only states 1, 2 and 8; any other zt gives a null ztmc.
    QString sql = u"select d.bm dbm, d.mc dmc,  t.id, t.did, t.nd, t.zt, case when t.zt=1 then '已录入' when t.zt=2 then "
                  "'审核中' when t.zt=8 then '已审核' end ztmc from dealer_info t, dealer d where t.did = d.id "_s;
    // A DealerId of "0" lifts the company condition and lists every company's sheets.
    if (f.DealerId != u"0")
        sql += u" and t.did="_s + QuotedStr(f.DealerId);
    // The company's code and name: the sheets carry neither after the first.
    if (!f.Code.isEmpty())
        sql += u" and d.bm like "_s + QuotedStr(u"%"_s + f.Code + u"%"_s);
    if (!f.Name.isEmpty())
        sql += u" and d.mc like "_s + QuotedStr(u"%"_s + f.Name + u"%"_s);
    return sql;
}

QStringList SubmitSheetSql(const QString& SheetId, const QString& SheetDealerId)
{
    // The company's spbzt and the sheet's zt are both set to 2. For the sheet, the list query
    // shows that state as "审核中".
    return {u"update dealer set spbzt=2 where id="_s + QuotedStr(SheetDealerId),
            u"update dealer_info set zt=2 where id="_s + QuotedStr(SheetId)};
}

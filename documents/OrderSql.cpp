// Ordering SQL: numbers, pricing block, order blocks and the cart.
#include "documents/OrderSql.h"

#include "app/session/Session.h"
#include "common/Settings.h"
#include "common/SqlText.h"
#include "common/upublic.h"
#include "forms/base/uConsigneeMemory.h"
#include "platform/data/Query.h"
#include "server/uWebDbTool.h"

#include <algorithm>
#include <cmath>

// The number key takes the first 13 characters: "DD" (2) + yyyyMMdd (8) + three digits (3) = 13,
// so a suffix such as "-JCKC" appended later does not disturb the numbering. A base-stock day
// returns early, so the "%QX" exclusion below applies only to a NewOrder numbered on the server's
// day.
DocNumberRule OrderNumberRule(const QString& SupplierId, OrderForm Form, const QString& BaseStockYmd) {
    DocNumberRule r;
    r.Table = QStringLiteral("dd");
    r.Prefix = QStringLiteral("DD");
    r.DealerId = SupplierId;
    r.OwnerColumn = QStringLiteral("sjdid");
    r.NumberKey = QStringLiteral("substr(bm, 1, 13)");
    if (!BaseStockYmd.isEmpty()) {
        r.DateSql = QuotedStr(BaseStockYmd);
        r.GroupCondition = QStringLiteral("  and bm  like 'DD%' and trunc(tjsj)=to_date(") + QuotedStr(BaseStockYmd) +
                           QStringLiteral(", 'yyyyMMdd')");
        return r;
    }
    r.DateSql = QStringLiteral("to_char(sysdate, 'yyyyMMdd')");
    r.GroupCondition = QStringLiteral(" and bm  like 'DD%' and trunc(tjsj)=trunc(sysdate)");
    if (Form == OrderForm::NewOrder) r.GroupCondition += QStringLiteral(" and bm not like '%QX'");
    return r;
}

// CodeExpr is pasted in unquoted, so it must be a SQL expression such as a column reference, not a
// value. nvl treats a null scbz as not deleted.
QString LiveKitCondition(const QString& CodeExpr) {
    return QStringLiteral("exists (select 1 from bom where bom.bm = ") + CodeExpr +
           QStringLiteral(" and nvl(bom.scbz, 0) = 0)");
}

// The statements only work in this order. Entered lines are merged before they are copied to ddmx.
// Prices are computed on ddmx before kits are priced from their components. Prices are copied back
// to ddmx2 and the total is summed last.
QStringList OrderPricingSql(const OrderPricing& p) {
    const QString O = QuotedStr(p.OrderId);
    const bool out = p.SupplierIsOutWarehouse;
    // An outside-warehouse supplier switches every discount source to its "2" variant: this table
    // here, and the class-price columns below.
    const QString abc = out ? QStringLiteral("dealer_abczk2") : QStringLiteral("dealer_abczk");
    // Every later price step updates ddmx rows selected by ddid = OrderId.
    const PriceTarget lines{QStringLiteral("ddmx"), QStringLiteral("ddid"), p.OrderId};
    QStringList s;
    // The entered shortage is summed with the quantity, so merged lines keep it.
    s << QStringLiteral(" INSERT INTO DDMX2(ID, DDID, BM, DID, SJDID, CPBM, CPMC, GG, JG, SSJG, ZK, FWBBZ, APPDD, FWBID, SL, "
                        "QHSL, SJZLBZ) SELECT                DID.NEXTVAL, DDID, BM, DID, SJDID, CPBM, CPMC, GG, JG, SSJG, ZK, "
                        "FWBBZ, APPDD, FWBID, SL, QHSL, 1 FROM   (  SELECT DDID, BM, DID, SJDID, CPBM, CPMC, GG, JG, SSJG, "
                        "ZK, FWBBZ, APPdD, FWBID, SUM(SL)SL, SUM(QHSL) QHSL FROM DDMX2   WHERE DDID =") +
             O +
             QStringLiteral("  AND NVL(SJZLBZ,0)=0     GROUP BY   DDID, BM, DID, SJDID, CPBM, CPMC, GG, JG, SSJG, ZK, FWBBZ, "
                            "APPDD, FWBID   ) ");
    s << QStringLiteral(" DELETE FROM DDMX2 WHERE DDID = ") + O + QStringLiteral(" and NVL(SJZLBZ, 0) = 0 ");
    // Only the edited form clears ddmx before refilling it, so a re-save does not add to the rows
    // of the previous save.
    if (p.Form == OrderForm::EditedOrder) s << QStringLiteral("delete from ddmx  where ddid=") + O;
    // not exists: a bom row without a code must not make every line look like a kit.
    // The package id goes along, so a package line stays visible among the detail lines.
    s << QStringLiteral("insert into ddmx(id, did, sjdid, ddid, bm, cpbm, cpmc, gg,  sl, qhsl, jg, ssjg, zk, xyjg, fwbid)  select id, "
                        "did, sjdid, ddid, bm, cpbm, cpmc, gg,  sl, qhsl, jg, ssjg, zk, xyjg, fwbid from ddmx2  where not ") +
             LiveKitCondition(QStringLiteral("ddmx2.cpbm")) + QStringLiteral(" and ddid=") + O;
    // Each live kit line becomes one ddmx row per bommx component, with quantity component count ×
    // kit quantity. For example, 2 per kit × 3 kits = 6. These rows get list price, discount 1, no
    // shortage and sfztcp=1, which marks them as components for the kit pricing below.
    s << QStringLiteral("insert into ddmx(id, did, sjdid, ddid, bm, cpbm, cpmc, gg,  sl, qhsl, jg, ssjg, zk, xyjg, sfztcp) "
                        "select did.nextval,") +
             QuotedStr(p.OrderDid) + u',' + QuotedStr(p.SupplierId) + u',' + O + u',' + QuotedStr(p.OrderNo) +
             QStringLiteral(", bommx.cpbm, cp.mc, cp.gg,  bommx.sl*ddmx2.sl,  0,  cp.jg, cp.jg,  1,  cp.jg, 1  from ddmx2 "
                            "inner join bommx on ddmx2.cpbm = bommx.bombm   inner join cp on bommx.cpbm = cp.bm  where "
                            "ddmx2.ddid=") +
             O + QStringLiteral(" and ") + LiveKitCondition(QStringLiteral("ddmx2.cpbm"));
    // The cart form keeps the jg the cart already wrote and recomputes only ssjg and zk. The
    // editor forms also reset jg to the list price. ssjg is list price × ABC factor, and the
    // factor is 1 when the dealer has no discount row for the class.
    const QString set = p.Form == OrderForm::Cart ? QStringLiteral("update ddmx set  (ssjg, zk)  = (select  cp.jg*nvl(zk.zk, 1), zk.zk")
                                                  : QStringLiteral("update ddmx set (jg, ssjg, zk) = (select cp.jg, cp.jg*nvl(zk.zk, 1), zk.zk");
    s << set + QStringLiteral(" from cp, cpabc, ") + abc +
             QStringLiteral(" zk where  ddmx.cpbm = cp.bm and cp.bm = cpabc.cpbm  and cpabc.abc = zk.abc(+) and ddmx.did = "
                            "zk.did(+) )  where ddmx.ddid= ") +
             O;
    // Company price, then the class price from the first column, then the second. Each writes
    // ssjg, so when more than one matches a line, the later step's value is the one that remains.
    s << CompanyPriceSql(lines, QStringLiteral("ssjg"));
    s << ClassPriceSql(lines, p.DealerId, out ? QStringLiteral("dcjgid2") : QStringLiteral("dcjgid"), QStringLiteral("ssjg"));
    s << ClassPriceSql(lines, p.DealerId, out ? QStringLiteral("jzdcjgid2") : QStringLiteral("jzdcjgid"),
                       QStringLiteral("ssjg"));
    // The agreed price is copied only after every price step, so it is the final ssjg.
    s << QStringLiteral("update ddmx set xyjg=ssjg where ddid=") + O;
    // Each kit from its own components at their unit price, so kits sharing a component keep apart.
    s << QStringLiteral("update ddmx2 set ssjg=(select sum(bommx.sl * (select c.ssjg from ddmx c where c.ddid=") + O +
             QStringLiteral(" and c.sfztcp=1 and c.cpbm=bommx.cpbm and rownum=1)) from bommx where bommx.bombm = ddmx2.cpbm)"
                            " where ddmx2.ddid=") +
             O + QStringLiteral(" and ") + LiveKitCondition(QStringLiteral("ddmx2.cpbm"));
    // Only entered lines whose product exists in ddmx get prices back. The exists guard keeps the
    // other lines, including kit lines priced just above, from being set to null.
    s << QStringLiteral("update ddmx2 set (ssjg, xyjg)=(select ssjg, xyjg from ddmx where rownum=1 and ddmx.ddid=ddmx2.ddid and "
                        "ddmx.cpbm=ddmx2.cpbm) where exists (select ssjg, xyjg from ddmx where rownum=1 and "
                        "ddmx.ddid=ddmx2.ddid and ddmx.cpbm=ddmx2.cpbm) and ddmx2.ddid=") +
             O;
    // The total uses ddmx, where a kit appears as its components, so it sums component quantity ×
    // price rather than the kit line.
    s << QStringLiteral("update dd set jehj=(select sum(sl*ssjg) from ddmx where ddid=") + O + QStringLiteral(") where id=") + O;
    return s;
}

// Appends after whatever the caller has already put in Query.SQL. The header and the entered lines
// must already be there, because the pricing reads them.
void AddOrderPricing(data::Query& Query, const OrderPricing& Pricing) { Query.SQL << OrderPricingSql(Pricing); }

// ---- order blocks ---------------------------------------------------------------------------------------

namespace {

// The order here sets the result blocks 3 to 6, which RunOrderBlockChecks stores in Licences[0..3]
// and OrderBlockMessages pairs by index with its messages.
const char* const kLicences[4] = {"营业执照", "经营许可证", "二类备案凭证", "开票资料"};

// Counts the dealer's licence rows that are not deleted and whose validity reaches at least today.
// D must already be quoted, and the caller appends the kind condition.
QString LicencePrefix(const QString& D) {
    return QStringLiteral("select count(*) c from zzzl where scbz=0 and yxq>=trunc(sysdate) and  did=") + D;
}

}  // namespace

QStringList OrderBlockSql(const OrderBlockInput& In) {
    // toInt yields 0 for text that is not a number, so an unreadable day count makes the age tests
    // below accept shipments of any age.
    const QString J = SqlNum(In.JxsShqrts.trimmed().toInt());
    const QString K = QuotedStr(In.JxsShqrKssj);
    const QString D = QuotedStr(In.DealerId);
    QStringList s;
    // Block 1 counts shipments to the dealer since the start day that still have undelivered
    // quantity, where sl − yssl − fksl > 0 with nulls as 0. For example, 10 − 6 − 4 = 0 is not
    // counted. A shipment qualifies in two cases. Head-office shipments qualify J days after their
    // date. Sale-confirmed ones qualify J days after confirmation. Dealers with fhqr_fxbz set are
    // never counted.
    s << QStringLiteral("select count(*) cnt from fhd, dealer d  where  fhd.did2=d.id  and nvl(d.fhqr_fxbz,0)=0  and "
                        "fhd.rq>=to_date(") +
             K + QStringLiteral(", 'yyyyMMdd')   and fhd.did2=") + D +
             QStringLiteral(" and  (  (fhd.did='0' and round(to_number(trunc(sysdate) - fhd.rq))>=") + J +
             QStringLiteral(")      or (fhd.xsqrbz=1  and round(to_number(trunc(sysdate) - trunc(fhd.xsqrsj)))>=") + J +
             QStringLiteral(")  ) and exists(select id from fhdmx where 1=1   and fhdmx.did2=") + D +
             QStringLiteral("  and fhdmx.fhdid=fhd.id  and nvl(fhdmx.sl, 0) - nvl(fhdmx.yssl, 0) - nvl(fhdmx.fksl, 0) >0 ) ");
    // Block 2 counts shipments of type 1 or 2 from an outside warehouse under the head office that
    // the dealer has not confirmed (null as 0) and that are at least J days old. The age uses
    // sysdate untruncated and rounded.
    s << QStringLiteral("select count(*) cnt from fhd , dealer d, dealer wk  where fhd.did2=d.id  and nvl(d.fhqr_fxbz,0)=0   "
                        "and  fhd.rq>=to_date(") +
             K + QStringLiteral(", 'yyyyMMdd')  and round(to_number(sysdate - fhd.rq))>=") + J +
             QStringLiteral(" and fhd.did2=") + D +
             QStringLiteral(" and  fhd.did=wk.id and fhd.lx in (1,2) and wk.wkbz=1 and wk.did='0'  and nvl(fhd.SHQRBZ,0)<>1");
    // One count per licence kind, in kLicences order.
    for (const char* l : kLicences)
        s << LicencePrefix(D) + QStringLiteral(" and flmc=") + QuotedStr(QString::fromUtf8(l));
    // Block 7 counts live, unexpired rows with a negative shbz, which the messages report as
    // rejected.
    s << LicencePrefix(D) + QStringLiteral(" and shbz<0 ");
    return s;
}

// Counts calendar months after the dealer's registration month that have no fhd with matching
// dxnd/dxyf for the dealer. The dealer join requires lx=5, so for any other dealer djrq is null,
// no month passes the comparison, and the count is 0.
QString ConsignmentMonthsSql(const OrderBlockInput& In) {
    const QString D = QuotedStr(In.DealerId);
    const QDate today = In.ServerTime.date();
    // Months compare as year × 100 + month; month 3 of year Y is Y×100+3. Before the 28th only
    // earlier months count; from the 28th "<=" adds the current month.
    const QString cmp = today.day() < 28 ? QStringLiteral("<") : QStringLiteral("<=");
    return QStringLiteral("select count(*) c from  dxny left join fhd  on dxny.nd=fhd.dxnd and dxny.yf=fhd.dxyf         and "
                          "fhd.did=") +
           D + QStringLiteral(" left join dealer d on     d.lx=5       and d.id=") + D +
           QStringLiteral(" where   fhd.id is    null and dxny.nd*100+dxny.yf>to_number(to_char(d.djrq, 'yyyyMM')) and "
                          "dxny.nd*100+dxny.yf") +
           cmp + SqlNum(today.year() * 100 + today.month());
}

// The consignment text is built once and placed either before or after the licence section, so
// both orders share one wording.
QString OrderBlockMessages(const OrderBlockCounts& c, const OrderBlockInput& In, bool ConsignmentLast) {
    QString t;
    const QString cr = QStringLiteral("\r");
    const QString consignment =
        In.DealerType == 5 && c.ConsignmentMonths > 0
            ? QStringLiteral("您有代销消耗数据没有上传,请先到库存管理-->代销消耗录入 上传。") + cr
            : QString();
    if (c.Unreceived > 0) t += QStringLiteral("您还有未收货产品，请到 库存管理-->收货单 进行收货处理。") + cr;
    if (c.Unconfirmed > 0)
        t += QStringLiteral("您还有外库发货单未做收到确认，请到库存管理-->外库发货单收到确认 进行确认处理。") + cr;
    if (!ConsignmentLast) t += consignment;
    // Licence messages and the rejection message appear only once ServerTime has passed the
    // enforcement start. Before then, zero counts produce nothing.
    if (In.ServerTime > In.ZzzlKsxzsj) {
        static const char* const kMissing[4] = {
            "您的 “营业执照” 未上传或者已经过期，请到基础档案设置-->证照资料上传进行上传。",
            "您的“经营许可证” 未上传或者已经过期，请到基础档案设置-->证照资料上传进行上传。",
            "您的 “二类备案凭证” 未上传或者已经过期，请到基础档案设置-->证照资料上传进行上传。",
            "您的 “开票资料” 未上传或者已经过期，请到基础档案设置-->证照资料上传进行上传。"};
        // A count of 0 means no live, unexpired licence of that kind. The struct defaults these to
        // 1, so counts that were never read never produce a message.
        for (int i = 0; i < 4; ++i)
            if (c.Licences[i] == 0) t += QString::fromUtf8(kMissing[i]) + cr;
        if (c.Rejected > 0) t += QStringLiteral("您有证照资资料审核未通过，请到基础档案设置-->证照资料上传重新进行上传。") + cr;
    }
    if (ConsignmentLast) t += consignment;
    return t;
}

QString RunOrderBlockChecks(TWebDbTool& Tool, data::Query& Query, const OrderBlockInput& In, bool ConsignmentLast) {
    const bool consignment = In.DealerType == 5;
    // The query is closed before its SQL is replaced, so the previous result sets are released
    // first.
    Query.Close();
    Query.SQL = OrderBlockSql(In);
    // When appended, the consignment statement becomes block 8 of the same request.
    if (consignment && !ConsignmentLast) Query.SQL << ConsignmentMonthsSql(In);
    Tool.OpenSql(Query);
    OrderBlockCounts c;
    // Result blocks are numbered from 1 in statement order. Each count moves Query to its block
    // and reads the first field.
    auto count = [&](int block) {
        Tool.SelectResult(block, Query);
        return Query.Fields(0).AsInteger();
    };
    c.Unreceived = count(1);
    c.Unconfirmed = count(2);
    for (int i = 0; i < 4; ++i) c.Licences[i] = count(3 + i);
    c.Rejected = count(7);
    if (consignment) {
        // Here the months run as a second request after all other counts have been read, so
        // reusing Query cannot lose them.
        if (ConsignmentLast) {
            Query.Close();
            Query.SQL = QStringList{ConsignmentMonthsSql(In)};
            Tool.OpenSql(Query);
            c.ConsignmentMonths = Query.Fields(0).AsInteger();
        } else {
            c.ConsignmentMonths = count(8);
        }
    }
    return OrderBlockMessages(c, In, ConsignmentLast);
}

QString PackingRuleRefusal(int Row, const QString& Bzyq, int Quantity) {
    // The rule applies only when bzyq, trimmed, equals the packing text exactly. For example,
    // quantity 12 gives 12 % 5 = 2 and a refusal naming Row. Quantities 10 or 0 pass.
    if (Bzyq.trimmed() != QStringLiteral("5件/外包装") || Quantity % 5 == 0) return {};
    return QStringLiteral("第") + QString::number(Row) + QStringLiteral("行，订购数量必须是5的倍数");
}

// ---- base stock -----------------------------------------------------------------------------------------

OrderSupplierPreset PresetOrderSupplier() {
    // A parent id other than "0" becomes the fixed supplier with its name and outside-warehouse
    // flag. Otherwise the head office "0" is preset with the configured caption and left editable.
    const bool underHead = ParentDealerId == QLatin1String("0");
    if (!underHead) return {ParentDealerId, ParentDealerName, ParentIsOutWarehouse, false};
    return {QStringLiteral("0"), Settings().CentralWarehouseCaption, false, true};
}

bool ReadBaseStockQuota(TWebDbTool* Erp, const QString& DealerCode, double& Quota) {
    // Quota is zeroed first, so both failure paths leave it at 0.
    Quota = 0;
    if (!Erp) return false;
    try {
        data::Query erp;
        erp.SQL = QStringList{BaseStockQuotaSql(DealerCode)};
        Erp->OpenSql(erp);
        Quota = erp.FieldByName(u"ed").AsFloat();
        return true;
    } catch (const DbError&) {
        return false;
    }
}

QString BaseStockUsedSql(const QString& DealerId) {
    const QString D = QuotedStr(DealerId);
    // Only stock rows whose warehouse id ends in "JCKC" count. Each is valued at list price × ABC
    // factor (1 without a discount row). With no such rows the sum is null.
    return QStringLiteral("select sum(kc.sl * nvl(zk.zk,1) * cp.jg) je from kc inner join cp on kc.cpbm = cp.bm  left join "
                          "cpabc a on cp.bm = a.cpbm  left join dealer_abczk zk on a.abc=zk.abc and zk.did=") +
           D + QStringLiteral(" where kc.did=") + D + QStringLiteral(" and kc.ckid like '%JCKC'");
}

QString BaseStockQuotaSql(const QString& DealerCode) {
    // This statement uses SQL Server syntax (isnull, getdate, bracketed names) because it runs
    // against the Erp connection, not the Oracle one used elsewhere. Only agreements not yet
    // expired are summed.
    return QStringLiteral("select sum(isnull([本年度新增基础库存额度], 0)) ed from [基础库存额度] where 协议额度到期日期>=getdate() "
                          "and [经销商编号]=") +
           QuotedStr(DealerCode);
}

// ---- cart ------------------------------------------------------------------------------------------------

QStringList AddToCartSql(const QString& DealerId, const std::vector<CartLine>& Lines) {
    const QString D = QuotedStr(DealerId);
    QStringList s;
    // Lines with zero or negative quantity produce no call.
    for (const CartLine& l : Lines)
        if (l.Quantity > 0)
            s << QStringLiteral("call qxrt.addgwc(") + D + u',' + QuotedStr(l.Cpbm) + u',' + SqlNum(l.Quantity) + u')';
    // Returning early keeps the timestamp and price updates from running when nothing was added.
    if (s.isEmpty()) return s;
    s << QStringLiteral("update gwc set zhhdsj=sysdate where did=") + D;
    // Every cart row of the dealer is repriced, not only the added ones: ssjg = jg × ABC factor,
    // with 1 when there is no discount row.
    s << QStringLiteral("  update gwc set ssjg = jg * (select nvl(zk.zk, 1) from dealer_abczk zk, cpabc where gwc.cpbm = "
                        "cpabc.cpbm and gwc.did = zk.did(+) and cpabc.abc = zk.abc(+) ) where   gwc.did = ") +
             D;
    return s;
}

namespace {

QString ProductLineCondition(const QString& DealerProductLines) {
    // An empty or "0" setting means no product-line restriction.
    if (DealerProductLines.trimmed().isEmpty() || DealerProductLines == QStringLiteral("0")) return {};
    return QStringLiteral(" and cp.cpx in (") + ProductLinesList(DealerProductLines) + u')';
}

QString StockJoins(const QString& D) {
    // Old-style inline views summed per product: central stock (ZZK), the dealer's stock (KC) and
    // its in-transit stock (ztkc). Callers must add their own (+) join conditions on cpbm.
    return QStringLiteral("(SELECT CPBM, SUM(SL) SL FROM KC  WHERE DID='251231' GROUP BY CPBM) ZZK, (select cpbm, sum(sl) sl "
                          "from kc where did=") +
           D + QStringLiteral(" group by cpbm) KC,  (select cpbm, sum(ztsl) sl from ztkc where did=") + D +
           QStringLiteral(" group by cpbm) ztkc ");
}

}  // namespace

// The statements come back as result blocks in this order, so the caller reads classes,
// subclasses, products and stocking classes by position.
QStringList CatalogueSql(const QString& DealerId, const QString& DealerProductLines) {
    const QString D = QuotedStr(DealerId);
    const QString lines = ProductLineCondition(DealerProductLines);
    QStringList s;
    s << QStringLiteral("select distinct dl from cp where cp.scbz=0") + lines;
    s << QStringLiteral("select distinct dl, xl from cp where  cp.scbz=0") + lines;
    // Available stock kcsl = kcsl0 − sdsl with nulls as 0. dgsl and qhsl start at 0 for the client
    // to fill in. Products with an empty code are left out.
    s << QStringLiteral("select cp.*, 0 dgsl, 0 qhsl, nvl(cp.kcsl0, 0)- nvl(cp.sdsl, 0) kcsl,  cp.jg * nvl(zk.zk,1) ssjg,  "
                        "ZZK.SL ZZKSL , kc.sl bdzksl, ztkc.sl bdztsl    from cp    left join (SELECT CPBM, SUM(SL) SL FROM "
                        "KC  WHERE DID='251231' GROUP BY CPBM) ZZK  on cp.bm=zzk.cpbm  left join (select cpbm, sum(sl) sl "
                        "from kc where did=") +
             D + QStringLiteral(" group by cpbm) KC on cp.bm=kc.cpbm  left join (select cpbm, sum(ztsl) sl from ztkc where did=") +
             D +
             QStringLiteral(" group by cpbm) ztkc on cp.bm=ztkc.cpbm  left join cpabc a on cp.bm = a.cpbm left join "
                            "dealer_abczk zk on a.abc=zk.abc and zk.did=") +
             D + QStringLiteral(" where cp.scbz=0   and cp.bm is not null and length(cp.bm) > 0 ") + lines +
             QStringLiteral(" order by bm");
    // This list ignores deletion and product lines, so it covers every stocking class in cp.
    s << QStringLiteral("select distinct bhlb from cp");
    return s;
}

QString CartSql(const QString& DealerId) {
    const QString D = QuotedStr(DealerId);
    // qhsl follows the OrderShortage rule with the cart quantity. For example, available 5 and
    // cart 8 gives −3; available 10 and cart 8 gives 0.
    return QStringLiteral("select  gwc.id, cp.dl, cp.xl, cp.bm, cp.mc, cp.gg, cp.bhlb, cp.jg, gwc.sl dgsl, cp.pp,   case when  "
                          "nvl(cp.kcsl0, 0)- nvl(cp.sdsl, 0)-gwc.sl>0 then 0 else nvl(cp.kcsl0, 0)- nvl(cp.sdsl, 0)-gwc.sl end "
                          "qhsl,  zzk.sl zzksl, kc.sl bdzksl, ztkc.sl bdztsl, cp.bzyq   from gwc, cp, ") +
           StockJoins(D) +
           QStringLiteral(" where gwc.cpbm = cp.bm and gwc.cpbm = zzk.cpbm(+) and gwc.cpbm=kc.cpbm(+) and "
                          "gwc.cpbm=ztkc.cpbm(+)    and gwc.did=") +
           D + QStringLiteral(" order by cp.bm ");
}

// The statements run in this order. First the entered lines, priced at jg for both jg and ssjg.
// Then the header with state 0 and total 0. Then pricing with the Cart form, which keeps that jg,
// followed by the suffix, the log, emptying the cart and the consignee memory.
void AddCartOrder(data::Query& Query, const CartOrderHeader& h, const std::vector<CartOrderLine>& Lines) {
    const QString sep = QStringLiteral(",");
    for (const CartOrderLine& l : Lines)
        Query.SQL << QStringLiteral("insert into ddmx2(id, did, sjdid, ddid, bm, cpbm, cpmc, gg, jg, ssjg, sl, qhsl) "
                                    "values(did.nextval,") +
                         QuotedStr(h.DealerId) + sep + QuotedStr(h.SupplierId) + sep + QuotedStr(h.OrderId) + sep +
                         QuotedStr(h.OrderNo) + sep + QuotedStr(l.Cpbm) + sep + QuotedStr(l.Cpmc) + sep + QuotedStr(l.Gg) +
                         sep + SqlNum(l.Jg) + sep + SqlNum(l.Jg) + sep + SqlNum(l.Sl) + sep + SqlNum(l.Qhsl) + u')';
    Query.SQL << QStringLiteral("insert into dd(id, bm, zdrid, did, sjdid, shrxm, shrdh, shrsj, shyb, shdz, bz, ddzt, ddlb, "
                                "tjsj, jehj) values(") +
                     QuotedStr(h.OrderId) + sep + QuotedStr(h.OrderNo) + sep + QuotedStr(h.OperatorId) + sep +
                     QuotedStr(h.DealerId) + sep + QuotedStr(h.SupplierId) + sep + QuotedStr(h.Shrxm) + sep +
                     QuotedStr(h.Shrdh) + sep + QuotedStr(h.Shrsj) + sep + QuotedStr(h.Shyb) + sep + QuotedStr(h.Shdz) +
                     sep + QuotedStr(h.Bz) + QStringLiteral(",0,") + SqlNum(h.Ddlb) + QStringLiteral(",sysdate,0)");
    // The dealer is passed both as orderer and as the company whose price classes apply.
    AddOrderPricing(Query, {h.OrderId, h.OrderNo, h.DealerId, h.SupplierId, h.DealerId, h.SupplierIsOutWarehouse,
                            OrderForm::Cart});
    // The suffix is added after pricing, and OrderNumberRule reads only the first 13 characters,
    // so the numbering of later orders is unaffected.
    if (h.Ddlb == 2)
        Query.SQL << QStringLiteral("update dd set bm = bm|| ") + QuotedStr(QStringLiteral("-JCKC")) +
                         QStringLiteral(" where id=") + QuotedStr(h.OrderId);
    AddSysLog(Query, QStringLiteral("新增订单"), h.OrderId, QString(), QStringLiteral("dd"));
    // Emptying the cart in the same batch, after the order rows, leaves the cart in place if the
    // batch stops before this point.
    Query.SQL << QStringLiteral("delete from gwc where did=") + QuotedStr(h.DealerId);
    Query.SQL << ConsigneeMemorySql(QStringLiteral("dd"), h.OrderId, h.DealerId);
}

// ---- purchase-order list ------------------------------------------------------------------------------

QString PurchaseOrderListSql(const QString& DealerId, const QDate& From, const QDate& To) {
    // ztlx is joined twice, once for state names and once for category names. yhlx reads '正常', or
    // '优惠-' followed by completed or pending from yhwcbz.
    QString s = QStringLiteral("select dd.*, ddztlx.mc ddztmc, ddlbztlx.mc ddlbmc, sjdealer.mc sjdmc, case when nvl(dd.yhbz,0)=0 "
                               "then '正常'  else '优惠-'||case when dd.yhwcbz=1 then '已完成' else '申请中' end end yhlx    from "
                               "dd, ztlx ddztlx, ztlx ddlbztlx , dealer sjdealer where  dd.ddzt = ddztlx.z  and "
                               "ddztlx.lx='订单状态'   and ddlbztlx.lx='订单类别'  and dd.ddlb=ddlbztlx.z  and dd.did=") +
                QuotedStr(DealerId) + QStringLiteral(" and dd.sjdid = sjdealer.id  and nvl(dd.lx, 1) = 1 ");
    if (From.isValid())
        s += QStringLiteral(" and dd.tjsj>=to_date(") + QuotedStr(From.toString(QStringLiteral("yyyyMMdd"))) +
             QStringLiteral(", 'yyyyMMdd')");
    if (To.isValid())
        s += QStringLiteral(" and dd.tjsj<=to_date(") + QuotedStr(To.toString(QStringLiteral("yyyyMMdd")) + QStringLiteral("235959")) +
             QStringLiteral(", 'yyyyMMddhh24miss')");
    return s + QStringLiteral(" order by dd.bm");
}

QStringList DeleteOrderSql(const QString& OrderId, const QString& SupplierId) {
    const QString O = QuotedStr(OrderId);
    QStringList s{QStringLiteral("delete from dd where id=") + O, QStringLiteral("delete from ddmx where ddid=") + O,
                  QStringLiteral("delete from ddmx2 where ddid=") + O};
    // Only a supplier of "0" records the deleted order id in ddscjl.
    if (SupplierId == QLatin1String("0")) s << QStringLiteral("insert into ddscjl(ddid) values(") + O + u')';
    return s;
}

// ---- order editor ------------------------------------------------------------------------------------

namespace {

QString SsrqSql(const QString& Ymd) {
    // Ymd must be yyyyMMdd, because the format is fixed.
    return QStringLiteral("to_date(") + QuotedStr(Ymd) + QStringLiteral(", 'yyyyMMdd')");
}

}  // namespace

std::vector<OrderLine> OrderLinesOf(data::DataSet& t) {
    std::vector<OrderLine> lines;
    // The loop moves the data set's cursor from First to Eof, and it stays at Eof afterwards. The
    // braces fill OrderLine in declaration order, so field order must match the struct.
    for (t.First(); !t.Eof(); t.Next())
        lines.push_back({t.FieldByName(u"cpbm").AsString(), t.FieldByName(u"cpmc").AsString(), t.FieldByName(u"gg").AsString(),
                         t.FieldByName(u"jg").AsFloat(), t.FieldByName(u"ssjg").AsFloat(), t.FieldByName(u"sl").AsInteger(),
                         t.FieldByName(u"qhsl").AsInteger()});
    return lines;
}

void AddNewOrder(data::Query& Query, const OrderHead& h, const std::vector<OrderLine>& Lines) {
    const QString sep = QStringLiteral(",");
    // Unlike the edited save, lines with zero quantity are also written.
    for (const OrderLine& l : Lines)
        Query.SQL << QStringLiteral("insert into ddmx2(id, did, sjdid, ddid, bm, cpbm, cpmc, gg, jg, ssjg, sl, qhsl) "
                                    "values(did.nextval,") +
                         QuotedStr(h.OrderDid) + sep + QuotedStr(h.SupplierId) + sep + QuotedStr(h.Id) + sep +
                         QuotedStr(h.Number) + sep + QuotedStr(l.Cpbm) + sep + QuotedStr(l.Cpmc) + sep + QuotedStr(l.Gg) +
                         sep + SqlNum(l.Jg) + sep + SqlNum(l.Ssjg) + sep + SqlNum(l.Sl) + sep + SqlNum(l.Qhsl) + u')';
    Query.SQL << QStringLiteral("insert into dd(id, bm, zdrid,  did, sjdid, wlfs, shrxm, shrdh, shrsj,  shdz, bz, ddzt, ddlb, "
                                "lx, tjsj, jehj, tbbz, yyid, ys, br, ssrq, zyh, sfdld, sfdqxb, sfdhgz) values(") +
                     QuotedStr(h.Id) + sep + QuotedStr(h.Number) + sep + QuotedStr(h.OperatorId) + sep +
                     QuotedStr(h.OrderDid) + sep + QuotedStr(h.SupplierId) + sep + QuotedStr(h.Wlfs) + sep +
                     QuotedStr(h.Shrxm) + sep + QuotedStr(h.Shrdh) + sep + QuotedStr(h.Shrsj) + sep + QuotedStr(h.Shdz) +
                     sep + QuotedStr(h.Bz) + QStringLiteral(",0,") + SqlNum(h.Ddlb) + QStringLiteral(",1,sysdate,0,0,") +
                     QuotedStr(h.Yyid) + sep + QuotedStr(h.Ys) + sep + QuotedStr(h.Br) + sep + SsrqSql(h.Ssrq) + sep +
                     QuotedStr(h.Zyh) + sep + QuotedStr(h.Sfdld) + sep + QuotedStr(h.Sfdqxb) + sep + QuotedStr(h.Sfdhgz) +
                     u')';
    AddOrderPricing(Query, {h.Id, h.Number, h.OrderDid, h.SupplierId, h.DealerId, h.SupplierIsOutWarehouse,
                            OrderForm::NewOrder});
    // A base-stock order gets the suffix and its tjsj set to the base-stock day. This keeps it
    // inside the day group that OrderNumberRule counts for that BaseStockYmd.
    if (h.Ddlb == 2)
        Query.SQL << QStringLiteral("update dd set bm = bm|| ") + QuotedStr(QStringLiteral("-JCKC")) +
                         QStringLiteral(", tjsj=") + SsrqSql(h.BaseStockYmd) + QStringLiteral("  where id=") + QuotedStr(h.Id);
    AddSysLog(Query, QStringLiteral("新增订单"), h.Id, h.Number, QStringLiteral("dd"));
    Query.SQL << ConsigneeMemorySql(QStringLiteral("dd"), h.Id, h.DealerId);
}

void AddEditedOrder(data::Query& Query, const OrderHead& h, const std::vector<OrderLine>& Lines) {
    const QString sep = QStringLiteral(",");
    // Each pair ends with a comma. The hand-written pairs for ddlb, ssrq and sfdhgz continue the
    // list, and the last one ends it before "where".
    auto set = [&](const char* column, const QString& value) {
        return QLatin1String(column) + QStringLiteral("=") + QuotedStr(value) + sep;
    };
    Query.SQL << QStringLiteral("update dd set ") + set("zdrid", h.OperatorId) + set("wlfs", h.Wlfs) + set("shrxm", h.Shrxm) +
                     set("shrdh", h.Shrdh) + set("shrsj", h.Shrsj) + set("shdz", h.Shdz) + QStringLiteral("ddlb=") +
                     SqlNum(h.Ddlb) + QStringLiteral(",tjsj=sysdate,tbbz=0,lx=1,") + set("bz", h.Bz) + set("yyid", h.Yyid) +
                     set("ys", h.Ys) + set("br", h.Br) + QStringLiteral("ssrq=") + SsrqSql(h.Ssrq) + sep +
                     set("zyh", h.Zyh) + set("sfdld", h.Sfdld) + set("sfdqxb", h.Sfdqxb) + QStringLiteral("sfdhgz=") +
                     QuotedStr(h.Sfdhgz) + QStringLiteral(" where id=") + QuotedStr(h.Id);
    // All entered lines are replaced, and only lines with quantity above 0 come back. They have no
    // SJZLBZ, so the pricing merge picks them up.
    Query.SQL << QStringLiteral("delete from ddmx2 where ddid=") + QuotedStr(h.Id);
    for (const OrderLine& l : Lines)
        if (l.Sl > 0)
            Query.SQL << QStringLiteral("insert into ddmx2(id, did, sjdid, ddid, bm, cpbm, cpmc, gg,  sl, qhsl, jg, ssjg, zk) "
                                        "values(did.nextval,") +
                             QuotedStr(h.OrderDid) + sep + QuotedStr(h.SupplierId) + sep + QuotedStr(h.Id) + sep +
                             QuotedStr(h.Number) + sep + QuotedStr(l.Cpbm) + sep + QuotedStr(l.Cpmc) + sep +
                             QuotedStr(l.Gg) + sep + SqlNum(l.Sl) + sep + SqlNum(l.Qhsl) + sep + SqlNum(l.Jg) + sep +
                             SqlNum(l.Ssjg) + QStringLiteral(",1)");
    AddOrderPricing(Query, {h.Id, h.Number, h.OrderDid, h.SupplierId, h.DealerId, h.SupplierIsOutWarehouse,
                            OrderForm::EditedOrder});
    Query.SQL << ConsigneeMemorySql(QStringLiteral("dd"), h.Id, h.DealerId);
    AddSysLog(Query, QStringLiteral("修改订单"), h.Id, h.Number, QStringLiteral("dd"));
}

QString OrderLinesSql(const QString& Table, const QString& OrderId) {
    static const QStringList kTables{QStringLiteral("ddmx2"), QStringLiteral("ddmx")};
    // Any table name outside the list falls back to ddmx, so only these two names are ever pasted
    // into the statement.
    const QString T = kTables.contains(Table) ? Table : QStringLiteral("ddmx");
    const QString V = QuotedStr(OrderId);
    // The stock columns use the stock of the order's own dealer, found through dd, not of the
    // caller.
    const QString orderer = QStringLiteral("(select did from dd where id=") + V + u')';
    // Two branches share one column list. Product lines join cp. Service-package lines join fwb
    // only when their code is not a product, and they take price 0 and nulls for product data. The
    // combined rows are ordered by line id.
    return QStringLiteral("select * from (select ") + T + QStringLiteral(".id, ") + T + QStringLiteral(".cpbm, cp.jg, ") + T +
           QStringLiteral(".ssjg , ") + T + QStringLiteral(".xyjg, ") + T + QStringLiteral(".jgyh, ") + T +
           QStringLiteral(".sl, ") + T +
           QStringLiteral(".qhsl,  cp.mc cpmc, cp.zczh, cp.pp, cp.bhlb, cp.dl, cp.xl, cp.cplb, cp.gg, cp.xh, cp.bzyq, dwp.sl "
                          "wfhsl, zzk.sl zzksl, kc.sl bdzksl, ztkc.sl bdztsl     from ") +
           T +
           QStringLiteral(" inner join cp on cp.bm=") + T +
           QStringLiteral(".cpbm left join dealer_wfhcp dwp on dwp.did=") + T + QStringLiteral(".did and dwp.cpbm=") + T +
           QStringLiteral(".cpbm left join (SELECT CPBM, SUM(SL) SL FROM KC  WHERE DID='251231' GROUP BY CPBM) ZZK on "
                          "zzk.cpbm=") +
           T + QStringLiteral(".cpbm left join (select cpbm, sum(sl) sl from kc where did in ") + orderer +
           QStringLiteral(" group by cpbm) kc on kc.cpbm=") + T +
           QStringLiteral(".cpbm left join (select cpbm, sum(ztsl) sl from ztkc where did in ") + orderer +
           QStringLiteral(" group by cpbm) ztkc on ztkc.cpbm=") + T + QStringLiteral(".cpbm where ") + T +
           QStringLiteral(".ddid=") + V + QStringLiteral(" union all select ") + T + QStringLiteral(".id, ") + T +
           QStringLiteral(".cpbm, 0 jg, ") + T + QStringLiteral(".ssjg, ") + T + QStringLiteral(".xyjg, ") + T +
           QStringLiteral(".jgyh, ") + T + QStringLiteral(".sl, ") + T +
           QStringLiteral(".qhsl, fwb.mc cpmc, null zczh, null pp, null bhlb, null dl, null xl, '服务包' cplb, fwb.ggxh gg, "
                          "null xh, null bzyq, null wfhsl, null zzksl, null bdzksl, null bdztsl from ") +
           T + QStringLiteral(", fwb where ") + T + QStringLiteral(".fwbid = fwb.id and ") + T + QStringLiteral(".ddid=") + V +
           QStringLiteral(" and not exists (select 1 from cp where cp.bm=") + T + QStringLiteral(".cpbm)) order by id ");
}

QString OrderHeaderSql(const QString& OrderId) {
    // The hospital is outer-joined, so an order without yyid is still returned. Both dealers are
    // inner-joined and must exist.
    return QStringLiteral("select dd.*, sjd.mc sjdmc,  sjd.wkmc, d.mc khmc, yy.mc yymc, case when sjd.did='0' and sjd.wkbz=1 "
                          "then 1 else 0 end sjsfwk  from dd, dealer d, dealer sjd ,yy where dd.did=d.id and dd.sjdid=sjd.id "
                          "and dd.yyid = yy.id(+) and dd.id=") +
           QuotedStr(OrderId);
}

// For example, Available 5 and Quantity 8 gives −3, while 10 and 8 gives 0. Equal values also give
// 0.
int OrderShortage(int Available, int Quantity) { return Available - Quantity > 0 ? 0 : Available - Quantity; }

QString OrderCodeLists(const QStringList& Codes) {
    // Oracle takes at most 1,000 literals in one IN list.
    constexpr int kPerList = 800;
    QStringList lists;
    for (int i = 0; i < Codes.size(); i += kPerList) {
        QStringList quoted;
        // For example, 1700 codes make lists of 800, 800 and 100.
        for (int j = i; j < std::min(int(Codes.size()), i + kPerList); ++j) quoted << QuotedStr(Codes[j]);
        lists << quoted.join(u',');
    }
    // No codes yields no clause at all, which avoids an empty "in ()".
    if (lists.isEmpty()) return {};
    return QStringLiteral(" and (cp.bm in (") + lists.join(QStringLiteral(") or cp.bm in (")) + QStringLiteral("))");
}

QString OrderImportSql(const QStringList& Codes, const QString& DealerId, const QString& DealerProductLines,
                       bool SupplierIsOutWarehouse) {
    const QString D = QuotedStr(DealerId);
    const QString Z = SupplierIsOutWarehouse ? QStringLiteral("dealer_abczk2") : QStringLiteral("dealer_abczk");
    // Because OrderCodeLists adds nothing for an empty list, empty Codes returns every live
    // product in the login's lines. cpabc is inner-joined, so products without an ABC row drop
    // out.
    return QStringLiteral(" select cp.* , case when cpjg.jg is not null then cpjg.jg else  cp.jg * nvl(zk.zk, 1) end ssjg,  "
                          "dwp.sl wfhsl, zzk.sl zzksl, kc.sl bdzksl, ztkc.sl bdztsl, nvl(cp.kcsl0, 0) - nvl(cp.sdsl, 0) kcsl "
                          "from cp, cpabc, ") +
           Z + QStringLiteral(" zk, dealer_wfhcp dwp,  cpjg, ") + StockJoins(D) +
           QStringLiteral(" where    cp.bm=cpabc.cpbm  and cp.bm = zzk.cpbm(+) and cp.bm=kc.cpbm(+) and cp.bm=ztkc.cpbm(+) "
                          " and cpabc.abc = zk.abc(+)  and zk.did(+)=") +
           D + QStringLiteral(" and dwp.did(+)=") + D + QStringLiteral(" and cp.bm = dwp.cpbm(+)  and cp.bm = cpjg.cpbm(+)  and cpjg.did(+)=") +
           D + QStringLiteral(" and cp.scbz=0 ") + ProductLineCondition(DealerProductLines) + OrderCodeLists(Codes);
}

// Goods-out documents: kinds, save batch, loading, links, imports and checks.
#include "documents/FhdSql.h"

#include "common/SqlText.h"
#include "forms/base/uConsigneeMemory.h"

#include <QRegularExpression>
#include <QSet>
#include <cmath>

namespace {

QString Q(const QString& v) { return QuotedStr(v); }
QString Ymd(const QDate& d) { return d.toString(QStringLiteral("yyyyMMdd")); }
// Year-month number of a date, year*100+month, as used in NY and ndyf.
QString Ym(const QDate& d) { return SqlNum(d.year() * 100 + d.month()); }
// An invalid date becomes SQL null instead of a to_date call.
QString DateOrNull(const QDate& d) {
    return d.isValid() ? QStringLiteral("to_date(") + Q(Ymd(d)) + QStringLiteral(", 'yyyyMMdd')") : QStringLiteral("null");
}
QString NumOrNull(const std::optional<double>& v) { return v ? SqlNum(*v) : QStringLiteral("null"); }
// Separator for the collected messages; each message ends with one.
const QString kCR = QStringLiteral("\r");

}  // namespace

// ---- kinds -------------------------------------------------------------------------------------------

QString FhdTitle(int Lx, bool OutWarehouse) {
    // Kinds 1 and 2 share a title, which is 随货单 for outside warehouses. Unknown kinds give an
    // empty text.
    switch (Lx) {
    case 1:
    case 2: return OutWarehouse ? QStringLiteral("随货单") : QStringLiteral("发货单");
    case 3: return QStringLiteral("采购退货单");
    case 4: return QStringLiteral("报损单");
    case 5: return QStringLiteral("外库货物调出单");
    case 6: return QStringLiteral("代销消耗单");
    default: return {};
    }
}

QString FhdCaption(int Lx, bool OutWarehouse) {
    return Lx == 3 ? QStringLiteral("采购退货") : FhdTitle(Lx, OutWarehouse);
}

// Kinds 1 and 2 share the FHD prefix, matching the shared counter in FhdNumberRule.
QString FhdNumberPrefix(int Lx) {
    switch (Lx) {
    case 1:
    case 2: return QStringLiteral("FHD");
    case 3: return QStringLiteral("CGTH");
    case 4: return QStringLiteral("BSD");
    case 5: return QStringLiteral("DHD");
    case 6: return QStringLiteral("DXXH");
    default: return {};
    }
}

// Kinds 4 and 6 have no counterpart, so they give an empty label.
QString FhdCounterLabel(int Lx) {
    switch (Lx) {
    case 1: return QStringLiteral("经销商");
    case 2: return QStringLiteral("医院");
    case 3: return QStringLiteral("供货商");
    case 5: return QStringLiteral("外库");
    default: return {};
    }
}

// The two first items are always present, then one item per kind from 3 up to Lx, capped at
// kFhdKindLast. For example, Lx 5 adds 采购退货, 报损单 and 外库货物调出单, and an Lx of 2 or less adds nothing.
QStringList FhdRadioItems(int Lx) {
    QStringList items{QStringLiteral("经销商"), QStringLiteral("医院")};
    const QStringList more{QStringLiteral("采购退货"), QStringLiteral("报损单"), QStringLiteral("外库货物调出单"),
                           QStringLiteral("代销消耗单")};
    for (int k = 3; k <= Lx && k <= kFhdKindLast; ++k) items << more[k - 3];
    return items;
}

// Only the setting "1" preselects 医院; anything else preselects 经销商.
int FhdDefaultRadioIndex(const QString& ConfigFhdlx) {
    if (ConfigFhdlx == QLatin1String("1")) return 1;
    return 0;
}

DocNumberRule FhdNumberRule(int Lx, const QString& DealerId, const QString& DealerCode, const QDate& Date) {
    // The number is the dealer code, a dash and the kind's prefix; for example, kind 3 gives
    // DealerCode-CGTH.
    DocNumberRule rule = DayNumberRule(QStringLiteral("fhd"), DealerCode + u'-' + FhdNumberPrefix(Lx), DealerId, Ymd(Date));
    // The kind condition goes in front of DayNumberRule's own GroupCondition. Kinds 1 and 2
    // therefore count in one daily series, while every other kind has its own.
    rule.GroupCondition = (Lx == 1 || Lx == 2 ? QStringLiteral(" and lx in (1,2)") : QStringLiteral(" and lx=") + SqlNum(Lx)) +
                          rule.GroupCondition;
    return rule;
}

// ---- the save batch ------------------------------------------------------------------------------------

void FhdFeeSummary(const std::vector<FhdFee>& Fees, QString& Names, double& Total) {
    Names.clear();
    Total = 0;
    for (const FhdFee& f : Fees) {
        // A fee without Qty counts as 0. Only positive amounts add their category, followed by a
        // space, to Names; for example, Qty 2 at 15 adds 30.
        const double je = f.Qty ? *f.Qty * f.UnitPrice : 0;
        if (je > 0) {
            Names += f.Category + u' ';
            Total += je;
        }
    }
}

// New documents get one insert; edits get an update followed by a delete of all lines, which
// FhdLinesSql then re-inserts. The optional groups write null placeholders in the same count as
// their values (2, 2, 2, 8 and 3), which keeps the value list aligned with the column list.
// Surgery fields need WithFees as well, and the consignment fields are only for kind 6.
QStringList FhdHeadSql(const FhdHeader& H, bool Edit) {
    const bool order = H.OrderVisible, ret = H.ReturnVisible, fees = H.WithFees, surgery = H.WithFees && H.WithSurgery,
               dx = H.Lx == 6;
    if (!Edit) {
        // tsbz gets a quoted empty string, NY is the date's year-month, and zdrq and RRSJ take the
        // server time.
        QString s = QStringLiteral(
                        "insert into fhd(id, did, did2,  zdrid,  rq, NY, zdrq, RRSJ, tsbz, bm,  bz, ghdw, lx, bmid, ryid, dhr, "
                        "shrxm, shrdh, shrsj, shyb, shdz , wlfs, wldh, ddid, ddbm, thsqdid, thsqdbm, fylb, fyje, YYID, ys, br, "
                        "ssrq, zyh, sfdld, sfdqxb, sfdhgz, dxnd, dxyf, dxlsb) values(") +
                    Q(H.Id) + u',' + Q(H.DealerId) + u',' + Q(H.CustomerId) + u',' + Q(H.OperatorId) + u',' +
                    DateOrNull(H.Date) + u',' + Ym(H.Date) + QStringLiteral(", sysdate, sysdate, ") + Q(QString()) + u',' +
                    Q(H.Number) + u',' + Q(H.Remark) + u',' + Q(H.Ghdw) + u',' + SqlNum(H.Lx) + u',' + Q(H.BmId) + u',' +
                    Q(H.RyId) + u',' + Q(H.Dhr) + u',' + Q(H.ShrXm) + u',' + Q(H.ShrDh) + u',' + Q(H.ShrSj) + u',' +
                    Q(H.ShYb) + u',' + Q(H.ShDz) + u',' + Q(H.Wlfs) + u',' + Q(H.Wldh) + u',';
        s += order ? Q(H.OrderId) + u',' + Q(H.OrderNo) + u',' : QStringLiteral("null, null,");
        s += ret ? Q(H.ReturnId) + u',' + Q(H.ReturnNo) + u',' : QStringLiteral("null, null,");
        s += fees ? Q(H.FeeNames) + u',' + SqlNum(H.FeeTotal) + u',' : QStringLiteral("null, null,");
        s += surgery ? Q(H.YyId) + u',' + Q(H.Ys) + u',' + Q(H.Br) + u',' + DateOrNull(H.Ssrq) + u',' + Q(H.Zyh) + u',' +
                           Q(H.Sfdld) + u',' + Q(H.Sfdqxb) + u',' + Q(H.Sfdhgz) + u','
                     : QStringLiteral("null,null,null,null,null,null,null,null,");
        // The last group ends without a comma because the closing parenthesis follows directly.
        s += dx ? SqlNum(H.Dxnd) + u',' + SqlNum(H.Dxyf) + u',' + SqlNum(H.Dxlsb ? 1 : 0) : QStringLiteral("null, null, null ");
        return {s + u')'};
    }
    // On edit, zdrq is reset to the server time, while RRSJ, did and id keep their stored values.
    QString s = QStringLiteral("update fhd set  rq=") + DateOrNull(H.Date) + QStringLiteral(", NY=") + Ym(H.Date) +
                QStringLiteral(",zdrq=sysdate,");
    const std::pair<const char*, QString> plain[] = {
        {"tsbz", Q(QString())}, {"did2", Q(H.CustomerId)}, {"zdrid", Q(H.OperatorId)}, {"bz", Q(H.Remark)},
        {"ghdw", Q(H.Ghdw)},    {"lx", SqlNum(H.Lx)},      {"bmid", Q(H.BmId)},        {"ryid", Q(H.RyId)},
        {"bm", Q(H.Number)},    {"dhr", Q(H.Dhr)},         {"shrxm", Q(H.ShrXm)},      {"shrdh", Q(H.ShrDh)},
        {"shrsj", Q(H.ShrSj)},  {"shyb", Q(H.ShYb)},       {"shdz", Q(H.ShDz)},        {"wlfs", Q(H.Wlfs)},
        {"wldh", Q(H.Wldh)}};
    // Each plain column is written with a trailing comma, since the optional groups always follow.
    // The consignment group is the last and closes the list without one.
    for (const auto& [col, val] : plain) s += QString::fromLatin1(col) + u'=' + val + u',';
    s += order ? QStringLiteral("ddid=") + Q(H.OrderId) + QStringLiteral(", ddbm=") + Q(H.OrderNo) + u','
               : QStringLiteral("ddid=null, ddbm=null,");
    s += ret ? QStringLiteral("Thsqdid=") + Q(H.ReturnId) + QStringLiteral(", Thsqdbm=") + Q(H.ReturnNo) + u','
             : QStringLiteral("Thsqdid=null, Thsqdbm=null,");
    s += fees ? QStringLiteral(" fylb=") + Q(H.FeeNames) + QStringLiteral(", fyje=") + SqlNum(H.FeeTotal) + u','
              : QStringLiteral(" fylb=null, fyje=null,");
    s += surgery ? QStringLiteral("yyid=") + Q(H.YyId) + QStringLiteral(", ys=") + Q(H.Ys) + QStringLiteral(", br=") + Q(H.Br) +
                       QStringLiteral(", ssrq=") + DateOrNull(H.Ssrq) + QStringLiteral(", zyh=") + Q(H.Zyh) +
                       QStringLiteral(", sfdld=") + Q(H.Sfdld) + QStringLiteral(", sfdqxb=") + Q(H.Sfdqxb) +
                       QStringLiteral(", sfdhgz=") + Q(H.Sfdhgz) + u','
                 : QStringLiteral("yyid=null, ys=null, br=null, ssrq=null, zyh=null,sfdld=null,sfdqxb=null,sfdhgz=null, ");
    s += dx ? QStringLiteral("dxnd=") + SqlNum(H.Dxnd) + QStringLiteral(", dxyf=") + SqlNum(H.Dxyf) +
                  QStringLiteral(", dxlsb=") + SqlNum(H.Dxlsb ? 1 : 0)
            : QStringLiteral("dxnd=null, dxyf=null, dxlsb= null ");
    s += QStringLiteral(" where id=") + Q(H.Id);
    // The batch relies on this order: update, delete the lines, then insert the lines from
    // FhdLinesSql.
    return {s, QStringLiteral("delete from fhdmx where fhdid=") + Q(H.Id)};
}

// Lines are numbered xh from 1 in vector order and take ids from did.nextval. Each line carries
// the header's date month, company, customer, order id and kind. Unset prices go in as null, and
// FhdPriceSql later sets jg and ssjg anyway.
QStringList FhdLinesSql(const FhdHeader& H, const std::vector<FhdLine>& Lines) {
    QStringList out;
    out.reserve(int(Lines.size()));
    const QString head = QStringLiteral(
                             "insert into fhdmx(id, ndyf, fhdid, did, did2, xh, ckid, cpbm,  ph, xlh, txm, scrq, yxq, zczh, sl, "
                             "jg, ssjg, ddid,  pp, zjdm, fhzbid, cpfjxx, lx, SCQY, SCXKZ, CCTJ, dxkhmc, dxxhrq)values(did.nextval,") +
                         Ym(H.Date) + u',' + Q(H.Id) + u',' + Q(H.DealerId) + u',' + Q(H.CustomerId) + u',';
    int xh = 0;
    for (const FhdLine& l : Lines) {
        QString s = head + SqlNum(++xh) + u',' + Q(l.Ckid) + u',' + Q(l.Cpbm) + u',' + Q(l.Ph) + u',' + Q(l.Xlh) + u',' +
                    Q(l.Txm) + u',' + Q(l.Scrq) + u',' + Q(l.Yxq) + u',' + Q(l.Zczh) + u',' + SqlNum(l.Sl) + u',' +
                    NumOrNull(l.Jg) + u',' + NumOrNull(l.Ssjg) + u',' + Q(H.OrderId) + u',' + Q(l.Pp) + u',' + Q(l.Zjdm) +
                    u',' + Q(l.Fhzbid) + u',' + Q(l.Cpfjxx) + u',' + SqlNum(H.Lx) + u',' + Q(l.Scqy) + u',' + Q(l.Scxkz) +
                    u',' + Q(l.Cctj) + u',';
        // Only kind 6 stores the consignment customer name and consumption day.
        s += H.Lx == 6 ? Q(l.Dxkhmc) + u',' + DateOrNull(l.Dxxhrq) : QStringLiteral("null, null ");
        out << s + u')';
    }
    return out;
}

namespace {

// The shipped quantity of an order line; Company empty: over every issuer.
QString ShippedSql(const QString& OrderId, const QString& Company) {
    // With a company, only order lines that company has shipped are updated, because of the
    // exists. Without one, every line of the order is recomputed over all issuers, and a product
    // with no shipped lines gets null, since the subquery finds no row.
    const QString by = Company.isEmpty() ? QString() : QStringLiteral(" and did=") + Q(Company);
    QString s = QStringLiteral("update ddmx set sjfhsl= (select sl from (select cpbm, sum(sl) sl from fhdmx where ddid=") +
                Q(OrderId) + by + QStringLiteral(" group by cpbm) t   where  t.cpbm=ddmx.cpbm )") +
                QStringLiteral(" where ddmx.ddid=") + Q(OrderId);
    if (!Company.isEmpty())
        s += QStringLiteral(" and  exists (select id from fhdmx where did=") + Q(Company) + QStringLiteral(" and ddid=") +
             Q(OrderId) + QStringLiteral(" and cpbm=ddmx.cpbm)");
    return s;
}

}  // namespace

QString FhdOrderLinkSql(const QString& OrderId, const QString& DealerId) { return ShippedSql(OrderId, DealerId); }

QStringList FhdPriceSql(const FhdHeader& H, const FhdSaveOptions& O) {
    const QString id = Q(H.Id);
    const int index = H.Lx - 1;
    QStringList out;
    // Kinds 1 and 5 are priced at cp.jg times the customer's ABC discount, with a missing discount
    // counting as 1. The inner join with cpabc means a product without an ABC class gets null
    // prices, which is what MissingAbcText checks for.
    if (index == 0 || index == 4) {
        // The head-office setting picks the second discount table.
        const QString zk = O.UnderHeadOffice ? QStringLiteral("dealer_abczk2") : QStringLiteral("dealer_abczk");
        out << QStringLiteral("update fhdmx set (jg, ssjg) = (select cp.jg, cp.jg*nvl(zk.zk, 1) from cp, cpabc, ") + zk +
                   QStringLiteral(" zk where  fhdmx.cpbm = cp.bm and cp.bm = cpabc.cpbm  and cpabc.abc = zk.abc(+) and "
                                  "fhdmx.did2 = zk.did(+) )  where fhdmx.fhdid= ") +
                   id;
    } else {
        // Other kinds take the plain list price for both jg and ssjg.
        out << QStringLiteral("update fhdmx set (jg, ssjg) = (select cp.jg, cp.jg  from cp where  fhdmx.cpbm = cp.bm  )  where "
                              "fhdmx.fhdid = ") +
                   id;
    }
    const PriceTarget t{QStringLiteral("fhdmx"), QStringLiteral("fhdid"), H.Id};
    // The company and class price statements follow the base price in this order.
    out << CompanyPriceSql(t, QStringLiteral("ssjg"), QStringLiteral("did2"));
    out << ClassPriceSql(t, H.CustomerId, O.UnderHeadOffice ? QStringLiteral("dcjgid2") : QStringLiteral("dcjgid"),
                         QStringLiteral("ssjg"));
    out << ClassPriceSql(t, H.CustomerId, O.UnderHeadOffice ? QStringLiteral("jzdcjgid2") : QStringLiteral("jzdcjgid"),
                         QStringLiteral("ssjg"));
    // xyjg is copied only after every price step, so it holds the final ssjg.
    out << QStringLiteral("update fhdmx set xyjg=ssjg where fhdid=") + id;
    // Head totals come last so they use the final prices; for example, sl 3 at ssjg 10 adds 30 to
    // JESUM.
    out << QStringLiteral("update fhd set (SLSUM, JESUM)= (select sum(nvl(sl,0)), sum(nvl(sl,0)*nvl(ssjg,0)) from fhdmx where "
                          "fhdid=") +
               id + QStringLiteral(")") + QStringLiteral(" where id=") + id;
    return out;
}

QString FhdTransferTakerSql(const QString& DocId, const QString& CustomerId) {
    // Stores the document's dhr under the customer once. A null dhr is skipped, and not exists
    // stops duplicates of the same name.
    return QStringLiteral("insert into dhrxx(id, dhr, did)  select bid.nextval, fhd.dhr, ") + Q(CustomerId) +
           QStringLiteral(" from fhd ") + QStringLiteral(" where id=") + Q(DocId) + QStringLiteral(" and fhd.dhr is not null ") +
           QStringLiteral(" and not exists(select id from dhrxx where ") + QStringLiteral("  dhrxx.did=") + Q(CustomerId) +
           QStringLiteral(" and     nvl(dhrxx.dhr, ' ')=nvl(fhd.dhr, ' ') ") + QStringLiteral(")");
}

QStringList FhdOrderShippedSql(const QString& OrderId) {
    // Sets the order to status 3, then recomputes its shipped quantities over every issuer.
    return {QStringLiteral("update dd set ddzt=3 where id=") + Q(OrderId), ShippedSql(OrderId, QString())};
}

QStringList FhdFeesSql(const QString& DocId, const std::vector<FhdFee>& Fees, bool Edit) {
    QStringList out;
    // On edit, the document's old fees are deleted first so the inserts replace them.
    if (Edit) out << QStringLiteral("delete from fhfy where fhdid=") + Q(DocId);
    for (const FhdFee& f : Fees) {
        // Every fee is inserted, including zero amounts. A fee without Qty stores null quantity
        // and amount but keeps its unit price.
        const QString qty = f.Qty ? SqlNum(*f.Qty) : QStringLiteral("null");
        const QString je = f.Qty ? SqlNum(*f.Qty * f.UnitPrice) : QStringLiteral("null");
        out << QStringLiteral("insert into fhfy(id, fhdid, fylbid, fylb, czry, fhnr,  sl, dj, je) values(did.nextval,") + Q(DocId) +
                   u',' + Q(f.CategoryId) + u',' + Q(f.Category) + u',' + Q(f.Operator) + u',' + Q(f.Content) + u',' + qty +
                   u',' + SqlNum(f.UnitPrice) + u',' + je + u')';
    }
    return out;
}

QString FhdNoticeSql(const QString& DocId) { return QStringLiteral("{call qxrt.sc_tzd(") + Q(DocId) + QStringLiteral(")}"); }

// This expects FhdHeadSql to have run first. The lines come first so that the order link, prices
// and totals have rows to read. The per-company order link runs only when the order is shown and
// set, while the recompute over every issuer runs whenever OrderId is set. Fees and the notice
// call come only with WithFees.
QStringList FhdBodySql(const FhdHeader& H, const std::vector<FhdLine>& Lines, const std::vector<FhdFee>& Fees,
                       const FhdSaveOptions& O) {
    QStringList out = FhdLinesSql(H, Lines);
    const bool order = H.OrderVisible && !H.OrderId.isEmpty();
    if (order) out << FhdOrderLinkSql(H.OrderId, H.DealerId);
    out << FhdPriceSql(H, O);
    if (!H.CustomerId.isEmpty()) {
        out << ConsigneeMemorySql(QStringLiteral("fhd"), H.Id, H.CustomerId);
        out << FhdTransferTakerSql(H.Id, H.CustomerId);
    }
    if (!H.OrderId.isEmpty()) out << FhdOrderShippedSql(H.OrderId);
    if (H.WithFees) {
        out << FhdFeesSql(H.Id, Fees, O.Edit);
        out << FhdNoticeSql(H.Id);
    }
    return out;
}

// ---- loading -------------------------------------------------------------------------------------------

QStringList FhdLoadSql(int Lx, const QString& Id) {
    QString head;
    const QString cond = QStringLiteral(" where fhd.id=") + Q(Id);
    // Kinds 1, 3 and 5 name the counterpart from dealer and kind 2 from yy, both with an inner
    // join, so the document must have an existing counterpart row. Other kinds load without a
    // counterpart name.
    if (Lx == 1 || Lx == 3 || Lx == 5)
        head = QStringLiteral("select fhd.*, d.mc khmc, d.bm khbm, bm.mc bmmc, r.mc rymc, yy.mc yymc from fhd, dealer d, ry bm, "
                              "ry r, yy where fhd.did2 = d.id and fhd.bmid = bm.id(+) and fhd.ryid = r.id(+) and fhd.yyid = "
                              "yy.id(+) and fhd.id=") +
               Q(Id);
    else if (Lx == 2)
        head = QStringLiteral("select fhd.*, k.mc khmc, k.bm khbm, bm.mc bmmc, r.mc rymc, yy.mc yymc from fhd, yy k, ry bm, ry r, "
                              "yy where fhd.did2 = k.id and fhd.bmid = bm.id(+) and fhd.ryid = r.id(+) and fhd.yyid = "
                              "yy.id(+) and fhd.id=") +
               Q(Id);
    else
        head = QStringLiteral("select fhd.*, bm.mc bmmc, r.mc rymc from fhd, ry bm, ry r where fhd.bmid = bm.id(+) and "
                              "fhd.ryid = r.id(+) and fhd.id=") +
               Q(Id);
    Q_UNUSED(cond);
    // The second query loads the lines with warehouse and product names, ordered by xh.
    return {head, QStringLiteral("select fhdmx.*,  fhdmx.sl ysl, ck.mc ckmc, cp.mc cpmc, cp.zcpm, cp.pp, cp.dl, cp.xl, cp.cplb, "
                                 "cp.gg, cp.xh xho from fhdmx, cp, ck  where fhdmx.cpbm = cp.bm and fhdmx.ckid=ck.id and fhdid=") +
                      Q(Id) + QStringLiteral(" order by fhdmx.xh")};
}

QString FhdFeesLoadSql(const QString& Id) {
    // Every fee category is listed, because FHFYLB is outer-joined to this document's fees. DJ is
    // the category's JE, and an empty Id is sent as '0'.
    return QStringLiteral("select FHFYLB.ID FYLBID, FHFYLB.MC FYLB, FHFY.SL, FHFYLB.JE DJ, FHFY.CZRY, FHFY.FHNR, FHFY.JE from "
                          "FHFYLB, FHFY WHERE FHFYLB.ID = FHFY.FYLBID(+) AND FHFY.FHDID(+)=") +
           Q(Id.isEmpty() ? QStringLiteral("0") : Id) + QStringLiteral(" order by FHFYLB.ID");
}

QString FhdLogisticsWaysSql() { return QStringLiteral("select * from ztlx where lx='物流方式'"); }

QStringList FhdConsignmentInitSql(const QString& DealerId) {
    // The company's consignment warehouses (flbz 0, scbz 0, id containing JCKC), followed by a
    // query for the server time.
    return {QStringLiteral("select * from ck where did=") + Q(DealerId) +
                QStringLiteral(" and flbz=0 and scbz=0  and id like '%JCKC%'"),
            QStringLiteral("select  sysdate from dual")};
}

// ---- pickers and links ------------------------------------------------------------------------------

QString FhdOrderPickerSql(const QString& DealerId) {
    // Orders placed with the company (sjdid) that still have at least one line with sl above
    // sjfhsl.
    return QStringLiteral("select  dd.*, dd.tjsj rq, dealer.id khid, dealer.mc khmc, dealer.bm khbm, yy.mc yymc from dd, "
                          "dealer, yy where dd.did=dealer.id  and dd.yyid=yy.id(+) and dd.sjdid=") +
           Q(DealerId) + QStringLiteral(" and exists(select id from ddmx where  ddmx.ddid=dd.id and ddmx.sjdid=") + Q(DealerId) +
           QStringLiteral(" and nvl(ddmx.sl, 0) - nvl(ddmx.sjfhsl, 0) >0 )") + QStringLiteral(" order by dd.bm desc");
}

QString FhdReturnRequestPickerSql(const QString& DealerId, const QString& CurrentId) {
    // A request is returned once: reversed requests and those of a live (not red, not reversed) return stay out.
    return QStringLiteral("select thd.id, thd.bm, thd.rq, dealer.id khid, dealer.mc khmc from thd, dealer where thd.zt>=2 "
                          "and thd.zt<>7 and thd.did=dealer.id  and thd.did=") +
           Q(DealerId) +
           QStringLiteral(" and not exists(select f.id from fhd f where f.lx=3 and f.thsqdid=thd.id and nvl(f.hzbz,0)=0"
                          " and f.id<>") +
           Q(CurrentId.isEmpty() ? QStringLiteral("0") : CurrentId) +
           QStringLiteral(" and not exists(select c.id from fhd c where c.chfhdid=f.id)) order by thd.bm desc");
}

QString FhdReturnRequestLinesSql(const QString& RequestId) {
    return QStringLiteral("select thdmx.*,  thdmx.id thdmxid, cp.mc cpmc, cp.dl, cp.xl, cp.cplb, cp.gg, cp.xh xho  from thdmx, "
                          "cp   where thdmx.cpbm = cp.bm and  thdid=") +
           Q(RequestId) + QStringLiteral(" order by thdmx.xh");
}

// The first query finds document products that are not on the order; the second finds order
// products that are missing from the document.
QStringList FhdOrderMismatchSql(const QStringList& ProductCodes, const QString& OrderId) {
    QStringList quoted;
    for (const QString& c : ProductCodes) quoted << Q(c);
    const QString codes = quoted.join(u',');
    return {QStringLiteral("select cp.* from cp where bm in (") + codes +
                QStringLiteral(")  and bm not in (select cpbm from ddmx where ddid=") + Q(OrderId) + u')',
            QStringLiteral("select cp.* from ddmx, cp where ddmx.cpbm=cp.bm and ddmx.ddid=") + Q(OrderId) +
                QStringLiteral(" and cpbm not in (") + codes + u')'};
}

// ---- imports ---------------------------------------------------------------------------------------------

QString ConsumptionImportClearSql(const QString& DealerId) {
    // Clears the company's earlier import rows of this kind before a new batch is loaded.
    return QStringLiteral("delete from imp_ph where did=") + Q(DealerId) + QStringLiteral(" and lx=") +
           Q(QString::fromLatin1(kConsumptionImportKind));
}

QString ConsumptionImportRowSql(const QString& BatchId, const QString& DealerId, const QString& ProductCode,
                                const QString& Batch, double Qty) {
    return QStringLiteral("insert into imp_PH(batchid, DID, lx, RQ, cpbm, ph, sl, KH) values(") + Q(BatchId) + u',' +
           Q(DealerId) + u',' + Q(QString::fromLatin1(kConsumptionImportKind)) + QStringLiteral(",null,") + Q(ProductCode) +
           u',' + Q(Batch) + u',' + SqlNum(Qty) + QStringLiteral(",null)");
}

QString ConsumptionImportSelectSql(const QString& BatchId, const QString& DealerId) {
    // Caps the imported quantity at the consignment stock of that product and batch. For example,
    // 5 imported against stock of 3 gives 3, and a product without a stock row keeps its imported
    // quantity.
    const QString capped = QStringLiteral("case when k.sl is null then t.sl when t.sl > k.sl then k.sl else t.sl end");
    // Stock counts only warehouses whose CKID ends in JCKC. The price is cp.jg times the company's
    // ABC discount, or cp.jg when there is none.
    return QStringLiteral("select rownum xh, cp.bm cpbm, cp.mc cpmc, cp.dl, cp.xl, cp.cplb, cp.gg, cp.jg, cp.xh xho, t.ph, "
                          "cp.jg*nvl(zk.zk,1) ssjg, t.sl, t.rq dxxhrq, t.kh dxkhmc, ") +
           capped + QStringLiteral(" jssl, ") + capped +
           QStringLiteral(" qrsl from imp_ph t, cp, cpabc, dealer_abczk zk, (select cpbm, ph, sum(sl) sl from kc where did=") +
           Q(DealerId) +
           QStringLiteral(" and kc.CKID LIKE '%JCKC' group by cpbm, ph) k where t.cpbm = cp.bm and cp.bm = cpabc.cpbm(+) and "
                          "cpabc.abc = zk.abc(+) and zk.did(+) = ") +
           Q(DealerId) + QStringLiteral(" and t.cpbm = k.cpbm(+) and t.ph = k.ph(+) and t.batchid=") + Q(BatchId) +
           QStringLiteral(" and t.did=") + Q(DealerId) + QStringLiteral(" and t.lx=") +
           Q(QString::fromLatin1(kConsumptionImportKind));
}

// ---- checks --------------------------------------------------------------------------------------------

int WholeMonthsBetween(const QDateTime& From, const QDateTime& To) {
    // Absolute milliseconds divided into days, then into average months of 30.4375 days
    // (365.25/12). For example, 100 days gives 3.28, which floors to 3.
    const double days = std::fabs(double(From.msecsTo(To))) / 86400000.0;
    return int(std::floor(days / 30.4375));
}

// An empty result means the month is accepted. In the current month, from day 25 in February or
// day 28 otherwise, only a ticked zero consumption with no lines passes. Earlier months always
// require that, and later months are refused.
QString ConsumptionMonthError(const QDateTime& ServerTime, int Year, int Month, bool ZeroTicked, bool HasLines) {
    const QDate now = ServerTime.date();
    const int chosen = Year * 100 + Month, current = now.year() * 100 + now.month();
    if (chosen == current) {
        const int limit = now.month() == 2 ? 25 : 28;
        if (now.day() >= limit && (!ZeroTicked || HasLines))
            return QStringLiteral("2月份超过24日，其他月份超过27号上传当月消耗数据,只能选择\"零消耗\"");
        return {};
    }
    if (chosen < current) {
        if (!ZeroTicked || HasLines) return QStringLiteral("补录以前月份消耗数据, 只能选择\"零消耗\"");
        return {};
    }
    return QStringLiteral("年度月份不能超过当前日期");
}

// A warehouse that does not suit the kind stops the check at the first such line, and later lines
// are not examined. Every other problem is collected per line, with rows numbered from 1.
FhdLineVerdict CheckFhdLines(int Lx, const std::vector<FhdCheckLine>& Lines, const QDateTime& ServerTime) {
    FhdLineVerdict v;
    int n = 0;
    for (const FhdCheckLine& l : Lines) {
        const QString row = QStringLiteral("第") + QString::number(++n) + QStringLiteral("行，");
        const bool consignment = l.Ckid.contains(QLatin1String("JCKC"));
        if (Lx == 6 && !consignment) {
            v.Stop = row + QStringLiteral("仓库必须为代销仓库");
            return v;
        }
        if (Lx != 6 && consignment) {
            v.Stop = row + QStringLiteral("代销仓库不能操作");
            return v;
        }
        // Only purchase returns (kind 3) accept quantities below 1.
        if (Lx != 3 && l.Sl < 1) v.Collected += row + QStringLiteral("数量不能<=0") + kCR;
        if (Lx == 1 || Lx == 2 || Lx == 5) {
            // Expiry is checked only for kinds 1, 2 and 5, and a Yxq that ParseExpiry cannot read
            // is skipped. Midnight of the expiry day before server time refuses the line; within 3
            // whole months it only warns.
            if (const std::optional<QDate> expiry = ParseExpiry(l.Yxq)) {
                const QDateTime at(*expiry, QTime(0, 0));
                if (at < ServerTime)
                    v.Collected += row + QStringLiteral("产品已过有效期，无法出库") + kCR;
                else if (WholeMonthsBetween(ServerTime, at) <= 3)
                    v.Warnings << row + QStringLiteral("有效期不足三个月");
            }
        }
        // Instrument-warehouse lines add a message without a row prefix, and set the flag that
        // tells them apart from other lines.
        if (l.Ckid.contains(QLatin1String("QX"))) {
            v.Collected += QStringLiteral("器械仓库不能发货") + kCR;
            v.InstrumentLineFound = true;
        } else {
            v.OtherLineFound = true;
        }
    }
    return v;
}

QString FhdAbcClassesSql(const QStringList& ProductCodes) {
    QStringList quoted;
    for (const QString& c : ProductCodes) quoted << Q(c);
    return QStringLiteral("select cpbm from cpabc where cpbm in (") + quoted.join(u',') + u')';
}

// Row numbers follow the order of Lines, and codes must match the found codes exactly.
QString MissingAbcText(const std::vector<FhdCheckLine>& Lines, const QStringList& FoundCodes) {
    const QSet<QString> found(FoundCodes.begin(), FoundCodes.end());
    QString text;
    int n = 0;
    for (const FhdCheckLine& l : Lines) {
        ++n;
        if (!found.contains(l.Cpbm))
            text += QStringLiteral("第") + QString::number(n) + QStringLiteral("行，产品") + l.Cpbm +
                    QStringLiteral("没有ABC分类，无法定价，不能发货") + kCR;
    }
    return text;
}

QStringList CustomerBlockSql(const CustomerBlockQuery& Q0, QString& Error) {
    bool ok = false;
    // Days must read as a finite number. Otherwise Error is set and no statement is returned.
    const double days = Q0.Days.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(days)) {
        Error = QStringLiteral("系统参数JXS_SHQRTS(") + Q0.Days + QStringLiteral(")不是数字，不能检查客户收货");
        return {};
    }
    Error.clear();
    const QString d = SqlNum(days), c = Q(Q0.CustomerId);
    const QDate now = Q0.ServerTime.date();
    // Results come in this order: unreceived shipments, unconfirmed outside-warehouse shipments,
    // missing consumption months, the region exemption, then, when editing, the three lock
    // queries.
    QStringList out;
    // Shipments to the customer with no buyer receipt and an open line, at least Days old. Age
    // counts from rq for head-office shipments and from the sales confirmation day otherwise.
    // Customers with fhqr_fxbz set are skipped, and only rows from the fixed ny/ndyf threshold
    // count.
    out << QStringLiteral("select count(*) cnt from fhd, dealer d  where fhd.did2=d.id  and nvl(d.fhqr_fxbz,0)=0  and "
                          "fhd.ny>=202211 and fhd.buyer_shdid is null  and fhd.did2=") +
               c + QStringLiteral(" and  (  (fhd.did='0'  and round(to_number(trunc(sysdate) - fhd.rq))>=") + d +
               QStringLiteral(")") +
               QStringLiteral("      or (fhd.did<>'0' and fhd.xsqrbz=1 and fhd.xsdid is not null  and "
                              "round(to_number(trunc(sysdate) - trunc(fhd.xsqrsj)))>=") +
               d + QStringLiteral(")  )") + QStringLiteral(" and exists(select id from fhdmx where fhdmx.ndyf>=202211  ") +
               QStringLiteral(" and fhdmx.did2=") + c + QStringLiteral(" and fhdmx.fhdid=fhd.id  ") +
               QStringLiteral(" and nvl(fhdmx.sl, 0) - nvl(fhdmx.yssl, 0) - nvl(fhdmx.fksl, 0) >0 ) ");
    // Kind 1 and 2 shipments from outside warehouses (wkbz=1, did='0') since StartYmd, at least
    // Days old and not yet marked SHQRBZ=1.
    out << QStringLiteral("select count(*) cnt from fhd , dealer d, dealer wk  where fhd.did2=d.id and nvl(d.fhqr_fxbz,0)=0  "
                          "and fhd.rq>=to_date(") +
               Q(Q0.StartYmd) + QStringLiteral(", 'yyyyMMdd') ") + QStringLiteral(" and round(to_number(sysdate - fhd.rq))>=") +
               d + QStringLiteral(" and fhd.did2=") + c +
               QStringLiteral(" and  fhd.did=wk.id and fhd.lx in(1,2) and wk.wkbz=1 and wk.did='0'  and nvl(fhd.SHQRBZ,0)<>1");
    // Counts the consumption months after the customer's registration month that have no kind-6
    // document of the customer; the left join with fhd.id is null finds them. The current month
    // counts only from day 28. Customers that are not dealer lx=5 get 0.
    out << QStringLiteral("select count(*) c from  dxny left join fhd  on dxny.nd=fhd.dxnd and dxny.yf=fhd.dxyf         and "
                          "fhd.did=") +
               c + QStringLiteral(" left join dealer d on     d.lx=5") + QStringLiteral("       and d.id=") + c +
               QStringLiteral(" where   fhd.id is    null and d.lx=5 ") +
               QStringLiteral(" and dxny.nd*100+dxny.yf>to_number(to_char(d.djrq, 'yyyyMM'))") +
               QStringLiteral(" and dxny.nd*100+dxny.yf") + (now.day() < 28 ? QStringLiteral("<") : QStringLiteral("<=")) +
               SqlNum(now.year() * 100 + now.month());
    // An empty setting exempts nobody (an empty pattern would match every region).
    QStringList likes;
    if (!Q0.ProvincePrefix.isEmpty()) likes << QStringLiteral("qy.mc like ") + Q(Q0.ProvincePrefix + u'%');
    if (!Q0.CompanyFragment.isEmpty()) likes << QStringLiteral("qy.mc like ") + Q(u'%' + Q0.CompanyFragment + u'%');
    // With no pattern at all, 1=0 makes the count 0.
    if (likes.isEmpty()) likes << QStringLiteral("1=0");
    out << QStringLiteral("select count(*) c from dealer d, qy where d.lx=6 and d.qyid = qy.id  and (") +
               likes.join(QStringLiteral(" or ")) + QStringLiteral(")  and d.id=") + c;
    if (!Q0.EditId.isEmpty()) {
        const QString id = Q(Q0.EditId);
        out << QStringLiteral("select * from fhd where id=") + id
            << QStringLiteral("SELECT COUNT(*) CNT FROM FHDMX WHERE (fksl>0 or yssl>0) and fhdmx.fhdid=") + id
            << QStringLiteral("select count(*) cnt from FHD WHERE CHFHDID=") + id;
    }
    return out;
}

namespace {

// Shared by the new-shipment block text and the edit lock text.
void AddFinanceLocks(QString& text, const FhdLockState& L) {
    if (L.Xsqrbz > 0) text += QStringLiteral("已经确认销售，不能修改") + kCR;
    if (L.Tbk3 > 0) text += QStringLiteral("单据已经同步到财务系统，不能修改。") + kCR;
    if (!L.Fphm.trimmed().isEmpty()) text += QStringLiteral("已经销售开票，不能修改") + kCR;
}

}  // namespace

// An empty result means the customer may be shipped to. Lock is present only when an existing
// document is being edited.
QString CustomerBlockText(int Unreceived, int Unconfirmed, int Missing, const std::optional<FhdLockState>& Lock,
                          const QDateTime& ServerTime) {
    QString text;
    if (Unreceived > 0) text += QStringLiteral("该客户还有未收货产品，暂不能发货") + kCR;
    if (Unconfirmed > 0) text += QStringLiteral("该客户还有外库发货单未做收到确认，暂不能发货") + kCR;
    if (Missing > 0) text += QStringLiteral("该客户有代销消耗数据没有上传,暂不能发货。") + kCR;
    if (Lock) {
        if (Lock->Date.day() != ServerTime.date().day()) text += QStringLiteral("超过修改时限不能修改") + kCR;
        if (Lock->Yhbz > 0) text += QStringLiteral("该单据已经申请优惠，不能修改") + kCR;
        AddFinanceLocks(text, *Lock);
        if (Lock->ReceivedLines > 0) text += QStringLiteral("已经返库或收货，只能查看") + kCR;
        if (Lock->Reversals > 0) text += QStringLiteral("已经被冲红，只能查看") + kCR;
    }
    return text;
}

// Head row, count of received or returned lines, count of reversals, then the highest receipt
// number with the receipt count.
QStringList FhdEditLockSql(const QString& Id) {
    const QString id = Q(Id);
    return {QStringLiteral("select * from fhd where id=") + id,
            QStringLiteral("SELECT COUNT(*) CNT FROM FHDMX WHERE (fksl>0 or yssl>0) and fhdmx.fhdid=") + id,
            QStringLiteral("select count(*) cnt from FHD WHERE CHFHDID=") + id,
            QStringLiteral("select max(bm) bm, count(*) cnt from shd WHERE fhdid=") + id};
}

bool IsReturnToStockNumber(const QString& Number) {
    // The text after the first dash is tested. Without a dash, indexOf gives -1 and the whole
    // number is tested.
    const int dash = Number.indexOf(u'-');
    return Number.mid(dash + 1).startsWith(QLatin1String("FKD"));
}

QString FhdEditLockText(const FhdLockState& Lock, int Receipts, const QString& MaxReceiptNo) {
    QString text;
    AddFinanceLocks(text, Lock);
    if (Lock.ReceivedLines > 0) text += QStringLiteral("已经返库或收货，不能修改") + kCR;
    if (Lock.Reversals > 0) text += QStringLiteral("已经被冲红，不能修改") + kCR;
    // The highest receipt number tells a return to stock apart from a buyer's receipt.
    if (Receipts > 0)
        text += (IsReturnToStockNumber(MaxReceiptNo) ? QStringLiteral("已经返库，不能修改") : QStringLiteral("收货方已经收货，不能修改")) +
                kCR;
    return text;
}

QStringList ReceivableSql(const QString& CustomerCode) {
    const QString c = Q(CustomerCode);
    // Codes without WK get one query of the available shipping amount. The statements use SQL
    // Server functions (isnull, getdate, charindex).
    if (!CustomerCode.contains(QLatin1String("WK")))
        return {QStringLiteral("select isnull(sum(je),0) je from (select isnull(sum(可申请额),0) je from  经销商可发货额合并 where "
                               "cno=") +
                c + QStringLiteral(") t ")};
    // The monthly closing whose effective date is the latest one already passed.
    const QString latest = QStringLiteral("   FROM 外库调货经销商月结表_明细 mx inner join  外库调货经销商月结表_主表 zb on  "
                                          "mx.ExcelServerRCID = zb.ExcelServerRCID   where  zb.生效日期=(select MAX(生效日期) from "
                                          "外库调货经销商月结表_主表 where  getdate()>生效日期) ");
    // Balance equals the closing's 期末应收, less the 货款 receipts after that closing month, less the
    // temporary credit. The second query returns the closing's detail rows.
    return {QStringLiteral(" select sum(ysk) ysk from (select  isnull(sum(mx.期末应收), 0) ysk") + latest +
                QStringLiteral(" and 调货经销商编号=") + c + QStringLiteral(" union all ") +
                QStringLiteral(" select -1* isnull(SUM(收款金额), 0) skje ") +
                QStringLiteral(" from   内销收款单_主表 zb inner join  内销收款单_明细 mx on  zb.ExcelServerRCID = mx.ExcelServerRCID ") +
                QStringLiteral(" where zb.日期> (select max(年月) from 外库调货经销商月结表_主表 where  getdate()>生效日期)") +
                QStringLiteral(" and  charindex('货款', mx.收款类别)>0 and mx.调货商编号=") + c + QStringLiteral(" union all ") +
                QStringLiteral(" select -1* isnull(sum(isnull(临时额度,0)),0) je from  经销商可发货额合并 where cno=") + c +
                QStringLiteral(") t"),
            QStringLiteral("select  mx.* ") + latest + QStringLiteral(" and 调货经销商编号=") + c};
}

QString ReceivableRefusal(const QString& CustomerCode, double Amount, const QString& Release) {
    // Codes without WK are refused only when the available amount is negative, shown with 2
    // decimals.
    if (!CustomerCode.contains(QLatin1String("WK"))) {
        if (Amount < 0) return QStringLiteral("该经销商可发货额:") + QString::number(Amount, 'f', 2) + QStringLiteral(", 不能发货!");
        return {};
    }
    // For WK codes, the release value 是 skips the check; otherwise a positive receivable refuses
    // shipping.
    if (Release.trimmed() == QStringLiteral("是")) return {};
    if (Amount > 0) return QStringLiteral("该经销商应收款") + QString::number(Amount, 'f', 2) + QStringLiteral(", 不能发货!");
    return {};
}

// The shipment price dialog.
#include "documents/ufrmFhdEditJg.h"

#include "common/SqlText.h"
#include "server/uWebDbTool.h"
#include "app/session/Session.h"

// Passes this dialog's key "FHDMX_JGXG" and its title to TfrmPriceEditDialog; the overrides below
// supply this dialog's queries and lock check to that base class.
TfrmFhdEditJg::TfrmFhdEditJg(QWidget* parent)
    : TfrmPriceEditDialog(QStringLiteral("FHDMX_JGXG"), QStringLiteral("发货单价格修改"), parent) {}

// With no batch, the stored jgyh and ssjg are shown as jgyh2 and ssjg2, and je is sl*ssjg. With a
// batch, the batch's imp_jgxg rows are outer-joined by product code, so a matched product takes
// the imported jgyh and ssjg2 becomes xyjg minus it. For example, xyjg 100, imported jgyh 15 and
// sl 2 give ssjg2 85, je 170 and yhje 30, while unmatched lines keep fhdmx.jgyh.
QString TfrmFhdEditJg::LinesSql(const QString& BatchId) const {
    const QString S = QuotedStr(ShipmentId);
    if (BatchId.isEmpty())
        return QStringLiteral("select fhdmx.id fhdmxid, fhdmx.*, fhdmx.jgyh jgyh2, fhdmx.ssjg ssjg2, fhdmx.sl*fhdmx.ssjg je, "
                              "fhdmx.jgyh*fhdmx.sl yhje,   fhdmx.sl ysl, ck.mc ckmc, cp.mc cpmc, cp.zcpm, cp.pp, cp.dl, cp.xl, "
                              "cp.cplb, cp.gg, cp.xh xho  from fhdmx, cp, ck  where fhdmx.cpbm = cp.bm and fhdmx.ckid=ck.id and "
                              "fhdid=") +
               S + QStringLiteral(" order by fhdmx.xh");
    return QStringLiteral("select fhdmx.id fhdmxid, fhdmx.*,   nvl(imp.jgyh,fhdmx.jgyh) jgyh2, fhdmx.sl* (fhdmx.xyjg -  "
                          "nvl(imp.jgyh, fhdmx.jgyh))  je,   fhdmx.xyjg-nvl(imp.jgyh,fhdmx.jgyh) ssjg2, fhdmx.sl* nvl(imp.jgyh, "
                          "fhdmx.jgyh) yhje,  fhdmx.sl ysl, ck.mc ckmc, cp.mc cpmc, cp.zcpm, cp.pp, cp.dl, cp.xl, cp.cplb, cp.gg, "
                          "cp.xh xho  from fhdmx, cp, ck, imp_jgxg imp   where fhdmx.cpbm = cp.bm and fhdmx.ckid=ck.id  and "
                          "imp.batchid(+)=") +
           QuotedStr(BatchId) +
           QStringLiteral(" and fhdmx.cpbm = imp.cpbm(+)  and imp.cpbm(+)<>'214200014' and  imp.cpbm(+)<>'214200034'  and fhdid=") +
           S + QStringLiteral(" order by fhdmx.xh");
}

// Every line update is followed by the same header update, so 3 lines give 6 statements. SLSUM and
// JESUM are recomputed from all of the shipment's lines as the sums of sl and sl*ssjg, with nulls
// counted as 0. An empty Lines gives an empty list, and then the header is not touched.
QStringList TfrmFhdEditJg::SaveSql(const std::vector<LinePrice>& Lines) const {
    const QString S = QuotedStr(ShipmentId);
    const QString totals = QStringLiteral("update fhd set (SLSUM, JESUM)= (select sum(nvl(sl,0)), sum(nvl(sl,0)*nvl(ssjg,0)) from "
                                          "fhdmx where fhdid=") +
                           S + QStringLiteral(") where id=") + S;
    QStringList s;
    for (const LinePrice& l : Lines)
        s << QStringLiteral("update fhdmx set jgyh=") + SqlNum(l.Jgyh) + QStringLiteral(",ssjg=") + SqlNum(l.Ssjg) +
                 QStringLiteral(" where id=") + QuotedStr(l.Id)
          << totals;
    return s;
}

// Returns an empty string when editing is allowed; otherwise it returns the first reason found in
// this order: the shipment is missing, it is sales-confirmed (xsqrbz above 0 or an xsdid set), or
// its discount is finished.
QString TfrmFhdEditJg::Locked() {
    data::Query q;
    q.SQL = QStringList{QStringLiteral("select * from fhd where id=") + QuotedStr(ShipmentId)};
    WebDbTool->OpenSql(q);
    if (q.IsEmpty()) return QStringLiteral("发货单不存在");
    if (q.FieldByName(u"xsqrbz").AsInteger() > 0 || !q.FieldByName(u"xsdid").AsString().isEmpty())
        return QStringLiteral("该发货单已经确认销售不能修改");
    if (q.FieldByName(u"yhwcbz").AsInteger() > 0) return QStringLiteral("该发货单已经优惠完成，不能修改");
    return {};
}

// The order price dialog.
#include "documents/ufrmDdEditJg.h"

#include "common/SqlText.h"
#include "server/uWebDbTool.h"
#include "app/session/Session.h"

TfrmDdEditJg::TfrmDdEditJg(QWidget* parent)
    : TfrmPriceEditDialog(QStringLiteral("DDMX_JGXG"), QStringLiteral("订单价格修改"), parent) {}

// With an empty BatchId the lines show their stored prices: ssjg2 and jgyh2 copy ssjg and jgyh, je
// is sl*ssjg and yhje is jgyh*sl. With a batch, imp_jgxg rows of that batch are outer-joined on
// product code (Oracle "(+)"). nvl lets an imported jgyh replace the stored one, and ssjg2 becomes
// xyjg minus that discount. For example, xyjg 100, imported jgyh 15 and sl 2 give ssjg2 85, je 170
// and yhje 30.
QString TfrmDdEditJg::LinesSql(const QString& BatchId) const {
    const QString O = QuotedStr(OrderId);
    if (BatchId.isEmpty())
        return QStringLiteral("select ddmx.id ddmxid, ddmx.*, ddmx.ssjg ssjg2, ddmx.jgyh jgyh2, ddmx.sl*ddmx.ssjg je,  "
                              "ddmx.jgyh*ddmx.sl yhje, ddmx.sl ysl,  cp.mc cpmc, cp.zcpm, cp.pp, cp.dl, cp.xl, cp.cplb, cp.gg, "
                              "cp.xh xho  from ddmx, cp   where ddmx.cpbm = cp.bm  and ddid=") +
               O + QStringLiteral(" order by ddmx.cpbm");
    return QStringLiteral("select ddmx.id ddmxid, ddmx.*,   ddmx.xyjg-nvl(imp.jgyh,ddmx.jgyh) ssjg2,    nvl(imp.jgyh,ddmx.jgyh) "
                          "jgyh2,  ddmx.sl* (ddmx.xyjg -  nvl(imp.jgyh, ddmx.jgyh))  je,   ddmx.sl* nvl(imp.jgyh, ddmx.jgyh) yhje,  "
                          "ddmx.sl ysl,  cp.mc cpmc, cp.zcpm, cp.pp, cp.dl, cp.xl, cp.cplb, cp.gg, cp.xh xho  from ddmx, cp,  "
                          "imp_jgxg imp   where ddmx.cpbm = cp.bm  and imp.batchid(+)=") +
           QuotedStr(BatchId) +
           QStringLiteral(" and imp.cpbm(+)<>'214200014' and  imp.cpbm(+)<>'214200034'  and ddmx.cpbm = imp.cpbm(+)  and ddid=") + O +
           QStringLiteral(" order by ddmx.cpbm");
}

// Writes one update per line, keyed by the line id, then one more statement that recomputes
// dd.jehj as sum(sl*ssjg) over every line of the order. The total comes last so it sums the prices
// the line updates just wrote. An empty Lines gives only the total update.
QStringList TfrmDdEditJg::SaveSql(const std::vector<LinePrice>& Lines) const {
    const QString O = QuotedStr(OrderId);
    QStringList s;
    for (const LinePrice& l : Lines)
        s << QStringLiteral("update ddmx set jgyh=") + SqlNum(l.Jgyh) + QStringLiteral(",ssjg=") + SqlNum(l.Ssjg) +
                 QStringLiteral(" where id=") + QuotedStr(l.Id);
    s << QStringLiteral("update dd set jehj=(select sum(sl*ssjg) from ddmx where ddid=") + O + QStringLiteral(") where id=") + O;
    return s;
}

// Returns an empty string when the order may be edited, otherwise the message to show. The checks
// run in this order: missing order, yhwcbz, ddzt, tbbz. The first flag above zero decides the
// message.
QString TfrmDdEditJg::Locked() {
    data::Query q;
    q.SQL = QStringList{QStringLiteral("select * from dd where id=") + QuotedStr(OrderId)};
    WebDbTool->OpenSql(q);
    if (q.IsEmpty()) return QStringLiteral("订单不存在");
    if (q.FieldByName(u"yhwcbz").AsInteger() > 0) return QStringLiteral("该订单已优惠已经完成，不能修改。");
    if (q.FieldByName(u"ddzt").AsInteger() > 0) return QStringLiteral("已经受理不能修改");
    if (q.FieldByName(u"tbbz").AsInteger() > 0) return QStringLiteral("已经同步完成不能修改");
    return {};
}

/*
 * Builds the SELECT text of the surgery-registration reports by plain concatenation. Shared
 * column, join and ordering fragments are spliced around each report's own header columns. The
 * caller's filters land after the joins and before the ordering, so they must be empty or begin
 * with a conjunction such as " and", and must not carry an order by of their own.
 */
#include "reports/BtReportSql.h"

#include "common/SqlText.h"

using namespace Qt::StringLiterals;

namespace {

// These line columns are shared by both reports. Each function puts its own header columns before
// them and its price and amount after, so a change here changes both result sets.
const QString kLineColumns = u"bm.mc bmmc, ry.mc rymc, btbmx.cpbm, cp.mc cpmc, cp.zczh, btbmx.ph, btbmx.xlh, "
                             u"btbmx.txm, cp.bhlb, cp.dl, cp.xl, cp.cplb, cp.gg, cp.xh, btbmx.sl"_s;
const QString kLineJoins = u"btb.id = btbmx.btid and btbmx.cpbm = cp.bm and btb.bmid = bm.id(+) and btb.ryid = ry.id(+)"_s;
const QString kOrder = u" order by btb.bm, btbmx.xh"_s;

}  // namespace

QString CompanySurgeryLinesSql(const QString& company, const QString& filters)
{
    return u"select btb.bm, btb.rq, btb.yy, btb.ys, btb.br, btb.zyh, btb.fphm, "_s + kLineColumns +
           u", nvl(btbmx.jg, cp.jg) jg, nvl(btbmx.je, btbmx.sl*cp.jg) je from btb, btbmx, cp, Ry bm, ry "
           u"where btb.did="_s + QuotedStr(company) + u" and btbmx.did="_s + QuotedStr(company) + u" and "_s +
           kLineJoins + filters + kOrder;
}

QString SurgeryLinesSql(const QString& filters, bool outsideOnly)
{
    // The hospital is outer-joined: a registration whose hospital was typed in has no id.
    return u"select btb.bm, btb.rq, d.bm DBM, d.mc DMC, qy.mc QYMC, btb.yy, yy.xz yyxz, yy.dj yydj, btb.ys, "
           u"btb.br brxm, btb.zyh, btb.fphm, "_s +
           kLineColumns +
           u", cp.jg, cp.jg*btbmx.sl je from btb, btbmx, cp, Ry bm, ry, dealer d, yy, qy where "_s + kLineJoins +
           u" and btb.did = d.id and btb.yyid = yy.id(+) and d.qyid = qy.id(+)"_s +
           (outsideOnly ? u" and d.wkbz=1"_s : QString()) + filters + kOrder;
}

/*
 * Builds the SQL for return requests (thd with lines in thdmx): loading, numbering, the save as
 * head statements followed by line inserts and price fills, buyer and seller lists, stock pickers,
 * and the state changes accept, undo, reverse, redate and delete. ThsqdStateRefusal decides from a
 * ThsqdState whether each action may run. ThsqdCurrentSql reads the header with its state name,
 * the documents whose chthdid points at it, and the kind 3 fhd numbers tied to it. YearMonth
 * supplies the ny and slny values and drives MonthOpen's comparison with the closed month and the
 * newest kc2 month that ThsqdClosedMonthsSql reads.
 */
#include "documents/ThsqdSql.h"

#include "common/SqlText.h"
#include "forms/base/uConsigneeMemory.h"

namespace {

QString Ymd(const QDate& d) { return d.toString(QStringLiteral("yyyyMMdd")); }
// Builds an Oracle to_date from the yyyyMMdd text of the date.
QString ToDate(const QDate& d) { return QStringLiteral("to_date(") + QuotedStr(Ymd(d)) + QStringLiteral(", 'yyyyMMdd')"); }
// An unset optional becomes the SQL literal null.
QString Num(const std::optional<double>& v) { return v ? SqlNum(*v) : QStringLiteral("null"); }

// An invalid bound adds no condition. The upper bound runs to 23:59:59 of To, so rows stamped
// later on that day still match.
QString DateRange(const QDate& From, const QDate& To) {
    QString w;
    if (From.isValid()) w += QStringLiteral(" and thd.rq>=") + ToDate(From);
    if (To.isValid())
        w += QStringLiteral(" and thd.rq<=to_date(") + QuotedStr(Ymd(To) + QStringLiteral("235959")) +
             QStringLiteral(", 'yyyyMMddhh24miss')");
    return w;
}

// The query ends at "thdid=" so callers append the quoted id. ysl repeats sl.
const QString kLinesWithProducts = QStringLiteral(
    "select thdmx.*, thdmx.sl ysl, cp.mc cpmc, ck.mc ckmc, cp.zczh, cp.dl, cp.xl, cp.cplb, cp.gg, cp.xh xho from thdmx, cp, ck "
    " where thdmx.ckid = ck.id and thdmx.cpbm = cp.bm and  thdid=");

}  // namespace

QStringList ThsqdLoadSql(const QString& Id) {
    return {QStringLiteral("select thd.*  from thd  where  thd.id=") + QuotedStr(Id), kLinesWithProducts + QuotedStr(Id)};
}

DocNumberRule ThsqdNumberRule(const QString& DealerId, const QString& DealerCode) {
    // The number comes from ServerDayNumberRule with "THD", and the company code is appended as a
    // suffix: code "A01" gives "-A01".
    DocNumberRule rule = ServerDayNumberRule(QStringLiteral("thd"), QStringLiteral("THD"), DealerId);
    rule.Suffix = u'-' + DealerCode;
    return rule;
}

QStringList ThsqdHeadSql(const ThsqdHeader& H, bool Edit) {
    // YearMonth gives year×100+month, so a March date of year Y yields Y×100+3.
    const QString ny = SqlNum(YearMonth(H.Date));
    // A new request gets did2 '0', state kThdApplied and zdrq from sysdate.
    if (!Edit)
        return {QStringLiteral("insert into thd(id, did,  did2, zdrid, rq, NY, zdrq,  bm,  bz, zt, thlx, shrxm, shrdh, shrsj, "
                               "shyb, shdz ) values(") +
                QStringList{QuotedStr(H.Id), QuotedStr(H.DealerId), QuotedStr(QStringLiteral("0")), QuotedStr(H.OperatorId),
                            ToDate(H.Date), ny, QStringLiteral("sysdate"), QuotedStr(H.Number), QuotedStr(H.Reason),
                            SqlNum(kThdApplied), SqlNum(H.Thlx), QuotedStr(H.ShrXm), QuotedStr(H.ShrDh), QuotedStr(H.ShrSj),
                            QuotedStr(H.ShYb), QuotedStr(H.ShDz)}
                    .join(u',') +
                u')'};
    // An edit leaves did, did2 and zt unchanged and deletes the old lines so that the body inserts
    // them again from xh 1.
    return {QStringLiteral("update thd set  rq=") + ToDate(H.Date) + QStringLiteral(",NY=") + ny + QStringLiteral(",zdrid=") +
                QuotedStr(H.OperatorId) + QStringLiteral(",zdrq=sysdate,bz=") + QuotedStr(H.Reason) + QStringLiteral(",thlx=") +
                SqlNum(H.Thlx) + QStringLiteral(",bm=") + QuotedStr(H.Number) + QStringLiteral(",shrxm=") + QuotedStr(H.ShrXm) +
                QStringLiteral(",shrdh=") + QuotedStr(H.ShrDh) + QStringLiteral(",shrsj=") + QuotedStr(H.ShrSj) +
                QStringLiteral(",shyb=") + QuotedStr(H.ShYb) + QStringLiteral(",shdz=") + QuotedStr(H.ShDz) +
                QStringLiteral(" where id=") + QuotedStr(H.Id),
            QStringLiteral("delete from thdmx where thdid=") + QuotedStr(H.Id)};
}

QStringList ThsqdBodySql(const ThsqdHeader& H, const std::vector<ThsqdLine>& Lines, bool WithConsignee) {
    QStringList sql;
    const QString ny = SqlNum(YearMonth(H.Date));
    int xh = 0;
    // Each line gets a new id from did.nextval. lyid, lymxid and fhzbid come from the line record.
    for (const ThsqdLine& l : Lines)
        sql << QStringLiteral("insert into thdmx(id, ndyf, thdid, did, did2, xh, ckid, cpbm,  ph, xlh, txm, scrq, yxq, sl, jg, "
                              "ssjg, lyid, lymxid, fhzbid)values(did.nextval,") +
                   QStringList{ny, QuotedStr(H.Id), QuotedStr(H.DealerId), QuotedStr(QStringLiteral("0")), SqlNum(++xh),
                               QuotedStr(l.Ckid), QuotedStr(l.Cpbm), QuotedStr(l.Ph), QuotedStr(l.Xlh), QuotedStr(l.Txm),
                               QuotedStr(l.Scrq), QuotedStr(l.Yxq), SqlNum(l.Sl), Num(l.Jg), Num(l.Ssjg), QuotedStr(l.Lyid),
                               QuotedStr(l.Lymxid), QuotedStr(l.Fhzbid)}
                       .join(u',') +
                   u')';
    // Consignee memory is written only when the caller asks for it, and before the price fills.
    if (WithConsignee) sql << ConsigneeMemorySql(QStringLiteral("thd"), H.Id, H.DealerId);
    const PriceTarget t{QStringLiteral("thdmx"), QStringLiteral("thdid"), H.Id};
    // The three price fills run over this request's thdmx lines in this order: ABC, company, then
    // class.
    sql << AbcPriceSql(t, H.DealerId, QStringLiteral("ssjg"), QStringLiteral("jg"))
        << CompanyPriceSql(t, QStringLiteral("ssjg")) << ClassPriceSql(t, H.DealerId, QStringLiteral("dcjgid"), QStringLiteral("ssjg"));
    return sql;
}

QStringList KcspSql(const QString& DealerId) {
    const QString d = QuotedStr(DealerId);
    // The first query lists positive stock at kc level. The second lists kcmx rows whose sl minus
    // cksl is still positive. Both start the entered sl at 0.
    return {QStringLiteral("select kc.ckid, ck.mc ckmc, kc.cpbm, kc.ph, kc.sl kcsl, 0 sl, cp.mc cpmc, cp.dl, cp.xl, cp.cplb, cp.gg, "
                           "cp.xh xho, cp.jg   from kc, cp, ck where kc.did=") +
                d + QStringLiteral(" and kc.cpbm=cp.bm  and kc.ckid = ck.id  and kc.sl >0 "),
            QStringLiteral("select kcmx.ckid, ck.mc ckmc, kcmx.cpbm, kcmx.ph, kcmx.xlh, kcmx.txm, kcmx.yxq, nvl(kcmx.sl, 0) - "
                           "nvl(kcmx.cksl, 0) kcsl, 0 sl, cp.mc cpmc, cp.dl, cp.xl, cp.cplb, cp.gg, cp.xh xho, cp.jg   from "
                           "kcmx, cp, ck where kcmx.did=") +
                d + QStringLiteral(" and kcmx.cpbm=cp.bm  and kcmx.ckid = ck.id  and nvl(kcmx.sl, 0) - nvl(kcmx.cksl, 0) >0 ")};
}

QString CgThsqdListSql(const QString& DealerId, const QDate& From, const QDate& To) {
    const QString d = QuotedStr(DealerId);
    // This is the requesting company's list (thd.did). The inner join with the per-document sums
    // drops requests that have no lines.
    return QStringLiteral("select thd.*, zt.mc ztmc, mx.* from thd, ztlx zt, (select thdid, sum(sl) slhj, sum(sl*ssjg) jehj from "
                          "thdmx where did=") +
           d + QStringLiteral(" group by thdid) mx  where thd.id = mx.thdid and thd.zt = zt.z and zt.lx='退换货状态'    and thd.did=") +
           d + DateRange(From, To) + QStringLiteral(" order by thd.bm");
}

QString XsThsqdListSql(const QString& DealerId, const XsThsqdFilter& F) {
    const QString d = QuotedStr(DealerId);
    // This is the receiving side's list (thd.did2), with each requester's name and code.
    QString sql = QStringLiteral("select thd.*, zt.mc ztmc, mx.*, dealer.mc DEALERMC, dealer.bm dealerbm from thd, ztlx zt, dealer, "
                                 "(select thdid, sum(sl) slhj, sum(sl*ssjg) jehj from thdmx where did2=") +
                  d + QStringLiteral(" group by thdid) mx  where thd.id = mx.thdid  and thd.did = dealer.id  and thd.zt = zt.z and "
                                     "zt.lx='退换货状态'    and thd.did2=") +
                  d + DateRange(F.From, F.To);
    auto like = [&](const QString& column, const QString& text) {
        // An empty filter adds nothing. Otherwise the text must appear anywhere in the column.
        if (!text.isEmpty()) sql += QStringLiteral(" and ") + column + QStringLiteral(" like ") + QuotedStr(u'%' + text + u'%');
    };
    like(QStringLiteral("dealer.bm"), F.DealerCode);
    like(QStringLiteral("dealer.mc"), F.DealerName);
    like(QStringLiteral("thd.bm"), F.Number);
    return sql + QStringLiteral(" order by thd.bm");
}

QStringList ThsqdCurrentSql(const QString& Id) {
    const QString id = QuotedStr(Id);
    // Returns the header with its state name, any request whose chthdid points at this one, and
    // the numbers of kind 3 fhd documents made from it.
    return {QStringLiteral("select thd.*, (select mc from ztlx where lx='退换货状态' and z=thd.zt) ztmc from thd where id=") + id,
            QStringLiteral("select * from thd where chthdid=") + id,
            QStringLiteral("select bm from fhd where lx=3 and thsqdid=") + id + QStringLiteral(" order by bm")};
}

QStringList ThsqdDeleteSql(const QString& Id) {
    // Deletes the header before the lines.
    return {QStringLiteral("delete from thd where id=") + QuotedStr(Id), QStringLiteral("delete from thdmx where thdid=") + QuotedStr(Id)};
}

// The reversal is left entirely to the server procedure thd_ch.
QString ThsqdReverseSql(const QString& Id) { return QStringLiteral("call qxrt.thd_ch(") + QuotedStr(Id) + u')'; }

QStringList ThsqdAcceptSql(const QString& Id) {
    // Acceptance writes state 2 with the time and month taken from sysdate, and stamps the month
    // on every line.
    return {QStringLiteral("update thd set zt = 2, slsj=sysdate, slny=to_char(sysdate, 'yyyyMM') where id=") + QuotedStr(Id),
            QStringLiteral("update thdmx set slndyf=to_char(sysdate, 'yyyyMM') where thdid=") + QuotedStr(Id)};
}

QStringList ThsqdUndoSql(const QString& Id) {
    // Undo returns the state to 1 and clears the acceptance time and months.
    return {QStringLiteral("update thd set zt = 1, slsj=null, slny=null  where id=") + QuotedStr(Id),
            QStringLiteral("update thdmx set slndyf=null where thdid=") + QuotedStr(Id)};
}

QStringList ThsqdClosedMonthsSql(const QString& Id) {
    // Reads the company's closed month and the newest kc2 month, which are the two bounds
    // MonthOpen compares against.
    return {QStringLiteral("select jzny, id from dealer where id=(select did from thd where rownum=1 and id=") + QuotedStr(Id) + u')',
            QStringLiteral("select max(ndyf) ny from kc2")};
}

QString ThsqdNumberTakenSql(const QString& Id, const QString& Number) {
    // Counts other requests of the same company that already use Number, excluding this request
    // itself.
    return QStringLiteral("select count(*) cnt from thd where did=(select did from thd where id=") + QuotedStr(Id) +
           QStringLiteral(") and bm=") + QuotedStr(Number) + QStringLiteral(" and id<>") + QuotedStr(Id);
}

QStringList ThsqdRedateSql(const QString& Id, const QString& Number, const QDate& Date, const QDate& Accepted) {
    const QString ny = SqlNum(YearMonth(Date)), slny = SqlNum(YearMonth(Accepted));
    // The lines' ndyf and slndyf follow the new header months. slny is written as quoted text
    // while ny stays numeric.
    return {QStringLiteral("update thd set bm=") + QuotedStr(Number) + QStringLiteral(", rq=") + ToDate(Date) + QStringLiteral(", ny=") +
                ny + QStringLiteral(", slsj=") + ToDate(Accepted) + QStringLiteral(" , slny=") + QuotedStr(slny) +
                QStringLiteral(" where id=") + QuotedStr(Id),
            QStringLiteral("update thdmx set ndyf=") + ny + QStringLiteral(",slndyf=") + QuotedStr(slny) + QStringLiteral(" where thdid=") +
                QuotedStr(Id)};
}

QStringList ThsqdPackingSql(const QString& Id) {
    // Returns the lines in xh order together with their quantity total.
    return {kLinesWithProducts + QuotedStr(Id) + QStringLiteral(" order by thdmx.xh "),
            QStringLiteral("select sum(sl) slhj from thdmx where thdid=") + QuotedStr(Id)};
}

ThsqdRefusal ThsqdStateRefusal(ThsqdAction Action, const ThsqdState& S) {
    // Any Hzbz above 0 marks a red request. The order of the tests within each action decides
    // which message is shown.
    const bool red = S.Hzbz > 0;
    switch (Action) {
    case ThsqdAction::Delete:
        if (red) return {QStringLiteral("红字退货申请单不能删除"), false};
        // Delete is refused for a red request and for any state from kThdAccepted upward.
        if (S.Zt >= kThdAccepted) return {QStringLiteral("该退货申请单已经") + S.Ztmc + QStringLiteral(",不能删除"), false};
        return {};
    case ThsqdAction::Reverse:
        if (S.Zt == kThdAccepted) return {QStringLiteral("已经受理不能冲红"), false};
        if (red) return {QStringLiteral("不能对红字退货单进行冲红"), false};
        // This is the only refusal whose second member is true, and it carries the red number.
        if (!S.RedNumber.isEmpty()) return {QStringLiteral("该退货单已经被冲红，冲红单号为:") + S.RedNumber, true};
        if (S.Zt == kThdReversed) return {QStringLiteral("已经冲红不能操作"), false};
        return {};
    case ThsqdAction::Accept:
        if (S.Zt == kThdReversed) return {QStringLiteral("已经冲红不能操作"), false};
        if (red) return {QStringLiteral("红字退货申请单不能受理"), false};
        if (S.Zt > kThdApplied) return {QStringLiteral("已经是同意状态"), false};
        return {};
    case ThsqdAction::Undo:
        if (S.Zt == kThdReversed) return {QStringLiteral("已经冲红不能操作"), false};
        // Undo needs a non-red request above kThdApplied that has not yet produced a purchase
        // return.
        if (red || S.Zt <= kThdApplied) return {QStringLiteral("已经是申请状态"), false};
        if (!S.ReturnNumber.isEmpty())
            return {QStringLiteral("该退货申请单已经生成采购退货单") + S.ReturnNumber + QStringLiteral(",不能撤消同意退货"), false};
        return {};
    case ThsqdAction::Redate:
        if (S.Zt == kThdReversed) return {QStringLiteral("已经冲红不能操作"), false};
        // Redate needs an accepted, non-red request that has not been reversed.
        if (red || S.Zt <= kThdApplied) return {QStringLiteral("还没有受理"), false};
        return {};
    }
    // Reached only for an Action value outside the listed cases.
    return {};
}

bool ThsqdDateAcceptable(const QDateTime& Date, const QDateTime& ServerTime) {
    // Only the dates are compared, so any time on the server's own day is accepted.
    return Date.isValid() && ServerTime.isValid() && Date.date() <= ServerTime.date();
}

// An invalid date gives 0.
int YearMonth(const QDate& Date) { return Date.isValid() ? Date.year() * 100 + Date.month() : 0; }

bool MonthOpen(const QDate& Date, int ClosedMonth, int StockMonth) {
    const int ym = YearMonth(Date);
    // Both comparisons are strict, so a month equal to the closed month or the stock month counts
    // as closed.
    return ym > ClosedMonth && ym > StockMonth;
}

bool MayRedate(bool BackOffice, const QString& OperatorName, const QStringList& Operators) {
    // An empty operator name is never allowed, even if the list contains an empty entry.
    return BackOffice && !OperatorName.isEmpty() && Operators.contains(OperatorName);
}

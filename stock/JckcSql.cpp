/*
 * Builds the Oracle SQL text of the consignment stock screens as plain strings, and the verdicts
 * that judge a voucher's zt before an approval action; nothing here runs a statement. The
 * Approval* functions serve both the opening voucher and the consumption voucher, taking their
 * table names and flags from the two ApprovalVoucher constants. Functions that return a
 * QStringList give statements whose order matters. Deletes remove the lines before the header.
 * Saves write the header first, then the lines, and end with one update that reprices the lines.
 */
#include "stock/JckcSql.h"

#include "common/SqlText.h"
#include "forms/base/uFhdFollowUp.h"

namespace {

// Every text value reaches the SQL through this wrapper around QuotedStr.
QString Q(const QString& s) { return QuotedStr(s); }

QString Ymd(const QDate& d) { return d.toString(QStringLiteral("yyyyMMdd")); }

// Yields to_date('yyyyMMdd', 'yyyyMMdd'), so only the day of the QDate is written, at midnight.
QString ToDate(const QDate& d) { return QStringLiteral("to_date(") + Q(Ymd(d)) + QStringLiteral(", 'yyyyMMdd')"); }

// Info and Error share the Proceed-free shape of ApprovalVerdict and differ only in the box kind.
ApprovalVerdict Info(const char16_t* text) { return {ApprovalVerdict::Info, QString::fromUtf16(text)}; }
ApprovalVerdict Error(const char16_t* text) { return {ApprovalVerdict::Error, QString::fromUtf16(text)}; }

}  // namespace

// ---- approval state -------------------------------------------------------------------------------------

const ApprovalVoucher& OpeningApproval() {
    // Fields in order: Header qczb, Lines qckc, LinesFollow true, UndoRequestsStock true,
    // UndoGuardsUpload false. A function-local static is built once, on the first call.
    static const ApprovalVoucher k{QStringLiteral("qczb"), QStringLiteral("qckc"), true, true, false};
    return k;
}

const ApprovalVoucher& ConsumptionApproval() {
    // Consumption is the reverse on all three flags: its lines keep their zt, and only the upload
    // guard applies.
    static const ApprovalVoucher k{QStringLiteral("jckcxh"), QStringLiteral("jckcxhmx"), false, false, true};
    return k;
}

// nvl turns a null state into 0, which matches no branch, so shztmc is null for a null or 0 state.
QString ApprovalStateNameSql() {
    return QStringLiteral("case when nvl(zt,0) = -1 then '审核退回'  when nvl(zt,0) = 1 then '填报'  when nvl(zt,0) = 2 "
                          "then '已送审' when nvl(zt,0) = 3 then '已审核' end shztmc");
}

ApprovalVerdict EditVerdict(int State) {
    // States 2 and 3 refuse. A returned voucher (-1) and a filled one (1) may still be edited.
    return State >= kSubmitted ? Error(u"已经送审不能修改") : ApprovalVerdict{};
}

ApprovalVerdict SubmitVerdict(int State) {
    // Only 2 and 3 stop a submit, so a voucher returned at -1 can be sent again.
    if (State == kSubmitted) return Info(u"已经送审");
    if (State == kApproved) return Info(u"已经审核");
    return {};
}

ApprovalVerdict ApproveVerdict(int State) {
    if (State == kApproved) return Info(u"已经审核");
    // Only state 2 proceeds; 1, -1 and any other value get the not-submitted text.
    if (State == kSubmitted) return {};
    return Info(u"不在送审状态");
}

ApprovalVerdict UndoVerdict(const ApprovalVoucher& Kind, int State, int Uploaded) {
    // The upload test comes before the state test, so an uploaded consumption voucher gets the
    // upload text even when it is not approved.
    if (Kind.UndoGuardsUpload && Uploaded > 0) return Info(u"经销商已经上传消耗单,不能撤消");
    if (State < kApproved) return Info(u"还没有审核");
    return {};
}

ApprovalVerdict ReturnVerdict(int State) {
    // Only an approved voucher (3) stops a return; it must be unapproved first.
    return State == kApproved ? Info(u"先撤消审核") : ApprovalVerdict{};
}

QString ApprovalReadSql(const ApprovalVoucher& Kind, const QString& Id) {
    return QStringLiteral("select * from ") + Kind.Header + QStringLiteral(" where id=") + Q(Id);
}

QString ApprovalSubmitSql(const ApprovalVoucher& Kind, const QString& Id) {
    return QStringLiteral("update ") + Kind.Header + QStringLiteral(" set zt=2 where id=") + Q(Id);
}

QStringList ApprovalDecisionSql(const ApprovalVoucher& Kind, const QString& Id, bool Approve, const QString& Opinion,
                                const QString& OperatorId, const QString& OperatorName) {
    // One header update sets the approver's id, name, time and opinion, and zt 3 for approval or
    // -1 for rejection.
    QStringList out{QStringLiteral("update ") + Kind.Header + QStringLiteral(" set shrq=sysdate, shrid=") + Q(OperatorId) +
                    QStringLiteral(", shr=") + Q(OperatorName) +
                    (Approve ? QStringLiteral(", zt =3 ,shyj=") : QStringLiteral(", ZT = -1 ,shyj=")) + Q(Opinion) +
                    QStringLiteral(" where id=") + Q(Id)};
    // The lines get the same zt only when the kind has LinesFollow set, so the opening voucher
    // returns two statements and the consumption voucher one.
    if (Kind.LinesFollow)
        out << QStringLiteral("update ") + Kind.Lines + (Approve ? QStringLiteral(" set zt=3  where zbid=") : QStringLiteral(" set zt=-1  where zbid=")) + Q(Id);
    return out;
}

QStringList ApprovalUndoSql(const ApprovalVoucher& Kind, const QString& Id) {
    // The undo puts the voucher back at 2 (submitted) and clears every approver column that the
    // decision set.
    QStringList out{QStringLiteral("update ") + Kind.Header +
                    QStringLiteral(" set zt=2, shrid=null, shr=null, shrq=null, shyj=null  where id=") + Q(Id)};
    if (Kind.LinesFollow) out << QStringLiteral("update ") + Kind.Lines + QStringLiteral(" set zt=2  where zbid=") + Q(Id);
    return out;
}

QString ApprovalReturnSql(const ApprovalVoucher& Kind, const QString& Id) {
    // A return goes back to 1 (filled) and clears only the opinion. The lines are left as they
    // are.
    return QStringLiteral("update ") + Kind.Header + QStringLiteral(" set zt=1, shyj=null  where id=") + Q(Id);
}

QStringList ConsumptionGoodsOutDeleteSql(const QString& DealerId, const QString& Id) {
    // Both deletes are scoped by dealer as well as by the voucher id held in jckcxhid.
    return {QStringLiteral("delete from fhd where did=") + Q(DealerId) + QStringLiteral(" and  jckcxhid=") + Q(Id),
            QStringLiteral("delete from fhdmx where did=") + Q(DealerId) + QStringLiteral(" and  jckcxhid=") + Q(Id),
            // The voucher no longer names a document that is gone.
            QStringLiteral("update jckcxh set fhdid=null, fhdbz=0 where id=") + Q(Id)};
}

QString ApprovalStateFilterSql(const QString& Table, const QString& Value) {
    // "9" and empty mean no condition.
    if (Value == QLatin1String("9") || Value.isEmpty()) return {};
    // "1" also takes null (through nvl 0) and -1, since both are below 2.
    if (Value == QLatin1String("1")) return QStringLiteral(" and nvl(") + Table + QStringLiteral(".zt, 0) <2");
    bool ok = false;
    const int v = Value.toInt(&ok);
    // Any other non-numeric value also adds no condition. A number such as "3" becomes nvl(T.zt,
    // 0)=3.
    if (!ok) return {};
    return QStringLiteral(" and nvl(") + Table + QStringLiteral(".zt, 0)=") + SqlNum(v);
}

QString DateRangeSql(const QString& Column, const QDate& From, const QDate& To) {
    QString sql;
    if (From.isValid()) sql += QStringLiteral(" and ") + Column + QStringLiteral(">=") + ToDate(From);
    // The upper bound is 23:59:59 of To, so rows stamped any time on the last day are kept. The
    // lower bound starts at midnight of From. Two invalid dates give an empty string.
    if (To.isValid())
        sql += QStringLiteral(" and ") + Column + QStringLiteral("<=to_date(") + Q(Ymd(To) + QStringLiteral("235959")) +
               QStringLiteral(", 'yyyyMMddhh24miss')");
    return sql;
}

// ---- consignment opening stock --------------------------------------------------------------------------

QString ConsignmentWarehouseSql(const QString& DealerId) {
    // Only rows with flbz and scbz at 0 and an id ending in JCKC count as the consignment
    // warehouse.
    return QStringLiteral("select * from ck where did=") + Q(DealerId) +
           QStringLiteral(" and flbz=0 and scbz=0 and id like '%JCKC' ");
}

// Two statements: the lines first, in xh order, then the header. The inner joins to cp and ck
// leave out a line whose product or warehouse row is absent. min(id) picks a single warehouse when
// the dealer has several that match.
QStringList OpeningVoucherLoadSql(const QString& Id) {
    // The dealer's code and consignment warehouse come with the header, so a loaded voucher saves as it is.
    return {QStringLiteral("select qckc.*, ck.mc ckmc, cp.mc cpmc, cp.zczh, cp.dl, cp.xl, cp.cplb, cp.gg, cp.xh xho from qckc, "
                           "cp, ck  where qckc.cpbm = cp.bm and qckc.ckid=ck.id and qckc.zbid=") +
                Q(Id) + QStringLiteral(" order by qckc.xh"),
            QStringLiteral("select qczb.*, d.mc dmc, d.bm dbm, (select min(ck.id) from ck where ck.did=qczb.did and "
                           "ck.flbz=0 and ck.scbz=0 and ck.id like '%JCKC') ckid, (select ck.mc from ck where "
                           "ck.id=(select min(c2.id) from ck c2 where c2.did=qczb.did and c2.flbz=0 and c2.scbz=0 and "
                           "c2.id like '%JCKC')) ckmc from qczb, dealer d where qczb.did=d.id and qczb.id=") +
                Q(Id)};
}

DocNumberRule OpeningNumberRule(const QString& DealerId, const QDate& Date) {
    // The date goes in as yyyyMMdd, the same text Ymd gives to_date.
    return DayNumberRule(QStringLiteral("qczb"), QStringLiteral("JCKC"), DealerId, Ymd(Date));
}

QStringList OpeningVoucherSaveSql(const OpeningVoucherHeader& h, int Mode, const std::vector<OpeningVoucherLine>& Lines) {
    QStringList out;
    // Mode 0 inserts; every other value of Mode takes the update path.
    if (Mode == 0) {
        // The insert writes LX 2 and zt 1 (filled). bm is set only here; an update never changes
        // the number.
        out << QStringLiteral("insert into QCZB(id, did,   rq,   czrq, czyid,   bm, bz, LX, zt ) values(") + Q(h.Id) + u',' +
                   Q(h.DealerId) + u',' + ToDate(h.Date) + QStringLiteral(",sysdate,") + Q(h.OperatorId) + u',' +
                   Q(h.Number) + u',' + Q(h.Remark) + QStringLiteral(",2,1)");
    } else {
        out << QStringLiteral("update qczb set  rq=") + ToDate(h.Date) + QStringLiteral(", czrq=sysdate, czyid=") +
                   Q(h.OperatorId) + QStringLiteral(", did=") + Q(h.DealerId) + QStringLiteral(", bz=") + Q(h.Remark) +
                   QStringLiteral(",lx=2 where id=") + Q(h.Id);
        // An update drops every old line and writes the list again, so the vector must hold the
        // full voucher.
        out << QStringLiteral("delete from qckc where   zbid=") + Q(h.Id);
    }
    // ndyf is the voucher date's year times 100 plus its month, so month 7 ends in 07.
    const int m = h.Date.year() * 100 + h.Date.month();
    int n = 0;
    for (const OpeningVoucherLine& l : Lines) {
        // Each line takes its id from did.nextval. xh runs 1..n in vector order. Every line's ckid
        // is the header's WarehouseId, whatever the line held.
        out << QStringLiteral("insert into qckc(id, ndyf,  zbid, did, xh, ckid, cpbm,  ph, xlh, txm, scrq, yxq, sl, jg, lx, "
                              "fhzbid, bz)values(did.nextval,") +
                   SqlNum(m) + u',' + Q(h.Id) + u',' + Q(h.DealerId) + u',' + SqlNum(++n) + u',' + Q(h.WarehouseId) + u',' +
                   Q(l.cpbm) + u',' + Q(l.ph) + u',' + Q(l.xlh) + u',' + Q(l.txm) + u',' + Q(l.scrq) + u',' + Q(l.yxq) +
                   u',' + SqlNum(l.sl) + u',' + SqlNum(l.jg) + QStringLiteral(",2,") + Q(l.fhzbid) + u',' + Q(l.bz) +
                   u')';
    }
    // This statement runs after the inserts and overwrites each line's jg with the product price
    // times the dealer's ABC discount. The outer joins plus nvl give a factor of 1 when there is
    // no discount row, so the jg passed in a line does not survive.
    out << QStringLiteral("update qckc set jg = (select   cp.jg*nvl(zk.zk, 1) from cp, cpabc, dealer_abczk zk where  "
                          "qckc.cpbm = cp.bm and cp.bm = cpabc.cpbm  and cpabc.abc = zk.abc(+) and qckc.did = zk.did(+) )  "
                          "where qckc.did= ") +
               Q(h.DealerId) + QStringLiteral(" and qckc.zbid=") + Q(h.Id);
    return out;
}

QStringList OpeningVoucherDeleteSql(const QString& Id) {
    // The lines are deleted before their header.
    return {QStringLiteral("delete from qckc where  zbid=") + Q(Id), QStringLiteral("delete from qczb where id=") + Q(Id)};
}

namespace {

// Per-voucher line count, quantity total and amount total. The lists outer-join it, so a voucher
// without lines still appears with null totals.
const char* const kOpeningTotals =
    "(select zbid, count(*) jls, sum(sl) sl, sum(sl*jg) je from qckc where 1=1 group by zbid) mx ";

}  // namespace

QString OpeningEntryListSql(const QDate& From, const QDate& To) {
    // The entry list has no dealer or state filter: every kind-2 voucher in the date range, in
    // number order.
    return QStringLiteral("SELECT qczb.*, mx.jls, mx.sl, mx.je,   ") + ApprovalStateNameSql() +
           QStringLiteral(" FROM QCZB,  ") + QLatin1String(kOpeningTotals) +
           QStringLiteral(" WHERE qczb.lx=2  and qczb.id = mx.zbid(+) ") + DateRangeSql(QStringLiteral("qczb.rq"), From, To) +
           QStringLiteral(" order by bm ");
}

QString OpeningApproverListSql(const QDate& From, const QDate& To, const QString& DealerId, const QString& State) {
    QString sql = QStringLiteral("SELECT qczb.*, d.bm dbm, d.mc dmc,  mx.jls, mx.sl, mx.je,   ") + ApprovalStateNameSql() +
                  QStringLiteral("  FROM QCZB, dealer d, ") + QLatin1String(kOpeningTotals) +
                  QStringLiteral(" WHERE   qczb.zt>=2 and qczb.did=d.id and qczb.lx=2 and qczb.id = mx.zbid(+) ") +
                  DateRangeSql(QStringLiteral("qczb.rq"), From, To);
    // An empty DealerId lists every dealer.
    if (!DealerId.isEmpty()) sql += QStringLiteral(" and QCZB.did=") + Q(DealerId);
    return sql + ApprovalStateFilterSql(QStringLiteral("QCZB"), State) + QStringLiteral(" order by qczb.bm ");
}

namespace {

QString StageDeleteSql(const QString& DealerId, const char* Kind) {
    // Clears all of the dealer's staged rows of that kind, whatever their batch.
    return QStringLiteral("delete from imp_ph where did=") + Q(DealerId) + QStringLiteral(" and lx=") + Q(QLatin1String(Kind));
}

}  // namespace

QStringList OpeningImportStageSql(const QString& BatchId, const QString& DealerId, const std::vector<StagedRow>& Rows) {
    // The clear runs first, so a new import replaces the dealer's previous staging of the same
    // kind.
    QStringList out{StageDeleteSql(DealerId, "JCKCQC")};
    for (const StagedRow& r : Rows)
        out << QStringLiteral("insert into imp_PH(batchid, DID, lx, cpbm, ph, sl) values(") + Q(BatchId) + u',' + Q(DealerId) +
                   u',' + Q(QStringLiteral("JCKCQC")) + u',' + Q(r.Code) + u',' + Q(r.Batch) + u',' + SqlNum(r.Quantity) + u')';
    return out;
}

QString OpeningImportReadSql(const QString& BatchId, const QString& DealerId) {
    // Reads by batch only. rownum numbers the result. The inner join to cp drops staged codes with
    // no product row, and the left joins let nvl fall back to the undiscounted price.
    return QStringLiteral(" select  rownum xh, cp.bm cpbm, cp.mc cpmc, cp.dl, cp.xl, cp.cplb, cp.gg, cp.jg,  cp.xh xho, t.ph, "
                          "cp.jg*nvl(zk.zk,1) ssjg, t.sl from  cp inner join imp_ph t on t.cpbm=cp.bm and t.batchid=") +
           Q(BatchId) + QStringLiteral(" left join cpabc abc on cp.bm = abc.cpbm  left join dealer_abczk zk on abc.abc=zk.abc and zk.did=") +
           Q(DealerId);
}

// ---- monthly consumption voucher ------------------------------------------------------------------------

QStringList ConsumptionLoadSql(const QString& Id) {
    // Outer joins: a line keeps its place even when its warehouse or product row is missing.
    return {QStringLiteral("select jckcxhmx.*, ck.mc ckmc, cp.mc cpmc, cp.zczh, cp.dl, cp.xl, cp.cplb, cp.gg, cp.xh xho from "
                           "jckcxhmx, cp, ck  where jckcxhmx.cpbm = cp.bm(+) and jckcxhmx.ckid=ck.id(+) and jckcxhmx.zbid=") +
                Q(Id) + QStringLiteral(" order by jckcxhmx.xh"),
            QStringLiteral("select * from jckcxh where id=") + Q(Id)};
}

DocNumberRule ConsumptionNumberRule(const QString& DealerId, int Year, int Month) {
    // The date part is yyyyMM, with the year padded to 4 digits and the month to 2 (month 3 gives
    // 03). The extra condition limits the count to vouchers of that nd and yf.
    return {QStringLiteral("jckcxh"), QStringLiteral("JCKCXH"), DealerId,
            Q(QStringLiteral("%1%2").arg(Year, 4, 10, QLatin1Char('0')).arg(Month, 2, 10, QLatin1Char('0'))),
            QStringLiteral(" and nd=") + SqlNum(Year) + QStringLiteral(" and yf=") + SqlNum(Month)};
}

QStringList ConsumptionSaveSql(const ConsumptionHeader& h, int Mode, const std::vector<ConsumptionLine>& Lines) {
    QStringList out;
    if (Mode == 0) {
        // A new consumption voucher starts at zt 1. As with the opening voucher, bm is written
        // only on insert.
        out << QStringLiteral("insert into JCKCXH(id, did,   rq, ND, YF,  czrq, czyid,   bm, bz, zt ) values(") + Q(h.Id) + u',' +
                   Q(h.DealerId) + u',' + ToDate(h.Date) + u',' + SqlNum(h.Year) + u',' + SqlNum(h.Month) +
                   QStringLiteral(",sysdate,") + Q(h.OperatorId) + u',' + Q(h.Number) + u',' + Q(h.Remark) + QStringLiteral(",1)");
    } else {
        out << QStringLiteral("update jckcxh set  rq=") + ToDate(h.Date) + QStringLiteral(", nd=") + SqlNum(h.Year) +
                   QStringLiteral(", yf=") + SqlNum(h.Month) + QStringLiteral(", czrq=sysdate, czyid=") + Q(h.OperatorId) +
                   QStringLiteral(", did=") + Q(h.DealerId) + QStringLiteral(", bz=") + Q(h.Remark) +
                   QStringLiteral(" where id=") + Q(h.Id);
        // Old lines are removed by dealer and voucher, then all of them are written again below.
        out << QStringLiteral("delete from jckcxhmx where did=") + Q(h.DealerId) + QStringLiteral(" and zbid=") + Q(h.Id);
    }
    int n = 0;
    for (const ConsumptionLine& l : Lines) {
        // Each line keeps its own rq, but ckid comes from the header's warehouse.
        out << QStringLiteral("insert into jckcxhmx(id,  zbid, did, xh, ckid, rq, kh,  cpbm,  ph, xlh, txm, scrq, yxq, sl, jssl, "
                              "qrsl,   BZ)values(did.nextval,") +
                   Q(h.Id) + u',' + Q(h.DealerId) + u',' + SqlNum(++n) + u',' + Q(h.WarehouseId) + u',' + ToDate(l.rq) + u',' +
                   Q(l.kh) + u',' + Q(l.cpbm) + u',' + Q(l.ph) + u',' + Q(l.xlh) + u',' + Q(l.txm) + u',' + Q(l.scrq) + u',' +
                   Q(l.yxq) + u',' + SqlNum(l.sl) + u',' + SqlNum(l.jssl) + u',' + SqlNum(l.qrsl) + u',' + Q(l.bz) + u')';
    }
    // The same repricing as the opening voucher, again after the inserts so every new line is
    // priced.
    out << QStringLiteral("update jckcxhmx set jg = (select   cp.jg*nvl(zk.zk, 1) from cp, cpabc, dealer_abczk zk where  "
                          "jckcxhmx.cpbm = cp.bm and cp.bm = cpabc.cpbm  and cpabc.abc = zk.abc(+) and jckcxhmx.did = zk.did(+) )  "
                          "where jckcxhmx.did= ") +
               Q(h.DealerId) + QStringLiteral(" and jckcxhmx.zbid=") + Q(h.Id);
    return out;
}

QStringList ConsumptionDeleteSql(const QString& DealerId, const QString& Id) {
    // The lines are deleted before the header.
    return {QStringLiteral("delete from jckcxhmx where did=") + Q(DealerId) + QStringLiteral(" and zbid=") + Q(Id),
            QStringLiteral("delete from jckcxh where id=") + Q(Id)};
}

QStringList ConsumptionImportStageSql(const QString& BatchId, const QString& DealerId, const std::vector<StagedRow>& Rows) {
    QStringList out{StageDeleteSql(DealerId, "JCKCXH")};
    for (const StagedRow& r : Rows)
        out << QStringLiteral("insert into imp_PH(batchid, DID, lx, RQ, cpbm, ph, sl, KH) values(") + Q(BatchId) + u',' +
                   Q(DealerId) + u',' + Q(QStringLiteral("JCKCXH")) + QStringLiteral(",to_date(") + Q(r.Date) +
                   QStringLiteral(", 'yyyy-MM-dd'),") + Q(r.Code) + u',' + Q(r.Batch) + u',' + SqlNum(r.Quantity) + u',' +
                   Q(r.Customer) + u')';
    return out;
}

QString ConsumptionImportReadSql(const QString& BatchId, const QString& DealerId) {
    // Both jssl and qrsl are the smaller of the staged quantity and the consignment stock. Staged
    // 10 against stock 6 gives 6; staged 4 gives 4. With no stock row, kc.sl is null, the
    // comparison is not true, and the staged quantity is kept.
    return QStringLiteral(" select  rownum xh, cp.bm cpbm, cp.mc cpmc, cp.dl, cp.xl, cp.cplb, cp.gg, cp.jg,  cp.xh xho, t.ph, "
                          "cp.jg*nvl(zk.zk,1) ssjg, t.sl, t.rq, t.kh,case when t.sl>kc.sl then kc.sl else t.sl end  jssl, "
                          "case when t.sl>kc.sl then kc.sl else t.sl end  qrsl  from  cp inner join (select cpbm, ph, rq, kh, sl "
                          "from imp_ph where batchid=") +
           Q(BatchId) +
           QStringLiteral(" ) t on t.cpbm=cp.bm  left join cpabc abc on cp.bm = abc.cpbm  left join dealer_abczk zk on "
                          "abc.abc=zk.abc and zk.did=") +
           Q(DealerId) +
           QStringLiteral(" left join (select cpbm, ph, sum(sl) sl from kc where kc.CKID LIKE '%JCKC' and kc.did=") + Q(DealerId) +
           QStringLiteral(" group by cpbm, ph) kc on t.cpbm=kc.cpbm and kc.ph=t.ph ");
}

namespace {

// The text ends at "where", so each caller appends its own condition and the closing "group by
// zbid) mx".
const char* const kConsumptionTotals =
    "(select zbid, count(*) jls, sum(sl) zsl, sum(jssl) jszsl, sum(qrsl) qrzsl,  sum(sl*jg) zje,  sum(jssl*jg) jszje, "
    "sum(qrsl*jg) qrzje from  jckcxhmx where ";

}  // namespace

QString ConsumptionEntryListSql(const QString& DealerId, const QDate& From, const QDate& To) {
    // The totals are limited to this dealer too, and tpsczt names the upload mark: null or 0 is
    // 未完成, 1 is 已完成.
    return QStringLiteral("SELECT jckcxh.*, mx.jls, mx.zsl, mx.jszsl, mx.qrzsl, mx.zje, mx.jszje, mx.qrzje,  d.mc dmc, d.bm dbm,   ") +
           ApprovalStateNameSql() +
           QStringLiteral(" , case when nvl(jckcxh.scwjbz, 0) = 0 then '未完成' when nvl(jckcxh.scwjbz,0)=1 then '已完成' end "
                          "tpsczt FROM jckcxh, dealer d, ") +
           QLatin1String(kConsumptionTotals) + QStringLiteral("did=") + Q(DealerId) +
           QStringLiteral(" group by zbid) mx  WHERE  jckcxh.did=d.id and jckcxh.id = mx.zbid(+) and  jckcxh.did=") + Q(DealerId) +
           DateRangeSql(QStringLiteral("jckcxh.rq"), From, To) + QStringLiteral(" order by jckcxh.bm ");
}

QString ConsumptionApproverListSql(const QDate& From, const QDate& To, const QString& DealerId, const QString& State) {
    // Here the totals cover all dealers (1=1), and the outer rows start from zt 2.
    QString sql = QStringLiteral("SELECT jckcxh.*, mx.jls, mx.zsl, mx.jszsl, mx.qrzsl, mx.zje, mx.jszje, mx.qrzje, d.bm dbm, "
                                 "d.mc dmc,   ") +
                  ApprovalStateNameSql() + QStringLiteral(" FROM jckcxh,  dealer d,   ") + QLatin1String(kConsumptionTotals) +
                  QStringLiteral(" 1=1 group by zbid) mx  WHERE  jckcxh.did = d.id and jckcxh.zt>=2 and jckcxh.id = mx.zbid(+) ") +
                  DateRangeSql(QStringLiteral("jckcxh.rq"), From, To);
    if (!DealerId.isEmpty()) sql += QStringLiteral(" and jckcxh.did=") + Q(DealerId);
    return sql + ApprovalStateFilterSql(QStringLiteral("jckcxh"), State) + QStringLiteral(" order by jckcxh.bm ");
}

QString ConsumptionPrintSql(const QString& Id) {
    // The amount is sl times the stored jg, in line order.
    return QStringLiteral("select cp.bm cpbm, cp.mc cpmc, cp.gg, cp.xh, t.ph, t.sl, t.jg, t.sl * t.jg je  from  jckcxhmx t, cp  "
                          "where t.cpbm = cp.bm  and t.zbid=") +
           Q(Id) + QStringLiteral(" order by t.xh");
}

// The cut-off is the same day 28 in every month: day 27 is still open and day 28 is closed.
bool ConsumptionUploadClosed(const QDateTime& ServerTime) { return ServerTime.date().day() >= 28; }

QString ConsumptionEmptyCellText(int Row, int Column) {
    static const char16_t* const kWhat[] = {u"行，日期不能为空", u"行，产品编码不能为空", u"行，批号不能为空",
                                            u"行，数量不能为空", u"行，客户不能为空"};
    // A column outside 0..4 gives an empty text.
    if (Column < 0 || Column > 4) return {};
    // Row is zero-based, so row 0 reads 第1行.
    return QStringLiteral("第") + QString::number(Row + 1) + QString::fromUtf16(kWhat[Column]);
}

QString ConsumptionLineFilter(const LineFilter& f) {
    QStringList parts;
    const QString xhText = f.Xh.trimmed();
    bool ok = false;
    const int xh = xhText.toInt(&ok);
    // A sequence number that is no number matches no line (every line's is 1 or more).
    if (!xhText.isEmpty()) parts << (ok ? QStringLiteral("XH =") + SqlNum(xh) : QStringLiteral("XH < 0"));
    // The typed text is wrapped in * on both sides, so it matches anywhere in the field.
    if (!f.Cpbm.isEmpty()) parts << QStringLiteral("CPBM LIKE ") + Q(u'*' + f.Cpbm + u'*');
    if (!f.Ph.isEmpty()) parts << QStringLiteral("PH LIKE ") + Q(u'*' + f.Ph + u'*');
    if (!f.Bz.isEmpty()) parts << QStringLiteral("Bz LIKE ") + Q(u'*' + f.Bz + u'*');
    if (f.ErrorsOnly) parts << QStringLiteral("TSXX <> null");
    // The clauses are joined with AND, and the result is empty when no field is set.
    return parts.join(QStringLiteral(" AND "));
}

// ---- consumption entry (goods-out kind 6) ---------------------------------------------------------------

QString ConsumptionMonthListSql(const QString& DealerId, int From, int To) {
    // The driving table is dxny, outer-joined to the dealer's kind-6 documents and their line
    // sums, so a month with no document still gives a row with nulls. Both bounds compare
    // year*100+month, and the newest month comes first.
    return QStringLiteral("select t.*, dxny.nd, dxny.yf, mx.slhj, mx.jehj, mx.fkslhj, mx.ysslhj, mx.fkjehj, mx.xsslhj, "
                          "mx.xsjehj from (select fhd.*,  dealer.mc khmc, yy.mc yymc  from fhd, dealer , yy  where  "
                          "fhd.did2 = dealer.id(+) and fhd.yyid=yy.id(+)    and fhd.lx=6  and fhd.did=") +
           Q(DealerId) +
           QStringLiteral(") t ,  dxny, (select fhdid, sum(sl) slhj, sum(sl*ssjg) jehj, sum(yssl) ysslhj, sum(fksl) fkslhj, "
                          "sum(fksl*ssjg) fkjehj, sum(xssl) xsslhj, sum(xssl*ssjg) xsjehj from fhdmx where did=") +
           Q(DealerId) +
           QStringLiteral(" group by fhdid) mx where t.id = mx.fhdid(+)  and dxny.nd=t.dxnd(+) and dxny.yf=t.dxyf(+) and "
                          "dxny.nd*100+dxny.yf>=") +
           SqlNum(From) + QStringLiteral(" and dxny.nd*100+dxny.yf<=") + SqlNum(To) +
           QStringLiteral(" order by dxny.nd*100+dxny.yf desc ");
}

QString GoodsOutLinesSql(const QString& FhdId) {
    // Inner joins to cp and ck keep only lines whose product and warehouse rows exist.
    return QStringLiteral("select fhdmx.*,  fhdmx.sl ysl, ck.mc ckmc, cp.mc cpmc, cp.zczh, cp.dl, cp.xl, cp.cplb, cp.gg, cp.xh "
                          "xho from fhdmx, cp, ck  where fhdmx.cpbm = cp.bm and fhdmx.ckid=ck.id and fhdid=") +
           Q(FhdId);
}

QStringList GoodsOutStateSql(const QString& FhdId) { return FhdLockReadSql(FhdId); }

QStringList GoodsOutDeleteSql(const QString& FhdId) {
    // Removes the document, its lines and its fhfy rows.
    return {QStringLiteral("delete from fhd where id=") + Q(FhdId), QStringLiteral("delete from fhdmx where fhdid=") + Q(FhdId),
            QStringLiteral("delete from fhfy where fhdid=") + Q(FhdId)};
}

QStringList GoodsOutVoidReadSql(const QString& FhdId) {
    // Two reads: the document itself, and any document whose chfhdid points back at it.
    return {QStringLiteral("select *  from fhd where id=") + Q(FhdId), QStringLiteral("select * from fhd where chfhdid=") + Q(FhdId)};
}

QString GoodsOutVoidSql(const QString& FhdId) { return FhdReverseSql(FhdId); }

QStringList GoodsOutUndoVoidSql(const QString& FhdId, const QString& XsdId, const QString& FkdId) {
    return FhdUndoReverseSql(FhdId, XsdId, FkdId);
}

namespace {

// Each reason ends in \r and they are appended in a fixed order. Delete only switches the wording,
// and the last two edit texts allow viewing only.
QString GoodsOutReasons(const GoodsOutState& s, bool Delete) {
    QString msg;
    // An invalid Date counts as a different day, so a month with no document always gets the
    // time-limit reason.
    const bool sameDay = s.Date.isValid() && s.Date.date() == s.ServerTime.date();
    if (!sameDay) msg += Delete ? QStringLiteral("超过修改时限不能删除\r") : QStringLiteral("超过修改时限不能修改\r");
    if (s.Xsqrbz > 0) msg += Delete ? QStringLiteral("已经确认销售，不能删除\r") : QStringLiteral("已经确认销售，不能修改\r");
    if (s.Tbk3 > 0)
        msg += Delete ? QStringLiteral("单据已经同步到财务系统，不能删除。\r") : QStringLiteral("单据已经同步到财务系统，不能修改。\r");
    if (!s.Fphm.isEmpty()) msg += Delete ? QStringLiteral("已经销售开票，不能删除\r") : QStringLiteral("已经销售开票，不能修改\r");
    if (s.ReceivedLines > 0) msg += Delete ? QStringLiteral("已经返库或收货，不能删除\r") : QStringLiteral("已经返库或收货，只能查看\r");
    if (s.RedDocuments > 0) msg += Delete ? QStringLiteral("已经被冲红，不能删除\r") : QStringLiteral("已经被冲红，只能查看\r");
    return msg;
}

}  // namespace

QString GoodsOutEditReasons(const GoodsOutState& State) { return GoodsOutReasons(State, false); }
QString GoodsOutDeleteReasons(const GoodsOutState& State) { return GoodsOutReasons(State, true); }

ApprovalVerdict GoodsOutVoidVerdict(const VoidCheck& c) {
    // A red document (hzbz 1 or more) is refused first, as a warning rather than an error.
    if (c.Hzbz >= 1) return {ApprovalVerdict::Warning, QStringLiteral("不能对红字发货单进行冲红")};
    // Kind-6 documents skip the sales-confirmation test; other kinds need xsqrbz above 0.
    if (c.Lx != 6 && c.Xsqrbz <= 0) return Error(u"该发货单没有销售确认,不能冲红");
    const QDate d = c.Date.date(), now = c.ServerTime.date();
    // The document must be in the server's current year and month.
    if (d.year() != now.year() || d.month() != now.month()) return Error(u"只能作废当月数据");
    const int lastDay = now.month() == 2 ? 24 : 27;
    // On day 25 of February this refuses; on day 25 of any other month it passes.
    if (now.day() > lastDay) return Error(u"2月请在24日及之前，其他月份请在27日及之前作废");
    return {};
}

// ---- consumption reports --------------------------------------------------------------------------------

namespace {

QString ReportTail(const ConsumptionReportFilter& f) {
    // The tail closes the inner select with ")" and then orders the outer select by bm and rq.
    QString sql = DateRangeSql(QStringLiteral("fhd.rq"), f.From, f.To);
    if (!f.Product.isEmpty()) sql += QStringLiteral(" and fhdmx.cpbm=") + Q(f.Product);
    return sql + QStringLiteral(") order by bm, rq");
}

// sjfhsl is sl minus fksl, with a null fksl read as 0, so sl 10 and no fksl gives 10. The text
// ends in the FROM list, so callers go on with more tables or the where clause.
const char* const kReportLineColumns =
    "fhdmx.cpbm,  cp.mc cpmc, cp.zczh, fhdmx.ph, fhdmx.xlh, fhdmx.txm, fhdmx.scrq, fhdmx.yxq, cp.bhlb, cp.dl, cp.xl, "
    "cp.cplb, cp.gg, cp.xh,  cp.jg, fhdmx.ssjg , fhdmx.sl, fhdmx.sl*fhdmx.ssjg ssje, fhdmx.yssl, fhdmx.fksl, "
    "fhdmx.sl-nvl(fhdmx.fksl, 0) sjfhsl, fhdmx.dxkhmc, fhdmx.dxxhrq   from fhd, fhdmx, cp,  ck, Ry bm, ry ";

}  // namespace

QString DealerConsumptionReportSql(const ConsumptionReportFilter& f) {
    // The dealer's own report always filters on DealerId and kind 6.
    return QStringLiteral("select * from (select fhd.id, fhd.lx, fhd.bm, fhd.qzckdh, fhd.rq, fhd.bz, ck.bm ckbm, ck.mc ckmc, "
                          "bm.mc bmmc, ry.mc rymc, fhdmx.ddbm, ") +
           QLatin1String(kReportLineColumns) +
           QStringLiteral("  where fhd.id = fhdmx.fhdid and fhdmx.cpbm = cp.bm and fhd.bmid=bm.id(+) and fhd.ryid=ry.id(+)  and "
                          "fhdmx.ckid=ck.id   and fhd.did=") +
           Q(f.DealerId) + QStringLiteral(" and fhd.lx =6") + ReportTail(f);
}

QString BackOfficeConsumptionReportSql(const ConsumptionReportFilter& f) {
    QString sql = QStringLiteral("select * from (select fhd.id, fhd.lx, fhd.bm, fhd.qzckdh, fhd.rq, fhd.bz, ck.bm ckbm, ck.mc "
                                 "ckmc, bm.mc bmmc, ry.mc rymc, fhdmx.ddbm, dealer.bm dbm, dealer.mc dmc,  ") +
                  QLatin1String(kReportLineColumns) +
                  QStringLiteral(", dealer   where fhd.id = fhdmx.fhdid and fhdmx.cpbm = cp.bm and fhd.bmid=bm.id(+)  and "
                                 "fhd.ryid=ry.id(+)  and fhdmx.ckid=ck.id and FHD.DID=DEALER.ID   and fhd.lx =6");
    // An empty DealerId reports every dealer.
    if (!f.DealerId.isEmpty()) sql += QStringLiteral(" and fhd.did=") + Q(f.DealerId);
    return sql + ReportTail(f);
}

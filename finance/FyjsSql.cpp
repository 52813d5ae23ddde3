/*
 * Builds the SQL text and the money rules of fee settlement sheets (fyjs) and their follow-up rows
 * (ssgtmx), promotion rows (tgfwmx), allocation rows (fyft) and hospital invoice prices (kpjg).
 * Money is worked in data::Decimal, so products and percentages stay exact until RoundMoney takes
 * them to two places. Every literal value enters the SQL through QuotedStr or SqlNum. Several
 * functions return ordered statement lists in which later steps read what earlier ones wrote:
 * invoice prices need hospital ids filled in first, and sheet totals come last.
 */
#include "finance/FyjsSql.h"

#include "common/SqlText.h"
#include "common/uMoney.h"
#include "forms/base/uSubtree.h"
#include "platform/data/Value.h"

#include <QDateTime>
#include <cmath>
#include <random>

using namespace Qt::StringLiterals;

namespace {

QString q(const QString& s)
{
    return QuotedStr(s);
}

data::Decimal Mul(const data::Decimal& a, const data::Decimal& b)
{
    // Exact product: the mantissas multiply and the scales add, so 1.5 (15, scale 1) times 2.25
    // (225, scale 2) gives 3375 at scale 3, that is 3.375.
    return data::Decimal{a.mantissa * b.mantissa, a.scale + b.scale};
}

data::Decimal Sub(data::Decimal a, data::Decimal b)
{
    // Both operands are brought to the larger scale first, so 3.375 minus 1.5 becomes 3375 minus
    // 1500 at scale 3, giving 1.875.
    const int s = std::max(a.scale, b.scale);
    a = a.rescaled(s);
    b = b.rescaled(s);
    return data::Decimal{a.mantissa - b.mantissa, s};
}

data::Decimal Dec(double v)
{
    return data::Decimal::fromDouble(v);
}

double R2(const data::Decimal& v)
{
    return RoundMoney(v, 2).toDouble();
}

// x / 100 exactly, as the decimal the percentages and amounts are.
data::Decimal Percent(double fee, double percent)
{
    // Raising the scale by 2 divides by 100 with no rounding. For example, 12345 at scale 1
    // (1234.5) times 8 at scale 0 gives 98760 at scale 1, which at scale 3 reads 98.760.
    data::Decimal p = Mul(Dec(fee), Dec(percent));
    p.scale += 2;
    return p;
}

long long CeilDecimal(const data::Decimal& v)
{
    // Dividing by 10^scale truncates toward zero, so only a positive value with a remainder is
    // bumped up. That makes the result a ceiling for both signs: 98.760 gives 99, and -98.760
    // gives -98.
    __int128 p = 1;
    for (int i = 0; i < v.scale; ++i)
        p *= 10;
    __int128 whole = v.mantissa / p;
    if (v.mantissa % p != 0 && v.mantissa > 0)
        ++whole;
    return static_cast<long long>(whole);
}

QString Ymd(const QDate& d, const char* format)
{
    return d.toString(QString::fromLatin1(format));
}

QString DateConditions(const QDate& From, const QDate& To)
{
    QString s;
    // An invalid date adds no condition. The upper bound gets 235959 appended, so the whole last
    // day is included.
    if (From.isValid())
        s += u" and t.rq>=to_date("_s + q(Ymd(From, "yyyyMMdd")) + u", 'yyyyMMdd')"_s;
    if (To.isValid())
        s += u" and t.rq<=to_date("_s + q(Ymd(To, "yyyyMMdd") + u"235959"_s) + u", 'yyyyMMddhh24miss')"_s;
    return s;
}

QString StateName()
{
    // The review states: -1 returned, 0 filled (also used when null), 1 submitted, 2 reviewed.
    return u"case when nvl(shzt,0)=-1 then '审核退回' when nvl(shzt,0) = 0 then '填报'  when nvl(shzt,0) = 1 then "
           "'已送审' when nvl(shzt,0) = 2 then '已审核' end shztmc"_s;
}

}  // namespace

// ---- rules -------------------------------------------------------------------------------------------------

double FyjsR2(double v)
{
    return RoundMoney(v, 2);
}

FollowUpAmounts FollowUpRowRule(double sl, double jg, double kpjg, const QString& sfzs)
{
    // Example: sl 3, kpjg 10.5, jg 8.25 give kpje 31.50 and je 24.75. The difference ce is 6.75,
    // or 0 when the row is marked 是 as given away.
    const data::Decimal kpje = RoundMoney(Mul(Dec(sl), Dec(kpjg)), 2);
    const data::Decimal je = RoundMoney(Mul(Dec(sl), Dec(jg)), 2);
    FollowUpAmounts a;
    a.kpje = kpje.toDouble();
    a.je = je.toDouble();
    a.ce = sfzs == u"是"_s ? 0.0 : R2(Sub(kpje, je));
    return a;
}

int FyjsUnitAmountFor(const QString& qyid, const QString& sjids)
{
    // The unit is 500 when region 983 is the region itself or any element of its dotted ancestor
    // path, and 300 otherwise.
    if (qyid == u"983"_s)
        return 500;
    // Path elements are compared whole, so 1983 or 9830 do not count.
    return sjids.split(u'.').contains(u"983"_s) ? 500 : 300;
}

double PeriodFee(double cj, double fwfl)
{
    // cj times fwfl as a percentage, rounded to two places; for example, 1234.5 at 8 gives 98.76.
    return R2(Percent(cj, fwfl));
}

double PeriodBalance(double sqjy, double bqfwf, double bqkp)
{
    // Computes sqjy + bqfwf - bqkp. The first two are aligned and added by hand before the
    // subtraction, and the result is rounded to two places: 100 + 50.5 - 30 gives 120.50.
    data::Decimal s = Dec(sqjy);
    data::Decimal f = Dec(bqfwf);
    const int sc = std::max(s.scale, f.scale);
    s = s.rescaled(sc);
    f = f.rescaled(sc);
    return R2(Sub(data::Decimal{s.mantissa + f.mantissa, sc}, Dec(bqkp)));
}

long long ControlCount(double fee, double percent)
{
    // The percentage amount is rounded to no decimals and its mantissa is returned as the whole
    // count.
    return static_cast<long long>(RoundMoney(Percent(fee, percent), 0).mantissa);
}

PromotionNeed PromotionNeedFor(double fee, double percent, int unit)
{
    PromotionNeed n;
    // The amount is rounded up, and the number of rows is that amount divided by the unit, also
    // rounded up. Fee 10000 at 12.34 gives 1234, and with unit 300 that is (1234 + 299) / 300 = 5
    // rows. A unit of 0 or less, or a negative amount, gives 0 rows.
    n.Amount = CeilDecimal(Percent(fee, percent));
    n.Rows = unit > 0 ? (n.Amount + unit - 1) / unit : 0;
    if (n.Amount < 0)
        n.Rows = 0;
    return n;
}

// ---- automatic allocation -----------------------------------------------------------------------------------

RandomSource ClockSeededRandom()
{
    // The engine is seeded from the millisecond clock and held by shared_ptr, so copies of the
    // returned function draw from one sequence. A Bound below 1 is treated as 1, which always
    // yields 0.
    auto engine = std::make_shared<std::mt19937>(static_cast<unsigned>(QDateTime::currentMSecsSinceEpoch()));
    return [engine](int Bound) { return std::uniform_int_distribution<int>(0, std::max(Bound, 1) - 1)(*engine); };
}

std::optional<int> DrawCandidate(const std::vector<int>& List, int P, const RandomSource& Random)
{
    // An empty list has nothing to draw.
    if (List.empty())
        return std::nullopt;
    const int n = static_cast<int>(List.size()) - 1;
    // P shifts the drawing window: above 5 it raises the low end by (n + 1) * b, and below 5 it
    // lowers the high end. Example with 10 items (n = 9): P = 7 gives c = 2, so lo = 2, hi = 9 and
    // f runs 2 to 9.
    const double b = (P - 5) / 10.0;
    const double c = (n + 1) * b;
    int lo = 0, hi = n;
    if (b >= 0)
        lo = static_cast<int>(std::ceil(c));
    else
        hi = n + static_cast<int>(std::ceil(c));
    // A shift past the list, such as P = 15 with 10 items (lo = 10, hi = 9), returns nothing.
    if (lo > hi)
        return std::nullopt;
    const int r = hi > 0 ? Random(hi) : 0;
    const int f = lo + r % (hi - lo + 1);
    // The chosen index is then nudged one step toward P's side. In the P = 7 example this picks
    // indexes 3 to 9; P = 3 gives hi = 7, f from 0 to 6, and indexes 0 to 5.
    if (P > 5 && f < n)
        return List[size_t(f + 1)];
    if (P < 5 && f > 0)
        return List[size_t(f - 1)];
    return List[size_t(f)];
}

// ---- import batching ----------------------------------------------------------------------------------------

std::vector<CountCheck> ImportCountChecks(const std::vector<ImportCheckRow>& Rows,
                                          const std::function<QString(const ImportCheckRow&)>& HospitalPart)
{
    std::vector<CountCheck> checks;
    for (size_t i = 0; i < Rows.size(); ++i) {
        // Every kImportCheckGroup rows start a new check whose FirstRow is the sheet row of its
        // first row. Later rows are joined with union all, so the counts come back in row order.
        if (i % kImportCheckGroup == 0) {
            checks.push_back(CountCheck{Rows[i].Row, {}, {}});
        } else {
            checks.back().ProductSql += u" union all "_s;
            checks.back().HospitalSql += u" union all "_s;
        }
        // BatchSql stays empty here, so these checks test only products and hospitals.
        checks.back().ProductSql += u" select count(*) cnt from cp where bm="_s + q(Rows[i].ProductCode);
        checks.back().HospitalSql += HospitalPart(Rows[i]);
    }
    return checks;
}

QString FollowUpHospitalCount(const ImportCheckRow& Row)
{
    // Counts live hospitals by exact name.
    return u" select count(*) cnt from yy where scbz=0 and mc="_s + q(Row.HospitalName);
}

QString PriceHospitalCount(const ImportCheckRow& Row)
{
    // The price import also requires flbz=0 and so excludes category rows of yy.
    return u" select count(*) cnt from yy where flbz=0 and scbz=0 and mc = "_s + q(Row.HospitalName);
}

std::vector<QStringList> UploadBatches(const QStringList& Lines, int PerRequest)
{
    std::vector<QStringList> batches;
    // PerRequest must be positive. The last batch holds the remainder: 250 lines by 100 give
    // batches of 100, 100 and 50.
    for (qsizetype i = 0; i < Lines.size(); i += PerRequest)
        batches.push_back(Lines.mid(i, PerRequest));
    return batches;
}

// ---- follow-up rows -----------------------------------------------------------------------------------------

QString FollowUpRowsSql(const QString& SheetId, bool Ordered)
{
    // The inner join with cp drops rows whose product code is not in cp. The ordered form sorts by
    // patient, hospital and date.
    return u"select t.*, cp.dl, cp.xl, cp.mc cpmc, cp.gg, cp.xh xho from ssgtmx  t, cp where t.cpbm = cp.bm and t.jsid="_s +
           q(SheetId) + (Ordered ? u" order by t.br, t.yymc, t.ssrq "_s : QString());
}

QString SheetSql(const QString& SheetId)
{
    return u"select * from fyjs where id="_s + q(SheetId);
}

QString DealerSql(const QString& DealerId)
{
    return u"select * from dealer where id="_s + q(DealerId);
}

QStringList LoadSheetSql(const QString& SheetId, const QString& SheetDealerId, const QString& SheetNo)
{
    // Eight selects whose results come back in this order. The last one fetches this dealer's live
    // sheet with the highest id among those numbered below SheetNo and reviewed (shzt > 1).
    return {FollowUpRowsSql(SheetId, true),
            u"select * from tgfwmx where jsid="_s + q(SheetId),
            AllocationRowsSql(SheetId),
            SheetSql(SheetId),
            DealerSql(SheetDealerId),
            u"select * from fyftcs order by xh"_s,
            u"select * from fyftbl"_s,
            u"select * from fyjs where id=(select max(id) from fyjs where scbz=0 and did="_s + q(SheetDealerId) +
                u" and bm<"_s + q(SheetNo) + u" and shzt>1)"_s};
}

QString FollowUpDeleteSql(const QString& SheetId)
{
    return u"delete from ssgtmx where jsid="_s + q(SheetId);
}

namespace {

QString FollowUpHead(const FyjsSheet& Sheet, const FollowUpRow& Row)
{
    // The four leading values shared by every follow-up insert: an id from sequence bid, the
    // dealer, the sheet, and ssrq parsed as yyyy-MM-dd.
    return u"bid.nextval,"_s + q(Sheet.SheetDealerId) + u","_s + q(Sheet.SheetId) + u","_s + u"to_date("_s + q(Row.ssrq) +
           u", 'yyyy-MM-dd'),"_s;
}

}  // namespace

QString FollowUpImportInsert(const FyjsSheet& Sheet, const FollowUpRow& Row)
{
    // yyid is left null for FollowUpPricingSql to resolve from the name. This form carries the
    // source cply and no prices.
    return u"insert into ssgtmx(id,did,jsid,ssrq,yyid,yymc,br,ywssry,gtfwry,zyh,cpbm, ph, cply, sl,sfzs) values("_s +
           FollowUpHead(Sheet, Row) + u"null,"_s + q(Row.yymc) + u","_s + q(Row.br) + u","_s + q(Row.ywssry) + u","_s +
           q(Row.gtfwry) + u","_s + q(Row.zyh) + u","_s + q(Row.cpbm) + u","_s + q(Row.ph) + u","_s + q(Row.cply) + u","_s +
           SqlNum(Row.sl) + u","_s + q(Row.sfzs) + u")"_s;
}

QString FollowUpPricedInsert(const FyjsSheet& Sheet, const FollowUpRow& Row)
{
    // This form carries the imported jg and kpjg and no cply.
    return u"insert into ssgtmx(id,did,jsid,ssrq,yyid,yymc,br,ywssry,gtfwry,zyh,cpbm, ph, sl, jg, kpjg, sfzs) values("_s +
           FollowUpHead(Sheet, Row) + u"null,"_s + q(Row.yymc) + u","_s + q(Row.br) + u","_s + q(Row.ywssry) + u","_s +
           q(Row.gtfwry) + u","_s + q(Row.zyh) + u","_s + q(Row.cpbm) + u","_s + q(Row.ph) + u","_s + SqlNum(Row.sl) +
           u","_s + SqlNum(Row.jg) + u","_s + SqlNum(Row.kpjg) + u","_s + q(Row.sfzs) + u")"_s;
}

QString SheetSumsSql(const QString& SheetId)
{
    const QString s = q(SheetId);
    // Writes the sheet's invoice total, purchase total and difference total. The difference sums
    // kpje - je over rows not marked 是, treating nulls as 0.
    return u"update fyjs set (kpje, khdj, cj)=(select sum(kpje), sum(je), sum(case when sfzs='是' then 0 else nvl(kpje, 0)- "
           "nvl(je, 0) end) from ssgtmx where jsid="_s +
           s + u")"_s + u" where id="_s + s;
}

QStringList FollowUpPricingSql(const QString& SheetId, bool KeepImportedPrices)
{
    const QString s = q(SheetId);
    // The ABC class is outer-joined: a product without one is bought at its list price.
    auto purchase = [&](const char* discounts, const char* source) {
        return u"update ssgtmx set (jg) = (select  cp.jg*nvl(zk.zk, 1) from cp, cpabc, "_s + QString::fromLatin1(discounts) +
               u" zk where  ssgtmx.cpbm = cp.bm and cp.bm = cpabc.cpbm(+)  and cpabc.abc = zk.abc(+) and ssgtmx.did = "
               "zk.did(+) )  where ssgtmx.cply="_s +
               q(QString::fromUtf8(source)) + u" and ssgtmx.jsid= "_s + s;
    };
    // Amounts are computed before the hospital and invoice steps; jg is set only by the purchase
    // steps, so the order among these matters only for kpjg.
    const QString amounts = u"update ssgtmx set je = sl * nvl(jg, 0) where jsid="_s + s;
    // A name shared by two live hospitals takes the lowest id.
    const QString hospital = u"update ssgtmx set yyid=(select min(to_number(id)) from yy where yy.mc=ssgtmx.yymc and "
                             "yy.scbz=0) where yyid is null and yymc is not null and jsid="_s +
                             s;
    // The invoice price comes from dealer '0' for the row's hospital and product. It needs yyid,
    // so it runs after the hospital step, and a row with no match gets a null price.
    const QString invoice = u"update ssgtmx set kpjg=(select jg from kpjg t where t.did='0' and t.yyid=ssgtmx.yyid and "
                            "t.cpbm=ssgtmx.cpbm) where jsid="_s +
                            s;
    const QString invoiceAmount = u"update ssgtmx set kpje=kpjg*sl where jsid="_s + s;
    const QString difference =
        u"update ssgtmx set ce=case when sfzs='是' then 0 else nvl(kpje,0) - nvl(je,0) end where jsid="_s + s;
    // Keeping imported prices skips both purchase-price lookups and the invoice-price lookup, but
    // still recomputes the amounts, difference and totals.
    if (KeepImportedPrices)
        return {amounts, hospital, invoiceAmount, difference, SheetSumsSql(SheetId)};
    // The 总仓 and 外库 sources draw discounts from different tables. A row of any other source keeps
    // its jg.
    return {purchase("dealer_abczk", "总仓"), purchase("dealer_abczk2", "外库"), amounts, hospital, invoice, invoiceAmount,
            difference, SheetSumsSql(SheetId)};
}

QStringList SaveFollowUpRowsSql(const FyjsSheet& Sheet, const std::vector<FollowUpRow>& Rows)
{
    // Saving replaces every follow-up row of the sheet: it deletes them all and inserts the given
    // rows. It then recomputes kpje from kpjg*sl, overriding the value sent, and refreshes the
    // sheet totals.
    QStringList sql{FollowUpDeleteSql(Sheet.SheetId)};
    for (const FollowUpRow& r : Rows)
        sql << u"insert into ssgtmx(id, did, jsid, ssrq, yyid, yymc, br, ywssry, gtfwry, zyh, cpbm, ph, cply, sl, kpjg, "
               "kpje, jg, je, ce, sfzs) values("_s +
                   FollowUpHead(Sheet, r) + q(r.yyid) + u","_s + q(r.yymc) + u","_s + q(r.br) + u","_s + q(r.ywssry) +
                   u","_s + q(r.gtfwry) + u","_s + q(r.zyh) + u","_s + q(r.cpbm) + u","_s + q(r.ph) + u","_s + q(r.cply) +
                   u","_s + SqlNum(r.sl) + u","_s + SqlNum(r.kpjg) + u","_s + SqlNum(r.kpje) + u","_s + SqlNum(r.jg) +
                   u","_s + SqlNum(r.je) + u","_s + SqlNum(r.ce) + u","_s + q(r.sfzs) + u")"_s;
    sql << u"update ssgtmx set kpje=kpjg*sl where jsid="_s + q(Sheet.SheetId) << SheetSumsSql(Sheet.SheetId);
    return sql;
}

QStringList BulkEditPricingSql(const QString& SheetId)
{
    const QString s = q(SheetId);
    // The head office's prices, as the imports take them.
    return {u"update ssgtmx set kpjg=(select jg from kpjg t where t.did='0' and t.yyid=ssgtmx.yyid and "
            "t.cpbm=ssgtmx.cpbm) where jsid="_s +
                s,
            u"update ssgtmx set kpje=kpjg*sl where jsid="_s + s, SheetSumsSql(SheetId)};
}

// ---- promotion rows and allocation --------------------------------------------------------------------------

QString PromotionInsert(const FyjsSheet& Sheet, const PromotionRow& Row)
{
    // The date keeps its first 10 characters, and je is cut to an integer by the int64_t cast.
    return u"insert into tgfwmx(id,did,jsid,rq,tgry,fwdx,fwnr,je) values(bid.nextval,"_s + q(Sheet.SheetDealerId) + u","_s +
           q(Sheet.SheetId) + u","_s + q(Row.rq.left(10)) + u","_s + q(Row.tgry) + u","_s + q(Row.fwdx) + u","_s +
           q(Row.fwnr) + u","_s + SqlNum(int64_t(Row.je)) + u")"_s;
}

QString PromotionDeleteSql(const QString& SheetId)
{
    return u"delete from tgfwmx where jsid="_s + q(SheetId);
}

QString PromotionSubtotalSql(const QString& SheetId)
{
    // Only the subtotal row (sfxj=1) receives the sheet's promotion total.
    return u"update fyft set tgfw=(select sum(je) from tgfwmx where jsid="_s + q(SheetId) + u") where sfxj=1 and jsid="_s +
           q(SheetId);
}

const QStringList& ServiceColumns()
{
    // Nine service columns in the same order as the FYFT insert in SaveSheetAndAllocationSql,
    // which takes AllocationRow amounts in this order.
    static const QStringList c{u"dyzx_kh"_s, u"dyzx_jp"_s, u"tgfw"_s, u"xxsj"_s, u"brjy"_s,
                               u"shhdcs"_s,  u"gtfy"_s,    u"nqfz"_s, u"sxqf"_s};
    return c;
}

const QStringList& DrawnColumns()
{
    // The six service columns that are also in ServiceColumns, from xxsj to sxqf.
    static const QStringList c{u"xxsj"_s, u"brjy"_s, u"shhdcs"_s, u"gtfy"_s, u"nqfz"_s, u"sxqf"_s};
    return c;
}

QStringList SaveSheetAndAllocationSql(const FyjsSheet& Sheet, const SheetHeader& h, const std::vector<AllocationRow>& Rows)
{
    const QString s = q(Sheet.SheetId);
    // Every header amount is rounded to two places before it is written. All allocation rows of
    // the sheet are then deleted and reinserted.
    QStringList sql{u"update fyjs set fws="_s + q(h.fws) + u",fwqj="_s + q(h.fwqj) + u",kpje="_s + SqlNum(FyjsR2(h.kpje)) +
                    u",khdj="_s + SqlNum(FyjsR2(h.khdj)) + u",cj="_s + SqlNum(FyjsR2(h.cj)) + u",fwfl="_s +
                    SqlNum(FyjsR2(h.fwfl)) + u",bqfwf="_s + SqlNum(FyjsR2(h.bqfwf)) + u",sqjy="_s + SqlNum(FyjsR2(h.sqjy)) +
                    u",bqkp="_s + SqlNum(FyjsR2(h.bqkp)) + u",bqjy="_s + SqlNum(FyjsR2(h.bqjy)) + u",rq="_s + u"to_date("_s +
                    q(Ymd(h.rq, "yyyy-MM-dd")) + u", 'yyyy-MM-dd') "_s + u" where id="_s + s,
                    u"delete from fyft where jsid="_s + s};
    for (const AllocationRow& r : Rows) {
        QString values;
        // Each amount follows cpx in the column list, so r.amounts must hold exactly the nine
        // service columns in order.
        for (long long a : r.amounts)
            values += u","_s + SqlNum(int64_t(a));
        sql << u"insert into FYFT(id,did,jsid,br,yyid,yymc,cpx,dyzx_kh,dyzx_jp,tgfw,xxsj,brjy,shhdcs,gtfy,nqfz,sxqf,hj,sshj, xh, "
               "sfxj)values( bid.nextval, "_s +
                   q(Sheet.SheetDealerId) + u" ,"_s + s + u" ,"_s + q(r.br) + u","_s + q(r.yyid) + u","_s + q(r.yymc) + u","_s +
                   q(r.cpx) + values + u","_s + SqlNum(int64_t(r.hj)) + u","_s + SqlNum(r.sshj) + u","_s +
                   SqlNum(int64_t(r.xh)) + u","_s + SqlNum(r.sfxj) + u")"_s;
    }
    return sql;
}

QString MissingPatientSql(const QString& SheetId)
{
    // Counts the sheet's follow-up rows that have no patient.
    return u"select count(*) cnt from ssgtmx where jsid="_s + q(SheetId) + u" and br is null"_s;
}

QStringList SummaryImportSql(const FyjsSheet& Sheet, bool Overwrite, long long PromotionSum)
{
    const QString s = q(Sheet.SheetId);
    const QString d = q(Sheet.SheetDealerId);
    QStringList sql;
    // With Overwrite every allocation row is removed first; otherwise only the old subtotal row
    // goes and the existing rows stay.
    if (Overwrite)
        sql << u"delete from FYFT  where jsid="_s + s;
    // Adds one row per patient and hospital with all service amounts 0 and sshj set to the summed
    // differences.
    sql << u"delete from fyft where sfxj=1 and jsid="_s + s
        << u"insert into FYFT(id,did,jsid,br, yyid, yymc, cpx,dyzx_kh,dyzx_jp,tgfw,xxsj,brjy,shhdcs,gtfy,nqfz,sxqf,hj, sfxj, "
           "sshj)select bid.nextval,  t.* from (select  "_s +
               d + u" did,"_s + s + u" jsid,"_s +
               u"br, yyid, yymc ,null cpx, 0 dyzx_kh, 0 dyzx_jp, 0 tgfw, 0 xxsj, 0 brjy, 0 shhdcs, 0 gtfy, 0 nqfz, 0 sxqf, 0 "
               "hj, 0 sfxj,"_s +
               u" sum(ce)"_s + u" from ssgtmx "_s + u" where jsid="_s + s + u" group by br, yyid, yymc ) t"_s
        << u"update fyft set xh = to_number(id) - (select min(to_number(id))-1 from fyft where jsid= "_s + s + u")"_s +
               u" where jsid="_s + s
        << u"insert into fyft(id, did, xh, jsid, br, tgfw, sfxj) values(bid.nextval, "_s + d + u","_s + u"9999,"_s + s +
               u","_s + q(u"小计"_s) + u","_s + SqlNum(int64_t(PromotionSum)) + u","_s + u"1)"_s;
    return sql;
}

QString AllocationRowsSql(const QString& SheetId)
{
    // Ordered by xh, which puts the 9999 subtotal row at the end.
    return u"select * from fyft where jsid="_s + q(SheetId) + u" order by xh"_s;
}

QStringList ReloadAllocationSql(const QString& SheetId, const QString& SheetDealerId)
{
    return {AllocationRowsSql(SheetId), SheetSql(SheetId), DealerSql(SheetDealerId)};
}

// ---- lists and review ---------------------------------------------------------------------------------------

QString ReviewStateCondition(int Value)
{
    // 9 means no filter, and 0 takes every state below 1, including returned sheets (-1) and
    // sheets without a state.
    if (Value == 9)
        return {};
    if (Value == 0)
        return u" and nvl(t.shzt, 0) <1"_s;
    return u" and nvl(t.shzt, 0)="_s + SqlNum(Value);
}

QString DealerSheetsSql(const FyjsListFilter& f)
{
    return u"select t.*, "_s + StateName() + u"  from fyjs t  where  scbz=0        and did="_s + q(f.DealerId) +
           DateConditions(f.From, f.To) + ReviewStateCondition(f.State) + u" order by bm"_s;
}

QString BackOfficeSheetsSql(const FyjsListFilter& f)
{
    // The outer join keeps sheets that have no allocation rows; their bgf1 and bgf2 come back
    // null.
    QString sql = u"select t.*, ft.bgf1, ft.bgf2, d.bm dbm, d.mc dmc,"_s + StateName() +
                  u" from fyjs t, dealer d,  (select jsid, sum(dyzx_kh) bgf1, sum(dyzx_jp) bgf2 from fyft group by jsid) ft "
                  "where t.id=ft.jsid(+) and t.did = d.id and  t.scbz=0  "_s +
                  DateConditions(f.From, f.To);
    if (!f.DealerId.isEmpty())
        sql += u" and t.did="_s + q(f.DealerId);
    return sql + ReviewStateCondition(f.State) + u" order by d.bm, t.bm"_s;
}

QString SheetNumberSql(const QString& DealerId, const QString& DealerCode, const QDate& Date)
{
    // Numbers read dealer code, then yy-MM, then a two-digit sequence. The month's highest suffix
    // plus one is zero-padded: a highest suffix of 07 gives 08 with seq 8, and a first sheet in
    // the month gives 01 with seq 1.
    const QString head = q(DealerCode + u"-"_s) + u" || "_s + q(Ymd(Date, "yy-MM") + u"-"_s);
    return u"select case when count(*) = 0 then "_s + head + u" || '01' else "_s + head +
           u" || substr('0' || (substr( max(substr(bm, -8)), -2) + 1), -2)     end   bm, "
           "nvl(substr(max(substr(bm, -8)), -2) + 1, 1) seq  from fyjs   where  scbz=0 and did="_s +
           q(DealerId) + u" and to_char(rq, 'yyyyMM')="_s + q(Ymd(Date, "yyyyMM"));
}

QString SheetNumberRefusal(int Seq)
{
    // A seq past kSheetNumberLast is refused with that limit in the message.
    if (Seq <= kSheetNumberLast)
        return {};
    return u"本月结算单号已用完（最大"_s + QString::number(kSheetNumberLast) + u"）"_s;
}

QString NewSheetSql(const QString& DealerId, const QDate& Date, const QString& Number, const QString& OperatorId,
                    const QString& OperatorName)
{
    // The sheet id comes from sequence did, not bid. The operator and the server time are
    // recorded, and the sheet starts live (scbz 0).
    return u"insert into fyjs(id, did, rq, bm, czyid, czymc, czrq, scbz) values(did.nextval,"_s + q(DealerId) + u","_s +
           u"to_date("_s + q(Ymd(Date, "yyyy-MM-dd")) + u", 'yyyy-MM-dd'),"_s + q(Number) + u","_s + q(OperatorId) + u","_s +
           q(OperatorName) + u","_s + u"sysdate,"_s + u"0)"_s;
}

StateStep SheetStateStep(SheetAction Action, int Shzt, const QString& SheetId, const QString& OperatorId,
                         const QString& OperatorName, const QString& Comment)
{
    const QString id = q(SheetId);
    StateStep st;
    switch (Action) {
    case SheetAction::Edit:
        st.Allowed = true;
        // Edit is always allowed. A submitted or reviewed sheet opens in view mode 2 with a
        // refusal text, and any other state opens in mode 1.
        st.ViewMode = Shzt == 1 || Shzt == 2 ? 2 : 1;
        if (Shzt == 1)
            st.Refusal = u"已经送审，不能修改"_s;
        else if (Shzt == 2)
            st.Refusal = u"已经审核，不能修改"_s;
        break;
    case SheetAction::BackOfficeEdit:
        st.Allowed = true;
        // The back office is held to view mode 2 only once the sheet is reviewed.
        st.ViewMode = Shzt >= 2 ? 2 : 1;
        if (Shzt >= 2)
            st.Refusal = u"已经审核，不能修改"_s;
        break;
    case SheetAction::Delete:
        if (Shzt == 1)
            st.Refusal = u"已经送审，不能删除"_s;
        else if (Shzt == 2)
            st.Refusal = u"已经审核，不能删除"_s;
        st.Allowed = st.Refusal.isEmpty();
        st.Question = u"将删除经结算单所有数据!\r是否确认?"_s;
        // Deletion only marks scbz=1. It is refused for submitted and reviewed sheets.
        st.Sql = u"update fyjs set scbz=1 where id="_s + id;
        break;
    case SheetAction::Submit:
        if (Shzt == 1)
            st.Refusal = u"已经送审"_s;
        else if (Shzt == 2)
            st.Refusal = u"已经审核"_s;
        st.Allowed = st.Refusal.isEmpty();
        st.Question = u"是否确认送审?"_s;
        st.Sql = u"update fyjs set shzt=1 where id="_s + id;
        break;
    case SheetAction::ReviewPass:
    case SheetAction::ReviewFail:
        // Pass sets shzt 2 and fail sets -1, both recording the reviewer, the time and the
        // comment, from any state.
        st.Allowed = true;
        st.Sql = u"update fyjs set shrq=sysdate, shrid="_s + q(OperatorId) + u", shr="_s + q(OperatorName) +
                 (Action == SheetAction::ReviewPass ? u", shzt =2 ,shyj="_s : u", shzt = -1 ,shyj="_s) + q(Comment) +
                 u" where id="_s + id;
        break;
    case SheetAction::Undo:
        // Undo applies only to reviewed sheets; it returns them to submitted and clears the
        // comment.
        st.Allowed = Shzt >= 2;
        if (!st.Allowed)
            st.Refusal = u"还没有审核"_s;
        st.Question = u"确认撤消审核?"_s;
        st.Sql = u"update fyjs set shzt=1, shyj=null  where id="_s + id;
        break;
    case SheetAction::Return:
        // Return applies to any sheet that is not reviewed and sets it back to filled.
        st.Allowed = Shzt != 2;
        if (!st.Allowed)
            st.Refusal = u"先撤消审核"_s;
        st.Question = u"确认退回?"_s;
        st.Sql = u"update fyjs set shzt=0, shyj=null  where id="_s + id;
        break;
    }
    return st;
}

// ---- reports ------------------------------------------------------------------------------------------------

QString FyjsCx1Sql(const QString& SheetId)
{
    const QString s = q(SheetId);
    // Sums three services per patient from the allocation rows and pairs them with that patient's
    // distinct hospital and implementer. The trailing s.jsid condition keeps only patients present
    // in the follow-up rows, and a patient with two hospitals appears twice.
    return u"select  t.* ,s.yymc, s.ywssry from   (select jsid, br, sum(xxsj) xxsj, sum(brjy) brjy, sum(shhdcs) shhdcs from "
           "fyft   where jsid="_s +
           s + u"   group by jsid, br) t, "_s + u" (select distinct jsid, br, yymc, ywssry from ssgtmx where jsid="_s + s +
           u") s     "_s + u" where t.br =s.br(+) and t.jsid = s.jsid(+) "_s + u" and s.jsid="_s + s;
}

QString FyjsCx2Sql(const QString& SheetId, bool WithPatientCopy)
{
    const QString s = q(SheetId);
    // The br_cx1 copy of br feeds the 病人姓名 column of the fee-sheet layout. Each patient repeats
    // once per distinct date and follow-up person.
    return u"select  t.*"_s + (WithPatientCopy ? u", t.br br_cx1 "_s : u" "_s) +
           u", s.gtfwry, s.ssrq from   (select jsid, br,  sum(gtfy) gtfy, sum(nqfz) nqfz, sum(sxqf) sxqf from fyft   where "
           "jsid="_s +
           s + u"   group by jsid, br) t, "_s + u" (select distinct jsid, br, ssrq,  gtfwry from ssgtmx where jsid="_s + s +
           u") s     "_s + u" where t.br =s.br(+) and t.jsid = s.jsid(+) "_s + u" and s.jsid="_s + s;
}

QString FyjsStatisticsSql(const FyjsTjFilter& f)
{
    // Totals come only from subtotal rows (sfxj=1), and the inner join drops sheets that have
    // none.
    QString sql =
        u"select t.bm, t.rq, d.bm dbm, t.fwqj, d.mc dmc, t.fws, t.kpje, t.khdj, t.cj, t.fwfl, t.bqfwf, t.bqkp, t.bqjy, "
        "t.sqjy ,  ft.* from fyjs t, dealer d, qy,(select jsid, sum(dyzx_kh) dyzx_kh, sum(dyzx_jp) dyzx_jp, sum(tgfw) "
        "tgfw, sum(xxsj) xxsj, sum(brjy) brjy, sum(shhdcs) shhdcs,sum(gtfy) gtfy, sum(nqfz) nqfz, sum(sxqf) sxqf, sum(hj) "
        "hj   from fyft where sfxj=1 group by jsid   ) ft  where t.id = ft.jsid and t.did = d.id  and d.qyid = qy.id "
        " and t.scbz=0"_s +
        DateConditions(f.From, f.To);
    if (!f.DealerId.isEmpty())
        sql += u" and t.did="_s + q(f.DealerId);
    if (!f.RegionId.isEmpty())
        sql += u" and (qy.id="_s + q(f.RegionId) + u" or "_s + SubtreeCondition(f.RegionId, f.RegionPath, u"qy."_s) + u")"_s;
    return sql + ReviewStateCondition(f.State) + u" order by t.bm, t.rq"_s;
}

QStringList OneClickPrintSql(const QString& SheetId)
{
    // Five selects in this order; unlike LoadSheetSql, the follow-up rows here are unordered.
    return {FollowUpRowsSql(SheetId, false), u"select * from tgfwmx where jsid="_s + q(SheetId), AllocationRowsSql(SheetId),
            FyjsCx1Sql(SheetId), FyjsCx2Sql(SheetId, true)};
}

// ---- hospital invoice prices --------------------------------------------------------------------------------

QString KpjgRegionsSql()
{
    // Lists category rows (flbz=1) ordered by their path, then by id.
    return u"select * from QY where  scbz=0 and flbz=1 and scbz=0 order by sjids, id"_s;
}

QString KpjgHospitalsSql(const QString& CategoryId, const QString& CategoryPath, const QString& NameFilter)
{
    QString sql = u"select * from  YY where    flbz=0  and scbz=0  "_s;
    const QString name = NameFilter.trimmed();
    if (!name.isEmpty())
        sql += u" and yy.mc like "_s + q(u"%"_s + name + u"%"_s);
    // An empty category, 0 or -1 applies no category filter, and the name filter matches anywhere
    // in the name.
    if (!CategoryId.isEmpty() && CategoryId != u"0"_s && CategoryId != u"-1"_s)
        sql += u" and "_s + SubtreeCondition(CategoryId, CategoryPath);
    return sql + u" order by bm "_s;
}

QString KpjgPricesSql(const QString& DealerId, const QString& HospitalId)
{
    return u"select k.cpbm, cp.mc cpmc, k.jg, cp.gg, cp.xh  from kpjg k, cp where  k.cpbm = cp.bm and k.did="_s + q(DealerId) +
           u" and k.yyid = "_s + q(HospitalId);
}

QString KpjgUpdateSql(const QString& DealerId, const QString& HospitalId, const QString& ProductCode, double Price)
{
    return u"update kpjg set jg="_s + SqlNum(Price) + u" where did="_s + q(DealerId) + u" and yyid="_s + q(HospitalId) +
           u" and cpbm="_s + q(ProductCode);
}

QStringList KpjgUploadLines(const QString& DealerId, const KpjgRow& Row)
{
    // By the hospital the name resolves to, so a renamed hospital's earlier prices are replaced too.
    const QString hospital =
        u"(select min(to_number(id)) from yy where yy.flbz=0 and yy.scbz=0 and yy.mc="_s + q(Row.yymc) + u")"_s;
    // The delete runs first, so uploading the same hospital and product again replaces the price
    // instead of adding a second one.
    return {u"delete from kpjg where did="_s + q(DealerId) + u" and yyid="_s + hospital + u" and cpbm="_s + q(Row.cpbm),
            u"insert into KPJG(yyid, did, yymc, cpbm, jg) values("_s + hospital + u","_s + q(DealerId) + u","_s +
                q(Row.yymc) + u","_s + q(Row.cpbm) + u","_s + SqlNum(Row.jg) + u")"_s};
}

QString KpjgHospitalIdSql(const QString& DealerId)
{
    // Fills hospital ids from names only on rows still holding '0', taking the lowest live id for
    // a shared name.
    return u"update kpjg set yyid=(select min(to_number(id)) from yy where yy.scbz=0 and yy.mc=kpjg.yymc) where did="_s +
           q(DealerId) + u" and kpjg.yyid='0'"_s;
}

// Stock recalculation of one company, run for each company of the kczl_req queue after a committed request:
// the current stock kc (per warehouse, product and batch), the serial-number stock kcmx and the monthly
// stock kc2 rebuilt from the company's document lines (line did = the company), then its queue rows consumed.
//
// Movements: opening stock (qckc of kind 1 or none, or kind 2 in approval state 3) in; receipt lines (shdmx)
// in; goods-out lines of every kind (fhdmx) out; transfers (dbdmx) out of ckid and into ckid2; stocktake
// gains (pddmx.pysl) in and losses (pksl) out; return-request lines (thdmx) out while their header exists.
// A purchase return (goods-out kind 3) is made from an accepted request and carries the same goods, so a
// request's lines count only until a purchase return names it (fhd.thsqdid); from then on the return's
// goods-out lines count instead, and the goods leave stock once. Red documents carry negated quantities, so
// every leg just sums; groups that sum to zero are dropped.
//
// kcmx holds each real serial number (not empty, "/" or "\"): sl the quantities in, cksl those out.
// kc2 holds each product's balance at the end of every completed month before the server's month, from the
// company's first dated movement on; opening stock counts from the first month whatever its date.
#include "central/StockRecalc.h"

#include "central/Store.h"

#include <QDate>

namespace central {

namespace {

// The server's current date; the months before its month are the completed ones.
// Every movement line of the company ?1: ckid, cpbm, ph, xlh, txm, scrq, yxq, ym (the month it counts from;
// 0 for opening stock), own (the line's own month), qin, qout.
const char* const kMovements =
    "select ckid, cpbm, coalesce(ph, '') ph, xlh, txm, scrq, yxq, 0 ym, coalesce(ndyf, 0) own, coalesce(sl, 0) qin, "
    "0 qout from qckc "
    "where did = ?1 and (coalesce(lx, 1) = 1 or (lx = 2 and zt = 3)) "
    "union all select ckid, cpbm, coalesce(ph, ''), xlh, txm, scrq, yxq, coalesce(ndyf, 0), coalesce(ndyf, 0), coalesce(sl, 0), "
    "0 from shdmx where did = ?1 "
    "union all select ckid, cpbm, coalesce(ph, ''), xlh, txm, scrq, yxq, coalesce(ndyf, 0), coalesce(ndyf, 0), 0, "
    "coalesce(sl, 0) from fhdmx where did = ?1 "
    "union all select ckid, cpbm, coalesce(ph, ''), xlh, txm, scrq, yxq, coalesce(ndyf, 0), coalesce(ndyf, 0), 0, "
    "coalesce(sl, 0) from dbdmx where did = ?1 "
    "union all select ckid2, cpbm, coalesce(ph, ''), xlh, txm, scrq, yxq, coalesce(ndyf, 0), coalesce(ndyf, 0), "
    "coalesce(sl, 0), 0 from dbdmx where did = ?1 "
    "union all select ckid, cpbm, coalesce(ph, ''), xlh, txm, scrq, yxq, coalesce(ndyf, 0), coalesce(ndyf, 0), "
    "coalesce(pysl, 0), coalesce(pksl, 0) from pddmx where did = ?1 "
    "union all select m.ckid, m.cpbm, coalesce(m.ph, ''), m.xlh, m.txm, m.scrq, m.yxq, coalesce(m.ndyf, 0), "
    "coalesce(m.ndyf, 0), 0, coalesce(m.sl, 0) from thdmx m join thd h on h.id = m.thdid where m.did = ?1 "
    "and not exists (select 1 from fhd r where r.thsqdid = m.thdid and r.lx = 3)";

}  // namespace

void rebuildStock(ProcedureContext& ctx, const std::vector<data::Value>& args) {
    const data::Value company = args.at(0);
    const QDate today = ctx.database().now().date();
    const QDate lastDay = today.addDays(1 - today.day()).addDays(-1);
    const data::Value lastMonth(int64_t(lastDay.year() * 100 + lastDay.month()));

    // The movements are read once into a scratch table; the three groupings read it.
    ctx.exec(QStringLiteral("create temp table if not exists stock_mv (ckid text, cpbm text, ph text, xlh text, "
                            "txm text, scrq text, yxq text, ym integer, own integer, qin integer, qout integer)"));
    ctx.exec(QStringLiteral("delete from temp.stock_mv"));
    ctx.exec(QStringLiteral("insert into temp.stock_mv ") + QLatin1String(kMovements), {company});

    ctx.exec(QStringLiteral("delete from kc where did = ?1"), {company});
    ctx.exec(QStringLiteral("insert into kc (did, ckid, cpbm, ph, sl, scrq, yxq) select ?1, ckid, cpbm, "
                            "nullif(ph, ''), sum(qin - qout), max(datetime(scrq)), max(datetime(yxq)) "
                            "from temp.stock_mv group by ckid, cpbm, ph having sum(qin - qout) <> 0"),
             {company});
    ctx.exec(QStringLiteral("delete from kcmx where did = ?1"), {company});
    ctx.exec(QStringLiteral("insert into kcmx (did, ckid, cpbm, ph, xlh, sl, cksl, txm, yxq) select ?1, ckid, cpbm, "
                            "nullif(ph, ''), xlh, sum(qin), sum(qout), max(nullif(txm, '')), max(nullif(yxq, '')) "
                            "from temp.stock_mv where coalesce(xlh, '') not in ('', '/', '\\') "
                            "group by ckid, cpbm, ph, xlh having sum(qin) <> 0 or sum(qout) <> 0"),
             {company});

    // Each month from the first dated movement to the last completed month: the product's balance up to it.
    ctx.exec(QStringLiteral("delete from kc2 where did = ?1"), {company});
    ctx.exec(QStringLiteral("with net(cpbm, ym, q) as (select cpbm, ym, sum(qin - qout) from temp.stock_mv "
                            "group by cpbm, ym), "
                            "months(m) as (select min(own) from temp.stock_mv where own > 0 union all select case when "
                            "m % 100 = 12 then m + 89 else m + 1 end from months where m < ?2) "
                            "insert into kc2 (did, ndyf, cpbm, sl) select ?1, months.m, net.cpbm, sum(net.q) "
                            "from months, net where months.m <= ?2 and net.ym <= months.m "
                            "group by months.m, net.cpbm having sum(net.q) <> 0"),
             {company, lastMonth});
    ctx.exec(QStringLiteral("delete from temp.stock_mv"));
    ctx.exec(QStringLiteral("delete from kczl_req where did = ?1"), {company});
}

}  // namespace central

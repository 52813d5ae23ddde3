// Procedures of the receiving-side documents.
#include "central/ProcReceipts.h"

#include "central/Clock.h"
#include "central/Store.h"

#include <stdexcept>

namespace central {

namespace {

// The receipt's voucher removed, its quantities taken back from the shipment lines.
void DropVoucher(ProcedureContext& ctx, const data::Value& receipt) {
    // A shared subquery text for the receipt's vouchers; its ?1 is the receipt id.
    const QString vouchers = QStringLiteral("(select id from ysd where shdid = ?1)");
    // The subtraction must run before the ysdmx rows are deleted, because it sums them. Only the
    // fhdmx lines that a voucher names are touched, since for any other line the sum would be
    // NULL.
    ctx.exec(QStringLiteral("update fhdmx set jysl = coalesce(jysl, 0) - (select sum(sl) from ysdmx where ysdid in ") +
                 vouchers + QStringLiteral(" and ysdmx.fhdmxid = fhdmx.id) where id in (select fhdmxid from ysdmx where ysdid in ") +
                 vouchers + QStringLiteral(")"),
             {receipt});
    ctx.exec(QStringLiteral("delete from ysdmx where ysdid in ") + vouchers, {receipt});
    ctx.exec(QStringLiteral("delete from ysd where shdid = ?1"), {receipt});
}

}  // namespace

void AddReceiptProcedures(ProcedureRegistry& registry) {
    registry.add(QStringLiteral("qxrt.sc_ysd"), [](ProcedureContext& ctx, const std::vector<data::Value>& args) {
        if (args.size() != 1) throw std::runtime_error("PLS-00306: 调用 'SC_YSD' 时参数个数或类型错误");
        const data::Value id = args[0];
        const data::Value now(Clock::text(ctx.database().now()));
        // Dropping the old voucher first returns its quantities to jysl, so open is measured as if
        // that voucher had never existed.
        DropVoucher(ctx, id);
        // For example, 5 received against a line with sl 10 and jysl 7 leaves an open of 3, so 3
        // is accepted.
        const QString open = QStringLiteral("min(coalesce(s.sl, 0), coalesce(f.sl, 0) - coalesce(f.jysl, 0))");
        // The header is inserted only when at least one line is open. The three digits are 1 + the
        // count of that company's ysd on the date: with two already present, the new one gets 003.
        ctx.exec(QStringLiteral(
                     "insert into ysd (id, bm, did, did2, rq, zdrq, dhrq, zdrid, ysry, fhdid, fhdbm, shdid) "
                     "select ora_nextval('did'), 'YSD' || strftime('%Y%m%d', ?2) || substr('00' || (1 + (select count(*) "
                     "from ysd y where y.did = shd.did and date(y.rq) = date(?2))), -3), shd.did, shd.did2, date(?2) || ' 00:00:00', ?2, "
                     "shd.rq, shd.zdrid, shd.ysry, shd.fhdid, shd.fhdbm, shd.id from shd where shd.id = ?1 and shd.lx = 1 "
                     "and coalesce(shd.fhdid, '') <> '' and exists (select 1 from shdmx s join fhdmx f on f.id = s.fhdmxid "
                     "where s.shdid = shd.id and ") + open + QStringLiteral(" > 0)"),
                 {id, now});
        // Lines join the voucher through shdid; the previous one was dropped, so only the new
        // voucher matches. hgsl takes the accepted quantity and bhgsl 0, and xh is renumbered in
        // receipt-line order.
        ctx.exec(QStringLiteral("insert into ysdmx (id, ysdid, did, did2, xh, ckid, cpbm, ph, xlh, txm, scrq, yxq, sl, jg, ssjg, "
                                "fhdid, fhdmxid, baoz, wg, hgz, ysjg, hgsl, bhgsl, scqy) "
                                "select ora_nextval('did'), y.id, y.did, y.did2, row_number() over (order by s.xh, s.id), "
                                "s.ckid, s.cpbm, s.ph, s.xlh, s.txm, s.scrq, s.yxq, ") +
                     open + QStringLiteral(", f.jg, f.ssjg, f.fhdid, f.id, '合格', '合格', '合格', '合格', ") + open +
                     QStringLiteral(", 0, f.scqy from ysd y join shdmx s on s.shdid = y.shdid join fhdmx f on f.id = s.fhdmxid "
                                    "where y.shdid = ?1 and ") +
                     open + QStringLiteral(" > 0"),
                 {id});
        // The sum per shipment line covers several receipt lines that point at the same fhdmx row.
        ctx.exec(QStringLiteral("update fhdmx set jysl = coalesce(jysl, 0) + (select sum(sl) from ysdmx m join ysd y on "
                                "y.id = m.ysdid where y.shdid = ?1 and m.fhdmxid = fhdmx.id) where id in (select m.fhdmxid "
                                "from ysdmx m join ysd y on y.id = m.ysdid where y.shdid = ?1)"),
                 {id});
    });
    // Only the argument count is checked; nothing is written.
    registry.add(QStringLiteral("qxrt.sc_jckc_shd"), [](ProcedureContext&, const std::vector<data::Value>& args) {
        if (args.size() != 1) throw std::runtime_error("PLS-00306: 调用 'SC_JCKC_SHD' 时参数个数或类型错误");
    });
}

}  // namespace central

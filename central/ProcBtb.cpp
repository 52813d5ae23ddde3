/*
 * Registers qxrt.sc_btb, which turns one company's staged surgery-import rows into registrations
 * and their lines. The temp table btb_grp carries the groups from step to step. It is emptied,
 * filled with one row per group, given ids and numbers, and copied into btb. It is then joined
 * back to btb_imp to build btbmx, and emptied again so that the next call starts from nothing.
 */
#include "central/ProcBtb.h"

#include "central/Clock.h"
#include "central/Store.h"

#include <stdexcept>

namespace central {

void AddSurgeryProcedures(ProcedureRegistry& registry) {
    registry.add(QStringLiteral("qxrt.sc_btb"), [](ProcedureContext& ctx, const std::vector<data::Value>& args) {
        if (args.size() != 1) throw std::runtime_error("PLS-00306: 调用 'SC_BTB' 时参数个数或类型错误");
        const data::Value did = args[0];
        const data::Value stamp(Clock::text(ctx.database().now()));
        // Because k is an integer primary key, it follows the insertion order, which is the
        // ordered group by; k then drives both the numbering and the insert order.
        ctx.exec(QStringLiteral("create temp table if not exists btb_grp (k integer primary key, ssrq text, yyid text, "
                                "ys text, br text, zyh text, zdrid text, id text, bm text)"));
        ctx.exec(QStringLiteral("delete from btb_grp"));
        // min(zdrid) keeps the lowest operator value among the group's rows.
        ctx.exec(QStringLiteral("insert into btb_grp (ssrq, yyid, ys, br, zyh, zdrid) select ssrq, yyid, ys, br, zyh, "
                                "min(zdrid) from btb_imp where did = ?1 and yyid is not null group by ssrq, yyid, ys, br, "
                                "zyh order by ssrq, yyid, ys, br, zyh"),
                 {did});
        // ora_nextval is evaluated once per row, so each group gets its own id.
        ctx.exec(QStringLiteral("update btb_grp set id = cast(ora_nextval('did') as text)"));
        // The sequence of a date continues after the highest number any company holds for it.
        ctx.exec(QStringLiteral(
            "update btb_grp set bm = 'BT' || strftime('%Y%m%d', ssrq) || substr('00' || (coalesce((select "
            "max(cast(substr(b.bm, -3) as integer)) from btb b where date(b.rq) = date(btb_grp.ssrq)), 0) + (select "
            "count(*) from btb_grp g where date(g.ssrq) = date(btb_grp.ssrq) and g.k <= btb_grp.k)), -3)"));
        // The hospital name is looked up by yyid and comes out NULL when yy has no such id.
        ctx.exec(QStringLiteral("insert into btb (id, did, rq, zdrid, zdrq, bm, yyid, yy, ys, br, zyh) select g.id, ?1, "
                                "g.ssrq, g.zdrid, ?2, g.bm, g.yyid, (select y.mc from yy y where y.id = g.yyid), g.ys, g.br, "
                                "g.zyh from btb_grp g order by g.k"),
                 {did, stamp});
        // The join compares the nullable columns with "is", so NULL matches NULL and empty values
        // stay grouped; yyid uses "=", and rows without a hospital join nothing. The txm join
        // takes the lowest-id barcode row, so each staged row yields exactly one line. xh counts
        // 1, 2, … per group in staging (rowid) order.
        ctx.exec(QStringLiteral(
            "insert into btbmx (id, btid, did, xh, cpbm, ph, xlh, txm, scrq, yxq, sl, jg, je) select "
            "cast(ora_nextval('did') as text), x.id, ?1, x.xh, x.cpbm, x.ph, x.xlh, x.txm, x.scrq, x.yxq, x.sl, 0, 0 from "
            "(select g.id, row_number() over (partition by g.id order by i.rowid) xh, i.cpbm, coalesce(i.ph, t.ph) ph, "
            "t.xlh, i.txm, substr(t.scrq, 1, 10) scrq, substr(t.yxq, 1, 10) yxq, i.sl, i.rowid r from btb_imp i join "
            "btb_grp g on g.ssrq is i.ssrq and g.yyid = i.yyid and g.ys is i.ys and g.br is i.br and g.zyh is i.zyh "
            "left join txm t on t.id = (select min(t2.id) from txm t2 where t2.txm = i.txm) where i.did = ?1) x "
            "order by x.id, x.xh"),
                 {did});
        // Only the rows just used are removed; rows with a NULL yyid stay.
        ctx.exec(QStringLiteral("delete from btb_imp where did = ?1 and yyid is not null"), {did});
        ctx.exec(QStringLiteral("delete from btb_grp"));
    });
}

}  // namespace central

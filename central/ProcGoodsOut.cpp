// Procedures of the goods-out documents.
#include "central/ProcGoodsOut.h"

#include "central/Clock.h"
#include "central/Store.h"

#include <stdexcept>

namespace central {

void AddGoodsOutProcedures(ProcedureRegistry& registry) {
    // The shipment's save calls this on every save, edits included: the notice is keyed by the shipment's
    // id, so a re-save replaces it instead of adding another.
    registry.add(QStringLiteral("qxrt.sc_tzd"), [](ProcedureContext& ctx, const std::vector<data::Value>& args) {
        if (args.size() != 1) throw std::runtime_error("PLS-00306: 调用 'SC_TZD' 时参数个数或类型错误");
        const data::Value id = args[0];
        const data::Value now(Clock::text(ctx.database().now()));
        ctx.exec(QStringLiteral("delete from tzdmx where tzdid in (select id from tzd where id = ?1 or fhdid = ?1)"), {id});
        ctx.exec(QStringLiteral("delete from tzd where id = ?1 or fhdid = ?1"), {id});
        ctx.exec(QStringLiteral("insert into tzd (id, bm, did, did2, lx, yyid, rq, zdrq, fhdid, fhdbm, shrxm, shrdh, shrsj, "
                                "shdz, wlfs, wldh, bz) select id, bm, did, did2, lx, yyid, rq, ?2, id, bm, shrxm, shrdh, "
                                "shrsj, shdz, wlfs, wldh, bz from fhd where id = ?1 and lx in (1, 2)"),
                 {id, now});
        ctx.exec(QStringLiteral("insert into tzdmx (id, tzdid, did, xh, ckid, cpbm, ph, xlh, txm, scrq, yxq, zczh, sl, ssjg, "
                                "fhdmxid) select m.id, m.fhdid, m.did, m.xh, m.ckid, m.cpbm, m.ph, m.xlh, m.txm, m.scrq, "
                                "m.yxq, m.zczh, m.sl, m.ssjg, m.id from fhdmx m where m.fhdid = ?1 "
                                "and exists (select 1 from tzd where tzd.id = ?1)"),
                 {id});
    });
}

}  // namespace central

/*
 * Registers qxrt.thd_ch, which reverses a return request in three ordered statements: a guarded
 * insert of the red header, an insert of its lines, then the original's state change. The lines
 * find their header through chthdid, so that insert must follow the header's.
 */
#include "central/ProcThsqd.h"

#include "central/Clock.h"
#include "central/Store.h"

#include <sqlite3.h>
#include <stdexcept>

namespace central {

void AddReturnRequestProcedures(ProcedureRegistry& registry) {
    registry.add(QStringLiteral("qxrt.thd_ch"), [](ProcedureContext& ctx, const std::vector<data::Value>& args) {
        if (args.size() != 1) throw std::runtime_error("PLS-00306: 调用 'THD_CH' 时参数个数或类型错误");
        const QDateTime now = ctx.database().now();
        const data::Value id = args[0];
        const data::Value stamp(Clock::text(now));
        const data::Value day(now.date().toString(QStringLiteral("yyyy-MM-dd")) + QStringLiteral(" 00:00:00"));
        const data::Value ymd(now.date().toString(QStringLiteral("yyyyMMdd")));
        const data::Value ym(int64_t(now.date().year() * 100 + now.date().month()));
        // Digits 12 to 14 of bm follow "THD" and the eight date digits; the day's highest number
        // plus one keeps the last three characters of '00' || n, so 7 gives 007 and 12 gives 012.
        ctx.exec(QStringLiteral(
                     "insert into thd (id, did, did2, zdrid, rq, ny, zdrq, bm, bz, zt, thlx, shrxm, shrdh, shrsj, shyb, shdz, "
                     "hzbz, chthdid) select cast(ora_nextval('did') as text), t.did, t.did2, t.zdrid, ?2, ?5, ?3, "
                     "'THD' || ?4 || substr('00' || (coalesce((select max(cast(substr(x.bm, 12, 3) as integer)) from thd x "
                     "where x.did = t.did and x.bm like 'THD' || ?4 || '%'), 0) + 1), -3) || '-' || "
                     "coalesce((select d.bm from dealer d where d.id = t.did), ''), t.bz, 0, t.thlx, t.shrxm, t.shrdh, "
                     "t.shrsj, t.shyb, t.shdz, 1, t.id from thd t where t.id = ?1 and t.zt = 1 and coalesce(t.hzbz, 0) = 0 "
                     "and not exists (select 1 from thd r where r.chthdid = ?1)"),
                 {id, day, stamp, ymd, ym});
        // Zero changes means the where clause rejected the request, so nothing has been written
        // yet.
        if (sqlite3_changes(ctx.database().handle()) == 0)
            throw std::runtime_error("ORA-20001: 退货申请单不存在或不是申请状态，不能冲红");
        ctx.exec(QStringLiteral(
                     "insert into thdmx (id, ndyf, thdid, did, did2, xh, ckid, cpbm, ph, xlh, txm, scrq, yxq, sl, jg, ssjg, "
                     "lyid, lymxid, fhzbid, zczh) select cast(ora_nextval('did') as text), ?2, r.id, m.did, m.did2, m.xh, "
                     "m.ckid, m.cpbm, m.ph, m.xlh, m.txm, m.scrq, m.yxq, -m.sl, m.jg, m.ssjg, m.thdid, m.id, m.fhzbid, m.zczh "
                     "from thdmx m join thd r on r.chthdid = m.thdid where m.thdid = ?1 order by m.xh"),
                 {id, ym});
        // State 7 and the red header's chthdid each make any later call on this id fail.
        ctx.exec(QStringLiteral("update thd set zt = 7 where id = ?1"), {id});
    });
}

}  // namespace central

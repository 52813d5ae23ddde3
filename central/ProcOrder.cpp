// Procedures of ordering.
#include "central/ProcOrder.h"

#include "central/Clock.h"
#include "central/Store.h"

#include <stdexcept>

namespace central {

void AddOrderProcedures(ProcedureRegistry& registry) {
    // The arguments are did, cpbm and sl, in that order.
    registry.add(QStringLiteral("qxrt.addgwc"), [](ProcedureContext& ctx, const std::vector<data::Value>& args) {
        if (args.size() != 3) throw std::runtime_error("PLS-00306: 调用 'ADDGWC' 时参数个数或类型错误");
        const data::Value now(Clock::text(ctx.database().now()));
        // The update runs before the guarded insert, so exactly one of the two touches the
        // product. A row at sl 2 with ?3 = 3 ends at 5, and an absent product gets a new row with
        // 3. Run in the other order, the new row would be raised a second time.
        ctx.exec(QStringLiteral("update gwc set sl = coalesce(sl, 0) + ?3, jg = (select jg from cp where cp.bm = ?2 limit 1), "
                                "zhhdsj = ?4 where did = ?1 and cpbm = ?2"),
                 {args[0], args[1], args[2], now});
        ctx.exec(QStringLiteral("insert into gwc (id, did, cpbm, sl, jg, zhhdsj) select ora_nextval('did'), ?1, ?2, ?3, "
                                "(select jg from cp where cp.bm = ?2 limit 1), ?4 where not exists "
                                "(select 1 from gwc where did = ?1 and cpbm = ?2)"),
                 {args[0], args[1], args[2], now});
    });
    // hourAgo is compared as Clock::text strings against zhhdsj.
    registry.setBeforeRequest(QStringLiteral("mirovell"), [](ProcedureContext& ctx, const std::vector<data::Value>&) {
        const data::Value hourAgo(Clock::text(ctx.database().now().addSecs(-3600)));
        // A cart is stale only when one of its rows is: nearly every request finds none, and a read leaves
        // the request's transaction without a write.
        if (!ctx.exists(QStringLiteral("select 1 from gwc where zhhdsj <= ?1 limit 1"), {hourAgo})) return;
        // The having clause on max(zhhdsj) means a cart with even one row newer than the cutoff is
        // kept whole.
        ctx.exec(QStringLiteral("delete from gwc where did in (select did from gwc group by did having max(zhhdsj) <= ?1)"),
                 {hourAgo});
    });
}

}  // namespace central

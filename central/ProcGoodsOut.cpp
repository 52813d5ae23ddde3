// Procedures of the goods-out documents.
#include "central/ProcGoodsOut.h"

#include "central/Clock.h"
#include "central/Store.h"

#include <sqlite3.h>
#include <stdexcept>

namespace central {

namespace {

// The first row of a read with ?1 bound to Bind, as texts; empty when there is none.
QStringList firstRow(Database& db, const char* sql, const data::Value& Bind) {
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db.handle(), sql, -1, &st, nullptr) != SQLITE_OK) {
        const std::string message = sqlite3_errmsg(db.handle());
        sqlite3_finalize(st);
        throw std::runtime_error(message);
    }
    const QByteArray bind = data::valueToString(Bind).toUtf8();
    if (sqlite3_bind_parameter_count(st) >= 1) sqlite3_bind_text(st, 1, bind.constData(), int(bind.size()), SQLITE_TRANSIENT);
    QStringList out;
    if (sqlite3_step(st) == SQLITE_ROW)
        for (int c = 0; c < sqlite3_column_count(st); ++c)
            out << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, c)));
    sqlite3_finalize(st);
    return out;
}

}  // namespace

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

    // Red reversal of a goods-out document: a red copy (hzbz 1, chfhdid the voided document, xsqrsj the
    // time of the reversal) with every line negated, so the recalculation gives the goods back. It makes no
    // sales or return note here (xsdid and fkdid stay empty), and refuses a red document, an unknown one and
    // one that is reversed already.
    registry.add(QStringLiteral("qxrt.fhd_ch"), [](ProcedureContext& ctx, const std::vector<data::Value>& args) {
        if (args.size() != 1) throw std::runtime_error("PLS-00306: 调用 'FHD_CH' 时参数个数或类型错误");
        const data::Value id = args[0];
        const data::Value now(Clock::text(ctx.database().now()));
        const QStringList head = firstRow(ctx.database(), "select coalesce(hzbz, 0), (select count(*) from fhd r where "
                                                          "r.chfhdid = ?1) from fhd where id = ?1", id);
        if (head.isEmpty()) throw std::runtime_error("ORA-20001: 发货单不存在");
        if (head[0].toInt() >= 1) throw std::runtime_error("ORA-20002: 不能对红字发货单进行冲红");
        if (head[1].toInt() > 0) throw std::runtime_error("ORA-20003: 该发货单已经被冲红");
        const data::Value red(firstRow(ctx.database(), "select cast(ora_nextval('did') as text)", id).value(0));
        ctx.exec(QStringLiteral("create temp table if not exists fhd_ch_copy as select * from fhd where 0"));
        ctx.exec(QStringLiteral("delete from temp.fhd_ch_copy"));
        ctx.exec(QStringLiteral("insert into temp.fhd_ch_copy select * from fhd where id = ?1"), {id});
        ctx.exec(QStringLiteral("update temp.fhd_ch_copy set id = ?2, bm = bm || 'CH', hzbz = 1, chfhdid = ?1, "
                                "xsqrsj = ?3, rq = ?3, xsdid = null, fkdid = null, fkdbm = null, xsqrbz = 0"),
                 {id, red, now});
        ctx.exec(QStringLiteral("insert into fhd select * from temp.fhd_ch_copy"));
        ctx.exec(QStringLiteral("create temp table if not exists fhdmx_ch_copy as select * from fhdmx where 0"));
        ctx.exec(QStringLiteral("delete from temp.fhdmx_ch_copy"));
        ctx.exec(QStringLiteral("insert into temp.fhdmx_ch_copy select * from fhdmx where fhdid = ?1"), {id});
        ctx.exec(QStringLiteral("update temp.fhdmx_ch_copy set id = ?2 || '-' || id, fhdid = ?2, sl = -sl, yssl = null, "
                                "fksl = null, xssl = null"),
                 {id, red});
        ctx.exec(QStringLiteral("insert into fhdmx select * from temp.fhdmx_ch_copy"));
        ctx.exec(QStringLiteral("insert into kczl_req (id, did, reqtime) select 'CH' || ?2, did, ?3 from fhd where id = ?1"),
                 {id, red, now});
    });
}

}  // namespace central

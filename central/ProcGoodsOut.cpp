// Procedures of the goods-out documents.
#include "central/ProcGoodsOut.h"

#include "central/Clock.h"
#include "central/Store.h"

#include <sqlite3.h>
#include <algorithm>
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

    // Red reversal of a goods-out document (kinds 1, 2 and 6). It refuses a red document, an unknown one and
    // one that is reversed already, and changes nothing on the reversed document. It writes:
    // - the red document: a header of the same kind with hzbz 1, chfhdid the reversed id, a new number of the
    //   day (company code, the kind's prefix, yyyyMMdd, three digits), rq, xsqrsj now and xsqrbz 1; its lines
    //   are the reversed lines with sl negated, xssl the negated sold quantity, yssl and fksl 0;
    // - its sales note (xsdid/xsdbm): the reversed note's header and lines with sl, slsum and jesum negated,
    //   hzbz 1, fhdid/fhdmxid naming the red document; none when the reversed one was confirmed without a note;
    // - its return-to-stock note (fkdid/fkdbm): a kind lx + 1 header with hzbz 1 and no lines;
    // - the stock request of the company, so the negated lines give the goods back.
    registry.add(QStringLiteral("qxrt.fhd_ch"), [](ProcedureContext& ctx, const std::vector<data::Value>& args) {
        if (args.size() != 1) throw std::runtime_error("PLS-00306: 调用 'FHD_CH' 时参数个数或类型错误");
        const data::Value id = args[0];
        const data::Value now(Clock::text(ctx.database().now()));
        const QStringList head = firstRow(ctx.database(),
                                          "select coalesce(hzbz, 0), (select count(*) from fhd r where r.chfhdid = ?1), "
                                          "coalesce(xsdid, ''), lx, coalesce((select bm from dealer where dealer.id = fhd.did), "
                                          "did) from fhd where id = ?1",
                                          id);
        if (head.isEmpty()) throw std::runtime_error("ORA-20001: 发货单不存在");
        if (head[0].toInt() >= 1) throw std::runtime_error("ORA-20002: 不能对红字发货单进行冲红");
        if (head[1].toInt() > 0) throw std::runtime_error("ORA-20003: 该发货单已经被冲红");
        const QString oldNote = head[2];
        const int lx = head[3].toInt();
        const QString code = head[4];
        auto nextId = [&] { return data::Value(firstRow(ctx.database(), "select cast(ora_nextval('did') as text)", id).value(0)); };
        const QString ymd = ctx.database().now().toString(QStringLiteral("yyyyMMdd"));
        const data::Value ny(ctx.database().now().toString(QStringLiteral("yyyyMM")));
        // The next number of the day in Table under Prefix; its three digits follow the highest in use.
        auto number = [&](const QString& Table, const QString& Prefix) {
            const QString stem = code + u'-' + Prefix + ymd;
            const QString sql = QStringLiteral("select coalesce(max(cast(substr(bm, -3) as integer)), 0) + 1 from ") + Table +
                                QStringLiteral(" where bm like ?1 || '___'");
            const QStringList n = firstRow(ctx.database(), sql.toUtf8().constData(), data::Value(stem));
            return data::Value(stem + QStringLiteral("%1").arg(n.value(0).toInt(), 3, 10, QLatin1Char('0')));
        };
        static const char* const kPrefix[] = {"FHD", "FHD", "CGTH", "BSD", "DHD", "DXXH"};
        const data::Value red = nextId();
        const data::Value redNo = number(QStringLiteral("fhd"), QLatin1String(kPrefix[std::clamp(lx, 1, 6) - 1]));

        data::Value note, noteNo;
        if (!oldNote.isEmpty()) {
            note = nextId();
            noteNo = number(QStringLiteral("xsd"), QStringLiteral("XSD"));
            ctx.exec(QStringLiteral("create temp table if not exists xsd_ch_copy as select * from xsd where 0"));
            ctx.exec(QStringLiteral("delete from temp.xsd_ch_copy"));
            ctx.exec(QStringLiteral("insert into temp.xsd_ch_copy select * from xsd where id = ?1"), {data::Value(oldNote)});
            ctx.exec(QStringLiteral("update temp.xsd_ch_copy set id = ?1, bm = ?2, rq = ?3, zdrq = ?3, ny = ?4, fhdid = ?5, "
                                    "fhdbm = ?6, hzbz = 1, slsum = -slsum, jesum = -jesum, fpsqzt = null, fpid = null, "
                                    "fphm = null, kprq = null, kprid = null, tbk3 = null"),
                     {note, noteNo, now, ny, red, redNo});
            ctx.exec(QStringLiteral("insert into xsd select * from temp.xsd_ch_copy"));
            ctx.exec(QStringLiteral("create temp table if not exists xsdmx_ch_copy as select * from xsdmx where 0"));
            ctx.exec(QStringLiteral("delete from temp.xsdmx_ch_copy"));
            ctx.exec(QStringLiteral("insert into temp.xsdmx_ch_copy select * from xsdmx where xsdid = ?1"), {data::Value(oldNote)});
            ctx.exec(QStringLiteral("update temp.xsdmx_ch_copy set id = ?1 || '-' || id, xsdid = ?1, sl = -sl, ndyf = ?2, "
                                    "fhdid = ?3, fhdmxid = ?3 || '-' || fhdmxid, btsl = null"),
                     {note, ny, red});
            ctx.exec(QStringLiteral("insert into xsdmx select * from temp.xsdmx_ch_copy"));
        }

        const data::Value back = nextId();
        const data::Value backNo = number(QStringLiteral("shd"), lx == 2 ? QStringLiteral("FKD") : QStringLiteral("XSTH"));
        ctx.exec(QStringLiteral("insert into shd (id, bm, lx, rq, ny, zdrq, did, did2, fhdid, fhdbm, hzbz, slsum, jesum) "
                                "select ?2, ?3, lx + 1, ?4, ?5, ?4, did, did2, ?6, ?7, 1, 0, 0 from fhd where id = ?1"),
                 {id, back, backNo, now, ny, red, redNo});

        ctx.exec(QStringLiteral("create temp table if not exists fhd_ch_copy as select * from fhd where 0"));
        ctx.exec(QStringLiteral("delete from temp.fhd_ch_copy"));
        ctx.exec(QStringLiteral("insert into temp.fhd_ch_copy select * from fhd where id = ?1"), {id});
        ctx.exec(QStringLiteral("update temp.fhd_ch_copy set id = ?2, bm = ?3, hzbz = 1, chfhdid = ?1, rq = ?4, xsqrbz = 1, "
                                "xsqrsj = ?4, xsdid = ?5, xsdbm = ?6, fkdid = ?7, fkdbm = ?8, fkslsum = 0, xsslsum = -xsslsum, "
                                "ysslsum = 0, buyer_shdid = null, buyer_shdbm = null, buyer_shdrq = null, shdrq = null, "
                                "fkrq = null, fkny = null, tbk3 = null, fphm = null"),
                 {id, red, redNo, now, note, noteNo, back, backNo});
        ctx.exec(QStringLiteral("insert into fhd select * from temp.fhd_ch_copy"));
        ctx.exec(QStringLiteral("create temp table if not exists fhdmx_ch_copy as select * from fhdmx where 0"));
        ctx.exec(QStringLiteral("delete from temp.fhdmx_ch_copy"));
        ctx.exec(QStringLiteral("insert into temp.fhdmx_ch_copy select * from fhdmx where fhdid = ?1"), {id});
        ctx.exec(QStringLiteral("update temp.fhdmx_ch_copy set id = ?2 || '-' || id, fhdid = ?2, sl = -sl, yssl = 0, "
                                "fksl = 0, xssl = -coalesce(xssl, 0)"),
                 {id, red});
        ctx.exec(QStringLiteral("insert into fhdmx select * from temp.fhdmx_ch_copy"));
        ctx.exec(QStringLiteral("insert into kczl_req (id, did, reqtime) select 'CH' || ?2, did, ?3 from fhd where id = ?1"),
                 {id, red, now});
    });
}

}  // namespace central

// The receipt of a confirmed shipment, booked in one go for all its open lines.
#include "central/ProcShdFromFhd.h"

#include "central/Clock.h"
#include "central/Store.h"

#include <sqlite3.h>
#include <stdexcept>

namespace central {

namespace {

// Still to receive on a shipment line: shipped minus received minus returned, for example 10 − 4 −
// 1 = 5. Callers alias fhdmx as m.
const char* const kOpen = "(coalesce(m.sl, 0) - coalesce(m.yssl, 0) - coalesce(m.fksl, 0))";

QString open() { return QString::fromLatin1(kOpen); }

// Binds the id as text and reports only whether the shipment exists, so an unknown shipment fails
// while one with nothing open ends quietly.
bool shipmentExists(Database& db, const data::Value& id) {
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db.handle(), "select 1 from fhd where id = ?1", -1, &st, nullptr) != SQLITE_OK) {
        const std::string message = sqlite3_errmsg(db.handle());
        sqlite3_finalize(st);
        throw std::runtime_error(message);
    }
    const QByteArray text = data::valueToString(id).toUtf8();
    sqlite3_bind_text(st, 1, text.constData(), int(text.size()), SQLITE_TRANSIENT);
    const bool found = sqlite3_step(st) == SQLITE_ROW;
    sqlite3_finalize(st);
    return found;
}

}  // namespace

void AddShdFromFhdProcedure(ProcedureRegistry& registry) {
    registry.add(QStringLiteral("qxrt.sc_shd_from_fhd"), [](ProcedureContext& ctx, const std::vector<data::Value>& args) {
        if (args.size() != 2) throw std::runtime_error("PLS-00306: 调用 'SC_SHD_FROM_FHD' 时参数个数或类型错误");
        const data::Value shipment = args[0], operatorId = args[1];
        const data::Value now(Clock::text(ctx.database().now()));
        if (!shipmentExists(ctx.database(), shipment)) throw std::runtime_error("ORA-20001: 发货单不存在");
        // Holds at most one row, the receipt being built; every later statement joins on it.
        ctx.exec(QStringLiteral("create temp table if not exists shd_from_fhd (shdid TEXT, fhdid TEXT, did TEXT, did2 TEXT, "
                                "bm TEXT, rq TEXT, ny INTEGER, ckid TEXT)"));
        ctx.exec(QStringLiteral("delete from temp.shd_from_fhd"));
        // did and did2 are swapped: the receipt belongs to the shipment's did2, the receiving
        // company, with the sender as did2. rq is the server date at midnight and ny is yyyyMM as
        // an integer.
        ctx.exec(QStringLiteral("insert into temp.shd_from_fhd (fhdid, did, did2, rq, ny) select f.id, f.did2, f.did, "
                                "date(?2) || ' 00:00:00', cast(strftime('%Y%m', ?2) as integer) from fhd f where f.id = ?1"),
                 {shipment, now});
        // Drops the row when none of the receiver's lines is open; every later statement then
        // finds no row and writes nothing.
        ctx.exec(QStringLiteral("delete from temp.shd_from_fhd where not exists (select 1 from fhdmx m where m.fhdid = "
                                "shd_from_fhd.fhdid and m.did2 = shd_from_fhd.did and ") + open() + QStringLiteral(" > 0)"));
        // The number is the company code + "-SHD" + yyyyMMdd + three digits after that company's
        // highest kind-1 receipt of the day, so an existing 004 gives 005. The warehouse follows
        // the shipment's tsbz: QX takes an id ending in QXCK, JCKC one ending in JCKC, and
        // anything else one with scbz 0. The default (mrbz) wins, then the lowest id; ckid is NULL
        // when none fits.
        ctx.exec(QStringLiteral(
                     "update temp.shd_from_fhd set shdid = cast(ora_nextval('did') as text), "
                     "bm = (select d.bm from dealer d where d.id = shd_from_fhd.did) || '-SHD' || strftime('%Y%m%d', rq) || "
                     "substr('00' || (1 + coalesce((select max(cast(substr(s.bm, -3) as integer)) from shd s where s.did = "
                     "shd_from_fhd.did and s.lx = 1 and date(s.rq) = date(shd_from_fhd.rq)), 0)), -3), "
                     "ckid = (select c.id from ck c, fhd f where f.id = shd_from_fhd.fhdid and c.did = shd_from_fhd.did and "
                     "(case coalesce(f.tsbz, '') when 'QX' then c.id like '%QXCK' when 'JCKC' then c.id like '%JCKC' "
                     "else coalesce(c.scbz, 0) = 0 end) order by coalesce(c.mrbz, 0) desc, c.id limit 1)"));
        // The header is kind 1, with zdrid the operator and zdrq now; it copies the shipment's
        // number, sales note, order and carrier.
        ctx.exec(QStringLiteral(
                     "insert into shd (id, did, did2, zdrid, rq, ny, zdrq, fhdid, fhdbm, xsdid, xsdbm, bm, fhdrq, wlfs, wldh, lx, "
                     "ddid, ddbm, fhdlx) select h.shdid, h.did, h.did2, ?1, h.rq, h.ny, ?2, f.id, f.bm, f.xsdid, f.xsdbm, h.bm, "
                     "f.rq, f.wlfs, f.wldh, 1, f.ddid, f.ddbm, f.lx from temp.shd_from_fhd h join fhd f on f.id = h.fhdid"),
                 {operatorId, now});
        // One line per open line of the receiving company, with sl equal to the open quantity and
        // xh counted 1, 2, … in shipment-line order.
        ctx.exec(QStringLiteral("insert into shdmx (id, ndyf, shdid, did, did2, xh, ckid, cpbm, ph, xlh, txm, scrq, yxq, sl, jg, "
                                "ssjg, fhdid, fhdmxid, fhzbid, ddbm, cpfjxx, lx) select ora_nextval('did'), h.ny, h.shdid, h.did, "
                                "h.did2, row_number() over (order by m.xh, m.id), h.ckid, m.cpbm, m.ph, m.xlh, m.txm, m.scrq, "
                                "m.yxq, ") + open() +
                 QStringLiteral(", m.jg, m.ssjg, m.fhdid, m.id, m.fhzbid, m.ddbm, m.cpfjxx, 1 from temp.shd_from_fhd h join "
                                "fhdmx m on m.fhdid = h.fhdid and m.did2 = h.did where ") + open() + QStringLiteral(" > 0"));
        // Raising yssl by the booked quantity brings open to 0 on those lines, so a second call
        // finds nothing open and books nothing.
        ctx.exec(QStringLiteral("update fhdmx set yssl = coalesce(yssl, 0) + (select s.sl from shdmx s join temp.shd_from_fhd h "
                                "on h.shdid = s.shdid where s.fhdmxid = fhdmx.id) where id in (select s.fhdmxid from shdmx s "
                                "join temp.shd_from_fhd h on h.shdid = s.shdid)"));
        // jesum is the sum of sl × ssjg, with NULL counted as 0.
        ctx.exec(QStringLiteral("update shd set slsum = (select sum(coalesce(sl, 0)) from shdmx where shdid = shd.id), jesum = "
                                "(select sum(coalesce(sl, 0) * coalesce(ssjg, 0)) from shdmx where shdid = shd.id) where id in "
                                "(select shdid from temp.shd_from_fhd)"));
        // Each scalar subquery reads the single temp row, so the shipment records the receipt's
        // id, number and date, and ysslsum takes its quantity total.
        ctx.exec(QStringLiteral("update fhd set buyer_shdid = (select shdid from temp.shd_from_fhd), buyer_shdbm = (select bm "
                                "from temp.shd_from_fhd), buyer_shdrq = (select rq from temp.shd_from_fhd), shdrq = (select rq "
                                "from temp.shd_from_fhd), ysslsum = (select slsum from shd where id = (select shdid from "
                                "temp.shd_from_fhd)) where id in (select fhdid from temp.shd_from_fhd)"));
        // The stock request id is "SF" + the receipt id, filed for the receiving company.
        ctx.exec(QStringLiteral("insert into kczl_req (id, did, reqtime) select 'SF' || shdid, did, ?1 from temp.shd_from_fhd"),
                 {now});
        // Empties the temp table so that nothing remains for the next call.
        ctx.exec(QStringLiteral("delete from temp.shd_from_fhd"));
    });
}

}  // namespace central

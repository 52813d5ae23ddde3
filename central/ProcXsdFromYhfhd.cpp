// The sales note of a discounted outside-warehouse shipment.
#include "central/ProcXsdFromYhfhd.h"

#include "central/Clock.h"
#include "central/Store.h"

#include <stdexcept>

namespace central {

namespace {

// ?1 the shipment: it has no note yet and no red document reverses it.
const char* const kNoNote = "coalesce(f.xsqrbz, 0) = 0 and coalesce(f.xsdid, '') = '' and not exists (select 1 from fhd r "
                            "where r.chfhdid = f.id)";
// Open quantity of a shipment line: sl less fksl less xssl, with each null counted as 0; for
// example sl 10, fksl 2 and xssl 3 leave 5 open.
const char* const kOpen = "coalesce(m.sl, 0) - coalesce(m.fksl, 0) - coalesce(m.xssl, 0)";

// Holds only while shipment ?1 has no note, no red document points back at it, and at least one of
// its lines has open quantity above 0. Every write up to the fhdmx update appends it, and the fhd
// update that sets xsqrbz 1 makes it false, so a repeated call adds nothing.
QString Eligible() {
    return QStringLiteral("exists (select 1 from fhd f where f.id = ?1 and ") + QLatin1String(kNoNote) +
           QStringLiteral(" and exists (select 1 from fhdmx m where m.fhdid = f.id and ") + QLatin1String(kOpen) +
           QStringLiteral(" > 0))");
}

}  // namespace

void AddXsdFromYhfhdProcedures(ProcedureRegistry& registry) {
    registry.add(QStringLiteral("qxrt.sc_xsd_from_yhfhd"), [](ProcedureContext& ctx, const std::vector<data::Value>& args) {
        // Exactly one argument is accepted; anything else fails with a database-style message.
        if (args.size() != 1) throw std::runtime_error("PLS-00306: 调用 'SC_XSD_FROM_YHFHD' 时参数个数或类型错误");
        const data::Value id = args[0];
        // Bound as ?2 wherever a date is used, so the note's day, month, number and timestamps all
        // come from one reading of the clock.
        const data::Value now(Clock::text(ctx.database().now()));
        const QString seller = QStringLiteral("(select did from fhd where id = ?1)");
        // The note of this shipment by its seller; it is null until the header insert below has
        // run.
        const QString note = QStringLiteral("(select id from xsd where fhdid = ?1 and did = ") + seller + QStringLiteral(")");
        // Notes left behind by an earlier confirmation that was taken back make way, as in the editor.
        ctx.exec(QStringLiteral("delete from xsdmx where fhdid = ?1 and did = ") + seller + QStringLiteral(" and ") + Eligible(), {id});
        // Lines go before their header; both deletes are guarded by Eligible(), so a shipment that
        // already has a note keeps it.
        ctx.exec(QStringLiteral("delete from xsd where fhdid = ?1 and did = ") + seller + QStringLiteral(" and ") + Eligible(), {id});
        // For a dealer with wkbz 1 the prefix starts with its bm and a dash, e.g. bm A01 gives
        // "A01-XSD" followed by the eight digits of ?2's day; otherwise it is "XSD" and the day.
        const QString prefix = QStringLiteral("(case when d.wkbz = 1 then d.bm || '-' else '' end || 'XSD' || strftime('%Y%m%d', ?2))");
        // The number is the prefix plus three digits: 1 more than the highest last-three-digit
        // value among the seller's lx 1 or 2 notes with this prefix, left-padded by substr('00' ||
        // n, -3). A highest of 007 gives 008; none gives 001.
        ctx.exec(QStringLiteral("insert into xsd (id, did, did2, rq, ny, zdrq, bm, zdrid, bz, lx, yyid, fhdid, fhdbm) "
                                "select ora_nextval('did'), f.did, f.did2, date(?2) || ' 00:00:00', cast(strftime('%Y%m', ?2) as "
                                "integer), ?2, ") +
                     prefix +
                     QStringLiteral(" || substr('00' || (1 + coalesce((select max(cast(substr(x.bm, -3) as integer)) from xsd x "
                                    "where x.did = f.did and x.lx in (1, 2) and x.bm like ") +
                     prefix +
                     QStringLiteral(" || '___'), 0)), -3), f.zdrid, f.bz, f.lx, f.yyid, f.id, f.bm from fhd f join dealer d on "
                                    "d.id = f.did where f.id = ?1 and ") +
                     Eligible(),
                 {id, now});
        // One note line per shipment line with open quantity, at that quantity and the line's
        // prices; xh runs 1, 2, … ordered by the line's xh and then id.
        ctx.exec(QStringLiteral("insert into xsdmx (id, ndyf, xsdid, did, did2, xh, ckid, cpbm, ph, xlh, txm, scrq, yxq, sl, jg, "
                                "ssjg, xyjg, jgyh, fhdid, fhdmxid, cpfjxx, lx) select ora_nextval('did'), x.ny, x.id, x.did, x.did2, "
                                "row_number() over (order by m.xh, m.id), m.ckid, m.cpbm, m.ph, m.xlh, m.txm, m.scrq, m.yxq, ") +
                     QLatin1String(kOpen) +
                     QStringLiteral(", m.jg, m.ssjg, m.xyjg, m.jgyh, m.fhdid, m.id, m.cpfjxx, x.lx from xsd x join fhdmx m on "
                                    "m.fhdid = x.fhdid where x.id = ") +
                     note + QStringLiteral(" and ") + QLatin1String(kOpen) + QStringLiteral(" > 0 and ") + Eligible(),
                 {id});
        // xssl is set to the total of all of the seller's note lines for that shipment line, not
        // increased by the new quantity, and only lines that have note lines are touched.
        ctx.exec(QStringLiteral("update fhdmx set xssl = (select sum(s.sl) from xsdmx s where s.fhdid = ?1 and s.did = ") + seller +
                     QStringLiteral(" and s.fhdmxid = fhdmx.id) where fhdid = ?1 and exists (select 1 from xsdmx s where "
                                    "s.fhdid = ?1 and s.fhdmxid = fhdmx.id) and ") +
                     Eligible(),
                 {id});
        // Marks the shipment only if it is still unmarked and the note exists; xsslsum is the
        // total quantity of the note's lines.
        ctx.exec(QStringLiteral("update fhd set xsqrbz = 1, xsqrsj = ?2, xsny = cast(strftime('%Y%m', ?2) as integer), xsdid = ") +
                     note + QStringLiteral(", xsdbm = (select bm from xsd where id = ") + note +
                     QStringLiteral("), xsslsum = (select sum(sl) from xsdmx where xsdid = ") + note +
                     QStringLiteral(") where id = ?1 and coalesce(xsqrbz, 0) = 0 and coalesce(xsdid, '') = '' and ") + note +
                     QStringLiteral(" is not null"),
                 {id, now});
        // Only fees that have no note yet are pointed at the shipment's note.
        ctx.exec(QStringLiteral("update fhfy set xsdid = (select xsdid from fhd where id = ?1) where fhdid = ?1 and "
                                "coalesce(xsdid, '') = ''"),
                 {id});
        // Totals are recomputed from the lines, nulls as 0: lines of 3 at 10 and 2 at 5 give slsum
        // 5 and jesum 40.
        ctx.exec(QStringLiteral("update xsd set slsum = (select sum(coalesce(sl, 0)) from xsdmx where xsdid = xsd.id), jesum = "
                                "(select sum(coalesce(sl, 0) * coalesce(ssjg, 0)) from xsdmx where xsdid = xsd.id) where id = "
                                "(select xsdid from fhd where id = ?1)"),
                 {id});
    });
}

}  // namespace central

// Stock recalculation of one company, run for each company of the kczl_req queue after a committed request:
// the current stock kc (per warehouse, product and batch), the serial-number stock kcmx and the monthly
// stock kc2 rebuilt from the company's document lines, then its queue rows consumed.
//
// Movements: approved opening stock (qckc lines of kind 1 or none, or kind 2 in state 3) in, receipt lines
// (shdmx) in, goods-out lines of every kind (fhdmx) out, return-request lines (thdmx) out, stocktake gains
// and losses (pddmx.pysl in, pddmx.pksl out), transfers (dbdmx) out of ckid and into ckid2. A line table
// that does not exist (yet) adds nothing; while none of them exists the stock tables are left as they are.
#include "central/StockRecalc.h"

#include "central/Store.h"

#include <QStringList>
#include <sqlite3.h>
#include <set>

namespace central {

namespace {

struct Leg {
    const char* table;
    const char* ckid;       // the warehouse the quantity moves in or out of
    const char* in;         // quantity into stock
    const char* out;        // quantity out of stock
    const char* condition;  // which lines count
    std::vector<const char*> needs;  // columns the leg reads besides did, cpbm, ph, ndyf
};

const Leg kLegs[] = {
    {"qckc", "ckid", "sl", "0", "(coalesce(lx, 1) = 1 or (lx = 2 and zt = 3))", {"ckid", "sl", "lx", "zt"}},
    {"shdmx", "ckid", "sl", "0", "1", {"ckid", "sl"}},
    {"fhdmx", "ckid", "0", "sl", "1", {"ckid", "sl"}},
    {"thdmx", "ckid", "0", "sl", "1", {"ckid", "sl"}},
    {"pddmx", "ckid", "pysl", "pksl", "1", {"ckid", "pysl", "pksl"}},
    {"dbdmx", "ckid", "0", "sl", "1", {"ckid", "sl"}},
    {"dbdmx", "ckid2", "sl", "0", "1", {"ckid2", "sl"}},
};

std::set<QString> columnsOf(sqlite3* db, const char* table) {
    std::set<QString> cols;
    sqlite3_stmt* st = nullptr;
    const QByteArray q = QByteArray("pragma table_info(") + table + ')';
    if (sqlite3_prepare_v2(db, q.constData(), -1, &st, nullptr) == SQLITE_OK)
        while (sqlite3_step(st) == SQLITE_ROW)
            cols.insert(QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 1))).toLower());
    sqlite3_finalize(st);
    return cols;
}

// One select of every movement line of the company ("?" = the company): did, ckid, cpbm, ph, xlh, scrq,
// yxq, ndyf (the month it counts from: 0 for the opening stock, which counts whatever its date), ym (the
// line's own month), qin, qout. Empty when no line table exists.
QString movements(sqlite3* db) {
    QStringList legs;
    for (const Leg& leg : kLegs) {
        const std::set<QString> cols = columnsOf(db, leg.table);
        bool usable = !cols.empty();
        for (const char* c : {"did", "cpbm", "ph", "ndyf"}) usable = usable && cols.count(QString::fromLatin1(c));
        for (const char* c : leg.needs) usable = usable && cols.count(QString::fromLatin1(c));
        if (!usable) continue;
        auto optional = [&](const char* c) { return cols.count(QString::fromLatin1(c)) ? QString::fromLatin1(c) : QStringLiteral("null"); };
        const bool opening = QLatin1String(leg.table) == QLatin1String("qckc");
        legs << QStringLiteral("select did, %1 ckid, cpbm, coalesce(ph, '') ph, %2 xlh, %3 scrq, %4 yxq, %5 ndyf, "
                               "coalesce(ndyf, 0) ym, coalesce(%6, 0) qin, coalesce(%7, 0) qout from %8 "
                               "where did = ?1 and %9")
                    .arg(QLatin1String(leg.ckid), optional("xlh"), optional("scrq"), optional("yxq"),
                         opening ? QStringLiteral("0") : QStringLiteral("coalesce(ndyf, 0)"), QLatin1String(leg.in),
                         QLatin1String(leg.out), QLatin1String(leg.table), QLatin1String(leg.condition));
    }
    return legs.join(QStringLiteral(" union all "));
}

}  // namespace

void rebuildStock(ProcedureContext& ctx, const std::vector<data::Value>& args) {
    const data::Value company = args.at(0);
    sqlite3* db = ctx.database().handle();
    const QString mv = movements(db);
    if (!mv.isEmpty()) {
        const QString from = QStringLiteral("(") + mv + QStringLiteral(") mv");
        ctx.exec(QStringLiteral("delete from kc where did = ?1"), {company});
        ctx.exec(QStringLiteral("insert into kc (did, ckid, cpbm, ph, sl, scrq, yxq) select did, ckid, cpbm, "
                                "nullif(ph, ''), sum(qin - qout), max(nullif(scrq, '')), max(nullif(yxq, '')) from ") +
                     from + QStringLiteral(" group by did, ckid, cpbm, ph having sum(qin - qout) <> 0"),
                 {company});
        ctx.exec(QStringLiteral("delete from kcmx where did = ?1"), {company});
        ctx.exec(QStringLiteral("insert into kcmx (did, ckid, cpbm, ph, xlh, sl, cksl) select did, ckid, cpbm, "
                                "nullif(ph, ''), xlh, sum(qin), sum(qout) from ") +
                     from + QStringLiteral(" where coalesce(xlh, '') <> '' group by did, ckid, cpbm, ph, xlh "
                                           "having sum(qin) <> 0 or sum(qout) <> 0"),
                 {company});
        // The monthly table: each product's stock at the end of every month from the company's first movement
        // to the last month that has ended. Only where kc2 carries the month.
        if (columnsOf(db, "kc2").count(QStringLiteral("ndyf"))) {
            ctx.exec(QStringLiteral("delete from kc2 where did = ?1"), {company});
            ctx.exec(QStringLiteral("with recursive last(m) as (select cast(strftime('%Y%m', ora_sysdate(), "
                                    "'start of month', '-1 day') as integer)), "
                                    "months(m) as (select min(ym) from ") +
                         from + QStringLiteral(" where ym > 0 union all select case when m % 100 = 12 then m + 89 "
                                               "else m + 1 end from months where m < (select m from last)) "
                                               "insert into kc2 (did, ndyf, cpbm, sl) "
                                               "select ?1, months.m, mv.cpbm, sum(qin - qout) from months, ") +
                         from + QStringLiteral(" where months.m <= (select m from last) and mv.ndyf <= months.m "
                                               "group by months.m, mv.cpbm having sum(qin - qout) <> 0"),
                     {company});
        }
    }
    ctx.exec(QStringLiteral("delete from kczl_req where did = ?1"), {company});
}

}  // namespace central

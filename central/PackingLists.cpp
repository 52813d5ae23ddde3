// zxd made from the ERP's packing lists.
#include "central/PackingLists.h"

#include <sqlite3.h>

#include <mutex>
#include <stdexcept>
#include <vector>

namespace central {

namespace {

class Statement {
public:
    Statement(sqlite3* db, const char* sql) : db_(db) {
        if (sqlite3_prepare_v2(db, sql, -1, &st_, nullptr) != SQLITE_OK) fail();
    }
    ~Statement() { sqlite3_finalize(st_); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    // Returns true for a row and false at the end; any other result code throws, so callers can
    // simply loop while step() is true.
    bool step() {
        const int rc = sqlite3_step(st_);
        if (rc != SQLITE_ROW && rc != SQLITE_DONE) fail();
        return rc == SQLITE_ROW;
    }
    // A NULL and an empty text both come back as an empty array, so isNull is read beside it when
    // the difference has to survive a rebind.
    QByteArray column(int i) const {
        if (sqlite3_column_type(st_, i) == SQLITE_NULL) return {};
        return QByteArray(reinterpret_cast<const char*>(sqlite3_column_text(st_, i)), sqlite3_column_bytes(st_, i));
    }
    bool isNull(int i) const { return sqlite3_column_type(st_, i) == SQLITE_NULL; }
    // SQLITE_TRANSIENT makes SQLite copy the bytes, so the QByteArray may go away once the bind
    // returns.
    void bind(int i, const QByteArray& text, bool null) {
        if (null)
            sqlite3_bind_null(st_, i);
        else
            sqlite3_bind_text(st_, i, text.constData(), int(text.size()), SQLITE_TRANSIENT);
    }
    // Allows the statement to be stepped again for the next row; the next bind calls overwrite
    // every parameter.
    void reset() { sqlite3_reset(st_); }

private:
    [[noreturn]] void fail() { throw std::runtime_error(sqlite3_errmsg(db_)); }
    sqlite3* db_;
    sqlite3_stmt* st_ = nullptr;
};

// The nine columns of kErpLists, taken in order, feed ?1..?9 of kUpsert.
constexpr int kColumns = 9;

// id, dbm, dealer name, rq, zxdh, consignee, courier, quantity and amount totals.
const char* const kErpLists =
    "select h.id, h.dbm, h.经销商, datetime(h.rq), h.zxdh, h.收货人, h.物流, "
    "(select coalesce(sum(m.数量), 0) from 装箱汇总单_明细 m where m.装箱单号 = h.装箱单号), "
    "(select coalesce(sum(m.金额), 0) from 装箱汇总单_明细 m where m.装箱单号 = h.装箱单号) "
    "from 装箱汇总单_主表 h where h.id is not null and h.dbm is not null order by h.id";

// The select from dealer yields no row when no company has bm = ?2, so such a list is skipped
// without an error. When several companies share the code, the lowest id wins. dmc falls back to
// the ERP dealer name when the company's mc is NULL. The update list leaves out scwjbz and the
// other upload columns.
const char* const kUpsert =
    "insert into zxd (id, did, dbm, dmc, zxdh, rq, shrxm, kd, slhj, jehj, scwjbz) "
    "select ?1, d.id, ?2, coalesce(d.mc, ?3), ?5, ?4, ?6, ?7, ?8, ?9, 0 from dealer d where d.bm = ?2 "
    "order by d.id limit 1 "
    "on conflict (id) do update set did = excluded.did, dbm = excluded.dbm, dmc = excluded.dmc, zxdh = excluded.zxdh, "
    "rq = excluded.rq, shrxm = excluded.shrxm, kd = excluded.kd, slhj = excluded.slhj, jehj = excluded.jehj";

// Serialises the fills, so that an older reading of the ERP never overwrites a newer one.
std::mutex fillMutex;

}  // namespace

// Matches by substring on each line, so both the header table and the detail table count, wherever
// in the text their name appears.
bool TouchesPackingLists(const ExecRequest& request) {
    for (const QString& line : request.sqlLines)
        if (line.contains(QStringLiteral("装箱汇总单"))) return true;
    return false;
}

// Function-try-block: an exception from any statement, whether it is thrown while reading the ERP
// or while writing main, becomes the returned text. A throw skips tx.commit(), which is what the
// header's promise that main is left unchanged rests on.
QString FillPackingLists(Database& erp, Database& main) try {
    std::lock_guard fill(fillMutex);
    struct Row {
        QByteArray values[kColumns];
        bool null[kColumns];
    };
    // The rows are copied out of the ERP first, so the erp lock is released before the main lock
    // is taken and the two are never held together.
    std::vector<Row> rows;
    {
        std::lock_guard lock(erp.mutex());
        Statement read(erp.handle(), kErpLists);
        while (read.step()) {
            Row r;
            for (int i = 0; i < kColumns; ++i) {
                r.values[i] = read.column(i);
                r.null[i] = read.isNull(i);
            }
            rows.push_back(std::move(r));
        }
    }
    std::lock_guard lock(main.mutex());
    TransactionGuard tx(main);
    {
        // Scoped so that the upsert statement is finalized before the commit.
        Statement upsert(main.handle(), kUpsert);
        for (const Row& r : rows) {
            // SQLite parameters start at 1: column 0 (id) binds to ?1 and column 8 (the amount
            // total) binds to ?9, in the order kUpsert expects.
            for (int i = 0; i < kColumns; ++i) upsert.bind(i + 1, r.values[i], r.null[i]);
            upsert.step();
            upsert.reset();
        }
    }
    tx.commit();
    // An empty text tells the caller that the fill succeeded.
    return {};
} catch (const std::exception& e) {
    return QStringLiteral("packing lists: ") + QString::fromUtf8(e.what());
}

}  // namespace central

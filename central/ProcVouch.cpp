// Procedures of the document editors: the barcode look-up of the scan and the generation of the inspection
// reports that clients request in zjbg_scjl.
#include "central/ProcVouch.h"

#include "central/FileStore.h"
#include "central/Server.h"
#include "central/Store.h"

#include <QDateTime>
#include <QFileInfo>
#include <sqlite3.h>

namespace central {

namespace {

// A NULL column comes back as a null QString, which Stmt::bind turns back into SQL NULL.
QString text(sqlite3_stmt* st, int col) {
    const auto* p = reinterpret_cast<const char*>(sqlite3_column_text(st, col));
    return p ? QString::fromUtf8(p) : QString();
}

// Owns one prepared statement: a failed prepare throws the connection's message, and copying is
// deleted so the statement is finalized exactly once.
struct Stmt {
    sqlite3_stmt* st = nullptr;
    Stmt(sqlite3* db, const char* sql) {
        if (sqlite3_prepare_v2(db, sql, -1, &st, nullptr) != SQLITE_OK) throw std::runtime_error(sqlite3_errmsg(db));
    }
    ~Stmt() { sqlite3_finalize(st); }
    Stmt(const Stmt&) = delete;
    Stmt& operator=(const Stmt&) = delete;
    // A null string binds NULL and an empty one binds empty text; SQLITE_TRANSIENT makes SQLite
    // copy the bytes, since b is gone after return.
    void bind(int i, const QString& v) {
        const QByteArray b = v.toUtf8();
        if (v.isNull()) sqlite3_bind_null(st, i);
        else sqlite3_bind_text(st, i, b.constData(), int(b.size()), SQLITE_TRANSIENT);
    }
    // True for each row, false once the statement is done; any other result code throws.
    bool step() {
        const int rc = sqlite3_step(st);
        if (rc == SQLITE_ROW) return true;
        if (rc != SQLITE_DONE) throw std::runtime_error(sqlite3_errmsg(sqlite3_db_handle(st)));
        return false;
    }
};

// PDF literal string: backslash and parentheses escaped, non-ASCII left out (the built-in font has none).
QByteArray pdfText(const QString& s) {
    QByteArray out;
    for (QChar c : s) {
        // Control and non-ASCII characters are dropped, so a line of Chinese text prints only its
        // ASCII parts.
        if (c.unicode() > 126 || c.unicode() < 32) continue;
        if (c == u'(' || c == u')' || c == u'\\') out += '\\';
        out += char(c.unicode());
    }
    return out;
}

}  // namespace

QByteArray InspectionReportPdf(const QStringList& lines) {
    // Text starts at 50,780 on an A4-sized page with 16 points of leading; the ' operator moves
    // down one line before showing each string.
    QByteArray content = "BT /F1 12 Tf 50 780 Td 16 TL\n";
    for (const QString& l : lines) content += '(' + pdfText(l) + ") '\n";
    content += "ET\n";
    // Object i+1 is objects[i], so 2 0 R, 4 0 R and 5 0 R reach the pages, content and font.
    const QList<QByteArray> objects = {
        "<< /Type /Catalog /Pages 2 0 R >>",
        "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
        "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 595 842] /Resources << /Font << /F1 5 0 R >> >> /Contents 4 0 R >>",
        "<< /Length " + QByteArray::number(content.size()) + " >>\nstream\n" + content + "endstream",
        "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica >>",
    };
    QByteArray pdf = "%PDF-1.4\n";
    QList<qsizetype> offsets;
    for (qsizetype i = 0; i < objects.size(); ++i) {
        // Each offset is taken before the object is appended, so its cross-reference entry points
        // at the "N 0 obj" line.
        offsets << pdf.size();
        pdf += QByteArray::number(i + 1) + " 0 obj\n" + objects[i] + "\nendobj\n";
    }
    const qsizetype xref = pdf.size();
    // Entry 0 is the free-list head, hence one more entry than objects; each entry is ten offset
    // digits, a generation and a flag.
    pdf += "xref\n0 " + QByteArray::number(objects.size() + 1) + "\n0000000000 65535 f \n";
    for (qsizetype off : offsets) pdf += QByteArray::number(off).rightJustified(10, '0') + " 00000 n \n";
    pdf += "trailer\n<< /Size " + QByteArray::number(objects.size() + 1) + " /Root 1 0 R >>\nstartxref\n" +
           QByteArray::number(xref) + "\n%%EOF\n";
    return pdf;
}

int ProcessInspectionRequests(Database& db, const FileStore& files) {
    sqlite3* h = db.handle();
    struct Pending {
        QString id, batchid, txm;
    };
    std::vector<Pending> pending;
    {
        // All pending rows are read and the statement finalized before any update, so no update
        // runs against an open cursor on the same table.
        Stmt q(h, "select id, batchid, txm from zjbg_scjl where scsj is null order by id");
        while (q.step()) pending.push_back({text(q.st, 0), text(q.st, 1), text(q.st, 2)});
    }
    const QString now = Clock::text(db.now());
    for (const Pending& p : pending) {
        QString cpbm, ph, mc, gg, xho, zcpm, pl, khao, jyy, jyrq, filePath, errlog, pdfPath;
        int zt = 1;
        {
            // The left join lets a barcode whose product is missing from cp go on, with empty
            // product columns.
            Stmt q(h, "select t.cpbm, t.ph, c.mc, c.gg, c.xh, c.zcpm, c.cpx from txm t left join cp c on c.bm = t.cpbm"
                      " where t.txm = ?");
            q.bind(1, p.txm);
            if (q.step()) {
                cpbm = text(q.st, 0), ph = text(q.st, 1), mc = text(q.st, 2), gg = text(q.st, 3);
                xho = text(q.st, 4), zcpm = text(q.st, 5), pl = text(q.st, 6);
            } else {
                zt = -1;
                errlog = QStringLiteral("条码不存在");
            }
        }
        if (zt == 1) {
            // Only reports not marked tybz count; with several, the lowest id wins.
            Stmt q(h, "select khao, jyy, jyrq, file_path from zjbg where cpbm = ? and ph = ? and coalesce(tybz, 0) = 0"
                      " order by id");
            q.bind(1, cpbm);
            q.bind(2, ph);
            if (q.step()) {
                khao = text(q.st, 0), jyy = text(q.st, 1), jyrq = text(q.st, 2), filePath = text(q.st, 3);
            } else {
                zt = -2;
                errlog = QStringLiteral("没有找到质检报告");
            }
        }
        if (zt == 1) {
            // The report of one barcode: the registered file where the store holds it, else a generated page.
            QString ignored;
            std::optional<QByteArray> bytes;
            // The read error is discarded: an empty path and an unreadable file both fall back to
            // the generated page.
            if (!filePath.isEmpty()) bytes = files.read(filePath, &ignored);
            if (!bytes)
                bytes = InspectionReportPdf({QStringLiteral("Inspection report"), QStringLiteral("Product: ") + cpbm,
                                             QStringLiteral("Batch: ") + ph, QStringLiteral("Record card: ") + khao,
                                             QStringLiteral("Barcode: ") + p.txm, QStringLiteral("Inspected: ") + jyrq});
            pdfPath = QStringLiteral("D:\\QXRT_UPLOADS\\zjbg_pdf\\") + p.batchid + u'\\' + cpbm + u'_' + ph + u'_' +
                      p.txm + QStringLiteral(".pdf");
            FileStore::Batch out(files);
            QString error;
            // publish runs only when stage succeeded; either failure clears the path, so pdfwjlj
            // is stored NULL.
            if (!out.stage(pdfPath, *bytes, &error) || !out.publish(&error)) {
                zt = -3;
                errlog = error;
                pdfPath.clear();
            } else {
                errlog = QStringLiteral("生成成功");
            }
        }
        // cpbm and mc keep a value already on the row; every other column is overwritten.
        Stmt u(h, "update zjbg_scjl set cpbm = coalesce(cpbm, ?), ph = ?, khao = ?, pl = ?, gg = ?, xho = ?, jyy = ?,"
                  " jyrq = ?, zcpm = ?, mc = coalesce(mc, ?), zt = ?, errlog = ?, pdfwjlj = ?, scsj = ? where id = ?");
        const QStringList values = {cpbm, ph, khao, pl, gg, xho, jyy, jyrq, zcpm, mc};
        // Empty values are stored as NULL, e.g. a barcode without batch leaves ph NULL.
        for (int i = 0; i < values.size(); ++i) u.bind(i + 1, values[i].isEmpty() ? QString() : values[i]);
        sqlite3_bind_int(u.st, 11, zt);
        u.bind(12, errlog);
        u.bind(13, pdfPath.isEmpty() ? QString() : pdfPath);
        u.bind(14, now);
        u.bind(15, p.id);
        // A failing update throws out of the loop, so the rows after it stay unprocessed.
        u.step();
    }
    return int(pending.size());
}

InspectionReportJob::InspectionReportJob(Server& server, std::chrono::milliseconds interval)
    : server_(server), interval_(interval) {
    // wait_for returns true only once stop_ is set; a timeout with stop_ false runs one pass, with
    // the lock released so the destructor can set stop_ meanwhile.
    thread_ = std::thread([this] {
        std::unique_lock lock(mutex_);
        while (!wake_.wait_for(lock, interval_, [this] { return stop_; })) {
            lock.unlock();
            runOnce();
            lock.lock();
        }
    });
}

// stop_ is set under the lock so the waiting thread cannot miss it; join waits for a run already
// in progress.
InspectionReportJob::~InspectionReportJob() {
    {
        std::lock_guard lock(mutex_);
        stop_ = true;
    }
    wake_.notify_all();
    thread_.join();
}

int InspectionReportJob::runOnce() {
    Database* db = server_.database(QStringLiteral("mirovell"));
    if (!db) return 0;
    // The database lock is held for the whole run, so other work on it waits until the transaction
    // ends.
    std::lock_guard lock(db->mutex());
    try {
        TransactionGuard tx(db->handle());
        const int n = ProcessInspectionRequests(*db, server_.files());
        tx.commit();
        return n;
    } catch (const std::exception&) {
        return 0;  // the rows stay pending for the next run
    }
}

void AddVouchProcedures(ProcedureRegistry& registry) {
    // qxrt.get_cpxx_by_txm(barcode, company): the product of a barcode with its batch, serial and dates;
    // no row for an unknown barcode.
    registry.add(QStringLiteral("qxrt.get_cpxx_by_txm"), [](ProcedureContext& ctx, const std::vector<data::Value>& args) {
        // A missing argument binds NULL, and t.txm = NULL matches no row.
        const data::Value barcode = args.empty() ? data::Value{data::Null{}} : args[0];
        // The inner join drops a barcode whose product is not in cp; jg fills both price columns.
        ctx.select(QStringLiteral(
                       "select t.cpbm as cpbm, c.mc as cpmc, c.zczh as zczh, c.dl as DL, c.xl as XL, c.cplb as CPLB,"
                       " c.gg as gg, c.xh as XH, t.txm as txm, t.ph as ph, t.xlh as xlh, null as fjxx, t.scrq as scrq,"
                       " t.yxq as yxq, c.zcpm as ZCPM, c.jg as jg, c.jg as ssjg, null as fhzbid"
                       " from txm t join cp c on c.bm = t.cpbm where t.txm = ? limit 1"),
                   {barcode});
    });
    // qxrt.zjbg_scjl_process(): generates the reports of every pending request row (the server's job).
    registry.add(QStringLiteral("qxrt.zjbg_scjl_process"), [](ProcedureContext& ctx, const std::vector<data::Value>&) {
        Database& db = ctx.database();
        // The file store lies beside the databases: ROOT/files.
        const char* path = sqlite3_db_filename(db.handle(), "main");
        const FileStore files(QFileInfo(QString::fromUtf8(path ? path : "")).absolutePath() + QStringLiteral("/files"));
        ProcessInspectionRequests(db, files);
    });
}

}  // namespace central

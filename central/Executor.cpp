// Request execution: statements, parameters, transaction, recordsets, files, stock queue.
#include "central/Executor.h"

#include "central/DbErrors.h"
#include "central/Dialect.h"
#include "central/Results.h"
#include "central/Statements.h"

#include <QDateTime>
#include <QStringMatcher>
#include <limits>
#include <sqlite3.h>

namespace central {

namespace {

// Its skip table made once, not on every statement of every request.
const QStringMatcher kQueueTable(u"kczl_req", Qt::CaseInsensitive);

// A failure that already carries its final reply text.
class RequestError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A client statement that reached past its rights (ClientRights).
class RefusedError : public RequestError {
public:
    explicit RefusedError(DbDialect d)
        : RequestError(d == DbDialect::Oracle ? "ORA-01031: 权限不足" : "用户没有执行此操作的权限。") {}
};

struct StmtHandle {
    sqlite3_stmt* st = nullptr;
    // sqlite3_finalize on a null handle does nothing, so a failed prepare leaves nothing to
    // release.
    ~StmtHandle() { sqlite3_finalize(st); }
};

void bindValue(sqlite3_stmt* st, int index, const data::Value& v) {
    std::visit(
        [&](const auto& x) {
            using T = std::decay_t<decltype(x)>;
            if constexpr (std::is_same_v<T, data::Null>) {
                sqlite3_bind_null(st, index);
            } else if constexpr (std::is_same_v<T, bool>) {
                sqlite3_bind_int(st, index, x ? 1 : 0);
            } else if constexpr (std::is_same_v<T, int64_t>) {
                sqlite3_bind_int64(st, index, x);
            } else if constexpr (std::is_same_v<T, double>) {
                sqlite3_bind_double(st, index, x);
            } else if constexpr (std::is_same_v<T, data::Decimal>) {
                // Decimals are bound as text so their digits are not rounded through a double.
                const QByteArray t = x.toString().toUtf8();
                sqlite3_bind_text(st, index, t.constData(), int(t.size()), SQLITE_TRANSIENT);
            } else if constexpr (std::is_same_v<T, QByteArray>) {
                sqlite3_bind_blob(st, index, x.constData(), int(x.size()), SQLITE_TRANSIENT);
            } else {
                QString s;
                if constexpr (std::is_same_v<T, QString>)
                    s = x;
                else if constexpr (std::is_same_v<T, QDate>)
                    s = x.toString(QStringLiteral("yyyy-MM-dd 00:00:00"));
                else if constexpr (std::is_same_v<T, QTime>)
                    s = x.toString(QStringLiteral("HH:mm:ss"));
                else
                    s = x.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
                if (s.isEmpty()) {
                    sqlite3_bind_null(st, index);  // '' is NULL, as in Oracle
                    return;
                }
                const QByteArray t = s.toUtf8();
                sqlite3_bind_text(st, index, t.constData(), int(t.size()), SQLITE_TRANSIENT);
            }
        },
        v);
}

// Statement runner of one request, also the context the procedures see.
class Run : public ProcedureContext {
public:
    Run(Database& db, const std::vector<RequestParameter>& params, const std::vector<data::Value>& values,
        std::vector<QByteArray>* blocks)
        : db_(db), params_(params), values_(values), blocks_(blocks) {}

    Database& database() override { return db_; }
    void select(const QString& sql, const std::vector<data::Value>& binds) override { runPositional(sql, binds); }
    void exec(const QString& sql, const std::vector<data::Value>& binds) override { runPositional(sql, binds); }
    // With probe_ set, runOne steps each statement once and records whether a row came, instead of
    // writing a result set. Reset clears probe_ even when the statement throws.
    bool exists(const QString& sql, const std::vector<data::Value>& binds) override {
        bool found = false;
        probe_ = &found;
        struct Reset {
            bool*& p;
            ~Reset() { p = nullptr; }
        } reset{probe_};
        runPositional(sql, binds);
        return found;
    }

    // SQLite text of a client statement, with the request's parameters bound by name (":x") or by order ("?").
    // keep: whether its prepared statement is worth keeping for a later request.
    void runRequestSql(const QString& sql, int hiddenColumns, bool keep) {
        hidden_ = hiddenColumns;
        keep_ = keep;
        // A non-null client_ marks the statements as the client's. forEachStatement then checks
        // them against ClientRights and keeps their prepared statements apart from the adapter's.
        ClientRights rights(db_);
        client_ = &rights;
        struct Reset {
            ClientRights*& p;
            ~Reset() { p = nullptr; }
        } reset{client_};
        forEachStatement(sql, [&](sqlite3_stmt* st) {
            const int count = sqlite3_bind_parameter_count(st);
            for (int i = 1; i <= count; ++i) {
                const char* raw = sqlite3_bind_parameter_name(st, i);
                int found = -1;
                // sqlite3_bind_parameter_name gives null for a bare '?' and "?NNN" for a numbered
                // one, and both take the next parameter in order. Any other name drops its one
                // prefix character and is matched case-insensitively; when names repeat, the last
                // parameter of that name wins.
                if (raw && raw[0] != '?') {
                    const QString name = QString::fromUtf8(raw + 1);
                    for (size_t k = 0; k < params_.size(); ++k)
                        if (params_[k].name.compare(name, Qt::CaseInsensitive) == 0) found = int(k);
                } else if (next_ < params_.size()) {
                    found = int(next_++);
                }
                if (found < 0) throw RequestError(db_.dialect() == DbDialect::Oracle
                                                      ? "ORA-01008: 并非所有变量都已绑定"
                                                      : "必须声明标量变量。");
                bindValue(st, i, values_[size_t(found)]);
            }
        });
        // Back to the defaults that the procedures' statements run with.
        hidden_ = 0;
        keep_ = true;
    }

private:
    void runPositional(const QString& sql, const std::vector<data::Value>& binds) {
        hidden_ = 0;
        forEachStatement(sql, [&](sqlite3_stmt* st) {
            const int count = sqlite3_bind_parameter_count(st);
            // Extra binds are ignored; missing ones leave their markers unbound, which SQLite
            // reads as NULL.
            for (int i = 1; i <= count && size_t(i) <= binds.size(); ++i) bindValue(st, i, binds[size_t(i - 1)]);
        });
    }

    template <typename Bind>
    void forEachStatement(const QString& sql, Bind bind) {
        const QByteArray text = sql.toUtf8();
        // The adapter's statements are prepared without the client's limits: kept apart from the client's,
        // so that a client text never gets a statement it could not have prepared itself.
        const QByteArray key = client_ ? text : "\x01" + text;
        std::shared_ptr<ResultShape> shape;
        // A kept statement covers the whole text. It is run directly, and Statement's destructor
        // hands it back afterwards.
        if (sqlite3_stmt* kept = keep_ ? db_.takeStatement(key, &shape) : nullptr) {
            Statement h{db_, &key, kept, std::move(shape)};
            runOne(h.st, bind, &h.shape);
            return;
        }
        const char* p = text.constData();
        const char* end = p + text.size();
        while (p < end) {
            Statement h{db_, nullptr, nullptr, {}};
            const char* tail = nullptr;
            // Each statement of a multi-statement text is admitted separately, from its own start
            // to the end of the text, before it is prepared.
            if (client_ && !client_->admit(p, end)) throw RefusedError(db_.dialect());
            if (sqlite3_prepare_v2(db_.handle(), p, int(end - p), &h.st, &tail) != SQLITE_OK) {
                // A prepare failure that ClientRights recognises as a rights limit becomes the
                // refusal message rather than a plain SQL error.
                if (client_ && client_->refused(sqlite3_errmsg(db_.handle()))) throw RefusedError(db_.dialect());
                throw StatementError(sqlite3_errmsg(db_.handle()));
            }
            const bool first = p == text.constData();
            p = tail ? tail : end;
            if (!h.st) continue;  // blanks or a comment
            // Only a text that is one statement, apart from trailing blanks and semicolons, is
            // cached under key. The statements of a longer text are finalized after use, because
            // the key names the whole text.
            if (keep_ && first && isBlank(p, end)) h.keepAs = &key;  // the whole text is this one statement
            runOne(h.st, bind, h.keepAs ? &h.shape : nullptr);
        }
    }

    template <typename Bind>
    void runOne(sqlite3_stmt* st, Bind& bind, std::shared_ptr<ResultShape>* shape) {
        const Database::StatementTime sysdate(db_);
        bind(st);
        if (probe_) {
            const int rc = sqlite3_step(st);
            if (rc != SQLITE_ROW && rc != SQLITE_DONE) throw StatementError(sqlite3_errmsg(db_.handle()));
            *probe_ = *probe_ || rc == SQLITE_ROW;
            return;
        }
        // A statement with columns is a query even when it returns no rows. writeResultSet steps
        // it and encodes one block without the last hidden_ columns.
        if (sqlite3_column_count(st) > 0) {
            QByteArray block = writeResultSet(st, db_.catalog(), db_.dialect(), hidden_, shape);
            // replyBytes_ adds up every block of the request, so the limit applies to the total
            // reply. Blocks written while blocks_ is null, as in the stock recalculation, are
            // still counted.
            replyBytes_ += block.size();
            if (replyBytes_ > maxReplyBytes_)
                throw RequestError(QStringLiteral("查询结果 %1 字节, 超过服务器上限 %2 字节, 请缩小查询范围")
                                       .arg(replyBytes_)
                                       .arg(maxReplyBytes_)
                                       .toStdString());
            if (blocks_) blocks_->push_back(std::move(block));
            return;
        }
        int rc;
        // Other statements are stepped to completion and any rows are discarded.
        while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
        }
        if (rc != SQLITE_DONE) throw StatementError(sqlite3_errmsg(db_.handle()));
    }

    static bool isBlank(const char* p, const char* end) {
        for (; p < end; ++p)
            if (*p != ' ' && *p != '\t' && *p != '\n' && *p != '\r' && *p != ';') return false;
        return true;
    }

    // A prepared statement, handed back to the database's cache when it is one to keep, else finalized.
    struct Statement {
        Database& db;
        const QByteArray* keepAs;
        sqlite3_stmt* st;
        std::shared_ptr<ResultShape> shape;
        // The destructor runs whether runOne returned or threw, so a prepared statement is always
        // handed back or finalized. A null st, from blank text, needs nothing.
        ~Statement() {
            if (!st) return;
            if (keepAs)
                db.giveStatement(*keepAs, st, std::move(shape));
            else
                sqlite3_finalize(st);
        }
    };

    Database& db_;
    const std::vector<RequestParameter>& params_;
    const std::vector<data::Value>& values_;
    std::vector<QByteArray>* blocks_;
    size_t next_ = 0;
    int hidden_ = 0;
    bool keep_ = true;
    ClientRights* client_ = nullptr;  // set while a client statement runs
    bool* probe_ = nullptr;           // set while exists() runs: whether a row came
    qint64 replyBytes_ = 0;
    // Unlimited until limitReply sets the executor's cap.
    qint64 maxReplyBytes_ = std::numeric_limits<qint64>::max();

public:
    void limitReply(qint64 bytes) { maxReplyBytes_ = bytes; }
};

QString unknownProcedure(DbDialect d, const QString& name) {
    if (d == DbDialect::Oracle)
        return QStringLiteral("ORA-06550: 第 1 行, 第 7 列: \nPLS-00201: 必须声明标识符 '%1'").arg(name.toUpper());
    return QStringLiteral("找不到存储过程 '%1'。").arg(name);
}

}  // namespace

bool isBlobType(const QString& dataType) {
    static const QStringList blobTypes = {QStringLiteral("ftBlob"),     QStringLiteral("ftGraphic"),
                                          QStringLiteral("ftVarBytes"), QStringLiteral("ftBytes"),
                                          QStringLiteral("ftOraBlob"),  QStringLiteral("ftTypedBinary")};
    return blobTypes.contains(dataType, Qt::CaseInsensitive);
}

ExecResult Executor::run(Database& db, const ExecRequest& req) const {
    ExecResult result;
    const QStringList statements = splitStatements(req.sqlLines);
    result.statements = int(statements.size());

    // Blob bytes go to the blob-typed parameters in order; any mismatch refuses the whole request.
    std::vector<data::Value> values;
    // Blobs are handed out in parameter order. With parameters a (ftString), b (ftBlob), c
    // (ftBlob) and two blobs, b takes blobs[0] and c takes blobs[1]; one blob fails at c, and
    // three fail the count check below. Nothing touches the database before these checks pass.
    size_t blob = 0;
    for (const auto& p : req.parameters) {
        if (isBlobType(p.dataType)) {
            if (blob >= req.blobs.size()) {
                result.message = QStringLiteral("请求错误: 参数 %1 没有二进制数据").arg(p.name);
                return result;
            }
            values.push_back(req.blobs[blob++]);
        } else {
            values.push_back(p.value);
        }
    }
    if (blob != req.blobs.size()) {
        result.message = QStringLiteral("请求错误: %1 个二进制数据, 但只有 %2 个二进制参数").arg(req.blobs.size()).arg(blob);
        return result;
    }

    bool touchesQueue = false;
    // The lock lives until run returns, so the stock recalculation after the commit also runs
    // under it.
    std::lock_guard lock(db.mutex());
    bool catalogChanged = false;
    const QString* current = nullptr;  // the statement running, for the error text
    try {
        // tx.commit() is reached only when every statement and every file stage has succeeded; any
        // throw leaves the guard uncommitted.
        TransactionGuard tx(db);
        db.forgetStatementsOnSchemaChange();
        Run run(db, req.parameters, values, &result.blocks);
        run.limitReply(maxReplyBytes_);
        // The database's before-request procedure, when one is registered, runs first, in the same
        // transaction, with no arguments.
        if (const Procedure* before = procs_.beforeRequest(db.name())) (*before)(run, {});
        auto call = [&](const QString& name, const std::vector<data::Value>& args) {
            const Procedure* proc = procs_.find(name);
            if (!proc) throw RequestError(unknownProcedure(db.dialect(), name).toStdString());
            // Any procedure call counts as touching the stock queue, since its statements are not
            // inspected.
            touchesQueue = true;
            (*proc)(run, args);
        };
        if (statements.isEmpty() && !req.procedureName.isEmpty()) {
            result.statements = 1;
            // A procedure-only request passes every parameter value, blobs included, as the call's
            // arguments in order.
            call(req.procedureName, values);
        }
        for (const QString& stmt : statements) {
            current = &stmt;
            // A statement that alterModify applies is not translated. catalogChanged lets a later
            // failure reload the catalog from the database.
            if (db.catalog().alterModify(db.handle(), stmt)) {
                catalogChanged = true;
                continue;
            }
            const TranslatedStatement t = db.translations().translate(stmt, db.dialect(), db.catalog());
            if (t.isCall) {
                call(t.procedure, t.callArgs);
                continue;
            }
            // The match is a plain case-insensitive substring, so a longer name or a literal
            // containing kczl_req counts too.
            if (kQueueTable.indexIn(stmt) >= 0) touchesQueue = true;
            run.runRequestSql(t.sql, t.hiddenColumns, !t.oneOff);
        }
        current = nullptr;
        // Files are staged inside the transaction, so a staging failure fails the whole request;
        // they are published only after the commit.
        FileStore::Batch files(files_);
        for (const auto& f : req.files) {
            QString error;
            if (!files.stage(f.serverPath, f.content, &error)) throw RequestError(error.toStdString());
        }
        tx.commit();
        QString error;
        if (!files.publish(&error)) result.message = error;  // the batch stands; the reply says what is missing
    } catch (const std::bad_alloc&) {
        result.message = QString::fromUtf16(kOutOfMemory);
    } catch (const RefusedError& e) {
        result.message = QString::fromStdString(e.what());
        result.refused = current ? *current : QString();
    } catch (const RequestError& e) {
        result.message = QString::fromStdString(e.what());
    } catch (const std::exception& e) {
        // Everything else, SQLite and TranslateError texts included, is put in the database's
        // words, with the failing statement passed along for column qualifiers.
        result.message = databaseMessage(db.dialect(), QString::fromUtf8(e.what()), current ? *current : QString());
    }
    if (!result.message.isEmpty()) {
        // A failed request returns no recordsets, not even those of statements that ran before the
        // error.
        result.blocks.clear();
        if (catalogChanged) db.catalog().load(db.handle());
        return result;
    }
    // Recalculation runs only after a request without a message, outside the request's
    // transaction.
    if (touchesQueue) result.warning = recalculateStock(db);
    return result;
}

QString Executor::recalculateStock(Database& db) const {
    std::vector<data::Value> companies;
    {
        StmtHandle h;
        // If kczl_req cannot be read, the result is no recalculation and no warning.
        if (sqlite3_prepare_v2(db.handle(), "select distinct did from kczl_req", -1, &h.st, nullptr) != SQLITE_OK)
            return {};
        while (sqlite3_step(h.st) == SQLITE_ROW)
            companies.emplace_back(QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(h.st, 0))));
    }
    const std::vector<RequestParameter> none;
    const std::vector<data::Value> noValues;
    QString warning;
    for (const auto& company : companies) {
        try {
            // Each company gets its own transaction, so one failure stops only that company and
            // the loop goes on. The warning keeps the text of the last failure.
            TransactionGuard tx(db.handle());
            // With no parameters and no block list, any result sets the procedure produces are
            // encoded and counted but dropped.
            Run run(db, none, noValues, nullptr);
            procs_.stockRecalculation()(run, {company});
            tx.commit();
        } catch (const std::exception& e) {
            // The request itself has committed; a failed recalculation keeps the queue rows for the next one.
            warning = QStringLiteral("stock recalculation: ") + QString::fromUtf8(e.what());
        }
    }
    return warning;
}

}  // namespace central

// Runs one decoded request on one database: its statements in order inside ONE transaction, rolled back on
// the first error, whose text (in the database's words) becomes the reply message; one recordset per
// statement that yields rows; upload files stored all or nothing with the batch; the stock queue consumed
// after the commit.
#pragma once

#include "central/FileStore.h"
#include "central/Procedures.h"
#include "central/Store.h"
#include "platform/data/Value.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <vector>

namespace central {

// The reply when the server ran out of memory for a request (rolled back, the server goes on).
inline constexpr char16_t kOutOfMemory[] = u"服务器内存不足, 请求未执行";

struct RequestParameter {
    QString name;      // as in the SQL text, without ':'
    QString dataType;  // "ftString", "ftBlob", ...
    data::Value value;
};

struct RequestFile {
    QString serverPath;
    QByteArray content;
};

struct ExecRequest {
    QStringList sqlLines;
    QString procedureName;  // a stored-procedure component's procedure, when it has no SQL lines
    std::vector<RequestParameter> parameters;
    std::vector<QByteArray> blobs;  // in order of the blob-typed parameters
    std::vector<RequestFile> files;
};

struct ExecResult {
    QString message;  // empty on success
    std::vector<QByteArray> blocks;
    int statements = 0;
    QString warning;  // a failed stock recalculation after the commit (logged, not a reply error)
    QString refused;  // the client statement refused for reaching past its rights (logged)
};

// Blob data types: the parameters that take the blobs, in order.
bool isBlobType(const QString& dataType);

class Executor {
public:
    Executor(const ProcedureRegistry& procedures, const FileStore& files) : procs_(procedures), files_(files) {}
    ExecResult run(Database& db, const ExecRequest& req) const;
    // The largest reply: result sets beyond it end the request with an error.
    void setMaxReplyBytes(qint64 bytes) { maxReplyBytes_ = bytes; }
    // Rebuilds the stock of every company queued in kczl_req; the failure's text, empty when all went well.
    QString recalculateStock(Database& db) const;

private:
    qint64 maxReplyBytes_ = qint64{512} << 20;
    const ProcedureRegistry& procs_;
    const FileStore& files_;
};

}  // namespace central

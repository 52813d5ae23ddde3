// TWebDbTool: requests, reply checks, result loading and the diagnostic files of a failed request.
#include "server/uWebDbTool.h"

#include "platform/data/Rooms.h"
#include "platform/text/Gbk.h"
#include "platform/ui/MessageBoxes.h"
#include "platform/wire/Recordset.h"
#include "platform/wire/ReplyPacket.h"
#include "platform/wire/RequestPacket.h"
#include "platform/wire/ZlibEnvelope.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

// Function-local static that holds the folder given to SetWorkingFolder; an empty value makes
// WorkingFolder fall back to the application's folder.
QString& workingFolder() {
    static QString folder;
    return folder;
}

// Server text is read as GBK when it decodes cleanly. This serves both the server's messages in
// CheckReply and the plain GetMyIP reply.
QString textOf(QByteArrayView gbk) {
    if (auto s = text::tryFromGbk(gbk)) return *s;
    return QString::fromUtf8(gbk.data(), gbk.size());  // still readable in the box, bad bytes marked
}

// A diagnostic file must never hide the failure it records, so a write error is ignored. Two failures
// within one second get two files: the second one "_2", and so on.
void writeStampedFile(const QString& prefix, QByteArrayView bytes) {
    // The base name is WorkingFolder plus the prefix and the local time to the second, so "log_"
    // gives log_<yyyyMMdd_hhmmss>.
    const QString base = QDir(TWebDbTool::WorkingFolder())
                             .filePath(prefix + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd_hhmmss")));
    // The first try is base.txt, then base_2.txt up to base_999.txt. NewOnly makes open fail on an
    // existing name, so an earlier file is never overwritten; after 999 clashes nothing is
    // written.
    for (int n = 1; n < 1000; ++n) {
        QFile f(base + (n == 1 ? QString() : QStringLiteral("_%1").arg(n)) + QStringLiteral(".txt"));
        if (f.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
            f.write(bytes.data(), bytes.size());
            return;
        }
        if (!f.exists()) return;  // not a name clash: the folder cannot be written
    }
}

// Every upload is read fully into memory before the caller packs or sends anything, so one bad
// file aborts the whole upload with nothing posted. The caller has already checked that paths and
// names have the same length.
std::vector<wire::UploadFile> readUploads(const QStringList& paths, const QStringList& names) {
    std::vector<wire::UploadFile> files;
    for (qsizetype i = 0; i < paths.size(); ++i) {
        QFile f(paths[i]);
        if (!f.open(QIODevice::ReadOnly)) throw DbError(paths[i] + ": " + f.errorString());
        // The limit is checked before reading so an oversized file is never loaded, and it is
        // inclusive: 5242880 bytes pass, 5242881 throw.
        if (f.size() > TWebDbTool::kMaxUploadBytes) throw DbError(QString::fromUtf16(kUploadTooLarge));
        QByteArray content = f.readAll();
        if (f.error() != QFileDevice::NoError) throw DbError(paths[i] + ": " + f.errorString());
        // A file that grew since its size was taken is still held to the limit.
        if (content.size() > TWebDbTool::kMaxUploadBytes) throw DbError(QString::fromUtf16(kUploadTooLarge));
        files.push_back({text::toGbk(names[i]), std::move(content)});
    }
    return files;
}

}  // namespace

// The error box defaults to ui::ShowError. UpgradeHintHook has no default, so until it is set
// CheckReply simply returns for the outdated-client message.
std::function<void(const QString&)> TWebDbTool::ErrorBoxHook = [](const QString& text) { ui::ShowError(text); };
std::function<void()> TWebDbTool::UpgradeHintHook;

// For example, base "svc" with "do=opensql" gives "svc?do=opensql", and base "svc?x=1" gives
// "svc?x=1&do=opensql".
QString ComposeUrl(const QString& base, const QString& query) {
    return base + (base.contains(u'?') ? u'&' : u'?') + query;
}

QString TWebDbTool::WorkingFolder() {
    const QString& folder = workingFolder();
    return folder.isEmpty() ? QCoreApplication::applicationDirPath() : folder;
}

void TWebDbTool::SetWorkingFolder(const QString& folder) { workingFolder() = folder; }

void TWebDbTool::WriteReplyLog(QByteArrayView reply) { writeStampedFile(QStringLiteral("log_"), MaskReplySecrets(reply)); }

// The lines are joined with CRLF and written as GBK when every character fits; otherwise they are
// written as UTF-8, so the file is still produced.
void TWebDbTool::WriteSqlLog(const QStringList& sql) {
    const QString all = MaskSecrets(sql).join(QStringLiteral("\r\n"));
    const auto gbk = text::tryToGbk(all);
    writeStampedFile(QStringLiteral("sql_"), gbk ? *gbk : all.toUtf8());
}

// When the packet carries no message, that means success. The outdated-client text is matched as a
// substring anywhere in the message, and in that case the caller carries on as if the reply were
// good.
void TWebDbTool::CheckReply(QByteArrayView plain) {
    const std::optional<QByteArray> message = wire::ReplyMessage(plain);
    if (!message) return;
    const QString text = textOf(*message);
    if (text.contains(QString::fromUtf16(kExtinfoTooLarge))) {
        if (UpgradeHintHook) UpgradeHintHook();
        return;
    }
    throw DbError(text);
}

// The dataset is closed first, so a reply with no block N leaves it closed rather than holding
// older rows.
void TWebDbTool::LoadBlock(QByteArrayView plain, int N, data::DataSet& DataSet) {
    DataSet.Close();
    if (plain.isEmpty()) return;  // no reply kept (none yet, or the last request failed)
    if (const auto block = wire::ResultBlock(plain, N)) wire::LoadRecordset(*block, DataSet);
}

void TWebDbTool::UseKeptRooms(net::HttpClient& http) {
    http.roomSource = [](qint64 length) { return data::TakeFittingRoom(size_t(length)); };
}

// The buffer goes back to the shared pool for the next reply, and the caller's array is left
// empty, so SelectResult then loads nothing from it.
void TWebDbTool::GiveBackRoom(QByteArray& reply) {
    data::KeepRoom(std::move(reply));
    reply = QByteArray();
}

// Each request waits up to kReadTimeoutMs (300000 ms, five minutes), and reply bodies of known
// length come from the kept buffers.
TWebDbTool::TWebDbTool(const QString& Url) : url_(Url) {
    http_.setTimeoutMs(kReadTimeoutMs);
    UseKeptRooms(http_);
}

TWebDbTool::~TWebDbTool() { GiveBackRoom(reply_); }

void TWebDbTool::OpenSql(data::Query& DataSet) { Exchange(DataSet, QStringLiteral("opensql"), true); }
void TWebDbTool::OpenQuery(data::Query& DataSet) { Exchange(DataSet, QStringLiteral("openQuery"), true); }
void TWebDbTool::ExecSql(data::Query& Query) { Exchange(Query, QStringLiteral("ExecSql"), false); }
void TWebDbTool::ExecQuery(data::Query& Query) { Exchange(Query, QStringLiteral("ExecQuery"), false); }

// Packing runs before the try, so an encoding error escapes as it is: nothing is sent and no
// diagnostics are written. Inside the try every exception, including the server's own message from
// CheckReply, ends in Fail without text, which throws DbError(kNetworkFault).
void TWebDbTool::Exchange(data::Query& q, const QString& verb, bool open) {
    q.Close();
    request_ = wire::CompressEnvelope(wire::PackRequest(q, {}, open));
    const QString url = ComposeUrl(url_, "do=" + verb);
    // The previous reply is released before posting, so SelectResult can never read a reply from
    // an earlier request after this one fails.
    GiveBackRoom(reply_);
    try {
        Post(url, request_, reply_);
        reply_ = wire::UnpackEnvelope(std::move(reply_));
        CheckReply(reply_);
        if (open) LoadBlock(reply_, 1, q);
    } catch (...) {
        q.Close();
        Fail(reply_, &q.SQL);
    }
}

// The reply file is written before the reply is emptied, because the log needs those bytes.
void TWebDbTool::Fail(QByteArray& reply, const QStringList* sql, const QString& text) {
    WriteReplyLog(reply);
    if (sql) WriteSqlLog(*sql);
    reply.clear();  // a failed reply is never selected from
    throw DbError(text.isEmpty() ? QString::fromUtf16(kNetworkFault) : text);
}

// On an HTTP error the body the server sent is kept in into before the error is rethrown, so Fail
// can log it.
void TWebDbTool::Post(const QString& url, QByteArrayView body, QByteArray& into) {
    try {
        into = http_.post(url, body);
    } catch (const net::HttpError& e) {
        into = e.body();  // what the server answered, if anything
        throw;
    }
}

// Unlike Exchange, the steps sit in separate try blocks so each kind of failure maps to its own
// text. A count mismatch only shows the box and returns; nothing is thrown.
void TWebDbTool::ExecSqlWithFiles(data::Query& Query, const QStringList& Paths, const QStringList& Names) {
    if (Paths.size() != Names.size()) {
        if (ErrorBoxHook) ErrorBoxHook(QString::fromUtf16(kUploadCountMismatch));
        return;
    }
    // The files are read before Query is closed, so a file that cannot be read leaves the query
    // untouched.
    const std::vector<wire::UploadFile> files = readUploads(Paths, Names);
    Query.Close();
    request_ = wire::CompressEnvelope(wire::PackRequest(Query, files, false));
    const QString url = ComposeUrl(url_, QStringLiteral("do=execsql"));
    reply_.clear();
    try {
        Post(url, request_, reply_);
    } catch (...) {
        // Only a failed POST also writes the SQL file; later failures write the reply file alone.
        Fail(reply_, &Query.SQL);
    }
    try {
        reply_ = wire::UnpackEnvelope(std::move(reply_));
    } catch (const wire::BusyError& e) {
        Fail(reply_, nullptr, QString::fromUtf8(e.what()));
    } catch (...) {
        // Reading the raw bytes as a packet could take garbage for success; it is a failed request.
        Fail(reply_, nullptr);
    }
    // Only DecodeError is turned into kNetworkFault here. The server's DbError(message) passes to
    // the caller unchanged, and on success reply_ stays kept for SelectResult.
    try {
        CheckReply(reply_);
    } catch (const wire::DecodeError&) {
        Fail(reply_, nullptr);
    }
}

// The download goes through the request buffer, so the last reply stays there for SelectResult.
void TWebDbTool::GetFile(const QString& ServerPath, QByteArray& Stream) {
    Stream.clear();
    request_.clear();
    // ServerPath is appended as it stands, with no encoding.
    const QString url = ComposeUrl(url_, QStringLiteral("do=getfile")) + "&filename=" + ServerPath;
    try {
        Post(url, {}, request_);
        request_ = wire::UnpackEnvelope(std::move(request_));
        CheckReply(request_);
        Stream = wire::FileBytes(request_).toByteArray();
    } catch (...) {
        Stream.clear();
        Fail(request_, nullptr);
    }
    request_.clear();
}

QString TWebDbTool::GetMyIP() {
    // This is a GET without an envelope: the body is read directly as text, and HTTP errors are
    // not caught.
    return textOf(http_.get(ComposeUrl(url_, QStringLiteral("getMyIP=1"))));
}

// Before any request, or after a failure, reply_ is empty and the dataset just ends up closed.
// Exceptions other than DecodeError pass through unchanged.
void TWebDbTool::SelectResult(int N, data::DataSet& DataSet) {
    try {
        LoadBlock(reply_, N, DataSet);
    } catch (const wire::DecodeError&) {
        DataSet.Close();
        WriteReplyLog(reply_);
        throw DbError(QString::fromUtf16(kNetworkFault));
    }
}

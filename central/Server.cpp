// centrald's HTTP front: URL parsing, envelopes and packets, logging.
#include "central/Server.h"

#include "central/PackingLists.h"
#include "central/Results.h"
#include "central/ServerHttp.h"
#include "central/SqlScripts.h"
#include "central/StockRecalc.h"
#include "platform/text/Gbk.h"
#include "platform/wire/ReplyPacket.h"
#include "platform/wire/RequestPacket.h"
#include "platform/wire/ZlibEnvelope.h"

#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <memory>
#include <httplib.h>

namespace central {

namespace {

// Each database the server opens, with the dialect its statements are read in. The name is also
// the file ROOT/<name>.db, the db= key of a request and the prefix of its schema and seed scripts.
struct DbSpec {
    const char* name;
    DbDialect dialect;
};
constexpr DbSpec kDatabases[] = {
    {"mirovell", DbDialect::Oracle},
    {"esapp", DbDialect::SqlServer},
    {"dhpt", DbDialect::Oracle},
};

// Requests served on one connection before the server closes it. It is set high so that a client
// practically never pays for a new connection.
constexpr size_t kKeepAliveRequests = 100000;

// The do= values accepted, compared case-sensitively, so "ExecSql" and "execsql" are distinct
// verbs. Only "execsql" keeps uploaded files (see the POST handler). Any other value is answered
// with a message inside an ordinary reply, not an HTTP error.
const char* kVerbs[] = {"opensql", "openQuery", "ExecSql", "ExecQuery", "execsql", "getfile"};

// A linear search of the built-in scripts by exact path. An unknown path gives an empty string,
// which scripts() drops.
QString script(const QString& path) {
    for (const auto& s : sqlScripts())
        if (path == QLatin1String(s.path)) return QString::fromUtf8(s.text);
    return {};
}

// "<folder>/<prefix>.sql" first, then every "<folder>/<prefix>_<area>.sql" in name order: each area of the
// client keeps its tables and rows in a file of its own.
QStringList scripts(const QString& folder, const QString& prefix) {
    // Example: folder "seed" and prefix "esapp" collect "seed/esapp_a.sql" and "seed/esapp_b.sql",
    // sorted, then put "seed/esapp.sql" in front. The trailing '_' in head keeps prefix "esapp"
    // from also picking up a script such as "seed/esappx.sql".
    QStringList paths;
    const QString head = folder + u'/' + prefix + u'_';
    for (const auto& s : sqlScripts()) {
        const QString path = QLatin1String(s.path);
        if (path.startsWith(head) && path.endsWith(QLatin1String(".sql"))) paths << path;
    }
    paths.sort();
    // The base file is prepended after sorting so it always runs first. If it does not exist,
    // script() returns empty and the text is skipped below.
    paths.prepend(folder + u'/' + prefix + QStringLiteral(".sql"));
    QStringList texts;
    for (const QString& path : paths) {
        const QString text = script(path);
        if (!text.isEmpty()) texts << text;
    }
    return texts;
}

// -1 marks a character that is not a hex digit. percentDecode then keeps the '%' literally.
int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// %XX escapes decoded; everything else (raw GBK bytes, backslashes, '+') kept as sent.
QByteArray percentDecode(const std::string& s) {
    QByteArray out;
    out.reserve(qsizetype(s.size()));
    for (size_t i = 0; i < s.size(); ++i) {
        // Both following characters must exist and be hex digits. "a%41%" becomes "aA%": the
        // trailing '%' has no two characters after it, and "%zz" would stay as sent.
        if (s[i] == '%' && i + 2 < s.size() && hexValue(s[i + 1]) >= 0 && hexValue(s[i + 2]) >= 0) {
            // "%D6" gives 13*16+6 = 214, the single byte 0xD6, as a GBK lead byte would arrive.
            out += char(hexValue(s[i + 1]) * 16 + hexValue(s[i + 2]));
            i += 2;
        } else {
            out += s[i];
        }
    }
    return out;
}

// The query of the raw request target. The client composes it without encoding: "filename" is the last key
// and its value runs to the end, whatever it holds.
struct Query {
    // A key given twice keeps its last value, because each pair overwrites the map entry.
    std::map<std::string, QByteArray> keys;
    bool has(const char* k) const { return keys.count(k) != 0; }
    QByteArray get(const char* k) const {
        auto it = keys.find(k);
        return it == keys.end() ? QByteArray() : it->second;
    }
};

Query parseQuery(const httplib::Request& req) {
    Query q;
    // The raw target keeps the query exactly as the client sent it. Without a '?', httplib's own
    // parsed params are used instead.
    std::string target = req.target.empty() ? req.path : req.target;
    const size_t qm = target.find('?');
    if (qm == std::string::npos) {
        for (const auto& [k, v] : req.params) q.keys[k] = QByteArray::fromStdString(v);
        return q;
    }
    std::string rest = target.substr(qm + 1);
    while (!rest.empty()) {
        // rfind(…, 0) == 0 is a prefix test. Once a pair starts with "filename=", the rest of the
        // target is its value, '&' and '=' included. "db=x&filename=a&b.txt" yields filename
        // "a&b.txt".
        if (rest.rfind("filename=", 0) == 0) {
            q.keys["filename"] = percentDecode(rest.substr(9));
            break;
        }
        const size_t amp = rest.find('&');
        const std::string pair = rest.substr(0, amp);
        const size_t eq = pair.find('=');
        // A pair without '=' is stored with an empty value, so has("getMyIP") sees "getMyIP"
        // alone. Keys themselves are not percent-decoded.
        q.keys[pair.substr(0, eq)] = eq == std::string::npos ? QByteArray() : percentDecode(pair.substr(eq + 1));
        if (amp == std::string::npos) break;
        rest = rest.substr(amp + 1);
    }
    return q;
}

// A reply body kept alive until the socket has taken it.
struct Reply {
    QByteArray message;
    QByteArray file;
    // Filled by wire::ReplyPieces. The views in pieces point into message, file, lengths and
    // blocks, so these must live in the same Reply for as long as pieces is emitted.
    QByteArray lengths;
    std::vector<QByteArray> blocks;
    std::vector<QByteArrayView> pieces;

    // Each block goes back to keepResultRoom once the reply is done with it, so the next big
    // result can be written into its memory.
    ~Reply() {
        for (QByteArray& b : blocks) keepResultRoom(std::move(b));
    }

    // The envelope through a small buffer: few system calls, no copy of the whole body.
    bool send(httplib::DataSink& sink) const {
        // Pieces are appended to one buffer of up to kFlushAt bytes. A piece that would overflow
        // it forces a flush first. A piece of at least kFlushAt then goes to the sink without a
        // copy. Example: 10 KiB buffered and a 300 KiB block arrives; the 10 KiB are written, then
        // the 300 KiB block directly. A failed write returns false, which stops the emission.
        std::string buffer;
        buffer.reserve(kFlushAt);
        auto flush = [&] {
            const bool ok = buffer.empty() || sink.write(buffer.data(), buffer.size());
            buffer.clear();
            return ok;
        };
        return wire::EmitStoredEnvelope(pieces, [&](const char* p, size_t n) {
                   if (buffer.size() + n > kFlushAt && !flush()) return false;
                   if (n >= kFlushAt) return sink.write(p, n);
                   buffer.append(p, n);
                   return true;
               }) && flush();
    }
    // 256 KiB. This is also the size up to which a whole reply is built directly in the response
    // body.
    static constexpr size_t kFlushAt = size_t{1} << 18;
};

// Falls back to UTF-8 when the message holds characters GBK cannot encode, so a message is never
// lost.
QByteArray gbkMessage(const QString& message) {
    if (auto b = text::tryToGbk(message)) return *b;
    return message.toUtf8();
}

// The inflated length an envelope claims, refused above the limit before anything is inflated.
void checkClaimedLength(const std::string& body, qint64 limit) {
    if (body.size() < 8) return;  // the envelope reader reports the truncation
    quint64 bits = 0;
    // The first eight bytes are read as a little-endian 64-bit length: the loop runs from byte 7
    // down, so body[0] ends up lowest. Bytes 00 01 00 00 00 00 00 00 claim 256.
    for (int i = 7; i >= 0; --i) bits = bits << 8 | quint64(uint8_t(body[size_t(i)]));
    const qint64 claimed = qint64(bits);  // a negative one is the reader's to report
    if (claimed > limit)
        throw std::runtime_error(QStringLiteral("请求数据解压失败: 解压后 %1 字节, 超过服务器上限 %2 字节")
                                     .arg(claimed)
                                     .arg(limit)
                                     .toStdString());
}

// The decoded request's parts moved over, not copied.
ExecRequest toExecRequest(wire::DecodedRequest&& d) {
    // Every part is moved out, which leaves d empty. File names arrive in GBK and are converted
    // here.
    ExecRequest r;
    r.sqlLines = std::move(d.component.SQL);
    r.procedureName = std::move(d.component.ProcedureName);
    r.parameters.reserve(d.component.Parameters.size());
    for (auto& p : d.component.Parameters)
        r.parameters.push_back({std::move(p.Name), std::move(p.DataType), std::move(p.ParamValue)});
    r.blobs = std::move(d.blobs);
    for (auto& f : d.files) r.files.push_back({text::fromGbk(f.name), std::move(f.content)});
    return r;
}

// The demo file store (import templates and the like): written once, when the demo databases are made.
// "D/a/b.xlsx" is the server path "D:\a\b.xlsx"; a path without a drive letter stays as it is.
void seedDemoFiles(const FileStore& files) {
    // All files are staged first and published only after every one has staged. The first failing
    // file throws with its path.
    FileStore::Batch batch(files);
    QString error;
    for (const SeedFile& f : seedFiles()) {
        QString path = QString::fromUtf8(f.path);
        // "D/a/b.xlsx" passes the test (size > 2, '/' second, letter first) and becomes "D:" + "\"
        // + "a\b.xlsx". A path such as "files/x" has 'i' second and is kept.
        if (path.size() > 2 && path[1] == u'/' && path[0].isLetter())
            path = path.left(1) + QStringLiteral(":\\") + path.mid(2).replace(u'/', u'\\');
        if (!batch.stage(path, QByteArray(reinterpret_cast<const char*>(f.bytes), qsizetype(f.size)), &error))
            throw std::runtime_error("demo file " + path.toStdString() + ": " + error.toStdString());
    }
    if (!batch.publish(&error)) throw std::runtime_error("demo files: " + error.toStdString());
}

}  // namespace

// executor_ is constructed from procs_ and files_. Members are initialised in declaration order,
// so both must stay declared before executor_ in Server.
Server::Server(ServerOptions options)
    : options_(std::move(options)),
      procs_(ProcedureRegistry::withBuiltins()),
      files_(options_.root + QStringLiteral("/files")),
      executor_(procs_, files_) {
    // The clock is set before any Database is made, since every Database is given clock_.
    clock_.set(options_.clockStart, options_.clockMode);
    procs_.setStockRecalculation(rebuildStock);
    executor_.setMaxReplyBytes(options_.maxReplyBytes);
    QDir dir;
    // The empty suffix creates ROOT itself. Any directory that cannot be made aborts construction.
    for (const QString& sub : {QString(), QStringLiteral("/files"), QStringLiteral("/upgrade")})
        if (!dir.mkpath(options_.root + sub))
            throw std::runtime_error("cannot create " + (options_.root + sub).toStdString());
    for (const auto& entry : kDatabases) {
        const QString name = QString::fromLatin1(entry.name);
        // Demo seeds come after the base seeds of the same database and are added only in demo
        // mode. The schema scripts are joined into one text.
        QStringList seeds = scripts(QStringLiteral("seed"), name);
        if (options_.demo) seeds << scripts(QStringLiteral("seed"), QStringLiteral("demo_") + name);
        dbs_[name] = std::make_unique<Database>(name, entry.dialect, options_.root + u'/' + name + QStringLiteral(".db"),
                                                scripts(QStringLiteral("schema"), name).join(u'\n'), seeds, clock_);
        // The demo stock comes from its documents: the seed queues its companies.
        if (dbs_[name]->created()) executor_.recalculateStock(*dbs_[name]);
    }
    // Demo files are written only when mirovell was created now, so an existing file store is not
    // rewritten on restart.
    if (options_.demo && dbs_[QStringLiteral("mirovell")]->created()) seedDemoFiles(files_);
    // Runs at every construction, reading esapp and mirovell, which kDatabases always provides. A
    // non-empty return is an error and aborts construction.
    const QString lists = FillPackingLists(*dbs_[QStringLiteral("esapp")], *dbs_[QStringLiteral("mirovell")]);
    if (!lists.isEmpty()) throw std::runtime_error(lists.toStdString());
}

Server::~Server() { stop(); }

// find rather than operator[], so an unknown name from a request adds no entry to dbs_.
Database* Server::database(const QString& name) {
    auto it = dbs_.find(name);
    return it == dbs_.end() ? nullptr : it->second.get();
}

// A line goes to the callback when one is given. Otherwise it goes to the request log while
// serving, and to standard error before start() or after stop().
void Server::logLine(const QString& db, const QString& verb, int statements, qint64 ms, const QString& error) {
    // By hand: QDateTime's formatting goes through the locale, a few times the cost of the rest of the line.
    const QDateTime now = clock_.now();
    const QDate d = now.date();
    const QTime t = now.time();
    char stamp[32];
    // Fixed width "YYYY-MM-DD hh:mm:ss.mmm " is 24 characters, which fits the 32-byte buffer.
    std::snprintf(stamp, sizeof stamp, "%04d-%02d-%02d %02d:%02d:%02d.%03d ", d.year(), d.month(), d.day(), t.hour(),
                  t.minute(), t.second(), t.msec());
    std::string line = stamp;
    line += db.isEmpty() ? std::string("-") : db.toStdString();
    line += ' ';
    line += verb.isEmpty() ? std::string("-") : verb.toStdString();
    line += ' ' + std::to_string(statements) + ' ' + std::to_string(ms) + "ms";
    // Newlines become spaces so each request stays one log line.
    if (!error.isEmpty()) line += " error: " + QString(error).replace(u'\n', u' ').toStdString();
    if (options_.log)
        options_.log(QString::fromStdString(line));
    else if (requestLog_)
        requestLog_->add(line);
    else
        std::fprintf(stderr, "%s\n", line.c_str());
}

void Server::routes() {
    http_->Post("/ro", [this](const httplib::Request& req, httplib::Response& res) {
        QElapsedTimer timer;
        timer.start();
        const Query q = parseQuery(req);
        const QString dbName = QString::fromUtf8(q.get("db"));
        const QString verb = QString::fromUtf8(q.get("do"));
        ExecResult result;
        QByteArray fileBytes;
        bool isGetFile = false;
        try {
            Database* db = database(dbName);
            bool knownVerb = false;
            for (const char* v : kVerbs) knownVerb = knownVerb || verb == QLatin1String(v);
            // These checks produce a message inside a normal reply. The client reads errors from
            // the reply, not from an HTTP status.
            if (!db) {
                result.message = QStringLiteral("未知的数据库: ") + dbName;
            } else if (!knownVerb) {
                result.message = QStringLiteral("未知的操作: ") + verb;
            } else if (verb == QLatin1String("getfile")) {
                isGetFile = true;
                // A name that is not valid GBK, or is empty, is refused before the store is asked.
                const auto name = text::tryFromGbk(q.get("filename"));
                if (!name || name->isEmpty()) {
                    result.message = QStringLiteral("文件名无效");
                } else if (auto bytes = files_.read(*name, &result.message)) {
                    fileBytes = *bytes;
                }
            } else {
                // The claimed inflated length is checked before decompression, so an oversized
                // claim costs no inflating.
                checkClaimedLength(req.body, options_.maxPlainBytes);
                QByteArray plain;
                try {
                    plain = wire::DecompressEnvelope(QByteArrayView(req.body.data(), qsizetype(req.body.size())));
                } catch (const std::exception& e) {
                    // The prefixes tell the client which stage failed: inflating or unpacking.
                    throw std::runtime_error(std::string("请求数据解压失败: ") + e.what());
                }
                wire::DecodedRequest decoded;
                try {
                    decoded = wire::UnpackRequest(plain);
                } catch (const std::exception& e) {
                    throw std::runtime_error(std::string("请求包格式错误: ") + e.what());
                }
                ExecRequest er = toExecRequest(std::move(decoded));
                // Uploaded files are kept only for "execsql"; every other verb runs without them.
                if (verb != QLatin1String("execsql") && !er.files.empty()) er.files.clear();
                result = executor_.run(*db, er);
                // After successful esapp statements that touch packing lists, the lists are
                // refilled. A failure there is reported as a warning, and the statements' result
                // still goes back.
                if (result.message.isEmpty() && db->name() == QLatin1String("esapp") && TouchesPackingLists(er))
                    result.warning = FillPackingLists(*db, *database(QStringLiteral("mirovell")));
            }
        } catch (const std::bad_alloc&) {
            result.message = QString::fromUtf16(kOutOfMemory);
            result.blocks.clear();
        } catch (const std::exception& e) {
            result.message = QString::fromUtf8(e.what());
            result.blocks.clear();
        }
        // Replies travel as stored zlib blocks: on loopback, deflating and inflating them would cost more
        // than the bytes they save, and any zlib stream is a valid envelope. The body goes to the socket
        // straight from the result blocks.
        auto reply = std::make_shared<Reply>();
        reply->message = result.message.isEmpty() ? QByteArray() : gbkMessage(result.message);
        try {
            // A failed getfile takes the else branch and its result.blocks is empty, so the reply
            // carries only the message.
            if (isGetFile && result.message.isEmpty()) {
                reply->file = wire::WriteFileReply(reply->message, fileBytes);
                reply->pieces = {reply->file};
            } else {
                reply->blocks = std::move(result.blocks);
                reply->pieces = wire::ReplyPieces(reply->message, reply->blocks, &reply->lengths);
            }
        } catch (const std::exception& e) {
            result.message = QString::fromUtf8(e.what());
            reply->message = gbkMessage(result.message);
            reply->blocks.clear();
            reply->pieces = wire::ReplyPieces(reply->message, {}, &reply->lengths);
        }
        int64_t plain = 0;
        for (const auto& p : reply->pieces) plain += p.size();
        // A reply whose stored envelope fits kFlushAt is written straight into res.body. Reply is
        // then released at the end of the handler, returning its blocks. A larger one is streamed
        // by the content provider, whose captured shared_ptr keeps Reply alive until the socket
        // has taken it.
        if (wire::StoredEnvelopeSize(plain) <= int64_t(Reply::kFlushAt)) {
            // Straight into the response's body: no envelope buffer to copy from.
            res.body.reserve(size_t(wire::StoredEnvelopeSize(plain)));
            wire::EmitStoredEnvelope(reply->pieces, [&res](const char* p, size_t n) {
                res.body.append(p, n);
                return true;
            });
            res.set_header("Content-Type", "application/octet-stream");
        } else {
            // The provider ignores offset and length and writes the whole envelope in one call.
            res.set_content_provider(size_t(wire::StoredEnvelopeSize(plain)), "application/octet-stream",
                                     [reply](size_t, size_t, httplib::DataSink& sink) { return reply->send(sink); });
        }
        // The log note combines error, warning and refused statement. An empty note logs a
        // success.
        QString note = result.message;
        if (!result.warning.isEmpty()) note += (note.isEmpty() ? QString() : QStringLiteral("; ")) + result.warning;
        if (!result.refused.isEmpty()) note += QStringLiteral(" statement: ") + result.refused;
        logLine(dbName, verb, result.statements, timer.elapsed(), note);
    });
    http_->Get("/ro", [this](const httplib::Request& req, httplib::Response& res) {
        const Query q = parseQuery(req);
        // Only the presence of the key counts; its value is ignored. Any other GET to /ro gets
        // 400.
        if (q.has("getMyIP")) {
            res.set_content(req.remote_addr, "text/plain");
            logLine(QString::fromUtf8(q.get("db")), QStringLiteral("getMyIP"), 0, 0, {});
            return;
        }
        res.status = 400;
        res.set_content("unknown request", "text/plain");
    });
    http_->Get(R"(/upgrade/(.+))", [this](const httplib::Request& req, httplib::Response& res) {
        const QString name = QString::fromUtf8(percentDecode(req.matches[1].str()));
        const QString base = QDir(options_.root + QStringLiteral("/upgrade")).absolutePath();
        // Refused: backslashes, a leading '/', ".." segments and empty segments (as in "a//b" or a
        // trailing '/').
        bool refused = name.contains(u'\\') || name.startsWith(u'/');
        for (const QString& part : name.split(u'/')) refused = refused || part == u".." || part.isEmpty();
        QString path = base;
        // Each prefix of the path is checked for a symbolic link, so a link inside the upgrade
        // folder cannot lead outside it.
        if (!refused)
            for (const QString& part : name.split(u'/')) {
                path += u'/' + part;
                refused = refused || QFileInfo(path).isSymLink();
            }
        QFile f(path);
        // Every refusal and every missing or unreadable file gets the same 404 answer.
        if (refused || !QFileInfo(path).isFile() || !f.open(QIODevice::ReadOnly)) {
            res.status = 404;
            res.set_content("not found", "text/plain");
            logLine({}, QStringLiteral("upgrade"), 0, 0, QStringLiteral("not found: ") + name);
            return;
        }
        const QByteArray bytes = f.readAll();
        res.set_content(bytes.constData(), size_t(bytes.size()), "application/octet-stream");
        logLine({}, QStringLiteral("upgrade"), 0, 0, {});
    });
}

// The HTTP front with its limits and routes; not yet bound.
void Server::makeHttp() {
    // A negative maxRequestBytes is clamped to 0 rather than wrapping to a huge size_t.
    http_ = std::make_unique<GuardedHttpServer>(HttpLimits{size_t(std::max<qint64>(0, options_.maxRequestBytes)),
                                                           options_.requestDeadlineMs, options_.maxWorkers});
    // Seconds that an idle keep-alive connection is held.
    http_->set_keep_alive_timeout(2);
    // The library's default closes a connection after 5 requests: every fifth would pay a new connection.
    http_->set_keep_alive_max_count(kKeepAliveRequests);
    http_->set_tcp_nodelay(true);  // small replies must not wait for delayed ACKs
    // SO_REUSEADDR alone: a restart may bind beside connections in TIME_WAIT, but a second server may not
    // share the port (SO_REUSEPORT would split the requests between two servers with different data).
    http_->set_socket_options([](socket_t sock) {
        int yes = 1;
        setsockopt(sock, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    });
    // Routes are registered after the limits, on the not-yet-bound server.
    routes();
}

std::string Server::serveBytes(const std::string& in) {
    // Built on first use and shared with start(), so the same routes serve both.
    if (!http_) makeHttp();
    return static_cast<GuardedHttpServer&>(*http_).serveBytes(in);
}

void Server::start() {
    // A second start() while serving does nothing.
    if (thread_.joinable()) return;
    if (!http_) makeHttp();
    const std::string host = options_.listen.toStdString();
    // errno is cleared so the EADDRINUSE test reads this bind's failure, not an older one.
    errno = 0;
    if (options_.port == 0) {
        // Port 0 asks the system for a free port; the chosen one is returned and kept in port_.
        port_ = http_->bind_to_any_port(host);
        if (port_ <= 0) {
            // http_ is dropped on failure so a later start() builds a fresh server.
            http_.reset();
            throw std::runtime_error("cannot bind " + host);
        }
    } else {
        if (!http_->bind_to_port(host, options_.port)) {
            const bool inUse = errno == EADDRINUSE;
            http_.reset();
            const std::string where = host + ":" + std::to_string(options_.port);
            throw std::runtime_error(inUse ? "port " + where + " is already in use (another centrald or program listens there)"
                                           : "cannot bind " + where);
        }
        port_ = options_.port;
    }
    // The request log exists only while serving and only without a log callback.
    if (!options_.log) requestLog_ = std::make_unique<RequestLog>();
    thread_ = std::thread([this] { http_->listen_after_bind(); });
    // stop() before the loop runs would be lost: return only once it serves.
    while (!http_->is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

void Server::stop() {
    // Returns early when never started or already stopped, so a second call, including the
    // destructor's, does nothing.
    if (!http_) return;
    http_->stop();
    // The thread is joined before http_ is destroyed, because the thread runs inside it.
    if (thread_.joinable()) thread_.join();
    http_.reset();
    requestLog_.reset();  // writes the last lines
}

}  // namespace central

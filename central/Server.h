// centrald: the stand-in central server. HTTP endpoints per database speaking the client's wire format,
// SQLite databases made from the schema and seed scripts, the file store and the upgrade folder.
//
//   POST /ro?db=NAME&do=VERB    opensql, openQuery, ExecSql, ExecQuery, execsql, getfile (&filename=PATH)
//   GET  /ro?...getMyIP=1       the peer address as plain text
//   GET  /upgrade/<file>        a file of ROOT/upgrade
#pragma once

#include "central/Clock.h"
#include "central/Executor.h"
#include "central/FileStore.h"
#include "central/Procedures.h"
#include "central/RequestLog.h"
#include "central/Store.h"

#include <QString>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <thread>

namespace httplib {
class Server;
}

namespace central {

struct ServerOptions {
    QString root;                                      // ROOT: the databases, files/ and upgrade/
    QString listen = QStringLiteral("127.0.0.1");
    int port = 8899;                                   // 0: any free port (see Server::port())
    bool demo = false;                                 // a database created now also gets its demo rows
    QDateTime clockStart;                              // where the server's clock starts; invalid: machine time
    Clock::Mode clockMode = Clock::Mode::Running;
    std::function<void(const QString&)> log;           // one line per request; default: standard error
    // Limits of one request, well above the client's largest (5 MiB uploads, 2,000-line imports).
    qint64 maxRequestBytes = qint64{64} << 20;        // body; larger is refused with 413 before it is read
    qint64 maxPlainBytes = qint64{256} << 20;         // the request envelope's inflated length
    qint64 maxReplyBytes = qint64{512} << 20;         // the reply's plain body
    int requestDeadlineMs = 60000;                    // to receive one request whole
    int maxWorkers = 256;                             // connections served at once
};

class Server {
public:
    // Creates ROOT, ROOT/files, ROOT/upgrade and the databases that do not exist yet. Throws
    // std::runtime_error when any of them cannot be made.
    explicit Server(ServerOptions options);
    ~Server();  // stops
    Server(const Server&) = delete;
    Server& operator=(const Server&) = delete;

    // Binds and serves on background threads; throws std::runtime_error when the address cannot be bound.
    void start();
    // Stops serving and waits for the running requests; safe to call twice.
    void stop();
    int port() const { return port_; }
    // One connection's raw bytes through the same parsing, limits and routes as a socket; the replies as
    // written. Needs no start().
    std::string serveBytes(const std::string& in);

    Database* database(const QString& name);  // "mirovell", "esapp", "dhpt"; nullptr otherwise
    ProcedureRegistry& procedures() { return procs_; }  // register before start()
    const FileStore& files() const { return files_; }
    const QString& root() const { return options_.root; }
    // The one clock of every database and procedure; tests may move it while the server runs.
    Clock& clock() { return clock_; }

private:
    void makeHttp();
    void routes();
    void logLine(const QString& db, const QString& verb, int statements, qint64 ms, const QString& error);
    ServerOptions options_;
    Clock clock_;
    std::map<QString, std::unique_ptr<Database>> dbs_;
    ProcedureRegistry procs_;
    FileStore files_;
    Executor executor_;
    std::unique_ptr<RequestLog> requestLog_;  // while serving, when no log callback is given
    std::unique_ptr<httplib::Server> http_;
    std::thread thread_;
    int port_ = 0;
};

}  // namespace central

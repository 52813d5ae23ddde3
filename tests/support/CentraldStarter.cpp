// In-process centrald for tests.
#include "tests/support/CentraldStarter.h"

#include <sqlite3.h>
#include <stdexcept>

namespace testsupport {

// Delegates with default Options: demo data, the machine's clock running, and no adjust step.
CentraldInstance::CentraldInstance() : CentraldInstance(Options{}) {}

CentraldInstance::CentraldInstance(Options options) {
    // dir_ is created during member initialisation, so a failure throws before any server exists.
    if (!dir_.isValid()) throw std::runtime_error("cannot create a temporary root folder");
    central::ServerOptions o;
    o.root = dir_.path();
    // Port 0 lets the server choose a free port; port() reads the actual one from the server.
    o.port = 0;
    o.demo = options.demo;
    o.clockStart = options.clock;
    o.clockMode = options.clockMode;
    // Lines are appended under logMutex_, the same lock that logLines takes, so the server and the
    // test never touch log_ at the same time.
    o.log = [this](const QString& line) {
        std::lock_guard lock(logMutex_);
        log_ << line;
    };
    // adjust runs after every value above is set, so it can override any of them.
    if (options.adjust) options.adjust(o);
    server_ = std::make_unique<central::Server>(o);
    server_->start();
}

// dir_ is declared before server_, so the server is destroyed before the root folder is removed.
CentraldInstance::~CentraldInstance() { server_->stop(); }

QString CentraldInstance::baseUrl(const QString& db) const {
    return QStringLiteral("http://127.0.0.1:%1/ro?db=%2").arg(port()).arg(db);
}

QString CentraldInstance::upgradeUrl() const { return QStringLiteral("http://127.0.0.1:%1/upgrade").arg(port()); }

namespace {

central::Database& databaseOf(central::Server& s, const QString& db) {
    central::Database* d = s.database(db);
    if (!d) throw std::runtime_error("no database " + db.toStdString());
    return *d;
}

}  // namespace

void CentraldInstance::exec(const QString& db, const QString& sqliteSql) {
    central::Database& d = databaseOf(*server_, db);
    // The database's own mutex keeps this direct access from interleaving with the server's use of
    // the handle.
    std::lock_guard lock(d.mutex());
    central::execSqlite(d.handle(), sqliteSql);
}

QString CentraldInstance::scalar(const QString& db, const QString& sqliteSql) {
    central::Database& d = databaseOf(*server_, db);
    std::lock_guard lock(d.mutex());
    sqlite3_stmt* st = nullptr;
    // A null tail pointer means only the first statement of sqliteSql is prepared.
    if (sqlite3_prepare_v2(d.handle(), sqliteSql.toUtf8().constData(), -1, &st, nullptr) != SQLITE_OK)
        throw std::runtime_error(sqlite3_errmsg(d.handle()));
    QString out;
    // The statement is stepped once, so only the first row is read.
    const int rc = sqlite3_step(st);
    if (rc == SQLITE_ROW && sqlite3_column_type(st, 0) != SQLITE_NULL)
        out = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
    // The message is copied before the statement is finalized.
    const std::string err = sqlite3_errmsg(d.handle());
    sqlite3_finalize(st);
    // SQLITE_DONE, meaning no row, returns ""; any other code throws, after the statement is
    // already finalized.
    if (rc != SQLITE_ROW && rc != SQLITE_DONE) throw std::runtime_error(err);
    return out;
}

QStringList CentraldInstance::logLines() const {
    std::lock_guard lock(logMutex_);
    // Returns a copy made under the lock.
    return log_;
}

}  // namespace testsupport

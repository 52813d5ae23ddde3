// An in-process centrald for tests: a fresh root folder, a free loopback port, demo data on request.
// The server runs until the instance is destroyed; the root folder goes with it.
#pragma once

#include "central/Server.h"

#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <functional>
#include <memory>
#include <mutex>

namespace testsupport {

class CentraldInstance {
public:
    struct Options {
        bool demo = true;  // the demo companies, operators, products and stock (seed/demo_*.sql)
        QDateTime clock;   // where the server's clock starts; invalid: the machine's time
        central::Clock::Mode clockMode = central::Clock::Mode::Running;
        std::function<void(central::ServerOptions&)> adjust;  // limits and the like, before the start
    };
    // Starts the server; throws std::runtime_error when it cannot (a test then fails, it never skips).
    CentraldInstance();
    explicit CentraldInstance(Options options);
    ~CentraldInstance();
    CentraldInstance(const CentraldInstance&) = delete;
    CentraldInstance& operator=(const CentraldInstance&) = delete;

    int port() const { return server_->port(); }
    QString root() const { return dir_.path(); }
    // "http://127.0.0.1:<port>/ro?db=<db>", the form of the client's DbUrl, EsappUrl, DhptUrl.
    QString baseUrl(const QString& db = QStringLiteral("mirovell")) const;
    // "http://127.0.0.1:<port>/upgrade", the client's UpgradeUrl (files under root()/upgrade).
    QString upgradeUrl() const;
    central::Server& server() { return *server_; }

    // Direct SQLite access to a database, bypassing HTTP and the adapter, to arrange or check data.
    // exec runs SQLite statements; scalar gives the first column of the first row as text ("" for none or
    // NULL). Both throw std::runtime_error with SQLite's message.
    void exec(const QString& db, const QString& sqliteSql);
    QString scalar(const QString& db, const QString& sqliteSql);

    // The request log lines written so far, oldest first.
    QStringList logLines() const;

private:
    QTemporaryDir dir_;
    std::unique_ptr<central::Server> server_;
    mutable std::mutex logMutex_;
    QStringList log_;
};

}  // namespace testsupport

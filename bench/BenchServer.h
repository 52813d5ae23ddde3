// A centrald of a benchmark program in a temporary root, with a second SQLite connection to its main database
// for the SQLite-alone side of a ratio (the adapter's functions registered on it, its clock fixed at Now).
#pragma once

#include "central/Server.h"
#include "central/sql/SqlAdapter.h"

#include <QTemporaryDir>
#include <functional>
#include <memory>
#include <sqlite3.h>

struct BenchServer {
    QTemporaryDir dir;
    std::unique_ptr<central::Server> server;
    sqlite3* direct = nullptr;

    // Fill runs on the main database before the server starts.
    BenchServer(bool Demo, const QDateTime& Now, const std::function<void(central::Database&)>& Fill) {
        central::ServerOptions o;
        o.root = dir.path();
        o.port = 0;
        o.demo = Demo;
        o.log = [](const QString&) {};
        server = std::make_unique<central::Server>(o);
        Fill(*server->database("mirovell"));
        server->start();
        sqlite3_open((dir.path() + "/mirovell.db").toUtf8().constData(), &direct);
        sqladapter::registerFunctions(direct, sqladapter::Dialect::Oracle, [Now] { return Now; });
    }
    ~BenchServer() {
        sqlite3_close(direct);
        server->stop();
    }
    BenchServer(const BenchServer&) = delete;
    BenchServer& operator=(const BenchServer&) = delete;
    QString url() const { return QStringLiteral("http://127.0.0.1:%1/ro?db=mirovell").arg(server->port()); }
};

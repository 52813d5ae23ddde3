// centrald with demo data in a temporary folder, and a second plain SQLite connection to its mirovell
// database for the "SQLite alone" side of a ratio.
#pragma once

#include "central/Server.h"
#include "central/sql/SqlAdapter.h"

#include <QDateTime>
#include <QTemporaryDir>
#include <memory>
#include <sqlite3.h>

struct CentraldFixture {
    QTemporaryDir dir;
    std::unique_ptr<central::Server> server;
    sqlite3* direct = nullptr;

    // The databases are made; the caller adds its rows through mirovell() before start().
    CentraldFixture() {
        central::ServerOptions o;
        o.root = dir.path();
        o.port = 0;
        o.demo = true;
        o.log = [](const QString&) {};
        server = std::make_unique<central::Server>(o);
    }
    ~CentraldFixture() {
        if (direct) sqlite3_close(direct);
        server->stop();
    }
    central::Database* mirovell() { return server->database("mirovell"); }
    // Listens on a free loopback port and opens the plain connection, with the adapter's functions. The
    // length triggers' check passes everything there: SQLite alone is spared centrald's length test.
    void start() {
        server->start();
        sqlite3_open((dir.path() + "/mirovell.db").toUtf8().constData(), &direct);
        sqladapter::registerFunctions(direct, sqladapter::Dialect::Oracle,
                                      [] { return QDateTime(QDate(2024, 3, 15), QTime(10, 30)); });
        sqlite3_create_function_v2(
            direct, "ora_check_length", -1, SQLITE_UTF8, nullptr,
            [](sqlite3_context* c, int, sqlite3_value**) { sqlite3_result_null(c); }, nullptr, nullptr, nullptr);
    }
    QString url() const { return QStringLiteral("http://127.0.0.1:%1/ro?db=mirovell").arg(server->port()); }
};

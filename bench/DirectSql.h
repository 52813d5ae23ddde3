// One statement on a plain SQLite connection, every column of every row read: the "SQLite alone" side of a
// ratio. The rows read, or -1 (with the statement and SQLite's message on stderr) when it fails.
#pragma once

#include <QByteArray>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <sqlite3.h>

inline int RunDirect(sqlite3* db, const QByteArray& text) {
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, text.constData(), -1, &st, nullptr) != SQLITE_OK) {
        std::fprintf(stderr, "%s: %s\n", text.constData(), sqlite3_errmsg(db));
        return -1;
    }
    const int n = sqlite3_column_count(st);
    int rows = 0, rc = SQLITE_ROW;
    while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
        ++rows;
        for (int c = 0; c < n; ++c) benchmark::DoNotOptimize(sqlite3_column_text(st, c));
    }
    sqlite3_finalize(st);
    return rc == SQLITE_DONE ? rows : -1;
}

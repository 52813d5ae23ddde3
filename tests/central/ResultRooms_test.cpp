// Big result blocks are written into the room of earlier ones: each must read back whole whatever the room
// held, and a block still held elsewhere must never be written over.
#include "central/Results.h"
#include "central/Store.h"
#include "platform/data/DataSet.h"
#include "platform/wire/Recordset.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sqlite3.h>

namespace {

// A temporary Oracle-dialect database whose table big is filled with 60000 rows; each test builds
// its own.
struct Db {
    QTemporaryDir dir;
    central::Clock clock;
    central::Database db{"t", central::DbDialect::Oracle, dir.path() + "/t.db",
                         "create table big (t VARCHAR2(12), n NUMBER(12,2))", {}, clock};
    Db() {
        // The recursive select counts x from 1 to 60000, so row x holds 'row' || x and x * 1.25.
        central::execSqlite(db.handle(), "with recursive s(x) as (select 1 union all select x + 1 from s where x < "
                                         "60000) insert into big select 'row' || x, x * 1.25 from s");
    }
    // A table select streams its rows; a computed one buffers them first.
    QByteArray result(const char* sql) {
        // Encodes a statement's whole result into one recordset block and finalizes the statement
        // afterwards.
        sqlite3_stmt* st = nullptr;
        EXPECT_EQ(sqlite3_prepare_v2(db.handle(), sql, -1, &st, nullptr), SQLITE_OK);
        QByteArray block = central::writeResultSet(st, db.catalog(), central::DbDialect::Oracle);
        sqlite3_finalize(st);
        return block;
    }
};

// Checks the row count, and for the first, middle and last rows the text 'row' plus the row number
// and a decimal value in the second column.
void expectRows(const QByteArray& block, int first, int rows) {
    data::DataSet ds;
    wire::LoadRecordset(block, ds);
    ASSERT_EQ(ds.RecordCount(), rows);
    for (int r : {0, rows / 2, rows - 1}) {
        EXPECT_EQ(ds.StringAt(r, 0), QStringLiteral("row%1").arg(first + r)) << r;
        EXPECT_EQ(ds.ValueAt(r, 1).index(), data::Value(data::Decimal{}).index()) << r;
    }
}

// Two rounds, so that in the second round each block is written into the room kept from the blocks
// of the first; the sizes differ (full, half, computed, 100 rows).
TEST(ResultRooms, BlocksWrittenIntoKeptRoomReadBackWhole) {
    Db db;
    const struct {
        const char* sql;
        int first, rows;
    } statements[] = {
        {"select t, n from big", 1, 60000},
        {"select t, n from big where rowid > 30000", 30001, 30000},
        {"select 'row' || (rowid + 5), n + 0 from big", 6, 60000},
        {"select t, n from big where rowid <= 100", 1, 100},
    };
    for (int round = 0; round < 2; ++round)
        for (const auto& s : statements) {
            SCOPED_TRACE(s.sql);
            QByteArray block = db.result(s.sql);
            expectRows(block, s.first, s.rows);
            central::keepResultRoom(std::move(block));
        }
    // The kept rooms are taken out until none is left, so the next test starts with none.
    while (!central::takeResultRoom(0).isNull()) {
    }
}

// A block whose bytes are still held by another QByteArray must not be kept, and neither is a
// 1000-byte block; so after both, nothing can be taken.
TEST(ResultRooms, OnlyBigUnsharedBlocksAreKept) {
    Db db;
    while (!central::takeResultRoom(0).isNull()) {
    }
    QByteArray held = db.result("select t, n from big");
    const QByteArray before = QByteArray(held.constData(), held.size());
    QByteArray shared = held;
    central::keepResultRoom(std::move(shared));
    central::keepResultRoom(QByteArray(1000, 'x'));
    EXPECT_TRUE(central::takeResultRoom(0).isNull());

    // A big result is written after the shared block was offered, and held must still equal its
    // copy taken before.
    expectRows(db.result("select 'row' || (rowid + 5), n + 0 from big"), 6, 60000);
    EXPECT_EQ(held, before);

    // 2 MiB and 8 MiB rooms: a 3 MiB request gets the 8 MiB room, because 2 MiB is too small; a 64
    // MiB request finds none big enough and gets the biggest left, the 2 MiB one.
    QByteArray small(qsizetype(2) << 20, 's'), large(qsizetype(8) << 20, 'l');
    central::keepResultRoom(std::move(large));
    central::keepResultRoom(std::move(small));
    EXPECT_EQ(central::takeResultRoom(size_t(3) << 20).at(0), 'l');  // the smallest with room enough
    EXPECT_EQ(central::takeResultRoom(size_t(64) << 20).at(0), 's');  // else the biggest kept
    EXPECT_TRUE(central::takeResultRoom(0).isNull());
}

}  // namespace

// centrald keeps every client statement inside its own database and the request's transaction: statements
// that attach files, copy the database, end the transaction, reconfigure the connection or write its schema
// are refused with the database's "insufficient privileges", the batch around them leaves nothing, and the
// database serves the next request unharmed.
#include "tests/support/CentraldClient.h"
#include "tests/support/CentraldStarter.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using testsupport::CentraldClient;
using testsupport::CentraldInstance;

// centrald is declared before client so its port exists when client is initialized.
class ConfinementTest : public ::testing::Test {
protected:
    CentraldInstance centrald;
    CentraldClient client{centrald.port()};
    QTemporaryDir outside;  // a folder beside the root that no statement may write into

    // Posts the statements as one Query with the given verb; the database defaults to mirovell.
    testsupport::CentraldReply run(const QString& verb, const QStringList& sql, const QString& db = "mirovell") {
        data::Query q;
        q.SQL = sql;
        return client.post(db, verb, q);
    }
    QString out(const char* name) const { return outside.filePath(QString::fromLatin1(name)); }
    // Lists only plain files, sorted by name, so the result can be compared with an empty list or
    // checked name by name.
    static QStringList filesIn(const QString& dir) {
        return QDir(dir).entryList(QDir::Files | QDir::NoDotAndDotDot, QDir::Name);
    }
};

TEST_F(ConfinementTest, StatementsReachingPastTheDatabaseAreRefusedAndTheBatchLeavesNothing) {
    struct Case {
        const char* what;
        QStringList sql;  // run between two inserts of the same batch
    };
    const QString evil = out("evil.db");
    const QString copy = out("copy.db");
    // Several cases write the same statement in upper or mixed case, after comments or with a
    // trailing semicolon, so the refusal does not rest on exact text; commit before vacuum into
    // checks that ending the transaction first opens no way round it.
    const Case cases[] = {
        {"attach", {QStringLiteral("attach database '%1' as x").arg(evil)}},
        {"attach upper case", {QStringLiteral("ATTACH DATABASE '%1' AS X").arg(evil)}},
        {"attach after a comment", {QStringLiteral("/* tidy */ attach '%1' as x").arg(evil)}},
        {"attach ending in a semicolon", {QStringLiteral("attach database '%1' as x;").arg(evil)}},
        {"attach then a write there",
         {QStringLiteral("attach database '%1' as x").arg(evil), "create table x.t (a)", "insert into x.t values (1)"}},
        {"detach", {"detach database main"}},
        {"vacuum", {"vacuum"}},
        {"vacuum into", {QStringLiteral("vacuum into '%1'").arg(copy)}},
        {"vacuum into upper case after a comment", {QStringLiteral("-- copy\n/* x */ VACUUM INTO '%1'").arg(copy)}},
        {"commit then vacuum into", {"commit", QStringLiteral("vacuum into '%1'").arg(copy)}},
        {"commit", {"commit"}},
        {"rollback", {"rollback"}},
        {"end transaction", {"end transaction"}},
        {"begin", {"begin"}},
        {"savepoint", {"savepoint a"}},
        {"release", {"release a"}},
        {"writable schema then a schema write",
         {"pragma writable_schema=on", "update sqlite_master set sql = 'junk' where name = 'dealer'"}},
        {"schema write", {"update sqlite_master set sql = 'junk' where name = 'dealer'"}},
        {"schema delete", {"delete from sqlite_schema where name = 'dealer'"}},
        {"query only", {"pragma query_only=1"}},
        {"journal mode", {"pragma journal_mode=delete"}},
        {"journal mode mixed case", {"Pragma Journal_Mode = DELETE"}},
        {"extension", {"select load_extension('/tmp/nothing.so') from dual"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The insert before the case's statements shows whether work done earlier in the batch is
        // undone by the refusal.
        QStringList batch = {"insert into tzgg (id, did, bt, scbz) values ('91', '0', 'before', 0)"};
        batch << c.sql << "insert into tzgg (id, did, bt, scbz) values ('92', '0', 'after', 0)";
        const auto r = run("ExecSql", batch);
        ASSERT_TRUE(r.message);
        EXPECT_EQ(*r.message, QStringLiteral("ORA-01031: 权限不足"));
        // Neither 91 nor 92 may stay: the whole batch is rolled back.
        EXPECT_EQ(centrald.scalar("mirovell", "select count(*) from tzgg where id in ('91', '92')"), "0");
        // No attach or vacuum into left a file in the outside folder.
        EXPECT_EQ(filesIn(outside.path()), QStringList());
        EXPECT_EQ(centrald.scalar("mirovell", "pragma integrity_check"), "ok");
        // The journal mode is still WAL and no database besides main and temp is attached.
        EXPECT_EQ(centrald.scalar("mirovell", "pragma journal_mode"), "wal");
        EXPECT_EQ(centrald.scalar("mirovell", "select count(*) from pragma_database_list where name <> 'main' and name <> 'temp'"), "0");
        // the next request reads and writes as before
        const auto next = run("ExecSql", {"insert into tzgg (id, did, bt, scbz) values ('93', '0', 'next', 0)",
                                          "delete from tzgg where id = '93'"});
        // A request after the refusal must succeed; its insert and delete leave tzgg unchanged for
        // the following case.
        EXPECT_FALSE(next.message) << next.message->toStdString();
    }
    // After all cases the root holds only files of the three databases, so no copy or attached
    // file landed there either.
    const QStringList rootFiles = filesIn(centrald.root());
    for (const QString& f : rootFiles) EXPECT_TRUE(f.startsWith("mirovell") || f.startsWith("esapp") || f.startsWith("dhpt")) << f.toStdString();
}

TEST_F(ConfinementTest, RefusalIsLoggedWithTheStatementAndSpokenInEachDatabasesWords) {
    // The same refusal in esapp carries that database's own wording.
    const auto r = run("ExecSql", {"pragma query_only=1"}, "esapp");
    ASSERT_TRUE(r.message);
    EXPECT_EQ(*r.message, QStringLiteral("用户没有执行此操作的权限。"));
    // An open batch is refused too; its reply is not checked here, only the server log's last
    // line, which names the message and the statement as sent.
    run("opensql", {"select 1 from dual", "ATTACH 'x.db' AS y"});
    const QStringList log = centrald.logLines();
    ASSERT_GE(log.size(), 2);
    EXPECT_TRUE(log[log.size() - 1].contains(QStringLiteral("ORA-01031: 权限不足 statement: ATTACH 'x.db' AS y")))
        << log.last().toStdString();
    // The attach never ran, so no x.db was created in the current directory.
    EXPECT_FALSE(QFileInfo::exists(QDir::current().filePath("x.db")));
}

TEST_F(ConfinementTest, OrdinaryClientWorkAndTheAdaptersOwnStatementsStillRun) {
    // the client's own tables made and dropped, a sequence, the adapter's length check and stock queue
    const auto r = run("ExecSql", {"create table tmp_conf (a varchar2(4))", "insert into tmp_conf values ('ab')",
                                   "drop table tmp_conf",
                                   "insert into tzgg (id, did, bt, scbz) values ('94', '0', 'x', 0)",
                                   "insert into kczl_req(id, did, reqtime)values(xid.nextval,'200',sysdate)"});
    // Creating, filling and dropping a client table, a sequence value and a queue insert all pass
    // in one batch.
    EXPECT_FALSE(r.message) << r.message->toStdString();
    const auto read = run("opensql", {"select count(*) c from tzgg where id = '94'",
                                      "select count(*) c from kczl_req"});
    EXPECT_FALSE(read.message) << read.message->toStdString();
    // Both reads answer with one block each.
    EXPECT_EQ(read.blocks.size(), 2u);
    // A 60-character extinfo is refused with ORA-12899, so the length check still runs.
    const auto tooLong = run("ExecSql", {"insert into xtrz (id, did, cz, extinfo) values ('c1', '0', 'x', '" +
                                         QString(60, u'x') + "')"});
    ASSERT_TRUE(tooLong.message);
    EXPECT_TRUE(tooLong.message->startsWith("ORA-12899")) << tooLong.message->toStdString();
}

}  // namespace

// centrald through HTTP, envelope, packet and recordset: blocks, transactions, error texts, column types,
// blob parameters, procedures, the stock queue and the file store.
#include "platform/data/DataSet.h"
#include "platform/text/Gbk.h"
#include "platform/wire/Recordset.h"
#include "platform/wire/ZlibEnvelope.h"
#include "tests/support/CentraldClient.h"
#include "tests/support/CentraldStarter.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

using testsupport::CentraldClient;
using testsupport::CentraldInstance;

// gtest builds a new ServerTest for each TEST_F, so each test starts from its own CentraldInstance
// object and a client aimed at that instance's port.
class ServerTest : public ::testing::Test {
protected:
    CentraldInstance centrald;
    // Members are initialized in declaration order, so this line depends on centrald being
    // declared above it: centrald.port() is read from an instance that is already constructed.
    CentraldClient client{centrald.port()};

    // Wraps the SQL lines in a data::Query with no parameters and posts it under the given verb.
    // The tests treat a set message as a failure and read blocks as the returned recordsets.
    testsupport::CentraldReply run(const QString& verb, const QStringList& sql, const QString& db = "mirovell") {
        data::Query q;
        q.SQL = sql;
        return client.post(db, verb, q);
    }
    // Decodes one reply block into ds with wire::LoadRecordset. The tests then read it through
    // FieldByName, Fields and Next.
    static void load(const QByteArray& block, data::DataSet& ds) { wire::LoadRecordset(block, ds); }
};

// Four statements give three blocks. The update adds none, while the count over no rows still
// yields a block whose single row holds 0. The blocks follow the selects in the order they were
// sent.
TEST_F(ServerTest, MultiStatementOpenGivesOneBlockPerResultInOrder) {
    const auto r = run("opensql", {"select bm, mc from dealer where bm = 'JXS01'",
                                   "update dealer set lx = lx where 1 = 0",
                                   "select bm from cp where bm like 'S%' order by bm",
                                   "select count(*) c from cp where 1 = 0"});
    // gtest evaluates the streamed text only when the assertion fails, which is exactly when
    // message holds a value, so the dereference has text to read.
    ASSERT_FALSE(r.message) << r.message->toStdString();
    ASSERT_EQ(r.blocks.size(), 3u);
    data::DataSet a, b, c;
    load(r.blocks[0], a);
    load(r.blocks[1], b);
    load(r.blocks[2], c);
    EXPECT_EQ(a.RecordCount(), 1);
    // Columns come back upper-cased (see the next test), yet block b is read with bm, so the test
    // relies on FieldByName matching regardless of case.
    EXPECT_EQ(a.FieldByName(u"MC").AsString(), QStringLiteral("杭州医疗器械有限公司"));
    ASSERT_EQ(b.RecordCount(), 2);
    // order by bm puts S1001 first, and Next moves to the second and last record.
    EXPECT_EQ(b.FieldByName(u"bm").AsString(), "S1001");
    b.Next();
    EXPECT_EQ(b.FieldByName(u"bm").AsString(), "S1002");
    EXPECT_EQ(c.FieldByName(u"c").AsInteger(), 0);
}

// Names come back upper-cased even for the aliases x, n, t, d and z. Each column carries a type
// code and the text it reads as. The single matching kc row has sl 50, so sl * 1.5 reads 75 with
// no decimals, and count(*) over () is 1. The literal datetime text gets the same code as the date
// column yxq, and null z reads as empty text.
TEST_F(ServerTest, ColumnsAreTypedAsAnOracleProviderDeliversThem) {
    const auto r = run("opensql", {"select bm, jg, sl, yxq, sl * 1.5 x, count(*) over () n, 'ab' t, "
                                   "'2024-01-02 03:04:05' d, null z from kc, cp where kc.cpbm = cp.bm and "
                                   "kc.did = '200' and cp.bm = 'C3001'"});
    ASSERT_FALSE(r.message) << r.message->toStdString();
    ASSERT_EQ(r.blocks.size(), 1u);
    data::DataSet ds;
    load(r.blocks[0], ds);
    // One expected column: its name, its type code and its AsString text, listed in select order.
    struct Col {
        const char* name;
        uint16_t adoType;
        const char* text;
    };
    const Col cols[] = {
        {"BM", 0x81, "C3001"},  {"JG", 0x83, "320.00"},  {"SL", 0x83, "50"},
        {"YXQ", 0x87, "2029-05-31 00:00:00"}, {"X", 0x8B, "75"}, {"N", 0x8B, "1"},
        {"T", 0x81, "ab"},      {"D", 0x87, "2024-01-02 03:04:05"}, {"Z", 0x81, ""},
    };
    ASSERT_EQ(ds.FieldCount(), int(std::size(cols)));
    // Columns are compared position by position. Streaming the name tells which column's type or
    // text differs.
    for (int i = 0; i < ds.FieldCount(); ++i) {
        EXPECT_EQ(ds.FieldDefAt(i).name, cols[i].name);
        EXPECT_EQ(ds.FieldDefAt(i).adoType, cols[i].adoType) << cols[i].name;
        EXPECT_EQ(ds.Fields(i).AsString(), cols[i].text) << cols[i].name;
    }
    EXPECT_EQ(ds.FieldDefAt(0).maxLength, 50u);  // VARCHAR2(50)
    // JG has the same type code as SL, and it is declared with precision 12 and scale 2. Its text
    // above keeps both decimals as "320.00", while SL reads "50".
    EXPECT_EQ(ds.FieldDefAt(1).precision, 12);
    EXPECT_EQ(ds.FieldDefAt(1).scale, 2);
}

// An area adds columns to another's table with "alter table" and its own catalog rows: a fresh database types
// them as declared, as it does after a restart, not by the values they hold.
TEST_F(ServerTest, ColumnsAnAreaAddsAreTypedAsDeclaredOnAFreshDatabase) {
    const auto r = run("opensql", {"select zhjl, fwfl from dealer where bm = 'JXS01'"});
    ASSERT_FALSE(r.message) << r.message->toStdString();
    data::DataSet ds;
    load(r.blocks.at(0), ds);
    // These are the same codes and size fields the previous test expects for the declared VARCHAR2
    // column BM and the NUMBER column JG, so the added columns must be read the same way.
    EXPECT_EQ(ds.FieldDefAt(0).adoType, 0x81);
    EXPECT_EQ(ds.FieldDefAt(0).maxLength, 100u);  // VARCHAR2(100)
    EXPECT_EQ(ds.FieldDefAt(1).adoType, 0x83);
    EXPECT_EQ(ds.FieldDefAt(1).precision, 12);  // NUMBER(12,3)
    EXPECT_EQ(ds.FieldDefAt(1).scale, 3);
}

// In IEEE doubles, 0.1 + 0.2 is 0.30000000000000004 and 1.1 * 3 is 3.3000000000000003. The
// expected texts require the reply to carry the decimal values 0.3 and 3.3, and 10 / 4.0 to give
// exactly 2.5.
TEST_F(ServerTest, ComputedNumbersCarryNoBinaryResidue) {
    const auto r = run("opensql", {"select 0.1 + 0.2 a, 1.1 * 3 b, 10 / 4.0 c from dual"});
    ASSERT_FALSE(r.message);
    data::DataSet ds;
    load(r.blocks.at(0), ds);
    EXPECT_EQ(ds.FieldByName(u"A").AsString(), "0.3");
    EXPECT_EQ(ds.FieldByName(u"B").AsString(), "3.3");
    EXPECT_EQ(ds.FieldByName(u"C").AsString(), "2.5");
}

// Three statements in one ExecSql batch: an insert, a rename of dealer 200, then an insert into a
// missing table. The third's failure must undo the first two, as the two scalar checks show, and
// the reply carries the error text and no blocks.
TEST_F(ServerTest, BatchWhoseLastStatementFailsLeavesNothing) {
    const auto r = run("ExecSql", {"insert into tzgg (id, did, bt, scbz) values ('77', '0', '临时', 0)",
                                   "update dealer set mc = '改名' where id = '200'",
                                   "insert into no_such_table values (1)"});
    ASSERT_TRUE(r.message);
    EXPECT_EQ(*r.message, QStringLiteral("ORA-00942: 表或视图不存在"));
    EXPECT_TRUE(r.blocks.empty());
    // centrald.scalar reads the database directly rather than through a request and returns the
    // value as text, so "0" means a count of zero.
    EXPECT_EQ(centrald.scalar("mirovell", "select count(*) from tzgg where id = '77'"), "0");
    EXPECT_EQ(centrald.scalar("mirovell", "select mc from dealer where id = '200'"),
              QStringLiteral("杭州医疗器械有限公司"));
}

// Each case sends one statement per request and checks the full message text. The mirovell and
// dhpt databases answer with ORA- codes, and esapp answers without them. A column qualified by an
// alias is named as "ALIAS"."COLUMN" in upper case, even when the qualifier itself is unknown
// (nosuch.bm gives "NOSUCH"."BM"). An alias defined only inside a derived table is unknown outside
// it. A quoted 'd.nosuch' literal in the set list is passed over, so the error names the real
// reference.
TEST_F(ServerTest, ErrorsAreReportedInTheDatabasesOwnWords) {
    struct Case {
        const char* db;
        const char* sql;
        const char* message;
    };
    const Case cases[] = {
        {"mirovell", "select nosuch from dealer", "ORA-00904: \"NOSUCH\": 标识符无效"},
        {"mirovell", "select d.nosuch from dealer d", "ORA-00904: \"D\".\"NOSUCH\": 标识符无效"},
        {"mirovell", "select nosuch.bm from dealer", "ORA-00904: \"NOSUCH\".\"BM\": 标识符无效"},
        {"mirovell", "select d.bm from dealer d where d.nosuch = 1", "ORA-00904: \"D\".\"NOSUCH\": 标识符无效"},
        {"mirovell", "select d.bm from dealer d order by d.nosuch", "ORA-00904: \"D\".\"NOSUCH\": 标识符无效"},
        {"mirovell", "select d.bm from dealer d, cp where d.bm = cp.nosuch(+)", "ORA-00904: \"CP\".\"NOSUCH\": 标识符无效"},
        {"mirovell", "select d.bm from dealer d where exists (select 1 from cp c where c.nosuch = d.bm)", "ORA-00904: \"C\".\"NOSUCH\": 标识符无效"},
        {"mirovell", "select d.bm from dealer d where rownum = 1 order by d.nosuch", "ORA-00904: \"D\".\"NOSUCH\": 标识符无效"},
        {"mirovell", "select bm from (select d.bm from dealer d) where d.bm = 1", "ORA-00904: \"D\".\"BM\": 标识符无效"},
        {"mirovell", "update dealer d set d.nosuch = 1", "ORA-00904: \"D\".\"NOSUCH\": 标识符无效"},
        {"mirovell", "update dealer set nosuch = 1", "ORA-00904: \"NOSUCH\": 标识符无效"},
        {"mirovell", "update dealer d set d.mc = 'x' where d.nosuch = 1", "ORA-00904: \"D\".\"NOSUCH\": 标识符无效"},
        {"mirovell", "delete from dealer d where d.nosuch = 1", "ORA-00904: \"D\".\"NOSUCH\": 标识符无效"},
        {"mirovell", "insert into dealer (nosuch) values (1)", "ORA-00904: \"NOSUCH\": 标识符无效"},
        {"mirovell", "update dealer d set mc = 'd.nosuch', d.nosuch = 1", "ORA-00904: \"D\".\"NOSUCH\": 标识符无效"},
        {"mirovell", "update dealer d set mc = 'd.nosuch', nosuch = 1", "ORA-00904: \"NOSUCH\": 标识符无效"},
        {"esapp", "insert into inventory (nosuch) values (1)", "列名 'nosuch' 无效。"},
        {"mirovell", "select d.\"NOSUCH\" from dealer d", "ORA-00904: \"D\".\"NOSUCH\": 标识符无效"},
        {"mirovell", "select d.bm, count(*) from dealer d group by d.nosuch", "ORA-00904: \"D\".\"NOSUCH\": 标识符无效"},
        {"mirovell", "insert into czy (id, did, bm) values ('1', '0', '999')", "ORA-00001: 违反唯一约束条件 (QXRT.PK_CZY)"},
        {"mirovell", "insert into czy (id, did) values ('99', '0')", "ORA-01400: 无法将 NULL 插入 (\"QXRT\".\"CZY\".\"BM\")"},
        {"dhpt", "select * from nosuch", "ORA-00942: 表或视图不存在"},
        {"esapp", "select * from nosuch", "对象名 'nosuch' 无效。"},
        {"mirovell", "{call qxrt.no_such_proc('1')}", "ORA-06550: 第 1 行, 第 7 列: \nPLS-00201: 必须声明标识符 'QXRT.NO_SUCH_PROC'"},
    };
    // ASSERT_TRUE returns from the test at the first statement that unexpectedly succeeds, and the
    // streamed SQL names that statement.
    for (const auto& c : cases) {
        const auto r = run("ExecSql", {c.sql}, c.db);
        ASSERT_TRUE(r.message) << c.sql;
        EXPECT_EQ(r.message->toStdString(), c.message) << c.sql;
    }
}

// Each malformed request must come back as a reply carrying a message. value_or("none") turns a
// missing message into a text that no expectation matches. The four cases fail at successive
// stages: unknown database, unknown verb, a body that does not decompress, and an envelope whose
// content is not a packet.
TEST_F(ServerTest, MalformedRequestsGetAMessageSayingWhatWasWrong) {
    data::Query q;
    q.SQL = {"select 1 from dual"};
    EXPECT_EQ(client.post("nosuch", "opensql", q).message.value_or("none"), QStringLiteral("未知的数据库: nosuch"));
    EXPECT_EQ(client.post("mirovell", "drop", q).message.value_or("none"), QStringLiteral("未知的操作: drop"));
    const auto junk = client.postRaw("/ro?db=mirovell&do=ExecSql", "not an envelope");
    ASSERT_TRUE(junk.message);
    EXPECT_TRUE(junk.message->startsWith(QStringLiteral("请求数据解压失败"))) << junk.message->toStdString();
    // The body is compressed with wire::CompressEnvelope, so decompression passes and the failure
    // is reported by the packet reader instead.
    const auto badPacket = client.postRaw("/ro?db=mirovell&do=ExecSql", wire::CompressEnvelope("\x05\0\0\0\0\0\0\0junk"));
    ASSERT_TRUE(badPacket.message);
    EXPECT_TRUE(badPacket.message->startsWith(QStringLiteral("请求包格式错误"))) << badPacket.message->toStdString();
    // the server is still there
    EXPECT_FALSE(run("opensql", {"select 1 from dual"}).message);
}

// Byte lengths are counted in GBK. Each 中 is 2 bytes, so 100 of them fill the 200-byte cz exactly,
// and one added 'x' gives 201. extinfo is 27 one-byte characters. That first blocks narrowing the
// column to 20. Once the rows are gone and the narrowing succeeds, it makes the next insert fail
// with 27 against 20.
TEST_F(ServerTest, OracleLengthCheckCountsGbkBytesAndFollowsANarrowedColumn) {
    const QString extinfo = "123456789012345678901234567";
    // Inserts one log row with the fixed 27-character extinfo. The values are spliced into the SQL
    // text by arg, which works for these texts because none of them holds a quote.
    auto sysLog = [&](const QString& id, const QString& cz) {
        return run("ExecSql", {QStringLiteral("insert into xtrz (id, did, cz, extinfo) values ('%1', '0', '%2', '%3')")
                                   .arg(id, cz, extinfo)});
    };
    EXPECT_FALSE(sysLog("1", "系统登录").message);
    const QString longText = QString(100, QChar(u'中'));  // 200 GBK bytes into VARCHAR2(200)
    EXPECT_FALSE(sysLog("2", longText).message);
    const auto tooLong = sysLog("3", longText + u'x');
    ASSERT_TRUE(tooLong.message);
    EXPECT_EQ(*tooLong.message, QStringLiteral("ORA-12899: 列 \"QXRT\".\"XTRZ\".\"CZ\" 的值太大 (实际值: 201, 最大值: 200)"));

    // narrowing below a stored value is refused, as Oracle does
    EXPECT_EQ(run("ExecSql", {"alter table xtrz modify (extinfo varchar2(20))"}).message.value_or(""),
              QStringLiteral("ORA-01441: 无法减小列长度, 因为一些值过大"));
    // Cleared directly, not through a request, so that no stored extinfo exceeds 20 bytes and the
    // narrowing that was just refused is accepted.
    centrald.exec("mirovell", "delete from xtrz");
    EXPECT_FALSE(run("ExecSql", {"alter table xtrz modify (extinfo varchar2(20))"}).message);
    const auto refused = sysLog("4", "系统登录");
    ASSERT_TRUE(refused.message);
    EXPECT_EQ(*refused.message, QStringLiteral("ORA-12899: 列 \"QXRT\".\"XTRZ\".\"EXTINFO\" 的值太大 (实际值: 27, 最大值: 20)"));
    // The refused insert left nothing behind, and the delete removed ids 1 and 2.
    EXPECT_EQ(centrald.scalar("mirovell", "select count(*) from xtrz"), "0");
}

// The statement has four placeholders and the bz parameter holds a null. The bytes must be bound
// to tp, the ftBlob parameter, and bz must stay NULL, as the two scalar checks confirm.
TEST_F(ServerTest, BlobsGoToTheBlobTypedParametersNotToTheFirstNulls) {
    data::Query q;
    q.SQL = {"insert into cptp (id, cpbm, bz, tp) values (:id, :cpbm, :bz, :tp)"};
    // Builds one named, typed parameter, moving the value into ParamValue.
    auto param = [](const char* name, const char* type, data::Value v) {
        data::Parameter p;
        p.Name = name;
        p.DataType = type;
        p.ParamValue = std::move(v);
        return p;
    };
    // The explicit length 8 keeps the bytes after the zero byte at index 3, which a plain C-string
    // constructor would stop at.
    const QByteArray picture("\xFF\xD8\xFF\x00jpeg", 8);
    q.Parameters = {param("id", "ftString", QString("1")), param("cpbm", "ftString", QString("S1001")),
                    param("bz", "ftString", data::Null{}), param("tp", "ftBlob", picture)};
    const auto r = client.post("mirovell", "ExecSql", q);
    ASSERT_FALSE(r.message) << r.message->toStdString();
    // Comparing SQLite's upper-case hex of the stored blob with the bytes' own hex shows that
    // every byte arrived unchanged, the zero byte included.
    EXPECT_EQ(centrald.scalar("mirovell", "select hex(tp) from cptp where id = '1'"), picture.toHex().toUpper());
    EXPECT_EQ(centrald.scalar("mirovell", "select count(*) from cptp where bz is null"), "1");
}

// The procedure is registered in mixed case and called in lower case, so the registry lookup must
// ignore case. The call's literal arguments arrive as values. 'S1001' selects cp's row, and
// ctx.select's rows become the reply's one block. 12 reads back as "12", and null arrives as a
// null value. seen captures the arguments by reference from inside the handler.
TEST_F(ServerTest, ProceduresRunFromTheRegistry) {
    std::vector<data::Value> seen;
    centrald.server().procedures().add("QXRT.Echo_Args", [&](central::ProcedureContext& ctx,
                                                            const std::vector<data::Value>& args) {
        seen = args;
        ctx.select("select bm, mc from cp where bm = ?", {args.at(0)});
    });
    const auto r = run("openQuery", {"{call qxrt.echo_args('S1001', 12, null)}"});
    ASSERT_FALSE(r.message) << r.message->toStdString();
    ASSERT_EQ(r.blocks.size(), 1u);
    data::DataSet ds;
    load(r.blocks[0], ds);
    EXPECT_EQ(ds.FieldByName(u"mc").AsString(), QStringLiteral("脊柱椎弓根螺钉"));
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(data::valueToString(seen[1]), "12");
    EXPECT_TRUE(data::isNull(seen[2]));
    // server_time is not registered by this test. Called with bare call syntax under the opensql
    // verb, it still yields one block.
    EXPECT_EQ(run("opensql", {"call qxrt.server_time()"}).blocks.size(), 1u);
}

// The recalculation hook receives one company id per call and deletes that company's queue rows. A
// failed batch leaves no queued row, so the hook is not called. A committed batch that queues
// companies 200, 201 and 200 calls it once per distinct company, and the queue ends empty.
TEST_F(ServerTest, StockQueueIsConsumedPerCompanyAfterTheCommit) {
    std::vector<QString> companies;
    centrald.server().procedures().setStockRecalculation(
        [&](central::ProcedureContext& ctx, const std::vector<data::Value>& args) {
            companies.push_back(data::valueToString(args.at(0)));
            // args is passed through so that the ? binds the company id the hook received.
            ctx.exec("delete from kczl_req where did = ?", args);
        });
    // a failed batch queues nothing
    EXPECT_TRUE(run("ExecSql", {"insert into kczl_req (id, did, reqtime) values ('1', '200', '2025-01-01 00:00:00')",
                                "insert into nosuch values (1)"}).message);
    EXPECT_TRUE(companies.empty());
    EXPECT_FALSE(run("ExecSql", {"insert into kczl_req (id, did, reqtime) values ('1', '200', '2025-01-01 00:00:00')",
                                 "insert into kczl_req (id, did, reqtime) values ('2', '201', '2025-01-01 00:00:00')",
                                 "insert into kczl_req (id, did, reqtime) values ('3', '200', '2025-01-01 00:00:00')"})
                     .message);
    // Sorted because the test does not fix the order in which companies are processed. Two entries
    // rather than three show that 200's two rows led to a single call.
    std::sort(companies.begin(), companies.end());
    EXPECT_EQ(companies, (std::vector<QString>{"200", "201"}));
    EXPECT_EQ(centrald.scalar("mirovell", "select count(*) from kczl_req"), "0");
}

// Files travel with an execsql batch as (GBK path, bytes) pairs. They are stored under the
// instance root's files directory, with the drive letter as the first directory and backslashes
// turned into slashes, and getFile serves them back by the original path. A path that climbs out
// with .. refuses the whole batch: the insert is not committed, and the accompanying good file is
// not stored either.
TEST_F(ServerTest, UploadedFilesAreStoredWithTheBatchAndServedBack) {
    data::Query q;
    q.SQL = {"update dealer set lx = lx where id = '200'"};
    // The file name holds non-ASCII text and a space. It is sent GBK-encoded, while getFile and
    // the on-disk check use the QString form.
    const QString path = QStringLiteral("D:\\QXRT_UPLOADS\\imp_template\\导入格式 1.xlsx");
    const QByteArray content("PK\x03\x04 workbook", 13);
    auto r = client.post("mirovell", "execsql", q, {{text::toGbk(path), content}});
    ASSERT_FALSE(r.message) << r.message->toStdString();
    EXPECT_EQ(client.getFile("mirovell", path).fileBytes, content);
    EXPECT_TRUE(QFile::exists(centrald.root() + QStringLiteral("/files/D/QXRT_UPLOADS/imp_template/导入格式 1.xlsx")));

    // An unknown file gives a message and no bytes.
    const auto missing = client.getFile("mirovell", "D:\\QXRT_UPLOADS\\nosuch.xlsx");
    ASSERT_TRUE(missing.message);
    EXPECT_TRUE(missing.fileBytes.isEmpty());

    // a refused path refuses the whole batch
    q.SQL = {"insert into tzgg (id, did, bt, scbz) values ('88', '0', 'x', 0)"};
    r = client.post("mirovell", "execsql", q, {{"D:\\ok.txt", "ok"}, {"D:\\..\\..\\escape.txt", "bad"}});
    ASSERT_TRUE(r.message);
    EXPECT_TRUE(r.message->startsWith(QStringLiteral("文件路径不允许"))) << r.message->toStdString();
    EXPECT_EQ(centrald.scalar("mirovell", "select count(*) from tzgg where id = '88'"), "0");
    EXPECT_TRUE(client.getFile("mirovell", "D:\\ok.txt").message);
    // A relative request path leading out of the file store is refused as well.
    EXPECT_TRUE(client.getFile("mirovell", "..\\mirovell.db").message);
}

// Statements are kept prepared between requests: a kept statement that failed half-way serves again, and
// the same text answers from the data of the moment, in one request or the next.
TEST_F(ServerTest, RepeatedStatementsAnswerFromTheDataOfTheMoment) {
    // to_number fails on 'abc'. Because rows come in id order, each run of this select fails with
    // ORA-01722 after 9001 has already produced 7.
    const QString select = "select to_number(bt) n from tzgg where id in (9001, 9002) order by id";
    ASSERT_FALSE(run("ExecSql", {"insert into tzgg (id, did, bt, scbz) values (9001, '0', '7', 0)",
                                 "insert into tzgg (id, did, bt, scbz) values (9002, '0', 'abc', 0)"})
                     .message);
    // The second pass runs the kept statement that failed in the first, and it must fail the same
    // way.
    for (int i = 0; i < 2; ++i) {
        const auto bad = run("opensql", {select});
        ASSERT_TRUE(bad.message);
        EXPECT_EQ(*bad.message, QStringLiteral("ORA-01722: 无效数字"));
    }
    // Once 9002's bt is '8', the same text must read the current data.
    ASSERT_FALSE(run("ExecSql", {"update tzgg set bt = '8' where id = 9002"}).message);
    // The same text twice in one request must give two full results, 7 then 8 in each, so the
    // second run starts over instead of continuing the first.
    const auto r = run("opensql", {select, select});
    ASSERT_FALSE(r.message) << r.message->toStdString();
    ASSERT_EQ(r.blocks.size(), 2u);
    for (const QByteArray& block : r.blocks) {
        data::DataSet ds;
        load(block, ds);
        ASSERT_EQ(ds.RecordCount(), 2);
        EXPECT_EQ(ds.FieldByName(u"N").AsInteger(), 7);
        ds.Next();
        EXPECT_EQ(ds.FieldByName(u"N").AsInteger(), 8);
    }
}

}  // namespace

namespace {

// A kept statement's columns are learnt once; a table that gains a column or a narrowed declared length is
// reported as it now stands by the next run of the same text.
TEST_F(ServerTest, KeptStatementsFollowTheirTablesChanges) {
    // wide selects *, so a column added to tzgg must appear. narrow reads only extinfo, whose
    // declared length is changed below.
    const QString wide = "select * from tzgg where id = 9101";
    const QString narrow = "select extinfo from xtrz";
    ASSERT_FALSE(run("ExecSql", {"insert into tzgg (id, did, bt, scbz) values (9101, '0', 'x', 0)"}).message);
    // Runs sql and returns the field definitions of its single block, or an empty vector when no
    // block or more than one comes back. EXPECT_FALSE is used because gtest's ASSERT macros can
    // only appear in functions returning void, and this lambda returns the vector.
    auto fields = [&](const QString& sql) {
        const auto r = run("opensql", {sql});
        EXPECT_FALSE(r.message) << r.message->toStdString();
        data::DataSet ds;
        if (r.blocks.size() == 1) load(r.blocks[0], ds);
        std::vector<data::FieldDef> defs;
        for (int i = 0; i < ds.FieldCount(); ++i) defs.push_back(ds.FieldDefAt(i));
        return defs;
    };
    const auto before = fields(wide);
    ASSERT_FALSE(before.empty());
    EXPECT_EQ(fields(wide).size(), before.size());  // now from the kept statement
    // The column is added directly, in SQLite syntax, after the statement has been kept. The next
    // run must report it at the end, named in upper case.
    centrald.exec("mirovell", "alter table tzgg add column extra_note text");
    const auto after = fields(wide);
    ASSERT_EQ(after.size(), before.size() + 1);
    EXPECT_EQ(after.back().name, "EXTRA_NOTE");

    // Emptied so that the narrowing is allowed. narrow is run once before the alter so that a kept
    // statement already exists with the old length.
    centrald.exec("mirovell", "delete from xtrz");
    ASSERT_EQ(fields(narrow).size(), 1u);
    ASSERT_FALSE(run("ExecSql", {"alter table xtrz modify (extinfo varchar2(20))"}).message);
    const auto narrowed = fields(narrow);
    ASSERT_EQ(narrowed.size(), 1u);
    EXPECT_EQ(narrowed[0].maxLength, 20u);
}

}  // namespace

namespace {

// Before each request of the order database, a cart whose every row is over an hour old is emptied; a cart
// with one recent row stays whole.
TEST_F(ServerTest, StaleCartsAreEmptiedBeforeARequestAndLiveOnesKept) {
    // SQLite expressions for the local time two hours ago and one minute ago, spliced in as zhhdsj
    // values. Company 900's two rows are both old, 901 has one old and one recent row, and 902 has
    // only a recent one. After a request, 900 is emptied, while 901 and 902 keep 2 rows and 1 row.
    const QString old = "strftime('%Y-%m-%d %H:%M:%S', 'now', 'localtime', '-2 hours')";
    const QString recent = "strftime('%Y-%m-%d %H:%M:%S', 'now', 'localtime', '-1 minutes')";
    centrald.exec("mirovell", "insert into gwc (id, did, cpbm, sl, jg, zhhdsj) values "
                              "('9901', '900', 'A1', 1, 1, " + old + "), ('9902', '900', 'A2', 1, 1, " + old + "), "
                              "('9903', '901', 'A1', 1, 1, " + old + "), ('9904', '901', 'A2', 1, 1, " + recent + "), "
                              "('9905', '902', 'A1', 1, 1, " + recent + ")");
    // Any request to this database runs the cleanup first, even one that reads nothing from gwc.
    ASSERT_FALSE(run("opensql", {"select 1 from dual"}).message);
    EXPECT_EQ(centrald.scalar("mirovell", "select count(*) from gwc where did = '900'"), "0");
    EXPECT_EQ(centrald.scalar("mirovell", "select count(*) from gwc where did = '901'"), "2");
    EXPECT_EQ(centrald.scalar("mirovell", "select count(*) from gwc where did = '902'"), "1");
}

}  // namespace

// The program's own server client against an in-process centrald: the login request, multi-block opens,
// a failing batch, uploads and downloads, a refused path and the narrowed extinfo column.
#include "platform/text/Gbk.h"
#include "server/uWebDbTool.h"
#include "tests/support/CentraldStarter.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Quotes a value as an SQL literal, doubling any single quote, so O'K becomes 'O''K'.
QString q(const QString& s) { return u'\'' + QString(s).replace(u'\'', QStringLiteral("''")) + u'\''; }

// The login's 15 statements for company C, operator O, password cipher P.
QStringList loginSql(const QString& c, const QString& o, const QString& p) {
    // Statement 3 is statement 2 plus the password condition, so a wrong cipher leaves block 3
    // empty, as the login test checks.
    const QString line2 = "SELECT * FROM CZY WHERE scbz=0 AND DID in (select id from dealer where scbz=0 AND BM=" + q(c) +
                          ") AND BM=" + q(o);
    // The ten XTCS lookups, statements 5, 6 and 8 to 15, differ only in their key.
    auto xtcs = [](const char* key) { return "SELECT * FROM XTCS WHERE DID = 0 AND BM=" + q(key); };
    return {"SELECT * FROM DEALER WHERE scbz=0 AND BM=" + q(c),
            line2,
            line2 + " and MM=" + q(p),
            "SELECT * FROM DEALER WHERE id in (select did from dealer where scbz=0 AND BM=" + q(c) + ")",
            xtcs("FILE_UPLOAD_PATH"),
            xtcs("SHOW_ADV"),
            "SELECT dz FROM dealer_info WHERE DID = (select id from dealer where bm=" + q(c) +
                ") and rownum=1 order by nd desc ",
            xtcs("ZXD_UPLOAD_PATH"),
            xtcs("APP_CPTP_PATH"),
            xtcs("JCKCXHD_UPLOAD_PATH"),
            xtcs("JXS_SHQRTS"),
            xtcs("JXS_SHQR_KSSJ"),
            xtcs("APP_UPLOAD_PATH"),
            xtcs("CAN_EXPORT_PDF_ZJBG"),
            xtcs("ZZZL_KSXZSJ")};
}

// Builds the log insert the client sends, with fixed IP, version and MAC and a 27-character
// extinfo; that length is what the narrowed-column test makes too long for varchar2(20).
QString sysLogLine(const QString& dealerId, const QString& operation, const QString& operatorId) {
    return "insert into xtrz (id, did, cz, ip, dyid, dydjbm, bmc, czsj, appversion, mac, extinfo, czyid) "
           "values(xid.nextval, " +
           QStringList{q(dealerId), q(operation), q("127.0.0.1"), q(""), q(""), q(""), "sysdate", q("1.0.0.1"),
                       q("001122334455"), q("123456789012345678901234567"), q(operatorId)}
               .join(",") +
           ")";
}

class ClientEndToEnd : public ::testing::Test {
protected:
    // The working folder is set before any request because the client writes its reply logs there,
    // which the failing-batch test reads back.
    void SetUp() override {
        TWebDbTool::SetWorkingFolder(work.path());
        // The hooks collect what would be shown, so tests can check boxes and count upgrade hints.
        TWebDbTool::ErrorBoxHook = [this](const QString& t) { boxes << t; };
        TWebDbTool::UpgradeHintHook = [this] { ++upgradeHints; };
        // The demo data brings log lines of its own; these tests count only what they write.
        centrald.exec("mirovell", "delete from xtrz");
    }
    // Declared before tool, so the server is constructed and its baseUrl known when tool is
    // initialized.
    testsupport::CentraldInstance centrald;
    QTemporaryDir work;
    TWebDbTool tool{centrald.baseUrl()};
    QStringList boxes;
    int upgradeHints = 0;
};

TEST_F(ClientEndToEnd, LoginRequestFillsFifteenBlocksAndItsBatchIsAccepted) {
    data::Query rs;
    // One open sends all fifteen statements; rs then holds a row with id 201, did 200 and lx 5,
    // and SelectResult reads the blocks by number starting at 1.
    rs.SQL = loginSql("JXS02", "999", "0EF3085C97459552");
    tool.OpenSql(rs);
    ASSERT_EQ(rs.RecordCount(), 1);
    EXPECT_EQ(rs.FieldByName(u"id").AsString(), "201");
    EXPECT_EQ(rs.FieldByName(u"did").AsString(), "200");
    EXPECT_EQ(rs.FieldByName(u"lx").AsInteger(), 5);
    data::Query block;
    tool.SelectResult(3, block);
    ASSERT_EQ(block.RecordCount(), 1);
    EXPECT_EQ(block.FieldByName(u"glybz").AsString(), "1");
    tool.SelectResult(4, block);
    EXPECT_EQ(block.FieldByName(u"mc").AsString(), QStringLiteral("杭州医疗器械有限公司"));
    tool.SelectResult(7, block);
    EXPECT_EQ(block.FieldByName(u"dz").AsString(), QStringLiteral("宁波市鄞州区天童路66号"));
    tool.SelectResult(15, block);
    EXPECT_EQ(block.FieldByName(u"VALUE").AsString(), "2024-01-01 00:00:00");
    // There is no block 16 among fifteen statements, so the query is left inactive rather than
    // failing.
    tool.SelectResult(16, block);
    EXPECT_FALSE(block.Active());

    // The second open replaces the blocks of the first.
    rs.SQL = loginSql("JXS02", "999", "0000000000000000");
    tool.OpenSql(rs);
    tool.SelectResult(3, block);
    EXPECT_EQ(block.RecordCount(), 0);  // wrong password: block 3 is empty

    data::Query batch;
    batch.SQL = {sysLogLine("201", "系统登录", "5"),
                 "INSERT INTO USERDICT(RYID, DICTKEY, FLDNAME, FLDTYPE,DSC, XH,WIDTH, VISIBLE, NEEDSUM, ADDTOMENU, "
                 "READONLY, EDITOR, MAXLENGTH, NULLABLE)  SELECT '201', DICTKEY, FLDNAME, FLDTYPE, DSC, XH, WIDTH, "
                 "VISIBLE, NEEDSUM, ADDTOMENU, READONLY, EDITOR, MAXLENGTH, NULLABLE  FROM DICT WHERE 1=1  and not "
                 "exists(SELECT RYID FROM USERDICT WHERE RYID='201'  AND USERDICT.DICTKEY=DICT.DICTKEY AND "
                 "USERDICT.FLDNAME=DICT.FLDNAME)"};
    // Both copies log and both run the USERDICT copy, but its not-exists guard matches the rows
    // already copied, so userdict ends with one row per DICT row while xtrz gets two log rows.
    tool.ExecSql(batch);
    tool.ExecSql(batch);  // the second copy adds nothing
    EXPECT_EQ(centrald.scalar("mirovell", "select count(*) from userdict where ryid = '201'"),
              centrald.scalar("mirovell", "select count(*) from dict"));
    EXPECT_EQ(centrald.scalar("mirovell", "select count(*) from xtrz where did = '201'"), "2");
    // A batch that succeeds raises no upgrade hint.
    EXPECT_EQ(upgradeHints, 0);
}

TEST_F(ClientEndToEnd, BatchWhoseLastStatementFailsLeavesNothingAndTheClientSaysNetworkFault) {
    data::Query batch;
    // The log insert and the update run first, then the unknown column fails the batch.
    batch.SQL = {sysLogLine("200", "保存", "4"), "update cp set mc = 'x' where bm = 'S1001'", "select nosuch from cp"};
    try {
        tool.ExecSql(batch);
        FAIL() << "no error";
    } catch (const DbError& e) {
        // The client reports its own fixed message, not the server's text.
        EXPECT_EQ(e.Message(), QString::fromUtf16(kNetworkFault));
    }
    // Neither earlier statement was kept: xtrz is still empty after SetUp's delete and the product
    // name is unchanged.
    EXPECT_EQ(centrald.scalar("mirovell", "select count(*) from xtrz"), "0");
    EXPECT_EQ(centrald.scalar("mirovell", "select mc from cp where bm = 'S1001'"), QStringLiteral("脊柱椎弓根螺钉"));
    // the server's words are in the reply file the client wrote
    const QStringList logs = QDir(work.path()).entryList({"log_*.txt"});
    // Exactly one log file, and the server's message is in it encoded as GBK rather than UTF-8.
    ASSERT_EQ(logs.size(), 1);
    QFile f(work.path() + u'/' + logs[0]);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(f.readAll().contains(text::toGbk(QStringLiteral("ORA-00904: \"NOSUCH\": 标识符无效"))));
}

TEST_F(ClientEndToEnd, UploadThenDownloadAndARefusedPath) {
    const QString local = work.path() + "/导入格式.xlsx";
    QFile f(local);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // 70000 bytes plus the three-byte end marker: 70003, checked after the round trip together
    // with the marker.
    f.write(QByteArray(70000, 'x') + "end");
    f.close();
    const QString serverPath = QStringLiteral("D:\\QXRT_UPLOADS\\imp_template\\导入格式.xlsx");
    data::Query q1;
    q1.SQL = {sysLogLine("0", "上传模板", "1")};
    // Uploads the local file to serverPath along with the one-statement log batch.
    tool.ExecSqlWithFiles(q1, {local}, {serverPath});
    QByteArray got;
    tool.GetFile(serverPath, got);
    EXPECT_EQ(got.size(), 70003);
    EXPECT_TRUE(got.endsWith("end"));

    data::Query q2;
    q2.SQL = {sysLogLine("0", "上传模板", "1")};
    try {
        // A path climbing out with .. is refused with a message starting with the refusal text,
        // and its batch is not applied: xtrz keeps only the first upload's row.
        tool.ExecSqlWithFiles(q2, {local}, {QStringLiteral("D:\\QXRT_UPLOADS\\..\\..\\..\\escape.xlsx")});
        FAIL() << "no error";
    } catch (const DbError& e) {
        EXPECT_TRUE(e.Message().startsWith(QStringLiteral("文件路径不允许"))) << e.Message().toStdString();
    }
    EXPECT_EQ(centrald.scalar("mirovell", "select count(*) from xtrz"), "1");
    QByteArray none;
    // Downloading a relative path that climbs out throws and leaves the buffer empty.
    EXPECT_THROW(tool.GetFile("..\\mirovell.db", none), DbError);
    EXPECT_TRUE(none.isEmpty());
}

TEST_F(ClientEndToEnd, NarrowedExtinfoStopsTheOutdatedClient) {
    data::Query alter;
    // Narrows extinfo to 20 characters, shorter than sysLogLine's 27, so every log insert after
    // this is refused.
    alter.SQL = {"alter table xtrz modify (extinfo varchar2(20))"};
    tool.ExecSql(alter);
    data::Query batch;
    batch.SQL = {"update cp set mc = 'x' where bm = 'S1001'", sysLogLine("200", "保存", "4")};
    tool.ExecSql(batch);  // returns normally: the hint ends the program
    EXPECT_EQ(upgradeHints, 1);
    // The update ran before the refused log insert and was undone with it.
    EXPECT_EQ(centrald.scalar("mirovell", "select mc from cp where bm = 'S1001'"), QStringLiteral("脊柱椎弓根螺钉"));

    // with files: the same hint, and the uploaded file is not kept either
    data::Query withFile;
    withFile.SQL = batch.SQL;
    const QString local = work.path() + "/a.txt";
    QFile f(local);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("a");
    f.close();
    // The same batch sent with a file raises a second hint.
    tool.ExecSqlWithFiles(withFile, {local}, {"D:\\a.txt"});
    EXPECT_EQ(upgradeHints, 2);
    QByteArray none;
    EXPECT_THROW(tool.GetFile("D:\\a.txt", none), DbError);  // the file of the refused batch was not kept
}

}  // namespace

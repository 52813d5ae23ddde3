// TWebDbTool against a loopback peer: URLs and bodies as sent, result blocks, server messages, the upgrade
// hint, upload limits, downloads and the diagnostic files of failed requests.
#include "server/uWebDbTool.h"

#include "tests/server/ServerPeer.h"

#include <QRegularExpression>

namespace {

using namespace servertest;
using testsupport::PeerReply;

// Two statements in qry show that every line of SQL is carried in the request.
class WebDbTool : public ClientTest {
protected:
    void SetUp() override {
        ClientTest::SetUp();
        qry.SQL = {u8("select * from czy where bm='999'"), u8("select 2 from dual")};
    }
    // Returns the message of a DbError raised by f, or "<no error>" when f returns normally. Other
    // exception types pass through uncaught.
    QString Fault(const std::function<void()>& f) {
        try {
            f();
        } catch (const DbError& e) {
            return e.Message();
        }
        return QStringLiteral("<no error>");
    }
    // Creates a file of the given size in the test folder and returns its path. The file closes
    // when f goes out of scope.
    QString WritePath(const QString& name, qint64 size) {
        const QString path = dir.filePath(name);
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        EXPECT_TRUE(f.resize(size));
        return path;
    }

    data::Query qry;
};

TEST_F(WebDbTool, ComposesUrlsAndSendsEachVerbsPacket) {
    struct Case {
        const char* base;
        std::function<void(TWebDbTool&, data::Query&)> call;
        const char* target;
        bool secondCopy;
    };
    // The do= value is appended with & when the base already has a query, and with ? otherwise.
    // The verbs keep their own case, so ExecSqlWithFiles sends "execsql" and ExecSql sends
    // "ExecSql". Only the two open verbs set secondCopy.
    const std::vector<Case> cases = {
        {"/ro?db=d", [](TWebDbTool& t, data::Query& q) { t.OpenSql(q); }, "/ro?db=d&do=opensql", true},
        {"/ro", [](TWebDbTool& t, data::Query& q) { t.OpenSql(q); }, "/ro?do=opensql", true},
        {"/ro?db=d", [](TWebDbTool& t, data::Query& q) { t.OpenQuery(q); }, "/ro?db=d&do=openQuery", true},
        {"/ro?db=d", [](TWebDbTool& t, data::Query& q) { t.ExecSql(q); }, "/ro?db=d&do=ExecSql", false},
        {"/ro", [](TWebDbTool& t, data::Query& q) { t.ExecQuery(q); }, "/ro?do=ExecQuery", false},
        {"/ro?db=d", [](TWebDbTool& t, data::Query& q) { t.ExecSqlWithFiles(q, {}, {}); }, "/ro?db=d&do=execsql",
         false},
    };
    // One reply serves every case, and clearRequests keeps each case's request list to its own
    // call.
    peer.setReply({200, Reply("", {Block("x")})});
    for (const Case& c : cases) {
        peer.clearRequests();
        TWebDbTool tool;
        tool.SetUrl(peer.baseUrl() + c.base);
        c.call(tool, qry);
        const auto reqs = peer.requests();
        ASSERT_EQ(reqs.size(), 1u) << c.target;
        EXPECT_EQ(reqs[0].method, "POST");
        EXPECT_EQ(reqs[0].target, c.target);
        const wire::DecodedRequest r = Decode(reqs[0]);
        EXPECT_EQ(r.component.SQL, qry.SQL) << c.target;
        EXPECT_EQ(r.secondCopy, c.secondCopy) << c.target;
        EXPECT_TRUE(r.files.empty());
    }
    // No exchange failed, so no diagnostic file was written.
    EXPECT_TRUE(Files("*").isEmpty());
}

// OpenSql loads block 1 into qry. SelectResult takes a one-based block number from the reply kept
// by the last call.
TEST_F(WebDbTool, OpensBlockOneAndSelectsTheOthersFromTheLastReply) {
    peer.setReply({200, Reply("", {Block("one"), Block(u8("第二")), Block("three")})});
    TWebDbTool tool(peer.baseUrl() + "/ro?db=d");
    EXPECT_EQ(tool.Url(), peer.baseUrl() + "/ro?db=d");
    tool.OpenSql(qry);
    EXPECT_EQ(FirstValue(qry), "one");

    data::DataSet other;
    tool.SelectResult(3, other);
    EXPECT_EQ(FirstValue(other), "three");
    tool.SelectResult(2, other);
    EXPECT_EQ(FirstValue(other), u8("第二"));
    // 4 lies past the three blocks, and 0 and -1 lie before the first. Each of them leaves other
    // closed.
    for (int n : {4, 0, -1}) {
        tool.SelectResult(n, other);
        EXPECT_FALSE(other.Active()) << n;
    }
    // A download in between keeps the reply for SelectResult.
    peer.setReply({200, wire::CompressEnvelope(wire::WriteFileReply({}, "file"))});
    QByteArray stream;
    // GetFile's reply is not kept, so block 1 of the earlier reply can still be selected.
    tool.GetFile("a.txt", stream);
    tool.SelectResult(1, other);
    EXPECT_EQ(FirstValue(other), "one");

    // A reply without blocks opens nothing and is no error.
    peer.setReply({200, Reply("")});
    tool.OpenSql(qry);
    EXPECT_FALSE(qry.Active());
}

TEST_F(WebDbTool, FailedExchangesWriteTheReplyAndTheSqlAndRaiseTheNetworkFault) {
    const QByteArray busy = "<html><title>busy</title></html>";
    // The server message packet is built uncompressed, so the expected reply file can be compared
    // with it directly.
    const QByteArray message = wire::WriteReply(gbk("ORA-00942: 表或视图不存在"), {});
    const QByteArray damagedEnvelope("\x05\0\0\0\0\0\0\0xyz", 11);
    const QByteArray damagedBlock = wire::WriteReply({}, {QByteArray("\x01\x07TG!garbage", 11)});
    // Where the envelope decompresses, the reply file holds the decompressed packet (the server
    // message and damaged block cases). Otherwise it holds the body as received (the busy page,
    // HTTP error and damaged envelope cases).
    struct Case {
        const char* name;
        PeerReply reply;
        QByteArray log;  // expected reply file
    };
    const std::vector<Case> cases = {
        {"server message", {200, wire::CompressEnvelope(message)}, message},
        {"busy page", {200, busy}, busy},
        {"http error", {500, "oops"}, "oops"},
        {"damaged envelope", {200, damagedEnvelope}, damagedEnvelope},
        {"damaged block", {200, wire::CompressEnvelope(damagedBlock)}, damagedBlock},
    };
    // Both statements carry a password literal. The SQL file is expected in GBK, with the lines
    // joined by CRLF and the literals masked.
    qry.SQL = {u8("select * from czy where bm='999' and MM='0A1B2C'"), u8("update czy set mm='FFEE' where id='1'")};
    for (const Case& c : cases) {
        ClearFiles();
        peer.setReply(c.reply);
        TWebDbTool tool(peer.baseUrl() + "/ro?db=d");
        // Every cause, a server message included, raises the same kNetworkFault text from OpenSql.
        EXPECT_EQ(Fault([&] { tool.OpenSql(qry); }), QString::fromUtf16(kNetworkFault)) << c.name;
        EXPECT_FALSE(qry.Active()) << c.name;
        EXPECT_EQ(Only("log_*.txt"), c.log) << c.name;
        EXPECT_EQ(Only("sql_*.txt"),
                  gbk("select * from czy where bm='999' and MM='********'\r\nupdate czy set mm='********' where id='1'"))
            << c.name;
        // The failed reply is not kept: nothing to select from it.
        data::DataSet other;
        tool.SelectResult(1, other);
        EXPECT_FALSE(other.Active());
    }
    // Names are log_ or sql_ followed by an 8-digit and a 6-digit stamp.
    const QRegularExpression stamp(QStringLiteral(R"(^(log|sql)_\d{8}_\d{6}\.txt$)"));
    for (const QString& n : Files("*")) EXPECT_TRUE(stamp.match(n).hasMatch()) << n.toStdString();

    // No reply at all: an empty reply file.
    ClearFiles();
    // The peer is destroyed at the end of the block, leaving a port with no listener, so the
    // request gets no reply at all.
    int closedPort;
    {
        testsupport::HttpPeer gone;
        closedPort = gone.port();
    }
    TWebDbTool tool(QStringLiteral("http://127.0.0.1:%1/ro").arg(closedPort));
    EXPECT_EQ(Fault([&] { tool.ExecSql(qry); }), QString::fromUtf16(kNetworkFault));
    // With nothing received, the reply file is empty, but the SQL file is still written.
    EXPECT_EQ(Only("log_*.txt"), QByteArray());
    EXPECT_EQ(Files("sql_*.txt").size(), 1);
}

// Each of the five calls hits the EXTINFO message and calls the upgrade hook once. None of them
// raises, shows a box or writes a file.
TEST_F(WebDbTool, ExtinfoMessageAsksForTheUpgradeAndReturnsNormally) {
    peer.setReply({200, Reply("ORA-12899: 列 \"XTRZ\".\"EXTINFO\" 的值太大 (实际值: 300, 最大值: 200)")});
    TWebDbTool tool(peer.baseUrl() + "/ro?db=d");
    tool.OpenSql(qry);
    tool.ExecSql(qry);
    tool.ExecQuery(qry);
    tool.ExecSqlWithFiles(qry, {}, {});
    QByteArray stream;
    tool.GetFile("x", stream);
    EXPECT_EQ(upgradeHints, 5);
    EXPECT_TRUE(boxes.isEmpty());
    EXPECT_TRUE(Files("*").isEmpty());
}

TEST_F(WebDbTool, UploadChecksCountsAndSizesBeforeSending) {
    TWebDbTool tool(peer.baseUrl() + "/ro?db=d");
    peer.setReply({200, Reply("")});
    // Creates files of exactly the limit, one byte over it, and zero bytes.
    const QString exact = WritePath("exact.bin", TWebDbTool::kMaxUploadBytes);
    const QString over = WritePath("over.bin", TWebDbTool::kMaxUploadBytes + 1);
    const QString empty = WritePath("empty.bin", 0);

    // Two paths with one name: the count mismatch goes to the error box instead of raising.
    tool.ExecSqlWithFiles(qry, {exact, empty}, {u8("D:\\upload\\整.bin")});
    EXPECT_EQ(boxes, QStringList{QString::fromUtf16(kUploadCountMismatch)});
    // One byte over kMaxUploadBytes raises kUploadTooLarge, even when an acceptable file comes
    // first.
    EXPECT_EQ(Fault([&] { tool.ExecSqlWithFiles(qry, {empty, over}, {"a", "b"}); }),
              QString::fromUtf16(kUploadTooLarge));
    const QString missing = dir.filePath("missing.bin");
    // A missing file raises a message that starts with its path.
    EXPECT_TRUE(Fault([&] { tool.ExecSqlWithFiles(qry, {missing}, {"m"}); }).startsWith(missing));
    // All three checks stop before sending and leave no diagnostic file.
    EXPECT_TRUE(peer.requests().empty());
    EXPECT_TRUE(Files("*.txt").isEmpty());

    // A file of exactly kMaxUploadBytes passes, as does an empty one.
    tool.ExecSqlWithFiles(qry, {exact, empty}, {u8("D:\\upload\\整.bin"), "e"});
    const auto reqs = peer.requests();
    ASSERT_EQ(reqs.size(), 1u);
    const wire::DecodedRequest r = Decode(reqs[0]);
    ASSERT_EQ(r.files.size(), 2u);
    // Upload names are sent in GBK, and the contents are sent whole.
    EXPECT_EQ(r.files[0].name, gbk("D:\\upload\\整.bin"));
    EXPECT_EQ(r.files[0].content.size(), TWebDbTool::kMaxUploadBytes);
    EXPECT_EQ(r.files[1].name, "e");
    EXPECT_TRUE(r.files[1].content.isEmpty());
    // Uploads, like the exec verbs, send no second copy.
    EXPECT_FALSE(r.secondCopy);
}

// Upload failures differ from OpenSql's. The server's message is raised as it stands with no files
// written. A busy page raises the busy text and writes only the reply file. An HTTP error raises
// kNetworkFault and writes both files.
TEST_F(WebDbTool, UploadRaisesTheServersOwnMessage) {
    TWebDbTool tool(peer.baseUrl() + "/ro?db=d");
    const QString file = WritePath("a.bin", 3);

    peer.setReply({200, Reply("ORA-00001: 违反唯一约束条件")});
    EXPECT_EQ(Fault([&] { tool.ExecSqlWithFiles(qry, {file}, {"a"}); }), u8("ORA-00001: 违反唯一约束条件"));
    EXPECT_TRUE(Files("*.txt").isEmpty());

    peer.setReply({200, "<html><title>busy"});
    EXPECT_EQ(Fault([&] { tool.ExecSqlWithFiles(qry, {file}, {"a"}); }), u8("服务器忙，稍候请重试"));
    EXPECT_EQ(Only("log_*.txt"), "<html><title>busy");
    EXPECT_TRUE(Files("sql_*.txt").isEmpty());

    ClearFiles();
    peer.setReply({503, "down"});
    EXPECT_EQ(Fault([&] { tool.ExecSqlWithFiles(qry, {file}, {"a"}); }), QString::fromUtf16(kNetworkFault));
    EXPECT_EQ(Only("log_*.txt"), "down");
    EXPECT_EQ(Files("sql_*.txt").size(), 1);
}

TEST_F(WebDbTool, GetFilePostsAnEmptyBodyToTheUnencodedPath) {
    // Binary content, including a zero byte and 0xFF, must come back byte for byte.
    const QByteArray content("PK\x03\x04\0\xFF", 6);
    peer.setReply({200, wire::CompressEnvelope(wire::WriteFileReply({}, content))});
    for (const char* base : {"/ro?db=d", "/ro"}) {
        peer.clearRequests();
        TWebDbTool tool(peer.baseUrl() + base);
        // The old content is replaced, not appended to.
        QByteArray stream = "old";
        tool.GetFile(u8("D:\\x\\资料.xlsx"), stream);
        EXPECT_EQ(stream, content);
        const auto reqs = peer.requests();
        ASSERT_EQ(reqs.size(), 1u);
        EXPECT_EQ(reqs[0].method, "POST");
        EXPECT_TRUE(reqs[0].body.isEmpty());
        const QByteArray query = std::string(base) == "/ro" ? "/ro?do=getfile" : "/ro?db=d&do=getfile";
        // The file name goes on the query unencoded: backslashes stay, and the non-ASCII part is
        // sent as GBK bytes.
        EXPECT_EQ(QByteArray::fromStdString(reqs[0].target), query + "&filename=D:\\x\\" + gbk("资料.xlsx"));
    }

    // A file reply that carries a message and no content.
    const QByteArray missing = wire::WriteFileReply(gbk("文件不存在"), {});
    peer.setReply({200, wire::CompressEnvelope(missing)});
    TWebDbTool tool(peer.baseUrl() + "/ro?db=d");
    QByteArray stream = "old";
    // A server message on a download raises kNetworkFault, empties the stream and writes the reply
    // file but no SQL file.
    EXPECT_EQ(Fault([&] { tool.GetFile("D:\\x\\a.xlsx", stream); }), QString::fromUtf16(kNetworkFault));
    EXPECT_TRUE(stream.isEmpty());
    EXPECT_EQ(Only("log_*.txt"), missing);
    EXPECT_TRUE(Files("sql_*.txt").isEmpty());
}

TEST_F(WebDbTool, GetMyIPIsAPlainGet) {
    // The plain body is returned as the address.
    peer.setReply({200, "192.168.1.23"});
    TWebDbTool tool(peer.baseUrl() + "/ro?db=d");
    EXPECT_EQ(tool.GetMyIP(), "192.168.1.23");
    tool.SetUrl(peer.baseUrl() + "/ro");
    tool.GetMyIP();
    const auto reqs = peer.requests();
    ASSERT_EQ(reqs.size(), 2u);
    EXPECT_EQ(reqs[0].method, "GET");
    // getMyIP=1 is appended the same way as the do= verbs.
    EXPECT_EQ(reqs[0].target, "/ro?db=d&getMyIP=1");
    EXPECT_EQ(reqs[1].target, "/ro?getMyIP=1");

    peer.setReply({500, {}});
    // An HTTP error here raises net::HttpError instead of a DbError and writes no diagnostic
    // files.
    EXPECT_THROW(tool.GetMyIP(), net::HttpError);
    EXPECT_TRUE(Files("*").isEmpty());
}

TEST(MaskSecrets, HidesEveryPasswordCipher) {
    struct Case {
        const char* sql;
        const char* masked;
    };
    // The cases pin down one rule. Any quoted literal compared with or assigned to a column named
    // mm (in any case, quoted or qualified) becomes eight asterisks, whatever its length. A
    // doubled quote stays inside one literal. Columns that merely contain mm, literals of other
    // columns and text after -- are kept. An insert into czy without a column list masks every
    // string literal and keeps numbers.
    const Case cases[] = {
        {"select * from czy where did='0' and bm='999' and MM='0A1B'", "select * from czy where did='0' and bm='999' and MM='********'"},
        {"update czy set mm='AB''CD' where id='1'", "update czy set mm='********' where id='1'"},
        {"update  czy set  Mm = 'AB' where did=5 and glybz=1", "update  czy set  Mm = '********' where did=5 and glybz=1"},
        {"select 1 from czy c where c.mm=:p", "select 1 from czy c where c.mm='********'"},
        {"insert into czy(id, did, bm, mc, flbz, sjid, sjids, scbz, glybz, mm ) values(bid.nextval, '1', '2', 'n', 0, "
         "'c', '0.1', 0, 0, 'CIPHER')",
         "insert into czy(id, did, bm, mc, flbz, sjid, sjids, scbz, glybz, mm ) values(bid.nextval, '1', '2', 'n', 0, "
         "'c', '0.1', 0, 0, '********')"},
        {"insert into czy(id, MM, did)values(bid.nextval,'C,I(P)', nvl(x, 1))",
         "insert into czy(id, MM, did)values(bid.nextval,'********', nvl(x, 1))"},
        // Columns merely ending in mm and other lines stay as they are.
        {"select jmm, mmx from t where jmm='1' and summ='2'", "select jmm, mmx from t where jmm='1' and summ='2'"},
        {"insert into t(a, b) values('mm=1', 2)", "insert into t(a, b) values('mm=1', 2)"},
        {"select mm, bm from czy where bm = 'mm'", "select mm, bm from czy where bm = 'mm'"},
        // Quoted names, lists, the literal on the left, like, <>, functions around the column
        {"select 1 from czy where \"MM\"='AB12'", "select 1 from czy where \"MM\"='********'"},
        {"select 1 from czy c where c.\"mm\" = 'AB12'", "select 1 from czy c where c.\"mm\" = '********'"},
        {"select 1 from czy where mm in ('A1', 'B2') and bm in ('x')",
         "select 1 from czy where mm in ('********', '********') and bm in ('x')"},
        {"select 1 from czy where mm not in ('A1')", "select 1 from czy where mm not in ('********')"},
        {"select 1 from czy where 'AB12'=mm", "select 1 from czy where '********'=mm"},
        {"select 1 from czy c where upper('ab12') = upper(c.mm)", "select 1 from czy c where upper('********') = upper(c.mm)"},
        {"select 1 from czy where mm like 'AB%'", "select 1 from czy where mm like '********'"},
        {"select 1 from czy where MM <> 'AB12' or mm != 'CD'", "select 1 from czy where MM <> '********' or mm != '********'"},
        {"select 1 from czy where upper(mm)='AB12'", "select 1 from czy where upper(mm)='********'"},
        {"select 1 from czy where upper(trim(mm)) = upper('ab')", "select 1 from czy where upper(trim(mm)) = upper('********')"},
        // Inserts: no column list, insert ... select, every row of a multi-row values list
        {"insert into czy values ('1', '0', '999', 'n', 'AB12', '0', 0)",
         "insert into czy values ('********', '********', '********', '********', '********', '********', 0)"},
        {"insert into czy (id, mm) select '7', 'AB12' from dual", "insert into czy (id, mm) select '7', '********' from dual"},
        {"insert into czy select * from czy_old where bm = '1'", "insert into czy select * from czy_old where bm = '1'"},
        {"insert into czy (id, mm) values ('1', 'AB12'), ('2', 'CD34'), ('3', 'EF56')",
         "insert into czy (id, mm) values ('1', '********'), ('2', '********'), ('3', '********')"},
        {"insert into qxrt.czy (mm, id) values ('AB12', '1')", "insert into qxrt.czy (mm, id) values ('********', '1')"},
        // A line break between the column and its literal, inside one line
        {"update czy set mm =\r\n  'AB12' where id = '1'", "update czy set mm =\r\n  '********' where id = '1'"},
        {"select 1 from czy where bm = '1' -- mm = 'not a value'\nand mm = 'AB12'",
         "select 1 from czy where bm = '1' -- mm = 'not a value'\nand mm = '********'"},
    };
    for (const Case& c : cases) EXPECT_EQ(MaskSecrets({u8(c.sql)}), QStringList{u8(c.masked)}) << c.sql;
    // ... and a literal on the line after its column, each line kept a line
    EXPECT_EQ(MaskSecrets({u8("update czy set mm ="), u8("'AB12' where id = '1'"), u8("select 1 from dual")}),
              (QStringList{u8("update czy set mm ="), u8("'********' where id = '1'"), u8("select 1 from dual")}));
    // When a literal is split across lines, the first line gets the whole masked literal and its
    // closing quote. The second keeps only what followed the literal, so "12')" becomes ")".
    EXPECT_EQ(MaskSecrets({u8("insert into czy (id, mm) values ('1', 'AB"), u8("12')")}),
              (QStringList{u8("insert into czy (id, mm) values ('1', '********'"), u8(")")}));
}

// The operator block of a login reply: bm, mm, mc.
QByteArray OperatorBlock(const QString& cipher) {
    data::DataSet ds;
    ds.AddField({QStringLiteral("BM"), data::FieldType::String, 30});
    ds.AddField({QStringLiteral("MM"), data::FieldType::String, 64});
    ds.AddField({QStringLiteral("MC"), data::FieldType::String, 50});
    ds.CreateDataSet();
    ds.Append();
    ds.FieldByName(u"BM").SetString("999");
    ds.FieldByName(u"MM").SetString(cipher);
    ds.FieldByName(u"MC").SetString(u8("管理员"));
    ds.Post();
    return wire::SaveRecordsetAdtg(ds);
}

TEST(MaskReplySecrets, PasswordCipherNeverReachesTheReplyFile) {
    const QString cipher = "7F3A9C0D55E1";
    const QByteArray intact = wire::WriteReply({}, {Block("x"), OperatorBlock(cipher)});
    QByteArray damagedBlock = OperatorBlock(cipher);
    // Chopping three bytes damages the block's tail, and chopping five from the whole packet cuts
    // it short.
    damagedBlock.chop(3);
    QByteArray truncatedPacket = intact;
    truncatedPacket.chop(5);
    struct Case {
        const char* what;
        QByteArray reply;
        bool keepsLength;
    };
    const Case cases[] = {
        {"intact packet", intact, true},
        {"damaged operator block", wire::WriteReply({}, {damagedBlock}), true},
        {"packet cut short", truncatedPacket, true},
        {"bare recordset", OperatorBlock(cipher), true},
    };
    // These are the cipher's UTF-16 bytes, since a recordset may hold strings in that form.
    // Neither the one-byte nor the two-byte form may survive.
    const QByteArray utf16(reinterpret_cast<const char*>(cipher.utf16()), cipher.size() * 2);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QByteArray masked = MaskReplySecrets(c.reply);
        EXPECT_FALSE(masked.contains(cipher.toLatin1()));
        EXPECT_FALSE(masked.contains(utf16));
        // Masking keeps the length and the first eight bytes, so the file's size and header still
        // describe what arrived.
        EXPECT_EQ(masked.size(), c.reply.size());
        EXPECT_TRUE(masked.startsWith(c.reply.left(8)));
    }
    // Only the cipher goes in a readable reply: its other values and blocks stay for the diagnosis.
    const QByteArray masked = MaskReplySecrets(intact);
    EXPECT_EQ(wire::ParseReply(masked).blocks.size(), 2u);
    data::DataSet ds;
    wire::LoadRecordset(wire::ParseReply(masked).blocks[1], ds);
    // The 12-character cipher becomes 12 asterisks.
    EXPECT_EQ(ds.FieldByName(u"MM").AsString(), QString(cipher.size(), u'*'));
    EXPECT_EQ(ds.FieldByName(u"MC").AsString(), u8("管理员"));
    // Replies without the column are left as they came.
    const QByteArray plain = wire::WriteReply(gbk("ORA-00942: 表或视图不存在"), {Block("mm")});
    // A value "mm" in column v is left alone, because only the MM column is masked.
    EXPECT_EQ(MaskReplySecrets(plain), plain);
}

TEST_F(WebDbTool, DamagedLoginReplyIsLoggedWithTheCipherMasked) {
    QByteArray block = OperatorBlock("7F3A9C0D55E1");
    block.chop(3);
    peer.setReply({200, Reply("", {block})});
    TWebDbTool tool(peer.baseUrl() + "/ro?db=d");
    qry.SQL = {u8("SELECT * FROM CZY WHERE scbz=0 AND BM='999'")};
    // The damaged block fails to load, so the reply is logged, and it is masked even though it
    // cannot be parsed.
    EXPECT_EQ(Fault([&] { tool.OpenSql(qry); }), QString::fromUtf16(kNetworkFault));
    const QByteArray log = Only("log_*.txt");
    EXPECT_FALSE(log.isEmpty());
    EXPECT_FALSE(log.contains("7F3A9C0D55E1"));
    // The first four characters of the cipher in UTF-16 must be absent too.
    EXPECT_FALSE(log.contains(QByteArray("7\0F\0" "3\0A\0", 8)));
}

// Three failures within a second still give three reply files and three SQL files, so names that
// would clash are made distinct.
TEST_F(WebDbTool, TwoFailuresInOneSecondKeepBothFiles) {
    peer.setReply({500, "first"});
    TWebDbTool tool(peer.baseUrl() + "/ro?db=d");
    EXPECT_EQ(Fault([&] { tool.OpenSql(qry); }), QString::fromUtf16(kNetworkFault));
    peer.setReply({500, "second"});
    EXPECT_EQ(Fault([&] { tool.OpenSql(qry); }), QString::fromUtf16(kNetworkFault));
    EXPECT_EQ(Fault([&] { tool.OpenSql(qry); }), QString::fromUtf16(kNetworkFault));
    QStringList logs = Files("log_*.txt");
    // the clock may have turned a second in between: at least two names, never fewer files than failures
    ASSERT_EQ(logs.size(), 3);
    EXPECT_EQ(Files("sql_*.txt").size(), 3);
    QByteArray contents;
    for (const QString& n : logs) {
        QFile f(QDir(dir.path()).filePath(n));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        contents += f.readAll() + '|';
    }
    // Each file holds its own reply: "first" appears once, and "second" appears for both the
    // second and the third failure.
    EXPECT_EQ(contents.count("first"), 1);
    EXPECT_EQ(contents.count("second"), 2);
}

}  // namespace

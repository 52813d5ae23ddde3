// The shared routines that ask the server, against an in-process centrald with its demo data.
#include "central/Server.h"
#include "common/upublic.h"
#include "platform/data/Query.h"
#include "server/uWebDbTool.h"
#include "tests/support/MessageRecorder.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Starts one demo central server for the suite on port 0, in a temporary root, with its log
// dropped. Each test gets its own working folder and a TWebDbTool pointed at the server's ro
// endpoint for database mirovell.
class ServerRoutinesTest : public ::testing::Test {
protected:
    // One server for the suite: creating its databases is the slow part.
    static void SetUpTestSuite()
    {
        root = new QTemporaryDir;
        central::ServerOptions options;
        options.root = root->filePath("central");
        options.port = 0;
        options.demo = true;
        options.log = [](const QString&) {};
        server = new central::Server(options);
        server->start();
    }
    static void TearDownTestSuite()
    {
        // The server goes before the temporary root that holds its databases.
        delete server;
        delete root;
        server = nullptr;
        root = nullptr;
    }
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        ASSERT_NE(server, nullptr);
        // The working folder is set before the tool is created and cleared in TearDown.
        TWebDbTool::SetWorkingFolder(dir.path());
        tool = std::make_unique<TWebDbTool>(QStringLiteral("http://127.0.0.1:%1/ro?db=mirovell").arg(server->port()));
    }
    void TearDown() override { TWebDbTool::SetWorkingFolder({}); }

    // Builds the six string columns ValidateImportLines reads, from product code, category, batch,
    // serial and quantity per row. tsxx stays empty for the marks it writes.
    void makeTable(std::initializer_list<std::array<const char*, 5>> rows)
    {
        for (const char* name : {"cpbm", "cplb", "ph", "xlh", "sl", "tsxx"})
            table.AddField({QString::fromLatin1(name), data::FieldType::String, 100});
        table.CreateDataSet();
        for (const auto& r : rows) {
            table.Append();
            table.FieldByName(u"cpbm").SetString(QString::fromUtf8(r[0]));
            table.FieldByName(u"cplb").SetString(QString::fromUtf8(r[1]));
            table.FieldByName(u"ph").SetString(QString::fromUtf8(r[2]));
            table.FieldByName(u"xlh").SetString(QString::fromUtf8(r[3]));
            table.FieldByName(u"sl").SetString(QString::fromUtf8(r[4]));
            table.Post();
        }
    }

    // Collects tsxx from every row, leaving the table cursor past the end.
    QStringList marks()
    {
        QStringList out;
        for (table.First(); !table.Eof(); table.Next())
            out << table.FieldByName(u"tsxx").AsString();
        return out;
    }

    static inline QTemporaryDir* root = nullptr;
    static inline central::Server* server = nullptr;
    QTemporaryDir dir;
    std::unique_ptr<TWebDbTool> tool;
    data::Query query, query2;
    data::DataSet table;
    MessageRecorder boxes;
};

}  // namespace

TEST_F(ServerRoutinesTest, ValidateImportLinesNamesEachOffendingLine)
{
    // Against the demo data, X9 and Z0 are unknown codes and B2001 has a wrong batch. The 器械产品
    // line and the slash serial pass.
    makeTable({
        {"S1001", "植入物", "P2401", "SN0001", "1"},
        {"X9", "植入物", "P1", "", "1"},
        {"A5001", "器械产品", "none", "", "4"},
        {"B2001", "植入物", "WRONG", "", "2"},
        {"Z0", "植入物", "P1", "", "1"},
        {"S1002", "植入物", "P2402", "/", "3"},
    });
    // With all three flags set, every failure goes into one warning box and each failing row's
    // tsxx gets its mark.
    EXPECT_FALSE(ValidateImportLines(*tool, query, query2, table, true, true, true));
    const MessageRecorder::Box box = boxes.single();
    EXPECT_EQ(box.kind, ui::MessageKind::Warning);
    EXPECT_EQ(box.text, QStringLiteral("第2行，产品编码不正确！\r第4行，批号或序列号不正确！\r第5行，产品编码不正确！\r"));
    EXPECT_EQ(marks(), (QStringList{"", QStringLiteral("产品编码不正确"), "", QStringLiteral("批号或序列号不正确"),
                                    QStringLiteral("产品编码不正确"), ""}));
}

TEST_F(ServerRoutinesTest, ValidateImportLinesPassesAndRefuses)
{
    makeTable({
        {"S1001", "植入物", "P2401", " SN0002 ", "1"},
        {"B2001", "植入物", "WRONG", "", "2"},
    });
    // Without the batch check only product codes count.
    EXPECT_TRUE(ValidateImportLines(*tool, query, query2, table, true, false, false));
    EXPECT_TRUE(boxes.boxes().empty());
    // The last flag turns the batch check on, and the one before it controls marking.
    EXPECT_FALSE(ValidateImportLines(*tool, query, query2, table, true, false, true));
    EXPECT_EQ(boxes.single().text, QStringLiteral("第2行，批号或序列号不正确！\r"));
    EXPECT_EQ(marks(), (QStringList{"", ""}));  // not marked without MarkLines
    boxes.clear();

    // Quantity refusals stop before the server is asked.
    table.Last();
    table.Edit();
    table.FieldByName(u"xlh").SetString("SN1001");
    table.Post();
    // The second row now has serial SN1001 with quantity 2, so the quantity rule refuses it with
    // an error box rather than a warning.
    EXPECT_FALSE(ValidateImportLines(*tool, query, query2, table, true, false, true));
    EXPECT_EQ(boxes.single().kind, ui::MessageKind::Error);
    EXPECT_EQ(boxes.single().text, QStringLiteral("有序列号的产品数量只能为1"));
    boxes.clear();

    data::DataSet empty;
    empty.AddField({"cpbm", data::FieldType::String, 20});
    empty.CreateDataSet();
    // An empty table passes without any message.
    EXPECT_TRUE(ValidateImportLines(*tool, query, query2, empty, true, true, true));
}

TEST_F(ServerRoutinesTest, GetSeqValueDrawsTheNextValue)
{
    const QString first = GetSeqValue(*tool, query, "tid");
    const QString second = GetSeqValue(*tool, query, "tid");
    EXPECT_FALSE(first.isEmpty());
    // Two draws from the same sequence give consecutive values.
    EXPECT_EQ(second.toLongLong(), first.toLongLong() + 1);
}

TEST_F(ServerRoutinesTest, SaveBatchLinesRunOnTheServer)
{
    data::Query batch;
    AddSysLog(batch, {"105", QStringLiteral("删除'单据'"), "10.0.0.9", "9001", "FHD1", "fhd", "1.0.0.1",
                      "0A1B2C3D4E5F", "77"});
    // AddSysLog and AddStockRequest only append statements to the query; both run together at
    // ExecSql.
    AddStockRequest(batch, "105");
    ASSERT_EQ(batch.SQL.size(), 2);
    tool->ExecSql(batch);

    // Reading the row back shows the quoted cz kept its apostrophe and extinfo holds the fixed
    // literal.
    query.SQL = QStringList{"select did, cz, ip, dyid, dydjbm, bmc, appversion, mac, extinfo, czyid from xtrz "
                            "where dyid='9001'"};
    tool->OpenSql(query);
    ASSERT_EQ(query.RecordCount(), 1);
    const QStringList expected = {"105", QStringLiteral("删除'单据'"), "10.0.0.9", "9001", "FHD1", "fhd", "1.0.0.1",
                                  "0A1B2C3D4E5F", "123456789012345678901234567", "77"};
    for (int i = 0; i < expected.size(); ++i)
        EXPECT_EQ(query.Fields(i).AsString(), expected[i]) << i;
}

// centrald's side of the document editors: the barcode procedure, the ERP notes with their Chinese names,
// and the generation of requested inspection reports into the file store.
#include "central/FileStore.h"
#include "central/ProcVouch.h"
#include "server/uWebDbTool.h"
#include "tests/support/CentraldStarter.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// SetUp points the tool's working folder at the temporary directory before each test; main talks
// to the main database, and erp to the esapp database of the same server.
class ProcVouch : public ::testing::Test {
protected:
    void SetUp() override { TWebDbTool::SetWorkingFolder(work.path()); }
    // Closes the query first, so one query object can be reused for several statements.
    void open(TWebDbTool& tool, data::Query& q, const QString& sql) {
        q.Close();
        q.SQL = QStringList{sql};
        tool.OpenSql(q);
    }
    testsupport::CentraldInstance centrald;
    QTemporaryDir work;
    TWebDbTool main{centrald.baseUrl()};
    TWebDbTool erp{centrald.baseUrl("esapp")};
};

TEST_F(ProcVouch, BarcodeProcedureAnswersFromBarcodeAndProductTables) {
    data::Query q;
    // The procedure is called in the escape form the client sends, with a barcode and a company
    // id.
    q.SQL = QStringList{"{call qxrt.get_cpxx_by_txm('6901001000011','200')}"};
    main.OpenQuery(q);
    ASSERT_EQ(q.RecordCount(), 1);
    const std::pair<const char16_t*, const char*> expected[] = {
        {u"cpbm", "S1001"}, {u"cpmc", "脊柱椎弓根螺钉"}, {u"zczh", "国械注准20213130001"}, {u"DL", "脊柱"},
        {u"XL", "螺钉"}, {u"CPLB", "植入物产品"}, {u"gg", "6.5x45mm"}, {u"XH", "PS-6545"}, {u"txm", "6901001000011"},
        {u"ph", "P2401"}, {u"xlh", "SN0001"}, {u"ZCPM", "椎弓根螺钉系统"}, {u"fjxx", ""}, {u"fhzbid", ""},
    };
    // fjxx and fhzbid are expected as empty strings.
    for (const auto& [field, value] : expected) EXPECT_EQ(q.FieldByName(field).AsString(), QString::fromUtf8(value)) << value;
    EXPECT_EQ(q.FieldByName(u"yxq").AsDate(), QDate(2029, 1, 4));
    EXPECT_DOUBLE_EQ(q.FieldByName(u"jg").AsFloat(), 1280.0);

    q.Close();
    // A quote doubled inside the barcode argument must give an empty result, not an error.
    q.SQL = QStringList{"{call qxrt.get_cpxx_by_txm('69''01','200')}"};
    main.OpenQuery(q);
    EXPECT_TRUE(q.IsEmpty());
}

// The ERP's table and column names are bracketed and Chinese, as the editors send them.
TEST_F(ProcVouch, ErpNotesLeadFromBarcodesToRecordCards) {
    data::Query q;
    const QString base =
        "select distinct rkmx.[记录卡号] khao, rkmx.[生产批号] ph from [产品出库单_主表] ck, [产品出库单_明细] ckmx,"
        " [产品入库单_主表] rk, [产品入库单_明细] rkmx where ckmx.excelserverRcid = ck.excelserverRcid"
        " and rk.[单据号] = ckmx.[入库单号] and rkmx.excelServerRCID = rk.excelServerRCID"
        " and rkmx.[序号] = ckmx.[入库单序号] and ck.[仓库] = '成品'"
        " and ckmx.[批次条码] in ('6901001000011','6901001000028','6902001000019')";
    open(erp, q, base);
    QStringList rows;
    // Each row is written as card/batch and the list is sorted, so the check does not depend on
    // row order.
    for (int r = 0; r < q.RecordCount(); ++r) rows << q.StringAt(r, 0) + "/" + q.StringAt(r, 1);
    rows.sort();
    // Three barcodes give only two rows, because distinct folds two barcodes of the same card into
    // one row.
    EXPECT_EQ(rows, (QStringList{"KH-B2001-01/B2405", "kh-s1001-01/P2401"}));  // two barcodes, one card
    // Excluding receipt documents whose number starts with DB leaves one of the two rows.
    open(erp, q, base + " and rk.[单据号] not like 'DB%'");
    EXPECT_EQ(q.RecordCount(), 1);
}

// Four requests: one the procedure resolves, one whose barcode has no report (-2), one with the
// unknown barcode '0000' (-1), and one already marked done with zt 9.
TEST_F(ProcVouch, RequestedReportsAreGeneratedIntoTheFileStore) {
    centrald.exec("mirovell",
                  "insert into zjbg_scjl (id, did, batchid, txm, cpbm, mc) values"
                  " ('1','200','77','6901001000011','S1001','螺钉'), ('2','200','77','6902001000019','B2001',null),"
                  " ('3','200','77','0000',null,null), ('4','200','78','6901002000010','S1002',null)");
    // Marked as processed with zt 9, so the procedure must not touch it.
    centrald.exec("mirovell", "update zjbg_scjl set scsj='2026-01-01 00:00:00', zt=9 where id='4'");  // done before
    data::Query q;
    q.SQL = QStringList{"{call qxrt.zjbg_scjl_process()}"};
    // The procedure is run through ExecSql because it returns no rows.
    main.ExecSql(q);

    open(main, q, "select id, zt, errlog, pdfwjlj, khao, ph, jyy, gg, scsj from zjbg_scjl order by id");
    ASSERT_EQ(q.RecordCount(), 4);
    // Reads one field of a result row by its name.
    auto cell = [&](int row, const char16_t* f) { return q.StringAt(row, q.FieldIndex(f)); };
    EXPECT_EQ(cell(0, u"zt"), "1");
    EXPECT_EQ(cell(0, u"khao"), "KH-S1001-01");
    EXPECT_EQ(cell(0, u"ph"), "P2401");
    EXPECT_EQ(cell(0, u"jyy"), "张检验");
    EXPECT_EQ(cell(0, u"gg"), "6.5x45mm");
    // The PDF path is built from the batch id, product code, batch and barcode: 77 and
    // S1001_P2401_6901001000011.
    EXPECT_EQ(cell(0, u"pdfwjlj"), "D:\\QXRT_UPLOADS\\zjbg_pdf\\77\\S1001_P2401_6901001000011.pdf");
    EXPECT_EQ(cell(1, u"zt"), "-2");
    EXPECT_EQ(cell(1, u"errlog"), "没有找到质检报告");
    EXPECT_EQ(cell(1, u"pdfwjlj"), "");
    EXPECT_EQ(cell(2, u"zt"), "-1");
    EXPECT_EQ(cell(2, u"errlog"), "条码不存在");
    // Only the three rows processed in this run are checked for a processing time.
    for (int r = 0; r < 3; ++r) EXPECT_FALSE(cell(r, u"scsj").isEmpty());
    EXPECT_EQ(cell(3, u"zt"), "9");  // processed rows are left alone

    // The register has no stored file: a generated page is served.
    QByteArray pdf;
    // No file was ever stored under this path, so the bytes returned must be a generated page that
    // names the record card.
    main.GetFile("D:\\QXRT_UPLOADS\\zjbg_pdf\\77\\S1001_P2401_6901001000011.pdf", pdf);
    EXPECT_TRUE(pdf.startsWith("%PDF-1.4"));
    EXPECT_TRUE(pdf.contains("(Record card: KH-S1001-01) '"));
    EXPECT_TRUE(pdf.trimmed().endsWith("%%EOF"));
}

// A job with a 20 ms period is polled every 10 ms, up to 500 times (about five seconds), until the
// row gets a status.
TEST_F(ProcVouch, ReportJobProcessesPendingRequestsInTheBackground) {
    centrald.exec("mirovell", "insert into zjbg_scjl (id, did, batchid, txm) values ('1','200','80','6901001000011')");
    {
        central::InspectionReportJob job(centrald.server(), std::chrono::milliseconds(20));
        for (int i = 0; i < 500 && centrald.scalar("mirovell", "select zt from zjbg_scjl where id='1'").isEmpty(); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_EQ(centrald.scalar("mirovell", "select zt from zjbg_scjl where id='1'"), "1");
    centrald.exec("mirovell", "insert into zjbg_scjl (id, did, batchid, txm) values ('2','200','81','0000')");
    // With a one-hour period the job does nothing by itself, so only runOnce handles the new row:
    // the first call counts one request and the second finds none pending.
    central::InspectionReportJob idle(centrald.server(), std::chrono::hours(1));
    EXPECT_EQ(idle.runOnce(), 1);
    EXPECT_EQ(idle.runOnce(), 0);
}

// Parentheses and backslashes in a line are escaped with a backslash; for the second line only "
// P1" is expected in the text string.
TEST(ProcVouchPdf, GeneratedPageEscapesTextAndPointsAtItsObjects) {
    const QByteArray pdf = central::InspectionReportPdf({"a(b)\\c", "批号 P1"});
    EXPECT_TRUE(pdf.contains("(a\\(b\\)\\\\c) '"));
    EXPECT_TRUE(pdf.contains("( P1) '"));
    const qsizetype xref = pdf.indexOf("xref\n");
    const qsizetype start = pdf.lastIndexOf("startxref\n");
    // 10 is the length of "startxref\n"; the number after it must be the byte offset of the xref
    // table.
    EXPECT_EQ(pdf.mid(start + 10).trimmed().split('\n').first().toLongLong(), xref);
    const qsizetype obj4 = pdf.indexOf("4 0 obj");
    // The xref entry for object 4 is its byte offset padded to ten digits with zeros, followed by
    // " 00000 n".
    EXPECT_TRUE(pdf.contains(QByteArray::number(obj4).rightJustified(10, '0') + " 00000 n"));
}

}  // namespace

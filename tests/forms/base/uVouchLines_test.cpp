// Scan, Excel import and stock check of the document editor base, through the test editor and centrald.
#include "tests/forms/base/ufrmBaseVouchFixture.h"

#include "platform/wire/RequestPacket.h"
#include "platform/wire/ZlibEnvelope.h"
#include "tests/support/HttpPeer.h"

#include <QLabel>
#include <QLineEdit>
#include <httplib.h>

namespace {

using VouchLines = VouchFixture;

// Reads the label's text colour: the scan tests expect black after a success and red after an
// unknown barcode.
QColor scanColour(TfrmTsdEdit& e) { return e.lblScanInfo->palette().color(QPalette::WindowText); }

// Covers a serial item scanned once and then again, and a barcode without a serial number scanned
// twice. The message boxes are recorded throughout.
TEST_F(VouchLines, ScanAddsSerialItemsOnceAndCountsPlainBarcodes) {
    MessageRecorder boxes;
    TfrmTsdEdit& e = open();
    // Setting the text and emitting returnPressed goes through the editor's own key handler rather
    // than calling ScanBarcode directly.
    e.edtTXM->setText("6901001000011");
    emit e.edtTXM->returnPressed();
    EXPECT_EQ(e.TxmKeys, 1);  // the editor's own handler, which calls the base's
    EXPECT_EQ(e.lblScanInfo->text(), "扫描成功！");
    EXPECT_EQ(scanColour(e), QColor(Qt::black));
    EXPECT_TRUE(e.edtTXM->text().isEmpty());
    // The new line is filled from the server's product data, with fhsl at 1 and the warehouse id,
    // and is posted, leaving Browse state.
    data::DataSet& t = *e.tbldtl;
    ASSERT_EQ(t.RecordCount(), 1);
    EXPECT_EQ(t.FieldByName(u"cpbm").AsString(), "S1001");
    EXPECT_EQ(t.FieldByName(u"cpmc").AsString(), "脊柱椎弓根螺钉");
    EXPECT_EQ(t.FieldByName(u"XHO").AsString(), "PS-6545");
    EXPECT_EQ(t.FieldByName(u"xlh").AsString(), "SN0001");
    EXPECT_EQ(t.FieldByName(u"yxq").AsDate(), QDate(2029, 1, 4));
    EXPECT_EQ(t.FieldByName(u"fhsl").AsInteger(), 1);
    EXPECT_EQ(t.FieldByName(u"ckid").AsString(), "12");
    EXPECT_EQ(t.State(), data::DataSetState::Browse);

    e.ScanBarcode(QStringLiteral("6901001000011"), DealerId);  // the same serial item again
    // A second scan of the same serial item shows a box and changes neither the line count nor sl.
    EXPECT_EQ(boxes.single().text, "该条码产品已经存在");
    EXPECT_EQ(t.RecordCount(), 1);
    EXPECT_EQ(t.FieldByName(u"sl").AsInteger(), 1);
    boxes.clear();

    for (int i = 0; i < 2; ++i) e.ScanBarcode(QStringLiteral("6901002000010"), DealerId);  // xlh "/"
    // The second scan of the barcode without a serial number adds 1 to the existing line's sl
    // instead of appending a line. It reports this on the label only, so no box appears.
    EXPECT_EQ(e.lblScanInfo->text(), "扫描成功，该条码已经存在，数量加1");
    EXPECT_EQ(column("cpbm"), (QStringList{"S1001", "S1002"}));
    EXPECT_EQ(column("sl"), (QStringList{"1", "2"}));
    EXPECT_TRUE(boxes.boxes().empty());
}

// The first scan adds C3001. The unknown barcode then turns the label red, leaves its text in the
// edit box for correction, and adds no line.
TEST_F(VouchLines, UnknownBarcodeShowsRedAndLeavesTheRows) {
    MessageRecorder boxes;
    TfrmTsdEdit& e = open();
    e.ScanBarcode(QStringLiteral("6903001000018"), DealerId);
    e.edtTXM->setText("0000'x");
    e.edtTXMKeyPress();  // a quote in the barcode reaches the server as a literal
    EXPECT_EQ(e.lblScanInfo->text(), "条码不存在！");
    EXPECT_EQ(scanColour(e), QColor(Qt::red));
    EXPECT_EQ(e.edtTXM->text(), "0000'x");
    EXPECT_EQ(column("cpbm"), QStringList{"C3001"});
    EXPECT_TRUE(boxes.boxes().empty());
}

// Runs the import twice, with 2000 and 2001 lines. Each run replaces the table, and xh numbers the
// lines from 1, so the last line's xh equals n.
TEST_F(VouchLines, ImportTakesUpTo2001LinesAndFillsNames) {
    MessageRecorder boxes;
    TfrmTsdEdit& e = open();
    for (int n : {2000, 2001}) {
        const QString path = writeWorkbook(QStringLiteral("lines%1.xlsx").arg(n), repeatedLines(n));
        // The dialog stub checks the filter string it is given and returns the workbook just
        // written.
        FileDialogs().OpenFile = [&](const QString& filter) {
            EXPECT_EQ(filter, "Excel文件|*.XLSX;*.XLS");
            return path;
        };
        // The clearing question is asked only when the table already holds lines, which here means
        // on the second run only. So boxes.texts holds it exactly once.
        if (!e.tbldtl->IsEmpty()) boxes.answer({true});
        e.btnImpExcelClick();
        ASSERT_EQ(e.tbldtl->RecordCount(), n);
        e.tbldtl->Last();
        EXPECT_EQ(e.tbldtl->FieldByName(u"cpmc").AsString(), "松质骨螺钉");
        EXPECT_EQ(e.tbldtl->FieldByName(u"XHO").AsString(), "CS-4030");
        EXPECT_EQ(e.tbldtl->FieldByName(u"xh").AsInteger(), n);
        EXPECT_EQ(e.tbldtl->FieldByName(u"sl").AsInteger(), 1);
    }
    EXPECT_EQ(boxes.texts(), QStringList{"导入数据将清除当前表单数据，是否继续"});
}

// Holds one scanned line, then tries three imports that must all leave it in place: an oversized
// workbook, an unreadable file, and a refused question.
TEST_F(VouchLines, RefusedOrUnreadableFileLeavesTheLinesInPlace) {
    MessageRecorder boxes;
    TfrmTsdEdit& e = open();
    e.ScanBarcode(QStringLiteral("6901001000011"), DealerId);
    const QString big = writeWorkbook(QStringLiteral("big.xlsx"), repeatedLines(2002));
    const QString broken = tmp.filePath(QStringLiteral("broken.xlsx"));
    {
        QFile f(broken);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("not a workbook");
    }
    QString path;
    FileDialogs().OpenFile = [&](const QString&) { return path; };

    path = big;
    boxes.answer({true});
    e.btnImpExcelClick();
    // 2002 lines exceed the limit; 2001 were accepted above.
    EXPECT_EQ(boxes.texts().last(), "错误:最大行数2002>2000行");
    EXPECT_EQ(column("cpbm"), QStringList{"S1001"});

    path = broken;
    boxes.clear();
    boxes.answer({true});
    e.btnImpExcelClick();
    // The first box is the clearing question and the second is the read failure.
    ASSERT_EQ(boxes.boxes().size(), 2u);
    EXPECT_EQ(boxes.boxes()[1].kind, ui::MessageKind::Error);
    EXPECT_EQ(column("cpbm"), QStringList{"S1001"});

    boxes.clear();
    boxes.answer({false});  // refused: nothing is even asked of the file
    path.clear();
    e.btnImpExcelClick();
    EXPECT_EQ(column("cpbm"), QStringList{"S1001"});
}

// Dealer product lines "1,2" restrict which products may be imported.
TEST_F(VouchLines, ImportTrimsCodesReportsOtherProductLinesAndStopsAtAnEmptyCode) {
    MessageRecorder boxes;
    DealerProductLines = QStringLiteral("1,2");
    TfrmTsdEdit& e = open();
    // Spreadsheet rows: header 1, S1002 padded with spaces at row 2, B2001 at row 3, A5001 at row
    // 4, a blank code at row 5, S1001 at row 6.
    const QString path = writeWorkbook(QStringLiteral("mixed.xlsx"),
                                       {{" S1002 ", "P2402", "3"}, {"B2001", "B2405", "1"}, {"A5001", "Q1", "2"},
                                        {" ", "", ""}, {"S1001", "P2401", "1"}});
    FileDialogs().OpenFile = [&](const QString&) { return path; };
    e.btnImpExcelClick();
    // The code is trimmed. B2001 is left out and reported in a single warning by its spreadsheet
    // row, 3. The blank code ends the import, so S1001 after it is never read.
    EXPECT_EQ(column("cpbm"), (QStringList{"S1002", "A5001"}));
    EXPECT_EQ(column("cpmc"), (QStringList{"脊柱连接棒", "骨钻头"}));
    EXPECT_EQ(column("sl"), (QStringList{"3", "2"}));
    EXPECT_EQ(boxes.single().kind, ui::MessageKind::Warning);
    EXPECT_TRUE(boxes.single().text.contains("第3行 产品编码:B2001")) << boxes.single().text.toStdString();
}

// A non-numeric quantity stops the import at that row, keeping the lines already read and naming
// the row in the message.
TEST_F(VouchLines, ImportStopsAtABadQuantityKeepingTheRowsBefore) {
    MessageRecorder boxes;
    TfrmTsdEdit& e = open();
    const QString path = tmp.filePath(QStringLiteral("badqty.xlsx"));
    {
        workbook::XlsxWriter w(path);
        // Row 0 holds only the header cell; rows 1 and 2 are data, read as spreadsheet rows 2 and
        // 3.
        w.writeText(0, 0, "产品编码");
        w.writeText(1, 0, "C3001");
        w.writeText(1, 1, "C2406");
        w.writeNumber(1, 2, 4);
        w.writeText(2, 0, "S1001");
        w.writeText(2, 1, "P2401");
        w.writeText(2, 2, "abc");
        w.close();
    }
    FileDialogs().OpenFile = [&](const QString&) { return path; };
    e.btnImpExcelClick();
    EXPECT_EQ(column("cpbm"), QStringList{"C3001"});
    EXPECT_EQ(column("cpmc"), QStringList{"松质骨螺钉"});
    EXPECT_TRUE(boxes.single().text.startsWith("第3行"));
}

// Company 200's stock: warehouse 12, S1001/P2401 2, C3001/C2406 50.
void addLine(data::DataSet& t, const char* cp, const char* ph, int sl, int ysl) {
    // Appends and posts one detail line. sl is the current quantity and YSL the saved one; the
    // stock check weighs their difference.
    t.Append();
    t.FieldByName(u"cpbm").SetString(QString::fromLatin1(cp));
    t.FieldByName(u"ph").SetString(QString::fromLatin1(ph));
    t.FieldByName(u"sl").SetInteger(sl);
    t.FieldByName(u"YSL").SetInteger(ysl);
    t.Post();
}

// A proxy in front of centrald that reverses the selects of every union, so the answers come in another
// order than the groups.
class ReversingProxy {
public:
    // Decodes each request body, reverses the parts of every SQL line split on " union all ", then
    // packs, compresses and forwards it to the given port. It replies with the upstream body, or
    // an empty body if the post failed.
    explicit ReversingProxy(int centraldPort) : client_("127.0.0.1", centraldPort) {
        peer_.setHandler([this](const testsupport::PeerRequest& req) {
            wire::DecodedRequest d = wire::UnpackRequest(wire::DecompressEnvelope(req.body));
            for (QString& line : d.component.SQL) {
                QStringList parts = line.split(QStringLiteral(" union all "));
                std::reverse(parts.begin(), parts.end());
                line = parts.join(QStringLiteral(" union all "));
            }
            // The files and the second copy flag are passed back as decoded, so only the SQL order
            // differs from the original request.
            const QByteArray body = wire::CompressEnvelope(wire::PackRequest(d.component, d.files, d.secondCopy));
            auto res = client_.Post(req.target, body.constData(), size_t(body.size()), "application/octet-stream");
            testsupport::PeerReply r;
            if (res) r.body = QByteArray(res->body.data(), qsizetype(res->body.size()));
            return r;
        });
    }
    // The proxy's own base URL with the read path and database parameter the editor's tool
    // expects.
    QString url() const { return peer_.baseUrl() + QStringLiteral("/ro?db=mirovell"); }

private:
    httplib::Client client_;
    testsupport::HttpPeer peer_;
};

// Per group, net demand is sl minus YSL over lines with a positive sl. C3001/C2406 needs 10 + 30 =
// 40 of 50. S1001/P2401 nets 0 + 2 = 2 of 2, because the quantity-0 line is skipped. S1002/P2402
// needs 1 and has none.
TEST_F(VouchLines, StockShortageIsNamedForItsOwnGroupInAnyAnswerOrder) {
    TfrmTsdEdit& e = open();
    data::DataSet& t = *e.tbldtl;
    addLine(t, "C3001", "C2406", 10, 0);  // enough
    addLine(t, "S1001", "P2401", 3, 3);   // unchanged since saved: not asked
    addLine(t, "C3001", "C2406", 30, 0);  // the group needs 40: enough
    addLine(t, "S1001", "P2401", 2, 0);   // with the line above: net 2 of stock 2, enough
    addLine(t, "S1002", "P2402", 1, 0);   // none in stock
    addLine(t, "S1001", "P2401", 0, 5);   // quantity 0 does not count

    ReversingProxy proxy(server->port());
    const QString direct = WebDbTool->Url();
    // The same check runs directly and through the proxy. In both cases the shortage is named for
    // S1002, so answers are matched to groups by their idx column, not by their order.
    for (const QString& url : {direct, proxy.url()}) {
        WebDbTool->SetUrl(url);
        MessageRecorder boxes;
        EXPECT_FALSE(e.CheckStock(QStringLiteral("sl"), 0));
        EXPECT_EQ(boxes.single().text, "产品编码:S1002 批号:P2402 库存数量不足\r\n") << url.toStdString();
    }
    WebDbTool->SetUrl(direct);
    // Deleting the last two lines removes the quantity-0 line and the short line. The check then
    // passes with the other flag value and shows nothing.
    t.Last();
    t.Delete();  // the quantity-0 line
    t.Last();
    t.Delete();  // the short line
    MessageRecorder boxes;
    EXPECT_TRUE(e.CheckStock(QStringLiteral("sl"), 1));
    EXPECT_TRUE(boxes.boxes().empty());
}

// One line has quantity 0 and the other is unchanged since saving, so no group has positive
// demand. CheckStock returns true without sending a request.
TEST_F(VouchLines, StockCheckWithoutPositiveQuantitiesAsksNothing) {
    TfrmTsdEdit& e = open();
    addLine(*e.tbldtl, "S1002", "P2402", 0, 0);
    addLine(*e.tbldtl, "S1001", "P2401", 4, 4);
    const int before = requestCount();
    EXPECT_TRUE(e.CheckStock(QStringLiteral("sl"), 0));
    EXPECT_EQ(requestCount(), before);
}

}  // namespace

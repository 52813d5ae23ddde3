// The inspection-report button of the test editor, end to end against centrald: server-generated reports
// polled by the download dialog, and the direct look-up through the ERP notes and the report register.
#include "tests/forms/base/ufrmBaseVouchFixture.h"

#include "common/uGridExport.h"
#include "forms/base/ufrmzjbg_download.h"
#include "platform/workbook/Workbook.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QProgressBar>

namespace {

class VouchZjbg : public VouchFixture {
protected:
    void SetUp() override {
        VouchFixture::SetUp();
        // The save-dialog hook below returns paths inside this folder.
        ASSERT_TRUE(QDir().mkpath(tmp.filePath("out")));
        // The dialog is replaced: the proposed name is recorded, and a path under out/ is returned
        // at once, so no dialog blocks the test.
        FileDialogs().SaveFile = [this](const QString& proposed, const QString&) {
            proposals << proposed;
            return tmp.filePath("out/") + proposed;
        };
    }
    void TearDown() override {
        // Hooks set by a test are cleared before the shared teardown, so they cannot reach the
        // next test.
        Tfrmzjbg_download::ShowModalHook = nullptr;
        SetSaveFileNameProvider(nullptr);
        VouchFixture::TearDown();
    }

    // The register's report file of S1001 / P2401, as uploaded into the file store.
    void storeRegisteredReport() {
        // The report file is placed in the server's file store under the name that the register
        // gives for S1001 with batch P2401.
        const QString dir = server->root() + "/files/D/QXRT_UPLOADS/zjbg";
        ASSERT_TRUE(QDir().mkpath(dir));
        QFile f(dir + "/KH-S1001-01.pdf");
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("%PDF-1.4 registered report of S1001");
    }

    // A document with three saved barcode lines, open in edit mode with those lines.
    TfrmTsdEdit& openDocument() {
        // Of the three lines, S1001 has a registered report, S1002 gets one from the server, and
        // B2001 has none.
        saveDocument("D7", {{{"S1001", "P2401", "6901001000011", "1"}},
                            {{"S1002", "P2402", "6901002000010", "1"}},
                            {{"B2001", "B2405", "6902001000019", "1"}}});
        return open(1, "D7");
    }

    void processOnServer() {
        // Runs the server's processing call, so the next timer tick sees the batch as processed.
        data::Query q;
        q.SQL << "{call qxrt.zjbg_scjl_process()}";
        WebDbTool->ExecSql(q);
    }

    QStringList proposals;
};

TEST_F(VouchZjbg, ServerReportsArePolledUntilProcessedAndThePartDownloaded) {
    CanExportPdfZjbg = true;
    storeRegisteredReport();
    TfrmTsdEdit& e = openDocument();
    MessageRecorder boxes;
    QString batch;
    QStringList ticks;
    // The hook replaces the dialog's modal run, and the test drives its timer by hand.
    Tfrmzjbg_download::ShowModalHook = [&](Tfrmzjbg_download& d) {
        // The batch id is kept so that its request rows can be counted after the dialog returns.
        batch = d.BatchId;
        d.FormShow();
        EXPECT_EQ(d.tblmain->RecordCount(), 3);
        EXPECT_TRUE(d.Timer1->isActive());
        d.Timer1Timer();  // nothing processed yet: polling goes on
        EXPECT_FALSE(d.Finished);
        EXPECT_TRUE(d.Timer1->isActive());
        EXPECT_EQ(d.pb->value(), 10);
        processOnServer();
        // This answer is queued for the offer of partly generated reports that the next tick
        // raises, and it accepts the first download.
        boxes.answer({true});
        d.Timer1Timer();
        EXPECT_TRUE(d.Finished);
        EXPECT_FALSE(d.Timer1->isActive());
        EXPECT_TRUE(d.btndownLoad->isEnabled());
        EXPECT_EQ(d.Label1->text(), "下载完毕");
        // Each row's code, error text and red marking are collected to compare after the dialog.
        for (int r = 0; r < d.tblmain->RecordCount(); ++r) {
            const QString cp = d.tblmain->StringAt(r, d.tblmain->FieldIndex(u"cpbm"));
            ticks << cp + " " + d.tblmain->StringAt(r, d.tblmain->FieldIndex(u"errlog")) +
                         (d.RowColour(r) == QColor(Qt::red) ? " red" : "");
        }
        // "重新下载": one more tick offers the download again.
        boxes.answer({false});
        // The queued false declines the offer that this tick raises again, so no second save
        // dialog appears.
        d.btndownLoadClick();
        d.Timer1Timer();
        boxes.answer({true});
        d.Button2Click();
    };
    // Answers the starting question about a download that may take minutes.
    boxes.answer({true});
    e.btnDownZjbgClick();

    // The batch holds one request row per barcode line of company 200.
    EXPECT_EQ(server->scalar("mirovell", "select count(*) from zjbg_scjl where batchid='" + batch + "' and did='200'"), "3");
    // The grid's row order is not asserted, so the ticks are sorted first.
    ticks.sort();
    EXPECT_EQ(ticks, (QStringList{"B2001 没有找到质检报告 red", "S1001 下载完毕", "S1002 下载完毕"}));
    EXPECT_EQ(boxes.texts(), (QStringList{"下载报告将花费几分钟时间,\r\n确认进行下载?", "部分报告已经生成成功, 是否下载?",
                                          "下载完毕", "部分报告已经生成成功, 是否下载?", "是否退出？"}));
    // Only the accepted download asks for a file.
    EXPECT_EQ(proposals, QStringList{"Orvane质检报告.pdf"});
    const QStringList files = QDir(tmp.filePath("out")).entryList(QDir::Files, QDir::Name);
    // Each report is saved as code_batch_barcode.pdf. B2001 has no file.
    ASSERT_EQ(files, (QStringList{"S1001_P2401_6901001000011.pdf", "S1002_P2402_6901002000010.pdf"}));
    QFile registered(tmp.filePath("out/S1001_P2401_6901001000011.pdf"));
    ASSERT_TRUE(registered.open(QIODevice::ReadOnly));
    // S1001's file is the registered report itself.
    EXPECT_EQ(registered.readAll(), "%PDF-1.4 registered report of S1001");
}

TEST_F(VouchZjbg, BatchWhereEveryReportFailedEndsWithoutDownload) {
    CanExportPdfZjbg = true;
    saveDocument("D8", {{{"B2001", "B2405", "6902001000019", "1"}}});
    TfrmTsdEdit& e = open(1, "D8");
    MessageRecorder boxes;
    bool finished = false;
    Tfrmzjbg_download::ShowModalHook = [&](Tfrmzjbg_download& d) {
        d.FormShow();
        processOnServer();
        d.Timer1Timer();
        // When every report fails, one tick ends the polling and offers no download.
        finished = d.Finished;
        EXPECT_EQ(d.RowColour(0), QColor(Qt::red));
        // The grid paints it through its own row colours, so its editors and drawing stay the grid's.
        EXPECT_EQ(d.grd->model()->index(0, 0).data(Qt::BackgroundRole).value<QColor>(), QColor(Qt::red));
        EXPECT_EQ(d.grd->model()->index(0, 4).data(Qt::BackgroundRole).value<QColor>(), QColor(Qt::red));
    };
    boxes.answer({true});
    e.btnDownZjbgClick();
    EXPECT_TRUE(finished);
    // Only the starting question appeared, with no offer and no closing message.
    EXPECT_EQ(boxes.texts(), QStringList{"下载报告将花费几分钟时间,\r\n确认进行下载?"});
    EXPECT_TRUE(proposals.isEmpty());
}

TEST_F(VouchZjbg, FailingTickShowsItsMessageAndPollingGoesOn) {
    MessageRecorder boxes;
    Tfrmzjbg_download d;
    // A batch id containing a quote still loads and matches no rows.
    d.BatchId = "1'2";
    d.FormShow();
    EXPECT_TRUE(d.tblmain->IsEmpty());
    const QString url = WebDbTool->Url();
    TWebDbTool::SetWorkingFolder(tmp.path());
    // Nothing listens on port 1, so the next tick's request fails.
    WebDbTool->SetUrl("http://127.0.0.1:1/ro?db=mirovell");
    d.Timer1Timer();
    // The address is restored before the next tick, so that tick reaches the server again.
    WebDbTool->SetUrl(url);
    EXPECT_EQ(boxes.single().text, QString::fromUtf16(kNetworkFault));
    // The failure only shows its message and leaves the timer running.
    EXPECT_TRUE(d.Timer1->isActive());
    EXPECT_FALSE(d.Finished);
    d.Timer1Timer();  // an empty batch is processed at once: nothing to offer
    EXPECT_TRUE(d.Finished);
    // The second tick added no box, so the count stays at the failure message.
    EXPECT_EQ(boxes.boxes().size(), 1u);
}

TEST_F(VouchZjbg, DocumentWithoutSavedBarcodesIsRefusedBeforeAnyBatch) {
    // Both paths are checked, and each refuses before drawing a batch id.
    for (bool serverReports : {true, false}) {
        CanExportPdfZjbg = serverReports;
        // The only line has an empty barcode.
        saveDocument(serverReports ? "E1" : "E2", {{{"S1001", "P2401", "", "1"}}});
        TfrmTsdEdit& e = open(1, serverReports ? "E1" : "E2");
        MessageRecorder boxes;
        // An unchanged xid sequence shows that no batch id was taken.
        const QString seq = server->scalar("mirovell", "select value from ora_sequences where name='xid'");
        e.btnDownZjbgClick();
        EXPECT_EQ(boxes.single().text, "该单据没有条码数据,不能下载");
        EXPECT_EQ(server->scalar("mirovell", "select value from ora_sequences where name='xid'"), seq);
    }
}

TEST_F(VouchZjbg, DirectLookupDownloadsRegisteredFilesAndExportsThePairsWithout) {
    // The direct path reads ERP notes and the report register instead of server-generated reports.
    CanExportPdfZjbg = false;
    storeRegisteredReport();
    // A register name that tries to leave the chosen folder.
    server->exec("mirovell", "update zjbg set filename='..\\..\\KH-S1001-01.pdf' where id='1'");
    TfrmTsdEdit& e = openDocument();
    QString exported;
    // Pairs without a file are exported to this workbook.
    SetSaveFileNameProvider([&](const QString& name, const QString&) {
        exported = tmp.filePath("out/" + name + ".xlsx");
        return exported;
    });
    MessageRecorder boxes;
    e.btnDownZjbgClick();
    // On failure, the unexpected message texts are printed.
    EXPECT_TRUE(boxes.boxes().empty()) << boxes.texts().join("|").toStdString();
    EXPECT_EQ(proposals, QStringList{"质检报告-KH-S1001-01.pdf"});
    // The dialog's answer only gives the folder. The file is named after code and batch plus the
    // register's file name, and the register name's directory parts do not appear.
    QFile saved(tmp.filePath("out/质检报告-S1001_P2401_KH-S1001-01.pdf"));
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_EQ(saved.readAll(), "%PDF-1.4 registered report of S1001");

    // S1002's pair has no file; B2001 came in through a transfer note and is not looked up.
    const workbook::Workbook book = workbook::Workbook::Load(exported);
    const workbook::Sheet& sheet = book.Sheets(0);
    // Row 0 is the header and row 1 is the one pair without a file.
    ASSERT_EQ(sheet.LastRow(), 1);
    EXPECT_EQ(sheet.Cells(0, 0).AsString(), "卡号");
    EXPECT_EQ(sheet.Cells(1, 0).AsString(), "KH-S1002-01");
    EXPECT_EQ(sheet.Cells(1, 1).AsString(), "P2402");
}

TEST_F(VouchZjbg, DirectLookupWithoutOutboundNotesIsRefused) {
    CanExportPdfZjbg = false;
    // C3001 has no outbound note, so the look-up refuses before any download.
    saveDocument("F1", {{{"C3001", "C2406", "6903001000018", "1"}}});
    TfrmTsdEdit& e = open(1, "F1");
    MessageRecorder boxes;
    e.btnDownZjbgClick();
    EXPECT_EQ(boxes.single().text, "没有找到对应的出库记录,不能下载");
}

}  // namespace

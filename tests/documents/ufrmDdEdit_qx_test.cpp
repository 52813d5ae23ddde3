// The device-order editor headless against an in-process centrald: the line checks, the lookup of a typed
// code, the import, the save with its merge and number, the edit refused once accepted, and the export.
#include "common/uGridPrint.h"
#include "documents/DdQxSql.h"
#include "documents/ufrmDdEdit_qx.h"
#include "server/uWebDbTool.h"
#include "platform/workbook/Workbook.h"
#include "tests/documents/DeviceOrderFixture.h"
#include "tests/support/MessageRecorder.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Each test gets its own in-process server holding the device-order data and dealer 200's
// dictionary copy, plus a session opened with OrderSession(); the editor and the temporary
// directory live for one test.
class DdEditQxTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The save test expects order numbers beginning DD20261215, so the date given here is the
        // day the numbers are built from.
        server = StartOrderServer(QDateTime(QDate(2026, 12, 15), QTime(10, 0)));
        server->exec("mirovell", QString::fromUtf8(kDeviceOrderData));
        server->exec("mirovell", CopyDictSql("200"));
        OrderSession();
        // Both session times are assigned after OrderSession(); ServerTime is the same moment the
        // server was started with, so the editor and the server agree on the day.
        ZzzlKsxzsj = QDateTime(QDate(2099, 1, 1), QTime(0, 0));
        ServerTime = QDateTime(QDate(2026, 12, 15), QTime(10, 0));
    }
    void TearDown() override {
        // The open-file hook is global and the import test's lambda captures a path inside this
        // test's temporary directory, so it is cleared before the next test can reach it.
        FileDialogs().OpenFile = nullptr;
        // The editor goes first and the server last, the reverse of the order SetUp builds them
        // in.
        editor.reset();
        ResetSession();
        server.reset();
    }
    // Each call replaces and destroys the previous editor. The tests use mode 0 for a new order, 1
    // with an id to load a stored one, 2 for a read-only view, and lx 2 for the sales side. All of
    // these are set before FormShow(), which reads them.
    TfrmDdEdit_qx& open(int mode, const QString& id = QString(), int lx = 1) {
        editor = std::make_unique<TfrmDdEdit_qx>();
        editor->Lx = lx;
        editor->Mode = mode;
        editor->VoucherId = id;
        editor->FormShow();
        return *editor;
    }
    // Types a line the way the grid does. Posting the code and then calling the column-exit
    // handler runs the product lookup, which fills the name and price or raises the not-found box.
    void line(const char* code, int sl) {
        data::DataSet& t = *editor->tbldtl;
        t.Append();
        t.FieldByName(u"cpbm").SetString(QString::fromLatin1(code));
        t.Post();
        // RecNo() counts from 1, while the handler takes a row index counting from 0.
        editor->grdmxColExit(t.RecNo() - 1, editor->grdmx->ColumnOfField(u"cpbm"));
        // The lookup can leave the row in editing after filling its fields. Posting it here lets
        // the Edit() below start from Browse.
        if (t.State() != data::DataSetState::Browse) t.Post();
        t.Edit();
        t.FieldByName(u"sl").SetInteger(sl);
        t.Post();
    }
    void consignee() {
        editor->edtshrxm->setText(QStringLiteral("李四"));
        editor->edtDh->setText(QStringLiteral("0571"));
        editor->edtSj->setText(QStringLiteral("138"));
        editor->edtYb->setText(QStringLiteral("310000"));
        editor->edtShdz->setText(QStringLiteral("宁波"));
    }
    QString sheet(const std::vector<std::pair<QString, QString>>& rows, int filler = 0) {
        // Every call writes a new numbered file (in1.xlsx, in2.xlsx, ...), so the cases in a loop
        // never read an earlier sheet.
        const QString path = dir.filePath(QStringLiteral("in%1.xlsx").arg(++files));
        WriteImportSheet(path, rows, filler);
        return path;
    }
    // Lists an order's stored lines sorted by code as "code quantity actual expected". Prices are
    // printed to two decimals, so a line reads as "Q1 20 80.00 80.00".
    QString lines(const QString& order) {
        return server->scalar("mirovell", QStringLiteral("select group_concat(r, ', ') from (select cpbm || ' ' || sl || ' ' || "
                                                         "printf('%.2f', ssjg) || ' ' || printf('%.2f', xyjg) r from ddmx where "
                                                         "ddid='%1' order by cpbm)")
                                              .arg(order));
    }

    // Dealer D's device order "DQ" with two lines, not yet accepted.
    void storedOrder() {
        // Stored with ddzt 0, so it is still editable. lx 2 is the kind the device editor saves,
        // as the count queries show. jehj 240 is 2 × 80 + 2 × 40, the two lines at their actual
        // prices.
        server->exec("mirovell", QStringLiteral(
            "insert into dd (id, did, sjdid, bm, tjsj, ddzt, ddlb, lx, shrxm, shrdh, shrsj, shyb, shdz, bz, jehj) values "
            "('DQ', '200', '0', 'DD20261214001-QX', '2026-12-14 09:30:00', 0, 0, 2, '王经理', '0571-1', '139', '310052', "
            "'杭州滨江', '急用', 240);"
            "insert into ddmx (id, ddid, did, sjdid, bm, cpbm, cpmc, gg, sl, qhsl, jg, ssjg, xyjg) values "
            "('L1', 'DQ', '200', '0', 'DD20261214001-QX', 'Q1', '骨钻头', '3.2mm', 2, 0, 100, 80, 80), "
            "('L2', 'DQ', '200', '0', 'DD20261214001-QX', 'S3', '开口器', 'S', 2, 0, 40, 40, 40)"));
    }
    // Reads the editor's own dataset, not the server, and leaves its cursor at Eof.
    QString shownLines() {
        QStringList got;
        for (editor->tbldtl->First(); !editor->tbldtl->Eof(); editor->tbldtl->Next())
            got << editor->tbldtl->FieldByName(u"cpbm").AsString() + u' ' + editor->tbldtl->FieldByName(u"cpmc").AsString() + u' ' +
                       editor->tbldtl->FieldByName(u"sl").AsString() + u' ' + editor->tbldtl->FieldByName(u"ssjg").AsString();
        return got.join(QStringLiteral(", "));
    }

    std::unique_ptr<testsupport::CentraldInstance> server;
    std::unique_ptr<TfrmDdEdit_qx> editor;
    QTemporaryDir dir;
    // Numbers the import sheets written by sheet().
    int files = 0;
};

// Only Q1 is expected to be found. Each of the other three codes brings the single not-found box
// and leaves the name empty.
TEST_F(DdEditQxTest, TypedCodeIsLookedUpInTheDeviceCatalogue) {
    struct Case {
        const char* code;
        const char* boxes;
        const char* name;
    } cases[] = {{"Q1", "", "骨钻头"}, {"Q9", "查无此产品", ""}, {"P1", "查无此产品", ""}, {"XX", "查无此产品", ""}};
    open(0);
    for (const Case& c : cases) {
        // A fresh recorder per case, and an emptied table, so each case sees only the boxes and
        // the row of its own code.
        MessageRecorder boxes;
        editor->tbldtl->EmptyTable();
        line(c.code, 1);
        EXPECT_EQ(boxes.texts().join(u'|'), QString::fromUtf8(c.boxes)) << c.code;
        EXPECT_EQ(editor->tbldtl->FieldByName(u"cpmc").AsString(), QString::fromUtf8(c.name)) << c.code;
    }
    // The detail dataset also carries a TYM field.
    EXPECT_EQ(editor->tbldtl->FindField(u"TYM").has_value(), true);
}

TEST_F(DdEditQxTest, EnterMovesOnCyclingToTheFirstColumn) {
    open(0);
    line("Q1", 1);
    const auto& cols = editor->grdmx->Columns();
    int last = -1, first = -1;
    // Finds the first and the last visible grid columns; hidden ones are skipped on both ends.
    for (int c = 0; c < int(cols.size()); ++c)
        if (cols[size_t(c)].Visible) last = c, first = first < 0 ? c : first;
    editor->grdmx->SetCurrentColumn(last);
    // Enter on the last visible column wraps to the first one and keeps the row in Edit, ready for
    // the next value.
    editor->grdmxKeyPress();
    EXPECT_EQ(editor->grdmx->CurrentColumn(), first);
    EXPECT_EQ(editor->tbldtl->State(), data::DataSetState::Edit);
}

TEST_F(DdEditQxTest, LineChecksRefuseTheSave) {
    struct Case {
        const char* name;
        std::vector<std::pair<const char*, int>> lines;
        bool consignee;
        const char* expected;
    } cases[] = {
        {"Eleven", {{"Q1", 11}}, true, "第1行，订购数量不能>10"},
        {"Zero", {{"Q1", 0}}, true, "第1行，数量不能<=0"},
        {"NotFound", {{"Q1", 1}, {"XX", 1}}, true, "第2行，产品销售不能为空第2行，产品编码不正确！\r"},
        {"NoPostcode", {{"Q1", 1}}, false, "收货人姓名不能为空！\r电话不能为空！\r手机不能为空！\r邮编不能为空！\r收地址不能为空\r"},
    };
    for (const Case& c : cases) {
        open(0);
        MessageRecorder boxes;
        for (auto [code, sl] : c.lines) line(code, sl);
        boxes.clear();
        if (c.consignee) consignee();
        EXPECT_FALSE(editor->btnSaveClick()) << c.name;
        EXPECT_EQ(boxes.texts().join(u'|'), QString::fromUtf8(c.expected)) << c.name;
        if (QLatin1String(c.name) == QLatin1String("NotFound")) {
            // A refused line leaves the cursor on the failing row, here the second.
            EXPECT_EQ(editor->tbldtl->RecNo(), 2);
        }
    }
    // None of the refusals stored a device order.
    EXPECT_EQ(server->scalar("mirovell", "select count(*) from dd where lx=2"), QStringLiteral("0"));
}

// The unreceived shipment from head office '0' to dealer 200 blocks a dealer's save. With
// IsOutWarehouse set, the same save goes through and stores one order.
TEST_F(DdEditQxTest, AHeadLevelOutsideWarehouseSavesWithoutTheShipmentChecks) {
    // A shipment of the head office to D two weeks ago, still not received.
    server->exec("mirovell", "insert into fhd (id, bm, lx, rq, did, did2, hzbz) values ('F1', 'FHD1', 1, '2026-12-01 00:00:00', '0', '200', 0);"
                             "insert into fhdmx (id, fhdid, did, did2, xh, cpbm, sl, yssl, fksl) values ('M1', 'F1', '0', '200', 1, 'Q1', 1, 0, 0)");
    struct Case {
        const char* name;
        bool outsideWarehouse;
        const char* boxes;
        const char* orders;
    } cases[] = {
        {"Dealer", false, "您还有未收货产品，请到 库存管理-->收货单 进行收货处理。\r", "0"},
        {"HeadLevelOutsideWarehouse", true, "保存成功", "1"},
    };
    for (const Case& c : cases) {
        // IsOutWarehouse is set before open(), so the editor is shown with the flag already in
        // place.
        IsOutWarehouse = c.outsideWarehouse;
        open(0);
        MessageRecorder boxes;
        line("Q1", 1);
        consignee();
        boxes.clear();
        editor->btnSaveClick();
        EXPECT_EQ(boxes.texts().join(u'|'), QString::fromUtf8(c.boxes)) << c.name;
        EXPECT_EQ(server->scalar("mirovell", "select count(*) from dd where lx=2"), QString::fromLatin1(c.orders)) << c.name;
    }
}

// The two Q1 lines of 10 each pass the per-line limit of 10 and are merged into one stored line of
// 20. The total 1640 is 20 × 80 + 1 × 40. The number is the server's day, the sequence 001 and the
// -QX suffix.
TEST_F(DdEditQxTest, SavesMergedLinesUnderTheDayNumberAndStartsAnew) {
    open(0);
    MessageRecorder boxes;
    line("Q1", 10);
    line("Q1", 10);
    line("S3", 1);
    consignee();
    ASSERT_TRUE(editor->btnSaveClick()) << boxes.texts().join(u'|').toStdString();
    EXPECT_EQ(boxes.texts().join(u'|'), QStringLiteral("保存成功"));
    // After a successful save the editor stays in mode 0 with an empty grid and the warehouse
    // reset to "0", ready for the next order.
    EXPECT_EQ(editor->Mode, 0);
    EXPECT_TRUE(editor->tbldtl->IsEmpty());
    EXPECT_EQ(editor->edtWk->SID(), QStringLiteral("0"));
    const QString id = server->scalar("mirovell", "select id from dd where lx=2");
    EXPECT_EQ(server->scalar("mirovell", "select bm || ' ' || printf('%.2f', jehj) || ' ' || ddzt || ' ' || shyb from dd where lx=2"),
              QStringLiteral("DD20261215001-QX 1640.00 0 310000"));
    EXPECT_EQ(lines(id), QStringLiteral("Q1 20 80.00 80.00, S3 1 40.00 40.00"));
    // ddmx_2 is left empty by the device save.
    EXPECT_EQ(server->scalar("mirovell", "select count(*) from ddmx_2"), QStringLiteral("0"));
    EXPECT_EQ(server->scalar("mirovell", "select count(*) from shrxx where did='200' and shrxm='李四'"), QStringLiteral("1"));

    boxes.clear();
    // The second order on the same day takes sequence 002.
    line("S3", 2);
    consignee();
    ASSERT_TRUE(editor->btnSaveClick());
    EXPECT_EQ(server->scalar("mirovell", "select group_concat(bm, ', ') from (select bm from dd where lx=2 order by bm)"),
              QStringLiteral("DD20261215001-QX, DD20261215002-QX"));
    // Saving the same consignee again does not add a second shrxx row.
    EXPECT_EQ(server->scalar("mirovell", "select count(*) from shrxx where did='200' and shrxm='李四'"), QStringLiteral("1"));
}

TEST_F(DdEditQxTest, EditIsRefusedOnceTheOrderWasAccepted) {
    open(0);
    MessageRecorder boxes;
    line("Q1", 2);
    consignee();
    ASSERT_TRUE(editor->btnSaveClick());
    const QString id = server->scalar("mirovell", "select id from dd where lx=2");
    // Reopened in edit mode, the quantity is changed to 5 in the grid only. The order is then
    // accepted on the server, so the save's status check refuses and the stored line keeps 2.
    open(1, id);
    ASSERT_EQ(editor->tbldtl->RecordCount(), 1);
    editor->tbldtl->Edit();
    editor->tbldtl->FieldByName(u"sl").SetInteger(5);
    editor->tbldtl->Post();
    server->exec("mirovell", QStringLiteral("update dd set ddzt=2 where id='%1'").arg(id));
    boxes.clear();
    EXPECT_FALSE(editor->btnSaveClick());
    EXPECT_EQ(boxes.texts().join(u'|'), QStringLiteral("该订单已经受理,不能修改\r"));
    EXPECT_EQ(lines(id), QStringLiteral("Q1 2 80.00 80.00"));

    // Accepted between the check and the batch: the batch's own guard keeps the lines.
    server->exec("mirovell", QStringLiteral("update dd set ddzt=0 where id='%1'").arg(id));
    std::vector<DeviceOrderLine> one{{QStringLiteral("Q1"), QStringLiteral("骨钻头"), QString(), 100, 80, 5, 0}};
    DeviceOrderHead h;
    h.Id = id;
    h.DealerId = QStringLiteral("200");
    h.SupplierId = QStringLiteral("0");
    server->exec("mirovell", QStringLiteral("update dd set ddzt=2 where id='%1'").arg(id));
    data::Query q;
    q.SQL = EditedDeviceOrderSql(h, one, true);
    EXPECT_THROW(WebDbTool->ExecSql(q), DbError);
    EXPECT_EQ(lines(id), QStringLiteral("Q1 2 80.00 80.00"));
}

TEST_F(DdEditQxTest, ImportSumsDuplicatesWithinTheProductLines) {
    struct Case {
        const char* lines;
        const char* expected;
    } cases[] = {{"1", "Q1 7 骨钻头"}, {"0", "Q1 7 骨钻头, S3 2 开口器"}};
    for (const Case& c : cases) {
        // With DealerProductLines "1", S3 is left out entirely; with "0", it is kept. Neither
        // setting raises a box.
        DealerProductLines = QString::fromLatin1(c.lines);
        open(0);
        // Q1's 3 and 4 add up to 7. The expected S3 2 shows that the last row, which comes after
        // the row with an empty code, is not counted.
        const QString path = sheet({{"Q1", "3"}, {"S3", "2"}, {"Q1", "4"}, {"", "9"}, {"S3", "5"}});
        // The lambda captures the path by value, so it stays valid after this iteration ends.
        FileDialogs().OpenFile = [path](const QString&) { return path; };
        MessageRecorder boxes;
        editor->btnImpExcelClick();
        QStringList got;
        for (editor->tbldtl->First(); !editor->tbldtl->Eof(); editor->tbldtl->Next())
            got << editor->tbldtl->FieldByName(u"cpbm").AsString() + u' ' + editor->tbldtl->FieldByName(u"sl").AsString() + u' ' +
                       editor->tbldtl->FieldByName(u"cpmc").AsString();
        EXPECT_EQ(got.join(QStringLiteral(", ")), QString::fromUtf8(c.expected)) << c.lines;
        EXPECT_EQ(boxes.texts().join(u'|'), QString()) << c.lines;
    }
}

TEST_F(DdEditQxTest, PrintShowsTheOrderHeaderAboveItsLines) {
    {
        open(0);
        MessageRecorder boxes;
        // A new, unsaved order cannot be printed.
        editor->btnPrintClick(true);
        EXPECT_EQ(boxes.texts().join(u'|'), QStringLiteral("先保存再打印"));
    }
    storedOrder();
    open(1, QStringLiteral("DQ"));
    QStringList texts;
    bool previewed = false;
    // The output hook receives the prepared report in place of a real printer or preview. The old
    // hook is restored right after the print, so later tests print normally.
    auto old = SetReportOutput([&](const report::PreparedReport& rep, bool preview) {
        texts = rep.Texts(0);
        previewed = preview;
    });
    editor->btnPrintClick(true);
    SetReportOutput(old);
    EXPECT_TRUE(previewed);
    EXPECT_TRUE(texts.contains(QStringLiteral("采购订单(器械)"))) << texts.join(u'|').toStdString();
    EXPECT_TRUE(texts.contains(QStringLiteral("订单日期:2026-12-14        订单号：DD20261214001-QX\n客户：D\n"
                                              "收货人:王经理        电话:0571-1        手机：139        邮编:310052\n"
                                              "收货地址:杭州滨江\n备注:急用")))
        << texts.join(u'|').toStdString();
    // The lines in their order, each cell as the grid shows it.
    const qsizetype q1 = texts.indexOf(QStringLiteral("Q1")), s3 = texts.indexOf(QStringLiteral("S3"));
    ASSERT_GE(q1, 0);
    EXPECT_GT(s3, q1);
    EXPECT_TRUE(texts.mid(q1, s3 - q1).contains(QStringLiteral("骨钻头"))) << texts.join(u'|').toStdString();
    EXPECT_TRUE(texts.mid(s3).contains(QStringLiteral("开口器"))) << texts.join(u'|').toStdString();
}

TEST_F(DdEditQxTest, SalesSideViewShowsTheCustomerAndReadOnlyLines) {
    storedOrder();
    // Mode 2 with lx 2 opens the stored order on the sales side.
    open(2, QStringLiteral("DQ"), 2);
    EXPECT_EQ(editor->windowTitle(), QStringLiteral("销售订单(器械)"));
    EXPECT_EQ(editor->lblTitle->text(), QStringLiteral("销售订单(器械)"));
    EXPECT_FALSE(editor->edtKh->isHidden());
    EXPECT_EQ(editor->edtKh->text(), QStringLiteral("D"));
    EXPECT_TRUE(editor->btnNew->isHidden());
    EXPECT_TRUE(editor->btnDel->isHidden());
    // Prices come from the dataset's string form, so 80.00 reads as "80".
    EXPECT_EQ(shownLines(), QStringLiteral("Q1 骨钻头 2 80, S3 开口器 2 40"));
    for (const char16_t* f : {u"sl", u"ssjg"}) {
        const int c = editor->grdmx->ColumnOfField(f);
        ASSERT_GE(c, 0);
        EXPECT_TRUE(editor->grdmx->Columns()[size_t(c)].ReadOnly) << QString::fromUtf16(f).toStdString();
    }
    EXPECT_TRUE(editor->grdmx->ReadOnly());
    for (QLineEdit* e : {static_cast<QLineEdit*>(editor->edtshrxm), static_cast<QLineEdit*>(editor->edtDh),
                         static_cast<QLineEdit*>(editor->edtSj), static_cast<QLineEdit*>(editor->edtYb),
                         static_cast<QLineEdit*>(editor->edtShdz)})
        EXPECT_TRUE(e->isReadOnly()) << e->text().toStdString();
    // Viewing changes nothing: no line is added and nothing is saved.
    MessageRecorder boxes;
    // In this view, adding a line and saving both do nothing, and the stored lines are unchanged.
    editor->btnNewClick();
    EXPECT_EQ(editor->tbldtl->RecordCount(), 2);
    EXPECT_FALSE(editor->btnSaveClick());
    EXPECT_EQ(lines(QStringLiteral("DQ")), QStringLiteral("Q1 2 80.00 80.00, S3 2 40.00 40.00"));

    // The sales side's own check: a line without an actual price.
    server->exec("mirovell", "update ddmx set ssjg=0 where id='L2'");
    open(1, QStringLiteral("DQ"), 2);
    consignee();
    boxes.clear();
    EXPECT_FALSE(editor->btnSaveClick());
    EXPECT_EQ(boxes.texts().join(u'|'), QStringLiteral("第2行，实际价格不能为0"));
}

TEST_F(DdEditQxTest, ExportRoundsAmountsHalfToEven) {
    open(0);
    data::DataSet& t = *editor->tbldtl;
    // Quantity 1 makes each amount equal to its price: 2.125 rounds to the even 2.12, 1.135 rounds
    // to 1.14, and the sum row shows 3.26.
    for (auto [code, ssjg] : {std::pair{"Q1", 2.125}, std::pair{"S3", 1.135}}) {
        t.Append();
        t.FieldByName(u"cpbm").SetString(QString::fromLatin1(code));
        t.FieldByName(u"sl").SetInteger(1);
        t.FieldByName(u"ssjg").SetFloat(ssjg);
        t.Post();
    }
    const QString path = dir.filePath(QStringLiteral("out.xlsx"));
    // ExportTo writes straight to the path, with no save dialog.
    editor->ExportTo(path);
    const workbook::Workbook book = workbook::Workbook::Load(path);
    const workbook::Sheet& s = book.Sheets(0);
    const int amount = s.LastCol();
    // Row 1 holds the column titles and the amount is the last column; the lines follow from row
    // 2, with the sum after them.
    EXPECT_EQ(s.Cells(1, amount).AsString(), QStringLiteral("金额"));
    EXPECT_EQ(s.Cells(2, amount).AsString(), QStringLiteral("2.12"));
    EXPECT_EQ(s.Cells(3, amount).AsString(), QStringLiteral("1.14"));
    EXPECT_EQ(s.Cells(4, amount).AsString(), QStringLiteral("3.26"));
    EXPECT_EQ(s.Cells(2, 0).AsString(), QStringLiteral("Q1"));
}

}  // namespace

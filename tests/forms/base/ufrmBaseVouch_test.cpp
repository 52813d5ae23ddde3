// The document editor base through the test editor: set-up from the dictionary, row rules, read-only mode,
// cell pickers, the date rule and closing.
#include "tests/forms/base/ufrmBaseVouchFixture.h"

#include "forms/base/ufrmSelectCp.h"
#include "forms/base/ufrmSelectDate.h"
#include "common/upublic.h"

#include <QLabel>
#include <QLineEdit>
#include <QCalendarWidget>
#include <QMenu>
#include <QPushButton>

namespace {

using Vouch = VouchFixture;

TEST_F(Vouch, FirstShowBuildsTypedDetailTableAndDefaultsFromTheServer) {
    TfrmTsdEdit& e = open();
    EXPECT_EQ(e.InitCount, 1);
    // Mode 0 is a new document, so it loads nothing.
    EXPECT_EQ(e.LoadCount, 0);  // mode 0 loads nothing
    e.FormShow();
    EXPECT_EQ(e.InitCount, 1);  // only the first show prepares

    // The defaults come from the server for the login's company, whose default warehouse is 12.
    EXPECT_EQ(e.DefaultCkId, "12");
    EXPECT_EQ(e.DefaultCkMc, "杭州主仓");
    EXPECT_EQ(e.edtRq->Date(), ServerTime.date());
    EXPECT_TRUE(e.edtRq->isReadOnly());
    // The button shows because the dictionary has a txm column.
    EXPECT_FALSE(e.btnDownZjbg->isHidden());  // the rows carry txm
    // The grid's hint carries the dictionary key.
    EXPECT_EQ(e.grdmx->Hint, "TSDMX");

    data::DataSet& t = *e.tbldtl;
    ASSERT_TRUE(t.Active());
    EXPECT_EQ(t.FieldDefAt(t.FieldIndex(u"xh")).type, data::FieldType::Integer);
    EXPECT_EQ(t.FieldDefAt(t.FieldIndex(u"ssjg")).type, data::FieldType::Float);
    EXPECT_EQ(t.FieldDefAt(t.FieldIndex(u"yxq")).type, data::FieldType::Date);
    // The size comes from the dictionary length, 200 for cpmc.
    EXPECT_EQ(t.FieldDefAt(t.FieldIndex(u"cpmc")).size, 200);
    // cpbm has nullable 0 and is required; ph has nullable 1 and is not.
    EXPECT_TRUE(t.FieldDefAt(t.FieldIndex(u"cpbm")).required);
    EXPECT_FALSE(t.FieldDefAt(t.FieldIndex(u"ph")).required);

    // The amount column follows the dictionary's columns, read-only, summed, with its menu item.
    const auto& cols = e.grdmx->Columns();
    ASSERT_FALSE(cols.empty());
    // je is not in the dictionary. It is appended after the dictionary's last column.
    EXPECT_EQ(cols.back().FieldName, "je");
    EXPECT_EQ(cols.back().Title, "金额");
    EXPECT_TRUE(cols.back().ReadOnly);
    EXPECT_EQ(cols.back().Footer.ValueType, ui::FooterKind::Sum);
    // The column menu's action for je keeps the field name in its tool tip.
    EXPECT_EQ(e.PopupMenu1->actions().back()->toolTip(), "je");
    // The dictionary's editor B gives cpbm an ellipsis button.
    EXPECT_EQ(cols[size_t(e.grdmx->ColumnOfField(u"cpbm"))].Buttons, ui::ButtonStyle::Ellipsis);

    // Building again starts from an empty table with the same fields.
    t.Append();
    t.FieldByName(u"cpbm").SetString("S1001");
    t.FieldByName(u"ph").SetString("P2401");
    t.FieldByName(u"sl").SetInteger(1);
    t.Post();
    const int fields = t.FieldCount();
    // A rebuild drops every row but keeps the field list.
    e.BuildDetailGrid();
    EXPECT_EQ(t.FieldCount(), fields);
    EXPECT_TRUE(t.IsEmpty());
}

// The goods-out editor's rule: outside-warehouse logins do not see the amount.
class TfrmOutEdit : public TfrmTsdEdit {
public:
    bool HidesAmountForOutWarehouse() const override { return true; }
};

TEST_F(Vouch, AmountColumnIsHiddenOnlyWhereTheEditorSaysSoForOutsideWarehouses) {
    // The flag alone does not hide the amount. The plain editor opened below still shows it.
    IsOutWarehouse = true;
    TfrmOutEdit out;
    out.FormShow();
    const auto& je = out.grdmx->Columns()[size_t(out.grdmx->ColumnOfField(u"je"))];
    EXPECT_FALSE(je.Visible);
    // The menu item is unchecked to match the hidden column.
    EXPECT_FALSE(out.PopupMenu1->actions().back()->isChecked());
    TfrmTsdEdit& plain = open();
    EXPECT_TRUE(plain.grdmx->Columns()[size_t(plain.grdmx->ColumnOfField(u"je"))].Visible);
}

TEST_F(Vouch, NewRowsTakeTheDefaultWarehouseAndLineNumberAndTheAmountIsKept) {
    TfrmTsdEdit& e = open();
    data::DataSet& t = *e.tbldtl;
    for (int i = 0; i < 2; ++i) {
        // A new row takes the default warehouse, and the next line number is the row count plus
        // one: 1, then 2.
        t.Append();
        EXPECT_EQ(t.FieldByName(u"ckid").AsString(), "12");
        EXPECT_EQ(t.FieldByName(u"ckmc").AsString(), "杭州主仓");
        EXPECT_EQ(t.FieldByName(u"xh").AsInteger(), i + 1);
        t.FieldByName(u"cpbm").SetString("S1001");
        t.FieldByName(u"ph").SetString("P2401");
        t.FieldByName(u"sl").SetInteger(3);
        t.FieldByName(u"ssjg").SetFloat(12.5);
        t.Post();
        // The amount is quantity times price: 3 × 12.5 = 37.5.
        EXPECT_DOUBLE_EQ(t.FieldByName(u"je").AsFloat(), 37.5);
    }
    // While the editor loads, new rows get nothing.
    e.Loading = true;
    t.Append();
    EXPECT_TRUE(t.FieldByName(u"ckid").IsNull());
    EXPECT_TRUE(t.FieldByName(u"xh").IsNull());
    t.Cancel();
}

TEST_F(Vouch, BeforePostDropsAnEmptyRowSilentlyAndNamesEveryMissingValue) {
    MessageRecorder boxes;
    TfrmTsdEdit& e = open();
    data::DataSet& t = *e.tbldtl;

    // A row with nothing entered is discarded on post without a message, and the set returns to
    // browse.
    t.Append();
    EXPECT_THROW(t.Post(), data::Abort);
    EXPECT_EQ(t.RecordCount(), 0);
    EXPECT_EQ(t.State(), data::DataSetState::Browse);
    EXPECT_TRUE(boxes.boxes().empty());

    t.Append();
    // xh and ckid are cleared by hand, because a new row fills them from the defaults.
    t.FieldByName(u"xh").Clear();
    t.FieldByName(u"ckid").Clear();
    t.FieldByName(u"cpbm").SetString("S1001");
    EXPECT_THROW(t.Post(), data::Abort);
    EXPECT_EQ(t.State(), data::DataSetState::Insert);  // the row stays for the user to complete
    const MessageRecorder::Box box = boxes.single();
    EXPECT_EQ(box.kind, ui::MessageKind::Warning);
    // One warning lists every missing value, each followed by \r\n.
    EXPECT_EQ(box.text, "序号不能为空！\r\n仓库不能为空！\r\n批号不能为空！\r\n数量不能为空！\r\n");
}

TEST_F(Vouch, CompanyWithoutDefaultWarehouseIsAskedForIt) {
    MessageRecorder boxes;
    // Company 1 has no default warehouse, so DefaultCkId is "0" and new rows get no ckid.
    login(QStringLiteral("1"), QStringLiteral("123456"));
    TfrmTsdEdit& e = open();
    EXPECT_EQ(e.DefaultCkId, "0");
    data::DataSet& t = *e.tbldtl;
    t.Append();
    EXPECT_TRUE(t.FieldByName(u"ckid").IsNull());
    t.FieldByName(u"cpbm").SetString("S1001");
    t.FieldByName(u"ph").SetString("P2401");
    t.FieldByName(u"sl").SetInteger(1);
    EXPECT_THROW(t.Post(), data::Abort);
    // The missing warehouse is the only complaint, because the row has everything else.
    EXPECT_EQ(boxes.single().text, "仓库不能为空！\r\n");
}

TEST_F(Vouch, ViewModeLoadsTheDocumentAndLocksEverything) {
    saveDocument(QStringLiteral("D1"), {{{"S1001", "P2401", "6901001000011", "1"}}});
    // Counts any call of the product picker, which view mode must not make.
    int pickerCalls = 0;
    CellPickers().Product = [&]() -> data::DataSet* {
        ++pickerCalls;
        return nullptr;
    };
    // Mode 2 views document D1.
    TfrmTsdEdit& e = open(2, QStringLiteral("D1"));
    EXPECT_EQ(e.LoadCount, 1);
    EXPECT_EQ(e.edtBm->text(), "TSDD1");
    EXPECT_EQ(column("cpbm"), QStringList{"S1001"});
    EXPECT_EQ(column("YSL"), QStringList{"1"});
    // The message after a failing check names the button.
    for (QPushButton* b : {e.btnNew, e.btnDel, e.btnSave, e.btnImpExcel}) EXPECT_FALSE(b->isEnabled()) << b->text().toStdString();
    EXPECT_TRUE(e.btnExit->isEnabled());
    EXPECT_TRUE(e.edtBZ->isReadOnly());
    EXPECT_TRUE(e.edtTXM->isReadOnly());
    EXPECT_TRUE(e.edtKh->isReadOnly());
    EXPECT_TRUE(e.edtYwy->isReadOnly());
    EXPECT_TRUE(e.edtYwy->Button()->isHidden());
    EXPECT_FALSE(e.chkJz->isEnabled());
    EXPECT_TRUE(e.grdmx->ReadOnly());
    EXPECT_TRUE(e.DetailReadOnly());
    // A cell button does nothing in view mode, so the picker is never called.
    e.grdEditButtonClick(e.grdmx->ColumnOfField(u"cpbm"));
    EXPECT_EQ(pickerCalls, 0);
    const int before = requestCount();
    // A scan in view mode sends no request and adds no row.
    e.ScanBarcode(QStringLiteral("6901002000010"), DealerId);
    EXPECT_EQ(requestCount(), before);
    EXPECT_EQ(e.tbldtl->RecordCount(), 1);

    // Edit mode of the same document: everything open again.
    TfrmTsdEdit& edit = open(1, QStringLiteral("D1"));
    EXPECT_TRUE(edit.btnSave->isEnabled());
    EXPECT_FALSE(edit.grdmx->ReadOnly());
    EXPECT_FALSE(edit.edtBZ->isReadOnly());
    EXPECT_TRUE(edit.edtKh->isReadOnly());
    EXPECT_FALSE(edit.edtYwy->isReadOnly());
    EXPECT_FALSE(edit.edtYwy->Button()->isHidden());
    EXPECT_TRUE(edit.chkJz->isEnabled());
}

TEST_F(Vouch, CellPickersFillTheRowByColumn) {
    MessageRecorder boxes;
    TfrmTsdEdit& e = open();
    // Builds a one-row set. Double values make Float fields and all others String fields of size
    // 100.
    auto makeRow = [](std::vector<std::pair<const char*, data::Value>> cells) {
        auto ds = std::make_unique<data::DataSet>();
        for (auto& [name, v] : cells) {
            data::FieldDef d;
            d.name = QString::fromLatin1(name);
            d.type = std::holds_alternative<double>(v) ? data::FieldType::Float : data::FieldType::String;
            d.size = 100;
            ds->AddField(d);
        }
        ds->CreateDataSet();
        ds->Append();
        for (int i = 0; i < int(cells.size()); ++i) ds->Fields(i).SetValue(cells[size_t(i)].second);
        ds->Post();
        return ds;
    };
    auto product = makeRow({{"bm", QString("S1002")}, {"mc", QString("脊柱连接棒")}, {"zczh", QString("国械注准1")},
                            {"DL", QString("脊柱")}, {"XL", QString("连接棒")}, {"CPLB", QString("植入物")},
                            {"gg", QString("5.5x300mm")}, {"XH", QString("RD-55300")}, {"ZCPM", QString("系统")},
                            {"fjxx", QString("附件")}, {"jg", 860.5}});
    auto batch = makeRow({{"ph", QString("P2402")}, {"sl", QString("30")}});
    auto serial = makeRow({{"PH", QString("P9")}, {"xlh", QString("SN7")}, {"sl", QString("1")}});
    auto warehouse = makeRow({{"id", QString("13")}, {"mc", QString("杭州备用仓")}});
    QStringList calls;
    CellPickers().Product = [&] { return product.get(); };
    CellPickers().Batch = [&](const QString& p, const QString& w) {
        calls << "batch " + p + " " + w;
        return batch.get();
    };
    CellPickers().Serial = [&](const QString& p, const QString& b) {
        calls << "serial " + p + " " + b;
        return serial.get();
    };
    CellPickers().Warehouse = [&] { return warehouse.get(); };
    // The date picker returns a fixed date.
    CellPickers().Date = [] { return std::optional<QDate>(QDate(2030, 6, 30)); };
    auto click = [&](const char16_t* field) { e.grdEditButtonClick(e.grdmx->ColumnOfField(field)); };

    // ph needs a product first. The click leaves a row in insert, which the test cancels.
    click(u"ph");  // no product yet
    EXPECT_EQ(boxes.single().text, "请首先选择产品编码");
    boxes.clear();
    e.tbldtl->Cancel();

    // A product pick fills the row under the editor's own names: XH goes to XHO, fjxx to cpfjxx
    // and ZCPM to ZCPM. jg is copied, and ssjg stays 0.
    click(u"cpbm");
    data::DataSet& t = *e.tbldtl;
    EXPECT_EQ(t.State(), data::DataSetState::Insert);
    EXPECT_EQ(t.FieldByName(u"cpbm").AsString(), "S1002");
    EXPECT_EQ(t.FieldByName(u"cpmc").AsString(), "脊柱连接棒");
    EXPECT_EQ(t.FieldByName(u"XHO").AsString(), "RD-55300");
    EXPECT_EQ(t.FieldByName(u"cpfjxx").AsString(), "附件");
    EXPECT_EQ(t.FieldByName(u"ZCPM").AsString(), "系统");
    EXPECT_DOUBLE_EQ(t.FieldByName(u"jg").AsFloat(), 860.5);
    EXPECT_DOUBLE_EQ(t.FieldByName(u"ssjg").AsFloat(), 0);

    // The serial picker is called with an empty batch, and its batch and quantity fill the row.
    click(u"xlh");  // no batch yet: the serial picker's batch is taken
    EXPECT_EQ(t.FieldByName(u"ph").AsString(), "P9");
    EXPECT_EQ(t.FieldByName(u"xlh").AsString(), "SN7");
    EXPECT_EQ(t.FieldByName(u"sl").AsInteger(), 1);
    // The batch picker receives the product and the row's warehouse 12, and sets ph and quantity
    // 30.
    click(u"ph");
    EXPECT_EQ(t.FieldByName(u"ph").AsString(), "P2402");
    EXPECT_EQ(t.FieldByName(u"sl").AsInteger(), 30);
    // The serial picker now receives batch P2402, which stays in the row.
    click(u"xlh");  // a batch is there now and stays
    EXPECT_EQ(t.FieldByName(u"ph").AsString(), "P2402");
    click(u"ckmc");
    EXPECT_EQ(t.FieldByName(u"ckid").AsString(), "13");
    EXPECT_EQ(t.FieldByName(u"ckmc").AsString(), "杭州备用仓");
    click(u"yxq");
    EXPECT_EQ(t.FieldByName(u"yxq").AsDate(), QDate(2030, 6, 30));
    EXPECT_EQ(calls, (QStringList{"serial S1002 ", "batch S1002 12", "serial S1002 P2402"}));
    // The grid's button reaches the editor's override of the slot.
    emit e.grdmx->EditButtonClick(e.grdmx->ColumnOfField(u"ckmc"));
    EXPECT_EQ(e.ButtonFields.last(), "ckmc");
    EXPECT_TRUE(boxes.boxes().empty());
}

TEST_F(Vouch, DefaultPickersAreTheLoginsProductPickerAndTheEditorsDateForm) {
    TfrmTsdEdit& e = open();
    // The queued click runs inside the picker's modal loop and takes the first product by code.
    QTimer::singleShot(0, [] { ProductPicker->btnOkClick(); });  // the first product, by code
    e.grdEditButtonClick(e.grdmx->ColumnOfField(u"cpbm"));
    EXPECT_EQ(e.tbldtl->FieldByName(u"cpbm").AsString(), "A5001");
    EXPECT_EQ(e.tbldtl->FieldByName(u"cpmc").AsString(), "骨钻头");
    // The same is done for the editor's date form: a date is chosen and OK is pressed while the
    // form runs.
    QTimer::singleShot(0, [&] {
        e.DateForm->cd->setSelectedDate(QDate(2031, 2, 3));
        e.DateForm->btnOk->click();
    });
    e.grdEditButtonClick(e.grdmx->ColumnOfField(u"yxq"));
    EXPECT_EQ(e.tbldtl->FieldByName(u"yxq").AsDate(), QDate(2031, 2, 3));
    // Releases the shared product picker that the login's default used.
    FreePickers();
}

TEST_F(Vouch, DeleteRowCancelsAPendingInsertOrDeletesTheCurrentRow) {
    TfrmTsdEdit& e = open();
    data::DataSet& t = *e.tbldtl;
    for (const char* code : {"S1001", "C3001"}) {
        t.Append();
        t.FieldByName(u"cpbm").SetString(QString::fromLatin1(code));
        t.FieldByName(u"ph").SetString("X");
        t.FieldByName(u"sl").SetInteger(1);
        t.Post();
    }
    // With an insert pending, delete cancels only the new row.
    t.Append();
    e.btnDelClick();  // only the new row goes
    EXPECT_EQ(column("cpbm"), (QStringList{"S1001", "C3001"}));
    t.First();
    // With an edit pending, delete drops the change and deletes the row, here the first one.
    t.Edit();
    t.FieldByName(u"cpbm").SetString("CHANGED");
    e.btnDelClick();  // the edit is dropped and the row deleted
    EXPECT_EQ(column("cpbm"), QStringList{"C3001"});
}

TEST_F(Vouch, DateChangeClearsTheNumberExceptWhileLoading) {
    TfrmTsdEdit& e = open();
    e.edtBm->setText("TSD20261201001");
    // While Loading is set, a date change keeps the document number.
    e.Loading = true;
    e.edtRq->SetDate(e.edtRq->Date().addDays(-1));
    EXPECT_EQ(e.edtBm->text(), "TSD20261201001");
    e.Loading = false;
    e.edtRq->SetDate(e.edtRq->Date().addDays(-1));
    EXPECT_TRUE(e.edtBm->text().isEmpty());
}

TEST_F(Vouch, ClosingAsksAndTheLayoutIsStored) {
    MessageRecorder boxes;
    TfrmTsdEdit& e = open();
    // The first close question is answered no and the second yes.
    boxes.answer({false, true});
    EXPECT_FALSE(e.FormCloseQuery());
    EXPECT_TRUE(e.FormCloseQuery());
    EXPECT_EQ(boxes.texts(), (QStringList{"确实要关闭吗", "确实要关闭吗"}));
    boxes.clear();
    e.show();
    boxes.answer({false});
    // btnExit goes through the same question, so a no keeps the window visible.
    e.btnExit->click();
    EXPECT_TRUE(e.isVisible());
    boxes.answer({true});
    e.btnExit->click();
    EXPECT_FALSE(e.isVisible());
    EXPECT_EQ(boxes.boxes().size(), 2u);

    e.grdmx->Columns()[size_t(e.grdmx->ColumnOfField(u"gg"))].Width = 222;
    // The width change is announced to the grid; destroying the editor then stores 222 in
    // userdict.
    e.grdmx->ColumnsChanged();
    editor.reset();
    EXPECT_EQ(server->scalar("mirovell", "select width from userdict where ryid='200' and dictkey='TSDMX' and fldname='gg'"), "222");
}

TEST_F(Vouch, CheckVoucherPostsThenRefusesEmptyDocumentsAndChecksTheLines) {
    MessageRecorder boxes;
    TfrmTsdEdit& e = open();
    // An empty document fails on the product alone, because the date is still set.
    EXPECT_FALSE(e.CheckVoucher());
    EXPECT_EQ(boxes.single().text, "产品不能为空");
    boxes.clear();
    // With the date cleared, its message comes first, joined to the product message by \r\n.
    e.edtRq->clear();
    EXPECT_FALSE(e.CheckVoucher());
    EXPECT_EQ(boxes.single().text, "日期不能为空\r\n产品不能为空");
    boxes.clear();
    e.edtRq->SetDate(QDate(2026, 12, 1));

    data::DataSet& t = *e.tbldtl;
    t.Append();
    t.FieldByName(u"cpbm").SetString("S1001");
    t.FieldByName(u"ph").SetString("P2401");
    t.FieldByName(u"sl").SetInteger(1);
    // The pending row is posted before the check, and the server accepts S1001 with batch P2401.
    EXPECT_TRUE(e.CheckVoucher());  // the pending row is posted and passes the server check
    EXPECT_EQ(t.State(), data::DataSetState::Browse);
    t.Append();
    // The server does not know the code NOPE, so the check fails with a message.
    t.FieldByName(u"cpbm").SetString("NOPE");
    t.FieldByName(u"ph").SetString("P1");
    t.FieldByName(u"sl").SetInteger(1);
    t.Post();
    EXPECT_FALSE(e.CheckVoucher());
    EXPECT_FALSE(boxes.boxes().empty());
}

TEST_F(Vouch, InfoColumnAndScanLineAndCurrentStock) {
    TfrmTsdEdit& e = open();
    // The call returns the new column's index. The column is read-only with width 120, and the
    // field is added to a table that stays active.
    const int c = e.AddInfoColumn(data::FieldType::Integer, QStringLiteral("fhsl2"), QStringLiteral("发货数量"), 0);
    EXPECT_EQ(e.grdmx->Columns()[size_t(c)].FieldName, "fhsl2");
    EXPECT_TRUE(e.grdmx->Columns()[size_t(c)].ReadOnly);
    EXPECT_EQ(e.grdmx->Columns()[size_t(c)].Width, 120);
    EXPECT_GE(e.tbldtl->FieldIndex(u"fhsl2"), 0);
    EXPECT_TRUE(e.tbldtl->Active());

    // The message sets off the timer, and one tick clears the label and stops it.
    e.ShowScanInfo(QStringLiteral("扫描成功！"), Qt::black);
    EXPECT_TRUE(e.Timer1->isActive());
    e.Timer1Timer();
    EXPECT_TRUE(e.lblScanInfo->text().isEmpty());
    EXPECT_FALSE(e.Timer1->isActive());

    data::DataSet& t = *e.tbldtl;
    t.Append();
    t.FieldByName(u"cpbm").SetString("C3001");
    t.FieldByName(u"ph").SetString("C2406");
    t.FieldByName(u"sl").SetInteger(1);
    t.Post();
    // The button shows the server's stock for the current row's code and batch.
    e.btnkcClick();
    EXPECT_EQ(e.btnkc->text(), "库存数量:50");
    t.FieldByName(u"ph");
    t.Edit();
    t.FieldByName(u"ph").Clear();
    t.FieldByName(u"cpbm").SetString("S1001");
    t.FieldByName(u"ph").SetString("NONE");
    t.Post();
    e.btnkcClick();
    // An unknown batch shows zero stock.
    EXPECT_EQ(e.btnkc->text(), "库存数量:0");
    // Moving the cursor resets the button to its plain text.
    t.First();
    EXPECT_EQ(e.btnkc->text(), "当前库存");
}

TEST_F(Vouch, ServerFailureInAClickedHandlerEndsWithItsMessage) {
    TfrmTsdEdit& e = open();
    // The scan adds a C3001 line while the server is still reachable.
    e.ScanBarcode(QStringLiteral("6903001000018"), DealerId);
    MessageRecorder boxes;
    TWebDbTool::SetWorkingFolder(tmp.path());
    const QString url = WebDbTool->Url();
    // Nothing listens on port 1, so both handlers below fail.
    WebDbTool->SetUrl(QStringLiteral("http://127.0.0.1:1/ro?db=mirovell"));
    e.btnkc->click();
    e.edtTXM->setText("6901001000011");
    emit e.edtTXM->returnPressed();
    WebDbTool->SetUrl(url);
    // Each handler shows the network message once and returns.
    EXPECT_EQ(boxes.texts(), (QStringList{QString::fromUtf16(kNetworkFault), QString::fromUtf16(kNetworkFault)}));
    // The failed stock request leaves the button's text unchanged.
    EXPECT_EQ(e.btnkc->text(), "当前库存");
    // The failed scan adds no row.
    EXPECT_EQ(column("cpbm"), QStringList{"C3001"});
}

}  // namespace

// Receipt editor: layout, set-up per kind, loading, the shipment and header pickers, checks and save.
// Line entry (scan confirmation, 全部收货, barcode import, brand) and printing are in ufrmShdEditLines.cpp.
#include "documents/ufrmShdEdit.h"

#include "app/session/Session.h"
#include "common/Settings.h"
#include "common/upublic.h"
#include "forms/base/uBaseForms.h"
#include "forms/base/uHeaderLayout.h"
#include "forms/base/ufrmSelectBaseCode.h"
#include "forms/base/ufrmSelectDj.h"

#include <QGridLayout>
#include <QHBoxLayout>

namespace {

// Paints the title red or black through its WindowText palette role. LoadVoucher picks red when
// the row's hzbz is 1.
void SetTitleColour(QLabel* title, bool red) {
    QPalette pal = title->palette();
    pal.setColor(QPalette::WindowText, red ? Qt::red : Qt::black);
    title->setPalette(pal);
}

}  // namespace

TfrmShdEdit::TfrmShdEdit(QWidget* parent) : TfrmBaseVouch(parent) {
    TableName = QStringLiteral("SHD");
    DictKey = QStringLiteral("SHDMX");
    setWindowTitle(QStringLiteral("收货单"));
    lblTitle->setText(QStringLiteral("收货单"));
    layoutHeader();
    // Every post of a line runs tbldtlBeforePost, which also fills the PP brand column.
    tbldtl->BeforePost = [this](data::DataSet&) { tbldtlBeforePost(); };
    auto bind = [this](auto* sender, auto signal, void (TfrmShdEdit::*handler)()) { BindHandler(this, sender, signal, handler); };
    bind(btnSave, &QPushButton::clicked, &TfrmShdEdit::btnSaveClick);
    bind(btnPrintPreview, &QPushButton::clicked, &TfrmShdEdit::btnPrintPreviewClick);
    bind(btnPrint, &QPushButton::clicked, &TfrmShdEdit::btnPrintClick);
    bind(edtFhd, &TRzButtonEdit::ButtonClick, &TfrmShdEdit::edtFhdButtonClick);
    // The sales-note field shares the shipment picker handler. InitVoucher hides its button,
    // though.
    bind(edtXsd, &TRzButtonEdit::ButtonClick, &TfrmShdEdit::edtFhdButtonClick);
    bind(edtKh, &TRzButtonEdit::ButtonClick, &TfrmShdEdit::edtKhButtonClick);
    bind(edtYsry, &TRzButtonEdit::ButtonClick, &TfrmShdEdit::edtYsryButtonClick);
    bind(btnShuo, &QPushButton::clicked, &TfrmShdEdit::btnShuoClick);
    bind(btnImport_txm, &QPushButton::clicked, &TfrmShdEdit::btnImport_txmClick);
}

TfrmShdEdit::~TfrmShdEdit() {
    // The shipment picker is created without a parent in edtFhdButtonClick, so the form deletes it
    // itself.
    delete ShipmentPicker;
    ShipmentPicker = nullptr;
}

void TfrmShdEdit::layoutHeader() {
    HeaderLayout h(TabSheet1);
    QWidget* page = h.page();
    QGridLayout* grid = h.grid();
    lblkh = new QLabel(QStringLiteral("供货商"), page);
    edtKh = h.Make<TRzButtonEdit>(QStringLiteral("edtKh"));
    lblFhd = new QLabel(QStringLiteral("卖家发货单"), page);
    edtFhd = h.Make<TRzButtonEdit>(QStringLiteral("edtFhd"));
    lblXsd = new QLabel(QStringLiteral("卖家销售单"), page);
    edtXsd = h.Make<TRzButtonEdit>(QStringLiteral("edtXsd"));
    lblfhrq = new QLabel(QStringLiteral("发货日期"), page);
    edtfhrq = h.Make<TRzDateTimeEdit>(QStringLiteral("edtfhrq"));
    lblfhfs = new QLabel(QStringLiteral("发货方式"), page);
    edtfhfs = h.Make<TRzEdit>(QStringLiteral("edtfhfs"));
    edtkddh = h.Make<TRzEdit>(QStringLiteral("edtkddh"));
    lblYsry = new QLabel(QStringLiteral("验收人员"), page);
    edtYsry = h.Make<TRzButtonEdit>(QStringLiteral("edtYsry"));
    edtscqy = h.Make<TRzEdit>(QStringLiteral("edtscqy"));
    edtScxkzh = h.Make<TRzEdit>(QStringLiteral("edtScxkzh"));
    lbltxm = h.Label(QStringLiteral("扫码添加"));
    // The label is created with one text and then given "扫码确认", the text that stays on screen.
    lbltxm->setText(QStringLiteral("扫码确认"));
    RzLabel1 = h.Make<QLabel>(QStringLiteral("RzLabel1"));
    RzLabel1->setText(QStringLiteral("提醒：该收货单签收(含逾期自动确认)则代表您已到明细货物，且核对无误、无睱。"));
    QPalette red = RzLabel1->palette();
    red.setColor(QPalette::WindowText, Qt::red);
    RzLabel1->setPalette(red);
    btnShuo = h.Make<QPushButton>(QStringLiteral("btnShuo"));
    btnShuo->setText(QStringLiteral("全部收货"));
    btnImport_txm = h.Make<QPushButton>(QStringLiteral("btnImport_txm"));
    btnImport_txm->setText(QStringLiteral("按条码导入"));

    h.Put(0, 0, QStringLiteral("单据日期"), edtRq);
    h.Put(0, 2, QStringLiteral("单据号码"), edtBm);
    h.Put(0, 4, lblFhd, edtFhd);
    h.Put(0, 6, lblkh, edtKh, 3);
    h.Put(1, 0, lblXsd, edtXsd);
    h.Put(1, 2, lblfhrq, edtfhrq);
    h.Put(1, 4, lblfhfs, edtfhfs);
    h.Put(1, 6, QStringLiteral("快递单号"), edtkddh);
    h.Put(2, 0, lblYsry, edtYsry);
    h.Put(2, 2, QStringLiteral("生产企业"), edtscqy);
    h.Put(2, 4, QStringLiteral("生产许可证号"), edtScxkzh);
    h.Put(3, 0, QStringLiteral("备    注"), edtBZ, 5);
    // The scan entry occupies row 3 to the right of the remark: its label in column 6, the edit in
    // column 7, and the scan message across columns 8 and 9.
    grid->addWidget(lbltxm, 3, 6);
    grid->addWidget(edtTXM, 3, 7);
    grid->addWidget(lblScanInfo, 3, 8, 1, 2);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(btnShuo);
    buttons->addWidget(btnImport_txm);
    buttons->addWidget(RzLabel1);
    buttons->addStretch();
    // Row 4 carries 全部收货, the barcode import and the red reminder across all ten grid columns.
    grid->addLayout(buttons, 4, 0, 1, 10);
}

// True only when IsOutWarehouse is set and ParentDealerId is exactly the text "0".
bool TfrmShdEdit::HeadLevelOutWarehouse() const { return IsOutWarehouse && ParentDealerId == QLatin1String("0"); }

// ---- set-up and loading ---------------------------------------------------------------------------------

void TfrmShdEdit::InitVoucher() {
    TfrmBaseVouch::InitVoucher();
    btnNew->setVisible(false);
    // Kinds 0 and 1 are receipts. Kinds 2 and 3 hide the sales note, the shipping fields, 全部收货 and
    // the reminder.
    const bool receipt = Lx <= 1;
    for (QWidget* w : std::initializer_list<QWidget*>{lblXsd, edtXsd, lblfhrq, edtfhrq, lblfhfs, edtfhfs, edtkddh, btnShuo,
                                                      RzLabel1})
        w->setVisible(receipt);
    // These fields can't be typed into: they are filled by TakeShipment, LoadVoucher or a picker.
    for (QLineEdit* e : std::initializer_list<QLineEdit*>{edtfhrq, edtfhfs, edtkddh, edtscqy, edtScxkzh, edtYsry})
        e->setReadOnly(true);
    edtZdrq->setDateTime(ServerTime);
    edtXsd->SetButtonVisible(false);
    // The barcode import is hidden for a head-level outside warehouse. Its lines come from the
    // shipment and are confirmed by scan.
    btnImport_txm->setVisible(!HeadLevelOutWarehouse());
    setWindowTitle(ShdCaption(Lx));
    lblTitle->setText(ShdTitle(Lx));
    lblkh->setText(ShdCounterLabel(Lx));
    lblFhd->setText(ShdSourceLabel(Lx));
    // Any source shipment left from an earlier document is cleared before the kind's labels are
    // used.
    edtFhd->ClearLookup();
    edtFhd->clear();
    if (receipt) {
        // On a receipt the supplier comes from the shipment, product codes have no picker button,
        // and quantities can't be typed. They change only through a scan, 全部收货 or an import.
        edtKh->setReadOnly(true);
        auto& cols = grdmx->Columns();
        for (auto& c : cols) {
            if (c.FieldName.compare(QLatin1String("cpbm"), Qt::CaseInsensitive) == 0) c.Buttons = ui::ButtonStyle::None;
            if (c.FieldName.compare(QLatin1String("sl"), Qt::CaseInsensitive) == 0) c.ReadOnly = true;
        }
        grdmx->ColumnsChanged();
        if (HeadLevelOutWarehouse()) {
            // AddInfoColumn appends the shipped quantity fhsl at index at. For example, with sl at
            // 3 and fhsl appended at 10, fhsl moves to 3 and sl shifts to 4. Column 4 is then
            // retitled 收货数量, so shipped and received quantities sit side by side.
            const int at = AddInfoColumn(data::FieldType::Integer, QStringLiteral("fhsl"), QStringLiteral("发货数量"), 0);
            auto& all = grdmx->Columns();
            const int sl = grdmx->ColumnOfField(u"sl");
            if (sl >= 0 && at > sl) {
                ui::GridColumn info = all[size_t(at)];
                all.erase(all.begin() + at);
                all.insert(all.begin() + sl, info);
                all[size_t(sl) + 1].Title = QStringLiteral("收货数量");
            }
            grdmx->ColumnsChanged();
        }
        // Receipt lines come only from the shipment, so the line delete button is hidden.
        btnDel->setVisible(false);
    } else {
        // On a return the source is set by PrepareReturn and can't be picked here.
        edtFhd->setReadOnly(true);
        edtFhd->SetButtonVisible(false);
    }
    lbltxm->setVisible(true);
    edtTXM->setVisible(true);
    edtRq->setReadOnly(true);
    // In view mode (Mode 2) 全部收货 is disabled.
    btnShuo->setEnabled(Mode != 2);
    presetNewDocument();
}

// The fields a new document starts with that ClearVoucher empties: the server date, the inspector of the
// last save and the maker's print fields.
void TfrmShdEdit::presetNewDocument() {
    if (Mode == 0) {
        RefreshServerTime();
        Loading = true;
        edtRq->SetDate(ServerTime.date());
        Loading = false;
    }
    // The inspector comes back from the configuration that btnSaveClick writes after each
    // successful save.
    edtYsry->SetSID(ReadConfig(QStringLiteral("ysrid")));
    edtYsry->SetMC(ReadConfig(QStringLiteral("ysr")));
    edtscqy->setText(Settings().MakerName);
    edtScxkzh->setText(Settings().ProductionLicenceNo);
}

void TfrmShdEdit::LoadVoucher() {
    Loading = true;
    // The guard clears Loading on every exit from this method, including an exception thrown by
    // OpenSql.
    struct Off {
        bool& b;
        ~Off() { b = false; }
    } off{Loading};
    rs->Close();
    rs->SQL = ShdLoadSql(Lx, VoucherId);
    WebDbTool->OpenSql(*rs);
    if (!rs->IsEmpty()) {
        // s yields an empty string for a field the result set lacks, so the matching edit is
        // simply left blank.
        auto s = [this](QStringView f) { return rs->FindField(f) ? rs->FieldByName(f).AsString() : QString(); };
        SetTitleColour(lblTitle, rs->FieldByName(u"hzbz").AsInteger() == 1);
        edtRq->SetDate(rs->FieldByName(u"rq").AsDate());
        edtBm->setText(s(u"bm"));
        edtBZ->setText(s(u"bz"));
        edtYsry->ClearLookup();
        edtYsry->setText(s(u"ysry"));
        edtKh->SetSID(s(u"did2"));
        edtKh->SetMC(s(u"khmc"));
        edtFhd->SetSID(s(u"fhdid"));
        edtFhd->SetMC(s(u"fhdbm"));
        // A document made from a shipment keeps its supplier, so the supplier picker button is
        // hidden.
        if (!edtFhd->SID().isEmpty()) edtKh->SetButtonVisible(false);
        edtXsd->SetSID(s(u"xsdid"));
        edtXsd->SetMC(s(u"xsdbm"));
        edtZdrq->setDateTime(rs->FieldByName(u"zdrq").AsDateTime());
        edtfhrq->SetDate(rs->FieldByName(u"fhdrq").AsDate());
        edtfhfs->setText(s(u"wlfs"));
        edtkddh->setText(s(u"wldh"));
    }
    // The lines are in the second result set. They are loaded even when the header set is empty.
    WebDbTool->SelectResult(2, *rs);
    LoadLines(*rs, true);
}

void TfrmShdEdit::LoadShipmentLines(const QString& FhdId, const QString& Tsbz) {
    rs->Close();
    rs->SQL = QStringList{ShdShipmentLinesSql(FhdId, DealerId, Tsbz, HeadLevelOutWarehouse())};
    WebDbTool->OpenSql(*rs);
    const bool fixed = Tsbz == QLatin1String("QX") || Tsbz == QLatin1String("JCKC");
    const int ck = grdmx->ColumnOfField(u"ckmc");
    if (fixed && ck >= 0) {
        grdmx->Columns()[size_t(ck)].ReadOnly = true;
        grdmx->Columns()[size_t(ck)].Buttons = ui::ButtonStyle::None;
        grdmx->ColumnsChanged();
    }
    LoadLines(*rs, false);
}

// The shipment's header fields are filled before its lines are loaded. The supplier is locked only
// after the lines are in.
void TfrmShdEdit::TakeShipment(data::DataSet& Row) {
    auto s = [&](QStringView f) { return Row.FindField(f) ? Row.FieldByName(f).AsString() : QString(); };
    edtFhd->SetSID(s(u"id"));
    edtFhd->SetMC(s(u"bm"));
    edtKh->SetSID(s(u"khid"));
    edtKh->SetMC(s(u"khmc"));
    edtXsd->SetSID(s(u"xsdid"));
    edtXsd->SetMC(s(u"xsdbm"));
    edtfhrq->SetDate(Row.FieldByName(u"rq").AsDate());
    edtfhfs->setText(s(u"wlfs"));
    edtkddh->setText(s(u"wldh"));
    LoadShipmentLines(edtFhd->SID(), s(u"tsbz"));
    edtKh->setReadOnly(true);
    edtKh->SetButtonVisible(false);
}

void TfrmShdEdit::PrepareReturn(const QString& FhdId, const QString& FhdBm, const QString& CounterId,
                                const QString& CounterName, data::DataSet& PickedLines) {
    // PrepareReturn forces new mode and runs the set-up itself, instead of leaving it to the
    // opener.
    Mode = 0;
    InitVoucher();
    FirstShow = false;
    btnDel->setVisible(false);
    edtRq->setReadOnly(true);
    edtFhd->SetSID(FhdId);
    edtFhd->SetMC(FhdBm);
    edtFhd->setReadOnly(true);
    edtKh->SetSID(CounterId);
    edtKh->SetMC(CounterName);
    edtKh->setReadOnly(true);
    edtKh->SetButtonVisible(false);
    grdmx->SetReadOnly(true);
    // The goods go back into the warehouse they left, at the shipment's prices.
    data::DataSet picked;
    // Copies the picked table's field definitions, then keeps only the rows whose sl is above 0.
    // For example, rows with sl 2, 0 and -1 give one line. If the table has no sl field, no line
    // is kept.
    for (int f = 0; f < PickedLines.FieldCount(); ++f) picked.AddField(PickedLines.FieldDefAt(f));
    picked.CreateDataSet();
    const int sl = PickedLines.FieldIndex(u"sl");
    for (int r = 0; r < PickedLines.RecordCount(); ++r) {
        if (sl < 0 || data::valueToInt(PickedLines.ValueAt(r, sl)) <= 0) continue;
        picked.Append();
        for (int f = 0; f < PickedLines.FieldCount(); ++f) picked.Fields(f).SetValue(PickedLines.ValueAt(r, f));
        picked.Post();
    }
    const QString ckid = DefaultCkId, ckmc = DefaultCkMc;
    DefaultCkId.clear();  // the new-row default must not move the lines to the default warehouse
    LoadLines(picked, false);
    // The default warehouse is put back after the load, so rows added later still receive it.
    DefaultCkId = ckid;
    DefaultCkMc = ckmc;
}

// ---- pickers --------------------------------------------------------------------------------------------

void TfrmShdEdit::edtFhdButtonClick() {
    // Kinds 2 and 3 take their source from PrepareReturn, so this picker serves receipts only.
    if (Lx > 1) return;
    // The picker is created once and reused for each later pick. The destructor deletes it.
    if (!ShipmentPicker) ShipmentPicker = new TfrmSelectDJ(nullptr);
    ShipmentPicker->TableName = QStringLiteral("fhd");
    ShipmentPicker->NeedLoad = true;
    ShipmentPicker->KindCaption = QStringLiteral("发货单");
    ShipmentPicker->SqlText = ShdShipmentPickerSql(DealerId);
    // After Accepted, the current row of rsData is the chosen shipment.
    if (ShipmentPicker->ShowModal() == QDialog::Accepted) TakeShipment(ShipmentPicker->rsData);
}

void TfrmShdEdit::edtKhButtonClick() {
    TfrmSelectBaseCode& p = EnsurePicker(DealerPicker);
    p.TableKey = QStringLiteral("DEALER");
    p.ItemCaption = QStringLiteral("经销商");
    p.SelectMode = 2;
    p.PickInto(*edtKh);
}

void TfrmShdEdit::edtYsryButtonClick() {
    TfrmSelectBaseCode& p = EnsurePicker(SalesmanPicker);
    p.TableKey = QStringLiteral("RY");
    p.ItemCaption = QStringLiteral("业务员");
    p.SelectMode = 2;
    p.PickInto(*edtYsry);
}

// ---- checks -------------------------------------------------------------------------------------------

bool TfrmShdEdit::CheckVoucher() {
    // A pending line that fails to post stops the check before anything else is read.
    if (!PostPendingLine()) return false;
    RefreshServerTime();
    std::vector<ShdCheckLine> lines;
    // Lines carry the shipped quantity only when the line table has an fhsl field. Otherwise Fhsl
    // keeps its default.
    const bool withOpen = tbldtl->FieldIndex(u"fhsl") >= 0;
    for (int r = 0; r < tbldtl->RecordCount(); ++r) {
        // A blank sl counts as 0.
        ShdCheckLine l{FieldText(*tbldtl, r, u"ckid"), FieldText(*tbldtl, r, u"yxq"), int(FieldNumber(*tbldtl, r, u"sl").value_or(0)), {}};
        if (withOpen) l.Fhsl = int(FieldNumber(*tbldtl, r, u"fhsl").value_or(0));
        lines.push_back(l);
    }
    // A non-empty Stop ends the check with a warning. Warnings are shown but don't block the save.
    // Collected starts the error text that the checks below add to.
    const ShdLineVerdict v = CheckShdLines(Lx, IsOutWarehouse, lines, ServerTime);
    if (!v.Stop.isEmpty()) {
        ShowWarning(v.Stop);
        return false;
    }
    for (const QString& w : v.Warnings) ShowWarning(w);
    QString msg = v.Collected;
    const QString cr = QStringLiteral("\r");
    if (!edtRq->Date().isValid())
        msg += QStringLiteral("日期不能为空") + cr;
    else if (!InPrevMonthWindow(ServerTime, edtRq->DateTime()))
        msg += QStringLiteral("单据日期超过录入时限") + cr;
    // The message names the supplier for receipts (kind 1 or below) and the customer for kinds 2
    // and 3.
    if (edtKh->SID().isEmpty()) msg += (Lx <= 1 ? QStringLiteral(" 供货商不能为空") : QStringLiteral(" 客户不能为空")) + cr;
    if (tbldtl->IsEmpty()) msg += QStringLiteral("产品不能为空");
    if (IsOutWarehouse && edtYsry->text().isEmpty()) msg += QStringLiteral(" 验收人员不能为空") + cr;
    if (!edtFhd->SID().isEmpty()) {
        rs2->Close();
        // In edit mode the document's own id is passed, so the document is not counted as a
        // duplicate of itself.
        rs2->SQL = QStringList{ShdDuplicateSql(DealerId, edtFhd->SID(), Mode == 1 ? VoucherId : QString())};
        WebDbTool->OpenSql(*rs2);
        // The count is the first field of the first row, or 0 when no row comes back.
        // ShdDuplicateText returns empty when there is nothing to report.
        const QString dup = ShdDuplicateText(Lx, edtFhd->text(), rs2->IsEmpty() ? 0 : int(rs2->Fields(0).AsInteger()));
        if (!dup.isEmpty()) msg += dup + cr;
    }
    if (!msg.isEmpty()) {
        ShowError(msg);
        return false;
    }
    // Runs only after every header and line check above has passed.
    return ValidateImportLines(*WebDbTool, *SharedQuery, *SharedQuery2, *tbldtl, true, false, true);
}

// ---- save ---------------------------------------------------------------------------------------------

ShdHeader TfrmShdEdit::headerRecord() const {
    ShdHeader h;
    h.Id = VoucherId;
    h.DealerId = DealerId;
    h.CounterId = edtKh->SID();
    h.OperatorId = OperatorId;
    h.Date = edtRq->Date();
    h.Number = edtBm->text();
    h.FhdId = edtFhd->SID();
    // The shipment number is sent only with a chosen shipment. The sales-note number falls back to
    // the MC text when there is no id.
    h.FhdBm = edtFhd->SID().isEmpty() ? QString() : edtFhd->text();
    h.XsdId = edtXsd->SID();
    h.XsdBm = edtXsd->SID().isEmpty() ? edtXsd->MC() : edtXsd->text();
    h.FhdDate = edtfhrq->Date();
    h.Wlfs = edtfhfs->text();
    h.Wldh = edtkddh->text();
    h.Remark = edtBZ->text();
    h.Inspector = edtYsry->text();
    h.Lx = Lx;
    return h;
}

std::vector<ShdLine> TfrmShdEdit::saveLines() const {
    std::vector<ShdLine> out;
    for (int r = 0; r < tbldtl->RecordCount(); ++r) out.push_back(ReadDocLine(*tbldtl, r));
    return out;
}

void TfrmShdEdit::btnSaveClick() {
    // The button stays disabled for the whole save, and the guard re-enables it on every return
    // path, so a second click can't send the batch twice.
    btnSave->setEnabled(false);
    struct Enable {
        QPushButton* b;
        ~Enable() { b->setEnabled(true); }
    } enable{btnSave};
    if (!CheckVoucher()) return;
    const ShdHeader h = headerRecord();
    const std::vector<ShdLine> lines = saveLines();
    ShdSaveOptions o;
    o.Edit = Mode == 1;
    o.Ysdbz = DealerYsdbz;
    o.HeadLevelOutWarehouse = HeadLevelOutWarehouse();
    const QString title = lblTitle->text();
    // One batch holds the header SQL, the log entry titled with the current caption, the line SQL
    // and the stock request, in that order.
    auto build = [&](const ShdHeader& head) {
        data::Query batch;
        batch.SQL = ShdHeadSql(head, o.Edit);
        AddSysLog(batch, (o.Edit ? QStringLiteral("修改") : QStringLiteral("新增")) + title, head.Id, head.Number,
                  QStringLiteral("shd"));
        batch.SQL << ShdBodySql(head, lines, o);
        AddStockRequest(batch, DealerId);
        return batch.SQL;
    };
    bool saved = false;
    if (!o.Edit) {
        // A new document goes through SaveDocument with the number rule of its kind, company and
        // date. The callback ignores its DrawnNumber argument and reads headerRecord again rather
        // than using h.
        saved = SaveDocument(false, ShdNumberRule(Lx, DealerId, DealerCode, h.Date),
                             [&](const DrawnNumber&) { return build(headerRecord()); });
    } else {
        data::Query batch;
        batch.SQL = build(h);
        saved = SendSave(batch);
    }
    // On a failed save the form is left as it was, with nothing remembered and no message shown
    // here.
    if (!saved) return;
    // The inspector is remembered only when one was picked with an id, and presetNewDocument then
    // fills it into the next new document.
    if (!edtYsry->SID().isEmpty()) {
        WriteConfig(QStringLiteral("ysrid"), edtYsry->SID());
        WriteConfig(QStringLiteral("ysr"), edtYsry->MC());
    }
    ShowInfo(QStringLiteral("保存成功"));
    // After a new document the form is emptied and preset for the next one. An edited document
    // stays on screen.
    if (Mode == 0) {
        ClearVoucher();
        presetNewDocument();
    }
}

void OpenShdEdit(int Lx, int Mode, const QString& VoucherId) {
    // The editor is created on the stack and runs modally. The caller regains control only after
    // it closes.
    TfrmShdEdit f;
    f.Lx = Lx;
    f.Mode = Mode;
    f.VoucherId = VoucherId;
    ShowModal(f);
}

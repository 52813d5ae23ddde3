// Sales-note editor: layout, set-up, loading, pickers, the shipment's lines and fees, checks, save, prints.
#include "documents/ufrmXsdEdit.h"

#include "app/session/Session.h"
#include "common/Settings.h"
#include "common/uGridPrint.h"
#include "common/upublic.h"
#include "documents/uBrand.h"
#include "forms/base/uBaseForms.h"
#include "forms/base/uHeaderLayout.h"
#include "forms/base/ufrmSelectBaseCode.h"
#include "forms/base/ufrmSelectDj.h"

#include <QIntValidator>
#include <QVBoxLayout>

namespace {

// The caller's cache slot is passed by reference, so EnsurePicker can fill it on first use. Key,
// caption and mode are reset on every call because one cache can serve several fields:
// HospitalPicker backs both edtKh and edtYY.
void PickInto(TfrmSelectBaseCode*& Cache, const char* TableKey, const char* Caption, uint8_t Mode, TRzCustomEdit& Edit) {
    TfrmSelectBaseCode& p = EnsurePicker(Cache);
    p.TableKey = QString::fromLatin1(TableKey);
    p.ItemCaption = QString::fromUtf8(Caption);
    p.SelectMode = Mode;
    p.PickInto(Edit);
}

}  // namespace

// Lx stays 0 until an opener sets it. layoutHeader must run before the bind calls, because it
// creates edtKh, the pickers' edits and RzToolButton1/2, which would otherwise still be unset when
// connected.
TfrmXsdEdit::TfrmXsdEdit(QWidget* parent) : TfrmBaseVouch(parent) {
    Lx = 0;
    TableName = QStringLiteral("XSD");
    DictKey = QStringLiteral("XSDMX");
    setWindowTitle(QStringLiteral("销售单"));
    lblTitle->setText(QStringLiteral("销售确认单"));
    layoutHeader();
    auto bind = [this](auto* sender, auto signal, void (TfrmXsdEdit::*handler)()) { BindHandler(this, sender, signal, handler); };
    bind(btnSave, &QPushButton::clicked, &TfrmXsdEdit::btnSaveClick);
    bind(btnPrintPreview, &QPushButton::clicked, &TfrmXsdEdit::btnPrintPreviewClick);
    bind(btnPrint, &QPushButton::clicked, &TfrmXsdEdit::btnPrintClick);
    bind(RzToolButton1, &QPushButton::clicked, &TfrmXsdEdit::RzToolButton1Click);
    bind(RzToolButton2, &QPushButton::clicked, &TfrmXsdEdit::RzToolButton2Click);
    bind(edtKh, &TRzButtonEdit::ButtonClick, &TfrmXsdEdit::edtKhButtonClick);
    bind(edtFhd, &TRzButtonEdit::ButtonClick, &TfrmXsdEdit::edtFhdButtonClick);
    bind(edtBum, &TRzButtonEdit::ButtonClick, &TfrmXsdEdit::edtBumButtonClick);
    bind(edtRy, &TRzButtonEdit::ButtonClick, &TfrmXsdEdit::edtRyButtonClick);
    bind(edtYY, &TRzButtonEdit::ButtonClick, &TfrmXsdEdit::edtYYButtonClick);
    // Both radios go to edtlxClick, which relabels the customer field and clears it outside
    // loading.
    bind(rbDealer, &QRadioButton::clicked, &TfrmXsdEdit::edtlxClick);
    bind(rbHospital, &QRadioButton::clicked, &TfrmXsdEdit::edtlxClick);
}

// ShipmentPicker is created without a parent in edtFhdButtonClick, so Qt ownership never frees it;
// it is deleted here.
TfrmXsdEdit::~TfrmXsdEdit() {
    delete ShipmentPicker;
    ShipmentPicker = nullptr;
}

// The header grid has three rows. Row 0 holds date, number, kind radios and customer; row 1 holds
// shipment, department, salesman and hospital; row 2 holds the remark (span 3) and the surgery
// count.
void TfrmXsdEdit::layoutHeader() {
    HeaderLayout h(TabSheet1);
    QWidget* page = h.page();
    edtlx = RadioGroupBox(page, QStringLiteral("发货类型"), QStringLiteral("edtlx"),
                          {{&rbDealer, QStringLiteral("发给经销商")}, {&rbHospital, QStringLiteral("发给医院")}});
    rbDealer->setChecked(true);
    lblkh = new QLabel(QStringLiteral("经销商"), page);
    edtKh = h.Make<TRzButtonEdit>(QStringLiteral("edtKh"), true);
    edtFhd = h.Make<TRzButtonEdit>(QStringLiteral("edtFhd"), true);
    edtBum = h.Make<TRzButtonEdit>(QStringLiteral("edtBum"), true);
    edtRy = h.Make<TRzButtonEdit>(QStringLiteral("edtRy"), true);
    edtYY = h.Make<TRzButtonEdit>(QStringLiteral("edtYY"), true);
    lblSsts = h.Make<QLabel>(QStringLiteral("lblSsts"));
    lblSsts->setText(QStringLiteral("手术台数"));
    edtssts = h.Make<TRzEdit>(QStringLiteral("edtssts"));
    // Keeps the surgery count to digits from 0 to 99999. headerRecord still sets Ssts only when
    // the text parses as an integer.
    edtssts->setValidator(new QIntValidator(0, 99999, edtssts));

    h.Put(0, 0, QStringLiteral("单据日期"), edtRq);
    h.Put(0, 2, QStringLiteral("单据号码"), edtBm);
    // The radio group is placed directly with a two-column span, filling columns 4 and 5 beside
    // the column pairs the Put calls use.
    h.grid()->addWidget(edtlx, 0, 4, 1, 2);
    h.Put(0, 6, lblkh, edtKh);
    h.Put(1, 0, QStringLiteral("对应发货单"), edtFhd);
    h.Put(1, 2, QStringLiteral("部    门"), edtBum);
    h.Put(1, 4, QStringLiteral("业务员"), edtRy);
    h.Put(1, 6, QStringLiteral("医    院"), edtYY);
    h.Put(2, 0, QStringLiteral("备    注"), edtBZ, 3);
    h.Put(2, 4, lblSsts, edtssts);
    // The note offers no scanning.
    for (QWidget* w : std::initializer_list<QWidget*>{h.Label(QStringLiteral("扫码添加")), edtTXM, lblScanInfo}) w->setVisible(false);

    // The fee tab's grid shows tblfy. LoadVoucher and LoadShipmentLines refill tblfy through
    // CopyRowsByName, so its field names must match those of the fee result sets.
    TabFy = new QWidget(pgmain);
    auto* fy = new QVBoxLayout(TabFy);
    tblfy = new data::DataSet(this);
    // FYLBID is stored but gets no grid column below. Numeric fields take size 0.
    for (auto [name, type, size] : {std::tuple{"FYLBID", data::FieldType::String, 20}, {"FYLB", data::FieldType::String, 50},
                                    {"SL", data::FieldType::Integer, 0}, {"DJ", data::FieldType::Float, 0},
                                    {"JE", data::FieldType::Float, 0}, {"CZRY", data::FieldType::String, 50},
                                    {"FHNR", data::FieldType::String, 100}, {"JMJE", data::FieldType::Float, 0}}) {
        data::FieldDef d;
        d.name = QString::fromLatin1(name);
        d.type = type;
        d.size = size;
        tblfy->AddField(d);
    }
    // CreateDataSet comes after every AddField, so all eight fields exist in the table.
    tblfy->CreateDataSet();
    grdfy = new ui::DBGrid(TabFy);
    grdfy->SetDataSet(tblfy);
    grdfy->SetFooterVisible(true);
    for (auto [field, title] : {std::pair{"FYLB", "费用类别"}, {"SL", "数量"}, {"DJ", "单价"}, {"JE", "金额"},
                                {"CZRY", "操作人员"}, {"FHNR", "发货内容"}, {"JMJE", "减免金额"}}) {
        ui::GridColumn c;
        c.FieldName = QString::fromLatin1(field);
        c.Title = QString::fromUtf8(title);
        c.ReadOnly = true;
        c.Width = 100;
        // Only the two money columns get a sum footer and the 0.00 format. For example, fee rows
        // of 120.5 and 30 show 150.50 under JE.
        if (c.FieldName == QLatin1String("JE") || c.FieldName == QLatin1String("JMJE")) {
            c.Footer.ValueType = ui::FooterKind::Sum;
            c.DisplayFormat = QStringLiteral("0.00");
        }
        grdfy->AddColumn(c);
    }
    grdfy->ColumnsChanged();
    grdfy->SetReadOnly(true);
    fy->addWidget(grdfy);
    pgmain->addTab(TabFy, QStringLiteral("发货费用"));

    // Both dated print buttons start hidden. They print with the entry time through
    // RzToolButton1Click and RzToolButton2Click.
    RzToolButton1 = AddToolbarButton(QStringLiteral("打印（销售单+录入时间）"), QStringLiteral("RzToolButton1"));
    RzToolButton2 = AddToolbarButton(QStringLiteral("打印(销售确认单+录入时间)"), QStringLiteral("RzToolButton2"));
    RzToolButton1->setVisible(false);
    RzToolButton2->setVisible(false);
}

// Index 1 checks the hospital radio, and every other value checks the dealer radio; Lx 0 gives -1,
// so dealer. setChecked does not emit clicked, so edtlxClick does not run, and the label is set
// here instead.
void TfrmXsdEdit::SetRadioIndex(int Index) {
    (Index == 1 ? rbHospital : rbDealer)->setChecked(true);
    lblkh->setText(Index == 1 ? QStringLiteral("医院") : QStringLiteral("经销商"));
}

// ---- set-up and loading ---------------------------------------------------------------------------------

void TfrmXsdEdit::InitVoucher() {
    TfrmBaseVouch::InitVoucher();
    // New, delete and Excel import are hidden, and the lines are read-only, because a note's lines
    // come only from its shipment.
    for (QPushButton* b : {btnNew, btnDel, btnImpExcel}) b->setVisible(false);
    grdmx->SetReadOnly(true);
    Loading = true;
    // Lx 1 maps to index 0 (dealer) and Lx 2 to index 1 (hospital).
    SetRadioIndex(Lx - 1);
    Loading = false;
    pgmain->setCurrentIndex(0);
}

void TfrmXsdEdit::LoadVoucher() {
    // Loading stays true for the whole load. The Off guard's destructor clears it on every way
    // out, so tbldtlAfterInsert adds no licence number to loaded rows and edtlxClick leaves the
    // customer alone.
    Loading = true;
    struct Off {
        bool& b;
        ~Off() { b = false; }
    } off{Loading};
    rs->Close();
    rs->SQL = XsdLoadSql(Lx, VoucherId);
    WebDbTool->OpenSql(*rs);
    if (!rs->IsEmpty()) {
        // Optional head fields read as empty when the column is missing. rq, hzbz, lx and zdrq are
        // read without that check.
        auto s = [this](QStringView f) { return rs->FindField(f) ? rs->FieldByName(f).AsString() : QString(); };
        edtRq->SetDate(rs->FieldByName(u"rq").AsDate());
        edtBm->setText(s(u"bm"));
        edtBZ->setText(s(u"bz"));
        edtKh->SetSID(s(u"did2"));
        edtKh->SetMC(s(u"khmc"));
        QPalette pal = lblTitle->palette();
        // A note with hzbz 1 gets a red title, matching the red rows in the note lists.
        pal.setColor(QPalette::WindowText, rs->FieldByName(u"hzbz").AsInteger() == 1 ? Qt::red : Qt::black);
        lblTitle->setPalette(pal);
        edtFhd->SetSID(s(u"fhdid"));
        edtFhd->SetMC(s(u"fhdbm"));
        edtBum->SetSID(s(u"bmid"));
        edtBum->SetMC(s(u"bmmc"));
        edtRy->SetSID(s(u"ryid"));
        edtRy->SetMC(s(u"rymc"));
        edtYY->SetSID(s(u"yyid"));
        edtYY->SetMC(s(u"yymc"));
        SetRadioIndex(int(rs->FieldByName(u"lx").AsInteger()) - 1);
        edtZdrq->setDateTime(rs->FieldByName(u"zdrq").AsDateTime());
        edtssts->setText(s(u"ssts"));
    }
    // Result set 2 holds the lines and 3 the fees. They are read even when the head row is
    // missing.
    WebDbTool->SelectResult(2, *rs);
    LoadLines(*rs, true);
    WebDbTool->SelectResult(3, *rs);
    // The fee table is emptied before copying, so a reload replaces the fees instead of appending
    // to them.
    tblfy->EmptyTable();
    CopyRowsByName(*rs, *tblfy);
}

// Here the shipment's lines are the first result set and its fees the second. LoadLines gets
// false, where LoadVoucher passes true.
void TfrmXsdEdit::LoadShipmentLines(const QString& FhdId) {
    rs->Close();
    rs->SQL = XsdShipmentLinesSql(FhdId);
    WebDbTool->OpenSql(*rs);
    LoadLines(*rs, false);
    WebDbTool->SelectResult(2, *rs);
    tblfy->EmptyTable();
    CopyRowsByName(*rs, *tblfy);
}

void TfrmXsdEdit::PrepareFromShipment(const QString& FhdId) {
    // Mode 0 makes this a new note. If the shipment head is not found, the form is left without
    // InitVoucher.
    Mode = 0;
    rs2->Close();
    rs2->SQL = QStringList{XsdShipmentHeadSql(FhdId)};
    WebDbTool->OpenSql(*rs2);
    if (rs2->IsEmpty()) return;
    auto s = [this](QStringView f) { return rs2->FieldByName(f).AsString(); };
    // Lx is taken from the shipment before InitVoucher, so the kind radio is preset to the
    // shipment's kind.
    Lx = int(rs2->FieldByName(u"lx").AsInteger());
    const QString to = s(u"did2"), name = s(u"khmc"), yy = s(u"yyid"), yymc = s(u"yymc"), bz = s(u"bz"), bm = s(u"bm");
    InitVoucher();
    FirstShow = false;
    edtRq->setReadOnly(true);
    edtFhd->SetSID(FhdId);
    edtFhd->SetMC(bm);
    // Shipment and customer are fixed to the shipment, so their pick buttons are hidden. The
    // hospital stays pickable.
    edtFhd->SetButtonVisible(false);
    edtKh->SetSID(to);
    edtKh->SetMC(name);
    edtKh->SetButtonVisible(false);
    edtYY->SetSID(yy);
    edtYY->SetMC(yymc);
    edtYY->SetButtonVisible(true);
    edtBZ->setText(bz);
    LoadShipmentLines(FhdId);
    grdmx->SetReadOnly(true);
}

void TfrmXsdEdit::tbldtlAfterInsert() {
    TfrmBaseVouch::tbldtlAfterInsert();
    // Only rows added by the user get the trading licence number, and only when the JYXKZH column
    // exists.
    if (!Loading && tbldtl->FieldIndex(u"JYXKZH") >= 0)
        tbldtl->FieldByName(u"JYXKZH").SetString(Settings().TradingLicenceNo);
}

void TfrmXsdEdit::tbldtlBeforePost() {
    TfrmBaseVouch::tbldtlBeforePost();
    // The brand is recomputed from cpbm on every post, so a changed product code also changes PP.
    if (tbldtl->FieldIndex(u"PP") >= 0)
        tbldtl->FieldByName(u"PP").SetString(ProductBrand(tbldtl->FieldByName(u"cpbm").AsString()));
}

// ---- pickers --------------------------------------------------------------------------------------------

void TfrmXsdEdit::edtlxClick() {
    lblkh->setText(RadioIndex() == 1 ? QStringLiteral("医院") : QStringLiteral("经销商"));
    // While loading, only the label changes. Otherwise the customer is cleared, because its id
    // belongs to the other kind's table.
    if (Loading) return;
    edtKh->ClearLookup();
    edtKh->clear();
}

void TfrmXsdEdit::edtKhButtonClick() {
    // The dealer kind picks from DEALER and the hospital kind from YY. The YY picker is the same
    // cached one edtYY uses.
    if (RadioIndex() == 0) return PickInto(DealerPicker, "DEALER", "经销商", 2, *edtKh);
    PickInto(HospitalPicker, "YY", "医院", 2, *edtKh);
}

// Department and salesman both use the RY table, with modes 0 and 2 and separate caches.
void TfrmXsdEdit::edtBumButtonClick() { PickInto(DepartmentPicker, "RY", "部门", 0, *edtBum); }
void TfrmXsdEdit::edtRyButtonClick() { PickInto(SalesmanPicker, "RY", "业务员", 2, *edtRy); }
void TfrmXsdEdit::edtYYButtonClick() { PickInto(HospitalPicker, "YY", "医院", 2, *edtYY); }

// The picker is built once and reused. Its SQL is rebuilt each time from DealerId and the current
// kind index.
void TfrmXsdEdit::edtFhdButtonClick() {
    if (!ShipmentPicker) ShipmentPicker = new TfrmSelectDJ(nullptr);
    ShipmentPicker->TableName = QStringLiteral("fhd");
    ShipmentPicker->NeedLoad = true;
    ShipmentPicker->KindCaption = QStringLiteral("发货单");
    ShipmentPicker->SqlText = XsdShipmentPickerSql(DealerId, RadioIndex());
    if (ShipmentPicker->ShowModal() == QDialog::Accepted) {
        data::DataSet& row = ShipmentPicker->rsData;
        edtFhd->SetSID(row.FieldByName(u"id").AsString());
        edtFhd->SetMC(row.FieldByName(u"bm").AsString());
        edtKh->SetSID(row.FieldByName(u"khid").AsString());
        edtKh->SetMC(row.FieldByName(u"khmc").AsString());
        // The chosen shipment sets both the shipment and its customer, then replaces the lines and
        // fees.
        LoadShipmentLines(edtFhd->SID());
    }
    // btnDownZjbg is hidden whether or not a shipment was chosen.
    btnDownZjbg->setVisible(false);
}

// ---- checks and save ------------------------------------------------------------------------------------

bool TfrmXsdEdit::CheckVoucher() {
    // The server time is refreshed first, because the month-end check is judged on it. The second
    // argument is true only for an outside-warehouse session whose ParentDealerId is "0".
    RefreshServerTime();
    if (MonthEndBlocked(ServerTime, IsOutWarehouse && ParentDealerId == QLatin1String("0"), edtKh->SID(),
                        Settings().MonthEndExemptCustomer)) {
        ShowError(QStringLiteral("每月最后两天不能销售确认"));
        return false;
    }
    // A pending line edit is posted before the checks, so an unposted row counts toward a
    // non-empty detail.
    if (!PostPendingLine()) return false;
    // Every failed check appends its message, and all of them are shown in one warning.
    const QString cr = QStringLiteral("\r");
    QString msg;
    if (!edtRq->Date().isValid()) msg += QStringLiteral("日期不能为空") + cr;
    if (edtKh->SID().isEmpty()) msg += QStringLiteral("发货客户不能为空") + cr;
    // A hospital is required only for outside-warehouse sessions.
    if (IsOutWarehouse && edtYY->SID().isEmpty()) msg += QStringLiteral("医院不能为空") + cr;
    if (edtFhd->SID().isEmpty()) msg += QStringLiteral("发货单不能为空") + cr;
    if (tbldtl->IsEmpty()) msg += QStringLiteral("产品不能为空");
    if (!edtFhd->SID().isEmpty()) {
        rs2->Close();
        // When editing, the note's own id is excluded, so its own row does not count. A new note
        // passes an empty id, and any count above 0 means the shipment is already confirmed.
        rs2->SQL = QStringList{XsdDuplicateSql(DealerId, edtFhd->SID(), Mode == 1 ? VoucherId : QString())};
        WebDbTool->OpenSql(*rs2);
        if (!rs2->IsEmpty() && rs2->Fields(0).AsInteger() > 0) msg += QStringLiteral("该发货单已经确认销售");
    }
    if (!msg.isEmpty()) {
        ShowWarning(msg);
        return false;
    }
    // This runs only after every header check has passed.
    return ValidateImportLines(*WebDbTool, *SharedQuery, *SharedQuery2, *tbldtl, true, false, true);
}

XsdHeader TfrmXsdEdit::headerRecord() const {
    XsdHeader h;
    h.Id = VoucherId;
    h.DealerId = DealerId;
    h.CustomerId = edtKh->SID();
    h.OperatorId = OperatorId;
    h.Date = edtRq->Date();
    h.Number = edtBm->text();
    h.Remark = edtBZ->text();
    // The radio index becomes the stored kind: dealer 0 becomes 1 and hospital 1 becomes 2.
    h.Lx = RadioIndex() + 1;
    h.BmId = edtBum->SID();
    h.RyId = edtRy->SID();
    h.YyId = edtYY->SID();
    h.FhdId = edtFhd->SID();
    // FhdBm is the shipment field's displayed text, not its SID.
    h.FhdBm = edtFhd->text();
    bool ok = false;
    // For example, " 12 " trims and parses to 12. Empty or non-numeric text leaves Ssts at
    // XsdHeader's default.
    const int ssts = edtssts->text().trimmed().toInt(&ok);
    if (ok) h.Ssts = ssts;
    return h;
}

std::vector<XsdLine> TfrmXsdEdit::saveLines() const {
    std::vector<XsdLine> out;
    for (int r = 0; r < tbldtl->RecordCount(); ++r) {
        XsdLine l;
        // Each row's shared DocLine part comes from ReadDocLine, and the row's own id is added on
        // top of it.
        static_cast<DocLine&>(l) = ReadDocLine(*tbldtl, r);
        l.Id = FieldText(*tbldtl, r, u"id");
        out.push_back(l);
    }
    return out;
}

void TfrmXsdEdit::btnSaveClick() {
    // Save is usable again after every attempt: a failed one is retried from the same form.
    btnSave->setEnabled(false);
    struct Enable {
        QPushButton* b;
        ~Enable() { b->setEnabled(true); }
    } enable{btnSave};
    if (!CheckVoucher()) return;
    const bool edit = Mode == 1;
    // The lines are read once, before either save path. build captures them and edit by reference,
    // so each batch is the head SQL, then the log entry, then the body SQL.
    const std::vector<XsdLine> lines = saveLines();
    auto build = [&](const XsdHeader& h) {
        data::Query batch;
        batch.SQL = XsdHeadSql(h, edit);
        AddSysLog(batch, edit ? QStringLiteral("修改销售单") : QStringLiteral("新增销售单"), h.Id, h.Number,
                  QStringLiteral("xsd"));
        batch.SQL << XsdBodySql(h, lines, edit);
        return batch.SQL;
    };
    bool saved = false;
    if (!edit) {
        // The number prefix depends on Lx, the kind the form was opened or saved with, not on the
        // current radio.
        const bool prefix = IsOutWarehouse && (Lx == 1 || Lx == 2);
        saved = SaveDocument(false, XsdNumberRule(DealerId, DealerCode, prefix, edtRq->Date()),
                             [&](const DrawnNumber&) { return build(headerRecord()); });
    } else {
        data::Query batch;
        batch.SQL = build(headerRecord());
        saved = SendSave(batch);
    }
    if (!saved) return;
    // The chosen kind index is kept in the fhdlx setting, but only when Lx is 1 or 2.
    if (Lx == 1 || Lx == 2) WriteConfig(QStringLiteral("fhdlx"), QString::number(RadioIndex()));
    ShowInfo(QStringLiteral("保存成功"));
    // Mode becomes 1 and Lx follows the radio, so the next save is an update under the saved kind.
    Mode = 1;
    Lx = RadioIndex() + 1;
    // The saved lines come back with their ids, so the next save updates them in place.
    LoadVoucher();
}

// ---- printing -----------------------------------------------------------------------------------------

QString TfrmXsdEdit::printHeader() const {
    // The printed header has a date and number line, a customer line under the current label, an
    // optional fee line, and the remark, followed by a blank line.
    QString h = QStringLiteral("日期:") + edtRq->text() + QStringLiteral("        单号：") + edtBm->text() + u'\r' +
                lblkh->text() + QStringLiteral("：") + edtKh->text() + u'\r';
    // Only a saved note has a fee line. Its amount comes from the server and is blank when no row
    // or no fyje column returns.
    if (!VoucherId.isEmpty()) {
        data::Query q;
        q.SQL = QStringList{XsdPrintFeeSql(VoucherId)};
        WebDbTool->OpenSql(q);
        const QString fee = q.IsEmpty() || !q.FindField(u"fyje") ? QString() : q.FieldByName(u"fyje").AsString();
        h += QStringLiteral("费用：") + fee + u'\r';
    }
    return h + QStringLiteral("备注:") + edtBZ->text() + QStringLiteral("\r\r");
}

void TfrmXsdEdit::print(bool Preview, const QString& DatedTitle) {
    // An unsaved new note, meaning Mode 0 with an empty id, only gets a warning.
    if (Mode == 0 && VoucherId.isEmpty()) return ShowWarning(QStringLiteral("先保存再打印"));
    // An empty title prints the plain signed form under the window title. A given title prints
    // with the entry time from edtZdrq.
    if (DatedTitle.isEmpty()) return PrintGridSigned(grdmx, lblTitle->text(), printHeader(), Preview, 8);
    PrintGridSignedDated(grdmx, DatedTitle, printHeader(), edtZdrq->text(), Preview);
}

void TfrmXsdEdit::btnPrintPreviewClick() { print(true, QString()); }
void TfrmXsdEdit::btnPrintClick() { print(false, QString()); }
void TfrmXsdEdit::RzToolButton1Click() { print(false, QStringLiteral("销售单")); }
void TfrmXsdEdit::RzToolButton2Click() { print(false, QStringLiteral("销售确认单")); }

// The form is a stack object shown modally, so it is destroyed as soon as ShowModal returns.
void OpenXsdEdit(int Lx, int Mode, const QString& VoucherId) {
    TfrmXsdEdit f;
    f.Lx = Lx;
    f.Mode = Mode;
    f.VoucherId = VoucherId;
    ShowModal(f);
}

// Return-request editor: layout, set-up, loading, line entry (stock picker, barcode import), checks, the
// save batch and printing.
#include "documents/ufrmThsqdEdit.h"

#include "app/session/Session.h"
#include "common/SqlText.h"
#include "common/uGridPrint.h"
#include "common/upublic.h"
#include "documents/ufrmSelectKcsp.h"
#include "documents/ufrmTip10s.h"
#include "forms/base/uBaseForms.h"
#include "forms/base/uHeaderLayout.h"
#include "forms/base/uDocNumber.h"
#include "forms/base/ufrmSelectBaseCode.h"
#include "forms/base/ufrmSelectShrxx.h"
#include "platform/workbook/Workbook.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>

namespace {

// Short aliases for reading one line's field by row index. Num yields an optional, so callers
// choose the value for an empty field.
const auto Str = &RowFieldText;
const auto Num = &RowFieldNumber;

}  // namespace

TfrmThsqdEdit::TfrmThsqdEdit(QWidget* parent) : TfrmBaseVouch(parent) {
    TableName = QStringLiteral("THD");
    DictKey = QStringLiteral("THDMX");
    setWindowTitle(QStringLiteral("退货申请"));
    lblTitle->setText(QStringLiteral("退货申请单"));
    layoutHeader();
    btnImport_txm = AddToolbarButton(QStringLiteral("条码导入"), QStringLiteral("btnImport_txm"));
    // The toolbar reads 新增 删行 保存 预览 打印 导入 导出 条码导入 下载质检报告 关闭.
    tbldtl->AfterInsert = [this](data::DataSet&) { tbldtlAfterInsert(); };
    // Every handler below is connected through BindHandler; both type radios share edtThlxClick so
    // the consignee tab follows each change.
    auto bind = [this](auto* sender, auto signal, void (TfrmThsqdEdit::*handler)()) { BindHandler(this, sender, signal, handler); };
    bind(btnSave, &QPushButton::clicked, &TfrmThsqdEdit::btnSaveClick);
    bind(btnPrintPreview, &QPushButton::clicked, &TfrmThsqdEdit::btnPrintPreviewClick);
    bind(btnPrint, &QPushButton::clicked, &TfrmThsqdEdit::btnPrintClick);
    bind(btnImport_txm, &QPushButton::clicked, &TfrmThsqdEdit::btnImport_txmClick);
    bind(Button1, &QPushButton::clicked, &TfrmThsqdEdit::Button1Click);
    bind(rbThlx1, &QRadioButton::clicked, &TfrmThsqdEdit::edtThlxClick);
    bind(rbThlx2, &QRadioButton::clicked, &TfrmThsqdEdit::edtThlxClick);
    bind(edtMrck, &TRzButtonEdit::ButtonClick, &TfrmThsqdEdit::edtMrckButtonClick);
    bind(edtshrxm, &TRzButtonEdit::ButtonClick, &TfrmThsqdEdit::edtshrxmButtonClick);
}

void TfrmThsqdEdit::layoutHeader() {
    HeaderLayout h(TabSheet1);
    QWidget* page = h.page();
    // The base's captions become this editor's.
    h.Rename(QStringLiteral("单据日期"), QStringLiteral("申请日期"));
    h.Rename(QStringLiteral("单据号码"), QStringLiteral("申请单号"));
    h.Rename(QStringLiteral("备    注"), QStringLiteral("退货原因"));
    edtThlx = RadioGroupBox(page, QStringLiteral("退货类型"), QStringLiteral("edtThlx"),
                            {{&rbThlx1, QStringLiteral("不同规格换货")}, {&rbThlx2, QStringLiteral("相同规格换货")}});
    rbThlx1->setChecked(true);
    Button1 = h.Make<QPushButton>(QStringLiteral("Button1"));
    Button1->setText(QStringLiteral("从库存选择商品"));
    grpMrck = new QGroupBox(QStringLiteral("发货仓库(导入/扫描时自动填入)"), page);
    auto* ck = new QHBoxLayout(grpMrck);
    edtMrck = h.Make<TRzButtonEdit>(QStringLiteral("edtMrck"), true, grpMrck);
    ck->addWidget(edtMrck);

    // The header is a three-row grid. The type group and warehouse box each span rows 0–1 in
    // columns 4 and 5, and column 3 takes the spare width.
    QGridLayout* grid = h.grid();
    h.Put(0, 0, QStringLiteral("申请日期"), edtRq);
    h.Put(0, 2, QStringLiteral("申请单号"), edtBm);
    grid->addWidget(edtThlx, 0, 4, 2, 1);
    grid->addWidget(grpMrck, 0, 5, 2, 1);
    h.Put(1, 0, QStringLiteral("退货原因"), edtBZ, 3);
    h.Put(2, 0, QStringLiteral("扫码添加"), edtTXM);
    grid->addWidget(lblScanInfo, 2, 2, 1, 2);
    grid->addWidget(Button1, 2, 4);
    grid->setColumnStretch(3, 1);

    // The consignee fields live on their own tab, shown only for the same-spec exchange type.
    tabShrxx = new QWidget(pgmain);
    tabShrxx->setObjectName(QStringLiteral("tabShrxx"));
    auto* s = new QGridLayout(tabShrxx);
    edtshrxm = h.Make<TRzButtonEdit>(QStringLiteral("edtshrxm"), false, tabShrxx);
    edtDh = h.Make<TRzEdit>(QStringLiteral("edtDh"), false, tabShrxx);
    edtSj = h.Make<TRzEdit>(QStringLiteral("edtSj"), false, tabShrxx);
    edtYb = h.Make<TRzEdit>(QStringLiteral("edtYb"), false, tabShrxx);
    edtShdz = h.Make<TRzEdit>(QStringLiteral("edtShdz"), false, tabShrxx);
    s->addWidget(new QLabel(QStringLiteral("收 货 人"), tabShrxx), 0, 0);
    s->addWidget(edtshrxm, 0, 1);
    s->addWidget(new QLabel(QStringLiteral("电      话"), tabShrxx), 0, 2);
    s->addWidget(edtDh, 0, 3);
    s->addWidget(new QLabel(QStringLiteral("手     机"), tabShrxx), 0, 4);
    s->addWidget(edtSj, 0, 5);
    s->addWidget(new QLabel(QStringLiteral("邮     编"), tabShrxx), 1, 0);
    s->addWidget(edtYb, 1, 1);
    s->addWidget(new QLabel(QStringLiteral("收货地址"), tabShrxx), 1, 2);
    s->addWidget(edtShdz, 1, 3, 1, 3);
    pgmain->addTab(tabShrxx, QStringLiteral("收货信息"));
    resize(1100, 680);
}

// ---- set-up and load -----------------------------------------------------------------------------------

int TfrmThsqdEdit::ThlxIndex() const { return rbThlx2->isChecked() && !rbThlx2->isHidden() ? 1 : 0; }

void TfrmThsqdEdit::SetThlxIndex(int Index) {
    (Index == 1 && !rbThlx2->isHidden() ? rbThlx2 : rbThlx1)->setChecked(true);
    // Calling edtThlxClick keeps the consignee tab in step even when the check state did not
    // change.
    edtThlxClick();
}

void TfrmThsqdEdit::edtThlxClick() { setConsigneeVisible(ThlxIndex() == 1); }

void TfrmThsqdEdit::setConsigneeVisible(bool Visible) { pgmain->setTabVisible(pgmain->indexOf(tabShrxx), Visible); }

bool TfrmThsqdEdit::consigneeVisible() const { return pgmain->isTabVisible(pgmain->indexOf(tabShrxx)); }

void TfrmThsqdEdit::setColumn(const QString& Field, bool ReadOnly) {
    // A field with no grid column is ignored. Read-only columns get the info background so they
    // look locked.
    const int c = grdmx->ColumnOfField(Field);
    if (c < 0) return;
    grdmx->Columns()[size_t(c)].ReadOnly = ReadOnly;
    grdmx->Columns()[size_t(c)].Color = ReadOnly ? ui::InfoBackground() : QColor(Qt::white);
    grdmx->ColumnsChanged();
}

void TfrmThsqdEdit::InitVoucher() {
    TfrmBaseVouch::InitVoucher();
    // Mode 1 with Lx 1 lets quantity be edited and locks ssjg. Mode 1 with Lx 2 does the reverse
    // and hides new and delete.
    if (Mode == 1 && Lx == 1) {
        setColumn(QStringLiteral("sl"), false);
        setColumn(QStringLiteral("ssjg"), true);
        lblTitle->setText(QStringLiteral("采购退货申请单"));
        setWindowTitle(QStringLiteral("采购退货"));
    } else if (Mode == 1 && Lx == 2) {
        setColumn(QStringLiteral("sl"), true);
        setColumn(QStringLiteral("ssjg"), false);
        lblTitle->setText(QStringLiteral("销售退货申请单"));
        setWindowTitle(QStringLiteral("销售退货"));
        btnNew->hide();
        btnDel->hide();
    }
    // The supplier side only looks at a request.
    if (Lx == 2) SetReadOnly(true);
    // Out-warehouse dealers cannot pick the same-spec exchange; ThlxIndex then always reads 0.
    rbThlx2->setHidden(IsOutWarehouse);
    SetThlxIndex(0);
    // The consignee picker button is usable only when saving is possible.
    edtshrxm->setReadOnly(!btnSave->isEnabled());
}

void TfrmThsqdEdit::LoadVoucher() {
    Loading = true;
    // The destructor clears Loading on every exit from loadRequest, so later inserts get the
    // default warehouse again.
    struct Done {
        bool& f;
        ~Done() { f = false; }
    } done{Loading};
    loadRequest();
}

void TfrmThsqdEdit::loadRequest() {
    rs->Close();
    rs->SQL = ThsqdLoadSql(VoucherId);
    WebDbTool->OpenSql(*rs);
    if (rs->IsEmpty()) return;
    const int zt = int(rs->FieldByName(u"zt").AsInteger());
    const bool red = rs->FieldByName(u"hzbz").AsInteger() == 1;
    // An accepted request, or a red one (its lines negate another's), is only looked at.
    if (zt > kThdApplied || red) {
        if (zt > kThdApplied && Mode != 2) ShowWarning(QStringLiteral("该退货单已经受理，只能查看不能修改"));
        SetReadOnly(true);
        Mode = 2;
        btnSave->hide();
        for (const QString& f : {QStringLiteral("sl"), QStringLiteral("ssjg")}) setColumn(f, true);
    }
    QPalette pal = lblTitle->palette();
    pal.setColor(QPalette::WindowText, red ? QColor(Qt::red) : QColor(Qt::black));
    lblTitle->setPalette(pal);
    edtRq->SetDate(rs->FieldByName(u"rq").AsDate());
    edtBm->setText(rs->FieldByName(u"bm").AsString());
    edtBZ->setText(rs->FieldByName(u"bz").AsString());
    // thlx is stored one-based, so 2 selects the same-spec exchange and shows the consignee tab,
    // while 1 or any other value selects the first type.
    SetThlxIndex(int(rs->FieldByName(u"thlx").AsInteger()) - 1);
    edtshrxm->setText(rs->FieldByName(u"shrxm").AsString());
    edtDh->setText(rs->FieldByName(u"shrdh").AsString());
    edtSj->setText(rs->FieldByName(u"shrsj").AsString());
    edtYb->setText(rs->FieldByName(u"shyb").AsString());
    edtShdz->setText(rs->FieldByName(u"shdz").AsString());
    // The second result set of ThsqdLoadSql holds the lines, loaded into rs after the header
    // fields were read.
    WebDbTool->SelectResult(2, *rs);
    LoadLines(*rs, true);
    grdmx->viewport()->update();
}

// ---- line entry ----------------------------------------------------------------------------------------

void TfrmThsqdEdit::tbldtlAfterInsert() {
    TfrmBaseVouch::tbldtlAfterInsert();
    // During LoadVoucher lines keep their stored warehouse. Otherwise a chosen default warehouse
    // is written into each new line.
    if (Loading || edtMrck->SID().isEmpty()) return;
    tbldtl->FieldByName(u"ckid").SetString(edtMrck->SID());
    tbldtl->FieldByName(u"ckmc").SetString(edtMrck->text());
}

void TfrmThsqdEdit::edtMrckButtonClick() {
    TfrmSelectBaseCode& p = EnsurePicker(WarehousePicker);
    p.TableKey = QStringLiteral("CK");
    p.ItemCaption = QStringLiteral("仓库");
    p.SelectMode = 2;
    // Closing the picker without accepting leaves the default warehouse as it was.
    if (p.ShowModal() != QDialog::Accepted) return;
    edtMrck->SetSID(p.rsData.FieldByName(u"id").AsString());
    edtMrck->SetMC(p.rsData.FieldByName(u"mc").AsString());
    edtMrck->setText(p.rsData.FieldByName(u"mc").AsString());
}

void TfrmThsqdEdit::edtshrxmButtonClick() {
    if (DetailReadOnly()) return;
    PickConsigneeInto(ConsigneePicker2, DealerId, edtshrxm, edtDh, edtSj, edtShdz, edtYb);
}

void TfrmThsqdEdit::Button1Click() {
    if (DetailReadOnly()) return;
    TfrmSelectKcsp picker(this);
    if (ShowModal(picker) != QDialog::Accepted) return;
    data::DataSet& rows = picker.VisibleTable();
    // The filter keeps only picker rows with a positive quantity, and it is switched off again
    // after loading so the picker's table is left unfiltered.
    rows.SetFilter(QStringLiteral("sl>0"));
    rows.SetFiltered(true);
    LoadLines(rows, false);
    rows.SetFiltered(false);
    grdmx->viewport()->update();
}

void TfrmThsqdEdit::btnImport_txmClick() {
    ImportByBarcode(QStringLiteral("Excel文件|*.XLSX;*.XLS"), [](const workbook::Sheet& sheet, int r) {
        // Column 1 of each sheet row is read as the quantity, and the imported line's price is
        // fixed at 0.
        const int qty = ImportInteger(sheet.Cells(r, 1), r + 1, false);
        return QStringList{SqlNum(qty) + QStringLiteral(" sl"), QStringLiteral("0 jg")};
    });
}

// ---- checks and save -----------------------------------------------------------------------------------

bool TfrmThsqdEdit::CheckVoucher() {
    // A line still being edited is posted first; if that fails, nothing else is checked.
    if (!PostPendingLine()) return false;
    RefreshServerTime();
    QString msg;
    if (!edtRq->Date().isValid())
        msg += QStringLiteral("日期不能为空\r\n");
    else if (!InPrevMonthWindow(ServerTime, edtRq->DateTime()))
        msg += QStringLiteral("单据日期超过录入时限\r\n");
    if (tbldtl->IsEmpty()) msg += QStringLiteral("退货数据不能为空");
    // Consignee name and address are required only for the same-spec exchange type.
    if (ThlxIndex() == 1 && (edtshrxm->text().trimmed().isEmpty() || edtShdz->text().trimmed().isEmpty()))
        msg += QStringLiteral("收货人信息不能为空");
    if (!msg.isEmpty()) {
        ShowWarning(msg);
        return false;
    }
    if (!ValidateImportLines(*WebDbTool, *SharedQuery, *SharedQuery2, *tbldtl, true, false, true)) return false;
    for (int r = 0; r < tbldtl->RecordCount(); ++r) {
        const QString line = QString::number(r + 1);
        // A warehouse id containing "JCKC" marks a consignment warehouse, and such lines are
        // refused.
        if (Str(*tbldtl, r, u"ckid").contains(QLatin1String("JCKC"))) {
            ShowWarning(QStringLiteral("第") + line + QStringLiteral("行，代销仓库不能退货"));
            return false;
        }
        // A missing quantity counts as 0 and is refused with the row number, counted from 1.
        if (Num(*tbldtl, r, u"sl").value_or(0) <= 0) {
            ShowError(QStringLiteral("第") + line + QStringLiteral("行,数量不能<=0"));
            return false;
        }
    }
    // Back-office users skip the stock check; everyone else has quantities checked against stock
    // in the current Mode.
    if (IsBackOffice) return true;
    return CheckStock(QStringLiteral("sl"), Mode);
}

ThsqdHeader TfrmThsqdEdit::headerRecord() const {
    ThsqdHeader h;
    h.Id = VoucherId;
    h.DealerId = DealerId;
    h.OperatorId = OperatorId;
    h.Date = edtRq->Date();
    h.Number = edtBm->text();
    h.Reason = edtBZ->text();
    // Stored one-based, matching the thlx - 1 read in loadRequest.
    h.Thlx = ThlxIndex() + 1;
    h.ShrXm = edtshrxm->text();
    h.ShrDh = edtDh->text();
    h.ShrSj = edtSj->text();
    h.ShYb = edtYb->text();
    h.ShDz = edtShdz->text();
    return h;
}

std::vector<ThsqdLine> TfrmThsqdEdit::lineRecords() {
    std::vector<ThsqdLine> out;
    data::DataSet& t = *tbldtl;
    for (int r = 0; r < t.RecordCount(); ++r) {
        ThsqdLine l;
        l.Ckid = Str(t, r, u"ckid");
        l.Cpbm = Str(t, r, u"cpbm");
        l.Ph = Str(t, r, u"ph");
        l.Xlh = Str(t, r, u"xlh");
        l.Txm = Str(t, r, u"txm");
        l.Scrq = Str(t, r, u"scrq");
        l.Yxq = Str(t, r, u"yxq");
        // A missing quantity becomes 0, while price and ssjg stay optional so an empty cell is
        // passed on as empty.
        l.Sl = int(Num(t, r, u"sl").value_or(0));
        l.Jg = Num(t, r, u"jg");
        l.Ssjg = Num(t, r, u"ssjg");
        l.Lyid = Str(t, r, u"lyid");
        l.Lymxid = Str(t, r, u"lymxid");
        l.Fhzbid = Str(t, r, u"fhzbid");
        out.push_back(l);
    }
    return out;
}

void TfrmThsqdEdit::btnSaveClick() {
    TfrmTip10s tip(this);
    // The tip dialog is shown modally and must be closed before anything is checked.
    ShowModal(tip);
    btnSave->setEnabled(false);
    struct Enable {
        QPushButton* b;
        ~Enable() { b->setEnabled(true); }
    } enable{btnSave};
    if (!CheckVoucher()) return;
    const bool edit = Mode == 1;
    const ThsqdHeader h = headerRecord();
    const std::vector<ThsqdLine> lines = lineRecords();
    // Whether the consignee tab is visible decides if ThsqdBodySql includes the consignee fields.
    const bool withConsignee = consigneeVisible();
    auto build = [&](const ThsqdHeader& head) {
        data::Query batch;
        batch.SQL = ThsqdHeadSql(head, edit);
        AddSysLog(batch, edit ? QStringLiteral("修改退货申请单") : QStringLiteral("新增退货申请单"), head.Id, head.Number,
                  QStringLiteral("thd"));
        batch.SQL << ThsqdBodySql(head, lines, withConsignee);
        AddStockRequest(batch, DealerId);
        return batch.SQL;
    };
    // For a new request the drawn id and number replace the header's before the batch is built.
    // Edit mode passes edit so SaveDocument can treat the existing number accordingly.
    const bool saved = SaveDocument(edit, ThsqdNumberRule(DealerId, DealerCode), [&](const DrawnNumber& d) {
        ThsqdHeader head = h;
        head.Id = d.Id;
        head.Number = d.Number;
        return build(head);
    });
    if (!saved) return;
    ShowInfo(QStringLiteral("保存成功!"));
    // After an edit the lines are reloaded from the server instead of resetting the form.
    if (edit) {
        // The saved quantities are what the next stock check credits back.
        rs->Close();
        rs->SQL = ThsqdLoadSql(VoucherId);
        WebDbTool->OpenSql(*rs);
        WebDbTool->SelectResult(2, *rs);
        LoadLines(*rs, true);
        return;
    }
    startNewRequest();
}

void TfrmThsqdEdit::startNewRequest() {
    ClearVoucher();
    Mode = 0;
    VoucherId.clear();
    RefreshServerTime();
    // The date is set with Loading raised, as during a load.
    Loading = true;
    edtRq->SetDate(ServerTime.date());
    Loading = false;
    // Clearing the default warehouse means lines added to the new request no longer get the last
    // one.
    edtMrck->SetSID(QString());
    SetThlxIndex(0);
}

// ---- print -----------------------------------------------------------------------------------------------

void TfrmThsqdEdit::btnPrintPreviewClick() { print(true); }
void TfrmThsqdEdit::btnPrintClick() { print(false); }

void TfrmThsqdEdit::print(bool Preview) {
    // The printed heading has two lines: date and number, then the return reason.
    const QString header = QStringLiteral("申请日期:") + edtRq->text() + QStringLiteral("        申请单号：") + edtBm->text() +
                           u'\r' + QStringLiteral("退货原因:") + edtBZ->text();
    PrintGridSigned(grdmx, lblTitle->text(), header, Preview, 10);
}

// The order editor.
#include "documents/ufrmDdEdit.h"

#include "app/session/Session.h"
#include "common/Settings.h"
#include "common/SqlText.h"
#include "common/uGridPrint.h"
#include "common/upublic.h"
#include "controls/RzBtnEdt.h"
#include "documents/OrderSql.h"
#include "documents/ufrmDd_addcp.h"
#include "documents/ufrmdh.h"
#include "forms/base/uBaseForms.h"
#include "forms/base/uDocNumber.h"
#include "forms/base/ufrmSelectBaseCode.h"
#include "forms/base/ufrmSelectShrxx.h"
#include "server/uWebDbTool.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <cmath>

// The add-product dialog is shown through this replaceable hook, so btnNewClick can run without a
// real modal loop. By default it returns ::ShowModal's result, and btnNewClick compares that
// result with QDialog::Accepted.
std::function<int(TfrmDd_addcp&)> TfrmDdEdit::AddProductDialog = [](TfrmDd_addcp& d) { return ::ShowModal(d); };

namespace {

// Rounds to cents by scaling by 100, rounding, then dividing back. For example, 3.14159 becomes
// 314.159, then 314, then 3.14. CheckVoucher rounds both sides of the quota comparison this way.
double Round2(double v) { return std::round(v * 100.0) / 100.0; }

// The yes/no combo starts with no selection (index -1), so the field stays blank until LoadVoucher
// sets its text to one of the two entries.
QComboBox* YesNo(QWidget* parent) {
    auto* c = new QComboBox(parent);
    c->addItems({QStringLiteral("是"), QStringLiteral("否")});
    c->setCurrentIndex(-1);
    return c;
}

}  // namespace

TfrmDdEdit::TfrmDdEdit(QWidget* parent) : TfrmBaseVouch(parent) {
    TableName = QStringLiteral("DD");
    DictKey = QStringLiteral("DDMX");
    auto* head = new QWidget(TabSheet1);
    auto* g = new QGridLayout(head);
    int row = 0, col = 0;
    // place puts a caption label and its editor side by side, four pairs to a grid row (eight
    // columns), and wraps after the fourth pair. For example, the fifth call lands on row 1 in
    // columns 0 and 1. When label is given, it receives the created caption so the caption can be
    // hidden later, as lblWlfs is.
    auto place = [&](const QString& caption, QWidget* w, QLabel** label = nullptr) {
        auto* l = new QLabel(caption, head);
        if (label) *label = l;
        g->addWidget(l, row, col * 2);
        g->addWidget(w, row, col * 2 + 1);
        if (++col == 4) col = 0, ++row;
    };
    edtKh = new TRzEdit(head);
    edtKh->setReadOnly(true);
    edtshrxm = new TRzButtonEdit(head);
    edtDh = new TRzEdit(head);
    edtSj = new TRzEdit(head);
    edtShdz = new TRzEdit(head);
    edtWlfs = new QComboBox(head);
    edtSFDLD = YesNo(head);
    edtSFDQXB = YesNo(head);
    edtSFDHGZ = YesNo(head);
    edtWk = new TRzButtonEdit(head);
    edtWk->setReadOnly(true);
    place(QStringLiteral("客户"), edtKh);
    place(QStringLiteral("收 货 人"), edtshrxm);
    place(QStringLiteral("电      话"), edtDh);
    place(QStringLiteral("手     机"), edtSj);
    place(QStringLiteral("收货地址"), edtShdz);
    place(QStringLiteral("物流方式"), edtWlfs, &lblWlfs);
    place(QStringLiteral("发货仓库"), edtWk);
    place(QStringLiteral("是否带镙钉"), edtSFDLD);
    place(QStringLiteral("是否带器械包"), edtSFDQXB);
    place(QStringLiteral("是否带合格证"), edtSFDHGZ);
    auto* categories = new QWidget(head);
    auto* cl = new QHBoxLayout(categories);
    cl->setContentsMargins(0, 0, 0, 0);
    edtddlb = new QButtonGroup(this);
    const QString names[] = {QStringLiteral("普通订单"), QStringLiteral("返利订单"), QStringLiteral("基础库存订单")};
    // Button ids equal the indexes, so checkedId gives the category 0, 1 or 2 directly, or -1 when
    // none is checked. Only the first two buttons are visible. Button 2 stays hidden but can still
    // be checked by SetOrderCategory when a loaded order has ddlb 2.
    for (int i = 0; i < 3; ++i) {
        auto* b = new QRadioButton(names[i], categories);
        edtddlb->addButton(b, i);
        cl->addWidget(b);
        b->setVisible(i < 2);
    }
    place(QStringLiteral("订单类别"), categories);
    rbzt_mx = new QWidget(head);
    auto* vl = new QHBoxLayout(rbzt_mx);
    vl->setContentsMargins(0, 0, 0, 0);
    edtzt_mx = new QButtonGroup(this);
    // Button 0 shows the ddmx2 lines and button 1 the ddmx lines, and edtzt_mxClick maps the ids
    // the same way. The whole group is shown only for modes 1 and 2.
    for (int i = 0; i < 2; ++i) {
        auto* b = new QRadioButton(i == 0 ? QStringLiteral("组套数据") : QStringLiteral("明细数据"), rbzt_mx);
        edtzt_mx->addButton(b, i);
        vl->addWidget(b);
    }
    place(QStringLiteral("列表数据"), rbzt_mx);
    lblsfjy = new QLabel(head);
    // The row is advanced first, so lblsfjy takes the first two columns of a fresh row after the
    // caption pairs. pnlJckcxx takes the remaining six columns of that row and stays hidden unless
    // the category is 2.
    g->addWidget(lblsfjy, ++row, 0, 1, 2);
    pnlJckcxx = new QWidget(head);
    auto* ql = new QHBoxLayout(pnlJckcxx);
    lblJckced = new QLabel(pnlJckcxx);
    lblJckc = new QLabel(pnlJckcxx);
    lblJckcdd = new QLabel(pnlJckcxx);
    for (QLabel* l : {lblJckced, lblJckc, lblJckcdd}) ql->addWidget(l);
    pnlJckcxx->setVisible(false);
    g->addWidget(pnlJckcxx, row, 2, 1, 6);
    TabSheet1->layout()->addWidget(head);

    auto* surgery = new QWidget(pgmain);
    auto* sg = new QGridLayout(surgery);
    edtYY = new TRzButtonEdit(surgery);
    edtYY->setReadOnly(true);
    edtYS = new TRzEdit(surgery);
    edtBR = new TRzEdit(surgery);
    edtZYH = new TRzEdit(surgery);
    edtSSRQ = new TRzDateTimeEdit(surgery);
    int r = 0;
    // Captions and editors for the surgery tab are listed as pairs and placed one per row. The
    // stretch on the row after the last pair keeps them packed at the top.
    for (auto [caption, w] : std::initializer_list<std::pair<const char*, QWidget*>>{
             {"医     院", edtYY}, {"医    生", edtYS}, {"病    人", edtBR}, {"住院号", edtZYH}, {"手术日期", edtSSRQ}}) {
        sg->addWidget(new QLabel(QString::fromUtf8(caption), surgery), r, 0);
        sg->addWidget(w, r++, 1);
    }
    sg->setRowStretch(r, 1);
    pgmain->addTab(surgery, QStringLiteral("手术信息"));

    btnNew->setText(QStringLiteral("增加产品"));
    edtTXM->setVisible(false);
    btnkc->setVisible(false);
    btnDownZjbg->setVisible(false);
    // The inherited connections are dropped before reconnecting, so each of these buttons runs
    // only this editor's handler. Each handler is wrapped in Guarded except edtddlbClick.
    btnNew->disconnect();
    btnSave->disconnect();
    btnPrint->disconnect();
    btnPrintPreview->disconnect();
    btnImpExcel->disconnect();
    btnExportExcel->disconnect();
    connect(btnNew, &QPushButton::clicked, this, [this] { Guarded([this] { btnNewClick(); }); });
    connect(btnSave, &QPushButton::clicked, this, [this] { Guarded([this] { btnSaveClick(); }); });
    connect(btnPrint, &QPushButton::clicked, this, [this] { Guarded([this] { btnPrintClick(false); }); });
    connect(btnPrintPreview, &QPushButton::clicked, this, [this] { Guarded([this] { btnPrintClick(true); }); });
    connect(btnImpExcel, &QPushButton::clicked, this, [this] { Guarded([this] { btnImpExcelClick(); }); });
    connect(btnExportExcel, &QPushButton::clicked, this, [this] { Guarded([this] { btnExportExcelClick(); }); });
    connect(edtWk, &TRzButtonEdit::ButtonClick, this, [this] { Guarded([this] { edtWkButtonClick(); }); });
    connect(edtshrxm, &TRzButtonEdit::ButtonClick, this, [this] { Guarded([this] { edtshrxmButtonClick(); }); });
    connect(edtYY, &TRzButtonEdit::ButtonClick, this, [this] { Guarded([this] { edtYYButtonClick(); }); });
    connect(edtddlb, &QButtonGroup::idClicked, this, [this](int) { edtddlbClick(); });
    connect(edtzt_mx, &QButtonGroup::idClicked, this, [this](int) { Guarded([this] { edtzt_mxClick(); }); });
}

// Returns -1 when no category button is checked, which CheckVoucher reports as a missing category.
int TfrmDdEdit::OrderCategory() const { return edtddlb->checkedId(); }

// Checks the button with that id only if one exists; otherwise the previous check stays.
// edtddlbClick then always runs, so the quota panel and the date lock follow whatever is now
// checked.
void TfrmDdEdit::SetOrderCategory(int index) {
    if (QAbstractButton* b = edtddlb->button(index)) b->setChecked(true);
    edtddlbClick();
}

// Fills the shipping warehouse, its out-warehouse flag and its editability from
// PresetOrderSupplier. Dates the order from ServerTime, falling back to ServerDate when ServerTime
// is invalid, and resets the category to 0. Runs for new orders in InitVoucher and again after
// each successful save.
void TfrmDdEdit::presetSupplier() {
    const OrderSupplierPreset preset = PresetOrderSupplier();
    edtWk->SetSID(preset.Id);
    edtWk->setText(preset.Name);
    SupplierIsOutWarehouse = preset.OutWarehouse;
    edtWk->setEnabled(preset.Editable);
    edtRq->SetDate(ServerTime.isValid() ? ServerTime.date() : ServerDate.date());
    SetOrderCategory(0);
}

void TfrmDdEdit::InitVoucher() {
    TfrmBaseVouch::InitVoucher();
    lblsfjy->setVisible(false);
    rbzt_mx->setVisible(Mode == 1 || Mode == 2);
    // The bdzksl and bdztsl columns show only for an out-warehouse dealer whose parent dealer id
    // is "0"; zzksl is always hidden. ColumnOfField returns a negative index for an absent field,
    // and that column is skipped.
    const bool local = IsOutWarehouse && ParentDealerId == QLatin1String("0");
    for (auto [field, on] : {std::pair{u"bdzksl", local}, std::pair{u"bdztsl", local}, std::pair{u"zzksl", false}}) {
        const int c = grdmx->ColumnOfField(QString::fromUtf16(field));
        if (c >= 0) grdmx->Columns()[size_t(c)].Visible = on;
    }
    const int sl = grdmx->ColumnOfField(u"sl"), ssjg = grdmx->ColumnOfField(u"ssjg");
    // On side 1 the quantity is editable and the price read-only; on any other side it is the
    // reverse. ColumnsChanged then applies the column changes to the grid.
    if (sl >= 0) grdmx->Columns()[size_t(sl)].ReadOnly = Lx != 1;
    if (ssjg >= 0) grdmx->Columns()[size_t(ssjg)].ReadOnly = Lx == 1;
    grdmx->ColumnsChanged();
    const QString title = Lx == 1 ? QStringLiteral("采购订单") : QStringLiteral("销售订单");
    lblTitle->setText(title);
    setWindowTitle(title);
    // Adding and deleting lines is offered only on side 1.
    btnNew->setVisible(Lx == 1);
    btnDel->setVisible(Lx == 1);
    rs->Close();
    // One request carries two statements. Result 1 is the logistics method names, read at once.
    // Result 2 is selected with SelectResult(2), and its je field gives the base-stock amount
    // already used.
    rs->SQL = QStringList{QStringLiteral("select * from ztlx where lx='物流方式'"), BaseStockUsedSql(DealerId)};
    WebDbTool->OpenSql(*rs);
    edtWlfs->clear();
    for (rs->First(); !rs->Eof(); rs->Next()) edtWlfs->addItem(rs->FieldByName(u"mc").AsString());
    WebDbTool->SelectResult(2, *rs);
    BaseStockUsed = rs->FieldByName(u"je").AsFloat();
    // When ReadBaseStockQuota fails, QuotaKnown is false, the label shows a connection message and
    // CheckVoucher refuses category 2 orders. The remaining amount is quota minus used; for
    // example, 5000.00 − 1200.50 shows 3799.50.
    QuotaKnown = ReadBaseStockQuota(EsappDbTool, DealerCode, BaseStockQuota);
    lblJckced->setText(QStringLiteral("基础库存额度:") +
                       (QuotaKnown ? QString::number(BaseStockQuota, 'f', 2) : QStringLiteral("ERP数据库无法连接")));
    lblJckc->setText(QStringLiteral("仓库已用额度:") + QString::number(BaseStockUsed, 'f', 2));
    lblJckcdd->setText(QStringLiteral("剩余额度:") + QString::number(BaseStockQuota - BaseStockUsed, 'f', 2));
    // New orders hide the logistics method and preset the supplier. LoadVoucher shows the method
    // again when the supplier is not "0".
    if (Mode == 0) {
        edtWlfs->setVisible(false);
        lblWlfs->setVisible(false);
        presetSupplier();
    }
    edtshrxm->setReadOnly(Mode == 2);
    pgmain->setCurrentIndex(0);
}

// Reads the lines of VoucherId from the named table (ddmx or ddmx2) through rs2, so rs keeps its
// own results.
void TfrmDdEdit::loadLines(const QString& Table) {
    rs2->Close();
    rs2->SQL = QStringList{OrderLinesSql(Table, VoucherId)};
    WebDbTool->OpenSql(*rs2);
    LoadLines(*rs2, true);
}

void TfrmDdEdit::LoadVoucher() {
    // Loading is set while fields and lines fill so edtzt_mxClick ignores the view buttons. It is
    // cleared on both exits, including the one for an empty header.
    Loading = true;
    rs->Close();
    rs->SQL = QStringList{QStringLiteral("select count(*) c from ddmx2 where ddid=") + QuotedStr(VoucherId)};
    WebDbTool->OpenSql(*rs);
    const bool entered = rs->FieldByName(u"c").AsInteger() > 0;
    // On side 1, an order with any ddmx2 rows shows those entered lines; otherwise, and always on
    // other sides, the ddmx detail lines are shown. For example, Lx 1 with three ddmx2 rows reads
    // ddmx2, while Lx 2 reads ddmx.
    const QString table = entered && Lx == 1 ? QStringLiteral("ddmx2") : QStringLiteral("ddmx");
    rs->Close();
    // The second statement counts only the entered lines whose product meets LiveKitCondition.
    // That count is read later through SelectResult(2) and decides whether the data-view switch is
    // shown.
    rs->SQL = QStringList{OrderHeaderSql(VoucherId),
                          QStringLiteral("select count(*) c from ddmx2 where ddid=") + QuotedStr(VoucherId) + QStringLiteral(" and ") +
                              LiveKitCondition(QStringLiteral("ddmx2.cpbm"))};
    WebDbTool->OpenSql(*rs);
    if (rs->IsEmpty()) {
        Loading = false;
        return;
    }
    data::Query& h = *rs;
    OrderDid = h.FieldByName(u"did").AsString();
    OrderSupplierId = h.FieldByName(u"sjdid").AsString();
    lblsfjy->setVisible(true);
    // When the header result has no sfjy field, the order counts as not borrowed.
    const bool loan = h.FindField(u"sfjy") && h.FieldByName(u"sfjy").AsInteger() == 1;
    lblsfjy->setText(loan ? QStringLiteral("是否借用：是") : QStringLiteral("是否借用：否"));
    lblsfjy->setStyleSheet(loan ? QStringLiteral("color: red") : QString());
    const bool device = h.FieldByName(u"lx").AsInteger() == 2;
    const QString title = (Lx == 1 ? QStringLiteral("采购订单") : QStringLiteral("销售订单")) +
                          (device ? QStringLiteral("(器械)") : QString());
    lblTitle->setText(title);
    setWindowTitle(title);
    edtRq->SetDate(h.FieldByName(u"tjsj").AsDateTime().date());
    edtBm->setText(h.FieldByName(u"bm").AsString());
    edtshrxm->setText(h.FieldByName(u"shrxm").AsString());
    edtDh->setText(h.FieldByName(u"shrdh").AsString());
    edtSj->setText(h.FieldByName(u"shrsj").AsString());
    edtShdz->setText(h.FieldByName(u"shdz").AsString());
    SetOrderCategory(h.FieldByName(u"ddlb").AsInteger());
    edtBZ->setText(h.FieldByName(u"bz").AsString());
    edtWlfs->setCurrentText(h.FieldByName(u"wlfs").AsString());
    edtYY->SetSID(h.FieldByName(u"yyid").AsString());
    edtYY->setText(h.FieldByName(u"yymc").AsString());
    edtYS->setText(h.FieldByName(u"ys").AsString());
    edtBR->setText(h.FieldByName(u"br").AsString());
    if (!h.FieldByName(u"ssrq").IsNull()) edtSSRQ->SetDate(h.FieldByName(u"ssrq").AsDateTime().date());
    edtZYH->setText(h.FieldByName(u"zyh").AsString());
    edtSFDLD->setCurrentText(h.FieldByName(u"sfdld").AsString());
    edtSFDQXB->setCurrentText(h.FieldByName(u"sfdqxb").AsString());
    edtSFDHGZ->setCurrentText(h.FieldByName(u"sfdhgz").AsString());
    edtWk->SetSID(OrderSupplierId);
    // Supplier id "0" shows the central warehouse caption from Settings instead of wkmc, and the
    // same id hides the logistics method.
    edtWk->setText(OrderSupplierId == QLatin1String("0") ? Settings().CentralWarehouseCaption
                                                         : h.FieldByName(u"wkmc").AsString());
    edtKh->setText(h.FieldByName(u"khmc").AsString());
    SupplierIsOutWarehouse = h.FieldByName(u"sjsfwk").AsInteger() == 1;
    edtWlfs->setVisible(OrderSupplierId != QLatin1String("0"));
    lblWlfs->setVisible(OrderSupplierId != QLatin1String("0"));
    const int state = h.FieldByName(u"ddzt").AsInteger();
    data::Query kits;
    // kits receives the header request's second result, the count of live kit lines.
    WebDbTool->SelectResult(2, kits);
    const bool hasKits = kits.FieldByName(u"c").AsInteger() > 0;
    loadLines(table);
    rbzt_mx->setVisible((Mode == 1 || Mode == 2) && hasKits);
    // Lx 1 checks button 0 (ddmx2) and Lx 2 checks button 1 (ddmx). This happens while Loading is
    // still set.
    if (QAbstractButton* b = edtzt_mx->button(Lx - 1)) b->setChecked(true);
    Loading = false;
    // An order with ddzt above 0 has been accepted. The editor becomes read-only with Mode 2, and
    // Save is removed.
    if (state > 0) {
        ShowWarning(QStringLiteral("该订单已经受理，只能查看不能修改"));
        SetReadOnly(true);
        Mode = 2;
        removeSave();
    }
}

void TfrmDdEdit::removeSave() {
    // Nothing in this file resets saveRemoved_. btnSaveClick tests it first, so a hidden Save
    // button cannot save when it is triggered from code.
    saveRemoved_ = true;
    btnSave->setVisible(false);
    btnSave->setEnabled(false);
}

void TfrmDdEdit::edtzt_mxClick() {
    // After loading, switching the view reloads the lines from the other table and removes Save
    // for the rest of the editor's life. Id 1 reads ddmx; any other id reads ddmx2.
    if (Loading) return;
    removeSave();
    loadLines(edtzt_mx->checkedId() == 1 ? QStringLiteral("ddmx") : QStringLiteral("ddmx2"));
}

void TfrmDdEdit::edtddlbClick() {
    // Category 2 shows the quota panel and unlocks the date. Any other category locks the date
    // and, for a new order with a valid server time, resets the date to the server date.
    const bool base = OrderCategory() == 2;
    pnlJckcxx->setVisible(base);
    edtRq->setReadOnly(!base);
    if (!base && ServerTime.isValid() && Mode == 0) edtRq->SetDate(ServerTime.date());
}

void TfrmDdEdit::edtWkButtonClick() {
    // Picks a warehouse into edtWk; when the pick is cancelled, nothing changes. The out-warehouse
    // flag is true only when the picked row has did "0" and wkbz "1", and a missing field counts
    // as empty. Picking id "0" hides the logistics method and clears it.
    TfrmSelectBaseCode& p = EnsurePicker(OutsideWarehousePicker);
    p.TableKey = QStringLiteral("DEALER");
    p.ItemCaption = QStringLiteral("外库");
    p.SelectMode = 2;
    p.HeadWarehousesOnly = false;
    if (!p.PickInto(*edtWk)) return;
    auto field = [&](QStringView f) { return p.rsData.FindField(f) ? p.rsData.FieldByName(f).AsString() : QString(); };
    SupplierIsOutWarehouse = field(u"did") == QLatin1String("0") && field(u"wkbz") == QLatin1String("1");
    const bool other = edtWk->SID() != QLatin1String("0");
    edtWlfs->setVisible(other);
    lblWlfs->setVisible(other);
    if (!other) edtWlfs->setCurrentIndex(-1);
}

void TfrmDdEdit::edtshrxmButtonClick() {
    // Copies name, phone, mobile and address from the chosen consignee row; a field the row lacks
    // becomes empty text.
    TfrmSelectShrxx& p = EnsurePicker(ConsigneePicker2);
    p.DealerId = DealerId;
    if (p.ShowModal() != QDialog::Accepted) return;
    auto s = [&](QStringView f) { return p.rsData.FindField(f) ? p.rsData.FieldByName(f).AsString() : QString(); };
    edtshrxm->setText(s(u"shrxm"));
    edtDh->setText(s(u"dh"));
    edtSj->setText(s(u"sj"));
    edtShdz->setText(s(u"shdz"));
}

void TfrmDdEdit::edtYYButtonClick() {
    // Uses the same picker settings as the warehouse choice, but with the hospital table key and
    // caption. PickInto's result is not checked here.
    TfrmSelectBaseCode& p = EnsurePicker(HospitalPicker);
    p.TableKey = QStringLiteral("YY");
    p.ItemCaption = QStringLiteral("医院");
    p.SelectMode = 2;
    p.HeadWarehousesOnly = false;
    p.PickInto(*edtYY);
}

void TfrmDdEdit::btnNewClick() {
    // Merges dialog rows with a positive dgsl into the lines. An existing product code adds to its
    // quantity; for example, line A with sl 5 plus dgsl 3 becomes 8. A new code is appended,
    // copying only the fields tbldtl has. The filter is turned off so every dialog row is scanned,
    // not just the ones it was showing.
    TfrmDd_addcp dialog(this);
    if (AddProductDialog(dialog) != QDialog::Accepted) return;
    data::DataSet& from = *dialog.frmdh1->tblmain;
    from.SetFiltered(false);
    for (from.First(); !from.Eof(); from.Next()) {
        const int dgsl = from.FieldByName(u"dgsl").AsInteger();
        if (dgsl <= 0) continue;
        const QString code = from.FieldByName(u"bm").AsString();
        if (tbldtl->Locate({"cpbm"}, {code})) {
            tbldtl->Edit();
            tbldtl->FieldByName(u"sl").SetInteger(tbldtl->FieldByName(u"sl").AsInteger() + dgsl);
            tbldtl->Post();
            continue;
        }
        tbldtl->Append();
        tbldtl->FieldByName(u"cpbm").SetString(code);
        tbldtl->FieldByName(u"cpmc").SetString(from.FieldByName(u"mc").AsString());
        for (const char16_t* f : {u"dl", u"xl", u"cplb", u"bhlb", u"gg", u"bzyq", u"xh"})
            if (tbldtl->FindField(f)) tbldtl->FieldByName(f).SetString(from.FieldByName(f).AsString());
        tbldtl->FieldByName(u"sl").SetInteger(dgsl);
        for (const char16_t* f : {u"qhsl", u"jg", u"ssjg", u"bdzksl", u"bdztsl"})
            if (tbldtl->FindField(f)) tbldtl->FieldByName(f).SetValue(from.FieldByName(f).AsValue());
        tbldtl->Post();
    }
}

// Sums sl × ssjg over all lines without rounding, and leaves tbldtl's cursor at the end. For
// example, 2 × 10.5 + 3 × 4 gives 33.
double TfrmDdEdit::amountSum() {
    double sum = 0;
    for (tbldtl->First(); !tbldtl->Eof(); tbldtl->Next())
        sum += tbldtl->FieldByName(u"sl").AsFloat() * tbldtl->FieldByName(u"ssjg").AsFloat();
    return sum;
}

bool TfrmDdEdit::CheckVoucher() {
    // Collects every refusal into one message separated by "\r" and shows it once. Only a
    // packing-rule refusal or a quantity below 1 stops the check early, at the first offending
    // line, with its own message.
    QString t;
    const QString cr = QStringLiteral("\r");
    const bool noLines = tbldtl->IsEmpty();
    if (edtWk->SID().isEmpty()) t += QStringLiteral("发货仓库不能为空") + cr;
    if (!edtRq->Date().isValid()) t += QStringLiteral("日期不能为空") + cr;
    if (noLines) t += QStringLiteral("产品不能为空");
    if (edtshrxm->text().trimmed().isEmpty()) t += QStringLiteral("收货人姓名不能为空！") + cr;
    if (edtDh->text().trimmed().isEmpty()) t += QStringLiteral("电话不能为空！") + cr;
    if (edtSj->text().trimmed().isEmpty()) t += QStringLiteral("手机不能为空！") + cr;
    if (edtShdz->text().trimmed().isEmpty()) t += QStringLiteral("收地址不能为空") + cr;
    const int category = OrderCategory();
    if (category < 0) t += QStringLiteral("请选择订单类别！") + cr;
    if (noLines) t += QStringLiteral("采购产品不能为空");
    // Server time is refreshed before the block checks read ServerTime.
    RefreshServerTime();
    // For an edit, the order state is read again from the server, so an order accepted after it
    // was loaded is refused here.
    if (Mode == 1) {
        rs->Close();
        rs->SQL = QStringList{QStringLiteral("select dd.*, ztlx.mc ddztmc from dd, ztlx where  ztlx.lx='订单状态' and "
                                             "dd.ddzt=ztlx.z and dd.id=") +
                              QuotedStr(VoucherId)};
        WebDbTool->OpenSql(*rs);
        if (!rs->IsEmpty() && rs->FieldByName(u"ddzt").AsInteger() > 0)
            t += QStringLiteral("该订单已经") + rs->FieldByName(u"ddztmc").AsString() + QStringLiteral(",不能修改") + cr;
    }
    // Any dealer other than an out-warehouse one with parent "0" goes through the order block
    // checks. An out-warehouse dealer of type 5 gets only the consignment-upload check, which
    // refuses when the first field of its result is above 0.
    if (!(IsOutWarehouse && ParentDealerId == QLatin1String("0"))) {
        OrderBlockInput in{DealerId, DealerType, JxsShqrts, JxsShqrKssj, ServerTime, ZzzlKsxzsj};
        data::Query q;
        t += RunOrderBlockChecks(*WebDbTool, q, in, true);
    } else if (DealerType == 5) {
        OrderBlockInput in{DealerId, DealerType, JxsShqrts, JxsShqrKssj, ServerTime, ZzzlKsxzsj};
        rs->Close();
        rs->SQL = QStringList{ConsignmentMonthsSql(in)};
        WebDbTool->OpenSql(*rs);
        if (rs->Fields(0).AsInteger() > 0) t += QStringLiteral("您有代销消耗数据没有上传,请先到库存管理-->代销消耗录入 上传。") + cr;
    }
    // A base-stock order is refused when the quota is unknown, or when the remaining quota in
    // cents is below the line amount in cents. For example, quota 1000 with 900.004 used leaves
    // 99.996, which rounds to 100.00, so an amount of 100.00 passes.
    if (category == 2) {
        if (!QuotaKnown)
            t += QStringLiteral("ERP数据库无法连接，查不到基础库存额度，暂不能保存基础库存订单。") + cr;
        else if (Round2(BaseStockQuota - BaseStockUsed) < Round2(amountSum()))
            t += QStringLiteral(" 基础库存订单金额 > 剩余额度") + QString::number(BaseStockQuota - BaseStockUsed, 'f', 2);
    }
    // For each repeated code, records the 1-based row of its last occurrence, so each duplicated
    // code is reported once. For example, codes A, B, A, A report A at row 4. Message order
    // follows QHash iteration, not row order.
    QHash<QString, int> last;
    QStringList codes;
    int n = 0;
    for (tbldtl->First(); !tbldtl->Eof(); tbldtl->Next()) {
        ++n;
        const QString code = tbldtl->FieldByName(u"cpbm").AsString();
        if (codes.contains(code)) last[code] = n;
        codes << code;
    }
    for (auto it = last.cbegin(); it != last.cend(); ++it)
        t += QStringLiteral("第") + QString::number(it.value()) + QStringLiteral("行，产品编码重复！") + cr;
    // Builds two count queries per line: one for the product itself, and one for its ABC price
    // class. Only products with scbz=0 count unless the category is 2. Each set is joined with
    // union all into one result, and the i-th counted row is reported as line i.
    QStringList live, classes;
    n = 0;
    for (tbldtl->First(); !tbldtl->Eof(); tbldtl->Next()) {
        ++n;
        const int sl = tbldtl->FieldByName(u"sl").AsInteger();
        // PackingRuleRefusal gets the 1-based line number, the bzyq rule and the quantity. Any
        // non-empty text refuses the save with only that warning.
        const QString packing = PackingRuleRefusal(n, tbldtl->FieldByName(u"bzyq").AsString(), sl);
        if (!packing.isEmpty()) {
            ShowWarning(packing);
            return false;
        }
        if (sl < 1) {
            ShowError(QStringLiteral("数量不能<=0"));
            return false;
        }
        const QString code = QuotedStr(tbldtl->FieldByName(u"cpbm").AsString());
        live << (category == 2 ? QStringLiteral(" select count(*) count from cp  where   bm=") + code
                               : QStringLiteral(" select count(*) count from cp  where scbz=0 and bm=") + code);
        classes << QStringLiteral(" select count(*) count from cpabc where  cpbm=") + code;
    }
    if (!live.isEmpty()) {
        rs->Close();
        rs->SQL = QStringList{live.join(QStringLiteral(" union all ")), classes.join(QStringLiteral(" union all "))};
        WebDbTool->OpenSql(*rs);
        int i = 0;
        // The comma expression increments i before the test, so i is the 1-based row of each count
        // checked.
        for (rs->First(); !rs->Eof(); rs->Next())
            if (++i, rs->Fields(0).AsInteger() == 0) t += QStringLiteral("第") + QString::number(i) + QStringLiteral("行，产品编码不正确！") + cr;
        WebDbTool->SelectResult(2, *rs);
        i = 0;
        for (rs->First(); !rs->Eof(); rs->Next())
            if (++i, rs->Fields(0).AsInteger() == 0)
                t += QStringLiteral("第") + QString::number(i) + QStringLiteral("行，产品ABC价格分类没有设置！") + cr;
    }
    if (t.isEmpty()) return true;
    ShowWarning(t);
    return false;
}

// Gathers the header fields shared by new and edited saves. The surgery date is empty when unset,
// and dates are written as yyyyMMdd.
static OrderHead HeadOf(TfrmDdEdit& e) {
    OrderHead h;
    h.OperatorId = OperatorId;
    h.DealerId = DealerId;
    h.Wlfs = e.edtWlfs->currentText();
    h.Shrxm = e.edtshrxm->text();
    h.Shrdh = e.edtDh->text();
    h.Shrsj = e.edtSj->text();
    h.Shdz = e.edtShdz->text();
    h.Bz = e.edtBZ->text();
    h.Yyid = e.edtYY->SID();
    h.Ys = e.edtYS->text();
    h.Br = e.edtBR->text();
    h.Ssrq = e.edtSSRQ->Date().isValid() ? e.edtSSRQ->Date().toString(QStringLiteral("yyyyMMdd")) : QString();
    h.Zyh = e.edtZYH->text();
    h.Sfdld = e.edtSFDLD->currentText();
    h.Sfdqxb = e.edtSFDQXB->currentText();
    h.Sfdhgz = e.edtSFDHGZ->currentText();
    h.Ddlb = e.OrderCategory();
    h.BaseStockYmd = e.edtRq->Date().toString(QStringLiteral("yyyyMMdd"));
    return h;
}

void TfrmDdEdit::SaveNewOrder() {
    // Draws the id and number from the supplier's number rule. Category 2 passes the order date to
    // the rule; other categories pass an empty string. A DbError with an empty message is caught
    // by btnSaveClick as a refusal that returns false. VoucherId is set only after the batch is
    // sent.
    OrderHead h = HeadOf(*this);
    h.OrderDid = DealerId;
    h.SupplierId = edtWk->SID();
    h.SupplierIsOutWarehouse = SupplierIsOutWarehouse;
    data::Query q;
    DrawnNumber drawn;
    const DocNumberRule rule =
        OrderNumberRule(h.SupplierId, OrderForm::NewOrder, h.Ddlb == 2 ? h.BaseStockYmd : QString());
    if (!DrawDocNumber(*WebDbTool, q, rule, drawn)) throw DbError(QString());
    h.Id = drawn.Id;
    h.Number = drawn.Number;
    data::Query batch;
    AddNewOrder(batch, h, OrderLinesOf(*tbldtl));
    if (!SendSave(batch)) throw DbError(QString());
    VoucherId = h.Id;
}

void TfrmDdEdit::SaveEditedOrder() {
    // Edits keep the number, did and supplier read at load, not the current edtWk choice.
    OrderHead h = HeadOf(*this);
    h.Id = VoucherId;
    h.Number = edtBm->text();
    h.OrderDid = OrderDid;
    h.SupplierId = OrderSupplierId;
    h.SupplierIsOutWarehouse = SupplierIsOutWarehouse;
    data::Query batch;
    AddEditedOrder(batch, h, OrderLinesOf(*tbldtl));
    if (!SendSave(batch)) throw DbError(QString());
}

bool TfrmDdEdit::btnSaveClick() {
    // Returns false without saving when Save was removed or disabled, the pending line cannot
    // post, the check fails, or Mode is neither 0 nor 1. A DbError with a message propagates to
    // the caller.
    if (saveRemoved_ || !btnSave->isEnabled()) return false;
    if (!PostPendingLine()) return false;
    if (!CheckVoucher()) return false;
    try {
        if (Mode == 0)
            SaveNewOrder();
        else if (Mode == 1)
            SaveEditedOrder();
        else
            return false;
    } catch (const DbError& e) {
        if (!e.Message().isEmpty()) throw;
        return false;  // refused and said so
    }
    ShowInfo(QStringLiteral("保存成功"));
    // After a save, the editor becomes a blank new order.
    ClearVoucher();
    Mode = 0;
    VoucherId.clear();
    // ClearVoucher empties date and supplier; the next order needs them again.
    presetSupplier();
    return true;
}

void TfrmDdEdit::btnPrintClick(bool Preview) {
    // In new mode, printing needs a saved VoucherId. The header text separates lines with "\r" and
    // is printed above the grid under the current title.
    if (Mode == 0 && VoucherId.isEmpty()) return ShowWarning(QStringLiteral("先保存再打印"));
    const QString cr = QStringLiteral("\r");
    const QString text = QStringLiteral("订单日期:") + edtRq->Date().toString(QStringLiteral("yyyy-MM-dd")) +
                         QStringLiteral("        订单号：") + edtBm->text() + cr + QStringLiteral("客户：") + edtKh->text() + cr +
                         QStringLiteral("收货人:") + edtshrxm->text() + QStringLiteral("        电话:") + edtDh->text() +
                         QStringLiteral("        手机：") + edtSj->text() + cr + QStringLiteral("收货地址:") + edtShdz->text() +
                         cr + QStringLiteral("备注:") + edtBZ->text();
    PrintGridSigned(grdmx, lblTitle->text(), text, Preview, 9);
}

// The form is set up from Lx (the side), Mode (0 new, 1 edit, 2 view, as the methods here treat
// them) and VoucherId, then shown modally.
void OpenDdEdit(int Lx, int Mode, const QString& VoucherId) {
    TfrmDdEdit form;
    form.Lx = Lx;
    form.Mode = Mode;
    form.VoucherId = VoucherId;
    ShowModal(form);
}

// Goods-out editor: layout, set-up per kind, loading, header pickers, fees and printing. Checks and save
// are in ufrmFhdEditSave.cpp, line entry in ufrmFhdEditLines.cpp.
#include "documents/ufrmFhdEdit.h"

#include "app/session/Session.h"
#include "common/Settings.h"
#include "common/uColumnDict.h"
#include "common/uGridPrint.h"
#include "common/upublic.h"
#include "documents/ufrmSelectDhrxx.h"
#include "forms/base/uBaseForms.h"
#include "forms/base/uFrameRegistry.h"
#include "forms/base/uHeaderLayout.h"
#include "forms/base/ufrmSelectBaseCode.h"
#include "forms/base/ufrmSelectDj.h"
#include "forms/base/ufrmSelectShrxx.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QTabWidget>

namespace {

// Makes a combo whose first item is blank, followed by 是 and 否. Index 0 is the "not set" state:
// prepareNewDocument resets to it, and SetComboText falls back to it for text the list lacks.
QComboBox* YesNo(QWidget* parent, const QString& name) {
    auto* c = new QComboBox(parent);
    c->setObjectName(name);
    c->addItems({QString(), QStringLiteral("是"), QStringLiteral("否")});
    return c;
}

// A row of labelled controls of a tab page.
void AddRow(QGridLayout* grid, int row, const std::vector<std::pair<QString, QWidget*>>& cells, QWidget* page) {
    // Each cell takes two grid columns, the caption at col and the control at col + 1. An empty
    // caption still uses up its column, so three cells always fill columns 0 to 5.
    int col = 0;
    for (const auto& [caption, w] : cells) {
        if (!caption.isEmpty()) grid->addWidget(new QLabel(caption, page), row, col);
        grid->addWidget(w, row, col + 1);
        col += 2;
    }
}

// An exact match selects that item. If there is none, an editable combo (the logistics way) shows
// the stored text as typed, so a way missing from the list is kept. A fixed yes/no combo falls
// back to the blank item instead.
void SetComboText(QComboBox* c, const QString& text) {
    const int i = c->findText(text);
    if (i >= 0)
        c->setCurrentIndex(i);
    else if (c->isEditable())
        c->setEditText(text);
    else
        c->setCurrentIndex(0);
}

}  // namespace

// Lx stays 0 until the opener sets it; everything that depends on the kind waits for InitVoucher.
TfrmFhdEdit::TfrmFhdEdit(QWidget* parent) : TfrmBaseVouch(parent) {
    Lx = 0;
    DictKey = QStringLiteral("FHDMX");
    TableName = QStringLiteral("FHD");
    // layoutHeader must run before the bindings and the tblfy hooks below, because those use the
    // widgets and the fee table it creates.
    layoutHeader();
    // The line table's insert and post events go to the editor's own handlers, which can check
    // Loading to tell copied lines from typed ones.
    tbldtl->AfterInsert = [this](data::DataSet&) { tbldtlAfterInsert(); };
    tbldtl->BeforePost = [this](data::DataSet&) { tbldtlBeforePost(); };
    auto bind = [this](auto* sender, auto signal, void (TfrmFhdEdit::*handler)()) { BindHandler(this, sender, signal, handler); };
    bind(btnSave, &QPushButton::clicked, &TfrmFhdEdit::btnSaveClick);
    bind(btnNew, &QPushButton::clicked, &TfrmFhdEdit::btnNewClick);
    bind(btnPrintPreview, &QPushButton::clicked, &TfrmFhdEdit::btnPrintPreviewClick);
    bind(btnPrint, &QPushButton::clicked, &TfrmFhdEdit::btnPrintClick);
    bind(btndy2, &QPushButton::clicked, &TfrmFhdEdit::btnPrint2Click);
    bind(edtKh, &TRzButtonEdit::ButtonClick, &TfrmFhdEdit::edtKhButtonClick);
    bind(edtBum, &TRzButtonEdit::ButtonClick, &TfrmFhdEdit::edtBumButtonClick);
    bind(edtRy, &TRzButtonEdit::ButtonClick, &TfrmFhdEdit::edtRyButtonClick);
    bind(edtYY, &TRzButtonEdit::ButtonClick, &TfrmFhdEdit::edtYYButtonClick);
    bind(edtshrxm, &TRzButtonEdit::ButtonClick, &TfrmFhdEdit::edtshrxmButtonClick);
    bind(edtDhr, &TRzButtonEdit::ButtonClick, &TfrmFhdEdit::edtDhrButtonClick);
    bind(edtDd, &TRzButtonEdit::ButtonClick, &TfrmFhdEdit::edtDdButtonClick);
    bind(edtThsqd, &TRzButtonEdit::ButtonClick, &TfrmFhdEdit::edtThsqdButtonClick);
    bind(edtMrck, &TRzButtonEdit::ButtonClick, &TfrmFhdEdit::edtMrckButtonClick);
    // Both radios share one handler. QAbstractButton::clicked fires only on a user click, not on
    // setChecked, so SetRadioIndex and loads never reach edtlxClick.
    bind(rbDealer, &QRadioButton::clicked, &TfrmFhdEdit::edtlxClick);
    bind(rbHospital, &QRadioButton::clicked, &TfrmFhdEdit::edtlxClick);
    bind(btnImport_txm, &QPushButton::clicked, &TfrmFhdEdit::btnImport_txmClick);
    bind(btnDxImp, &QPushButton::clicked, &TfrmFhdEdit::btnDxImpClick);
    bind(btnDownloadDxmb, &QPushButton::clicked, &TfrmFhdEdit::btnDownloadDxmbClick);
    bind(chkDxLsb, &QCheckBox::clicked, &TfrmFhdEdit::chkDxLsbClick);
    // Before each fee row is posted, JE is recomputed from SL and DJ. After the post the grid is
    // repainted so the footer sum shows the new total.
    tblfy->AfterPost = [this](data::DataSet&) { grdfy->viewport()->update(); };
    tblfy->BeforePost = [this](data::DataSet&) { tblfyCalcFields(); };
}

TfrmFhdEdit::~TfrmFhdEdit() {
    // The editor's own pickers go before the base's destructor work.
    delete OrderPicker;
    OrderPicker = nullptr;
    delete ReturnRequestPicker;
    ReturnRequestPicker = nullptr;
    // The fee hooks capture this. They are cleared while the derived object still exists, so the
    // base teardown cannot call back into it.
    tblfy->BeforePost = nullptr;
    tblfy->AfterPost = nullptr;
}

void TfrmFhdEdit::layoutHeader() {
    // The base's first row is laid out again in the editor's grid; its widgets stay children of the page.
    HeaderLayout h(TabSheet1);
    QWidget* page = h.page();
    lblRq = h.Label(QStringLiteral("单据日期"));
    lblBz = h.Label(QStringLiteral("备    注"));
    QGridLayout* grid = h.grid();
    // Rows keep a fixed pitch (applyKind), so a kind without a row moves the rows below up by exactly one.
    grid->setVerticalSpacing(0);
    headerGrid_ = grid;
    // The radio group defaults to dealer. Kinds 3 to 6 hide it and keep their own index in
    // radioIndex_.
    edtlx = RadioGroupBox(page, QString(), QStringLiteral("edtlx"),
                          {{&rbDealer, QStringLiteral("经销商")}, {&rbHospital, QStringLiteral("医院")}});
    rbDealer->setChecked(true);
    edtlxItems = FhdRadioItems(2);

    lblKh = new QLabel(QStringLiteral("经销商"), page);
    edtKh = h.Make<TRzButtonEdit>(QStringLiteral("edtKh"));
    lblDd = new QLabel(QStringLiteral("销售订单"), page);
    edtDd = h.Make<TRzButtonEdit>(QStringLiteral("edtDd"));
    lblThsqd = new QLabel(QStringLiteral("退货申请单"), page);
    edtThsqd = h.Make<TRzButtonEdit>(QStringLiteral("edtThsqd"));
    lblBum = new QLabel(QStringLiteral("部门"), page);
    edtBum = h.Make<TRzButtonEdit>(QStringLiteral("edtBum"));
    lblRy = new QLabel(QStringLiteral("业务员"), page);
    edtRy = h.Make<TRzButtonEdit>(QStringLiteral("edtRy"));
    lblGhdw = new QLabel(QStringLiteral("供货单位"), page);
    edtGhdw = h.Make<TRzEdit>(QStringLiteral("edtGhdw"));
    lblDxny = new QLabel(QStringLiteral("年度月份"), page);
    edtDxnd = h.Make<QSpinBox>(QStringLiteral("edtDxnd"));
    // The year box accepts 2000 to 2100 and the month box 1 to 12. Server dates and loaded values
    // outside these ranges are clamped by QSpinBox.
    edtDxnd->setRange(2000, 2100);
    edtDxnd->setSuffix(QStringLiteral("年"));
    edtDxyf = h.Make<QSpinBox>(QStringLiteral("edtDxyf"));
    edtDxyf->setRange(1, 12);
    edtDxyf->setSuffix(QStringLiteral("月"));
    chkDxLsb = new QCheckBox(QStringLiteral("零 消 耗"), page);
    lbldx = new QLabel(QStringLiteral("2月份24日后、其他月份27日后只能上传\"零消耗\""), page);
    grpMrck = new QGroupBox(QStringLiteral("发货仓库(导入/扫描时自动填入)"), page);
    auto* ckRow = new QHBoxLayout(grpMrck);
    // The default warehouse edit sits inside its group box, so hiding grpMrck hides the picker
    // too.
    edtMrck = h.Make<TRzButtonEdit>(QStringLiteral("edtMrck"), false, grpMrck);
    ckRow->addWidget(edtMrck);
    lblSfdld = new QLabel(QStringLiteral("是否带镙钉"), page);
    edtSfdld = YesNo(page, QStringLiteral("edtSfdld"));
    lblSfdqxb = new QLabel(QStringLiteral("是否带器械包"), page);
    edtSfdqxb = YesNo(page, QStringLiteral("edtSfdqxb"));
    lblSfdhgz = new QLabel(QStringLiteral("是否带合格证"), page);
    edtSfdhgz = YesNo(page, QStringLiteral("edtSfdhgz"));
    btnImport_txm = new QPushButton(QStringLiteral("按条码导入"), page);
    btnDxImp = new QPushButton(QStringLiteral("代销消耗导入"), page);
    btnDownloadDxmb = new QPushButton(QStringLiteral("代销模板下载"), page);

    grid->addWidget(lblRq, 0, 0);
    grid->addWidget(edtRq, 0, 1);
    grid->addWidget(h.Label(QStringLiteral("单据号码")), 0, 2);
    grid->addWidget(edtBm, 0, 3);
    grid->addWidget(edtlx, 0, 4, 1, 2);
    grid->addWidget(lblKh, 0, 6);
    grid->addWidget(edtKh, 0, 7, 1, 3);
    grid->addWidget(lblDd, 1, 0);
    grid->addWidget(edtDd, 1, 1);
    grid->addWidget(lblThsqd, 1, 2);
    grid->addWidget(edtThsqd, 1, 3);
    grid->addWidget(lblBum, 1, 4);
    grid->addWidget(edtBum, 1, 5);
    grid->addWidget(lblRy, 1, 6);
    grid->addWidget(edtRy, 1, 7);
    grid->addWidget(lblGhdw, 1, 8);
    grid->addWidget(edtGhdw, 1, 9);
    // The consumption month takes the place of the yes/no combos and the warehouse box (never shown with it).
    grid->addWidget(lblSfdld, 2, 0);
    grid->addWidget(edtSfdld, 2, 1);
    grid->addWidget(lblSfdqxb, 2, 2);
    grid->addWidget(edtSfdqxb, 2, 3);
    grid->addWidget(lblSfdhgz, 2, 4);
    grid->addWidget(edtSfdhgz, 2, 5);
    grid->addWidget(grpMrck, 2, 6, 1, 4);
    // This set shares row 2 with the yes/no combos; lbldx spans columns 4 to 7, over the cells of
    // the third combo and the warehouse box. applyKind never shows both sets: the combos need kind
    // 1 or 2, the consumption controls need kind 6.
    grid->addWidget(lblDxny, 2, 0);
    grid->addWidget(edtDxnd, 2, 1);
    grid->addWidget(edtDxyf, 2, 2);
    grid->addWidget(chkDxLsb, 2, 3);
    grid->addWidget(lbldx, 2, 4, 1, 4);
    grid->addWidget(lblBz, 3, 0);
    grid->addWidget(edtBZ, 3, 1, 1, 5);
    grid->addWidget(h.Label(QStringLiteral("扫码添加")), 3, 6);
    grid->addWidget(edtTXM, 3, 7);
    grid->addWidget(lblScanInfo, 3, 8, 1, 2);
    auto* importRow = new QHBoxLayout;
    importRow->addWidget(btnImport_txm);
    importRow->addWidget(btnDxImp);
    importRow->addWidget(btnDownloadDxmb);
    importRow->addStretch();
    // The import buttons span all ten columns of row 4, and the stretch keeps them packed to the
    // left.
    grid->addLayout(importRow, 4, 0, 1, 10);
    grid->setRowStretch(5, 1);  // spare height stays below the rows

    // The three extra pages are parented to pgmain but are not tabs yet; setTabVisible adds or
    // removes them per kind.
    TabWl = new QWidget(pgmain);
    auto* wl = new QGridLayout(TabWl);
    edtshrxm = h.Make<TRzButtonEdit>(QStringLiteral("edtshrxm"), false, TabWl);
    edtshrdh = h.Make<TRzEdit>(QStringLiteral("edtshrdh"), false, TabWl);
    edtshrsj = h.Make<TRzEdit>(QStringLiteral("edtshrsj"), false, TabWl);
    edtshyb = h.Make<TRzEdit>(QStringLiteral("edtshyb"), false, TabWl);
    edtshdz = h.Make<TRzEdit>(QStringLiteral("edtshdz"), false, TabWl);
    edtWlfs = new QComboBox(TabWl);
    edtWlfs->setObjectName(QStringLiteral("edtWlfs"));
    edtWlfs->setEditable(true);
    // A typed logistics way is limited to 40 characters. lineEdit() exists only because the combo
    // was just made editable.
    if (edtWlfs->lineEdit()) edtWlfs->lineEdit()->setMaxLength(40);
    edtWldh = h.Make<TRzEdit>(QStringLiteral("edtWldh"), false, TabWl);
    edtDhr = h.Make<TRzButtonEdit>(QStringLiteral("edtDhr"), false, TabWl);
    // The transfer taker can be typed as well as picked; InitVoucher later makes it read-only in
    // view mode.
    edtDhr->setReadOnly(false);
    AddRow(wl, 0, {{QStringLiteral("收货人"), edtshrxm}, {QStringLiteral("电话"), edtshrdh}, {QStringLiteral("手机"), edtshrsj}},
           TabWl);
    AddRow(wl, 1, {{QStringLiteral("邮编"), edtshyb}, {QStringLiteral("收货地址"), edtshdz}}, TabWl);
    AddRow(wl, 2, {{QStringLiteral("物流方式"), edtWlfs}, {QStringLiteral("物流单号"), edtWldh}, {QStringLiteral("调货人"), edtDhr}},
           TabWl);

    TabFy = new QWidget(pgmain);
    auto* fy = new QVBoxLayout(TabFy);
    tblfy = new data::DataSet(this);
    // An in-memory fee table. FYLBID carries the category id but has no grid column, and
    // CreateDataSet must follow the last AddField.
    for (auto [name, type, size] : {std::tuple{"FYLBID", data::FieldType::String, 20}, {"FYLB", data::FieldType::String, 50},
                                    {"SL", data::FieldType::Integer, 0}, {"DJ", data::FieldType::Float, 0},
                                    {"JE", data::FieldType::Float, 0}, {"CZRY", data::FieldType::String, 50},
                                    {"FHNR", data::FieldType::String, 100}}) {
        data::FieldDef d;
        d.name = QString::fromLatin1(name);
        d.type = type;
        d.size = size;
        tblfy->AddField(d);
    }
    tblfy->CreateDataSet();
    grdfy = new ui::DBGrid(TabFy);
    grdfy->SetDataSet(tblfy);
    grdfy->SetFooterVisible(true);
    // Category, unit price and amount are read-only; only quantity, operator and content can be
    // typed. JE gets a sum footer formatted to two decimals, and it is this column the printed fee
    // total adds up.
    for (auto [field, title, ro] : {std::tuple{"FYLB", "费用类别", true}, {"SL", "数量", false}, {"DJ", "单价", true},
                                    {"JE", "金额", true}, {"CZRY", "操作人员", false}, {"FHNR", "发货内容", false}}) {
        ui::GridColumn c;
        c.FieldName = QString::fromLatin1(field);
        c.Title = QString::fromUtf8(title);
        c.ReadOnly = ro;
        c.Width = 100;
        if (c.FieldName == QLatin1String("JE")) {
            c.Footer.ValueType = ui::FooterKind::Sum;
            c.DisplayFormat = QStringLiteral("0.00");
        }
        grdfy->AddColumn(c);
    }
    // The columns are rebuilt once, after all of them are added.
    grdfy->ColumnsChanged();
    fy->addWidget(grdfy);

    TabSs = new QWidget(pgmain);
    auto* ss = new QGridLayout(TabSs);
    edtYY = h.Make<TRzButtonEdit>(QStringLiteral("edtYY"), false, TabSs);
    edtYs = h.Make<TRzEdit>(QStringLiteral("edtYs"), false, TabSs);
    edtBr = h.Make<TRzEdit>(QStringLiteral("edtBr"), false, TabSs);
    edtSsrq = h.Make<TRzDateTimeEdit>(QStringLiteral("edtSsrq"), false, TabSs);
    edtZyh = h.Make<TRzEdit>(QStringLiteral("edtZyh"), false, TabSs);
    AddRow(ss, 0, {{QStringLiteral("医院"), edtYY}, {QStringLiteral("医生"), edtYs}, {QStringLiteral("病人"), edtBr}}, TabSs);
    AddRow(ss, 1, {{QStringLiteral("手术日期"), edtSsrq}, {QStringLiteral("住院号"), edtZyh}}, TabSs);

    btndy2 = new QPushButton(QStringLiteral("打印2"), RzToolbar1);
    btndy2->setObjectName(QStringLiteral("btndy2"));
    btndy2->setFlat(true);
    // value(5) gives null when the toolbar has fewer than six actions, and inserting before null
    // appends the button at the end.
    RzToolbar1->insertWidget(RzToolbar1->actions().value(5), btndy2);
}

// ---- tabs and kinds -----------------------------------------------------------------------------------

void TfrmFhdEdit::setTabVisible(QWidget* Tab, const QString& Caption, bool Visible) {
    // addTab appends, so tabs appear in the order they are first shown. removeTab does not delete
    // the page, so it can be added again, and repeated calls change nothing.
    const int at = pgmain->indexOf(Tab);
    if (Visible && at < 0) pgmain->addTab(Tab, Caption);
    if (!Visible && at >= 0) pgmain->removeTab(at);
}

bool TfrmFhdEdit::tabVisible(QWidget* Tab) const { return pgmain->indexOf(Tab) >= 0; }

// isHidden reflects only an explicit hide, so this answer is right even before the window is
// shown, where isVisible would still be false.
bool TfrmFhdEdit::counterVisible() const { return !edtKh->isHidden(); }

// Service fees, surgery data, supplier and the yes/no questions belong only to out-warehouse
// shipments of kind 1 or 2.
bool TfrmFhdEdit::outFeeKind() const { return IsOutWarehouse && (Lx == 1 || Lx == 2); }

// Only indexes 0 and 1 check a radio. Kinds 3 to 6 store Lx - 1 here while the group stays hidden.
// setChecked emits no clicked, so edtlxClick is not run.
void TfrmFhdEdit::SetRadioIndex(int Index) {
    radioIndex_ = Index;
    if (Index == 0) rbDealer->setChecked(true);
    if (Index == 1) rbHospital->setChecked(true);
}

// Shows the header and tabs of the current Lx and radio; later calls redo everything. Example:
// kind 6 gives shipment false and dx true, so no tabs, the consumption row shown, the warehouse
// box and counterpart hidden, and row 1 shrunk to zero height.
void TfrmFhdEdit::applyKind() {
    const bool shipment = Lx == 1 || Lx == 2, dx = Lx == 6;
    setTabVisible(TabWl, QStringLiteral("物流信息"), shipment);
    setTabVisible(TabFy, QStringLiteral("服务费"), outFeeKind());
    setTabVisible(TabSs, QStringLiteral("手术信息"), outFeeKind());
    for (QWidget* w : std::initializer_list<QWidget*>{lblGhdw, edtGhdw, lblSfdld, edtSfdld, lblSfdqxb, edtSfdqxb, lblSfdhgz,
                                                      edtSfdhgz})
        w->setVisible(outFeeKind());
    btndy2->setVisible(shipment);
    for (QWidget* w : std::initializer_list<QWidget*>{lblDxny, edtDxnd, edtDxyf, chkDxLsb, lbldx}) w->setVisible(dx);
    // Lx never changes, so only kind 6 can ever carry a checked zero-consumption flag into a save.
    if (!dx) chkDxLsb->setChecked(false);
    grpMrck->setVisible(!dx);
    edtlx->setVisible(shipment);
    lblThsqd->setVisible(Lx == 3);
    edtThsqd->setVisible(Lx == 3);
    // The sales order field appears only on dealer shipments; a hospital shipment has none.
    const bool orderShown = shipment && radioIndex_ == 0;
    lblDd->setVisible(orderShown);
    edtDd->setVisible(orderShown);
    // Department and salesman are always hidden here, yet LoadVoucher still fills them from the
    // record.
    for (QWidget* w : std::initializer_list<QWidget*>{lblBum, edtBum, lblRy, edtRy}) w->setVisible(false);
    // Loss reports (4) and consumption (6) have no counterpart, so their row 1 is empty and
    // collapses.
    const bool counter = Lx != 4 && Lx != 6;
    lblKh->setVisible(counter);
    edtKh->setVisible(counter);
    // Loss reports and consumption have no order row: their remark and barcode rows sit one pitch higher and
    // the page control is one pitch shorter. The other kinds keep the row, even where it shows nothing.
    constexpr int kRowPitch = 35;
    headerGrid_->setRowMinimumHeight(0, kRowPitch);
    headerGrid_->setRowMinimumHeight(1, counter ? kRowPitch : 0);
    grpMrck->ensurePolished();  // its height counts also where it stays hidden
    headerGrid_->setRowMinimumHeight(2, std::max(kRowPitch, grpMrck->sizeHint().height()));  // whichever it shows
    headerGrid_->setRowMinimumHeight(3, kRowPitch);
}

void TfrmFhdEdit::InitVoucher() {
    // The base set-up runs first. The two consumption columns are then appended after the base's
    // columns.
    TfrmBaseVouch::InitVoucher();
    // The consumption columns, shown only for kind 6.
    const bool dx = Lx == 6;
    // The line table is closed so the two consumption fields can be added; CreateDataSet reopens
    // it with them.
    tbldtl->Close();
    for (auto [field, caption, type] : {std::tuple{"DXKHMC", "客户名称", data::FieldType::String},
                                        {"DXXHRQ", "消耗日期", data::FieldType::DateTime}}) {
        ui::GridColumn c;
        c.FieldName = QString::fromLatin1(field);
        c.Title = QString::fromUtf8(caption);
        c.TitleAlignment = Qt::AlignCenter;
        c.Visible = dx;
        c.Width = 100;
        grdmx->AddColumn(c);
        // Each added column also gets a checkable popup item. Its tooltip and data hold the field
        // name, which is how the kind-6 hiding below finds it.
        QAction* item = PopupMenu1->addAction(c.Title);
        item->setToolTip(c.FieldName);
        item->setData(c.FieldName);
        item->setCheckable(true);
        item->setChecked(dx);
        item->setVisible(dx);
        // A ColumnMenuHandler, when set, takes over. Otherwise the item's check state sets the
        // column's visibility. Using grdmx as context ends the connection together with the grid.
        connect(item, &QAction::triggered, grdmx, [item, this] {
            if (ColumnMenuHandler) return ColumnMenuHandler(item, grdmx);
            const int col = grdmx->ColumnOfField(item->data().toString());
            if (col >= 0) grdmx->Columns()[size_t(col)].Visible = item->isChecked();
            grdmx->ColumnsChanged();
        });
        data::FieldDef d;
        d.name = c.FieldName;
        d.type = type;
        // String fields get 100 characters; the date field needs no size.
        d.size = type == data::FieldType::String ? 100 : 0;
        tbldtl->AddField(d);
    }
    tbldtl->CreateDataSet();
    grdmx->ColumnsChanged();

    // Kinds 0 to 2 use the two-item dealer/hospital list. Kinds 3 and above store Lx - 1: kind 5
    // gives index 4, which edtKhButtonClick reads to pick from outside warehouses.
    edtlxItems = FhdRadioItems(Lx < 3 ? 2 : Lx);
    radioIndex_ = Lx >= 3 ? Lx - 1 : 0;
    applyKind();
    btnDxImp->setVisible(false);
    btnDownloadDxmb->setVisible(false);
    edtRq->setReadOnly(true);
    edtBm->setReadOnly(true);
    btnNew->setVisible(false);
    // In out-warehouse use the ssjg price column of the lines cannot be edited.
    if (IsOutWarehouse) {
        const int c = grdmx->ColumnOfField(QStringLiteral("ssjg"));
        if (c >= 0) grdmx->Columns()[size_t(c)].ReadOnly = true;
        grdmx->ColumnsChanged();
    }
    // The agreed and discounted prices are shown only when viewing a shipment.
    for (auto& c : grdmx->Columns())
        if (c.FieldName.compare(QLatin1String("XYJG"), Qt::CaseInsensitive) == 0 ||
            c.FieldName.compare(QLatin1String("JGYH"), Qt::CaseInsensitive) == 0)
            c.Visible = (Lx == 1 || Lx == 2) && Mode == 2;
    grdmx->ColumnsChanged();
    // Only kinds 1 and 2 show the logistics tab, so only they query the way list.
    if (tabVisible(TabWl)) loadWays();
    setWindowTitle(FhdCaption(Lx, IsOutWarehouse));
    lblTitle->setText(FhdTitle(Lx, IsOutWarehouse));
    // Kind 2 borrows the counterpart label of kind 1. The switch below may override it: kind 3
    // always does, and kinds 0 to 2 do again from the radio.
    lblKh->setText(FhdCounterLabel(Lx == 2 ? 1 : Lx));
    switch (Lx) {
    case 3:
        lblKh->setText(QStringLiteral("供货商"));
        // A purchase return always goes back to the parent dealer, so the counterpart is fixed and
        // read-only. Its lines are loaded only when the opener preset a return request.
        edtKh->setText(ParentDealerName);
        edtKh->setReadOnly(true);
        if (!edtThsqd->SID().isEmpty()) LoadReturnRequestLines(edtThsqd->SID());
        break;
    case 4:
    case 6: {
        // The same remark field is labelled 备注 for consumption and 报损原因 for loss reports.
        lblBz->setText(dx ? QStringLiteral("备注") : QStringLiteral("报损原因"));
        if (dx) {
            lblRq->setText(QStringLiteral("录入日期"));
            // Price and amount fields are hidden for consumption. The match ignores case because
            // menu tooltips and column names may be spelt differently.
            hidesForKind6_ = {QStringLiteral("JG"), QStringLiteral("je"), QStringLiteral("SSJG"), QStringLiteral("JGYH"),
                              QStringLiteral("XYJG")};
            for (QAction* a : PopupMenu1->actions())
                if (hidesForKind6_.contains(a->toolTip(), Qt::CaseInsensitive)) {
                    a->setVisible(false);
                    a->setChecked(false);
                    const int c = grdmx->ColumnOfField(a->data().toString());
                    if (c >= 0) grdmx->Columns()[size_t(c)].Visible = false;
                }
            // This second pass also hides the listed columns that have no popup item.
            for (auto& c : grdmx->Columns())
                if (hidesForKind6_.contains(c.FieldName, Qt::CaseInsensitive)) c.Visible = false;
            grdmx->ColumnsChanged();
            btnDxImp->setVisible(true);
            btnDownloadDxmb->setVisible(true);
            btnImpExcel->setVisible(false);
            btnImport_txm->setVisible(false);
            btnDownZjbg->setVisible(false);
            // The first row of the consignment query gives the default warehouse id and name. An
            // empty result leaves the defaults unchanged.
            rs->Close();
            rs->SQL = FhdConsignmentInitSql(DealerId);
            WebDbTool->OpenSql(*rs);
            if (!rs->IsEmpty()) {
                DefaultCkId = rs->FieldByName(u"id").AsString();
                DefaultCkMc = rs->FieldByName(u"mc").AsString();
            }
            // The current server year and month are filled in only while the year box is enabled.
            if (edtDxnd->isEnabled()) {
                RefreshServerTime();
                edtDxnd->setValue(ServerTime.date().year());
                edtDxyf->setValue(ServerTime.date().month());
            }
        }
        break;
    }
    case 5: break;
    // Kinds 0 to 2 take their first radio choice from the fhdlx setting, not from the opener's
    // kind. applyKind runs again because that choice decides whether the order field is shown. A
    // new out-warehouse shipment gets the maker's name as supplier.
    default: {
        // The radio, not the opener's kind, decides between dealer and hospital; a load sets it again.
        SetRadioIndex(FhdDefaultRadioIndex(ReadConfig(QStringLiteral("fhdlx"))));
        lblKh->setText(FhdCounterLabel(radioIndex_ + 1));
        applyKind();
        loadFees();
        if (outFeeKind() && Mode == 0) edtGhdw->setText(Settings().MakerName);
        break;
    }
    }
    pgmain->setCurrentIndex(0);
    // The consignee pick follows whether saving is possible; the other logistics texts and the
    // transfer taker follow view mode.
    edtshrxm->setReadOnly(!btnSave->isEnabled());
    for (QWidget* w : std::initializer_list<QWidget*>{edtshrdh, edtshrsj, edtshyb, edtshdz, edtWldh})
        static_cast<QLineEdit*>(w)->setReadOnly(Mode == 2);
    edtDhr->setReadOnly(Mode == 2);
}

void TfrmFhdEdit::SetReadOnly(bool ReadOnly) {
    TfrmBaseVouch::SetReadOnly(ReadOnly);
    // Barcode import depends only on view mode, not on ReadOnly.
    btnImport_txm->setEnabled(Mode != 2);
    for (QComboBox* c : {edtSfdld, edtSfdqxb, edtSfdhgz, edtWlfs}) c->setEnabled(!ReadOnly);
    for (QWidget* page : {TabWl, TabSs})
        for (QObject* child : page->children())
            if (auto* e = qobject_cast<QLineEdit*>(child)) e->setReadOnly(ReadOnly || qobject_cast<TRzButtonEdit*>(child));
    grdfy->SetReadOnly(ReadOnly);
}

void TfrmFhdEdit::loadWays() {
    // rs2 is shared with loadFees; each query closes it before reuse.
    rs2->Close();
    rs2->SQL = QStringList{FhdLogisticsWaysSql()};
    WebDbTool->OpenSql(*rs2);
    edtWlfs->clear();
    // The blank first item lets a document have no way. Each name is stored as both text and data.
    edtWlfs->addItem(QString());
    for (int r = 0; r < rs2->RecordCount(); ++r) {
        const QString mc = rs2->StringAt(r, rs2->FieldIndex(u"mc"));
        edtWlfs->addItem(mc, mc);
    }
}

void TfrmFhdEdit::loadFees() {
    rs2->Close();
    // A new document passes an empty id; an existing one passes its own id. The rows replace the
    // whole fee table, matched by field name.
    rs2->SQL = QStringList{FhdFeesLoadSql(Mode == 0 ? QString() : VoucherId)};
    WebDbTool->OpenSql(*rs2);
    tblfy->EmptyTable();
    CopyRowsByName(*rs2, *tblfy);
}

void TfrmFhdEdit::tblfyCalcFields() {
    const auto sl = tblfy->FieldByName(u"SL");
    // Amount is quantity times price, and a null quantity gives 0. Example: SL 3, DJ 12.5 gives JE
    // 37.5.
    tblfy->FieldByName(u"JE").SetFloat(sl.IsNull() ? 0 : sl.AsFloat() * tblfy->FieldByName(u"DJ").AsFloat());
}

void TfrmFhdEdit::replaceLines(data::DataSet& From) {
    const bool was = Loading;
    // Loading is raised so the line hooks treat the copied rows as loaded. It is restored to its
    // earlier value, because LoadVoucher already holds it true.
    Loading = true;
    // A pending insert or edit is cancelled first, so the table is emptied only in browse state.
    if (tbldtl->Active() && tbldtl->State() != data::DataSetState::Browse) tbldtl->Cancel();
    tbldtl->EmptyTable();
    CopyRowsByName(From, *tbldtl);
    Loading = was;
}

void TfrmFhdEdit::LoadVoucher() {
    Loading = true;
    // The guard sets Loading back to false on every way out, including an exception. It resets to
    // false, not to the earlier value.
    struct Off {
        bool& b;
        ~Off() { b = false; }
    } off{Loading};
    rs->Close();
    rs->SQL = FhdLoadSql(Lx, VoucherId);
    WebDbTool->OpenSql(*rs);
    if (!rs->IsEmpty()) {
        // Fields missing from the result read as empty text. Fields read with FieldByName directly
        // (rq, yhbz, hzbz, lx, zdrq, dxnd, dxyf, dxlsb) must be present.
        auto s = [this](QStringView f) { return rs->FindField(f) ? rs->FieldByName(f).AsString() : QString(); };
        edtRq->SetDate(rs->FieldByName(u"rq").AsDate());
        edtBm->setText(s(u"bm"));
        edtBZ->setText(s(u"bz"));
        edtGhdw->setText(s(u"ghdw"));
        QString title = FhdTitle(Lx, IsOutWarehouse);
        // A positive yhbz adds 优惠 to the title, and hzbz 1 turns the title red; any other value
        // leaves it black.
        if (rs->FieldByName(u"yhbz").AsInteger() > 0) title += QStringLiteral("(优惠)");
        lblTitle->setText(title);
        QPalette pal = lblTitle->palette();
        pal.setColor(QPalette::WindowText, rs->FieldByName(u"hzbz").AsInteger() == 1 ? Qt::red : Qt::black);
        lblTitle->setPalette(pal);
        // Kinds whose counterpart is hidden (4 and 6) leave edtKh untouched.
        if (counterVisible()) {
            edtKh->SetSID(s(u"did2"));
            if (rs->FindField(u"khbm")) edtKh->SetBM(s(u"khbm"));
            edtKh->SetMC(s(u"khmc"));
        }
        // The surgery data and yes/no answers are read only when the surgery tab is shown, that is
        // for out-warehouse kinds 1 and 2.
        if (tabVisible(TabSs)) {
            edtYY->SetSID(s(u"yyid"));
            edtYY->SetMC(s(u"yymc"));
            edtYs->setText(s(u"ys"));
            edtBr->setText(s(u"br"));
            edtSsrq->SetDate(rs->FieldByName(u"ssrq").AsDate());
            edtZyh->setText(s(u"zyh"));
            SetComboText(edtSfdld, s(u"sfdld"));
            SetComboText(edtSfdqxb, s(u"sfdqxb"));
            SetComboText(edtSfdhgz, s(u"sfdhgz"));
        }
        edtDd->SetSID(s(u"ddid"));
        edtDd->SetMC(s(u"ddbm"));
        edtThsqd->SetSID(s(u"thsqdid"));
        edtThsqd->SetMC(s(u"thsqdbm"));
        edtBum->SetSID(s(u"bmid"));
        edtBum->SetMC(s(u"bmmc"));
        edtRy->SetSID(s(u"ryid"));
        edtRy->SetMC(s(u"rymc"));
        // The stored lx is one higher than the radio index: 1 gives dealer (0), 2 gives hospital
        // (1), and 5 gives 4, as InitVoucher sets it. For kinds 1 and 2 the label and layout are
        // redone, since the stored choice may differ from the configured default.
        SetRadioIndex(int(rs->FieldByName(u"lx").AsInteger()) - 1);
        if (Lx == 1 || Lx == 2) {
            lblKh->setText(FhdCounterLabel(radioIndex_ + 1));
            applyKind();
        }
        edtZdrq->setDateTime(rs->FieldByName(u"zdrq").AsDateTime());
        edtDhr->setText(s(u"dhr"));
        edtshrxm->setText(s(u"shrxm"));
        edtshrdh->setText(s(u"shrdh"));
        edtshrsj->setText(s(u"shrsj"));
        edtshyb->setText(s(u"shyb"));
        edtshdz->setText(s(u"shdz"));
        SetComboText(edtWlfs, s(u"wlfs"));
        edtWldh->setText(s(u"wldh"));
        // A null year or month keeps the value the spin box already shows.
        if (!rs->FieldByName(u"dxnd").IsNull()) edtDxnd->setValue(int(rs->FieldByName(u"dxnd").AsInteger()));
        if (!rs->FieldByName(u"dxyf").IsNull()) edtDxyf->setValue(int(rs->FieldByName(u"dxyf").AsInteger()));
        chkDxLsb->setChecked(rs->FieldByName(u"dxlsb").AsInteger() == 1);
    }
    // The lines arrive as the load's second result set and replace the grid's lines.
    WebDbTool->SelectResult(2, *rs);
    replaceLines(*rs);
}

// ---- header pickers -----------------------------------------------------------------------------------

void TfrmFhdEdit::edtlxClick() {
    // Runs only on a user click. The counterpart label and layout follow the new choice.
    radioIndex_ = rbHospital->isChecked() ? 1 : 0;
    lblKh->setText(FhdCounterLabel(radioIndex_ + 1));
    applyKind();
    // While loading, the loaded counterpart and order are kept. On a user switch the counterpart
    // is cleared, because it belongs to the other list.
    if (!Loading) {
        edtKh->ClearLookup();
        edtKh->clear();
        // A hospital shipment carries no order: the order would be marked shipped by it.
        if (radioIndex_ == 1) {
            edtDd->ClearLookup();
            edtDd->clear();
        }
    }
}

namespace {

// A cached master-data picker of TableKey; the pick fills id, name and code of Edit.
void PickInto(TfrmSelectBaseCode*& Cache, const char* TableKey, const char* Caption, uint8_t Mode, TRzCustomEdit& Edit,
              bool HeadWarehousesOnly = false) {
    // A picker is made on first use and then reused. Every property is set on each call because
    // one cache can serve several edits, for example HospitalPicker for both the counterpart and
    // the surgery hospital. The HeadWarehousesOnly default resets that flag.
    TfrmSelectBaseCode& p = EnsurePicker(Cache);
    p.TableKey = QString::fromLatin1(TableKey);
    p.ItemCaption = QString::fromUtf8(Caption);
    p.SelectMode = Mode;
    p.HeadWarehousesOnly = HeadWarehousesOnly;
    p.PickInto(Edit);
}

}  // namespace

void TfrmFhdEdit::edtKhButtonClick() {
    if (Lx == 1 || Lx == 2) {
        // For shipments the radio chooses between dealers and hospitals.
        if (radioIndex_ == 0) return PickInto(DealerPicker, "DEALER", "经销商", 2, *edtKh);
        return PickInto(HospitalPicker, "YY", "医院", 2, *edtKh);
    }
    // Index 4 comes only from kind 5, whose counterpart is an outside warehouse picked from
    // dealers flagged as head warehouses. All other kinds pick a dealer.
    if (radioIndex_ == 4) return PickInto(OutsideWarehousePicker, "DEALER", "外库", 2, *edtKh, true);
    PickInto(DealerPicker, "DEALER", "经销商", 2, *edtKh);
}

void TfrmFhdEdit::edtBumButtonClick() { PickInto(DepartmentPicker, "RY", "部门", 0, *edtBum); }
void TfrmFhdEdit::edtRyButtonClick() { PickInto(SalesmanPicker, "RY", "业务员", 2, *edtRy); }
void TfrmFhdEdit::edtYYButtonClick() { PickInto(HospitalPicker, "YY", "医院", 2, *edtYY); }
void TfrmFhdEdit::edtMrckButtonClick() { PickInto(WarehousePicker, "CK", "仓库", 2, *edtMrck); }

void TfrmFhdEdit::edtshrxmButtonClick() {
    // Consignees belong to the chosen counterpart. The pick fills name, phone, mobile, address and
    // postcode together.
    if (edtKh->SID().isEmpty()) return ShowWarning(QStringLiteral("请先选择客户"));
    PickConsigneeInto(ConsigneePicker, edtKh->SID(), edtshrxm, edtshrdh, edtshrsj, edtshdz, edtshyb);
}

void TfrmFhdEdit::edtDhrButtonClick() {
    if (edtKh->SID().isEmpty()) return ShowWarning(QStringLiteral("请先选择客户"));
    TfrmSelectDhrxx& p = EnsurePicker(TransferTakerPicker);
    p.DealerId = edtKh->SID();
    // Only an accepted pick overwrites the typed transfer taker.
    if (p.ShowModal() == QDialog::Accepted) edtDhr->setText(p.rsData.FieldByName(u"dhr").AsString());
}

// ---- printing -----------------------------------------------------------------------------------------

namespace {

// Fixed-width padding for the printed header.
QString Blanks(int n) { return QString(n, u' '); }

}  // namespace

void TfrmFhdEdit::btnPrintPreviewClick() { print(true, false); }
void TfrmFhdEdit::btnPrintClick() { print(false, false); }
void TfrmFhdEdit::btnPrint2Click() { print(false, true); }

// Header lines are separated by '\r'. The first print adds supplier and storage conditions; the
// second adds the postcode. Shipments add address and consignee, and in out-warehouse use also the
// fee total. Example: fee rows of 20 and 15.5 print "费用:35.50" followed by 28 blanks.
QString TfrmFhdEdit::printHeader(bool Second) const {
    QString h = QStringLiteral("日期:") + edtRq->text() + QStringLiteral("        单号：") + edtBm->text() +
                QStringLiteral("          收货方签收:") + Blanks(29) + u'\r';
    if (!Second) {
        h += QStringLiteral("供货单位:") + edtGhdw->text() + u'\r';
        h += QStringLiteral("储运条件:相对湿度不大于80%，无腐蚀气体和通风良好的室内。") + u'\r';
    }
    h += lblKh->text() + QStringLiteral("：") + edtKh->text();
    if (Lx == 1 || Lx == 2) {
        h += QStringLiteral("    收货地址:") + edtshdz->text() + u'\r';
        h += QStringLiteral("收货人:") + edtshrxm->text() + QStringLiteral("        电话:") + edtshrdh->text() +
             QStringLiteral("        手机：") + edtshrsj->text();
        if (Second) h += QStringLiteral("        邮编:") + edtshyb->text();
        h += u'\r';
        if (IsOutWarehouse) {
            double sum = 0;
            const int je = tblfy->FieldIndex(u"JE");
            for (int r = 0; r < tblfy->RecordCount(); ++r) sum += data::valueToDouble(tblfy->ValueAt(r, je));
            h += QStringLiteral("费用:") + QString::number(sum, 'f', 2) + Blanks(28);
        }
    }
    // The remark always closes the header, whatever the kind.
    return h + QStringLiteral(" 备注:") + edtBZ->text() + u'\r';
}

void TfrmFhdEdit::print(bool Preview, bool Second) {
    // A new document can be printed only once it has an id.
    if (Mode == 0 && VoucherId.isEmpty()) return ShowWarning(QStringLiteral("先保存再打印"));
    // The second print always goes out directly, with the document's make date and no preview.
    if (Second)
        PrintGridSignedDated(grdmx, lblTitle->text(), printHeader(true), edtZdrq->text(), false);
    else
        PrintGridSigned(grdmx, lblTitle->text(), printHeader(false), Preview, 8);
}

void TfrmFhdEdit::btnNewClick() {
    // The form is emptied, switched back to new mode and given no id, so the next save creates a
    // document.
    ClearVoucher();
    Mode = 0;
    VoucherId.clear();
    prepareNewDocument();
}

void TfrmFhdEdit::prepareNewDocument() {
    // A new document is dated by the server again (the date edit is read-only and was emptied).
    RefreshServerTime();
    // Loading is raised only while the date is set, so the change is taken as a load rather than
    // as user entry.
    Loading = true;
    edtRq->SetDate(ServerTime.date());
    Loading = false;
    edtBm->clear();
    // Clearing emptied the counterpart, and a return always goes back to the parent dealer.
    if (Lx == 3) edtKh->setText(ParentDealerName);
    if (Lx == 6 && edtDxnd->isEnabled()) {
        edtDxnd->setValue(ServerTime.date().year());
        edtDxyf->setValue(ServerTime.date().month());
    }
    // The yes/no answers and logistics way go back to their blank first item.
    for (QComboBox* c : {edtSfdld, edtSfdqxb, edtSfdhgz}) c->setCurrentIndex(0);
    edtWlfs->setCurrentIndex(0);
    // Mode is 0 here, so the fee query runs without an id, and an out-warehouse shipment gets the
    // maker's name again.
    if (Lx == 1 || Lx == 2) {
        loadFees();
        if (outFeeKind()) edtGhdw->setText(Settings().MakerName);
    }
}

// ---- registration ---------------------------------------------------------------------------------------

void OpenFhdEdit(int Lx, int Mode, const QString& VoucherId) {
    // The form lives on the stack: Lx, Mode and VoucherId must be set before the set-up reads
    // them, and ShowModal returns only when the form has closed, after which it is destroyed.
    TfrmFhdEdit f;
    f.Lx = Lx;
    f.Mode = Mode;
    f.VoucherId = VoucherId;
    PrepareDocumentEditor(f);
    ShowModal(f);
}

// Document editor base: layout, detail grid from the dictionary, row rules, read-only mode, cell pickers,
// the date rule and closing. Scan, import and stock checks are in uVouchLines.cpp.
#include "forms/base/ufrmBaseVouch.h"

#include "app/session/Session.h"
#include "common/uColumnDict.h"
#include "common/uGridExport.h"
#include "common/upublic.h"
#include "forms/base/uBaseForms.h"
#include "forms/base/uVouchGuard.h"
#include "forms/base/ufrmSelectBaseCode.h"
#include "forms/base/ufrmSelectCp.h"
#include "forms/base/ufrmSelectDate.h"
#include "forms/base/ufrmSelectPh.h"
#include "forms/base/ufrmSelectXlh.h"

#include <QAbstractSpinBox>
#include <QAction>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QFileDialog>
#include <QGroupBox>
#include <QHeaderView>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

// The cached pickers of the login; the picked row is the picker's current row.
VouchCellPickers DefaultPickers() {
    // Each picker returns its own rsData on OK, with the picked row as the current row, and
    // nullptr on cancel. Date is left unset, so pickDate falls back to its own date dialog.
    VouchCellPickers p;
    p.Product = []() -> data::DataSet* {
        TfrmSelectCp& picker = EnsurePicker(ProductPicker);
        return picker.ShowModal() == QDialog::Accepted ? &picker.rsData : nullptr;
    };
    p.Batch = [](const QString& ProductCode, const QString& WarehouseId) -> data::DataSet* {
        TfrmSelectPh& picker = EnsurePicker(BatchPicker);
        // The inputs are assigned before every ShowModal, so the cached picker never keeps the
        // previous row's product or warehouse.
        picker.ProductCode = ProductCode;
        picker.WarehouseId = WarehouseId;
        return picker.ShowModal() == QDialog::Accepted ? &picker.rsData : nullptr;
    };
    p.Serial = [](const QString& ProductCode, const QString& BatchNo) -> data::DataSet* {
        TfrmSelectXlh& picker = EnsurePicker(SerialPicker);
        picker.ProductCode = ProductCode;
        picker.BatchNo = BatchNo;
        return picker.ShowModal() == QDialog::Accepted ? &picker.rsData : nullptr;
    };
    p.Warehouse = []() -> data::DataSet* {
        TfrmSelectBaseCode& picker = EnsurePicker(WarehousePicker);
        picker.TableKey = QStringLiteral("CK");
        picker.ItemCaption = QStringLiteral("仓库");
        picker.SelectMode = 2;
        return picker.ShowModal() == QDialog::Accepted ? &picker.rsData : nullptr;
    };
    return p;
}

}  // namespace

// Function-local static, built on the first call and shared by every editor. A picker replaced
// through the returned reference is used by all later picks.
VouchCellPickers& CellPickers() {
    static VouchCellPickers pickers = DefaultPickers();
    return pickers;
}

namespace {

// Qt's filter form of "Excel文件|*.XLSX;*.XLS".
QString QtFilter(const QString& filter) {
    // For "Excel文件|*.XLSX;*.XLS", the caption is "Excel文件" and the patterns are "*.XLSX *.XLS"
    // (section 1 onward, semicolons turned into spaces), giving "Excel文件 (*.XLSX *.XLS)".
    const QString caption = filter.section(u'|', 0, 0);
    const QString patterns = filter.section(u'|', 1).replace(u';', u' ');
    return caption + QStringLiteral(" (") + patterns + u')';
}

VouchFileDialogs DefaultDialogs() {
    VouchFileDialogs d;
    // The dialogs have no parent and no start directory; a cancel returns an empty path.
    d.OpenFile = [](const QString& filter) { return QFileDialog::getOpenFileName(nullptr, QString(), QString(), QtFilter(filter)); };
    d.SaveFile = [](const QString& proposed, const QString& filter) {
        return QFileDialog::getSaveFileName(nullptr, QString(), proposed, QtFilter(filter));
    };
    return d;
}

QPushButton* ToolButton(QToolBar* bar, const QString& name, const QString& caption, const QString& hint = QString()) {
    auto* b = new QPushButton(caption, bar);
    b->setObjectName(name);
    b->setFlat(true);
    if (!hint.isEmpty()) b->setToolTip(hint);
    bar->addWidget(b);
    return b;
}

TRzEdit* LabelledEdit(QWidget* page, QHBoxLayout* row, const QString& caption, const QString& name) {
    row->addWidget(new QLabel(caption, page));
    auto* e = new TRzEdit(page);
    e->setObjectName(name);
    row->addWidget(e);
    return e;
}

void AddMenuColumnItem(QMenu* menu, ui::DBGrid* grid, const QString& caption, const QString& field, bool checked) {
    QAction* item = menu->addAction(caption);
    item->setToolTip(field);
    item->setData(field);
    item->setCheckable(true);
    item->setChecked(checked);
    // The grid is the connection's context, so the handler goes away with the grid. A set
    // ColumnMenuHandler takes over completely; otherwise the column found by field name is shown
    // or hidden, and an unknown field does nothing.
    QObject::connect(item, &QAction::triggered, grid, [item, grid] {
        if (ColumnMenuHandler) return ColumnMenuHandler(item, grid);
        const int c = grid->ColumnOfField(item->data().toString());
        if (c < 0) return;
        grid->Columns()[size_t(c)].Visible = item->isChecked();
        grid->ColumnsChanged();
    });
}

}  // namespace

// Built once like CellPickers; a dialog replaced through the reference is used by every later
// import or export.
VouchFileDialogs& FileDialogs() {
    static VouchFileDialogs dialogs = DefaultDialogs();
    return dialogs;
}

TfrmBaseVouch::TfrmBaseVouch(QWidget* parent) : QDialog(parent) {
    setModal(true);
    auto* top = new QVBoxLayout(this);
    lblTitle = new QLabel(QStringLiteral("主从单据类"), this);
    lblTitle->setAlignment(Qt::AlignCenter);
    QFont bold = lblTitle->font();
    bold.setBold(true);
    lblTitle->setFont(bold);
    top->addWidget(lblTitle);

    RzToolbar1 = new QToolBar(this);
    btnNew = ToolButton(RzToolbar1, QStringLiteral("btnNew"), QStringLiteral("新增"), QStringLiteral("F2新增一张单据"));
    btnDel = ToolButton(RzToolbar1, QStringLiteral("btnDel"), QStringLiteral("删行"), QStringLiteral("删除当前行"));
    btnSave = ToolButton(RzToolbar1, QStringLiteral("btnSave"), QStringLiteral("保存"), QStringLiteral("F8保存当前单据"));
    btnPrintPreview = ToolButton(RzToolbar1, QStringLiteral("btnPrintPreview"), QStringLiteral("预览"));
    btnPrint = ToolButton(RzToolbar1, QStringLiteral("btnPrint"), QStringLiteral("打印"));
    btnImpExcel = ToolButton(RzToolbar1, QStringLiteral("btnImpExcel"), QStringLiteral("导入"));
    btnExportExcel = ToolButton(RzToolbar1, QStringLiteral("btnExportExcel"), QStringLiteral("导出"));
    btnDownZjbg = ToolButton(RzToolbar1, QStringLiteral("btnDownZjbg"), QStringLiteral("下载质检报告"));
    btnExit = ToolButton(RzToolbar1, QStringLiteral("btnExit"), QStringLiteral("关闭"), QStringLiteral("关闭本页面"));
    top->addWidget(RzToolbar1);

    pgmain = new QTabWidget(this);
    TabSheet1 = new QWidget(pgmain);
    pgmain->addTab(TabSheet1, QStringLiteral("基本信息"));
    auto* head = new QHBoxLayout(TabSheet1);
    head->addWidget(new QLabel(QStringLiteral("单据日期"), TabSheet1));
    edtRq = new TRzDateTimeEdit(TabSheet1);
    edtRq->setObjectName(QStringLiteral("edtRq"));
    head->addWidget(edtRq);
    edtBm = LabelledEdit(TabSheet1, head, QStringLiteral("单据号码"), QStringLiteral("edtBm"));
    edtBZ = LabelledEdit(TabSheet1, head, QStringLiteral("备    注"), QStringLiteral("edtBZ"));
    edtTXM = LabelledEdit(TabSheet1, head, QStringLiteral("扫码添加"), QStringLiteral("edtTXM"));
    lblScanInfo = new QLabel(TabSheet1);
    QFont scanFont = lblScanInfo->font();
    scanFont.setBold(true);
    scanFont.setPixelSize(16);
    lblScanInfo->setFont(scanFont);
    head->addWidget(lblScanInfo);
    top->addWidget(pgmain);

    tbldtl = new data::DataSet(this);
    rs = new data::Query(this);
    rs2 = new data::Query(this);
    grdmx = new ui::DBGrid(this);
    grdmx->SetDataSet(tbldtl);
    grdmx->SetTitleSortMode(ui::TitleSortMode::Memory);
    grdmx->SetFooterVisible(true);
    grdmx->verticalHeader()->setDefaultSectionSize(20);
    PopupMenu1 = new QMenu(this);
    grdmx->SetPopupMenu(PopupMenu1);
    top->addWidget(grdmx, 1);

    Panel1 = new QWidget(this);
    auto* bottom = new QHBoxLayout(Panel1);
    bottom->addWidget(new QLabel(QStringLiteral("录入时间"), Panel1));
    edtZdrq = new QDateTimeEdit(Panel1);
    edtZdrq->setDisplayFormat(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
    edtZdrq->setReadOnly(true);
    bottom->addWidget(edtZdrq);
    btnkc = new QPushButton(QStringLiteral("当前库存"), Panel1);
    bottom->addWidget(btnkc);
    // The 制单, 审核 and 记账 edits and their labels are created hidden; each edit pointer is written
    // through the pair, so the three members are set by this loop.
    for (auto [edit, caption] : {std::pair{&edtZdr, "制单"}, std::pair{&edtShr, "审核"}, std::pair{&edtJzr, "记账"}}) {
        auto* label = new QLabel(QString::fromUtf8(caption), Panel1);
        label->hide();
        *edit = new TRzEdit(Panel1);
        (*edit)->hide();
        bottom->addWidget(label);
        bottom->addWidget(*edit);
    }
    bottom->addStretch();
    top->addWidget(Panel1);

    Timer1 = new QTimer(this);
    // Scan messages last two seconds: ShowScanInfo restarts the timer on each scan, and
    // Timer1Timer clears the label and stops it.
    Timer1->setInterval(2000);

    // Every handler runs inside RunHandler. The [&] capture is safe because the inner lambda is
    // invoked synchronously inside RunHandler's call.
    auto bind = [this](auto* sender, auto signal, void (TfrmBaseVouch::*handler)()) {
        connect(sender, signal, this, [this, handler] { RunHandler([&] { (this->*handler)(); }); });
    };
    bind(btnDel, &QPushButton::clicked, &TfrmBaseVouch::btnDelClick);
    bind(btnImpExcel, &QPushButton::clicked, &TfrmBaseVouch::btnImpExcelClick);
    bind(btnExportExcel, &QPushButton::clicked, &TfrmBaseVouch::btnExportExcelClick);
    bind(btnDownZjbg, &QPushButton::clicked, &TfrmBaseVouch::btnDownZjbgClick);
    bind(btnExit, &QPushButton::clicked, &TfrmBaseVouch::btnExitClick);
    bind(btnkc, &QPushButton::clicked, &TfrmBaseVouch::btnkcClick);
    bind(edtRq, &QLineEdit::textChanged, &TfrmBaseVouch::edtRqChange);
    bind(edtTXM, &QLineEdit::returnPressed, &TfrmBaseVouch::edtTXMKeyPress);
    bind(Timer1, &QTimer::timeout, &TfrmBaseVouch::Timer1Timer);
    // The grid calls the slot, so an override of a subclass is used.
    connect(grdmx, &ui::DBGrid::EditButtonClick, this, [this](int column) { RunHandler([&] { grdEditButtonClick(column); }); });
    // The table callbacks capture this. The destructor clears them because tbldtl is a child that
    // outlives the destructor body, so no event during teardown can call back into the form.
    tbldtl->AfterInsert = [this](data::DataSet&) { tbldtlAfterInsert(); };
    tbldtl->BeforePost = [this](data::DataSet&) { tbldtlBeforePost(); };
    tbldtl->AfterScroll = [this](data::DataSet&) { tbldtlAfterScroll(); };
}

TfrmBaseVouch::~TfrmBaseVouch() {
    // The layout is saved first, while the grid and its columns still exist.
    FormDestroy();
    tbldtl->AfterInsert = nullptr;
    tbldtl->BeforePost = nullptr;
    tbldtl->AfterScroll = nullptr;
}

// ---- fields of the current row ----------------------------------------------------------------------

bool TfrmBaseVouch::HasField(QStringView name) const { return tbldtl->FieldIndex(name) >= 0; }

// Returns empty both for a missing field and for an empty table, so callers need only one isEmpty
// test.
QString TfrmBaseVouch::RowText(QStringView name) const {
    if (!HasField(name) || tbldtl->IsEmpty()) return {};
    return tbldtl->FieldByName(name).AsString();
}

void TfrmBaseVouch::SetRowText(QStringView name, const QString& value) {
    // A missing field is silently skipped, so the pickers can write fields that some documents
    // lack.
    if (HasField(name)) tbldtl->FieldByName(name).SetString(value);
}

// ---- show, set-up -----------------------------------------------------------------------------------

void TfrmBaseVouch::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    // This runs on every show; the FirstShow flag in FormShow keeps the set-up to the first one.
    RunHandler([this] { FormShow(); });
}

void TfrmBaseVouch::FormShow() {
    if (!FirstShow) return;
    FirstShow = false;
    InitVoucher();
    // Modes 1 and 2 load an existing document, and mode 2 is also made read-only in InitVoucher.
    // Any other mode starts an empty document.
    if (Mode == 1 || Mode == 2) LoadVoucher();
}

void TfrmBaseVouch::InitVoucher() {
    Loading = false;
    DefaultCkId = QStringLiteral("0");
    DefaultCkMc.clear();
    lblScanInfo->clear();
    edtBm->setReadOnly(true);
    btnImpExcel->setVisible(true);
    BuildDetailGrid();
    rs->Close();
    // The first row of the result gives the default warehouse for new lines. Without a row,
    // DefaultCkId stays "0", which tbldtlAfterInsert treats as no default.
    rs->SQL = InitVoucherSql(DealerId);
    WebDbTool->OpenSql(*rs);
    if (!rs->IsEmpty()) {
        DefaultCkId = rs->FieldByName(u"id").AsString();
        DefaultCkMc = rs->FieldByName(u"mc").AsString();
    }
    WebDbTool->SelectResult(2, *rs);
    // ServerDate is taken from the first field only when the selected result is open and has a
    // row; otherwise it keeps its earlier value.
    if (rs->Active() && !rs->IsEmpty()) ServerDate = rs->Fields(0).AsDateTime();
    SetReadOnly(Mode == 2);
    btnDownZjbg->setVisible(HasField(u"txm"));
    // Loading is raised so the textChanged handler edtRqChange leaves edtBm alone while the date
    // is set. The catch lowers it again before rethrowing, so a failure cannot leave row rules and
    // date changes disabled.
    Loading = true;
    try {
        edtRq->SetDate(ServerDate.date());
    } catch (...) {
        Loading = false;
        throw;
    }
    Loading = false;
    edtRq->setReadOnly(true);
}

void TfrmBaseVouch::BuildDetailGrid() {
    tbldtl->Close();
    tbldtl->ClearFields();
    SetupGridFromDict(DictKey, *tbldtl, *grdmx, *PopupMenu1);
    // The amount column is added only when both the price and the quantity fields exist.
    if (!HasField(u"ssjg") || !HasField(u"sl")) return;
    // The amount is kept by the row rules (tbldtlCalcFields at every post), never typed.
    tbldtl->Close();
    data::FieldDef je;
    je.name = QStringLiteral("je");
    je.type = data::FieldType::Float;
    tbldtl->AddField(je);
    tbldtl->CreateDataSet();
    // The menu item's checked state follows the column's visibility, so toggling it from the popup
    // stays consistent.
    const bool hidden = IsOutWarehouse && HidesAmountForOutWarehouse();
    ui::GridColumn c;
    c.FieldName = QStringLiteral("je");
    c.Title = QStringLiteral("金额");
    c.Alignment = Qt::AlignRight;
    c.ReadOnly = true;
    c.Color = ui::InfoBackground();
    c.DisplayFormat = QStringLiteral("0.00");
    c.Footer.ValueType = ui::FooterKind::Sum;
    c.Visible = !hidden;
    c.Width = 80;
    grdmx->AddColumn(c);
    grdmx->ColumnsChanged();
    AddMenuColumnItem(PopupMenu1, grdmx, QStringLiteral("金额"), QStringLiteral("je"), !hidden);
}

// Appends a read-only, info-coloured column and its field. The table is closed and recreated with
// the new field. Returns the new column's index: on a grid of 12 columns it returns 12.
int TfrmBaseVouch::AddInfoColumn(data::FieldType FieldType, const QString& FieldName, const QString& Caption, int Size) {
    ui::GridColumn c;
    c.Title = Caption;
    c.FieldName = FieldName;
    c.ReadOnly = true;
    c.Color = ui::InfoBackground();
    c.Width = 120;
    grdmx->AddColumn(c);
    tbldtl->Close();
    data::FieldDef def;
    def.name = FieldName;
    def.type = FieldType;
    def.size = Size;
    tbldtl->AddField(def);
    tbldtl->CreateDataSet();
    grdmx->ColumnsChanged();
    AddMenuColumnItem(PopupMenu1, grdmx, Caption, FieldName, true);
    return static_cast<int>(grdmx->Columns().size()) - 1;
}

void TfrmBaseVouch::SetReadOnly(bool ReadOnly) {
    detailReadOnly_ = ReadOnly;
    // Only the toolbar buttons that change the document are switched; preview, print, export,
    // download and close stay usable in read-only mode.
    for (QPushButton* b : {btnNew, btnDel, btnSave, btnImpExcel}) b->setEnabled(!ReadOnly);
    // children() lists only the direct children of each tab page. A control nested in a group box
    // is not visited itself, but disabling the group box also disables its contents.
    for (int i = 0; i < pgmain->count(); ++i) {
        for (QObject* child : pgmain->widget(i)->children()) {
            // A button edit's text is picked, never typed: it stays read-only unless the form set
            // HideButtonsOnReadOnly on it (the control then hides its button while read-only).
            if (auto* b = qobject_cast<TRzButtonEdit*>(child))
                b->setReadOnly(b->HideButtonsOnReadOnly() ? ReadOnly : true);
            else if (auto* e = qobject_cast<QLineEdit*>(child))
                e->setReadOnly(ReadOnly);
            else if (auto* s = qobject_cast<QAbstractSpinBox*>(child))
                s->setReadOnly(ReadOnly);
            else if (qobject_cast<QCheckBox*>(child) || qobject_cast<QRadioButton*>(child) ||
                     qobject_cast<QGroupBox*>(child))
                static_cast<QWidget*>(child)->setEnabled(!ReadOnly);
        }
    }
    grdmx->SetReadOnly(ReadOnly);
}

// Loads nothing in the base; FormShow calls it for modes 1 and 2.
void TfrmBaseVouch::LoadVoucher() {}

bool TfrmBaseVouch::SendSave(data::Query& Batch) {
    // btnSave is handed to SaveBatch with the batch to execute.
    return SaveBatch(btnSave, [&] { WebDbTool->ExecSql(Batch); });
}

bool TfrmBaseVouch::SaveDocument(bool Edit, const DocNumberRule& Rule,
                                 const std::function<QStringList(const DrawnNumber&)>& Build,
                                 const std::function<void(data::Query&)>& Send) {
    // Editing reuses the document's current number and VoucherId. The batch goes through SendSave
    // unless a Send is given, in which case Send executes it inside SaveBatch.
    if (Edit) {
        data::Query batch;
        batch.SQL = Build({edtBm->text(), VoucherId});
        if (!Send) return SendSave(batch);
        return SaveBatch(btnSave, [&] { Send(batch); });
    }
    bool saved = false;
    DrawnNumber drawn;
    const bool sent = SaveBatch(nullptr, [&] {
        // For a new document, the Build wrapper writes the drawn number into edtBm and VoucherId
        // before building, so the SQL and the form agree. The result is true only when SaveBatch
        // completed and SaveNewDocument reports the save.
        saved = SaveNewDocument(*WebDbTool, *rs, Rule,
                                [&](const DrawnNumber& d) {
                                    edtBm->setText(d.Number);
                                    VoucherId = d.Id;
                                    return Build(d);
                                },
                                drawn, Send);
    });
    return sent && saved;
}

void TfrmBaseVouch::ClearVoucher() {
    tbldtl->EmptyTable();
    // ClearEditors is applied to each tab page, clearing the header editors along with the detail
    // rows.
    for (int i = 0; i < pgmain->count(); ++i) ClearEditors(pgmain->widget(i));
}

// ---- checks -----------------------------------------------------------------------------------------

QPushButton* TfrmBaseVouch::AddToolbarButton(const QString& Caption, const QString& Name) {
    auto* b = new QPushButton(Caption, RzToolbar1);
    b->setObjectName(Name);
    b->setFlat(true);
    const QList<QAction*> actions = RzToolbar1->actions();
    // New buttons are inserted before the second-to-last action, 下载质检报告. Since that action stays
    // second-to-last, repeated calls put the buttons in call order between 导出 and 下载质检报告.
    RzToolbar1->insertWidget(actions.at(actions.size() - 2), b);
    return b;
}

bool TfrmBaseVouch::PostPendingLine() {
    // Only a row in Edit or Insert state is posted. A data::Abort from tbldtlBeforePost turns into
    // false; other exceptions pass through.
    if (tbldtl->State() == data::DataSetState::Edit || tbldtl->State() == data::DataSetState::Insert) {
        try {
            tbldtl->Post();
        } catch (const data::Abort&) {
            return false;
        }
    }
    return true;
}

bool TfrmBaseVouch::CheckVoucher() {
    if (!PostPendingLine()) return false;
    QString msg;
    // Both messages are gathered into one warning: with no date and no rows it reads "日期不能为空" and
    // "产品不能为空" on two lines.
    if (!edtRq->Date().isValid()) msg += QStringLiteral("日期不能为空") + QStringLiteral("\r\n");
    if (tbldtl->IsEmpty()) msg += QStringLiteral("产品不能为空");
    if (!msg.isEmpty()) {
        ShowWarning(msg);
        return false;
    }
    // Pages whose ChecksImportLines is false pass here without the line validation.
    if (!ChecksImportLines()) return true;
    return ValidateImportLines(*WebDbTool, *SharedQuery, *SharedQuery2, *tbldtl, true, false, true);
}

// ---- row rules --------------------------------------------------------------------------------------

void TfrmBaseVouch::tbldtlAfterInsert() {
    // While a document loads, inserted rows keep their loaded values.
    if (Loading) return;
    // The default warehouse is applied only when one was found, that is, not "0" and not empty.
    if (DefaultCkId != QLatin1String("0") && !DefaultCkId.isEmpty() && HasField(u"CKID")) {
        tbldtl->FieldByName(u"ckid").SetString(DefaultCkId);
        SetRowText(u"ckmc", DefaultCkMc);
    }
    if (HasField(u"XH")) tbldtl->FieldByName(u"xh").SetInteger(tbldtl->RecordCount());
}

void TfrmBaseVouch::tbldtlBeforePost() {
    auto empty = [this](QStringView f) { return tbldtl->FieldByName(f).AsString().trimmed().isEmpty(); };
    // A row with neither product nor batch is cancelled, and the post is aborted without a
    // warning, so a blank line simply disappears.
    if (HasField(u"cpbm") && HasField(u"ph") && empty(u"cpbm") && empty(u"ph")) {
        tbldtl->Cancel();
        throw data::Abort{};
    }
    QString msg;
    auto check = [&](QStringView f, bool missing, const char16_t* text) {
        if (HasField(f) && missing) msg += QString::fromUtf16(text) + QStringLiteral("\r\n");
    };
    check(u"xh", HasField(u"xh") && empty(u"xh"), u"序号不能为空！");
    check(u"ckid", HasField(u"ckid") && empty(u"ckid"), u"仓库不能为空！");
    check(u"cpbm", HasField(u"cpbm") && empty(u"cpbm"), u"产品不能为空！");
    check(u"ph", HasField(u"ph") && empty(u"ph"), u"批号不能为空！");
    // The quantity is tested for Null and not for empty text, so a quantity of 0 passes.
    check(u"sl", HasField(u"sl") && tbldtl->FieldByName(u"sl").IsNull(), u"数量不能为空！");
    if (!msg.isEmpty()) {
        ShowWarning(msg);
        // Abort stops the post. PostPendingLine turns it into false, so CheckVoucher stops too.
        throw data::Abort{};
    }
    tbldtlCalcFields();
}

void TfrmBaseVouch::tbldtlCalcFields() {
    if (!HasField(u"je") || !HasField(u"sl") || !HasField(u"ssjg")) return;
    const auto state = tbldtl->State();
    // The amount is written only while a row is being edited or inserted: quantity 3 at price 12.5
    // stores 37.5.
    if (state != data::DataSetState::Edit && state != data::DataSetState::Insert) return;
    tbldtl->FieldByName(u"je").SetFloat(tbldtl->FieldByName(u"sl").AsFloat() * tbldtl->FieldByName(u"ssjg").AsFloat());
}

// Moving to another row resets the stock button's caption.
void TfrmBaseVouch::tbldtlAfterScroll() { btnkc->setText(QStringLiteral("当前库存")); }

void TfrmBaseVouch::btnDelClick() {
    // A new, unposted row is just cancelled. An edited row is first cancelled and then deleted. An
    // empty or closed table is left alone.
    if (tbldtl->State() == data::DataSetState::Insert) {
        tbldtl->Cancel();
        return;
    }
    if (tbldtl->State() == data::DataSetState::Edit) tbldtl->Cancel();
    if (tbldtl->Active() && !tbldtl->IsEmpty()) tbldtl->Delete();
}

void TfrmBaseVouch::edtRqChange() {
    // Any date change made outside Loading clears the document number.
    if (!Loading) edtBm->clear();
}

// ---- cell pickers -----------------------------------------------------------------------------------

void TfrmBaseVouch::grdEditButtonClick(int Column) {
    // A read-only grid ignores its cell buttons, and an out-of-range column does nothing.
    if (grdmx->ReadOnly()) return;
    if (Column < 0 || size_t(Column) >= grdmx->Columns().size()) return;
    // The field name is upper-cased, so the match ignores case; columns of other fields have no
    // picker.
    const QString field = grdmx->Columns()[size_t(Column)].FieldName.toUpper();
    if (field == QLatin1String("CPBM")) pickProduct();
    else if (field == QLatin1String("PH")) pickBatch();
    else if (field == QLatin1String("XLH")) pickSerial();
    else if (field == QLatin1String("YXQ")) pickDate();
    else if (field == QLatin1String("CKMC")) pickWarehouse();
}

void TfrmBaseVouch::pickProduct() {
    if (!CellPickers().Product) return;
    data::DataSet* p = CellPickers().Product();
    if (!p) return;
    tbldtl->Edit();
    // A value is copied only where the table has the target field and the picker has the source
    // field; every other field keeps its value.
    auto take = [&](QStringView to, QStringView from) {
        if (HasField(to) && p->FieldIndex(from) >= 0) tbldtl->FieldByName(to).SetValue(p->FieldByName(from).AsValue());
    };
    take(u"cpbm", u"bm");
    take(u"cpmc", u"mc");
    for (QStringView f : {u"zczh", u"DL", u"XL", u"CPLB", u"gg"}) take(f, f);
    take(u"XHO", u"XH");
    take(u"ZCPM", u"ZCPM");
    take(u"cpfjxx", u"fjxx");
    take(u"jg", u"jg");
    // After every product pick, ssjg is reset to 0, which also resets the amount at the next post.
    if (HasField(u"ssjg")) tbldtl->FieldByName(u"ssjg").SetFloat(0);
}

void TfrmBaseVouch::pickBatch() {
    const QString product = RowText(u"cpbm");
    if (product.isEmpty()) return ShowWarning(QStringLiteral("请首先选择产品编码"));
    if (!CellPickers().Batch) return;
    // The row's warehouse id is passed along; a row with no warehouse or no ckid field passes an
    // empty id.
    data::DataSet* p = CellPickers().Batch(product, RowText(u"ckid"));
    if (!p) return;
    tbldtl->Edit();
    SetRowText(u"ph", p->FieldByName(u"ph").AsString());
    if (HasField(u"SL")) tbldtl->FieldByName(u"sl").SetValue(p->FieldByName(u"sl").AsValue());
}

void TfrmBaseVouch::pickSerial() {
    const QString product = RowText(u"cpbm");
    if (product.isEmpty()) return ShowWarning(QStringLiteral("请首先选择产品编码"));
    if (!CellPickers().Serial) return;
    const QString batch = RowText(u"ph");
    data::DataSet* p = CellPickers().Serial(product, batch);
    if (!p) return;
    tbldtl->Edit();
    // A row without a batch takes the batch of the picked serial; a batch already set is kept.
    if (batch.isEmpty()) SetRowText(u"ph", p->FieldByName(u"PH").AsString());
    SetRowText(u"xlh", p->FieldByName(u"xlh").AsString());
    if (HasField(u"SL")) tbldtl->FieldByName(u"sl").SetValue(p->FieldByName(u"sl").AsValue());
}

void TfrmBaseVouch::pickDate() {
    if (!HasField(u"yxq")) return;
    std::optional<QDate> d;
    if (CellPickers().Date) {
        d = CellPickers().Date();
    } else {
        // The fallback date dialog is created once as a child of this form and then reused.
        if (!DateForm) DateForm = new TfrmSelectDate(this);
        if (DateForm->ShowModal() == QDialog::Accepted) d = DateForm->cd->selectedDate();
    }
    // A cancel leaves d empty and the row unchanged.
    if (!d) return;
    tbldtl->Edit();
    tbldtl->FieldByName(u"yxq").SetValue(*d);
}

void TfrmBaseVouch::pickWarehouse() {
    if (!CellPickers().Warehouse) return;
    data::DataSet* p = CellPickers().Warehouse();
    if (!p) return;
    tbldtl->Edit();
    // The id and name are written together, so the two warehouse fields always come from the same
    // picked row.
    SetRowText(u"CKID", p->FieldByName(u"id").AsString());
    SetRowText(u"CKMC", p->FieldByName(u"mc").AsString());
}

// ---- scan line, title click, export, closing --------------------------------------------------------

void TfrmBaseVouch::ShowScanInfo(const QString& Text, const QColor& Colour) {
    // The colour goes through the palette's WindowText. Selecting the code lets the next scan
    // replace it.
    QPalette pal = lblScanInfo->palette();
    pal.setColor(QPalette::WindowText, Colour);
    lblScanInfo->setPalette(pal);
    lblScanInfo->setText(Text);
    Timer1->start();
    edtTXM->selectAll();
}

void TfrmBaseVouch::Timer1Timer() {
    lblScanInfo->clear();
    Timer1->stop();
}

// Runs on Enter in the scan edit, with the typed code and the form's DealerId.
void TfrmBaseVouch::edtTXMKeyPress() { ScanBarcode(edtTXM->text(), DealerId); }

void TfrmBaseVouch::grdmxTitleClick(int Column) { grdmx->TitleClick(Column); }

void TfrmBaseVouch::btnExportExcelClick() { ExportToExcel(grdmx); }

void TfrmBaseVouch::btnExitClick() { close(); }

bool TfrmBaseVouch::FormCloseQuery() { return AskYesNo(QStringLiteral("确实要关闭吗")); }

// Closing by the window, by Esc or by "关闭" comes here (QDialog's close event rejects); accept() after a
// save does not ask.
void TfrmBaseVouch::reject() {
    // Only a confirmed close rejects the dialog. Answering no keeps the editor open.
    if (FormCloseQuery()) QDialog::reject();
}

void TfrmBaseVouch::FormDestroy() {
    // The save is skipped without a server connection, without columns or without a grid Hint.
    // Only std::exception is caught here.
    if (!WebDbTool || grdmx->Columns().empty() || grdmx->Hint.isEmpty()) return;
    try {
        SaveGridLayout(*grdmx);
    } catch (const std::exception&) {
        // The layout is a convenience; a failed save must not stop the editor from closing.
    }
}

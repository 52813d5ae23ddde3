// The device-order editor.
#include "documents/ufrmDdEdit_qx.h"

#include "app/session/Session.h"
#include "common/Settings.h"
#include "common/SqlText.h"
#include "common/uGridPrint.h"
#include "common/uMoney.h"
#include "common/upublic.h"
#include "controls/RzBtnEdt.h"
#include "documents/DdQxSql.h"
#include "documents/OrderSql.h"
#include "forms/base/uBaseForms.h"
#include "forms/base/ufrmSelectShrxx.h"
#include "platform/workbook/Workbook.h"
#include "platform/workbook/XlsxWriter.h"
#include "server/uWebDbTool.h"

#include <QComboBox>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QPushButton>

TfrmDdEdit_qx::TfrmDdEdit_qx(QWidget* parent) : TfrmBaseVouch(parent) {
    TableName = QStringLiteral("DD");
    DictKey = QStringLiteral("DDMX_QX");
    lblTitle->setText(QStringLiteral("器械订单"));
    setWindowTitle(QStringLiteral("器械订单"));
    // The header is a separate grid panel added to TabSheet1's layout, holding the receiver
    // fields, the hidden customer and category fields, and the warehouse.
    auto* head = new QWidget(TabSheet1);
    auto* g = new QGridLayout(head);
    int row = 0, col = 0;
    // Puts a label and its editor side by side and names the label after the editor plus "_label".
    // After four pairs it wraps to the next row. With the eight editors below, 邮编 is the fifth and
    // starts row 1 at column 0.
    auto place = [&](const QString& caption, QWidget* w) {
        auto* l = new QLabel(caption, head);
        l->setObjectName(w->objectName() + QStringLiteral("_label"));
        g->addWidget(l, row, col * 2);
        g->addWidget(w, row, col * 2 + 1);
        if (++col == 4) col = 0, ++row;
        return l;
    };
    edtKh = new TRzEdit(head);
    edtKh->setObjectName(QStringLiteral("edtKh"));
    edtKh->setReadOnly(true);
    edtshrxm = new TRzButtonEdit(head);
    edtDh = new TRzEdit(head);
    edtSj = new TRzEdit(head);
    edtYb = new TRzEdit(head);
    edtShdz = new TRzEdit(head);
    edtddlb = new QComboBox(head);
    edtddlb->setObjectName(QStringLiteral("edtddlb"));
    edtddlb->addItems({QStringLiteral("普通订单"), QStringLiteral("返利订单")});
    edtWk = new TRzButtonEdit(head);
    edtWk->setReadOnly(true);
    QLabel* kh = place(QStringLiteral("客户"), edtKh);
    place(QStringLiteral("收 货 人"), edtshrxm);
    place(QStringLiteral("电      话"), edtDh);
    place(QStringLiteral("手     机"), edtSj);
    place(QStringLiteral("邮     编"), edtYb);
    place(QStringLiteral("收货地址"), edtShdz);
    QLabel* lb = place(QStringLiteral("订单类别"), edtddlb);
    place(QStringLiteral("发货仓库"), edtWk);
    // Customer and category start hidden. The customer label is kept as a property of edtKh so
    // InitVoucher can show or hide it together with the field.
    kh->setVisible(false);
    lb->setVisible(false);
    edtddlb->setVisible(false);
    edtKh->setProperty("label", QVariant::fromValue<QObject*>(kh));
    TabSheet1->layout()->addWidget(head);

    btnNew->setText(QStringLiteral("增加产品"));
    btnImpExcel->setText(QStringLiteral("导入"));
    btnExportExcel->setText(QStringLiteral("导出"));
    edtTXM->setVisible(false);
    lblScanInfo->setVisible(false);
    btnkc->setVisible(false);
    btnDownZjbg->setVisible(false);
    // Drops the handlers the base form connected, so a click runs only the handlers below, each
    // through Guarded.
    for (QPushButton* b : {btnNew, btnSave, btnPrint, btnPrintPreview, btnImpExcel, btnExportExcel}) b->disconnect();
    connect(btnNew, &QPushButton::clicked, this, [this] { Guarded([this] { btnNewClick(); }); });
    connect(btnSave, &QPushButton::clicked, this, [this] { Guarded([this] { btnSaveClick(); }); });
    connect(btnPrint, &QPushButton::clicked, this, [this] { Guarded([this] { btnPrintClick(false); }); });
    connect(btnPrintPreview, &QPushButton::clicked, this, [this] { Guarded([this] { btnPrintClick(true); }); });
    connect(btnImpExcel, &QPushButton::clicked, this, [this] { Guarded([this] { btnImpExcelClick(); }); });
    connect(btnExportExcel, &QPushButton::clicked, this, [this] { Guarded([this] { btnExportExcelClick(); }); });
    connect(edtshrxm, &TRzButtonEdit::ButtonClick, this, [this] { Guarded([this] { edtshrxmButtonClick(); }); });
    connect(grdmx->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& now, const QModelIndex& before) {
                // Along the line only: the grid has already moved the table to another row's record.
                if (before.isValid() && now.row() == before.row() && now.column() != before.column())
                    Guarded([&] { grdmxColExit(before.row(), before.column()); });
            });
    // Lets eventFilter take Enter and Tab before the grid handles them.
    grdmx->installEventFilter(this);
}

bool TfrmDdEdit_qx::eventFilter(QObject* Watched, QEvent* Event) {
    if (Watched == grdmx && Event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(Event)->key();
        // Return, Enter and Tab are consumed here (true is returned), so the grid's own key
        // handling never sees them. Every other event goes to the base filter.
        if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Tab) {
            Guarded([this] { grdmxKeyPress(); });
            return true;
        }
    }
    return TfrmBaseVouch::eventFilter(Watched, Event);
}

void TfrmDdEdit_qx::grdmxKeyPress() {
    // Nothing happens in view mode (Mode 2) or on a closed or empty table. Otherwise the current
    // line goes into edit mode before the column moves.
    if (Mode == 2 || !tbldtl->Active() || tbldtl->IsEmpty()) return;
    if (tbldtl->State() == data::DataSetState::Browse) tbldtl->Edit();
    const auto& cols = grdmx->Columns();
    const int n = int(cols.size());
    const int cur = grdmx->CurrentColumn();
    // Searches cyclically for the next visible column. With five columns, current column 4 and
    // column 0 hidden, step 1 tries 0 (hidden) and step 2 picks 1. Step n comes back to the
    // current column, so the cursor stays put if no other column is visible.
    for (int step = 1; step <= n; ++step) {
        const int c = (cur + step) % n;
        if (cols[size_t(c)].Visible) {
            grdmx->SetCurrentColumn(c);
            return;
        }
    }
}

// The supplier defaults to warehouse id "0" with the central-warehouse caption. Only a dealer
// whose parent is "0" may change it. The date comes from ServerTime when that is valid and from
// ServerDate otherwise.
void TfrmDdEdit_qx::presetHeader() {
    edtWk->SetSID(QStringLiteral("0"));
    edtWk->setText(Settings().CentralWarehouseCaption);
    edtWk->setEnabled(ParentDealerId == QLatin1String("0"));
    edtRq->SetDate(ServerTime.isValid() ? ServerTime.date() : ServerDate.date());
    edtddlb->setCurrentIndex(0);
}

void TfrmDdEdit_qx::InitVoucher() {
    TfrmBaseVouch::InitVoucher();
    // Runs after the base init has built the columns. Quantity is editable only on side 1 (Lx 1),
    // and the price column is always read-only and shaded.
    const int sl = grdmx->ColumnOfField(u"sl"), ssjg = grdmx->ColumnOfField(u"ssjg");
    auto& cols = grdmx->Columns();
    if (sl >= 0) {
        cols[size_t(sl)].ReadOnly = Lx != 1;
        cols[size_t(sl)].Color = Lx == 1 ? QColor(Qt::white) : ui::InfoBackground();
    }
    if (ssjg >= 0) {
        cols[size_t(ssjg)].ReadOnly = true;
        cols[size_t(ssjg)].Color = ui::InfoBackground();
    }
    grdmx->ColumnsChanged();
    const QString title = Lx == 1 ? QStringLiteral("采购订单(器械)") : QStringLiteral("销售订单(器械)");
    lblTitle->setText(title);
    setWindowTitle(title);
    // Only side 1 may add or delete lines; only side 2 shows the customer field and its label.
    btnNew->setVisible(Lx == 1);
    btnDel->setVisible(Lx == 1);
    edtKh->setVisible(Lx != 1);
    if (auto* l = qobject_cast<QWidget*>(edtKh->property("label").value<QObject*>())) l->setVisible(Lx != 1);
    presetHeader();
    // The guard keeps a repeated InitVoucher from adding a second TYM column. The column is
    // created at width 200, then made editable, unshaded and 100 wide.
    if (grdmx->ColumnOfField(u"TYM") < 0) {
        const int c = AddInfoColumn(data::FieldType::String, QStringLiteral("TYM"), QStringLiteral("通用名"), 200);
        auto& t = grdmx->Columns()[size_t(c)];
        t.ReadOnly = false;
        t.Color = QColor();
        t.Width = 100;
        t.Alignment = Qt::AlignLeft;
        t.TitleAlignment = Qt::AlignCenter;
        grdmx->ColumnsChanged();
    }
}

void TfrmDdEdit_qx::SetReadOnly(bool ReadOnly) {
    TfrmBaseVouch::SetReadOnly(ReadOnly);
    for (QLineEdit* e : std::initializer_list<QLineEdit*>{edtshrxm, edtDh, edtSj, edtYb, edtShdz}) e->setReadOnly(ReadOnly);
}

// The flag stays set, so btnSaveClick refuses even if something enables the button again.
void TfrmDdEdit_qx::removeSave() {
    saveRemoved_ = true;
    btnSave->setVisible(false);
    btnSave->setEnabled(false);
}

void TfrmDdEdit_qx::LoadVoucher() {
    // Loading holds off the column-exit product lookup while lines are filled. On an empty header
    // it is cleared again before returning.
    Loading = true;
    rs->Close();
    // The request holds two statements. The first reads the header with the dealer's name as khmc.
    // The second reads the lines in ddmx.id order, and its result is fetched at 264 through
    // SelectResult(2, ...).
    rs->SQL = QStringList{
        QStringLiteral("select dd.*, d.mc khmc from dd, dealer d where dd.did=d.id and dd.id=") + QuotedStr(VoucherId),
        QStringLiteral("select ddmx.cpbm, cp.jg, ddmx.ssjg ,   ddmx.xyjg, ddmx.jgyh, ddmx.sl, ddmx.qhsl,  cp.tym, cp.mc cpmc, "
                       "cp.zczh, cp.bhlb, cp.dl, cp.xl, cp.cplb, cp.gg, cp.xh   from ddmx, cp  where ddmx.cpbm = cp.bm and ddid=") +
            QuotedStr(VoucherId) + QStringLiteral(" order by ddmx.id ")};
    WebDbTool->OpenSql(*rs);
    if (rs->IsEmpty()) {
        Loading = false;
        return;
    }
    const bool accepted = rs->FieldByName(u"ddzt").AsInteger() > 0;
    edtRq->SetDate(rs->FieldByName(u"tjsj").AsDateTime().date());
    edtBm->setText(rs->FieldByName(u"bm").AsString());
    edtshrxm->setText(rs->FieldByName(u"shrxm").AsString());
    edtSj->setText(rs->FieldByName(u"shrsj").AsString());
    edtDh->setText(rs->FieldByName(u"shrdh").AsString());
    edtYb->setText(rs->FieldByName(u"shyb").AsString());
    edtShdz->setText(rs->FieldByName(u"shdz").AsString());
    edtddlb->setCurrentIndex(rs->FieldByName(u"ddlb").AsInteger());
    edtBZ->setText(rs->FieldByName(u"bz").AsString());
    edtKh->setText(rs->FieldByName(u"khmc").AsString());
    data::Query lines;
    WebDbTool->SelectResult(2, lines);
    LoadLines(lines, true);
    Loading = false;
    // An accepted order (ddzt > 0) opens view-only: Mode 2, save removed, and the quantity and
    // price columns shaded like read-only ones.
    if (accepted) {
        ShowWarning(QStringLiteral("该订单已经受理，只能查看不能修改"));
        SetReadOnly(true);
        Mode = 2;
        removeSave();
        for (const char16_t* f : {u"sl", u"ssjg"}) {
            const int c = grdmx->ColumnOfField(f);
            if (c >= 0) grdmx->Columns()[size_t(c)].Color = ui::InfoBackground();
        }
        grdmx->ColumnsChanged();
    }
}

void TfrmDdEdit_qx::btnNewClick() {
    if (Mode == 2) return;
    // The new line gets no defaults, because tbldtlAfterInsert is empty. The product code typed
    // into it drives the catalogue lookup on leaving that cell.
    tbldtl->Append();
}

void TfrmDdEdit_qx::grdmxColExit(int, int Column) {
    // Acts only when the CPBM column is left (case-insensitive), outside view mode and loading,
    // and only when a code was typed.
    if (Mode == 2 || Loading || !tbldtl->Active() || tbldtl->IsEmpty()) return;
    const auto& cols = grdmx->Columns();
    if (Column < 0 || Column >= int(cols.size()) || cols[size_t(Column)].FieldName.compare(u"CPBM", Qt::CaseInsensitive) != 0) return;
    const QString code = tbldtl->FieldByName(u"cpbm").AsString().trimmed();
    if (code.isEmpty()) return;
    rs2->Close();
    rs2->SQL = QStringList{DeviceProductSql(code)};
    WebDbTool->OpenSql(*rs2);
    // An unknown code shows an error and leaves the line unchanged.
    if (rs2->IsEmpty()) return ShowError(QStringLiteral("查无此产品"));
    if (tbldtl->State() == data::DataSetState::Browse) tbldtl->Edit();
    tbldtl->FieldByName(u"cpmc").SetString(rs2->FieldByName(u"mc").AsString());
    // Descriptive fields are copied only where both datasets have them. The catalogue's jg then
    // goes into both jg and ssjg, so the line's actual price starts at the catalogue price.
    for (const char16_t* f : {u"tym", u"dl", u"xl", u"cplb", u"gg", u"bhlb", u"bzyq"})
        if (tbldtl->FindField(f) && rs2->FindField(f)) tbldtl->FieldByName(f).SetString(rs2->FieldByName(f).AsString());
    for (const char16_t* f : {u"jg", u"ssjg"})
        if (tbldtl->FindField(f)) tbldtl->FieldByName(f).SetValue(rs2->FieldByName(u"jg").AsValue());
    tbldtl->Post();
}

void TfrmDdEdit_qx::edtshrxmButtonClick() {
    if (Mode == 2) return;
    PickConsigneeInto(ConsigneePicker, DealerId, edtshrxm, edtDh, edtSj, edtShdz, edtYb);
}

void TfrmDdEdit_qx::btnImpExcelClick() {
    if (Mode == 2) return;
    // Importing replaces the lines: a non-empty table is emptied only after the user confirms.
    if (tbldtl->Active() && !tbldtl->IsEmpty()) {
        if (!AskYesNo(QStringLiteral("导入数据将清除当前表单数据，是否继续"))) return;
        tbldtl->EmptyTable();
    }
    workbook::Workbook book;
    if (!LoadImportWorkbookFile(book, ImportRowLimit())) return;
    const workbook::Sheet& sheet = book.Sheets(0);
    QStringList codes;
    std::vector<int> quantities;
    QString failure;
    // Reads the first sheet from row 1, so row 0 is a header. Column 0 holds the product code and
    // column 1 the quantity. Reading stops at the first empty code. Codes outside the dealer's
    // product lines are skipped silently.
    for (int r = 1; r <= sheet.LastRow(); ++r) {
        const QString code = sheet.Cells(r, 0).AsString().trimmed();
        if (code.isEmpty()) break;
        if (!InProductLines(code, DealerProductLines)) continue;
        const workbook::Cell q = sheet.Cells(r, 1);
        // An empty quantity ends the read and names the row 1-based (r + 1). Rows read before it
        // are still added.
        if (q.IsEmpty()) {
            failure = QStringLiteral("第") + QString::number(r + 1) + QStringLiteral("行，数量不能为空");
            break;
        }
        int sl = 0;
        try {
            // The quantity is truncated toward zero, so 2.7 becomes 2.
            sl = int(q.AsFloat());
        } catch (const workbook::WorkbookError&) {
            sl = 0;  // text that is no number counts as nothing
        }
        // A repeated code adds to its first line. Code A on two rows with 3 and 4 gives one line
        // with 7.
        const int at = int(codes.indexOf(code));
        if (at >= 0) {
            quantities[size_t(at)] += sl;
            continue;
        }
        codes << code;
        quantities.push_back(sl);
    }
    // Loading is raised while lines are appended, which keeps the column-exit lookup off. Names
    // and prices come from the single batch query below instead.
    Loading = true;
    for (int i = 0; i < codes.size(); ++i) {
        tbldtl->Append();
        tbldtl->FieldByName(u"cpbm").SetString(codes[i]);
        tbldtl->FieldByName(u"sl").SetInteger(quantities[size_t(i)]);
        tbldtl->Post();
    }
    Loading = false;
    if (!codes.isEmpty()) {
        rs2->Close();
        rs2->SQL = QStringList{DeviceImportSql(codes, DealerId, DealerProductLines)};
        WebDbTool->OpenSql(*rs2);
        for (rs2->First(); !rs2->Eof(); rs2->Next()) {
            // A code the query does not return keeps only its code and quantity. The save check
            // then reports its empty product name.
            if (!tbldtl->Locate({"cpbm"}, {rs2->FieldByName(u"bm").AsString()})) continue;
            tbldtl->Edit();
            tbldtl->FieldByName(u"cpmc").SetString(rs2->FieldByName(u"mc").AsString());
            for (const char16_t* f : {u"tym", u"dl", u"xl", u"cplb", u"gg", u"bhlb", u"bzyq"})
                if (tbldtl->FindField(f) && rs2->FindField(f)) tbldtl->FieldByName(f).SetString(rs2->FieldByName(f).AsString());
            tbldtl->FieldByName(u"jg").SetValue(rs2->FieldByName(u"jg").AsValue());
            tbldtl->FieldByName(u"ssjg").SetValue(rs2->FieldByName(u"ssjg").AsValue());
            tbldtl->Post();
        }
        tbldtl->First();
    }
    if (!failure.isEmpty()) ShowError(failure);
}

bool TfrmDdEdit_qx::CheckVoucher() {
    // Every failure is appended to t, separated by "\r", and shown in one warning, so the user
    // sees all problems at once.
    const QString cr = QStringLiteral("\r");
    RefreshServerTime();
    // The line being edited is posted first so the checks see its values. If it cannot be posted,
    // the check stops there.
    if (!PostPendingLine()) return false;
    QString t;
    const bool noLines = tbldtl->IsEmpty();
    if (edtWk->SID().isEmpty()) t += QStringLiteral("发货仓库不能为空") + cr;
    if (!edtRq->Date().isValid()) t += QStringLiteral("日期不能为空") + cr;
    if (noLines) t += QStringLiteral("产品不能为空");
    if (edtshrxm->text().trimmed().isEmpty()) t += QStringLiteral("收货人姓名不能为空！") + cr;
    if (edtDh->text().trimmed().isEmpty()) t += QStringLiteral("电话不能为空！") + cr;
    if (edtSj->text().trimmed().isEmpty()) t += QStringLiteral("手机不能为空！") + cr;
    if (edtYb->text().trimmed().isEmpty()) t += QStringLiteral("邮编不能为空！") + cr;
    if (edtShdz->text().trimmed().isEmpty()) t += QStringLiteral("收地址不能为空") + cr;
    if (edtddlb->currentIndex() < 0) t += QStringLiteral("请选择订单类别！") + cr;
    if (noLines) t += QStringLiteral("采购产品不能为空");
    // The order-block checks are skipped only for an out-warehouse user whose parent dealer is
    // "0".
    if (!(IsOutWarehouse && ParentDealerId == QLatin1String("0"))) {
        OrderBlockInput in{DealerId, DealerType, JxsShqrts, JxsShqrKssj, ServerTime, ZzzlKsxzsj};
        data::Query q;
        t += RunOrderBlockChecks(*WebDbTool, q, in, true);
    }
    // When editing, the stored header is read again, so a discount request (yhbz) or acceptance
    // (ddzt) made since the load still blocks the save.
    if (Mode == 1) {
        rs->Close();
        rs->SQL = QStringList{QStringLiteral("select * from dd where id=") + QuotedStr(VoucherId)};
        WebDbTool->OpenSql(*rs);
        if (!rs->IsEmpty() && rs->FieldByName(u"yhbz").AsInteger() > 0) t += QStringLiteral("该订单已经申请优惠，不能修改") + cr;
        if (!rs->IsEmpty() && rs->FieldByName(u"ddzt").AsInteger() > 0) t += QStringLiteral("该订单已经受理,不能修改") + cr;
    }
    QStringList codes;
    int n = 0;
    // Each line needs a code and a name and a quantity from 1 to 10. On side 2 it also needs a
    // non-zero price. The codes are collected for one server check.
    for (tbldtl->First(); !tbldtl->Eof(); tbldtl->Next()) {
        const QString no = QStringLiteral("第") + QString::number(++n);
        const int sl = tbldtl->FieldByName(u"sl").AsInteger();
        if (tbldtl->FieldByName(u"cpbm").AsString().isEmpty() || tbldtl->FieldByName(u"cpmc").AsString().isEmpty())
            t += no + QStringLiteral("行，产品销售不能为空");
        if (sl > 10) t += no + QStringLiteral("行，订购数量不能>10");
        if (Lx == 2 && tbldtl->FieldByName(u"ssjg").AsFloat() == 0) t += no + QStringLiteral("行，实际价格不能为0");
        if (sl < 1) t += no + QStringLiteral("行，数量不能<=0");
        codes << tbldtl->FieldByName(u"cpbm").AsString();
    }
    int wrongRow = 0;
    if (!codes.isEmpty()) {
        SharedQuery->Close();
        SharedQuery->SQL = QStringList{DeviceCodeCheckSql(codes)};
        WebDbTool->OpenSql(*SharedQuery);
        int i = 0;
        // Each result row whose first column is 0 is reported by its 1-based position, and the
        // grid moves to the first such row.
        for (SharedQuery->First(); !SharedQuery->Eof(); SharedQuery->Next())
            if (++i, SharedQuery->Fields(0).AsInteger() == 0) {
                t += QStringLiteral("第") + QString::number(i) + QStringLiteral("行，产品编码不正确！") + cr;
                if (!wrongRow) wrongRow = i;
            }
    }
    if (wrongRow) tbldtl->SetRecNo(wrongRow);
    if (t.isEmpty()) return true;
    ShowWarning(t);
    return false;
}

bool TfrmDdEdit_qx::btnSaveClick() {
    // Refuses in view mode, after removeSave, or while a save is already running, because the
    // button is disabled for the check.
    if (saveRemoved_ || !btnSave->isEnabled() || Mode == 2) return false;
    // The button is disabled during the check to stop a second click. It is re-enabled whether the
    // check returns or throws, and the exception is passed on.
    btnSave->setEnabled(false);
    bool checked = false;
    try {
        checked = CheckVoucher();
    } catch (...) {
        btnSave->setEnabled(true);
        throw;
    }
    btnSave->setEnabled(true);
    if (!checked) return false;
    DeviceOrderHead h;
    h.OperatorId = OperatorId;
    h.DealerId = DealerId;
    h.SupplierId = edtWk->SID();
    h.Shrxm = edtshrxm->text();
    h.Shrdh = edtDh->text();
    h.Shrsj = edtSj->text();
    h.Shyb = edtYb->text();
    h.Shdz = edtShdz->text();
    h.Bz = edtBZ->text();
    h.Ddlb = edtddlb->currentIndex();
    const std::vector<DeviceOrderLine> lines = OrderLinesOf(*tbldtl);
    const bool edit = Mode == 1;
    // SaveDocument draws an id and number using the supplier's numbering rule, then asks the
    // lambda for the statements. These are the new-order or edited-order SQL (the latter told
    // whether this is side 1), a system-log entry naming the drawn number, and the tail
    // statements.
    const bool saved = SaveDocument(edit, DeviceOrderNumberRule(h.SupplierId), [&](const DrawnNumber& d) {
        h.Id = d.Id;
        h.Number = d.Number;
        data::Query q;
        q.SQL = edit ? EditedDeviceOrderSql(h, lines, Lx == 1) : NewDeviceOrderSql(h, lines);
        AddSysLog(q, edit ? QStringLiteral("修改订单") : QStringLiteral("新增订单"), h.Id, h.Number, QStringLiteral("dd"));
        q.SQL << DeviceOrderTailSql(h);
        return q.SQL;
    });
    // When an edit is refused, the lock is read again so that an accepted order gets its own
    // message.
    if (!saved) {
        if (edit) {
            // The batch's guard refused: say why, as the list would have.
            rs->Close();
            rs->SQL = QStringList{DeviceOrderLockedSql(VoucherId)};
            WebDbTool->OpenSql(*rs);
            if (rs->FieldByName(u"c").AsInteger() > 0) ShowWarning(QStringLiteral("该订单已经受理,不能修改"));
        }
        return false;
    }
    ShowInfo(QStringLiteral("保存成功"));
    // A successful save clears the form and starts a new order: Mode 0, no id, header defaults
    // restored.
    ClearVoucher();
    Mode = 0;
    VoucherId.clear();
    presetHeader();
    return true;
}

void TfrmDdEdit_qx::btnPrintClick(bool Preview) {
    // Printing needs an order that exists: a new, unsaved form only warns.
    if (Mode == 0 && VoucherId.isEmpty()) return ShowWarning(QStringLiteral("先保存再打印"));
    const QString cr = QStringLiteral("\r");
    // The print header separates lines with "\r": date and number, customer, receiver contacts,
    // address, remark.
    const QString text = QStringLiteral("订单日期:") + edtRq->Date().toString(QStringLiteral("yyyy-MM-dd")) +
                         QStringLiteral("        订单号：") + edtBm->text() + cr + QStringLiteral("客户：") + edtKh->text() + cr +
                         QStringLiteral("收货人:") + edtshrxm->text() + QStringLiteral("        电话:") + edtDh->text() +
                         QStringLiteral("        手机：") + edtSj->text() + QStringLiteral("        邮编:") + edtYb->text() + cr +
                         QStringLiteral("收货地址:") + edtShdz->text() + cr + QStringLiteral("备注:") + edtBZ->text();
    PrintGridSigned(grdmx, lblTitle->text(), text, Preview, 10);
}

void TfrmDdEdit_qx::btnExportExcelClick() {
    // FileDialogs().SaveFile may be unset, which counts as a cancel, like an empty path. The
    // default file name is the order number plus ".xlsx".
    const QString path = FileDialogs().SaveFile ? FileDialogs().SaveFile(edtBm->text() + QStringLiteral(".xlsx"),
                                                                         QStringLiteral("EXCEL文件|*.xlsx"))
                                                : QString();
    if (path.isEmpty()) return;
    ExportTo(path);
}

// Layout: row 0 has the date in column 0 and the number in column 3. Row 1 has the titles of the
// visible columns in view order plus 金额 after them. Data starts at row 2, and a footer row follows
// the last record.
void TfrmDdEdit_qx::ExportTo(const QString& Path) {
    if (!PostPendingLine()) return;
    workbook::XlsxWriter w(Path);
    std::vector<int> visible;
    const auto cols = grdmx->ColumnsInViewOrder();
    for (int i = 0; i < int(cols.size()); ++i)
        if (cols[size_t(i)].Visible) visible.push_back(i);
    const int amountCol = int(visible.size());
    // Title row, then one row per record, then the footer row. With three records, lastRow is 5,
    // data fills rows 2 to 4 and the footer is row 5.
    const int lastRow = 1 + tbldtl->RecordCount() + 1;
    w.setBorderArea(1, 0, lastRow, amountCol);
    w.writeText(0, 0, QStringLiteral("订单日期:") + edtRq->Date().toString(QStringLiteral("yyyy-MM-dd")));
    w.writeText(0, 3, QStringLiteral("订单号:") + edtBm->text());
    for (int c = 0; c < amountCol; ++c) w.writeText(1, c, cols[size_t(visible[size_t(c)])].Title);
    w.writeText(1, amountCol, QStringLiteral("金额"));
    int r = 2;
    double total = 0;
    for (tbldtl->First(); !tbldtl->Eof(); tbldtl->Next(), ++r) {
        for (int c = 0; c < amountCol; ++c) {
            const std::optional<data::Field> f = tbldtl->FindField(cols[size_t(visible[size_t(c)])].FieldName);
            // Null fields, missing fields and types other than the four handled here leave their
            // cells blank.
            if (!f || f->IsNull()) continue;
            switch (f->Def().type) {
            case data::FieldType::String: w.writeText(r, c, f->AsString()); break;
            case data::FieldType::DateTime: w.writeDate(r, c, f->AsDateTime()); break;
            case data::FieldType::Integer: w.writeNumber(r, c, f->AsInteger()); break;
            case data::FieldType::Float: w.writeNumber(r, c, f->AsFloat()); break;
            default: break;
            }
        }
        // Each amount is sl*ssjg rounded to 2 places and written as text with two decimals. The
        // footer total sums the rounded amounts: quantity 3 at 1.005 gives 3.015, which is rounded
        // before being added.
        const double amount = RoundMoney(tbldtl->FieldByName(u"sl").AsFloat() * tbldtl->FieldByName(u"ssjg").AsFloat(), 2);
        total += amount;
        w.writeText(r, amountCol, QString::number(amount, 'f', 2));
    }
    for (int c = 0; c < amountCol; ++c) {
        const ui::GridColumn& col = cols[size_t(visible[size_t(c)])];
        const int at = grdmx->ColumnOfField(col.FieldName);
        // A footer cell takes the column's static text if it has one, otherwise the grid's
        // computed footer for that field. Empty footers are left blank.
        const QString text = col.Footer.ValueType == ui::FooterKind::StaticText ? col.Footer.Value
                             : at >= 0                                        ? grdmx->FooterText(at)
                                                                              : QString();
        if (!text.isEmpty()) w.writeText(r, c, text);
    }
    w.writeText(r, amountCol, QString::number(RoundMoney(total, 2), 'f', 2));
    for (int c = 0; c <= amountCol; ++c) w.fitColumn(c);
    w.close();
}


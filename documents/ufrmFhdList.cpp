/*
 * Lists shipments filtered by date, customer, sales confirmation with its date range, and receipt
 * confirmation, and shows the selected shipment's lines in a second grid backed by rsMx. QueryData
 * reloads the list and then the lines of the current row, and grid clicks reload only rsMx. Edit
 * and delete first fill rs through lockReasons and read the shipment's fields from rs afterwards.
 * Return, confirm, reverse and their undos go through FhdFollowUps with the current id. A one-shot
 * timer shows a month-end reminder 3 seconds after the list is built.
 */
#include "documents/ufrmFhdList.h"

#include "app/session/Session.h"
#include "common/Settings.h"
#include "common/uColumnDict.h"
#include "common/uGridPrint.h"
#include "common/upublic.h"
#include "controls/RzBtnEdt.h"
#include "documents/FhdListSql.h"
#include "forms/base/uBaseForms.h"
#include "forms/base/uFrameRegistry.h"
#include "forms/base/ufrmSelectBaseCode.h"
#include "forms/main/uCatalog.h"
#include "server/uWebDbTool.h"

#include <QContextMenuEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLayout>
#include <QMenu>

namespace {

// The editor form opened for new and existing shipments.
const QString kGoodsOutEditor = QStringLiteral("TfrmFhdEdit");

// Items and values are paired by index, so values needs at least as many entries as items.
QComboBox* Combo(QWidget* parent, const char* name, const QStringList& items, const QStringList& values) {
    auto* c = new QComboBox(parent);
    c->setObjectName(QLatin1String(name));
    for (int i = 0; i < items.size(); ++i) c->addItem(items[i], values[i]);
    return c;
}

// Shows the column's own menu on a right click in the number columns that have one.
class ColumnMenus : public QObject {
public:
    ColumnMenus(ui::DBGrid* Grid, std::map<QString, QMenu*> Menus) : QObject(Grid), grid_(Grid), menus_(std::move(Menus)) {}
    // A click outside a cell or past the column list falls through to the normal popup. For a
    // column whose lower-cased field name has a menu, the clicked cell becomes current first so
    // the menu acts on that row, and the event is consumed.
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() != QEvent::ContextMenu) return false;
        auto* ce = static_cast<QContextMenuEvent*>(e);
        const QModelIndex at = grid_->indexAt(ce->pos());
        if (!at.isValid() || size_t(at.column()) >= grid_->Columns().size()) return false;
        const auto m = menus_.find(grid_->Columns()[size_t(at.column())].FieldName.toLower());
        if (m == menus_.end()) return false;
        grid_->setCurrentIndex(at);
        m->second->exec(ce->globalPos());
        return true;
    }

private:
    ui::DBGrid* grid_;
    std::map<QString, QMenu*> menus_;
};

}  // namespace

TfrmFhdList::TfrmFhdList(QWidget* owner) : TfrmBaseList(owner), rsMx(new data::Query(this)) {
    DictKey = QStringLiteral("FHD_LIST");
    lblTitle->setText(QStringLiteral("发货单管理"));
    // Each filter widget is inserted before the trailing stretch; at++ keeps each new widget after
    // the previous one.
    int at = FilterLayout->count() - 1;  // before the stretch
    auto put = [&](QWidget* w) { FilterLayout->insertWidget(at++, w); };
    put(new QLabel(QStringLiteral("客户"), Panel1));
    edtKh = new TRzButtonEdit(Panel1);
    edtKh->setObjectName(QStringLiteral("edtKh"));
    put(edtKh);
    put(new QLabel(QStringLiteral("确认销售"), Panel1));
    // Here "全部" maps to the value "全部", while the receipt filter below maps it to "9".
    // FhdListFilter receives these values as they stand.
    edtqrbz = Combo(Panel1, "edtqrbz", {QStringLiteral("全部"), QStringLiteral("未确认"), QStringLiteral("已确认")},
                    {QStringLiteral("全部"), QStringLiteral("0"), QStringLiteral("1")});
    put(edtqrbz);
    put(new QLabel(QStringLiteral("确认时间"), Panel1));
    edtqrsj1 = new TRzDateTimeEdit(Panel1);
    edtqrsj1->setObjectName(QStringLiteral("edtqrsj1"));
    put(edtqrsj1);
    put(new QLabel(QStringLiteral("至"), Panel1));
    edtqrsj2 = new TRzDateTimeEdit(Panel1);
    edtqrsj2->setObjectName(QStringLiteral("edtqrsj2"));
    put(edtqrsj2);
    put(new QLabel(QStringLiteral("客户收到确认"), Panel1));
    edtshqrbz = Combo(Panel1, "edtshqrbz", {QStringLiteral("全部"), QStringLiteral("未确认"), QStringLiteral("已确认")},
                      {QStringLiteral("9"), QStringLiteral("0"), QStringLiteral("1")});
    put(edtshqrbz);

    btnFk = addButton(QStringLiteral("返库"));
    BtnUndo = addButton(QStringLiteral("撤消返库"));
    btnxsqr = addButton(QStringLiteral("确认"));
    btnqxxsqr = addButton(QStringLiteral("撤消确认"));
    btnCh = addButton(QStringLiteral("冲红"));
    btnCxch = addButton(QStringLiteral("撤消冲红"));
    btnSh = addButton(QStringLiteral("审核"));
    btnQxsh = addButton(QStringLiteral("取消审核"));
    Button1 = addButton(QStringLiteral("预览单据"));
    Button2 = addButton(QStringLiteral("打印单据"));

    grdmx = new ui::DBGrid(this);
    grdmx->setObjectName(QStringLiteral("grdmx"));
    grdmx->SetReadOnly(true);
    grdmx->SetDataSet(rsMx);
    grdmx->SetPopupMenu(new QMenu(this));
    layout()->addWidget(grdmx);

    Pm_xsd = new QMenu(this);
    connect(Pm_xsd->addAction(QStringLiteral("查看销售单")), &QAction::triggered, this, [this] { Guarded([this] { N2Click(); }); });
    Pm_fkd = new QMenu(this);
    connect(Pm_fkd->addAction(QStringLiteral("查看返库单")), &QAction::triggered, this,
            [this] { Guarded([this] { MenuItem1Click(); }); });
    // Installed on the viewport, where the grid's context-menu events arrive.
    grd->viewport()->installEventFilter(
        new ColumnMenus(grd, {{QStringLiteral("xsdbm"), Pm_xsd}, {QStringLiteral("fkdbm"), Pm_fkd}}));

    // Rows whose hzbz is 1 are drawn in red. A result without that column stays black.
    grd->SetRowColours([this](int row) {
        ui::RowColours c;
        const int f = rsData->FieldIndex(u"hzbz");
        c.Text = f >= 0 && data::valueToInt(rsData->ValueAt(row, f)) == 1 ? QColor(Qt::red) : QColor(Qt::black);
        return c;
    });

    // Every button handler runs inside Guarded. The member pointer is captured by value, so each
    // connection keeps its own handler.
    auto bind = [this](QToolButton* b, void (TfrmFhdList::*handler)()) {
        connect(b, &QToolButton::clicked, this, [this, handler] { Guarded([&] { (this->*handler)(); }); });
    };
    bind(btnNew, &TfrmFhdList::btnNewClick);
    bind(btnEdit, &TfrmFhdList::btnEditClick);
    bind(btnDel, &TfrmFhdList::btnDelClick);
    bind(btnFk, &TfrmFhdList::btnFkClick);
    bind(BtnUndo, &TfrmFhdList::BtnUndoClick);
    bind(btnxsqr, &TfrmFhdList::btnxsqrClick);
    bind(btnqxxsqr, &TfrmFhdList::btnqxxsqrClick);
    bind(btnCh, &TfrmFhdList::btnChClick);
    bind(btnCxch, &TfrmFhdList::btnCxchClick);
    bind(Button1, &TfrmFhdList::Button1Click);
    bind(Button2, &TfrmFhdList::Button2Click);
    connect(edtKh, &TRzButtonEdit::ButtonClick, this, [this] { Guarded([this] { edtKhButtonClick(); }); });
    connect(grd, &QAbstractItemView::clicked, this, [this] { Guarded([this] { grdCellClick(); }); });

    // Single-shot: fires once, 3000 ms after construction.
    ReminderTimer = new QTimer(this);
    ReminderTimer->setSingleShot(true);
    ReminderTimer->setInterval(3000);
    connect(ReminderTimer, &QTimer::timeout, this, [this] { Guarded([this] { ReminderTimerTimer(); }); });
    ReminderTimer->start();
}

void TfrmFhdList::InitFrame() {
    TfrmBaseList::InitFrame();
    SetupGridColumns(QStringLiteral("FHDMX_CX"), *grdmx, grdmx->PopupMenu());
    // Approval stays without action: only shown to the head office's administrators.
    const bool approval = DealerId == QLatin1String("1") && IsAdmin;
    btnSh->setVisible(approval);
    btnQxsh->setVisible(approval);
    // The title prefix depends on whether this is an outside warehouse and on the parent dealer.
    lblTitle->setText(ShipmentPageTitle(IsOutWarehouse, ParentDealerId) + QStringLiteral("管理"));
}

void TfrmFhdList::QueryData() {
    FhdListFilter f;
    f.DealerId = DealerId;
    f.From = edtRq1->Date();
    f.To = edtRq2->Date();
    // The customer filter applies only while the field shows text, so clearing the text drops it
    // even if an id is still stored.
    f.CustomerId = edtKh->text().isEmpty() ? QString() : edtKh->SID();
    f.ReceiptConfirmation = edtshqrbz->currentData().toString();
    f.OutWarehouse = IsOutWarehouse;
    f.SalesConfirmation = edtqrbz->currentData().toString();
    f.ConfirmedFrom = edtqrsj1->Date();
    f.ConfirmedTo = edtqrsj2->Date();
    // The lines are closed before the list reopens, then grdCellClick loads the current row's
    // lines. If the list is empty, rsMx stays closed.
    rsMx->Close();
    rsData->Close();
    rsData->SQL = QStringList{FhdListSql(f)};
    WebDbTool->OpenSql(*rsData);
    grdCellClick();  // the lines of the row the grid starts on
}

// False for a closed or empty list and for a row without an id, so callers quietly do nothing in
// those cases.
bool TfrmFhdList::currentId(QString& Id) const {
    if (!rsData->Active() || rsData->IsEmpty()) return false;
    Id = rsData->FieldByName(u"id").AsString();
    return !Id.isEmpty();
}

void TfrmFhdList::grdCellClick() {
    QString id;
    if (!currentId(id)) return;
    rsMx->Close();
    rsMx->SQL = QStringList{FhdListLinesSql(id)};
    WebDbTool->OpenSql(*rsMx);
}

void TfrmFhdList::edtKhButtonClick() { PickDealerInto(*edtKh); }

// Opens the lock query into rs; results 2 and 3 are read into separate queries as counts of
// received lines and of reversals, so rs keeps the header. Callers then read rs, and an empty rs
// means the shipment no longer exists.
QString TfrmFhdList::lockReasons(const QString& Id, FhdLockAction Action) {
    rs->Close();
    rs->SQL = FhdLockReadSql(Id);
    WebDbTool->OpenSql(*rs);
    data::Query received, red;
    WebDbTool->SelectResult(2, received);
    WebDbTool->SelectResult(3, red);
    RefreshServerTime();
    auto count = [](data::Query& q) { return q.IsEmpty() ? 0 : q.Fields(0).AsInteger(); };
    return FhdLockReasons(FhdStateOf(*rs), count(received), count(red), CurrentFhdLogin(), Action);
}

// Reloads after the editor returns, so a new shipment appears.
void TfrmFhdList::btnNewClick() {
    OpenDocumentEditor(kGoodsOutEditor, 1, 0, QString());
    QueryData();
}

void TfrmFhdList::btnEditClick() {
    QString id;
    if (!currentId(id)) return;
    const QString reasons = lockReasons(id, FhdLockAction::Edit);
    // A vanished shipment only refreshes the list. If lock reasons exist, they are shown and the
    // editor opens in mode 2 instead of 1.
    if (rs->IsEmpty()) return QueryData();
    if (!reasons.isEmpty()) ShowWarning(reasons);
    OpenDocumentEditor(kGoodsOutEditor, rs->FieldByName(u"lx").AsInteger(), reasons.isEmpty() ? 1 : 2, id);
    QueryData();
}

void TfrmFhdList::btnDelClick() {
    QString id;
    if (!currentId(id)) return;
    // The toolbar is off during the delete, and the guard re-enables it on every return path.
    RzToolbar1->setEnabled(false);
    struct Enable {
        QWidget* w;
        ~Enable() { w->setEnabled(true); }
    } enable{RzToolbar1};
    const QString reasons = lockReasons(id, FhdLockAction::Delete);
    if (rs->IsEmpty()) return QueryData();
    // Any lock reason stops the delete before the user is asked.
    if (!reasons.isEmpty()) return ShowError(reasons);
    if (!AskYesNo(QStringLiteral("确认要删除该单据吗？"))) return;
    // The linked order id goes into the delete SQL together with the shipment id.
    const QString number = rs->FieldByName(u"bm").AsString(), order = rs->FieldByName(u"ddid").AsString();
    data::Query batch;
    batch.SQL = FhdListDeleteSql(id, order);
    AddSysLog(batch, QStringLiteral("删除发货单"), id, number, QStringLiteral("fhd"));
    AddStockRequest(batch, DealerId);
    WebDbTool->ExecSql(batch);
    btnQry->click();
}

// Calls the chosen FhdFollowUps operation on the current id, giving it the toolbar, a requery
// callback and the customer name.
void TfrmFhdList::followUp(void (FhdFollowUps::*Operation)(const QString&)) {
    QString id;
    if (!currentId(id)) return;
    FhdFollowUps f;
    f.Toolbar = RzToolbar1;
    f.Requery = [this] { QueryData(); };
    f.CounterName = rsData->FieldByName(u"khmc").AsString();
    (f.*Operation)(id);
}

void TfrmFhdList::btnFkClick() { followUp(&FhdFollowUps::Return); }
void TfrmFhdList::BtnUndoClick() { followUp(&FhdFollowUps::UndoReturn); }
void TfrmFhdList::btnxsqrClick() { followUp(&FhdFollowUps::Confirm); }
void TfrmFhdList::btnqxxsqrClick() { followUp(&FhdFollowUps::UndoConfirm); }
void TfrmFhdList::btnChClick() { followUp(&FhdFollowUps::Reverse); }
void TfrmFhdList::btnCxchClick() { followUp(&FhdFollowUps::UndoReverse); }

// Opens the linked sales document in mode 2 with the shipment's lx; nothing happens when none is
// linked.
void TfrmFhdList::N2Click() {
    QString id;
    if (!currentId(id)) return;
    const QString xsdid = rsData->FieldByName(u"xsdid").AsString();
    if (!xsdid.isEmpty()) OpenDocumentEditor(QStringLiteral("TfrmXsdEdit"), rsData->FieldByName(u"lx").AsInteger(), 2, xsdid);
}

void TfrmFhdList::MenuItem1Click() {
    QString id;
    if (!currentId(id)) return;
    // The return document opens with the shipment's lx plus one, so lx 1 opens the return editor
    // with 2.
    const QString fkdid = rsData->FieldByName(u"fkdid").AsString();
    if (!fkdid.isEmpty())
        OpenDocumentEditor(QStringLiteral("TfrmShdEdit"), rsData->FieldByName(u"lx").AsInteger() + 1, 2, fkdid);
}

void TfrmFhdList::print(bool Preview) {
    QString id;
    if (!currentId(id)) return;
    // Reloads the lines of the current row first, so the printed notice matches the selected
    // shipment.
    grdCellClick();
    SendReport(PrepareFhdNotice(*rsData, *rsMx, Settings().MakerName), Preview, window());
}

void TfrmFhdList::Button1Click() { print(true); }
void TfrmFhdList::Button2Click() { print(false); }

void TfrmFhdList::ReminderTimerTimer() {
    ReminderTimer->stop();
    RefreshServerTime();
    const int day = ServerTime.date().day();
    // Shown only for outside-warehouse lists whose parent dealer is "0", and only on days 1, 2 and
    // 4 of the server's month.
    if (IsOutWarehouse && ParentDealerId == QLatin1String("0") && (day == 1 || day == 2 || day == 4))
        ShowInfo(QStringLiteral("请完成上月最后两天的销售确认单的确认，") + QStringLiteral("\r\n") + QStringLiteral("如已经完成请忽略。"));
}

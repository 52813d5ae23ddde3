// The cart page.
#include "documents/ufrmGwc.h"

#include "app/session/Session.h"
#include "common/SqlText.h"
#include "common/uColumnDict.h"
#include "common/upublic.h"
#include "documents/OrderSql.h"
#include "documents/ufrmShrxx.h"
#include "forms/base/uBaseForms.h"
#include "forms/base/uDocNumber.h"
#include "forms/base/ufrmBaseVouch.h"
#include "forms/main/ufrmMain.h"
#include "server/uWebDbTool.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

// The default shows the dialog modally and returns its result. Button3Click goes on only when that
// result equals QDialog::Accepted, so swapping this function lets the submission run without a
// user.
std::function<int(TfrmShrxx&)> TfrmGwc::SubmitDialog = [](TfrmShrxx& d) { return d.ShowModal(); };

// The bdzksl and bdztsl columns are shown only when IsOutWarehouse is set and ParentDealerId is
// "0". Each field is switched both in the grid column, when ColumnOfField finds one, and in every
// popup action whose data matches it case-insensitively. ColumnsChanged runs last so the grid
// picks up the changes.
void ShowOrderStockColumns(ui::DBGrid& Grid, QMenu& Menu) {
    const bool local = IsOutWarehouse && ParentDealerId == QLatin1String("0");
    auto show = [&](const QString& field, bool on) {
        const int c = Grid.ColumnOfField(field);
        if (c >= 0) Grid.Columns()[static_cast<size_t>(c)].Visible = on;
        for (QAction* a : Menu.actions())
            if (a->data().toString().compare(field, Qt::CaseInsensitive) == 0) a->setVisible(on);
    };
    show(QStringLiteral("bdzksl"), local);
    show(QStringLiteral("bdztsl"), local);
    show(QStringLiteral("zzksl"), false);
    Grid.ColumnsChanged();
}

TfrmGwc::TfrmGwc(QWidget* owner) : QWidget(owner) {
    auto* root = new QVBoxLayout(this);
    auto* bar = new QHBoxLayout;
    Button1 = new QPushButton(QStringLiteral("继续订购"), this);
    Button2 = new QPushButton(QStringLiteral("刷新"), this);
    Button3 = new QPushButton(QStringLiteral("提交订单"), this);
    Button4 = new QPushButton(QStringLiteral("删除行"), this);
    // The buttons are laid out in a different order from their creation, which puts "提交订单" last on
    // the bar.
    for (QPushButton* b : {Button1, Button2, Button4, Button3}) bar->addWidget(b);
    bar->addStretch();
    root->addLayout(bar);
    auto* notice = new QLabel(QStringLiteral("注：添加同一个产品数量将相加、最后一个产品加入购物车后一个小时并未提交订单的数据后台将自动清空购物车"),
                              this);
    notice->setStyleSheet(QStringLiteral("color: red"));
    root->addWidget(notice);
    tblmain = new data::DataSet(this);
    grd = new ui::DBGrid(this);
    grd->SetFooterVisible(true);
    grd->SetTitleSortMode(ui::TitleSortMode::Memory);
    PopupMenu1 = new QMenu(this);
    grd->SetPopupMenu(PopupMenu1);
    root->addWidget(grd, 1);
    BindTitleClick(*grd);
    connect(Button1, &QPushButton::clicked, this, [this] { Guarded([this] { Button1Click(); }); });
    connect(Button2, &QPushButton::clicked, this, [this] { Guarded([this] { LoadCart(); }); });
    connect(Button3, &QPushButton::clicked, this, [this] { Guarded([this] { Button3Click(); }); });
    connect(Button4, &QPushButton::clicked, this, [this] { Guarded([this] { Button4Click(); }); });
}

// The layout is saved only while the server tool and shared query still exist and the grid has a
// non-empty Hint. Any exception is swallowed so the destructor cannot throw.
TfrmGwc::~TfrmGwc() {
    try {
        if (WebDbTool && SharedQuery && !grd->Hint.isEmpty()) SaveGridLayout(*grd);
    } catch (const std::exception&) {
    }
}

// Call this after construction. The columns must come from the GWC_LIST dictionary before the data
// set is bound and the cart loaded.
void TfrmGwc::initialize() {
    SetupGridFromDict(QStringLiteral("GWC_LIST"), *tblmain, *grd, *PopupMenu1);
    ShowOrderStockColumns(*grd, *PopupMenu1);
    grd->SetDataSet(tblmain);
    LoadCart();
}

// The server's current cart replaces every local row, copied field by field by name, and the
// cursor is left on the first row.
void TfrmGwc::LoadCart() {
    data::Query q;
    q.SQL = QStringList{CartSql(DealerId)};
    WebDbTool->OpenSql(q);
    tblmain->EmptyTable();
    CopyRowsByName(q, *tblmain);
    tblmain->First();
}

void TfrmGwc::Button1Click() {
    if (frmMain) frmMain->Show_Dh_List();
}

// The server row is deleted before the local one, so the grid loses the row only after ExecSql has
// returned.
void TfrmGwc::Button4Click() {
    if (tblmain->IsEmpty()) return;
    data::Query q;
    q.SQL = QStringList{QStringLiteral("delete from gwc where id=") + QuotedStr(tblmain->FieldByName(u"id").AsString())};
    WebDbTool->ExecSql(q);
    tblmain->Delete();
}

void TfrmGwc::Button3Click() {
    // Posting a pending grid edit first makes the loop read the quantity that was just typed.
    if (tblmain->State() == data::DataSetState::Edit || tblmain->State() == data::DataSetState::Insert) tblmain->Post();
    if (tblmain->IsEmpty()) return ShowWarning(QStringLiteral("请先选购产品"));
    std::vector<CartOrderLine> lines;
    int n = 0;
    // Rows are checked in order, with n as the 1-based row number in each message, and the first
    // refusal stops the submit before anything is sent. For example, quantities 5 and 0 stop at
    // "第2行，订购数量不能=0".
    for (tblmain->First(); !tblmain->Eof(); tblmain->Next()) {
        ++n;
        const int sl = tblmain->FieldByName(u"dgsl").AsInteger();
        if (sl == 0) return ShowWarning(QStringLiteral("第") + QString::number(n) + QStringLiteral("行，订购数量不能=0"));
        // The editor refuses these too: a negative quantity, a product without a price class.
        if (sl < 0) return ShowWarning(QStringLiteral("第") + QString::number(n) + QStringLiteral("行，订购数量不能小于0"));
        // PackingRuleRefusal returns an empty text when the quantity suits the row's bzyq rule.
        const QString packing = PackingRuleRefusal(n, tblmain->FieldByName(u"bzyq").AsString(), sl);
        if (!packing.isEmpty()) return ShowWarning(packing);
        lines.push_back({tblmain->FieldByName(u"bm").AsString(), tblmain->FieldByName(u"mc").AsString(),
                         tblmain->FieldByName(u"gg").AsString(), tblmain->FieldByName(u"jg").AsFloat(), sl,
                         tblmain->FieldByName(u"qhsl").AsInteger()});
    }
    // One OpenSql runs three statements. q shows the first, the count of cart products with no
    // cpabc row. SelectResult(2) reads a new id from the did sequence, and SelectResult(3) reads
    // the cart total. That total comes from the server's gwc rows, with a missing ssjg counted as
    // 0: rows of 2×10.5 and 3×null give 21.
    data::Query q;
    q.SQL = QStringList{QStringLiteral("select count(*) cnt from gwc where did=") + QuotedStr(DealerId) +
                            QStringLiteral(" and not exists (select 1 from cpabc where cpabc.cpbm=gwc.cpbm)"),
                        QStringLiteral("select did.nextval id from dual "),
                        QStringLiteral("select sum(sl* nvl(ssjg, 0) ) je from gwc where did =") + QuotedStr(DealerId)};
    WebDbTool->OpenSql(q);
    // The sequence value from the second statement has already been drawn, even when the submit is
    // refused here.
    if (q.FieldByName(u"cnt").AsInteger() > 0) return ShowWarning(QStringLiteral("购物车中有产品ABC价格分类没有设置，不能提交订单"));
    data::Query r;
    WebDbTool->SelectResult(2, r);
    const QString orderId = r.FieldByName(u"id").AsString();
    WebDbTool->SelectResult(3, r);
    TfrmShrxx dialog(this);
    dialog.SetAmount(r.FieldByName(u"je").AsFloat());
    if (SubmitDialog(dialog) != QDialog::Accepted) return;

    // The header is filled from the dialog only after it was accepted; the supplier is edtWk's
    // selected id.
    CartOrderHeader h;
    h.OrderId = orderId;
    h.OperatorId = OperatorId;
    h.DealerId = DealerId;
    h.SupplierId = dialog.edtWk->SID();
    h.SupplierIsOutWarehouse = dialog.SupplierIsOutWarehouse;
    h.Shrxm = dialog.edtShrxm->text();
    h.Shrdh = dialog.edtDh->text();
    h.Shrsj = dialog.edtSj->text();
    h.Shyb = dialog.edtYb->text();
    h.Shdz = dialog.edtShdz->text();
    h.Bz = dialog.edtBZ->text();
    h.Ddlb = dialog.OrderCategory();
    data::Query n2;
    DrawnNumber drawn;
    // The number follows the chosen supplier's rule for cart orders. If drawing fails, nothing is
    // sent and the cart stays as it is.
    if (!DrawDocNumber(*WebDbTool, n2, OrderNumberRule(h.SupplierId, OrderForm::Cart), drawn)) return;
    h.OrderNo = drawn.Number;
    data::Query batch;
    // AddCartOrder puts the header and every validated line into a single batch, so one ExecSql
    // sends the whole order.
    AddCartOrder(batch, h, lines);
    // The cart is only cleared in the frame once the server took the order.
    WebDbTool->ExecSql(batch);
    ShowInfo(QStringLiteral("已提交订单"));
    tblmain->EmptyTable();
}

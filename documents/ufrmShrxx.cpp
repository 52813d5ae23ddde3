// The order submission dialog.
#include "documents/ufrmShrxx.h"

#include "app/session/Session.h"
#include "common/Settings.h"
#include "common/SqlText.h"
#include "common/upublic.h"
#include "controls/RzBtnEdt.h"
#include "documents/OrderSql.h"
#include "forms/base/uBaseForms.h"
#include "forms/base/ufrmSelectBaseCode.h"
#include "platform/report/Report.h"
#include "platform/ui/MessageBoxes.h"
#include "server/uWebDbTool.h"

#include <QButtonGroup>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QVBoxLayout>
#include <cmath>

namespace {

// Rounds to cents for the quota comparison. For example, Round2(1000.004) and Round2(1000.001)
// both give 1000.00, so such an amount is not refused.
double Round2(double v) { return std::round(v * 100.0) / 100.0; }

QString Decimal(double v) { return QString::number(v, 'f', 2); }

}  // namespace

TfrmShrxx::TfrmShrxx(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("收货信息"));
    auto* root = new QVBoxLayout(this);
    auto* addresses = new QScrollArea(this);
    rddzBox = new QWidget;
    rddzLayout_ = new QVBoxLayout(rddzBox);
    addresses->setWidget(rddzBox);
    addresses->setWidgetResizable(true);
    addresses->setMinimumHeight(120);
    rddz = new QButtonGroup(this);
    root->addWidget(new QLabel(QStringLiteral("选择收货地址"), this));
    root->addWidget(addresses);
    auto* form = new QFormLayout;
    edtShrxm = new QLineEdit(this);
    edtDh = new QLineEdit(this);
    edtSj = new QLineEdit(this);
    edtYb = new QLineEdit(this);
    edtShdz = new QLineEdit(this);
    form->addRow(QStringLiteral("收货人"), edtShrxm);
    form->addRow(QStringLiteral("电话"), edtDh);
    form->addRow(QStringLiteral("手机"), edtSj);
    form->addRow(QStringLiteral("邮编"), edtYb);
    form->addRow(QStringLiteral("收货地址"), edtShdz);
    auto* categories = new QWidget(this);
    auto* cl = new QHBoxLayout(categories);
    cl->setContentsMargins(0, 0, 0, 0);
    edtddlb = new QButtonGroup(this);
    const QString names[] = {QStringLiteral("普通订单"), QStringLiteral("返利订单"), QStringLiteral("基础库存订单")};
    for (int i = 0; i < 3; ++i) {
        auto* b = new QRadioButton(names[i], categories);
        edtddlb->addButton(b, i);
        cl->addWidget(b);
        // The third category button still exists with id 2, so SetOrderCategory(2) can check it
        // while it stays hidden.
        b->setVisible(i < 2);  // the base-stock category is not offered here
    }
    edtddlb->button(0)->setChecked(true);
    form->addRow(QStringLiteral("订单类别"), categories);
    auto* amount = new QWidget(this);
    auto* al = new QHBoxLayout(amount);
    al->setContentsMargins(0, 0, 0, 0);
    edtHj = new QLineEdit(amount);
    edtHj->setReadOnly(true);
    al->addWidget(edtHj);
    al->addWidget(new QLabel(QStringLiteral("元"), amount));
    form->addRow(QStringLiteral("应付金额"), amount);
    edtBZ = new QLineEdit(this);
    form->addRow(QStringLiteral("备    注"), edtBZ);
    edtWk = new TRzButtonEdit(this);
    edtWk->setReadOnly(true);
    form->addRow(QStringLiteral("发货仓库"), edtWk);
    root->addLayout(form);
    pnlJckcxx = new QWidget(this);
    auto* ql = new QHBoxLayout(pnlJckcxx);
    lblJckced = new QLabel(pnlJckcxx);
    lblJckc = new QLabel(pnlJckcxx);
    lblJckcdd = new QLabel(pnlJckcxx);
    ql->addWidget(lblJckced);
    ql->addWidget(lblJckc);
    ql->addWidget(lblJckcdd);
    // The quota panel stays hidden until edtddlbClick finds category 2.
    pnlJckcxx->setVisible(false);
    root->addWidget(pnlJckcxx);
    auto* buttons = new QHBoxLayout;
    Button3 = new QPushButton(QStringLiteral("删除所选地址"), this);
    Button1 = new QPushButton(QStringLiteral("提交订单"), this);
    Button2 = new QPushButton(QStringLiteral("返回"), this);
    buttons->addWidget(Button3);
    buttons->addStretch();
    buttons->addWidget(Button1);
    buttons->addWidget(Button2);
    root->addLayout(buttons);
    resize(560, 520);

    // The clicked button's id is its record's zero-based position, as assigned in LoadConsignees.
    connect(rddz, &QButtonGroup::idClicked, this, [this](int id) { rddzClick(id); });
    connect(edtddlb, &QButtonGroup::idClicked, this, [this](int) { edtddlbClick(); });
    connect(edtWk, &TRzButtonEdit::ButtonClick, this, [this] { Guarded([this] { edtWkButtonClick(); }); });
    connect(Button1, &QPushButton::clicked, this, [this] { Guarded([this] { Button1Click(); }); });
    connect(Button2, &QPushButton::clicked, this, &QDialog::reject);
    connect(Button3, &QPushButton::clicked, this, [this] { Guarded([this] { Button3Click(); }); });
}

int TfrmShrxx::ShowModal() {
    // Addresses, quota figures and supplier preset are reloaded on every showing, before the modal
    // loop starts.
    FormShow();
    return ::ShowModal(*this);
}

void TfrmShrxx::FormShow() {
    LoadConsignees();
    const OrderSupplierPreset preset = PresetOrderSupplier();
    edtWk->SetSID(preset.Id);
    edtWk->setText(preset.Name);
    // The preset decides the supplier's out-warehouse flag and whether the supplier field can be
    // changed. edtWkButtonClick may overwrite the flag later.
    SupplierIsOutWarehouse = preset.OutWarehouse;
    edtWk->setEnabled(preset.Editable);
}

void TfrmShrxx::LoadConsignees() {
    data::Query rows;
    // Two statements go in one request. Result 1 holds the saved addresses for this dealer, and
    // result 2 holds the base-stock amount already used.
    rows.SQL = QStringList{QStringLiteral("select * from shrxx where did=") + QuotedStr(DealerId), BaseStockUsedSql(DealerId)};
    WebDbTool->OpenSql(rows);
    data::Query used;
    WebDbTool->SelectResult(2, used);
    // Old address buttons are removed and deleted first, so reloading after a deletion does not
    // leave stale entries.
    for (QAbstractButton* b : rddz->buttons()) {
        rddz->removeButton(b);
        delete b;
    }
    for (rows.First(); !rows.Eof(); rows.Next()) {
        QStringList parts;
        // The button text joins name, address, phone, mobile and postcode with single spaces.
        // Empty fields still leave their spaces.
        for (const char16_t* f : {u"shrxm", u"shdz", u"dh", u"sj", u"yb"}) parts << rows.FieldByName(f).AsString();
        auto* b = new QRadioButton(parts.join(u' '), rddzBox);
        // Ids run 0, 1, 2 … in record order, so id + 1 is the record number that rddzClick and
        // Button3Click pass to SetRecNo.
        rddz->addButton(b, rddz->buttons().size());
        rddzLayout_->addWidget(b);
    }
    BaseStockUsed = used.FieldByName(u"je").AsFloat();
    // The quota lives in the ERP database; without it only base-stock orders are refused.
    QuotaKnown = ReadBaseStockQuota(EsappDbTool, DealerCode, BaseStockQuota);
    lblJckced->setText(QuotaKnown ? QStringLiteral("基础库存额度:") + Decimal(BaseStockQuota)
                                  : QStringLiteral("基础库存额度:ERP数据库无法连接"));
    lblJckc->setText(QStringLiteral("仓库已用额度:") + Decimal(BaseStockUsed));
    // The remaining figure is quota minus used, computed from whatever BaseStockQuota holds after
    // ReadBaseStockQuota.
    lblJckcdd->setText(QStringLiteral("剩余额度:") + Decimal(BaseStockQuota - BaseStockUsed));
    // rsShrxx is filled last from result 1; rddzClick and Button3Click read from it rather than
    // from rows.
    WebDbTool->SelectResult(1, rsShrxx);
}

void TfrmShrxx::rddzClick(int index) {
    // Ignores ids outside the loaded records. This covers -1 when no button is checked.
    if (rsShrxx.IsEmpty() || index < 0 || index >= rsShrxx.RecordCount()) return;
    rsShrxx.SetRecNo(index + 1);
    edtShrxm->setText(rsShrxx.FieldByName(u"shrxm").AsString());
    edtDh->setText(rsShrxx.FieldByName(u"dh").AsString());
    edtSj->setText(rsShrxx.FieldByName(u"sj").AsString());
    edtYb->setText(rsShrxx.FieldByName(u"yb").AsString());
    edtShdz->setText(rsShrxx.FieldByName(u"shdz").AsString());
}

int TfrmShrxx::OrderCategory() const { return edtddlb->checkedId(); }

void TfrmShrxx::SetOrderCategory(int index) {
    if (QAbstractButton* b = edtddlb->button(index)) b->setChecked(true);
    // Called even when no button has that id, so the quota panel still follows whatever category
    // remains checked.
    edtddlbClick();
}

void TfrmShrxx::SetAmount(double amount) {
    // The unrounded amount is kept for the quota check in Button1Click; edtHj only shows the
    // formatted text.
    amount_ = amount;
    edtHj->setText(report::FormatFloat(QStringLiteral(",0.00;(,0.00)"), amount));
}

void TfrmShrxx::edtddlbClick() { pnlJckcxx->setVisible(OrderCategory() == 2); }

void TfrmShrxx::Button3Click() {
    const int index = rddz->checkedId();
    if (index < 0 || rsShrxx.IsEmpty() || index >= rsShrxx.RecordCount()) return;
    if (!AskYesNo(QStringLiteral("确认删除所选地址信息?"))) return;
    rsShrxx.SetRecNo(index + 1);
    const QString id = rsShrxx.FieldByName(u"id").AsString();
    data::Query q;
    // The did condition limits the delete to this dealer's own addresses.
    q.SQL << QStringLiteral("delete from shrxx where id=") + QuotedStr(id) + QStringLiteral(" and did=") + QuotedStr(DealerId);
    AddSysLog(q, QStringLiteral("删除收货人地址信息"), id, QString(), QStringLiteral("shrxx"));
    WebDbTool->ExecSql(q);
    // Reloading rebuilds the address buttons, so none is checked afterwards while the typed fields
    // keep their text.
    LoadConsignees();
}

void TfrmShrxx::edtWkButtonClick() {
    TfrmSelectBaseCode& p = EnsurePicker(OutsideWarehousePicker);
    p.TableKey = QStringLiteral("DEALER");
    p.ItemCaption = QStringLiteral("外库");
    p.SelectMode = 2;
    p.HeadWarehousesOnly = false;
    if (!p.PickInto(*edtWk)) return;
    // A field the picker's result lacks reads as an empty string, which makes the out-warehouse
    // flag false.
    auto field = [&](QStringView f) { return p.rsData.FindField(f) ? p.rsData.FieldByName(f).AsString() : QString(); };
    SupplierIsOutWarehouse = field(u"did") == QLatin1String("0") && field(u"wkbz") == QLatin1String("1");
}

bool TfrmShrxx::Button1Click() {
    QString t;
    const QString cr = QStringLiteral("\r");
    if (edtWk->SID().isEmpty()) t += QStringLiteral("发货仓库不能为空!") + cr;
    if (edtShrxm->text().trimmed().isEmpty()) t += QStringLiteral("收货人姓名不能为空！") + cr;
    if (edtDh->text().trimmed().isEmpty()) t += QStringLiteral("电话不能为空！") + cr;
    if (edtSj->text().trimmed().isEmpty()) t += QStringLiteral("手机不能为空！") + cr;
    if (edtYb->text().trimmed().isEmpty()) t += QStringLiteral("邮编不能为空！") + cr;
    if (edtShdz->text().trimmed().isEmpty()) t += QStringLiteral("收地址不能为空") + cr;
    const int category = OrderCategory();
    // No category checked gives -1. Unlike the others, this message gets no line break.
    if (category < 0) t += QStringLiteral("请选择订单类别！");
    if (category == 2) {
        if (!QuotaKnown)
            t += QStringLiteral("ERP数据库无法连接，查不到基础库存额度，暂不能提交基础库存订单。") + cr;
        else if (Round2(BaseStockQuota - BaseStockUsed) < Round2(amount_))
            t += QStringLiteral(" 基础库存订单金额 > 剩余额度") + Decimal(BaseStockQuota - BaseStockUsed);
    }
    // Dealers that are out-warehouse and whose ParentDealerId is "0" skip the order block checks
    // entirely.
    if (!(IsOutWarehouse && ParentDealerId == QLatin1String("0"))) {
        OrderBlockInput in{DealerId, DealerType, JxsShqrts, JxsShqrKssj, ServerTime, ZzzlKsxzsj};
        data::Query q;
        t += RunOrderBlockChecks(*WebDbTool, q, in, false);
    }
    // All failures are shown together and the dialog stays open; only a clean pass calls accept.
    if (!t.isEmpty()) {
        ShowWarning(t);
        return false;
    }
    accept();
    return true;
}

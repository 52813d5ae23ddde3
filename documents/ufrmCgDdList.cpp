// The purchase-order list.
#include "documents/ufrmCgDdList.h"

#include "app/session/Session.h"
#include "common/SqlText.h"
#include "common/upublic.h"
#include "documents/OrderSql.h"
#include "forms/base/uBaseForms.h"
#include "forms/base/uFrameRegistry.h"

#include <QHBoxLayout>
#include <QLabel>

TfrmCgDdList::TfrmCgDdList(QWidget* owner) : TfrmBaseList(owner) {
    DictKey = QStringLiteral("CGDD_LIST");
    lblTitle->setText(QStringLiteral("采购订单管理"));
    // The notice goes into the filter bar with stretch 1, so it takes the width the date filters
    // leave. Word wrap lets the long text span several lines.
    auto* notice = new QLabel(
        QStringLiteral("从2022年11月1日开始，请在5日内（发出当天算一日）在本系统对总仓发货及外库调货/销售单据做收货或收到确认，逾期系统将自动签收。"
                       "如不同意自动收货设置，请联系销售经理或者客服经理修改为手动确认，如有正常物流到不了的也请联系，谢谢！"),
        Panel1);
    notice->setWordWrap(true);
    notice->setStyleSheet(QStringLiteral("color: red"));
    FilterLayout->addWidget(notice, 1);
    // Each button runs its handler through the base list's Guarded wrapper.
    connect(btnNew, &QToolButton::clicked, this, [this] { Guarded([this] { btnNewClick(); }); });
    connect(btnEdit, &QToolButton::clicked, this, [this] { Guarded([this] { btnEditClick(); }); });
    connect(btnDel, &QToolButton::clicked, this, [this] { Guarded([this] { btnDelClick(); }); });
}

void TfrmCgDdList::QueryData() {
    rsData->Close();
    rsData->SQL = QStringList{PurchaseOrderListSql(DealerId, edtRq1->Date(), edtRq2->Date())};
    WebDbTool->OpenSql(*rsData);
}

void TfrmCgDdList::btnNewClick() {
    // Mode 0 with an empty id opens a new order. The list is reloaded after the editor call so a
    // new order shows up.
    OpenDocumentEditor(EditorClass, 1, 0, QString());
    QueryData();
}

void TfrmCgDdList::btnEditClick() {
    if (!rsData->Active() || rsData->IsEmpty()) return;
    const QString id = rsData->FieldByName(u"id").AsString();
    // The order is read again from dd rather than taken from the list row, so flags set since the
    // list was loaded are seen.
    rs->Close();
    rs->SQL = QStringList{QStringLiteral("select *  from dd where id=") + QuotedStr(id)};
    WebDbTool->OpenSql(*rs);
    // Mode 1 edits. A requested discount (yhbz>0) or an accepted order (ddzt>0) drops it to mode
    // 2. Both messages can appear, and the editor still opens.
    int mode = 1;
    if (rs->FieldByName(u"yhbz").AsInteger() > 0) {
        ShowError(QStringLiteral("该订单已经申请优惠，不能修改"));
        mode = 2;
    }
    if (rs->FieldByName(u"ddzt").AsInteger() > 0) {
        ShowWarning(QStringLiteral("该订单已经受理,不能修改"));
        mode = 2;
    }
    OpenDocumentEditor(EditorClass, 1, mode, id);
    QueryData();
}

void TfrmCgDdList::btnDelClick() {
    if (!rsData->Active() || rsData->IsEmpty()) return;
    const QString id = rsData->FieldByName(u"id").AsString();
    const QString state = rsData->FieldByName(u"ddztmc").AsString();
    rs->Close();
    rs->SQL = QStringList{QStringLiteral("select *  from dd where id=") + QuotedStr(id)};
    WebDbTool->OpenSql(*rs);
    // An order deleted meanwhile only refreshes the list.
    if (rs->IsEmpty()) return QueryData();
    if (rs->FieldByName(u"ddzt").AsInteger() > 0)
        return ShowWarning(QStringLiteral("该订单已经") + state + QStringLiteral(",不能删除"));
    const bool discount = rs->FieldByName(u"yhbz").AsInteger() > 0;
    // A discount still in progress (yhwcbz 0 or less) refuses the delete. A finished one moves on
    // to the question.
    if (discount && rs->FieldByName(u"yhwcbz").AsInteger() <= 0) return ShowError(QStringLiteral("该订单优惠申请中，不能删除"));
    // A finished discount request is no reason to delete without asking.
    if (!AskYesNo(QStringLiteral("确认要删除该订单吗？"))) return;
    // The number and supplier are taken before rs is closed and reused for the delete batch.
    const QString number = rs->FieldByName(u"bm").AsString();
    const QString supplier = rs->FieldByName(u"sjdid").AsString();
    rs->Close();
    rs->SQL = DeleteOrderSql(id, supplier);
    // The log entry joins the delete batch, so both go out in the one ExecSql.
    AddSysLog(*rs, QStringLiteral("删除采购订单"), id, number, QStringLiteral("dd"));
    WebDbTool->ExecSql(*rs);
    btnQry->click();
}

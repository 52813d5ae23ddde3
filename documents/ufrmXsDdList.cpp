// The incoming-order list.
#include "documents/ufrmXsDdList.h"

#include "app/session/Session.h"
#include "common/SqlText.h"
#include "common/upublic.h"
#include "controls/RzBtnEdt.h"
#include "documents/DdQxSql.h"
#include "documents/ufrmDdEditJg.h"
#include "forms/base/uBaseForms.h"
#include "forms/base/uFrameRegistry.h"
#include "forms/base/ufrmSelectBaseCode.h"
#include "server/uWebDbTool.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>

TfrmXsDdList::TfrmXsDdList(QWidget* owner) : TfrmBaseList(owner) {
    DictKey = QStringLiteral("XSDD_LIST");
    lblTitle->setText(QStringLiteral("销售订单管理"));
    btnNew->setVisible(false);
    btnDel->setVisible(false);
    FilterLayout->addWidget(new QLabel(QStringLiteral("经销商"), Panel1));
    edtKh = new TRzButtonEdit(Panel1);
    edtKh->setObjectName(QStringLiteral("edtKh"));
    FilterLayout->addWidget(edtKh);
    FilterLayout->addWidget(new QLabel(QStringLiteral("类型"), Panel1));
    edtLx = new QComboBox(Panel1);
    edtLx->setObjectName(QStringLiteral("edtLx"));
    // The item data carries the codes 9, 0, 1 and 2. QueryData sends currentData, so 全部 passes 9.
    edtLx->addItem(QStringLiteral("全部"), QStringLiteral("9"));
    edtLx->addItem(QStringLiteral("正常"), QStringLiteral("0"));
    edtLx->addItem(QStringLiteral("优惠-未完成"), QStringLiteral("1"));
    edtLx->addItem(QStringLiteral("优惠-已完成"), QStringLiteral("2"));
    FilterLayout->addWidget(edtLx);
    RzToolButton2 = addButton(QStringLiteral("修改价格"), 2);
    btnOK = addButton(QStringLiteral("接收"));
    btnCancel = addButton(QStringLiteral("取消接收"));
    BtnFinish = addButton(QStringLiteral("设置为优惠订单"));
    RzToolButton1 = addButton(QStringLiteral("设置为优惠完成"));
    RzToolButton3 = addButton(QStringLiteral("优惠完成取消"));
    // Each handler is wrapped in Guarded. The member pointer is captured by value, so the
    // connection keeps a valid copy after the constructor returns.
    auto bind = [this](QToolButton* b, void (TfrmXsDdList::*h)()) {
        connect(b, &QToolButton::clicked, this, [this, h] { Guarded([this, h] { (this->*h)(); }); });
    };
    bind(btnEdit, &TfrmXsDdList::btnEditClick);
    bind(RzToolButton2, &TfrmXsDdList::RzToolButton2Click);
    bind(btnOK, &TfrmXsDdList::btnOKClick);
    bind(btnCancel, &TfrmXsDdList::btnCancelClick);
    bind(BtnFinish, &TfrmXsDdList::BtnFinishClick);
    bind(RzToolButton1, &TfrmXsDdList::RzToolButton1Click);
    bind(RzToolButton3, &TfrmXsDdList::RzToolButton3Click);
    connect(edtKh, &TRzButtonEdit::ButtonClick, this, [this] { Guarded([this] { edtKhButtonClick(); }); });
}

void TfrmXsDdList::QueryData() {
    IncomingOrderFilter f;
    // Besides the control values, the filter carries the page's DealerId and IsBackOffice.
    // edtKh->SID() is passed even when no dealer was picked.
    f.DealerId = DealerId;
    f.BackOffice = IsBackOffice;
    f.Type = edtLx->currentData().toString();
    f.From = edtRq1->Date();
    f.To = edtRq2->Date();
    f.CustomerId = edtKh->SID();
    rsData->Close();
    rsData->SQL = QStringList{IncomingOrderListSql(f)};
    WebDbTool->OpenSql(*rsData);
}

void TfrmXsDdList::edtKhButtonClick() {
    TfrmSelectBaseCode& p = EnsurePicker(DealerPicker);
    // Every picker setting, including HeadWarehousesOnly, is assigned on each click. This way
    // nothing from an earlier use of the object returned by EnsurePicker carries over.
    p.TableKey = QStringLiteral("DEALER");
    p.ItemCaption = QStringLiteral("经销商");
    p.SelectMode = 2;
    p.HeadWarehousesOnly = false;
    p.PickInto(*edtKh);
}

// The grid row supplies only the id. Every later check reads rs, the dd row fetched again here, so
// each decision uses current values. The result is also false when the order no longer exists.
bool TfrmXsDdList::readOrder(QString& Id) {
    if (!rsData->Active() || rsData->IsEmpty()) return false;
    Id = rsData->FieldByName(u"id").AsString();
    rs->Close();
    rs->SQL = QStringList{QStringLiteral("select * from dd where id=") + QuotedStr(Id)};
    WebDbTool->OpenSql(*rs);
    return !rs->IsEmpty();
}

// Counts rows on DhptDbTool's database that have this id and an orderstate above 0. Any positive
// count means the platform has taken the order on.
int TfrmXsDdList::platformState(const QString& Id) {
    data::Query q;
    q.SQL = QStringList{QStringLiteral("select count(*) c from g_ordermain where orderstate>0 and id=") + QuotedStr(Id)};
    DhptDbTool->OpenSql(q);
    return q.FieldByName(u"c").AsInteger();
}

void TfrmXsDdList::btnEditClick() {
    QString id;
    if (!readOrder(id)) return;
    // Orders are only viewed here, whatever their kind and state.
    OpenDocumentEditor(QStringLiteral("TfrmDdEdit"), 2, 2, id);
    QueryData();
}

void TfrmXsDdList::btnOKClick() {
    QString id;
    if (!readOrder(id)) return;
    // A ddzt of 2 or more means the order is already accepted. A discount order (yhbz above 0) can
    // be accepted only after yhwcbz is set.
    if (rs->FieldByName(u"ddzt").AsInteger() >= 2) return ShowWarning(QStringLiteral("已经受理了"));
    if (rs->FieldByName(u"yhbz").AsInteger() > 0 && rs->FieldByName(u"yhwcbz").AsInteger() == 0)
        return ShowWarning(QStringLiteral("优惠订单没有完成，不能接收"));
    if (!AskYesNo(QStringLiteral("确认设为已受理吗？"))) return;
    data::Query q;
    // qrsj takes the database's sysdate, not the client clock. AddSysLog receives this same query
    // before ExecSql runs it.
    q.SQL = QStringList{QStringLiteral("update dd set ddzt = 2, qrsj=sysdate where id=") + QuotedStr(id)};
    AddSysLog(q, QStringLiteral("设置订单状态为已受理"), id, QString(), QStringLiteral("DD"));
    WebDbTool->ExecSql(q);
    QueryData();
}

void TfrmXsDdList::btnCancelClick() {
    QString id;
    if (!readOrder(id)) return;
    const int state = rs->FieldByName(u"ddzt").AsInteger();
    // Only state 2 can be cancelled. State 0 is not accepted yet, and any other value is treated
    // as shipped; for example, ddzt 3 gives 已经发货.
    if (state == 0) return ShowWarning(QStringLiteral("未受理状态，不能取消"));
    if (state != 2) return ShowWarning(QStringLiteral("已经发货，不能取消"));
    if (platformState(id) > 0) return ShowWarning(QStringLiteral("vu已经受理，不能取消"));
    if (!AskYesNo(QStringLiteral("确认设为未受理状态吗？"))) return;
    const QString number = rs->FieldByName(u"bm").AsString();
    data::Query platform;
    // The platform's header and detail copies are deleted on DhptDbTool first. Only after that is
    // dd reset to state 0, with tbbz and qxtbbz cleared.
    platform.SQL = QStringList{QStringLiteral("delete from g_ordermain where id=") + QuotedStr(id),
                               QStringLiteral("delete from g_orderdetail where oid=") + QuotedStr(id)};
    DhptDbTool->ExecSql(platform);
    data::Query q;
    q.SQL = QStringList{QStringLiteral("update dd set ddzt = 0, tbbz=0,  tjsj=sysdate, qxtbbz=0 where id=") + QuotedStr(id)};
    AddSysLog(q, QStringLiteral("取消订单已受理状态"), id, number, QStringLiteral("DD"));
    WebDbTool->ExecSql(q);
    QueryData();
}

void TfrmXsDdList::BtnFinishClick() {
    QString id;
    if (!readOrder(id)) return;
    // Discount marking is refused as soon as the order is accepted at all (ddzt 1 or more) or
    // synchronised (tbbz above 0).
    if (rs->FieldByName(u"ddzt").AsInteger() >= 1) return ShowError(QStringLiteral("已经受理不能设置优惠"));
    if (rs->FieldByName(u"tbbz").AsInteger() > 0) return ShowError(QStringLiteral("已经同步完成不能设置优惠"));
    if (!AskYesNo(QStringLiteral("确认设置为优惠订单？"))) return;
    data::Query q;
    q.SQL = QStringList{QStringLiteral("update dd set yhbz=1 where id=") + QuotedStr(id)};
    AddSysLog(q, QStringLiteral("设置优惠订单"), id, QString(), QStringLiteral("DD"));
    WebDbTool->ExecSql(q);
    ShowInfo(QStringLiteral("设置完成"));
    QueryData();
}

void TfrmXsDdList::RzToolButton1Click() {
    QString id;
    if (!readOrder(id)) return;
    // Finishing needs yhbz to be exactly 1 and yhwcbz still 0. This handler shows a message but
    // does not call QueryData.
    if (rs->FieldByName(u"yhbz").AsInteger() != 1) return ShowError(QStringLiteral("请先设置该发货单为优惠订单"));
    if (rs->FieldByName(u"yhwcbz").AsInteger() > 0) return ShowError(QStringLiteral("已经完成了"));
    if (!AskYesNo(QStringLiteral("确认设置为优惠完成？"))) return;
    data::Query q;
    q.SQL = QStringList{QStringLiteral("update dd set yhwcbz=1 where id=") + QuotedStr(id)};
    AddSysLog(q, QStringLiteral("设置优惠订单完成"), id, QString(), QStringLiteral("DD"));
    WebDbTool->ExecSql(q);
    ShowInfo(QStringLiteral("设置完成"));
}

void TfrmXsDdList::RzToolButton2Click() {
    QString id;
    if (!readOrder(id)) return;
    // The price change is allowed only on an unfinished discount order that is neither accepted
    // nor synchronised. It also requires HasOaApproval to pass for the order number bm.
    if (rs->FieldByName(u"yhbz").AsInteger() != 1) return ShowError(QStringLiteral("请先设置该订单为优惠订单"));
    if (rs->FieldByName(u"yhwcbz").AsInteger() > 0) return ShowError(QStringLiteral("该订单已优惠已经完成，不能修改。"));
    if (rs->FieldByName(u"ddzt").AsInteger() > 0) return ShowError(QStringLiteral("已经受理不能修改"));
    if (rs->FieldByName(u"tbbz").AsInteger() > 0) return ShowError(QStringLiteral("已经同步完成不能修改"));
    const QString number = rs->FieldByName(u"bm").AsString();
    if (!HasOaApproval(number)) return ShowError(QStringLiteral("OA没有完成审批不能修改"));
    TfrmDdEditJg dialog;
    // The dialog receives both the id and the number; its label shows 订单号： followed by the number.
    dialog.OrderId = id;
    dialog.OrderNo = number;
    dialog.lbldjhm->setText(QStringLiteral("订单号：") + number);
    TfrmDdEditJg::Show(dialog);
}

void TfrmXsDdList::RzToolButton3Click() {
    QString id;
    if (!readOrder(id)) return;
    // Undoing the finish requires yhbz to be non-zero, ddzt and tbbz both 0, and no platform
    // progress. yhwcbz itself is not checked, and no confirmation is asked before the update.
    if (rs->FieldByName(u"yhbz").AsInteger() == 0) return ShowError(QStringLiteral("该订单不是优惠订单"));
    if (rs->FieldByName(u"ddzt").AsInteger() > 0 || rs->FieldByName(u"tbbz").AsInteger() > 0)
        return ShowWarning(QStringLiteral("该订单已经接收,不能修改"));
    if (platformState(id) > 0) return ShowWarning(QStringLiteral("vu已经受理，不能取消"));
    data::Query q;
    q.SQL = QStringList{QStringLiteral("update dd set yhwcbz=0 where id=") + QuotedStr(id)};
    AddSysLog(q, QStringLiteral("取消惠订单完成"), id, QString(), QStringLiteral("DD"));
    WebDbTool->ExecSql(q);
    ShowInfo(QStringLiteral("取消成功"));
}

/*
 * Lets an operator change an accepted request's number, document date and acceptance date.
 * Button1Click first checks that all three fields are filled and asks for confirmation. It then
 * rejects an acceptance date earlier than the document date, or either date in a month that is
 * already booked. It also checks that no other request uses the number. Only then does it send the
 * redate statements and a stock rebuild for the company in one batch. RequestId must be set before
 * the button is pressed, and a save does not close the dialog.
 */
#include "documents/ufrmThsqdEdit_slrq.h"

#include "common/upublic.h"
#include "documents/uThsqdRead.h"
#include "forms/base/uVouchGuard.h"
#include "server/uWebDbTool.h"
#include "app/session/Session.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

TfrmThsqdEdit_slrq::TfrmThsqdEdit_slrq(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("修改受理日期"));
    auto* top = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    edtBm = new TRzEdit(this);
    edtRq = new TRzDateTimeEdit(this);
    edtSlsj = new TRzDateTimeEdit(this);
    form->addRow(QStringLiteral("单     号"), edtBm);
    form->addRow(QStringLiteral("单据日期"), edtRq);
    form->addRow(QStringLiteral("受理日期"), edtSlsj);
    top->addLayout(form);
    auto* buttons = new QHBoxLayout;
    Button1 = new QPushButton(QStringLiteral("确定保存"), this);
    Button2 = new QPushButton(QStringLiteral("取消"), this);
    buttons->addStretch();
    buttons->addWidget(Button1);
    buttons->addWidget(Button2);
    top->addLayout(buttons);
    connect(Button1, &QPushButton::clicked, this, [this] { RunHandler([this] { Button1Click(); }); });
    connect(Button2, &QPushButton::clicked, this, &QDialog::reject);
}

void TfrmThsqdEdit_slrq::Button1Click() {
    const QString number = edtBm->text().trimmed();
    const QDate rq = edtRq->Date(), slsj = edtSlsj->Date();
    if (number.isEmpty()) return ShowError(QStringLiteral("单号不能为空"));
    if (!rq.isValid()) return ShowError(QStringLiteral("单据日期不能为空"));
    if (!slsj.isValid()) return ShowError(QStringLiteral("受理日期不能为空"));
    if (!AskYesNo(QStringLiteral("确定要保存吗"))) return;
    // This check runs after the confirmation, so the operator has already answered yes when it
    // fails. Equal dates pass, for example both on the same day.
    if (slsj < rq) return ShowError(QStringLiteral("错误: 单据日期>受理日期!"));
    // The closed months are read once for the request and used for both dates. MonthOpen decides
    // from them whether a date can still be booked.
    const ClosedMonths m = ReadClosedMonths(RequestId);
    if (!MonthOpen(rq, m.Closed, m.Stock)) return ShowError(QStringLiteral("单据日期所属月份已经记账, 请将日期往后调整"));
    if (!MonthOpen(slsj, m.Closed, m.Stock)) return ShowError(QStringLiteral("受理时间所属月份已经记账, 请将日期往后调整"));
    data::Query q;
    q.SQL = QStringList{ThsqdNumberTakenSql(RequestId, number)};
    WebDbTool->OpenSql(q);
    // An empty result or a count of 0 means the number is free. q is then closed and reused for
    // the update batch.
    if (!q.IsEmpty() && q.FieldByName(u"cnt").AsInteger() > 0)
        return ShowError(QStringLiteral("单号") + number + QStringLiteral("已经被其他退货申请单使用"));
    q.Close();
    q.SQL = ThsqdRedateSql(RequestId, number, rq, slsj);
    // The lines' months move, so the company's stock by month is rebuilt.
    AddStockRequest(q, m.CompanyId);
    WebDbTool->ExecSql(q);
    ShowInfo(QStringLiteral("保存成功"));
}

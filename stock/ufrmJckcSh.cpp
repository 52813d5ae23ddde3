/*
 * Builds the dialog in code: the opinion edit, the two choices, and the save and close buttons.
 * Choosing an answer fills the opinion with its caption unless the user typed one. Saving sends
 * the decision with the operator, adds the dealer's stock request on approval, and closes the
 * dialog as accepted.
 */
#include "stock/ufrmJckcSh.h"

#include "app/session/Session.h"
#include "common/upublic.h"
#include "forms/base/uBaseForms.h"
#include "forms/base/uVouchGuard.h"
#include "platform/data/Query.h"
#include "server/uWebDbTool.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

TfrmJckcSh::TfrmJckcSh(QWidget* parent, const ApprovalVoucher& Kind, const QString& Caption) : QDialog(parent), kind_(Kind)
{
    setModal(true);
    setWindowTitle(Caption);
    auto* top = new QVBoxLayout(this);
    auto* row = new QHBoxLayout;
    row->addWidget(new QLabel(QStringLiteral("审核意见"), this));
    edtShyj = new TRzEdit(this);
    edtShyj->setObjectName(QStringLiteral("edtShyj"));
    row->addWidget(edtShyj, 1);
    top->addLayout(row);
    shtg = new QRadioButton(QStringLiteral("审核通过"), this);
    shtg->setObjectName(QStringLiteral("shtg"));
    shbtg = new QRadioButton(QStringLiteral("审核不通过，退回修改"), this);
    shbtg->setObjectName(QStringLiteral("shbtg"));
    auto* choice = new QHBoxLayout;
    choice->addWidget(shtg);
    choice->addWidget(shbtg);
    top->addLayout(choice);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    RzButton1 = new QPushButton(QStringLiteral("保存"), this);
    RzButton2 = new QPushButton(QStringLiteral("关闭"), this);
    buttons->addWidget(RzButton1);
    buttons->addWidget(RzButton2);
    top->addLayout(buttons);
    connect(shtg, &QRadioButton::clicked, this, [this] { RadioClick(shtg, shbtg); });
    connect(shbtg, &QRadioButton::clicked, this, [this] { RadioClick(shbtg, shtg); });
    connect(RzButton1, &QPushButton::clicked, this, [this] { RunHandler([this] { RzButton1Click(); }); });
    connect(RzButton2, &QPushButton::clicked, this, [this] { RzButton2Click(); });
}

void TfrmJckcSh::RadioClick(QRadioButton* Clicked, QRadioButton* Other)
{
    // Acts only when the click left this choice checked.
    if (!Clicked->isChecked()) return;
    const QString opinion = edtShyj->text();
    // A typed opinion stays; the caption of the other choice gives way.
    if (opinion.isEmpty() || opinion == Other->text()) edtShyj->setText(Clicked->text());
}

void TfrmJckcSh::RzButton1Click()
{
    if (!shtg->isChecked() && !shbtg->isChecked()) return ShowWarning(QStringLiteral("请选择审核通过或审核不通过"));
    // Only approval adds the stock request; a rejection sends the decision alone.
    const bool approve = shtg->isChecked();
    data::Query q;
    q.SQL = ApprovalDecisionSql(kind_, VoucherId, approve, edtShyj->text(), OperatorId, OperatorName);
    if (approve) AddStockRequest(q, VoucherDealerId);
    WebDbTool->ExecSql(q);
    ShowInfo(QStringLiteral("审核成功"));
    // Closes as accepted, while the close button rejects.
    accept();
}

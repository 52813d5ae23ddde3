// Date picker.
#include "forms/base/ufrmSelectDate.h"

#include "forms/base/uBaseForms.h"

#include <QCalendarWidget>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

// Null until a caller creates it; nothing here frees it.
TfrmSelectDate* DatePicker = nullptr;

TfrmSelectDate::TfrmSelectDate(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("选择日期"));
    auto* outer = new QVBoxLayout(this);
    cd = new QCalendarWidget(this);
    outer->addWidget(cd, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    btnOk = new QPushButton(QStringLiteral("确定(&O)"), this);
    btnOk->setDefault(true);
    btnCancel = new QPushButton(QStringLiteral("取消(&C)"), this);
    buttons->addWidget(btnOk);
    buttons->addWidget(btnCancel);
    outer->addLayout(buttons);
    connect(btnOk, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    // activated fires on a double click or Enter on a day, closing with Accepted exactly like OK.
    connect(cd, &QCalendarWidget::activated, this, &QDialog::accept);
}

int TfrmSelectDate::ShowModal()
{
    // The global modal runner; the :: qualifier keeps this from calling the member itself.
    return ::ShowModal(*this);
}

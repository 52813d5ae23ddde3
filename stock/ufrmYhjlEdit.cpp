/*
 * Builds the maintenance record dialog: a date, three multi-line memos and a person field in a
 * form, with save and cancel buttons below. The dialog stores nothing itself; the caller reads its
 * editors after it is accepted.
 */
#include "stock/ufrmYhjlEdit.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

TfrmYhjlEdit::TfrmYhjlEdit(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("养护记录"));
    auto* form = new QFormLayout;
    edtsj = new TRzDateTimeEdit(this);
    edtsj->setObjectName(QStringLiteral("edtsj"));
    form->addRow(QStringLiteral("养护时间"), edtsj);
    // Each memo is a plain text editor at least 70 pixels high, added to the form under its
    // caption.
    auto memo = [&](const char* name, const QString& caption) {
        auto* m = new QPlainTextEdit(this);
        // Object names follow the member names, so code that looks editors up by name finds them.
        m->setObjectName(QLatin1String(name));
        m->setMinimumHeight(70);
        form->addRow(caption, m);
        return m;
    };
    edtNr = memo("edtNr", QStringLiteral("养护内容"));
    edtFs = memo("edtFs", QStringLiteral("养护方式"));
    edtJg = memo("edtJg", QStringLiteral("养护结果"));
    edtRy = new TRzEdit(this);
    edtRy->setObjectName(QStringLiteral("edtRy"));
    form->addRow(QStringLiteral("养护人"), edtRy);

    Button1 = new QPushButton(QStringLiteral("保存"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button2 = new QPushButton(QStringLiteral("取消"), this);
    Button2->setObjectName(QStringLiteral("Button2"));
    // Save only accepts and cancel only rejects; the caller acts on the result.
    connect(Button1, &QPushButton::clicked, this, &TfrmYhjlEdit::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TfrmYhjlEdit::Button2Click);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(Button1);
    buttons->addWidget(Button2);
    auto* top = new QVBoxLayout(this);
    top->addLayout(form);
    top->addLayout(buttons);
    // The dialog's initial size is 480 by 420 pixels.
    resize(480, 420);
}

// The add-product dialog of the order editor.
#include "documents/ufrmDd_addcp.h"

#include "documents/ufrmdh.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TfrmDd_addcp::TfrmDd_addcp(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("添加订购产品"));
    auto* root = new QVBoxLayout(this);
    root->addWidget(new QLabel(QStringLiteral("添加产品"), this));
    // Embeds the ordering catalogue with Button2 hidden; the catalogue is initialized before the
    // dialog's buttons are added.
    frmdh1 = new Tfrmdh(this);
    frmdh1->Button2->setVisible(false);
    frmdh1->initialize();
    root->addWidget(frmdh1, 1);
    auto* buttons = new QHBoxLayout;
    btnOk = new QPushButton(QStringLiteral("确定(&O)"), this);
    btnCancel = new QPushButton(QStringLiteral("取消(&C)"), this);
    buttons->addStretch();
    buttons->addWidget(btnOk);
    buttons->addWidget(btnCancel);
    root->addLayout(buttons);
    resize(1100, 640);
    connect(btnOk, &QPushButton::clicked, this, [this] {
        // A quantity still being typed is posted into tblmain before accept, so the editor reading
        // it after OK sees the last edit.
        data::DataSet& t = *frmdh1->tblmain;
        if (t.State() == data::DataSetState::Edit || t.State() == data::DataSetState::Insert) t.Post();
        accept();
    });
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
}

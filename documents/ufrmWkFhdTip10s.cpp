/*
 * Builds the order-mismatch dialog: two read-only grids stacked vertically, each bound to one of
 * the public queries rs1 and rs2, above a row holding the countdown label, the confirm button and
 * a cancel button. The caller fills rs1 and rs2 and then calls ShowModal, which rebinds both grids
 * first.
 */
#include "documents/ufrmWkFhdTip10s.h"

#include "forms/base/uBaseForms.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Wraps a read-only grid over rows in a titled group box and adds the box to top with stretch
// factor 1, so the two lists share the height equally. The grid is returned so ShowModal can
// rebind it later.
ui::DBGrid* ListBox(QVBoxLayout* top, QWidget* parent, const QString& title, data::DataSet* rows) {
    auto* box = new QGroupBox(title, parent);
    auto* lay = new QVBoxLayout(box);
    auto* grid = new ui::DBGrid(box);
    grid->SetDataSet(rows);
    grid->SetReadOnly(true);
    lay->addWidget(grid);
    top->addWidget(box, 1);
    return grid;
}

}  // namespace

TfrmWkFhdTip10s::TfrmWkFhdTip10s(QWidget* parent) : TCountdownTip(parent, 10, QStringLiteral("我已确认无误!")) {
    setWindowTitle(QStringLiteral("发货提示"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    auto* top = new QVBoxLayout(this);
    grd1 = ListBox(top, this, QStringLiteral("该发货单比客户订单多发产品:"), &rs1);
    grd2 = ListBox(top, this, QStringLiteral("该发货单比客户订单少发产品:"), &rs2);
    auto* bottom = new QHBoxLayout;
    btnCancel = new QPushButton(QStringLiteral("录入有误需调整"), this);
    // lblTime and btnOk are not created in this constructor, so the TCountdownTip constructor must
    // already have made them before this layout places them.
    bottom->addWidget(lblTime);
    bottom->addStretch();
    bottom->addWidget(btnOk);
    bottom->addWidget(btnCancel);
    top->addLayout(bottom);
    resize(800, 560);
    // Cancel rejects the dialog, so ShowModal returns Rejected rather than Accepted.
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
}

int TfrmWkFhdTip10s::ShowModal() {
    // Column sets of the two lists follow what the caller loaded.
    grd1->SetDataSet(&rs1);
    grd2->SetDataSet(&rs2);
    return ::ShowModal(*this);
}

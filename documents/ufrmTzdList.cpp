// The shipment notices list and the notice viewer.
#include "documents/ufrmTzdList.h"

#include "app/session/Session.h"
#include "documents/TzdSql.h"
#include "forms/base/uBaseForms.h"
#include "server/uWebDbTool.h"

#include <QBoxLayout>
#include <QLabel>

TfrmTzdList::TfrmTzdList(QWidget* owner) : TfrmBaseList(owner) {
    DictKey = QStringLiteral("TZD_LIST");
    lblTitle->setText(QStringLiteral("发货通知单"));
    btnNew->setVisible(false);
    btnDel->setVisible(false);
    btnEdit->setText(QStringLiteral("查看"));
    connect(btnEdit, &QToolButton::clicked, this, [this] { Guarded([this] { btnEditClick(); }); });
}

void TfrmTzdList::InitFrame() {
    TfrmBaseList::InitFrame();
    // The flag is set after the base InitFrame, so only the next query narrows the dates
    // afterwards.
    narrowToToday_ = true;
}

// The query always runs on the dates as shown. On the first run the narrowing follows the query,
// so that result still covers the earlier range.
void TfrmTzdList::QueryData() {
    rsData->Close();
    rsData->SQL = QStringList{TzdListSql(DealerId, edtRq1->Date(), edtRq2->Date())};
    WebDbTool->OpenSql(*rsData);
    if (!narrowToToday_) return;
    // Only after the first query: the month is listed, the next query covers today.
    narrowToToday_ = false;
    edtRq1->SetDate(ServerTime.date());
    edtRq2->SetDate(ServerTime.date());
}

// Opens the selected notice as a view (mode 2). The row's lx tells TfrmTzdEdit whether to load it
// as a dealer or a hospital notice.
void TfrmTzdList::btnEditClick() {
    if (!rsData->Active() || rsData->IsEmpty()) return;
    TfrmTzdEdit f;
    f.Mode = 2;
    f.VoucherId = rsData->FieldByName(u"id").AsString();
    f.Lx = rsData->FieldByName(u"lx").AsInteger();
    ShowModal(f);
    QueryData();
}

TfrmTzdEdit::TfrmTzdEdit(QWidget* parent) : TfrmBaseVouch(parent) {
    TableName = QStringLiteral("TZD");
    DictKey = QStringLiteral("TZDMX");
    setWindowTitle(QStringLiteral("发货通知单"));
    lblTitle->setText(QStringLiteral("发货通知单"));
    edtKh = new TRzButtonEdit(TabSheet1);
    edtKh->setObjectName(QStringLiteral("edtKh"));
    edtKh->setReadOnly(true);
    // The customer label and edit go right after the number edit, but only when the header uses a
    // box layout. Otherwise edtKh is created without being placed.
    if (auto* head = qobject_cast<QBoxLayout*>(TabSheet1->layout())) {
        const int at = head->indexOf(edtBm) + 1;
        head->insertWidget(at, new QLabel(QStringLiteral("客户"), TabSheet1));
        head->insertWidget(at + 1, edtKh);
    }
    // The header shows date, number and customer only.
    for (QWidget* w : {static_cast<QWidget*>(edtBZ), static_cast<QWidget*>(edtTXM), static_cast<QWidget*>(lblScanInfo)})
        w->setVisible(false);
    // The labels of the hidden fields are found by their captions. If those captions change, the
    // labels stay visible.
    for (QLabel* l : TabSheet1->findChildren<QLabel*>(Qt::FindDirectChildrenOnly))
        if (l->text() == QStringLiteral("备    注") || l->text() == QStringLiteral("扫码添加")) l->setVisible(false);
}

void TfrmTzdEdit::InitVoucher() {
    TfrmBaseVouch::InitVoucher();
    // These buttons are hidden after the base InitVoucher, so they end up hidden whatever the base
    // set.
    for (QPushButton* b : {btnNew, btnSave, btnDel, btnImpExcel, btnDownZjbg}) b->setVisible(false);
    pgmain->setCurrentIndex(0);
    // The date stays editable, though nothing is ever saved.
    edtRq->setReadOnly(false);
    edtRq->setEnabled(true);
}

void TfrmTzdEdit::LoadVoucher() {
    // Loading stays true for the whole load. The guard's destructor resets it on every exit,
    // including the early return on an empty result and an exception.
    Loading = true;
    struct Done {
        bool& f;
        ~Done() { f = false; }
    } done{Loading};
    rs->Close();
    // TzdLoadSql depends on Lx. The header comes from the first result and the lines from result
    // 2.
    rs->SQL = TzdLoadSql(Lx, VoucherId);
    WebDbTool->OpenSql(*rs);
    if (rs->IsEmpty()) return;
    edtRq->SetDate(rs->FieldByName(u"RQ").AsDate());
    edtBm->setText(rs->FieldByName(u"bm").AsString());
    edtKh->SetSID(rs->FieldByName(u"did2").AsString());
    edtKh->SetMC(rs->FieldByName(u"khmc").AsString());
    edtZdrq->setDateTime(rs->FieldByName(u"zdrq").AsDateTime());
    WebDbTool->SelectResult(2, *rs2);
    LoadLines(*rs2, true);
}

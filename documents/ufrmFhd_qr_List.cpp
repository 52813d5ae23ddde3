// The receipt-confirmation lists and the outside-warehouse confirmation page.
#include "documents/ufrmFhd_qr_List.h"

#include "app/session/Session.h"
#include "common/upublic.h"
#include "documents/FhdConfirmSql.h"
#include "documents/WkfhdCxSql.h"
#include "documents/ufrmTsEdit.h"
#include "documents/ufrmXsdEdit.h"
#include "forms/base/uBaseForms.h"
#include "forms/base/uFrameRegistry.h"
#include "platform/ui/MessageBoxes.h"
#include "server/uWebDbTool.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>

// Kind, the title and the flag texts are the only things that differ between the three pages.
// FlagBox's item data "0" and "1" are sent as the query's Flag, so the Closed caption is listed
// first and is the default selection.
TShqrList::TShqrList(QWidget* owner, Page Kind_, const QString& Title, const QString& FlagCaption, const QString& FlagName,
                     const QString& Closed, const QString& Done)
    : TfrmBaseList(owner), Kind(Kind_) {
    lblTitle->setText(Title);
    btnNew->setVisible(false);
    btnDel->setVisible(false);
    btnEdit->setText(QStringLiteral("查看单据"));
    BtnOK = addButton(QStringLiteral("收货确认"));
    BtnOK->setObjectName(QStringLiteral("BtnOK"));
    // The filter row ends in a stretch, so inserting at count()-1 places the label before it, and
    // at+1 places the combo box right after its label.
    const int at = FilterLayout->count() - 1;  // before the stretch
    FilterLayout->insertWidget(at, new QLabel(FlagCaption, Panel1));
    FlagBox = new QComboBox(Panel1);
    FlagBox->setObjectName(FlagName);
    FlagBox->addItem(Closed, QStringLiteral("0"));
    FlagBox->addItem(Done, QStringLiteral("1"));
    FilterLayout->insertWidget(at + 1, FlagBox);
    bind(btnEdit, &TShqrList::btnEditClick);
    bind(BtnOK, &TShqrList::BtnOKClick);
}

void TShqrList::bind(QToolButton* Button, void (TShqrList::*Handler)()) {
    // The member-function pointer lets one helper wire any handler of this class, and each call
    // runs inside Guarded.
    connect(Button, &QToolButton::clicked, this, [this, Handler] { Guarded([&] { (this->*Handler)(); }); });
}

// The dealer and its receipt-confirmation start date come from the session, while the flag and
// dates come from the filter row. The outside-warehouse page has its own SQL; the other two pages
// share ShqrListSql and are told apart by whether Kind is SalesNotes.
void TShqrList::QueryData() {
    ShqrFilter f;
    f.DealerId = DealerId;
    f.Kssj = JxsShqrKssj;
    f.Flag = FlagBox->currentData().toString();
    f.From = edtRq1->Date();
    f.To = edtRq2->Date();
    rsData->Close();
    rsData->SQL = QStringList{Kind == Page::OutsideWarehouse ? FhdQrListSql(f) : ShqrListSql(f, Kind == Page::SalesNotes)};
    WebDbTool->OpenSql(*rsData);
}

// Returns false when the data set is closed or empty, or when the current row's id is empty. Each
// command starts with this check, so it does nothing without a usable row.
bool TShqrList::currentRow(QString& Id) const {
    if (!rsData->Active() || rsData->IsEmpty()) return false;
    Id = rsData->FieldByName(u"id").AsString();
    return !Id.isEmpty();
}

// The receipt lists fill did2 with the shipment's sender.
QString TShqrList::senderColumn() const { return Kind == Page::OutsideWarehouse ? QStringLiteral("did") : QStringLiteral("did2"); }

// Pages other than the sales-note page open the shipment editor in mode 2 with the row's lx. The
// sales-note page instead opens the sales-note editor by the row's xsdid and requeries once it
// closes.
void TShqrList::btnEditClick() {
    QString id;
    if (!currentRow(id)) return;
    const int lx = rsData->FieldByName(u"lx").AsInteger();
    if (Kind != Page::SalesNotes) {
        OpenDocumentEditor(QStringLiteral("TfrmFhdEdit"), lx, 2, id);
        return;
    }
    TfrmXsdEdit f;
    f.Lx = lx;
    f.Mode = 2;
    f.VoucherId = rsData->FieldByName(u"xsdid").AsString();
    // The operating-table count is the seller's business, not the receiver's.
    f.edtssts->setVisible(false);
    f.lblSsts->setVisible(false);
    ShowModal(f);
    QueryData();
}

// There are two confirmation paths. On the outside-warehouse page, the row is reread with
// FhdRowSql and refused if SHQRBZ is already positive; otherwise the flag is set. On the receipt
// lists, the open lines are counted and the action is refused at zero; otherwise the server's
// booking call runs. Either way the system-log entry joins the same batch and both go in one
// ExecSql.
void TShqrList::BtnOKClick() {
    QString id;
    if (!currentRow(id)) return;
    if (!AskYesNo(QStringLiteral("确认要确认收货吗？"))) return;
    const QString bm = rsData->FieldByName(u"bm").AsString();
    data::Query batch;
    if (Kind == Page::OutsideWarehouse) {
        rs->Close();
        rs->SQL = QStringList{FhdRowSql(id)};
        WebDbTool->OpenSql(*rs);
        // The state is read from the server at this moment rather than taken from the listed row.
        if (rs->FieldByName(u"SHQRBZ").AsInteger() > 0) return ShowWarning(QStringLiteral("该单据已经确认收货"));
        batch.SQL = QStringList{FhdSetShqrSql(id, OperatorId, OperatorName)};
    } else {
        rs->Close();
        rs->SQL = QStringList{FhdOpenLinesSql(id)};
        WebDbTool->OpenSql(*rs);
        if (rs->FieldByName(u"c").AsInteger() == 0) return ShowWarning(QStringLiteral("该单据已经收货"));
        batch.SQL = QStringList{ShdFromFhdCallSql(id, OperatorId)};
    }
    AddSysLog(batch, QStringLiteral("外库发货单收到确认"), id, bm, QStringLiteral("fhd"));
    WebDbTool->ExecSql(batch);
    QueryData();
}

// The sender id comes from senderColumn: did on the outside-warehouse page, did2 on the receipt
// lists.
void TShqrList::ComplainClick() {
    QString id;
    if (!currentRow(id)) return;
    rs->Close();
    rs->SQL = QStringList{ClosedComplaintSql(id)};
    WebDbTool->OpenSql(*rs);
    // The closed complaint still opens, read-only.
    if (rs->FieldByName(u"c").AsInteger() > 0) ShowError(QStringLiteral("该投诉已经处理完毕"));
    TfrmTsEdit f;
    f.ShipmentId = id;
    f.ShipmentNo = rsData->FieldByName(u"bm").AsString();
    f.SenderId = rsData->FieldByName(senderColumn()).AsString();
    ShowModal(f);
}

// edtqrbz is just another name for FlagBox. The extra 投诉 button reaches ComplainClick through
// RzToolButton1Click.
TfrmFhd_qr_List::TfrmFhd_qr_List(QWidget* owner)
    : TShqrList(owner, Page::OutsideWarehouse, QStringLiteral("外库发货单收到确认"), QStringLiteral("确认标志"),
                QStringLiteral("edtqrbz"), QStringLiteral("未确认"), QStringLiteral("已确认")) {
    DictKey = QStringLiteral("FHD_QR_LIST");
    edtqrbz = FlagBox;
    RzToolButton1 = addButton(QStringLiteral("投诉"));
    RzToolButton1->setObjectName(QStringLiteral("RzToolButton1"));
    connect(RzToolButton1, &QToolButton::clicked, this, [this] { Guarded([this] { RzToolButton1Click(); }); });
}

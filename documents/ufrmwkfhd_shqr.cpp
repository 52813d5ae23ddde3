// The receipt lists of sales-note shipments and of head-office shipments.
#include "documents/ufrmwkfhd_shqr.h"

#include "forms/base/uBaseForms.h"
#include "forms/base/uFrameRegistry.h"
#include "common/upublic.h"

// The base gets the flag caption 收货标志, the control name edtshbz, the text for open rows (Closed)
// and the text for done rows, chosen by kind: 已收货 for sales notes and 已确认 for head-office
// shipments.
TShdReceiptList::TShdReceiptList(QWidget* owner, Page Kind_, const QString& Title, const QString& Closed)
    : TShqrList(owner, Kind_, Title, QStringLiteral("收货标志"), QStringLiteral("edtshbz"), Closed,
                Kind_ == Page::SalesNotes ? QStringLiteral("已收货") : QStringLiteral("已确认")) {
    DictKey = QStringLiteral("WKFHD_SHRQ_LIST");
    // The flag combo the base builds, under the name this list's code uses.
    edtshbz = FlagBox;
    RzToolButton1 = addButton(QStringLiteral("查看收货单"));
    RzToolButton1->setObjectName(QStringLiteral("RzToolButton1"));
    RzToolButton2 = addButton(QStringLiteral("投诉"));
    RzToolButton2->setObjectName(QStringLiteral("RzToolButton2"));
    connect(RzToolButton1, &QToolButton::clicked, this, [this] { Guarded([this] { RzToolButton1Click(); }); });
    connect(RzToolButton2, &QToolButton::clicked, this, [this] { Guarded([this] { RzToolButton2Click(); }); });
}

// Opens the receipt buyer_shdid of the current row for viewing, with a warning when no receipt was
// made. It does nothing without a current row, and requeries afterwards so the row shows any
// change.
void TShdReceiptList::RzToolButton1Click() {
    QString id;
    if (!currentRow(id)) return;
    const QString receipt = rsData->FieldByName(u"buyer_shdid").AsString();
    if (receipt.isEmpty()) return ShowWarning(QStringLiteral("没有收货"));
    OpenDocumentEditor(QStringLiteral("TfrmShdEdit"), 1, 2, receipt);
    QueryData();
}

Tfrmwkfhd_shqr::Tfrmwkfhd_shqr(QWidget* owner)
    : TShdReceiptList(owner, Page::SalesNotes, QStringLiteral("外库销售单收货确认"), QStringLiteral("未收货")) {}

// Runs after the base built the columns from its dictionary. Column names are compared
// case-insensitively, and the grid is refreshed once.
void Tfrmwkfhd_shqr::InitFrame() {
    TShdReceiptList::InitFrame();
    for (auto& c : grd->Columns())
        if (c.FieldName.compare(QLatin1String("xsdbm"), Qt::CaseInsensitive) == 0 ||
            c.FieldName.compare(QLatin1String("dhr"), Qt::CaseInsensitive) == 0)
            c.Visible = false;
    grd->ColumnsChanged();
}

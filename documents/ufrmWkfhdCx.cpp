// The outside-warehouse shipment query.
#include "documents/ufrmWkfhdCx.h"

#include "common/uColumnDict.h"
#include "controls/RzBtnEdt.h"
#include "documents/WkfhdCxSql.h"
#include "forms/base/uBaseForms.h"
#include "forms/base/uFrameRegistry.h"
#include "forms/base/ufrmSelectBaseCode.h"
#include "app/session/Session.h"
#include "server/uWebDbTool.h"

#include <QLabel>

#include <QBoxLayout>
#include <QComboBox>

// Adds the filters to TfrmBaseCx's date pair, then adds a second grid over rsmx for the lines.
// That grid goes right after grd with stretch 1, but only when the page layout is a QBoxLayout.
TfrmWkfhdCx::TfrmWkfhdCx(QWidget* owner) : TfrmBaseCx(owner) {
    DictKey = QStringLiteral("WKFHDCX_LIST");
    lblTitle->setText(QStringLiteral("外库发货单查询"));
    edtKh = AddEdit<TRzButtonEdit>(QStringLiteral("外    库"));
    edtKh->setObjectName(QStringLiteral("edtKh"));
    // Each combo shows one text and passes another. 全部 stays 全部, while 未确认 and 已确认 become 0 and 1.
    edtqrbz = AddValueCombo(QStringLiteral("确认销售"), {QStringLiteral("全部"), QStringLiteral("未确认"), QStringLiteral("已确认")},
                            {QStringLiteral("全部"), QStringLiteral("0"), QStringLiteral("1")});
    edtqrsj1 = AddEdit<TRzDateTimeEdit>(QStringLiteral("确认时间"));
    edtqrsj2 = AddEdit<TRzDateTimeEdit>(QStringLiteral("至"));
    edtFkbz = AddValueCombo(QStringLiteral("返库"), {QStringLiteral("全部"), QStringLiteral("未返库"), QStringLiteral("已返库")},
                            {QStringLiteral("全部"), QStringLiteral("0"), QStringLiteral("1")});
    rsmx = new data::Query;
    // Parenting rsmx to the page ties its lifetime to the page.
    rsmx->setParent(this);
    grdmx = new ui::DBGrid(this);
    grdmx->setObjectName(QStringLiteral("grdmx"));
    grdmx->SetDataSet(rsmx);
    if (auto* box = qobject_cast<QBoxLayout*>(layout())) box->insertWidget(box->indexOf(grd) + 1, grdmx, 1);
    connect(edtKh, &TRzButtonEdit::ButtonClick, this, [this] { Guarded([this] { edtKhButtonClick(); }); });
    connect(grd, &QAbstractItemView::clicked, this, [this] { Guarded([this] { grdCellClick(); }); });
    connect(grd, &ui::DBGrid::CellDblClick, this, [this] { Guarded([this] { grdDblClick(); }); });
}

void TfrmWkfhdCx::InitFrame() {
    TfrmBaseCx::InitFrame();
    // The lines grid gets its columns only after the base's InitFrame has run. Both confirmation
    // dates are set to a null QDate so that the time filter starts empty.
    SetupGridColumns(QStringLiteral("FHDMX_CX"), *grdmx, nullptr);
    edtqrsj1->SetDate(QDate());
    edtqrsj2->SetDate(QDate());
}

void TfrmWkfhdCx::QueryData() {
    WkfhdCxFilter f;
    f.From = edtRq1->Date();
    f.To = edtRq2->Date();
    f.Xsqrbz = ComboValue(*edtqrbz);
    f.Fkbz = ComboValue(*edtFkbz);
    f.QrFrom = edtqrsj1->Date();
    f.QrTo = edtqrsj2->Date();
    f.WarehouseId = edtKh->SID();
    // rsmx is closed before the header list reopens, so old lines never sit under a new list.
    // grdCellClick then loads the lines of whatever row is current, or leaves them closed when the
    // list is empty.
    rsmx->Close();
    rsData->Close();
    rsData->SQL = QStringList{WkfhdCxSql(f)};
    WebDbTool->OpenSql(*rsData);
    grdCellClick();
}

void TfrmWkfhdCx::edtKhButtonClick() {
    // The list is reloaded only when PickRecord reports a pick. Cancelling the picker leaves the
    // current results in place.
    if (PickRecord(DealerPicker, QStringLiteral("DEALER"), QStringLiteral("经销商"), 2, *edtKh)) QueryData();
}

void TfrmWkfhdCx::grdCellClick() {
    rsmx->Close();
    // If the header list is closed or empty, the lines grid stays closed.
    if (!rsData->Active() || rsData->IsEmpty()) return;
    rsmx->SQL = QStringList{WkfhdCxLinesSql(rsData->FieldByName(u"id").AsString())};
    WebDbTool->OpenSql(*rsmx);
}

void TfrmWkfhdCx::grdDblClick() {
    if (!rsData->Active() || rsData->IsEmpty()) return;
    // The shipment opens in TfrmFhdEdit with mode 2. This page does not call QueryData after the
    // editor returns.
    OpenDocumentEditor(QStringLiteral("TfrmFhdEdit"), rsData->FieldByName(u"LX").AsInteger(), 2,
                       rsData->FieldByName(u"id").AsString());
}

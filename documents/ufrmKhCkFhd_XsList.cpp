/*
 * Two shipment lists built on TfrmShippedSalesList: an upper grid of shipments from FhdKpListSql
 * and a read-only detail grid below it that shows the lines of whichever shipment was last
 * clicked. A row is painted green when its greenField_ column is non-empty, and two legend labels
 * beside the filters explain the two colours. TfrmKhCkFhd_XsList adds a confirmation-date range
 * and marks invoiced rows by fphm. TfrmWkFhdSh adds a review radio filter, marks reviewed rows by
 * shrid, and offers Approve and UndoApprove. Each page builds its filter by extending the base
 * Filter() with its own fields, and its QueryData is simply QueryLists.
 */
#include "documents/ufrmKhCkFhd_XsList.h"

#include "app/session/Session.h"
#include "common/uColumnDict.h"
#include "common/upublic.h"
#include "controls/RzBtnEdt.h"
#include "forms/base/uBaseForms.h"
#include "forms/base/ufrmSelectBaseCode.h"
#include "server/uWebDbTool.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

QColor MoneyGreen() { return QColor(192, 220, 192); }

// Builds a label with its own filled background, used to show what a row colour means.
QLabel* Legend(const QString& text, const QColor& colour, QWidget* parent)
{
    auto* l = new QLabel(text, parent);
    l->setAutoFillBackground(true);
    QPalette p = l->palette();
    p.setColor(QPalette::Window, colour);
    l->setPalette(p);
    l->setMargin(2);
    return l;
}

}  // namespace

// The 日期 label is renamed because the date range filters by shipping date. Each extra filter
// widget is inserted before the trailing stretch, so they appear in this order: warehouse label,
// warehouse edit, green legend, white legend.
TfrmShippedSalesList::TfrmShippedSalesList(const QString& Title, const QString& GreenField, const QString& GreenText,
                                           const QString& WhiteText, QWidget* owner)
    : TfrmBaseList(owner), rsmx(new data::Query(this)), greenField_(GreenField)
{
    DictKey = u"FHDKP_LIST"_s;
    lblTitle->setText(Title);
    for (QLabel* l : Panel1->findChildren<QLabel*>(Qt::FindDirectChildrenOnly))
        if (l->text() == u"日期"_s) l->setText(u"发货日期"_s);
    edtKh = new TRzButtonEdit(Panel1);
    edtKh->setReadOnly(true);
    edtKh->SetButtonShortCut(QKeySequence(Qt::Key_F3));
    FilterLayout->insertWidget(FilterLayout->count() - 1, new QLabel(u"仓    库"_s, Panel1));
    FilterLayout->insertWidget(FilterLayout->count() - 1, edtKh);
    FilterLayout->insertWidget(FilterLayout->count() - 1, Legend(GreenText, MoneyGreen(), Panel1));
    FilterLayout->insertWidget(FilterLayout->count() - 1, Legend(WhiteText, Qt::white, Panel1));
    // Only 查询 is offered: the document commands have no control here.
    for (QToolButton* b : {btnNew.data(), btnEdit.data(), btnDel.data(), PrintPreview.data(), Print.data(),
                           UpOneLevel.data()})
        b->hide();
    grdmx = new ui::DBGrid(this);
    grdmx->SetReadOnly(true);
    grdmx->SetDataSet(rsmx);
    auto* page = static_cast<QVBoxLayout*>(layout());
    page->insertWidget(page->indexOf(grd) + 1, grdmx, 1);
    connect(edtKh, &TRzButtonEdit::ButtonClick, this, [this] { Guarded([this] { edtKhButtonClick(); }); });
    connect(grd, &QAbstractItemView::clicked, this, [this] { Guarded([this] { LoadLines(); }); });
    // The old-style disconnect removes whatever the base list connected to CellDblClick.
    QObject::disconnect(grd, SIGNAL(CellDblClick(int)), this, nullptr);  // a double click does nothing
}

void TfrmShippedSalesList::InitFrame()
{
    TfrmBaseList::InitFrame();
    SetupGridColumns(u"FHDMX_CX"_s, *grdmx, nullptr);
    // The field index is looked up on every paint. A missing field, or a row beyond RecordCount,
    // keeps the default colour.
    grd->SetRowColours([this](int row) {
        ui::RowColours c;
        const int f = rsData->FieldIndex(greenField_);
        if (f >= 0 && row < rsData->RecordCount() && !rsData->StringAt(row, f).isEmpty()) c.Background = MoneyGreen();
        return c;
    });
    // Every text change in either date edit runs a fresh query.
    for (TRzDateTimeEdit* e : {edtRq1, edtRq2})
        connect(e, &QLineEdit::textChanged, this, [this] { Guarded([this] { QueryData(); }); });
}

void TfrmShippedSalesList::edtKhButtonClick()
{
    // Requeries only when PickDealerInto reports that a dealer was picked.
    if (PickDealerInto(*edtKh)) QueryData();
}

FhdKpFilter TfrmShippedSalesList::Filter() const
{
    FhdKpFilter f;
    f.From = edtRq1->Date();
    f.To = edtRq2->Date();
    f.Warehouse = edtKh->SID();
    return f;
}

void TfrmShippedSalesList::QueryLists()
{
    // The detail grid is closed first, so it never shows lines of a shipment that is no longer
    // listed; it reloads on the next click.
    rsmx->Close();
    rsData->Close();
    rsData->SQL = QStringList{FhdKpListSql(Filter())};
    WebDbTool->OpenSql(*rsData);
}

void TfrmShippedSalesList::LoadLines()
{
    rsmx->Close();
    // The detail grid is closed before the empty check, so an empty or closed header list leaves
    // it empty.
    if (!rsData->Active() || rsData->IsEmpty()) return;
    rsmx->SQL = QStringList{FhdKpLinesSql(rsData->FieldByName(u"id").AsString())};
    WebDbTool->OpenSql(*rsmx);
}

TfrmKhCkFhd_XsList::TfrmKhCkFhd_XsList(QWidget* owner)
    : TfrmShippedSalesList(u"仓库销售确认表"_s, u"fphm"_s, u"已开票"_s, u"未开票"_s, owner)
{
    edtqrsj1 = new TRzDateTimeEdit(Panel1);
    edtqrsj2 = new TRzDateTimeEdit(Panel1);
    // indexOf(edtKh) - 1 is the warehouse label, so the four confirmation-date widgets go in just
    // ahead of it.
    const int at = FilterLayout->indexOf(edtKh) - 1;
    FilterLayout->insertWidget(at, new QLabel(u"确认日期"_s, Panel1));
    FilterLayout->insertWidget(at + 1, edtqrsj1);
    FilterLayout->insertWidget(at + 2, new QLabel(u"至"_s, Panel1));
    FilterLayout->insertWidget(at + 3, edtqrsj2);
    for (TRzDateTimeEdit* e : {edtqrsj1, edtqrsj2})
        connect(e, &QLineEdit::textChanged, this, [this] { Guarded([this] { QueryData(); }); });
}

void TfrmKhCkFhd_XsList::QueryData() { QueryLists(); }

// Adds the confirmation-date range on top of the shipping-date and warehouse filter.
FhdKpFilter TfrmKhCkFhd_XsList::Filter() const
{
    FhdKpFilter f = TfrmShippedSalesList::Filter();
    f.ConfirmFrom = edtqrsj1->Date();
    f.ConfirmTo = edtqrsj2->Date();
    return f;
}

TfrmWkFhdSh::TfrmWkFhdSh(QWidget* owner)
    : TfrmShippedSalesList(u"外库发货单审核"_s, u"shrid"_s, u"已审核"_s, u"未审核"_s, owner)
{
    // The radio group sits right after the warehouse edit, with 全部 checked by default; clicking
    // any radio button requeries.
    auto* box = new QGroupBox(Panel1);
    auto* row = new QHBoxLayout(box);
    rbAll = new QRadioButton(u"全部"_s, box);
    rbNotReviewed = new QRadioButton(u"未审核"_s, box);
    rbReviewed = new QRadioButton(u"已审核"_s, box);
    rbAll->setChecked(true);
    for (QRadioButton* r : {rbAll, rbNotReviewed, rbReviewed}) {
        row->addWidget(r);
        connect(r, &QRadioButton::clicked, this, [this] { Guarded([this] { QueryData(); }); });
    }
    FilterLayout->insertWidget(FilterLayout->indexOf(edtKh) + 1, box);
}

void TfrmWkFhdSh::QueryData() { QueryLists(); }

FhdKpFilter TfrmWkFhdSh::Filter() const
{
    FhdKpFilter f = TfrmShippedSalesList::Filter();
    // Maps the checked radio button to the review filter, with All used when neither of the other
    // two is checked.
    f.Review = rbNotReviewed->isChecked() ? ReviewFilter::NotReviewed
               : rbReviewed->isChecked()  ? ReviewFilter::Reviewed
                                          : ReviewFilter::All;
    return f;
}

// After a yes answer, ReviewShipmentSql marks the current shipment as reviewed by the current
// operator.
void TfrmWkFhdSh::Approve()
{
    if (!rsData->Active() || rsData->IsEmpty()) return;
    if (!AskYesNo(u"确实要审核该发货单？"_s)) return;
    data::Query q;
    q.SQL = QStringList{ReviewShipmentSql(rsData->FieldByName(u"id").AsString(), OperatorId)};
    WebDbTool->ExecSql(q);
    ShowInfo(u"审核成功"_s);
}

// After a yes answer, UndoReviewShipmentSql clears the current shipment's review by its id.
void TfrmWkFhdSh::UndoApprove()
{
    if (!rsData->Active() || rsData->IsEmpty()) return;
    if (!AskYesNo(u"确认撤消审核?"_s)) return;
    data::Query q;
    q.SQL = QStringList{UndoReviewShipmentSql(rsData->FieldByName(u"id").AsString())};
    WebDbTool->ExecSql(q);
    ShowInfo(u"撤消成功"_s);
}

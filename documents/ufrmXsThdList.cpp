/*
 * Lists return notes for the page's DealerId, the date pair and an optional customer, showing rows
 * with hzbz 1 in red. The edit, new and delete buttons are hidden, though the edit button is still
 * connected to a handler that opens the note in TfrmShdEdit. A context menu on the fhdbm column
 * opens the source shipment. That menu is wired in InitFrame through a viewport event filter, so
 * it works only after InitFrame has run.
 */
#include "documents/ufrmXsThdList.h"

#include "app/session/Session.h"
#include "controls/RzBtnEdt.h"
#include "documents/FhdListSql.h"
#include "forms/base/uBaseForms.h"
#include "forms/base/uFrameRegistry.h"
#include "forms/base/ufrmSelectBaseCode.h"
#include "server/uWebDbTool.h"

#include <QContextMenuEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>

TfrmXsThdList::TfrmXsThdList(QWidget* owner) : TfrmBaseList(owner) {
    DictKey = QStringLiteral("FHTHD_LIST");
    lblTitle->setText(QStringLiteral("返库单"));
    btnNew->setVisible(false);
    btnEdit->setVisible(false);
    btnDel->setVisible(false);
    // at starts just before the filter row's last item. It is incremented after each insert, so
    // the label and edit land in order ahead of that item.
    int at = FilterLayout->count() - 1;
    FilterLayout->insertWidget(at++, new QLabel(QStringLiteral("客  户"), Panel1));
    edtKh = new TRzButtonEdit(Panel1);
    edtKh->setObjectName(QStringLiteral("edtKh"));
    FilterLayout->insertWidget(at++, edtKh);
    Pm_fhd = new QMenu(this);
    connect(Pm_fhd->addAction(QStringLiteral("查看发货单")), &QAction::triggered, this, [this] { Guarded([this] { N2Click(); }); });
    grd->SetRowColours([this](int row) {
        ui::RowColours c;
        // The hzbz column index is looked up for every row. A result set without that column gives
        // -1, and every row stays black.
        const int f = rsData->FieldIndex(u"hzbz");
        c.Text = f >= 0 && data::valueToInt(rsData->ValueAt(row, f)) == 1 ? QColor(Qt::red) : QColor(Qt::black);
        return c;
    });
    connect(edtKh, &TRzButtonEdit::ButtonClick, this, [this] { Guarded([this] { edtKhButtonClick(); }); });
    connect(btnEdit, &QToolButton::clicked, this, [this] { Guarded([this] { btnEditClick(); }); });
}

void TfrmXsThdList::InitFrame() {
    TfrmBaseList::InitFrame();
    // The number column of the source shipment has its own menu; every other column the base's.
    struct FhdColumnMenu : QObject {
        TfrmXsThdList* page;
        explicit FhdColumnMenu(TfrmXsThdList* p) : QObject(p), page(p) {}
        // Events other than context menus, and right clicks outside the fhdbm column or on empty
        // space, return false so the grid handles them as usual.
        bool eventFilter(QObject*, QEvent* e) override {
            if (e->type() != QEvent::ContextMenu) return false;
            auto* ce = static_cast<QContextMenuEvent*>(e);
            const QModelIndex at = page->grd->indexAt(ce->pos());
            if (!at.isValid() || at.column() != page->grd->ColumnOfField(u"fhdbm")) return false;
            // The clicked cell becomes current before the menu opens, so N2Click reads the row
            // under the pointer rather than the previously selected one.
            page->grd->setCurrentIndex(at);
            page->Pm_fhd->exec(ce->globalPos());
            return true;
        }
    };
    // The filter goes on the viewport because that widget receives the grid's context-menu events.
    // It is parented to the page, so it is deleted with it.
    grd->viewport()->installEventFilter(new FhdColumnMenu(this));
}

void TfrmXsThdList::QueryData() {
    rsData->Close();
    // When the customer box shows no text, a null id is sent instead of SID(), which drops the
    // customer filter.
    rsData->SQL = QStringList{XsThdListSql(DealerId, edtRq1->Date(), edtRq2->Date(), edtKh->text().isEmpty() ? QString() : edtKh->SID())};
    WebDbTool->OpenSql(*rsData);
}

void TfrmXsThdList::edtKhButtonClick() { PickDealerInto(*edtKh); }

void TfrmXsThdList::btnEditClick() {
    if (!rsData->Active() || rsData->IsEmpty()) return;
    OpenDocumentEditor(QStringLiteral("TfrmShdEdit"), rsData->FieldByName(u"lx").AsInteger(), 2,
                       rsData->FieldByName(u"id").AsString());
    QueryData();
}

void TfrmXsThdList::N2Click() {
    if (!rsData->Active() || rsData->IsEmpty()) return;
    const QString fhdid = rsData->FieldByName(u"fhdid").AsString();
    if (fhdid.isEmpty()) return;
    // The shipment's kind is the note's lx minus 1; for example, lx 2 opens TfrmFhdEdit with kind
    // 1. A row with an empty fhdid opens nothing.
    OpenDocumentEditor(QStringLiteral("TfrmFhdEdit"), rsData->FieldByName(u"lx").AsInteger() - 1, 2, fhdid);
}

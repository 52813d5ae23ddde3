/*
 * Builds document report pages on top of TfrmBaseCx. A subclass registers its filter controls
 * through the Add* methods, and each one places its control on the filter panel with PlaceFilter
 * and appends a Filter entry to filters_ in call order. On a query, QueryData has FilterText walk
 * filters_ in that order, turning each control's current value into a fragment through
 * ReportConditions. The joined text goes to the subclass's ReportSql, and the SELECT it returns
 * opens into rsData. Picked edits route their button click to pick, which chooses the picker by
 * Pick kind.
 */
#include "reports/ufrmDocReport.h"

#include "app/session/Session.h"
#include "controls/RzBtnEdt.h"
#include "controls/RzEdit.h"
#include "forms/base/uBaseForms.h"
#include "forms/base/uReportConditions.h"
#include "forms/base/ufrmSelectBaseCode.h"
#include "reports/DocReportSql.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

void AddDesignedColumns(ui::DBGrid& grid, std::initializer_list<DesignedColumn> columns)
{
    for (const DesignedColumn& d : columns) {
        ui::GridColumn c;
        c.FieldName = QString::fromUtf16(d.field);
        // *d.title reads the first character, so title must point at a string; an empty literal
        // makes the column's caption the field name, e.g. {u"装箱单号", u"", 120} is titled 装箱单号.
        c.Title = *d.title ? QString::fromUtf16(d.title) : c.FieldName;
        c.Width = d.width;
        c.ReadOnly = true;
        // Only columns marked sum get a footer; the others keep the grid's default footer.
        if (d.sum) c.Footer.ValueType = ui::FooterKind::Sum;
        grid.AddColumn(c);
    }
}

// The page's date range is registered here, before any filter the subclass adds, so it comes first
// among the conditions unless the subclass later calls AddDates; an empty dateColumn leaves the
// dates out of the conditions.
TfrmDocReport::TfrmDocReport(QWidget* owner, const QString& dictKey, const QString& title, const QString& dateColumn)
    : TfrmBaseCx(owner)
{
    DictKey = dictKey;
    if (!dateColumn.isEmpty()) AddDates(dateColumn);
    lblTitle->setText(title);
    connect(grd, &ui::DBGrid::CellDblClick, this, [this] { Guarded([this] { grdDblClick(); }); });
}

// Without KeepRowsWhenRefused the old rows are dropped before MayQuery runs, so a refused query
// leaves the grid empty; with it, the old rows stay until MayQuery passes.
void TfrmDocReport::QueryData()
{
    if (!KeepRowsWhenRefused) rsData->Close();
    if (!MayQuery()) return;
    // Needed for the KeepRowsWhenRefused path, where rsData is still open at this point.
    rsData->Close();
    // The filter text is built now, so the controls' values at query time count, not those at
    // setup.
    rsData->SQL = QStringList{ReportSql(FilterText())};
    WebDbTool->OpenSql(*rsData);
}

void TfrmDocReport::grdDblClick()
{
    // OpenRow reads rsData's current row, so a closed or empty set opens nothing.
    if (!rsData->Active() || rsData->IsEmpty()) return;
    OpenRow();
}

QString TfrmDocReport::FilterText() const
{
    ReportConditions c;
    for (const Filter& f : filters_) {
        switch (f.kind) {
        case Kind::Dates:
            // Only the date kind gets its " and " and comparison here; every other kind carries
            // them in head, e.g. " and fhd.did2=" from AddPicked.
            c.DateFrom(u" and "_s + f.head + u">=to_date("_s, static_cast<TRzDateTimeEdit*>(f.control)->Date());
            c.DateTo(u" and "_s + f.head + u"<=to_date("_s, static_cast<TRzDateTimeEdit*>(f.control2)->Date());
            break;
        // The condition uses the edit's SID() rather than the text it displays.
        case Kind::Picked: c.Text(f.head, static_cast<TRzCustomEdit*>(f.control)->SID()); break;
        case Kind::Contains: c.Contains(f.head, static_cast<TRzCustomEdit*>(f.control)->text()); break;
        case Kind::Exact: c.Text(f.head, static_cast<TRzCustomEdit*>(f.control)->text()); break;
        case Kind::Value: {
            const auto* box = static_cast<QComboBox*>(f.control);
            // allValue goes along with the item's int data, so the "all" item can be told apart
            // from a real value.
            c.Value(f.head, box->currentData().toInt(), f.allValue);
            break;
        }
        // currentText() also takes text typed into the editable class combo, not only a chosen
        // item.
        case Kind::ClassText: c.Text(f.head, static_cast<QComboBox*>(f.control)->currentText()); break;
        // The page's function is called on each query, so radio buttons and check boxes are read
        // at that moment.
        case Kind::Own: c.Fixed(f.own()); break;
        }
    }
    return c.text();
}

// AddPickedEdit places the edit and wires its button; only this method also registers the
// condition.
TRzButtonEdit* TfrmDocReport::AddPicked(const QString& caption, const QString& head, Pick pick)
{
    TRzButtonEdit* edit = AddPickedEdit(caption, pick);
    filters_.push_back({Kind::Picked, head, edit, nullptr, 0, {}});
    return edit;
}

TRzButtonEdit* TfrmDocReport::AddPickedEdit(const QString& caption, Pick pick)
{
    auto* edit = new TRzButtonEdit;
    PlaceFilter(caption, edit);
    // The edit is captured by pointer and the kind by value; this-> is needed because the captured
    // pick shadows the member function.
    connect(edit, &TRzButtonEdit::ButtonClick, this,
            [this, edit, pick] { Guarded([this, edit, pick] { this->pick(*edit, pick); }); });
    return edit;
}

// Drops the earlier entry for edtRq1 so the page's range appears once, at the new position. For
// example, after the constructor's entry and two filters, AddDates(u"x.rq"_s) moves it to third
// place on the column x.rq.
void TfrmDocReport::AddDates(const QString& column)
{
    for (auto it = filters_.begin(); it != filters_.end(); ++it)
        if (it->kind == Kind::Dates && it->control == edtRq1) {
            filters_.erase(it);
            break;
        }
    filters_.push_back({Kind::Dates, column, edtRq1, edtRq2, 0, {}});
}

std::pair<TRzDateTimeEdit*, TRzDateTimeEdit*> TfrmDocReport::AddDateRange(const QString& caption, const QString& column)
{
    auto* from = new TRzDateTimeEdit;
    auto* to = new TRzDateTimeEdit;
    PlaceFilter(caption, from);
    // The second edit gets the caption "至", which matches the base page's own range.
    PlaceFilter(u"至"_s, to);
    filters_.push_back({Kind::Dates, column, from, to, 0, {}});
    return {from, to};
}

TRzButtonEdit* TfrmDocReport::AddContains(const QString& caption, const QString& head)
{
    auto* edit = new TRzButtonEdit;
    // With the button hidden, the edit takes only typed text.
    edit->SetButtonVisible(false);
    PlaceFilter(caption, edit);
    filters_.push_back({Kind::Contains, head, edit, nullptr, 0, {}});
    return edit;
}

TRzButtonEdit* TfrmDocReport::AddExact(const QString& caption, const QString& head)
{
    auto* edit = new TRzButtonEdit;
    edit->SetButtonVisible(false);
    PlaceFilter(caption, edit);
    filters_.push_back({Kind::Exact, head, edit, nullptr, 0, {}});
    return edit;
}

QComboBox* TfrmDocReport::AddValueCombo(const QString& caption, const QString& head,
                                        const std::vector<std::pair<QString, int>>& items, int allValue)
{
    auto* box = new QComboBox;
    for (const auto& [text, value] : items) box->addItem(text, value);
    box->setCurrentIndex(0);
    PlaceFilter(caption, box);
    filters_.push_back({Kind::Value, head, box, nullptr, allValue, {}});
    return box;
}

QComboBox* TfrmDocReport::AddWarehouseCombo(const QString& caption, const QString& head)
{
    auto* box = new QComboBox;
    box->setMinimumWidth(100);
    PlaceFilter(caption, box);
    AddCondition([box, head] {
        // A box with no current item, as FillWarehouses leaves it, passes an empty id.
        return ReportConditions().Text(head, box->currentIndex() >= 0 ? box->currentData().toString() : QString()).text();
    });
    return box;
}

void TfrmDocReport::FillWarehouses(QComboBox& box, const QString& company)
{
    box.clear();
    // The combo is cleared first, so an empty company leaves it empty and runs no query.
    if (company.isEmpty()) return;
    // rs is the page's shared scratch query; it is closed again after the items are read.
    rs->Close();
    rs->SQL = QStringList{LiveWarehousesSql(company)};
    WebDbTool->OpenSql(*rs);
    for (rs->First(); !rs->Eof(); rs->Next())
        box.addItem(rs->FieldByName(u"mc").AsString(), rs->FieldByName(u"id").AsString());
    // Index -1 leaves no warehouse chosen after the refill.
    box.setCurrentIndex(-1);
    rs->Close();
}

QComboBox* TfrmDocReport::AddClassCombo(const QString& caption, const QString& head)
{
    auto* box = new QComboBox;
    box->setEditable(true);
    box->setMinimumWidth(100);
    PlaceFilter(caption, box);
    filters_.push_back({Kind::ClassText, head, box, nullptr, 0, {}});
    return box;
}

void TfrmDocReport::PlaceFilter(const QString& caption, QWidget* control)
{
    // With kFirstRow 3 and kRow 5, placed_ 0 to 2 go on row 0 (the dates' row, through AddFilter),
    // 3 to 7 on row 1, and 8 to 12 on row 2.
    constexpr int kFirstRow = 3, kRow = 5;
    const int row = placed_ < kFirstRow ? 0 : 1 + (placed_ - kFirstRow) / kRow;
    ++placed_;
    if (row == 0) {
        AddFilter(caption, control);
        return;
    }
    // Rows are created as they are needed; each ends in a stretch, and inserting at count() - 1
    // keeps controls before it, packed to the left. Panel1's layout must be a QVBoxLayout.
    while (int(rows_.size()) < row) {
        auto* layout = new QHBoxLayout;
        layout->addStretch();
        static_cast<QVBoxLayout*>(Panel1->layout())->addLayout(layout);
        rows_.push_back(layout);
    }
    QHBoxLayout* layout = rows_[row - 1];
    // An empty caption adds no label, as for the order page's radio buttons.
    if (!caption.isEmpty()) layout->insertWidget(layout->count() - 1, new QLabel(caption, Panel1));
    control->setParent(Panel1);
    layout->insertWidget(layout->count() - 1, control);
}

void TfrmDocReport::SetDateCaption(const QString& caption)
{
    // Only direct children whose text is still "日期" are renamed, so a second call finds nothing to
    // change.
    for (QLabel* l : Panel1->findChildren<QLabel*>(Qt::FindDirectChildrenOnly))
        if (l->text() == u"日期"_s) l->setText(caption);
}

void TfrmDocReport::AddCondition(std::function<QString()> fragment)
{
    filters_.push_back({Kind::Own, QString(), nullptr, nullptr, 0, std::move(fragment)});
}

void TfrmDocReport::pick(TRzButtonEdit& edit, Pick pick)
{
    switch (pick) {
    case Pick::Dealer: PickRecord(DealerPicker, u"DEALER"_s, u"经销商"_s, 2, edit); break;
    case Pick::OutsideWarehouse: PickRecord(OutsideWarehousePicker, u"DEALER"_s, u"外库"_s, 2, edit); break;
    case Pick::HeadOutsideWarehouse:
        PickRecord(OutsideWarehousePicker, u"DEALER"_s, u"外库"_s, 2, edit, /*headWarehousesOnly=*/true);
        break;
    case Pick::Warehouse: PickRecord(WarehousePicker, u"CK"_s, u"仓库"_s, 2, edit); break;
    case Pick::Department: PickRecord(DepartmentPicker, u"Ry"_s, u"部门"_s, 0, edit); break;
    case Pick::Salesman: PickRecord(SalesmanPicker, u"RY"_s, u"业务员"_s, 2, edit); break;
    case Pick::Product: PickProduct(edit); break;
    case Pick::Hospital: PickRecord(HospitalPicker, u"YY"_s, u"医院"_s, 2, edit); break;
    // Any hospital's doctors: the page sets no hospital on the list.
    case Pick::Doctor: PickRecord(DoctorPicker, u"YS"_s, u"医生"_s, 1, edit); break;
    case Pick::Region:
        // The region's path goes with it, for the condition on the regions below.
        if (PickRecord(RegionPicker, u"QY"_s, u"区域"_s, 0, edit)) edit.SetBM(RegionPicker->ResultPath);
        break;
    }
}

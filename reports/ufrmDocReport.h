// The document report page: one SELECT over a kind of document lines, composed from the page's date column
// and its filters in the order the page adds them; each filled filter adds one condition. The named report
// pages are thin subclasses that add their filters and give their SELECT.
#pragma once

#include "forms/base/ufrmBaseCx.h"

#include <functional>
#include <initializer_list>
#include <utility>
#include <vector>

class QComboBox;
class TRzButtonEdit;
class TRzCustomEdit;
class TRzDateTimeEdit;
class TRzEdit;

// A grid column designed on a page (no dictionary key): field, caption (empty: the field's name), width.
struct DesignedColumn {
    const char16_t* field;
    const char16_t* title;
    int width;
    bool sum = false;  // a footer sum
};
void AddDesignedColumns(ui::DBGrid& grid, std::initializer_list<DesignedColumn> columns);

class TfrmDocReport : public TfrmBaseCx {
    Q_OBJECT
public:
    // A picked record's kind: which cached picker its button opens.
    enum class Pick { Dealer, OutsideWarehouse, HeadOutsideWarehouse, Warehouse, Department, Salesman, Product, Region,
                      Hospital, Doctor };

    void QueryData() override;
    // Opens the current row's document, if the page has one to open.
    void grdDblClick();

    // Each filled filter in its order (the page's own date range first unless the page placed it).
    QString FilterText() const;

    TRzButtonEdit* AddPicked(const QString& caption, const QString& head, Pick pick);
    // A picked record whose condition the page writes itself (AddCondition).
    TRzButtonEdit* AddPickedEdit(const QString& caption, Pick pick);
    // The page's date range (edtRq1, edtRq2) at this place among the conditions, on column.
    void AddDates(const QString& column);
    // A further date range, empty at start: column from the first day and up to the end of the last.
    std::pair<TRzDateTimeEdit*, TRzDateTimeEdit*> AddDateRange(const QString& caption, const QString& column);
    // A typed edit matched with "contains" (a button edit with its button hidden).
    TRzButtonEdit* AddContains(const QString& caption, const QString& head);
    TRzButtonEdit* AddExact(const QString& caption, const QString& head);
    // Items as (text, value); the first is selected; allValue adds no condition.
    QComboBox* AddValueCombo(const QString& caption, const QString& head,
                             const std::vector<std::pair<QString, int>>& items, int allValue);
    // A company's warehouse chosen from a combo (FillWarehouses): its id quoted; none chosen, no condition.
    QComboBox* AddWarehouseCombo(const QString& caption, const QString& head);
    // The combo emptied and refilled with the company's live warehouses, none chosen; none without a company.
    void FillWarehouses(QComboBox& box, const QString& company);
    // The product class combo: its text, chosen or typed.
    QComboBox* AddClassCombo(const QString& caption, const QString& head);
    // A control and its caption on the next free place: the dates' row holds a few, further rows a few
    // more each, so a page with many filters keeps the window's width.
    void PlaceFilter(const QString& caption, QWidget* control);
    // A condition of the page's own (radio buttons, a check box), in its place among the filters.
    void AddCondition(std::function<QString()> fragment);

protected:
    TfrmDocReport(QWidget* owner, const QString& dictKey, const QString& title, const QString& dateColumn);
    // The page's whole SELECT around the filter text.
    virtual QString ReportSql(const QString& filters) const = 0;
    // The current row's document; nothing on the pages that open none.
    virtual void OpenRow() {}
    // The page's checks after rsData is closed (before, with KeepRowsWhenRefused); false sends nothing.
    virtual bool MayQuery() { return true; }

    // The caption of the page's date range ("日期" by default).
    void SetDateCaption(const QString& caption);

    bool KeepRowsWhenRefused = false;

private:
    enum class Kind { Dates, Picked, Contains, Exact, Value, ClassText, Own };
    struct Filter {
        Kind kind;
        QString head;
        QWidget* control;
        QWidget* control2 = nullptr;
        int allValue = 0;
        std::function<QString()> own;
    };
    void pick(TRzButtonEdit& edit, Pick pick);
    std::vector<Filter> filters_;
    std::vector<class QHBoxLayout*> rows_;
    int placed_ = 0;
};

// The query and report page base: the list layout without new, edit and delete, a row-selection switch and
// the inspection-report download button; no query until the user presses "查询".
#pragma once

#include "forms/base/ufrmBaseList.h"

#include <functional>
#include <vector>

class QCheckBox;
class QComboBox;
class QHBoxLayout;
class QLabel;
class TRzCustomEdit;
class TfrmSelectBaseCode;

class TfrmBaseCx : public TfrmBaseGridPage {
    Q_OBJECT
public:
    explicit TfrmBaseCx(QWidget* owner = nullptr);
    // InitFrame, then the frame controller; no query until "查询".
    void initialize();
    void InitFrame() override;
    // Checked: whole rows, several at once (for the inspection-report download); unchecked: cell navigation.
    void chkSelClick();
    // The inspection reports of the result: server-generated for the selected rows, or looked up directly for
    // the current row, as the login's report mode says. Pages with a batch of their own override it.
    virtual void btnDownloadZjbgClick();

    // A cached picker set as the page asks before every show (the doctor list's hospital included, so no
    // other page's hospital stays on it); on OK the edit takes the pick, on cancel it keeps its record.
    bool PickRecord(TfrmSelectBaseCode*& picker, const QString& tableKey, const QString& caption, uint8_t mode,
                    TRzCustomEdit& edit, bool headWarehousesOnly = false, const QString& hospitalId = QString());
    // The product picker: SID := the product code, MC := its name.
    bool PickProduct(TRzCustomEdit& edit);
    // The small classes and the large classes of the products (each when its combo is given), in one
    // request; each combo starts empty (no condition).
    void FillClassCombos(QComboBox* xl, QComboBox* dl = nullptr, bool ordered = true);
    // The source document read-only in its editor; a warning while that editor is not available.
    void OpenSourceDocument(const QString& editorClass, const QString& voucherId, int kind = 0);

    // A filter control with its caption label, placed before the filter row's stretch; returns the label.
    QLabel* AddFilter(const QString& caption, QWidget* control);
    // The filters added from now on go into a new row below the others (a page with many filters stays
    // within the window's width).
    void StartFilterRow();
    // A new filter control of type Edit with its caption (empty: none), placed as AddFilter places it.
    template <class Edit>
    Edit* AddEdit(const QString& caption)
    {
        auto* e = new Edit;
        AddFilter(caption, e);
        return e;
    }
    // A combo of items with their values (the item text itself where no value is given); the first selected.
    QComboBox* AddValueCombo(const QString& caption, const QStringList& items, const QStringList& values = {});
    // Pages of one cut-off date: keep (edtRq1 or edtRq2) stays, captioned so, the other date edit and its
    // label are hidden; nullptr hides both.
    void KeepOneDate(TRzDateTimeEdit* keep, const QString& caption = QString());
    // The span "起止年月": year and month combos of the first and the last month, filled and placed.
    void AddMonthSpan(QComboBox*& year1, QComboBox*& month1, QComboBox*& year2, QComboBox*& month2);
    // Year combo: a blank item of six spaces (value "1900"), then 2015 up to the server's year; month combo:
    // a blank item (value "00"), then the months 1 to 12 ("01" to "12" with twoDigits). The blank is selected.
    static void FillYearCombo(QComboBox& box);
    static void FillMonthCombo(QComboBox& box, bool twoDigits = false);
    // The value of the selected item, or the typed text when none is selected.
    static QString ComboValue(const QComboBox& box);

    QCheckBox* chkSel;
    QPointer<QToolButton> btnDownloadZjbg;

private:
    QHBoxLayout* filterRow_ = nullptr;  // where AddFilter places; FilterLayout until a new row is started
    void requestGeneratedReports();
    void downloadRegisteredReports();
};

// One row of a query on its way into a table, by the table's field index (-1 reads Null, and is never set).
// A pass reads the fields it needs and sets those it changes; the others are copied as stored.
class LoadedRow {
public:
    data::Value Value(int field) const;
    double Number(int field) const { return data::valueToDouble(Value(field)); }
    QString Text(int field) const { return data::valueToString(Value(field)); }
    void Set(int field, data::Value v);

private:
    friend void LoadRowsByName(data::DataSet&, data::DataSet&, const std::function<void(LoadedRow&)>&);
    const data::DataSet* from_ = nullptr;
    const std::vector<int>* source_ = nullptr;  // query field of each table field
    int row_ = 0;
    std::vector<data::Value> values_;  // the values set, where changed_ says so
    std::vector<char> changed_;
    std::vector<int> touched_;
};

// Empties the in-memory table and fills it with the query's rows, fields matched by name (a field the query
// lacks stays Null). pass may change each row's values before it is stored.
// The table's controls stay disabled while it loads, so a grid repaints once.
void LoadRowsByName(data::DataSet& from, data::DataSet& to, const std::function<void(LoadedRow&)>& pass = {});

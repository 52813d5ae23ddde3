// Product picker: the products of the company's product lines, by class tree (large and small classes, then
// the instruments) and code and name filters. Loads once; the rows, filters and sort stay between uses.
#pragma once

#include "forms/base/ufrmSelectGrid.h"

class TRzEdit;
class QTreeWidget;
class QTreeWidgetItem;

class TfrmSelectCp : public TfrmSelectGrid {
    Q_OBJECT
public:
    explicit TfrmSelectCp(QWidget* parent = nullptr);

    // True after creation: the first show sets the dialog up (columns, tree, products).
    bool NeedLoad = true;
    // After Accepted: code and name; rsData's current row holds the product's other columns (zczh, dl, xl,
    // cplb, gg, xh, zcpm, jg, ...).
    QString ResultBm;
    QString ResultMc;

    // Nothing is reloaded while rsData is open with rows.
    void FormShow() override;
    void btnOkClick() override;
    // Filters the rows by the selected class and the two edits; loads the products first when closed.
    void ApplyFilter();

    QTreeWidget* tvCls = nullptr;
    TRzEdit* edtBm = nullptr;
    TRzEdit* edtMc = nullptr;
    data::Query rs;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void setUp();
    void loadClassTree();
    void loadProducts();
};

// Cached for the login; freed by FreePickers.
extern TfrmSelectCp* ProductPicker;

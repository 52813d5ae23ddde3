// The master-data picker: a category tree, a record grid with a column filter, or both, over the table a key
// names (warehouses, salesmen, dealers, outside warehouses, hospitals, doctors, regions, BOMs, fee sheets).
// Most callers keep one cached instance per kind for the login (the variables below).
#pragma once

#include "forms/base/ufrmSelectGrid.h"
#include "platform/data/Query.h"
#include "platform/ui/DBGrid.h"

#include <QDialog>
#include <QString>
#include <cstdint>

class TRzCustomEdit;
class QCheckBox;
class QComboBox;
class TRzEdit;
class QPushButton;
class QSplitter;
class QTreeWidget;
class QTreeWidgetItem;
class QWidget;

class TfrmSelectBaseCode : public QDialog {
    Q_OBJECT
public:
    explicit TfrmSelectBaseCode(QWidget* parent = nullptr);
    ~TfrmSelectBaseCode() override;

    // ---- set by the caller before every ShowModal --------------------------------------------------------
    QString TableKey;      // "ck", "ry", "kh", "yy", "ys", "bom", "qy", "ss", "dealer", "fyjs" (any case)
    QString ItemCaption;   // for "dealer": "外库" selects the outside-warehouse list
    uint8_t SelectMode = 2;  // 0 category from the tree, 1 record from the grid, 2 tree and grid, a record
    bool HeadWarehousesOnly = false;  // dealer list: only the outside warehouses directly under the head office
    QString HospitalId;               // "ys": whose doctors

    // ---- set on loading ------------------------------------------------------------------------------------
    QString DictKey;
    QString CategoryTable;
    QString CategoryCaption;
    QString CategoryId = QStringLiteral("0");    // tree selection the records are filtered by; "0" all
    QString CategoryPath = QStringLiteral("0");
    bool FirstShow = true;

    // ---- read by the caller after Accepted -------------------------------------------------------------------
    QString ResultId;
    QString ResultBm;
    QString ResultMc;
    QString ResultPath;

    // FormShow, then the modal loop (through the shared modal runner, which tests replace). A server failure raises the server client's DbError before the dialog
    // shows (the previous tree stays). Returns QDialog::Accepted on a pick.
    int ShowModal();

    // The caller's side of a pick: SID (or ID, for edits keyed by number) := ResultId, MC := ResultMc, which
    // also shows it, and BM := ResultBm.
    void FillLookup(TRzCustomEdit& Edit, bool NumericId = false) const;
    // ShowModal, then FillLookup on a pick; true when something was picked (the edit is left alone otherwise).
    bool PickInto(TRzCustomEdit& Edit, bool NumericId = false);

    // Handlers (public so that tests and subclasses drive them).
    // Loads on the first show, on every show for doctors, and whenever the caller's key, caption, mode or
    // head-warehouse switch differ from those the data were loaded for.
    void FormShow();
    void LoadData();
    void BtOkClick();
    void tvClsDblClick();
    void tvClsChange();
    void edtvalueChange();
    bool rsDataFilterRecord(data::DataSet& DataSet);
    void btnReloadClick();
    void btncyyyClick();

    // Widgets (names as the forms refer to them).
    QWidget* Panel4 = nullptr;
    QTreeWidget* tvCls = nullptr;
    QSplitter* Splitter1 = nullptr;
    QWidget* Panel1 = nullptr;
    QComboBox* CBXFLD = nullptr;
    TRzEdit* edtvalue = nullptr;
    ui::DBGrid* grd = nullptr;
    QWidget* Panel3 = nullptr;
    QPushButton* BtOk = nullptr;
    QPushButton* BtCanel = nullptr;
    QPushButton* btnReload = nullptr;
    QCheckBox* chkUsed = nullptr;
    QPushButton* btncyyy = nullptr;
    data::Query rsData;
    data::Query rs;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // What the caller asked for when the data were last loaded.
    struct Request {
        QString key, caption;
        uint8_t mode = 0;
        bool headOnly = false;
        bool operator==(const Request&) const = default;
    };
    Request currentRequest() const;
    bool treeShown() const;
    bool gridShown() const;
    void loadTree();
    void loadRecords();
    void applyLayout();
    void applyFilter();

    Request loadedFor_;
    bool loaded_ = false;
};

// Cached pickers of the login, created by their first user with no parent (EnsurePicker). FreePickers
// frees those marked; the others live until the process ends.
extern TfrmSelectBaseCode* DealerPicker;            // FreePickers
extern TfrmSelectBaseCode* OutsideWarehousePicker;  // FreePickers
extern TfrmSelectBaseCode* DepartmentPicker;        // FreePickers
extern TfrmSelectBaseCode* SalesmanPicker;          // FreePickers
extern TfrmSelectBaseCode* WarehousePicker;         // FreePickers
extern TfrmSelectBaseCode* HospitalPicker;          // FreePickers
extern TfrmSelectBaseCode* DoctorPicker;            // FreePickers
extern TfrmSelectBaseCode* RegionPicker;
extern TfrmSelectBaseCode* FeeSettlementPicker;

// The cached dealer picker (table "DEALER", caption "经销商", SelectMode 2); a pick fills id, name and code
// of Edit. False when cancelled.
bool PickDealerInto(TRzCustomEdit& Edit);

// The dealer editor ("经销商信息"): the dealer row on the first tab, generated from the dealer column table,
// with the classes it may not order, its discounts, product prices, outside warehouses and consignment
// classes. A new dealer is saved together with its first review sheet, default warehouse and administrator.
#pragma once

#include "forms/base/ufrmBaseCodeEdit.h"
#include "masterdata/KhSql.h"
#include "platform/ui/DBGrid.h"

#include <QHash>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QToolButton;

class TfrmKhEdit : public TfrmBaseCodeEdit {
    Q_OBJECT
public:
    explicit TfrmKhEdit(QWidget* parent = nullptr);

    void SetupCaptions() override;
    void LoadRecord() override;
    void btnOkClick() override;
    void edtflButtonClick() override;
    virtual void ClearAfterNew();

    // The dealer columns as the controls hold them, and back.
    DealerRecord ReadRecord() const;
    void WriteRecord(const DealerRecord& Record);
    QWidget* Control(const QString& Name) const { return controls_.value(Name); }
    template <class T>
    T* ControlAs(const QString& Name) const { return qobject_cast<T*>(Control(Name)); }

    void LoadProductPrices();
    void LoadOutsideWarehouses();
    void LoadConsignmentClasses();
    // Product prices and outside warehouses (an existing dealer only).
    void btnAddcpjgClick();
    void btnEditCpjgClick();
    void RzToolButton3Click();   // delete a price
    void RzToolButton4Click();   // import
    void RzToolButton2Click();   // export
    void btnJgsh3Click();        // approve the pending prices
    void approveDiscounts(data::DataSet& Table);  // btnJgsh1Click / btnJgsh2Click
    void RzToolButton1Click();   // add an outside warehouse
    void RzToolButton6Click();   // remove one
    void Button1Click();         // every consignment row shown: yes
    void Button2Click();         // ... no

    // True for the approver login of the settings.
    static bool IsPriceApprover();

    data::DataSet* tblZk;
    data::DataSet* tblZK2;
    data::DataSet* tblBkdg;
    data::DataSet* tbldxcp;
    data::Query* rscpjg;
    data::Query* rswk;
    ui::DBGrid* DBGridEh1;
    ui::DBGrid* grd;
    ui::DBGrid* DBGridEh2;
    ui::DBGrid* DBGridEh3;
    ui::DBGrid* grdBkdg;
    ui::DBGrid* grddxcp;
    TRzEdit* edtBkdgCpfl;
    TRzEdit* edtDl;
    TRzEdit* edtcpbm;
    QCheckBox* chk_overwrite;
    QPushButton* btnJgsh1;
    QPushButton* btnJgsh2;
    QPushButton* btnJgsh3;
    QLabel* lblJckced;

private:
    void buildBasicTab();
    void buildTabs();
    bool priceGuard();
    bool priceRowGuard();
    void setConsigned(bool On);
    void fillPriceClasses(const QString& Column, data::DataSet& Rows);
    void fillDiscounts(data::DataSet& Table, data::DataSet& Rows);
    void pickStaff(TRzButtonEdit* Edit);
    void pickRegion(TRzButtonEdit* Edit);
    QStringList checks();
    DealerTabRows tabRows(const QString& Id) const;

    QHash<QString, QWidget*> controls_;
};

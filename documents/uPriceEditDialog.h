// The price dialog ("价格修改") of a discount order or a discounted shipment: per-line unit discounts, one
// percentage for the whole document or an Excel sheet (code, unit discount), saved only when the discounts
// add up to the amount the OA approved. The two subclasses name the document's tables.
#pragma once

#include "platform/data/DataSet.h"
#include "platform/data/Query.h"
#include "platform/ui/DBGrid.h"

#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <functional>
#include <vector>

class TRzEdit;

// Products that never carry a discount.
bool IsUndiscountedProduct(const QString& Code);
// Whether the OA approved a discount for the order or shipment number (ERP table OA优惠确认).
bool HasOaApproval(const QString& Number);

class TfrmPriceEditDialog : public QDialog {
    Q_OBJECT
public:
    ~TfrmPriceEditDialog() override;

    bool Loading = false;

    // Lines and the OA approval; the unit-discount column locked when the OA computed by discount.
    void FormShow();
    // The whole-document percentage (0 to 100) on every line but the undiscounted products.
    void Button1Click();
    // Excel update from Path (the open dialog's choice when empty); false when nothing was imported.
    bool BtnUpClick(const QString& Path = QString());
    // True when saved.
    bool BtnSaveAllClick();
    // The discount total of the grid's footer.
    double DiscountTotal() const;

    // How the dialog is shown (modal by default); tests drive it without.
    static std::function<void(TfrmPriceEditDialog&)> ShowDialog;
    static void Show(TfrmPriceEditDialog& Dialog) { ShowDialog(Dialog); }

    QLabel* lbldjhm;
    QLabel* lblTitle;
    QSpinBox* edtJGYH;
    QPushButton* Button1;
    TRzEdit* edtOazk;
    TRzEdit* edtOajsfs;
    TRzEdit* edtOayhje;
    QPushButton* BtnUp;
    QPushButton* BtnSaveAll;
    QPushButton* BtnExit;
    ui::DBGrid* grd;
    data::DataSet* tbldtl;
    data::Query* rs;

protected:
    TfrmPriceEditDialog(const QString& DictKey, const QString& Title, QWidget* parent);
    void showEvent(QShowEvent* e) override;

    // The document's number, which keys the OA approval.
    virtual QString DocumentNo() const = 0;
    // The line field holding the line's id ("ddmxid").
    virtual QString LineIdField() const = 0;
    // The lines with jgyh2, ssjg2, je and yhje as stored; with a batch, the imported unit discounts in place.
    virtual QString LinesSql(const QString& BatchId) const = 0;
    // The save batch of the lines (id, unit discount, actual price) with the document's totals.
    struct LinePrice {
        QString Id;
        double Jgyh = 0, Ssjg = 0;
    };
    virtual QStringList SaveSql(const std::vector<LinePrice>& Lines) const = 0;
    // Re-reads the document: the refusal when its prices may no longer change, else empty.
    virtual QString Locked() = 0;

private:
    void loadRows(data::DataSet& From);
    void recalc(data::DataSet& Row);
    double oaAmount() const;
    double oaAmount_ = 0;
};

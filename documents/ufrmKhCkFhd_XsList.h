// The sales-confirmed shipments of the head office's outside warehouses with their lines: the confirmation
// list ("分库销售确认表", green when invoiced) and the review list ("外库发货单审核", green when reviewed).
// A warehouse pick and every date change query again; a row click loads its lines.
#pragma once

#include "documents/XsqrdSql.h"
#include "forms/base/ufrmBaseList.h"

class QRadioButton;
class QButtonGroup;
class TRzButtonEdit;

class TfrmShippedSalesList : public TfrmBaseList {
    Q_OBJECT
public:
    void InitFrame() override;
    void edtKhButtonClick();
    // The lines of the current shipment into grdmx.
    void LoadLines();

    TRzButtonEdit* edtKh;
    ui::DBGrid* grdmx;
    data::Query* rsmx;

protected:
    TfrmShippedSalesList(const QString& Title, const QString& GreenField, const QString& GreenText,
                         const QString& WhiteText, QWidget* owner);
    virtual FhdKpFilter Filter() const;
    void QueryLists();
    QString greenField_;
};

class TfrmKhCkFhd_XsList : public TfrmShippedSalesList {
    Q_OBJECT
public:
    explicit TfrmKhCkFhd_XsList(QWidget* owner = nullptr);
    void QueryData() override;

    TRzDateTimeEdit* edtqrsj1;
    TRzDateTimeEdit* edtqrsj2;

protected:
    FhdKpFilter Filter() const override;
};

class TfrmWkFhdSh : public TfrmShippedSalesList {
    Q_OBJECT
public:
    explicit TfrmWkFhdSh(QWidget* owner = nullptr);
    void QueryData() override;
    // The review commands (no control of the page triggers them).
    void Approve();
    void UndoApprove();

    QRadioButton* rbAll;
    QRadioButton* rbNotReviewed;
    QRadioButton* rbReviewed;

protected:
    FhdKpFilter Filter() const override;
};

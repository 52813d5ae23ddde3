// The receipt-confirmation lists: shipments addressed to the company, confirmed as received from the list
// and complained about from the same rows. TShqrList holds what the three pages share; TfrmFhd_qr_List
// confirms outside-warehouse shipments by their flag, the two receipt lists (ufrmwkfhd_shqr.h,
// ufrmzcfhd_shqr.h) have the server book the receipt.
#pragma once

#include "forms/base/ufrmBaseList.h"

class QComboBox;

class TShqrList : public TfrmBaseList {
    Q_OBJECT
public:
    void QueryData() override;

    void btnEditClick();
    void BtnOKClick();
    // "投诉": the complaint form of the current shipment, addressed to its sender.
    void ComplainClick();

    QComboBox* FlagBox;  // edtqrbz on the outside-warehouse page, edtshbz on the receipt lists
    QPointer<QToolButton> BtnOK;

protected:
    enum class Page { OutsideWarehouse, SalesNotes, HeadOffice };
    TShqrList(QWidget* owner, Page Kind, const QString& Title, const QString& FlagCaption, const QString& FlagName,
              const QString& Closed, const QString& Done);
    bool currentRow(QString& Id) const;
    void bind(QToolButton* Button, void (TShqrList::*Handler)());

    Page Kind;

private:
    QString senderColumn() const;
};

class TfrmFhd_qr_List : public TShqrList {
    Q_OBJECT
public:
    explicit TfrmFhd_qr_List(QWidget* owner = nullptr);

    void RzToolButton1Click() { ComplainClick(); }
    QComboBox* edtqrbz;
    QPointer<QToolButton> RzToolButton1;
};

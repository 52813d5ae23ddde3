// Consignee picker: the live consignees of the dealer the caller names (not necessarily the login's).
#pragma once

#include "forms/base/ufrmSelectGrid.h"

class TfrmSelectShrxx : public TfrmSelectQueried {
    Q_OBJECT
public:
    explicit TfrmSelectShrxx(QWidget* parent = nullptr);

    // Set by the caller before every ShowModal: whose consignees. After Accepted rsData's current row is
    // the chosen consignee (the columns of shrxx).
    QString DealerId;

protected:
    QString ListSql() const override;
};

// Cached instances: ConsigneePicker (goods-out and device order editors) lives until the process ends;
// ConsigneePicker2 (order and return-request editors) is freed by FreePickers.
extern TfrmSelectShrxx* ConsigneePicker;
extern TfrmSelectShrxx* ConsigneePicker2;

class QLineEdit;
// Picks one of DealerId's consignees with the cached Picker and fills name, phone, mobile, address and
// postcode; an edit left out (nullptr) is skipped. False when the user cancelled.
bool PickConsigneeInto(TfrmSelectShrxx*& Picker, const QString& DealerId, QLineEdit* Name, QLineEdit* Phone,
                       QLineEdit* Mobile, QLineEdit* Address, QLineEdit* Postcode);

// The quality acceptance records of the company (质量验收单管理): a record is made in the editor and then
// only viewed, printed or deleted; deleting gives its quantities back to the shipment's lines.
#pragma once

#include "forms/base/ufrmBaseList.h"

class TfrmYsdList : public TfrmBaseList {
    Q_OBJECT
public:
    explicit TfrmYsdList(QWidget* owner = nullptr);
    void QueryData() override;
    void btnNewClick();
    void btnEditClick();
    void btnDelClick();

private:
    bool HasRows() const { return rsData->Active() && !rsData->IsEmpty(); }
};

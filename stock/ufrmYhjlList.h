// The company's maintenance records (养护记录): queried when the page opens; new, changed and deleted
// records through the plain dialog.
#pragma once

#include "forms/base/ufrmBaseCx.h"

#include "stock/QualitySql.h"

class TfrmYhjlEdit;

class TfrmYhjlList : public TfrmBaseCx {
    Q_OBJECT
public:
    explicit TfrmYhjlList(QWidget* owner = nullptr);
    void InitFrame() override;
    void QueryData() override;
    void BtnNewClick();
    void BtnEditClick();
    void BtnCancelClick();
    void grdDblClick() { BtnEditClick(); }

    QPointer<QToolButton> BtnNew, BtnEdit, BtnCancel;

private:
    bool HasRows() const { return rsData->Active() && !rsData->IsEmpty(); }
    // The dialog's editors as a record of the logged-in company.
    YhjlRecord RecordOf(const TfrmYhjlEdit& Dialog) const;
};

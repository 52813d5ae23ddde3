// TfrmXsThsqdList: the supplier side of the return requests: the requests addressed to the company (the head
// office), viewed, accepted and returned to the applied state; named operators correct their dates.
#pragma once

#include "forms/base/ufrmBaseList.h"

class TfrmXsThsqdList : public TfrmBaseList {
    Q_OBJECT
public:
    explicit TfrmXsThsqdList(QWidget* owner = nullptr);
    void InitFrame() override;
    void QueryData() override;

    void btnEditClick();
    void btnOkClick();
    void btnUndoClick();
    void btnEditslrqClick();

    TRzEdit* edtDbm;
    TRzEdit* edtDmc;
    TRzEdit* edtDh;
    QPointer<QToolButton> btnOk, btnUndo, btnEditslrq;

private:
    bool currentId(QString& Id) const;
};

// The review-sheet list ("经销商评审表"): the sheets of the login company (every company's for the head
// office), entered through the sheet editor and submitted for review.
#pragma once

#include "forms/base/ufrmBaseList.h"

class QLineEdit;

class TfrmSpbList : public TfrmBaseList {
    Q_OBJECT
public:
    explicit TfrmSpbList(QWidget* owner = nullptr);

    // The grid keeps its own four columns.
    void InitFrame() override {}
    void QueryData() override;
    void btnEditClick();
    void btnssClick();

    QLineEdit* edtJxsbm;
    QLineEdit* edtJxsmc;
    QPointer<QToolButton> btnss;
};

// The list of the company's loss reports (报损单, goods-out kind 4): opens the goods-out editor through the
// document-editor registry, read-only outside the edit window; deletes refused outside it and once synced.
#pragma once

#include "forms/base/ufrmBaseList.h"

class TfrmBsdList : public TfrmBaseList {
    Q_OBJECT
public:
    explicit TfrmBsdList(QWidget* owner = nullptr);
    void QueryData() override;
    void btnNewClick();
    void btnEditClick();
    void btnDelClick();

private:
    // Reads the current row's report again into rs; false when the list is empty or the report is gone.
    bool ReadHeader(QString& Id);
};

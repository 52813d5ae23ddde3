// The notice list ("通知公告", back office): every notice newest first, added and edited in the notice
// editor, deleted for good.
#pragma once

#include "forms/base/ufrmBaseList.h"

class TfrmTzggList : public TfrmBaseList {
    Q_OBJECT
public:
    explicit TfrmTzggList(QWidget* owner = nullptr);

    // Nothing to set up: the grid's columns are the form's, the date range is not used.
    void InitFrame() override {}
    void QueryData() override;
    void btnNewClick();
    void btnEditClick();
    void btnDelClick();
};

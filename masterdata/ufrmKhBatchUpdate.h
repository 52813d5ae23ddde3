// Bulk reassignment of the dealers of one region ("数据更新"): the salesmen of the conditions are replaced
// by those of the update group, in one statement.
#pragma once

#include "controls/RzBtnEdt.h"

#include <QDialog>

// A salesman picked into Edit (SID id, MC name) through a one-use picker over "RY".
void PickStaff(TRzButtonEdit& Edit);

class TfrmKhBatchUpdate : public QDialog {
    Q_OBJECT
public:
    explicit TfrmKhBatchUpdate(QWidget* parent = nullptr);

    void edtQyButtonClick();
    void edtXsjlButtonClick(TRzButtonEdit* Edit);
    void RzButton1Click();

    TRzButtonEdit* edtQy;
    TRzButtonEdit* edtXsjl;
    TRzButtonEdit* edtDqjl;
    TRzButtonEdit* edtXszj;
    TRzButtonEdit* edtxsjl2;
    TRzButtonEdit* edtDqjl2;
    TRzButtonEdit* edtXszj2;
};

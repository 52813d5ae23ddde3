// The licence editor ("证照资料"): kind, validity and attachment of one licence; a new file is uploaded
// with the save. Mode 0 stays open for the next licence, mode 1 closes after its save.
#pragma once

#include "forms/base/ufrmBaseCodeEdit.h"

class QComboBox;
class TRzButtonEdit;
class TRzDateTimeEdit;

class TfrmZzzlEdit : public TfrmBaseCodeEdit {
    Q_OBJECT
public:
    explicit TfrmZzzlEdit(QWidget* parent = nullptr);

    void SetupCaptions() override;
    void LoadRecord() override;
    void ResetEditors() override;
    void btnOkClick() override;
    void Button1Click();
    void edtFjButtonClick();

    // A new file was picked and goes up with the save.
    bool UploadPending = false;

    TRzButtonEdit* edtFj;
    QComboBox* edtLb;
    TRzDateTimeEdit* edtYxq;
    QPushButton* Button1;

private:
    void loadKinds();
};

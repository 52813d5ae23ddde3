// The hospital editor, also opened by other pages: code, name, grade, kind and the region (picked from the
// region tree). A live hospital name is unique over the whole register.
#pragma once

#include "forms/base/ufrmBaseCodeEdit.h"

class QComboBox;

class TfrmYyEdit : public TfrmBaseCodeEdit {
    Q_OBJECT
public:
    explicit TfrmYyEdit(QWidget* parent = nullptr);

    void ResetEditors() override;
    void SetupCaptions() override;
    void LoadRecord() override;
    void btnOkClick() override;
    void edtflButtonClick() override { edtQYButtonClick(); }
    void edtQYButtonClick();

    QComboBox* edtDj;
    QComboBox* edtXz;
    TRzButtonEdit* edtQY;  // SID region id, BM the hospital's path (region path + "." + id), MC region name

private:
    void showRegion(const QString& Id, const QString& Path, const QString& Name);
};

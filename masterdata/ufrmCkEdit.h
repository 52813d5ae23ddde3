// The warehouse editor: code, name and "设为默认"; refuses the reserved code marker "QX".
#pragma once

#include "forms/base/ufrmBaseCodeEdit.h"

class QCheckBox;

class TfrmCkEdit : public TfrmBaseCodeEdit {
    Q_OBJECT
public:
    explicit TfrmCkEdit(QWidget* parent = nullptr);

    void LoadRecord() override;
    // Saves as typed; a default warehouse takes the flag from the company's others in the same request.
    void btnOkClick() override;

    QCheckBox* edtmr;
};

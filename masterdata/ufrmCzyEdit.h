// The operator editor: code and name (no category); a new operator's password is its code.
#pragma once

#include "forms/base/ufrmBaseCodeEdit.h"

class TfrmCzyEdit : public TfrmBaseCodeEdit {
    Q_OBJECT
public:
    explicit TfrmCzyEdit(QWidget* parent = nullptr);

    // Code and name required, the code unique within the company (deleted operators included); saves as
    // typed with its log line. New: stays open for the next operator; edit: closes.
    void btnOkClick() override;
};

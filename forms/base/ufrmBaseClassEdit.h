// The category editor of the master-data pages: code, name and parent of one code-table category
// (flbz 1). Moving a category carries its sub-categories and records along in the same request.
#pragma once

#include "forms/base/ufrmBaseCodeEdit.h"

#include <cstdint>

class TfrmBaseClassEdit : public TCodeRowDialog {
    Q_OBJECT
public:
    explicit TfrmBaseClassEdit(QWidget* parent = nullptr);

    // Titles; in mode 1 loads the category and its parent's name.
    void FormShow() override;
    void btnOkClick() override;
    // Picks a new parent; refuses the category itself and anything below it.
    void edtflButtonClick() override;

    uint8_t Mode = 0;  // 0 new, 1 edit
    QString TableName;
    QString RecordId;    // the category's id (mode 1)
    QString ParentId;    // sjid to write; "0" = root
    QString ParentPath;  // sjids to write
    QString CategoryCaption;

private:
    QString storedPath_;  // the category's own path as loaded (sjids + "." + id); empty when not loaded
};

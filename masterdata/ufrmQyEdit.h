// The region editor: code, name and the parent, chosen among the live regions of the current parent's level,
// so a region keeps its depth and never moves below itself. Moving a region carries its whole subtree.
#pragma once

#include "forms/base/ufrmBaseCodeEdit.h"

class QComboBox;

class TfrmQyEdit : public TfrmBaseCodeEdit {
    Q_OBJECT
public:
    explicit TfrmQyEdit(QWidget* parent = nullptr);

    void LoadRecord() override;
    void btnOkClick() override;

    // 上级分类: item text the region's name, item data its id + "|" + its path (sjids + "." + id).
    QComboBox* edtSjfl;

private:
    void fillParents();
    QString oldSjids_;  // the region's sjids as loaded (mode 1)
};

// Operators of the company ("操作员管理", administrators only): the ordinary operators in a flat list, their
// editor, soft delete, password reset, and the check tree of menu rights beside the list, which always
// shows, and saves, the grants of the operator whose row is current.
#pragma once

#include "forms/base/ufrmBaseCode.h"

class QTreeWidget;

class TfrmCzy : public TfrmBaseCode {
    Q_OBJECT
public:
    explicit TfrmCzy(QWidget* owner = nullptr);

    CodeTableInfo TableInfo() const override { return CodeTables::Czy; }
    void LoadData() override;
    void btnNewDtlClick() override;
    void btnEditClick() override;
    void btnDelClick() override;

    // Rebuilds the rights tree for the current row.
    void grdCellClick();
    void btnSaveClick();
    void btnResetPassClick();

    QTreeWidget* chkqx;
    QPointer<QToolButton> btnSave, btnResetPass;
    // The operator whose grants the tree shows.
    QString RightsOperatorId;

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    bool hasRow() const;
    bool currentIsAdmin();
};

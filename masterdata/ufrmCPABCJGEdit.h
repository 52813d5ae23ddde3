// The ABC price entry dialog ("ABC价格编辑"): code, name, class A, B or C and a discount of two decimals.
#pragma once

#include "controls/RzEdit.h"
#include "masterdata/CpAbcSql.h"

#include <QDialog>

class QComboBox;
class QPushButton;

class TfrmCPABCJGEdit : public QDialog {
    Q_OBJECT
public:
    explicit TfrmCPABCJGEdit(QWidget* parent = nullptr);
    // Every failed check in one warning; otherwise closes with OK.
    void btnOkClick();
    // The dialog's values as an entry (Id left empty).
    CpAbcJgRecord Record() const;
    void SetRecord(const CpAbcJgRecord& Record);

    TRzEdit* edtBM;
    TRzEdit* edtMc;
    QComboBox* edtABC;
    TRzNumericEdit* edtZK;
    QPushButton* btnOk;
    QPushButton* btnCancel;
};

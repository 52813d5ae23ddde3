// The yearly business-policy dialog of the dealer page ("商业政策"): year and four figures; the caller writes
// the row.
#pragma once

#include "controls/RzEdit.h"

#include <QDialog>

class QSpinBox;

class TfrmKh_ZcEdit : public QDialog {
    Q_OBJECT
public:
    explicit TfrmKh_ZcEdit(QWidget* parent = nullptr);
    void btnOkClick();

    QSpinBox* edtND;
    TRzNumericEdit* edtFHZB;
    TRzNumericEdit* edtHKZB;
    TRzNumericEdit* edtSSZB;
    TRzNumericEdit* edtFL;
};

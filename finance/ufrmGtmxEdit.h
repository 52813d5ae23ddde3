// "跟台数据修改": the fields a bulk edit of follow-up rows may set, each behind its check box.
#pragma once

#include <QDialog>

class QCheckBox;
class QLineEdit;
class TRzButtonEdit;
class TRzDateTimeEdit;

class TfrmGtmxEdit : public QDialog {
    Q_OBJECT
public:
    explicit TfrmGtmxEdit(QWidget* parent = nullptr);

    void edtYYButtonClick();
    // A ticked field needs its value; the first one missing is named and the dialog stays open.
    void btnOkClick();

    QCheckBox *chk_ssrq, *chk_yy, *chk_br, *chk_zyh;
    TRzDateTimeEdit* edtSsrq;
    TRzButtonEdit* edtYY;
    QLineEdit *edtBr, *edtZyh;
};

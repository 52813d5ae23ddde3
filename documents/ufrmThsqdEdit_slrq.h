// TfrmThsqdEdit_slrq: "修改受理日期", the correction of an accepted request's number, document date and
// acceptance date by the operators the installation names. Stays open after a save until "取消".
#pragma once

#include "controls/RzEdit.h"

#include <QDialog>

class QPushButton;

class TfrmThsqdEdit_slrq : public QDialog {
    Q_OBJECT
public:
    explicit TfrmThsqdEdit_slrq(QWidget* parent = nullptr);

    QString RequestId;

    void Button1Click();

    TRzEdit* edtBm;
    TRzDateTimeEdit* edtRq;
    TRzDateTimeEdit* edtSlsj;
    QPushButton* Button1;
    QPushButton* Button2;
};

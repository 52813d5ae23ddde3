// The maintenance record dialog (养护记录): date, three memos and the person. It checks and writes
// nothing itself; its page reads the editors after "保存".
#pragma once

#include "controls/RzEdit.h"

#include <QDialog>
#include <QPlainTextEdit>
#include <QPushButton>

class TfrmYhjlEdit : public QDialog {
    Q_OBJECT
public:
    explicit TfrmYhjlEdit(QWidget* parent = nullptr);
    void Button1Click() { accept(); }
    void Button2Click() { reject(); }

    TRzDateTimeEdit* edtsj;
    QPlainTextEdit* edtNr;
    QPlainTextEdit* edtFs;
    QPlainTextEdit* edtJg;
    TRzEdit* edtRy;
    QPushButton* Button1;
    QPushButton* Button2;
};

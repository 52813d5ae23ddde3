// The product class dialog ("产品ABC分类"): the product's classes, code, name, size (规格) and model shown
// read-only, and its ABC class chosen from the classes read when the dialog was created.
#pragma once

#include "controls/RzEdit.h"

#include <QDialog>

class QComboBox;
class QPushButton;

class TfrmCPabcEdit : public QDialog {
    Q_OBJECT
public:
    // Reads the class list through WebDbTool (FormCreate).
    explicit TfrmCPabcEdit(QWidget* parent = nullptr);
    void FormCreate();
    // Refuses an empty choice, else closes with OK.
    void Button1Click();

    TRzEdit* edtDl;
    TRzEdit* edtXL;
    TRzEdit* edtCPBM;
    TRzEdit* edtCPMC;
    TRzEdit* edtGG;
    TRzEdit* edtXH;
    QComboBox* edtABC;  // item data: the class name
    QPushButton* Button1;
    QPushButton* Button2;
};

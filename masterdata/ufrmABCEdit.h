// The class dialogs: an ABC class (code, name, remark; code and name unique, a rename carried into every
// table naming the class) and a purchase-price class of the trauma or spine table.
#pragma once

#include "controls/RzEdit.h"
#include "platform/data/Query.h"

#include <QDialog>
#include <cstdint>

class QFormLayout;
class QPushButton;

class TfrmABCEdit : public QDialog {
    Q_OBJECT
public:
    explicit TfrmABCEdit(QWidget* parent = nullptr);
    void btnOkClick();

    uint8_t Mode = 0;  // 0 new, 1 edit
    QString OldCode;
    TRzEdit* edtBm;
    TRzEdit* edtMc;
    TRzEdit* edtBz;
    QPushButton* btnOk;
    data::Query* rs;
};

class TfrmDcjgEdit : public QDialog {
    Q_OBJECT
public:
    explicit TfrmDcjgEdit(QWidget* parent = nullptr);
    void btnOkClick();

    uint8_t Mode = 0;
    QString TableName;  // "dcjg" or "dcjg2"
    QString RecordId;
    TRzEdit* edtBm;
    TRzEdit* edtMc;
    QPushButton* btnOk;
    data::Query* rs;
};

// The code and name checks of both dialogs: the first failure's text, or empty.
QString ClassCodeNameError(const QString& Code, const QString& Name);

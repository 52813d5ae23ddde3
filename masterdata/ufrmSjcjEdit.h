// The task editor of data collection ("数据采集"): kind, year, month and description of one task.
#pragma once

#include <QDialog>
#include <cstdint>

class QComboBox;
class QLineEdit;
class QPushButton;
class QSpinBox;
namespace data {
class Query;
}

class TfrmSjcjEdit : public QDialog {
    Q_OBJECT
public:
    explicit TfrmSjcjEdit(QWidget* parent = nullptr);

    void FormShow();
    void btnOkClick();

    uint8_t Mode = 0;  // 0 new, 1 edit
    QString TaskId;

    QComboBox* edtLx;
    QSpinBox* edtNd;
    QSpinBox* edtYF;
    QLineEdit* edtBz;
    QPushButton* btnOk;
    QPushButton* btnCancel;
    data::Query* rs;

protected:
    void showEvent(QShowEvent* e) override;
};

// The upload dialogs of data collection: one workbook of stock or sales rows, checked completely and then
// sent as one request that replaces the company's earlier rows of the task. TfrmSjscEdit_ph takes a batch
// column after the product code.
#pragma once

#include <QDialog>

class QLabel;
class QProgressBar;
class QPushButton;
class TRzButtonEdit;
namespace data {
class Query;
}

class TfrmSjscEdit : public QDialog {
    Q_OBJECT
public:
    explicit TfrmSjscEdit(QWidget* parent = nullptr);

    // The batch column of the workbook (the batch dialog's difference).
    virtual bool WithBatch() const { return false; }

    void FormShow();
    void btnFileClick();
    void btnOkClick();

    int Kind = 1;  // 1 stock, 2 sales
    QString TaskId;
    int Year = 0;
    int Month = 0;
    QString Description;

    QLabel* lblsm;
    QLabel* Label1;
    TRzButtonEdit* edtFile;
    QProgressBar* pb;
    QPushButton* btnOk;
    QPushButton* btnCancel;
    data::Query* rs;
    data::Query* rs2;

protected:
    void showEvent(QShowEvent* e) override;

private:
    // Checks and uploads; false when a check stopped it (the message is shown).
    bool checkAndUpload(const QString& Path);
};

class TfrmSjscEdit_ph : public TfrmSjscEdit {
    Q_OBJECT
public:
    explicit TfrmSjscEdit_ph(QWidget* parent = nullptr);
    bool WithBatch() const override { return true; }
};

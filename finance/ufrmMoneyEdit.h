// The editor of one money row (an invoice, a receipt or a payment): date, number, other party, amount,
// department, handling person and remark, saved as one statement; it stays open after a save, emptied
// for the next row in mode 0. The subclasses name the table, the captions and the party's picker.
#pragma once

#include "controls/RzBtnEdt.h"
#include "controls/RzEdit.h"
#include "finance/InvoiceSql.h"
#include "platform/data/Query.h"

#include <QDialog>

class QGridLayout;
class QLabel;
class QPushButton;
class TfrmSelectBaseCode;

class TfrmMoneyEdit : public QDialog {
    Q_OBJECT
public:
    uint8_t Mode = 0;  // 0 new, 1 edit, 2 loads like 1
    QString Id;        // the row of modes 1 and 2

    // Empties the editors, applies the presets and, in modes 1 and 2, loads the row.
    void FormShow();
    void btnSaveClick();
    void btnExitClick() { reject(); }
    void edtKhButtonClick();
    void edtBumButtonClick();
    void edtRyButtonClick();
    // Asks "确认要关闭?" first.
    void reject() override;

    QLabel* lblTitle;
    QWidget* Body;  // the edits' parent, emptied by ClearEditors
    TRzDateTimeEdit* edtRq;
    TRzEdit* edtBm;
    QLabel* lblKh;
    TRzButtonEdit* edtKh;
    TRzNumericEdit* edtJe;
    TRzButtonEdit* edtBum;
    TRzButtonEdit* edtRy;
    TRzEdit* edtBZ;
    QPushButton* btnSave;
    QPushButton* btnExit;
    data::Query rs;

protected:
    struct Captions {
        QString Caption, Title, Date, Party, Amount;
    };
    TfrmMoneyEdit(MoneyTable Table, const Captions& Texts, QWidget* parent);
    // A row of the form below the others: caption and control.
    void AddRow(const QString& Caption, QWidget* Control);
    // The remark, the last row of every editor.
    void AddRemarkRow() { AddRow(QStringLiteral("备    注"), edtBZ); }
    // After the editors were emptied (the supplier preset of purchase invoices and payments).
    virtual void ApplyPresets() {}
    // Reads the row into the editors; false after "没有找到数据".
    virtual bool LoadDoc();
    virtual MoneyCheck Checks() const;
    virtual MoneyDoc Record() const;
    // Sends the save; false when it was refused (already said why).
    virtual bool SaveDoc(MoneyDoc& Doc);
    // The party picker; the dealer picker unless overridden.
    virtual void PickParty();
    void FillCommon(data::DataSet& Row);
    // A cached picker set for this pick; on OK the edit takes the record.
    static void PickWith(TfrmSelectBaseCode*& Cache, const QString& Key, const QString& Caption, uint8_t Mode,
                         TRzCustomEdit& Edit);
    // Empties the editors; a new row gets the server date and the presets.
    void ClearForNew();
    void showEvent(QShowEvent* e) override;

    MoneyTable Table_;

private:
    QGridLayout* rows_;
    bool shown_ = false;
};

// A supplier edit preset to the head office ("0", shown with the configured name).
void PresetHeadOffice(TRzCustomEdit& Edit);

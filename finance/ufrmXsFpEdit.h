// The sales-invoice editor ("销售发票"): an invoice recorded for a dealer or a hospital, blue or red, and,
// when opened for a sales note, marking that note invoiced in the same request.
#pragma once

#include "finance/ufrmMoneyEdit.h"

class QButtonGroup;
class QGroupBox;
class QRadioButton;

class TfrmXsFpEdit : public TfrmMoneyEdit {
    Q_OBJECT
public:
    explicit TfrmXsFpEdit(QWidget* parent = nullptr);

    QString& InvoiceId = Id;
    bool Loading = false;

    // The opener's preset of a new invoice for a sales note: the kind first, then the customer, the note
    // and its amount.
    Q_INVOKABLE void PresetSalesNote(int Kind, const QString& CustomerId, const QString& CustomerName,
                                     const QString& NoteId, const QString& NoteNo, double Amount);
    // Kind change outside loading: the customer is emptied.
    void edtlxClick();
    // A red invoice has its title in red.
    void edtHzbzClick();
    int KindIndex() const;
    void SetKindIndex(int Index);
    int RedIndex() const;
    void SetRedIndex(int Index);

    TRzButtonEdit* edtxsd;
    QGroupBox* edtlx;
    QRadioButton* rbDealer;
    QRadioButton* rbHospital;
    QGroupBox* edtHzbz;
    QRadioButton* rbBlue;
    QRadioButton* rbRed;

protected:
    bool LoadDoc() override;
    MoneyDoc Record() const override;
    bool SaveDoc(MoneyDoc& Doc) override;
    void PickParty() override;
};

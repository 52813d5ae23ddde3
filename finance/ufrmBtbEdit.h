// TfrmBtbEdit: the surgery registration (手术报台表): one surgery with its hospital, doctor, patient and the
// products used, taken from a sales note (whose lines keep the registered quantity, btsl) or scanned, with
// up to two scanned pictures uploaded with the save.
//
// Opening it:  TfrmBtbEdit f;  f.Mode = 0 new / 1 edit;  f.VoucherId = btb.id (mode 1);  ShowModal(f).
// Registered as "TfrmBtbEdit" for OpenDocumentEditor.
#pragma once

#include "finance/BtbSql.h"
#include "forms/base/ufrmBaseVouch.h"

class TfrmBtbEdit : public TfrmBaseVouch {
    Q_OBJECT
public:
    explicit TfrmBtbEdit(QWidget* parent = nullptr);

    bool Picture1Changed = false;
    bool Picture2Changed = false;

    void InitVoucher() override;
    void LoadVoucher() override;
    bool CheckVoucher() override;
    void tbldtlBeforePost() override;
    // Leaving the quantity or price cell of a line being edited brings its amount up to date.
    void grdmxColExit(int Column);

    // Every line of the sales note at its full quantity replaces the lines.
    void LoadSalesNoteLines(const QString& NoteId);
    // The print header's four lines, as the editor shows them.
    QString PrintHeader() const;

    void btnSaveClick();
    void btnPrintPreviewClick();
    void btnPrintClick();
    void edtYYButtonClick();
    void edtYsButtonClick();
    void edtBuMButtonClick();
    void edtRyButtonClick();
    void edtFhdButtonClick();
    void edtFj1ButtonClick();
    void edtFj2ButtonClick();

    TRzButtonEdit* edtYY;
    TRzButtonEdit* edtYs;
    TRzEdit* edtBr;
    TRzEdit* edtZyh;
    TRzEdit* edtFphm;
    TRzButtonEdit* edtFj1;
    TRzButtonEdit* edtFj2;
    TRzButtonEdit* edtBuM;
    TRzButtonEdit* edtRy;
    TRzButtonEdit* edtFhd;

private:
    void layoutHeader();
    void recomputeAmount();
    void choosePicture(TRzButtonEdit* Edit, bool& Changed);
    // The quantities above the open rest of their sales-note lines, one text line each; empty when none.
    QString overRegistered();
    BtbHeader headerRecord() const;
    std::vector<BtbLine> saveLines() const;
    void print(bool Preview);
    QString storedNumber_;
    QString storedNoteId_;
};

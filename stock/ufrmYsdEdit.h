// The quality acceptance record (质量验收单) of one shipment addressed to the company: its open lines at
// their open quantity, the inspection of each, the producer; saved once, then only viewed or printed.
#pragma once

#include "forms/base/ufrmBaseVouch.h"

class TfrmSelectDJ;

class TfrmYsdEdit : public TfrmBaseVouch {
    Q_OBJECT
public:
    explicit TfrmYsdEdit(QWidget* parent = nullptr);
    ~TfrmYsdEdit() override;

    void InitVoucher() override;
    void LoadVoucher() override;
    bool CheckVoucher() override;
    void SetReadOnly(bool ReadOnly) override;
    void tbldtlAfterInsert() override;
    void tbldtlBeforePost() override;

    void btnSaveClick();
    void btnPrintPreviewClick() { PrintRecord(true); }
    void btnPrintClick() { PrintRecord(false); }
    void edtFhdButtonClick();
    void edtBumButtonClick();
    void edtRyButtonClick();
    void edtYsryButtonClick();
    void grdmxDblClick(int Column);
    // The picked shipment (fields id, bm, khid, khmc) and its open lines.
    void TakeShipment(data::DataSet& Row);

    TRzButtonEdit* edtFhd;
    TRzEdit* edtKh;
    TRzDateTimeEdit* edtDhRq;
    TRzButtonEdit* edtBum;
    TRzButtonEdit* edtRy;
    TRzButtonEdit* edtYsry;
    TfrmSelectDJ* ShipmentPicker = nullptr;

private:
    void layoutHeader();
    void PrintRecord(bool Preview);
    // The first line whose accepted quantity is above what its shipment line still has open, as a
    // refusal; empty when every line fits.
    QString OverAcceptance();
};

// TfrmXsdEdit: the sales note (sales confirmation) of one shipment: which of the seller's shipped
// quantities are sold, to a dealer (kind 1) or a hospital (kind 2). Saving marks the shipment confirmed
// and keeps its sold quantities equal to the note lines.
//
// Opening it:  TfrmXsdEdit f;  f.Lx = kind;  f.Mode = 0 new / 1 edit / 2 view;  f.VoucherId = id (modes 1, 2);
//              ShowModal(f).  The shipment list's 确认 calls PrepareFromShipment() before ShowModal instead;
//              an opener may hide edtssts and lblSsts before a view. OpenXsdEdit() opens through the
//              document-editor registry (class name "TfrmXsdEdit").
#pragma once

#include "documents/XsdSql.h"
#include "forms/base/ufrmBaseVouch.h"

#include <QGroupBox>
#include <QRadioButton>

class TfrmSelectDJ;

class TfrmXsdEdit : public TfrmBaseVouch {
    Q_OBJECT
public:
    explicit TfrmXsdEdit(QWidget* parent = nullptr);
    ~TfrmXsdEdit() override;

    int Lx = 0;  // 1 dealer, 2 hospital customer; presets the kind radio
    TfrmSelectDJ* ShipmentPicker = nullptr;

    void InitVoucher() override;
    void LoadVoucher() override;
    bool CheckVoucher() override;
    void tbldtlAfterInsert() override;
    void tbldtlBeforePost() override;

    // The shipment's lines less returned and sold replace the lines; its fees replace the fee lines.
    void LoadShipmentLines(const QString& FhdId);
    // As the shipment list's 确认 prepares a new note of the shipment.
    void PrepareFromShipment(const QString& FhdId);
    int RadioIndex() const { return rbHospital->isChecked() ? 1 : 0; }
    void SetRadioIndex(int Index);

    void btnSaveClick();
    void edtKhButtonClick();
    void edtlxClick();
    void edtFhdButtonClick();
    void edtBumButtonClick();
    void edtRyButtonClick();
    void edtYYButtonClick();
    void btnPrintPreviewClick();
    void btnPrintClick();
    void RzToolButton1Click();
    void RzToolButton2Click();

    QGroupBox* edtlx;
    QRadioButton* rbDealer;
    QRadioButton* rbHospital;
    QLabel* lblkh;
    TRzButtonEdit* edtKh;
    TRzButtonEdit* edtFhd;
    TRzButtonEdit* edtBum;
    TRzButtonEdit* edtRy;
    TRzButtonEdit* edtYY;
    QLabel* lblSsts;
    TRzEdit* edtssts;
    QWidget* TabFy;
    ui::DBGrid* grdfy;
    data::DataSet* tblfy;
    QPushButton* RzToolButton1;
    QPushButton* RzToolButton2;

private:
    void layoutHeader();
    XsdHeader headerRecord() const;
    std::vector<XsdLine> saveLines() const;
    QString printHeader() const;
    void print(bool Preview, const QString& DatedTitle);
};

void OpenXsdEdit(int Lx, int Mode, const QString& VoucherId);

// TfrmShdEdit: the editor of the receiving-side documents (shd/shdmx): a receipt of a shipment addressed to
// the company (kind 1), a sales return from a dealer customer (2) and a return to stock from a hospital (3).
//
// Opening it:  TfrmShdEdit f;  f.Lx = kind;  f.Mode = 0 new / 1 edit / 2 view;  f.VoucherId = id (modes 1, 2);
//              ShowModal(f);  then query the opener's list again.
// A return opener prepares the document instead: PrepareReturn() (set-up, source and counter-party fixed,
// the picked shipment lines) and then ShowModal. OpenShdEdit() opens through the document-editor registry
// (class name "TfrmShdEdit").
//
// The SQL is in ShdSql.h; the form moves widget values into its records and sends them.
#pragma once

#include "documents/ShdSql.h"
#include "forms/base/ufrmBaseVouch.h"

class TfrmSelectDJ;

class TfrmShdEdit : public TfrmBaseVouch {
    Q_OBJECT
public:
    explicit TfrmShdEdit(QWidget* parent = nullptr);
    ~TfrmShdEdit() override;

    int Lx = 1;  // receipt kind, set by the opener
    TfrmSelectDJ* ShipmentPicker = nullptr;  // made on first use

    // ---- overrides -------------------------------------------------------------------------------------
    void InitVoucher() override;
    void LoadVoucher() override;
    bool CheckVoucher() override;
    void edtTXMKeyPress() override;
    void tbldtlBeforePost() override;

    // An outside warehouse directly under the head office: lines start at 0 and are confirmed by scan.
    bool HeadLevelOutWarehouse() const;
    // The open lines of the shipment replace the lines; Tsbz "QX"/"JCKC" fixes their warehouse.
    void LoadShipmentLines(const QString& FhdId, const QString& Tsbz);
    // Takes a row of the shipment picker: source, supplier, sales note, shipping, then its lines.
    void TakeShipment(data::DataSet& Row);
    // As a return opener prepares a new return (kinds 2, 3): set-up, source and counter-party fixed, and the
    // picked lines with a quantity (their own warehouse, quantity and prices).
    void PrepareReturn(const QString& FhdId, const QString& FhdBm, const QString& CounterId, const QString& CounterName,
                       data::DataSet& PickedLines);

    // ---- handlers --------------------------------------------------------------------------------------
    void btnSaveClick();
    void edtFhdButtonClick();
    void edtKhButtonClick();
    void edtYsryButtonClick();
    void btnShuoClick();
    void btnImport_txmClick();
    void btnPrintPreviewClick();
    void btnPrintClick();

    // ---- components ------------------------------------------------------------------------------------
    QLabel* lblkh;
    TRzButtonEdit* edtKh;
    QLabel* lblFhd;
    TRzButtonEdit* edtFhd;
    QLabel* lblXsd;
    TRzButtonEdit* edtXsd;
    QLabel* lblfhrq;
    TRzDateTimeEdit* edtfhrq;
    QLabel* lblfhfs;
    TRzEdit* edtfhfs;
    TRzEdit* edtkddh;
    QLabel* lblYsry;
    TRzButtonEdit* edtYsry;
    TRzEdit* edtscqy;
    TRzEdit* edtScxkzh;
    QLabel* lbltxm;
    QLabel* RzLabel1;
    QPushButton* btnShuo;
    QPushButton* btnImport_txm;

private:
    void layoutHeader();
    ShdHeader headerRecord() const;
    std::vector<ShdLine> saveLines() const;
    QString printHeader() const;
    void print(bool Preview);
    void presetNewDocument();
};

void OpenShdEdit(int Lx, int Mode, const QString& VoucherId);

// TfrmFhdEdit: the one editor of every goods-out document (fhd/fhdmx/fhfy): shipments to dealers and
// hospitals, purchase returns, loss reports, outside-warehouse transfers and consignment consumption.
//
// Opening it (every opener does exactly this):
//     TfrmFhdEdit f;  f.Lx = kind;  f.Mode = 0 new / 1 edit / 2 view;  f.VoucherId = id (modes 1, 2);
//     ShowModal(f);   then query the opener's list again.
// A purchase return made from a return request also presets edtThsqd (SID = request id, MC = number);
// its lines are loaded at set-up. OpenFhdEdit() does the above for openers outside this folder, through the
// document-editor registry (forms/base/uFrameRegistry.h, class name "TfrmFhdEdit").
//
// The SQL of the editor is in FhdSql.h; the form moves widget values into its records and sends them.
#pragma once

#include "documents/FhdSql.h"
#include "forms/base/ufrmBaseVouch.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QRadioButton>
#include <QSpinBox>

class TfrmSelectDJ;

class TfrmFhdEdit : public TfrmBaseVouch {
    Q_OBJECT
public:
    explicit TfrmFhdEdit(QWidget* parent = nullptr);
    ~TfrmFhdEdit() override;

    // ---- fields ----------------------------------------------------------------------------------------
    int Lx = 0;  // goods-out kind, set by the opener; never changes while the form is open
    bool InstrumentLineFound = false;
    bool OtherLineFound = false;
    TfrmSelectDJ* OrderPicker = nullptr;          // made on first use
    TfrmSelectDJ* ReturnRequestPicker = nullptr;  // made on first use

    // ---- overrides -------------------------------------------------------------------------------------
    void InitVoucher() override;
    void LoadVoucher() override;
    bool CheckVoucher() override;
    void SetReadOnly(bool ReadOnly) override;
    bool HidesAmountForOutWarehouse() const override { return true; }
    void edtTXMKeyPress() override;

    // The receivable check of a dealer customer on the ERP database; shows its refusal.
    bool CheckReceivable();
    // Replaces the lines by the request's lines.
    void LoadReturnRequestLines(const QString& RequestId);
    // Takes the header fields of an order row (as the order picker returns it).
    void TakeOrder(data::DataSet& Row);

    // The customer-kind radio: index 0 dealer, 1 hospital; kinds 3 to 6 keep Lx - 1 with the group hidden.
    int RadioIndex() const { return radioIndex_; }
    void SetRadioIndex(int Index);

    // ---- handlers --------------------------------------------------------------------------------------
    void btnSaveClick();
    void edtKhButtonClick();
    void edtlxClick();
    void edtBumButtonClick();
    void edtRyButtonClick();
    void edtYYButtonClick();
    void edtshrxmButtonClick();
    void edtDhrButtonClick();
    void edtDdButtonClick();
    void edtThsqdButtonClick();
    void edtMrckButtonClick();
    void tblfyCalcFields();
    void btnPrintPreviewClick();
    void btnPrintClick();
    void btnPrint2Click();
    void btnNewClick();
    void tbldtlAfterInsert();
    void tbldtlBeforePost();
    void btnImport_txmClick();
    void btnDxImpClick();
    void btnDownloadDxmbClick();
    void chkDxLsbClick();

    // ---- components ------------------------------------------------------------------------------------
    QGroupBox* edtlx;
    QRadioButton* rbDealer;
    QRadioButton* rbHospital;
    QStringList edtlxItems;
    QLabel* lblKh;
    TRzButtonEdit* edtKh;
    QLabel* lblDd;
    TRzButtonEdit* edtDd;
    QLabel* lblThsqd;
    TRzButtonEdit* edtThsqd;
    QLabel* lblBum;
    TRzButtonEdit* edtBum;
    QLabel* lblRy;
    TRzButtonEdit* edtRy;
    QLabel* lblGhdw;
    TRzEdit* edtGhdw;
    QLabel* lblRq;
    QLabel* lblBz;
    QLabel* lblDxny;
    QSpinBox* edtDxnd;
    QSpinBox* edtDxyf;
    QCheckBox* chkDxLsb;
    QLabel* lbldx;
    QGroupBox* grpMrck;
    TRzButtonEdit* edtMrck;
    QLabel* lblSfdld;
    QComboBox* edtSfdld;
    QLabel* lblSfdqxb;
    QComboBox* edtSfdqxb;
    QLabel* lblSfdhgz;
    QComboBox* edtSfdhgz;
    QPushButton* btnImport_txm;
    QPushButton* btnDxImp;
    QPushButton* btnDownloadDxmb;
    QPushButton* btndy2;
    // 物流信息
    QWidget* TabWl;
    TRzButtonEdit* edtshrxm;
    TRzEdit* edtshrdh;
    TRzEdit* edtshrsj;
    TRzEdit* edtshyb;
    TRzEdit* edtshdz;
    QComboBox* edtWlfs;
    TRzEdit* edtWldh;
    TRzButtonEdit* edtDhr;
    // 服务费
    QWidget* TabFy;
    ui::DBGrid* grdfy;
    data::DataSet* tblfy;
    // 手术信息
    QWidget* TabSs;
    TRzButtonEdit* edtYY;
    TRzEdit* edtYs;
    TRzEdit* edtBr;
    TRzDateTimeEdit* edtSsrq;
    TRzEdit* edtZyh;

private:
    void layoutHeader();
    void setTabVisible(QWidget* Tab, const QString& Caption, bool Visible);
    bool tabVisible(QWidget* Tab) const;
    void loadFees();
    void loadWays();
    void applyKind();
    void prepareNewDocument();
    bool counterVisible() const;
    bool outFeeKind() const;
    std::vector<FhdCheckLine> checkLines();
    std::vector<FhdLine> saveLines();
    std::vector<FhdFee> feeRows();
    FhdHeader headerRecord();
    bool checkCustomerBlocks(const QString& Lines);
    bool checkEditLocks(QString& Collected);
    bool checkOrderMismatch();
    bool checkAbcClasses();
    void replaceLines(data::DataSet& From);
    QString printHeader(bool Second) const;
    void print(bool Preview, bool Second);

    int radioIndex_ = 0;
    QStringList hidesForKind6_;
    QGridLayout* headerGrid_ = nullptr;
};

// Opens the editor modally for an opener: kind, mode and (modes 1, 2) the document id.
void OpenFhdEdit(int Lx, int Mode, const QString& VoucherId);

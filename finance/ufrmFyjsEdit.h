// The fee-settlement sheet ("费用结算"): the follow-up rows of the surgeries with their imports and bulk
// edit (tab 1), the promotion rows (tab 2), the sheet's figures and the allocation over the service
// categories with its summary import and automatic filling (tab 3), saved as one request.
#pragma once

#include "finance/FyjsSql.h"
#include "platform/data/DataSet.h"
#include "platform/ui/DBGrid.h"

#include <QDialog>
#include <array>
#include <functional>
#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QSlider;
class QStatusBar;
class QTabWidget;
class QToolButton;
class TRzDateTimeEdit;
namespace data {
class Query;
}

class TfrmFyjsEdit : public QDialog {
    Q_OBJECT
public:
    explicit TfrmFyjsEdit(QWidget* parent = nullptr);
    ~TfrmFyjsEdit() override;

    // Set by the opener before it is shown.
    QString SheetId;
    QString SheetNo;
    QString SheetDealerId;
    QString SheetDate;
    int Mode = 1;  // 1 edit, 2 view

    bool Loaded = true;
    bool LoadingPromotion = false;
    // The candidate amounts of xxsj .. sxqf (DrawnColumns order), filled by LoadSheet.
    std::array<std::vector<int>, 6> Candidates;
    // The draw of the automatic allocation; the clock-seeded source unless a test puts its own.
    RandomSource Random;
    // The sheet's company, named in the print headers.
    QString SheetDealerName;

    void FormShow();
    void LoadSheet();
    void ReloadFollowUpRows();
    void ReloadSheetFigures();
    void ReloadPromotionRows();
    void ReloadAllocation();

    // Toolbar of the editor.
    void BtnSaveClick();
    void BtnExitClick();
    // Tab 1.
    void BtnDownClick();
    void btnDown2Click();
    void btnImpGtmxClick();
    void btnImpGtmx2Click();
    void btnRefreshGtmxClick();
    void BtnEditGtmxClick();
    void BtnPrintPreviewClick();
    void BtnPrintClick();
    void BtnUpOneLevelClick();
    // Tab 2.
    void BtnDown1Click();
    void btnImpFwmxClick();
    void BtnRefreshFwmxClick();
    // Tab 3.
    void btnHzdrClick();
    void btnAutoCalcClick();
    // Whether a key typed into the allocation grid's Column on the current row is taken.
    bool grdftAcceptsKey(int Column) const;
    // Enter on an edited allocation row: post it and move one column right, never onto "合计".
    void grdftEnter();

    // Figures of tab 3 (the edits show them with two decimals).
    double Figure(const char* Name) const;
    void SetFigure(const char* Name, double Value);
    long long ControlCountOf(const QString& Column) const;
    double ControlPercent(const QString& Column) const;

    QLabel* lblTitle;
    QComboBox* edtFws;
    QLineEdit* edtFwqj;
    TRzDateTimeEdit* edtJsrq;
    QTabWidget* pgc;
    QProgressBar* pb;
    QStatusBar* StatusBar1;
    QToolButton *BtnSave, *BtnExit;
    // Tab 1.
    QToolButton *btnImpGtmx, *btnImpGtmx2, *BtnEditGtmx;
    QCheckBox* chkfg_gtmx;
    data::DataSet* tblgtmx;
    ui::DBGrid* grdgtmx;
    // Tab 2.
    QToolButton* btnImpFwmx;
    QCheckBox* chkfg_fwmx;
    QLabel* lblfwmxcs;
    data::DataSet* tblfwmx;
    ui::DBGrid* grdfwmx;
    // Tab 3.
    QToolButton *btnHzdr, *btnAutoCalc;
    QCheckBox* chkfg_ft;
    QLineEdit *edtkpje, *edtKhdj, *edtfwfl, *edtbqfwf, *edtcj, *edtsqjy, *edtbqkp, *edtbqjy, *edtq5zb;
    QSlider* tb;
    data::DataSet* tblft;
    ui::DBGrid* grdft;

protected:
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // A toolbar button whose handler runs guarded.
    QToolButton* addTool(QWidget* Bar, const QString& Caption, std::function<void()> Handler);
    void buildTab1();
    void buildTab2();
    void buildTab3();
    void applyMode();
    void downloadTemplate(const QString& Name);
    // Follow-up import: rows read and checked whole, then uploaded; Priced: the layout with prices.
    bool importFollowUp(bool Priced);
    bool importPromotion();
    void loadFigures(data::DataSet& Sheet);
    void loadDealer(data::DataSet& Dealer);
    void loadPercents(data::DataSet& Percents);
    void loadCandidates(data::DataSet& Rows);
    void recalcFee();
    void recalcBalance();
    void recalcShare();
    // Every statement of the save: header, follow-up rows, promotion rows, allocation.
    QStringList saveAllSql();
    std::vector<FollowUpRow> followUpRows();
    std::vector<PromotionRow> promotionRows();
    std::vector<AllocationRow> allocationRows();
    // Row (0-based) of the Subtotal row (sfxj 1), -1 when none.
    int subtotalRow() const;
    long long promotionSum() const;
    void setSubtotalPromotion();
    void allocationBeforePost(data::DataSet& d);
    void allocationAfterPost(data::DataSet& d);
    void step(int n);
    void status(const QString& Text);

    data::Query* rs;
    double figures_[9] = {};
    double percents_[kServiceColumns] = {};
    bool hasPercents_ = false;
    int unitAmount_ = 300;
    bool closing_ = false;
};

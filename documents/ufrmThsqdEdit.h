// TfrmThsqdEdit: the return-request editor (thd/thdmx). A company lists goods of its stock it sends back to
// the head office, for an exchange into another size (规格) or the same one (then with a consignee).
//
// Opening it: TfrmThsqdEdit f; f.Mode = 0 new / 1 edit / 2 view; f.Lx = 1 purchase side / 2 supplier side
// (read-only); f.VoucherId = id (modes 1, 2); ShowModal(f); then query the list again. An accepted request
// opens as a view. After a new request is saved the editor clears and takes the next one.
#pragma once

#include "documents/ThsqdSql.h"
#include "forms/base/ufrmBaseVouch.h"

#include <QGroupBox>
#include <QRadioButton>

class TfrmThsqdEdit : public TfrmBaseVouch {
    Q_OBJECT
public:
    explicit TfrmThsqdEdit(QWidget* parent = nullptr);

    int Lx = 0;  // 1 purchase side, 2 supplier side; 0 when the opener leaves it (a new request)

    void InitVoucher() override;
    void LoadVoucher() override;
    bool CheckVoucher() override;
    int ImportRowLimit() const override { return 5000; }

    // The return type: index 0 another size (规格), 1 the same size (shows 收货信息).
    int ThlxIndex() const;
    void SetThlxIndex(int Index);

    // ---- handlers --------------------------------------------------------------------------------------
    void btnSaveClick();
    void btnPrintPreviewClick();
    void btnPrintClick();
    void btnImport_txmClick();
    void Button1Click();
    void edtThlxClick();
    void edtMrckButtonClick();
    void edtshrxmButtonClick();
    void tbldtlAfterInsert() override;

    // ---- components ------------------------------------------------------------------------------------
    QGroupBox* edtThlx;
    QRadioButton* rbThlx1;
    QRadioButton* rbThlx2;
    QPushButton* Button1;
    QGroupBox* grpMrck;
    TRzButtonEdit* edtMrck;
    QPushButton* btnImport_txm;
    QWidget* tabShrxx;
    TRzButtonEdit* edtshrxm;
    TRzEdit* edtDh;
    TRzEdit* edtSj;
    TRzEdit* edtYb;
    TRzEdit* edtShdz;

private:
    void layoutHeader();
    void setColumn(const QString& Field, bool ReadOnly);
    void setConsigneeVisible(bool Visible);
    bool consigneeVisible() const;
    void loadRequest();
    ThsqdHeader headerRecord() const;
    std::vector<ThsqdLine> lineRecords();
    void startNewRequest();
    void print(bool Preview);
};

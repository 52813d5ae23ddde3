// The back office's view of the outside warehouses' stock at a cut-off month or date ("外库库存明细查询"),
// from the server's stock procedure, on the waiting client.
#pragma once

#include "forms/base/ufrmBaseCx.h"

class QButtonGroup;
class QComboBox;
class QRadioButton;
class TRzButtonEdit;
class TRzDateTimeEdit;
class TRzEdit;

class TfrmWkKcmxCx : public TfrmBaseCx {
    Q_OBJECT
public:
    explicit TfrmWkKcmxCx(QWidget* owner = nullptr);

    void InitFrame() override;
    void QueryData() override;
    void edtKhButtonClick();
    void rgRqlbClick();
    // The procedure call the query sends.
    QString CallText() const;

    TRzButtonEdit* edtKh;
    QComboBox *edtTjlb, *edtXl, *edtDl, *edtCklb;
    TRzEdit *edtCpbm, *edtCPMC, *edtPH;
    QButtonGroup* rgRqlb;
    QRadioButton *rbMonth, *rbDate;
    QComboBox *edtnd, *edtyf;
    TRzDateTimeEdit* edtJzrq;

private:
    QDate lastJzrq_;  // the date edit's last date, which the month mode still sends
};

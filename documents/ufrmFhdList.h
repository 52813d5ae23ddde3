// TfrmFhdList: the company's shipments (goods-out kinds 1 and 2) with their line totals; new, edit and
// delete behind the lock collection, the sales-note and return-note views, the printed "发货通知单",
// the six follow-ups and the month-start reminder of the outside warehouses under the head office.
#pragma once

#include "forms/base/uFhdFollowUp.h"
#include "forms/base/ufrmBaseList.h"

#include <QComboBox>
#include <QTimer>

class TRzButtonEdit;

class TfrmFhdList : public TfrmBaseList {
    Q_OBJECT
public:
    explicit TfrmFhdList(QWidget* owner = nullptr);
    void InitFrame() override;
    void QueryData() override;

    void grdCellClick();
    void btnNewClick();
    void btnEditClick();
    void btnDelClick();
    void btnFkClick();
    void BtnUndoClick();
    void btnxsqrClick();
    void btnqxxsqrClick();
    void btnChClick();
    void btnCxchClick();
    void N2Click();          // 查看销售单
    void MenuItem1Click();   // 查看返库单
    void Button1Click();     // 预览单据
    void Button2Click();     // 打印单据
    void edtKhButtonClick();
    // The reminder's one tick (the timer fires it 3 s after creation).
    void ReminderTimerTimer();

    TRzButtonEdit* edtKh;
    QComboBox* edtqrbz;
    TRzDateTimeEdit* edtqrsj1;
    TRzDateTimeEdit* edtqrsj2;
    QComboBox* edtshqrbz;
    QPointer<QToolButton> btnFk, BtnUndo, btnxsqr, btnqxxsqr, btnCh, btnCxch, btnSh, btnQxsh, Button1, Button2;
    ui::DBGrid* grdmx;
    data::Query* rsMx;
    QMenu* Pm_xsd;
    QMenu* Pm_fkd;
    QTimer* ReminderTimer;

private:
    bool currentId(QString& Id) const;
    // Reads the lock state of the shipment; the header stays in rs.
    QString lockReasons(const QString& Id, FhdLockAction Action);
    void print(bool Preview);
    // Runs a follow-up on the current row.
    void followUp(void (FhdFollowUps::*Operation)(const QString&));
};

// The order-mismatch prompt of the goods-out check: the products shipped but not ordered and those ordered
// but not shipped, and "我已确认无误!" enabled only after ten one-second ticks.
#pragma once

#include "platform/data/Query.h"
#include "platform/ui/DBGrid.h"

#include <QDialog>

class QLabel;
class QPushButton;
class QTimer;

class TfrmWkFhdTip10s : public QDialog {
    Q_OBJECT
public:
    explicit TfrmWkFhdTip10s(QWidget* parent = nullptr);

    // The caller loads both lists, then ShowModal (Accepted: go on).
    data::Query rs1;
    data::Query rs2;
    int Ticks = 0;

    // One tick of the countdown; the timer calls it, tests may too.
    void Timer1Timer();
    int ShowModal();

    ui::DBGrid* grd1;
    ui::DBGrid* grd2;
    QLabel* lblTime;
    QPushButton* btnOk;
    QPushButton* btnCancel;
    QTimer* Timer1;
};

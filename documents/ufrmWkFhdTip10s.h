// The order-mismatch prompt of the goods-out check: the products shipped but not ordered and those ordered
// but not shipped, and "我已确认无误!" enabled only after ten one-second ticks.
#pragma once

#include "documents/uCountdownTip.h"
#include "platform/data/Query.h"
#include "platform/ui/DBGrid.h"

class TfrmWkFhdTip10s : public TCountdownTip {
    Q_OBJECT
public:
    explicit TfrmWkFhdTip10s(QWidget* parent = nullptr);

    // The caller loads both lists, then ShowModal (Accepted: go on).
    data::Query rs1;
    data::Query rs2;

    int ShowModal();

    ui::DBGrid* grd1;
    ui::DBGrid* grd2;
    QPushButton* btnCancel;
};

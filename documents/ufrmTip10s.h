// The packing reminder of a return request's save: put the request's list into every box; "我知道了!"
// enabled after six one-second ticks.
#pragma once

#include "documents/uCountdownTip.h"

class TfrmTip10s : public TCountdownTip {
    Q_OBJECT
public:
    explicit TfrmTip10s(QWidget* parent = nullptr);

    QLabel* lblText;
};

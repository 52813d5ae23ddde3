// The app's feedback ("APP意见建议", back office): every company's feedback between two dates, with the
// company and, through the linked order's supplier, the outside warehouse.
#pragma once

#include "forms/base/ufrmBaseCx.h"

class TfrmAppXxfkcx : public TfrmBaseCx {
    Q_OBJECT
public:
    explicit TfrmAppXxfkcx(QWidget* owner = nullptr);

    // The first and the last day of the server date's month.
    void InitFrame() override;
    void QueryData() override;
};

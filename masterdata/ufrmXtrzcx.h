// The system-log query ("系统日志", back office): every client's log entries with company and operator,
// filtered by date range and company, newest first.
#pragma once

#include "forms/base/ufrmBaseCx.h"

class TRzButtonEdit;

class TfrmXtrzcx : public TfrmBaseCx {
    Q_OBJECT
public:
    explicit TfrmXtrzcx(QWidget* owner = nullptr);

    // Both dates: the server's date of the login.
    void InitFrame() override;
    void QueryData() override;
    // Picks the company whose entries to list.
    void edtKhButtonClick();

    TRzButtonEdit* edtKh;
};

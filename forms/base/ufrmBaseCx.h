// The query and report page base: the list layout without new, edit and delete, a row-selection switch and
// the inspection-report download button; no query until the user presses "查询".
#pragma once

#include "forms/base/ufrmBaseList.h"

class QCheckBox;

class TfrmBaseCx : public TfrmBaseGridPage {
    Q_OBJECT
public:
    explicit TfrmBaseCx(QWidget* owner = nullptr);
    // InitFrame, then the frame controller; no query until "查询".
    void initialize();
    void InitFrame() override;
    // Checked: whole rows, several at once (for the inspection-report download); unchecked: cell navigation.
    void chkSelClick();
    // The inspection reports of the result: server-generated for the selected rows, or looked up directly for
    // the current row, as the login's report mode says. Pages with a batch of their own override it.
    virtual void btnDownloadZjbgClick();

    QCheckBox* chkSel;
    QPointer<QToolButton> btnDownloadZjbg;

private:
    void requestGeneratedReports();
    void downloadRegisteredReports();
};

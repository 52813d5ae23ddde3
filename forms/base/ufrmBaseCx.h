// The query and report page base: the list layout without new, edit and delete, a row-selection switch and
// the inspection-report download button; no query until the user presses "查询".
#pragma once

#include "forms/base/ufrmBaseList.h"

#include <functional>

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
    // The inspection-report download of the selected rows (installed by the download dialog's unit).
    virtual void btnDownloadZjbgClick();

    QCheckBox* chkSel;
    QPointer<QToolButton> btnDownloadZjbg;
};

// The download that btnDownloadZjbgClick runs; until installed the button does nothing.
void SetZjbgDownload(std::function<void(TfrmBaseCx& Page)> Download);

// Document picker: the rows of a SELECT the caller gives (shipments, purchase returns, ...), filtered by
// number as the user types. Loads on the first show and whenever the caller sets NeedLoad again.
#pragma once

#include "forms/base/ufrmSelectGrid.h"

class TRzEdit;

class TfrmSelectDJ : public TfrmSelectGrid {
    Q_OBJECT
public:
    explicit TfrmSelectDJ(QWidget* parent = nullptr);

    // Set by the caller.
    QString TableName;    // the document table, kept for the caller
    QString KindCaption;  // "发货单", "采购退货单", ...; the caption is "选择" + it
    QString SqlText;      // the complete SELECT
    bool NeedLoad = true;
    // After Accepted rsData's current row is the chosen document.

    void FormShow() override;
    // Columns for the kind, caption, then SqlText opened into rsData ("重新加载" too).
    void LoadData();
    void btnOkClick() override;
    void edtBMKeyUp();

    TRzEdit* edtBM = nullptr;
    QPushButton* btnReload = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

// Kept by the surgery-registration editor; lives until the process ends.
extern TfrmSelectDJ* DocumentPicker;

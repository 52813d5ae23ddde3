// The back office's sales notes of the outside warehouses directly under the head office ("外库销售单查询"):
// all, not invoiced or invoiced; a note's invoice is recorded in the sales-invoice editor or cancelled.
#pragma once

#include "documents/ufrmXsqrdList.h"

class QRadioButton;

class TfrmWkXsdList : public TfrmXsdNotesList {
    Q_OBJECT
public:
    explicit TfrmWkXsdList(QWidget* owner = nullptr);

    void QueryData() override;
    // "开票": a new invoice of the note in the sales-invoice editor.
    void btnKpClick();
    // "撤消开票": the note's invoice deleted and its mark cleared.
    void btnCxkpClick();
    // The note read-only.
    void grdDblClick();

    QRadioButton* edtAll;
    QRadioButton* edtWkp;
    QRadioButton* edtYkp;
    QToolButton* btnKp;
    QToolButton* btnCxkp;
};

// The consignment dealer's consumption entry: one row per consumption month of the span with the month's
// consumption documents (goods-out kind 6) or an empty row, their lines below; new and changed documents
// through the goods-out editor (a month without document opens with that month fixed), delete on the
// document's own day, the void of a whole document through the server within the current month and its
// undo on the day of the void.
#pragma once

#include "forms/base/ufrmBaseList.h"
#include "stock/JckcSql.h"

#include <QLabel>
#include <QSpinBox>

class TfrmDxkcxhList : public TfrmBaseList {
    Q_OBJECT
public:
    explicit TfrmDxkcxhList(QWidget* owner = nullptr);
    void InitFrame() override;
    void QueryData() override;
    void btnNewClick();
    void btnEditClick();
    void btnDelClick();
    void btnChClick();
    void btnCxchClick();
    void RzToolButton1Click();
    void grdCellClick();
    // Handlers no control of this page reaches: return to stock and its undo, and the views of the row's
    // sales note and return note.
    void btnFkClick();
    void BtnUndoClick();
    void N2Click();
    void MenuItem1Click();

    QSpinBox* edtNd1;
    QSpinBox* edtYf1;
    QSpinBox* edtNd2;
    QSpinBox* edtYf2;
    QLabel* lbldx;
    QPointer<QToolButton> btnCh, btnCxch, RzToolButton1;
    ui::DBGrid* grdmx;
    data::Query* rsMx;

private:
    // Reads the current row's document with its received lines and red documents into rs; the state for
    // the edit and delete rules.
    GoodsOutState ReadState(const QString& Id);
    bool HasRows() const { return rsData->Active() && !rsData->IsEmpty(); }
};

// The sales-note lists: the company's own notes ("销售确认单管理": edit within the edit window, request an
// invoice) and, in ufrmWkXsdList.h, the back office's notes of the outside warehouses. Both draw red notes
// in red and open a note's shipment from the grid's menu.
#pragma once

#include "documents/XsqrdSql.h"
#include "forms/base/ufrmBaseList.h"

class QAction;
class TRzButtonEdit;

class TfrmXsdNotesList : public TfrmBaseList {
    Q_OBJECT
public:
    void InitFrame() override;
    void edtKhButtonClick();
    // "查看发货单": the note's shipment, read-only.
    void N2Click();

    TRzButtonEdit* edtKh;
    QAction* N2;

protected:
    TfrmXsdNotesList(const QString& Key, const QString& Title, const QString& PartyCaption, QWidget* owner);
    XsdListFilter Filter() const;
    // The current row's id; false for none.
    bool CurrentId(QString& Id) const;
};

class TfrmXsqrdList : public TfrmXsdNotesList {
    Q_OBJECT
public:
    explicit TfrmXsqrdList(QWidget* owner = nullptr);

    void QueryData() override;
    // The note in its editor: edit mode within the edit window and before an invoice request, else view.
    void btnEditClick();
    // "开票申请": marks the note's invoice requested (once; an invoiced note needs none).
    void BtnOKClick();

    QToolButton* BtnOK;

private:
    // The current note as it stands now into rs; false when there is none (any more).
    bool readNote(QString& Id);
};

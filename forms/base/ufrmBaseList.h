// The list and query page bases: a date range and filters on Panel1, a toolbar, one result grid set up
// from the column dictionary; sorting by title click, printing, Excel export, the layout saved on close.
// TfrmBaseList (document lists) queries as soon as it is set up; TfrmBaseCx (queries, reports) waits for "查询".
#pragma once

#include "controls/RzEdit.h"
#include "platform/data/Query.h"
#include "platform/ui/DBGrid.h"

#include <QPointer>
#include <QToolButton>
#include <QWidget>
#include <functional>

class QHBoxLayout;
class QLabel;
class QMenu;
class QStatusBar;

// What both bases share.
class TfrmBaseGridPage : public QWidget {
    Q_OBJECT
public:
    ~TfrmBaseGridPage() override;

    // Own virtual operations, in slot order.
    // Grid columns from DictKey, the current month as date range.
    virtual void InitFrame();
    // Runs the page's query into rsData; empty in the bases.
    virtual void QueryData() {}

    void btnQryClick() { QueryData(); }
    virtual void UpOneLevelClick();
    void PrintPreviewClick();
    void PrintClick();

    // The dictionary key of grd ("SHD_LIST", "FHMXB", ...): set by the subclass constructor (or the opener)
    // before initialize(); empty keeps the columns the subclass built itself.
    QString DictKey;
    // False for pages whose layout is not written back when they close.
    bool SaveLayoutOnClose = true;

    QWidget* RzToolbar1;
    QPointer<QToolButton> btnQry, PrintPreview, Print, UpOneLevel;
    QWidget* Panel1;
    QLabel* lblTitle;
    QHBoxLayout* FilterLayout;  // the row of filters on Panel1; subclasses add theirs (parented to Panel1)
    TRzDateTimeEdit* edtRq1;
    TRzDateTimeEdit* edtRq2;
    ui::DBGrid* grd;
    data::Query* rsData;
    data::Query* rs;
    QStatusBar* StatusBar1;
    QMenu* PopupMenu1;

protected:
    explicit TfrmBaseGridPage(QWidget* owner);
    // A toolbar button at Index (-1: after the others, before the stretch).
    QToolButton* addButton(const QString& caption, int Index = -1);
};

class TfrmBaseList : public TfrmBaseGridPage {
    Q_OBJECT
public:
    // Builds the widgets; the opener then calls initialize().
    explicit TfrmBaseList(QWidget* owner = nullptr);
    // InitFrame, QueryData, then the frame controller for the filter edits. A failing first query raises.
    void initialize();
    void InitFrame() override;
    // Exports only an open result.
    void UpOneLevelClick() override;
    // Double click on the grid: btnEdit's click.
    void grdDblClick();

    // Bound, hidden or deleted by the subclasses.
    QPointer<QToolButton> btnNew, btnEdit, btnDel;
};

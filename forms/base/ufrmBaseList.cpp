/*
 * Builds the layout shared by the list and query pages: a toolbar with query, preview, print and
 * Excel export; a white panel with the title and a date range; a read-only grid bound to rsData;
 * and a status bar. TfrmBaseList adds new, edit and delete buttons and single-row selection, and a
 * double click on a row clicks the edit button. Its initialize() runs InitFrame, then QueryData,
 * then the frame controller on Panel1. When the page is destroyed, the grid layout is saved if the
 * server connection and the grid's Hint allow it.
 */
#include "forms/base/ufrmBaseList.h"

#include "app/session/Session.h"
#include "common/uColumnDict.h"
#include "common/uGridExport.h"
#include "common/uGridPrint.h"
#include "forms/base/uBaseForms.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QStatusBar>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

TfrmBaseGridPage::TfrmBaseGridPage(QWidget* owner)
    : QWidget(owner), rsData(new data::Query(this)), rs(new data::Query(this)), PopupMenu1(new QMenu(this))
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    RzToolbar1 = NewToolbar(this);
    btnQry = addButton(u"查询"_s);
    PrintPreview = addButton(u"预览"_s);
    Print = addButton(u"打印"_s);
    UpOneLevel = addButton(u"导出到EXCEL"_s);
    // 查询 calls btnQryClick, which runs the virtual QueryData, so the subclass's query runs and not
    // the empty base one.
    connect(btnQry, &QToolButton::clicked, this, [this] { Guarded([this] { btnQryClick(); }); });
    connect(PrintPreview, &QToolButton::clicked, this, [this] { Guarded([this] { PrintPreviewClick(); }); });
    connect(Print, &QToolButton::clicked, this, [this] { Guarded([this] { PrintClick(); }); });
    connect(UpOneLevel, &QToolButton::clicked, this, [this] { Guarded([this] { UpOneLevelClick(); }); });
    layout->addWidget(RzToolbar1);

    Panel1 = new QWidget(this);
    Panel1->setAutoFillBackground(true);
    QPalette white = Panel1->palette();
    white.setColor(QPalette::Window, Qt::white);
    Panel1->setPalette(white);
    auto* panel = new QVBoxLayout(Panel1);
    lblTitle = NewTitleLabel(u"单据列表"_s, Panel1);
    panel->addWidget(lblTitle);
    FilterLayout = new QHBoxLayout;
    FilterLayout->addWidget(new QLabel(u"日期"_s, Panel1));
    edtRq1 = new TRzDateTimeEdit(Panel1);
    FilterLayout->addWidget(edtRq1);
    FilterLayout->addWidget(new QLabel(u"至"_s, Panel1));
    edtRq2 = new TRzDateTimeEdit(Panel1);
    FilterLayout->addWidget(edtRq2);
    // The stretch comes last, so filters added later are inserted before it and the filter row
    // stays packed to the left.
    FilterLayout->addStretch();
    panel->addLayout(FilterLayout);
    layout->addWidget(Panel1);

    grd = new ui::DBGrid(this);
    grd->SetReadOnly(true);
    grd->SetDataSet(rsData);
    grd->SetPopupMenu(PopupMenu1);
    grd->SetFooterVisible(true);
    grd->verticalHeader()->setDefaultSectionSize(20);
    grd->horizontalHeader()->setStyleSheet(u"QHeaderView::section { background: rgb(218, 233, 248); }"_s);
    BindTitleClick(*grd);
    layout->addWidget(grd, 1);
    StatusBar1 = new QStatusBar(this);
    layout->addWidget(StatusBar1);
}

TfrmBaseGridPage::~TfrmBaseGridPage()
{
    // The layout is written back only when saving is on, the server connection and shared query
    // exist, and the grid has a non-empty Hint.
    if (!SaveLayoutOnClose || !WebDbTool || !SharedQuery || grd->Hint.isEmpty())
        return;
    // The catch swallows every exception, so the destructor never throws while the page closes.
    try {
        SaveGridLayout(*grd);
    } catch (...) {
        // A page closing while the server is away keeps the old layout.
    }
}

QToolButton* TfrmBaseGridPage::addButton(const QString& caption, int Index)
{
    return AddToolButton(RzToolbar1, caption, Index);
}

void TfrmBaseGridPage::InitFrame()
{
    SetupGridColumns(DictKey, *grd, PopupMenu1);
    // HideZero is set on every dictionary column; ColumnsChanged afterwards makes the grid apply
    // it.
    for (auto& c : grd->Columns())
        c.HideZero = true;
    grd->ColumnsChanged();
    // The range is the server's current month. A server date in mid-February of a leap year gives
    // 1 February as the start, and the first of March minus one day, 29 February, as the end.
    const QDate today = ServerTime.date();
    const QDate first(today.year(), today.month(), 1);
    edtRq1->SetDate(first);
    edtRq2->SetDate(first.addMonths(1).addDays(-1));
}

void TfrmBaseGridPage::UpOneLevelClick()
{
    ExportToExcel(grd);
}

void TfrmBaseGridPage::PrintPreviewClick()
{
    PrintGridSigned(grd, /*Title=*/lblTitle->text(), /*HeaderText=*/QString(), /*Preview=*/true, /*FontSize=*/10);
}

void TfrmBaseGridPage::PrintClick()
{
    PrintGridSigned(grd, /*Title=*/lblTitle->text(), /*HeaderText=*/QString(), /*Preview=*/false, /*FontSize=*/10);
}

// ---- document list -----------------------------------------------------------------------------------------

TfrmBaseList::TfrmBaseList(QWidget* owner) : TfrmBaseGridPage(owner)
{
    // Indices 1 to 3 place the buttons right after 查询 and ahead of 预览, 打印 and the export button.
    btnNew = addButton(u"新增"_s, 1);
    btnEdit = addButton(u"修改"_s, 2);
    btnDel = addButton(u"删除"_s, 3);
    grd->setSelectionBehavior(QAbstractItemView::SelectRows);
    grd->setSelectionMode(QAbstractItemView::SingleSelection);
    connect(grd, &ui::DBGrid::CellDblClick, this, [this] { Guarded([this] { grdDblClick(); }); });
}

void TfrmBaseList::initialize()
{
    InitFrame();
    QueryData();
    ApplyFrameController(Panel1);
}

void TfrmBaseList::InitFrame()
{
    TfrmBaseGridPage::InitFrame();
    grd->horizontalHeader()->setStyleSheet(u"QHeaderView::section { background: rgb(218, 233, 248); }"_s);
}

void TfrmBaseList::UpOneLevelClick()
{
    // Unlike the base version, nothing is exported while no dataset is bound or the bound one is
    // closed.
    if (grd->DataSet() && grd->DataSet()->Active())
        ExportToExcel(grd);
}

void TfrmBaseList::grdDblClick()
{
    // btnEdit is a QPointer: if a subclass deleted the button, it reads null and the double click
    // does nothing.
    if (btnEdit)
        btnEdit->click();
}

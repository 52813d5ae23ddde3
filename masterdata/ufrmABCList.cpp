/*
 * Builds the three class list pages on one base. TClassListPage sets the title, hides the date
 * range, adds one grid column per (field, title) pair and wires 新增 and 修改 to the subclass's
 * openEditor. QueryData reads the whole table ordered by bm. Each subclass opens its own dialog,
 * filling it from the current row in edit mode, and requeries the table once the dialog closes,
 * whatever its result.
 */
#include "masterdata/ufrmABCList.h"

#include "app/session/Session.h"
#include "forms/base/uBaseForms.h"
#include "masterdata/ufrmABCEdit.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <memory>

using namespace Qt::StringLiterals;

// Hides at most the first four widgets of the filter row. A layout item holding no widget, such as
// a spacer or nested layout, is skipped but still counts toward the four.
void HideDateRange(TfrmBaseGridPage& Page)
{
    // The range is the first four widgets of the filter row: "日期", from, "至", to.
    for (int i = 0; i < 4 && i < Page.FilterLayout->count(); ++i)
        if (QWidget* w = Page.FilterLayout->itemAt(i)->widget())
            w->hide();
}

TClassListPage::TClassListPage(QWidget* owner, const QString& Table, const QString& Title,
                               std::vector<std::pair<QString, QString>> Columns)
    : TfrmBaseList(owner), table_(Table)
{
    lblTitle->setText(Title);
    HideDateRange(*this);
    for (const auto& [field, title] : Columns) {
        ui::GridColumn c;
        c.FieldName = field;
        c.Title = title;
        // Code columns are 100 wide and every other column 200, so ABC gets bm 100, mc 200 and bz
        // 200.
        c.Width = field == u"bm" ? 100 : 200;
        grd->AddColumn(c);
    }
    grd->ColumnsChanged();
    connect(btnNew, &QToolButton::clicked, this, [this] { Guarded([this] { btnNewClick(); }); });
    connect(btnEdit, &QToolButton::clicked, this, [this] { Guarded([this] { btnEditClick(); }); });
}

void TClassListPage::InitFrame()
{
    grd->horizontalHeader()->setStyleSheet(u"QHeaderView::section { background: rgb(218, 233, 248); }"_s);
}

void TClassListPage::QueryData()
{
    rsData->Close();
    // table_ is one of the names the subclass constructors pass (ABC, dcjg, dcjg2); ordering by bm
    // lists the classes by code.
    rsData->SQL = QStringList{u"select * from "_s + table_ + u" order by bm"_s};
    WebDbTool->OpenSql(*rsData);
}

void TClassListPage::btnEditClick()
{
    // Editing needs an open, non-empty result, because openEditor(1) reads the current row's
    // fields.
    if (!rsData->Active() || rsData->RecordCount() == 0)
        return;
    openEditor(1);
}

TfrmABCList::TfrmABCList(QWidget* owner)
    : TClassListPage(owner, u"ABC"_s, u"ABC分类"_s, {{u"bm"_s, u"编码"_s}, {u"mc"_s, u"名称"_s}, {u"bz"_s, u"备注"_s}})
{
}

void TfrmABCList::openEditor(int Mode)
{
    auto dlg = std::make_unique<TfrmABCEdit>(this);
    dlg->Mode = uint8_t(Mode);
    if (Mode == 1) {
        // OldCode keeps the code as loaded, apart from the editable edtBm text, so the dialog can
        // compare the two.
        dlg->OldCode = rsData->FieldByName(u"bm").AsString();
        dlg->edtBm->setText(dlg->OldCode);
        dlg->edtMc->setText(rsData->FieldByName(u"mc").AsString());
        dlg->edtBz->setText(rsData->FieldByName(u"bz").AsString());
    }
    ShowModal(*dlg);
    // The dialog is destroyed before the requery, and the list is reread whether the dialog was
    // accepted or cancelled.
    dlg.reset();
    QueryData();
}

TfrmDcjgList::TfrmDcjgList(QWidget* owner) : TfrmDcjgList(owner, u"dcjg"_s, u"创伤带采价格类别"_s) {}

TfrmDcjgList::TfrmDcjgList(QWidget* owner, const QString& Table, const QString& Title)
    : TClassListPage(owner, Table, Title, {{u"bm"_s, u"编码"_s}, {u"mc"_s, u"名称"_s}})
{
}

void TfrmDcjgList::openEditor(int Mode)
{
    auto dlg = std::make_unique<TfrmDcjgEdit>(this);
    dlg->Mode = uint8_t(Mode);
    // The trauma and spine lists share this editor. TableName tells it which table to use, and
    // RecordId names the row in edit mode.
    dlg->TableName = table_;
    if (Mode == 1) {
        dlg->RecordId = rsData->FieldByName(u"id").AsString();
        dlg->edtBm->setText(rsData->FieldByName(u"bm").AsString());
        dlg->edtMc->setText(rsData->FieldByName(u"mc").AsString());
    }
    ShowModal(*dlg);
    dlg.reset();
    QueryData();
}

// Same list and editor as TfrmDcjgList, on the dcjg2 table.
TfrmDcjg2List::TfrmDcjg2List(QWidget* owner) : TfrmDcjgList(owner, u"dcjg2"_s, u"脊柱带采价格类别"_s) {}

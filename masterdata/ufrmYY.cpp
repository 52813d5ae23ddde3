/*
 * Three code-table pages on the shared TfrmBaseCode frame. Hospitals are listed under a region
 * tree with a name filter. The doctor page adds a hospital grid between tree and doctor grid:
 * LoadData fills the hospitals of the selected region and opens an empty doctor set, a click on a
 * hospital loads that hospital's doctors of the login company, and new, edit and delete act on the
 * doctor grid, reloading only the doctors. The BOM page only relabels the base frame.
 */
#include "masterdata/ufrmYY.h"

#include "app/session/Session.h"
#include "common/uColumnDict.h"
#include "common/upublic.h"
#include "forms/base/uBaseForms.h"
#include "forms/base/ufrmBaseCodeEdit.h"
#include "masterdata/RegionSql.h"
#include "masterdata/ufrmYyEdit.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QScopeGuard>
#include <QSplitter>
#include <QStatusBar>
#include <QTreeWidget>
#include <algorithm>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

// True only for an open data set with at least one row; each edit and delete handler checks it
// before reading fields.
bool HasRow(data::DataSet& DataSet)
{
    return DataSet.Active() && DataSet.RecordCount() > 0;
}

}  // namespace

TfrmYY::TfrmYY(QWidget* owner) : TfrmBaseCode(owner)
{
    // The new-class button is destroyed rather than hidden, so regions cannot be added from this
    // page.
    delete btnNewCls.data();
    btnNewDtl->setText(u"新增医院"_s);
    lblTitle->setText(u"医院信息"_s);
    auto* title = static_cast<QHBoxLayout*>(pnlTitle->layout());
    title->addWidget(new QLabel(u"医院名称"_s, pnlTitle));
    edtYYmc = new QLineEdit(pnlTitle);
    edtYYmc->setMaximumWidth(200);
    title->addWidget(edtYYmc);
    title->addStretch();
}

void TfrmYY::LoadClassTree()
{
    LoadTree(AllRegionsTreeSql(), true);
}

void TfrmYY::LoadData()
{
    // The hospitals are chosen by the selected region's id and path and the name filter as typed.
    LoadRecords(HospitalsOfRegionSql(CategoryId, CategoryPath, edtYYmc->text()));
}

TfrmBaseCodeEdit* TfrmYY::NewRecordEditor()
{
    return new TfrmYyEdit(this);
}

void TfrmYY::btnEditClick()
{
    if (!HasRow(*rsData))
        return;
    // Opens the editor in mode 1 with the row's id, its parent sjid and its path sjids.
    editRecord(1, rsData->FieldByName(u"id").AsString(), rsData->FieldByName(u"sjid").AsString(),
               rsData->FieldByName(u"sjids").AsString());
}

void TfrmYY::btnDelClick()
{
    if (!HasRow(*rsData))
        return;
    if (!AskYesNo(u"确实要删除该"_s + RecordCaption + u"吗?"_s))
        return;
    // The row is soft-deleted under the page's record caption, then the grid is reloaded.
    softDelete(rsData->FieldByName(u"id").AsString(), RecordCaption);
    LoadData();
}

// ---- doctors -----------------------------------------------------------------------------------------------

namespace {

// The doctor editor: the hospital is given by the page and cannot be picked.
class TfrmYsEdit : public TfrmBaseCodeEdit {
public:
    using TfrmBaseCodeEdit::TfrmBaseCodeEdit;
    // The empty override keeps the category button from doing anything; editDoctor also makes
    // edtfl read-only.
    void edtflButtonClick() override {}
};

}  // namespace

TfrmYS::TfrmYS(QWidget* owner) : TfrmBaseCode(owner), rsData2(new data::Query(this))
{
    delete btnNewCls.data();
    delete btnExp.data();
    btnNewDtl->setText(u"新增医生"_s);
    lblTitle->setText(u"医生信息"_s);
    // The page starts showing only the company's common hospitals.
    chkUsed = new QCheckBox(u"仅显示常用医院"_s, pnlTitle);
    chkUsed->setChecked(true);
    auto* title = static_cast<QHBoxLayout*>(pnlTitle->layout());
    title->addWidget(chkUsed);
    title->addStretch();
    grdyy = new ui::DBGrid(Splitter1);
    grdyy->SetReadOnly(true);
    grdyy->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdyy->SetDataSet(rsData2);
    BindTitleClick(*grdyy);
    // Index 1 places the hospital grid between the tree and the doctor grid.
    Splitter1->insertWidget(1, grdyy);
    connect(grdyy, &QAbstractItemView::clicked, this, [this] { Guarded([this] { grdyyCellClick(); }); });
    connect(chkUsed, &QCheckBox::clicked, this, [this] { Guarded([this] { chkUsedClick(); }); });
}

void TfrmYS::InitFrame()
{
    TfrmBaseCode::InitFrame();
    SetupGridColumns(u"YY_LIST"_s, *grdyy, nullptr);
}

void TfrmYS::LoadClassTree()
{
    LoadTree(DoctorPageRegionsSql(), true);
}

void TfrmYS::LoadData()
{
    // Loading stays true and both grids stay frozen for the whole load; the scope guard restores
    // them in reverse order even when a call throws.
    Loading = true;
    rsData->DisableControls();
    rsData2->DisableControls();
    const auto done = qScopeGuard([this] {
        rsData2->EnableControls();
        rsData->EnableControls();
        Loading = false;
    });
    rsData->Close();
    rsData2->Close();
    // The second statement matches no rows but gives rsData the doctor columns; SelectResult(2)
    // hands that result to rsData, so after each region change the doctor grid is empty yet keeps
    // its columns.
    rsData2->SQL = QStringList{DoctorPageHospitalsSql(CategoryId, CategoryPath, chkUsed->isChecked(), DealerId),
                               u"select * from ys where 1=2"_s};
    WebDbTool->OpenSql(*rsData2);
    WebDbTool->SelectResult(2, *rsData);
}

void TfrmYS::loadDoctors()
{
    rsData->Close();
    // rsData is closed first, so with no hospital selected the doctor grid stays empty.
    if (!HasRow(*rsData2))
        return;
    rsData->SQL = QStringList{CompanyDoctorsSql(DealerId, rsData2->FieldByName(u"id").AsString())};
    WebDbTool->OpenSql(*rsData);
    StatusPanels[0]->setText(u"记录数："_s + QString::number(rsData->RecordCount()));
}

void TfrmYS::grdyyCellClick()
{
    loadDoctors();
}

void TfrmYS::chkUsedClick()
{
    LoadData();
}

void TfrmYS::editDoctor(uint8_t mode, const QString& id, const QString& hospitalId, const QString& path)
{
    // Resetting the pointer destroys the dialog before the doctors are reloaded.
    std::unique_ptr<TfrmBaseCodeEdit> dlg(new TfrmYsEdit(this));
    dlg->Mode = mode;
    dlg->RecordId = id;
    dlg->CategoryId = hospitalId;
    dlg->CategoryPath = path;
    dlg->TableName = TableName;
    dlg->RecordCaption = RecordCaption;
    dlg->edtfl->setReadOnly(true);
    ShowModal(*dlg);
    dlg.reset();
    loadDoctors();
}

void TfrmYS::btnNewDtlClick()
{
    if (!HasRow(*rsData2))
        return;
    const QString hospital = rsData2->FieldByName(u"id").AsString();
    // A new doctor's category id and path are both the selected hospital's id.
    editDoctor(0, QString(), hospital, hospital);
}

void TfrmYS::btnEditClick()
{
    if (!HasRow(*rsData))
        return;
    // Editing passes no hospital id and the row's sjids as the path.
    editDoctor(1, rsData->FieldByName(u"id").AsString(), QString(), rsData->FieldByName(u"sjids").AsString());
}

void TfrmYS::btnDelClick()
{
    if (!HasRow(*rsData))
        return;
    if (!AskYesNo(u"确实要删除该"_s + RecordCaption + u"吗?"_s))
        return;
    softDelete(rsData->FieldByName(u"id").AsString(), RecordCaption);
    loadDoctors();
}

void TfrmYS::FrameResize()
{
    // The hospitals take what the tree, the doctors and the two handles leave.
    const int w = width();
    // For example, with w and the splitter both 1200 wide and handles of 5: the tree takes 300,
    // the doctors 400, and the hospitals 1200 - 300 - 400 - 10 = 490; a negative rest is clamped
    // to 0.
    const int rest = Splitter1->width() - w / 4 - w / 3 - 2 * Splitter1->handleWidth();
    Splitter1->setSizes({w / 4, std::max(rest, 0), w / 3});
}

void TfrmYS::resizeEvent(QResizeEvent* e)
{
    TfrmBaseCode::resizeEvent(e);
    // The three pane sizes are recomputed after every resize.
    FrameResize();
}

TfrmBOM::TfrmBOM(QWidget* owner) : TfrmBaseCode(owner)
{
    btnNewCls->setText(u"新增手术类别"_s);
    btnNewDtl->setText(u"新增产品"_s);
    delete btnExp.data();
    lblTitle->setText(u"手术BOM管理"_s);
}

/*
 * Edits one service package. FormShow, which must run after Mode and PackageId are set, rebuilds
 * the lines grid from the FWBMX column dictionary. In edit mode it also loads the head into the
 * fields and copies each product line into tbldtl by matching field names. The CPBM column's edit
 * button fills the current line from a product picker. Saving checks the head, refuses a code used
 * by another package, checks the lines, then writes head and lines in one batch; the dialog stays
 * open.
 */
#include "masterdata/ufrmAppFwbEdit.h"

#include "app/session/Session.h"
#include "common/uColumnDict.h"
#include "common/upublic.h"
#include "controls/RzEdit.h"
#include "controls/RzMemo.h"
#include "forms/base/uBaseForms.h"
#include "forms/base/ufrmBaseVouch.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

TfrmAppFwbEdit::TfrmAppFwbEdit(QWidget* parent)
    : QDialog(parent), tbldtl(new data::DataSet(this)), menu_(new QMenu(this)), rs_(new data::Query(this))
{
    setWindowTitle(u"服务包定义"_s);
    resize(760, 520);
    auto* layout = new QVBoxLayout(this);
    PageControl1 = new QTabWidget(this);
    auto* basic = new QWidget(PageControl1);
    auto* form = new QFormLayout(basic);
    edtBM = new TRzEdit(basic);
    edtMc = new TRzEdit(basic);
    edtggxh = new TRzEdit(basic);
    form->addRow(u"服务包编码"_s, edtBM);
    form->addRow(u"服务包名称"_s, edtMc);
    form->addRow(u"规格说明"_s, edtggxh);
    PageControl1->addTab(basic, u"基本信息"_s);
    edtcpsm = new TRzMemo(PageControl1);
    PageControl1->addTab(edtcpsm, u"产品说明"_s);
    layout->addWidget(PageControl1);
    grdmx = new ui::DBGrid(this);
    grdmx->SetDataSet(tbldtl);
    BindTitleClick(*grdmx);
    layout->addWidget(grdmx, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    btnOk = new QPushButton(u"保存"_s, this);
    btnCancel = new QPushButton(u"取消"_s, this);
    buttons->addWidget(btnOk);
    buttons->addWidget(btnCancel);
    layout->addLayout(buttons);
    connect(btnOk, &QPushButton::clicked, this, [this] { Guarded([this] { RzDialogButtons1ClickOk(); }); });
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(grdmx, &ui::DBGrid::EditButtonClick, this, [this](int c) { Guarded([this, c] { grdEditButtonClick(c); }); });
}

void TfrmAppFwbEdit::FormShow()
{
    // Clears the table, its fields and the grid columns first, so each call rebuilds them from the
    // dictionary.
    tbldtl->Close();
    tbldtl->ClearFields();
    grdmx->ClearColumns();
    SetupGridFromDict(u"FWBMX"_s, *tbldtl, *grdmx, *menu_);
    if (Mode == 1) {
        rs_->Close();
        // Two statements: result 1 is the package head, read through rs_, and result 2 is its
        // lines, fetched below with SelectResult(2).
        rs_->SQL = QStringList{PackageByIdSql(PackageId), PackageProductsSql(PackageId)};
        WebDbTool->OpenSql(*rs_);
        if (rs_->RecordCount() > 0) {
            edtBM->setText(rs_->FieldByName(u"bm").AsString());
            edtMc->setText(rs_->FieldByName(u"mc").AsString());
            edtggxh->setText(rs_->FieldByName(u"ggxh").AsString());
            edtcpsm->setPlainText(rs_->FieldByName(u"cpsm").AsString());
        }
        data::Query lines;
        WebDbTool->SelectResult(2, lines);
        // Grid updates are suspended during the bulk append and resumed once the cursor is back on
        // the first line.
        tbldtl->DisableControls();
        for (lines.First(); !lines.Eof(); lines.Next()) {
            tbldtl->Append();
            for (int f = 0; f < tbldtl->FieldCount(); ++f) {
                const QString name = tbldtl->FieldDefAt(f).name;
                // Copies only the fields present on both sides; a dictionary field the query
                // doesn't return stays empty.
                if (const auto from = lines.FindField(name)) tbldtl->Fields(f).SetValue(from->AsValue());
            }
            tbldtl->Post();
        }
        tbldtl->First();
        tbldtl->EnableControls();
        rs_->Close();
    }
    PageControl1->setCurrentIndex(0);
}

void TfrmAppFwbEdit::grdEditButtonClick(int Column)
{
    // Ignores a read-only grid and column indexes out of range.
    if (grdmx->ReadOnly() || Column < 0 || size_t(Column) >= grdmx->Columns().size()) return;
    // Only the CPBM column, in any letter case, opens a picker, and only when a product picker is
    // registered.
    if (grdmx->Columns()[size_t(Column)].FieldName.toUpper() != u"CPBM"_s || !CellPickers().Product) return;
    data::DataSet* p = CellPickers().Product();
    // A null result is taken as a cancelled pick.
    if (!p) return;
    // An empty table gets its first line; otherwise the current line is overwritten.
    if (tbldtl->RecordCount() == 0) tbldtl->Append();
    else tbldtl->Edit();
    const auto take = [&](QStringView to, QStringView from) {
        const auto target = tbldtl->FindField(to);
        const auto source = p->FindField(from);
        if (target && source) target->SetValue(source->AsValue());
    };
    take(u"cpbm", u"bm");
    take(u"cpmc", u"mc");
    for (QStringView f : {u"zczh", u"DL", u"XL", u"CPLB", u"gg"}) take(f, f);
    // The product's XH goes into XHO and its fjxx into cpfjxx. A field missing on either side is
    // skipped.
    take(u"XHO", u"XH");
    take(u"cpfjxx", u"fjxx");
    // Both prices are set to zero each time a product is picked.
    for (QStringView f : {u"jg", u"ssjg"})
        if (const auto price = tbldtl->FindField(f)) price->SetFloat(0);
}

std::vector<PackageLine> TfrmAppFwbEdit::lines()
{
    std::vector<PackageLine> out;
    // A missing column gives index -1, which reads as empty text or zero quantity.
    const int code = tbldtl->FieldIndex(u"cpbm"), name = tbldtl->FieldIndex(u"cpmc"), qty = tbldtl->FieldIndex(u"sl");
    for (int r = 0; r < tbldtl->RecordCount(); ++r) {
        PackageLine l;
        l.Code = code < 0 ? QString() : tbldtl->StringAt(r, code);
        l.Name = name < 0 ? QString() : tbldtl->StringAt(r, name);
        // A null or missing quantity counts as 0. For example, "3" gives 3, and text that is not
        // an integer also gives 0 through toLongLong.
        l.Quantity = qty < 0 || tbldtl->IsNullAt(r, qty) ? 0 : tbldtl->StringAt(r, qty).toLongLong();
        out.push_back(l);
    }
    return out;
}

void TfrmAppFwbEdit::RzDialogButtons1ClickOk()
{
    PackageRecord r;
    r.Mode = Mode;
    r.Id = PackageId;
    r.DealerId = DealerId;
    r.DlId = DlId;
    r.ZlId = ZlId;
    r.Bm = edtBM->text();
    r.Mc = edtMc->text();
    r.Ggxh = edtggxh->text();
    r.Cpsm = edtcpsm->toPlainText();
    if (const QString msg = CheckPackageHead(r); !msg.isEmpty()) {
        ShowWarning(msg);
        return;
    }
    rs_->Close();
    // In edit mode the package's own id is excluded, so keeping its code is not a clash.
    rs_->SQL = QStringList{PackageCodeCountSql(r.Bm, Mode == 1 ? PackageId : QString())};
    WebDbTool->OpenSql(*rs_);
    const bool taken = rs_->FieldByName(u"cnt").AsInteger() > 0;
    rs_->Close();
    if (taken) {
        ShowWarning(u"编码已经存在"_s);
        return;
    }
    // Posts any line still being edited so that lines() sees it.
    tbldtl->CheckBrowseMode();
    r.Lines = lines();
    if (const QString msg = CheckPackageLines(r.Lines); !msg.isEmpty()) {
        ShowWarning(msg);
        return;
    }
    // A new package gets its id from the aid sequence only after every check has passed.
    if (Mode == 0) r.Id = GetSeqValue(u"aid"_s);
    rs_->SQL = SavePackageSql(r);
    // If the batch fails, the dialog stays as it is.
    if (!SaveBatch(btnOk, [this] { WebDbTool->ExecSql(*rs_); })) return;
    ShowInfo(u"保存成功"_s);
    // New mode clears code, name and lines for the next package. Size and description are kept,
    // and Mode stays 0.
    if (Mode == 0) {
        edtBM->clear();
        edtMc->clear();
        tbldtl->EmptyTable();
    }
}

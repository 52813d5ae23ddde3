/*
 * Lists the per-product prices of one purchase-price class and fills them from a price sheet. The
 * public constructor serves the "dcjg"/"dcjgmx" tables, and TfrmDlcgjg2LIST reuses the protected
 * one for "dcjg2"/"dcjg2mx". InitFrame loads the classes into the class combo and the
 * product-class combos. QueryData builds the list from every filter, and the import writes into
 * the selected class before requerying.
 */
#include "masterdata/ufrmDlcgjgLIST.h"

#include "app/session/Session.h"
#include "common/upublic.h"
#include "forms/base/uBaseForms.h"
#include "forms/base/uPriceSheetImport.h"
#include "masterdata/PriceClassSql.h"
#include "masterdata/uPageTools.h"
#include "masterdata/ufrmABCList.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

using namespace Qt::StringLiterals;

TfrmDlcgjgLIST::TfrmDlcgjgLIST(QWidget* owner) : TfrmDlcgjgLIST(owner, u"dcjg"_s, u"dcjgmx"_s, u"创伤带采价格明细管理"_s) {}

TfrmDlcgjgLIST::TfrmDlcgjgLIST(QWidget* owner, const QString& ClassTable, const QString& ListTable, const QString& Title)
    : TfrmBaseList(owner), classTable_(ClassTable), listTable_(ListTable)
{
    lblTitle->setText(Title);
    // Rows carry no date and prices enter only through the import, so the date range and the new
    // and edit buttons are hidden.
    HideDateRange(*this);
    btnNew->hide();
    btnEdit->hide();
    btnUpload = addButton(u"导入"_s);
    connect(btnUpload, &QToolButton::clicked, this, [this] { Guarded([this] { btnUploadClick(); }); });
    auto add = [this](const QString& caption, QWidget* w) { AddFilter(*this, caption, w); };
    edtDcjgid = new QComboBox(Panel1);
    edtDl = new QComboBox(Panel1);
    edtXl = new QComboBox(Panel1);
    edtCpbm = new QLineEdit(Panel1);
    edtCpmc = new QLineEdit(Panel1);
    add(u"价格类别"_s, edtDcjgid);
    add(u"大 类 别"_s, edtDl);
    add(u"小 类 别"_s, edtXl);
    add(u"产品编码"_s, edtCpbm);
    add(u"产品名称"_s, edtCpmc);
    chk_overwrite = new QCheckBox(u"覆盖导入"_s, Panel1);
    AddFilter(*this, QString(), chk_overwrite);
    connect(edtDl, &QComboBox::currentTextChanged, this, [this] { Guarded([this] { edtDlChange(); }); });
    const std::pair<const char16_t*, const char16_t*> columns[] = {
        {u"cpbm", u"产品编码"}, {u"cpmc", u"产品名称"}, {u"dl", u"大类"}, {u"xl", u"小类"},
        {u"gg", u"规格"},       {u"xh", u"型号"},       {u"ccjg", u"出厂价格"}, {u"jg", u"价格"},
    };
    for (const auto& [field, title] : columns) {
        ui::GridColumn c;
        c.FieldName = QString::fromUtf16(field);
        c.Title = QString::fromUtf16(title);
        // Product names get 180 pixels and every other column 90; fields ending in "jg" (ccjg, jg)
        // are prices and align right.
        c.Width = c.FieldName == u"cpmc" ? 180 : 90;
        if (c.FieldName.endsWith(u"jg"))
            c.Alignment = Qt::AlignRight;
        grd->AddColumn(c);
    }
    grd->ColumnsChanged();
}

void TfrmDlcgjgLIST::InitFrame()
{
    TfrmBaseList::InitFrame();
    // OpenProductClasses leaves the class rows open in rs, so the loop below reads them into the
    // class combo before rs is closed.
    classes_ = OpenProductClasses(*rs, u"select * from "_s + classTable_ + u" order by bm"_s);
    edtDcjgid->clear();
    for (int r = 1; r <= rs->RecordCount(); ++r) {
        rs->SetRecNo(r);
        edtDcjgid->addItem(rs->FieldByName(u"mc").AsString(), rs->FieldByName(u"id").AsString());
    }
    rs->Close();
    // The first class is preselected; with no classes the combo stays empty and the import refuses
    // to run.
    edtDcjgid->setCurrentIndex(edtDcjgid->count() > 0 ? 0 : -1);
    FillLargeClasses(*edtDl, classes_);
    // The small classes follow the chosen large class, and edtDlChange refills them on each
    // change.
    FillSmallClasses(*edtXl, classes_, edtDl->currentText());
}

void TfrmDlcgjgLIST::edtDlChange()
{
    FillSmallClasses(*edtXl, classes_, edtDl->currentText());
}

void TfrmDlcgjgLIST::QueryData()
{
    rsData->Close();
    rsData->SQL = QStringList{PriceListSql({listTable_, edtDcjgid->currentData().toString(), edtDl->currentText(),
                                            edtXl->currentText(), edtCpbm->text(), edtCpmc->text()})};
    WebDbTool->OpenSql(*rsData);
}

void TfrmDlcgjgLIST::btnUploadClick()
{
    const QString classId = edtDcjgid->currentData().toString();
    if (classId.isEmpty()) {
        ShowWarning(u"请选择价格类别"_s);
        return;
    }
    // Imported prices go into listTable_ rows keyed by "jgid" equal to the selected class id, with
    // "jg" as the price column.
    const PriceSheetTarget target{listTable_, u"jgid"_s, classId, u"jg"_s, u"0"_s};
    // The import is told whether the list already shows rows, alongside the overwrite box.
    const bool hasRows = rsData->Active() && rsData->RecordCount() > 0;
    if (RunPriceSheetImport(*rs, target, chk_overwrite->isChecked(), hasRows, true))
        QueryData();
}

TfrmDlcgjg2LIST::TfrmDlcgjg2LIST(QWidget* owner)
    : TfrmDlcgjgLIST(owner, u"dcjg2"_s, u"dcjg2mx"_s, u"脊柱带采价格明细管理"_s)
{
}

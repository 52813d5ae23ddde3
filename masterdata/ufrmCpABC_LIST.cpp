/*
 * Lists products with their ABC classes and narrows the list on the client. InitFrame reads the
 * classes once into classes_ and the filter combos. QueryData reloads rsData, and
 * ApplyProductFilter builds one filter from all five boxes whenever any of them changes. Editing
 * reuses one TfrmCPabcEdit, writes the chosen class with a log entry and reloads.
 */
#include "masterdata/ufrmCpABC_LIST.h"

#include "app/session/Session.h"
#include "forms/base/uBaseForms.h"
#include "forms/base/uCodeTableSql.h"
#include "masterdata/CpAbcSql.h"
#include "masterdata/uPageTools.h"
#include "masterdata/ufrmABCList.h"
#include "masterdata/ufrmCPabcEdit.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

using namespace Qt::StringLiterals;

TfrmCpABC_LIST::TfrmCpABC_LIST(QWidget* owner) : TfrmBaseList(owner)
{
    DictKey = u"ABC_LIST"_s;
    lblTitle->setText(u"产品ABC分类"_s);
    HideDateRange(*this);
    edtCpbm = new QLineEdit(Panel1);
    edtCpmc = new QLineEdit(Panel1);
    edtDl = new QComboBox(Panel1);
    edtXl = new QComboBox(Panel1);
    edtABC = new QComboBox(Panel1);
    AddFilter(*this, u"产品编码"_s, edtCpbm);
    AddFilter(*this, u"产品名称"_s, edtCpmc);
    AddFilter(*this, u"大 类 别"_s, edtDl);
    AddFilter(*this, u"小 类 别"_s, edtXl);
    AddFilter(*this, u"ABC分类"_s, edtABC);
    // Code and name share one handler, since any text change simply rebuilds the whole filter.
    for (QLineEdit* e : {edtCpbm, edtCpmc})
        connect(e, &QLineEdit::textChanged, this, [this] { Guarded([this] { edtCpmcChange(); }); });
    connect(edtDl, &QComboBox::currentTextChanged, this, [this] { Guarded([this] { edtDlChange(); }); });
    connect(edtXl, &QComboBox::currentTextChanged, this, [this] { Guarded([this] { edtXlChange(); }); });
    connect(edtABC, &QComboBox::currentTextChanged, this, [this] { Guarded([this] { edtABCChange(); }); });
    connect(btnEdit, &QToolButton::clicked, this, [this] { Guarded([this] { btnEditClick(); }); });
}

void TfrmCpABC_LIST::InitFrame()
{
    TfrmBaseList::InitFrame();
    // OpenProductClasses runs the query on rs, and the class names are then read from rs's rows
    // before it is closed.
    classes_ = OpenProductClasses(*rs, u"select * from abc order by bm"_s);
    // 全部 and 空白 come first, so the ABC filter offers no filter and no class as well as every
    // class.
    QStringList names{u"全部"_s, u"空白"_s};
    const int iMc = rs->FieldIndex(u"mc");
    for (int r = 0; r < rs->RecordCount(); ++r)
        names << rs->StringAt(r, iMc);
    rs->Close();
    {
        // Signals are blocked so that clearing and refilling the box does not fire edtABCChange at
        // each step.
        const QSignalBlocker block(edtABC);
        edtABC->clear();
        edtABC->addItems(names);
    }
    FillLargeClasses(*edtDl, classes_);
    // The small classes follow whichever large class the box shows after it is filled.
    FillSmallClasses(*edtXl, classes_, edtDl->currentText());
}

void TfrmCpABC_LIST::QueryData()
{
    // There is no base QueryData call here; the products query is the whole load.
    rsData->Close();
    rsData->SQL = QStringList{CpAbcListSql()};
    WebDbTool->OpenSql(*rsData);
    // Reapplying after the reload keeps the boxes' filter in force on the new rows.
    ApplyProductFilter();
}

void TfrmCpABC_LIST::edtDlChange()
{
    // The small classes first, so the filter never keeps a small class the box no longer offers.
    FillSmallClasses(*edtXl, classes_, edtDl->currentText());
    ApplyProductFilter();
}

void TfrmCpABC_LIST::ApplyProductFilter()
{
    // Before the first query there is nothing to filter.
    if (!rsData->Active())
        return;
    const QString filter =
        CpAbcFilterText({edtCpbm->text(), edtCpmc->text(), edtDl->currentText(), edtXl->currentText(), edtABC->currentText()});
    // Filtering is switched off before the text changes and back on only for a non-empty filter,
    // so an all-empty filter shows every row.
    rsData->SetFiltered(false);
    rsData->SetFilter(filter);
    rsData->SetFiltered(!filter.isEmpty());
}

void TfrmCpABC_LIST::btnEditClick()
{
    if (!rsData->Active() || rsData->RecordCount() == 0)
        return;
    if (!frmCPabcEdit)
        frmCPabcEdit = new TfrmCPabcEdit(this);
    TfrmCPabcEdit& dlg = *frmCPabcEdit;
    const QString code = rsData->FieldByName(u"bm").AsString();
    dlg.edtDl->setText(rsData->FieldByName(u"dl").AsString());
    dlg.edtXL->setText(rsData->FieldByName(u"xl").AsString());
    dlg.edtCPBM->setText(code);
    dlg.edtCPMC->setText(rsData->FieldByName(u"mc").AsString());
    dlg.edtGG->setText(rsData->FieldByName(u"gg").AsString());
    dlg.edtXH->setText(rsData->FieldByName(u"xh").AsString());
    // findData gives -1 for a product with no class or with a class missing from the list, which
    // leaves the combo empty so OK is refused.
    dlg.edtABC->setCurrentIndex(dlg.edtABC->findData(rsData->FieldByName(u"abc").AsString()));
    if (ShowModal(dlg) != QDialog::Accepted)
        return;
    rs->Close();
    // The class name from the item data is stored, and the log entry records the product code
    // under CP.
    rs->SQL = SetProductClassSql(code, dlg.edtABC->currentData().toString(),
                                 SessionLogEntry(u"修改产品ABC类别"_s, code, u"CP"_s));
    WebDbTool->ExecSql(*rs);
    QueryData();
}

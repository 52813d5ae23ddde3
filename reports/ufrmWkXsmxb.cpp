/*
 * Outside-warehouse sales lines on the document-report base. Each picked or typed filter carries
 * its own SQL fragment, and clicking the outside warehouse's button refills the warehouse combo.
 * ReportSql passes the two manager conditions as a separate text for the dealer part of
 * OutsideSalesNoteLinesSql. OpenRow opens the current row's sales note.
 */
#include "reports/ufrmWkXsmxb.h"

#include "common/upublic.h"
#include "forms/base/uBaseForms.h"
#include "controls/RzBtnEdt.h"
#include "forms/base/uReportConditions.h"
#include "reports/DocReportSql.h"

#include <QComboBox>

using namespace Qt::StringLiterals;

TfrmWkXsmxb::TfrmWkXsmxb(QWidget* owner) : TfrmDocReport(owner, QString(), u"外库销售明细表"_s, u"xsd.rq"_s)
{
    // The columns are the page's own: nothing to store in the Column dictionary.
    SaveLayoutOnClose = false;
    edtKh = AddPicked(u"客户"_s, u" and xsd.did2="_s, Pick::Dealer);
    edtWk = AddPicked(u"外库"_s, u" and xsd.did="_s, Pick::Dealer);
    connect(edtWk, &TRzButtonEdit::ButtonClick, this, [this] { Guarded([this] { edtWkButtonClick(); }); });
    edtCk = AddWarehouseCombo(u"外库仓库"_s, u" and xsdmx.ckid="_s);
    edtCp = AddPicked(u"产  品"_s, u" and xsdmx.cpbm="_s, Pick::Product);
    edtXl = AddClassCombo(u"产品类别"_s, u" and cp.xl ="_s);
    edtDl = AddClassCombo(u"产品大类"_s, u" and cp.dl="_s);
    edtCpbm = AddContains(u"产品编码"_s, u" and xsdmx.cpbm like "_s);
    edtCpmc = AddContains(u"产品名称"_s, u" and cp.MC like "_s);
    edtPh = AddContains(u"产品批号"_s, u" and xsdmx.ph like "_s);
    // The managers are the dealer customers' own: their conditions go into the dealer part only.
    edtqyjl = AddPickedEdit(u"销售经理"_s, Pick::Salesman);
    // Unlike AddPicked, AddPickedEdit gets no SQL fragment, so neither manager enters the shared
    // filters; ReportSql adds them itself.
    edtdqjl = AddPickedEdit(u"大区经理"_s, Pick::Salesman);
    AddDesignedColumns(*grd, {{u"BM", u"销售单号", 100},       {u"RQ", u"销售日期", 100},     {u"FHDBM", u"发货单号", 100},
                              {u"WKBM", u"外库编码", 100},     {u"WKMC2", u"外库名称", 100},  {u"CKMC", u"仓库", 100},
                              {u"DEALERBM", u"客户编码", 100}, {u"DEALERMC", u"客户名称", 100},
                              {u"CPBM", u"产品编码", 100},     {u"CPMC", u"产品名称", 100},   {u"ZCPM", u"注册品名", 100},
                              {u"BHLB", u"备货类别", 100},     {u"CPLB", u"产品类别", 100},   {u"DL", u"大类", 100},
                              {u"XL", u"小类", 100},           {u"GG", u"规格", 100},         {u"XH", u"型号", 100},
                              {u"PH", u"批号", 100},           {u"XLH", u"序列号", 100},      {u"TXM", u"条形码", 100},
                              {u"YXQ", u"有效期", 100},        {u"SCRQ", u"生产日期", 100},   {u"SL", u"数量", 100, true},
                              {u"JG", u"报价", 100},           {u"SSJG", u"实际单价", 100},   {u"JE", u"金额", 100, true},
                              {u"YYBM", u"医院编码", 100},     {u"YYMC", u"医院名称", 100},
                              {u"GLDBM", u"经销商主编码", 100}, {u"ZBMQYMC", u"省份", 100},    {u"BZ", u"备注", 100}});
}

void TfrmWkXsmxb::InitFrame()
{
    TfrmDocReport::InitFrame();
    // The class combos are filled only after the base frame has initialised.
    FillClassCombos(edtXl, edtDl);
}

void TfrmWkXsmxb::edtWkButtonClick()
{
    // The combo is rebuilt from edtWk's id as it stands at click time.
    FillWarehouses(*edtCk, edtWk->SID());
}

QString TfrmWkXsmxb::ReportSql(const QString& filters) const
{
    ReportConditions managers;
    // Each manager adds its own condition, so picking both narrows to dealers that match both.
    managers.Text(u" and dealer.qyjlid="_s, edtqyjl->SID());
    managers.Text(u" and dealer.dqjlid="_s, edtdqjl->SID());
    // The manager text travels apart from filters, which the base builds from the registered
    // fields.
    return OutsideSalesNoteLinesSql(filters, managers.text());
}

void TfrmWkXsmxb::OpenRow()
{
    // Passes the row's id and lx to the sales-note editor.
    OpenSourceDocument(u"TfrmXsdEdit"_s, rsData->FieldByName(u"id").AsString(), rsData->FieldByName(u"lx").AsInteger());
}

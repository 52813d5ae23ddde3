// The price dialog of discount orders and discounted shipments.
#include "documents/uPriceEditDialog.h"

#include "app/session/Session.h"
#include "common/SqlText.h"
#include "common/uColumnDict.h"
#include "common/uMoney.h"
#include "common/upublic.h"
#include "controls/RzEdit.h"
#include "forms/base/uBaseForms.h"
#include "forms/base/uVouchSql.h"
#include "forms/base/ufrmBaseVouch.h"
#include "platform/workbook/Workbook.h"
#include "server/uWebDbTool.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QMenu>
#include <QShowEvent>
#include <QVBoxLayout>
#include <cmath>

// A static hook for how the dialog is shown; by default it runs ::ShowModal, and it can be
// replaced.
std::function<void(TfrmPriceEditDialog&)> TfrmPriceEditDialog::ShowDialog = [](TfrmPriceEditDialog& d) { ::ShowModal(d); };

// These two product codes never get a discount: BeforePost forces their jgyh2 to 0, and the
// whole-order discount skips them.
bool IsUndiscountedProduct(const QString& Code) {
    return Code == QLatin1String("214200014") || Code == QLatin1String("214200034");
}

// Asks the second database (EsappDbTool) whether OA优惠确认 has any row for the number.
bool HasOaApproval(const QString& Number) {
    data::Query oa;
    oa.SQL = QStringList{QStringLiteral("select * from OA优惠确认 where 单号=") + QuotedStr(Number)};
    EsappDbTool->OpenSql(oa);
    return !oa.IsEmpty();
}

namespace {

double Num(data::DataSet& t, QStringView f) { return t.FieldByName(f).AsFloat(); }

}  // namespace

TfrmPriceEditDialog::TfrmPriceEditDialog(const QString& DictKey, const QString& Title, QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("价格修改"));
    resize(1000, 600);
    auto* v = new QVBoxLayout(this);
    auto* bar = new QHBoxLayout;
    BtnUp = new QPushButton(QStringLiteral("导入更新"), this);
    BtnSaveAll = new QPushButton(QStringLiteral("保存"), this);
    BtnExit = new QPushButton(QStringLiteral("退出"), this);
    for (QPushButton* b : {BtnUp, BtnSaveAll, BtnExit}) bar->addWidget(b);
    bar->addStretch(1);
    v->addLayout(bar);
    lblTitle = new QLabel(Title, this);
    lblTitle->setAlignment(Qt::AlignCenter);
    QFont f = lblTitle->font();
    f.setPointSize(16);
    lblTitle->setFont(f);
    v->addWidget(lblTitle);
    auto* head = new QGridLayout;
    lbldjhm = new QLabel(this);
    head->addWidget(lbldjhm, 0, 0, 1, 2);
    head->addWidget(new QLabel(QStringLiteral("整单优惠下浮"), this), 1, 0);
    edtJGYH = new QSpinBox(this);
    edtJGYH->setRange(0, 100);
    head->addWidget(edtJGYH, 1, 1);
    head->addWidget(new QLabel(QStringLiteral("%"), this), 1, 2);
    Button1 = new QPushButton(QStringLiteral("确定整单优惠"), this);
    head->addWidget(Button1, 1, 3);
    edtOazk = new TRzEdit(this);
    edtOajsfs = new TRzEdit(this);
    edtOayhje = new TRzEdit(this);
    // Starts at column 4 because columns 0 to 3 of row 1 hold the percent label, the spin box, "%"
    // and the button.
    int c = 4;
    for (auto [caption, e] : {std::pair{"OA折扣", edtOazk}, std::pair{"OA计算方式", edtOajsfs}, std::pair{"OA优惠金额", edtOayhje}}) {
        e->setReadOnly(true);
        e->setEnabled(false);
        head->addWidget(new QLabel(QString::fromUtf8(caption), this), 1, c++);
        head->addWidget(e, 1, c++);
    }
    v->addLayout(head);
    tbldtl = new data::DataSet;
    rs = new data::Query;
    grd = new ui::DBGrid(this);
    v->addWidget(grd, 1);
    auto* menu = new QMenu(this);
    SetupGridFromDict(DictKey, *tbldtl, *grd, *menu);
    tbldtl->Close();
    // The computed fields are added only when the dictionary does not already define them. This is
    // done while the set is closed, so CreateDataSet builds the table with them.
    for (const char* name : {"ssjg2", "je", "yhje"}) {
        if (tbldtl->FindField(QString::fromLatin1(name))) continue;
        data::FieldDef d;
        d.name = QString::fromLatin1(name);
        d.type = data::FieldType::Float;
        tbldtl->AddField(d);
    }
    tbldtl->CreateDataSet();
    // je and yhje get footer sums; DiscountTotal reads the yhje sum.
    for (auto [caption, field, sum] : {std::tuple{"实际单价", "SSJG2", false}, std::tuple{"实际金额", "je", true},
                                       std::tuple{"优惠金额", "yhje", true}}) {
        ui::GridColumn col;
        col.Title = QString::fromUtf8(caption);
        col.FieldName = QString::fromLatin1(field);
        col.ReadOnly = true;
        col.Alignment = Qt::AlignRight | Qt::AlignVCenter;
        col.DisplayFormat = QStringLiteral("0.00");
        col.Color = ui::InfoBackground();
        col.HideZero = true;
        col.Width = 90;
        if (sum) col.Footer = {ui::FooterKind::Sum, QString(), QStringLiteral("0.00")};
        grd->AddColumn(col);
    }
    grd->SetFooterVisible(true);
    grd->SetDataSet(tbldtl);
    grd->ColumnsChanged();
    // Existing lines are edited, never added or removed.
    tbldtl->AfterInsert = [this](data::DataSet& t) {
        if (Loading) return;
        t.Cancel();
        throw data::Abort();
    };
    tbldtl->BeforeDelete = [](data::DataSet&) { throw data::Abort(); };
    // The zero for undiscounted products applies even while loading; the range check and recalc do
    // not. Example: with xyjg 100, a jgyh2 of 120 is refused.
    tbldtl->BeforePost = [this](data::DataSet& t) {
        if (IsUndiscountedProduct(t.FieldByName(u"cpbm").AsString())) t.FieldByName(u"jgyh2").SetFloat(0);
        if (Loading) return;
        const double yh = Num(t, u"jgyh2");
        if (yh < 0 || yh > Num(t, u"xyjg")) {
            ShowError(QStringLiteral("单位优惠不能小于0，也不能大于协议价格"));
            throw data::Abort();
        }
        recalc(t);
    };
    connect(Button1, &QPushButton::clicked, this, [this] { Guarded([this] { Button1Click(); }); });
    connect(BtnUp, &QPushButton::clicked, this, [this] { Guarded([this] { BtnUpClick(); }); });
    connect(BtnSaveAll, &QPushButton::clicked, this, [this] { Guarded([this] { BtnSaveAllClick(); }); });
    connect(BtnExit, &QPushButton::clicked, this, &QDialog::reject);
}

TfrmPriceEditDialog::~TfrmPriceEditDialog() {
    // The layout is saved and the grid detached before the data set it shows is deleted.
    SaveGridLayout(*grd);
    grd->SetDataSet(nullptr);
    delete tbldtl;
    delete rs;
}

void TfrmPriceEditDialog::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    // Only a show that is not spontaneous (one that came from the program rather than the window
    // system) reloads the lines.
    if (!e->spontaneous()) Guarded([this] { FormShow(); });
}

// Example: sl 3, xyjg 50 and jgyh2 5 give ssjg2 45, je 135 and yhje 15.
void TfrmPriceEditDialog::recalc(data::DataSet& t) {
    const double sl = Num(t, u"sl"), xyjg = Num(t, u"xyjg"), yh = Num(t, u"jgyh2");
    t.FieldByName(u"ssjg2").SetFloat(xyjg - yh);
    t.FieldByName(u"je").SetFloat(sl * (xyjg - yh));
    t.FieldByName(u"yhje").SetFloat(sl * yh);
}

void TfrmPriceEditDialog::loadRows(data::DataSet& From) {
    // Loading is reset on both paths, so a failed copy does not leave the row guards switched off.
    Loading = true;
    try {
        tbldtl->EmptyTable();
        CopyRowsByName(From, *tbldtl);
    } catch (...) {
        Loading = false;
        throw;
    }
    Loading = false;
    grd->viewport()->update();
}

void TfrmPriceEditDialog::FormShow() {
    rs->Close();
    // With no batch, LinesSql takes the document's lines without any imported discounts.
    rs->SQL = QStringList{LinesSql(QString())};
    WebDbTool->OpenSql(*rs);
    loadRows(*rs);
    data::Query oa;
    oa.SQL = QStringList{QStringLiteral("select * from OA优惠确认 where 单号=") + QuotedStr(DocumentNo())};
    EsappDbTool->OpenSql(oa);
    // Without an OA row the amount stays 0, so saving then needs a discount total of 0.
    oaAmount_ = 0;
    if (!oa.IsEmpty()) {
        edtOajsfs->setText(oa.FieldByName(u"优惠计算方式").AsString());
        edtOazk->setText(oa.FieldByName(u"折扣").AsString());
        oaAmount_ = oa.FieldByName(u"优惠金额").AsFloat();
        edtOayhje->setText(QString::number(oaAmount_, 'f', 2));
    }
    const int c = grd->ColumnOfField(u"jgyh2");
    // When the OA method is 按折扣计算, the unit-discount column becomes read-only.
    if (c >= 0 && edtOajsfs->text() == QStringLiteral("按折扣计算")) {
        grd->Columns()[size_t(c)].ReadOnly = true;
        grd->Columns()[size_t(c)].Color = ui::InfoBackground();
        grd->ColumnsChanged();
    }
}

void TfrmPriceEditDialog::Button1Click() {
    // A pending edit is dropped before the loop moves the cursor.
    if (tbldtl->State() != data::DataSetState::Browse) tbldtl->Cancel();
    const int pct = edtJGYH->value();
    Loading = true;
    try {
        for (tbldtl->First(); !tbldtl->Eof(); tbldtl->Next()) {
            if (IsUndiscountedProduct(tbldtl->FieldByName(u"cpbm").AsString())) continue;
            tbldtl->Edit();
            // Example: xyjg 80 at 15% gives a unit discount of 12. BeforePost skips its range
            // check here because Loading is set.
            tbldtl->FieldByName(u"jgyh2").SetFloat(RoundMoney(Num(*tbldtl, u"xyjg") * pct / 100.0, 2));
            recalc(*tbldtl);
            tbldtl->Post();
        }
    } catch (...) {
        Loading = false;
        throw;
    }
    Loading = false;
    tbldtl->First();
    grd->viewport()->update();
}

bool TfrmPriceEditDialog::BtnUpClick(const QString& Path) {
    // The confirmation is asked only when lines are already shown. The path comes from the
    // argument, otherwise from the file-dialog hook if one is set.
    if (tbldtl->Active() && !tbldtl->IsEmpty() && !AskYesNo(QStringLiteral("确定用EXCEL导入更新价格优惠？"))) return false;
    const QString path = !Path.isEmpty() ? Path
                         : FileDialogs().OpenFile ? FileDialogs().OpenFile(QStringLiteral("Excel文件|*.XLSX"))
                                                  : QString();
    if (path.isEmpty()) return false;
    const workbook::Workbook book = workbook::Workbook::Load(path);
    const workbook::Sheet& sheet = book.Sheets(0);
    // At most 2000 rows are accepted.
    const QString limit = ImportLimitError(sheet.LastRow(), 2000);
    if (!limit.isEmpty()) {
        ShowError(limit);
        return false;
    }
    // A new batch id from sequence tid keys this import's rows for LinesSql.
    const QString batch = GetSeqValue(QStringLiteral("tid"));
    data::Query q;
    // The first statement clears this operator's earlier import rows.
    q.SQL = QStringList{QStringLiteral("delete from imp_jgxg where czyid=") + QuotedStr(OperatorId)};
    QHash<QString, int> seen;
    // Row 0 is the header. Messages show r+1, the row number as the spreadsheet shows it.
    for (int r = 1; r <= sheet.LastRow(); ++r) {
        const QString row = QStringLiteral("第") + QString::number(r + 1);
        const QString code = sheet.Cells(r, 0).AsString().trimmed();
        // An empty code, an empty price or a duplicate stops the import before any statement runs.
        if (code.isEmpty()) {
            ShowError(row + QStringLiteral("行，产品编码不能为空"));
            return false;
        }
        if (sheet.Cells(r, 1).IsEmpty()) {
            ShowError(row + QStringLiteral("行，价格不能为空"));
            return false;
        }
        // A code twice would double its line in the reload and its discount in the total.
        if (seen.contains(code)) {
            ShowError(row + QStringLiteral("行，产品编码与第") + QString::number(seen.value(code)) + QStringLiteral("行重复"));
            return false;
        }
        seen.insert(code, r + 1);
        // A price that fails to convert only shows a message; that row gets no insert and the loop
        // goes on.
        try {
            const double jgyh = sheet.Cells(r, 1).AsFloat();
            q.SQL << QStringLiteral("insert into imp_JGXG(batchid, czyid, cpbm, jgyh) values(") + QuotedStr(batch) + u',' +
                         QuotedStr(OperatorId) + u',' + QuotedStr(code) + u',' + SqlNum(jgyh) + u')';
        } catch (const std::exception& e) {
            ShowError(row + QStringLiteral("行错误:") + u'\r' + QString::fromUtf8(e.what()));
        }
    }
    // All deletes and inserts run in one ExecSql, and the lines then reload with this batch's
    // discounts.
    WebDbTool->ExecSql(q);
    rs->Close();
    rs->SQL = QStringList{LinesSql(batch)};
    WebDbTool->OpenSql(*rs);
    loadRows(*rs);
    return true;
}

double TfrmPriceEditDialog::DiscountTotal() const {
    const int c = grd->ColumnOfField(u"YHJE");
    // Without the column the total reads 0.
    return c >= 0 ? grd->FooterNumber(c) : 0;
}

bool TfrmPriceEditDialog::BtnSaveAllClick() {
    if (tbldtl->State() != data::DataSetState::Browse) tbldtl->Post();
    // Both sides are rounded to cents, so a footer of 150.004 matches an OA amount of 150.
    if (RoundMoney(DiscountTotal(), 2) != RoundMoney(oaAmount_, 2)) {
        ShowError(QStringLiteral("优惠金额<>OA优惠金额，不能保存"));
        return false;
    }
    std::vector<LinePrice> lines;
    int n = 0;
    // Every line is checked again because rows from import or the whole-order button bypassed the
    // BeforePost range check; n counts lines from 1.
    for (tbldtl->First(); !tbldtl->Eof(); tbldtl->Next()) {
        ++n;
        const double yh = Num(*tbldtl, u"jgyh2"), xyjg = Num(*tbldtl, u"xyjg");
        if (yh < 0 || yh > xyjg) {
            ShowError(QStringLiteral("第") + QString::number(n) + QStringLiteral("行，单位优惠不能小于0，也不能大于协议价格"));
            return false;
        }
        // Each line carries its id, its unit discount and its actual price xyjg - yh.
        lines.push_back({tbldtl->FieldByName(LineIdField()).AsString(), yh, xyjg - yh});
    }
    // A non-empty text from Locked refuses the save before any SQL runs.
    const QString refusal = Locked();
    if (!refusal.isEmpty()) {
        ShowError(refusal);
        return false;
    }
    data::Query q;
    q.SQL = SaveSql(lines);
    WebDbTool->ExecSql(q);
    ShowInfo(QStringLiteral("保存成功"));
    return true;
}

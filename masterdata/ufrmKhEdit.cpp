/*
 * Edits one dealer with fields built from DealerColumns, plus tabs for blocked classes, two
 * discount lists, prices, outside warehouses and consignment classes. ReadRecord and WriteRecord
 * map each column to its control by kind. LoadRecord fills the form and local tables from one
 * multi-result request. Blocked, discount and consignment rows stay in memory until tabRows sends
 * them with the save. Prices and warehouses are written at once and need Mode 1. A new dealer's
 * form stays open after saving; an edit closes.
 */
#include "masterdata/ufrmKhEdit.h"

#include "app/session/Session.h"
#include "common/Des.h"
#include "common/Settings.h"
#include "common/SqlText.h"
#include "common/uGridExport.h"
#include "common/upublic.h"
#include "controls/RzMemo.h"
#include "forms/base/uBaseForms.h"
#include "forms/base/uCodeTableSql.h"
#include "forms/base/uPriceSheetImport.h"
#include "forms/base/ufrmSelectBaseCode.h"
#include "forms/base/ufrmSelectGrid.h"
#include "masterdata/ufrmCpjgEdit.h"
#include "masterdata/ufrmKhBatchUpdate.h"
#include "server/uWebDbTool.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

bool HasRow(data::DataSet& DataSet)
{
    return DataSet.Active() && DataSet.RecordCount() > 0;
}

data::DataSet* NewTable(QObject* Parent, std::initializer_list<std::pair<const char*, data::FieldType>> Fields)
{
    auto* t = new data::DataSet(Parent);
    for (const auto& [name, type] : Fields) {
        data::FieldDef def;
        def.name = QString::fromLatin1(name);
        def.type = type;
        // String fields are sized 200; other types take no size.
        def.size = type == data::FieldType::String ? 200 : 0;
        t->AddField(def);
    }
    t->CreateDataSet();
    return t;
}

ui::DBGrid* NewGrid(QWidget* Parent, data::DataSet* DataSet,
                    std::initializer_list<std::tuple<const char*, const char*, bool>> Columns)
{
    auto* g = new ui::DBGrid(Parent);
    g->SetDataSet(DataSet);
    for (const auto& [field, title, readOnly] : Columns) {
        ui::GridColumn c;
        c.FieldName = QString::fromLatin1(field);
        c.Title = QString::fromUtf8(title);
        c.ReadOnly = readOnly;
        c.Width = 100;
        g->AddColumn(c);
    }
    g->ColumnsChanged();
    return g;
}

// Dates come out as yyyyMMdd, the text WriteRecord parses; a missing or null field gives an empty
// string.
QString FieldText(data::DataSet& Rows, const KhColumn& Column)
{
    const auto f = Rows.FindField(QString::fromUtf8(Column.Column));
    if (!f || f->IsNull())
        return {};
    if (Column.Sql == KhSqlKind::Date)
        return f->AsDateTime().toString(u"yyyyMMdd"_s);
    return f->AsString();
}

void SelectValue(QComboBox* Box, const QString& Value, const char* Fallback)
{
    // The value is looked up among the item data, then the fallback. With neither found the index
    // is -1 and the combo shows nothing; for example, a stored "7" missing from the list, with
    // fallback "0", selects the "0" item.
    int i = Box->findData(Value);
    if (i < 0 && Fallback)
        i = Box->findData(QString::fromUtf8(Fallback));
    Box->setCurrentIndex(i);
}

void ExecBatch(const QStringList& Sql)
{
    // Runs the statements without a log entry.
    data::Query q;
    q.SQL = Sql;
    WebDbTool->ExecSql(q);
}

}  // namespace

TfrmKhEdit::TfrmKhEdit(QWidget* parent)
    : TfrmBaseCodeEdit(parent), rscpjg(new data::Query(this)), rswk(new data::Query(this))
{
    setWindowTitle(u"经销商信息"_s);
    // Both discount tables share one layout: class, current discount, pending discount and note.
    tblZk = NewTable(this, {{"ABC", data::FieldType::String}, {"ZK", data::FieldType::Float},
                            {"DSZK", data::FieldType::Float}, {"BZ", data::FieldType::String}});
    tblZK2 = NewTable(this, {{"ABC", data::FieldType::String}, {"ZK", data::FieldType::Float},
                             {"DSZK", data::FieldType::Float}, {"BZ", data::FieldType::String}});
    tblBkdg = NewTable(this, {{"CPFL", data::FieldType::String}, {"YXDG", data::FieldType::Boolean}});
    tbldxcp = NewTable(this, {{"DL", data::FieldType::String}, {"XL", data::FieldType::String},
                              {"SFDX", data::FieldType::Boolean}});
    buildBasicTab();
    buildTabs();
    resize(900, 640);
}

void TfrmKhEdit::buildBasicTab()
{
    auto* form = static_cast<QFormLayout*>(TabSheet1->layout());
    // The base form's code, name and parent edits are registered first, so DealerColumns entries
    // naming them reuse these controls instead of creating new ones.
    controls_.insert(u"edtBm"_s, edtBm);
    controls_.insert(u"edtMc"_s, edtMc);
    controls_.insert(u"edtfl"_s, edtfl);
    for (auto [edit, caption] : {std::pair{edtBm, u"经销商编码"_s}, std::pair{edtMc, u"经销商名称"_s}})
        if (auto* label = qobject_cast<QLabel*>(form->labelForField(edit)))
            label->setText(caption);
    edtBm->SetTypingLimit(20);
    edtMc->SetTypingLimit(100);
    for (const KhColumn& c : DealerColumns()) {
        const QString name = QString::fromUtf8(c.Control);
        if (c.Kind == KhControl::None || controls_.contains(name))
            continue;
        QWidget* w = nullptr;
        switch (c.Kind) {
        case KhControl::Edit: {
            auto* e = new TRzEdit(TabSheet1);
            // Columns starting with "fws" or "lp", and "gldmc", accept 100 characters; other edits
            // accept 20.
            const bool wide = QByteArray(c.Column).startsWith("fws") || QByteArray(c.Column).startsWith("lp")
                || QByteArray(c.Column) == "gldmc";
            e->SetTypingLimit(wide ? 100 : 20);
            w = e;
            break;
        }
        case KhControl::Memo:
            w = new TRzMemo(TabSheet1);
            w->setMaximumHeight(60);
            break;
        case KhControl::Combo: {
            auto* box = new QComboBox(TabSheet1);
            for (const KhComboEntry& e : c.Entries)
                box->addItem(QString::fromUtf8(e.Caption), QString::fromUtf8(e.Value));
            w = box;
            break;
        }
        case KhControl::Lookup: {
            auto* e = new TRzButtonEdit(TabSheet1);
            SwallowKeys(e);
            w = e;
            break;
        }
        case KhControl::Date:
            w = new TRzDateTimeEdit(TabSheet1);
            break;
        case KhControl::Numeric:
            w = new TRzNumericEdit(TabSheet1);
            break;
        case KhControl::None:
            break;
        }
        // Each control is named after its Control entry and stored in controls_ under that name,
        // where ReadRecord, WriteRecord and the lookups find it.
        w->setObjectName(name);
        controls_.insert(name, w);
        form->addRow(QString::fromUtf8(c.Caption), w);
    }
    // The base-stock amount is kept but not shown; its label reads it in capital numerals.
    lblJckced = new QLabel(TabSheet1);
    form->addRow(QString(), lblJckced);
    auto* jckced = ControlAs<TRzNumericEdit>(u"edtJckced"_s);
    form->setRowVisible(jckced, false);
    // The label is refreshed from the hidden edit's value on each text change.
    connect(jckced, &QLineEdit::textChanged, this, [this, jckced] { lblJckced->setText(MoneyToChinese(jckced->Value())); });

    // Each of these six staff lookups opens the staff picker for its own edit.
    for (const char* staff : {"edtDQJL", "edtQYJL", "edtXSZJ", "edtzhjl", "edtJzjl", "edtWkJL"}) {
        auto* e = ControlAs<TRzButtonEdit>(QString::fromLatin1(staff));
        connect(e, &TRzButtonEdit::ButtonClick, this, [this, e] { Guarded([this, e] { pickStaff(e); }); });
    }
    for (const char* region : {"edtQY", "edtDS"}) {
        auto* e = ControlAs<TRzButtonEdit>(QString::fromLatin1(region));
        connect(e, &TRzButtonEdit::ButtonClick, this, [this, e] { Guarded([this, e] { pickRegion(e); }); });
    }
    auto* glzbm = ControlAs<TRzButtonEdit>(u"edtGLZBM"_s);
    connect(glzbm, &TRzButtonEdit::ButtonClick, this, [this, glzbm] {
        Guarded([this, glzbm] {
            // The parent-company picker is kept through EnsurePicker; its id goes to SID, its code
            // to MC, and its name to the separate edtGLZBMMC edit.
            TfrmSelectBaseCode& picker = EnsurePicker(DealerPicker);
            picker.TableKey = u"DEALER"_s;
            picker.ItemCaption = u"经销商"_s;
            picker.SelectMode = 2;
            if (picker.ShowModal() != QDialog::Accepted)
                return;
            glzbm->SetSID(picker.ResultId);
            glzbm->SetMC(picker.ResultBm);
            ControlAs<TRzEdit>(u"edtGLZBMMC"_s)->setText(picker.ResultMc);
        });
    });
    // The first tab is long: it scrolls.
    auto* scroll = new QScrollArea(pgmain);
    scroll->setWidgetResizable(true);
    // TabSheet1 is taken out of the tabs, wrapped in the scroll area and put back in first place.
    pgmain->removeTab(0);
    scroll->setWidget(TabSheet1);
    pgmain->insertTab(0, scroll, u"基础信息"_s);
}

void TfrmKhEdit::buildTabs()
{
    auto page = [this](const QString& caption) {
        auto* w = new QWidget(pgmain);
        auto* l = new QVBoxLayout(w);
        pgmain->addTab(w, caption);
        return l;
    };
    auto button = [this](QBoxLayout* row, const QString& caption, std::function<void()> handler) {
        auto* b = new QPushButton(caption, this);
        row->addWidget(b);
        connect(b, &QPushButton::clicked, this, [h = std::move(handler)] { Guarded(h); });
        return b;
    };

    QVBoxLayout* bk = page(u"不可订购产品"_s);
    auto* bkRow = new QHBoxLayout;
    bkRow->addWidget(new QLabel(u"产品分类"_s, this));
    edtBkdgCpfl = new TRzEdit(this);
    bkRow->addWidget(edtBkdgCpfl);
    bkRow->addStretch();
    bk->addLayout(bkRow);
    grdBkdg = NewGrid(this, tblBkdg, {{"CPFL", "分类", true}, {"YXDG", "是否允许订购", false}});
    bk->addWidget(grdBkdg);
    connect(edtBkdgCpfl, &QLineEdit::textChanged, this, [this](const QString& t) {
        // "*" stands for any run of characters, so the filter keeps classes containing the typed
        // text.
        tblBkdg->SetFilter(t.isEmpty() ? QString() : u" CPFL LIKE "_s + QuotedStr(u"*"_s + t + u"*"_s));
        tblBkdg->SetFiltered(!t.isEmpty());
    });

    // The two discount tabs differ only in table, grid member and approval button, which are set
    // through pointers to the members.
    for (auto [caption, table, grid, approve] :
         {std::tuple{u"价格政策(总仓)"_s, tblZk, &DBGridEh1, &btnJgsh1}, {u"价格政策(外库)"_s, tblZK2, &grd, &btnJgsh2}}) {
        QVBoxLayout* l = page(caption);
        auto* row = new QHBoxLayout;
        data::DataSet* t = table;
        *approve = button(row, u"审核价格通过"_s, [this, t] { approveDiscounts(*t); });
        row->addStretch();
        l->addLayout(row);
        *grid = NewGrid(this, table, {{"ABC", "类别", true}, {"ZK", "折扣", true}, {"DSZK", "待审折扣", false}, {"BZ", "说明", true}});
        (*grid)->Columns()[1].DisplayFormat = u"#0.0000"_s;
        (*grid)->ColumnsChanged();
        l->addWidget(*grid);
    }

    QVBoxLayout* jg = page(u"产品明细价格"_s);
    auto* jgRow = new QHBoxLayout;
    button(jgRow, u"刷新"_s, [this] { LoadProductPrices(); });
    button(jgRow, u"新增"_s, [this] { btnAddcpjgClick(); });
    button(jgRow, u"修改"_s, [this] { btnEditCpjgClick(); });
    button(jgRow, u"删除"_s, [this] { RzToolButton3Click(); });
    button(jgRow, u"导入"_s, [this] { RzToolButton4Click(); });
    chk_overwrite = new QCheckBox(u"覆盖导入"_s, this);
    jgRow->addWidget(chk_overwrite);
    button(jgRow, u"导出"_s, [this] { RzToolButton2Click(); });
    btnJgsh3 = button(jgRow, u"价格审核通过"_s, [this] { btnJgsh3Click(); });
    jgRow->addWidget(new QLabel(u"产品编码"_s, this));
    edtcpbm = new TRzEdit(this);
    jgRow->addWidget(edtcpbm);
    jg->addLayout(jgRow);
    DBGridEh2 = NewGrid(this, rscpjg, {{"CPBM", "产品编码", true}, {"cpmc", "产品名称", true}, {"DL", "大类", true},
                                       {"XL", "小类", true}, {"GG", "规格", true}, {"XH", "型号", true},
                                       {"CCJG", "出厂价格", true}, {"JG", "价格", true}, {"DSJG", "待审价格", true}});
    // Prices change only through the dialog, the import and the approval, never in the grid.
    DBGridEh2->SetReadOnly(true);
    jg->addWidget(DBGridEh2);
    connect(edtcpbm, &QLineEdit::textChanged, this, [this](const QString& t) {
        rscpjg->SetFilter(t.isEmpty() ? QString() : u" CPBM like "_s + QuotedStr(u"*"_s + t + u"*"_s));
        rscpjg->SetFiltered(!t.isEmpty());
    });
    connect(DBGridEh2, &ui::DBGrid::CellDblClick, this, [this] { Guarded([this] { btnEditCpjgClick(); }); });

    QVBoxLayout* wk = page(u"调货外库"_s);
    auto* wkRow = new QHBoxLayout;
    button(wkRow, u"添加"_s, [this] { RzToolButton1Click(); });
    button(wkRow, u"删除"_s, [this] { RzToolButton6Click(); });
    button(wkRow, u"刷新"_s, [this] { LoadOutsideWarehouses(); });
    wkRow->addStretch();
    wk->addLayout(wkRow);
    DBGridEh3 = NewGrid(this, rswk, {{"DBM", "外库编码", true}, {"DMC", "外库名称", true}, {"WKMC", "外库简称", true}});
    DBGridEh3->SetReadOnly(true);
    wk->addWidget(DBGridEh3);

    QVBoxLayout* dx = page(u"代销产品"_s);
    auto* dxRow = new QHBoxLayout;
    dxRow->addWidget(new QLabel(u"大类"_s, this));
    edtDl = new TRzEdit(this);
    dxRow->addWidget(edtDl);
    button(dxRow, u"全部选是"_s, [this] { Button1Click(); });
    button(dxRow, u"全部选否"_s, [this] { Button2Click(); });
    dxRow->addStretch();
    dx->addLayout(dxRow);
    grddxcp = NewGrid(this, tbldxcp, {{"DL", "大类", true}, {"XL", "小类", true}, {"SFDX", "是否代销", false}});
    dx->addWidget(grddxcp);
    connect(edtDl, &QLineEdit::textChanged, this, [this](const QString& t) {
        // The large class must match exactly, unlike the contains-match filters above.
        tbldxcp->SetFilter(t.isEmpty() ? QString() : u"DL="_s + QuotedStr(t));
        tbldxcp->SetFiltered(!t.isEmpty());
    });
}

bool TfrmKhEdit::IsPriceApprover()
{
    // Both the company and the operator must equal the configured approver; either match alone is
    // not enough.
    return DealerId == Settings().PriceApproverCompany && OperatorCode == Settings().PriceApproverOperator;
}

void TfrmKhEdit::SetupCaptions()
{
    TfrmBaseCodeEdit::SetupCaptions();
    ControlAs<TRzDateTimeEdit>(u"edtDjrq"_s)->SetDate(ServerTime.date());
    pgmain->setCurrentIndex(0);
    // The approval buttons show only for the approver; the handlers check again.
    for (QPushButton* b : {btnJgsh1, btnJgsh2, btnJgsh3})
        b->setVisible(IsPriceApprover());
    auto* wkbz = ControlAs<QComboBox>(u"edtWkbz"_s);
    // For company "1" the wkbz combo is disabled and fixed at "1".
    if (DealerId == u"1") {
        wkbz->setEnabled(false);
        SelectValue(wkbz, u"1"_s, nullptr);
    }
    SelectValue(ControlAs<QComboBox>(u"edtDdjzbz"_s), u"0"_s, nullptr);
    // In new mode each combo with a SaveDefault starts on that default. wkbz is skipped so company
    // "1" keeps its forced value, set again just below.
    for (const KhColumn& c : DealerColumns())
        if (c.Kind == KhControl::Combo && c.SaveDefault && Mode == 0 && QByteArray(c.Column) != "wkbz")
            SelectValue(ControlAs<QComboBox>(QString::fromUtf8(c.Control)), QString::fromUtf8(c.SaveDefault), nullptr);
    if (Mode == 0 && DealerId == u"1")
        SelectValue(wkbz, u"1"_s, nullptr);
    // A new dealer started under a specific region (neither empty nor "0") gets that region
    // prefilled. BM is the parent path plus the id; for example, sjids "0.3" and id "12" give
    // "0.3.12".
    if (Mode == 0 && !CategoryId.isEmpty() && CategoryId != u"0") {
        rs->Close();
        rs->SQL = QStringList{RegionSql(CategoryId)};
        WebDbTool->OpenSql(*rs);
        if (HasRow(*rs)) {
            auto* qy = ControlAs<TRzButtonEdit>(u"edtQY"_s);
            qy->SetSID(rs->FieldByName(u"id").AsString());
            qy->SetBM(rs->FieldByName(u"sjids").AsString() + u'.' + rs->FieldByName(u"id").AsString());
            qy->SetMC(rs->FieldByName(u"mc").AsString());
        }
        rs->Close();
    }
}

DealerRecord TfrmKhEdit::ReadRecord() const
{
    DealerRecord r;
    // For a new dealer btnOkClick replaces this with a sequence value.
    r[u"id"_s] = RecordId;
    for (const KhColumn& c : DealerColumns()) {
        const QString col = QString::fromUtf8(c.Column);
        QWidget* w = Control(QString::fromUtf8(c.Control));
        if (!w)
            continue;
        switch (c.Kind) {
        case KhControl::Edit:
            r[col] = static_cast<TRzEdit*>(w)->text();
            break;
        case KhControl::Memo:
            r[col] = static_cast<TRzMemo*>(w)->toPlainText();
            break;
        case KhControl::Combo:
            r[col] = static_cast<QComboBox*>(w)->currentData().toString();
            break;
        case KhControl::Lookup: {
            auto* e = static_cast<TRzButtonEdit*>(w);
            // Several columns can share one lookup control, each reading SID, BM or MC according
            // to its Part.
            r[col] = c.Part == KhPart::Sid ? e->SID() : c.Part == KhPart::Bm ? e->BM() : e->MC();
            break;
        }
        case KhControl::Date: {
            const QDate d = static_cast<TRzDateTimeEdit*>(w)->Date();
            // An invalid or empty date is saved as an empty string.
            r[col] = d.isValid() ? d.toString(u"yyyyMMdd"_s) : QString();
            break;
        }
        case KhControl::Numeric:
            r[col] = SqlNum(static_cast<TRzNumericEdit*>(w)->Value());
            break;
        case KhControl::None:
            break;
        }
    }
    // No parent picked: the head office.
    if (edtfl->SID().isEmpty()) {
        r[u"did"_s] = u"0"_s;
        r[u"dids"_s] = u"0"_s;
    }
    return r;
}

void TfrmKhEdit::WriteRecord(const DealerRecord& Record)
{
    for (const KhColumn& c : DealerColumns()) {
        const QString v = Record.value(QString::fromUtf8(c.Column));
        QWidget* w = Control(QString::fromUtf8(c.Control));
        if (!w)
            continue;
        switch (c.Kind) {
        case KhControl::Edit:
            static_cast<TRzEdit*>(w)->setText(v);
            break;
        case KhControl::Memo:
            static_cast<TRzMemo*>(w)->setPlainText(v);
            break;
        case KhControl::Combo:
            SelectValue(static_cast<QComboBox*>(w), v, c.LoadFallback);
            break;
        case KhControl::Lookup: {
            auto* e = static_cast<TRzButtonEdit*>(w);
            if (c.Part == KhPart::Sid)
                e->SetSID(v);
            else if (c.Part == KhPart::Bm)
                e->SetBM(v);
            else
                e->SetMC(v);
            break;
        }
        case KhControl::Date:
            static_cast<TRzDateTimeEdit*>(w)->SetDate(QDate::fromString(v, u"yyyyMMdd"_s));
            break;
        case KhControl::Numeric:
            static_cast<TRzNumericEdit*>(w)->SetValue(v.toDouble());
            break;
        case KhControl::None:
            break;
        }
    }
}

void TfrmKhEdit::fillPriceClasses(const QString& Column, data::DataSet& Rows)
{
    // The column must be present in DealerColumns. Its combo is rebuilt with "无" (value "0")
    // first, and that item is selected.
    const KhColumn* c = FindDealerColumn(Column);
    auto* box = ControlAs<QComboBox>(QString::fromUtf8(c->Control));
    box->clear();
    box->addItem(u"无"_s, u"0"_s);
    for (Rows.First(); !Rows.Eof(); Rows.Next())
        box->addItem(Rows.FieldByName(u"mc").AsString(), Rows.FieldByName(u"id").AsString());
    box->setCurrentIndex(0);
}

void TfrmKhEdit::fillDiscounts(data::DataSet& Table, data::DataSet& Rows)
{
    // Replaces the table's content; dszk and bz are copied only when the result has those fields.
    Table.EmptyTable();
    for (Rows.First(); !Rows.Eof(); Rows.Next()) {
        Table.Append();
        Table.FieldByName(u"ABC").SetString(Rows.FieldByName(u"abc").AsString());
        Table.FieldByName(u"ZK").SetFloat(Rows.FieldByName(u"zk").AsFloat());
        if (auto f = Rows.FindField(u"dszk"))
            Table.FieldByName(u"DSZK").SetFloat(f->AsFloat());
        if (auto f = Rows.FindField(u"bz"))
            Table.FieldByName(u"BZ").SetString(f->AsString());
        Table.Post();
    }
    Table.First();
}

void TfrmKhEdit::LoadRecord()
{
    const auto fillBlocked = [this] {
        tblBkdg->EmptyTable();
        for (rs->First(); !rs->Eof(); rs->Next()) {
            tblBkdg->Append();
            tblBkdg->FieldByName(u"CPFL").SetString(rs->FieldByName(u"xl").AsString());
            // A row is marked allowed when its id text sorts above "0"; an empty or "0" id gives
            // false.
            tblBkdg->FieldByName(u"YXDG").SetBoolean(rs->FieldByName(u"id").AsString() > u"0"_s);
            tblBkdg->Post();
        }
    };
    rs->Close();
    if (Mode == 0) {
        // A new dealer gets the company's defaults. Result 1 holds the blocked classes and result
        // 2 the discounts for both lists. Result 3 fills the two dcjgid combos and result 4 the
        // two jzdcjgid combos.
        rs->SQL = NewDealerLoadSql(DealerId);
        WebDbTool->OpenSql(*rs);
        fillBlocked();
        WebDbTool->SelectResult(2, *rs);
        fillDiscounts(*tblZk, *rs);
        // fillDiscounts rewinds its rows, so the same result fills both tables.
        fillDiscounts(*tblZK2, *rs);
        WebDbTool->SelectResult(3, *rs);
        fillPriceClasses(u"dcjgid"_s, *rs);
        fillPriceClasses(u"dcjgid2"_s, *rs);
        WebDbTool->SelectResult(4, *rs);
        fillPriceClasses(u"jzdcjgid"_s, *rs);
        fillPriceClasses(u"jzdcjgid2"_s, *rs);
        rs->Close();
        LoadConsignmentClasses();
        return;
    }
    // For an existing record the results are read out of order: 1 the dealer row, 2 the parent, 3
    // the blocked classes, 4 the region, 5 and 6 the discounts, 7 and 9 the price classes.
    rs->SQL = DealerLoadSql(RecordId, DealerId);
    WebDbTool->OpenSql(*rs);
    if (!HasRow(*rs)) {
        ShowError(u"未找到"_s + RecordCaption + u"数据,id="_s + QuotedStr(RecordId));
        return;
    }
    DealerRecord r;
    for (const KhColumn& c : DealerColumns())
        r[QString::fromUtf8(c.Column)] = FieldText(*rs, c);
    // The price-class combos are filled before WriteRecord so the stored ids can be selected among
    // their items.
    WebDbTool->SelectResult(7, *rs);
    fillPriceClasses(u"dcjgid"_s, *rs);
    fillPriceClasses(u"dcjgid2"_s, *rs);
    WebDbTool->SelectResult(9, *rs);
    fillPriceClasses(u"jzdcjgid"_s, *rs);
    fillPriceClasses(u"jzdcjgid2"_s, *rs);
    WriteRecord(r);
    if (DealerId == u"1")
        ControlAs<QComboBox>(u"edtWkbz"_s)->setEnabled(false);
    WebDbTool->SelectResult(2, *rs);
    // The parent's name replaces the edit text after WriteRecord.
    if (HasRow(*rs))
        edtfl->setText(rs->FieldByName(u"mc").AsString());
    WebDbTool->SelectResult(4, *rs);
    if (HasRow(*rs)) {
        auto* qy = ControlAs<TRzButtonEdit>(u"edtQY"_s);
        // Only BM and MC of the region edit are set here.
        qy->SetBM(rs->FieldByName(u"sjids").AsString() + u'.' + rs->FieldByName(u"id").AsString());
        qy->SetMC(rs->FieldByName(u"mc").AsString());
    }
    WebDbTool->SelectResult(5, *rs);
    fillDiscounts(*tblZk, *rs);
    WebDbTool->SelectResult(6, *rs);
    fillDiscounts(*tblZK2, *rs);
    WebDbTool->SelectResult(3, *rs);
    fillBlocked();
    rs->Close();
    LoadProductPrices();
    LoadOutsideWarehouses();
    LoadConsignmentClasses();
}

void TfrmKhEdit::LoadConsignmentClasses()
{
    data::Query q;
    // A new dealer passes an empty record id.
    q.SQL = QStringList{ConsignmentClassesSql(Mode == 0 ? QString() : RecordId, DealerId)};
    WebDbTool->OpenSql(q);
    tbldxcp->EmptyTable();
    for (q.First(); !q.Eof(); q.Next()) {
        tbldxcp->Append();
        tbldxcp->FieldByName(u"DL").SetString(q.FieldByName(u"dl").AsString());
        tbldxcp->FieldByName(u"XL").SetString(q.FieldByName(u"xl").AsString());
        tbldxcp->FieldByName(u"SFDX").SetBoolean(q.FieldByName(u"id").AsString() > u"0"_s);
        tbldxcp->Post();
    }
}

void TfrmKhEdit::LoadProductPrices()
{
    rscpjg->Close();
    rscpjg->SQL = QStringList{ProductPricesSql(RecordId)};
    WebDbTool->OpenSql(*rscpjg);
}

void TfrmKhEdit::LoadOutsideWarehouses()
{
    rswk->Close();
    rswk->SQL = QStringList{OutsideWarehousesSql(RecordId)};
    WebDbTool->OpenSql(*rswk);
}

void TfrmKhEdit::edtflButtonClick()
{
    TfrmSelectBaseCode picker;
    picker.TableKey = u"DEALER"_s;
    picker.ItemCaption = u"经销商"_s;
    picker.SelectMode = 2;
    if (picker.ShowModal() != QDialog::Accepted)
        return;
    edtfl->SetSID(picker.ResultId);
    edtfl->SetBM(picker.ResultPath);
    edtfl->SetMC(picker.ResultMc);
}

void TfrmKhEdit::pickStaff(TRzButtonEdit* Edit)
{
    PickStaff(*Edit);
}

void TfrmKhEdit::pickRegion(TRzButtonEdit* Edit)
{
    const auto picked = PickCategory(u"QY"_s, u"区域"_s);
    if (!picked)
        return;
    Edit->SetSID(picked->Id);
    Edit->SetBM(picked->Path);
    Edit->SetMC(picked->Mc);
}

QStringList TfrmKhEdit::checks()
{
    const DealerRecord r = ReadRecord();
    // Values are trimmed, so a value of spaces counts as empty.
    const auto empty = [&r](const char* c) { return r.value(QString::fromLatin1(c)).trimmed().isEmpty(); };
    QStringList m;
    if (empty("bm"))
        m << u"经销商编码不能为空！"_s;
    if (empty("mc"))
        m << RecordCaption + u"名称不能为空"_s;
    if (empty("djrq"))
        m << u"登记日期不能为空！"_s;
    if (empty("qyid"))
        m << u"所属区域不能为空！"_s;
    if (empty("dqjlid"))
        m << u"大区经理不能为空！"_s;
    if (empty("qyjlid"))
        m << u"区域经理不能为空！"_s;
    // When lpzbz is "1", lpbm and lpmc become required.
    if (r.value(u"lpzbz"_s) == u"1") {
        if (empty("lpbm"))
            m << u"两票编码不能为空"_s;
        if (empty("lpmc"))
            m << u"两票名称不能为空"_s;
    }
    if (empty("cpxs"))
        m << u"产品线不能为空"_s;
    if (empty("yyzzmc"))
        m << u"营业执照名称不能为空"_s;
    if (empty("xbm"))
        m << u"新编码不能为空"_s;
    return m;
}

DealerTabRows TfrmKhEdit::tabRows(const QString& Id) const
{
    DealerTabRows t;
    t.CompanyId = DealerId;
    t.DealerId = Id;
    t.ExistingDealer = Mode != 0;
    // Pending grid edits are posted first so they are counted.
    for (data::DataSet* table : {tblBkdg, tbldxcp, tblZk, tblZK2})
        table->CheckBrowseMode();
    // Every row, not only those a filter shows.
    const auto rows = [](data::DataSet& table, const std::function<void(int)>& each) {
        const QString filter = table.Filter();
        const bool filtered = table.Filtered();
        table.SetFiltered(false);
        for (int i = 0; i < table.RecordCount(); ++i)
            each(i);
        // The caller's filter and its on/off state are restored after the pass.
        table.SetFilter(filter);
        table.SetFiltered(filtered);
    };
    rows(*tblBkdg, [&](int i) {
        // Rows whose second column (YXDG) is checked go into t.Blocked under their class name.
        if (data::valueToBool(tblBkdg->ValueAt(i, 1)))
            t.Blocked.push_back(tblBkdg->StringAt(i, 0));
    });
    rows(*tbldxcp, [&](int i) {
        if (data::valueToBool(tbldxcp->ValueAt(i, 2)))
            t.Consigned.push_back({tbldxcp->StringAt(i, 0), tbldxcp->StringAt(i, 1)});
    });
    // The discount tables are never filtered, so their rows are read directly. Columns 0 to 2 give
    // class, discount and pending discount; the note is not sent.
    for (auto [table, out] : {std::pair{tblZk, &t.Zk}, std::pair{tblZK2, &t.Zk2}})
        for (int i = 0; i < table->RecordCount(); ++i)
            out->push_back({table->StringAt(i, 0), table->StringAt(i, 1).toDouble(), table->StringAt(i, 2).toDouble()});
    return t;
}

void TfrmKhEdit::btnOkClick()
{
    QString text;
    // Messages are joined with "\r". The duplicate-code check still runs when these fail, so all
    // problems show at once.
    for (const QString& m : checks())
        text += m + u"\r"_s;
    const DealerRecord typed = ReadRecord();
    rs->Close();
    // On edit the record's own id is excluded from the count, so keeping its code is not a
    // duplicate.
    rs->SQL = QStringList{DealerCodeCountSql(typed.value(u"bm"_s), Mode == 0 ? QString() : RecordId)};
    WebDbTool->OpenSql(*rs);
    if (rs->FieldByName(u"cnt").AsInteger() >= 1)
        text += u"该编码已经存在，请更换编码！"_s;
    rs->Close();
    if (!text.isEmpty()) {
        ShowWarning(text);
        return;
    }
    DealerRecord r = typed;
    if (Mode == 0) {
        r[u"id"_s] = GetSeqValue(u"bid"_s);
        // Without both gldid and gldbm, a new dealer links to itself with its own id, code and
        // name.
        if (r.value(u"gldid"_s).isEmpty() || r.value(u"gldbm"_s).isEmpty()) {
            r[u"gldid"_s] = r.value(u"id"_s);
            r[u"gldbm"_s] = r.value(u"bm"_s);
            r[u"gldmc"_s] = r.value(u"mc"_s);
        }
        // The initial password is the code, DES-encrypted with the configured key as hex, the same
        // form the list's password reset uses.
        NewDealerBatch b{r, DesEncryptHex(r.value(u"bm"_s), Settings().PasswordKey), Settings().NewCompanyAdminCode};
        rs->SQL = NewDealerSql(b);
        AddSysLog(*rs, SessionLogEntry(u"新增经销商"_s, r.value(u"id"_s), u"dealer"_s));
    } else {
        rs->SQL = EditDealerSql(r);
        AddSysLog(*rs, SessionLogEntry(u"修改经销商"_s, RecordId, u"dealer"_s));
    }
    // The tab statements follow the dealer statements in the same batch, keyed by the dealer id,
    // which for a new dealer is the new sequence value.
    rs->SQL << DealerTabSql(tabRows(r.value(u"id"_s)));
    // If sending fails the form stays open with the input kept.
    if (!SendSave())
        return;
    ShowInfo(u"保存成功"_s);
    if (Mode != 0) {
        accept();
        return;
    }
    // Only code, name, the two managers and the parent are cleared; the rest is kept for the next
    // dealer.
    ClearAfterNew();
}

void TfrmKhEdit::ClearAfterNew()
{
    for (TRzCustomEdit* e : {static_cast<TRzCustomEdit*>(edtBm), static_cast<TRzCustomEdit*>(edtMc),
                             static_cast<TRzCustomEdit*>(ControlAs<TRzButtonEdit>(u"edtDQJL"_s)),
                             static_cast<TRzCustomEdit*>(ControlAs<TRzButtonEdit>(u"edtQYJL"_s)),
                             static_cast<TRzCustomEdit*>(edtfl)}) {
        e->ClearLookup();
        e->clear();
    }
}

bool TfrmKhEdit::priceRowGuard()
{
    if (!priceGuard())
        return false;
    if (HasRow(*rscpjg))
        return true;
    ShowWarning(u"请选择价格数据行"_s);
    return false;
}

bool TfrmKhEdit::priceGuard()
{
    // Prices and warehouses are keyed by the saved record id, so only Mode 1 allows changing them.
    if (Mode == 1)
        return true;
    ShowWarning(u"请在修改状态下维护价格"_s);
    return false;
}

void TfrmKhEdit::btnAddcpjgClick()
{
    if (!priceGuard())
        return;
    TfrmCpjgEdit dlg(this);
    dlg.Mode = 0;
    dlg.DealerId = RecordId;
    ShowModal(dlg);
}

void TfrmKhEdit::btnEditCpjgClick()
{
    if (!priceRowGuard())
        return;
    TfrmCpjgEdit dlg(this);
    dlg.Mode = 1;
    dlg.DealerId = RecordId;
    dlg.edtCP->SetSID(rscpjg->FieldByName(u"cpbm").AsString());
    dlg.edtCP->setText(rscpjg->FieldByName(u"cpmc").AsString());
    // The dialog starts at the pending price dsjg, not at the approved one.
    dlg.edtJg->SetValue(rscpjg->FieldByName(u"dsjg").AsFloat());
    ShowModal(dlg);
}

void TfrmKhEdit::RzToolButton3Click()
{
    if (!priceRowGuard())
        return;
    if (!AskYesNo(u"确认删除此价格?"_s))
        return;
    ExecBatch({DeletePriceSql(RecordId, rscpjg->FieldByName(u"cpbm").AsString())});
    LoadProductPrices();
}

void TfrmKhEdit::RzToolButton4Click()
{
    if (!priceGuard())
        return;
    // Imported prices go to cpjg rows with did equal to this dealer, into the pending column dsjg
    // that btnJgsh3Click approves.
    const PriceSheetTarget target{u"cpjg"_s, u"did"_s, RecordId, u"dsjg"_s, RecordId};
    data::Query q;
    if (RunPriceSheetImport(q, target, chk_overwrite->isChecked(), HasRow(*rscpjg), true))
        LoadProductPrices();
}

void TfrmKhEdit::RzToolButton2Click()
{
    ExportToExcel(DBGridEh2);
}

void TfrmKhEdit::btnJgsh3Click()
{
    // The approver is checked here too, not only by the button's visibility.
    if (!IsPriceApprover() || !AskYesNo(u"确认产品价格无误？"_s))
        return;
    ExecBatch({ApprovePricesSql(RecordId)});
    ShowInfo(u"审核成功"_s);
    LoadProductPrices();
}

void TfrmKhEdit::approveDiscounts(data::DataSet& Table)
{
    if (!IsPriceApprover() || !AskYesNo(u"确认价格折扣无误？"_s))
        return;
    // Posts an open grid edit first so that it is included.
    Table.CheckBrowseMode();
    for (Table.First(); !Table.Eof(); Table.Next()) {
        const double pending = Table.FieldByName(u"DSZK").AsFloat();
        // Rows without a positive pending discount stay unchanged. For example, ZK 0.9 with DSZK
        // 0.85 becomes ZK 0.85 with DSZK 0.
        if (pending <= 0)
            continue;
        Table.Edit();
        Table.FieldByName(u"ZK").SetFloat(pending);
        Table.FieldByName(u"DSZK").SetFloat(0);
        Table.Post();
    }
    // The change is only in the local table; it reaches the server with the tab rows when the
    // dealer is saved.
    Table.First();
}

void TfrmKhEdit::RzToolButton1Click()
{
    if (!priceGuard())
        return;
    TfrmSelectBaseCode& picker = EnsurePicker(OutsideWarehousePicker);
    picker.TableKey = u"DEALER"_s;
    picker.ItemCaption = u"外库"_s;
    picker.SelectMode = 2;
    if (picker.ShowModal() != QDialog::Accepted)
        return;
    for (int i = 0; i < rswk->RecordCount(); ++i)
        if (rswk->StringAt(i, rswk->FieldIndex(u"did")) == picker.ResultId) {
            ShowWarning(u"该外库已经添加"_s);
            return;
        }
    ExecBatch({AddOutsideWarehouseSql(RecordId, picker.ResultId)});
    LoadOutsideWarehouses();
}

void TfrmKhEdit::RzToolButton6Click()
{
    if (!priceGuard() || !HasRow(*rswk) || !AskYesNo(u"确认要删除该外库?"_s))
        return;
    ExecBatch({RemoveOutsideWarehouseSql(RecordId, rswk->FieldByName(u"did").AsString())});
    LoadOutsideWarehouses();
}

void TfrmKhEdit::setConsigned(bool On)
{
    // An unposted grid edit is discarded before the loop.
    tbldxcp->Cancel();
    for (tbldxcp->First(); !tbldxcp->Eof(); tbldxcp->Next()) {
        tbldxcp->Edit();
        tbldxcp->FieldByName(u"SFDX").SetBoolean(On);
        tbldxcp->Post();
    }
}

void TfrmKhEdit::Button1Click()
{
    setConsigned(true);
}

void TfrmKhEdit::Button2Click()
{
    setConsigned(false);
}

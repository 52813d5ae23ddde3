/*
 * Turns a RecordBook description into two working forms, and also holds the hard-coded print
 * layouts of two books. TfrmRecordBookEdit creates one widget per field according to its Kind, and
 * it puts consecutive fields with the same caption on one grid row. If the book has a line table,
 * it adds a grid over an in-memory dataset. In edit mode FormShow loads the record. Button1Click
 * collects Values and Lines and runs the SQL built in uRecordBookSql. TfrmRecordBookList builds
 * its grid from ListColumns, queries a date range, and opens an editor from the factory before
 * re-querying. It also deletes records and prints either the grid or the record's stored layout.
 */
#include "stock/uRecordBook.h"

#include "app/session/Session.h"
#include "common/uGridPrint.h"
#include "common/upublic.h"
#include "forms/base/uBaseForms.h"
#include "server/uWebDbTool.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// Every band in the layouts below reads this link name.
const QString kLink = QStringLiteral("frDBDataSet1");

// A size of 0 keeps the label's default point size and only makes the text bold.
QLabel* Bold(const QString& text, QWidget* parent, int size = 0) {
    auto* l = new QLabel(text, parent);
    QFont f = l->font();
    f.setBold(true);
    if (size > 0) f.setPointSize(size);
    l->setFont(f);
    return l;
}

}  // namespace

// ---- editor ---------------------------------------------------------------------------------------------

TfrmRecordBookEdit::TfrmRecordBookEdit(QWidget* parent, const RecordBook& Book) : QDialog(parent), book_(Book) {
    setWindowTitle(Book.EditorCaption);
    auto* top = new QVBoxLayout(this);
    lblgs = new QLabel(DealerName, this);
    lblgs->setObjectName(QStringLiteral("lblgs"));
    lblgs->setAlignment(Qt::AlignCenter);
    top->addWidget(lblgs);
    QLabel* title = Bold(Book.EditorCaption, this, 14);
    title->setAlignment(Qt::AlignCenter);
    top->addWidget(title);

    auto* grid = new QGridLayout;
    int row = 0;
    bool headed = false;
    const auto& fields = Book.Fields;
    // The index is advanced by hand because a paired row consumes two entries of fields.
    for (size_t i = 0; i < fields.size(); ++i) {
        const BookField& f = fields[i];
        QWidget* control = nullptr;
        switch (f.Kind) {
        case BookFieldKind::Text: control = new TRzEdit(this); break;
        case BookFieldKind::Date: control = new TRzDateTimeEdit(this); break;
        case BookFieldKind::Integer: control = new TRzNumericEdit(this); break;
        case BookFieldKind::Verdict: {
            auto* box = new QGroupBox(this);
            auto* buttons = new QButtonGroup(box);
            auto* line = new QHBoxLayout(box);
            // Button ids are 0 for 不合格 and 1 for 合格. Values saves the checked id, and
            // InboundAcceptancePrintSql prints 合格 only for 1.
            int id = 0;
            for (const QString& caption : {QStringLiteral("不合格"), QStringLiteral("合格")}) {
                auto* b = new QRadioButton(caption, box);
                buttons->addButton(b, id++);
                line->addWidget(b);
            }
            // The group is kept per column so that FormShow and Values can set and read the
            // checked id.
            verdicts_[f.Column] = buttons;
            control = box;
            break;
        }
        }
        control->setObjectName(f.Control);
        controls_[f.Column] = control;
        // Paired means the next field has the same caption. For example, wg_jyyj and wg_jyjg are
        // both 外观, so they share one row: the first control goes in column 1 and the second in
        // column 2.
        const bool paired = i + 1 < fields.size() && fields[i + 1].Caption == f.Caption;
        if (paired) {
            // The heading row is added once, above the first pair, and only when the book supplies
            // PairHeadings.
            if (!headed && !Book.PairHeadings.isEmpty()) {
                for (int c = 0; c < Book.PairHeadings.size(); ++c) grid->addWidget(Bold(Book.PairHeadings[c], this), row, c);
                ++row;
                headed = true;
            }
            // The second control of a pair is a TRzEdit whatever the second field's Kind is. In
            // the books shown, both halves of each pair are Text.
            QWidget* second = new TRzEdit(this);
            second->setObjectName(fields[i + 1].Control);
            controls_[fields[i + 1].Column] = second;
            grid->addWidget(new QLabel(f.Caption, this), row, 0);
            grid->addWidget(control, row, 1);
            grid->addWidget(second, row, 2);
            // Skips the second field of the pair, since its control is already placed. Together
            // with ++row below, the loop moves on by two fields and one row.
            ++i;
        } else {
            grid->addWidget(new QLabel(f.Caption, this), row, 0);
            // An unpaired control spans columns 1 and 2, so it is as wide as a pair.
            grid->addWidget(control, row, 1, 1, 2);
        }
        ++row;
    }
    top->addLayout(grid);

    // Only books with a line table get the grid. tblmx stays null otherwise, and FormShow and
    // Button1Click branch on that.
    if (!Book.LineTable.isEmpty()) {
        tblmx = new data::DataSet(this);
        grd = new ui::DBGrid(this);
        grd->setObjectName(QStringLiteral("grd"));
        for (const BookColumn& c : Book.LineColumns) {
            data::FieldDef def;
            def.name = c.Column;
            // Every line column is a 200-wide string field, and BookLinesSql writes each value as
            // quoted text.
            def.size = 200;
            tblmx->AddField(def);
            ui::GridColumn col;
            col.FieldName = c.Column;
            col.Title = c.Caption;
            // The scrap reason column is made twice as wide as the others.
            col.Width = c.Column == QLatin1String("bfyy") ? 200 : 100;
            grd->AddColumn(col);
        }
        tblmx->CreateDataSet();
        grd->SetDataSet(tblmx);
        grd->ColumnsChanged();
        top->addWidget(grd, 1);
    }

    Button1 = new QPushButton(QStringLiteral("保存"), this);
    Button1->setObjectName(Book.SaveButton);
    Button2 = new QPushButton(Book.CloseCaption, this);
    Button2->setObjectName(Book.CloseButton);
    connect(Button1, &QPushButton::clicked, this, [this] { Guarded([this] { Button1Click(); }); });
    connect(Button2, &QPushButton::clicked, this, &TfrmRecordBookEdit::Button2Click);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(Button1);
    buttons->addWidget(Button2);
    top->addLayout(buttons);
}

TfrmRecordBookEdit::~TfrmRecordBookEdit() = default;

void TfrmRecordBookEdit::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    // FormShow runs only on the first show, so showing the dialog again does not reload it or
    // overwrite edits.
    if (shown_) return;
    shown_ = true;
    Guarded([this] { FormShow(); });
}

QWidget* TfrmRecordBookEdit::Control(const QString& Column) const {
    const auto it = controls_.find(Column);
    return it == controls_.end() ? nullptr : it->second;
}

void TfrmRecordBookEdit::FormShow() {
    shown_ = true;
    // New records (Mode 0) start with empty controls, so there is nothing to load.
    if (Mode != 1) return;
    data::Query q;
    // BookLoadSql returns the header select, plus a second select of the lines when the book has a
    // line table. SelectResult(2, q) below reads that second statement.
    q.SQL = BookLoadSql(book_, RecordId);
    WebDbTool->OpenSql(q);
    if (!q.IsEmpty())
        for (const BookField& f : book_.Fields) {
            const data::Field& v = q.FieldByName(f.Column);
            QWidget* c = Control(f.Column);
            switch (f.Kind) {
            // The casts rely on each Kind having been given the matching widget in the
            // constructor.
            case BookFieldKind::Text: static_cast<TRzEdit*>(c)->setText(v.AsString()); break;
            case BookFieldKind::Date:
                if (v.IsNull())
                    static_cast<TRzDateTimeEdit*>(c)->clear();
                else
                    static_cast<TRzDateTimeEdit*>(c)->SetDate(v.AsDateTime().date());
                break;
            case BookFieldKind::Integer: static_cast<TRzNumericEdit*>(c)->SetValue(v.AsInteger()); break;
            case BookFieldKind::Verdict:
                // A null value asks for id -1. button() returns null for an id with no button, so
                // no radio is checked.
                if (QAbstractButton* b = verdicts_.at(f.Column)->button(v.IsNull() ? -1 : v.AsInteger())) b->setChecked(true);
                break;
            }
        }
    // Books without lines are done after the header fields.
    if (!tblmx) return;
    WebDbTool->SelectResult(2, q);
    tblmx->EmptyTable();
    // The Active check means no lines are appended when the second result did not open.
    for (int r = 0; q.Active() && r < q.RecordCount(); ++r) {
        tblmx->Append();
        for (const BookColumn& c : book_.LineColumns)
            tblmx->FieldByName(c.Column).SetValue(q.ValueAt(r, q.FieldIndex(c.Column)));
        tblmx->Post();
    }
}

// The values come out in the order of book_.Fields, so entry i belongs to Fields[i] in
// BookInsertSql and BookUpdateSql. A Verdict with neither button checked gives checkedId -1.
BookValues TfrmRecordBookEdit::Values() const {
    BookValues out;
    for (const BookField& f : book_.Fields) {
        QWidget* c = Control(f.Column);
        switch (f.Kind) {
        case BookFieldKind::Text: out.emplace_back(static_cast<TRzEdit*>(c)->text()); break;
        case BookFieldKind::Date: out.emplace_back(static_cast<TRzDateTimeEdit*>(c)->Date()); break;
        case BookFieldKind::Integer: out.emplace_back(int(static_cast<TRzNumericEdit*>(c)->IntValue())); break;
        case BookFieldKind::Verdict: out.emplace_back(verdicts_.at(f.Column)->checkedId()); break;
        }
    }
    return out;
}

std::vector<QStringList> TfrmRecordBookEdit::Lines() const {
    std::vector<QStringList> out;
    // Posts a row that is still being typed so that it is included in the saved lines.
    if (tblmx->State() != data::DataSetState::Browse) tblmx->Post();
    for (int r = 0; r < tblmx->RecordCount(); ++r) {
        QStringList line;
        // Each line lists its values in LineColumns order, the same order as the columns in
        // BookLinesSql's insert.
        for (const BookColumn& c : book_.LineColumns) line << data::valueToString(tblmx->ValueAt(r, tblmx->FieldIndex(c.Column)));
        out.push_back(line);
    }
    return out;
}

void TfrmRecordBookEdit::Button1Click() {
    const BookValues values = Values();
    const bool sent = SaveBatch(Button1, [&] {
        data::Query q;
        // Without lines, a new record passes no id, so BookInsertSql uses did.nextval.
        if (!tblmx) {
            q.SQL = QStringList{Mode == 0 ? BookInsertSql(book_, values) : BookUpdateSql(book_, values, RecordId)};
        } else {
            // With lines, a new record's id is drawn first so that each line's zbid can refer to
            // it. The id is kept in RecordId.
            if (Mode == 0) RecordId = GetSeqValue(QStringLiteral("did"));
            // In edit mode Replace is true, so the old lines are deleted and the whole grid is
            // inserted again after the header update.
            q.SQL = QStringList{Mode == 0 ? BookInsertSql(book_, values, RecordId) : BookUpdateSql(book_, values, RecordId)} +
                    BookLinesSql(book_, RecordId, Lines(), Mode != 0);
        }
        WebDbTool->ExecSql(q);
    });
    // If the batch was not sent, the dialog stays open with its input.
    if (!sent) return;
    ShowInfo(QStringLiteral("保存成功"));
    accept();
}

// ---- list -----------------------------------------------------------------------------------------------

TfrmRecordBookList::TfrmRecordBookList(QWidget* owner, const RecordBook& Book, EditorFactory MakeEditor, LayoutFactory PrintLayout)
    : TfrmBaseList(owner), book_(Book), makeEditor_(std::move(MakeEditor)), printLayout_(std::move(PrintLayout)) {
    lblTitle->setText(Book.ListTitle);
    // Respaces the base panel's "日期" label.
    for (QLabel* l : Panel1->findChildren<QLabel*>())
        if (l->text() == QStringLiteral("日期")) l->setText(QStringLiteral("日  期"));
    for (const BookColumn& c : Book.ListColumns) {
        ui::GridColumn col;
        col.FieldName = c.Column;
        col.Title = c.Caption;
        col.Width = 100;
        for (const BookField& f : Book.Fields)
            if (f.Column == c.Column && f.Kind == BookFieldKind::Date) col.DisplayFormat = QStringLiteral("YYYY-MM-DD");
        grd->AddColumn(col);
    }
    grd->ColumnsChanged();
    if (Book.ShowsCompany) {
        // This is placeholder text that InitFrame replaces with DealerName.
        lblgs = new QLabel(QStringLiteral("XXX有限公司"), Panel1);
        lblgs->setObjectName(QStringLiteral("lblgs"));
        lblgs->setAlignment(Qt::AlignCenter);
        // The label goes at the top of Panel1. The cast expects Panel1's layout to be a vertical
        // box.
        static_cast<QVBoxLayout*>(Panel1->layout())->insertWidget(0, lblgs);
    }
    connect(btnNew, &QToolButton::clicked, this, [this] { Guarded([this] { btnNewClick(); }); });
    connect(btnEdit, &QToolButton::clicked, this, [this] { Guarded([this] { btnEditClick(); }); });
    connect(btnDel, &QToolButton::clicked, this, [this] { Guarded([this] { btnDelClick(); }); });
    // Books with a footer swap the base print handlers for ListPrint, which adds the footer.
    if (!Book.ListFooter.isEmpty()) {
        // The list prints carry the company, the title and the book's footer instead of the signed print.
        disconnect(PrintPreview, nullptr, this, nullptr);
        disconnect(Print, nullptr, this, nullptr);
        connect(PrintPreview, &QToolButton::clicked, this, [this] { Guarded([this] { ListPrint(true); }); });
        connect(Print, &QToolButton::clicked, this, [this] { Guarded([this] { ListPrint(false); }); });
    }
    // The record print buttons exist only when a layout factory was given.
    if (printLayout_) {
        BtnPrintPreview = addButton(QStringLiteral("预览单据"));
        BtnPrint = addButton(QStringLiteral("打印单据"));
        connect(BtnPrintPreview, &QToolButton::clicked, this, [this] { Guarded([this] { BtnPrintPreviewClick(); }); });
        connect(BtnPrint, &QToolButton::clicked, this, [this] { Guarded([this] { BtnPrintClick(); }); });
    }
}

void TfrmRecordBookList::InitFrame() {
    TfrmBaseList::InitFrame();
    // The range defaults to the server's current month. In a 30-day month it runs from day 1 to
    // day 30.
    const QDate today = ServerTime.date();
    edtRq1->SetDate(QDate(today.year(), today.month(), 1));
    edtRq2->SetDate(QDate(today.year(), today.month(), today.daysInMonth()));
    if (lblgs) lblgs->setText(DealerName);
}

void TfrmRecordBookList::QueryData() {
    // The grid repaints once, after the rows are in.
    struct Off {
        data::DataSet* ds;
        ~Off() { ds->EnableControls(); }
    } off{rsData};
    rsData->DisableControls();
    rsData->Close();
    rsData->SQL = QStringList{BookListSql(book_, edtRq1->Date(), edtRq2->Date())};
    WebDbTool->OpenSql(*rsData);
}

void TfrmRecordBookList::OpenEditor(int Mode, const QString& Id) {
    {
        // The editor is destroyed at the end of this block, before the list is re-queried.
        std::unique_ptr<TfrmRecordBookEdit> form = makeEditor_(this);
        form->Mode = Mode;
        form->RecordId = Id;
        ShowModal(*form);
    }
    // The list is re-queried whether the editor saved or was closed.
    QueryData();
}

void TfrmRecordBookList::btnNewClick() { OpenEditor(0, QString()); }

void TfrmRecordBookList::btnEditClick() {
    if (!HasRows()) return;
    OpenEditor(1, rsData->FieldByName(u"id").AsString());
}

void TfrmRecordBookList::btnDelClick() {
    if (!HasRows()) return;
    if (!AskYesNo(QStringLiteral("确认要删除该单据吗？"))) return;
    const QString id = rsData->FieldByName(u"id").AsString();
    // The button is off while the delete runs. It is enabled again whatever SaveBatch returns, and
    // the list is re-queried.
    btnDel->setEnabled(false);
    SaveBatch(nullptr, [&] {
        rs->Close();
        rs->SQL = BookDeleteSql(book_, id);
        WebDbTool->ExecSql(*rs);
    });
    btnDel->setEnabled(true);
    btnQry->click();
}

void TfrmRecordBookList::ListPrint(bool Preview) {
    // "\r" separates the company line from the title line in the grid print's heading.
    PrintGrid(grd, DealerName + QStringLiteral("\r") + lblTitle->text() + QStringLiteral("\r"), QString(), book_.ListFooter, Preview);
}

void TfrmRecordBookList::RecordPrint(bool Preview) {
    if (!HasRows() || !printLayout_) return;
    data::Query data;
    // The factory fills data for the selected record. data is declared here, so it is still alive
    // while Prepare runs.
    const report::Report layout = printLayout_(*this, rsData->FieldByName(u"id").AsString(), data);
    SendReport(layout.Prepare(), Preview, window());
}

// ---- stored layouts -------------------------------------------------------------------------------------

namespace {

// The records' looks: 10 pt, framed in the tables, bold and centred for titles and captions.
const report::TextLook kCell{.Framed = true};
const report::TextLook kCaption{.Bold = true, .Framed = true, .Align = report::HAlign::Center};
const report::TextLook kCompany{.FontSize = 12, .Bold = true, .Align = report::HAlign::Center};
const report::TextLook kTitle{.FontSize = 16, .Bold = true, .Align = report::HAlign::Center};

}  // namespace

// Lays out the inbound acceptance as a single data band of one record. The band starts 900 high
// and is trimmed to its contents at the end.
report::Report InboundAcceptanceLayout() {
    using report::HAlign;
    report::Report r;
    report::Page& page = r.AddPage();
    page.MarginTop = 30;
    report::Band& band = page.AddBand(report::BandType::MasterData, 30, 900, QStringLiteral("MasterData1"));
    band.DataSet = kLink;
    band.AddText(report::TextBox(40, 30, 714, 24, QStringLiteral("[gsmc]"), kCompany));
    band.AddText(report::TextBox(40, 56, 714, 30, QStringLiteral("产品入库验收单"), kTitle));
    double y = 96;
    const std::pair<const char16_t*, const char*> pairs[] = {
        {u"产品名称", "cpmc"}, {u"规格型号", "ggxh"}, {u"注册证号/备案凭证号", "zczh"}, {u"生产批号/序列号", "ph"},
        {u"生产日期", "scrq"}, {u"有效期", "yxq"},     {u"到货数量", "dhsl"},            {u"到货日期", "dhrq"},
        {u"供方企业", "gfqy"}, {u"生产企业", "scqy"}};
    // Two caption/value pairs go on each row: k=0 at x=40 and k=1 at x=397. Each caption is 130
    // wide and each value 227, and 130+227=357, so the halves abut and end at 754. Ten pairs make
    // five rows, moving y from 96 to 226.
    for (size_t i = 0; i < std::size(pairs); i += 2) {
        for (size_t k = 0; k < 2; ++k) {
            const double x = 40 + 357 * double(k);
            band.AddText(report::TextBox(x, y, 130, 26, QString::fromUtf16(pairs[i + k].first), kCell));
            band.AddText(report::TextBox(x + 130, y, 227, 26, QStringLiteral("[") + QLatin1String(pairs[i + k].second) + QStringLiteral("]"), kCell));
        }
        y += 26;
    }
    y += 10;
    band.AddText(report::TextBox(40, y, 214, 26, QStringLiteral("检验项目"), kCaption));
    band.AddText(report::TextBox(254, y, 300, 26, QStringLiteral("依据《JY-ME-03》工作程序"), kCaption));
    band.AddText(report::TextBox(554, y, 200, 26, QStringLiteral("检验结果"), kCaption));
    y += 26;
    const std::pair<const char16_t*, const char*> items[] = {
        {u"外观", "wg"}, {u"包装", "bz"}, {u"标签", "bq"}, {u"产品合格证、出货检验报告", "hgz"}};
    for (const auto& [caption, prefix] : items) {
        band.AddText(report::TextBox(40, y, 214, 26, QString::fromUtf16(caption), kCell));
        // The item prefix builds the field name, so 外观 shows [wg_jyyj] and [wg_jyjg], the paired
        // editor fields.
        band.AddText(report::TextBox(254, y, 300, 26, QStringLiteral("[") + QLatin1String(prefix) + QStringLiteral("_jyyj]"), kCell));
        band.AddText(report::TextBox(554, y, 200, 26, QStringLiteral("[") + QLatin1String(prefix) + QStringLiteral("_jyjg]"), kCell));
        y += 26;
    }
    band.AddText(report::TextBox(40, y, 130, 26, QStringLiteral("合格数量"), kCell));
    band.AddText(report::TextBox(170, y, 227, 26, QStringLiteral("[hgsl]"), kCell));
    band.AddText(report::TextBox(397, y, 130, 26, QStringLiteral("判定"), kCell));
    // jyjgmc is the verdict text computed by InboundAcceptancePrintSql.
    band.AddText(report::TextBox(527, y, 227, 26, QStringLiteral("[jyjgmc]"), kCell));
    // Leaves a 20-unit gap between the table and the signature line.
    y += 46;
    band.AddText(report::TextBox(40, y, 180, 22, QStringLiteral("审核：[shr]")));
    band.AddText(report::TextBox(220, y, 180, 22, QStringLiteral("审核日期：[shrq]")));
    band.AddText(report::TextBox(400, y, 170, 22, QStringLiteral("验收：[ysr]")));
    band.AddText(report::TextBox(570, y, 184, 22, QStringLiteral("验收日期：[ysrq]")));
    // Fits the band to its last row: the bottom is y+30, measured from the band's Top of 30.
    band.Height = y + 30 - band.Top;
    return r;
}

// Lays out the scrap note with the header fields in the page header, then one captioned table row
// per line.
report::Report ScrapNoteLayout() {
    using report::HAlign;
    report::Report r;
    report::Page& page = r.AddPage();
    report::Band& head = page.AddBand(report::BandType::PageHeader, 0, 130, QStringLiteral("PageHeader1"));
    head.AddText(report::TextBox(40, 20, 714, 24, QStringLiteral("[gsmc]"), kCompany));
    head.AddText(report::TextBox(40, 46, 714, 30, QStringLiteral("报废单"), kTitle));
    head.AddText(report::TextBox(40, 86, 220, 22, QStringLiteral("编号：[bh]")));
    head.AddText(report::TextBox(260, 86, 300, 22, QStringLiteral("产品名称：[cpmc]")));
    head.AddText(report::TextBox(560, 86, 194, 22, QStringLiteral("批号：[ph]")));
    const std::tuple<const char16_t*, const char*, double> columns[] = {
        {u"规格型号", "ggxh", 150}, {u"报废数量", "bfsl", 90}, {u"报废原因", "bfyy", 254}, {u"报废人", "bfr", 100}, {u"报废日期", "bfrq", 120}};
    report::Band& captions = page.AddBand(report::BandType::MasterHeader, 130, 24, QStringLiteral("MasterHeader1"));
    report::Band& lines = page.AddBand(report::BandType::MasterData, 154, 22, QStringLiteral("MasterData1"));
    lines.DataSet = kLink;
    double x = 40;
    // The widths add up to 714 (150+90+254+100+120), so a table starting at 40 ends at 754, the
    // header's right edge.
    for (const auto& [caption, field, width] : columns) {
        captions.AddText(report::TextBox(x, 130, width, 24, QString::fromUtf16(caption), kCaption));
        lines.AddText(report::TextBox(x, 154, width, 22, QStringLiteral("[") + QLatin1String(field) + QStringLiteral("]"), kCell));
        x += width;
    }
    return r;
}

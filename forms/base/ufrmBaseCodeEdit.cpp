/*
 * Implements the code-row editors. TCodeRowDialog builds the code, name and category edits with
 * their typing limits and the OK/Cancel row, and runs FormShow when the dialog is shown
 * programmatically. TfrmBaseCodeEdit lays these out on one tab. On show it sets the captions for
 * the table, then loads the record and its category in mode 1, or the preset category's name in
 * mode 0. OK validates the input, builds an insert or an update batch with a log entry in rs, and
 * sends it through SendSave. Mode 1 closes after a successful save, while mode 0 clears the edits
 * for the next record.
 */
#include "forms/base/ufrmBaseCodeEdit.h"

#include "app/session/Session.h"
#include "common/SqlText.h"
#include "common/upublic.h"
#include "forms/base/uBaseForms.h"
#include "forms/base/uCodeTableSql.h"
#include "forms/base/uColumnLimits.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QTabWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

void edtBmKeyPress(TRzCustomEdit* Edit)
{
    Edit->SetTypingLimit(kCodeTypingLimit);
}

void edtMcKeyPress(TRzCustomEdit* Edit)
{
    Edit->SetTypingLimit(kNameTypingLimit);
}

void SwallowKeys(TRzCustomEdit* Edit)
{
    // Both the key-down code and the typed character are zeroed, so no key changes the edit's
    // text.
    Edit->OnKeyDown = [](int& key, Qt::KeyboardModifiers) { key = 0; };
    Edit->OnKeyPress = [](QChar& key) { key = QChar(0); };
}

TCodeRowDialog::TCodeRowDialog(QWidget* parent, const QString& title) : QDialog(parent), rs(new data::Query(this))
{
    pnlTitle = new QLabel(title, this);
    pnlTitle->setAlignment(Qt::AlignCenter);
}

QFormLayout* TCodeRowDialog::addFields(QWidget* Page, const QString& CategoryLabel)
{
    auto* form = new QFormLayout;
    // The form becomes Page's layout only when Page has none. Otherwise it is returned unattached
    // for the caller to place.
    if (!Page->layout())
        Page->setLayout(form);
    edtBm = new TRzEdit(Page);
    edtMc = new TRzEdit(Page);
    lblfl = new QLabel(CategoryLabel, Page);
    edtfl = new TRzButtonEdit(Page);
    form->addRow(u"编码"_s, edtBm);
    form->addRow(u"名称"_s, edtMc);
    form->addRow(lblfl, edtfl);
    // Limits are set through the shared helpers, so subclasses can bind their own code and name
    // edits the same way.
    edtBmKeyPress(edtBm);
    edtMcKeyPress(edtMc);
    SwallowKeys(edtfl);
    connect(edtfl, &TRzButtonEdit::ButtonClick, this, [this] { Guarded([this] { edtflButtonClick(); }); });
    return form;
}

void TCodeRowDialog::addButtons(QBoxLayout* Layout)
{
    auto* bottom = new QHBoxLayout;
    bottom->addStretch();
    btnOk = new QPushButton(u"确定(&O)"_s, this);
    btnCancel = new QPushButton(u"取消(&C)"_s, this);
    bottom->addWidget(btnOk);
    bottom->addWidget(btnCancel);
    Layout->addLayout(bottom);
    connect(btnOk, &QPushButton::clicked, this, [this] { Guarded([this] { btnOkClick(); }); });
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
}

void TCodeRowDialog::BindColumnLimits(const data::DataSet& Source)
{
    LimitToColumn(edtBm, Source, u"bm");
    LimitToColumn(edtMc, Source, u"mc");
}

bool TCodeRowDialog::SendSave()
{
    // btnOk is handed to SaveBatch with the ExecSql call. The result is false when the save
    // failed.
    return SaveBatch(btnOk, [this] { WebDbTool->ExecSql(*rs); });
}

void TCodeRowDialog::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // Spontaneous show events come from the window system, for example when a minimized window is
    // restored. Only a programmatic show runs FormShow, so the record is not reloaded over edits
    // in progress.
    if (!e->spontaneous())
        Guarded([this] { FormShow(); });
}

TfrmBaseCodeEdit::TfrmBaseCodeEdit(QWidget* parent) : TCodeRowDialog(parent, QString())
{
    setWindowTitle(u"基本信息编辑"_s);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(pnlTitle);
    pgmain = new QTabWidget(this);
    TabSheet1 = new QWidget(pgmain);
    pgmain->addTab(TabSheet1, u"基础信息"_s);
    addFields(TabSheet1, u"所属分类"_s);
    layout->addWidget(pgmain, 1);
    addButtons(layout);
}

void TfrmBaseCodeEdit::FormShow()
{
    SetupCaptions();
    LoadRecord();
}

void TfrmBaseCodeEdit::ResetEditors()
{
    // Every tab page is cleared. Its direct non-label children are enabled unless Mode is 2, the
    // view mode.
    for (int i = 0; i < pgmain->count(); ++i) {
        QWidget* page = pgmain->widget(i);
        ClearEditors(page);
        for (auto* w : page->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (!qobject_cast<QLabel*>(w))
                w->setEnabled(Mode != 2);
    }
    btnOk->setEnabled(Mode != 2);
}

void TfrmBaseCodeEdit::SetupCaptions()
{
    // When the table has no caption entry, the category table and caption are cleared, but
    // RecordCaption keeps the opener's value.
    if (auto c = CodeEditCaptions(TableName)) {
        CategoryTable = c->CategoryTable;
        RecordCaption = c->RecordCaption;
        CategoryCaption = c->CategoryCaption;
    } else {
        CategoryTable.clear();
        CategoryCaption.clear();
    }
    // For table "dealer", the category row is labelled as the parent dealer instead of with the
    // category caption.
    lblfl->setText(TableName.toLower() == u"dealer" ? u"上级经销商"_s : CategoryCaption);
    // Mode 0 appends the "new" word and mode 1 the "edit" word to RecordCaption. Mode 2 leaves the
    // title unchanged.
    const QString title = RecordCaption + (Mode == 0 ? u"新增"_s : Mode == 1 ? u"修改"_s : QString());
    if (Mode <= 1) {
        pnlTitle->setText(title);
        setWindowTitle(title);
    }
}

void TfrmBaseCodeEdit::LoadRecord()
{
    if (Mode == 1) {
        rs->Close();
        // The SQL yields two result sets. The record comes first, and SelectResult(2) below moves
        // to its category row.
        rs->SQL = RowWithCategorySql(TableName, CategoryTable, RecordId);
        WebDbTool->OpenSql(*rs);
        if (!rs->Active() || rs->RecordCount() == 0) {
            ShowError(u"未找到"_s + RecordCaption + u"数据,id="_s + QuotedStr(RecordId));
            return;
        }
        edtBm->setText(rs->FieldByName(u"bm").AsString());
        edtMc->setText(rs->FieldByName(u"mc").AsString());
        // The record's own parent first: a record directly under the root has no category row and keeps it.
        CategoryId = rs->FieldByName(u"sjid").AsString();
        CategoryPath = rs->FieldByName(u"sjids").AsString();
        WebDbTool->SelectResult(2, *rs);
        if (rs->Active() && rs->RecordCount() > 0) {
            CategoryId = rs->FieldByName(u"id").AsString();
            // The path is the category's sjids plus its own id: sjids "0.3" with id "7" gives
            // "0.3.7".
            CategoryPath = rs->FieldByName(u"sjids").AsString() + u'.' + CategoryId;
            edtfl->setText(rs->FieldByName(u"mc").AsString());
        }
        rs->Close();
    } else if (Mode == 0 && !CategoryTable.isEmpty()) {
        rs->Close();
        rs->SQL = QStringList{RowByIdSql(CategoryTable, CategoryId)};
        WebDbTool->OpenSql(*rs);
        if (rs->RecordCount() > 0)
            edtfl->setText(rs->FieldByName(u"mc").AsString());
        rs->Close();
    }
}

void TfrmBaseCodeEdit::edtflButtonClick()
{
    const auto picked = PickCategory(TableName, RecordCaption);
    if (!picked)
        return;
    CategoryId = picked->Id;
    CategoryPath = picked->Path;
    edtfl->setText(picked->Mc);
}

void TfrmBaseCodeEdit::btnOkClick()
{
    QStringList messages;
    // Every failing check is collected and shown together in one warning, one check per line. For
    // "ys", an empty category or "0" counts as missing.
    if (TableName.toLower() == u"ys" && (CategoryId.isEmpty() || CategoryId == u"0"))
        messages << u"所属医院不能为空"_s;
    if (edtBm->text().trimmed().isEmpty())
        messages << RecordCaption + u"编码不能为空"_s;
    if (edtMc->text().trimmed().isEmpty())
        messages << RecordCaption + u"名称不能为空"_s;
    if (!messages.isEmpty()) {
        ShowWarning(messages.join(u"\r\n"_s));
        return;
    }
    // Blanks only make a code or name missing; what is stored is the text as typed.
    const CodeRow row{edtBm->text(), edtMc->text(), CategoryId, CategoryPath};
    rs->Close();
    if (Mode == 0) {
        rs->SQL = QStringList{InsertCodeRowSql(TableName, DealerId, row, false)};
        AddSysLog(*rs, SessionLogEntry(u"新增"_s + RecordCaption, QString(), TableName));
    } else {
        // The update, its log entry and the cascade statements go into one batch, in that order.
        rs->SQL = QStringList{UpdateCodeRowSql(TableName, RecordId, row)};
        AddSysLog(*rs, SessionLogEntry(u"修改"_s + RecordCaption, RecordId, TableName));
        rs->SQL << RecordSaveCascadeSql(TableName, RecordId, row);
    }
    // On failure, SendSave has already shown the message, and the edits keep what was typed.
    if (!SendSave())
        return;
    ShowInfo(u"保存成功"_s);
    if (Mode == 1) {
        accept();
        return;
    }
    // Mode 0 stays open: the editors are cleared for the next record, and focus returns to the
    // code edit if it is enabled.
    ResetEditors();
    if (edtBm->isEnabled())
        edtBm->setFocus();
}

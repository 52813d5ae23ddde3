/*
 * Edits one notice. Each program-driven show empties the form and, in edit mode, loads the notice
 * by Id; saving sends one statement built from the typed title, text and live flag. The list sets
 * Mode, Id and the column limits before showing the dialog.
 */
#include "masterdata/ufrmTzggEdit.h"

#include "app/session/Session.h"
#include "controls/RzEdit.h"
#include "controls/RzMemo.h"
#include "forms/base/uBaseForms.h"
#include "forms/base/uColumnLimits.h"
#include "forms/base/uCodeTableSql.h"
#include "masterdata/TzggSql.h"
#include "masterdata/uDialogLayout.h"
#include "masterdata/ufrmTzGg.h"
#include "platform/ui/MessageBoxes.h"

#include <QCheckBox>
#include <QPushButton>
#include <QShowEvent>

TfrmTzggEdit::TfrmTzggEdit(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("通知公告编辑"));
    setWindowFlags(Qt::Dialog | Qt::WindowCloseButtonHint);
    DialogForm form(this);
    edtBt = form.lineRow(QStringLiteral("标题"));
    edtNr = form.memoRow(QStringLiteral("内容"));
    chkscbz = form.checkRow(QStringLiteral("是否有效"));
    Button1 = form.button(QStringLiteral("保存"));
    Button2 = form.button(QStringLiteral("关闭"));
    connect(Button1, &QPushButton::clicked, this, [this] { Guarded([this] { Button1Click(); }); });
    connect(Button2, &QPushButton::clicked, this, &QDialog::reject);
}

void TfrmTzggEdit::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // Only non-spontaneous shows, those the program triggers, reload the form, so a window-system
    // show such as a restore does not wipe typed text.
    if (!e->spontaneous()) Guarded([this] { FormShow(); });
}

void TfrmTzggEdit::BindColumnLimits(const data::DataSet& Source)
{
    LimitToColumn(edtBt, Source, u"bt");
    LimitToColumn(edtNr, Source, u"nr");
}

void TfrmTzggEdit::FormShow()
{
    edtBt->clear();
    edtNr->clear();
    // A new notice starts as live.
    chkscbz->setChecked(true);
    if (Mode != 1) return;
    rs.Close();
    rs.SQL = QStringList{SelectNoticeSql(Id)};
    WebDbTool->OpenSql(rs);
    if (rs.IsEmpty()) return;
    edtBt->setText(rs.FieldByName(u"bt").AsString());
    edtNr->setPlainText(NoticeTextForMemo(rs.FieldByName(u"nr").AsString()));
    // The stored flag is inverted: scbz 0 means live, so the box is checked only for 0.
    chkscbz->setChecked(rs.FieldByName(u"scbz").AsInteger() == 0);
}

void TfrmTzggEdit::Button1Click()
{
    NoticeRecord r;
    r.Mode = Mode;
    r.Id = Id;
    r.Title = edtBt->text();
    // The text is stored with "\r\n" breaks, the form NoticeTextForMemo turns back into "\n" on
    // loading.
    r.Text = NoticeTextForStore(edtNr->toPlainText());
    r.Live = chkscbz->isChecked();
    rs.Close();
    rs.SQL = SaveNoticeSql(r, SessionLogEntry({}, {}, {}));
    // When SaveBatch reports failure the dialog returns here and stays open with the input kept.
    if (!SaveBatch(Button1, [this] { WebDbTool->ExecQuery(rs); })) return;
    ui::ShowInfo(QStringLiteral("保存成功"));
    accept();
}

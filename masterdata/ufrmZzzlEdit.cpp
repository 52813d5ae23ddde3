/*
 * Edits one licence in the base code-edit dialog. The code, name and category rows are hidden, and
 * attachment, kind and validity rows are added. SetupCaptions fills the kind list from the server.
 * LoadRecord fills the editors only in mode 1. Picking a file reserves an attachment id and marks
 * UploadPending. btnOkClick builds a LicenceRecord, lets CheckLicence veto it, and saves it,
 * uploading the file in the same call when one was picked. It then closes in mode 1 or clears the
 * editors for the next licence in mode 0.
 */
#include "masterdata/ufrmZzzlEdit.h"

#include "app/session/Session.h"
#include "common/upublic.h"
#include "forms/base/uBaseForms.h"
#include "forms/base/uCodeTableSql.h"
#include "forms/base/ufrmBaseVouch.h"
#include "masterdata/ZzzlSql.h"

#include <QComboBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

using namespace Qt::StringLiterals;

TfrmZzzlEdit::TfrmZzzlEdit(QWidget* parent) : TfrmBaseCodeEdit(parent)
{
    setWindowTitle(u"证照资料"_s);
    auto* form = static_cast<QFormLayout*>(TabSheet1->layout());
    // Code and name carry the kind; the category is not used.
    for (QWidget* w : {static_cast<QWidget*>(edtBm), static_cast<QWidget*>(edtMc), static_cast<QWidget*>(edtfl)}) {
        form->setRowVisible(w, false);
    }
    edtFj = new TRzButtonEdit(TabSheet1);
    SwallowKeys(edtFj);
    edtLb = new QComboBox(TabSheet1);
    edtYxq = new TRzDateTimeEdit(TabSheet1);
    Button1 = new QPushButton(u"长  期"_s, TabSheet1);
    auto* date = new QHBoxLayout;
    date->addWidget(edtYxq, 1);
    date->addWidget(Button1);
    form->addRow(u"资料附件"_s, edtFj);
    form->addRow(u"类   别"_s, edtLb);
    form->addRow(u"有效期"_s, date);
    edtFj->setMinimumWidth(320);
    connect(edtFj, &TRzButtonEdit::ButtonClick, this, [this] { Guarded([this] { edtFjButtonClick(); }); });
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
}

void TfrmZzzlEdit::loadKinds()
{
    edtLb->clear();
    rs->Close();
    rs->SQL = QStringList{LicenceKindsSql()};
    WebDbTool->OpenSql(*rs);
    for (rs->First(); !rs->Eof(); rs->Next())
        edtLb->addItem(rs->FieldByName(u"mc").AsString(), rs->FieldByName(u"z").AsString());
    rs->Close();
    // After loading, no kind is preselected, so an untouched new record has no kind.
    edtLb->setCurrentIndex(-1);
}

void TfrmZzzlEdit::SetupCaptions()
{
    // The kinds are in the combo before the base's set-up runs, and any pending upload from an
    // earlier use is dropped.
    loadKinds();
    TfrmBaseCodeEdit::SetupCaptions();
    UploadPending = false;
}

void TfrmZzzlEdit::ResetEditors()
{
    TfrmBaseCodeEdit::ResetEditors();
    // Both the attachment id and its shown text are cleared, so the next record cannot reuse the
    // previous attachment.
    edtFj->ClearLookup();
    edtFj->clear();
    edtLb->setCurrentIndex(-1);
    edtYxq->SetDate(QDate());
    UploadPending = false;
}

void TfrmZzzlEdit::LoadRecord()
{
    // Mode 0 is a new record and loads nothing.
    if (Mode != 1) return;
    rs->Close();
    rs->SQL = QStringList{LicenceByIdSql(RecordId)};
    WebDbTool->OpenSql(*rs);
    if (rs->RecordCount() == 0) {
        ShowError(u"未找到"_s + RecordCaption + u"数据,id="_s + RecordId);
        return;
    }
    // The kind is matched by its name text. A name that is not in the list gives index -1, meaning
    // no kind.
    edtLb->setCurrentIndex(edtLb->findText(rs->FieldByName(u"flmc").AsString()));
    edtYxq->SetDate(rs->FieldByName(u"yxq").AsDate());
    edtBm->setText(rs->FieldByName(u"bm").AsString());
    edtMc->setText(rs->FieldByName(u"mc").AsString());
    edtFj->SetSID(rs->FieldByName(u"fjid").AsString());
    edtFj->setText(rs->FieldByName(u"fjname").AsString());
    rs->Close();
}

void TfrmZzzlEdit::Button1Click()
{
    // 9999-12-31 is the date the "长  期" button stands for.
    edtYxq->SetDate(QDate(9999, 12, 31));
}

void TfrmZzzlEdit::edtFjButtonClick()
{
    const QString path = FileDialogs().OpenFile(u"图片文件|*.jpg;*.jpeg;*.png|压缩文件|*.rar"_s);
    if (path.isEmpty()) return;
    // The attachment id is taken from the "xid" sequence when the file is picked, not when the
    // record is saved, so a pick that is never saved still uses up a sequence value.
    const QString id = GetSeqValue(u"xid"_s);
    UploadPending = true;
    edtFj->SetSID(id);
    // Until the save, the text holds the full local path, which btnOkClick uploads. LoadRecord
    // puts the stored file name there instead.
    edtFj->setText(path);
}

void TfrmZzzlEdit::btnOkClick()
{
    LicenceRecord r;
    r.Mode = Mode;
    r.RecordId = RecordId;
    r.DealerId = DealerId;
    // With no kind chosen, both value and name are empty and CheckLicence decides.
    r.KindValue = edtLb->currentIndex() < 0 ? QString() : edtLb->currentData().toString();
    r.KindName = edtLb->currentIndex() < 0 ? QString() : edtLb->currentText();
    r.Yxq = edtYxq->Date();
    r.AttachmentId = edtFj->SID();
    r.NewFile = UploadPending;
    const QString local = edtFj->text();
    if (r.NewFile) {
        // Only a new file gets a name and a server path. The path is built from the upload folder,
        // the server's date, the attachment id and the original extension with its dot: "a.png"
        // gives ".png", and a file without an extension gives an empty suffix.
        r.FileName = QFileInfo(local).fileName();
        const QString suffix = QFileInfo(local).suffix();
        r.ServerPath = LicenceServerPath(FileUploadPath, ServerTime.date(), r.AttachmentId,
                                         suffix.isEmpty() ? QString() : u"."_s + suffix);
    }
    const QString msg = CheckLicence(r);
    if (!msg.isEmpty()) {
        ShowWarning(msg);
        return;
    }
    rs->Close();
    rs->SQL = SaveLicenceSql(r, SessionLogEntry({}, {}, {}));
    // A new file goes up from the local path to ServerPath together with the statement. Otherwise
    // only the statement is sent.
    if (r.NewFile)
        WebDbTool->ExecSqlWithFiles(*rs, {local}, {r.ServerPath});
    else
        WebDbTool->ExecSql(*rs);
    ShowInfo(u"保存成功"_s);
    // The flag is cleared so a later save in the same dialog does not upload the same file again.
    UploadPending = false;
    if (Mode == 1) {
        accept();
        return;
    }
    // In mode 0 the dialog stays open with empty editors for the next licence.
    ResetEditors();
}

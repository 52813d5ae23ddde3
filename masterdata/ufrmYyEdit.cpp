/*
 * Hospital editor built on the base code editor, with level and ownership combos and the category
 * editor reused as the region (edtQY is edtfl). SetupCaptions preloads the region when a new
 * hospital starts under a region; LoadRecord fills the fields from the first result and the region
 * from the second. btnOkClick validates, refuses duplicate names, then inserts or updates with a
 * log entry, an update also cascading code, name and region. After a new save the dialog stays
 * open for the next hospital.
 */
#include "masterdata/ufrmYyEdit.h"

#include "app/session/Session.h"
#include "common/SqlText.h"
#include "common/upublic.h"
#include "forms/base/uBaseForms.h"
#include "forms/base/uCodeTableSql.h"
#include "masterdata/RegionSql.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLabel>

using namespace Qt::StringLiterals;

TfrmYyEdit::TfrmYyEdit(QWidget* parent) : TfrmBaseCodeEdit(parent)
{
    auto* form = static_cast<QFormLayout*>(TabSheet1->layout());
    edtDj = new QComboBox(TabSheet1);
    edtDj->addItems({u"三甲"_s, u"三乙"_s, u"三丙"_s, u"二甲"_s, u"二乙"_s, u"二丙"_s});
    edtXz = new QComboBox(TabSheet1);
    edtXz->addItems({u"公立"_s, u"私立"_s});
    form->addRow(u"等级"_s, edtDj);
    form->addRow(u"性质"_s, edtXz);
    // Every region read and write below goes through this alias of the base category editor.
    edtQY = edtfl;
}

void TfrmYyEdit::ResetEditors()
{
    // The combo indexes survive the base reset, so consecutive new hospitals keep the last level
    // and ownership while the region is cleared.
    const int dj = edtDj->currentIndex();
    const int xz = edtXz->currentIndex();
    TfrmBaseCodeEdit::ResetEditors();
    edtQY->clear();
    edtQY->SetSID(QString());
    edtQY->SetBM(QString());
    edtQY->SetMC(QString());
    edtDj->setCurrentIndex(dj);
    edtXz->setCurrentIndex(xz);
}

void TfrmYyEdit::showRegion(const QString& Id, const QString& Path, const QString& Name)
{
    edtQY->SetSID(Id);
    edtQY->SetBM(Path);
    edtQY->SetMC(Name);
    // SID holds the region id, BM its path and MC its name; the visible text is the name.
    edtQY->setText(Name);
}

void TfrmYyEdit::SetupCaptions()
{
    TfrmBaseCodeEdit::SetupCaptions();
    lblfl->setText(u"所属区域"_s);
    // Only a new hospital under a real region preloads it; an empty CategoryId or "0" preloads
    // nothing.
    if (Mode != 0 || CategoryId.isEmpty() || CategoryId == u"0")
        return;
    rs->Close();
    rs->SQL = QStringList{RowByIdSql(u"qy"_s, CategoryId)};
    WebDbTool->OpenSql(*rs);
    if (rs->RecordCount() > 0) {
        const QString id = rs->FieldByName(u"id").AsString();
        // The path is the parent path plus the own id, e.g. sjids "1.4" with id "9" gives "1.4.9".
        showRegion(id, rs->FieldByName(u"sjids").AsString() + u'.' + id, rs->FieldByName(u"mc").AsString());
    }
    rs->Close();
}

void TfrmYyEdit::LoadRecord()
{
    if (Mode != 1)
        return;
    rs->Close();
    rs->SQL = HospitalLoadSql(RecordId);
    WebDbTool->OpenSql(*rs);
    // A missing hospital reports its id and leaves the fields empty.
    if (!rs->Active() || rs->RecordCount() == 0) {
        ShowError(u"未找到医院数据,id="_s + QuotedStr(RecordId));
        return;
    }
    edtBm->setText(rs->FieldByName(u"bm").AsString());
    edtMc->setText(rs->FieldByName(u"mc").AsString());
    // findText gives -1 for a stored value not among the items, leaving the combo with no
    // selection.
    edtDj->setCurrentIndex(edtDj->findText(rs->FieldByName(u"dj").AsString()));
    edtXz->setCurrentIndex(edtXz->findText(rs->FieldByName(u"xz").AsString()));
    edtQY->SetSID(rs->FieldByName(u"qyid").AsString());
    edtQY->SetMC(rs->FieldByName(u"qymc").AsString());
    // The second result of the same query holds the region row and overrides the id and name set
    // above with id, path and name; when it is empty only qyid and qymc remain, with no path.
    WebDbTool->SelectResult(2, *rs);
    if (rs->Active() && rs->RecordCount() > 0) {
        CategoryId = rs->FieldByName(u"id").AsString();
        CategoryPath = rs->FieldByName(u"sjids").AsString() + u'.' + CategoryId;
        showRegion(CategoryId, CategoryPath, rs->FieldByName(u"mc").AsString());
    }
    rs->Close();
}

void TfrmYyEdit::edtQYButtonClick()
{
    const auto picked = PickCategory(u"QY"_s, u"区域"_s);
    if (!picked)
        return;
    // No pick, as on cancel, leaves the region unchanged.
    showRegion(picked->Id, picked->Path, picked->Mc);
}

void TfrmYyEdit::btnOkClick()
{
    QString messages;
    // All three checks run, so one warning lists every missing field.
    if (edtBm->text().trimmed().isEmpty())
        messages += u"医院编码不能为空\r\n"_s;
    if (edtMc->text().trimmed().isEmpty())
        messages += u"医院名称不能为空\r\n"_s;
    if (edtQY->SID().isEmpty())
        messages += u"所属区域不能为空"_s;
    if (!messages.isEmpty()) {
        ShowWarning(messages);
        return;
    }
    rs->Close();
    // In edit mode the record's own id is passed so its current name is not counted as a
    // duplicate; a new hospital passes an empty id.
    rs->SQL = QStringList{HospitalNameCountSql(edtMc->text(), Mode == 1 ? RecordId : QString())};
    WebDbTool->OpenSql(*rs);
    const int same = rs->FieldByName(u"cnt").AsInteger();
    rs->Close();
    if (same > 0) {
        ShowWarning(u"该医院名称已经存在"_s);
        return;
    }
    // The row is captured before ResetEditors clears the editors further down.
    const HospitalRow row{RecordId, edtBm->text(), edtMc->text(), edtDj->currentText(), edtXz->currentText(),
                          edtQY->SID(), edtQY->BM(), edtQY->MC()};
    if (Mode == 0) {
        rs->SQL = QStringList{InsertHospitalSql(DealerId, row)};
        AddSysLog(*rs, SessionLogEntry(u"新增医院"_s, QString(), u"yy"_s));
    } else {
        rs->SQL = QStringList{UpdateHospitalSql(row)};
        AddSysLog(*rs, SessionLogEntry(u"修改医院"_s, RecordId, u"yy"_s));
        // An update appends cascade statements carrying the new code, name, region id and path,
        // which run in the same ExecSql call.
        rs->SQL << RecordSaveCascadeSql(u"yy"_s, RecordId, {row.Bm, row.Mc, row.RegionId, row.RegionPath});
    }
    WebDbTool->ExecSql(*rs);
    ResetEditors();
    ShowInfo(u"保存成功"_s);
    // Edit mode closes Accepted; new mode stays open with focus on the code field for the next
    // hospital.
    if (Mode == 1) {
        accept();
        return;
    }
    edtBm->setFocus();
}

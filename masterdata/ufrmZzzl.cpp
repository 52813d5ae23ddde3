/*
 * Shows the licence list of one dealer or, in the back office, of any chosen dealer, and acts on
 * the selected row. LoadData fills rsData from the back-office flag, DealerId, the chosen dealer
 * and the validity checkbox. Every action first needs a row in rsData. New and edit open
 * TfrmZzzlEdit modally and reload afterwards. Delete and the three review actions each run one
 * statement on rs and then reload through btnCxClick. Download looks up the attachment row,
 * fetches the file by its server path and writes it locally. RowRed colours each row from its
 * review flag and validity date against the server time.
 */
#include "masterdata/ufrmZzzl.h"

#include "app/session/Session.h"
#include "common/upublic.h"
#include "forms/base/uBaseForms.h"
#include "forms/base/uPicture.h"
#include "forms/base/uVouchSql.h"
#include "forms/base/ufrmBaseVouch.h"
#include "forms/base/ufrmSelectBaseCode.h"
#include "forms/base/ufrmSelectGrid.h"
#include "masterdata/ZzzlSql.h"
#include "masterdata/ufrmZzzlEdit.h"

#include <QCheckBox>
#include <QFile>
#include <QFrame>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QLabel>
#include <QTreeWidget>

using namespace Qt::StringLiterals;

TfrmZzzl::TfrmZzzl(QWidget* owner) : TfrmBaseCode(owner)
{
    // The page is a flat list, so the class tree is hidden and its new-class button is removed.
    tvCls->hide();
    delete btnNewCls.data();
    btnNewDtl->setText(u"新增资料"_s);
    lblTitle->setText(u"证照资料"_s);
    btnDownLoad = addButton(u"下载"_s, [this] { btnDownLoadClick(); }, 3);
    btnSh = addButton(u"审核通过"_s, [this] { btnShClick(); });
    btnFsh = addButton(u"撤消审核"_s, [this] { btnFshClick(); });
    btnShth = addButton(u"审核不通过"_s, [this] { btnShthClick(); });
    auto* row = static_cast<QHBoxLayout*>(pnlTitle->layout());
    lblkh = new QLabel(u"经销商"_s, pnlTitle);
    edtKh = new TRzButtonEdit(pnlTitle);
    edtKh->setFixedWidth(200);
    chkYxq = new QCheckBox(u"只显示有效期内资料"_s, pnlTitle);
    chkYxq->setChecked(true);
    row->addWidget(lblkh);
    row->addWidget(edtKh);
    row->addWidget(chkYxq);
    connect(edtKh, &TRzButtonEdit::ButtonClick, this, [this] { Guarded([this] { edtKhButtonClick(); }); });
    // The base's double-click handler is dropped first, so a double-click only opens the picture
    // view and does not also run the base's action.
    disconnect(grd, &ui::DBGrid::CellDblClick, this, nullptr);
    connect(grd, &ui::DBGrid::CellDblClick, this, [this] { Guarded([this] { grdDblClick(); }); });
    // Rejected or expired licences stand out on a red background.
    grd->SetRowColours([this](int row) { return ui::RowColours{RowRed(row) ? QColor(Qt::red) : QColor(), {}}; });
    // Cancelling gives an empty text. btnShthClick still sends the rejection in that case, with an
    // empty reason.
    AskReason = [this] {
        bool ok = false;
        const QString text = QInputDialog::getText(this, u"输入审核意见"_s, u"审核不通过理由"_s, QLineEdit::Normal, QString(), &ok);
        return ok ? text : QString();
    };
}

void TfrmZzzl::InitFrame()
{
    TfrmBaseCode::InitFrame();
    // The dealer filter and the approve, revoke and reject buttons are shown only in the back
    // office. This runs after the base's own set-up.
    for (QWidget* w : {static_cast<QWidget*>(lblkh), static_cast<QWidget*>(edtKh), static_cast<QWidget*>(btnSh.data()),
                       static_cast<QWidget*>(btnFsh.data()), static_cast<QWidget*>(btnShth.data())})
        w->setVisible(IsBackOffice);
}

void TfrmZzzl::LoadData()
{
    Loading = true;
    rsData->Close();
    // Only the back office passes the picked dealer's SID. Otherwise the dealer filter is empty
    // and DealerId alone limits the rows.
    rsData->SQL = QStringList{SelectLicencesSql({IsBackOffice, DealerId, IsBackOffice ? edtKh->SID() : QString(),
                                                 chkYxq->isChecked()})};
    WebDbTool->OpenSql(*rsData);
    Loading = false;
}

bool TfrmZzzl::hasRow() const
{
    // A closed or empty recordset makes every row action return without doing anything.
    return rsData->Active() && rsData->RecordCount() > 0;
}

bool TfrmZzzl::RowRed(int Row) const
{
    // The columns are looked up by name for each row. If either column is missing, the row is
    // simply not red.
    const int shbz = rsData->FieldIndex(u"shbz");
    const int yxq = rsData->FieldIndex(u"yxq");
    if (shbz < 0 || yxq < 0) return false;
    // The validity cell is parsed from its display string with the session's format settings, then
    // compared with the server's clock rather than the local one.
    return LicenceRowRed(rsData->StringAt(Row, shbz).toInt(),
                         FmtSettings.StrToDateTime(rsData->StringAt(Row, yxq)).date(), ServerTime);
}

void TfrmZzzl::editLicence(int Mode, const QString& Id)
{
    TfrmZzzlEdit dlg(this);
    dlg.Mode = uint8_t(Mode);
    dlg.RecordId = Id;
    dlg.TableName = u"ZZZL"_s;
    dlg.RecordCaption = u"证照资料"_s;
    ShowModal(dlg);
    // The list is reloaded whatever the dialog's result, so a row saved in mode 0 shows up even
    // when the dialog is later cancelled.
    LoadData();
}

void TfrmZzzl::btnNewDtlClick()
{
    editLicence(0, QString());
}

void TfrmZzzl::btnEditClick()
{
    // With a DealerId of "0", no row can be edited.
    if (!hasRow() || DealerId == u"0") return;
    // Only the dealer's own rows can be changed, and expired ones are refused by the server's
    // date.
    if (rsData->FieldByName(u"did").AsString() != DealerId) {
        ShowError(u"不能修改"_s);
        return;
    }
    if (LicenceExpired(rsData->FieldByName(u"yxq").AsDate(), ServerTime)) {
        ShowError(u"已过期资料不能修改或删除"_s);
        return;
    }
    editLicence(1, rsData->FieldByName(u"id").AsString());
}

void TfrmZzzl::btnDelClick()
{
    if (!hasRow()) return;
    if (rsData->FieldByName(u"did").AsString() != DealerId) {
        ShowError(u"不能删除"_s);
        return;
    }
    if (LicenceExpired(rsData->FieldByName(u"yxq").AsDate(), ServerTime)) {
        ShowError(u"已过期资料不能修改或删除"_s);
        return;
    }
    if (!AskYesNo(u"确认要删除该资料？"_s)) return;
    rs->Close();
    // The delete statement carries a session log entry along with the row id.
    rs->SQL = DeleteLicenceSql(rsData->FieldByName(u"id").AsString(), SessionLogEntry({}, {}, {}));
    WebDbTool->ExecSql(*rs);
    btnCxClick();
}

void TfrmZzzl::btnDownLoadClick()
{
    if (!hasRow()) return;
    // The suggested name is the attachment's stored file name. Cancelling the save dialog gives an
    // empty path and stops here.
    const QString target = FileDialogs().SaveFile(rsData->FieldByName(u"fjname").AsString(), u"所有文件|*.*"_s);
    if (target.isEmpty()) return;
    rs->Close();
    rs->SQL = QStringList{LicenceAttachmentSql(rsData->FieldByName(u"fjid").AsString())};
    WebDbTool->OpenSql(*rs);
    // If no attachment row is found, nothing is written and no message is shown.
    if (rs->RecordCount() == 0) return;
    QByteArray bytes;
    WebDbTool->GetFile(rs->FieldByName(u"path").AsString(), bytes);
    rs->Close();
    QFile f(target);
    // A short write counts as a failure too, so a partly written file is reported.
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size()) {
        ShowError(u"写文件错误："_s + f.errorString());
        return;
    }
}

void TfrmZzzl::grdDblClick()
{
    if (!hasRow()) return;
    // wjlj holds the picture's server path. An empty path shows nothing.
    const QString path = rsData->FieldByName(u"wjlj").AsString();
    if (path.isEmpty()) return;
    ShowServerPicture(this, path);
}

void TfrmZzzl::review(const QString& Sql)
{
    rs->Close();
    rs->SQL = QStringList{Sql};
    WebDbTool->ExecSql(*rs);
    btnCxClick();
}

void TfrmZzzl::btnShClick()
{
    if (!hasRow() || !AskYesNo(u"确认审核通过吗"_s)) return;
    review(ApproveLicenceSql(rsData->FieldByName(u"id").AsString(), OperatorId, OperatorName));
}

void TfrmZzzl::btnFshClick()
{
    if (!hasRow() || !AskYesNo(u"确认撤消审核吗"_s)) return;
    review(RevokeLicenceReviewSql(rsData->FieldByName(u"id").AsString()));
}

void TfrmZzzl::btnShthClick()
{
    if (!hasRow() || !AskYesNo(u"确认审核不通过吗"_s)) return;
    const QString id = rsData->FieldByName(u"id").AsString();
    // When AskReason has been cleared, the rejection goes out with an empty reason.
    const QString reason = AskReason ? AskReason() : QString();
    review(RejectLicenceSql(id, OperatorId, OperatorName, reason));
}

void TfrmZzzl::edtKhButtonClick()
{
    TfrmSelectBaseCode& picker = EnsurePicker(DealerPicker);
    picker.TableKey = u"dealer"_s;
    picker.ItemCaption = u"经销商"_s;
    picker.SelectMode = 2;
    // The list is reloaded only when the picker reports that a dealer was put into edtKh.
    if (picker.PickInto(*edtKh)) LoadData();
}

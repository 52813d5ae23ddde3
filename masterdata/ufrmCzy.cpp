/*
 * Operator page: the base code list with no class tree, plus a menu-rights tree on the splitter
 * beside it. grdCellClick loads the current operator's grants into the tree and records whose they
 * are in RightsOperatorId, and btnSaveClick writes the checked codes back for that operator.
 * LoadData reloads the list with Loading set so the scroll hook stays quiet, then rebuilds the
 * tree once. Edits, new records and password resets go through rs and TfrmCzyEdit.
 */
#include "masterdata/ufrmCzy.h"

#include "app/session/Session.h"
#include "common/Des.h"
#include "common/Settings.h"
#include "common/upublic.h"
#include "forms/base/uBaseForms.h"
#include "masterdata/CzySql.h"
#include "masterdata/uRightsTree.h"
#include "masterdata/ufrmCzyEdit.h"

#include <QLabel>
#include <QResizeEvent>
#include <QSplitter>
#include <QTreeWidget>
#include <memory>

TfrmCzy::TfrmCzy(QWidget* owner) : TfrmBaseCode(owner)
{
    tvCls->hide();
    delete btnNewCls.data();
    btnNewDtl->setText(QStringLiteral("新增操作员"));
    lblTitle->setText(QStringLiteral("操作员管理"));
    btnSave = addButton(QStringLiteral("保存权限"), [this] { btnSaveClick(); }, 4);  // between 删除 and 预览
    btnResetPass = addButton(QStringLiteral("重置密码"), [this] { btnResetPassClick(); });
    chkqx = new QTreeWidget(Splitter1);
    chkqx->setHeaderHidden(true);
    Splitter1->setChildrenCollapsible(false);
    // The tree follows the current row, whether moved by mouse, keyboard or a reload.
    rsData->AfterScroll = [this](data::DataSet&) {
        if (!Loading) Guarded([this] { grdCellClick(); });
    };
}

void TfrmCzy::resizeEvent(QResizeEvent* e)
{
    TfrmBaseCode::resizeEvent(e);
    // The first pane gets no width and the last pane, the rights tree, gets half. At width 801,
    // half is 400, so the middle pane gets 401 and the tree 400.
    const int half = e->size().width() / 2;
    Splitter1->setSizes({0, e->size().width() - half, half});
}

bool TfrmCzy::hasRow() const
{
    return rsData->Active() && rsData->RecordCount() > 0;
}

bool TfrmCzy::currentIsAdmin()
{
    // Administrators carry the string "1" in glybz; any other value counts as an ordinary
    // operator.
    return rsData->FieldByName(u"glybz").AsString() == QLatin1String("1");
}

void TfrmCzy::LoadData()
{
    {
        Loading = true;
        // Loading is cleared when the block ends, even when OpenSql throws, so the scroll hook is
        // never left switched off.
        struct Done {
            bool& flag;
            ~Done() { flag = false; }
        } done{Loading};
        rsData->Close();
        rsData->SQL = QStringList{SelectOperatorsSql(DealerId)};
        WebDbTool->OpenSql(*rsData);
    }
    // The tree is rebuilt once after the reload instead of once per scroll event during it.
    grdCellClick();
}

void TfrmCzy::grdCellClick()
{
    // Skipped during a reload and on an empty list; the tree then keeps what it showed.
    if (Loading || !hasRow()) return;
    RightsOperatorId = rsData->FieldByName(u"id").AsString();
    rs->Close();
    rs->SQL = QStringList{SelectRightsSql(RightsOperatorId, IsBackOffice)};
    WebDbTool->OpenSql(*rs);
    std::vector<MenuEntry> rows;
    for (rs->First(); !rs->Eof(); rs->Next())
        rows.push_back({rs->FieldByName(u"bm").AsString(), rs->FieldByName(u"mc").AsString(),
                        !rs->FieldByName(u"czyid").AsString().isEmpty()});
    rs->Close();
    FillRightsTree(*chkqx, BuildRightsTree(rows));
}

void TfrmCzy::btnSaveClick()
{
    if (!hasRow()) return;
    // Rights are not stored for administrators, so nothing is saved for them.
    if (currentIsAdmin()) {
        ShowWarning(QStringLiteral("管理员不需要设置权限"));
        return;
    }
    const QString id = rsData->FieldByName(u"id").AsString();
    if (id != RightsOperatorId) grdCellClick();  // never another operator's checks
    rs->Close();
    rs->SQL = SaveRightsSql(id, CheckedRightsCodes(*chkqx));
    WebDbTool->ExecSql(*rs);
    ShowInfo(QStringLiteral("保存成功"));
}

void TfrmCzy::btnResetPassClick()
{
    if (!hasRow()) return;
    if (!AskYesNo(QStringLiteral("是否确认重置密码？"))) return;
    const QString id = rsData->FieldByName(u"id").AsString();
    const QString code = rsData->FieldByName(u"bm").AsString();
    rs->Close();
    // The password becomes the DES hex of the operator's code under the configured key, the same
    // value a new operator gets in TfrmCzyEdit.
    rs->SQL = ResetPasswordSql(id, DesEncryptHex(code, Settings().PasswordKey), SessionLogEntry({}, {}, {}));
    WebDbTool->ExecSql(*rs);
    ShowInfo(QStringLiteral("重置密码成功"));
}

void TfrmCzy::btnNewDtlClick()
{
    auto dlg = std::make_unique<TfrmCzyEdit>(this);
    dlg->Mode = 0;
    dlg->CategoryId = QStringLiteral("0");
    dlg->CategoryPath = QStringLiteral("0");
    dlg->TableName = QStringLiteral("czy");
    dlg->RecordCaption = QStringLiteral("操作员");
    dlg->BindColumnLimits(*rsData);
    ShowModal(*dlg);
    // The dialog is destroyed before the reload, and the list reloads whether or not the dialog
    // was accepted.
    dlg.reset();
    LoadData();
}

void TfrmCzy::btnEditClick()
{
    if (!hasRow()) return;
    auto dlg = std::make_unique<TfrmCzyEdit>(this);
    dlg->Mode = 1;
    dlg->RecordId = rsData->FieldByName(u"id").AsString();
    dlg->CategoryPath = rsData->FieldByName(u"sjids").AsString();
    dlg->TableName = QStringLiteral("Czy");
    dlg->RecordCaption = QStringLiteral("操作员");
    // An administrator's code cannot be changed.
    dlg->edtBm->setEnabled(!currentIsAdmin());
    dlg->BindColumnLimits(*rsData);
    ShowModal(*dlg);
    dlg.reset();
    LoadData();
}

void TfrmCzy::btnDelClick()
{
    if (!hasRow()) return;
    // The administrator check comes before the base delete.
    if (currentIsAdmin()) {
        ShowWarning(QStringLiteral("管理员不能删除"));
        return;
    }
    TfrmBaseCode::btnDelClick();
}

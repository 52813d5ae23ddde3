/*
 * Shared editor for stocktake and transfer documents. It loads a header and its lines from one
 * batch, then checks the date against the edit window and requires at least one line. The
 * subclass's CheckLines runs after that. Saving goes through SaveStockDocument, which receives the
 * kind, the mode, the header and the lines. A new document leaves an empty editor re-dated by the
 * server, while an edited one stays as it is.
 */
#include "stock/ufrmStockVouchEdit.h"

#include "app/session/Session.h"
#include "common/upublic.h"
#include "forms/base/uBaseForms.h"
#include "forms/base/uVouchGuard.h"
#include "server/uWebDbTool.h"
#include "stock/uStockDocSave.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>

TfrmStockVouchEdit::TfrmStockVouchEdit(QWidget* parent, const StockDocKind& Kind, const QString& Caption)
    : TfrmBaseVouch(parent), kind_(Kind)
{
    // The kind's table name in upper case also builds the line dictionary key; for example a table
    // "ab" gives "AB" and "ABMX".
    TableName = Kind.Table.toUpper();
    DictKey = TableName + QStringLiteral("MX");
    setWindowTitle(Caption);
    lblTitle->setText(Caption);
    connect(btnSave, &QPushButton::clicked, this, [this] { RunHandler([this] { btnSaveClick(); }); });
}

TRzButtonEdit* TfrmStockVouchEdit::AddWarehouseEdit(QGroupBox* Box, const QString& Caption, const QString& Name)
{
    // The box's existing horizontal layout is reused when it has one, so each call appends its
    // label and edit to the same row.
    auto* row = qobject_cast<QHBoxLayout*>(Box->layout());
    if (!row) row = new QHBoxLayout(Box);
    row->addWidget(new QLabel(Caption, Box));
    auto* edit = new TRzButtonEdit(Box);
    edit->setObjectName(Name);
    // The edit is read-only so that a warehouse can only come from the picker, which sets both its
    // id and its name.
    edit->setReadOnly(true);
    row->addWidget(edit);
    connect(edit, &TRzButtonEdit::ButtonClick, this, [this, edit] {
        RunHandler([&] {
            // Without a warehouse picker nothing happens, and a picker returning null (cancelled)
            // leaves the edit unchanged.
            if (!CellPickers().Warehouse) return;
            data::DataSet* picked = CellPickers().Warehouse();
            if (!picked) return;
            edit->SetSID(picked->FieldByName(u"id").AsString());
            edit->SetMC(picked->FieldByName(u"mc").AsString());
        });
    });
    return edit;
}

void TfrmStockVouchEdit::LoadVoucher()
{
    rs->Close();
    // Header and lines are fetched in one batch; the header is read from the first result.
    rs->SQL = QStringList{StockHeaderSql(kind_, VoucherId), LinesSql()};
    WebDbTool->OpenSql(*rs);
    // Loading is held while header fields are filled so that their change handlers treat the
    // values as loaded, not typed.
    Loading = true;
    if (!rs->IsEmpty()) {
        edtRq->SetDate(rs->FieldByName(u"rq").AsDateTime().date());
        edtBm->setText(rs->FieldByName(u"bm").AsString());
        edtBZ->setText(rs->FieldByName(u"bz").AsString());
        edtZdrq->setDateTime(rs->FieldByName(u"zdrq").AsDateTime());
    }
    Loading = false;
    // rs is turned to the batch's second result, the lines, before they are loaded into the grid.
    WebDbTool->SelectResult(2, *rs);
    LoadLines(*rs, true);
}

bool TfrmStockVouchEdit::CheckVoucher()
{
    // A line still being typed is posted first, so the checks below see it.
    if (!PostPendingLine()) return false;
    QString msg;
    const QDate date = edtRq->Date();
    if (!date.isValid()) {
        msg += QStringLiteral("日期不能为空\r\n");
    } else {
        EditWindowCheck check;
        check.ServerTime = ServerTime;
        check.DocDate = QDateTime(date, QTime(0, 0));
        // The out-of-warehouse rule of the edit window applies only when an existing document is
        // edited (mode 1).
        check.OutWarehouse = Mode == 1 && IsOutWarehouse;
        msg += EditWindowReasons(check, Mode == 1 ? QStringLiteral("单据日期超过修改时限不能修改")
                                                  : QStringLiteral("单据日期超过录入时限"));
    }
    if (tbldtl->IsEmpty()) msg += QStringLiteral("产品不能为空");
    if (!msg.isEmpty()) {
        ShowWarning(msg);
        return false;
    }
    // The subclass's line checks run only when the date and presence checks found nothing, so at
    // most one round of messages is shown.
    return CheckLines();
}

void TfrmStockVouchEdit::btnSaveClick()
{
    if (!CheckVoucher()) return;
    StockDocHeader h = StockHeaderOf(*this);
    // After the save, h.Number holds the document's number, which is shown in the editor.
    if (!SaveStockDocument(btnSave, kind_, Mode, h, StockLinesOf(*tbldtl), true)) return;
    edtBm->setText(h.Number);
    ShowInfo(QStringLiteral("保存成功"));
    if (Mode != 0) return;
    // The next document of this editor is a new one, dated by the server like the first.
    ClearVoucher();
    VoucherId.clear();
    Loading = true;
    edtRq->SetDate(ServerDate.date());
    Loading = false;
}

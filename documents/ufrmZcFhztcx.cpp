// The in-transit query.
#include "documents/ufrmZcFhztcx.h"

#include "app/session/Session.h"
#include "controls/RzBtnEdt.h"
#include "documents/WkfhdCxSql.h"
#include "forms/base/uBaseForms.h"
#include "forms/base/ufrmSelectBaseCode.h"
#include "server/uWebDbTool.h"

#include <QLabel>

// edtRq2 stays as the only date, the cut-off. Both warehouse fields share the
// OutsideWarehousePicker cache and the DEALER table. Each lambda captures its own e, so a pick
// lands in the field whose button was clicked.
TfrmZcFhztcx::TfrmZcFhztcx(QWidget* owner) : TfrmBaseCx(owner) {
    lblTitle->setText(QStringLiteral("外库发货在途查询"));
    KeepOneDate(edtRq2, QStringLiteral("截止日期"));
    edtCpbm = AddEdit<TRzEdit>(QStringLiteral("产品编码"));
    edtCPMC = AddEdit<TRzEdit>(QStringLiteral("产品名称"));
    edtPH = AddEdit<TRzEdit>(QStringLiteral("产品批号"));
    edtKh = AddEdit<TRzButtonEdit>(QStringLiteral("发货仓库"));
    edtKh2 = AddEdit<TRzButtonEdit>(QStringLiteral("收货仓库"));
    for (TRzButtonEdit* e : {edtKh, edtKh2})
        connect(e, &TRzButtonEdit::ButtonClick, this, [this, e] {
            Guarded([this, e] { PickRecord(OutsideWarehousePicker, QStringLiteral("DEALER"), QStringLiteral("外库"), 2, *e); });
        });
}

void TfrmZcFhztcx::InitFrame() {
    TfrmBaseCx::InitFrame();
    // The base's columns are cleared and replaced by the eleven listed here.
    grd->ClearColumns();
    const std::pair<const char*, const char*> columns[] = {
        {"WKMC", "发货仓库"}, {"WKMC2", "收货仓库"}, {"FHDRQ", "发货日期"}, {"SHDRQ", "收货日期"},
        {"FHDBM", "发货单号"}, {"QZCKDH", "出库单号"}, {"CPBM", "产品编号"}, {"PH", "批号"},
        {"JG", "价格"},       {"SL", "数量"},         {"YSSL", "已收数量"}};
    for (const auto& [field, title] : columns) {
        ui::GridColumn c;
        c.FieldName = QLatin1String(field);
        c.Title = QString::fromUtf8(title);
        c.Width = 100;
        // Only the shipped and received quantities get sum footers.
        if (c.FieldName == QLatin1String("SL") || c.FieldName == QLatin1String("YSSL"))
            c.Footer.ValueType = ui::FooterKind::Sum;
        grd->AddColumn(c);
    }
    grd->SetFooterVisible(true);
    grd->ColumnsChanged();
}

void TfrmZcFhztcx::QueryData() {
    // Empty picks and empty texts go into the filter unchanged. The texts are trimmed first, so "
    // A1 " filters as "A1".
    ZtFilter f;
    f.Cutoff = edtRq2->Date();
    f.SenderId = edtKh->SID();
    f.ReceiverId = edtKh2->SID();
    f.Cpbm = edtCpbm->text().trimmed();
    f.Cpmc = edtCPMC->text().trimmed();
    f.Ph = edtPH->text().trimmed();
    rsData->Close();
    rsData->SQL = QStringList{ZcFhztcxSql(f)};
    WebDbTool->OpenSql(*rsData);
}

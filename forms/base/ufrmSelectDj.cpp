// Document picker.
#include "forms/base/ufrmSelectDj.h"

#include "app/session/Session.h"
#include "common/upublic.h"
#include "controls/RzEdit.h"
#include "forms/base/uSelectSql.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

// Null until its user creates it; nothing here frees it.
TfrmSelectDJ* DocumentPicker = nullptr;

namespace {

// Only this exact caption shows the shipment-only columns in LoadData.
const QString kShipmentCaption = QStringLiteral("发货单");

}  // namespace

TfrmSelectDJ::TfrmSelectDJ(QWidget* parent)
    : TfrmSelectGrid(parent, QStringLiteral("选择"), QStringLiteral("确  定"), QStringLiteral("取  消"))
{
    auto* top = new QHBoxLayout;
    top->addWidget(new QLabel(QStringLiteral("按单号"), this));
    edtBM = new TRzEdit(this);
    top->addWidget(edtBM, 1);
    body_->insertLayout(0, top);
    btnReload = new QPushButton(QStringLiteral("重新加载"), this);
    buttons_->insertWidget(0, btnReload);

    // Columns are fixed once at construction. LoadData only toggles the visibility of the last
    // four.
    const struct {
        const char16_t* title;
        const char* field;
        int width;
    } columns[] = {{u"单号", "BM", 120},       {u"日期", "RQ", 90},       {u"装箱单号", "ZXDH", 110},
                   {u"销售单编码", "XSDBM", 110}, {u"订单编号", "DDBM", 110}, {u"出厂单号", "QZCKDH", 110}};
    for (const auto& c : columns) {
        ui::GridColumn& col = grd->AddColumn();
        col.Title = QString::fromUtf16(c.title);
        col.FieldName = QString::fromLatin1(c.field);
        col.Width = c.width;
    }
    grd->ColumnsChanged();

    // Reload runs LoadData directly, regardless of NeedLoad.
    connect(btnReload, &QPushButton::clicked, this, &TfrmSelectDJ::LoadData);
    edtBM->installEventFilter(this);
}

void TfrmSelectDJ::FormShow()
{
    // The caller sets NeedLoad back to true after changing SqlText or KindCaption; otherwise the
    // previous rows are shown again.
    if (!NeedLoad)
        return;
    LoadData();
    NeedLoad = false;
}

void TfrmSelectDJ::LoadData()
{
    const bool shipment = KindCaption == kShipmentCaption;
    // Fields without a matching column (ColumnOfField below 0) are skipped.
    for (const char* field : {"zxdh", "ddbm", "qzckdh", "xsdbm"}) {
        const int c = grd->ColumnOfField(QString::fromLatin1(field));
        if (c >= 0)
            grd->Columns()[size_t(c)].Visible = shipment;
    }
    grd->ColumnsChanged();
    setWindowTitle(QStringLiteral("选择") + KindCaption);
    rsData.Close();
    rsData.SQL = QStringList{SqlText};
    WebDbTool->OpenSql(rsData);
}

void TfrmSelectDJ::edtBMKeyUp()
{
    // Nothing to filter before the first load.
    if (!rsData.Active())
        return;
    const QString filter = DocumentFilterText(edtBM->text());
    // Filtering is turned off before the new text is set and turned on only for non-empty text, so
    // clearing the edit shows every document.
    rsData.SetFiltered(false);
    rsData.SetFilter(filter);
    rsData.SetFiltered(!filter.isEmpty());
}

void TfrmSelectDJ::btnOkClick()
{
    if (!rsData.Active() || rsData.IsEmpty()) {
        ShowError(QStringLiteral("请选择") + KindCaption);
        return;
    }
    accept();
}

bool TfrmSelectDJ::eventFilter(QObject* watched, QEvent* event)
{
    // Key release means the edit already holds the new text. The event is not consumed and still
    // reaches the base filter.
    if (watched == edtBM && event->type() == QEvent::KeyRelease)
        edtBMKeyUp();
    return TfrmSelectGrid::eventFilter(watched, event);
}

/*
 * Builds the stock picker dialog with one grid per tab page, and fills both tables from one server
 * call the first time the dialog is shown. Both grids take their columns from the dictionary key
 * SEL_KCSP_LIST, and only the sl column can be typed into. The first result set of KcspSql goes to
 * the batch table and the second to the barcode table. "确认" checks the typed quantities of the
 * visible page against kcsl before it accepts the dialog.
 */
#include "documents/ufrmSelectKcsp.h"

#include "app/session/Session.h"
#include "common/uColumnDict.h"
#include "documents/ThsqdSql.h"
#include "forms/base/uVouchGuard.h"
#include "forms/base/ufrmBaseVouch.h"
#include "platform/ui/MessageBoxes.h"
#include "server/uWebDbTool.h"

#include <QHBoxLayout>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// Gives page a vertical layout holding a single grid bound to table with its footer shown. The
// layout and the grid are both parented to page.
ui::DBGrid* PageGrid(QWidget* page, data::DataSet* table) {
    auto* lay = new QVBoxLayout(page);
    auto* grid = new ui::DBGrid(page);
    grid->SetDataSet(table);
    grid->SetFooterVisible(true);
    lay->addWidget(grid);
    return grid;
}

}  // namespace

TfrmSelectKcsp::TfrmSelectKcsp(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("选择库存商品"));
    auto* top = new QVBoxLayout(this);
    pgc = new QTabWidget(this);
    tblph = new data::DataSet(this);
    tbltxm = new data::DataSet(this);
    tabPh = new QWidget(pgc);
    tabTxm = new QWidget(pgc);
    grdPh = PageGrid(tabPh, tblph);
    grdtxm = PageGrid(tabTxm, tbltxm);
    pgc->addTab(tabPh, QString());
    pgc->addTab(tabTxm, QStringLiteral("按条码"));
    // The barcode page is added but hidden. Index 1 still exists, so VisibleTable returns tbltxm
    // only if that page is made current.
    pgc->setTabVisible(1, false);
    top->addWidget(pgc, 1);
    auto* bottom = new QHBoxLayout;
    bottom->addStretch();
    Button1 = new QPushButton(QStringLiteral("确认"), this);
    Button2 = new QPushButton(QStringLiteral("取消"), this);
    bottom->addWidget(Button1);
    bottom->addWidget(Button2);
    top->addLayout(bottom);
    menuPh_ = new QMenu(this);
    menuTxm_ = new QMenu(this);
    resize(900, 520);
    connect(Button1, &QPushButton::clicked, this, [this] { RunHandler([this] { Button1Click(); }); });
    connect(Button2, &QPushButton::clicked, this, &QDialog::reject);
}

void TfrmSelectKcsp::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    // LoadStock sets loaded_ first, so showing the dialog again neither queries again nor wipes
    // the quantities already typed.
    if (!loaded_) RunHandler([this] { LoadStock(); });
}

void TfrmSelectKcsp::LoadStock() {
    loaded_ = true;
    SetupGridFromDict(QStringLiteral("SEL_KCSP_LIST"), *tblph, *grdPh, *menuPh_);
    SetupGridFromDict(QStringLiteral("SEL_KCSP_LIST"), *tbltxm, *grdtxm, *menuTxm_);
    // Only the quantity to return is typed.
    for (ui::DBGrid* g : {grdPh, grdtxm}) {
        auto cols = g->Columns();
        // compare returns 0 only for a case-insensitive match, so ReadOnly ends up false for sl
        // and true for every other column.
        for (size_t c = 0; c < cols.size(); ++c) g->Columns()[c].ReadOnly = cols[c].FieldName.compare(u"sl", Qt::CaseInsensitive) != 0;
        g->ColumnsChanged();
    }
    data::Query q;
    q.SQL = KcspSql(DealerId);
    WebDbTool->OpenSql(q);
    CopyRowsByName(q, *tblph);
    // The second result set of the same batch is read into the barcode table.
    WebDbTool->SelectResult(2, q);
    CopyRowsByName(q, *tbltxm);
    tblph->First();
    tbltxm->First();
}

data::DataSet& TfrmSelectKcsp::VisibleTable() { return pgc->currentIndex() == 1 ? *tbltxm : *tblph; }

void TfrmSelectKcsp::Button1Click() {
    if (!ui::AskYesNo(QStringLiteral("确认返库?"))) return;
    data::DataSet& t = VisibleTable();
    // Posts any pending cell edit, so the last typed sl is already in ValueAt when the loop reads
    // it.
    t.CheckBrowseMode();
    const int iSl = t.FieldIndex(u"sl"), iKc = t.FieldIndex(u"kcsl");
    if (iSl < 0 || iKc < 0) return;
    bool any = false;
    for (int r = 0; r < t.RecordCount(); ++r) {
        const double sl = data::valueToDouble(t.ValueAt(r, iSl)), kc = data::valueToDouble(t.ValueAt(r, iKc));
        // For example, kcsl 3 with sl 5 stops here. SetRecNo takes a 1-based number, so r + 1
        // moves the cursor onto the offending row, and the dialog stays open.
        if (kc < sl) {
            t.SetRecNo(r + 1);
            ui::ShowWarning(QStringLiteral("退货数量不能大于库存数量"));
            return;
        }
        if (sl > 0) any = true;
    }
    // A page where every sl is 0 or less is refused with a warning, and the dialog stays open.
    if (!any) return ui::ShowWarning(QStringLiteral("选择录入退货数量"));
    accept();
}

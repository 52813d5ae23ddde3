// Product picker.
#include "forms/base/ufrmSelectCp.h"

#include "app/session/Session.h"
#include "common/uColumnDict.h"
#include "common/upublic.h"
#include "controls/RzEdit.h"
#include "forms/base/uSelectSql.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QSplitter>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <map>

// Null until the first caller creates the picker through EnsurePicker; the registration below lets
// FreePickers delete it and reset it to null.
TfrmSelectCp* ProductPicker = nullptr;

namespace {

// The comma expression yields true, so the registration runs during static initialisation as the
// initialiser of a namespace-scope constant; the constructor's (void) use keeps that constant
// referenced.
const bool kRegistered = (RegisterCachedPicker("ProductPicker", ProductPicker), true);

// Ranks a node by its depth: no node or the top "产品分类" node is Root, its children are LargeClass,
// anything deeper is SmallClass. The instruments node hangs directly under the top node, so it
// also counts as LargeClass.
ProductNodeLevel levelOf(const QTreeWidgetItem* node)
{
    if (!node || !node->parent())
        return ProductNodeLevel::Root;
    return node->parent()->parent() ? ProductNodeLevel::SmallClass : ProductNodeLevel::LargeClass;
}

}  // namespace

TfrmSelectCp::TfrmSelectCp(QWidget* parent)
    : TfrmSelectGrid(parent, QStringLiteral("选择产品"), QStringLiteral("选取(&O)"), QStringLiteral("取消(&C)"))
{
    (void)kRegistered;
    resize(800, 500);
    auto* filters = new QHBoxLayout;
    filters->addWidget(new QLabel(QStringLiteral("产品编码"), this));
    edtBm = new TRzEdit(this);
    filters->addWidget(edtBm);
    filters->addWidget(new QLabel(QStringLiteral("产品名称"), this));
    edtMc = new TRzEdit(this);
    filters->addWidget(edtMc, 1);
    // Index 0 puts the code and name filter row above the grid that the base constructor added to
    // body_.
    body_->insertLayout(0, filters);

    auto* split = new QSplitter(Qt::Horizontal, this);
    tvCls = new QTreeWidget(split);
    tvCls->setHeaderHidden(true);
    tvCls->setEditTriggers(QAbstractItemView::NoEditTriggers);
    split->addWidget(tvCls);
    // The grid is moved out of body_ into the splitter, so the class tree sits on the left;
    // stretch factor 1 gives any extra width to the grid.
    body_->removeWidget(grd);
    split->addWidget(grd);
    split->setStretchFactor(1, 1);
    body_->addWidget(split, 1);

    connect(tvCls, &QTreeWidget::currentItemChanged, this, [this] { ApplyFilter(); });
    connect(edtBm, &QLineEdit::textChanged, this, [this] { ApplyFilter(); });
    connect(edtMc, &QLineEdit::textChanged, this, [this] { ApplyFilter(); });
    // Lets Page Up, Page Down, Up and Down typed into either edit move the grid's current row (see
    // eventFilter).
    edtBm->installEventFilter(this);
    edtMc->installEventFilter(this);
}

void TfrmSelectCp::FormShow()
{
    // Open rows with data mean nothing is reloaded, so filters and sort survive between uses.
    // NeedLoad only triggers the first setUp.
    if (rsData.Active() && !rsData.IsEmpty())
        return;
    if (NeedLoad) {
        setUp();
        NeedLoad = false;
    }
}

void TfrmSelectCp::setUp()
{
    SetupGridColumns(QStringLiteral("CP_LIST"), *grd, nullptr);
    loadClassTree();
    loadProducts();
    tvCls->expandAll();
}

void TfrmSelectCp::loadClassTree()
{
    // Large classes come from the first result set and (dl, xl) pairs from result set 2 via
    // SelectResult. If set 2 is not active, the tree gets large classes only.
    rs.Close();
    rs.SQL = ProductClassSql();
    WebDbTool->OpenSql(rs);
    QStringList large;
    for (rs.First(); !rs.Eof(); rs.Next())
        large << rs.FieldByName(u"dl").AsString();
    // Keyed by large class, so equal_range below yields each large class's small classes in the
    // order they were read.
    std::multimap<QString, QString> small;
    WebDbTool->SelectResult(2, rs);
    if (rs.Active())
        for (rs.First(); !rs.Eof(); rs.Next())
            small.emplace(rs.FieldByName(u"dl").AsString(), rs.FieldByName(u"xl").AsString());
    rs.Close();

    // Blocks signals while clearing and rebuilding, so currentItemChanged does not run ApplyFilter
    // against a half-built tree.
    const QSignalBlocker quiet(tvCls);
    tvCls->clear();
    auto* root = new QTreeWidgetItem(tvCls, QStringList{QStringLiteral("产品分类")});
    for (const QString& dl : large) {
        auto* node = new QTreeWidgetItem(root, QStringList{dl});
        const auto [from, to] = small.equal_range(dl);
        for (auto it = from; it != to; ++it)
            new QTreeWidgetItem(node, QStringList{it->second});
    }
    new QTreeWidgetItem(root, QStringList{QString::fromUtf16(kInstrumentsCaption)});
}

void TfrmSelectCp::loadProducts()
{
    rsData.Close();
    rsData.SQL = QStringList{ProductListSql(DealerProductLines)};
    WebDbTool->OpenSql(rsData);
}

void TfrmSelectCp::ApplyFilter()
{
    // If the rows are closed, for example never loaded, they are reopened before a filter is
    // applied.
    if (!rsData.Active())
        loadProducts();
    const QTreeWidgetItem* node = tvCls->currentItem();
    // For the top node or no selection the parent text is empty. For a small class the parent text
    // is its large class.
    const QString filter = ProductFilterText(levelOf(node), node ? node->text(0) : QString(),
                                             node && node->parent() ? node->parent()->text(0) : QString(),
                                             edtBm->text(), edtMc->text());
    // Filtering is switched off before the new text is set and switched on only for non-empty
    // text, so empty edits with the root selected show every row.
    rsData.SetFiltered(false);
    rsData.SetFilter(filter);
    rsData.SetFiltered(!filter.isEmpty());
}

void TfrmSelectCp::btnOkClick()
{
    if (!rsData.Active() || rsData.IsEmpty()) {
        ShowWarning(QStringLiteral("请先选择产品"));
        return;
    }
    // Only code and name are copied; the caller reads the remaining columns from rsData's current
    // row.
    ResultBm = rsData.FieldByName(u"bm").AsString();
    ResultMc = rsData.FieldByName(u"mc").AsString();
    accept();
}

bool TfrmSelectCp::eventFilter(QObject* watched, QEvent* event)
{
    // The four cursor keys from the edits are consumed here; every other event goes to the base
    // filter.
    if ((watched == edtBm || watched == edtMc) && PassCursorKey(*grd, event))
        return true;
    return TfrmSelectGrid::eventFilter(watched, event);
}

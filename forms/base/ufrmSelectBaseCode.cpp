// The master-data picker.
#include "forms/base/ufrmSelectBaseCode.h"

#include "app/session/Session.h"
#include "common/uColumnDict.h"
#include "common/upublic.h"
#include "controls/RzEdit.h"
#include "forms/base/uBaseForms.h"
#include "forms/base/uSelectSql.h"
#include "forms/base/ufrmSelectGrid.h"
#include "forms/base/ufrmSelectTree.h"
#include "forms/base/uSubtree.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSplitter>
#include <QTreeWidget>
#include <QVBoxLayout>

// Cached picker instances shared by the editors; EnsurePicker, as used by PickDealerInto, fills
// one on demand.
TfrmSelectBaseCode* DealerPicker = nullptr;
TfrmSelectBaseCode* OutsideWarehousePicker = nullptr;
TfrmSelectBaseCode* DepartmentPicker = nullptr;
TfrmSelectBaseCode* SalesmanPicker = nullptr;
TfrmSelectBaseCode* WarehousePicker = nullptr;
TfrmSelectBaseCode* HospitalPicker = nullptr;
TfrmSelectBaseCode* DoctorPicker = nullptr;
TfrmSelectBaseCode* RegionPicker = nullptr;
TfrmSelectBaseCode* FeeSettlementPicker = nullptr;

namespace {

// Runs during static initialisation and hands each of the seven pointers to RegisterCachedPicker
// by name. RegionPicker and FeeSettlementPicker are not registered here.
const bool kCachedRegistered = [] {
    RegisterCachedPicker("DealerPicker", DealerPicker);
    RegisterCachedPicker("OutsideWarehousePicker", OutsideWarehousePicker);
    RegisterCachedPicker("DepartmentPicker", DepartmentPicker);
    RegisterCachedPicker("SalesmanPicker", SalesmanPicker);
    RegisterCachedPicker("WarehousePicker", WarehousePicker);
    RegisterCachedPicker("HospitalPicker", HospitalPicker);
    RegisterCachedPicker("DoctorPicker", DoctorPicker);
    return true;
}();

QString fieldText(data::DataSet& ds, QStringView name)
{
    const auto f = ds.FindField(name);
    return f ? f->AsString() : QString();
}

}  // namespace

TfrmSelectBaseCode::TfrmSelectBaseCode(QWidget* parent) : QDialog(parent)
{
    (void)kCachedRegistered;
    resize(640, 480);
    auto* outer = new QVBoxLayout(this);

    Panel4 = new QWidget(this);
    auto* panel4Layout = new QHBoxLayout(Panel4);
    panel4Layout->setContentsMargins(0, 0, 0, 0);
    Splitter1 = new QSplitter(Qt::Horizontal, Panel4);
    panel4Layout->addWidget(Splitter1);
    tvCls = new QTreeWidget(Splitter1);
    tvCls->setHeaderHidden(true);
    tvCls->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tvCls->setSelectionBehavior(QAbstractItemView::SelectRows);
    tvCls->setExpandsOnDoubleClick(false);

    auto* right = new QWidget(Splitter1);
    auto* rightLayout = new QVBoxLayout(right);
    rightLayout->setContentsMargins(0, 0, 0, 0);
    Panel1 = new QWidget(right);
    auto* panel1Layout = new QHBoxLayout(Panel1);
    panel1Layout->setContentsMargins(0, 0, 0, 0);
    panel1Layout->addWidget(new QLabel(QStringLiteral("列"), Panel1));
    CBXFLD = new QComboBox(Panel1);
    panel1Layout->addWidget(CBXFLD);
    panel1Layout->addWidget(new QLabel(QStringLiteral("过滤值"), Panel1));
    edtvalue = new TRzEdit(Panel1);
    panel1Layout->addWidget(edtvalue, 1);
    rightLayout->addWidget(Panel1);
    grd = new ui::DBGrid(right);
    SetupPickerGrid(*grd, rsData);
    rightLayout->addWidget(grd, 1);
    Splitter1->setStretchFactor(1, 1);
    outer->addWidget(Panel4, 1);

    Panel3 = new QWidget(this);
    auto* panel3Layout = new QHBoxLayout(Panel3);
    panel3Layout->setContentsMargins(0, 0, 0, 0);
    chkUsed = new QCheckBox(QStringLiteral("仅显示常用"), Panel3);
    btncyyy = new QPushButton(QStringLiteral("设为常用"), Panel3);
    btnReload = new QPushButton(QStringLiteral("重新加载"), Panel3);
    BtOk = new QPushButton(QStringLiteral("选取(&O)"), Panel3);
    BtOk->setDefault(true);
    BtCanel = new QPushButton(QStringLiteral("取消(&C)"), Panel3);
    panel3Layout->addWidget(chkUsed);
    panel3Layout->addWidget(btncyyy);
    panel3Layout->addWidget(btnReload);
    panel3Layout->addStretch(1);
    panel3Layout->addWidget(BtOk);
    panel3Layout->addWidget(BtCanel);
    outer->addWidget(Panel3);

    // The text half of the filter: while rsData is filtered, each record passes through
    // rsDataFilterRecord, and applyFilter supplies the category expression alongside it.
    rsData.OnFilterRecord = [this](data::DataSet& ds) { return rsDataFilterRecord(ds); };

    connect(BtOk, &QPushButton::clicked, this, &TfrmSelectBaseCode::BtOkClick);
    connect(BtCanel, &QPushButton::clicked, this, &QDialog::reject);
    connect(btnReload, &QPushButton::clicked, this, &TfrmSelectBaseCode::btnReloadClick);
    connect(chkUsed, &QCheckBox::clicked, this, &TfrmSelectBaseCode::btnReloadClick);
    connect(btncyyy, &QPushButton::clicked, this, &TfrmSelectBaseCode::btncyyyClick);
    // Double-clicking a grid row picks it, just as the OK button does.
    connect(grd, &ui::DBGrid::CellDblClick, this, &TfrmSelectBaseCode::BtOkClick);
    connect(tvCls, &QTreeWidget::itemDoubleClicked, this, &TfrmSelectBaseCode::tvClsDblClick);
    connect(tvCls, &QTreeWidget::currentItemChanged, this, &TfrmSelectBaseCode::tvClsChange);
    connect(edtvalue, &QLineEdit::textChanged, this, &TfrmSelectBaseCode::edtvalueChange);
    // The filter edit passes cursor keys on to the grid through eventFilter, so the list can be
    // moved through while typing.
    edtvalue->installEventFilter(this);
}

TfrmSelectBaseCode::~TfrmSelectBaseCode() = default;

int TfrmSelectBaseCode::ShowModal()
{
    FormShow();
    return ::ShowModal(*this);
}

// With NumericId the result goes in through SetID, and an id that does not parse as an integer
// becomes 0. Otherwise the id goes in as text. Code and name are set either way.
void TfrmSelectBaseCode::FillLookup(TRzCustomEdit& Edit, bool NumericId) const
{
    if (NumericId) {
        bool ok = false;
        const qint64 id = ResultId.toLongLong(&ok);
        Edit.SetID(ok ? id : 0);
    } else {
        Edit.SetSID(ResultId);
    }
    Edit.SetBM(ResultBm);
    Edit.SetMC(ResultMc);
}

bool TfrmSelectBaseCode::PickInto(TRzCustomEdit& Edit, bool NumericId)
{
    // False on cancel, leaving the edit untouched.
    if (ShowModal() != QDialog::Accepted)
        return false;
    FillLookup(Edit, NumericId);
    return true;
}

TfrmSelectBaseCode::Request TfrmSelectBaseCode::currentRequest() const
{
    // The key is lowercased, so the same key written in another case does not count as another
    // caller.
    return {TableKey.toLower(), ItemCaption, SelectMode, HeadWarehousesOnly};
}

bool TfrmSelectBaseCode::treeShown() const { return !tvCls->isHidden(); }
bool TfrmSelectBaseCode::gridShown() const { return !grd->isHidden(); }

void TfrmSelectBaseCode::FormShow()
{
    // A cached instance serves several callers: data loaded for another key, caption or mode are stale, and
    // so are that list's sort and category filter (their fields may not exist in this one).
    const bool otherCaller = loaded_ && currentRequest() != loadedFor_;
    if (otherCaller) {
        rsData.SetFiltered(false);
        rsData.SetFilter(QString());
        rsData.SetSort(QString());
    }
    // Loads on first show, when nothing is loaded yet, when the request differs from the loaded
    // one, and always for key "ys". Otherwise the previous list, with its filter text, is shown
    // again.
    if (FirstShow || !loaded_ || otherCaller || TableKey.toLower() == u"ys")
        LoadData();
    FirstShow = false;
}

void TfrmSelectBaseCode::applyLayout()
{
    // The favourites controls appear only for hospitals, and the checkbox is cleared on each
    // layout so a new load shows every record.
    const bool isHospital = TableKey.toLower() == u"yy";
    chkUsed->setChecked(false);
    chkUsed->setVisible(isHospital);
    btncyyy->setVisible(isHospital);
    setWindowTitle(QStringLiteral("选择") + (SelectMode == 0 ? CategoryCaption : ItemCaption));
    // SelectMode 0 shows only the category tree, 1 only the grid, and any other value, such as
    // PickDealerInto's 2, shows both.
    tvCls->setVisible(SelectMode != 1);
    grd->setVisible(SelectMode != 0);
    Panel1->setVisible(SelectMode != 0);
    grd->parentWidget()->setVisible(SelectMode != 0);
}

void TfrmSelectBaseCode::LoadData()
{
    const Request request = currentRequest();
    const SelectKeyInfo info = SelectKeyMap(TableKey, ItemCaption);
    // A known key overwrites category table, dictionary key and category caption; an unknown key
    // keeps the values set before. The item caption is taken from the map in either case.
    if (info.Known) {
        CategoryTable = info.CategoryTable;
        DictKey = info.DictKey;
        CategoryCaption = info.CategoryCaption;
    }
    ItemCaption = info.ItemCaption;
    applyLayout();

    // The tree is rebuilt only once its rows have arrived: a failed request leaves the previous one.
    if (treeShown())
        loadTree();
    else
        tvCls->clear();
    // The category returns to the root "0", so no subtree narrows the first filter.
    CategoryId = QStringLiteral("0");
    CategoryPath = QStringLiteral("0");

    if (gridShown()) {
        rs.Close();
        rs.SQL = QStringList{SelectDictSql(DictKey)};
        WebDbTool->OpenSql(rs);
        CBXFLD->clear();
        // The column chooser lists the dictionary's descriptions and carries each field name as
        // item data; rsDataFilterRecord looks that field name up.
        for (rs.First(); !rs.Eof(); rs.Next())
            CBXFLD->addItem(rs.FieldByName(u"dsc").AsString(), rs.FieldByName(u"fldname").AsString());
        rs.Close();
        const QString key = TableKey.toLower();
        // Hospital and dealer lists start filtering on the second dictionary column when one
        // exists; all other lists start on the first.
        CBXFLD->setCurrentIndex((key == u"yy" || key == u"dealer") && CBXFLD->count() > 1 ? 1 : 0);
        SetupGridColumns(DictKey, *grd, nullptr);
        // Every column is shown, whatever visibility the dictionary gives it.
        for (auto& c : grd->Columns())
            c.Visible = true;
        grd->ColumnsChanged();
        loadRecords();
    }
    loadedFor_ = request;
    loaded_ = true;
}

void TfrmSelectBaseCode::loadTree()
{
    rs.Close();
    rs.SQL = QStringList{SelectTreeSql(TableKey, CategoryTable, CurrentPickerLogin())};
    WebDbTool->OpenSql(rs);
    // The last argument is true only for the "qy" category table.
    FillCategoryTree(*tvCls, rs, CategoryCaption, CategoryTable.toLower() == u"qy");
    rs.Close();
}

void TfrmSelectBaseCode::loadRecords()
{
    SelectRecordArgs args;
    args.TableKey = TableKey;
    args.ItemCaption = ItemCaption;
    args.FavouritesOnly = chkUsed->isChecked();
    args.HeadWarehousesOnly = HeadWarehousesOnly;
    args.HospitalId = HospitalId;
    // Filtering is switched off before the reopen, so the new rows arrive unfiltered until the
    // next applyFilter.
    rsData.SetFiltered(false);
    rsData.Close();
    rsData.SQL = QStringList{SelectRecordSql(args, CurrentPickerLogin())};
    WebDbTool->OpenSql(rsData);
}

bool TfrmSelectBaseCode::rsDataFilterRecord(data::DataSet& DataSet)
{
    const QString text = edtvalue->text();
    // An empty text keeps every record. Otherwise a record is kept when the chosen field contains
    // the text, case sensitive, and a record lacking that field is dropped.
    if (text.isEmpty())
        return true;
    const auto field = DataSet.FindField(CBXFLD->currentData().toString());
    return field && field->AsString().contains(text);
}

void TfrmSelectBaseCode::applyFilter()
{
    if (!rsData.Active())
        return;
    // The category part is the code tables' subtree condition, as the filter expression; the text part
    // is rsDataFilterRecord. Without a tree there is no category to filter by.
    const bool byCategory = treeShown() && rsData.FieldIndex(u"sjid") >= 0 && rsData.FieldIndex(u"sjids") >= 0;
    // Filtering is switched off while the expression changes and on again afterwards, so both
    // parts take the new values.
    rsData.SetFiltered(false);
    rsData.SetFilter(byCategory ? SubtreeCondition(CategoryId, CategoryPath) : QString());
    rsData.SetFiltered(true);
}

void TfrmSelectBaseCode::edtvalueChange()
{
    applyFilter();
}

void TfrmSelectBaseCode::tvClsChange()
{
    if (!gridShown())
        return;
    const QTreeWidgetItem* node = tvCls->currentItem();
    if (!node)
        return;
    const CategoryNode n = NodeOf(*node);
    // The top node, which has no parent, stands for all categories with id "0". ChildPath gives
    // the path whose subtree the filter keeps.
    CategoryId = node->parent() ? n.id : QStringLiteral("0");
    CategoryPath = ChildPath(n.id, n.sjids);
    applyFilter();
}

void TfrmSelectBaseCode::BtOkClick()
{
    if (gridShown()) {
        if (!rsData.Active() || rsData.IsEmpty()) {
            ShowWarning(QStringLiteral("请先选择") + ItemCaption);
            return;
        }
        const QString id = rsData.FieldByName(u"id").AsString();
        // Rows without a path or name give none, rather than the previous pick's.
        if (TableKey.toLower() == u"dealer")
            ResultPath = fieldText(rsData, u"dids") + u'.' + id;
        else
            ResultPath = rsData.FindField(u"sjids") ? fieldText(rsData, u"sjids") + u'.' + id : QString();
        ResultId = id;
        ResultBm = fieldText(rsData, u"bm");
        ResultMc = fieldText(rsData, u"mc");
        accept();
        return;
    }
    const QTreeWidgetItem* node = tvCls->currentItem();
    if (!node) {
        ShowWarning(QStringLiteral("请先选择") + ItemCaption);
        return;
    }
    const CategoryNode n = NodeOf(*node);
    // In tree mode the picked category is the result, and the top node gives id "0".
    ResultId = node->parent() ? n.id : QStringLiteral("0");
    ResultPath = ChildPath(n.id, n.sjids);
    ResultBm = n.bm;
    ResultMc = n.mc;
    accept();
}

void TfrmSelectBaseCode::tvClsDblClick()
{
    QTreeWidgetItem* node = tvCls->currentItem();
    if (!node)
        return;
    // Double-clicking a branch opens it, while double-clicking a leaf picks it.
    if (node->childCount() > 0)
        node->setExpanded(true);
    else
        BtOkClick();
}

void TfrmSelectBaseCode::btnReloadClick()
{
    // Reloading the tree resets the category to the root as well; the text filter stays.
    if (treeShown()) {
        loadTree();
        CategoryId = QStringLiteral("0");
        CategoryPath = QStringLiteral("0");
    }
    if (gridShown())
        loadRecords();
}

void TfrmSelectBaseCode::btncyyyClick()
{
    // Does nothing on an empty list. Otherwise it sends the current row's id as a favourite of
    // DealerId and then reports success.
    if (!rsData.Active() || rsData.IsEmpty())
        return;
    rs.Close();
    rs.SQL = QStringList{FavouriteHospitalSql(DealerId, rsData.FieldByName(u"id").AsString())};
    WebDbTool->ExecSql(rs);
    ShowInfo(QStringLiteral("设置成功"));
}

bool TfrmSelectBaseCode::eventFilter(QObject* watched, QEvent* event)
{
    // Cursor keys that PassCursorKey hands to the grid are consumed here; all other events take
    // the normal route.
    if (watched == edtvalue && PassCursorKey(*grd, event))
        return true;
    return QDialog::eventFilter(watched, event);
}

bool PickDealerInto(TRzCustomEdit& Edit)
{
    // Sets up the shared picker for dealers with both tree and grid. If another caller set it up
    // differently, FormShow reloads it.
    TfrmSelectBaseCode& picker = EnsurePicker(DealerPicker);
    picker.TableKey = QStringLiteral("DEALER");
    picker.ItemCaption = QStringLiteral("经销商");
    picker.SelectMode = 2;
    return picker.PickInto(Edit);
}

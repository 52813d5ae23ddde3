// The ordering catalogue.
#include "documents/ufrmdh.h"

#include "app/session/Session.h"
#include "common/Settings.h"
#include "common/uColumnDict.h"
#include "common/upublic.h"
#include "controls/RzBtnEdt.h"
#include "documents/OrderSql.h"
#include "documents/ufrmGwc.h"
#include "forms/base/uBaseForms.h"
#include "forms/base/ufrmBaseVouch.h"
#include "platform/text/Gbk.h"
#include "platform/ui/GroupBar.h"
#include "server/uWebDbTool.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSplitter>
#include <QVBoxLayout>

namespace {

// First entry of every filter combo; choosing it adds no condition.
const QString kAll = QStringLiteral("全部");

// An empty text also passes: a combo set to index -1 or cleared shows no text.
bool Passes(const QString& control) { return control.isEmpty() || control == kAll; }

}  // namespace

// The group bar sits left and the filters and grid right, in a splitter whose stretch factor gives
// extra width to the grid side.
Tfrmdh::Tfrmdh(QWidget* owner) : QWidget(owner) {
    auto* root = new QHBoxLayout(this);
    auto* split = new QSplitter(this);
    RzGroupBar1 = new ui::GroupBar(split);
    auto* right = new QWidget(split);
    auto* rl = new QVBoxLayout(right);
    auto* filters = new QHBoxLayout;
    auto addCombo = [&](const QString& caption) {
        auto* c = new QComboBox(right);
        filters->addWidget(new QLabel(caption, right));
        filters->addWidget(c);
        return c;
    };
    edtDl = addCombo(QStringLiteral("大类别"));
    edtXl = addCombo(QStringLiteral("小类别"));
    edtBhlb = addCombo(QStringLiteral("备货类别"));
    edtPP = addCombo(QStringLiteral("品牌"));
    // The brand choices are fixed here, not loaded from the server.
    edtPP->addItems({kAll, QStringLiteral("Orvane"), QStringLiteral("Belmira")});
    edtPP->setCurrentIndex(0);
    edtCpmc = new QLineEdit(right);
    edtCpbm = new QLineEdit(right);
    filters->addWidget(new QLabel(QStringLiteral("产品名称"), right));
    filters->addWidget(edtCpmc);
    filters->addWidget(new QLabel(QStringLiteral("产品编码"), right));
    filters->addWidget(edtCpbm);
    edtWk = new TRzButtonEdit(right);
    // The warehouse cannot be changed: it is set below to SID "0" with the central warehouse
    // caption.
    edtWk->setEnabled(false);
    filters->addWidget(new QLabel(QStringLiteral("发货仓库"), right));
    filters->addWidget(edtWk);
    Button2 = new QPushButton(QStringLiteral("确认订购"), right);
    filters->addWidget(Button2);
    filters->addStretch();
    rl->addLayout(filters);
    tblmain = new data::DataSet(this);
    grd = new ui::DBGrid(right);
    grd->SetTitleSortMode(ui::TitleSortMode::Memory);
    PopupMenu1 = new QMenu(this);
    grd->SetPopupMenu(PopupMenu1);
    rl->addWidget(grd, 1);
    split->addWidget(RzGroupBar1);
    split->addWidget(right);
    split->setStretchFactor(1, 1);
    root->addWidget(split);
    BindTitleClick(*grd);
    // The grid's events pass through this widget's eventFilter first.
    grd->installEventFilter(this);

    edtWk->SetSID(QStringLiteral("0"));
    edtWk->setText(Settings().CentralWarehouseCaption);
    // OnFilterRecord is asked for each row while the table is filtered, and BeforePost rewrites
    // qhsl on every post.
    tblmain->OnFilterRecord = [this](data::DataSet& ds) { return tblmainFilterRecord(ds); };
    tblmain->BeforePost = [this](data::DataSet& ds) { tblmainBeforePost(ds); };
    connect(RzGroupBar1, &ui::GroupBar::ItemClicked, this,
            [this](ui::GroupBarGroup* g, ui::GroupBarItem* i) { Guarded([&] { dofilter(g, i); }); });
    // Typing in name or code runs dofilter with FromEdit, which clears the class choice first.
    connect(edtCpmc, &QLineEdit::textChanged, this, [this] { dofilter(nullptr, nullptr, true); });
    connect(edtCpbm, &QLineEdit::textChanged, this, [this] { dofilter(nullptr, nullptr, true); });
    // A combo change only rebuilds the terms; dofilter and initialize block these signals while
    // they set the combos, so a change refilters once.
    for (QComboBox* c : {edtDl, edtXl, edtBhlb, edtPP})
        connect(c, &QComboBox::currentIndexChanged, this, [this] { refilter(); });
    connect(Button2, &QPushButton::clicked, this, [this] { Guarded([this] { Button2Click(); }); });
}

// The layout is saved only while the server client and shared query exist and the grid has a Hint.
// Errors are swallowed because a destructor must not throw.
Tfrmdh::~Tfrmdh() {
    try {
        if (WebDbTool && SharedQuery && !grd->Hint.isEmpty()) SaveGridLayout(*grd);
    } catch (const std::exception&) {
    }
}

// One OpenSql fetches several result blocks: q holds the large classes, and blocks 2 to 4 the (dl,
// xl) pairs, the products and the stock categories. Nothing is cleared first, so a second call
// appends the combo entries again.
void Tfrmdh::initialize() {
    data::Query q;
    q.SQL = CatalogueSql(DealerId, DealerProductLines);
    WebDbTool->OpenSql(q);
    data::Query products, bhlb;
    data::Query& xl = tblxl;
    WebDbTool->SelectResult(2, xl);
    WebDbTool->SelectResult(3, products);
    WebDbTool->SelectResult(4, bhlb);
    // Keeps the combo fills from running refilter before the table has its columns and rows.
    const QSignalBlocker b1(edtDl), b2(edtBhlb), b3(edtXl);
    edtDl->addItem(kAll);
    RzGroupBar1->BeginUpdate();
    for (q.First(); !q.Eof(); q.Next()) {
        const QString dl = q.FieldByName(u"dl").AsString();
        edtDl->addItem(dl);
        ui::GroupBarGroup* g = RzGroupBar1->AddGroup(dl, dl);
        // Each large class scans every (dl, xl) pair for its own small classes.
        for (xl.First(); !xl.Eof(); xl.Next())
            if (xl.FieldByName(u"dl").AsString() == dl) g->AddItem(xl.FieldByName(u"xl").AsString());
    }
    RzGroupBar1->EndUpdate();
    edtBhlb->addItem(kAll);
    for (bhlb.First(); !bhlb.Eof(); bhlb.Next())
        if (!bhlb.FieldByName(u"bhlb").AsString().isEmpty()) edtBhlb->addItem(bhlb.FieldByName(u"bhlb").AsString());
    SetupGridFromDict(QStringLiteral("DH_LIST"), *tblmain, *grd, *PopupMenu1);
    ShowOrderStockColumns(*grd, *PopupMenu1);
    // Cached once per load; -1 means the field was not found, and BeforePost then looks it up by
    // name.
    iKcsl_ = tblmain->FieldIndex(u"kcsl");
    iDgsl_ = tblmain->FieldIndex(u"dgsl");
    iQhsl_ = tblmain->FieldIndex(u"qhsl");
    // The product rows are copied into the dictionary-built table field by field, matched by name.
    tblmain->EmptyTable();
    CopyRowsByName(products, *tblmain);
    grd->SetDataSet(tblmain);
    tblmain->First();
}

// Refills the small-class combo with 全部 and the small classes of dl, blocked so it sets off no
// refilter.
void Tfrmdh::FillSmallClasses(const QString& dl) {
    const QSignalBlocker block(edtXl);
    edtXl->clear();
    edtXl->addItem(kAll);
    for (tblxl.First(); !tblxl.Eof(); tblxl.Next())
        if (tblxl.FieldByName(u"dl").AsString() == dl) edtXl->addItem(tblxl.FieldByName(u"xl").AsString());
}

void Tfrmdh::dofilter(ui::GroupBarGroup* group, ui::GroupBarItem* item, bool FromEdit) {
    {
        const QSignalBlocker b1(edtDl), b2(edtXl);
        // A group-bar click selects its large class. The instrument class gets an empty
        // small-class combo, so it adds no xl term. A caption findText misses leaves the combo at
        // -1, which also passes.
        if (group && item) {
            const QString dl = group->Caption();
            edtDl->setCurrentIndex(edtDl->findText(dl));
            if (dl == QStringView(kInstrumentClass)) {
                edtXl->clear();
            } else {
                FillSmallClasses(dl);
                edtXl->setCurrentIndex(edtXl->findText(item->Caption()));
            }
        } else if (FromEdit) {
            // A name or code search runs across every class.
            edtDl->setCurrentIndex(-1);
            edtXl->clear();
            edtXl->addItem(kAll);
            edtXl->setCurrentIndex(-1);
        }
    }
    // The blockers have ended here, so refilter runs exactly once.
    refilter();
}

void Tfrmdh::refilter() {
    terms_ = filterTerms();
    // The first call switches filtering on; later calls re-run the filter over the rows.
    if (tblmain->Filtered()) tblmain->Refilter();
    else tblmain->SetFiltered(true);
}

std::vector<Tfrmdh::FilterTerm> Tfrmdh::filterTerms() const {
    std::vector<FilterTerm> terms;
    auto add = [&](QStringView field, const QString& text, bool contains) {
        // The field index is looked up once per term, not per row; tryToGbk gives no value when
        // the text has a character GBK lacks.
        terms.push_back({tblmain->FieldByName(field).Index(), text, text::tryToGbk(text), contains});
    };
    const QString dl = edtDl->currentText();
    // The instrument class is matched on cplb instead of dl; for example, choosing 器械产品 yields the
    // term cplb equals 器械产品.
    if (!Passes(dl)) add(dl == QStringView(kInstrumentClass) ? u"cplb" : u"dl", dl, false);
    const QString xl = edtXl->currentText();
    if (!Passes(xl)) add(u"xl", xl, false);
    const QString bhlb = edtBhlb->currentText();
    if (!Passes(bhlb)) add(u"bhlb", bhlb, false);
    // Code and name match as substrings; the class, category and brand terms need equality.
    if (!edtCpbm->text().isEmpty()) add(u"bm", edtCpbm->text(), true);
    if (!edtCpmc->text().isEmpty()) add(u"mc", edtCpmc->text(), true);
    const QString pp = edtPP->currentText();
    if (!Passes(pp)) add(u"pp", pp, false);
    return terms;
}

// A row passes only when every term holds; with no terms every row shows, and the first failing
// term ends the check.
bool Tfrmdh::tblmainFilterRecord(data::DataSet& ds) {
    for (const FilterTerm& t : terms_) {
        const data::Field f = ds.Fields(t.Field);
        // Compared in the loaded bytes: decoding every row's text on each keystroke costs more than the filter.
        if (const auto bytes = f.GbkBytes()) {
            // The comparison below treats the stored bytes as GBK, so a search text without a GBK
            // form rejects such rows at once.
            if (!t.Gbk) return false;  // a GBK text holds no character that GBK cannot
            const std::string_view g(t.Gbk->constData(), static_cast<size_t>(t.Gbk->size()));
            if (t.Contains ? !data::GbkContains(*bytes, g) : *bytes != g) return false;
            continue;
        }
        // Rows held in another form are compared decoded, case-sensitively.
        const QString v = f.AsString();
        if (t.Contains ? !v.contains(t.Text) : v != t.Text) return false;
    }
    return true;
}

void Tfrmdh::tblmainBeforePost(data::DataSet& ds) {
    // Uses the index cached by initialize when valid, otherwise the name.
    const auto field = [&ds](int index, QStringView name) { return index >= 0 ? ds.Fields(index) : ds.FieldByName(name); };
    const int stock = field(iKcsl_, u"kcsl").AsInteger();
    const int ordered = field(iDgsl_, u"dgsl").AsInteger();
    field(iQhsl_, u"qhsl").SetInteger(OrderShortage(stock, ordered));
}

void Tfrmdh::Button2Click() {
    // A pending edit is posted first so the last typed quantity counts and its qhsl is set.
    if (tblmain->State() == data::DataSetState::Edit || tblmain->State() == data::DataSetState::Insert) tblmain->Post();
    const bool filtered = tblmain->Filtered();
    // Filtering is switched off so rows hidden by the current filter are sent too; the user's
    // filter state is put back right after.
    tblmain->SetFiltered(false);
    std::vector<CartLine> lines;
    for (tblmain->First(); !tblmain->Eof(); tblmain->Next())
        if (tblmain->FieldByName(u"dgsl").AsInteger() > 0)
            lines.push_back({tblmain->FieldByName(u"bm").AsString(), tblmain->FieldByName(u"dgsl").AsInteger()});
    tblmain->SetFiltered(filtered);
    // With no positive quantity no SQL runs.
    if (lines.empty()) return ShowWarning(QStringLiteral("请先输入订购数量"));
    data::Query q;
    q.SQL = AddToCartSql(DealerId, lines);
    // The typed quantities stay until the server took them.
    WebDbTool->ExecSql(q);
    tblmain->SetFiltered(false);
    for (tblmain->First(); !tblmain->Eof(); tblmain->Next()) {
        if (tblmain->FieldByName(u"dgsl").AsInteger() == 0) continue;
        tblmain->Edit();
        tblmain->FieldByName(u"dgsl").SetInteger(0);
        tblmain->FieldByName(u"qhsl").SetInteger(0);
        // Post runs tblmainBeforePost, which writes qhsl again from kcsl and the now zero dgsl.
        tblmain->Post();
    }
    tblmain->First();
    ShowInfo(QStringLiteral("已加入购物车"));
}

/*
 * Shows the still-open lines of one goods-out document in an in-memory table where the user enters
 * how much of each line goes back to stock. ShowModal runs FormShow, which opens
 * OpenShipmentLinesSql(FhdId) into rs_ and copies the rows by field name into tblmain, replacing
 * the previous rows. "全部返库" sets every line's sl to its open quantity fhsl. "确认" accepts only when
 * no sl exceeds fhsl and at least one sl is 1 or more. Columns and menu come from the
 * "SEL_FHCP_LIST" dictionary, and the grid layout is saved at destruction.
 */
#include "forms/base/ufrmSelectFhcp.h"

#include "app/session/Session.h"
#include "common/SqlText.h"
#include "common/uColumnDict.h"
#include "common/upublic.h"
#include "forms/base/uBaseForms.h"
#include "forms/base/ufrmBaseVouch.h"

#include <QHBoxLayout>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

// The open quantity is sl minus yssl, fksl and xssl, with nulls read as 0. For example, 10 − 3 − 0
// − null gives fhsl 7. Only lines above 0 are returned, and sl starts at 0 for the user to fill.
QString OpenShipmentLinesSql(const QString& FhdId) {
    return QStringLiteral("select fhdmx.id, fhdmx.xh, fhdmx.fhdid, fhdmx.id fhdmxid, fhdmx.fhzbid,  fhdmx.ckid, ck.mc ckmc, "
                          "fhdmx.cpbm, fhdmx.ph, fhdmx.xlh, fhdmx.txm, nvl(fhdmx.sl, 0) - nvl(fhdmx.yssl, 0) - nvl(fhdmx.fksl, "
                          "0) - nvl(fhdmx.xssl, 0) fhsl, 0 sl ,fhdmx.jg, fhdmx.ssjg,  cp.mc cpmc, cp.dl, cp.xl, cp.cplb, cp.gg, "
                          "cp.xh xho   from fhdmx, cp , ck   where fhdmx.cpbm = cp.bm  and fhdmx.ckid = ck.id  and "
                          "nvl(fhdmx.sl, 0) - nvl(fhdmx.yssl, 0) - nvl(fhdmx.fksl, 0) - nvl(fhdmx.xssl, 0)>0 and fhdid=") +
           QuotedStr(FhdId) + QStringLiteral(" order by fhdmx.xh ");
}

TfrmSelectFhcp::TfrmSelectFhcp(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("选择发货产品"));
    auto* top = new QVBoxLayout(this);
    tblmain = new data::DataSet(this);
    grd = new ui::DBGrid(this);
    grd->SetFooterVisible(true);
    // Title clicks sort tblmain in memory, since its rows are a local copy rather than a live
    // query.
    grd->SetTitleSortMode(ui::TitleSortMode::Memory);
    menu_ = new QMenu(this);
    top->addWidget(grd, 1);
    auto* buttons = new QHBoxLayout;
    btnAll = new QPushButton(QStringLiteral("全部返库"), this);
    btnOk = new QPushButton(QStringLiteral("确认"), this);
    btnCancel = new QPushButton(QStringLiteral("取消"), this);
    buttons->addWidget(btnAll);
    buttons->addStretch();
    buttons->addWidget(btnOk);
    buttons->addWidget(btnCancel);
    top->addLayout(buttons);
    resize(900, 500);
    connect(btnAll, &QPushButton::clicked, this, [this] { Guarded([this] { btnAllClick(); }); });
    connect(btnOk, &QPushButton::clicked, this, [this] { Guarded([this] { btnOkClick(); }); });
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(grd, &ui::DBGrid::TitleClicked, grd, [this](int c) { grd->TitleClick(c); });
    SetupGridFromDict(QStringLiteral("SEL_FHCP_LIST"), *tblmain, *grd, *menu_);
    grd->SetDataSet(tblmain);
}

TfrmSelectFhcp::~TfrmSelectFhcp() {
    try {
        // The layout is saved only while the server client and shared query exist and the grid has
        // a Hint. A server exception is swallowed because a destructor cannot pass it on.
        if (WebDbTool && SharedQuery && !grd->Hint.isEmpty()) SaveGridLayout(*grd);
    } catch (const std::exception&) {
    }
}

int TfrmSelectFhcp::ShowModal() {
    FormShow();
    return ::ShowModal(*this);
}

void TfrmSelectFhcp::FormShow() {
    rs_.Close();
    rs_.SQL = QStringList{OpenShipmentLinesSql(FhdId)};
    WebDbTool->OpenSql(rs_);
    // Emptied first so lines of a previously shown document never mix with the new ones.
    tblmain->EmptyTable();
    CopyRowsByName(rs_, *tblmain);
}

void TfrmSelectFhcp::btnAllClick() {
    if (!AskYesNo(QStringLiteral("确认全部数量都返库？"))) return;
    // A pending edit is cancelled so the loop starts in browse mode. DisableControls keeps the
    // grid from repainting for each posted row.
    if (tblmain->State() != data::DataSetState::Browse) tblmain->Cancel();
    tblmain->DisableControls();
    for (tblmain->First(); !tblmain->Eof(); tblmain->Next()) {
        tblmain->Edit();
        tblmain->FieldByName(u"sl").SetValue(tblmain->FieldByName(u"fhsl").AsValue());
        tblmain->Post();
    }
    tblmain->First();
    tblmain->EnableControls();
}

void TfrmSelectFhcp::btnOkClick() {
    if (!AskYesNo(QStringLiteral("确认返库?"))) return;
    // Posts a value still being typed, so the check below sees it.
    tblmain->CheckBrowseMode();
    const int iSl = tblmain->FieldIndex(u"sl"), iFhsl = tblmain->FieldIndex(u"fhsl");
    bool any = false;
    // Rows are read by index without moving the cursor. On the first row with sl above fhsl (say
    // fhsl 7, sl 8), SetRecNo, which is 1-based, hence r + 1, moves to that row and the dialog
    // stays open.
    for (int r = 0; r < tblmain->RecordCount(); ++r) {
        const int64_t sl = data::valueToInt(tblmain->ValueAt(r, iSl)), fhsl = data::valueToInt(tblmain->ValueAt(r, iFhsl));
        if (sl > fhsl) {
            tblmain->SetRecNo(r + 1);
            ShowWarning(QStringLiteral("返库数量不能大于发货数量"));
            return;
        }
        if (sl >= 1) any = true;
    }
    // Every sl at 0 means nothing would be returned, so the dialog stays open.
    if (!any) {
        ShowWarning(QStringLiteral("选择录入返货数量"));
        return;
    }
    accept();
}

/*
 * Quality-acceptance editor: a new record is filled from a seller's shipment note, whose lines
 * become the accepted lines. Each accepted line carries four inspection marks and its good and
 * faulty quantities. Saving runs the line and header checks, then compares the quantities against
 * the shipment's still-unaccepted quantities, then draws a day number and writes the header, lines
 * and log in one guarded batch. After a successful save the editor is emptied for the next record.
 * Existing records are only viewed and printed.
 */
#include "stock/ufrmYsdEdit.h"

#include "app/session/Session.h"
#include "common/Settings.h"
#include "common/uGridPrint.h"
#include "common/upublic.h"
#include "forms/base/uBaseForms.h"
#include "forms/base/uHeaderLayout.h"
#include "forms/base/ufrmSelectBaseCode.h"
#include "forms/base/ufrmSelectDj.h"
#include "server/uWebDbTool.h"
#include "stock/QualitySql.h"

#include <QHash>

namespace {

const QStringList& InspectionFields() {
    // These four line fields hold the inspection marks: new lines default them to "合格" and a
    // double-click toggles them.
    static const QStringList f{QStringLiteral("baoz"), QStringLiteral("wg"), QStringLiteral("hgz"), QStringLiteral("ysjg")};
    return f;
}

// The staff code table's picker: departments (mode 0) or people (mode 2) into Edit.
void PickPerson(TfrmSelectBaseCode*& Picker, const QString& Caption, uint8_t Mode, TRzButtonEdit& Edit) {
    // The picker is created on first use and kept in the caller's pointer, then reconfigured on
    // every call.
    TfrmSelectBaseCode& p = EnsurePicker(Picker);
    p.TableKey = QStringLiteral("RY");
    p.ItemCaption = Caption;
    p.SelectMode = Mode;
    p.PickInto(Edit);
}

// An invalid date prints as an empty string rather than a formatted one.
QString DayText(const QDate& d) { return d.isValid() ? d.toString(QStringLiteral("yyyy-MM-dd")) : QString(); }

}  // namespace

TfrmYsdEdit::TfrmYsdEdit(QWidget* parent) : TfrmBaseVouch(parent) {
    TableName = QStringLiteral("YSD");
    DictKey = QStringLiteral("YSDMX");
    setWindowTitle(QStringLiteral("质量验收单"));
    lblTitle->setText(QStringLiteral("质量验收单"));
    layoutHeader();
    // Every handler is bound through BindHandler, so its errors are handled the same way as the
    // base editor's.
    auto bind = [this](auto* sender, auto signal, void (TfrmYsdEdit::*handler)()) { BindHandler(this, sender, signal, handler); };
    bind(btnSave, &QPushButton::clicked, &TfrmYsdEdit::btnSaveClick);
    bind(btnPrintPreview, &QPushButton::clicked, &TfrmYsdEdit::btnPrintPreviewClick);
    bind(btnPrint, &QPushButton::clicked, &TfrmYsdEdit::btnPrintClick);
    bind(edtFhd, &TRzButtonEdit::ButtonClick, &TfrmYsdEdit::edtFhdButtonClick);
    bind(edtBum, &TRzButtonEdit::ButtonClick, &TfrmYsdEdit::edtBumButtonClick);
    bind(edtRy, &TRzButtonEdit::ButtonClick, &TfrmYsdEdit::edtRyButtonClick);
    bind(edtYsry, &TRzButtonEdit::ButtonClick, &TfrmYsdEdit::edtYsryButtonClick);
    connect(grdmx, &ui::DBGrid::CellDblClick, this, [this](int column) { RunHandler([&] { grdmxDblClick(column); }); });
    // Another date makes another number: the one shown is drawn again at saving.
    for (TRzDateTimeEdit* d : {edtRq, edtDhRq})
        connect(d, &QLineEdit::textChanged, this, [this] {
            // The Loading guard keeps programmatic date changes from clearing the number, both
            // while loading and after saving. Records already saved are never cleared.
            if (!Loading && Mode == 0) edtBm->clear();
        });
}

// The shipment picker is created without a Qt parent, so the form deletes it itself.
TfrmYsdEdit::~TfrmYsdEdit() { delete ShipmentPicker; }

void TfrmYsdEdit::layoutHeader() {
    HeaderLayout h(TabSheet1);
    edtFhd = h.Make<TRzButtonEdit>(QStringLiteral("edtFhd"), true);
    edtKh = h.Make<TRzEdit>(QStringLiteral("edtKh"), true);
    edtDhRq = h.Make<TRzDateTimeEdit>(QStringLiteral("edtDhRq"));
    edtBum = h.Make<TRzButtonEdit>(QStringLiteral("edtBum"), true);
    edtRy = h.Make<TRzButtonEdit>(QStringLiteral("edtRy"), true);
    edtYsry = h.Make<TRzButtonEdit>(QStringLiteral("edtYsry"), true);
    // Base controls this form does not show.
    for (QWidget* w : std::initializer_list<QWidget*>{edtBZ, h.Label(QStringLiteral("备    注"))}) w->hide();

    // The fields occupy every other column of the header grid, four to a row.
    h.Put(0, 0, QStringLiteral("验收日期"), edtRq);
    h.Put(0, 2, QStringLiteral("单据号码"), edtBm);
    h.Put(0, 4, QStringLiteral("卖家发货单"), edtFhd);
    h.Put(0, 6, QStringLiteral("供货商"), edtKh);
    h.Put(1, 0, QStringLiteral("到货日期"), edtDhRq);
    h.Put(1, 2, QStringLiteral("部    门"), edtBum);
    h.Put(1, 4, QStringLiteral("业务员"), edtRy);
    h.Put(1, 6, QStringLiteral("验收人员"), edtYsry);
    h.Put(2, 0, QStringLiteral("扫码添加"), edtTXM);
    // The scan message spans four columns beside the barcode edit on the third row.
    h.grid()->addWidget(lblScanInfo, 2, 2, 1, 4);
}

// ---- set-up and loading ---------------------------------------------------------------------------------

void TfrmYsdEdit::InitVoucher() {
    TfrmBaseVouch::InitVoucher();
    // The record has a single source, the shipment note, so new, delete, Excel import and report
    // download are hidden.
    for (QPushButton* b : {btnNew, btnDel, btnImpExcel, btnDownZjbg}) b->setVisible(false);
    pgmain->setCurrentIndex(0);
    // The date is editable except in view mode 2.
    edtRq->setReadOnly(Mode == 2);
}

void TfrmYsdEdit::SetReadOnly(bool ReadOnly) {
    TfrmBaseVouch::SetReadOnly(ReadOnly);
    // Read-only editors also lose their picker buttons, so nothing can be picked into them.
    for (TRzButtonEdit* e : {edtFhd, edtBum, edtRy, edtYsry}) e->SetButtonVisible(!ReadOnly);
    // The arrival date is a plain date edit, so it is locked explicitly here.
    edtDhRq->setReadOnly(ReadOnly);
}

void TfrmYsdEdit::LoadVoucher() {
    rs->Close();
    // The load batch is fetched in one call; the header is read from its first result.
    rs->SQL = YsdLoadSql(VoucherId);
    WebDbTool->OpenSql(*rs);
    Loading = true;
    if (!rs->IsEmpty()) {
        auto s = [&](QStringView f) { return rs->FieldByName(f).AsString(); };
        edtRq->SetDate(rs->FieldByName(u"rq").AsDateTime().date());
        edtBm->setText(s(u"bm"));
        edtYsry->setText(s(u"ysry"));
        edtKh->SetSID(s(u"did2"));
        edtKh->SetMC(s(u"khmc"));
        edtFhd->SetSID(s(u"fhdid"));
        edtFhd->SetMC(s(u"fhdbm"));
        edtBum->SetSID(s(u"bmid"));
        edtBum->SetMC(s(u"bmmc"));
        edtRy->SetSID(s(u"ryid"));
        edtRy->SetMC(s(u"rymc"));
        edtZdrq->setDateTime(rs->FieldByName(u"zdrq").AsDateTime());
        edtDhRq->SetDate(rs->FieldByName(u"dhrq").AsDateTime().date());
    }
    Loading = false;
    // rs is turned to the second result, the record's lines.
    WebDbTool->SelectResult(2, *rs);
    LoadLines(*rs, true);
}

// ---- pickers --------------------------------------------------------------------------------------------

void TfrmYsdEdit::edtFhdButtonClick() {
    // The picker is created once and reused; each open resets its table, caption and the company's
    // shipment SQL.
    if (!ShipmentPicker) ShipmentPicker = new TfrmSelectDJ(nullptr);
    ShipmentPicker->TableName = QStringLiteral("fhd");
    ShipmentPicker->NeedLoad = true;
    ShipmentPicker->KindCaption = QStringLiteral("发货单");
    ShipmentPicker->SqlText = YsdShipmentPickerSql(DealerId);
    if (ShipmentPicker->ShowModal() == QDialog::Accepted) TakeShipment(ShipmentPicker->rsData);
}

void TfrmYsdEdit::TakeShipment(data::DataSet& Row) {
    // Fields the picker's row lacks come back empty instead of failing.
    auto s = [&](QStringView f) { return Row.FindField(f) ? Row.FieldByName(f).AsString() : QString(); };
    edtFhd->SetSID(s(u"id"));
    edtFhd->SetMC(s(u"bm"));
    edtKh->SetSID(s(u"khid"));
    edtKh->SetMC(s(u"khmc"));
    rs->Close();
    // The shipment's lines replace the grid's lines, so picking another shipment starts the lines
    // over.
    rs->SQL = QStringList{YsdShipmentLinesSql(edtFhd->SID())};
    WebDbTool->OpenSql(*rs);
    LoadLines(*rs, false);
}

void TfrmYsdEdit::edtBumButtonClick() { PickPerson(DepartmentPicker, QStringLiteral("部门"), 0, *edtBum); }

void TfrmYsdEdit::edtRyButtonClick() { PickPerson(SalesmanPicker, QStringLiteral("业务员"), 2, *edtRy); }

void TfrmYsdEdit::edtYsryButtonClick() { PickPerson(SalesmanPicker, QStringLiteral("业务员"), 2, *edtYsry); }

// ---- lines ----------------------------------------------------------------------------------------------

void TfrmYsdEdit::tbldtlAfterInsert() {
    TfrmBaseVouch::tbldtlAfterInsert();
    // Loaded lines keep their stored marks; only lines added by hand or from a shipment get the
    // defaults.
    if (Loading) return;
    for (const QString& f : InspectionFields()) tbldtl->FieldByName(f).SetString(QStringLiteral("合格"));
    tbldtl->FieldByName(u"bhgsl").SetInteger(0);
    tbldtl->FieldByName(u"bhgsx").SetString(QStringLiteral("无"));
    tbldtl->FieldByName(u"czcs").SetString(QStringLiteral("无"));
}

void TfrmYsdEdit::tbldtlBeforePost() {
    TfrmBaseVouch::tbldtlBeforePost();
    // When the line table has no producer field there is nothing to fill.
    if (tbldtl->FieldIndex(u"scqy") < 0) return;
    const InstallSettings& s = Settings();
    // The producer is set on every post from the product code and the install settings, so
    // anything typed into it is replaced.
    tbldtl->FieldByName(u"scqy").SetString(
        ProducerOf(tbldtl->FieldByName(u"cpbm").AsString(), s.ProducerNameS, s.ProducerNameOther));
}

void TfrmYsdEdit::grdmxDblClick(int Column) {
    // Double-clicks are ignored in read-only detail, on an empty table, and on a column index
    // outside the grid.
    if (DetailReadOnly() || tbldtl->IsEmpty() || Column < 0 || size_t(Column) >= grdmx->Columns().size()) return;
    const QString field = grdmx->Columns()[size_t(Column)].FieldName.toLower();
    // Only the four inspection columns toggle; any other column's double-click does nothing here.
    if (!InspectionFields().contains(field)) return;
    // The row is put into edit state only from browse, so a row already being inserted or edited
    // stays in that state.
    if (tbldtl->State() == data::DataSetState::Browse) tbldtl->Edit();
    tbldtl->FieldByName(field).SetString(ToggledInspection(tbldtl->FieldByName(field).AsString()));
}

// ---- checks and save ------------------------------------------------------------------------------------

bool TfrmYsdEdit::CheckVoucher() {
    // The server time is refreshed first so that the expiry checks use the current server date.
    RefreshServerTime();
    QString msg;
    const int yxq = tbldtl->FieldIndex(u"yxq");
    // The loop runs only when the lines have an expiry field.
    for (int r = 0; yxq >= 0 && r < tbldtl->RecordCount(); ++r) {
        const QString row = QStringLiteral("第") + QString::number(r + 1) + QStringLiteral("行，");
        switch (ExpiryOf(data::valueToString(tbldtl->ValueAt(r, yxq)), ServerTime.date())) {
        // A short expiry gives an immediate warning for that row but does not block the save; an
        // expired product is gathered into the refusal.
        case ExpiryVerdict::Warn: ShowWarning(row + QStringLiteral("有效期不足三个月")); break;
        case ExpiryVerdict::Expired: msg += row + QStringLiteral("产品已过有效期，请立即退货\r\n"); break;
        default: break;
        }
    }
    if (!PostPendingLine()) return false;
    if (!edtRq->Date().isValid()) msg += QStringLiteral("日期不能为空\r\n");
    if (edtKh->SID().isEmpty()) msg += QStringLiteral("供货商不能为空\r\n");
    if (edtFhd->SID().isEmpty()) msg += QStringLiteral("发货单不能为空\r\n");
    if (tbldtl->IsEmpty()) msg += QStringLiteral("产品不能为空");
    // The inspector is required only when IsOutWarehouse is set.
    if (IsOutWarehouse && edtYsry->text().trimmed().isEmpty()) msg += QStringLiteral(" 验收人员不能为空\r\n");
    // The inspected quantities are part of the accepted one.
    for (int r = 0; r < tbldtl->RecordCount(); ++r) {
        // Missing quantities count as 0; for example accepted 10 with 8 good and 3 faulty gives 11
        // > 10 and is refused.
        const int sl = RowFieldNumber(*tbldtl, r, u"sl").value_or(0);
        const int hg = RowFieldNumber(*tbldtl, r, u"hgsl").value_or(0);
        const int bhg = RowFieldNumber(*tbldtl, r, u"bhgsl").value_or(0);
        if (hg < 0 || bhg < 0 || hg + bhg > sl)
            msg += QStringLiteral("第") + QString::number(r + 1) + QStringLiteral("行，合格数量与不合格数量之和不能大于验收数量\r\n");
    }
    if (!msg.isEmpty()) {
        ShowWarning(msg);
        return false;
    }
    // The shared import-line validation runs only after every message above came out empty.
    return ValidateImportLines(*tbldtl, true, false, true);
}

QString TfrmYsdEdit::OverAcceptance() {
    data::Query open;
    // The open query lists each shipment line's id with its still-unaccepted quantity (kysl).
    open.SQL = QStringList{YsdOpenQuantitySql(edtFhd->SID())};
    WebDbTool->OpenSql(open);
    QHash<QString, int> left;
    for (open.First(); !open.Eof(); open.Next())
        left.insert(open.FieldByName(u"id").AsString(), open.FieldByName(u"kysl").AsInteger());
    for (int r = 0; r < tbldtl->RecordCount(); ++r) {
        const QString line = RowFieldText(*tbldtl, r, u"fhdmxid");
        // A line whose shipment line is not among the open ones starts at 0, so any positive
        // quantity on it is refused.
        int& rest = left[line];
        // Lines on the same shipment line draw from one balance; for example an open 10 with lines
        // of 6 and 5 leaves 4, then -1. The second line is refused, and the message shows the 4
        // that were left.
        rest -= int(RowFieldNumber(*tbldtl, r, u"sl").value_or(0));
        if (rest < 0)
            return QStringLiteral("第") + QString::number(r + 1) + QStringLiteral("行，验收数量大于发货单的未验收数量（") +
                   QString::number(rest + int(RowFieldNumber(*tbldtl, r, u"sl").value_or(0))) + QStringLiteral("）");
    }
    return {};
}

void TfrmYsdEdit::btnSaveClick() {
    // Only new records (mode 0) are saved; an existing record is left unchanged.
    if (Mode != 0) return;
    if (!CheckVoucher()) return;
    // The over-acceptance check reads the server's open quantities, so it runs after the local
    // checks and before any number is drawn.
    if (const QString over = OverAcceptance(); !over.isEmpty()) return ShowWarning(over);
    YsdHeader h;
    h.DealerId = DealerId;
    h.SupplierId = edtKh->SID();
    h.OperatorId = OperatorId;
    h.Inspector = edtYsry->text();
    h.DepartmentId = edtBum->SID();
    h.SalesmanId = edtRy->SID();
    h.FhdId = edtFhd->SID();
    h.FhdNumber = edtFhd->text();
    h.Date = edtRq->Date();
    h.ArrivalDate = edtDhRq->Date();
    std::vector<YsdLine> lines;
    for (int r = 0; r < tbldtl->RecordCount(); ++r) {
        auto t = [&](QStringView f) { return RowFieldText(*tbldtl, r, f); };
        auto n = [&](QStringView f) { return RowFieldNumber(*tbldtl, r, f).value_or(0); };
        // The field order must match YsdLine's member order, because the aggregate is filled by
        // position.
        lines.push_back({t(u"ckid"), t(u"cpbm"), t(u"ph"), t(u"xlh"), t(u"txm"), t(u"scrq"), t(u"yxq"), t(u"fhdid"),
                         t(u"fhdmxid"), t(u"baoz"), t(u"wg"), t(u"hgz"), t(u"ysjg"), t(u"bhgsx"), t(u"czcs"), t(u"scqy"),
                         int(n(u"sl")), int(n(u"hgsl")), int(n(u"bhgsl")), n(u"jg"), n(u"ssjg")});
    }
    // The number is drawn per company and per day, keyed by the acceptance date's yyyyMMdd digits.
    const DocNumberRule rule = DayNumberRule(QStringLiteral("ysd"), QStringLiteral("YSD"), DealerId,
                                             h.Date.toString(QStringLiteral("yyyyMMdd")));
    bool saved = false;
    QString refused;
    SaveBatch(btnSave, [&] {
        DrawnNumber drawn;
        try {
            saved = SaveNewDocument(*WebDbTool, *rs, rule,
                                    [&](const DrawnNumber& d) {
                                        // The drawn number and id are shown and kept before the
                                        // batch is built, because the header and the log line need
                                        // them.
                                        edtBm->setText(d.Number);
                                        VoucherId = d.Id;
                                        h.Id = d.Id;
                                        h.Number = d.Number;
                                        QStringList batch = YsdSaveSql(h, lines);
                                        data::Query log;
                                        AddSysLog(log, QStringLiteral("新增验收单"), d.Id, QString(), QStringLiteral("ysd"));
                                        // The log line's statements are appended to the save
                                        // batch, so the record and its log are written together.
                                        return batch + log.SQL;
                                    },
                                    drawn);
        } catch (const DbError&) {
            // Another record took part of the open quantity meanwhile: say so rather than the guard's error.
            refused = OverAcceptance();
            // When the open quantities still cover every line, the failure had another cause and
            // goes on to the guard.
            if (refused.isEmpty()) throw;
        }
    });
    if (!refused.isEmpty()) {
        // The id and number set by the callback are dropped so that the next save draws again.
        VoucherId.clear();
        edtBm->clear();
        return ShowWarning(refused);
    }
    // A save that did not complete also drops the id that the callback may have set.
    if (!saved) {
        VoucherId.clear();
        return;
    }
    ShowInfo(QStringLiteral("保存成功"));
    // The emptied editor is dated by the server for the next record; the Loading guard keeps the
    // number field from reacting.
    ClearVoucher();
    VoucherId.clear();
    Loading = true;
    edtRq->SetDate(ServerDate.date());
    Loading = false;
}

void TfrmYsdEdit::PrintRecord(bool Preview) {
    // A new record has no number until saved, so printing is refused until then.
    if (Mode == 0 && VoucherId.isEmpty()) return ShowWarning(QStringLiteral("先保存再打印"));
    const QString header = QStringLiteral("验收日期:") + DayText(edtRq->Date()) + QStringLiteral("     到货日期:") +
                           DayText(edtDhRq->Date()) + QStringLiteral("        单号：") + edtBm->text() + QStringLiteral("\r\n") +
                           QStringLiteral("供货商") + QStringLiteral("：") + edtKh->text() + QStringLiteral("\r\n") +
                           QStringLiteral("验收人员:") + edtYsry->text() + QStringLiteral("\r\n\r\n");
    // The grid is printed as shown, under a header with both dates, the number, the supplier and
    // the inspector.
    PrintGrid(grdmx, QStringLiteral("质量验收单"), header, QString(), Preview);
}

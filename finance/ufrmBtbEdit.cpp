// Surgery-registration editor: layout, set-up, loading, pickers, pictures, the sales note's lines, checks,
// the save with its uploads, printing.
#include "finance/ufrmBtbEdit.h"

#include "app/session/Session.h"
#include "common/Settings.h"
#include "common/uGridPrint.h"
#include "common/upublic.h"
#include "forms/base/uBaseForms.h"
#include "forms/base/uGridEvents.h"
#include "forms/base/uHeaderLayout.h"
#include "forms/base/ufrmSelectBaseCode.h"
#include "forms/base/ufrmSelectDj.h"
#include "server/uWebDbTool.h"

#include <QHash>

using namespace Qt::StringLiterals;

namespace {

// Reuses or creates the picker held in Cache through EnsurePicker, so each field keeps one dialog
// across clicks. Every call sets table key, caption, mode and hospital filter again. This means
// the doctor picker always filters by the hospital chosen at the time of the click. An empty
// HospitalId is passed by callers that want no filter.
void Pick(TfrmSelectBaseCode*& Cache, const QString& TableKey, const QString& Caption, uint8_t Mode, TRzCustomEdit& Edit,
          const QString& HospitalId = QString()) {
    TfrmSelectBaseCode& p = EnsurePicker(Cache);
    p.TableKey = TableKey;
    p.ItemCaption = Caption;
    p.SelectMode = Mode;
    p.HospitalId = HospitalId;
    p.PickInto(Edit);
}

}  // namespace

// Sets the table and column-dictionary keys before the header is built, then binds the buttons
// through BindHandler. The bound buttons are save, the two prints and the seven picker buttons.
TfrmBtbEdit::TfrmBtbEdit(QWidget* parent) : TfrmBaseVouch(parent) {
    TableName = u"BTB"_s;
    DictKey = u"BTBMX"_s;
    setWindowTitle(u"手术报台表"_s);
    lblTitle->setText(u"手术报台表"_s);
    layoutHeader();
    auto bind = [this](auto* sender, auto signal, void (TfrmBtbEdit::*handler)()) { BindHandler(this, sender, signal, handler); };
    bind(btnSave, &QPushButton::clicked, &TfrmBtbEdit::btnSaveClick);
    bind(btnPrintPreview, &QPushButton::clicked, &TfrmBtbEdit::btnPrintPreviewClick);
    bind(btnPrint, &QPushButton::clicked, &TfrmBtbEdit::btnPrintClick);
    bind(edtYY, &TRzButtonEdit::ButtonClick, &TfrmBtbEdit::edtYYButtonClick);
    bind(edtYs, &TRzButtonEdit::ButtonClick, &TfrmBtbEdit::edtYsButtonClick);
    bind(edtBuM, &TRzButtonEdit::ButtonClick, &TfrmBtbEdit::edtBuMButtonClick);
    bind(edtRy, &TRzButtonEdit::ButtonClick, &TfrmBtbEdit::edtRyButtonClick);
    bind(edtFhd, &TRzButtonEdit::ButtonClick, &TfrmBtbEdit::edtFhdButtonClick);
    bind(edtFj1, &TRzButtonEdit::ButtonClick, &TfrmBtbEdit::edtFj1ButtonClick);
    bind(edtFj2, &TRzButtonEdit::ButtonClick, &TfrmBtbEdit::edtFj2ButtonClick);
    // The grid reports only the index of the column left; grdmxColExit works out whether it was
    // quantity or price.
    OnColExit(grdmx, this, [this](int c) { RunHandler([&] { grdmxColExit(c); }); });
    // A typed doctor is no picked one.
    connect(edtYs, &QLineEdit::textEdited, this, [this] { edtYs->SetSID(QString()); });
    // After the base's reaction to a date change: an edited registration keeps its stored number.
    connect(edtRq, &QLineEdit::textChanged, this, [this] {
        // Skipped while Loading, when LoadVoucher sets the number itself. In new mode (0),
        // whatever number the base shows after a date change stays.
        if (Mode == 1 && !Loading) edtBm->setText(storedNumber_);
    });
}

// Builds the extra header editors on TabSheet1 and lays out 14 labelled cells, four to a row, each
// cell taking a label column and an editor column.
void TfrmBtbEdit::layoutHeader() {
    HeaderLayout h(TabSheet1);
    h.Rename(u"单据日期"_s, u"手术日期"_s);
    edtYY = h.Make<TRzButtonEdit>(u"edtYY"_s, true);
    edtYs = h.Make<TRzButtonEdit>(u"edtYs"_s, true);
    edtBr = h.Make<TRzEdit>(u"edtBr"_s);
    edtZyh = h.Make<TRzEdit>(u"edtZyh"_s);
    edtFphm = h.Make<TRzEdit>(u"edtFphm"_s);
    edtFj1 = h.Make<TRzButtonEdit>(u"edtFj1"_s, true);
    edtFj2 = h.Make<TRzButtonEdit>(u"edtFj2"_s, true);
    edtBuM = h.Make<TRzButtonEdit>(u"edtBuM"_s, true);
    edtRy = h.Make<TRzButtonEdit>(u"edtRy"_s, true);
    edtFhd = h.Make<TRzButtonEdit>(u"edtFhd"_s, true);
    const std::vector<std::pair<QString, QWidget*>> cells{
        {u"手术日期"_s, edtRq},     {u"单据号码"_s, edtBm},  {u"备    注"_s, edtBZ},    {u"医院"_s, edtYY},
        {u"医生"_s, edtYs},         {u"病人姓名"_s, edtBr},  {u"住院号"_s, edtZyh},     {u"发票号码"_s, edtFphm},
        {u"电子档附件1"_s, edtFj1}, {u"电子档附件2"_s, edtFj2}, {u"部    门"_s, edtBuM}, {u"业 务 员"_s, edtRy},
        {u"销售单"_s, edtFhd},      {u"扫码添加"_s, edtTXM}};
    // Cell i goes to row i/4, column (i%4)*2. For example, edtFj1 at i=8 lands at row 2, column 0,
    // and edtTXM at i=13 lands at row 3, column 2.
    for (size_t i = 0; i < cells.size(); ++i) h.Put(int(i / 4), int(i % 4) * 2, cells[i].first, cells[i].second);
    // Row 3 holds only two cells (columns 0 to 3), so the scan message spans columns 4 to 7 of
    // that row.
    h.grid()->addWidget(lblScanInfo, 3, 4, 1, 4);
}

// ---- set-up and loading ---------------------------------------------------------------------------------

void TfrmBtbEdit::InitVoucher() {
    // The base set-up runs first so that the hidden buttons, column visibility and editable
    // editors below have the last word.
    TfrmBaseVouch::InitVoucher();
    for (QPushButton* b : {btnNew, btnImpExcel, btnDownZjbg}) b->setVisible(false);
    // Price (jg) and amount (je) columns are shown only when the dealer code equals
    // Settings().SurgeryPriceCompany. recomputeAmount still fills je whenever the fields exist,
    // visible or not.
    const bool prices = DealerCode == Settings().SurgeryPriceCompany;
    for (ui::GridColumn& c : grdmx->Columns())
        if (c.FieldName.compare(u"jg"_s, Qt::CaseInsensitive) == 0 || c.FieldName.compare(u"je"_s, Qt::CaseInsensitive) == 0)
            c.Visible = prices;
    // Hands the Visible changes made in the loop above to the grid.
    grdmx->ColumnsChanged();
    edtRq->setReadOnly(false);
    edtYs->setReadOnly(false);
}

// The header comes from the first result and the lines from result set 2 of the same call. Loading
// stays true for the whole run, which keeps the date-change and column-exit handlers quiet.
void TfrmBtbEdit::LoadVoucher() {
    Loading = true;
    // Off resets Loading on every way out, an exception from the server calls included.
    struct Off {
        bool& b;
        ~Off() { b = false; }
    } off{Loading};
    rs->Close();
    rs->SQL = BtbLoadSql(VoucherId);
    WebDbTool->OpenSql(*rs);
    if (!rs->IsEmpty()) {
        // A field missing from the result gives an empty text instead of failing the lookup.
        auto s = [this](QStringView f) { return rs->FindField(f) ? rs->FieldByName(f).AsString() : QString(); };
        auto lookup = [&](TRzCustomEdit* e, QStringView id, QStringView text) {
            e->SetSID(s(id));
            e->SetMC(s(text));
        };
        edtRq->SetDate(rs->FieldByName(u"rq").AsDate());
        // Kept so an edit can put the number back after a date change and before the save. The
        // stored note id goes to the save as PrevFhdId.
        storedNumber_ = s(u"bm");
        storedNoteId_ = s(u"fhdid");
        edtBm->setText(storedNumber_);
        edtBZ->setText(s(u"bz"));
        lookup(edtYY, u"yyid", u"yy");
        lookup(edtYs, u"ysid", u"ys");
        edtBr->setText(s(u"br"));
        edtZyh->setText(s(u"zyh"));
        edtFphm->setText(s(u"fphm"));
        lookup(edtFj1, u"fjid1", u"fj1name");
        lookup(edtFj2, u"fjid2", u"fj2name");
        lookup(edtBuM, u"bmid", u"bmmc");
        lookup(edtRy, u"ryid", u"rymc");
        lookup(edtFhd, u"fhdid", u"fhdbm");
        edtZdrq->setDateTime(rs->FieldByName(u"zdrq").AsDateTime());
    }
    // Runs even when no header row came back, so the line table is reloaded in every case.
    WebDbTool->SelectResult(2, *rs);
    // true marks lines read from a stored registration; LoadSalesNoteLines passes false.
    LoadLines(*rs, true);
}

void TfrmBtbEdit::LoadSalesNoteLines(const QString& NoteId) {
    // Reuses rs, whose header row from LoadVoucher has already been copied into the editors.
    rs->Close();
    rs->SQL = QStringList{BtbNoteLinesSql(NoteId)};
    WebDbTool->OpenSql(*rs);
    LoadLines(*rs, false);
}

void TfrmBtbEdit::recomputeAmount() {
    // Nothing happens when the line table lacks je or jg. Otherwise the current record's je is set
    // from BtbAmount, with sl read as an integer. For example, sl 3 and jg 12.5 are passed as (3,
    // 12.5).
    if (tbldtl->FieldIndex(u"je") < 0 || tbldtl->FieldIndex(u"jg") < 0) return;
    tbldtl->FieldByName(u"je").SetFloat(
        BtbAmount(int(tbldtl->FieldByName(u"sl").AsInteger()), tbldtl->FieldByName(u"jg").AsFloat()));
}

void TfrmBtbEdit::tbldtlBeforePost() {
    // The base checks run before the amount is set, so the posted amount follows the final
    // quantity and price.
    TfrmBaseVouch::tbldtlBeforePost();
    recomputeAmount();
}

void TfrmBtbEdit::grdmxColExit(int Column) {
    // Ignored while loading, when the line table is closed, and in browse state, where no line is
    // being edited.
    if (Loading || !tbldtl->Active() || tbldtl->State() == data::DataSetState::Browse) return;
    const auto& cols = grdmx->Columns();
    // An index outside the column list is ignored. The name compare ignores case, so a column
    // named SL or Jg also triggers the recompute.
    if (Column < 0 || Column >= int(cols.size())) return;
    const QString& f = cols[size_t(Column)].FieldName;
    if (f.compare(u"sl"_s, Qt::CaseInsensitive) == 0 || f.compare(u"jg"_s, Qt::CaseInsensitive) == 0) recomputeAmount();
}

// ---- pickers --------------------------------------------------------------------------------------------

void TfrmBtbEdit::edtYYButtonClick() { Pick(HospitalPicker, u"YY"_s, u"医院"_s, 2, *edtYY); }

void TfrmBtbEdit::edtYsButtonClick() {
    // The doctor list is filtered by the chosen hospital's id, so a doctor can only be picked once
    // a hospital has been picked.
    if (edtYY->SID().isEmpty()) return ShowWarning(u"请首先选择医院"_s);
    Pick(DoctorPicker, u"YS"_s, u"医生"_s, 1, *edtYs, edtYY->SID());
}

// The department picker uses the same RY table key as the salesman picker, with mode 0 instead of
// 2.
void TfrmBtbEdit::edtBuMButtonClick() { Pick(DepartmentPicker, u"RY"_s, u"部门"_s, 0, *edtBuM); }
void TfrmBtbEdit::edtRyButtonClick() { Pick(SalesmanPicker, u"RY"_s, u"业务员"_s, 2, *edtRy); }

// Picking a sales note also sets the hospital to the note's customer and replaces all lines with
// the note's lines. The doctor is left as it was.
void TfrmBtbEdit::edtFhdButtonClick() {
    // Created once without a parent and reused on later clicks.
    if (!DocumentPicker) DocumentPicker = new TfrmSelectDJ(nullptr);
    DocumentPicker->TableName = u"fhd"_s;
    DocumentPicker->NeedLoad = true;
    DocumentPicker->KindCaption = u"销售单"_s;
    // The SQL is rebuilt on each click from the current DealerId.
    DocumentPicker->SqlText = BtbNotePickerSql(DealerId);
    // Cancelling leaves the note, the hospital and the lines untouched.
    if (DocumentPicker->ShowModal() != QDialog::Accepted) return;
    data::DataSet& row = DocumentPicker->rsData;
    edtFhd->SetSID(row.FieldByName(u"id").AsString());
    edtFhd->SetMC(row.FieldByName(u"bm").AsString());
    edtYY->SetSID(row.FieldByName(u"khid").AsString());
    edtYY->SetMC(row.FieldByName(u"khmc").AsString());
    LoadSalesNoteLines(edtFhd->SID());
}

void TfrmBtbEdit::choosePicture(TRzButtonEdit* Edit, bool& Changed) {
    // When no OpenFile function is installed the path is empty, which is treated like a cancelled
    // dialog: nothing changes.
    const QString path = FileDialogs().OpenFile ? FileDialogs().OpenFile(u"JPG文件|*.jpg;*.jpeg"_s) : QString();
    if (path.isEmpty()) return;
    // A chosen file sets the flag and gives the attachment a fresh sequence id, with the local
    // path as its text. headerRecord passes id, path and flag on to the save.
    Changed = true;
    Edit->SetSID(GetSeqValue(u"xid"_s));
    Edit->SetMC(path);
}

void TfrmBtbEdit::edtFj1ButtonClick() { choosePicture(edtFj1, Picture1Changed); }
void TfrmBtbEdit::edtFj2ButtonClick() { choosePicture(edtFj2, Picture2Changed); }

// ---- checks and save ------------------------------------------------------------------------------------

QString TfrmBtbEdit::overRegistered() {
    // Adds up the quantity for each sales-note line id over all grid lines, since several lines
    // can draw on one note line. For example, two lines with the same fhdmxid and sl 2 and 3 ask
    // for 5.
    QHash<QString, int> wanted;
    QHash<QString, QString> label;
    QStringList ids;
    for (int r = 0; r < tbldtl->RecordCount(); ++r) {
        const QString id = RowFieldText(*tbldtl, r, u"fhdmxid");
        // Lines not taken from a sales note are not checked here.
        if (id.isEmpty()) continue;
        // ids keeps each note line id once, in first-seen order, for the query.
        if (!wanted.contains(id)) ids << id;
        wanted[id] += int(RowFieldNumber(*tbldtl, r, u"sl").value_or(0));
        // When several lines share an id, the last of them gives the label used in the message.
        label[id] = RowFieldText(*tbldtl, r, u"cpbm") + u" 批号"_s + RowFieldText(*tbldtl, r, u"ph");
    }
    if (ids.isEmpty()) return {};
    rs2->Close();
    // In edit mode the registration's own id goes along; in new mode an empty one does.
    rs2->SQL = QStringList{BtbOpenQuantitySql(DealerId, Mode == 1 ? VoucherId : QString(), ids)};
    WebDbTool->OpenSql(*rs2);
    QString msg;
    for (int r = 0; r < rs2->RecordCount(); ++r) {
        const QString id = rs2->StringAt(r, rs2->FieldIndex(u"id"));
        const int open = data::valueToInt(rs2->ValueAt(r, rs2->FieldIndex(u"kysl")));
        // Note lines the query doesn't return are not reported. For example, 5 wanted against kysl
        // 4 adds one message line.
        if (wanted.value(id) > open)
            msg += u"产品"_s + label.value(id) + u" 报台数量"_s + QString::number(wanted.value(id)) +
                   u"超过销售单未报台数量"_s + QString::number(open) + u"\r\n"_s;
    }
    return msg;
}

bool TfrmBtbEdit::CheckVoucher() {
    // A line still being edited is posted first, so its values count in every check below.
    if (!PostPendingLine()) return false;
    QString msg;
    const QString cr = u"\r\n"_s;
    if (!edtRq->Date().isValid()) msg += u"手术日期不能为空！"_s + cr;
    if (edtYY->text().trimmed().isEmpty()) msg += u"医院不能为空！"_s + cr;
    if (edtYs->text().trimmed().isEmpty()) msg += u"医生不能为空！"_s + cr;
    if (tbldtl->IsEmpty()) msg += u"产品信息不能为空！"_s + cr;
    // The open-quantity query runs only when all required fields passed; the import-line
    // validation comes last.
    if (msg.isEmpty()) msg = overRegistered();
    if (!msg.isEmpty()) {
        ShowWarning(msg);
        return false;
    }
    return ValidateImportLines(*tbldtl, true, false, true);
}

BtbHeader TfrmBtbEdit::headerRecord() const {
    // Ids come from the picked SIDs and names from the editor text. For hospital, doctor and sales
    // note both are sent, so a typed doctor goes out with an empty id.
    BtbHeader h;
    h.Id = VoucherId;
    h.DealerId = DealerId;
    h.OperatorId = OperatorId;
    h.Date = edtRq->Date();
    h.Number = edtBm->text();
    h.Remark = edtBZ->text();
    h.YyId = edtYY->SID();
    h.Yy = edtYY->text();
    h.YsId = edtYs->SID();
    h.Ys = edtYs->text();
    h.Br = edtBr->text();
    h.BmId = edtBuM->SID();
    h.RyId = edtRy->SID();
    h.FhdId = edtFhd->SID();
    h.FhdBm = edtFhd->text();
    // The note the registration was loaded with, alongside the current one in FhdId.
    h.PrevFhdId = storedNoteId_;
    h.Zyh = edtZyh->text();
    h.Fphm = edtFphm->text();
    h.Fj[0] = {edtFj1->SID(), edtFj1->text(), Picture1Changed};
    h.Fj[1] = {edtFj2->SID(), edtFj2->text(), Picture2Changed};
    return h;
}

std::vector<BtbLine> TfrmBtbEdit::saveLines() const {
    std::vector<BtbLine> out;
    for (int r = 0; r < tbldtl->RecordCount(); ++r) {
        auto t = [&](QStringView f) { return RowFieldText(*tbldtl, r, f); };
        // A missing or non-numeric quantity or price counts as 0.
        BtbLine l{t(u"cpbm"), t(u"ph"), t(u"xlh"), t(u"txm"), t(u"scrq"), t(u"yxq"),
                  int(RowFieldNumber(*tbldtl, r, u"sl").value_or(0)), RowFieldNumber(*tbldtl, r, u"jg").value_or(0),
                  t(u"fhdid"), t(u"fhdmxid"), t(u"fhzbid")};
        out.push_back(l);
    }
    return out;
}

void TfrmBtbEdit::btnSaveClick() {
    // SaveDocument holds the button disabled while the batch travels.
    if (!CheckVoucher()) return;
    // Server time is refreshed first because the upload paths below are built from it.
    RefreshServerTime();
    const bool edit = Mode == 1;
    BtbHeader h = headerRecord();
    const std::vector<BtbLine> lines = saveLines();
    const std::vector<BtbUpload> uploads = BtbUploads(h, FileUploadPath, ServerTime);
    QStringList paths, names;
    // paths and names stay index-aligned: the i-th local file is stored under the i-th server
    // path.
    for (const BtbUpload& u : uploads) {
        paths << u.LocalPath;
        names << u.ServerPath;
    }
    // SaveDocument calls this with the drawn number and id. Both overwrite h, so the header SQL,
    // the log entry and the body SQL all use them.
    auto build = [&](const DrawnNumber& d) {
        h.Number = d.Number;
        h.Id = d.Id;
        data::Query batch;
        batch.SQL = BtbHeadSql(h, edit);
        AddSysLog(batch, edit ? u"修改报台表"_s : u"新增报台表"_s, h.Id, QString(), u"BTB"_s);
        batch.SQL << BtbBodySql(h, lines, uploads);
        return batch.SQL;
    };
    // In edit mode the stored number is put back in the editor before saving.
    if (edit) edtBm->setText(storedNumber_);
    const bool saved = SaveDocument(edit, BtbNumberRule(DealerId, h.Date), build,
                                    [&](data::Query& b) { WebDbTool->ExecSqlWithFiles(b, paths, names); });
    // A failed save keeps the picture flags, so the same pictures are sent again on the next try.
    if (!saved) return;
    ShowInfo(u"保存成功"_s);
    Picture1Changed = Picture2Changed = false;
    // An edited registration stays open, and its current note becomes the previous one for the
    // next save.
    if (edit) {
        storedNoteId_ = h.FhdId;
        return;
    }
    // After a new registration the editor is emptied, with no id and no previous note, ready for
    // the next one.
    ClearVoucher();
    VoucherId.clear();
    storedNoteId_.clear();
}

// ---- printing -----------------------------------------------------------------------------------------

QString TfrmBtbEdit::PrintHeader() const {
    // Separates fields within a print-header line; a carriage return separates the four lines.
    const QString gap = u"        "_s;
    return u"手术日期:"_s + edtRq->text() + gap + u"单号："_s + edtBm->text() + gap + u"部门:"_s + edtBuM->text() + gap +
           u"业务员:"_s + edtRy->text() + u'\r' + u"医院："_s + edtYY->text() + u'\r' + u"医生:"_s + edtYs->text() + gap +
           u"病人姓名："_s + edtBr->text() + gap + u"住院号:"_s + edtZyh->text() + gap + u"发票号"_s + edtFphm->text() +
           u'\r' + u"备注:"_s + edtBZ->text();
}

void TfrmBtbEdit::print(bool Preview) { PrintGridSigned(grdmx, lblTitle->text(), PrintHeader(), Preview, 10); }
void TfrmBtbEdit::btnPrintPreviewClick() { print(true); }
void TfrmBtbEdit::btnPrintClick() { print(false); }

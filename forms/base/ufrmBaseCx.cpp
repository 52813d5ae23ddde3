/*
 * Extends the grid query page with a quality-report download, a toggle for multi-row selection,
 * and helpers that subclasses use to build filter rows, fill combo boxes and open pickers.
 * InitFrame shows the download button only when a grid column is txm. The download either requests
 * generated reports for the selected rows or, without CanExportPdfZjbg, finds the current row's
 * card in the ERP and saves the registered reports. LoadRowsByName copies rows between datasets by
 * field name, and a per-row callback can override values through LoadedRow before each row is
 * appended.
 */
#include "forms/base/ufrmBaseCx.h"

#include "app/session/Session.h"
#include "common/upublic.h"
#include "controls/RzEdit.h"
#include "forms/base/uBaseForms.h"
#include "forms/base/uFrameRegistry.h"
#include "forms/base/ufrmSelectBaseCode.h"
#include "forms/base/ufrmSelectCp.h"
#include "forms/base/uVouchSql.h"
#include "forms/base/uVouchZjbg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QLabel>
#include <algorithm>

using namespace Qt::StringLiterals;

TfrmBaseCx::TfrmBaseCx(QWidget* owner) : TfrmBaseGridPage(owner)
{
    btnDownloadZjbg = addButton(u"下载质检报告"_s);
    connect(btnDownloadZjbg, &QToolButton::clicked, this, [this] { Guarded([this] { btnDownloadZjbgClick(); }); });
    chkSel = new QCheckBox(u"选择数据行"_s, Panel1);
    chkSel->setChecked(true);
    // The checkbox is inserted before the filter row's last item, which AddFilter also treats as
    // the trailing stretch.
    FilterLayout->insertWidget(FilterLayout->count() - 1, chkSel);
    connect(chkSel, &QCheckBox::clicked, this, [this] { chkSelClick(); });
    // This call applies the initial checked state to the grid, because setChecked does not emit
    // clicked.
    chkSelClick();
}

void TfrmBaseCx::initialize()
{
    InitFrame();
    ApplyFrameController(Panel1);
}

void TfrmBaseCx::InitFrame()
{
    TfrmBaseGridPage::InitFrame();
    bool hasBarcode = false;
    // Field names are compared case-insensitively, so "TXM" also counts.
    for (const auto& c : grd->Columns())
        hasBarcode = hasBarcode || c.FieldName.toLower() == u"txm";
    btnDownloadZjbg->setVisible(hasBarcode);
}

void TfrmBaseCx::chkSelClick()
{
    grd->SetMultiSelect(chkSel->isChecked());
}

void TfrmBaseCx::btnDownloadZjbgClick()
{
    // The download needs an open, non-empty rsData that itself has a txm field, not only a grid
    // column named txm.
    if (!rsData->Active() || rsData->IsEmpty()) return;
    if (rsData->FieldIndex(u"txm") < 0) return ShowWarning(u"该页面没有条码数据"_s);
    if (CanExportPdfZjbg)
        requestGeneratedReports();
    else
        downloadRegisteredReports();
}

void TfrmBaseCx::requestGeneratedReports()
{
    // Only rows the user picked count: without multi-row selection there are none.
    std::vector<int> picked;
    if (chkSel->isChecked())
        for (const QModelIndex& idx : grd->selectionModel()->selectedRows()) picked.push_back(idx.row());
    // Selected rows are sorted so the request lines follow grid order, not the order in which the
    // rows were picked.
    std::sort(picked.begin(), picked.end());
    if (picked.empty()) return ShowError(u"请选择要下载的数据行"_s);
    const QString batchId = StartZjbgBatch(*rs);
    // No lines are built or sent without a batch id.
    if (batchId.isEmpty()) return;
    // The product code and name columns are optional, and a missing one gives empty text in its
    // line. The barcode field was checked by the caller.
    const int iCp = rsData->FieldIndex(u"cpbm"), iMc = rsData->FieldIndex(u"cpmc"), iTxm = rsData->FieldIndex(u"txm");
    std::vector<ZjbgRequestLine> lines;
    bool warned = false;
    for (int r : picked) {
        const QString barcode = rsData->StringAt(r, iTxm);
        // Rows with a blank barcode are skipped, and only one warning is shown for the whole
        // batch.
        if (barcode.trimmed().isEmpty()) {
            if (!warned) ShowWarning(u"条码数据为空的数据将不进行下载"_s);
            warned = true;
            continue;
        }
        lines.push_back({iCp >= 0 ? rsData->StringAt(r, iCp) : QString(),
                         iMc >= 0 ? rsData->StringAt(r, iMc) : QString(), barcode});
    }
    RequestZjbgBatch(*rs, batchId, lines);
}

void TfrmBaseCx::downloadRegisteredReports()
{
    // Only rsData's current record is used. Its card is looked up through EsappDbTool, and the
    // reports are then fetched through WebDbTool.
    const QString barcode = rsData->FieldByName(u"txm").AsString();
    rs->Close();
    rs->SQL = QStringList{ErpCardSql({barcode}, false, false)};
    EsappDbTool->OpenSql(*rs);
    if (!rs->Active() || rs->IsEmpty()) return ShowError(u"没有找到对应的出库记录,不能下载"_s);
    rs->First();
    // The register is matched on upper-cased card numbers, and the ERP keeps some in lower case.
    const QString card = rs->FieldByName(u"khao").AsString().toUpper();
    rs->Close();
    rs->SQL = QStringList{ZjbgByCardSql(card)};
    WebDbTool->OpenSql(*rs);
    if (!rs->Active() || rs->IsEmpty()) return ShowError(u"没有找到质检报告"_s);
    // Each saved file is named with the "质检报告-" prefix plus the plain file name stored in the row.
    SaveRegisteredReports(*rs, u"EXCEL文件|*.xlsx"_s, [](data::Query& row) {
        return u"质检报告-"_s + PlainFileName(row.FieldByName(u"filename").AsString());
    });
}

bool TfrmBaseCx::PickRecord(TfrmSelectBaseCode*& picker, const QString& tableKey, const QString& caption,
                            uint8_t mode, TRzCustomEdit& edit, bool headWarehousesOnly, const QString& hospitalId)
{
    TfrmSelectBaseCode& p = EnsurePicker(picker);
    // The picker's five settings are assigned on every call, so values from an earlier pick never
    // carry over.
    p.TableKey = tableKey;
    p.ItemCaption = caption;
    p.SelectMode = mode;
    p.HeadWarehousesOnly = headWarehousesOnly;
    p.HospitalId = hospitalId;
    return p.PickInto(edit);
}

bool TfrmBaseCx::PickProduct(TRzCustomEdit& edit)
{
    TfrmSelectCp& p = EnsurePicker(ProductPicker);
    if (::ShowModal(p) != QDialog::Accepted) return false;
    edit.SetSID(p.ResultBm);
    edit.SetMC(p.ResultMc);
    return true;
}

void TfrmBaseCx::FillClassCombos(QComboBox* xl, QComboBox* dl, bool ordered)
{
    // The ordering option applies only to the xl query, because the dl query is always ordered.
    const QString order = ordered ? u" order by xl"_s : QString();
    QStringList sql;
    if (xl) sql << u"select distinct xl  from cp where xl is not null"_s + order;
    if (dl) sql << u"select distinct dl  from cp where dl is not null order by dl"_s;
    rs->Close();
    rs->SQL = sql;
    WebDbTool->OpenSql(*rs);
    // Each combo becomes editable and is left with no selection and empty text.
    auto fill = [](QComboBox* box, data::Query& q) {
        box->clear();
        box->setEditable(true);
        for (q.First(); !q.Eof(); q.Next()) {
            const QString v = q.Fields(0).AsString();
            box->addItem(v, v);
        }
        box->setCurrentIndex(-1);
        box->setEditText(QString());
    };
    if (xl) fill(xl, *rs);
    if (dl) {
        // When both combos are requested, the dl values are the second result set. With dl alone,
        // they are the first.
        if (xl) WebDbTool->SelectResult(2, *rs);
        fill(dl, *rs);
    }
    rs->Close();
}

void TfrmBaseCx::OpenSourceDocument(const QString& editorClass, const QString& voucherId, int kind)
{
    if (!OpenVoucherView(editorClass, voucherId, kind))
        ShowWarning(u"该类单据暂不能在此查看"_s);
}

void TfrmBaseCx::FillYearCombo(QComboBox& box)
{
    box.clear();
    // The blank first entry carries the value "1900". The numbered years run from 2015 through the
    // server's current year.
    box.addItem(u"      "_s, u"1900"_s);
    for (int y = 2015; y <= ServerTime.date().year(); ++y) box.addItem(QString::number(y), QString::number(y));
    box.setCurrentIndex(0);
}

void TfrmBaseCx::FillMonthCombo(QComboBox& box, bool twoDigits)
{
    box.clear();
    // The blank entry carries "00". With twoDigits set, month 3 shows and stores "03", otherwise
    // "3".
    box.addItem(u"      "_s, u"00"_s);
    for (int m = 1; m <= 12; ++m) {
        const QString t = twoDigits ? QString::number(m).rightJustified(2, u'0') : QString::number(m);
        box.addItem(t, t);
    }
    box.setCurrentIndex(0);
}

QString TfrmBaseCx::ComboValue(const QComboBox& box)
{
    // The item's data is returned only while the text still matches the current item. For example,
    // with items "A"/"B" and values "1"/"2", picking B gives "2", while typing "C" gives "C".
    if (box.currentIndex() >= 0 && box.itemText(box.currentIndex()) == box.currentText())
        return box.currentData().toString();
    return box.currentText();
}

data::Value LoadedRow::Value(int field) const
{
    // An out-of-range field gives Null. An unchanged field reads the source row through the name
    // map, and a field with no source column gives a default Value.
    if (field < 0 || size_t(field) >= changed_.size()) return data::Null{};
    if (changed_[size_t(field)]) return values_[size_t(field)];
    const int source = (*source_)[size_t(field)];
    return source >= 0 ? from_->ValueAt(row_, source) : data::Value{};
}

void LoadedRow::Set(int field, data::Value v)
{
    if (field < 0 || size_t(field) >= changed_.size()) return;
    // touched_ records each changed field once, so only those flags need resetting after the row.
    if (!changed_[size_t(field)]) touched_.push_back(field);
    changed_[size_t(field)] = 1;
    values_[size_t(field)] = std::move(v);
}

namespace {

// The loader's typed appends for what a pass sets most (numbers and texts); they convert as appendValue does.
void appendSet(data::DataSet::Loader& load, int field, const data::Value& v)
{
    // Text is passed as its UTF-16 code units, two bytes each, so a 5-character string is 10
    // bytes.
    if (const double* d = std::get_if<double>(&v)) return load.appendDouble(field, *d);
    if (const QString* s = std::get_if<QString>(&v))
        return load.appendText(field, reinterpret_cast<const char*>(s->utf16()), size_t(s->size()) * 2,
                               data::DataSet::TextEncoding::Utf16);
    load.appendValue(field, v);
}

}  // namespace

void LoadRowsByName(data::DataSet& from, data::DataSet& to, const std::function<void(LoadedRow&)>& pass)
{
    const int n = to.FieldCount();
    std::vector<int> source(n, -1);
    // Target fields are matched to source columns by name, and -1 marks a missing column or an
    // inactive source.
    for (int i = 0; i < n; ++i) source[i] = from.Active() ? from.FieldIndex(to.FieldDefAt(i).name) : -1;
    const int rows = from.Active() ? from.RecordCount() : 0;
    to.DisableControls();
    struct Enable {
        data::DataSet& ds;
        ~Enable() { ds.EnableControls(); }
    } enable{to};
    // A table filled by loading counts as a recordset, which drops its fields on closing: they are kept.
    std::vector<data::FieldDef> defs;
    for (int i = 0; i < n; ++i) defs.push_back(to.FieldDefAt(i));
    to.Close();
    // Field definitions are re-added only when closing actually dropped them.
    if (to.FieldCount() == 0)
        for (const data::FieldDef& def : defs) to.AddField(def);
    data::DataSet::Loader load = to.BeginLoad(size_t(rows));
    LoadedRow row;
    row.from_ = &from;
    row.source_ = &source;
    row.values_.resize(size_t(n));
    row.changed_.assign(size_t(n), 0);
    for (int r = 0; r < rows; ++r) {
        row.row_ = r;
        // Without a pass, every row is copied as it is.
        if (pass) pass(row);
        for (int i = 0; i < n; ++i) {
            if (row.changed_[size_t(i)])
                appendSet(load, i, row.values_[size_t(i)]);
            else
                load.appendCell(i, from, r, source[i]);
        }
        // Only the touched flags are reset, so the next row starts again from the source values.
        for (int i : row.touched_) row.changed_[size_t(i)] = 0;
        row.touched_.clear();
        load.endRow();
    }
    to.EndLoad();
}

QLabel* TfrmBaseCx::AddFilter(const QString& caption, QWidget* control)
{
    QHBoxLayout* row = filterRow_ ? filterRow_ : FilterLayout;
    // The label goes at count-1, and then the control goes at the new count-1, so the label
    // precedes its control and both stay before the stretch.
    const int at = row->count() - 1;  // before the stretch
    QLabel* label = nullptr;
    if (!caption.isEmpty()) {
        label = new QLabel(caption, Panel1);
        row->insertWidget(at, label);
    }
    control->setParent(Panel1);
    row->insertWidget(row->count() - 1, control);
    return label;
}

void TfrmBaseCx::StartFilterRow()
{
    // The new row has its own stretch, and later AddFilter calls fill it. It is attached only when
    // Panel1's layout is a box layout.
    filterRow_ = new QHBoxLayout;
    filterRow_->addStretch();
    if (auto* rows = qobject_cast<QBoxLayout*>(Panel1->layout())) rows->addLayout(filterRow_);
}

void TfrmBaseCx::AddMonthSpan(QComboBox*& year1, QComboBox*& month1, QComboBox*& year2, QComboBox*& month2)
{
    year1 = new QComboBox;
    month1 = new QComboBox;
    year2 = new QComboBox;
    month2 = new QComboBox;
    AddFilter(u"起止年月"_s, year1);
    AddFilter(u"年"_s, month1);
    AddFilter(u"月 至"_s, year2);
    AddFilter(u"年"_s, month2);
    // The empty trailing widget exists only to carry the last caption.
    AddFilter(u"月"_s, new QWidget);
}

QComboBox* TfrmBaseCx::AddValueCombo(const QString& caption, const QStringList& items, const QStringList& values)
{
    auto* box = new QComboBox;
    for (int i = 0; i < items.size(); ++i) box->addItem(items[i], i < values.size() ? values[i] : items[i]);
    AddFilter(caption, box);
    return box;
}

void TfrmBaseCx::KeepOneDate(TRzDateTimeEdit* keep, const QString& caption)
{
    // The filter row starts with "日期" edtRq1 "至" edtRq2.
    QLabel* first = qobject_cast<QLabel*>(FilterLayout->itemAt(0)->widget());
    QLabel* second = qobject_cast<QLabel*>(FilterLayout->itemAt(2)->widget());
    // The kept edit and its label stay visible, and the label takes the caption. The other edit
    // and its label are hidden.
    for (auto [label, edit] : {std::pair{first, edtRq1}, std::pair{second, edtRq2}}) {
        const bool kept = edit == keep;
        edit->setVisible(kept);
        if (!label) continue;
        label->setVisible(kept);
        if (kept) label->setText(caption);
    }
}

// Document editor base: the barcode scan, the Excel import of lines and the stock checks.
#include "app/session/Session.h"
#include "common/Settings.h"
#include "common/upublic.h"
#include "forms/base/ufrmBaseVouch.h"
#include "platform/workbook/Workbook.h"
#include "server/uWebDbTool.h"

#include <QFile>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtMath>
#include <stdexcept>

namespace {

// Holds the detail table's change notifications back for a walk over its rows, in every case.
class ControlsOff {
public:
    // Copying is deleted so that each DisableControls is paired with exactly one EnableControls,
    // which the destructor runs even when the walk throws.
    explicit ControlsOff(data::DataSet* ds) : ds_(ds) { ds_->DisableControls(); }
    ~ControlsOff() { ds_->EnableControls(); }
    ControlsOff(const ControlsOff&) = delete;
    ControlsOff& operator=(const ControlsOff&) = delete;

private:
    data::DataSet* ds_;
};

// An empty value, "/" and "\" all count as no serial. A scan that carries a serial and matches an
// existing line is refused rather than counted twice.
bool IsSerial(const QString& xlh) {
    return !xlh.isEmpty() && xlh != QLatin1String("/") && xlh != QLatin1String("\\");
}

// Drops an unposted Append or Edit so the following EmptyTable, Append or break starts from a
// browsing state.
void CancelPending(data::DataSet* ds) {
    if (ds->State() == data::DataSetState::Edit || ds->State() == data::DataSetState::Insert) ds->Cancel();
}

}  // namespace

// Runs the scan procedure into rs and looks for a detail line whose ScanKeyFields all equal the
// scanned values. A match adds 1 to sl, unless the scan carries a serial. Otherwise a new line is
// appended and filled from each result column that the detail also has. After that, fhzbid is set
// and the line is posted. The barcode box is cleared only after a successful post.
void TfrmBaseVouch::ScanBarcode(const QString& Barcode, const QString& CompanyId) {
    if (detailReadOnly_) return;
    rs->Close();
    rs->SQL.clear();
    rs->Parameters.clear();
    rs->SQL << ScanSql(Barcode, CompanyId);
    WebDbTool->OpenQuery(*rs);
    if (!rs->Active() || rs->IsEmpty()) {
        ShowScanInfo(ScanMissingText(), Qt::red);
        edtTXM->selectAll();
        return;
    }
    // A column the result lacks reads as empty, so a missing key column matches only detail lines
    // whose value is empty.
    auto got = [this](QStringView f) { return rs->FindField(f) ? rs->FieldByName(f).AsString() : QString(); };
    const QString xlh = got(u"xlh");

    int found = -1;
    std::vector<std::pair<int, QString>> keys;
    // Each key holds the detail field index, resolved once, together with the scanned value. The
    // row loop then compares by index.
    for (const QString& f : ScanKeyFields()) keys.emplace_back(tbldtl->FieldIndex(f), got(f));
    // The loop condition ends the search at the first matching line.
    for (int r = 0; r < tbldtl->RecordCount() && found < 0; ++r) {
        bool same = true;
        for (const auto& [field, value] : keys) same = same && tbldtl->StringAt(r, field) == value;
        if (same) found = r;
    }
    if (found >= 0) {
        // SetRecNo counts from 1, while r counts from 0.
        tbldtl->SetRecNo(found + 1);
        if (IsSerial(xlh)) {
            ShowWarning(QStringLiteral("该条码产品已经存在"));
            edtTXM->setFocus();
            return;
        }
        tbldtl->Edit();
        tbldtl->FieldByName(u"sl").SetInteger(tbldtl->FieldByName(u"sl").AsInteger() + 1);
        ShowScanInfo(QStringLiteral("扫描成功，该条码已经存在，数量加1"), Qt::black);
    } else {
        ShowScanInfo(ScanAddedText(), Qt::black);
        tbldtl->Append();
        auto take = [&](QStringView to, QStringView from) {
            if (HasField(to) && rs->FindField(from)) tbldtl->FieldByName(to).SetValue(rs->FieldByName(from).AsValue());
        };
        for (QStringView f : {u"cpbm", u"cpmc", u"zczh", u"DL", u"XL", u"CPLB", u"gg", u"txm", u"ph", u"xlh"}) take(f, f);
        take(u"XHO", u"XH");
        tbldtl->FieldByName(u"sl").SetInteger(1);
        if (HasField(u"fhsl")) tbldtl->FieldByName(u"fhsl").SetInteger(1);
        take(u"cpfjxx", u"fjxx");
        for (QStringView f : {u"scrq", u"yxq", u"ZCZH", u"ZCPM", u"jg", u"ssjg"}) take(f, f);
    }
    // This runs for both the edited and the appended line, and the line is still in Edit or Insert
    // state here.
    if (HasField(u"fhzbid")) tbldtl->FieldByName(u"fhzbid").SetString(got(u"fhzbid"));
    try {
        tbldtl->Post();
    } catch (const data::Abort&) {
        // The barcode text is left in the box, so the user still sees what failed.
        return;  // the row rules have said why
    }
    edtTXM->clear();
    edtTXM->setFocus();
}

QStringList TfrmBaseVouch::ScanKeyFields() const {
    return {QStringLiteral("CPBM"), QStringLiteral("PH"), QStringLiteral("XLH"), QStringLiteral("TXM")};
}

// Replaces all detail lines with the rows of Rows, matching fields by name. xh is copied only when
// AsLoaded is true, so the sheet row number that BarcodeImportSql returns as xh does not become a
// line's xh.
void TfrmBaseVouch::LoadLines(data::DataSet& Rows, bool AsLoaded) {
    std::vector<std::pair<int, int>> map;  // (detail field, row field)
    for (int f = 0; f < tbldtl->FieldCount(); ++f) {
        const QString name = tbldtl->FieldDefAt(f).name;
        if (!AsLoaded && name.compare(QLatin1String("xh"), Qt::CaseInsensitive) == 0) continue;
        const int from = Rows.FieldIndex(name);
        if (from >= 0) map.emplace_back(f, from);
    }
    ControlsOff off(tbldtl);
    CancelPending(tbldtl);
    tbldtl->EmptyTable();
    // Saved lines come back as they were stored: the row rules are for lines being entered.
    auto rules = tbldtl->BeforePost;
    if (AsLoaded) tbldtl->BeforePost = nullptr;
    const bool wasLoading = Loading;
    Loading = AsLoaded;
    try {
        for (int r = 0; Rows.Active() && r < Rows.RecordCount(); ++r) {
            tbldtl->Append();
            for (const auto& [to, from] : map) tbldtl->Fields(to).SetValue(Rows.ValueAt(r, from));
            if (AsLoaded) tbldtlCalcFields();
            tbldtl->Post();
        }
    } catch (const data::Abort&) {
        // Loading stops at the refused row and falls through to the restore below.
        CancelPending(tbldtl);  // the row rules have said why; the lines before it stay
    } catch (...) {
        tbldtl->BeforePost = rules;
        Loading = wasLoading;
        throw;
    }
    tbldtl->BeforePost = rules;
    Loading = wasLoading;
}

// Runs in this order: confirm, pick a file, load it, check the row limit, then read barcodes from
// column 0 starting at row 1 up to the first empty cell. ReadRow adds the extra select columns for
// each row. One query fetches all rows, LoadLines replaces the lines with its result, and the rows
// it did not find are listed.
bool TfrmBaseVouch::ImportByBarcode(const QString& Filter,
                                    const std::function<QStringList(const workbook::Sheet& Sheet, int Row)>& ReadRow) {
    if (detailReadOnly_) return false;
    if (tbldtl->Active() && !tbldtl->IsEmpty() &&
        !AskYesNo(QStringLiteral("导入数据将清除当前表单数据，是否继续")))
        return false;
    const QString path = FileDialogs().OpenFile ? FileDialogs().OpenFile(Filter) : QString();
    if (path.isEmpty()) return false;
    workbook::Workbook book;
    try {
        book = workbook::Workbook::Load(path);
    } catch (const workbook::WorkbookError& e) {
        ShowError(e.message());
        return false;
    }
    if (book.SheetCount() == 0) return false;
    const workbook::Sheet& sheet = book.Sheets(0);
    const QString tooLarge = ImportLimitError(sheet.LastRow(), BarcodeImportRowLimit());
    if (!tooLarge.isEmpty()) {
        ShowError(tooLarge);
        return false;
    }
    // The whole query is built before anything changes: a row that cannot be read leaves the lines alone.
    std::vector<BarcodeImportRow> rows;
    for (int r = 1; r <= sheet.LastRow(); ++r) {
        const QString barcode = sheet.Cells(r, 0).AsString().trimmed();
        if (barcode.isEmpty()) break;
        rows.push_back({r, barcode, ReadRow(sheet, r)});
    }
    // With no barcode read, the current lines are kept.
    if (rows.empty()) return false;
    rs->Close();
    rs->SQL = QStringList{BarcodeImportSql(rows, DealerProductLines)};
    WebDbTool->OpenSql(*rs);
    std::vector<int> found;
    const int iXh = rs->FieldIndex(u"xh");
    // The found rows are the xh values, that is, the sheet row numbers, of the rows the query
    // returned. They are collected before LoadLines walks rs.
    for (int r = 0; rs->Active() && r < rs->RecordCount(); ++r) found.push_back(int(data::valueToInt(rs->ValueAt(r, iXh))));
    // LoadLines empties the lines even when the query found nothing, which the user has already
    // confirmed.
    LoadLines(*rs, false);
    const QString missing = BarcodeMissingText(rows, found);
    if (!missing.isEmpty()) ShowWarning(missing);
    return true;
}

// An empty cell gives 0 only when EmptyIsZero is set. Any text that is not a whole number throws a
// runtime_error whose message names Row.
int ImportInteger(const workbook::Cell& Cell, int Row, bool EmptyIsZero) {
    const QString text = Cell.AsString().trimmed();
    if (text.isEmpty() && EmptyIsZero) return 0;
    bool ok = false;
    const int value = text.toInt(&ok);
    if (!ok)
        throw std::runtime_error((QStringLiteral("第") + QString::number(Row) + QStringLiteral("行：'") + text +
                                  QStringLiteral("'不是有效的整数")).toStdString());
    return value;
}

// Reads the product code from column 0, the batch from column 1 and the quantity from column 2,
// from row 1 until the first empty code. Codes outside the company's product lines are skipped and
// listed afterwards. The first failing row stops the import with its row number shown, and the
// lines posted before it stay.
void TfrmBaseVouch::btnImpExcelClick() {
    if (detailReadOnly_) return;
    if (tbldtl->Active() && !tbldtl->IsEmpty() &&
        !AskYesNo(QStringLiteral("导入数据将清除当前表单数据，是否继续")))
        return;
    // The file is read and measured before any line of the document is removed.
    workbook::Workbook book;
    if (!LoadImportWorkbook(book)) return;
    const workbook::Sheet& sheet = book.Sheets(0);
    const int last = sheet.LastRow();

    QStringList skipped;
    {
        ControlsOff off(tbldtl);
        CancelPending(tbldtl);
        tbldtl->EmptyTable();
        const bool hasQty = HasField(u"sl");
        int r = 1;
        try {
            for (; r <= last; ++r) {
                const QString code = sheet.Cells(r, 0).AsString().trimmed();
                if (code.isEmpty()) {
                    CancelPending(tbldtl);
                    break;
                }
                if (!InProductLines(code, DealerProductLines)) {
                    // The message shows r + 1, so sheet row 1 is reported as 第2行.
                    skipped << QStringLiteral("第") + QString::number(r + 1) + QStringLiteral("行 产品编码:") + code;
                    continue;
                }
                tbldtl->Append();
                tbldtl->FieldByName(u"cpbm").SetString(code);
                SetRowText(u"ph", sheet.Cells(r, 1).AsString());
                if (hasQty) tbldtl->FieldByName(u"sl").SetFloat(sheet.Cells(r, 2).AsFloat());
                tbldtl->Post();
            }
        } catch (const data::Abort&) {
            CancelPending(tbldtl);
        } catch (const workbook::WorkbookError& e) {
            CancelPending(tbldtl);
            ShowError(QStringLiteral("第") + QString::number(r + 1) + QStringLiteral("行") + e.message());
        } catch (const std::exception& e) {
            CancelPending(tbldtl);
            ShowError(QStringLiteral("第") + QString::number(r + 1) + QStringLiteral("行") + QString::fromUtf8(e.what()));
        }
    }
    if (!skipped.isEmpty())
        ShowWarning(QStringLiteral("以下产品不属于本公司的产品线，未导入：\r\n") + skipped.join(QStringLiteral("\r\n")));
    // Names are filled for whatever lines were posted, including after an error has stopped the
    // loop.
    fillImportNames();
}

bool TfrmBaseVouch::LoadImportWorkbook(workbook::Workbook& Book) {
    return LoadImportWorkbookFile(Book, ImportRowLimit());
}

// Asks for a file, loads it and checks its first sheet against RowLimit. Every failure shows its
// own message and returns false, so the caller only needs to return.
bool LoadImportWorkbookFile(workbook::Workbook& Book, int RowLimit) {
    const QString path = FileDialogs().OpenFile ? FileDialogs().OpenFile(QStringLiteral("Excel文件|*.XLSX;*.XLS")) : QString();
    if (path.isEmpty()) return false;
    try {
        Book = workbook::Workbook::Load(path);
    } catch (const workbook::WorkbookError& e) {
        ShowError(e.message());
        return false;
    }
    if (Book.SheetCount() == 0) {
        ShowError(QStringLiteral("错误:最大行数0>") + QString::number(RowLimit) + QStringLiteral("行"));
        return false;
    }
    const QString tooLarge = ImportLimitError(Book.Sheets(0).LastRow(), RowLimit);
    if (!tooLarge.isEmpty()) {
        ShowError(tooLarge);
        return false;
    }
    return true;
}

// Nothing happens if the save dialog is cancelled. Otherwise the file is fetched from the template
// folder plus ServerName, and a failed open or a short write shows the file error.
void SaveServerTemplate(const QString& ServerName, const QString& ProposedName) {
    const QString target =
        FileDialogs().SaveFile ? FileDialogs().SaveFile(ProposedName, QStringLiteral("Excel文件|*.XLSX")) : QString();
    if (target.isEmpty()) return;
    QByteArray bytes;
    WebDbTool->GetFile(Settings().TemplateFolder + ServerName, bytes);
    QFile f(target);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
        ShowError(QStringLiteral("文件保存失败：") + f.errorString());
}

// A field the table lacks gives an empty string rather than an exception.
QString RowFieldText(data::DataSet& Table, int Row, QStringView Field) {
    const int f = Table.FieldIndex(Field);
    return f < 0 ? QString() : Table.StringAt(Row, f);
}

std::optional<double> RowFieldNumber(data::DataSet& Table, int Row, QStringView Field) {
    const int f = Table.FieldIndex(Field);
    // A missing field and a null value both give nullopt, so callers can tell "no value" apart
    // from 0.
    if (f < 0 || Table.IsNullAt(Row, f)) return std::nullopt;
    return data::valueToDouble(Table.ValueAt(Row, f));
}

// Appends each row of From to To, matching fields by name. Null source values are left unassigned.
// A row that the row rules refuse is dropped and the copy goes on. The copy ends on the first
// record.
void CopyRowsByName(data::DataSet& From, data::DataSet& To) {
    ControlsOff off(&To);
    std::vector<int> map(size_t(To.FieldCount()));
    for (int f = 0; f < To.FieldCount(); ++f) map[size_t(f)] = From.FieldIndex(To.FieldDefAt(f).name);
    for (int r = 0; r < From.RecordCount(); ++r) {
        To.Append();
        for (int f = 0; f < To.FieldCount(); ++f)
            if (map[size_t(f)] >= 0 && !From.IsNullAt(r, map[size_t(f)])) To.Fields(f).Assign(From, r, map[size_t(f)]);
        try {
            To.Post();
        } catch (const data::Abort&) {
            CancelPending(&To);
        }
    }
    To.First();
}

// One query fetches the catalogue rows for all line codes. Each line whose code matches a BM,
// ignoring case, gets its name, classes, spec and model from that row. A line that the row rules
// refuse keeps its old values.
void TfrmBaseVouch::fillImportNames() {
    if (tbldtl->IsEmpty()) return;
    const int iCode = tbldtl->FieldIndex(u"cpbm");
    QStringList codes;
    for (int r = 0; r < tbldtl->RecordCount(); ++r) codes << tbldtl->StringAt(r, iCode);
    rs->Close();
    rs->SQL = QStringList{ImportNamesSql(codes, DealerProductLines)};
    WebDbTool->OpenSql(*rs);
    if (!rs->Active()) return;
    // Products by code, as the filter on BM would find them (ignoring case).
    QHash<QString, int> productRow;
    const int iBm = rs->FieldIndex(u"BM");
    // QHash::insert replaces an earlier entry, so for a duplicate BM the last row wins.
    for (int r = 0; r < rs->RecordCount(); ++r) productRow.insert(rs->StringAt(r, iBm).toUpper(), r);
    ControlsOff off(tbldtl);
    for (int r = 0; r < tbldtl->RecordCount(); ++r) {
        const auto it = productRow.constFind(tbldtl->StringAt(r, iCode).toUpper());
        if (it == productRow.constEnd()) continue;
        tbldtl->SetRecNo(r + 1);
        rs->SetRecNo(*it + 1);
        tbldtl->Edit();
        auto take = [&](QStringView to, QStringView from) {
            if (HasField(to) && rs->FindField(from)) tbldtl->FieldByName(to).SetValue(rs->FieldByName(from).AsValue());
        };
        take(u"cpmc", u"mc");
        for (QStringView f : {u"DL", u"XL", u"CPLB", u"gg", u"ZCPM"}) take(f, f);
        take(u"XHO", u"XH");
        try {
            tbldtl->Post();
        } catch (const data::Abort&) {
            CancelPending(tbldtl);
        }
    }
}

// Reads the quantity and YSL of each line and throws DataSetError if either field is missing.
// Lines are grouped by warehouse, product and batch. One query counts, for each group, the stock
// rows that cover its need. A count of 0 adds a shortage line. The method returns true when no
// group needs stock or none is short.
bool TfrmBaseVouch::CheckStock(const QString& QtyField, int /*Mode*/) {
    std::vector<StockLine> lines;
    {
        ControlsOff off(tbldtl);
        const int iQty = tbldtl->FieldIndex(QtyField), iCk = tbldtl->FieldIndex(u"ckid"),
                  iCp = tbldtl->FieldIndex(u"cpbm"), iPh = tbldtl->FieldIndex(u"ph"), iYsl = tbldtl->FieldIndex(u"YSL");
        if (iQty < 0 || iYsl < 0) throw data::DataSetError("Field '" + (iQty < 0 ? QtyField : QStringLiteral("YSL")).toStdString() + "' not found");
        for (int r = 0; r < tbldtl->RecordCount(); ++r) {
            StockLine l;
            l.qty = int(data::valueToInt(tbldtl->ValueAt(r, iQty)));
            l.ysl = int(data::valueToInt(tbldtl->ValueAt(r, iYsl)));
            l.ckid = iCk >= 0 ? tbldtl->StringAt(r, iCk) : QString();
            l.cpbm = iCp >= 0 ? tbldtl->StringAt(r, iCp) : QString();
            l.ph = iPh >= 0 ? tbldtl->StringAt(r, iPh) : QString();
            lines.push_back(l);
        }
    }
    const std::vector<TCheck_kc> groups = StockGroups(lines);
    const QString sql = CheckStockSql(groups, DealerId);
    if (sql.isEmpty()) return true;
    rs->Close();
    rs->SQL = QStringList{sql};
    WebDbTool->OpenSql(*rs);
    QString msg;
    const int iIdx = rs->FieldIndex(u"idx"), iCnt = rs->FieldIndex(u"cnt");
    for (int r = 0; r < rs->RecordCount(); ++r) {
        const int64_t idx = data::valueToInt(rs->ValueAt(r, iIdx));
        // An idx outside the groups is skipped, so a stray row cannot index past the vector.
        if (idx < 0 || size_t(idx) >= groups.size()) continue;
        if (data::valueToInt(rs->ValueAt(r, iCnt)) == 0) msg += StockShortageLine(groups[size_t(idx)]);
    }
    if (!msg.isEmpty()) {
        ShowWarning(msg);
        return false;
    }
    return true;
}

void TfrmBaseVouch::btnkcClick() {
    const QString ck = RowText(u"ckid"), cp = RowText(u"cpbm");
    // Both the warehouse and the product are needed. The batch is optional, and without it the sum
    // covers every batch.
    if (ck.isEmpty() || cp.isEmpty()) return;
    rs2->Close();
    rs2->SQL = QStringList{CurrentStockSql(DealerId, ck, cp, RowText(u"ph"))};
    WebDbTool->OpenSql(*rs2);
    // An empty or failed query shows 0, and the sum is rounded to a whole number.
    const double sum = rs2->Active() && !rs2->IsEmpty() ? rs2->Fields(0).AsFloat() : 0;
    btnkc->setText(QStringLiteral("库存数量:") + QString::number(qRound64(sum)));
}

// Excel exports: captions, one row per record typed by its field, the footer row and borders.
#include "common/uGridExport.h"

#include "platform/ui/MessageBoxes.h"
#include "platform/workbook/XlsxWriter.h"

#include <QFileDialog>

using workbook::CellFormat;
using workbook::XlsxWriter;

namespace {

// In the provider's "caption|pattern" form; the fallback dialog below builds its own Qt filter
// instead.
const QString kFilter = QStringLiteral("EXCEL文件|*.XLSX");

// Empty until SetSaveFileNameProvider installs one; while it is empty, askFileName falls back to
// the file dialog.
SaveFileNameProvider& provider() {
    static SaveFileNameProvider p;
    return p;
}

// An empty result means the user cancelled, and ExportToExcelWithTitle and ExportQueryToExcel then
// stop without writing.
QString askFileName(const QString& defaultName) {
    if (provider()) return provider()(defaultName, kFilter);
    return QFileDialog::getSaveFileName(nullptr, QString(), defaultName, QStringLiteral("EXCEL文件 (*.xlsx)"));
}

}  // namespace

QString AskExportFileName(const QString& defaultName) {
    return askFileName(defaultName);
}

namespace {

// Keeps the data set's controls off for the export's duration, including when an exception leaves
// the scope; a pending edit or insert is cancelled first, so the rows written are the posted ones.
struct ControlsOff {
    data::DataSet* ds;
    explicit ControlsOff(data::DataSet* d) : ds(d) {
        ds->DisableControls();
        if (ds->State() == data::DataSetState::Edit || ds->State() == data::DataSetState::Insert) ds->Cancel();
    }
    ~ControlsOff() { ds->EnableControls(); }
};

// One cell by its field's type; other types write nothing.
void writeValue(XlsxWriter& w, int row, int col, const data::FieldDef& def, const data::Value& v) {
    using data::FieldType;
    switch (def.type) {
    case FieldType::String:
    case FieldType::Memo:
        w.writeText(row, col, data::valueToString(v));
        break;
    case FieldType::Date:
    case FieldType::DateTime: {
        // A null date leaves the cell empty.
        if (data::isNull(v)) break;
        // Built without a time zone: local-time conversions would dominate a large export.
        const QDateTime dt = std::holds_alternative<QDate>(v)
                                 ? QDateTime(std::get<QDate>(v), QTime(0, 0), Qt::UTC)
                                 : data::valueToDateTime(v);
        // Only moments after 1899-12-30 00:00 are written: a plain date of that day, or any
        // earlier one, leaves the cell empty.
        if (dt.date() > QDate(1899, 12, 30) || (dt.date() == QDate(1899, 12, 30) && dt.time() > QTime(0, 0))) {
            CellFormat f;
            // Date fields keep the writer's default format; date-times get a time part in theirs.
            if (def.type == FieldType::DateTime) f.numFormat = QStringLiteral("yyyy-mm-dd hh:mm:ss");
            w.writeDate(row, col, dt, f);
        }
        break;
    }
    case FieldType::Integer:
    case FieldType::LargeInt:
        w.writeNumber(row, col, static_cast<double>(data::valueToInt(v)));
        break;
    case FieldType::Float:
    case FieldType::Currency:
    case FieldType::Decimal:
        w.writeNumber(row, col, data::valueToDouble(v));
        break;
    default:
        break;
    }
}

}  // namespace

QString AskExcelFileName(const QString& defaultName) { return askFileName(defaultName); }

SaveFileNameProvider SetSaveFileNameProvider(SaveFileNameProvider p) {
    SaveFileNameProvider old = std::move(provider());
    provider() = std::move(p);
    return old;
}

namespace {

// Sheet layout: caption rows (title, subtitle, lead row, as present), then the header row at index
// caption, then one row per record, then the footer. With a title, a subtitle and 5 records,
// caption is 2, the headers sit in row 2, the records in rows 3 to 7 and the footer in row 8.
void writeGrid(ui::DBGrid& Grid, const QString& path, const QString& Title, const QString& SubTitle,
               const GridSheetExtras* Extras) {
    data::DataSet* ds = Grid.DataSet();
    std::vector<ui::GridColumn> cols;
    // Only visible columns are exported, in the order the user sees them.
    for (const auto& c : Grid.ColumnsInViewOrder())
        if (c.Visible) cols.push_back(c);
    const int n = static_cast<int>(cols.size());
    const bool hasTitle = !Title.trimmed().isEmpty();
    const bool hasSub = !SubTitle.trimmed().isEmpty();

    XlsxWriter w(path, QStringLiteral("Sheet1"), workbook::RowOrder::RowsInOrder);
    std::optional<ControlsOff> off;
    if (ds) off.emplace(ds);
    // An inactive or absent data set exports captions, headers and footer only.
    const int records = ds && ds->Active() ? ds->RecordCount() : 0;
    const bool hasLead = Extras && !Extras->LeadRow.empty();
    const bool hasExtra = Extras && Extras->ExtraValue;
    const int caption = (hasTitle ? 1 : 0) + (hasSub ? 1 : 0) + (hasLead ? 1 : 0);
    const int footer = caption + records + 1;
    // The optional extra column sits after the last grid column; with neither a visible column nor
    // an extra one, lastCol is -1 and no border is set.
    const int lastCol = n - 1 + (hasExtra ? 1 : 0);
    if (lastCol >= 0) w.setBorderArea(caption, 0, footer, lastCol);

    int row = 0;
    if (hasTitle) {
        CellFormat f;
        f.fontSize = 16;
        f.align = CellFormat::HAlign::Center;
        f.vcenter = true;
        // The title spans the grid columns only, never the extra column, and a single cell when no
        // column is visible.
        w.merge(0, 0, 0, std::max(0, n - 1), Title, f);
        w.setRowHeight(0, 22);  // fits one line of the 16 pt title
        ++row;
    }
    if (hasSub) w.merge(row, 0, row, std::max(0, n - 1), SubTitle);
    if (hasSub) ++row;
    // Lead rows come only through the Extras overload, which passes no title or subtitle, so they
    // land in row 0.
    if (hasLead)
        for (const auto& [col, text] : Extras->LeadRow) w.writeText(row, col, text);

    std::vector<int> fields(cols.size(), -1);
    for (int j = 0; j < n; ++j) {
        w.writeText(caption, j, cols[static_cast<size_t>(j)].Title);
        // A column whose field the data set lacks keeps index -1 and gets a caption but blank
        // cells.
        if (ds && ds->Active()) fields[static_cast<size_t>(j)] = ds->FieldIndex(cols[static_cast<size_t>(j)].FieldName);
    }
    if (hasExtra) w.writeText(caption, n, Extras->ExtraCaption);
    for (int r = 0; r < records; ++r) {
        for (int j = 0; j < n; ++j) {
            const int f = fields[static_cast<size_t>(j)];
            if (f >= 0) writeValue(w, caption + 1 + r, j, ds->FieldDefAt(f), ds->ValueAt(r, f));
        }
        // ExtraValue is asked once per record, with the record's index.
        if (hasExtra) w.writeNumber(caption + 1 + r, n, Extras->ExtraValue(r));
    }
    for (int j = 0; j < n; ++j) {
        const ui::GridColumn& c = cols[static_cast<size_t>(j)];
        w.fitColumn(j);
        const int gc = Grid.ColumnOfField(c.FieldName);
        switch (c.Footer.ValueType) {
        case ui::FooterKind::StaticText: w.writeText(footer, j, c.Footer.Value); break;
        case ui::FooterKind::Sum:
        case ui::FooterKind::Avg:
        // Counted footers take the grid's own computed value; a column the grid can no longer find
        // gets 0.
        case ui::FooterKind::Count: w.writeNumber(footer, j, gc >= 0 ? Grid.FooterNumber(gc) : 0); break;
        case ui::FooterKind::None: break;
        }
    }
    if (hasExtra) {
        w.fitColumn(n);
        w.writeNumber(footer, n, Extras->ExtraFooter);
    }
    w.close();
}

}  // namespace

void WriteGridWorkbook(ui::DBGrid& Grid, const QString& path, const QString& Title, const QString& SubTitle) {
    writeGrid(Grid, path, Title, SubTitle, nullptr);
}

void WriteGridWorkbook(ui::DBGrid& Grid, const QString& path, const GridSheetExtras& Extras) {
    writeGrid(Grid, path, QString(), QString(), &Extras);
}

void ExportToExcel(ui::DBGrid* Grid) { ExportToExcelWithTitle(Grid, QString(), QString()); }

// A null grid or a cancelled dialog exports nothing.
void ExportToExcelWithTitle(ui::DBGrid* Grid, const QString& Title, const QString& SubTitle) {
    if (!Grid) return;
    const QString path = askFileName(QString());
    if (path.isEmpty()) return;
    WriteGridWorkbook(*Grid, path, Title, SubTitle);
}

// Writes every field rather than a grid's visible columns: a header row of field names, then one
// row per record below it, with no title or footer.
void ExportQueryToExcel(data::Query* Query, const QString& DefaultFileName) {
    if (!Query) return;
    const QString path = askFileName(DefaultFileName);
    if (path.isEmpty()) return;
    XlsxWriter w(path, QStringLiteral("Sheet1"), workbook::RowOrder::RowsInOrder);
    ControlsOff off(Query);
    const int fields = Query->FieldCount();
    const int records = Query->Active() ? Query->RecordCount() : 0;
    if (fields > 0) w.setBorderArea(0, 0, records, fields - 1);
    for (int f = 0; f < fields; ++f) w.writeText(0, f, Query->FieldDefAt(f).name);
    for (int r = 0; r < records; ++r) {
        int f = 0;
        try {
            for (; f < fields; ++f) writeValue(w, r + 1, f, Query->FieldDefAt(f), Query->ValueAt(r, f));
        } catch (const std::exception&) {
            // Reports the sheet row number and the zero-based field index that failed; the rows
            // written so far stay, and the workbook is still closed.
            ui::ShowError(QStringLiteral("出错，行：%1 列%2").arg(r + 1).arg(f));
            break;
        }
    }
    w.close();
}

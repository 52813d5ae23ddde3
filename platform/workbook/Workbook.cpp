// Workbook cells and sheets, and the choice of reader by the file's first bytes.
#include "platform/workbook/Workbook.h"

#include <QFile>
#include <QFileInfo>
#include <cmath>

namespace workbook {
namespace {
// Serial 0 is this day, so serial 2.5 is 1900-01-01 at 12:00.
const QDate kEpoch(1899, 12, 30);

// Whole values under 1e15 in magnitude fit a qint64 and print without a fraction (3.0 gives "3");
// anything else prints with 15 significant digits.
QString plainNumber(double v) {
    if (std::isfinite(v) && v == std::floor(v) && std::fabs(v) < 1e15) return QString::number(static_cast<qint64>(v));
    return QString::number(v, 'g', 15);
}
}  // namespace

// floor keeps the fraction non-negative: -0.25 gives day -1 and 0.75 of a day, 1899-12-29 18:00.
// The fraction is rounded to whole milliseconds, and a fraction that rounds to a full day rolls
// over to the next date through addMSecs.
QDateTime serialToDateTime(double serial) {
    const double days = std::floor(serial);
    qint64 msecs = std::llround((serial - days) * 86400000.0);
    QDateTime dt(kEpoch.addDays(static_cast<qint64>(days)), QTime(0, 0));
    return dt.addMSecs(msecs);
}

// The inverse of serialToDateTime: whole days from kEpoch plus the time of day as a fraction,
// taken from the date and time as dt holds them.
double dateTimeToSerial(const QDateTime& dt) {
    const double days = static_cast<double>(kEpoch.daysTo(dt.date()));
    return days + dt.time().msecsSinceStartOfDay() / 86400000.0;
}

QString Cell::AsString() const {
    switch (kind) {
    case CellKind::Empty: return {};
    case CellKind::Text:
    case CellKind::Error: return text;
    case CellKind::Boolean: return number != 0 ? QStringLiteral("TRUE") : QStringLiteral("FALSE");
    case CellKind::Number: return plainNumber(number);
    case CellKind::Date: {
        const QDateTime dt = serialToDateTime(number);
        // A date at midnight shows no time part.
        if (dt.time() == QTime(0, 0)) return dt.date().toString(QStringLiteral("yyyy-MM-dd"));
        return dt.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
    }
    }
    // Reached only for a kind value the switch does not name.
    return {};
}

double Cell::AsFloat() const {
    switch (kind) {
    case CellKind::Empty: return 0;
    case CellKind::Number:
    case CellKind::Boolean:
    case CellKind::Date: return number;
    case CellKind::Text:
    // Error cells hold their text too, so they parse the same way as Text cells.
    case CellKind::Error: {
        bool ok = false;
        const double v = text.trimmed().toDouble(&ok);
        if (!ok) throw WorkbookError(QStringLiteral("'%1' 不是有效的数值").arg(text));
        return v;
    }
    }
    return 0;
}

QDateTime Cell::AsDateTime() const {
    // Text is tried against each format in turn and the first valid parse wins; the whole trimmed
    // text must match a format.
    if (kind == CellKind::Text) {
        const QString t = text.trimmed();
        for (const char* f : {"yyyy-MM-dd hh:mm:ss", "yyyy-MM-dd", "yyyy/M/d", "yyyy/M/d h:mm:ss", "yyyyMMdd"}) {
            const QDateTime dt = QDateTime::fromString(t, QString::fromLatin1(f));
            if (dt.isValid()) return dt;
        }
        throw WorkbookError(QStringLiteral("'%1' 不是有效的日期").arg(text));
    }
    if (kind == CellKind::Empty) return {};
    // Every other kind, Boolean and Error included, is read as a serial day number.
    return serialToDateTime(number);
}

// Rows may have different lengths, so the column is checked against the row's own size. A Cell is
// rebuilt from the Slot, with its text copied from texts_.
Cell Sheet::Cells(int row, int col) const {
    if (row < 0 || col < 0 || row >= static_cast<int>(rows_.size())) return {};
    const auto& r = rows_[static_cast<size_t>(row)];
    if (col >= static_cast<int>(r.size())) return {};
    const Slot& s = r[static_cast<size_t>(col)];
    Cell c;
    c.kind = s.kind;
    c.number = s.number;
    if (s.text >= 0) c.text = texts_[static_cast<size_t>(s.text)];
    return c;
}

// Grows rows_ and the row as needed, which leaves gap rows as empty vectors and gap slots as
// Empty. lastCol_ is the widest column seen in any row, and nothing here lowers it.
Sheet::Slot& Sheet::slot(int row, int col) {
    if (row >= static_cast<int>(rows_.size())) rows_.resize(static_cast<size_t>(row) + 1);
    auto& r = rows_[static_cast<size_t>(row)];
    // A new row is reserved to the widest column so far, so it is allocated once and not regrown
    // cell by cell.
    if (r.empty() && col < lastCol_) r.reserve(static_cast<size_t>(lastCol_) + 1);  // rows are alike
    if (col >= static_cast<int>(r.size())) r.resize(static_cast<size_t>(col) + 1);
    if (col > lastCol_) lastCol_ = col;
    return r[static_cast<size_t>(col)];
}

// Empty cells and negative positions are ignored. Each non-null text gets a new entry in texts_
// with no merging; a null text keeps -1, so Cells gives back a null QString.
void Sheet::setCell(int row, int col, Cell c) {
    if (row < 0 || col < 0 || c.kind == CellKind::Empty) return;
    Slot& s = slot(row, col);
    s.kind = c.kind;
    s.number = c.number;
    s.text = c.text.isNull() ? -1 : addText(c.text);
}

// Does not look for an equal text already held; merging repeats is left to the caller, who keeps
// the returned number.
int Sheet::addText(const QString& text) {
    texts_.push_back(text);
    return static_cast<int>(texts_.size()) - 1;
}

// A text number that addText has not returned leaves the cell unchanged.
void Sheet::setText(int row, int col, int text) {
    if (row < 0 || col < 0 || text < 0 || text >= static_cast<int>(texts_.size())) return;
    Slot& s = slot(row, col);
    s.kind = CellKind::Text;
    s.number = 0;
    s.text = text;
}

int Sheet::Fill(int row, int col) const {
    const auto it = fills_.find({row, col});
    return it == fills_.end() ? -1 : it->second;
}

// A negative rgb clears the fill. Otherwise only the low 24 bits are kept, so 0x1FF0000 is stored
// as 0xFF0000.
void Sheet::setFill(int row, int col, int rgb) {
    if (rgb < 0) fills_.erase({row, col});
    else fills_[{row, col}] = rgb & 0xFFFFFF;
}

// Pops trailing rows that are empty vectors or hold only Empty slots; interior empty rows and
// lastCol_ stay as they are.
void Sheet::trim() {
    while (!rows_.empty()) {
        bool empty = true;
        for (const auto& c : rows_.back())
            if (c.kind != CellKind::Empty) {
                empty = false;
                break;
            }
        if (!empty) break;
        rows_.pop_back();
    }
}

// The message counts sheets from 1.
const Sheet& Workbook::Sheets(int index) const {
    if (index < 0 || index >= SheetCount())
        throw WorkbookError(QStringLiteral("工作簿没有第%1个工作表").arg(index + 1));
    return sheets_[static_cast<size_t>(index)];
}

// The reference points into sheets_ and is invalidated by the next addSheet.
Sheet& Workbook::addSheet(const QString& name) {
    sheets_.emplace_back();
    sheets_.back().Name = name;
    return sheets_.back();
}

Workbook Workbook::Load(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) throw WorkbookError(QStringLiteral("无法打开文件：%1").arg(path));
    // A file shorter than eight bytes matches neither signature and falls through to the throw.
    const QByteArray head = f.read(8);
    f.close();
    // The zip signature selects the .xlsx reader, and the compound-document signature the .xls
    // reader.
    if (head.startsWith("PK\x03\x04")) return LoadXlsx(path);
    if (head.startsWith("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1")) return LoadXls(path);
    throw WorkbookError(QStringLiteral("不是Excel文件：%1").arg(QFileInfo(path).fileName()));
}

}  // namespace workbook

// .xlsx writing on libxlsxwriter. Formats are made once per distinct look and reused.
#include "platform/workbook/XlsxWriter.h"

#include "platform/text/Gbk.h"

#include <xlsxwriter.h>

#include <QFile>
#include <algorithm>
#include <charconv>

namespace workbook {

// In RowsInOrder mode, libxlsxwriter's constant_memory flushes each row once a later row is
// started, which keeps memory low; the cost is that earlier rows can't be revisited, and reach()
// enforces that. The path goes through the local file-name encoding, while the sheet name is
// passed as UTF-8.
XlsxWriter::XlsxWriter(const QString& path, const QString& sheetName, RowOrder order)
    : path_(path), inOrder_(order == RowOrder::RowsInOrder) {
    lxw_workbook_options opts{};
    opts.constant_memory = inOrder_ ? LXW_TRUE : LXW_FALSE;
    wb_ = workbook_new_opt(QFile::encodeName(path).constData(), &opts);
    if (!wb_) throw WorkbookError(QStringLiteral("无法创建文件：%1").arg(path));
    ws_ = workbook_add_worksheet(wb_, sheetName.toUtf8().constData());
    if (!ws_) throw WorkbookError(QStringLiteral("无法创建工作表：%1").arg(sheetName));
}

XlsxWriter::~XlsxWriter() {
    if (!closed_ && wb_) {
        // Abandoned export: libxlsxwriter only frees by closing, which writes the file; remove it again.
        workbook_close(wb_);
        QFile::remove(path_);
    }
}

void XlsxWriter::setBorderArea(int firstRow, int firstCol, int lastRow, int lastCol) {
    areaRow0_ = firstRow;
    areaCol0_ = firstCol;
    areaRow1_ = lastRow;
    areaCol1_ = lastCol;
    // written_ is a row-major flag per cell of the area, all cleared here; rows 2..4 by cols 1..3
    // give 9 flags. An inverted range gives an empty vector.
    written_.assign(static_cast<size_t>(std::max(0, lastRow - firstRow + 1)) * static_cast<size_t>(std::max(0, lastCol - firstCol + 1)), false);
}

lxw_format* XlsxWriter::format(CellFormat fmt, int row, int col) {
    // Any cell inside the border area is forced to have a border and is marked written, so
    // fillBlanks() skips it.
    const bool inArea = row >= areaRow0_ && row <= areaRow1_ && col >= areaCol0_ && col <= areaCol1_;
    if (inArea) {
        fmt.border = true;
        // Row 3, col 2 in an area starting at row 2, col 1 with 3 columns maps to flag
        // (3-2)*3+(2-1) = 4.
        written_[static_cast<size_t>(row - areaRow0_) * static_cast<size_t>(areaCol1_ - areaCol0_ + 1) + static_cast<size_t>(col - areaCol0_)] = true;
    }
    // A look with nothing set needs no format object; nullptr makes libxlsxwriter use its default
    // cell format.
    if (!fmt.bold && fmt.fontSize == 0 && fmt.align == CellFormat::HAlign::General && !fmt.vcenter && !fmt.border &&
        fmt.numFormat.isEmpty())
        return nullptr;
    // Exports write long runs of cells with one look: try the last format first.
    if (lastFormat_ && !(fmt < lastKey_) && !(lastKey_ < fmt)) return lastFormat_;
    auto it = formats_.find(fmt);
    if (it != formats_.end()) {
        lastKey_ = fmt;
        lastFormat_ = it->second;
        return it->second;
    }
    // Each distinct look gets one workbook format, cached by value, so repeated cells share it.
    lxw_format* f = workbook_add_format(wb_);
    if (fmt.bold) format_set_bold(f);
    if (fmt.fontSize > 0) format_set_font_size(f, fmt.fontSize);
    switch (fmt.align) {
    case CellFormat::HAlign::Left: format_set_align(f, LXW_ALIGN_LEFT); break;
    case CellFormat::HAlign::Center: format_set_align(f, LXW_ALIGN_CENTER); break;
    case CellFormat::HAlign::Right: format_set_align(f, LXW_ALIGN_RIGHT); break;
    case CellFormat::HAlign::General: break;
    }
    if (fmt.vcenter) format_set_align(f, LXW_ALIGN_VERTICAL_CENTER);
    if (fmt.border) {
        format_set_border(f, LXW_BORDER_THIN);
        format_set_border_color(f, LXW_COLOR_BLACK);
    }
    if (!fmt.numFormat.isEmpty()) format_set_num_format(f, fmt.numFormat.toUtf8().constData());
    formats_.emplace(fmt, f);
    return f;
}

void XlsxWriter::note(int row, int col, int width) {
    // Tracks the widest content seen per column for fitColumn(); the vector grows on demand, and
    // negative columns are ignored.
    if (col < 0) return;
    if (static_cast<size_t>(col) >= widths_.size()) widths_.resize(static_cast<size_t>(col) + 1, 0);
    widths_[static_cast<size_t>(col)] = std::max(widths_[static_cast<size_t>(col)], width);
}

// RowsInOrder: moving down to row, the bordered blanks of the rows left are written while they still can be.
void XlsxWriter::reach(int row) {
    if (!inOrder_) return;
    if (row < row_)
        throw WorkbookError(QStringLiteral("写入顺序错误：第%1行已写完（当前第%2行）").arg(row + 1).arg(row_ + 1));
    // Every row passed is finished, so its blanks are filled; the target row itself stays open for
    // more cells.
    for (; row_ < row; ++row_) fillBlanks(row_);
}

// The cells of the border area in row that nothing was written into get their lines.
void XlsxWriter::fillBlanks(int row) {
    // A negative first row means no border area was set.
    if (areaRow0_ < 0 || row < areaRow0_ || row > areaRow1_) return;
    const size_t base = static_cast<size_t>(row - areaRow0_) * static_cast<size_t>(areaCol1_ - areaCol0_ + 1);
    for (int c = areaCol0_; c <= areaCol1_; ++c)
        if (!written_[base + static_cast<size_t>(c - areaCol0_)])
            worksheet_write_blank(ws_, static_cast<lxw_row_t>(row), static_cast<lxw_col_t>(c), format({}, row, c));
}

void XlsxWriter::writeText(int row, int col, const QString& text, CellFormat fmt) {
    reach(row);
    const QByteArray utf8 = text.toUtf8();
    // Plain ASCII counts one byte a character in GBK as well; only other text needs the codec.
    note(row, col, utf8.size() == text.size() ? static_cast<int>(utf8.size()) : text::gbkLength(text));
    worksheet_write_string(ws_, static_cast<lxw_row_t>(row), static_cast<lxw_col_t>(col), utf8.constData(),
                           format(fmt, row, col));
}

void XlsxWriter::writeNumber(int row, int col, double value, CellFormat fmt) {
    reach(row);
    char buf[32];
    // The width is the length of the value printed with 15 significant digits, so 0.1 counts 3; 32
    // bytes hold the digits, sign and exponent.
    const auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::general, 15);
    note(row, col, static_cast<int>(res.ptr - buf));
    worksheet_write_number(ws_, static_cast<lxw_row_t>(row), static_cast<lxw_col_t>(col), value, format(fmt, row, col));
}

void XlsxWriter::writeDate(int row, int col, const QDateTime& value, CellFormat fmt) {
    reach(row);
    // Without a number format, a date would show as a bare serial number.
    if (fmt.numFormat.isEmpty()) fmt.numFormat = QStringLiteral("yyyy-mm-dd");
    // The width is the pattern's length, 10 for the default.
    note(row, col, static_cast<int>(fmt.numFormat.size()));
    // Milliseconds become fractional seconds: 30 s and 500 ms give 30.5.
    lxw_datetime dt{value.date().year(), value.date().month(), value.date().day(), value.time().hour(),
                    value.time().minute(), value.time().second() + value.time().msec() / 1000.0};
    worksheet_write_datetime(ws_, static_cast<lxw_row_t>(row), static_cast<lxw_col_t>(col), &dt, format(fmt, row, col));
}

void XlsxWriter::merge(int firstRow, int firstCol, int lastRow, int lastCol, const QString& text, CellFormat fmt) {
    // A merge over several rows would reach rows that constant-memory mode cannot go back to.
    if (inOrder_ && lastRow != firstRow) throw WorkbookError(QStringLiteral("逐行写入时合并区域只能在一行内"));
    reach(firstRow);
    lxw_format* f = format(fmt, firstRow, firstCol);
    worksheet_merge_range(ws_, static_cast<lxw_row_t>(firstRow), static_cast<lxw_col_t>(firstCol),
                          static_cast<lxw_row_t>(lastRow), static_cast<lxw_col_t>(lastCol), text.toUtf8().constData(), f);
}

void XlsxWriter::setColumnWidth(int col, double width) {
    worksheet_set_column(ws_, static_cast<lxw_col_t>(col), static_cast<lxw_col_t>(col), width, nullptr);
}

void XlsxWriter::fitColumn(int col) {
    const int w = static_cast<size_t>(col) < widths_.size() ? widths_[static_cast<size_t>(col)] : 0;
    // Two characters of padding, clamped to 8..100: widest 10 gives 12, a column never written
    // gives 8.
    setColumnWidth(col, std::clamp(w + 2, 8, 100));
}

void XlsxWriter::setRowHeight(int row, double points) {
    // In constant-memory mode, row settings must come before the writer moves past the row.
    reach(row);
    worksheet_set_row(ws_, static_cast<lxw_row_t>(row), points, nullptr);
}

void XlsxWriter::close() {
    if (closed_) return;
    // Cells of the border area that nothing was written into still get their lines.
    if (inOrder_) {
        // Advances to the last area row (or stays further down), filling each row passed, then
        // fills the row that reach() leaves open.
        reach(std::max(row_, areaRow1_));
        fillBlanks(row_);
    } else {
        // Without row order every row is still in memory, so each area row is filled here.
        for (int r = areaRow0_; areaRow0_ >= 0 && r <= areaRow1_; ++r) fillBlanks(r);
    }
    // Marked closed before closing, so the destructor neither closes again nor deletes the file,
    // even if the close fails; workbook_close frees the workbook, hence the nulled pointer.
    closed_ = true;
    const lxw_error err = workbook_close(wb_);
    wb_ = nullptr;
    if (err != LXW_NO_ERROR)
        throw WorkbookError(QStringLiteral("写入文件失败：%1（%2）").arg(path_, QString::fromUtf8(lxw_strerror(err))));
}

}  // namespace workbook

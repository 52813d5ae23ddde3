// .xls (BIFF) reading through freexl; texts arrive as UTF-8, dates as ISO texts.
#include "platform/workbook/Workbook.h"

#include <freexl.h>

#include <QFile>
#include <QFileInfo>

namespace workbook {
namespace {

// Closes the freexl handle on every exit from LoadXls, including the throws.
struct Handle {
    const void* h = nullptr;
    ~Handle() {
        if (h) freexl_close(h);
    }
};

// Text that does not parse in the given format yields 0, which is the serial of 1899-12-30.
double isoToSerial(const char* text, const char* format) {
    const QDateTime dt = QDateTime::fromString(QString::fromLatin1(text), QString::fromLatin1(format));
    return dt.isValid() ? dateTimeToSerial(dt) : 0;
}

}  // namespace

Workbook Workbook::LoadXls(const QString& path) {
    const QString fileName = QFileInfo(path).fileName();
    Handle xls;
    // freexl_open fills xls.h, so the handle is closed even when a later step throws.
    if (freexl_open(QFile::encodeName(path).constData(), &xls.h) != FREEXL_OK)
        throw WorkbookError(QStringLiteral("无法读取Excel文件：%1").arg(fileName));
    unsigned int count = 0;
    if (freexl_get_info(xls.h, FREEXL_BIFF_SHEET_COUNT, &count) != FREEXL_OK || count == 0)
        throw WorkbookError(QStringLiteral("工作簿中没有工作表：%1").arg(fileName));
    Workbook book;
    // Each sheet must be selected as active before its dimensions and cells can be read.
    for (unsigned short s = 0; s < count; ++s) {
        const char* name = nullptr;
        freexl_get_worksheet_name(xls.h, s, &name);
        // A sheet with no name gets a null QString.
        Sheet& sheet = book.addSheet(name ? QString::fromUtf8(name) : QString());
        unsigned int rows = 0;
        unsigned short cols = 0;
        if (freexl_select_active_worksheet(xls.h, s) != FREEXL_OK ||
            freexl_worksheet_dimensions(xls.h, &rows, &cols) != FREEXL_OK)
            throw WorkbookError(QStringLiteral("文件已损坏：%1").arg(fileName));
        // Walks the whole rows × cols grid that freexl reports; any cell that cannot be read makes
        // the whole file count as damaged.
        for (unsigned int r = 0; r < rows; ++r) {
            for (unsigned short c = 0; c < cols; ++c) {
                FreeXL_CellValue v;
                if (freexl_get_cell_value(xls.h, r, c, &v) != FREEXL_OK)
                    throw WorkbookError(QStringLiteral("文件已损坏：%1").arg(fileName));
                Cell cell;
                switch (v.type) {
                case FREEXL_CELL_INT:
                    cell.kind = CellKind::Number;
                    cell.number = v.value.int_value;
                    break;
                case FREEXL_CELL_DOUBLE:
                    cell.kind = CellKind::Number;
                    cell.number = v.value.double_value;
                    break;
                case FREEXL_CELL_TEXT:
                case FREEXL_CELL_SST_TEXT:
                    // Each text cell gets its own entry in the sheet's texts_, because setCell
                    // adds one per cell.
                    cell.kind = CellKind::Text;
                    cell.text = QString::fromUtf8(v.value.text_value);
                    break;
                case FREEXL_CELL_DATE:
                    cell.kind = CellKind::Date;
                    // freexl gives dates as ISO text; turning them back into serials makes .xls
                    // dates hold the same form of value as .xlsx dates.
                    cell.number = isoToSerial(v.value.text_value, "yyyy-MM-dd");
                    break;
                case FREEXL_CELL_DATETIME:
                    cell.kind = CellKind::Date;
                    cell.number = isoToSerial(v.value.text_value, "yyyy-MM-dd hh:mm:ss");
                    break;
                case FREEXL_CELL_TIME: {
                    const QTime t = QTime::fromString(QString::fromLatin1(v.value.text_value), QStringLiteral("hh:mm:ss"));
                    cell.kind = CellKind::Date;
                    // A time alone becomes a day fraction with no date: "12:00:00" gives 0.5,
                    // which AsString shows as 1899-12-30 12:00:00.
                    cell.number = t.isValid() ? t.msecsSinceStartOfDay() / 86400000.0 : 0;
                    break;
                }
                // Any other type, an empty cell for example, is skipped without calling setCell.
                default: continue;
                }
                sheet.setCell(static_cast<int>(r), c, std::move(cell));
            }
        }
        // The grid can reach below the last filled row; trim drops the empty rows that this leaves
        // at the bottom.
        sheet.trim();
    }
    return book;
}

}  // namespace workbook

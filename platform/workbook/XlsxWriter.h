// Writes one-sheet .xlsx workbooks for the Excel exports, on libxlsxwriter.
#pragma once

#include "platform/workbook/Workbook.h"

#include <QDateTime>
#include <QString>
#include <map>
#include <memory>
#include <tuple>
#include <vector>

struct lxw_workbook;
struct lxw_worksheet;
struct lxw_format;

namespace workbook {

struct CellFormat {
    enum class HAlign { General, Left, Center, Right };
    bool bold = false;
    double fontSize = 0;  // 0: the workbook's default
    HAlign align = HAlign::General;
    bool vcenter = false;
    bool border = false;  // thin black lines on all four sides
    QString numFormat;    // e.g. "yyyy-mm-dd"; empty: General

    auto key() const { return std::tuple(bold, fontSize, static_cast<int>(align), vcenter, border, numFormat); }
    bool operator<(const CellFormat& o) const { return key() < o.key(); }
};

// How the cells arrive. Any: in any order, all held in memory until close(). RowsInOrder: row by row, top
// to bottom (any column order within a row), each row streamed to a temporary file once a later row is
// started: the memory of a big export stays flat. Writing to a row above the current one then throws
// WorkbookError, and merged ranges span one row.
enum class RowOrder { Any, RowsInOrder };

class XlsxWriter {
public:
    // Nothing is written to the file before close().
    explicit XlsxWriter(const QString& path, const QString& sheetName = QStringLiteral("Sheet1"),
                        RowOrder order = RowOrder::Any);
    ~XlsxWriter();
    XlsxWriter(const XlsxWriter&) = delete;
    XlsxWriter& operator=(const XlsxWriter&) = delete;

    // Cells written inside the border area get black borders; its cells left unwritten get bordered blanks.
    // Must be set before the cells of the area are written.
    void setBorderArea(int firstRow, int firstCol, int lastRow, int lastCol);

    void writeText(int row, int col, const QString& text, CellFormat fmt = {});
    void writeNumber(int row, int col, double value, CellFormat fmt = {});
    void writeDate(int row, int col, const QDateTime& value, CellFormat fmt = {});  // "yyyy-mm-dd" by default
    // Merges the range and writes the text into it.
    void merge(int firstRow, int firstCol, int lastRow, int lastCol, const QString& text, CellFormat fmt = {});

    // Column widths may be set at any time before close(), in either order.
    void setColumnWidth(int col, double width);
    // Sizes the column to the longest text written into it (in GBK bytes, as Excel counts width); the cells
    // written after the call do not count.
    void fitColumn(int col);
    void setRowHeight(int row, double points);

    // Writes the file; throws WorkbookError with the library's message.
    void close();

private:
    lxw_format* format(CellFormat fmt, int row, int col);
    void note(int row, int col, int width);
    void reach(int row);
    void fillBlanks(int row);

    lxw_workbook* wb_ = nullptr;
    lxw_worksheet* ws_ = nullptr;
    QString path_;
    std::map<CellFormat, lxw_format*> formats_;
    CellFormat lastKey_;
    lxw_format* lastFormat_ = nullptr;
    std::vector<int> widths_;
    int areaRow0_ = -1, areaCol0_ = -1, areaRow1_ = -1, areaCol1_ = -1;
    std::vector<bool> written_;  // cells of the border area already written
    bool closed_ = false;
    bool inOrder_ = false;
    int row_ = 0;  // RowsInOrder: the row being written
};

}  // namespace workbook
